// Shaping subtitle cues to a style guide straight from the paired words.
#include "workflow/uStijlVorm.h"
#include "workflow/uTabelKolommen.h"

#include "model/uCueTekst.h"
#include "model/uLeesCTM.h"
#include "model/uSchrift.h"
#include "model/uTekst.h"
#include "workflow/uBreekRegels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The costs of shaping, from the largest down: parting words that belong together (by a
// line break or a cut between cues) costs more than a cue more, and a cue more costs more
// than any choice among the cuts and lines of the same number of cues can make up.
const double lijmKosten = 1e7;
const double cueKosten = 1e6;

// One word of the cue texts, with the times of the row it came from.
struct TStuk {
    QString tekst;
    qint64 st = 0;
    qint64 et = 0;
    int rij = 0;    // index of its row in the word list
    int lengte = 0; // characters on screen
    // What stands between it and the word before it on one line: a space (1), or nothing (0)
    // in text written without spaces, where a line may break between two characters.
    int spatie = 1;
};

// A sentence, or the part of one that a speaker label cuts off: its rows in order.
struct TBlok {
    std::vector<int> rijen;
    QString stem; // voice name of the turn it stands in
};

// A cue in the making: a range of the words of one block.
struct TCueDeel {
    int begin = 0;
    int einde = 0; // one past the last word
};

bool isStilte(const TStijlWoord& woord) {
    return woord.stilte || ::isStilte(tekst::trim(QStringView(woord.tekst)));
}

// The rows that give a word, in blocks: a block ends at a sentence end (also that of a word
// the settings pass over) and before a speaker label.
std::vector<TBlok> verdeelInBlokken(const QVector<TStijlWoord>& woorden,
                                    const TStijlVormOpties& opties, const TBreekRegels& regels) {
    std::vector<TBlok> blokken;
    TBlok blok;
    QString wachtendLabel; // a label on a row that gave no word: its turn starts at the next
    const auto sluit = [&blokken, &blok] {
        if (!blok.rijen.empty())
            blokken.push_back(blok);
        blok.rijen.clear();
    };
    for (int r = 0; r < woorden.size(); ++r) {
        const TStijlWoord& woord = woorden.at(r);
        const QString label = tekst::trim(woord.spreker);
        if (!label.isEmpty())
            wachtendLabel = label;
        const QString t = tekst::trim(woord.tekst);
        const bool overgeslagen = t.isEmpty() || (opties.skipSilence && isStilte(woord)) ||
                                  (opties.skipStarWords && t.contains(QLatin1Char('*')));
        if (!overgeslagen) {
            if (!wachtendLabel.isEmpty()) {
                sluit();
                blok.stem = stemNaam(wachtendLabel);
                wachtendLabel.clear();
            }
            blok.rijen.push_back(r);
        }
        if (regels.isZinseinde(t))
            sluit();
    }
    sluit();
    return blokken;
}

// The text that cue cleaning leaves of a text: bracketed remarks out, single spaces,
// trimmed. Done by the cue list itself, with limits that neither split nor break a line.
QString schoneTekst(TleesSRTs& reiniger, const QString& s) {
    QVector<TCue> uit;
    TCue cue;
    cue.T = s;
    reiniger.voegGevormdToe(std::move(cue), uit);
    return uit.constFirst().T;
}

// The units of a word written without spaces, each a piece a line may break after: its
// characters (a Latin word or a number inside it whole), each its share of the row's time.
// A closing sign that the word begins with joins the piece before it.
void voegEenhedenToe(std::vector<TStuk>& stukken, const QString& deel, const TStijlWoord& woord,
                     int rij, int spatie) {
    const std::vector<QStringView> delen =
        schrift::eenheden(deel, schrift::TEenheden::PerBreekplek);
    const auto n = static_cast<qint64>(delen.size());
    for (qint64 k = 0; k < n; ++k) {
        const QStringView eenheid = delen[static_cast<size_t>(k)];
        const int voor = k == 0 ? spatie : 0;
        if (voor == 0 && !stukken.empty() && schrift::sluitend(schrift::eersteTeken(eenheid))) {
            stukken.back().tekst += eenheid;
            stukken.back().lengte += tekensOpScherm(eenheid);
            continue;
        }
        const qint64 duur = woord.et - woord.st;
        stukken.push_back({eenheid.toString(), woord.st + duur * k / n,
                           woord.st + duur * (k + 1) / n, rij, tekensOpScherm(eenheid), voor});
    }
}

