// The working state of the main window and its commands, without any widget.
#include "workflow/TQuillometerWorkflow.h"
#include "workflow/uTabelKolommen.h"

#include "karaoke/defKaraoke.h"
#include "model/EQuillometer.h"
#include "model/uTekst.h"
#include "workflow/uKaraokePagina.h"
#include "workflow/uSprekerLijst.h"
#include "workflow/uTabelCsv.h"
#include "workflow/uTranscriptDocument.h"
#include "workflow/uTranscriptScraper.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

const QString sil = QStringLiteral("SIL");

QStringList woordTabelKoppen() {
    return {QStringLiteral("#"),       QStringLiteral("StartTime"), QStringLiteral("EndTime"),
            QStringLiteral("FA-Word"), QStringLiteral("Text-word"), QStringLiteral("Speaker")};
}

QStringList zinTabelKoppen() {
    return {QStringLiteral("#"),      QStringLiteral("StartTime"), QStringLiteral("EndTime"),
            QStringLiteral("#Chars"), QStringLiteral("Text"),      QStringLiteral("Speaker")};
}

// A phrase as the walk collects it; its fields stay apart, so a "|" in a word stays text.
// The times are cells of the word table, which the walk does not change.
struct TZin {
    QStringView start;
    QStringView eind;
    QString tekst;
    QString spreker;
};

bool isZinseinde(QStringView woord) {
    if (woord.isEmpty())
        return false;
    const QChar c = woord.back();
    return c == QLatin1Char('!') || c == QLatin1Char('.') || c == QLatin1Char('?');
}

// "[Speaker: SP_1 - Interviewer]" becomes the voice name "v Interviewer"; a label
// without " - " is used whole.
QString zinSpreker(const QString& label) {
    const int streep = tekst::pos(QStringLiteral(" - "), label);
    if (streep == 0)
        return label;
    const QString naam = tekst::trim(tekst::copyFrom(label, streep + 3));
    const int haak = tekst::pos(QStringLiteral("]"), naam);
    return QStringLiteral("v ") + tekst::trim(tekst::copy(naam, 1, haak - 1));
}

// Joins a trimmed word to a trimmed phrase text: (text + " " + word) trimmed, without
// rescanning the text.
void voegWoordToe(QString& zin, QStringView woord) {
    if (woord.isEmpty())
        return;
    if (!zin.isEmpty())
        zin += QLatin1Char(' ');
    zin += woord;
}

// Whole words "SIL" (bounded by spaces or the text's ends) become a space.
QString vervangStilteWoorden(const QString& s) {
    if (!s.contains(sil))
        return s;
    QString uit;
    uit.reserve(s.size());
    qsizetype begin = 0;
    while (begin <= s.size()) {
        qsizetype einde = s.indexOf(QLatin1Char(' '), begin);
        if (einde < 0)
            einde = s.size();
        const QStringView woord = QStringView(s).mid(begin, einde - begin);
        uit += woord == sil ? QStringView(u" ") : woord;
        if (einde < s.size())
            uit += QLatin1Char(' ');
        begin = einde + 1;
    }
    return uit;
}

// The phrase as a marker of deCues: start, end, text and speaker, joined by "|".
QString cueRegel(const TZin& z) {
    QString regel;
    regel.reserve(z.start.size() + z.eind.size() + z.tekst.size() + z.spreker.size() + 3);
    regel += z.start;
    regel += QLatin1Char('|');
    regel += z.eind;
    regel += QLatin1Char('|');
    regel += z.tekst;
    regel += QLatin1Char('|');
    regel += z.spreker;
    return regel;
}

// A time of the phrase table: the word table's time with every "." made ",".
QString decimaleKomma(QStringView tijd) {
    return tekst::replaceAll(tijd.toString(), QStringLiteral("."), QStringLiteral(","));
}

} // namespace

TQuillometerWorkflow::TQuillometerWorkflow()
    : speakerID(QStringLiteral("[Speaker:")), sgCTM(woordTabelKoppen()), sgSRT(zinTabelKoppen()) {
    edSpeakerID = speakerID;
}

// ---- Open, CTM -------------------------------------------------------------------------

