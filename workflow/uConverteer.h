// Convert: the steps that turn a job into results, in their order. converteer() runs them
// all; each step is also callable on its own, for the tests and the benchmarks.
#pragma once

#include "workflow/TJob.h"
#include "workflow/TResultaten.h"

#include <memory>

// Pairs the job's words, cuts phrases, makes and shapes the cues, renders SRT and WebVTT
// and builds the transcript document. Throws on a failure; the job is never changed.
std::unique_ptr<TResultaten> converteer(const TJob& job, const TJobInstellingen& instellingen);
// The same for a job that is not needed afterwards: it is emptied as soon as the steps have
// read it, so that a large job and its results are not held whole at once.
std::unique_ptr<TResultaten> converteer(TJob&& job, const TJobInstellingen& instellingen);

// Pairing by matching words: the word table of the aligned words with every transcript word
// in one place, and per row its kind.
TTekstTabel koppelTekstWoorden(const TTekstTabel& ctmTabel, const QStringList& woorden,
                               const QStringList& sprekers, std::vector<TRijSoort>& soorten);
// Phrase building: the phrases of the word table, cut at sentence ends. With woorden: per
// phrase its words with their times, as the phrase's text holds them.
void maakPhrases(const TTekstTabel& woordTabel, const TJobInstellingen& instellingen,
                 TTekstTabel& zinTabel, std::vector<std::vector<TCueWoord>>* woorden = nullptr);
// Cue generation: the cues of the phrase table, shaped, and widened when the settings say so.
// With woorden (from maakPhrases), a long phrase is cut at its words' times.
void vulCues(const TTekstTabel& zinTabel, const TJobInstellingen& instellingen, TleesSRTs& srts,
             const std::vector<std::vector<TCueWoord>>* woorden = nullptr);
// The SRT and WebVTT renderings of the results' cues and their style check, under the
// settings the results were made with.
void rendeerCues(TResultaten& r);
// The transcript document of the transcript's lines, for the file fnWord. A line that cannot
// be read is named by its place in the transcript fnText.
QStringList maakDocument(const QStringList& tekst, const QString& fnWord, const QString& fnText);
// "job.txt" gives "job_word.txt" beside it.
QString documentNaam(const QString& fnText);