// The words of a block after cleaning, each with the times of the row it stands in. A
// cleaned word is part of one row's word (cleaning only takes characters out and puts
// spaces in), so each is found in the rows from where the one before it was found.
std::vector<TStuk> stukkenVanBlok(const TBlok& blok, const QVector<TStijlWoord>& woorden,
                                  TleesSRTs& reiniger) {
    QStringList teksten;
    for (const int r : blok.rijen)
        teksten.append(tekst::trim(woorden.at(r).tekst));
    const QString schoon = schoneTekst(reiniger, teksten.join(QLatin1Char(' ')));
    std::vector<TStuk> stukken;
    size_t bron = 0;
    qsizetype vanaf = 0;
    for (const QString& deel : schoon.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        while (bron + 1 < blok.rijen.size() && teksten.at(bron).indexOf(deel, vanaf) < 0) {
            ++bron;
            vanaf = 0;
        }
        const qsizetype op = teksten.at(bron).indexOf(deel, vanaf);
        vanaf = op < 0 ? vanaf : op + deel.size();
        const TStijlWoord& woord = woorden.at(blok.rijen[bron]);
        const int spatie = !stukken.empty() && schrift::lijmt(stukken.back().tekst, deel) ? 0 : 1;
        if (!schrift::heeftZonderSpaties(deel)) {
            stukken.push_back(
                {deel, woord.st, woord.et, blok.rijen[bron], tekensOpScherm(deel), spatie});
            continue;
        }
        voegEenhedenToe(stukken, deel, woord, blok.rijen[bron], spatie);
    }
    return stukken;
}

// Whether two pieces are characters of one aligned word written without spaces: a line
// may break between them, but a reader takes the word in more easily whole.
bool binnenWoord(const TStuk& voor, const TStuk& na) {
    return na.spatie == 0 && voor.rij == na.rij;
}

// What a cut between two words of a cue is worth: a long pause, then a clause boundary.
// A cut between words that belong together costs more than any pause earns.
double snijWaarde(TBreekPlek plek, qint64 pauzeMs) {
    const double pauze = static_cast<double>(qBound(qint64(0), pauzeMs, qint64(2000))) / 4;
    switch (plek) {
    case TBreekPlek::Lijm:
        return pauze - lijmKosten;
    case TBreekPlek::BinnenWoord:
        return pauze - 150;
    case TBreekPlek::NaVoorzetsel:
        return pauze - 100;
    case TBreekPlek::Gewoon:
        return pauze;
    case TBreekPlek::VoorVoorzetsel:
        return pauze + 120;
    case TBreekPlek::VoorVoegwoord:
        return pauze + 200;
    case TBreekPlek::NaLeesteken:
        return pauze + 300;
    case TBreekPlek::NaZin:
        return pauze + 400;
    }
    return pauze;
}

// What a line break is worth, in characters of imbalance it may cost.
double breekWaarde(TBreekPlek plek) {
    switch (plek) {
    case TBreekPlek::Lijm:
        return -lijmKosten;
    case TBreekPlek::BinnenWoord:
        return -12;
    case TBreekPlek::NaVoorzetsel:
        return -10;
    case TBreekPlek::Gewoon:
        return 0;
    case TBreekPlek::VoorVoorzetsel:
        return 6;
    case TBreekPlek::VoorVoegwoord:
        return 12;
    case TBreekPlek::NaLeesteken:
        return 20;
    case TBreekPlek::NaZin:
        return 24;
    }
    return 0;
}

// Fills lines word by word, each word on the current line while it fits, and counts the
// lines: the fewest lines that hold the words in order. A word longer than a line gets a
// line of its own.
class TRegelTeller {
public:
    explicit TRegelTeller(int tekensPerRegel) : breedte(tekensPerRegel) {}

    // spatie: what stands between it and the word before it (TStuk::spatie).
    void voegToe(int lengte, int spatie = 1) {
        if (huidig >= 0 && huidig + spatie + lengte <= breedte) {
            huidig += spatie + lengte;
            return;
        }
        ++regels;
        huidig = lengte;
    }

    int regels = 0;

private:
    int breedte;
    int huidig = -1; // characters on the last line; -1 before the first word
};

// The characters a cue of the block would hold if the words were shared out evenly over
// the fewest cues whose lines hold them.
double gemiddeldeCueLengte(const std::vector<TStuk>& stukken, const TStijlGids& gids) {
    int cues = 0;
    int tekens = 0;
    bool eerste = true;
    TRegelTeller teller(gids.tekensPerRegel);
    for (const TStuk& stuk : stukken) {
        teller.voegToe(stuk.lengte, stuk.spatie);
        if (cues == 0 || teller.regels > gids.regelsPerCue) {
            ++cues;
            teller = TRegelTeller(gids.tekensPerRegel);
            teller.voegToe(stuk.lengte);
        }
        tekens += (eerste ? 0 : stuk.spatie) + stuk.lengte;
        eerste = false;
    }
    return cues > 0 ? static_cast<double>(tekens) / cues : 0;
}