void TQuillometerWorkflow::openCTM(const QString& path) {
    fnCTM = path;
    leesCTM();
    toonCTM();
    // The last check describes the pairing of the table that was just replaced.
    uitlijnControle = TUitlijnControle();
    ctmEindenVoorStart = settings.veld4 == TVeld4::EindTijd &&
                         TUitlijnControle::meesteWoordenEindigenVoorStart(mijnCTM);
    laFooter1 = QStringLiteral("CTM-file: ") + fnCTM;
    activeTab = TTab::CTM;
    controleerBestanden();
}

void TQuillometerWorkflow::leesCTM() {
    mijnCTM.sep = settings.tabSeparator ? QLatin1Char('\t') : QLatin1Char(' ');
    mijnCTM.veld4 = settings.veld4;
    mijnCTM.fileNaam = fnCTM;
    mijnCTM.leesBestand();
}

void TQuillometerWorkflow::toonCTM() {
    sgCTM.setRowCount(mijnCTM.aantalWoorden);
    reserveerWoordTabel();
    for (int i = 0; i < mijnCTM.aantalWoorden; ++i) {
        const TWoord& w = mijnCTM.Woorden.at(i);
        sgCTM.setCell(i, kolNummer, tekst::Getal(i + 1).tekst());
        sgCTM.setCell(i, kolStart, tekst::Getal(w.st).tekst());
        sgCTM.setCell(i, kolEind, tekst::Getal(w.et).tekst());
        sgCTM.setCell(i, kolFAWoord, w.T);
    }
}

// Room for the numbers, times and words of every row (times at most as long as the
// longest one written).
void TQuillometerWorkflow::reserveerWoordTabel() {
    const int n = mijnCTM.aantalWoorden;
    qint64 grootsteTijd = 0;
    qsizetype woordTekens = 0;
    for (int i = 0; i < n; ++i) {
        const TWoord& w = mijnCTM.Woorden.at(i);
        grootsteTijd = qMax(grootsteTijd, qMax(qAbs(w.st), qAbs(w.et)));
        woordTekens += w.T.size();
    }
    sgCTM.reserveer(kolNummer, n * tekst::Getal(n).tekst().size());
    const qsizetype tijdTekens = n * (tekst::Getal(grootsteTijd).tekst().size() + 1);
    sgCTM.reserveer(kolStart, tijdTekens);
    sgCTM.reserveer(kolEind, tijdTekens);
    sgCTM.reserveer(kolFAWoord, woordTekens);
}

void TQuillometerWorkflow::controleerBestanden() {
    convertEnabled = tekst::fileExists(fnCTM) && tekst::fileExists(fnText);
}

void TQuillometerWorkflow::sbBeforeChange(double value) {
    tV = tekst::roundHalfEven(value);
}

void TQuillometerWorkflow::sbAfterChange(double value) {
    tN = tekst::roundHalfEven(value);
}

// ---- Open, Text ------------------------------------------------------------------------

void TQuillometerWorkflow::openText(const QString& path) {
    fnText = path;
    deText = leesTekstbestand(fnText);
    meText = deText;
    laFooter3 = QStringLiteral("Text-file: ") + fnText;
    schraapText();
    activeTab = TTab::Text;
    controleerBestanden();
}

void TQuillometerWorkflow::schraapText() {
    deWoorden.clear();
    deSprekers.clear();
    schraapRegels(deText, speakerID, deWoorden, deSprekers);
    gescraapteWoorden = deWoorden;
    gescraapteSprekers = deSprekers;
}

// ---- Convert ---------------------------------------------------------------------------

void TQuillometerWorkflow::convert() {
    // Every run starts from the words and markers of the last Open Text, so a second
    // Convert without opening the transcript again gives the same result.
    deWoorden = gescraapteWoorden;
    deSprekers = gescraapteSprekers;
    toonTextWoorden();
    // The pairing is final here; checked before the later steps, so a Convert that fails in
    // them (rows without times) still tells how the words paired.
    uitlijnControle.controleer(sgCTM, static_cast<int>(gescraapteWoorden.size()),
                               ctmEindenVoorStart);
    maakPhrases();
    vulCues();
    maakSRT();
    maakVTT();
    maakWord();
    activeTab = TTab::CTM;
    saveEnabled = true;
    geselecteerdeRij = sgCTM.rowCount();
}

