// Pairs the transcript's words with the aligned words by matching them, and gives every
// transcript word its time from that pairing.
#include "workflow/uWoordKoppeling.h"

#include "model/defWaves.h"
#include "model/uLeesCTM.h"
#include "model/uTekst.h"
#include "workflow/uGetalWoorden.h"
#include "workflow/uSamentrekkingen.h"
#include "workflow/uTabelKolommen.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

static_assert(sizeof(TKoppelGroep) == 16, "a group stays small: there is one per word");

namespace {

// ---- Cleaning ---------------------------------------------------------------------------

// The characters below 128 that the cleaning changes: controls and the space (trimmed or
// collapsed), A to Z (lower-cased) and the signs.
constexpr std::array<bool, 128> maakVeranderdAscii() {
    std::array<bool, 128> uit{};
    for (char16_t u = 0; u < 128; ++u)
        uit[u] = u <= 32 || (u >= u'A' && u <= u'Z') || tekst::isTeken(u);
    return uit;
}
constexpr std::array<bool, 128> veranderdAscii = maakVeranderdAscii();

bool veranderdDoorSchoonmaken(char16_t u) {
    return u < 128 ? veranderdAscii[u] : tekst::isTeken(u);
}

// Most aligned words are clean already: no sign, capital, space or control character.
bool isAlSchoon(QStringView woord) {
    const char16_t* tekens = woord.utf16();
    for (qsizetype k = 0; k < woord.size(); ++k) {
        if (veranderdDoorSchoonmaken(tekens[k]))
            return false;
    }
    return true;
}

// FNV-1a over the characters, then mixed, so that the low bits index a table.
constexpr quint64 hashBegin = 14695981039346656037ULL;

quint64 hashStap(quint64 h, char16_t u) {
    return (h ^ u) * 1099511628211ULL;
}

quint64 hashEinde(quint64 h) {
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 32);
}

quint64 hashVan(QStringView tekst) {
    quint64 h = hashBegin;
    for (const QChar c : tekst)
        h = hashStap(h, c.unicode());
    return hashEinde(h);
}

// The hash of a word that the cleaning leaves as it is, in the same pass as the test; false
// when the cleaning would change it.
bool hashAlsSchoon(QStringView woord, quint64& hash) {
    quint64 h = hashBegin;
    const char16_t* tekens = woord.utf16();
    for (qsizetype k = 0; k < woord.size(); ++k) {
        if (veranderdDoorSchoonmaken(tekens[k]))
            return false;
        h = hashStap(h, tekens[k]);
    }
    hash = hashEinde(h);
    return true;
}

// cleanText's rules in one pass: each sign becomes a space, runs of spaces become one, the
// ends are trimmed and A-Z lower-cased.
QStringView schoonMaken(QStringView woord, std::u16string& buffer) {
    buffer.resize(static_cast<size_t>(woord.size()));
    char16_t* uit = buffer.data();
    const char16_t* in = woord.utf16();
    size_t einde = 0;
    bool naSpatie = false;
    for (qsizetype k = 0; k < woord.size(); ++k) {
        char16_t u = tekst::isTeken(in[k]) ? u' ' : in[k];
        if (u == u' ' && naSpatie)
            continue;
        naSpatie = u == u' ';
        if (u >= u'A' && u <= u'Z')
            u = static_cast<char16_t>(u + (u'a' - u'A'));
        uit[einde++] = u;
    }
    size_t begin = 0;
    while (begin < einde && uit[begin] <= 32)
        ++begin;
    while (einde > begin && uit[einde - 1] <= 32)
        --einde;
    return QStringView(uit + begin, static_cast<qsizetype>(einde - begin));
}

// The currency signs a sum of money may begin with: dollar, pound, euro.
bool isMuntTeken(QChar c) {
    return c == QLatin1Char('$') || c.unicode() == u'\u00a3' || c.unicode() == u'\u20ac';
}

// A usual word's time: the mean of the paired words', within these bounds.
constexpr qint64 minWoordDuur = 100; // ms
constexpr qint64 maxWoordDuur = 600; // ms

// ---- Dictionary -------------------------------------------------------------------------

// A range in one of the pools below.
struct TReeks {
    qint32 begin = 0;
    qint32 aantal = 0;
};

// Every cleaned text gets a number, so that comparing two words is comparing two numbers.
// A text holding spaces or slashes ("third quarter", "and/or") also keeps the numbers of
// its parts, for matching it with the words it joins; a contraction ("we'll", cleaned "we ll")
// also the numbers of the words it stands for ("we will").
class TWoordenboek {
public:
    TWoordenboek() : sloten(1024, TSlot{0, -1}), voluitLijst(samentrekkingen()) {}

    qint32 nummer(QStringView tekst) { return nummer(tekst, hashVan(tekst)); }

    // The number of the text whose hashVan is hash.
    qint32 nummer(QStringView tekst, quint64 hash) {
        size_t plek = static_cast<size_t>(hash) & (sloten.size() - 1);
        const quint32 merk = static_cast<quint32>(hash >> 32);
        while (sloten[plek].nummer >= 0) {
            const TSlot& slot = sloten[plek];
            if (slot.merk == merk && isTekst(slot.nummer, tekst))
                return slot.nummer;
            plek = (plek + 1) & (sloten.size() - 1);
        }
        return voegToe(tekst, plek, merk);
    }

