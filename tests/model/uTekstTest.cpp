// The text rules: trimming, finding, copying, replacing, rounding, strict numbers.
#include "model/uTekst.h"
#include "model/EQuillometer.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

using namespace tekst;

namespace {

// Runs f and hands back the message of the EQuillometer it throws. A normal return gives a fixed
// text, so a comparison with an expected message then fails readably. An exception of another type
// is not caught here and reaches gtest as a failure.
QString failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EQuillometer& e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

} // namespace

TEST(uTekst, TrimRemovesControlsAndSpacesOnly) {
    EXPECT_EQ(trim(QStringLiteral("\t\r\n a b \x01")), QStringLiteral("a b"));
    // The no-break space U+00A0 must stay, though Unicode counts it as white space;
    // QString::trimmed would remove it.
    EXPECT_EQ(trim(QString(QChar(0xA0)) + QStringLiteral("x")),
              QString(QChar(0xA0)) + QStringLiteral("x"));
    EXPECT_EQ(trim(QStringLiteral("   ")), QString());
}

TEST(uTekst, PosIsOneBasedAndZeroForEmpty) {
    EXPECT_EQ(pos(QStringLiteral("b"), QStringLiteral("abcb")), 2);
    // The third argument is the one-based place where the search starts. From 3 the "b" at 2 is
    // passed over, and the answer 4 still counts from the start of the whole text.
    EXPECT_EQ(pos(QStringLiteral("b"), QStringLiteral("abcb"), 3), 4);
    EXPECT_EQ(pos(QStringLiteral("B"), QStringLiteral("abc")), 0);
    EXPECT_EQ(pos(QString(), QStringLiteral("abc")), 0);
}

TEST(uTekst, CopyClamps) {
    EXPECT_EQ(copy(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    // A start of 0 counts as 1 and costs no characters: the result is "ab", not "a".
    EXPECT_EQ(copy(QStringLiteral("abc"), 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(copy(QStringLiteral("abc"), 3, 10), QStringLiteral("c"));
    EXPECT_EQ(copy(QStringLiteral("abc"), 4, 1), QString());
    EXPECT_EQ(copy(QStringLiteral("abc"), 1, -1), QString());
}

TEST(uTekst, ReplaceAllIsOnePassLeftToRight) {
    // Four spaces are two pairs and each pair becomes one space, so two are left. The outcome is
    // not searched again, or a single space would remain.
    EXPECT_EQ(replaceAll(QStringLiteral("a    b"), QStringLiteral("  "), QStringLiteral(" ")),
              QStringLiteral("a  b"));
    // The match is taken from the left: the first two letters become "b" and the third stays,
    // which gives "ba" and not "ab".
    EXPECT_EQ(replaceAll(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b")),
              QStringLiteral("ba"));
    // An empty search text matches nowhere, so the text comes back unchanged.
    EXPECT_EQ(replaceAll(QStringLiteral("abc"), QString(), QStringLiteral("x")),
              QStringLiteral("abc"));
    // Unlike the single pass above, a run of any length shrinks to one space here. Runs at the
    // ends shrink as well but are not trimmed away.
    EXPECT_EQ(collapseSpaces(QStringLiteral(" a     b  ")), QStringLiteral(" a b "));
}

// The arrow of a time line is looked for at its '>': found wherever it stands, whole, and
// not where only a part of it fits.
TEST(uTekst, BevatFindsTheWholeTextAtAnyOccurrenceOfItsAnchor) {
    const struct {
        const char* tekst;
        bool gevonden;
    } cases[] = {
        {"00:00:01,000 --> 00:00:02,000", true},
        {" --> ", true},
        {"a->b --> c", true},          // a first '>' that is no arrow
        {"text ending in -->", false}, // the space behind it is missing
        {" -->", false},
        {"-->", false},
        {"", false},
        {"no arrow here", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tekst);
        // The 3 is the zero-based place of '>' inside " --> ". It belongs to the searched text and
        // has to change along with it.
        EXPECT_EQ(bevat(QString::fromUtf8(c.tekst), QLatin1String(" --> "), 3), c.gevonden);
        // QString::contains serves as the reference, so a wrong expectation in the table shows up
        // too.
        EXPECT_EQ(QString::fromUtf8(c.tekst).contains(QLatin1String(" --> ")), c.gevonden);
    }
}

TEST(uTekst, LowerCasesAtoZOnly) {
    EXPECT_EQ(lowerAZ(QString::fromUtf8("ÉCOLE Zz")), QString::fromUtf8("École zz"));
}

TEST(uTekst, RoundsHalvesToEvenAndTruncatesTowardZero) {
    // These halves are exact in binary, so they are true ties: 2.5 goes down to 2 and 3.5 up to 4.
    // std::round would make 3 of the first.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(1000.5), 1000);
    // Rounding down would give -67; the fraction is simply dropped.
    EXPECT_EQ(truncate(-66.7), -66);
    EXPECT_EQ(truncate(66.7), 66);
}

TEST(uTekst, StrictRealsAcceptOnlyWellFormedNumbers) {
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral("0.50")), 0.5);
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral("-.5")), -0.5);
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral("+12")), 12.0);
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral("1.5e3")), 1500.0);
    // Digits may be missing before the point, as in "-.5" above, but not behind it, as in "1.". An
    // exponent needs a number in front and digits behind, which rules out "e5" and "1e".
    for (const char* bad :
         {"", " 1", "1 ", "inf", "nan", "0x10", "1,5", ".", "1e", "--1", "1.", "e5"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(
            failureOf([&] { strToFloat(QString::fromUtf8(bad)); }),
            QStringLiteral("'%1' is not a valid floating point value").arg(QString::fromUtf8(bad)));
    }
}