// How a cue's words are put on lines, and what that costs.
struct TZetting {
    double kosten = 0;        // the imbalance of the lines less what their breaks are worth
    std::vector<int> breuken; // per line after the first: the index of its first word
};

// Room for rounding when a bound computed in one order is compared with costs summed in
// another: a choice is left out only when it is worse by more than this.
double afrondRuimte(double kosten) {
    return 1e-3 + 1e-9 * qAbs(kosten);
}

// Chooses the lines of cues: a cue's words on as few lines as hold them (one line when they
// fit on one), each line at most the guide's length, breaks chosen for balance and at good
// places. Keeps its working tables from cue to cue: cutting a long sentence weighs the lines
// of every cue it might cut.
//
// Lines of m lines about equal in length: a setting whose first l lines together stray e
// characters from l such lines costs at least 2 |e| less what its m - 1 breaks are worth
// (the lines after them stray back as far). So only the breaks near the even places are
// weighed, the nearer the cheaper the best setting found: a guide of many long lines would
// otherwise weigh every word against every other. The choice is the same as when every break
// is weighed (alleKeuzes weighs them all, to prove it).
class TRegelZetter {
public:
    TRegelZetter(const TStijlGids& gids, bool alleKeuzes) : gids(gids), alleKeuzes(alleKeuzes) {}

    TZetting kies(const std::vector<TStuk>& stukken, const std::vector<TBreekPlek>& plekken,
                  const TCueDeel& deel) {
        const int n = deel.einde - deel.begin;
        tot.assign(static_cast<size_t>(n) + 1, 0);
        spatiesTot.assign(static_cast<size_t>(n) + 1, 0);
        alleSpaties = true;
        TRegelTeller teller(gids.tekensPerRegel);
        for (int k = 0; k < n; ++k) {
            const TStuk& stuk = stukken[static_cast<size_t>(deel.begin + k)];
            tot[static_cast<size_t>(k) + 1] = tot[static_cast<size_t>(k)] + stuk.lengte;
            spatiesTot[static_cast<size_t>(k) + 1] =
                spatiesTot[static_cast<size_t>(k)] + (k == 0 ? 0 : stuk.spatie);
            alleSpaties = alleSpaties && (k == 0 || stuk.spatie == 1);
            teller.voegToe(stuk.lengte, stuk.spatie);
        }
        TZetting beste;
        const int minRegels = teller.regels;
        if (minRegels <= 1)
            return beste; // one line, nothing to weigh
        beste.kosten = geen;
        double hoogste = -geen; // the most one break of this cue is worth
        for (int k = 1; k < n; ++k)
            hoogste = qMax(hoogste, breekWaarde(plekken[static_cast<size_t>(deel.begin + k)]));
        for (int m = minRegels; m <= qMax(minRegels, gids.regelsPerCue); ++m) {
            // Each line more than needed must earn its place.
            const double totaal = (m == 2 ? vulTweeRegels(plekken, deel)
                                          : vulBegrensd(plekken, deel, m, hoogste,
                                                        beste.kosten - 40.0 * (m - minRegels))) +
                                  40.0 * (m - minRegels);
            if (totaal < beste.kosten) {
                beste.kosten = totaal;
                beste.breuken.clear();
                for (int l = m, j = n; l > 1; --l) {
                    j = vanaf[plaats(l, j)];
                    beste.breuken.push_back(j);
                }
                std::reverse(beste.breuken.begin(), beste.breuken.end());
            }
        }
        return beste;
    }

private:
    static constexpr double geen = std::numeric_limits<double>::infinity();

    // Characters of words i to j - 1 of the cue on one line, with the spaces between them.
    int lengte(int i, int j) const {
        return tot[static_cast<size_t>(j)] - tot[static_cast<size_t>(i)] +
               spatiesTot[static_cast<size_t>(j)] - spatiesTot[static_cast<size_t>(i) + 1];
    }
    size_t plaats(int l, int j) const {
        return static_cast<size_t>(l) * (tot.size()) + static_cast<size_t>(j);
    }

