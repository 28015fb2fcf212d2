// The command line's commands.
#include "cli/TCommandLine.h"
#include "cli/TBatch.h"
#include "cli/uEenJob.h"
#include "cli/uJobOpties.h"

#include "karaoke/defKaraoke.h"
#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "model/uLeesSRTVTTs.h"
#include "model/uTekst.h"
#include "model/uTtml.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"
#include "workflow/uJobBestand.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The transcript document goes beside the transcript; a transcript read from a pipe
// (`<(...)`, /dev/stdin) has no folder to write in, so its document goes beside the SRT
// file. Empty: beside the transcript.
QString documentBijPijp(const QString& transcript, const QString& srt) {
    // Zero-initialised, and its fields are read only after stat has succeeded. stat follows
    // symbolic links, so a link to an ordinary transcript counts as an ordinary file, and the
    // document stays beside the name the user gave.
    struct stat info {};
    if (::stat(transcript.toLocal8Bit().constData(), &info) == 0 && S_ISREG(info.st_mode))
        return QString();
    // Reached for a pipe, a FIFO or a device, and also when stat fails. The SRT name is the only
    // other one the user controls, so the document's name is derived from that.
    return documentNaamVan(srt);
}

// The files a run reads: the named ones, and the recording the page plays where it exists.
QStringList leesInvoer(QStringList bestanden, const QString& pagina, TMediaSoort media) {
    const QString opname = opnameBijPagina(pagina, media);
    // Only an existing recording can be overwritten, so one that is absent adds nothing to the
    // list the caller checks its results against.
    if (QFileInfo::exists(opname))
        bestanden << opname;
    return bestanden;
}

// Kept by hand: the parser gets its options without descriptions and never prints help itself. An
// option added to convert or batch has to be added here and in hulpTekst as well, or users won't
// find it.
const QString convertGebruik = QStringLiteral(
    "usage: quillometer-cli convert CTM TEXT [-o OUT.srt] [--separator tab|space|blanks]\n"
    "                       [--duration] [--ttml] [--ebu-tt-d]\n"
    "                       [--no-vtt] [--media wav|mp4] [--no-enlarge] [--before MS] [--after "
    "MS]\n"
    "                       [--keep-silences] [--keep-starred] [--speaker-id PREFIX]\n"
    "                       [--tables DIR] [--cdn-host HOST] [--offline-page]\n"
    "                       [--style classic|netflix|bbc|dcmp|netflix-zh|netflix-ja|FILE]\n"
    "                       [--check GUIDE]\n"
    "                       [--extend-cues] [--style-report FILE] [--pairing position|match]\n"
    "                       [--cut characters|words] [--text cleaned|as-written]\n"
    "                       [--report FILE] [--strict] [--edits JOB.quill]\n"
    "       quillometer-cli batch DIR|LIST... [--out DIR] [-j N] [--summary FILE.csv]\n"
    "                       [--force] [--quiet] [--strict] [--report] [--style-report]\n"
    "                       [--tables]\n"
    "                       [convert options]\n"
    "       quillometer-cli srt2vtt IN.srt OUT.vtt\n"
    "       quillometer-cli srt2ttml IN.srt OUT.ttml|OUT.ebuttd.xml\n"
    "       quillometer-cli --help\n");

