// The inputs of a conversion.
#include "workflow/TJob.h"
#include "workflow/uTabelKolommen.h"

#include "model/uLeesFile.h"
#include "model/uTekst.h"
#include "workflow/TUitlijnControle.h"
#include "workflow/uTranscriptScraper.h"

namespace {

// Room for the numbers, times and words of every row (times at most as long as the
// longest one written).
void reserveerWoordTabel(TTekstTabel& tabel, const TleesCTM& ctm) {
    const int n = ctm.aantalWoorden;
    qint64 grootsteTijd = 0;
    qsizetype woordTekens = 0;
    for (int i = 0; i < n; ++i) {
        const TWoord& w = ctm.Woorden.at(i);
        grootsteTijd = qMax(grootsteTijd, qMax(qAbs(w.st), qAbs(w.et)));
        woordTekens += w.T.size();
    }
    tabel.reserveer(kolNummer, n * tekst::Getal(n).tekst().size());
    const qsizetype tijdTekens = n * (tekst::Getal(grootsteTijd).tekst().size() + 1);
    tabel.reserveer(kolStart, tijdTekens);
    tabel.reserveer(kolEind, tijdTekens);
    tabel.reserveer(kolFAWoord, woordTekens);
}

} // namespace

QStringList woordTabelKoppen() {
    return {QStringLiteral("#"),       QStringLiteral("StartTime"), QStringLiteral("EndTime"),
            QStringLiteral("FA-Word"), QStringLiteral("Text-word"), QStringLiteral("Speaker")};
}

TTekstTabel woordTabelVan(const TleesCTM& ctm) {
    TTekstTabel tabel(woordTabelKoppen());
    tabel.setRowCount(ctm.aantalWoorden);
    reserveerWoordTabel(tabel, ctm);
    for (int i = 0; i < ctm.aantalWoorden; ++i) {
        const TWoord& w = ctm.Woorden.at(i);
        tabel.setCell(i, kolNummer, tekst::Getal(i + 1).tekst());
        tabel.setCell(i, kolStart, tekst::Getal(w.st).tekst());
        tabel.setCell(i, kolEind, tekst::Getal(w.et).tekst());
        tabel.setCell(i, kolFAWoord, w.T);
    }
    return tabel;
}

TJob::TJob() : mijnCTM(std::make_unique<TleesCTM>()), sgCTM(woordTabelKoppen()) {}

void TJob::openCTM(const QString& pad, const TJobInstellingen& instellingen) {
    auto ctm = std::make_unique<TleesCTM>();
    ctm->sep = instellingen.tabSeparator ? QLatin1Char('\t') : QLatin1Char(' ');
    ctm->veld4 = instellingen.veld4;
    ctm->fileNaam = pad;
    ctm->leesBestand();
    TTekstTabel tabel = woordTabelVan(*ctm);
    ctmEindenVoorStart = instellingen.veld4 == TVeld4::EindTijd &&
                         TUitlijnControle::meesteWoordenEindigenVoorStart(*ctm);
    fnCTM = pad;
    mijnCTM = std::move(ctm);
    sgCTM = std::move(tabel);
    ++openTeller;
}

void TJob::openText(const QString& pad, const TJobInstellingen& instellingen) {
    QStringList regels = leesTekstbestand(pad);
    QStringList woorden;
    QStringList sprekers;
    schraapRegels(regels, instellingen.speakerID, woorden, sprekers);
    fnText = pad;
    deText = std::move(regels);
    deWoorden = std::move(woorden);
    deSprekers = std::move(sprekers);
    ++openTeller;
}

bool TJob::kanConverteren() const {
    return tekst::fileExists(fnCTM) && tekst::fileExists(fnText);
}