void TQuillometerWorkflow::toonTextWoorden() {
    const int aantalWoorden = static_cast<int>(deWoorden.size());
    if (sgCTM.rowCount() < aantalWoorden)
        sgCTM.setRowCount(aantalWoorden);
    const int rijen = sgCTM.rowCount();
    plaatsWoorden(aantalWoorden, rijen);
    deWoorden.clear();
    plaatsSprekers(rijen);
    lijnSprekerkolomUit(rijen);
}

void TQuillometerWorkflow::plaatsWoorden(int aantalWoorden, int rijen) {
    qsizetype woordTekens = 0;
    for (int i = 0; i < aantalWoorden; ++i)
        woordTekens += deWoorden.at(i).size();
    sgCTM.reserveer(kolTekstWoord, woordTekens);
    int overgeslagen = 0;
    for (int i = 0; i < aantalWoorden; ++i) {
        // Every silence row of a run is passed over, not just the first.
        while (sgCTM.cell(i + overgeslagen, kolFAWoord) == sil) {
            sgCTM.setCell(i + overgeslagen, kolTekstWoord, sil);
            sgCTM.setCell(i + overgeslagen, kolSpreker, QString());
            ++overgeslagen;
        }
        if (i + overgeslagen >= rijen)
            break;
        sgCTM.setCell(i + overgeslagen, kolTekstWoord, deWoorden.at(i));
        sgCTM.setCell(i + overgeslagen, kolSpreker, QString());
    }
}

void TQuillometerWorkflow::plaatsSprekers(int rijen) {
    for (const QString& marker : std::as_const(deSprekers)) {
        const int streep = tekst::pos(QStringLiteral("|"), marker);
        const qint32 woordNummer = tekst::strToInt(tekst::copy(marker, 1, streep - 1));
        // A label after the last word has no row to go to when the table holds exactly
        // as many rows as words: it is dropped, like labels past the last row.
        if (woordNummer < rijen)
            sgCTM.setCell(woordNummer, kolSpreker, tekst::copyFrom(marker, streep + 1));
    }
    deSprekers.clear();
}

// Moves every label down by the silence rows before its word. Inserting an empty entry at
// each silence row, in row order, is the same as merging the speaker cells with one empty
// entry per silence row; done as one linear merge.
void TQuillometerWorkflow::lijnSprekerkolomUit(int rijen) {
    QStringList kolom;
    kolom.reserve(rijen);
    for (int r = 0; r < rijen; ++r)
        kolom.append(sgCTM.cell(r, kolSpreker).toString());
    deSprekers.clear();
    deSprekers.reserve(rijen * 2);
    int volgende = 0;
    for (int r = 0; r < rijen; ++r) {
        if (sgCTM.cell(r, kolTekstWoord) == sil)
            deSprekers.append(QString());
        else
            deSprekers.append(kolom.at(volgende++));
    }
    for (; volgende < rijen; ++volgende)
        deSprekers.append(kolom.at(volgende));
    for (int r = 0; r < rijen; ++r)
        sgCTM.setCell(r, kolSpreker, deSprekers.at(r));
}