// Begins with an empty line because run prints it straight after convertGebruik. The exit statuses
// in its last lines are a promise to scripts, so they have to stay in step with the values the
// commands return.
const QString hulpTekst = QStringLiteral(
    "\n"
    "convert  pairs the words of a CTM file (forced-alignment timings) with the corrected\n"
    "         transcript TEXT and writes what the window's Save writes: the SRT file, the\n"
    "         WebVTT file, the karaoke page (OUT with .vtt and .html) and the transcript\n"
    "         document beside TEXT (its name with _word.txt). Then it prints the alignment\n"
    "         check: how many paired words agree, where they first differ, where the pairing\n"
    "         slips, and the words left without a partner.\n"
    "  -o OUT.srt            the SRT file; default TEXT with the extension .srt; used as given\n"
    "  CTM                   the word timings: a CTM file, or WhisperX, Whisper, Gentle or\n"
    "                        Rev JSON, or a Praat TextGrid (recognised by their content)\n"
    "  --separator tab|space|blanks\n"
    "                        the CTM field separator (default tab); blanks: any run of\n"
    "                        spaces and tabs (column-aligned CTM files)\n"
    "  --duration            field 4 of the CTM file holds the duration, not the end time\n"
    "                        (NIST CTM: ';;' comment lines skipped, confidence optional,\n"
    "                        the first alternative of an <ALT_BEGIN> block read)\n"
    "  --no-vtt              write no WebVTT file\n"
    "  --ttml                also write an IMSC 1.1 Text Profile (TTML) document, OUT with\n"
    "                        .ttml: the cues, their lines and their speakers (ttm:agent)\n"
    "  --ebu-tt-d            also write an EBU-TT-D document, OUT with .ebuttd.xml\n"
    "  --media wav|mp4       the recording the karaoke page plays: OUT.wav or OUT.mp4\n"
    "                        (default wav)\n"
    "  --no-enlarge          keep the cue times as computed (no display time widening)\n"
    "  --cut characters|words\n"
    "                        the cues cut from a long phrase share its time as their\n"
    "                        characters share its text (default), or each takes its own\n"
    "                        words' times\n"
    "  --text cleaned|as-written\n"
    "                        the subtitles and the page show the transcript's words cleaned\n"
    "                        as pairing reads them (default), or as the transcript writes\n"
    "                        them (\"1,250\", \"and/or\", quotation marks, dashes)\n"
    "  --before MS           milliseconds shown before each cue, 0 to 2000 (default 100)\n"
    "  --after MS            milliseconds shown after each cue, 0 to 2000 (default 200)\n"
    "  --keep-silences       keep SIL words in the phrase texts\n"
    "  --keep-starred        keep words holding '*' in the phrase texts\n"
    "  --speaker-id PREFIX   the text that begins a speaker label line (default \"[Speaker:\")\n"
    "  --tables DIR          also write DIR/words.csv and DIR/phrases.csv (DIR is created)\n"
    "  --cdn-host HOST       the host that serves jQuery to the karaoke page\n"
    "                        (default ajax.googleapis.com)\n"
    "  --offline-page        a karaoke page with its own script: no request to the web\n"
    "  --pairing position|match\n"
    "                        pair the transcript's words with the aligned words word for\n"
    "                        word in order (default), or by matching them: dropped, added,\n"
    "                        split, joined, spelled-out and corrected words keep their times\n"
    "  --style GUIDE         shape the cues to a style guide: classic (default), netflix,\n"
    "                        bbc, dcmp, netflix-zh (Chinese), netflix-ja (Japanese), or a\n"
    "                        guide file (key = value lines); then check it\n"
    "  --extend-cues         with a guide: a cue that reads faster than the guide allows or\n"
    "                        is shorter than its minimum duration stays on into the pause\n"
    "                        after it, up to the guide's gap before the next cue and within\n"
    "                        its maximum duration; shorter gaps than the guide's \"close gaps\n"
    "                        under frames\" (Netflix: 12) then close to its gap\n"
    "  --check GUIDE         check the cues against a guide without reshaping them\n"
    "  --style-report FILE   also write the cues that break the guide to FILE as CSV:\n"
    "                        cue,start,end,rule,value,limit\n"
    "  --report FILE         also write every row whose words disagree to FILE as CSV:\n"
    "                        row,start,end,fa_word,text_word,kind (kind: substitution,\n"
    "                        slip-extra, slip-missing or slip)\n"
    "  --edits JOB.quill     the window's job file: its settings (the options given here\n"
    "                        override them) and its edits of the cues, applied to the cues\n"
    "                        of this conversion where their words are unchanged\n"
    "  --strict              exit with status 3 when a word disagrees or is left unpaired,\n"
    "                        or a cue breaks the checked guide\n"
    "                        (after writing every result)\n"
    "batch    converts every job in the folders DIR (searched recursively) or named in the\n"
    "         files LIST (one word-timing file or folder a line): each word-timing file\n"
    "         (.ctm, .spk, .json, .TextGrid) with the transcript of the same name beside it\n"
    "         (name.txt), each as convert would, on several threads. A job whose inputs,\n"
    "         settings and results are as its record (name.srt.quill beside the SRT file)\n"
    "         says is skipped (up to date).\n"
    "  --out DIR             write the results under DIR, mirroring the input folders\n"
    "                        (default: beside each transcript)\n"
    "  -j N                  convert N jobs at once (default: one per processor)\n"
    "  --summary FILE.csv    one row per job: job,status,words,words_agreeing,pairing,cues,\n"
    "                        style_breaks,seconds,message (style_breaks: the cues that\n"
    "                        break the checked guide, empty without --style or --check)\n"
    "  --force               convert the jobs that are up to date too\n"
    "  --quiet               no progress on standard error\n"
    "  --strict              exit with status 3 when a job's words disagree or a cue breaks\n"
    "                        the checked guide (and no job failed)\n"
    "  --report              also write each job's disagreeing rows beside its SRT file,\n"
    "                        as convert --report writes them: name_report.csv\n"
    "  --style-report        also write each job's cues that break the guide beside its\n"
    "                        SRT file: name_style_report.csv (needs --style or --check)\n"
    "  --tables              also write each job's word and phrase tables beside its SRT\n"
    "                        file, as convert --tables writes them: name_words.csv and\n"
    "                        name_phrases.csv\n"
    "         The convert options above that set a job's settings (all but -o, --tables\n"
    "         DIR, --report FILE and --style-report FILE) set every job's. The last line on\n"
    "         standard output counts the jobs; exit status 1 when a job failed.\n"
    "srt2vtt  reads an SRT file and writes it as WebVTT.\n"
    "srt2ttml reads an SRT file and writes it as an IMSC 1.1 Text Profile document, or as\n"
    "         an EBU-TT-D document when OUT ends in .ebuttd.xml; <i>, <b> and <u> become\n"
    "         italic, bold and underlined text.\n"
    "Options may stand before or after the file arguments. Exit status: 0 done, 1 failed\n"
    "(the message is on standard error), 2 wrong usage, 3 words disagree (with --strict).\n");

} // namespace