    // What vulTabel does for two lines, the guides' usual number, in one pass over the
    // places of the one break. Of breaks that cost the same the later one wins, as there.
    double vulTweeRegels(const std::vector<TBreekPlek>& plekken, const TCueDeel& deel) {
        const int n = deel.einde - deel.begin;
        const double doel = static_cast<double>(lengte(0, n) - 1) / 2;
        const auto past = [this](int i, int j) {
            return j == i + 1 || lengte(i, j) <= gids.tekensPerRegel;
        };
        vanaf.assign(3 * tot.size(), -1);
        double beste = geen;
        for (int i = n - 1; i >= 1; --i) {
            if (!past(0, i) || !past(i, n))
                continue;
            const double k = qAbs(lengte(0, i) - doel) + qAbs(lengte(i, n) - doel) -
                             breekWaarde(plekken[static_cast<size_t>(deel.begin + i)]);
            if (k < beste) {
                beste = k;
                vanaf[plaats(2, n)] = i;
            }
        }
        return beste;
    }

    // The least cost of the words on m lines, exact wherever it is below grens (geen: always
    // exact); above grens it may come out higher, as only settings below grens matter. Weighs
    // the breaks near the even places first, and more of them only when no setting that
    // cheap lies there.
    double vulBegrensd(const std::vector<TBreekPlek>& plekken, const TCueDeel& deel, int m,
                       double hoogste, double grens) {
        const int n = deel.einde - deel.begin;
        // More lines than words: no setting at all. Words without spaces between them: a
        // break takes no space out of the line, which the bound below counts on.
        if (alleKeuzes || m > n || !alleSpaties)
            return vulTabel(plekken, deel, m, geen);
        // No setting costs less than its breaks can earn.
        const double minst = -(m - 1) * hoogste;
        if (grens < geen)
            return grens + afrondRuimte(grens) < minst
                       ? geen
                       : vulTabel(plekken, deel, m, ruimte(grens, minst));
        double gok = minst + 4.0 * m;
        for (;;) {
            const double ruim = ruimte(gok, minst);
            const double kosten = vulTabel(plekken, deel, m, ruim);
            // A setting found no dearer than gok is the best: none cheaper lay further out.
            if (kosten <= gok || ruim >= eindPlek(n))
                return kosten;
            gok = kosten < geen ? kosten : minst + 4 * (gok - minst) + 1;
        }
    }

    // How far the end of l lines may stray from the even place when the setting is to cost
    // at most grens.
    static double ruimte(double grens, double minst) {
        return (grens - minst) / 2 + afrondRuimte(grens) + afrondRuimte(minst);
    }

    // Fills kosten(l, j), the least cost of words 0 to j - 1 on l lines, for m lines of
    // about equal length; gives the cost of all words on m lines. Only ends of l lines that
    // stray at most ruim characters from l even lines are filled; the others stay geen.
    double vulTabel(const std::vector<TBreekPlek>& plekken, const TCueDeel& deel, int m,
                    double ruim) {
        const int n = deel.einde - deel.begin;
        const double doel = static_cast<double>(lengte(0, n) - (m - 1)) / m;
        kosten.assign((static_cast<size_t>(m) + 1) * tot.size(), geen);
        vanaf.assign(kosten.size(), -1);
        kosten[plaats(0, 0)] = 0;
        // Per number of lines: the first and the last word their end may come before.
        std::vector<int> eerste(static_cast<size_t>(m) + 1, 0);
        std::vector<int> laatste(static_cast<size_t>(m) + 1, n);
        if (ruim < geen) {
            int a = 0;
            int b = -1;
            for (int l = 0; l <= m; ++l) {
                const double midden = l * (1 + doel);
                while (a <= n && eindPlek(a) < midden - ruim)
                    ++a;
                while (b < n && eindPlek(b + 1) <= midden + ruim)
                    ++b;
                eerste[static_cast<size_t>(l)] = a;
                laatste[static_cast<size_t>(l)] = b;
            }
        }
        for (int l = 1; l <= m; ++l) {
            const int vorigEerste = eerste[static_cast<size_t>(l) - 1];
            const int vorigLaatste = laatste[static_cast<size_t>(l) - 1];
            for (int j = qMax(1, eerste[static_cast<size_t>(l)]);
                 j <= laatste[static_cast<size_t>(l)]; ++j) {
                double& hier = kosten[plaats(l, j)];
                for (int i = qMin(j - 1, vorigLaatste); i >= vorigEerste; --i) {
                    if (j > i + 1 && lengte(i, j) > gids.tekensPerRegel)
                        break;
                    const double voor = kosten[plaats(l - 1, i)];
                    if (voor == geen)
                        continue;
                    double k = voor + qAbs(lengte(i, j) - doel);
                    if (i > 0)
                        k -= breekWaarde(plekken[static_cast<size_t>(deel.begin + i)]);
                    if (k < hier) {
                        hier = k;
                        vanaf[plaats(l, j)] = i;
                    }
                }
            }
        }
        return kosten[plaats(m, n)];
    }

