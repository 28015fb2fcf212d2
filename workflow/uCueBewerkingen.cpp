// Edits of the cues after Convert, on words with their own times.
#include "workflow/uCueBewerkingen.h"

#include "model/EQuillometer.h"
#include "model/defWaves.h"
#include "model/uCueTekst.h"
#include "model/uLeesCTM.h"
#include "model/uSchrift.h"
#include "model/uTekst.h"
#include "workflow/uConverteer.h"
#include "workflow/uTabelKolommen.h"
#include "workflow/uTranscriptScraper.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace {

// How far ahead the next word of a cue is looked for among the table's words: cleaning and
// the settings leave out a few (silences, starred words, remarks), never a long run.
constexpr size_t zoekVenster = 64;

// The words of a cue's text, its line breaks as spaces.
QStringList cueTekstWoorden(const QString& tekst) {
    return cuetekst::alsEenRegel(tekst).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The table's words one after another as a cue's text shows them, without copying them: a
// cell is cleaned (into a text of its own) only when it holds a remark or a line feed. A
// copy of a reader reads on from where the original stood.
class TWoordLezer {
public:
    TWoordLezer(const TTekstTabel& tabel, int van, int tot)
        : tabel(&tabel), rij(std::max(0, van)), tot(std::min(tot, tabel.rowCount())) {}

    bool volgende(QStringView& woord, qint32& woordRij) {
        for (;;) {
            while (!rest.isEmpty() && rest.front() == u' ')
                rest = rest.mid(1);
            if (!rest.isEmpty())
                break;
            if (rij >= tot)
                return false;
            const QStringView cel = tabel->tekst(rij++, kolTekstWoord);
            if (tekst::bevatTeken(cel, u'[') || tekst::bevatTeken(cel, u'\n')) {
                schoon = schoneCueTekst(cel.toString());
                rest = schoon;
            } else {
                rest = cel.trimmed();
            }
        }
        const qsizetype spatie = rest.indexOf(u' ');
        woord = spatie < 0 ? rest : rest.left(spatie);
        rest = spatie < 0 ? QStringView() : rest.mid(spatie + 1);
        woordRij = rij - 1;
        return true;
    }

private:
    const TTekstTabel* tabel;
    int rij;
    int tot;
    QStringView rest; // what is left of the current cell
    QString schoon;   // the current cell cleaned, where it needed that
};

// A word of a cue's text with the row it was found on: a cue word written together from
// several rows (text without spaces: "今天天气") is found as one part per row.
struct TGevonden {
    QStringView deel;
    qint32 rij = 0;
};

// Reads on from the reader's place for gezocht: a row word equal to it, or row words that
// are written together and make it up one after the other. Row words before it are passed
// over (within zoekVenster); false, the reader anywhere, when it is not found.
bool vindWoord(QStringView gezocht, TWoordLezer& lezer, std::vector<TGevonden>& gevonden) {
    QStringView woord;
    qint32 rij = 0;
    for (size_t gelezen = 0; gelezen < zoekVenster && lezer.volgende(woord, rij); ++gelezen) {
        if (woord.isEmpty() || !gezocht.startsWith(woord))
            continue;
        if (woord.size() == gezocht.size()) {
            gevonden.push_back({gezocht, rij});
            return true;
        }
        if (!schrift::lijmt(woord, gezocht.mid(woord.size())))
            continue;
        // The first part; the rest must follow on the next rows, nothing in between.
        TWoordLezer verder = lezer;
        std::vector<TGevonden> delen{{gezocht.left(woord.size()), rij}};
        QStringView rest = gezocht.mid(woord.size());
        QStringView volgend;
        qint32 volgendeRij = 0;
        while (!rest.isEmpty() && verder.volgende(volgend, volgendeRij) && !volgend.isEmpty() &&
               rest.startsWith(volgend)) {
            delen.push_back({rest.left(volgend.size()), volgendeRij});
            rest = rest.mid(volgend.size());
        }
        if (rest.isEmpty()) {
            gevonden.insert(gevonden.end(), delen.begin(), delen.end());
            lezer = verder;
            return true;
        }
    }
    return false;
}

// The words of a cue's text, found in order in the reader, each within zoekVenster of the
// one before; empty (and the reader where it stood) when one is not.
std::vector<TGevonden> vindOpVolgorde(const QString& cueTekst, TWoordLezer& lezer) {
    std::vector<TGevonden> gevonden;
    const TWoordLezer begin = lezer;
    qsizetype p = 0;
    while (p < cueTekst.size()) {
        qsizetype eind = p;
        while (eind < cueTekst.size() && cueTekst.at(eind) != u' ' &&
               !cuetekst::isRegelMerk(cueTekst.at(eind)))
            ++eind;
        const QStringView gezocht = QStringView(cueTekst).mid(p, eind - p);
        p = eind + 1;
        if (!gezocht.isEmpty() && !vindWoord(gezocht, lezer, gevonden)) {
            lezer = begin;
            return {};
        }
    }
    return gevonden;
}

bool zelfdeCue(const TCue& a, const TCue& b) {
    return a.st == b.st && a.et == b.et && a.T == b.T && a.sp == b.sp;
}

// The results keep the cues as Convert made them from the first edit on.
void beginBewerken(TResultaten& r) {
    if (!r.cueBron.empty() || r.mijnSRTs.Cues.isEmpty())
        return;
    zorgVoorCueWoorden(r);
    r.gemaakteCues = r.mijnSRTs.Cues;
    r.cueBron.resize(static_cast<size_t>(r.mijnSRTs.Cues.size()));
    std::iota(r.cueBron.begin(), r.cueBron.end(), 0);
    r.gemaakteWoordTabel = r.sgCTM;
    r.gemaakteDocument = r.word;
}

// Back to no edits at all once the list is as Convert made it again (every edit undone).
void stopBewerkenAlsOngewijzigd(TResultaten& r) {
    if (r.cueBron.size() != static_cast<size_t>(r.gemaakteCues.size()))
        return;
    for (size_t i = 0; i < r.cueBron.size(); ++i) {
        if (r.cueBron[i] != static_cast<qint32>(i))
            return;
    }
    r.gemaakteCues.clear();
    r.cueBron.clear();
    if (r.gemaakteWoordTabel) {
        r.sgCTM = std::move(*r.gemaakteWoordTabel);
        r.word = std::move(r.gemaakteDocument);
    }
    r.gemaakteWoordTabel.reset();
    r.gemaakteDocument.clear();
}

// A word of the transcript corrected by an edit: its place among the transcript's words,
// what the table held and what the cue shows now.
struct TCorrectie {
    qint32 rij = 0;      // its row in the word table
    qsizetype inRij = 0; // its place among the row's transcript words
    qsizetype woord = 0; // its place among the transcript's words (plaatsInTranscript)
    QString oud;
    QString nieuw;
};

// Each correction's place among the transcript's words, which the table's cells hold in order
// (silences are no transcript words): counted over the rows once, only when there is one.
void plaatsInTranscript(const TTekstTabel& tabel, std::vector<TCorrectie>& correcties) {
    std::sort(correcties.begin(), correcties.end(), [](const TCorrectie& a, const TCorrectie& b) {
        return a.rij != b.rij ? a.rij < b.rij : a.inRij < b.inRij;
    });
    qsizetype voor = 0; // transcript words in the rows before rij
    qint32 rij = 0;
    for (TCorrectie& correctie : correcties) {
        for (; rij < correctie.rij && rij < tabel.rowCount(); ++rij) {
            for (const QStringView deel :
                 tabel.tekst(rij, kolTekstWoord).split(u' ', Qt::SkipEmptyParts))
                voor += isStilte(deel) ? 0 : 1;
        }
        correctie.woord = voor + correctie.inRij;
    }
}

// A word corrected in a cue's text is corrected in the word table, and so on the page: where
// the edited text has as many words as the cue's rows, each differing word goes into its row.
// Each correction is added to correcties, placed by its row and its place among the row's
// transcript words.
void corrigeerWoorden(TTekstTabel& tabel, const TCue& cue, std::vector<TCorrectie>& correcties) {
    if (cue.eersteWoord < 0 || cue.laatsteWoord < cue.eersteWoord)
        return;
    const QStringList nieuw = cueTekstWoorden(cue.T);
    std::vector<std::pair<QString, qint32>> oud; // the rows' words, silences left out
    TWoordLezer lezer(tabel, cue.eersteWoord, cue.laatsteWoord + 1);
    QStringView woord;
    qint32 rij = 0;
    while (lezer.volgende(woord, rij)) {
        if (!isStilte(woord))
            oud.emplace_back(woord.toString(), rij);
    }
    if (static_cast<size_t>(nieuw.size()) != oud.size())
        return;
    for (size_t i = 0; i < oud.size(); ++i) {
        const auto& [oudWoord, oudRij] = oud[i];
        const QString& nieuwWoord = nieuw.at(static_cast<qsizetype>(i));
        if (oudWoord == nieuwWoord)
            continue;
        // The word's place among the cell's words: cells of one word are the rule.
        QStringList delen = tabel.tekst(oudRij, kolTekstWoord)
                                .toString()
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype plek = delen.indexOf(oudWoord);
        if (plek < 0)
            continue;
        qsizetype ervoor = 0;
        for (qsizetype k = 0; k < plek; ++k)
            ervoor += isStilte(delen.at(k)) ? 0 : 1;
        correcties.push_back({oudRij, ervoor, 0, oudWoord, nieuwWoord});
        delen[plek] = nieuwWoord;
        tabel.setCell(oudRij, kolTekstWoord, delen.join(QLatin1Char(' ')));
    }
}

// The transcript with the corrected words in place. A word is replaced only where its line
// shows it plainly: the line's words, split at spaces, are the words scraping takes from it,
// and the word stands there as the table held it. Any other word is left as written.
// The corrections come in the order of their places (plaatsInTranscript).
QStringList gecorrigeerdeTranscript(QStringList regels, const QString& speakerID,
                                    const std::vector<TCorrectie>& correcties) {
    auto correctie = correcties.cbegin();
    qsizetype eerste = 0; // the place of the line's first word among the transcript's words
    for (QString& regel : regels) {
        if (correctie == correcties.cend())
            break;
        QStringList woorden;
        QStringList sprekers;
        schraapRegels({regel}, speakerID, woorden, sprekers);
        const qsizetype volgende = eerste + woorden.size();
        QStringList delen = regel.split(QLatin1Char(' '));
        qsizetype aantalDelen = 0;
        for (const QString& deel : delen)
            aantalDelen += deel.isEmpty() ? 0 : 1;
        bool gewijzigd = false;
        for (; correctie != correcties.cend() && correctie->woord < volgende; ++correctie) {
            if (aantalDelen != woorden.size())
                continue;
            qsizetype k = correctie->woord - eerste;
            for (QString& deel : delen) {
                if (deel.isEmpty() || k-- != 0)
                    continue;
                if (deel == correctie->oud) {
                    deel = correctie->nieuw;
                    gewijzigd = true;
                }
                break;
            }
        }
        if (gewijzigd)
            regel = delen.join(QLatin1Char(' '));
        eerste = volgende;
    }
    return regels;
}

// After every change of the list: numbers by place, the corrected words, the renderings.
void werkBij(TResultaten& r) {
    QVector<TCue>& cues = r.mijnSRTs.Cues;
    for (qsizetype i = 0; i < cues.size(); ++i)
        cues[i].id = static_cast<qint32>(i) + 1;
    r.mijnSRTs.aantalCues = static_cast<qint32>(cues.size());
    if (r.gemaakteWoordTabel) {
        r.sgCTM = *r.gemaakteWoordTabel;
        std::vector<TCorrectie> correcties;
        for (size_t i = 0; i < r.cueBron.size(); ++i) {
            if (r.cueBron[i] < 0)
                corrigeerWoorden(r.sgCTM, cues[static_cast<qsizetype>(i)], correcties);
        }
        if (correcties.empty()) {
            r.word = r.gemaakteDocument;
        } else {
            plaatsInTranscript(*r.gemaakteWoordTabel, correcties);
            r.word = maakDocument(
                gecorrigeerdeTranscript(r.transcript, r.instellingen.speakerID, correcties),
                r.fnWord, r.transcriptNaam);
        }
    }
    rendeerCues(r);
}

const TCue& cueOp(const TResultaten& r, int cue) {
    if (cue < 0 || cue >= r.mijnSRTs.Cues.size())
        throw EQuillometer(QStringLiteral("There is no cue %1.").arg(cue + 1));
    return r.mijnSRTs.Cues.at(cue);
}

// The words of a cue, for an edit that needs them.
std::vector<TCueWoordRij> woordenVoorBewerking(const TResultaten& r, int cue) {
    std::vector<TCueWoordRij> woorden = woordenVanCue(cueOp(r, cue), r.sgCTM);
    if (woorden.empty())
        throw EQuillometer(
            QStringLiteral("The text of cue %1 no longer shows its words: edit its text instead.")
                .arg(cue + 1));
    return woorden;
}

// A cue's text of words, its line broken as the list's lines are.
QString tekstVanWoorden(const TResultaten& r, const std::vector<TCueWoordRij>& woorden, size_t van,
                        size_t tot) {
    QString tekst;
    for (size_t i = van; i < tot; ++i) {
        if (!tekst.isEmpty() && !schrift::lijmt(tekst, woorden[i].tekst))
            tekst += QLatin1Char(' ');
        tekst += woorden[i].tekst;
    }
    TleesSRTs breker;
    breker.maxRGlengte = r.instellingen.stijl
                             ? static_cast<float>(r.instellingen.stijl->tekensPerRegel)
                             : r.mijnSRTs.maxRGlengte;
    return breker.breekRegel(tekst);
}

TCueReeks bewerkt(QVector<TCue> cues) {
    TCueReeks reeks;
    reeks.bron.assign(static_cast<size_t>(cues.size()), -1);
    reeks.cues = std::move(cues);
    return reeks;
}

qint64 minTussenruimte(const TResultaten& r) {
    const std::optional<TStijlGids>& gids =
        r.instellingen.controleGids ? r.instellingen.controleGids : r.instellingen.stijl;
    return gids ? gids->minTussenruimteMs() : 0;
}

} // namespace