    qint32 nummer(QLatin1String tekst) {
        std::u16string s(static_cast<size_t>(tekst.size()), u' ');
        std::transform(tekst.begin(), tekst.end(), s.begin(),
                       [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
        return nummer(QStringView(s.data(), static_cast<qsizetype>(s.size())));
    }

    QStringView tekstVan(qint32 n) const {
        const TReeks plek = plekken[static_cast<size_t>(n)];
        return QStringView(tekens.data() + plek.begin, plek.aantal);
    }

    // The numbers of the parts of text n; none when it has fewer than two.
    TReeks delenVan(qint32 n) const { return delen[static_cast<size_t>(n)]; }
    const qint32* deelNummers() const { return deelPool.data(); }
    // The expansions of text n: a range of voluitReeks, each a range of voluitNummers.
    TReeks voluitVan(qint32 n) const { return voluit[static_cast<size_t>(n)]; }
    const TReeks& voluitReeks(qint32 k) const { return voluitReeksen[static_cast<size_t>(k)]; }
    const qint32* voluitNummers() const { return voluitPool.data(); }
    bool heeftCijfers(qint32 n) const { return heeftCijfer[static_cast<size_t>(n)] != 0; }

private:
    struct TSlot {
        quint32 merk;  // the upper half of the hash, to pass over most other texts at once
        qint32 nummer; // -1: empty
    };

    // A new text in the empty slot plek. Out of line: a long job has few different words, and
    // the lookup of all others stays small.
    Q_NEVER_INLINE qint32 voegToe(QStringView tekst, size_t plek, quint32 merk) {
        const qint32 nieuw = static_cast<qint32>(plekken.size());
        sloten[plek] = TSlot{merk, nieuw};
        plekken.push_back(
            TReeks{static_cast<qint32>(tekens.size()), static_cast<qint32>(tekst.size())});
        tekens.append(reinterpret_cast<const char16_t*>(tekst.utf16()),
                      static_cast<size_t>(tekst.size()));
        delen.push_back(TReeks{});
        voluit.push_back(TReeks{});
        heeftCijfer.push_back(std::any_of(tekst.begin(), tekst.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }));
        if (plekken.size() * 2 > sloten.size())
            groei();
        vulDelen(nieuw);
        vulVoluit(nieuw);
        return nieuw;
    }

    bool isTekst(qint32 n, QStringView tekst) const {
        const TReeks plek = plekken[static_cast<size_t>(n)];
        if (plek.aantal != tekst.size())
            return false;
        // Words are short: four characters at a time beat a call to memcmp.
        const char16_t* a = tekst.utf16();
        const char16_t* b = tekens.data() + plek.begin;
        qsizetype k = 0;
        for (; k + 4 <= tekst.size(); k += 4) {
            quint64 x = 0;
            quint64 y = 0;
            std::memcpy(&x, a + k, sizeof x);
            std::memcpy(&y, b + k, sizeof y);
            if (x != y)
                return false;
        }
        for (; k < tekst.size(); ++k) {
            if (a[k] != b[k])
                return false;
        }
        return true;
    }

    void groei() {
        std::vector<TSlot> oud(sloten.size() * 2, TSlot{0, -1});
        oud.swap(sloten);
        for (const TSlot& slot : oud) {
            if (slot.nummer < 0)
                continue;
            size_t plek = static_cast<size_t>(hashVan(tekstVan(slot.nummer))) & (sloten.size() - 1);
            while (sloten[plek].nummer >= 0)
                plek = (plek + 1) & (sloten.size() - 1);
            sloten[plek] = slot;
        }
    }

    // Parts are split at spaces (what the cleaning made of "-" and the like) and at "/".
    void vulDelen(qint32 n) {
        const QStringView tekst = tekstVan(n);
        if (!tekst.contains(QLatin1Char(' ')) && !tekst.contains(QLatin1Char('/')))
            return;
        // Numbering a part may move tekens, so the text is copied first.
        const std::u16string kopie(reinterpret_cast<const char16_t*>(tekst.utf16()),
                                   static_cast<size_t>(tekst.size()));
        std::vector<qint32> nummers;
        size_t begin = 0;
        for (size_t k = 0; k <= kopie.size(); ++k) {
            if (k < kopie.size() && kopie[k] != u' ' && kopie[k] != u'/')
                continue;
            if (k > begin)
                nummers.push_back(
                    nummer(QStringView(kopie.data() + begin, static_cast<qsizetype>(k - begin))));
            begin = k + 1;
        }
        if (nummers.size() < 2)
            return;
        delen[static_cast<size_t>(n)] =
            TReeks{static_cast<qint32>(deelPool.size()), static_cast<qint32>(nummers.size())};
        deelPool.insert(deelPool.end(), nummers.begin(), nummers.end());
    }

    // The expansions of a contraction: every cleaned contraction holds a space.
    void vulVoluit(qint32 n) {
        const QStringView tekst = tekstVan(n);
        if (!tekst.contains(QLatin1Char(' ')))
            return;
        const auto gevonden = voluitLijst.constFind(tekst.toString());
        if (gevonden == voluitLijst.constEnd())
            return;
        // Numbering the words may add texts and move what the vectors hold: the numbers are
        // gathered first and stored after.
        std::vector<TReeks> reeksen;
        std::vector<qint32> nummers;
        for (const QString& woorden : gevonden.value()) {
            const qint32 begin = static_cast<qint32>(nummers.size());
            for (const QString& woord : woorden.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                nummers.push_back(nummer(QStringView(woord)));
            reeksen.push_back(TReeks{begin, static_cast<qint32>(nummers.size()) - begin});
        }
        const qint32 eerste = static_cast<qint32>(voluitReeksen.size());
        const qint32 poolBegin = static_cast<qint32>(voluitPool.size());
        for (const TReeks& r : reeksen)
            voluitReeksen.push_back(TReeks{poolBegin + r.begin, r.aantal});
        voluitPool.insert(voluitPool.end(), nummers.begin(), nummers.end());
        voluit[static_cast<size_t>(n)] = TReeks{eerste, static_cast<qint32>(reeksen.size())};
    }

    std::vector<TSlot> sloten;   // open addressing, a power of two, at most half full
    std::u16string tekens;       // the texts one after another
    std::vector<TReeks> plekken; // per number: where its text stands in tekens
    std::vector<TReeks> delen;
    std::vector<quint8> heeftCijfer;
    std::vector<qint32> deelPool;
    const QHash<QString, QStringList>& voluitLijst; // the contractions and their expansions
    std::vector<TReeks> voluit;                     // per number: its range in voluitReeksen
    std::vector<TReeks> voluitReeksen;
    std::vector<qint32> voluitPool;
};

// ---- The words of one side --------------------------------------------------------------

// A number written in digits: its readings, each a range of word numbers in reeksPool.
struct TGetalInfo {
    qint32 eersteReeks = 0;
    qint32 aantalReeksen = 0;
};

// The numbers of the words of one list, and for the words in digits their readings.
struct TKant {
    std::vector<qint32> nummers;
    // The words that are numbers in digits, few in any list: (word index, index in
    // TKoppelaar::getalInfo), in order of the words.
    std::vector<std::pair<qint32, qint32>> getallen;

    qint32 aantal() const { return static_cast<qint32>(nummers.size()); }
    // The number in word w: its index in TKoppelaar::getalInfo, or -1.
    qint32 getal(qint32 w) const {
        const auto plek =
            std::lower_bound(getallen.begin(), getallen.end(), std::pair<qint32, qint32>(w, -1));
        return plek != getallen.end() && plek->first == w ? plek->second : -1;
    }
};

// Up to this many words can make up one word on the other side.
constexpr int maxDeelWoorden = 31;

// How many words in a row on the other side make up one word; a few possibilities.
struct TAantallen {
    std::array<qint32, 8> k; // the first 'aantal' are set
    int aantal = 0;
    void voegToe(qint32 n) {
        if (aantal < static_cast<int>(k.size()) && !bevat(n))
            k[static_cast<size_t>(aantal++)] = n;
    }
    bool bevat(qint32 n) const {
        for (int p = 0; p < aantal; ++p) {
            if (k[static_cast<size_t>(p)] == n)
                return true;
        }
        return false;
    }
};

// Steps of the pairing in a stretch, one byte a cell: the kind in the low three bits, the
// number of words on the other side above them.
enum TStap : quint8 {
    stapGeen = 0,
    stapGelijk = 1,
    stapVervangen = 2,
    stapAlleenTekst = 3,
    stapAlleenFa = 4,
    stapMeerFa = 5,    // one transcript word, several aligned words
    stapMeerTekst = 6, // several transcript words, one aligned word
};

// Costs of the pairing in a stretch: a changed word costs less than a dropped plus an
// added word, and less still when the two words look alike.
constexpr qint32 kostEnkel = 4;
constexpr qint32 kostVervangen = 6;
constexpr qint32 kostVervangenGelijkend = 5;
// A filler the recogniser heard ("uh") is rather left alone than taken for a changed word.
constexpr qint32 kostVervangenVuller = 7;
const char* const vulWoorden[] = {"uh", "um", "uhm", "er", "erm", "ah",
                                  "eh", "hm", "hmm", "mm", "mhm"};
constexpr qint64 oneindig = std::numeric_limits<qint64>::max() / 2;
// A changed word whose aligned word stands across a silence this long from the words of its
// sentence costs more than leaving both alone: a sentence does not pause that long.
constexpr qint64 langeStilte = 3000; // ms
constexpr qint32 kostOverStilte = 3;
// Of two equally cheap pairings at a sentence end, the one whose changed word stands on the
// side of its silence wins.
constexpr qint32 kostVerkeerdeKant = 1;
// A pair whose time leaves the transcript words beside it in their stretch no room to be
// said (forty words in a tenth of a second, because the same phrase comes again later)
// costs more than leaving both words alone. A few words may have no room of their own: an
// aligner gives the time of a word it did not hear to its neighbours.
constexpr qint32 kostGeenRuimte = 2 * kostEnkel + 1;
constexpr qint64 kortsteWoord = 100; // ms: ten words a second, beyond any speech
constexpr qint64 woordenZonderRuimte = 3;

// Whether words can be said in ruimte ms (see kostGeenRuimte).
bool heeftRuimte(qint64 ruimte, qint64 woorden) {
    return ruimte >= (woorden - woordenZonderRuimte) * kortsteWoord;
}

// Of equally cheap pairings, the one whose pairs stand nearest the times their transcript
// words would have if the stretch's words were said evenly between its neighbours wins:
// costs are weighed first, and the distances from those times, in tens of milliseconds and
// at most ten seconds a pair, after them.
constexpr qint64 kostSchaal = qint64(1) << 24;
constexpr qint64 afstandEenheid = 10; // ms
constexpr qint64 maxAfstand = 1000;   // units

// A stretch with more cells than this is cut into pieces along its diagonal.
constexpr qint64 maxCellen = qint64(1) << 21;
constexpr qint32 stukLengte = 32;

// Runs of this many equal words mark the end of a stretch near its start; farther away a
// longer run is asked, as chance runs of common words grow with the distance.
constexpr qint32 runKort = 3;
constexpr qint32 runLang = 5;
constexpr qint32 kortBereik = 16;
constexpr qint32 eersteVenster = 64;
// Equal words before a stretch that are paired again with it.
constexpr qint32 terugInStuk = 3;
// A chain of this many runs marks where a differing passage ends.
constexpr size_t minKeten = 8;

struct TPlek {
    qint32 di = 0;
    qint32 dj = 0;
};

quint64 runHash(const qint32* w, qint32 lengte) {
    quint64 h = 0x9e3779b97f4a7c15ULL;
    for (qint32 k = 0; k < lengte; ++k) {
        h ^= static_cast<quint32>(w[k]);
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 31;
    }
    return h;
}

// The runs of words that begin in a window of a list, with the place of each run that
// occurs there only once.
class TRunTabel {
public:
    void vul(const qint32* woorden, qint32 aantal) {
        size_t grootte = 16;
        while (grootte < static_cast<size_t>(aantal) * 2)
            grootte *= 2;
        sloten.assign(grootte, TSlot{0, -1, 0});
        for (qint32 d = 0; d < aantal; ++d) {
            const quint64 hash = runHash(woorden + d, runLang);
            TSlot& slot = slotVan(hash);
            if (slot.plek < 0)
                slot = TSlot{hash, d, 1};
            else
                ++slot.aantal;
        }
    }

    // Where the run with this hash begins, when it occurs once; otherwise -1.
    qint32 enigePlek(quint64 hash) {
        const TSlot& slot = slotVan(hash);
        return slot.aantal == 1 ? slot.plek : -1;
    }

private:
    struct TSlot {
        quint64 hash;
        qint32 plek; // -1: empty
        qint32 aantal;
    };

    TSlot& slotVan(quint64 hash) {
        const size_t masker = sloten.size() - 1;
        size_t plek = static_cast<size_t>(hash) & masker;
        while (sloten[plek].plek >= 0 && sloten[plek].hash != hash)
            plek = (plek + 1) & masker;
        return sloten[plek];
    }

    std::vector<TSlot> sloten;
};

// One pairing: the words of both lists as numbers, and the groups as they are found.
class TKoppelaar {
public:
    template <typename TWoorden> void lees(const TWoorden& woorden, TKant& kant) {
        std::u16string buffer;
        kant.nummers.resize(static_cast<size_t>(woorden.size()));
        kant.getallen.clear();
        for (qsizetype k = 0; k < woorden.size(); ++k) {
            const QStringView woord = woorden.at(k);
            quint64 hash = 0;
            const qint32 n = hashAlsSchoon(woord, hash) ? boek.nummer(woord, hash)
                                                        : boek.nummer(schoonMaken(woord, buffer));
            kant.nummers[static_cast<size_t>(k)] = n;
            if (boek.heeftCijfers(n)) {
                if (const qint32 g = getalVan(woord); g >= 0)
                    kant.getallen.emplace_back(static_cast<qint32>(k), g);
            }
        }
    }

    std::vector<TKoppelGroep> koppel() {
        const qint32 n = tekst.aantal();
        const qint32 m = fa.aantal();
        uit.reserve(static_cast<size_t>(std::max(n, m)) + static_cast<size_t>(std::max(n, m)) / 8);
        const qint32* t = tekst.nummers.data();
        const qint32* a = fa.nummers.data();
        qint32 i = 0;
        qint32 j = 0;
        qint32 gelijkOpRij = 0; // words paired one by one since the last stretch
        while (i < n && j < m) {
            if (t[i] == a[j]) {
                uit.push_back(TKoppelGroep{i, 1, j, 1, TKoppelSoort::Gelijk});
                ++i;
                ++j;
                ++gelijkOpRij;
                continue;
            }
            const TPlek plek = zoekHerstel(i, j);
            const qint32 terug = terugVoor(i, i + plek.di, j, j + plek.dj, gelijkOpRij);
            koppelStuk(i - terug, i + plek.di, j - terug, j + plek.dj);
            i += plek.di;
            j += plek.dj;
            gelijkOpRij = 0;
        }
        if (i < n || j < m) {
            const qint32 terug = terugVoor(i, n, j, m, gelijkOpRij);
            koppelStuk(i - terug, n, j - terug, m);
        }
        voegHerhalingenSamen();
        return std::move(uit);
    }

    // How many of the equal words paired one by one before a stretch join it again, their
    // groups taken back. Pairing equal words first costs nothing when every word stands
    // for itself; but a word before a number may be the first word of its reading ("one"
    // before "1,250", spoken "one thousand ..."), so a stretch with a number in digits
    // takes back the words of number readings before it.
    qint32 terugVoor(qint32 i0, qint32 i1, qint32 j0, qint32 j1, qint32 gelijkOpRij) {
        const auto heeftGetal = [](const TKant& kant, qint32 van, qint32 tot) {
            const auto plek = std::lower_bound(kant.getallen.begin(), kant.getallen.end(),
                                               std::pair<qint32, qint32>(van, -1));
            return plek != kant.getallen.end() && plek->first < tot;
        };
        qint32 terug = 0;
        if (heeftGetal(tekst, i0, i1) || heeftGetal(fa, j0, j1)) {
            while (terug < std::min(gelijkOpRij, terugInStuk) &&
                   isGetalWoord(tekst.nummers[static_cast<size_t>(i0 - 1 - terug)]))
                ++terug;
        }
        uit.resize(uit.size() - static_cast<size_t>(terug));
        return terug;
    }

    TKant tekst;
    TKant fa;
    // The aligned words' times and the transcript's sentence ends, when time is weighed.
    const std::vector<TWoordTijd>* faTijden = nullptr;
    const std::vector<bool>* eindigtZin = nullptr;

    // A transcript word said again beside a copy of it that pairs joins the copy's group. In
    // place: a million groups in a new list would cost fresh memory.
    void voegHerhalingenSamen() {
        size_t naar = 0; // the groups before naar are done
        for (size_t k = 0; k < uit.size(); ++k) {
            TKoppelGroep g = uit[k];
            if (isEnkelGelijk(g)) {
                // Copies before it, which the groups already done hold.
                while (naar > 0 && g.tekstAantal < maxDeelWoorden &&
                       isKopie(uit[naar - 1], g.tekstBegin)) {
                    --g.tekstBegin;
                    ++g.tekstAantal;
                    --naar;
                }
                const qint32 woord = tekst.nummers[static_cast<size_t>(g.tekstBegin)];
                while (k + 1 < uit.size() && g.tekstAantal < maxDeelWoorden &&
                       uit[k + 1].soort == TKoppelSoort::AlleenTekst &&
                       tekst.nummers[static_cast<size_t>(uit[k + 1].tekstBegin)] == woord &&
                       !sluitZinAf(uit[k + 1].tekstBegin - 1)) {
                    ++g.tekstAantal;
                    ++k;
                }
            }
            uit[naar++] = g;
        }
        uit.resize(naar);
    }

private:
    static bool isEnkelGelijk(const TKoppelGroep& g) {
        return g.soort == TKoppelSoort::Gelijk && g.tekstAantal == 1 && g.faAantal == 1;
    }

    // Group g is a transcript word alone, the same word as transcript word w, right before it
    // in its sentence.
    bool isKopie(const TKoppelGroep& g, qint32 w) const {
        return g.soort == TKoppelSoort::AlleenTekst && g.tekstBegin == w - 1 &&
               tekst.nummers[static_cast<size_t>(g.tekstBegin)] ==
                   tekst.nummers[static_cast<size_t>(w)] &&
               !sluitZinAf(w - 1);
    }

    // Whether transcript word w ends a sentence, when the sentence ends are known: a word
    // said again in the next sentence is no copy heard once.
    bool sluitZinAf(qint32 w) const {
        return eindigtZin != nullptr && (*eindigtZin)[static_cast<size_t>(w)];
    }

    qint32 getalVan(QStringView woord) {
        const QString sleutel = woord.toString();
        const auto gevonden = getalIndex.constFind(sleutel);
        if (gevonden != getalIndex.constEnd())
            return gevonden.value();
        std::vector<TUitspraak> uitspraken = getalUitspraken(woord);
        voegMuntToe(woord, uitspraken);
        qint32 index = -1;
        if (!uitspraken.empty()) {
            index = static_cast<qint32>(getalInfo.size());
            getalInfo.push_back(TGetalInfo{static_cast<qint32>(reeksen.size()),
                                           static_cast<qint32>(uitspraken.size())});
            for (const TUitspraak& u : uitspraken) {
                reeksen.push_back(
                    TReeks{static_cast<qint32>(reeksPool.size()), static_cast<qint32>(u.size())});
                for (const QLatin1String w : u)
                    reeksPool.push_back(merkGetalWoord(boek.nummer(w)));
            }
        }
        getalIndex.insert(sleutel, index);
        return index;
    }

    // A sum of money ("$600,000") is also read with its currency after the number ("six
    // hundred thousand dollars"); the plain readings stay, as the sign may go unsaid.
    static void voegMuntToe(QStringView woord, std::vector<TUitspraak>& uitspraken) {
        static const struct {
            char16_t teken;
            QLatin1String meervoud;
            QLatin1String enkelvoud;
        } munten[] = {{u'$', QLatin1String("dollars"), QLatin1String("dollar")},
                      {u'\u00a3', QLatin1String("pounds"), QLatin1String("pound")},
                      {u'\u20ac', QLatin1String("euros"), QLatin1String("euro")}};
        qsizetype k = 0;
        while (k < woord.size() && !woord.at(k).isLetterOrNumber() && !isMuntTeken(woord.at(k)))
            ++k;
        if (k >= woord.size() || uitspraken.empty())
            return;
        for (const auto& munt : munten) {
            if (woord.at(k).unicode() != munt.teken)
                continue;
            const size_t aantal = uitspraken.size();
            for (size_t u = 0; u < aantal; ++u) {
                for (const QLatin1String naam : {munt.meervoud, munt.enkelvoud}) {
                    TUitspraak metMunt = uitspraken[u];
                    metMunt.push_back(naam);
                    uitspraken.push_back(std::move(metMunt));
                }
            }
        }
    }

    template <size_t aantal> std::vector<qint32> nummersVan(const char* const (&woorden)[aantal]) {
        std::vector<qint32> uit;
        for (const char* woord : woorden)
            uit.push_back(boek.nummer(QLatin1String(woord)));
        return uit;
    }

    qint32 merkGetalWoord(qint32 n) {
        if (getalWoorden.size() <= static_cast<size_t>(n))
            getalWoorden.resize(static_cast<size_t>(n) + 1);
        getalWoorden[static_cast<size_t>(n)] = 1;
        return n;
    }

    // A word of some number's reading, "and" included.
    bool isGetalWoord(qint32 n) const {
        return static_cast<size_t>(n) < getalWoorden.size() &&
               getalWoorden[static_cast<size_t>(n)] != 0;
    }

    bool isSchaal(qint32 n) const {
        return std::find(schalen.begin(), schalen.end(), n) != schalen.end();
    }

    // The parts of word w of a side: its own number, or the numbers of its parts.
    void delenVan(const TKant& kant, qint32 w, const qint32*& begin, qint32& aantal) const {
        const qint32& n = kant.nummers[static_cast<size_t>(w)];
        const TReeks d = boek.delenVan(n);
        if (d.aantal >= 2) {
            begin = boek.deelNummers() + d.begin;
            aantal = d.aantal;
        } else {
            begin = &n;
            aantal = 1;
        }
    }

    // How many words of 'ander' from vanaf on (before grens) have, one after another,
    // exactly the parts of reeks. In a number's reading an "and" of speech after "hundred"
    // or "thousand" is passed over.
    qint32 pastReeks(const qint32* reeks, qint32 lengte, bool isGetal, const TKant& ander,
                     qint32 vanaf, qint32 grens) const {
        qint32 s = 0;
        for (qint32 q = vanaf; q < grens && q - vanaf < maxDeelWoorden; ++q) {
            const qint32* deel = nullptr;
            qint32 aantal = 0;
            delenVan(ander, q, deel, aantal);
            for (qint32 d = 0; d < aantal; ++d) {
                if (s < lengte && deel[d] == reeks[s])
                    ++s;
                else if (isGetal && deel[d] == nummerAnd && s > 0 && s < lengte &&
                         isSchaal(reeks[s - 1]))
                    continue;
                else
                    return 0;
            }
            if (s == lengte)
                return q - vanaf + 1;
        }
        return 0;
    }

    bool heeftReeksen(const TKant& kant, qint32 w) const {
        return boek.delenVan(kant.nummers[static_cast<size_t>(w)]).aantal >= 2 ||
               boek.voluitVan(kant.nummers[static_cast<size_t>(w)]).aantal > 0 ||
               (boek.heeftCijfers(kant.nummers[static_cast<size_t>(w)]) && kant.getal(w) >= 0);
    }

    // The word x of 'een' as the words of 'ander' from vanaf on: how many of them make it up.
    TAantallen samenstellingen(const TKant& een, qint32 x, const TKant& ander, qint32 vanaf,
                               qint32 grens) const {
        TAantallen uitkomst;
        // Most tries fail on the first word; that test costs no call.
        const qint32* eerste = nullptr;
        qint32 aantalDelen = 0;
        delenVan(ander, vanaf, eerste, aantalDelen);
        const auto probeer = [&](const qint32* reeks, qint32 lengte, bool isGetal) {
            if (reeks[0] != eerste[0])
                return;
            if (const qint32 k = pastReeks(reeks, lengte, isGetal, ander, vanaf, grens))
                uitkomst.voegToe(k);
        };
        const TReeks d = boek.delenVan(een.nummers[static_cast<size_t>(x)]);
        if (d.aantal >= 2)
            probeer(boek.deelNummers() + d.begin, d.aantal, false);
        const TReeks v = boek.voluitVan(een.nummers[static_cast<size_t>(x)]);
        for (qint32 r = 0; r < v.aantal; ++r) {
            const TReeks& reeks = boek.voluitReeks(v.begin + r);
            probeer(boek.voluitNummers() + reeks.begin, reeks.aantal, false);
        }
        const qint32 g = boek.heeftCijfers(een.nummers[static_cast<size_t>(x)]) ? een.getal(x) : -1;
        if (g >= 0) {
            const TGetalInfo& info = getalInfo[static_cast<size_t>(g)];
            for (qint32 r = 0; r < info.aantalReeksen; ++r) {
                const TReeks& reeks = reeksen[static_cast<size_t>(info.eersteReeks + r)];
                probeer(reeksPool.data() + reeks.begin, reeks.aantal, true);
            }
        }
        return uitkomst;
    }

    // Transcript word i and aligned word j are the same word, each written as one.
    bool isGelijk(qint32 i, qint32 j) const {
        return tekst.nummers[static_cast<size_t>(i)] == fa.nummers[static_cast<size_t>(j)] ||
               zelfdeGetal(i, j) ||
               (heeftReeksen(tekst, i) && samenstellingen(tekst, i, fa, j, j + 1).bevat(1)) ||
               (heeftReeksen(fa, j) && samenstellingen(fa, j, tekst, i, i + 1).bevat(1));
    }

    // "1,250" and "1250": two numbers in digits with the same plain reading.
    bool zelfdeGetal(qint32 i, qint32 j) const {
        if (!boek.heeftCijfers(tekst.nummers[static_cast<size_t>(i)]) ||
            !boek.heeftCijfers(fa.nummers[static_cast<size_t>(j)]))
            return false;
        const qint32 gt = tekst.getal(i);
        const qint32 ga = fa.getal(j);
        if (gt < 0 || ga < 0)
            return false;
        const TReeks& rt =
            reeksen[static_cast<size_t>(getalInfo[static_cast<size_t>(gt)].eersteReeks)];
        const TReeks& ra =
            reeksen[static_cast<size_t>(getalInfo[static_cast<size_t>(ga)].eersteReeks)];
        return std::equal(reeksPool.begin() + rt.begin, reeksPool.begin() + rt.begin + rt.aantal,
                          reeksPool.begin() + ra.begin, reeksPool.begin() + ra.begin + ra.aantal);
    }

    // Two different words look alike when their common beginning and end together make up
    // at least half of the longer one ("house" and "hose", "*uh" and "uh").
    static bool lijkenOpElkaar(QStringView a, QStringView b) {
        const char16_t* pa = a.utf16();
        const char16_t* pb = b.utf16();
        const qsizetype korter = std::min(a.size(), b.size());
        qsizetype voor = 0;
        while (voor < korter && pa[voor] == pb[voor])
            ++voor;
        qsizetype achter = 0;
        while (achter < korter - voor && pa[a.size() - 1 - achter] == pb[b.size() - 1 - achter])
            ++achter;
        return korter > 0 && 2 * (voor + achter) >= std::max(a.size(), b.size());
    }

    bool isRun(qint32 i, qint32 j, qint32 lengte) const {
        return std::equal(tekst.nummers.begin() + i, tekst.nummers.begin() + i + lengte,
                          fa.nummers.begin() + j);
    }

    // Where the lists agree again after they differ at (i, j): the place (di, dj) from which
    // runs of equal words follow, or the two ends. Near (i, j) the nearest run of a few words
    // by di + dj is taken; a damage of a word or two ends there. When there is none, a whole
    // passage differs: see zoekVerHerstel.
    TPlek zoekHerstel(qint32 i, qint32 j) {
        const qint32 restT = tekst.aantal() - i;
        const qint32 restA = fa.aantal() - j;
        const qint32 totEinde = restT + restA;
        for (qint32 s = 1; s < std::min(kortBereik, totEinde); ++s) {
            for (qint32 di = 0; di <= s; ++di) {
                const qint32 dj = s - di;
                if (di + runKort <= restT && dj + runKort <= restA &&
                    isRun(i + di, j + dj, runKort) && heeftRuimteVoor(i, j, di, dj))
                    return TPlek{di, dj};
            }
        }
        return zoekVerHerstel(i, j);
    }

    // Whether the lists may agree again at (i + di, j + dj) after differing at (i, j): with
    // time, the di transcript words before that place need room to be said between the
    // aligned word before j and aligned word j + dj (see kostGeenRuimte). A phrase the
    // transcript says again later is no place to agree again when the words before it would
    // have to be said in no time.
    bool heeftRuimteVoor(qint32 i, qint32 j, qint32 di, qint32 dj) const {
        if (faTijden == nullptr || j == 0 || i == 0)
            return true;
        const qint64 ruimte = (*faTijden)[static_cast<size_t>(j + dj)].start -
                              (*faTijden)[static_cast<size_t>(j - 1)].eind;
        return heeftRuimte(ruimte, di);
    }

    // Far from (i, j) the nearest run may be a phrase that happens to occur on both sides, so
    // the lists are anchored as a patience diff anchors them: the runs that occur once in a
    // window of each list are paired, the longest chain of pairs that keeps its order is
    // taken, and its first pair is the place. The windows grow fourfold until the chain is
    // long enough to trust, or they hold both lists to the end.
    TPlek zoekVerHerstel(qint32 i, qint32 j) {
        const qint32 restT = tekst.aantal() - i;
        const qint32 restA = fa.aantal() - j;
        const TPlek einde{restT, restA};
        const qint32 maxDi = restT - runLang + 1;
        const qint32 maxDj = restA - runLang + 1;
        if (maxDi <= 0 || maxDj <= 0)
            return einde;
        for (qint64 venster = eersteVenster;; venster *= 4) {
            const qint32 di1 = static_cast<qint32>(std::min<qint64>(venster, maxDi));
            const qint32 dj1 = static_cast<qint32>(std::min<qint64>(venster, maxDj));
            tekstRuns.vul(tekst.nummers.data() + i, di1);
            faRuns.vul(fa.nummers.data() + j, dj1);
            paren.clear();
            for (qint32 di = 0; di < di1; ++di) {
                const quint64 h = runHash(tekst.nummers.data() + i + di, runLang);
                if (tekstRuns.enigePlek(h) != di)
                    continue;
                const qint32 dj = faRuns.enigePlek(h);
                if (dj >= 0 && isRun(i + di, j + dj, runLang) && heeftRuimteVoor(i, j, di, dj))
                    paren.push_back(TPlek{di, dj});
            }
            const bool totHetEinde = di1 == maxDi && dj1 == maxDj;
            const size_t keten = langsteKeten();
            if (keten >= minKeten || totHetEinde)
                return keten > 0 ? paren[ketenBegin] : einde;
        }
    }

    // The longest chain of paren (in order of di) whose dj rise too; its length, with the
    // index of its first pair in ketenBegin.
    size_t langsteKeten() {
        ketenEinden.clear(); // per length - 1: the pair ending the chain with the lowest dj
        ketenVorige.assign(paren.size(), -1);
        for (size_t p = 0; p < paren.size(); ++p) {
            const auto plek = std::lower_bound(
                ketenEinden.begin(), ketenEinden.end(), paren[p].dj,
                [this](qint32 e, qint32 dj) { return paren[static_cast<size_t>(e)].dj < dj; });
            if (plek != ketenEinden.begin())
                ketenVorige[p] = *std::prev(plek);
            if (plek == ketenEinden.end())
                ketenEinden.push_back(static_cast<qint32>(p));
            else
                *plek = static_cast<qint32>(p);
        }
        if (ketenEinden.empty())
            return 0;
        qint32 p = ketenEinden.back();
        while (ketenVorige[static_cast<size_t>(p)] >= 0)
            p = ketenVorige[static_cast<size_t>(p)];
        ketenBegin = static_cast<size_t>(p);
        return ketenEinden.size();
    }

    // Pairs transcript words i0 .. i1 - 1 with aligned words j0 .. j1 - 1 by the fewest
    // changes.
    void koppelStuk(qint32 i0, qint32 i1, qint32 j0, qint32 j1) {
        const qint32 n = i1 - i0;
        const qint32 m = j1 - j0;
        if (n == 0 || m == 0) {
            for (qint32 i = i0; i < i1; ++i)
                uit.push_back(TKoppelGroep{i, 1, j0, 0, TKoppelSoort::AlleenTekst});
            for (qint32 j = j0; j < j1; ++j)
                uit.push_back(TKoppelGroep{i0, 0, j, 1, TKoppelSoort::AlleenUitlijning});
            return;
        }
        if (n == 1 && m == 1) {
            // The most common stretch: one changed word.
            uit.push_back(TKoppelGroep{
                i0, 1, j0, 1, isGelijk(i0, j0) ? TKoppelSoort::Gelijk : TKoppelSoort::Vervangen});
            return;
        }
        if (qint64(n + 1) * (m + 1) > maxCellen) {
            // A few words against a long passage, as where the transcript stops before the
            // recording does: the few pair among the first words of the passage, which
            // follow on from the last words the lists agreed on; the rest stands alone.
            const qint32 kort = std::min(n, m);
            const qint64 lang = maxCellen / (kort + 1) - 1;
            if (lang >= 4 * qint64(kort)) {
                const qint32 kop = static_cast<qint32>(lang);
                if (n < m) {
                    koppelStuk(i0, i1, j0, j0 + kop);
                    koppelStuk(i1, i1, j0 + kop, j1);
                } else {
                    koppelStuk(i0, i0 + kop, j0, j1);
                    koppelStuk(i0 + kop, i1, j1, j1);
                }
                return;
            }
            // Nothing in common for a long way on both sides: pieces along the diagonal keep
            // the work and the memory in proportion to the words.
            const qint32 stukken = (std::max(n, m) + stukLengte - 1) / stukLengte;
            for (qint32 p = 0; p < stukken; ++p)
                koppelStuk(i0 + static_cast<qint32>(qint64(n) * p / stukken),
                           i0 + static_cast<qint32>(qint64(n) * (p + 1) / stukken),
                           j0 + static_cast<qint32>(qint64(m) * p / stukken),
                           j0 + static_cast<qint32>(qint64(m) * (p + 1) / stukken));
            return;
        }
        vulKosten(i0, i1, j0, j1);
        schrijfStappen(i0, j0, n, m);
    }

    // What the table of a stretch asks of each of its words, gathered once.
    struct TStukWoord {
        qint32 nummer;
        bool reeksen; // heeftReeksen
        bool cijfers; // a text with digits, which may be a number
        bool vuller;  // one of vulWoorden
        QStringView tekst;
    };

    void vulStukWoorden(const TKant& kant, qint32 van, qint32 tot, std::vector<TStukWoord>& uit) {
        uit.clear();
        for (qint32 w = van; w < tot; ++w) {
            TStukWoord woord = stukWoord(kant.nummers[static_cast<size_t>(w)]);
            woord.reeksen = heeftReeksen(kant, w);
            uit.push_back(woord);
        }
    }

    TStukWoord stukWoord(qint32 nummer) const {
        return TStukWoord{nummer, false, boek.heeftCijfers(nummer), isVuller(nummer),
                          boek.tekstVan(nummer)};
    }

    // The cost of transcript word i changed into aligned word j.
    qint32 vervangKost(const TStukWoord& t, const TStukWoord& a, qint32 i, qint32 j) const {
        const qint32 tijd = tijdKost(i, j);
        if (t.vuller || a.vuller)
            return kostVervangenVuller + tijd;
        return (lijkenOpElkaar(t.tekst, a.tekst) ? kostVervangenGelijkend : kostVervangen) + tijd;
    }

    // What time says against pairing transcript word i with aligned word j: the silences
    // before and after the aligned word against where i stands in its sentence. A word
    // across a long silence within its sentence costs more; so does one whose aligned word
    // stands with the silence on the other side of the sentence end beside it (of equal
    // words on both sides of a sentence end, "you. You", the one whose side fits pairs).
    qint32 tijdKost(qint32 i, qint32 j) const {
        if (faTijden == nullptr)
            return 0;
        const quint8 plek = zinPlekken[static_cast<size_t>(i)];
        const bool zinsbegin = (plek & zinsbeginBit) != 0;
        const bool zinseinde = (plek & zinseindeBit) != 0;
        const qint64 ervoor = stiltes[static_cast<size_t>(j)];
        const qint64 erna = stiltes[static_cast<size_t>(j) + 1];
        const bool overStilte =
            (!zinsbegin && ervoor >= langeStilte) || (!zinseinde && erna >= langeStilte);
        const bool verkeerdeKant = (zinseinde && !zinsbegin && ervoor > erna) ||
                                   (zinsbegin && !zinseinde && erna > ervoor);
        return (overStilte ? kostOverStilte : 0) + (verkeerdeKant ? kostVerkeerdeKant : 0);
    }

    // What tijdKost asks, gathered once, when the first stretch is paired: per transcript
    // word where it stands in its sentence, per aligned word the silence before it (none
    // before the first and after the last).
    void vulTijdPlekken() {
        if (faTijden == nullptr || !stiltes.empty())
            return;
        zinPlekken.resize(tekst.nummers.size());
        for (size_t i = 0; i < zinPlekken.size(); ++i)
            zinPlekken[i] =
                static_cast<quint8>((i == 0 || (*eindigtZin)[i - 1] ? zinsbeginBit : 0) |
                                    ((*eindigtZin)[i] ? zinseindeBit : 0));
        const size_t m = fa.nummers.size();
        stiltes.assign(m + 1, 0);
        for (size_t j = 1; j < m; ++j)
            stiltes[j] = (*faTijden)[j].start - (*faTijden)[j - 1].eind;
        // From one word's start to the next, pauses of langeStilte or more left out.
        qint64 som = 0;
        qint64 aantal = 0;
        for (size_t j = 1; j < m; ++j) {
            const qint64 afstand = (*faTijden)[j].start - (*faTijden)[j - 1].start;
            if (afstand > 0 && stiltes[j] < langeStilte) {
                som += afstand;
                ++aantal;
            }
        }
        faWoordAfstand = std::clamp<qint64>(aantal > 0 ? som / aantal : maxWoordDuur, minWoordDuur,
                                            2 * maxWoordDuur);
    }

    bool isVuller(qint32 n) const {
        return std::find(vullers.begin(), vullers.end(), n) != vullers.end();
    }

    void vulKosten(qint32 i0, qint32 i1, qint32 j0, qint32 j1) {
        const qint32 n = i1 - i0;
        const qint32 m = j1 - j0;
        const size_t breedte = static_cast<size_t>(m) + 1;
        kosten.assign((static_cast<size_t>(n) + 1) * breedte, oneindig);
        stappen.assign(kosten.size(), stapGeen);
        kosten[0] = 0;
        const auto duw = [&](qint32 i, qint32 j, qint64 kost, quint8 stap) {
            const size_t c = static_cast<size_t>(i) * breedte + static_cast<size_t>(j);
            if (kost < kosten[c]) {
                kosten[c] = kost;
                stappen[c] = stap;
            }
        };
        // A word left alone wins a tie with a changed word. The steps are followed back from
        // the end of the stretch, so changed words pair with the first words of the other
        // side and the words left alone come last: where the transcript stops before the
        // recording does, its last words keep the times that follow on from the words before.
        const auto duwAlleen = [&](qint32 i, qint32 j, qint64 kost, quint8 stap) {
            const size_t c = static_cast<size_t>(i) * breedte + static_cast<size_t>(j);
            if (kost <= kosten[c]) {
                kosten[c] = kost;
                stappen[c] = stap;
            }
        };
        vulStukWoorden(tekst, i0, i1, stukTekst);
        vulStukWoorden(fa, j0, j1, stukFa);
        vulTijdPlekken();
        vulStukTijden(i0, i1, j0, j1);
        for (qint32 i = 0; i <= n; ++i) {
            for (qint32 j = 0; j <= m; ++j) {
                const qint64 kost =
                    kosten[static_cast<size_t>(i) * breedte + static_cast<size_t>(j)];
                if (i < n && j < m) {
                    const TStukWoord& t = stukTekst[static_cast<size_t>(i)];
                    const TStukWoord& a = stukFa[static_cast<size_t>(j)];
                    if (t.reeksen || a.reeksen)
                        duwSamenstellingen(i0 + i, j0 + j, i1, j1, kost,
                                           [&](qint32 di, qint32 dj, qint64 k, quint8 s) {
                                               duw(i + di, j + dj, k, s);
                                           });
                    else if (t.nummer == a.nummer ||
                             (t.cijfers && a.cijfers && zelfdeGetal(i0 + i, j0 + j)))
                        duw(i + 1, j + 1,
                            kost + paarKost(i0 + i, j0 + j, 1, tijdKost(i0 + i, j0 + j)),
                            stapGelijk);
                    else
                        duw(i + 1, j + 1,
                            kost + paarKost(i0 + i, j0 + j, 1, vervangKost(t, a, i0 + i, j0 + j)),
                            stapVervangen);
                }
                if (i < n)
                    duwAlleen(i + 1, j, kost + kostEnkel * kostSchaal, stapAlleenTekst);
                if (j < m)
                    duwAlleen(i, j + 1, kost + kostEnkel * kostSchaal, stapAlleenFa);
            }
        }
    }

    // The cost of pairing transcript word i with the aligned words j .. j + faAantal - 1,
    // the words' own cost given: with time, also the room the pair leaves the stretch's
    // other transcript words, and its distance from the time the word would have.
    qint64 paarKost(qint32 i, qint32 j, qint32 faAantal, qint32 eigen) const {
        if (faTijden == nullptr)
            return eigen * kostSchaal;
        const qint32 ruimte = laatRuimte(i, j, faAantal) ? 0 : kostGeenRuimte;
        return (eigen + ruimte) * kostSchaal + afstandKost(i, j);
    }

    // Whether transcript word i on aligned words j .. j + faAantal - 1 leaves the stretch's
    // transcript words before and after it room enough between the stretch's neighbours.
    bool laatRuimte(qint32 i, qint32 j, qint32 faAantal) const {
        const TWoordTijd& eerste = (*faTijden)[static_cast<size_t>(j)];
        const TWoordTijd& laatste = (*faTijden)[static_cast<size_t>(j + faAantal - 1)];
        return (!stuk.heeftVoor || heeftRuimte(eerste.start - stuk.voor, i - stuk.i0)) &&
               (!stuk.heeftNa || heeftRuimte(stuk.na - laatste.eind, stuk.i1 - 1 - i));
    }

    qint64 afstandKost(qint32 i, qint32 j) const {
        if (stukVerwacht.empty())
            return 0;
        const qint64 afstand = std::abs((*faTijden)[static_cast<size_t>(j)].start -
                                        stukVerwacht[static_cast<size_t>(i - stuk.i0)]);
        return std::min(maxAfstand, afstand / afstandEenheid);
    }

    // The times around the stretch i0 .. i1 - 1 against j0 .. j1 - 1: where the aligned
    // words before and after it end and begin, and when each of its transcript words would
    // start if they were said evenly between them (with only one of them, one after another
    // at the aligned words' usual pace from it).
    void vulStukTijden(qint32 i0, qint32 i1, qint32 j0, qint32 j1) {
        stukVerwacht.clear();
        if (faTijden == nullptr)
            return;
        stuk.i0 = i0;
        stuk.i1 = i1;
        stuk.heeftVoor = j0 > 0;
        stuk.heeftNa = j1 < fa.aantal();
        stuk.voor = stuk.heeftVoor ? (*faTijden)[static_cast<size_t>(j0 - 1)].eind : 0;
        stuk.na = stuk.heeftNa ? (*faTijden)[static_cast<size_t>(j1)].start : 0;
        const qint64 n = i1 - i0;
        for (qint64 k = 0; k < n; ++k) {
            if (stuk.heeftVoor && stuk.heeftNa)
                stukVerwacht.push_back(stuk.voor +
                                       std::max<qint64>(0, stuk.na - stuk.voor) * k / n);
            else if (stuk.heeftVoor)
                stukVerwacht.push_back(stuk.voor + k * faWoordAfstand);
            else if (stuk.heeftNa)
                stukVerwacht.push_back(stuk.na - (n - k) * faWoordAfstand);
        }
    }

    // The steps from transcript word i and aligned word j when either is written as several
    // words on the other side: the same word 1:1 or changed, and each compound match.
    template <typename TDuw>
    void duwSamenstellingen(qint32 i, qint32 j, qint32 i1, qint32 j1, qint64 kost, TDuw duw) {
        const TAantallen alsFa =
            heeftReeksen(tekst, i) ? samenstellingen(tekst, i, fa, j, j1) : TAantallen{};
        const TAantallen alsTekst =
            heeftReeksen(fa, j) ? samenstellingen(fa, j, tekst, i, i1) : TAantallen{};
        const qint32 t = tekst.nummers[static_cast<size_t>(i)];
        const qint32 a = fa.nummers[static_cast<size_t>(j)];
        if (t == a || alsFa.bevat(1) || alsTekst.bevat(1) || zelfdeGetal(i, j))
            duw(1, 1, kost + paarKost(i, j, 1, tijdKost(i, j)), stapGelijk);
        else
            duw(1, 1, kost + paarKost(i, j, 1, vervangKost(stukWoord(t), stukWoord(a), i, j)),
                stapVervangen);
        for (int k = 0; k < alsFa.aantal; ++k) {
            const qint32 aantal = alsFa.k[static_cast<size_t>(k)];
            if (aantal >= 2)
                duw(1, aantal, kost + paarKost(i, j, aantal, 0),
                    static_cast<quint8>(stapMeerFa | aantal << 3));
        }
        for (int k = 0; k < alsTekst.aantal; ++k) {
            const qint32 aantal = alsTekst.k[static_cast<size_t>(k)];
            if (aantal >= 2)
                duw(aantal, 1, kost + paarKost(i, j, 1, 0),
                    static_cast<quint8>(stapMeerTekst | aantal << 3));
        }
    }

    // Follows the cheapest steps back from the end of the stretch and adds its groups in order.
    void schrijfStappen(qint32 i0, qint32 j0, qint32 n, qint32 m) {
        const size_t breedte = static_cast<size_t>(m) + 1;
        const size_t begin = uit.size();
        qint32 i = n;
        qint32 j = m;
        while (i > 0 || j > 0) {
            const quint8 stap = stappen[static_cast<size_t>(i) * breedte + static_cast<size_t>(j)];
            const qint32 aantal = stap >> 3;
            switch (stap & 7) {
            case stapGelijk:
            case stapVervangen:
                --i;
                --j;
                uit.push_back(TKoppelGroep{i0 + i, 1, j0 + j, 1,
                                           (stap & 7) == stapGelijk ? TKoppelSoort::Gelijk
                                                                    : TKoppelSoort::Vervangen});
                break;
            case stapMeerFa:
                --i;
                j -= aantal;
                uit.push_back(TKoppelGroep{i0 + i, 1, j0 + j, static_cast<qint16>(aantal),
                                           TKoppelSoort::Gelijk});
                break;
            case stapMeerTekst:
                i -= aantal;
                --j;
                uit.push_back(TKoppelGroep{i0 + i, static_cast<qint16>(aantal), j0 + j, 1,
                                           TKoppelSoort::Gelijk});
                break;
            case stapAlleenTekst:
                --i;
                uit.push_back(TKoppelGroep{i0 + i, 1, j0 + j, 0, TKoppelSoort::AlleenTekst});
                break;
            default:
                --j;
                uit.push_back(TKoppelGroep{i0 + i, 0, j0 + j, 1, TKoppelSoort::AlleenUitlijning});
                break;
            }
        }
        std::reverse(uit.begin() + static_cast<std::ptrdiff_t>(begin), uit.end());
    }

    TWoordenboek boek;
    const std::array<qint32, 4> schalen{boek.nummer(getalSchalen[0]), boek.nummer(getalSchalen[1]),
                                        boek.nummer(getalSchalen[2]), boek.nummer(getalSchalen[3])};
    const std::vector<qint32> vullers = nummersVan(vulWoorden);
    std::vector<quint8> getalWoorden; // per word number: a word of a number's reading
    const qint32 nummerAnd = merkGetalWoord(boek.nummer(QLatin1String("and")));
    QHash<QString, qint32> getalIndex; // a word in digits: its index in getalInfo, or -1
    std::vector<TGetalInfo> getalInfo;
    std::vector<TReeks> reeksen;
    std::vector<qint32> reeksPool;
    TRunTabel tekstRuns;
    TRunTabel faRuns;
    std::vector<TPlek> paren;
    std::vector<qint32> ketenEinden;
    std::vector<qint32> ketenVorige;
    size_t ketenBegin = 0;
    std::vector<qint64> kosten;
    std::vector<quint8> stappen;
    static constexpr quint8 zinsbeginBit = 1;
    static constexpr quint8 zinseindeBit = 2;
    std::vector<quint8> zinPlekken; // per transcript word: zinsbeginBit, zinseindeBit
    std::vector<qint64> stiltes;    // per aligned word the silence before it, and 0 at the end
    qint64 faWoordAfstand = 0;      // from a usual aligned word's start to the next one's
    // The stretch being paired: its first and last transcript word, and the times of the
    // aligned words around it.
    struct TStukRand {
        qint32 i0 = 0;
        qint32 i1 = 0;
        bool heeftVoor = false;
        bool heeftNa = false;
        qint64 voor = 0; // where the aligned word before it ends
        qint64 na = 0;   // where the aligned word after it starts
    } stuk;
    std::vector<qint64> stukVerwacht; // per transcript word of the stretch: vulStukTijden
    std::vector<TStukWoord> stukTekst;
    std::vector<TStukWoord> stukFa;
    std::vector<TKoppelGroep> uit;
};

// A QStringList and a list of views, read alike.
struct TViewLijst {
    const std::vector<QStringView>& lijst;
    qsizetype size() const { return static_cast<qsizetype>(lijst.size()); }
    QStringView at(qsizetype k) const { return lijst[static_cast<size_t>(k)]; }
};

// The scraping ends a word at every comma, so "1,250" reaches the pairing as "1," "250" and
// "$600,000" as "$600," "000". How many words from k on make up such a number, read by the
// rule that reads it in one word (heelGetalEinde): a first word of digits and a comma
// (after a currency sign), then words that each carry the number on; 1 when the words
// there are no such number. Where a word ends with a comma that the number stops at, the
// number is no number cut by the scraping: "1," "250," "and".
qsizetype getalDelenVanaf(const QStringList& woorden, qsizetype k) {
    const QString& eerste = woorden.at(k);
    if (eerste.size() < 2 || eerste.back() != QLatin1Char(','))
        return 1;
    const qsizetype begin = isMuntTeken(eerste.front()) ? 1 : 0;
    if (heelGetalEinde(eerste, begin) == begin)
        return 1;
    // The words that may hold the number: each before the last ends with a comma.
    QString samen = eerste;
    std::vector<qsizetype> woordEinden{samen.size()};
    for (qsizetype w = k + 1; w < woorden.size() && samen.back() == QLatin1Char(','); ++w) {
        samen += woorden.at(w);
        woordEinden.push_back(samen.size());
    }
    const qsizetype einde = heelGetalEinde(samen, begin);
    const auto waar = std::lower_bound(woordEinden.begin(), woordEinden.end(), einde);
    const qsizetype aantal = (waar - woordEinden.begin()) + 1;
    if (einde == begin || aantal < 2 || (einde == *waar - 1 && samen.at(einde) == QLatin1Char(',')))
        return 1;
    return aantal;
}

// The transcript's words with the numbers cut at their separators joined again; begins: per
// joined word the index of its first transcript word, and one past the last. Empty begins:
// no number was cut, the words are as they were.
QStringList getallenSamen(const QStringList& woorden, std::vector<qint32>& begins) {
    begins.clear();
    QStringList samen;
    for (qsizetype k = 0; k < woorden.size();) {
        const qsizetype delen = woorden.at(k).size() <= 5 ? getalDelenVanaf(woorden, k) : 1;
        if (delen > 1 && begins.empty()) {
            samen = woorden.mid(0, k);
            for (qsizetype b = 0; b <= k; ++b)
                begins.push_back(static_cast<qint32>(b));
            begins.pop_back();
        }
        if (!begins.empty()) {
            QString woord = woorden.at(k);
            for (qsizetype d = 1; d < delen; ++d)
                woord += woorden.at(k + d);
            samen << woord;
            begins.push_back(static_cast<qint32>(k));
        }
        k += delen;
    }
    if (!begins.empty())
        begins.push_back(static_cast<qint32>(woorden.size()));
    return samen;
}

// The groups of joined words as groups of the transcript's words: a joined number that pairs
// holds all its parts; one that does not pair, a group for each part.
std::vector<TKoppelGroep> alsTranscriptGroepen(const std::vector<TKoppelGroep>& groepen,
                                               const std::vector<qint32>& begins) {
    std::vector<TKoppelGroep> uit;
    uit.reserve(groepen.size());
    for (TKoppelGroep g : groepen) {
        const qint32 van = begins[static_cast<size_t>(g.tekstBegin)];
        const qint32 tot = begins[static_cast<size_t>(g.tekstBegin + g.tekstAantal)];
        g.tekstBegin = van;
        g.tekstAantal = static_cast<qint16>(tot - van);
        if (g.soort == TKoppelSoort::Gelijk || g.tekstAantal <= 1) {
            uit.push_back(g);
            continue;
        }
        // A changed or lone number: its first part takes what the group held.
        uit.push_back(TKoppelGroep{van, 1, g.faBegin, g.faAantal, g.soort});
        for (qint32 t = van + 1; t < tot; ++t)
            uit.push_back(TKoppelGroep{t, 1, g.faBegin + g.faAantal, 0, TKoppelSoort::AlleenTekst});
    }
    return uit;
}

template <typename TFaWoorden>
std::vector<TKoppelGroep> koppel(const QStringList& tekstWoorden, const TFaWoorden& faWoorden,
                                 const std::vector<TWoordTijd>* faTijden = nullptr,
                                 const std::vector<bool>* eindigtZin = nullptr) {
    std::vector<qint32> begins;
    const QStringList samen = getallenSamen(tekstWoorden, begins);
    const QStringList& woorden = begins.empty() ? tekstWoorden : samen;
    std::vector<bool> samenEinden;
    if (eindigtZin != nullptr && !begins.empty()) {
        for (size_t w = 0; w + 1 < begins.size(); ++w)
            samenEinden.push_back((*eindigtZin)[static_cast<size_t>(begins[w + 1] - 1)]);
        eindigtZin = &samenEinden;
    }
    TKoppelaar koppelaar;
    koppelaar.faTijden = faTijden;
    koppelaar.eindigtZin = eindigtZin;
    koppelaar.lees(woorden, koppelaar.tekst);
    koppelaar.lees(faWoorden, koppelaar.fa);
    std::vector<TKoppelGroep> groepen = koppelaar.koppel();
    return begins.empty() ? groepen : alsTranscriptGroepen(groepen, begins);
}

// ---- Times ------------------------------------------------------------------------------

// Part k of aantal equal parts of [start, eind].
TWoordTijd deel(qint64 start, qint64 eind, qint64 k, qint64 aantal) {
    if (aantal == 1)
        return TWoordTijd{start, std::max(start, eind)};
    const qint64 lengte = std::max<qint64>(0, eind - start);
    return TWoordTijd{start + deelVan(lengte, k, aantal), start + deelVan(lengte, k + 1, aantal)};
}

void verdeel(std::vector<TWoordTijd>& tijden, qint32 van, qint32 tot, qint64 start, qint64 eind) {
    for (qint32 k = van; k < tot; ++k)
        tijden[static_cast<size_t>(k)] = deel(start, eind, k - van, tot - van);
}

// The shortest time a word is given where there is time: one frame at 25 frames a second.
constexpr qint64 eenBeeld = 40; // ms

// The words van .. tot - 1 one after another from start on, each duur long.
void naElkaar(std::vector<TWoordTijd>& tijden, qint32 van, qint32 tot, qint64 start, qint64 duur) {
    for (qint32 k = van; k < tot; ++k)
        tijden[static_cast<size_t>(k)] =
            TWoordTijd{start + (k - van) * duur, start + (k - van + 1) * duur};
}

// The paired word w shares its own time with the unpaired words van .. tot - 1 beside it
// (before it when tot == w, after it when van == w + 1), in equal parts.
void deelMet(std::vector<TWoordTijd>& tijden, qint32 w, qint32 van, qint32 tot) {
    const TWoordTijd eigen = tijden[static_cast<size_t>(w)];
    const qint32 eerste = std::min(w, van);
    const qint32 laatste = std::max(w + 1, tot);
    verdeel(tijden, eerste, laatste, eigen.start, eigen.eind);
}

// How the speaker speaks, from the words paired one to one: a usual word's time, and between
// two of them heard as written the usual silence within a sentence, after a comma, and
// between a sentence and the next (silences of langeStilte or more are left out: no speaker
// pauses that long between two words).
struct TTempo {
    qint64 woord = 0;
    qint64 tussen = 0;
    qint64 naKomma = 0;
    qint64 naZin = 0;
    const QStringList* woorden = nullptr; // none: no commas known
};

bool eindigtMetKomma(const QString& woord) {
    return woord.endsWith(QLatin1Char(','));
}

// The silence after transcript word k.
qint64 stilteNa(const TTempo& tempo, const std::vector<bool>& eindigtZin, qint32 k) {
    if (eindigtZin[static_cast<size_t>(k)])
        return tempo.naZin;
    return tempo.woorden != nullptr && eindigtMetKomma(tempo.woorden->at(k)) ? tempo.naKomma
                                                                             : tempo.tussen;
}

// Where words not heard were said: from start on, one after another, each a usual word's
// time with its silence after it (stilteNa), all scaled by deel / geheel so that they
// fit where the silence is shorter. Gives where the last word's silence ends.
qint64 spreek(std::vector<TWoordTijd>& tijden, const std::vector<bool>& eindigtZin, qint32 van,
              qint32 tot, qint64 start, const TTempo& tempo, qint64 deel, qint64 geheel) {
    qint64 tijd = start;
    for (qint32 k = van; k < tot; ++k) {
        tijden[static_cast<size_t>(k)] = TWoordTijd{tijd, tijd + tempo.woord * deel / geheel};
        tijd = tijden[static_cast<size_t>(k)].eind + stilteNa(tempo, eindigtZin, k) * deel / geheel;
    }
    return tijd;
}

// The time spreek takes for the words van .. tot - 1 unscaled.
qint64 spreekDuur(const std::vector<bool>& eindigtZin, qint32 van, qint32 tot,
                  const TTempo& tempo) {
    qint64 duur = 0;
    for (qint32 k = van; k < tot; ++k)
        duur += tempo.woord + stilteNa(tempo, eindigtZin, k);
    return duur;
}

// Times for the transcript words van .. tot - 1, none of them paired, between the paired
// words van - 1 and tot (when there are such words).
void verdeelOngepaard(std::vector<TWoordTijd>& tijden, const std::vector<bool>& eindigtZin,
                      qint32 van, qint32 tot, const TTempo& tempo) {
    const qint64 duur = tempo.woord;
    const qint32 n = static_cast<qint32>(tijden.size());
    const bool heeftVorige = van > 0;
    const bool heeftVolgende = tot < n;
    const qint64 vorigEinde = heeftVorige     ? tijden[static_cast<size_t>(van - 1)].eind
                              : heeftVolgende ? tijden[static_cast<size_t>(tot)].start
                                              : 0;
    const qint64 volgendBegin = heeftVolgende ? tijden[static_cast<size_t>(tot)].start : vorigEinde;
    // The words up to the first sentence end belong to the paired word before them; those
    // after the last sentence end (counting the paired word before) to the one after them.
    qint32 eersteEinde = -1;
    qint32 laatsteEinde = -1;
    for (qint32 k = std::max(van - 1, 0); k < tot; ++k) {
        if (!eindigtZin[static_cast<size_t>(k)])
            continue;
        if (k >= van && eersteEinde < 0)
            eersteEinde = k;
        laatsteEinde = k;
    }
    const qint64 stilte = std::max<qint64>(0, volgendBegin - vorigEinde);
    if (heeftVorige && heeftVolgende && laatsteEinde < 0) {
        // Within a sentence: spread over the silence, but no word longer than a usual word.
        const qint64 elk = stilte / (tot - van);
        if (elk < eenBeeld) // no room: the words share their neighbours' time
            verdeel(tijden, van - 1, tot + 1, tijden[static_cast<size_t>(van - 1)].start,
                    tijden[static_cast<size_t>(tot)].eind);
        else if (elk <= duur)
            verdeel(tijden, van, tot, vorigEinde, volgendBegin);
        else
            naElkaar(tijden, van, tot, vorigEinde, duur);
        return;
    }
    const bool vorigeSluitZin = heeftVorige && eindigtZin[static_cast<size_t>(van - 1)];
    const qint32 kopEinde = !heeftVorige || vorigeSluitZin ? van
                            : eersteEinde >= 0             ? eersteEinde + 1
                                                           : tot;
    const qint32 staartBegin = !heeftVolgende ? tot : laatsteEinde >= 0 ? laatsteEinde + 1 : van;
    const qint32 aantal = tot - van;
    if (heeftVorige && heeftVolgende && stilte < aantal * eenBeeld) {
        // No room in the silence: the words of a sentence share its paired word's time.
        verdeel(tijden, kopEinde, staartBegin, vorigEinde, volgendBegin);
        if (kopEinde > van)
            deelMet(tijden, van - 1, van, kopEinde);
        if (staartBegin < tot)
            deelMet(tijden, tot, staartBegin, tot);
        return;
    }
    if (!heeftVorige && !heeftVolgende) { // nothing paired: no time to give
        verdeel(tijden, van, tot, 0, 0);
        return;
    }
    if (!heeftVorige) { // before the first paired word, ending where it starts
        const qint64 elk = std::min(duur, volgendBegin / aantal);
        if (elk < eenBeeld)
            deelMet(tijden, tot, van, tot);
        else
            naElkaar(tijden, van, tot, volgendBegin - aantal * elk, elk);
        return;
    }
    // Said as the speaker speaks, as far as the silence has room for all of them: the head
    // and the sentences between after the word before (after a sentence's silence where it
    // ends one), the tail before the word after.
    const qint64 voorAf = vorigeSluitZin ? tempo.naZin : tempo.tussen;
    const qint64 nodig = voorAf + spreekDuur(eindigtZin, van, tot, tempo);
    const qint64 deel = heeftVolgende ? std::min(stilte, nodig) : nodig;
    spreek(tijden, eindigtZin, van, staartBegin, vorigEinde + voorAf * deel / nodig, tempo, deel,
           nodig);
    const qint64 staart = spreekDuur(eindigtZin, staartBegin, tot, tempo) * deel / nodig;
    spreek(tijden, eindigtZin, staartBegin, tot, volgendBegin - staart, tempo, deel, nodig);
}

// Words left of no length where their aligned words overlap (a filler heard over the end of
// the word before) or had none: each run of them takes usual words' time from the silence
// after it, up to where the next word starts, or, where that has less than a frame for
// each, shares the time of the word before and after it in its sentence with them.
void geefTijdZonderLengte(std::vector<TWoordTijd>& tijden, const std::vector<bool>& eindigtZin,
                          qint64 duur) {
    const qint32 n = static_cast<qint32>(tijden.size());
    const auto zonderLengte = [&](qint32 k) {
        return tijden[static_cast<size_t>(k)].eind <= tijden[static_cast<size_t>(k)].start;
    };
    for (qint32 van = 0; van < n; ++van) {
        if (!zonderLengte(van))
            continue;
        // A run of them at one place; a word of no length further on keeps its own start.
        qint32 tot = van + 1;
        while (tot < n && zonderLengte(tot) &&
               tijden[static_cast<size_t>(tot)].start == tijden[static_cast<size_t>(van)].start)
            ++tot;
        const qint64 aantal = tot - van;
        const qint64 start = tijden[static_cast<size_t>(van)].start;
        const bool heeftVolgende = tot < n;
        if (!heeftVolgende && van == 0) // nothing has time: none to give
            break;
        const qint64 ruimte =
            heeftVolgende ? tijden[static_cast<size_t>(tot)].start - start : aantal * duur;
        if (ruimte >= aantal * eenBeeld) {
            naElkaar(tijden, van, tot, start, std::min(duur, ruimte / aantal));
        } else {
            // The word before and the word after, within the sentence, share their time.
            const qint32 eerste =
                van > 0 && !eindigtZin[static_cast<size_t>(van - 1)] ? van - 1 : van;
            const qint32 laatste =
                heeftVolgende && !eindigtZin[static_cast<size_t>(tot - 1)] ? tot + 1 : tot;
            const qint64 begin = tijden[static_cast<size_t>(eerste)].start;
            const qint64 eind = tijden[static_cast<size_t>(laatste - 1)].eind;
            if (eind - begin >= (laatste - eerste) * eenBeeld)
                verdeel(tijden, eerste, laatste, begin, eind);
        }
        van = tot - 1;
    }
}

// The speaker's tempo (TTempo) from the words paired one to one, in one pass over the
// groups: a usual word's time within bounds and the mean silences.
TTempo tempoVan(const std::vector<TKoppelGroep>& groepen, const std::vector<TWoordTijd>& faTijden,
                const std::vector<bool>& eindigtZin, const QStringList* woorden) {
    TTempo tempo;
    tempo.woorden = woorden;
    qint64 duurSom = 0;
    qint64 duurAantal = 0;
    qint64 stilteSom[3] = {0, 0, 0}; // within a sentence, after a comma, after a sentence end
    qint64 stilteAantal[3] = {0, 0, 0};
    for (size_t k = 0; k < groepen.size(); ++k) {
        const TKoppelGroep& g = groepen[k];
        if (g.tekstAantal != 1 || g.faAantal != 1)
            continue;
        const TWoordTijd& t = faTijden[static_cast<size_t>(g.faBegin)];
        duurSom += std::max<qint64>(0, t.eind - t.start);
        ++duurAantal;
        if (k + 1 == groepen.size())
            continue;
        // Silences only between words heard as written: a changed word may be another word.
        const TKoppelGroep& h = groepen[k + 1];
        if (g.soort != TKoppelSoort::Gelijk || h.soort != TKoppelSoort::Gelijk ||
            h.tekstAantal != 1 || h.faAantal != 1)
            continue;
        const qint64 stilte = faTijden[static_cast<size_t>(h.faBegin)].start - t.eind;
        if (stilte < 0 || stilte >= langeStilte)
            continue;
        const size_t soort = eindigtZin[static_cast<size_t>(g.tekstBegin)]                      ? 2
                             : woorden != nullptr && eindigtMetKomma(woorden->at(g.tekstBegin)) ? 1
                                                                                                : 0;
        stilteSom[soort] += stilte;
        ++stilteAantal[soort];
    }
    const auto gemiddeld = [&](size_t soort) {
        return stilteAantal[soort] > 0 ? stilteSom[soort] / stilteAantal[soort] : 0;
    };
    tempo.woord = std::clamp<qint64>(duurAantal > 0 ? duurSom / duurAantal : maxWoordDuur,
                                     minWoordDuur, maxWoordDuur);
    tempo.tussen = gemiddeld(0);
    // Without a comma heard, a comma's silence is taken as a word's.
    tempo.naKomma = stilteAantal[1] > 0 ? gemiddeld(1) : tempo.tussen;
    tempo.naZin = gemiddeld(2);
    return tempo;
}

// The times of koppelTijden; woorden: the transcript's words, or none.
std::vector<TWoordTijd> tijdenVan(const std::vector<TKoppelGroep>& groepen,
                                  const std::vector<TWoordTijd>& faTijden,
                                  const std::vector<bool>& eindigtZin, const QStringList* woorden) {
    const qint32 n = static_cast<qint32>(eindigtZin.size());
    std::vector<TWoordTijd> tijden(static_cast<size_t>(n));
    std::vector<bool> gepaard(static_cast<size_t>(n), false);
    for (const TKoppelGroep& g : groepen) {
        if (g.tekstAantal == 0 || g.faAantal == 0)
            continue;
        const qint64 start = faTijden[static_cast<size_t>(g.faBegin)].start;
        const qint64 eind = faTijden[static_cast<size_t>(g.faBegin + g.faAantal - 1)].eind;
        verdeel(tijden, g.tekstBegin, g.tekstBegin + g.tekstAantal, start, eind);
        for (qint32 k = g.tekstBegin; k < g.tekstBegin + g.tekstAantal; ++k)
            gepaard[static_cast<size_t>(k)] = true;
    }
    const TTempo tempo = tempoVan(groepen, faTijden, eindigtZin, woorden);
    const qint64 duur = tempo.woord;
    for (qint32 i = 0; i < n;) {
        if (gepaard[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        qint32 tot = i;
        while (tot < n && !gepaard[static_cast<size_t>(tot)])
            ++tot;
        verdeelOngepaard(tijden, eindigtZin, i, tot, tempo);
        i = tot;
    }
    for (size_t k = 0; k < tijden.size(); ++k) {
        if (k > 0)
            tijden[k].start = std::max(tijden[k].start, tijden[k - 1].eind);
        tijden[k].eind = std::max(tijden[k].eind, tijden[k].start);
    }
    geefTijdZonderLengte(tijden, eindigtZin, duur);
    return tijden;
}

} // namespace

QStringView schoonWoordIn(QStringView woord, std::u16string& buffer) {
    return isAlSchoon(woord) ? woord : schoonMaken(woord, buffer);
}

std::vector<TKoppelGroep> koppelWoorden(const QStringList& tekstWoorden,
                                        const std::vector<QStringView>& faWoorden) {
    return koppel(tekstWoorden, TViewLijst{faWoorden});
}

std::vector<TKoppelGroep> koppelWoorden(const QStringList& tekstWoorden,
                                        const QStringList& faWoorden) {
    return koppel(tekstWoorden, faWoorden);
}

std::vector<TKoppelGroep> koppelWoorden(const QStringList& tekstWoorden,
                                        const std::vector<QStringView>& faWoorden,
                                        const std::vector<TWoordTijd>& faTijden,
                                        const std::vector<bool>& eindigtZin) {
    return koppel(tekstWoorden, TViewLijst{faWoorden}, &faTijden, &eindigtZin);
}

std::vector<TWoordTijd> koppelTijden(const std::vector<TKoppelGroep>& groepen,
                                     const std::vector<TWoordTijd>& faTijden,
                                     const std::vector<bool>& eindigtZin) {
    return tijdenVan(groepen, faTijden, eindigtZin, nullptr);
}

std::vector<TWoordTijd> koppelTijden(const std::vector<TKoppelGroep>& groepen,
                                     const std::vector<TWoordTijd>& faTijden,
                                     const std::vector<bool>& eindigtZin,
                                     const QStringList& woorden) {
    return tijdenVan(groepen, faTijden, eindigtZin, &woorden);
}

bool sluitZin(QStringView woord) {
    if (woord.isEmpty())
        return false;
    return tekst::isZinseinde(woord.back());
}

std::vector<bool> zinseinden(const QStringList& woorden) {
    std::vector<bool> uit;
    uit.reserve(static_cast<size_t>(woorden.size()));
    for (const QString& woord : woorden)
        uit.push_back(sluitZin(woord));
    return uit;
}

QString koppelSoortNaam(TKoppelSoort soort) {
    switch (soort) {
    case TKoppelSoort::Gelijk:
        return QStringLiteral("matched");
    case TKoppelSoort::Vervangen:
        return QStringLiteral("substituted");
    case TKoppelSoort::AlleenTekst:
        return QStringLiteral("no aligned word");
    case TKoppelSoort::AlleenUitlijning:
        break;
    }
    return QStringLiteral("no transcript word");
}