    // Characters of words 0 to j - 1 with a space after each: where a line ending before
    // word j ends, counted as l lines of equal length count.
    double eindPlek(int j) const { return tot[static_cast<size_t>(j)] + j; }

    const TStijlGids& gids;
    const bool alleKeuzes;
    std::vector<int> tot;        // characters of the first k words, without spaces
    std::vector<int> spatiesTot; // spaces between the first k words
    bool alleSpaties = true;     // a space between every two words of the cue
    std::vector<double> kosten;
    std::vector<int> vanaf; // the first word of the last line in kosten(l, j)
};

// The cue text: the words joined by spaces, "|" where a line breaks.
QString tekstMetRegels(const std::vector<TStuk>& stukken, const TCueDeel& deel,
                       const TZetting& zetting) {
    QString uit;
    size_t volgendeBreuk = 0;
    for (int k = deel.begin; k < deel.einde; ++k) {
        if (k > deel.begin) {
            const bool breuk = volgendeBreuk < zetting.breuken.size() &&
                               deel.begin + zetting.breuken[volgendeBreuk] == k;
            if (breuk)
                uit += QChar(cuetekst::regelMerk);
            else if (stukken[static_cast<size_t>(k)].spatie > 0)
                uit += QLatin1Char(' ');
            volgendeBreuk += breuk ? 1 : 0;
        }
        uit += stukken[static_cast<size_t>(k)].tekst;
    }
    return uit;
}

// Whether words begin to einde - 1 make one cue: they fit the guide's lines and maximum
// duration, or they are a single word.
bool pastInCue(const std::vector<TStuk>& stukken, int begin, int einde, const TStijlGids& gids) {
    TRegelTeller teller(gids.tekensPerRegel);
    qint64 eind = std::numeric_limits<qint64>::min();
    for (int k = begin; k < einde; ++k) {
        teller.voegToe(stukken[static_cast<size_t>(k)].lengte,
                       stukken[static_cast<size_t>(k)].spatie);
        eind = qMax(eind, stukken[static_cast<size_t>(k)].et);
    }
    const bool teLang =
        gids.maxDuurMs > 0 && eind - stukken[static_cast<size_t>(begin)].st > gids.maxDuurMs;
    return einde - begin <= 1 || (teller.regels <= gids.regelsPerCue && !teLang);
}

// What a cue of some words is like before its lines are weighed.
struct TCueMaat {
    int tekens = 0;          // characters on one line
    int regels = 0;          // the fewest lines that hold them
    double hoogsteBreek = 0; // what the best place between two of its words is worth
};

// The cues a block may be cut into and what each costs. A cue costs cueKosten, more when
// it is short or far from the even length, less what the cut after it is worth, and what
// its lines cost (TRegelZetter), which is the dear part to weigh.
class TCueWeger {
public:
    TCueWeger(const std::vector<TStuk>& stukken, const std::vector<TBreekPlek>& plekken,
              const TStijlGids& gids, TRegelZetter& zetter)
        : stukken(stukken), plekken(plekken), gids(gids), zetter(zetter),
          n(static_cast<int>(stukken.size())), doel(gemiddeldeCueLengte(stukken, gids)) {}

    // Calls doe(j, maat) for every cue of words i to j - 1 that fits the guide's lines and
    // maximum duration (a single word always does), j rising.
    template <typename F> void elkeCueVanaf(int i, F&& doe) const {
        TRegelTeller teller(gids.tekensPerRegel);
        int tekens = 0;
        double hoogste = -std::numeric_limits<double>::infinity();
        qint64 eind = std::numeric_limits<qint64>::min();
        for (int j = i + 1; j <= n; ++j) {
            const TStuk& laatste = stukken[static_cast<size_t>(j - 1)];
            if (j > i + 1)
                hoogste = qMax(hoogste, breekWaarde(plekken[static_cast<size_t>(j - 1)]));
            teller.voegToe(laatste.lengte, laatste.spatie);
            tekens += (j > i + 1 ? laatste.spatie : 0) + laatste.lengte;
            eind = qMax(eind, laatste.et);
            const bool teLang =
                gids.maxDuurMs > 0 && eind - stukken[static_cast<size_t>(i)].st > gids.maxDuurMs;
            if (j > i + 1 && (teller.regels > gids.regelsPerCue || teLang))
                return;
            doe(j, TCueMaat{tekens, teller.regels, hoogste});
        }
    }