bool TCueBewerking::operator==(const TCueBewerking& ander) const {
    const auto zelfde = [](const QVector<TCue>& a, const QVector<TCue>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), zelfdeCue);
    };
    return zelfde(oud, ander.oud) && zelfde(nieuw, ander.nieuw);
}

void zoekCueWoorden(QVector<TCue>& cues, const TTekstTabel& woordTabel) {
    TWoordLezer lezer(woordTabel, 0, woordTabel.rowCount());
    for (TCue& cue : cues) {
        const std::vector<TGevonden> gevonden = vindOpVolgorde(cue.T, lezer);
        cue.eersteWoord = gevonden.empty() ? -1 : gevonden.front().rij;
        cue.laatsteWoord = gevonden.empty() ? -1 : gevonden.back().rij;
    }
}

void zorgVoorCueWoorden(TResultaten& r) {
    if (r.cueWoordenBekend)
        return;
    zoekCueWoorden(r.mijnSRTs.Cues, r.sgCTM);
    r.cueWoordenBekend = true;
}

std::vector<TCueWoordRij> woordenVanCue(const TCue& cue, const TTekstTabel& woordTabel) {
    if (cue.eersteWoord < 0 || cue.laatsteWoord < cue.eersteWoord)
        return {};
    TWoordLezer lezer(woordTabel, cue.eersteWoord, cue.laatsteWoord + 1);
    std::vector<TCueWoordRij> uit;
    for (const TGevonden& woord : vindOpVolgorde(cue.T, lezer))
        uit.push_back({woord.deel.toString(), woordTabel.getal(woord.rij, kolStart, 0),
                       woordTabel.getal(woord.rij, kolEind, 0), woord.rij});
    return uit;
}

