// Pairing by position, the sibling of pairing by matching (uWoordKoppeling): the n-th
// transcript word takes the n-th aligned word's row, passing over silence rows.
#pragma once

#include "model/uLeesWoordTijden.h"
#include "workflow/TTekstTabel.h"

#include <QString>
#include <QStringList>

// Word alignment: writes the transcript words and speaker labels into the word table's
// columns "Text-word" and "Speaker", word by word, passing over silence rows. Throws when
// a transcript word finds no row, naming the file the rows came from by its format.
void plaatsTekstWoorden(TTekstTabel& woordTabel, const QStringList& woorden,
                        const QStringList& sprekers, TWoordFormaat formaat = TWoordFormaat::CTM);

// The rows of the word table that the first aantalWoorden transcript words take: each word
// the next row that is no silence, the silence rows of a run passed over; -1 when a word
// finds no row.
int rijenVoorWoorden(const TTekstTabel& tabel, qsizetype aantalWoorden);
// The cells of a column from row van on, as texts of their own (for a column rewritten).
QStringList cellenVanaf(const TTekstTabel& tabel, int kolom, int van);
// The Text-word column with the words placed: up to row geplaatst (as rijenVoorWoorden
// counts it) each row that is no silence takes the next word and silence rows read "SIL";
// the rows after it keep their texts.
void vulTekstWoordKolom(TTekstTabel& tabel, const QStringList& woorden, int geplaatst);

// What plaatsTekstWoorden does (each transcript word on the next row that is no silence,
// each speaker label on its word's row), with both columns written in one pass each: the
// labels go straight to the rows they end on. Leaves a transcript with more words than
// the table has rows for, or a marker that scraping does not write, to plaatsTekstWoorden,
// which throws or treats them as it always has.
void plaatsWoordenOpVolgorde(TTekstTabel& woordTabel, const QStringList& woorden,
                             const QStringList& sprekers,
                             TWoordFormaat formaat = TWoordFormaat::CTM);