void TQuillometerWorkflow::maakPhrases() {
    deCues.clear();
    std::vector<TZin> zinnen;
    const int rijen = sgCTM.rowCount();
    TZin zin;
    zin.start = tekst::trim(sgCTM.cell(0, kolStart));
    bool laatsteWasZinseinde = false;
    for (int r = 0; r < rijen; ++r) {
        zin.eind = tekst::trim(sgCTM.cell(r, kolEind));
        QStringView woord = tekst::trim(sgCTM.cell(r, kolTekstWoord));
        laatsteWasZinseinde = isZinseinde(woord);
        const QStringView label = tekst::trim(sgCTM.cell(r, kolSpreker));
        if (zin.spreker.isEmpty() && !label.isEmpty())
            zin.spreker = tekst::trim(zinSpreker(label.toString()));
        if (settings.skipStarWords && woord.contains(QLatin1Char('*')))
            woord = QStringView();
        voegWoordToe(zin.tekst, woord);
        if (zin.tekst == sil) {
            zin.tekst.clear();
            zin.start = tekst::trim(sgCTM.cell(r + 1, kolStart));
        }
        if (laatsteWasZinseinde) {
            zinnen.push_back(zin);
            zin.tekst.clear();
            if (r + 1 < rijen)
                zin.start = tekst::trim(sgCTM.cell(r + 1, kolStart));
            zin.spreker.clear();
        }
    }
    // A pending phrase with neither text nor start time could only make Convert fail.
    if (rijen > 0 && !laatsteWasZinseinde && !(zin.tekst.isEmpty() && zin.start.isEmpty()))
        zinnen.push_back(zin);

    sgSRT.setRowCount(static_cast<int>(zinnen.size()));
    qsizetype tekstTekens = 0;
    for (const TZin& z : zinnen)
        tekstTekens += z.tekst.size();
    sgSRT.reserveer(kolTekst, tekstTekens);
    deCues.reserve(static_cast<qsizetype>(zinnen.size()));
    for (int k = 0; k < static_cast<int>(zinnen.size()); ++k) {
        const TZin& z = zinnen[static_cast<size_t>(k)];
        deCues.append(cueRegel(z));
        QString tekstKolom = settings.skipSilence ? vervangStilteWoorden(z.tekst) : z.tekst;
        tekstKolom = tekst::collapseSpaces(tekstKolom);
        sgSRT.setCell(k, kolNummer, tekst::Getal(k + 1).tekst());
        sgSRT.setCell(k, kolStart, decimaleKomma(z.start));
        sgSRT.setCell(k, kolEind, decimaleKomma(z.eind));
        sgSRT.setCell(k, kolAantalTekens, tekst::Getal(tekstKolom.size()).tekst());
        sgSRT.setCell(k, kolTekst, tekstKolom);
        sgSRT.setCell(k, kolSpreker, z.spreker);
    }
}

void TQuillometerWorkflow::vulCues() {
    mijnSRTs.deRegels.clear();
    const int n = sgSRT.rowCount();
    std::vector<std::pair<qint64, qint64>> tijden;
    if (!leesCueTijden(tijden)) {
        // A time that is no number: filled row by row up to it, where the conversion fails
        // with its message.
        vulCuesTotFouteTijd();
        return;
    }
    // Each cue is shaped as soon as it is filled, while its text is at hand; the same list
    // as filling them all and then shaping them (maakMooi).
    QVector<TCue> gevormd;
    gevormd.reserve(n + n / 8);
    QString spreker;
    for (int k = 0; k < n; ++k) {
        TCue cue;
        cue.id = k + 1;
        cue.st = tijden[static_cast<size_t>(k)].first;
        cue.et = tijden[static_cast<size_t>(k)].second;
        cue.T = sgSRT.cell(k, kolTekst).toString();
        // A speaker mostly speaks many phrases in a row: they share one text.
        const QStringView sprekerCel = sgSRT.cell(k, kolSpreker);
        if (sprekerCel != spreker)
            spreker = sprekerCel.toString();
        cue.sp = spreker;
        // What filling leaves in the scratch cue when shaping has split nothing.
        if (k + 1 == n && gevormd.size() == k)
            mijnSRTs.tijdelijkeCue = cue;
        mijnSRTs.voegGevormdToe(std::move(cue), gevormd);
    }
    mijnSRTs.Cues.swap(gevormd);
    mijnSRTs.aantalCues = static_cast<qint32>(mijnSRTs.Cues.size());
    if (settings.enlarge)
        mijnSRTs.veruimToontijd(tV, tN);
}

bool TQuillometerWorkflow::leesCueTijden(std::vector<std::pair<qint64, qint64>>& tijden) const {
    const int n = sgSRT.rowCount();
    tijden.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        double st = 0;
        double et = 0;
        if (!tekst::isReal(sgSRT.cell(k, kolStart), st) ||
            !tekst::isReal(sgSRT.cell(k, kolEind), et))
            return false;
        tijden.emplace_back(tekst::roundHalfEven(st), tekst::roundHalfEven(et));
    }
    return true;
}