bool heeftBewerkingen(const TResultaten& r) {
    return !r.cueBron.empty();
}

TCueBewerkingen bewerkingenVan(const TResultaten& r) {
    TCueBewerkingen bewerkingen;
    if (r.cueBron.empty())
        return bewerkingen;
    const QVector<TCue>& cues = r.mijnSRTs.Cues;
    TCueBewerking lopend;
    qint32 vorige = -1; // the last cue passed that is as Convert made it
    const auto sluit = [&](qint32 volgende) {
        for (qint32 k = vorige + 1; k < volgende; ++k)
            lopend.oud.append(r.gemaakteCues.at(k));
        if (!lopend.oud.isEmpty() || !lopend.nieuw.isEmpty())
            bewerkingen.push_back(std::move(lopend));
        lopend = TCueBewerking();
    };
    for (size_t i = 0; i < r.cueBron.size(); ++i) {
        const qint32 bron = r.cueBron[i];
        if (bron < 0) {
            lopend.nieuw.append(cues.at(static_cast<qsizetype>(i)));
            continue;
        }
        sluit(bron);
        vorige = bron;
    }
    sluit(static_cast<qint32>(r.gemaakteCues.size()));
    return bewerkingen;
}

int pasBewerkingenToe(TResultaten& r, const TCueBewerkingen& bewerkingen) {
    if (bewerkingen.empty())
        return 0;
    beginBewerken(r);
    // One pass: the cues up to each edit's place are taken over, then its new cues.
    const QVector<TCue>& cues = r.mijnSRTs.Cues;
    QVector<TCue> uit;
    std::vector<qint32> bronUit;
    uit.reserve(cues.size());
    bronUit.reserve(r.cueBron.size());
    const auto neemOver = [&](qsizetype van, qsizetype tot) {
        for (qsizetype p = van; p < tot; ++p) {
            uit.append(cues.at(p));
            bronUit.push_back(r.cueBron[static_cast<size_t>(p)]);
        }
    };
    int nietGevonden = 0;
    qsizetype cursor = 0;
    for (const TCueBewerking& bewerking : bewerkingen) {
        const qsizetype lengte = bewerking.oud.size();
        const auto pastOp = [&](qsizetype p) {
            for (qsizetype k = 0; k < lengte; ++k) {
                if (r.cueBron[static_cast<size_t>(p + k)] < 0 ||
                    !zelfdeCue(cues.at(p + k), bewerking.oud.at(k)))
                    return false;
            }
            return true;
        };
        qsizetype plek = cursor;
        while (lengte > 0 && plek + lengte <= cues.size() && !pastOp(plek))
            ++plek;
        if (lengte == 0 || plek + lengte > cues.size()) {
            ++nietGevonden;
            continue;
        }
        neemOver(cursor, plek);
        uit.append(bewerking.nieuw);
        bronUit.insert(bronUit.end(), static_cast<size_t>(bewerking.nieuw.size()), -1);
        cursor = plek + lengte;
    }
    neemOver(cursor, cues.size());
    r.mijnSRTs.Cues = std::move(uit);
    r.cueBron = std::move(bronUit);
    stopBewerkenAlsOngewijzigd(r);
    werkBij(r);
    return nietGevonden;
}

