// Reduces the lines of a transcript to words and speaker markers.
#include "workflow/uTranscriptScraper.h"

#include "model/uSchrift.h"
#include "model/uTekst.h"
#include "workflow/uSprekerMarker.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::u16string_view alsView(QStringView s) {
    return {s.utf16(), static_cast<size_t>(s.size())};
}

// A line's text goes through its replacements in two buffers that every line of a
// transcript reuses: scraping many lines allocates no text per line. In order, each acting
// on what the one before left: " ," becomes ", ", then "," becomes ", "; the double quotes
// (straight and curly) become spaces; " \u2013 ", "\u2013 " and " \u2013" become " ", then
// the same for "-"; "/" becomes a space. Each replaces every occurrence found left to right
// without overlap, as QString::replace does.
class TSchoonmaker {
public:
    // The trimmed line without a first comma, with the replacements done up to the slash:
    // still to be trimmed, its runs of spaces still to be made one, each "/" still to become
    // a space.
    std::u16string_view vervangen(QStringView regel) {
        std::u16string_view t = alsView(tekst::trim(regel));
        if (!t.empty() && t.front() == u',')
            t.remove_prefix(1);
        bool streep = false;
        t = kommasEnAanhalingstekens(t, streep);
        if (!streep)
            return t;
        t = streepRegels(t, u'\u2013');
        return streepRegels(t, u'-');
    }

private:
    // The comma and quote replacements in one pass: a space before a comma cannot be part
    // of another " ," match, so each " ," gives ",  " and every other comma ", "; a quote is
    // no part of a comma match, so it can become a space as it is copied. streep: whether
    // the line holds a dash, for which the dash rules are worth a look.
    std::u16string_view kommasEnAanhalingstekens(std::u16string_view t, bool& streep) {
        char16_t* uit = ruimte(2 * t.size() + 1);
        size_t n = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            const char16_t c = t[i];
            // Letters and digits, most of a line, lie above the comma and below the en dash
            // and the curly quotes; between those only the hyphen asks for more.
            if (c > u',' && c < u'\u2013' && c != u'-') {
                uit[n++] = c;
            } else if (c == u' ' && i + 1 < t.size() && t[i + 1] == u',') {
                uit[n++] = u',';
                uit[n++] = u' ';
                uit[n++] = u' ';
                ++i;
            } else if (c == u',') {
                uit[n++] = u',';
                uit[n++] = u' ';
            } else if (c == u'"' || c == u'\u201C' || c == u'\u201D') {
                uit[n++] = u' ';
            } else {
                streep = streep || c == u'-' || c == u'\u2013';
                uit[n++] = c;
            }
        }
        return klaar(n);
    }

    // The three rules of a dash. They change nothing where no such dash stands beside a
    // space, as in most lines ("grown-up").
    std::u16string_view streepRegels(std::u16string_view t, char16_t streep) {
        if (!streepBijSpatie(t, streep))
            return t;
        const char16_t beide[] = {u' ', streep, u' '};
        const char16_t ervoor[] = {streep, u' '};
        const char16_t erna[] = {u' ', streep};
        t = vervang(t, std::u16string_view(beide, 3), 1);
        t = vervang(t, std::u16string_view(ervoor, 2), 0);
        return vervang(t, std::u16string_view(erna, 2), 1);
    }

    static bool streepBijSpatie(std::u16string_view t, char16_t streep) {
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == streep &&
                ((i > 0 && t[i - 1] == u' ') || (i + 1 < t.size() && t[i + 1] == u' ')))
                return true;
        }
        return false;
    }

    // Every occurrence of zoek, found left to right without overlap, replaced by one space;
    // t itself when there is none. zoek holds its one dash at index streepPlek: the search
    // goes from dash to dash, as the dash is rarer than the space.
    std::u16string_view vervang(std::u16string_view t, std::u16string_view zoek,
                                size_t streepPlek) {
        const char16_t streep = zoek[streepPlek];
        char16_t* uit = nullptr;
        size_t n = 0;
        size_t i = 0; // where the text after the last occurrence begins
        for (size_t plek = t.find(streep, streepPlek); plek != std::u16string_view::npos;
             plek = t.find(streep, plek + 1)) {
            const size_t begin = plek - streepPlek;
            if (begin < i || t.compare(begin, zoek.size(), zoek) != 0)
                continue;
            if (uit == nullptr)
                uit = ruimte(t.size());
            t.copy(uit + n, begin - i, i);
            n += begin - i;
            uit[n++] = u' ';
            i = begin + zoek.size();
        }
        if (uit == nullptr)
            return t;
        t.copy(uit + n, t.size() - i, i);
        return klaar(n + t.size() - i);
    }

    // Room for at least this many characters in the buffer the next pass writes; the
    // buffers only grow, so after the longest line no pass allocates.
    char16_t* ruimte(size_t tekens) {
        volgende = 1 - volgende;
        std::u16string& buffer = werk[static_cast<size_t>(volgende)];
        if (buffer.size() < tekens)
            buffer.resize(tekens);
        return buffer.data();
    }
    std::u16string_view klaar(size_t tekens) const {
        return {werk[static_cast<size_t>(volgende)].data(), tekens};
    }

    std::array<std::u16string, 2> werk;
    int volgende = 0;
};

