// Subtitle files: the normalisation of the lines after reading.
#include "model/uLeesSubtitles.h"

#include "modelTestHulp.h"

using modeltest::regels;
using modeltest::TTestMap;

namespace {

// Goes through a real file, because leesBestand reads by name: fileNaam has to be set before the
// call. The count check sits here so that each case also proves aantalRegels agrees with the list.
// It is an EXPECT, so the lines still come back for comparison after a mismatch.
QStringList normalised(const QByteArray& bytes) {
    TTestMap map;
    TLeesSubtitles file;
    file.fileNaam = map.schrijf("in.srt", bytes);
    file.leesBestand();
    EXPECT_EQ(file.aantalRegels, file.deRegels.size());
    return file.deRegels;
}

} // namespace

// The mark goes in where a time line is followed by an empty line or by the end of the text. "a
// -->" stays unmarked since nothing follows its arrow. Each result ends in one empty line, even
// when the input has no final line end.
TEST(uLeesSubtitles, CuesWithoutTextAreMarked) {
    const struct {
        const char* naam;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"time line before an empty line", QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\n2\n"),
         regels({"1", "00:00:01,000 --> 00:00:02,000", "[empty cue]", "", "2", ""})},
        {"time line as the last line", QByteArray("1\n00:00:01,000 --> 00:00:02,000"),
         regels({"1", "00:00:01,000 --> 00:00:02,000", "[empty cue]", ""})},
        {"every empty cue",
         QByteArray("00:00:01,000 --> 00:00:02,000\n\n00:00:03,000 --> 00:00:04,000\n"),
         regels({"00:00:01,000 --> 00:00:02,000", "[empty cue]", "",
                 "00:00:03,000 --> 00:00:04,000", "[empty cue]", ""})},
        {"arrow needs its blank", QByteArray("a -->\n\n"), regels({"a -->", ""})},
        {"cue with text", QByteArray("00:00:01,000 --> 00:00:02,000\nHi\n"),
         regels({"00:00:01,000 --> 00:00:02,000", "Hi", ""})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(normalised(c.bytes), c.lines);
    }
}

// A run of empty lines shrinks to one, also at the start, where it is not removed. Lines of only
// blanks or tabs count as empty, so "   \n\t\n" leaves a single empty line.
TEST(uLeesSubtitles, EmptyLinesNeverFollowEachOther) {
    EXPECT_EQ(normalised(QByteArray("\n\na\n\n\n\nb\n\n\n")), regels({"", "a", "", "b", ""}));
    EXPECT_EQ(normalised(QByteArray("a")), regels({"a", ""}));
    EXPECT_EQ(normalised(QByteArray("   \n\t\n")), regels({""}));
}

// The closing empty line is not added when there is no content, and a byte-order mark alone is no
// content.
TEST(uLeesSubtitles, EmptyFileGivesNoLines) {
    EXPECT_EQ(normalised(QByteArray()), QStringList());
    EXPECT_EQ(normalised(QByteArray("\xEF\xBB\xBF")), QStringList());
}

TEST(uLeesSubtitles, BlanksMoveBehindPunctuation) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"word , other", "word, other"},
        {"ends with ,", "ends with,"},
        {"one<br>two", "one two"},
        {"Really ? Yes !", "Really? Yes!"},
        {"a .b", "a. b"},
        {"a    b", "a b"},   // up to four blanks become one
        {"a     b", "a  b"}, // five leave two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // QString() stands for the closing empty line; Qt compares a null and an empty string as
        // equal.
        EXPECT_EQ(normalised(QByteArray(c.in)), QStringList({modeltest::u8(c.out), QString()}));
    }
    // Commas and full stops that follow digits are left alone.
    EXPECT_EQ(normalised(QByteArray("00:00:01.500 --> 00:00:02,000\nx")),
              regels({"00:00:01.500 --> 00:00:02,000", "x", ""}));
    // The text pass comes last: a line it empties may stand next to an empty line.
    EXPECT_EQ(normalised(QByteArray("a\n<br>\n\nb")), regels({"a", "", "", "b", ""}));
}