QString bewerkingenSamenvatting(int aantal, int nietGevonden) {
    if (aantal == 0)
        return QStringLiteral("Edits: none.");
    if (nietGevonden == 0)
        return aantal == 1 ? QStringLiteral("Edits: 1 applied.")
                           : QStringLiteral("Edits: all %1 applied.").arg(aantal);
    return QStringLiteral("Edits: %1 of %2 applied; %3 left out: the cues %4 are no longer "
                          "made so.")
        .arg(aantal - nietGevonden)
        .arg(aantal)
        .arg(nietGevonden)
        .arg(nietGevonden == 1 ? QStringLiteral("it changed") : QStringLiteral("they changed"));
}

TCueWijziging voerWijzigingUit(TResultaten& r, TCueWijziging wijziging) {
    beginBewerken(r);
    QVector<TCue>& cues = r.mijnSRTs.Cues;
    TCueWijziging terug;
    terug.van = wijziging.van;
    terug.aantal = static_cast<int>(wijziging.nieuw.cues.size());
    terug.naam = wijziging.naam;
    const auto van = static_cast<qsizetype>(wijziging.van);
    for (qsizetype k = 0; k < wijziging.aantal; ++k) {
        terug.nieuw.cues.append(cues.at(van + k));
        terug.nieuw.bron.push_back(r.cueBron[static_cast<size_t>(van + k)]);
    }
    cues.remove(van, wijziging.aantal);
    for (qsizetype k = 0; k < wijziging.nieuw.cues.size(); ++k)
        cues.insert(van + k, wijziging.nieuw.cues.at(k));
    r.cueBron.erase(r.cueBron.begin() + van, r.cueBron.begin() + van + wijziging.aantal);
    r.cueBron.insert(r.cueBron.begin() + van, wijziging.nieuw.bron.begin(),
                     wijziging.nieuw.bron.end());
    stopBewerkenAlsOngewijzigd(r);
    werkBij(r);
    return terug;
}