// The last replacement: "/" becomes a space.
char16_t naSchuin(char16_t c) {
    return c == u'/' ? u' ' : c;
}

// The part of t that trimming leaves once each "/" is a space: characters of code 32 or
// below go at both ends.
std::u16string_view getrimd(std::u16string_view t) {
    while (!t.empty() && naSchuin(t.front()) <= u' ')
        t.remove_prefix(1);
    while (!t.empty() && naSchuin(t.back()) <= u' ')
        t.remove_suffix(1);
    return t;
}

// FNV-1a over the code units, worked out as the words are split off: words are short, and
// the table only needs a spread.
const size_t hashBegin = 14695981039346656037ULL;
size_t hashVerder(size_t h, char16_t c) {
    return (h ^ c) * 1099511628211ULL;
}

// Whether the texts are the same; compared in place, as the words are a few letters long.
bool zelfdeTekens(const QString& woord, std::u16string_view tekens) {
    if (static_cast<size_t>(woord.size()) != tekens.size())
        return false;
    const QChar* w = woord.constData();
    for (size_t i = 0; i < tekens.size(); ++i) {
        if (w[i].unicode() != tekens[i])
            return false;
    }
    return true;
}

// One text per distinct word: a transcript repeats its words, and each repeat shares the
// text of the first (implicit sharing) instead of allocating a text of its own. An open
// table (linear probing, at most half full) in one array: no allocation per distinct word
// beside its text. Words are numbered in the order they first occur.
class TWoordVoorraad {
public:
    // hash: that of hashVerder over the word's characters.
    quint32 nummer(std::u16string_view tekens, size_t hash) {
        if (2 * (verschillend.size() + 1) > plaatsen.size())
            groei();
        size_t i = hash & (plaatsen.size() - 1);
        while (plaatsen[i].nummer != geenWoord) {
            if (plaatsen[i].hash == hash && zelfdeTekens(woord(plaatsen[i].nummer), tekens))
                return plaatsen[i].nummer;
            i = (i + 1) & (plaatsen.size() - 1);
        }
        plaatsen[i] = {hash, static_cast<quint32>(verschillend.size())};
        verschillend.emplace_back(reinterpret_cast<const QChar*>(tekens.data()),
                                  static_cast<qsizetype>(tekens.size()));
        return plaatsen[i].nummer;
    }
    const QString& woord(quint32 n) const { return verschillend[n]; }

private:
    static constexpr quint32 geenWoord = 0xFFFFFFFF; // a free place
    struct TPlaats {
        size_t hash = 0;
        quint32 nummer = geenWoord;
    };

    void groei() {
        std::vector<TPlaats> oud(std::max<size_t>(64, 2 * plaatsen.size()));
        oud.swap(plaatsen);
        for (const TPlaats& p : oud) {
            if (p.nummer == geenWoord)
                continue;
            size_t i = p.hash & (plaatsen.size() - 1);
            while (plaatsen[i].nummer != geenWoord)
                i = (i + 1) & (plaatsen.size() - 1);
            plaatsen[i] = p;
        }
    }

    std::vector<TPlaats> plaatsen;
    std::vector<QString> verschillend;
};

size_t hashVan(std::u16string_view tekens) {
    size_t hash = hashBegin;
    for (const char16_t c : tekens)
        hash = hashVerder(hash, c);
    return hash;
}

