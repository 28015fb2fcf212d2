// quillometer-cli batch.
#include "cli/TBatch.h"

#include "cli/TCommandLine.h"
#include "cli/uBatchStempel.h"
#include "cli/uEenJob.h"
#include "cli/uJobOpties.h"
#include "karaoke/defKaraoke.h"
#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "model/uTekst.h"
#include "workflow/TStijlControle.h"
#include "workflow/uBewaar.h"
#include "workflow/uConverteer.h"
#include "workflow/uJobBestand.h"
#include "workflow/uTabelCsv.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <unistd.h>

namespace {

// Where one job's results go.
struct TUitvoerNamen {
    QString srt;
    QString html;
    QString document;
    QString rapport;      // the disagreeing rows (--report); empty: none
    QString stijlRapport; // the cues that break the guide (--style-report); empty: none
    QString woordenCsv;   // the tables (--tables); empty: none
    QString zinnenCsv;
    QStringList alle; // every file the job writes, the record aside
};

TUitvoerNamen uitvoerNamen(const TBatchJob& job, const TJobInstellingen& instellingen,
                           const TBatchRapporten& rapporten) {
    const TBewaarNamen resultaten =
        resultaatNamen(srtNaamVan(job.transcript, job.uitMap),
                       documentNaamVan(job.transcript, job.uitMap), instellingen);
    TUitvoerNamen namen;
    namen.srt = resultaten.srt;
    namen.html = resultaten.html;
    namen.document = resultaten.word;
    namen.alle = resultaten.alle();
    // The reports of a job are named from it, beside its SRT file.
    if (rapporten.verschillen) {
        namen.rapport = tekst::changeFileExt(namen.srt, QStringLiteral("_report.csv"));
        namen.alle << namen.rapport;
    }
    if (rapporten.stijl) {
        namen.stijlRapport = tekst::changeFileExt(namen.srt, QStringLiteral("_style_report.csv"));
        namen.alle << namen.stijlRapport;
    }
    if (rapporten.tabellen) {
        namen.woordenCsv = tekst::changeFileExt(namen.srt, QStringLiteral("_words.csv"));
        namen.zinnenCsv = tekst::changeFileExt(namen.srt, QStringLiteral("_phrases.csv"));
        namen.alle << namen.woordenCsv << namen.zinnenCsv;
    }
    return namen;
}

// A job's lock: the open word-timing file, locked while it is open.
struct TJobSlot {
    int descriptor = -1;
    TJobSlot() = default;
    TJobSlot(const TJobSlot&) = delete;
    TJobSlot& operator=(const TJobSlot&) = delete;
    ~TJobSlot() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

// The recording a job's page plays, where it exists: an input of the job.
QString opnameVan(const TUitvoerNamen& namen, const TJobInstellingen& instellingen) {
    const QString opname = opnameBijPagina(namen.html, instellingen.media);
    return QFileInfo::exists(opname) ? opname : QString();
}

// One job's files by bestandsIdentiteit: what it reads and, when it can run, what it writes.
struct TJobBestanden {
    QStringList invoer;
    QStringList uitvoer; // the names, the record last
    QStringList uitvoerIdentiteit;
};

TJobBestanden jobBestanden(const TBatchJob& job, const TJobInstellingen& instellingen,
                           const TBatchRapporten& rapporten) {
    TJobBestanden bestanden;
    QStringList invoer;
    for (const QString& pad : {job.woordTijden, job.transcript})
        if (!pad.isEmpty())
            invoer << pad;
    if (job.fout.isEmpty()) {
        const TUitvoerNamen namen = uitvoerNamen(job, instellingen, rapporten);
        const QString opname = opnameVan(namen, instellingen);
        if (!opname.isEmpty())
            invoer << opname;
        bestanden.uitvoer = namen.alle + QStringList{stempelNaam(namen.srt)};
        bestanden.uitvoerIdentiteit = bestandsIdentiteiten(bestanden.uitvoer);
    }
    bestanden.invoer = bestandsIdentiteiten(invoer);
    return bestanden;
}

// Calls werk(i) for every i from 0 to n - 1 on up to draden threads; returns when all are done.
template <typename F> void opDraden(int n, int draden, const F& werk) {
    std::atomic<int> volgende{0};
    const auto draad = [&] {
        for (int i = volgende++; i < n; i = volgende++)
            werk(i);
    };
    QThreadPool pool;
    pool.setMaxThreadCount(draden);
    for (int d = 1; d < qMin(draden, n); ++d)
        pool.start(draad);
    draad();
    pool.waitForDone();
}

// Every file of a batch, by bestandsIdentiteit: what it reads and what each job writes.
class TBatchBestanden {
public:
    // Every job's inputs and the run's own (list files, guide files) are read first, then
    // each job's outputs are held against all of them and against the other jobs' outputs:
    // a job that would replace one fails, before any job runs, with the message convert gives.
    // The files are looked up on the batch's threads: a thousand jobs have ten thousand.
    TBatchBestanden(QVector<TBatchJob>& jobs, const QStringList& runInvoer,
                    const TJobInstellingen& instellingen, const TBatchRapporten& rapporten,
                    int draden) {
        for (const QString& pad : runInvoer)
            invoer.insert(bestandsIdentiteit(pad));
        QVector<TJobBestanden> perJob(jobs.size());
        opDraden(static_cast<int>(jobs.size()), draden,
                 [&](int i) { perJob[i] = jobBestanden(jobs.at(i), instellingen, rapporten); });
        for (const TJobBestanden& bestanden : std::as_const(perJob))
            for (const QString& id : bestanden.invoer)
                invoer.insert(id);
        QHash<QString, int> eersteSchrijver;
        for (int i = 0; i < jobs.size(); ++i) {
            const TJobBestanden& bestanden = perJob.at(i);
            for (qsizetype k = 0; k < bestanden.uitvoer.size(); ++k) {
                const QString& pad = bestanden.uitvoer.at(k);
                const QString& id = bestanden.uitvoerIdentiteit.at(k);
                const int ander = eersteSchrijver.value(id, i);
                if (jobs.at(i).fout.isEmpty() && invoer.contains(id))
                    jobs[i].fout = invoerAlsUitvoerBericht(pad);
                else if (ander != i) {
                    // Neither result would survive the other: both are refused.
                    for (const int j : {ander, i})
                        if (jobs.at(j).fout.isEmpty())
                            jobs[j].fout = dubbeleUitvoerBericht(pad);
                }
                eersteSchrijver.insert(id, ander);
                uitvoer.insert(id);
            }
        }
    }