TCueWijziging wijzigTekst(const TResultaten& r, int cue, const QString& tekst) {
    TCue nieuw = cueOp(r, cue);
    QStringList regels;
    for (const QString& regel : QString(tekst)
                                    .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                    .split(QLatin1Char('\n'))) {
        const QString schoon = regel.simplified();
        if (!schoon.isEmpty())
            regels << schoon;
    }
    if (regels.isEmpty())
        throw EQuillometer(QStringLiteral("A cue needs a text."));
    nieuw.T = cuetekst::uitRegels(regels);
    return {cue, 1, bewerkt({nieuw}), QStringLiteral("Edit Cue Text")};
}

TCueWijziging wijzigTijden(const TResultaten& r, int cue, qint64 st, qint64 et) {
    TCue nieuw = cueOp(r, cue);
    const QVector<TCue>& cues = r.mijnSRTs.Cues;
    const qint64 vanaf = cue > 0 ? cues.at(cue - 1).et : 0;
    const qint64 tot =
        cue + 1 < cues.size() ? cues.at(cue + 1).st : std::numeric_limits<qint64>::max();
    nieuw.st = std::clamp(st, vanaf, tot);
    nieuw.et = std::clamp(et, vanaf, tot);
    if (nieuw.et - nieuw.st < eenBeeldMs)
        throw EQuillometer(
            QStringLiteral("Cue %1 needs at least one frame between its neighbours.").arg(cue + 1));
    return {cue, 1, bewerkt({nieuw}), QStringLiteral("Change Cue Times")};
}