// Only called when a time is no number: strToFloat throws at the row where leesCueTijden
// stopped, leaving the rows before it filled and the rest as they were.
void TQuillometerWorkflow::vulCuesTotFouteTijd() {
    const int n = sgSRT.rowCount();
    mijnSRTs.maakRecords(n);
    for (int k = 0; k < n; ++k) {
        mijnSRTs.tijdelijkeCue.id = k + 1;
        mijnSRTs.tijdelijkeCue.st =
            tekst::roundHalfEven(tekst::strToFloat(sgSRT.cell(k, kolStart)));
        mijnSRTs.tijdelijkeCue.et = tekst::roundHalfEven(tekst::strToFloat(sgSRT.cell(k, kolEind)));
        mijnSRTs.tijdelijkeCue.T = sgSRT.cell(k, kolTekst).toString();
        mijnSRTs.tijdelijkeCue.sp = sgSRT.cell(k, kolSpreker).toString();
        mijnSRTs.Cues[k] = mijnSRTs.tijdelijkeCue;
    }
}

void TQuillometerWorkflow::maakSRT() {
    meSRT.clear();
    mijnSRTs.schrijfSRTResultaat();
    meSRT = mijnSRTs.deRegels;
}

void TQuillometerWorkflow::maakVTT() {
    meVTT.clear();
    mijnSRTs.schrijfVTTResultaat();
    meVTT = mijnSRTs.deRegels;
}

void TQuillometerWorkflow::maakWord() {
    fnWord = tekst::changeFileExt(fnText, QStringLiteral("_word.txt"));
    deWord = meText;
    schoonDocumentRegels(deWord);
    meWord.clear();
    schrijfDocument(fnWord, deWord, meWord);
    deWord = meWord;
    laFooter4 = QStringLiteral("Word-file: ") + fnWord;
}

// ---- Save ------------------------------------------------------------------------------

QString TQuillometerWorkflow::voorgesteldeSRTNaam() {
    fnSRT = tekst::changeFileExt(fnText, QStringLiteral(".srt"));
    return fnSRT;
}

QStringList TQuillometerWorkflow::uitvoerNamen(const QString& srtNaam,
                                               const QString& tabellenMap) const {
    QStringList namen{srtNaam};
    if (settings.saveVTT)
        namen << tekst::changeFileExt(srtNaam, QStringLiteral(".vtt"));
    namen << tekst::changeFileExt(srtNaam, QStringLiteral(".html"))
          << tekst::changeFileExt(fnText, QStringLiteral("_word.txt"));
    if (!tabellenMap.isEmpty())
        namen << QDir(tabellenMap).filePath(QStringLiteral("words.csv"))
              << QDir(tabellenMap).filePath(QStringLiteral("phrases.csv"));
    return namen;
}

void TQuillometerWorkflow::weigerInvoerAlsUitvoer(const QStringList& uitvoer,
                                                  const QStringList& invoer) {
    for (const QString& naam : uitvoer) {
        for (const QString& bestand : invoer) {
            if (tekst::zelfdeBestand(naam, bestand))
                throw EQuillometer(
                    QStringLiteral(
                        "Cannot create file \"%1\". It is one of the opened input files.")
                        .arg(tekst::fullPath(naam)));
        }
    }
}

void TQuillometerWorkflow::save(const QString& gekozenNaam, const QString& tabellenMap) {
    fnSRT = gekozenNaam;
    weigerInvoerAlsUitvoer(uitvoerNamen(fnSRT, tabellenMap), {fnCTM, fnText});

    mijnSRTs.schrijfSRTResultaat();
    schrijfTekstbestand(fnSRT, mijnSRTs.deRegels);
    laFooter1 = QStringLiteral("Saved: ") + fnSRT;

    if (settings.saveVTT) {
        fnVTT = tekst::changeFileExt(fnSRT, QStringLiteral(".vtt"));
        mijnSRTs.schrijfVTTResultaat();
        schrijfTekstbestand(fnVTT, mijnSRTs.deRegels);
        laFooter2 = QStringLiteral("Saved: ") + fnVTT;
    } else {
        laFooter2 = QStringLiteral("NO VTT file was saved");
    }
    Converteer2Karaoke(fnSRT);
    Converteer2Word();
    if (!tabellenMap.isEmpty())
        schrijfTabellen(tabellenMap);
}