    // Throws when the run's own file pad (the summary) would replace one of the batch's.
    void weigerAlsBezet(const QString& pad) const {
        const QString id = bestandsIdentiteit(pad);
        if (invoer.contains(id))
            throw EQuillometer(invoerAlsUitvoerBericht(pad));
        if (uitvoer.contains(id))
            throw EQuillometer(dubbeleUitvoerBericht(pad));
    }

private:
    QSet<QString> invoer;
    QSet<QString> uitvoer;
};

// The summary must be writable before the first job runs, not found unwritable after the last.
void controleerSamenvatting(const QString& pad, const TBatchBestanden& bestanden) {
    bestanden.weigerAlsBezet(pad);
    const QFileInfo info(pad);
    int reden = 0;
    if (info.isDir())
        reden = EISDIR;
    else if (::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) != 0)
        reden = errno;
    else if (info.exists() && !info.isWritable())
        reden = EACCES;
    if (reden != 0)
        throw EQuillometer(
            QStringLiteral("Cannot create file \"%1\". %2").arg(pad, tekst::systemReason(reden)));
}

void maakUitvoerMap(const QString& map) {
    if (!QDir().mkpath(map)) {
        // A file in the folder's place leaves errno as mkpath found it: say what is wrong.
        const int reden = QFileInfo::exists(map) ? ENOTDIR : errno;
        throw EQuillometer(
            QStringLiteral("Cannot create folder \"%1\". %2").arg(map, tekst::systemReason(reden)));
    }
}

// The folders the jobs' results go to that do not exist yet, and those above them.
QSet<QString> ontbrekendeMappen(const QVector<TBatchJob>& jobs) {
    QSet<QString> ontbrekend;
    QSet<QString> bestaand;
    for (const TBatchJob& job : jobs) {
        for (QString map = job.uitMap;
             !map.isEmpty() && !bestaand.contains(map) && !ontbrekend.contains(map);
             map = QFileInfo(map).path()) {
            if (QFileInfo::exists(map) || map == QFileInfo(map).path()) {
                bestaand.insert(map);
                break;
            }
            ontbrekend.insert(map);
        }
    }
    return ontbrekend;
}

// Removes the folders the run made and left empty (those of jobs that failed), innermost
// first; a folder that holds anything stays.
void ruimLegeMappenOp(const QSet<QString>& gemaakt) {
    QStringList mappen(gemaakt.cbegin(), gemaakt.cend());
    std::sort(mappen.begin(), mappen.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& map : std::as_const(mappen))
        ::rmdir(QFile::encodeName(map).constData());
}

QString duur(qint64 ms) {
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The pairing as --pairing names it.
QString koppelingNaam(TKoppeling koppeling) {
    return koppeling == TKoppeling::DoorMatchen ? QStringLiteral("match")
                                                : QStringLiteral("position");
}

QString getalOfLeeg(int n) {
    return n < 0 ? QString() : QString::number(n);
}

} // namespace

// The finished jobs, filled in by the pool's threads and read by the one that reports.
struct TBatch::TVoortgang {
    QMutex slot;
    QWaitCondition gewijzigd;
    QVector<int> klaarOpVolgorde; // indices of the finished jobs, in finishing order
};

QString statusNaam(TBatchStatus status) {
    switch (status) {
    case TBatchStatus::Geconverteerd:
        return QStringLiteral("converted");
    case TBatchStatus::Actueel:
        return QStringLiteral("up to date");
    case TBatchStatus::Mislukt:
        break;
    }
    return QStringLiteral("failed");
}

TBatch::TBatch(QTextStream& uit, QTextStream& fout, bool terminal)
    : uit(uit), fout(fout), terminal(terminal) {}

QString TBatch::leesOpties(const QStringList& args) {
    QCommandLineParser parser;
    const QCommandLineOption uitOptie(QStringLiteral("out"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption dradenOptie(QStringLiteral("j"), QString(), QStringLiteral("N"));
    const QCommandLineOption samenvattingOptie(QStringLiteral("summary"), QString(),
                                               QStringLiteral("FILE"));
    const QCommandLineOption forceerOptie(QStringLiteral("force"));
    const QCommandLineOption stilOptie(QStringLiteral("quiet"));
    const QCommandLineOption strengOptie(QStringLiteral("strict"));
    const QCommandLineOption rapportOptie(QStringLiteral("report"));
    const QCommandLineOption stijlRapportOptie(QStringLiteral("style-report"));
    const QCommandLineOption tabellenOptie(QStringLiteral("tables"));
    // Each job's results are named from its transcript: an SRT name of the user's has no
    // place here, and is said so rather than taken for an option batch has never heard of.
    const QCommandLineOption srtOptie(QStringLiteral("o"), QString(), QStringLiteral("OUT"));
    const TJobOpties jobOpties;
    parser.addOptions({uitOptie, dradenOptie, samenvattingOptie, forceerOptie, stilOptie,
                       strengOptie, rapportOptie, stijlRapportOptie, tabellenOptie, srtOptie});
    parser.addOptions(jobOpties.opties());
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{QStringLiteral("quillometer-cli")} + args))
        return parser.errorText();
    if (parser.isSet(srtOptie))
        return QStringLiteral("batch names each job's results from its transcript; "
                              "--out DIR puts them in another folder");
    plekken = parser.positionalArguments();
    if (plekken.isEmpty())
        return QStringLiteral("batch needs a folder or a list of jobs");
    const QString fouteWaarde = jobOpties.lees(parser, instellingen);
    if (!fouteWaarde.isEmpty())
        return fouteWaarde;
    gidsBestanden = jobOpties.gidsBestanden(parser);
    rapporten.verschillen = parser.isSet(rapportOptie);
    rapporten.stijl = parser.isSet(stijlRapportOptie);
    rapporten.tabellen = parser.isSet(tabellenOptie);
    if (rapporten.stijl && !instellingen.stijl && !instellingen.controleGids)
        return QStringLiteral("--style-report needs --style or --check");
    instellingenSleutel = instellingenHash(instellingen);
    aantalDraden = QThread::idealThreadCount();
    if (parser.isSet(dradenOptie)) {
        bool ok = false;
        aantalDraden = parser.value(dradenOptie).toInt(&ok);
        if (!ok || aantalDraden < 1)
            return QStringLiteral("-j takes a whole number of 1 or more");
    }
    aantalDraden = qMax(1, aantalDraden);
    if (parser.isSet(uitOptie))
        uitvoerMap = tekst::fullPath(parser.value(uitOptie));
    if (parser.isSet(samenvattingOptie))
        samenvatting = tekst::fullPath(parser.value(samenvattingOptie));
    forceer = parser.isSet(forceerOptie);
    stil = parser.isSet(stilOptie);
    streng = parser.isSet(strengOptie);
    return QString();
}

TBatchUitslag TBatch::voerBatchJobUit(const TBatchJob& job) const {
    QElapsedTimer klok;
    klok.start();
    TBatchUitslag uitslag;
    try {
        if (!job.fout.isEmpty())
            throw EQuillometer(job.fout);
        // Each input is opened once: its bytes are hashed for the record and converted. Two
        // batches on one archive take turns at a job, by a lock on its word-timing file held
        // until the job is done: the second finds the first's results up to date, or converts
        // them again under its own settings, never at once.
        TJobSlot slot;
        TJobInvoer invoer;
        invoer.woordTijden = leesBytesOnderSlot(job.woordTijden, slot.descriptor);
        invoer.transcript = leesBytes(job.transcript);
        // The window's job file beside the transcript brings its edits of the cues, applied
        // where this batch makes the same cues; the record vouches for them too.
        const QString jobBestand = jobBestandNaam(job.transcript);
        QByteArray bewerkingenHash;
        if (QFileInfo::exists(jobBestand)) {
            invoer.bewerkingen = leesJobBestand(jobBestand, instellingen).bewerkingen;
            bewerkingenHash = inhoudHash(leesBytes(jobBestand));
        }
        const TUitvoerNamen namen = uitvoerNamen(job, instellingen, rapporten);
        const QString stempel = stempelNaam(namen.srt);
        TStempel nieuw;
        nieuw.versie = programmaVersie();
        nieuw.instellingen = instellingenSleutel;
        nieuw.woordTijden = inhoudHash(invoer.woordTijden);
        nieuw.transcript = inhoudHash(invoer.transcript) + bewerkingenHash;
        maakUitvoerMap(job.uitMap);
        TStempel oud;
        if (!forceer && leesActueleStempel(stempel, nieuw, namen.alle, oud)) {
            uitslag.status = TBatchStatus::Actueel;
            nieuw = oud;
        } else {
            // The results are put in place all or none, then the record that vouches for
            // them as they stand: a job stopped in between keeps a record that vouches for
            // no file it finds, so the next run converts the job again.
            TUitvoerSet uitvoer;
            const TJobUitkomst uitkomst =
                voerJobUit({job.woordTijden, job.transcript, namen.srt, namen.document, QString()},
                           std::move(invoer), instellingen, uitvoer);
            const TUitlijnControle& controle = uitkomst.resultaten->controle;
            nieuw.woorden = controle.aantalVergeleken;
            nieuw.gelijk = controle.aantalGelijk;
            nieuw.cues = uitkomst.resultaten->mijnSRTs.aantalCues;
            const std::optional<TStijlControle>& stijl = uitkomst.resultaten->stijlControle;
            nieuw.stijlBreuken = stijl ? stijl->aantalBrekend : -1;
            // As convert --strict: a cue that breaks the checked guide disagrees too.
            nieuw.stemtOvereen = controle.stemtOvereen() && nieuw.stijlBreuken <= 0;
            if (!namen.rapport.isEmpty())
                uitvoer.schrijfBytes(namen.rapport,
                                     controle.verschillenAlsCsv(uitkomst.resultaten->sgCTM));
            if (stijl && !namen.stijlRapport.isEmpty())
                uitvoer.schrijfBytes(namen.stijlRapport, stijl->breukenAlsCsv());
            if (!namen.woordenCsv.isEmpty()) {
                uitvoer.schrijfBytes(namen.woordenCsv, woordTabelAlsCsv(*uitkomst.resultaten));
                uitvoer.schrijfBytes(namen.zinnenCsv, tabelAlsCsv(uitkomst.resultaten->sgSRT));
            }
            uitvoer.zetOpZijnPlaats();
            for (const QString& pad : namen.alle)
                nieuw.resultaten.append(TBestandsStand::van(pad));
            schrijfBytesVeilig(stempel, nieuw.alsBytes());
            uitslag.status = TBatchStatus::Geconverteerd;
        }
        uitslag.woorden = nieuw.woorden;
        uitslag.gelijk = nieuw.gelijk;
        uitslag.cues = nieuw.cues;
        uitslag.stijlBreuken = nieuw.stijlBreuken;
        uitslag.stemtOvereen = nieuw.stemtOvereen;
    } catch (const std::exception& e) {
        uitslag.status = TBatchStatus::Mislukt;
        uitslag.bericht = foutBoodschap(e);
    }
    uitslag.seconden = static_cast<double>(klok.nsecsElapsed()) / 1e9;
    return uitslag;
}

void TBatch::toonVoortgang(int klaar, int mislukt, qint64 ms, bool laatste) {
    QString regel = QStringLiteral("%1 of %2 jobs done, %3 failed, %4 elapsed")
                        .arg(klaar)
                        .arg(aantalJobs)
                        .arg(mislukt)
                        .arg(duur(ms));
    if (klaar > 0 && klaar < aantalJobs)
        regel += QStringLiteral(", about %1 left").arg(duur(ms * (aantalJobs - klaar) / klaar));
    // Padding wipes what a longer line before it left behind.
    fout << '\r' << regel.leftJustified(72) << (laatste ? "\n" : "");
    fout.flush();
}

void TBatch::toonJob(int klaar, const TBatchJob& job, const TBatchUitslag& uitslag) {
    fout << '[' << klaar << '/' << aantalJobs << "] " << statusNaam(uitslag.status) << ": "
         << job.naam;
    if (!uitslag.bericht.isEmpty())
        fout << ": " << uitslag.bericht;
    fout << '\n';
    fout.flush();
}

void TBatch::schrijfSamenvatting(const QVector<TBatchJob>& jobs,
                                 const QVector<TBatchUitslag>& uitslagen) const {
    QByteArray csv("job,status,words,words_agreeing,pairing,cues,style_breaks,seconds,message\n");
    for (int i = 0; i < jobs.size(); ++i) {
        const TBatchUitslag& u = uitslagen.at(i);
        const QStringList velden = {jobs.at(i).naam,
                                    statusNaam(u.status),
                                    getalOfLeeg(u.woorden),
                                    getalOfLeeg(u.gelijk),
                                    koppelingNaam(instellingen.koppeling),
                                    getalOfLeeg(u.cues),
                                    getalOfLeeg(u.stijlBreuken),
                                    QString::number(u.seconden, 'f', 3),
                                    u.bericht};
        for (qsizetype k = 0; k < velden.size(); ++k) {
            if (k > 0)
                csv += ',';
            voegCsvVeldToe(csv, velden.at(k));
        }
        csv += '\n';
    }
    schrijfBytesVeilig(samenvatting, csv);
}

QVector<TBatchUitslag> TBatch::voerJobsUit(const QVector<TBatchJob>& jobs) {
    QElapsedTimer klok;
    klok.start();
    QVector<TBatchUitslag> uitslagen(aantalJobs);
    TVoortgang voortgang;
    QThreadPool pool;
    pool.setMaxThreadCount(aantalDraden);
    for (int i = 0; i < aantalJobs; ++i) {
        pool.start([this, i, &jobs, &uitslagen, &voortgang] {
            TBatchUitslag uitslag = voerBatchJobUit(jobs.at(i));
            const QMutexLocker slot(&voortgang.slot);
            uitslagen[i] = std::move(uitslag);
            voortgang.klaarOpVolgorde.append(i);
            voortgang.gewijzigd.wakeAll();
        });
    }

    // This thread alone writes to the streams: the pool's threads only fill their slots.
    int getoond = 0;
    int mislukt = 0;
    qint64 getekend = -1000;
    QMutexLocker slot(&voortgang.slot);
    while (getoond < aantalJobs) {
        if (getoond == voortgang.klaarOpVolgorde.size())
            voortgang.gewijzigd.wait(&voortgang.slot, 1000);
        while (getoond < voortgang.klaarOpVolgorde.size()) {
            const int i = voortgang.klaarOpVolgorde.at(getoond++);
            if (uitslagen.at(i).status == TBatchStatus::Mislukt)
                ++mislukt;
            if (!stil && !terminal)
                toonJob(getoond, jobs.at(i), uitslagen.at(i));
        }
        // A thousand small jobs finish faster than a terminal is worth redrawing.
        if (!stil && terminal && klok.elapsed() - getekend >= 100) {
            getekend = klok.elapsed();
            toonVoortgang(getoond, mislukt, getekend, false);
        }
    }
    slot.unlock();
    pool.waitForDone();
    if (!stil && terminal)
        toonVoortgang(aantalJobs, mislukt, klok.elapsed(), true);
    return uitslagen;
}

void TBatch::toonMislukteJobs(const QVector<TBatchJob>& jobs,
                              const QVector<TBatchUitslag>& uitslagen) {
    for (int i = 0; i < aantalJobs; ++i)
        if (uitslagen.at(i).status == TBatchStatus::Mislukt)
            fout << jobs.at(i).naam << ": " << uitslagen.at(i).bericht << '\n';
    fout.flush();
}

int TBatch::voerUit() {
    QStringList lijsten;
    QVector<TBatchJob> jobs = vindBatchJobs(plekken, uitvoerMap, lijsten);
    const TBatchBestanden bestanden(jobs, lijsten + gidsBestanden, instellingen, rapporten,
                                    aantalDraden);
    if (!samenvatting.isEmpty())
        controleerSamenvatting(samenvatting, bestanden);
    aantalJobs = static_cast<int>(jobs.size());
    const QSet<QString> nieuweMappen = ontbrekendeMappen(jobs);
    const QVector<TBatchUitslag> uitslagen = voerJobsUit(jobs);
    ruimLegeMappenOp(nieuweMappen);
    // A line per job has named the failures already; the rewritten line has not.
    if (!stil && terminal)
        toonMislukteJobs(jobs, uitslagen);

    int aantal[3] = {0, 0, 0};
    bool verschil = false;
    for (const TBatchUitslag& u : uitslagen) {
        ++aantal[static_cast<int>(u.status)];
        verschil = verschil || (u.status != TBatchStatus::Mislukt && !u.stemtOvereen);
    }
    // The count is told whatever becomes of the summary.
    QString samenvattingFout;
    if (!samenvatting.isEmpty()) {
        try {
            schrijfSamenvatting(jobs, uitslagen);
            uit << "Saved: " << samenvatting << '\n';
        } catch (const EQuillometer& e) {
            samenvattingFout = e.message();
        }
    }
    uit << aantal[0] << " converted, " << aantal[1] << " up to date, " << aantal[2] << " failed.\n";
    uit.flush();
    if (!samenvattingFout.isEmpty()) {
        fout << samenvattingFout << '\n';
        fout.flush();
        return TCommandLine::mislukt;
    }
    if (aantal[2] > 0)
        return TCommandLine::mislukt;
    return streng && verschil ? TCommandLine::verschillen : TCommandLine::gelukt;
}
