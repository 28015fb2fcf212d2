// Save: writes a job's results. The names come first, so that they can be checked (and
// shown) before anything is written.
#pragma once

#include "model/uUitvoerSet.h"
#include "workflow/TJob.h"
#include "workflow/TResultaten.h"

#include <QString>
#include <QStringList>

// The files one Save writes, in writing order; a name is empty when that file is not written.
struct TBewaarNamen {
    QString srt;
    QString vtt;
    QString ttml;   // IMSC 1.1 Text Profile
    QString ebuTtD; // EBU-TT-D
    QString html;
    QString word;
    QString woordenCsv;
    QString zinnenCsv;
    QString tabellenMap;
    // The job file (NAME.quill beside the transcript) with the job's files, settings and
    // edits of the cues; empty: none.
    QString jobBestand;
    // The recording the page plays, named as it is beside the page; empty: the page's name
    // with the media setting's extension.
    QString opname;

    QStringList alle() const;
};

// The SRT file named from the transcript: its name with ".srt", in the folder map, or beside
// the transcript when map is empty.
QString srtNaamVan(const QString& transcript, const QString& map = QString());
// The transcript document named from the transcript the same way (documentNaam).
QString documentNaamVan(const QString& transcript, const QString& map = QString());

// The SRT name Save proposes: srtNaamVan the job's transcript.
QString voorgesteldeSRTNaam(const TJob& job);

// Writes the transcript's lines over its file, all or none, in the file's own form: its
// byte-order mark, if it had one, and its line ends (CR LF or LF, with or without one after
// the last line).
void bewaarTranscript(const QString& pad, const QStringList& regels);

// The documents beside the SRT file "name.srt": "name.ttml" and "name.ebuttd.xml".
QString ttmlNaam(const QString& srtNaam);
QString ebuTtDNaam(const QString& srtNaam);

// The word table as CSV; after pairing by matching words with each row's kind.
QByteArray woordTabelAlsCsv(const TResultaten& resultaten);

// The names of the results for the SRT file srtNaam: the WebVTT, TTML and EBU-TT-D files (as
// the settings say) and the karaoke page beside it, the transcript document named document
// and, with a folder, the word and phrase tables in it. Every command names its results so.
TBewaarNamen resultaatNamen(const QString& srtNaam, const QString& document,
                            const TJobInstellingen& instellingen,
                            const QString& tabellenMap = QString());
// Where Save writes for the chosen SRT name: resultaatNamen with the results' document.
TBewaarNamen bewaarNamen(const TResultaten& resultaten, const TJobInstellingen& instellingen,
                         const QString& srtNaam, const QString& tabellenMap = QString());

// Who a path names on disk, equal for every name of one file: an existing file by its device
// and inode (a symbolic or hard link, another spelling), a file still to be made by its
// folder's device and inode and its own name (a linked folder resolved); a path whose folder
// does not exist by itself, in full.
QString bestandsIdentiteit(const QString& pad);
// The same for each name; names of files still to be made in one folder (a job's results)
// look the folder up once.
QStringList bestandsIdentiteiten(const QStringList& paden);

// The messages of the two refusals below, for a caller that checks many names at once.
QString invoerAlsUitvoerBericht(const QString& pad);
QString dubbeleUitvoerBericht(const QString& pad);

// Throws "Cannot create file "%s". It is one of the opened input files." for the first
// output name that is (a link to) one of the input files.
void weigerInvoerAlsUitvoer(const QStringList& uitvoer, const QStringList& invoer);

// Throws "Cannot create file "%s". Another result of this run has the same name." for the
// first name that another one of the list names too (empty names are no results).
void weigerDubbeleUitvoer(const QStringList& uitvoer);

// Writes the SRT file, the WebVTT, TTML and EBU-TT-D files (when the settings say so), the
// karaoke page, the transcript document and, when named, the tables into the set, to be put in
// place with the set's other files. Nothing is written when one of the names is one of the input
// files (invoer) or when two results have one name.
void schrijfResultaten(TUitvoerSet& uitvoer, const TResultaten& resultaten,
                       const QStringList& invoer, const TJobInstellingen& instellingen,
                       const TBewaarNamen& namen);
// The same without those checks, for a run that has held these names, and more of its own,
// against its inputs and each other before it read anything (convert, batch).
void schrijfGecontroleerdeResultaten(TUitvoerSet& uitvoer, const TResultaten& resultaten,
                                     const TJobInstellingen& instellingen,
                                     const TBewaarNamen& namen);
// The same, put in place at once: all of them, or none when one fails.
void bewaar(const TResultaten& resultaten, const TJob& job, const TJobInstellingen& instellingen,
            const TBewaarNamen& namen);

// The karaoke page of the results for the page file paginaNaam, line by line; it plays the
// recording opname (a name beside the page), or when empty the page's name with the media
// setting's extension.
void schrijfKaraokePagina(const TResultaten& resultaten, const QString& paginaNaam,
                          const TJobInstellingen& instellingen, TRegelStroom& html,
                          const QString& opname = QString());
QStringList maakKaraokePagina(const TResultaten& resultaten, const QString& paginaNaam,
                              const TJobInstellingen& instellingen);