    // What the cut after the words up to j - 1 costs, with the cue of words i to j - 1, when
    // the cuts before it cost voor.
    double kosten(double voor, int i, int j, int tekens) const {
        // A short piece of a cut sentence reads as a fragment; of cuts worth the same,
        // those that share the words out evenly win.
        double k = voor + cueKosten + qMax(0, 20 - tekens) * 20.0 + 2 * qAbs(tekens - doel) +
                   zetter.kies(stukken, plekken, {i, j}).kosten;
        if (j < n)
            k -= snijWaarde(plekken[static_cast<size_t>(j)],
                            stukken[static_cast<size_t>(j)].st -
                                stukken[static_cast<size_t>(j) - 1].et);
        return k;
    }

    // The same without the lines, which cost no less than their breaks can earn: as cheap as
    // the cue can be, without weighing its lines.
    double minsteKosten(int j, const TCueMaat& maat) const {
        double k = cueKosten + qMax(0, 20 - maat.tekens) * 20.0 + 2 * qAbs(maat.tekens - doel);
        if (maat.regels > 1)
            k -= (maat.regels - 1) * maat.hoogsteBreek;
        if (j < n)
            k -= snijWaarde(plekken[static_cast<size_t>(j)],
                            stukken[static_cast<size_t>(j)].st -
                                stukken[static_cast<size_t>(j) - 1].et);
        return k;
    }

    const std::vector<TStuk>& stukken;
    const std::vector<TBreekPlek>& plekken;
    const TStijlGids& gids;
    TRegelZetter& zetter;
    const int n;
    const double doel; // the characters of a cue of an even cut
};

// Cuts a block into cues: every cue fits the guide's lines and maximum duration (a single
// word always makes a cue); as few cues as allow cuts and lines that part no words that
// belong together; and of those the cuts and lines worth most.
//
// Every cue that may end a cut weighs its lines, and a guide of many long lines allows a
// great many cues: so first, without weighing lines, the least the words from each word on
// can cost (minstVanaf); a cut that cannot beat the cut found that way, lines weighed, is
// left out. The choice is the same as when every cue is weighed (alleKeuzes).
std::vector<TCueDeel> snijBlok(const std::vector<TStuk>& stukken,
                               const std::vector<TBreekPlek>& plekken, const TStijlGids& gids,
                               TRegelZetter& zetter, bool alleKeuzes) {
    const int n = static_cast<int>(stukken.size());
    if (n == 0)
        return {};
    if (pastInCue(stukken, 0, n, gids) && zetter.kies(stukken, plekken, {0, n}).kosten < cueKosten)
        return {{0, n}};
    const double geen = std::numeric_limits<double>::infinity();
    const TCueWeger weger(stukken, plekken, gids, zetter);

    std::vector<double> minstVanaf(static_cast<size_t>(n) + 1, alleKeuzes ? -geen : 0);
    double grens = geen; // what the best cut costs at most
    if (!alleKeuzes) {
        std::vector<int> naar(static_cast<size_t>(n) + 1, n);
        for (int i = n - 1; i >= 0; --i) {
            double& minst = minstVanaf[static_cast<size_t>(i)];
            minst = geen;
            weger.elkeCueVanaf(i, [&](int j, const TCueMaat& maat) {
                const double k = weger.minsteKosten(j, maat) + minstVanaf[static_cast<size_t>(j)];
                if (k < minst) {
                    minst = k;
                    naar[static_cast<size_t>(i)] = j;
                }
            });
        }
        // The cut that looks cheapest before its lines are weighed, lines weighed.
        double kosten = 0;
        for (int i = 0; i < n; i = naar[static_cast<size_t>(i)]) {
            const int j = naar[static_cast<size_t>(i)];
            int tekens = 0;
            for (int k = i; k < j; ++k)
                tekens += (k > i ? stukken[static_cast<size_t>(k)].spatie : 0) +
                          stukken[static_cast<size_t>(k)].lengte;
            kosten = weger.kosten(kosten, i, j, tekens);
        }
        grens = kosten + afrondRuimte(kosten);
    }

    std::vector<double> kosten(static_cast<size_t>(n) + 1, geen);
    std::vector<int> vanaf(static_cast<size_t>(n) + 1, -1);
    kosten[0] = 0;
    for (int i = 0; i < n; ++i) {
        const double voor = kosten[static_cast<size_t>(i)];
        if (voor == geen || voor + minstVanaf[static_cast<size_t>(i)] > grens)
            continue;
        weger.elkeCueVanaf(i, [&](int j, const TCueMaat& maat) {
            double& hier = kosten[static_cast<size_t>(j)];
            const double minst = voor + weger.minsteKosten(j, maat);
            if (minst + minstVanaf[static_cast<size_t>(j)] > grens ||
                (!alleKeuzes && minst > hier + afrondRuimte(hier)))
                return;
            const double k = weger.kosten(voor, i, j, maat.tekens);
            if (k < hier) {
                hier = k;
                vanaf[static_cast<size_t>(j)] = i;
            }
        });
    }
    std::vector<TCueDeel> delen;
    for (int j = n; j > 0; j = vanaf[static_cast<size_t>(j)])
        delen.push_back({vanaf[static_cast<size_t>(j)], j});
    std::reverse(delen.begin(), delen.end());
    return delen;
}

