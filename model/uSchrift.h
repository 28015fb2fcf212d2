// Scripts written without spaces between their words (Chinese, Japanese, Thai and the like):
// which characters belong to them, the units such text splits into, where it is written
// together without a space and where its lines may break.
#pragma once

#include <QChar>
#include <QStringView>
#include <vector>

namespace schrift {

// Whether c belongs to a script written without spaces between words (Han, Hiragana,
// Katakana, Bopomofo, Yi, Thai, Lao, Khmer, Myanmar), or is one of the full-width forms and
// CJK signs written with them.
bool zonderSpaties(char32_t c);
// Whether a line may break before and after c on its own, as between ideographs: Han, kana,
// Bopomofo, Yi and the full-width forms and CJK signs. Thai and its neighbours break only
// between words.
bool perTekenBreekbaar(char32_t c);
// Whether no line may begin with c: closing brackets and quotes, commas and full stops,
// ellipses, small kana and the marks that lengthen or repeat what stands before them (the
// line-breaking classes CL, CP, EX, IS, NS and IN).
bool sluitend(char32_t c);
// Whether no line may end with c: opening brackets and quotes (class OP).
bool openend(char32_t c);

// The first and the last character of a text (a surrogate pair as one); 0 for no text.
char32_t eersteTeken(QStringView s);
char32_t laatsteTeken(QStringView s);

// Whether s holds a character written without spaces, from its character at index vanaf on.
bool heeftZonderSpatiesVanaf(QStringView s, qsizetype vanaf);
// Whether s holds a character written without spaces. Text below U+0E00 holds none, which
// running Latin text shows in a plain pass over its code units, without a look-up: every
// word of a job passes here.
inline bool heeftZonderSpaties(QStringView s) {
    const char16_t* const begin = s.utf16();
    const char16_t* const einde = begin + s.size();
    for (const char16_t* p = begin; p != einde; ++p) {
        if (*p >= 0x0E00)
            return heeftZonderSpatiesVanaf(s, p - begin);
    }
    return false;
}

// Whether the text ending in links and the text starting with rechts are written together,
// without a space between them: either side is written without spaces ("我" "Python" gives
// "我Python", "好" "，" gives "好，").
bool lijmt(char32_t links, char32_t rechts);
inline bool lijmt(QStringView links, QStringView rechts) {
    if (links.isEmpty() || rechts.isEmpty() ||
        (links.back().unicode() < 0x0E00 && rechts.front().unicode() < 0x0E00))
        return false;
    return lijmt(laatsteTeken(links), eersteTeken(rechts));
}

// Whether a line may break between two characters written together, without a space:
// beside a character that breaks on its own, but never before a closing sign nor after an
// opening one.
bool magBrekenTussen(char32_t links, char32_t rechts);

// How finely eenheden splits.
enum class TEenheden {
    PerTeken,    // every character written without spaces is a unit (Thai too): for pairing
    PerBreekplek // only characters that break on their own are: for line breaking
};

// The units of a text without spaces (a word between spaces): each character of a script
// written without spaces on its own (a grapheme cluster, so a Thai vowel sign stays with its
// consonant), runs of other characters (a Latin word, a number) whole. A closing sign joins
// the unit before it and an opening sign the unit after it, so no unit begins with the one
// or ends with the other where a unit stands beside it. White space (the ideographic space)
// parts units and belongs to none. Views into s, in order.
std::vector<QStringView> eenheden(QStringView s, TEenheden soort);

} // namespace schrift