// The streams are kept by reference, since a QTextStream can't be copied, so both must outlive
// this object. Inside the parentheses the names mean the parameters, outside them the members.
TCommandLine::TCommandLine(QTextStream& uit, QTextStream& fout) : uit(uit), fout(fout) {}

QString TCommandLine::gebruik() {
    return convertGebruik;
}

// Every usage error ends here. It returns the exit status so that a command can write its check as
// one return statement. An empty reason, as run passes when there are no arguments, prints the
// usage text alone. The text goes to fout, which keeps uit free for results.
int TCommandLine::verkeerd(const QString& reden) {
    if (!reden.isEmpty())
        fout << "quillometer-cli: " << reden << '\n';
    fout << convertGebruik;
    fout.flush();
    return verkeerdGebruik;
}

// Reports exhausted memory in two stages: first through the stream, then, when there is no stream
// or the stream itself runs out of memory, with plain system calls that need no heap. The caller
// still has to choose the exit status.
void TCommandLine::meldGeheugenTekort(QTextStream* fout) {
    try {
        if (fout) {
            *fout << QLatin1String(geheugenTekortBoodschap) << '\n';
            // Flushed inside the try block because the text may sit in the stream's buffer until
            // now; an allocation that fails here still leads to the fallback below.
            fout->flush();
            return;
        }
    } catch (const std::bad_alloc&) {
    }
    // The constant must stay a char array: sizeof then counts its characters plus the closing zero
    // byte, which the - 1 leaves out. With a pointer, sizeof would give the pointer's size and cut
    // the message short. The result is kept in a variable only to quiet the compiler; if this
    // write fails there is nowhere left to report it.
    [[maybe_unused]] const ssize_t geschreven =
        ::write(STDERR_FILENO, geheugenTekortBoodschap, sizeof geheugenTekortBoodschap - 1);
    [[maybe_unused]] const ssize_t regelEinde = ::write(STDERR_FILENO, "\n", 1);
}

// Picks the command by the first argument and passes the rest on without it. Commands return their
// own status for wrong usage and for success, and let failures out as exceptions, which are turned
// into a message and a status here, in one place.
int TCommandLine::run(const QStringList& args) {
    // Looked for anywhere in the list and before anything else, so "convert a.ctm --help" prints
    // the help and succeeds, and the commands' own parsers don't need to know these two options.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        uit << convertGebruik << hulpTekst;
        uit.flush();
        return gelukt;
    }
    // Must come before the first use of args.first(), which may not be called on an empty list.
    if (args.isEmpty())
        return verkeerd(QString());
    try {
        if (args.first() == QStringLiteral("convert"))
            return convert(args.mid(1));
        if (args.first() == QStringLiteral("srt2vtt"))
            return srt2vtt(args.mid(1));
        if (args.first() == QStringLiteral("srt2ttml"))
            return srt2ttml(args.mid(1));
        if (args.first() == QStringLiteral("batch"))
            return batch(args.mid(1));
    } catch (const std::bad_alloc&) {
        // Said without asking for more memory.
        meldGeheugenTekort(&fout);
        // This handler has to stand before the one for std::exception: bad_alloc derives from it,
        // and the general handler builds its message as a text, which takes memory.
        return mislukt;
    } catch (const std::exception& e) {
        fout << foutBoodschap(e) << '\n';
        fout.flush();
        return mislukt;
    }
    // Reached only when no command name matched, since each branch above returns.
    return verkeerd(QStringLiteral("unknown command '%1'").arg(args.first()));
}