// Appends the numbers of the runs of characters other than the space (each "/" one): after
// trimming and with every run of spaces made one, the parts between single spaces. A part
// written without spaces (Chinese, Japanese, Thai) gives its units instead: one per
// character of such a script, so that they pair with aligned words however the recogniser
// cut them.
void voegWoordenToe(std::u16string_view t, TWoordVoorraad& voorraad,
                    std::vector<quint32>& volgorde) {
    size_t begin = 0;
    size_t hash = hashBegin;
    bool misschienZonderSpaties = false; // a character at or above U+0E00
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && naSchuin(t[i]) != u' ') {
            hash = hashVerder(hash, t[i]);
            misschienZonderSpaties = misschienZonderSpaties || t[i] >= u'\u0E00';
            continue;
        }
        if (i > begin) {
            const std::u16string_view woord = t.substr(begin, i - begin);
            const QStringView alsTekst(woord.data(), static_cast<qsizetype>(woord.size()));
            if (misschienZonderSpaties && schrift::heeftZonderSpaties(alsTekst)) {
                for (const QStringView eenheid :
                     schrift::eenheden(alsTekst, schrift::TEenheden::PerTeken)) {
                    const std::u16string_view e = alsView(eenheid);
                    volgorde.push_back(voorraad.nummer(e, hashVan(e)));
                }
            } else {
                volgorde.push_back(voorraad.nummer(woord, hash));
            }
        }
        begin = i + 1;
        hash = hashBegin;
        misschienZonderSpaties = false;
    }
}

// As QString::startsWith, compared in place: three tests a line.
bool begintMet(const QString& tekst, QStringView begin) {
    return !begin.isEmpty() && tekst.size() >= begin.size() &&
           std::equal(begin.begin(), begin.end(), tekst.begin());
}

} // namespace

qsizetype labelEinde(const QString& labelRegel) {
    const qsizetype haak = labelRegel.indexOf(QLatin1Char(']'));
    if (haak < 0)
        return labelRegel.size();
    for (qsizetype i = haak + 1; i < labelRegel.size(); ++i) {
        if (labelRegel.at(i).unicode() > u' ')
            return haak + 1;
    }
    return labelRegel.size();
}

QString schoonTekstregel(const QString& regel) {
    TSchoonmaker schoonmaker;
    const std::u16string_view t = getrimd(schoonmaker.vervangen(regel));
    QString schoon;
    schoon.reserve(static_cast<qsizetype>(t.size()));
    for (const char16_t c : t) {
        const char16_t teken = naSchuin(c);
        if (teken == u' ' && schoon.back() == QLatin1Char(' '))
            continue;
        schoon += QChar(teken);
    }
    return schoon;
}

