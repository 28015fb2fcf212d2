// The inputs of a conversion.
#include "workflow/TJob.h"
#include "workflow/uTabelKolommen.h"

#include "model/uLeesFile.h"
#include "model/uLeesWoordTijden.h"
#include "model/uTekst.h"
#include "workflow/TUitlijnControle.h"
#include "workflow/uTranscriptScraper.h"

#include <QFileInfo>

namespace {

// Room for the words of every row.
void reserveerWoordTabel(TTekstTabel& tabel, const TleesCTM& ctm) {
    // The room is a total for the whole column, not per row: the words "de" and "huis" ask for 6
    // characters.
    qsizetype woordTekens = 0;
    for (int i = 0; i < ctm.aantalWoorden; ++i)
        woordTekens += ctm.Woorden.at(i).T.size();
    tabel.reserveer(kolFAWoord, woordTekens);
}

} // namespace

QStringList woordTabelKoppen() {
    return {QStringLiteral("#"),       QStringLiteral("StartTime"), QStringLiteral("EndTime"),
            QStringLiteral("FA-Word"), QStringLiteral("Text-word"), QStringLiteral("Speaker")};
}

TTekstTabel legeWoordTabel() {
    return TTekstTabel(woordTabelKoppen(), {kolNummer, kolStart, kolEind});
}

TTekstTabel woordTabelVan(const TleesCTM& ctm) {
    TTekstTabel tabel = legeWoordTabel();
    // The rows must exist before the columns are filled; Text-word and Speaker get no values here.
    tabel.setRowCount(ctm.aantalWoorden);
    reserveerWoordTabel(tabel, ctm);
    const TWoord* w = ctm.Woorden.constData();
    tabel.vulGetalKolom(kolNummer, [](int i) { return i + 1; });
    tabel.vulGetalKolom(kolStart, [w](int i) { return w[i].st; });
    tabel.vulGetalKolom(kolEind, [w](int i) { return w[i].et; });
    tabel.vulKolom(kolFAWoord, [w](int i) { return QStringView(w[i].T); });
    return tabel;
}

// Starts with an empty word list, so that woorden() has an object to refer to before the first
// Open.
TJob::TJob() : mijnCTM(std::make_unique<TleesCTM>()), sgCTM(legeWoordTabel()) {}

// A missing file still counts as an Open: it replaces the earlier words with an empty list.
void TJob::openCTM(const QString& pad, const TJobInstellingen& instellingen) {
    // A path without a file reads nothing; anything else is read once, so that a pipe works.
    if (QFileInfo::exists(pad))
        leesCTM(pad, leesBytes(pad), instellingen);
    else
        zetCTM(pad, TWoordTijden(), instellingen);
}

void TJob::leesCTM(const QString& pad, const QByteArray& bytes,
                   const TJobInstellingen& instellingen) {
    // The parsing finishes before zetCTM touches any member, so an exception from it leaves the
    // job as it was.
    zetCTM(pad, leesWoordTijden(pad, bytes, {instellingen.scheiding, instellingen.veld4}),
           instellingen);
}

// Builds the new list and table in locals and moves them into the members only once both are
// complete.
void TJob::zetCTM(const QString& pad, TWoordTijden tijden, const TJobInstellingen& instellingen) {
    auto ctm = std::make_unique<TleesCTM>();
    ctm->fileNaam = pad;
    ctm->Woorden = std::move(tijden.woorden);
    // Loops over the words run to this count, so it has to match the list before the table is made
    // from it.
    ctm->aantalWoorden = static_cast<qint32>(ctm->Woorden.size());
    TTekstTabel tabel = woordTabelVan(*ctm);
    // With field 4 read as a duration the check is skipped and the flag is false.
    ctmEindenVoorStart = instellingen.veld4 == TVeld4::EindTijd &&
                         TUitlijnControle::meesteWoordenEindigenVoorStart(*ctm);
    fnCTM = pad;
    ctmFormaat = tijden.formaat;
    aantalGetimed = tijden.aantalGetimed;
    aantalUitSegment = tijden.aantalUitSegment;
    // This frees the previous list: a reference taken earlier from woorden() is no longer valid.
    mijnCTM = std::move(ctm);
    sgCTM = std::move(tabel);
    // Raised last, so an Open that throws does not make earlier results out of date.
    ++openTeller;
}

void TJob::openText(const QString& pad, const TJobInstellingen& instellingen) {
    leesText(pad, leesBytes(pad), instellingen);
}

void TJob::leesText(const QString& pad, const QByteArray& bytes,
                    const TJobInstellingen& instellingen) {
    QStringList regels = regelsUitBytes(bytes, pad);
    QStringList woorden;
    QStringList sprekers;
    // Scraping reads regels, so it has to come before the move into deText.
    schraapRegels(regels, instellingen.speakerID, woorden, sprekers);
    fnText = pad;
    deText = std::move(regels);
    deWoorden = std::move(woorden);
    deSprekers = std::move(sprekers);
    ++openTeller;
}

void TJob::zetTekst(const QStringList& regels, const TJobInstellingen& instellingen) {
    // Returning here keeps versie() the same, so existing results stay current.
    if (regels == deText) {
        return;
    }
    QStringList woorden;
    QStringList sprekers;
    schraapRegels(regels, instellingen.speakerID, woorden, sprekers);
    deText = regels;
    deWoorden = std::move(woorden);
    deSprekers = std::move(sprekers);
    ++openTeller;
}

// Looks at the disk on every call, so the answer can change after both files were read.
bool TJob::kanConverteren() const {
    return tekst::fileExists(fnCTM) && tekst::fileExists(fnText);
}