// Works in a fixed order: options, settings, inputs, name checks, conversion, placing the files,
// report to the user. Whatever can be refused is refused before the conversion starts, and no file
// gets its final name until all results and reports are ready. Wrong usage returns through
// verkeerd; other failures leave as exceptions for run to catch.
int TCommandLine::convert(const QStringList& args) {
    QCommandLineParser parser;
    // The value name in the third argument is what makes the parser expect a value after the
    // option. strengOptie below has none and is therefore a plain switch.
    const QCommandLineOption uitOptie(QStringLiteral("o"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption tabellenOptie(QStringLiteral("tables"), QString(),
                                           QStringLiteral("DIR"));
    const QCommandLineOption rapportOptie(QStringLiteral("report"), QString(),
                                          QStringLiteral("FILE"));
    const QCommandLineOption stijlRapportOptie(QStringLiteral("style-report"), QString(),
                                               QStringLiteral("FILE"));
    const QCommandLineOption strengOptie(QStringLiteral("strict"));
    const QCommandLineOption bewerkingenOptie(QStringLiteral("edits"), QString(),
                                              QStringLiteral("JOB.quill"));
    // One object defines the options that set a job's settings, reads their values and later names
    // the guide files among them, so the three uses can't drift apart.
    const TJobOpties jobOpties;
    parser.addOptions(
        {uitOptie, tabellenOptie, rapportOptie, stijlRapportOptie, strengOptie, bewerkingenOptie});
    parser.addOptions(jobOpties.opties());
    // Without this, a single dash before a word means a row of one-letter options. With it,
    // "-style netflix" reads the same as "--style netflix". It has to be set before parse.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser skips the first element as the program's name, which args no longer holds, so one
    // is put in front; otherwise the CTM file would be lost. parse is used rather than process
    // because process ends the program itself on an error, bypassing verkeerd.
    if (!parser.parse(QStringList{QStringLiteral("quillometer-cli")} + args))
        return verkeerd(parser.errorText());
    const QStringList bestanden = parser.positionalArguments();
    if (bestanden.size() != 2)
        return verkeerd(QStringLiteral("convert needs a CTM file and a transcript"));
    // A job file's settings are those the window converted with; options given override them.
    const QString jobBestand = parser.isSet(bewerkingenOptie)
                                   ? tekst::fullPath(parser.value(bewerkingenOptie))
                                   : QString();
    // Stays at its defaults without --edits, so the lines below need no separate case: the
    // settings then start from the defaults and there are no edits.
    TJobBestand bewaardeJob;
    if (!jobBestand.isEmpty())
        bewaardeJob = leesJobBestand(jobBestand, TJobInstellingen());
    // A copy, which lees then changes in place. The job file has to be read first: in the other
    // order its settings would replace the options given on the command line.
    TJobInstellingen instellingen = bewaardeJob.instellingen;
    const QString fouteWaarde = jobOpties.lees(parser, instellingen);
    if (!fouteWaarde.isEmpty())
        return verkeerd(fouteWaarde);

    const QString ctm = tekst::fullPath(bestanden.at(0));
    const QString transcript = tekst::fullPath(bestanden.at(1));
    const QString srt =
        parser.isSet(uitOptie) ? tekst::fullPath(parser.value(uitOptie)) : srtNaamVan(transcript);
    // From here on an empty path means that the option was not given; this holds for the tables
    // and for both reports.
    const QString tabellen =
        parser.isSet(tabellenOptie) ? tekst::fullPath(parser.value(tabellenOptie)) : QString();
    const QString rapport =
        parser.isSet(rapportOptie) ? tekst::fullPath(parser.value(rapportOptie)) : QString();
    const QString stijlRapport = parser.isSet(stijlRapportOptie)
                                     ? tekst::fullPath(parser.value(stijlRapportOptie))
                                     : QString();
    // Tested on the settings and not on the parser, because the guide may also come from the job
    // file. It has to follow lees for that reason, and it precedes the reading of the transcript
    // so that wrong usage is reported at once.
    if (!stijlRapport.isEmpty() && !instellingen.stijl && !instellingen.controleGids)
        return verkeerd(QStringLiteral("--style-report needs --style or --check"));

    // Each input is opened once: a pipe or FIFO gives its bytes only once, and a second open
    // of a FIFO whose writer has finished waits for ever.
    QStringList gelezen{ctm, transcript};
    if (!jobBestand.isEmpty())
        gelezen << jobBestand;
    // The members are filled from left to right, so the CTM file is read to its end before the
    // transcript is opened. The edits are moved out of bewaardeJob, which isn't used after this;
    // its settings were copied earlier.
    TJobInvoer invoer{leesBytes(ctm), leesBytes(transcript), std::move(bewaardeJob.bewerkingen)};
    // Counted now because invoer is moved into voerJobUit below, while the summary at the end
    // still needs the number.
    const auto aantalBewerkingen = static_cast<int>(invoer.bewerkingen.size());
    const QString document = documentBijPijp(transcript, srt);
    // The names are worked out before the conversion so that a clash costs no work. An empty
    // document is filled in here but handed to voerJobUit as it is; both must lead to the same
    // name, or the checks below would guard a different file from the one written.
    const TBewaarNamen voorspeldeNamen = resultaatNamen(
        srt, document.isEmpty() ? documentNaamVan(transcript) : document, instellingen, tabellen);
    // No result of this run, the reports included, may replace a file it reads or another
    // result: refused before anything is written.
    const QStringList uitvoerNamen = voorspeldeNamen.alle() + QStringList{rapport, stijlRapport};
    // Covers the CTM file, the transcript, the job file, the guide files and the recording beside
    // the page. uitvoerNamen also holds an empty text for each report that wasn't asked for, so
    // both checks have to cope with empty names. No return value is looked at: a refusal reaches
    // run as an exception.
    weigerInvoerAlsUitvoer(uitvoerNamen, leesInvoer(gelezen + jobOpties.gidsBestanden(parser),
                                                    voorspeldeNamen.html, instellingen.media));
    // Catches, for example, "-o talk.srt --report talk.vtt", where the report would take the name
    // of the WebVTT file.
    weigerDubbeleUitvoer(uitvoerNamen);
    // Collects the files of this run. An exception anywhere before zetOpZijnPlaats leaves that
    // call undone, so the run ends without putting its results in place.
    TUitvoerSet uitvoer;
    const TJobUitkomst uitkomst = voerJobUit({ctm, transcript, srt, document, tabellen},
                                             std::move(invoer), instellingen, uitvoer);
    // These references look into uitkomst and into the object its pointer owns, so uitkomst has to
    // stay alive and unmoved until the last line of this method.
    const std::unique_ptr<TResultaten>& resultaten = uitkomst.resultaten;
    const TBewaarNamen& namen = uitkomst.namen;
    const TUitlijnControle& controle = resultaten->controle;
    const std::optional<TStijlControle>& stijl = resultaten->stijlControle;
    // The reports join the results: the run writes all of its files or none.
    if (!rapport.isEmpty())
        uitvoer.schrijfBytes(rapport, controle.verschillenAlsCsv(resultaten->sgCTM));
    // Both conditions are needed: stijl alone is also set when the user wants just the summary
    // line.
    if (stijl && !stijlRapport.isEmpty())
        uitvoer.schrijfBytes(stijlRapport, stijl->breukenAlsCsv());
    // Has to come after the last schrijfBytes, or a report would miss the set, and before the
    // first "Saved:" line, since a failure here throws and those lines must not claim files that
    // aren't there.
    uitvoer.zetOpZijnPlaats();

    uit << "Saved: " << namen.srt << '\n';
    // An empty name in namen stands for a file that this run didn't write; the loop below applies
    // the same rule to the two TTML documents.
    if (namen.vtt.isEmpty())
        uit << "NO VTT file was saved\n";
    else
        uit << "Saved: " << namen.vtt << '\n';
    for (const QString& document : {namen.ttml, namen.ebuTtD})
        if (!document.isEmpty())
            uit << "Saved: " << document << '\n';
    uit << "Saved: " << namen.html << '\n' << "Saved: " << namen.word << '\n';
    // These two file names are spelled out here and not taken from namen, so they must change
    // together with the code that writes the tables.
    if (!tabellen.isEmpty())
        uit << "Saved: " << tabellen << "/words.csv\nSaved: " << tabellen << "/phrases.csv\n";
    if (uitkomst.formaat != TWoordFormaat::CTM)
        uit << "Word timings read as " << formaatNaam(uitkomst.formaat) << ".\n";
    if (!rapport.isEmpty())
        uit << "Saved: " << rapport << '\n';
    uit << controle.samenvatting(QStringLiteral("--duration")) << '\n';
    // Depends on the job file and not on the number of edits, so a job file without edits still
    // gets its line, with a count of 0.
    if (!jobBestand.isEmpty())
        uit << bewerkingenSamenvatting(aantalBewerkingen, uitkomst.bewerkingenNietGevonden) << '\n';
    if (stijl) {
        if (!stijlRapport.isEmpty())
            uit << "Saved: " << stijlRapport << '\n';
        uit << stijl->samenvatting << '\n';
    }
    uit.flush();
    // Either cause is enough: when all words agree but two cues break the guide, verschil is true.
    // The status is then that of verschillen with --strict and gelukt without it; in both cases
    // the files are already in place.
    const bool verschil = !controle.stemtOvereen() || (stijl && stijl->aantalBrekend > 0);
    return parser.isSet(strengOptie) && verschil ? verschillen : gelukt;
}

// Leaves the options to TBatch, whose leesOpties has to succeed before voerUit may run. The status
// of voerUit is passed on unchanged, so a failed job shows in the exit status without an
// exception.
int TCommandLine::batch(const QStringList& args) {
    // Standard error is tested, not standard output, because the progress goes there: results may
    // be redirected to a file while the progress line is still rewritten on the screen.
    TBatch batch(uit, fout, ::isatty(STDERR_FILENO) == 1);
    const QString fouteWaarde = batch.leesOpties(args);
    if (!fouteWaarde.isEmpty())
        return verkeerd(fouteWaarde);
    return batch.voerUit();
}

// Takes exactly two names and no options. An argument with a leading dash is refused as wrong
// usage instead of being taken for a file; a file that really has such a name can be given as
// "./-name.srt".
int TCommandLine::srt2vtt(const QStringList& args) {
    if (args.size() != 2 || args.at(0).startsWith(QLatin1Char('-')) ||
        args.at(1).startsWith(QLatin1Char('-')))
        return verkeerd(QStringLiteral("srt2vtt needs an SRT file and a WebVTT file"));
    const QString in = tekst::fullPath(args.at(0));
    const QString out = tekst::fullPath(args.at(1));
    controleerLeesbaar(in);
    // Needed before the conversion starts: input is read while output is being written, so one
    // file in both roles would lose cues that had not been read yet.
    weigerInvoerAlsUitvoer({out}, {in});
    // Cue by cue: the same bytes as reading the whole cue list and writing it, in a
    // fraction of the time and memory for a large file.
    const TOvergeslagenBlokken vtt = schrijfSrtBestandAlsVtt(in, out);
    // Blocks that are no cue are left out; the user hears of them, the run still succeeds.
    if (vtt.aantalOvergeslagen > 0) {
        // Goes to fout, apart from results, and doesn't change the exit status.
        fout << "skipped " << vtt.aantalOvergeslagen
             << (vtt.aantalOvergeslagen == 1 ? " block that is" : " blocks that are")
             << " not cues; the first at line " << vtt.eersteOvergeslagen << '\n';
        fout.flush();
    }
    return gelukt;
}

// Follows the same argument rules as srt2vtt, but builds the whole document in memory before
// writing it, so memory use grows with the size of the file.
int TCommandLine::srt2ttml(const QStringList& args) {
    if (args.size() != 2 || args.at(0).startsWith(QLatin1Char('-')) ||
        args.at(1).startsWith(QLatin1Char('-')))
        return verkeerd(QStringLiteral("srt2ttml needs an SRT file and a TTML file"));
    const QString in = tekst::fullPath(args.at(0));
    const QString out = tekst::fullPath(args.at(1));
    controleerLeesbaar(in);
    weigerInvoerAlsUitvoer({out}, {in});
    // The name of the output alone decides: "talk.EBUTTD.XML" gives EBU-TT-D because case is
    // ignored, while "talk.ttml" and also a plain "talk.xml" give IMSC.
    const TTtmlSoort soort = out.endsWith(QLatin1String(".ebuttd.xml"), Qt::CaseInsensitive)
                                 ? TTtmlSoort::EbuTtD
                                 : TTtmlSoort::Imsc;
    // The argument is evaluated before the call, so an SRT file that can't be read or converted
    // throws while an existing output file is still untouched.
    schrijfBytesVeilig(out, srtBestandAlsTtml(in, soort));
    return gelukt;
}