namespace {

// The text of a line after its labels: text typed after a label on the same line is spoken
// after it, and it may begin with another label ("[StartTime: 0 ms][Speaker: SP_1 - A]
// Hello."). bijSpreker gets each speaker label.
template <typename F>
QString tekstNaLabels(const QString& regel, const QString& speakerID, F&& bijSpreker) {
    const QStringView startTijd = u"[StartTime:";
    const QStringView eindTijd = u"[EndTime:";
    QString t = tekst::trim(regel);
    for (;;) {
        const bool spreker = begintMet(t, speakerID);
        if (!spreker && !begintMet(t, startTijd) && !begintMet(t, eindTijd))
            break;
        const qsizetype haakEinde = labelEinde(t);
        if (spreker)
            bijSpreker(t.left(haakEinde));
        t = haakEinde < t.size() ? tekst::trim(t.mid(haakEinde)) : QString();
    }
    return t;
}

// The units that scraping makes of a word between spaces: none for a word of no script
// written without spaces, which stays one word.
std::vector<QStringView> eenhedenVan(QStringView woord) {
    if (!schrift::heeftZonderSpaties(woord))
        return {};
    return schrift::eenheden(woord, schrift::TEenheden::PerTeken);
}

// The written forms of one line's cleaned words (see geschrevenWoorden); false when a
// cleaned word is not found in the line. The cleaning only drops characters, turns them
// into spaces and moves a comma before a space, so each word's characters stand in the line
// in order: the stretches between spaces that hold a word's first and last character are
// the words' written text.
bool voegGeschrevenToe(const QString& t, QStringList& uit) {
    struct TStuk {
        qsizetype begin, einde;
    };
    std::vector<TStuk> stukken;
    for (qsizetype i = 0; i < t.size();) {
        if (t.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const qsizetype begin = i;
        while (i < t.size() && t.at(i) != QLatin1Char(' '))
            ++i;
        stukken.push_back({begin, i});
    }
    const auto stukVan = [&stukken](qsizetype plek) {
        size_t k = 0;
        while (k + 1 < stukken.size() && stukken[k + 1].begin <= plek)
            ++k;
        return k;
    };
    // Per word, the stretches its first and last character stand in.
    const QStringList schoon = schoonTekstregel(t).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<std::pair<size_t, size_t>> bereik;
    qsizetype plek = 0;
    for (const QString& woord : schoon) {
        std::pair<size_t, size_t> stuk{0, 0};
        for (qsizetype c = 0; c < woord.size(); ++c) {
            while (plek < t.size() && t.at(plek) != woord.at(c))
                ++plek;
            if (plek == t.size())
                return false;
            (c == 0 ? stuk.first : stuk.second) = stukVan(plek);
            if (c == 0)
                stuk.second = stuk.first;
            ++plek;
        }
        bereik.push_back(stuk);
    }
    // Runs of words over the same stretches; stretches without a word join the run before
    // them (the first run takes those before it).
    for (size_t w = 0; w < bereik.size();) {
        size_t laatste = w;
        size_t totStuk = bereik[w].second;
        while (laatste + 1 < bereik.size() && bereik[laatste + 1].first <= totStuk) {
            ++laatste;
            totStuk = std::max(totStuk, bereik[laatste].second);
        }
        const size_t vanStuk = w == 0 ? 0 : bereik[w].first;
        if (laatste + 1 == bereik.size())
            totStuk = stukken.size() - 1;
        else
            totStuk = bereik[laatste + 1].first - 1;
        // A word written without spaces was scraped as its units: one entry each. Alone in
        // its run it is written as its units are; in a run with others the run's written
        // text goes on its last unit, as on a run's last word.
        const std::vector<QStringView> losseEenheden =
            laatste == w ? eenhedenVan(schoon.at(static_cast<qsizetype>(w)))
                         : std::vector<QStringView>();
        if (losseEenheden.size() > 1) {
            for (const QStringView eenheid : losseEenheden)
                uit.append(eenheid.toString());
            w = laatste + 1;
            continue;
        }
        size_t aantal = 0;
        for (size_t k = w; k <= laatste; ++k)
            aantal += std::max<size_t>(1, eenhedenVan(schoon.at(static_cast<qsizetype>(k))).size());
        for (size_t k = 1; k < aantal; ++k)
            uit.append(QString());
        const qsizetype van = stukken[vanStuk].begin;
        uit.append(t.mid(van, stukken[totStuk].einde - van).simplified());
        w = laatste + 1;
    }
    return true;
}

} // namespace

QStringList geschrevenWoorden(const QStringList& regels, const QString& speakerID) {
    QStringList uit;
    for (const QString& regel : regels) {
        const QString t = tekstNaLabels(regel, speakerID, [](QStringView) {});
        if (!t.isEmpty() && !voegGeschrevenToe(t, uit))
            return QStringList();
    }
    return uit;
}

void schraapRegels(const QStringList& regels, const QString& speakerID, QStringList& woorden,
                   QStringList& sprekers) {
    TSchoonmaker schoonmaker;
    TWoordVoorraad voorraad;
    // The words as numbers first: the list of texts is then made at its exact size, without
    // growing as it is filled.
    std::vector<quint32> volgorde;
    for (const QString& regel : regels) {
        const QString t = tekstNaLabels(regel, speakerID, [&](QStringView label) {
            const qsizetype aantal = woorden.size() + static_cast<qsizetype>(volgorde.size());
            sprekers.append(sprekerMarker(aantal, label));
        });
        if (t.isEmpty())
            continue;
        voegWoordenToe(getrimd(schoonmaker.vervangen(t)), voorraad, volgorde);
    }
    // Made at once and filled through its data: an append per word costs a call and the
    // list's checks each time.
    const qsizetype eerste = woorden.size();
    woorden.resize(eerste + static_cast<qsizetype>(volgorde.size()));
    QString* uit = woorden.data() + eerste;
    for (const quint32 n : volgorde)
        *uit++ = voorraad.woord(n);
}