// Per row: the start of the first row after it that is speech (not a silence), or none.
std::vector<qint64> volgendeSpraak(const QVector<TStijlWoord>& woorden) {
    const qint64 geen = std::numeric_limits<qint64>::max();
    std::vector<qint64> na(static_cast<size_t>(woorden.size()), geen);
    qint64 volgende = geen;
    for (qsizetype r = woorden.size() - 1; r >= 0; --r) {
        na[static_cast<size_t>(r)] = volgende;
        if (!isStilte(woorden.at(r)))
            volgende = woorden.at(r).st;
    }
    return na;
}

// A short cue stays on into the silence after it, up to the minimum duration; it ends the
// gap before the next speech at the latest, and never sooner than it did.
void verlengKorteCues(QVector<TCue>& cues, const std::vector<qint64>& spraakNaCue,
                      const TStijlGids& gids) {
    if (gids.minDuurMs <= 0)
        return;
    const qint64 gat = gids.minTussenruimteMs();
    for (qsizetype c = 0; c < cues.size(); ++c) {
        TCue& cue = cues[c];
        qint64 grens = spraakNaCue[static_cast<size_t>(c)];
        if (c + 1 < cues.size())
            grens = qMin(grens, cues.at(c + 1).st);
        const qint64 doel = cue.st + gids.minDuurMs;
        const qint64 nieuw =
            grens == std::numeric_limits<qint64>::max() ? doel : qMin(doel, grens - gat);
        cue.et = qMax(cue.et, nieuw);
    }
}

// How long a text must stay on screen at the reading speed: hoeveel characters or words
// at grens a second (perMs 1000) or a minute (perMs 60000); whole ms, as the check reckons.
qint64 leesDuur(int hoeveel, double perMs, double grens) {
    if (grens <= 0 || hoeveel == 0)
        return 0;
    auto ms = static_cast<qint64>(std::ceil(hoeveel * perMs / grens));
    while (hoeveel * perMs / static_cast<double>(ms) > grens)
        ++ms;
    return ms;
}

// The shortest time a cue may stay on screen: the guide's minimum duration, and the time
// its text takes to read at the guide's reading speeds.
qint64 nodigeDuur(const TCue& cue, const TStijlGids& gids) {
    return qMax(gids.minDuurMs,
                qMax(leesDuur(leesTekens(cue.T), 1000.0, gids.maxTekensPerSeconde),
                     leesDuur(leesWoorden(cue.T), 60000.0, gids.maxWoordenPerMinuut)));
}

// A cue that reads too fast or is too short stays on into the pause after it, as long as
// it needs, up to the guide's gap before the next cue and within its maximum duration; a
// gap still shorter than the guide's "close gaps under" then closes to its gap, as
// subtitlers chain cues that follow each other closely. Never ends sooner than it did.
void verlengInPauzes(QVector<TCue>& cues, const TStijlGids& gids) {
    const qint64 gat = gids.minTussenruimteMs();
    const qint64 sluitOnder = gids.sluitGatenOnderMs();
    for (qsizetype c = 0; c < cues.size(); ++c) {
        TCue& cue = cues[c];
        qint64 grens =
            gids.maxDuurMs > 0 ? cue.st + gids.maxDuurMs : std::numeric_limits<qint64>::max();
        if (c + 1 < cues.size())
            grens = qMin(grens, cues.at(c + 1).st - gat);
        cue.et = qMax(cue.et, qMin(cue.st + nodigeDuur(cue, gids), grens));
        if (c + 1 < cues.size() && cues.at(c + 1).st - cue.et < sluitOnder)
            cue.et = qMax(cue.et, grens);
    }
}