TCueWijziging splitsCue(const TResultaten& r, int cue, int woord) {
    const TCue& oud = cueOp(r, cue);
    const std::vector<TCueWoordRij> woorden = woordenVoorBewerking(r, cue);
    if (woorden.size() < 2)
        throw EQuillometer(QStringLiteral("Cue %1 has only one word.").arg(cue + 1));
    const auto k = static_cast<size_t>(std::clamp<int>(woord, 1, int(woorden.size()) - 1));
    TCue links = oud;
    TCue rechts = oud;
    links.T = tekstVanWoorden(r, woorden, 0, k);
    rechts.T = tekstVanWoorden(r, woorden, k, woorden.size());
    // Each part is shown while its words are spoken, never overlapping the other.
    rechts.st = std::clamp(woorden[k].st, oud.st + eenBeeldMs, oud.et - eenBeeldMs);
    links.et = std::clamp(woorden[k - 1].et, oud.st + eenBeeldMs, rechts.st);
    links.laatsteWoord = woorden[k - 1].rij;
    rechts.eersteWoord = woorden[k].rij;
    if (rechts.et - rechts.st < eenBeeldMs || links.et - links.st < eenBeeldMs)
        throw EQuillometer(QStringLiteral("Cue %1 is too short to split.").arg(cue + 1));
    return {cue, 1, bewerkt({links, rechts}), QStringLiteral("Split Cue")};
}

TCueWijziging voegSamenMetVolgende(const TResultaten& r, int cue) {
    const TCue& eerste = cueOp(r, cue);
    if (cue + 1 >= r.mijnSRTs.Cues.size())
        throw EQuillometer(QStringLiteral("Cue %1 is the last cue.").arg(cue + 1));
    const TCue& tweede = r.mijnSRTs.Cues.at(cue + 1);
    TCue samen = eerste;
    samen.et = std::max(eerste.et, tweede.et);
    QStringList woorden = cueTekstWoorden(eerste.T) + cueTekstWoorden(tweede.T);
    std::vector<TCueWoordRij> alsWoorden;
    for (const QString& w : woorden)
        alsWoorden.push_back({w, 0, 0, 0});
    samen.T = tekstVanWoorden(r, alsWoorden, 0, alsWoorden.size());
    if (samen.sp.isEmpty())
        samen.sp = tweede.sp;
    if (samen.eersteWoord < 0)
        samen.eersteWoord = tweede.eersteWoord;
    samen.laatsteWoord = tweede.laatsteWoord >= 0 ? tweede.laatsteWoord : eerste.laatsteWoord;
    if (eerste.eersteWoord < 0 || tweede.eersteWoord < 0)
        samen.eersteWoord = samen.laatsteWoord = -1;
    return {cue, 2, bewerkt({samen}), QStringLiteral("Merge Cues")};
}