bool TQuillometerWorkflow::Converteer2Karaoke(const QString& fnKaraoke) {
    const QString paginaNaam = tekst::changeFileExt(fnKaraoke, QStringLiteral(".html"));
    const QString titel = tekst::removeFileExt(tekst::extractFileName(fnText));
    deHTML.clear();
    kleurH1 = QStringLiteral(" lightgray");
    kleurH2 = QStringLiteral(" powderblue");
    deHTML << htmlKop(titel, settings.cdnHost);
    deHTML << QStringLiteral("<body>")
           << QStringLiteral(
                  "  <div id=\"transcript\" style=\"max-height:500px; overflow-y: scroll;\">");
    schrijfKaraokeBody(sgCTM, titel, deHTML);

    QString mediaNaam = tekst::extractFileName(paginaNaam);
    if (settings.media == TMediaSoort::Wav) {
        mediaNaam = tekst::changeFileExt(mediaNaam, QStringLiteral(".wav"));
        mediaSoort = QStringLiteral("wav");
    } else {
        mediaNaam = tekst::changeFileExt(mediaNaam, QStringLiteral(".mp4"));
        mediaSoort = QStringLiteral("mp4");
    }
    deHTML << htmlStaart(mediaNaam);
    schrijfTekstbestand(paginaNaam, deHTML);
    laFooter3 = QStringLiteral("Saved: ") + paginaNaam;
    return true;
}

bool TQuillometerWorkflow::Converteer2Word() {
    schrijfTekstbestand(fnWord, deWord);
    laFooter4 = QStringLiteral("Saved: ") + fnWord;
    return true;
}

void TQuillometerWorkflow::schrijfTabellen(const QString& map) {
    if (!QDir().mkpath(map)) {
        const int reden = QFileInfo::exists(map) ? ENOTDIR : errno;
        throw EQuillometer(QStringLiteral("Cannot create file \"%1\". %2")
                               .arg(tekst::fullPath(map), tekst::systemReason(reden)));
    }
    schrijfBytesVeilig(QDir(map).filePath(QStringLiteral("words.csv")), tabelAlsCsv(sgCTM));
    schrijfBytesVeilig(QDir(map).filePath(QStringLiteral("phrases.csv")), tabelAlsCsv(sgSRT));
}

// ---- Speaker search --------------------------------------------------------------------

void TQuillometerWorkflow::btZoekSpeakersClick() {
    QString s = tekst::trim(edSpeakerID);
    if (!s.isEmpty() && !s.startsWith(QLatin1Char('[')))
        s.prepend(QLatin1Char('['));
    s = tekst::trim(s);
    edSpeakerID = s;
    zoekSprekers(s);
}

void TQuillometerWorkflow::zoekSprekers(const QString& prefix) {
    lbSpeakers.clear();
    deSpeakers.clear();
    const QString klein = tekst::lowerAZ(prefix);
    QStringList gevonden;
    if (!klein.isEmpty()) {
        for (const QString& regel : std::as_const(meText)) {
            const QString t = tekst::trim(regel);
            if (!tekst::lowerAZ(t).startsWith(klein))
                continue;
            const int haak = tekst::pos(QStringLiteral("]"), t);
            if (haak > 0)
                gevonden.append(t.left(haak));
        }
    }
    deSpeakers = gesorteerdZonderDubbelen(gevonden);
    lbSpeakers = deSpeakers;
    if (!deSpeakers.isEmpty()) {
        const QString voorstel = lbSpeakers.first().left(prefix.size());
        edSpeakerID = voorstel;
        tijdelijk = voorstel;
    }
    btSpeakerIDEnabled = !deSpeakers.isEmpty();
}

void TQuillometerWorkflow::btSpeakerIDClick() {
    speakerID = tijdelijk;
}