// Consecutive cues leave the guide's gap: the earlier one ends sooner. Where the guide lets
// cues touch, a gap too short is closed instead, unless that makes the cue too long. No cue
// leaves its words for a gap: where the next cue starts too soon after this one starts for
// the gap to fit, this one ends when the next starts at the latest, and the check reports
// the gap there. Only cues that start together (words of no length) leave no room at all:
// then the later one starts 1 ms later.
void houdTussenruimte(QVector<TCue>& cues, const TStijlGids& gids) {
    const qint64 gat = gids.minTussenruimteMs();
    for (qsizetype c = 0; c + 1 < cues.size(); ++c) {
        TCue& deze = cues[c];
        TCue& volgende = cues[c + 1];
        const qint64 tussen = volgende.st - deze.et;
        if (tussen >= gat || (gids.aansluitenToegestaan && tussen == 0))
            continue;
        const bool sluiten = gids.aansluitenToegestaan &&
                             (gids.maxDuurMs <= 0 || volgende.st - deze.st <= gids.maxDuurMs);
        const qint64 nodig = sluiten ? 0 : gat;
        if (volgende.st - nodig > deze.st)
            deze.et = volgende.st - nodig;
        else if (volgende.st > deze.st)
            deze.et = qMin(deze.et, volgende.st);
        else {
            deze.et = deze.st + 1;
            volgende.st = deze.et;
            volgende.et = qMax(volgende.et, volgende.st + 1);
        }
    }
}

} // namespace

QString stemNaam(const QString& label) {
    const int streep = tekst::pos(QStringLiteral(" - "), label);
    if (streep == 0)
        return tekst::trim(label);
    const QString naam = tekst::trim(tekst::copyFrom(label, streep + 3));
    const int haak = tekst::pos(QStringLiteral("]"), naam);
    return tekst::trim(QStringLiteral("v ") + tekst::trim(tekst::copy(naam, 1, haak - 1)));
}

QVector<TStijlWoord> stijlWoordenUitTabel(const TTekstTabel& woordTabel) {
    QVector<TStijlWoord> woorden;
    woorden.reserve(woordTabel.rowCount());
    for (int r = 0; r < woordTabel.rowCount(); ++r) {
        TStijlWoord woord;
        woord.st = woordTabel.verplichtGetal(r, kolStart);
        woord.et = woordTabel.verplichtGetal(r, kolEind);
        woord.tekst = tekst::trim(woordTabel.tekst(r, kolTekstWoord)).toString();
        woord.spreker = tekst::trim(woordTabel.tekst(r, kolSpreker)).toString();
        woord.stilte = ::isStilte(tekst::trim(woordTabel.tekst(r, kolFAWoord)));
        woorden.append(woord);
    }
    return woorden;
}

QVector<TCue> vormNaarGids(const QVector<TStijlWoord>& woorden, const TStijlGids& gids,
                           const TStijlVormOpties& opties) {
    const TBreekRegels& regels = TBreekRegels::standaard();
    TleesSRTs reiniger;
    reiniger.maxSTlengte = std::numeric_limits<float>::max();
    reiniger.maxRGlengte = std::numeric_limits<float>::max();
    const std::vector<qint64> spraakNa = volgendeSpraak(woorden);
    TRegelZetter zetter(gids, opties.alleKeuzes);

    QVector<TCue> cues;
    std::vector<qint64> spraakNaCue;
    for (const TBlok& blok : verdeelInBlokken(woorden, opties, regels)) {
        const std::vector<TStuk> stukken = stukkenVanBlok(blok, woorden, reiniger);
        // plekken[k]: what lies between word k - 1 and word k.
        std::vector<TBreekPlek> plekken(stukken.size(), TBreekPlek::Gewoon);
        TWoordKenmerken vorige;
        for (size_t k = 0; k < stukken.size(); ++k) {
            const TWoordKenmerken deze = regels.kenmerken(stukken[k].tekst);
            if (k > 0)
                plekken[k] = binnenWoord(stukken[k - 1], stukken[k])
                                 ? TBreekPlek::BinnenWoord
                                 : TBreekRegels::plek(vorige, deze);
            vorige = deze;
        }
        for (const TCueDeel& deel : snijBlok(stukken, plekken, gids, zetter, opties.alleKeuzes)) {
            TCue cue;
            cue.id = static_cast<qint32>(cues.size()) + 1;
            cue.st = stukken[static_cast<size_t>(deel.begin)].st;
            cue.et = cue.st;
            for (int k = deel.begin; k < deel.einde; ++k)
                cue.et = qMax(cue.et, stukken[static_cast<size_t>(k)].et);
            cue.T = tekstMetRegels(stukken, deel, zetter.kies(stukken, plekken, deel));
            cue.sp = blok.stem;
            cues.append(cue);
            spraakNaCue.push_back(
                spraakNa[static_cast<size_t>(stukken[static_cast<size_t>(deel.einde) - 1].rij)]);
        }
    }
    if (opties.verlengInPauze)
        verlengInPauzes(cues, gids);
    else
        verlengKorteCues(cues, spraakNaCue, gids);
    houdTussenruimte(cues, gids);
    return cues;
}