TCueWijziging verplaatsEersteWoord(const TResultaten& r, int cue) {
    if (cue == 0)
        throw EQuillometer(QStringLiteral("Cue 1 is the first cue."));
    const std::vector<TCueWoordRij> woorden = woordenVoorBewerking(r, cue);
    const std::vector<TCueWoordRij> vorigeWoorden = woordenVoorBewerking(r, cue - 1);
    if (woorden.size() < 2)
        throw EQuillometer(QStringLiteral("Cue %1 has only one word.").arg(cue + 1));
    TCue vorige = r.mijnSRTs.Cues.at(cue - 1);
    TCue deze = r.mijnSRTs.Cues.at(cue);
    std::vector<TCueWoordRij> samen = vorigeWoorden;
    samen.push_back(woorden.front());
    vorige.T = tekstVanWoorden(r, samen, 0, samen.size());
    deze.T = tekstVanWoorden(r, woorden, 1, woorden.size());
    deze.st = std::clamp(woorden[1].st, deze.st, deze.et - eenBeeldMs);
    vorige.et = std::clamp(woorden.front().et, vorige.et, deze.st);
    vorige.laatsteWoord = woorden.front().rij;
    deze.eersteWoord = woorden[1].rij;
    return {cue - 1, 2, bewerkt({vorige, deze}), QStringLiteral("Move Word to Previous Cue")};
}

TCueWijziging verplaatsLaatsteWoord(const TResultaten& r, int cue) {
    if (cue + 1 >= r.mijnSRTs.Cues.size())
        throw EQuillometer(QStringLiteral("Cue %1 is the last cue.").arg(cue + 1));
    const std::vector<TCueWoordRij> woorden = woordenVoorBewerking(r, cue);
    const std::vector<TCueWoordRij> volgendeWoorden = woordenVoorBewerking(r, cue + 1);
    if (woorden.size() < 2)
        throw EQuillometer(QStringLiteral("Cue %1 has only one word.").arg(cue + 1));
    TCue deze = r.mijnSRTs.Cues.at(cue);
    TCue volgende = r.mijnSRTs.Cues.at(cue + 1);
    std::vector<TCueWoordRij> samen{woorden.back()};
    samen.insert(samen.end(), volgendeWoorden.begin(), volgendeWoorden.end());
    volgende.T = tekstVanWoorden(r, samen, 0, samen.size());
    deze.T = tekstVanWoorden(r, woorden, 0, woorden.size() - 1);
    deze.et = std::clamp(woorden[woorden.size() - 2].et, deze.st + eenBeeldMs, deze.et);
    volgende.st = std::clamp(woorden.back().st, deze.et, volgende.st);
    deze.laatsteWoord = woorden[woorden.size() - 2].rij;
    volgende.eersteWoord = woorden.back().rij;
    return {cue, 2, bewerkt({deze, volgende}), QStringLiteral("Move Word to Next Cue")};
}

qint64 snapTijd(const TResultaten& r, int cue, qint64 t, qint64 marge) {
    const QVector<TCue>& cues = r.mijnSRTs.Cues;
    cueOp(r, cue);
    const qint64 gat = minTussenruimte(r);
    std::vector<qint64> randen;
    for (const TCueWoordRij& woord : woordenVanCue(cues.at(cue), r.sgCTM)) {
        randen.push_back(woord.st);
        randen.push_back(woord.et);
    }
    const qint64 vanaf = cue > 0 ? cues.at(cue - 1).et : 0;
    const qint64 tot =
        cue + 1 < cues.size() ? cues.at(cue + 1).st : std::numeric_limits<qint64>::max();
    if (cue > 0)
        randen.push_back(vanaf + gat);
    if (cue + 1 < cues.size())
        randen.push_back(tot - gat);
    qint64 beste = t;
    qint64 afstand = marge + 1;
    for (const qint64 rand : randen) {
        if (std::abs(rand - t) < afstand) {
            afstand = std::abs(rand - t);
            beste = rand;
        }
    }
    return std::clamp(beste, vanaf, std::max(vanaf, tot));
}
