// Scripts written without spaces between their words: characters, units and line breaks.
#include "model/uSchrift.h"

#include <QTextBoundaryFinder>

namespace schrift {

namespace {

// The full-width forms and the CJK signs that stand in such text; QChar gives them the
// common script, as Latin punctuation has.
bool isOostAziatischTeken(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || // CJK symbols and punctuation
           c == 0x30FB || c == 0x30FC ||   // katakana middle dot, prolonged sound mark
           (c >= 0x3200 && c <= 0x33FF) || // enclosed CJK letters, CJK compatibility
           (c >= 0xFE30 && c <= 0xFE4F) || // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) || // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6);
}

bool isPerTekenSchrift(QChar::Script s) {
    // Hangul is in neither this list nor the next, so its syllables are gathered into whole runs
    // as Latin letters are.
    return s == QChar::Script_Han || s == QChar::Script_Hiragana || s == QChar::Script_Katakana ||
           s == QChar::Script_Bopomofo || s == QChar::Script_Yi;
}

bool isWoordSchrift(QChar::Script s) {
    // These scripts count for zonderSpaties but not for perTekenBreekbaar; that difference is what
    // sets the two kinds of TEenheden apart.
    return s == QChar::Script_Thai || s == QChar::Script_Lao || s == QChar::Script_Khmer ||
           s == QChar::Script_Myanmar;
}

bool isWit(char32_t c) {
    return c == 0x3000 || QChar::isSpace(c);
}

} // namespace

bool zonderSpaties(char32_t c) {
    // Thai, from U+0E00, is the lowest script tested for, so lower characters need no script
    // look-up. The same bound stands in perTekenBreekbaar, heeftZonderSpatiesVanaf and the inline
    // functions of the header; a script below it would need all of them changed.
    if (c < 0x0E00)
        return false;
    const QChar::Script s = QChar::script(c);
    return isPerTekenSchrift(s) || isWoordSchrift(s) || isOostAziatischTeken(c);
}

bool perTekenBreekbaar(char32_t c) {
    if (c < 0x0E00)
        return false;
    return isPerTekenSchrift(QChar::script(c)) || isOostAziatischTeken(c);
}

bool sluitend(char32_t c) {
    // The ASCII signs are listed too, since Latin punctuation may follow an ideograph: "好" and ","
    // then stay together.
    switch (c) {
    case U')':
    case U']':
    case U'}':
    case U'!':
    case U'?':
    case U',':
    case U'.':
    case U':':
    case U';':
    case U'\u2019':
    case U'\u201D': // closing quotes
    case U'\u2025':
    case U'\u2026': // two-dot leader, ellipsis
    case U'\u0E2F':
    case U'\u0E46': // Thai abbreviation and repetition marks
    case U'\u3001':
    case U'\u3002': // 、。
    case U'\u3005':
    case U'\u303B': // iteration marks
    case U'\u3009':
    case U'\u300B':
    case U'\u300D':
    case U'\u300F':
    case U'\u3011':
    case U'\u3015':
    case U'\u3017':
    case U'\u3019':
    case U'\u301B':
    case U'\u301E':
    case U'\u301F': // closing brackets and quotes
    case U'\u301C': // wave dash
    case U'\u309D':
    case U'\u309E':
    case U'\u30FD':
    case U'\u30FE': // kana iteration marks
    case U'\u30FB':
    case U'\u30FC': // middle dot, prolonged sound mark
    case U'\uFF01':
    case U'\uFF09':
    case U'\uFF0C':
    case U'\uFF0E':
    case U'\uFF1A':
    case U'\uFF1B':
    case U'\uFF1F':
    case U'\uFF3D':
    case U'\uFF5D': // full-width signs
    case U'\uFF61':
    case U'\uFF63':
    case U'\uFF64': // half-width full stop, bracket, comma
        return true;
    default:
        break;
    }
    // Small kana: the sounds they write belong to the kana before them.
    switch (c) {
    case U'\u3041':
    case U'\u3043':
    case U'\u3045':
    case U'\u3047':
    case U'\u3049':
    case U'\u3063':
    case U'\u3083':
    case U'\u3085':
    case U'\u3087':
    case U'\u308E':
    case U'\u3095':
    case U'\u3096':
    case U'\u30A1':
    case U'\u30A3':
    case U'\u30A5':
    case U'\u30A7':
    case U'\u30A9':
    case U'\u30C3':
    case U'\u30E3':
    case U'\u30E5':
    case U'\u30E7':
    case U'\u30EE':
    case U'\u30F5':
    case U'\u30F6':
        return true;
    default:
        return c >= 0x31F0 && c <= 0x31FF; // katakana phonetic extensions
    }
}

bool openend(char32_t c) {
    switch (c) {
    case U'(':
    case U'[':
    case U'{':
    case U'\u2018':
    case U'\u201C':
    case U'\u3008':
    case U'\u300A':
    case U'\u300C':
    case U'\u300E':
    case U'\u3010':
    case U'\u3014':
    case U'\u3016':
    case U'\u3018':
    case U'\u301A':
    case U'\u301D':
    case U'\uFF08':
    case U'\uFF3B':
    case U'\uFF5B':
    case U'\uFF62':
        return true;
    default:
        return false;
    }
}

char32_t eersteTeken(QStringView s) {
    if (s.isEmpty())
        return 0;
    // The size is tested first, so s[1] is read only when it exists. A lone surrogate is returned
    // as its bare code unit.
    if (s.size() > 1 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s[0].unicode();
}

char32_t laatsteTeken(QStringView s) {
    const qsizetype n = s.size();
    if (n == 0)
        return 0;
    if (n > 1 && s[n - 1].isLowSurrogate() && s[n - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(s[n - 2], s[n - 1]);
    return s[n - 1].unicode();
}

bool heeftZonderSpatiesVanaf(QStringView s, qsizetype vanaf) {
    for (qsizetype i = vanaf; i < s.size(); ++i) {
        // The index must not point at the low half of a surrogate pair, or that character is
        // missed. The inline caller passes the first unit from U+0E00 up, which for a pair is its
        // high half.
        const char16_t u = s[i].unicode();
        if (u < 0x0E00)
            continue;
        char32_t c = u;
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            // The low half is used up here; the loop's own step then moves to the next character.
            ++i;
        }
        if (zonderSpaties(c))
            return true;
    }
    return false;
}

bool lijmt(char32_t links, char32_t rechts) {
    return zonderSpaties(links) || zonderSpaties(rechts);
}

bool magBrekenTussen(char32_t links, char32_t rechts) {
    // The prohibitions come first because they outweigh the permission below: "好" and "，" both
    // break on their own, yet no break is allowed between them. Between "我" and "P" one breakable
    // side is enough; between two Thai letters there is none.
    if (sluitend(rechts) || openend(links))
        return false;
    return perTekenBreekbaar(links) || perTekenBreekbaar(rechts);
}

// Walks the grapheme clusters once, growing the unit from begin to einde and storing it when a
// cluster may not join it. The views point into the text of s, which must outlive them.
std::vector<QStringView> eenheden(QStringView s, TEenheden soort) {
    std::vector<QStringView> uit;
    const auto los = [soort](char32_t c) {
        return soort == TEenheden::PerTeken ? zonderSpaties(c) : perTekenBreekbaar(c);
    };
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, s.data(), s.size());
    qsizetype begin = -1; // of the unit being gathered; -1: none
    qsizetype einde = 0;
    bool vorigeLos = false;
    for (qsizetype van = 0; van < s.size();) {
        qsizetype tot = grenzen.toNextBoundary();
        // The finder gives -1 when it has no further boundary; taking the rest of the text makes
        // sure that van advances and the loop ends.
        if (tot <= van)
            tot = s.size();
        const QStringView deel = s.mid(van, tot - van);
        const char32_t eerste = eersteTeken(deel);
        // White space is tested before los, because U+3000 also lies in a range of
        // isOostAziatischTeken and would otherwise become a unit. vorigeLos may keep an old value
        // here, as it is read only while a unit is open.
        if (isWit(eerste)) {
            if (begin >= 0)
                uit.push_back(s.mid(begin, einde - begin));
            begin = -1;
        } else {
            const bool dezeLos = los(eerste);
            // A cut needs a separate character on at least one side. In "我Python好，" the "P" closes
            // "我", the letters after it join, "好" closes "Python", and "，" joins "好" as a closing
            // sign, giving "我", "Python", "好，". In "「好" the unit so far ends in an opening sign,
            // so "好" joins it.
            if (begin >= 0 && (dezeLos || vorigeLos) && !sluitend(eerste) &&
                !openend(laatsteTeken(s.mid(begin, einde - begin)))) {
                uit.push_back(s.mid(begin, einde - begin));
                begin = -1;
            }
            if (begin < 0)
                begin = van;
            einde = tot;
            vorigeLos = dezeLos;
        }
        van = tot;
    }
    // The last unit has no cluster after it to close it; after trailing white space or for empty
    // text none is open.
    if (begin >= 0)
        uit.push_back(s.mid(begin, einde - begin));
    return uit;
}

} // namespace schrift