TEST(uTekst, StrictIntegersStayWithinTheirWidth) {
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(strToInt(QStringLiteral("-2147483648")), -2147483647 - 1);
    EXPECT_EQ(strToInt64(QStringLiteral("9000000000")), 9000000000LL);
    // 2147483648 is one more than the largest 32-bit value and must be refused, not wrapped around
    // to a negative number.
    for (const char* bad : {"", "2147483648", "1.0", " 7", "$FF", "0x1", "+"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(failureOf([&] { strToInt(QString::fromUtf8(bad)); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(bad)));
    }
}

// Every way of writing a number gives the digits QString::number gives: at the borders of
// the pairs of digits written at once, for negatives, and at both ends of 64 bits.
TEST(uTekst, NumberTextsAreTheDecimalDigits) {
    const qint64 grootste = std::numeric_limits<qint64>::max();
    const qint64 kleinste = std::numeric_limits<qint64>::min();
    const qint64 getallen[] = {0,     1,       9,  10, 11,  99,  100,  101,    999,      1000,
                               12345, 1000000, -1, -9, -10, -99, -100, -12345, grootste, kleinste};
    for (const qint64 n : getallen) {
        SCOPED_TRACE(n);
        const QString verwacht = QString::number(n);
        EXPECT_EQ(Getal(n).tekst(), verwacht);
        EXPECT_EQ(intToStr(n), verwacht);
        // Written backwards into a buffer: exactly its characters, nothing before them.
        char16_t buffer[24];
        // Filling with '#' makes each place that was not written recognizable in the checks below.
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        // The function receives the end of the space and returns where the text begins. The
        // longest text, that of the smallest qint64, has 20 characters and so begins at index 2,
        // which keeps begin[-1] inside the buffer.
        const char16_t* begin = schrijfGetalTerug(buffer + 22, n);
        EXPECT_EQ(QStringView(begin, buffer + 22), verwacht);
        EXPECT_EQ(begin[-1], u'#');
        // No terminator may be written behind the digits.
        EXPECT_EQ(buffer[22], u'#');
    }
}

// Counts are shown with "," between the groups of three digits, the sign kept in front.
TEST(uTekst, ThousandsSeparatorsGoBetweenGroupsOfThree) {
    const struct {
        qint64 n;
        const char* tekst;
    } gevallen[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-999, "-999"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {std::numeric_limits<qint64>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<qint64>::min(), "-9,223,372,036,854,775,808"},
    };
    // With -999 the sign must not count as a digit, or a comma would follow it directly. The
    // smallest qint64 has no positive counterpart in 64 bits, so simply negating it would
    // overflow.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.n);
        EXPECT_EQ(metDuizendtallen(geval.n), QString::fromLatin1(geval.tekst));
    }
}

TEST(uTekst, FileNameHelpers) {
    // The new ending replaces the old one as given and need not start with a dot.
    EXPECT_EQ(changeFileExt(QStringLiteral("/t/interview.txt"), QStringLiteral("_word.txt")),
              QStringLiteral("/t/interview_word.txt"));
    // The dot in the folder name "o.d" is no extension; the ending is added behind "talk".
    EXPECT_EQ(changeFileExt(QStringLiteral("/o.d/talk"), QStringLiteral(".vtt")),
              QStringLiteral("/o.d/talk.vtt"));
    EXPECT_EQ(extractFileName(QStringLiteral("/a/b.c.txt")), QStringLiteral("b.c.txt"));
    EXPECT_EQ(removeFileExt(QStringLiteral("b.c.txt")), QStringLiteral("b.c"));
    // The closing slash stays, so path and file name can be joined directly.
    EXPECT_EQ(extractFilePath(QStringLiteral("/a/b.txt")), QStringLiteral("/a/"));
    EXPECT_EQ(fullPath(QStringLiteral("/a/./b/../c")), QStringLiteral("/a/c"));
}

TEST(uTekst, ACitationCutsOnlyALongWordAndNeverInsideACharacter) {
    const QString zestig(60, QLatin1Char('a'));
    EXPECT_EQ(tekst::citaat(u"word"), QStringLiteral("word"));
    // Sixty characters is the longest word shown whole; a longer one keeps at most its first 60,
    // followed by dots.
    EXPECT_EQ(tekst::citaat(zestig), zestig);
    EXPECT_EQ(tekst::citaat(QString(100 * 1000, QLatin1Char('a'))), zestig + QStringLiteral("..."));
    // The emoji takes two UTF-16 units, at indexes 59 and 60. A cut after 60 units would split it,
    // so the whole character goes and 59 letters remain.
    const QString paar = QString(59, QLatin1Char('a')) + QStringLiteral("\U0001F600b");
    EXPECT_EQ(tekst::citaat(paar), QString(59, QLatin1Char('a')) + QStringLiteral("..."));
}
