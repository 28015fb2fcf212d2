// The cue list: shaping, widening, overlap repair, SRT / WebVTT rendering, SRT reading and
// the cleaning of cue texts.
#include "model/uLeesSRTVTTs.h"

#include "modelTestHulp.h"

#include <vector>

using modeltest::cue;
using modeltest::failureOf;
using modeltest::regels;
using modeltest::TTestMap;
using modeltest::u8;

namespace {

// Fills the list as the Convert command does: ids 1, 2, ... in order.
void vul(TleesSRTs& srt, const std::vector<TCue>& cues) {
    srt.maakRecords(static_cast<qint32>(cues.size()));
    for (size_t i = 0; i < cues.size(); ++i) {
        srt.Cues[static_cast<qsizetype>(i)] = cues[i];
        // Assigning the cue also copies its id, so the place in the list is filled in afterwards.
        srt.Cues[static_cast<qsizetype>(i)].id = static_cast<qint32>(i + 1);
    }
}

// One cue as "id st-et T", with " @sp" when it has a speaker.
QString beschrijf(const TCue& c) {
    // The text goes in last, so a percent sign with a digit in it is not taken for a place still
    // to be filled.
    QString s = QStringLiteral("%1 %2-%3 %4").arg(c.id).arg(c.st).arg(c.et).arg(c.T);
    if (!c.sp.isEmpty())
        s += QStringLiteral(" @") + c.sp;
    return s;
}

// The cues in use.
QStringList cues(const TleesSRTs& srt) {
    // The list may be longer than the number of cues in use. Entries from aantalCues on are
    // leftovers and are not described, so a test that cares about them looks at Cues itself.
    EXPECT_LE(srt.aantalCues, srt.Cues.size());
    QStringList result;
    for (qint32 i = 0; i < srt.aantalCues; ++i)
        result.append(beschrijf(srt.Cues.at(i)));
    return result;
}

// The words "0001" to "0040" of the split example, from..to inclusive, joined by spaces.
QString woorden(int from, int to) {
    // Each word has four digits, so k words joined by spaces take 5k - 1 characters: 199 for all
    // 40.
    QStringList words;
    for (int k = from; k <= to; ++k)
        words.append(QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')));
    return words.join(QLatin1Char(' '));
}

// A text of n characters, 'x' everywhere except spaces at the given 1-based positions.
QString xMetSpaties(int n, std::initializer_list<int> spaces) {
    QString s(n, QLatin1Char('x'));
    // Positions count from 1, as in the names of the cases, while the string counts from 0.
    for (int p : spaces)
        s[p - 1] = QLatin1Char(' ');
    return s;
}

// A text of n characters of short words that does not end in a space.
QString zinVan(int n) {
    QString s;
    // Every sixth character is a space, except that a space due at the very end becomes a letter.
    // Trimming would otherwise take it off, and the tests need the exact length n.
    for (int i = 0; i < n; ++i)
        s.append(i % 6 == 5 && i != n - 1 ? QLatin1Char(' ') : QLatin1Char('a' + i % 6));
    return s;
}

// Shapes one text as a single cue and gives it back. The check on the count keeps this to texts
// that are not split, since just the first cue's text is returned.
QString mooi(const QString& text) {
    TleesSRTs srt;
    vul(srt, {cue(0, 1000, text)});
    srt.maakMooi();
    EXPECT_EQ(srt.aantalCues, 1);
    return srt.Cues.at(0).T;
}

} // namespace

TEST(uLeesSRTVTTs, CreateStartsEmptyWithTheLimits) {
    TleesSRTs srt;
    EXPECT_EQ(srt.aantalCues, 0);
    EXPECT_TRUE(srt.Cues.isEmpty());
    // Characters a cue may have before it is split, and below it the characters a line may have
    // before it gets a mark. A cue of exactly 95 and a line of exactly 45 stay whole.
    EXPECT_EQ(srt.maxSTlengte, 95.0f);
    EXPECT_EQ(srt.maxRGlengte, 45.0f);
    EXPECT_EQ(srt.aantalRegels, 0);
}

// The 199 characters call for three pieces, each lasting 1000 / 3 = 333 ms after rounding. The
// first two are counted on from the start, 10000 and 10333; the last is counted back from the end,
// 11000 - 333 = 10667, so it ends exactly with the cue and the lost millisecond becomes a gap
// before it. Every piece keeps the speaker, and the ids behind the split move up.
TEST(uLeesSRTVTTs, LongCueIsSplitIntoPiecesThatShareItsTime) {
    TleesSRTs srt;
    const QString text = woorden(1, 40);
    ASSERT_EQ(text.size(), 199);
    vul(srt, {cue(0, 5000, QStringLiteral("Before.")), cue(10000, 11000, text, u8("v Host")),
              cue(12000, 13000, QStringLiteral("After."))});
    // An entry past aantalCues: shaping has to insert the two extra pieces before it without
    // counting it as a cue or writing over it.
    srt.Cues.append(cue(1, 2, QStringLiteral("leftover")));
    srt.maakMooi();

    const QString mark = QStringLiteral("|");
    EXPECT_EQ(cues(srt),
              QStringList(
                  {u8("1 0-5000 Before."),
                   u8("2 10000-10333 ") + woorden(1, 6) + mark + woorden(7, 13) + u8(" @v Host"),
                   u8("3 10333-10666 ") + woorden(14, 19) + mark + woorden(20, 26) + u8(" @v Host"),
                   u8("4 10667-11000 ") + woorden(27, 33) + mark + woorden(34, 40) + u8(" @v Host"),
                   u8("5 12000-13000 After.")}));
    // The entry behind the cues in use stays behind them.
    ASSERT_EQ(srt.Cues.size(), 6);
    EXPECT_EQ(srt.Cues.at(5).T, u8("leftover"));
    // The pieces were assembled in the scratch record; it holds the last one.
    EXPECT_EQ(beschrijf(srt.tijdelijkeCue),
              u8("-1 10333-10666 ") + woorden(14, 19) + mark + woorden(20, 26) + u8(" @v Host"));
}

// Above 95 characters the number of pieces is the whole part of length / 95, plus one: 96 gives 1
// + 1 = 2, 284 gives 2 + 1 = 3 and 285 gives 3 + 1 = 4. A multiple such as 190 also gets the extra
// piece, so 3 and not 2.
TEST(uLeesSRTVTTs, CueLengthDecidesTheNumberOfPieces) {
    for (const auto& [lengte, stukken] :
         {std::pair{95, 1}, {96, 2}, {190, 3}, {284, 3}, {285, 4}}) {
        SCOPED_TRACE(lengte);
        TleesSRTs srt;
        vul(srt, {cue(0, 1000, zinVan(lengte))});
        srt.maakMooi();
        EXPECT_EQ(srt.aantalCues, stukken);
    }
}

TEST(uLeesSRTVTTs, SplitPiecesMayOverlapByOneMillisecond) {
    TleesSRTs srt;
    vul(srt, {cue(0, 999, zinVan(99))});
    srt.maakMooi();
    ASSERT_EQ(srt.aantalCues, 2);
    EXPECT_EQ(srt.Cues.at(0).et, 500); // d = Round(499.5) = 500
    // The last piece is counted back from the cue's end, 999 - 500 = 499, which puts it one
    // millisecond before the first piece ends.
    EXPECT_EQ(srt.Cues.at(1).st, 499);
    // Rendering repairs that overlap: the midpoint of 500 and 499 is 499.5, which rounds to the
    // even 500 for both cues.
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.Cues.at(0).et, 500);
    EXPECT_EQ(srt.Cues.at(1).st, 500);
}

// The mark replaces the space nearest to p, half the length rounded half to even, and of two
// equally near the later. With 49 characters 24.5 becomes 24, so the space at 23 beats the one at
// 26; with p = 25 it would be the other way round. The expected texts use replace(), which counts
// from 0: replace(23, ...) marks position 24.
TEST(uLeesSRTVTTs, LongLineGetsOneMarkAtTheNearestSpace) {
    const struct {
        const char* naam;
        QString in;
        QString out;
    } cases[] = {
        {"48 characters", u8("one two three four five six seven eight nine ten"),
         u8("one two three four five|six seven eight nine ten")},
        {"45 characters stay", xMetSpaties(45, {10, 23, 30}), xMetSpaties(45, {10, 23, 30})},
        {"46: p = 23, the later of two wins", xMetSpaties(46, {22, 24}),
         xMetSpaties(46, {22}).replace(23, 1, QLatin1Char('|'))},
        {"47: p = 24", xMetSpaties(47, {22, 25}),
         xMetSpaties(47, {22}).replace(24, 1, QLatin1Char('|'))},
        {"49: p = 24, halves to even", xMetSpaties(49, {23, 26}),
         xMetSpaties(49, {26}).replace(22, 1, QLatin1Char('|'))},
        {"51: p = 26", xMetSpaties(51, {24, 27}),
         xMetSpaties(51, {24}).replace(26, 1, QLatin1Char('|'))},
        {"far space", xMetSpaties(60, {2}), xMetSpaties(60, {}).replace(1, 1, QLatin1Char('|'))},
        {"no space: unmarked", xMetSpaties(60, {}), xMetSpaties(60, {})},
        {"empty", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(mooi(c.in), c.out);
    }
}

// A remark runs from "[" to the first "]" behind it, without nesting, so "[a [b] c] d" keeps "c]
// d". A "]" that stands before the first "[" ends the removing, and "a] b [c] d" stays whole. A
// line feed becomes a space, but a CR or tab stays, which is why "a\r\n\tb" keeps both.
TEST(uLeesSRTVTTs, CleaningRemovesRemarksLineFeedsAndDoubleSpaces) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"[MUSIC]  Well,\nI think   so [laughs]", "Well, I think so"},
        {"[a [b] c] d", "c] d"},
        {"a] b [c] d", "a] b [c] d"},
        {"a [open", "a [open"},
        {"  a\r\n\tb ", "a\r \tb"},
        {"[x]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(mooi(u8(c.in)), u8(c.out));
    }
}

// The length only proposes a number of pieces; the spaces decide how many there are, and the time
// is divided by that real number. The 201 characters with one space are due for three pieces but
// give two of 1500 ms. A word is never broken, however far it passes the limit.
TEST(uLeesSRTVTTs, LongCuesAreCutOnlyAtSpaces) {
    const QString lang(1000, QLatin1Char('x'));
    const struct {
        const char* naam;
        QString in;
        QStringList out;
    } cases[] = {
        // No space at all: the word stays whole, as one cue with the cue's own times.
        {"no space at all",
         QString(200, QLatin1Char('y')),
         {u8("1 0-3000 ") + QString(200, QLatin1Char('y'))}},
        // The first cut takes the only space; the rest has none and is the last piece.
        {"rest without space",
         xMetSpaties(201, {101}),
         {u8("1 0-1500 ") + QString(100, QLatin1Char('x')),
          u8("2 1500-3000 ") + QString(100, QLatin1Char('x'))}},
        {"one character left",
         xMetSpaties(190, {189}),
         {u8("1 0-1500 ") + QString(188, QLatin1Char('x')), u8("2 1500-3000 x")}},
        // Eleven pieces were due; the words give three, which share the time.
        {"a word longer than a cue",
         u8("Hello ") + lang + u8(" there."),
         {u8("1 0-1000 Hello"), u8("2 1000-2000 ") + lang, u8("3 2000-3000 there.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TleesSRTs srt;
        vul(srt, {cue(0, 3000, c.in)});
        srt.maakMooi();
        EXPECT_EQ(cues(srt), c.out);
    }
}

TEST(uLeesSRTVTTs, HugeTextsAreShapedInOnePass) {
    // A megabyte without spaces stays one cue; so does a text of 100,000 "[".
    QString digits;
    // A repeating run of digits instead of one letter, so that a lost or moved stretch would show
    // in the comparison below.
    for (int i = 0; i < 1000000; ++i)
        digits.append(QLatin1Char('0' + i % 10));
    const QString brackets(100000, QLatin1Char('['));
    QString remarks;
    // Nothing but remarks and spaces: cleaning empties the text, yet the cue itself stays in the
    // list.
    for (int i = 0; i < 50000; ++i)
        remarks += QStringLiteral("[r] ");
    QString woordenLijst;
    for (int i = 0; i < 100000; ++i)
        woordenLijst += QStringLiteral("word ");

    TleesSRTs srt;
    vul(srt, {cue(0, 1000000, digits), cue(1000000, 2000000, brackets),
              cue(2000000, 3000000, remarks), cue(3000000, 4000000, woordenLijst)});
    srt.maakMooi();
    // 499,999 characters of words give 5,264 pieces of about 95 characters.
    ASSERT_EQ(srt.aantalCues, 3 + 5264);
    EXPECT_EQ(srt.Cues.at(0).T, digits);
    EXPECT_EQ(srt.Cues.at(1).T, brackets);
    EXPECT_EQ(srt.Cues.at(2).T, QString());
    QStringList stukken;
    // The first three cues are not split, so the pieces of the word list start at index 3.
    for (qint32 i = 3; i < srt.aantalCues; ++i) {
        QString stuk = srt.Cues.at(i).T;
        EXPECT_FALSE(stuk.isEmpty());
        // A mark stands where a space was. Turning it back, in a copy of the text, lets the pieces
        // be joined to the original.
        stukken << stuk.replace(QLatin1Char('|'), QLatin1Char(' '));
    }
    // Each cut uses up exactly one space, so joining with single spaces must give every word back
    // once and in order.
    EXPECT_EQ(stukken.join(QLatin1Char(' ')), woordenLijst.trimmed());
    EXPECT_EQ(srt.Cues.at(srt.aantalCues - 1).id, srt.aantalCues);
}

TEST(uLeesSRTVTTs, EmptyListPassesShapingAndRendering) {
    TleesSRTs srt;
    srt.maakMooi();
    srt.veruimToontijd(100, 200);
    EXPECT_EQ(srt.aantalCues, 0);
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.deRegels, QStringList());
    srt.schrijfVTTResultaat();
    // The WebVTT header and its empty line are written even without cues, whereas an empty SRT is
    // no lines at all.
    EXPECT_EQ(srt.deRegels, regels({"WEBVTT", ""}));
}

// A gap of at least tV + tN gives both cues their full share. A smaller one is divided in the
// ratio tN to tV, cut to whole milliseconds: between 3000 and 3100 the earlier cue gets 66 of the
// 100 and the later 33, hence 3066 and 3067. An overlap is a negative gap: 1000 - 66 = 934 and 900
// + 33 = 933. When both times are 0 there is nothing to divide by, and the cues keep their times,
// overlaps included.
TEST(uLeesSRTVTTs, WideningAddsTimeBeforeAndAfter) {
    const struct {
        const char* naam;
        std::vector<TCue> in;
        qint64 tV;
        qint64 tN;
        QStringList out;
    } cases[] = {
        {"wide and narrow gaps",
         {cue(1000, 2000, u8("a")), cue(2500, 3000, u8("b")), cue(3100, 4000, u8("c"))},
         100,
         200,
         regels({"1 900-2200 a", "2 2400-3066 b", "3 3067-4200 c"})},
        {"not before zero", {cue(50, 500, u8("a"))}, 100, 200, regels({"1 0-700 a"})},
        {"overlap shared the same way",
         {cue(0, 1000, u8("a")), cue(900, 2000, u8("b"))},
         100,
         200,
         regels({"1 0-934 a", "2 933-2200 b"})},
        {"no widening at all",
         {cue(10, 1000, u8("a")), cue(1000, 2000, u8("b")), cue(1500, 2500, u8("c"))},
         0,
         0,
         regels({"1 10-1000 a", "2 1000-2000 b", "3 1500-2500 c"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TleesSRTs srt;
        vul(srt, c.in);
        srt.veruimToontijd(c.tV, c.tN);
        EXPECT_EQ(cues(srt), c.out);
    }
}

// The shared boundary is the midpoint of the earlier end and the later start, rounded half to
// even: (1001 + 1000) / 2 = 1000.5 becomes 1000. For a cue inside another the midpoint of 5000 and
// 2000 would be 3500, past the inner cue's end at 3000, so the outer one ends at 2000 instead.
// Sorting renumbers the ids, which therefore follow the new order and not the order of input.
TEST(uLeesSRTVTTs, RenderingRepairsOverlapsInTheListItself) {
    const struct {
        const char* naam;
        std::vector<TCue> in;
        QStringList out;
    } cases[] = {
        {"midpoint",
         {cue(0, 1500, u8("a")), cue(1000, 2000, u8("b"))},
         regels({"1 0-1250 a", "2 1250-2000 b"})},
        {"half to even",
         {cue(0, 1001, u8("a")), cue(1000, 2000, u8("b"))},
         regels({"1 0-1000 a", "2 1000-2000 b"})},
        {"touching stays",
         {cue(0, 1000, u8("a")), cue(1000, 2000, u8("b"))},
         regels({"1 0-1000 a", "2 1000-2000 b"})},
        // Where the midpoint would turn a cue inside out, the earlier cue ends where the
        // later one starts.
        {"a cue inside another",
         {cue(1000, 5000, u8("a")), cue(2000, 3000, u8("b"))},
         regels({"1 1000-2000 a", "2 2000-3000 b"})},
        // No cue is left without time: one that has none gets one frame (40 ms).
        {"a cue that ends before it starts gets one frame",
         {cue(0, 1000, u8("a")), cue(3000, 2000, u8("b"))},
         regels({"1 0-1000 a", "2 3000-3040 b"})},
        {"a single cue too", {cue(3000, 2000, u8("a"))}, regels({"1 3000-3040 a"})},
        {"a cue of no time", {cue(3000, 3000, u8("a"))}, regels({"1 3000-3040 a"})},
        // A midpoint at a cue's end would leave it no time: the earlier cue ends where the
        // later one starts.
        {"a midpoint at the later cue's end",
         {cue(0, 2000, u8("a")), cue(1000, 1500, u8("b"))},
         regels({"1 0-1000 a", "2 1000-1500 b"})},
        // Starts that go back are put in order first (stable: equal starts keep their order).
        {"starts that go back",
         {cue(100, 400, u8("One.")), cue(5000, 5500, u8("Two.")), cue(2000, 2500, u8("Three."))},
         regels({"1 100-400 One.", "2 2000-2500 Three.", "3 5000-5500 Two."})},
        // Cues that start together: the later one starts where the earlier one ends, or,
        // when it ends first, they keep their overlap (WebVTT allows it).
        {"equal starts",
         {cue(1000, 2000, u8("a")), cue(0, 500, u8("b")), cue(1000, 1500, u8("c"))},
         regels({"1 0-500 b", "2 1000-2000 a", "3 1000-1500 c"})},
        // b's start moved to 1500, past c's start: c keeps its time beside b, or, where it
        // ends after b, starts where b ends.
        {"a start moved past the next start",
         {cue(0, 2000, u8("a")), cue(1000, 3000, u8("b")), cue(1200, 1400, u8("c"))},
         regels({"1 0-1500 a", "2 1500-3000 b", "3 1200-1400 c"})},
        {"a start moved past the next start of a longer cue",
         {cue(0, 2000, u8("a")), cue(1000, 1600, u8("b")), cue(1200, 2000, u8("c"))},
         regels({"1 0-1500 a", "2 1500-1600 b", "3 1600-2000 c"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TleesSRTs srt;
        vul(srt, c.in);
        srt.schrijfVTTResultaat();
        EXPECT_EQ(cues(srt), c.out);
        // The SRT rendering sees the same repaired list.
        TleesSRTs alsSrt;
        // A fresh list, because the first rendering has already changed the times in its own;
        // reusing that one would leave the SRT rendering nothing to repair.
        vul(alsSrt, c.in);
        alsSrt.schrijfSRTResultaat();
        EXPECT_EQ(cues(alsSrt), c.out);
    }
}

TEST(uLeesSRTVTTs, WideningPutsCuesInOrderOfStartFirst) {
    // Three speakers' words joined: "Three." was spoken before "Two.".
    TleesSRTs srt;
    vul(srt,
        {cue(100, 400, u8("One.")), cue(5000, 5500, u8("Two.")), cue(2000, 2500, u8("Three."))});
    // Widening compares each cue with the one behind it. Unsorted, "Two." ending at 5500 and
    // "Three." starting at 2000 would count as an overlap of 3500 ms and be pulled together
    // instead of widened.
    srt.veruimToontijd(100, 200);
    srt.schrijfSRTResultaat();
    EXPECT_EQ(cues(srt), regels({"1 0-600 One.", "2 1900-2700 Three.", "3 4900-5700 Two."}));
}

TEST(uLeesSRTVTTs, TimesPastADayKeepCountingInBothRenderings) {
    TleesSRTs srt;
    vul(srt, {cue(86399900, 86400700, u8("a")), cue(360000000, 360001000, u8("b"))});
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.deRegels.at(1), u8("23:59:59,900 --> 24:00:00,700"));
    // A cue of one text line takes four SRT lines (counter, times, text, empty line), so the times
    // stand at index 1 and 5.
    EXPECT_EQ(srt.deRegels.at(5), u8("100:00:00,000 --> 100:00:01,000"));
    srt.schrijfVTTResultaat();
    EXPECT_EQ(srt.deRegels.at(2), u8("23:59:59.900 --> 24:00:00.700"));
    // WebVTT has two header lines and no counters, so a cue takes three lines and the times stand
    // at index 2 and 5.
    EXPECT_EQ(srt.deRegels.at(5), u8("100:00:00.000 --> 100:00:01.000"));
}

// Just the exact lower-case forms of i, b and u count as tags; an attribute, a capital or a space
// inside makes it text. In "<i><b>a</i></b>" the </i> arrives while <b> is the innermost open tag,
// so it becomes text. </b> then closes <b>, and <i>, left without a partner, is escaped as well.
TEST(uLeesSRTVTTs, SrtTagsStayTagsInWebVttWhenKept) {
    const struct {
        const char* T;
        const char* behouden;
        const char* ontsnapt;
    } cases[] = {
        {"<i>so</i> <b>very</b> <u>much</u>", "<i>so</i> <b>very</b> <u>much</u>",
         "&lt;i&gt;so&lt;/i&gt; &lt;b&gt;very&lt;/b&gt; &lt;u&gt;much&lt;/u&gt;"},
        {"<font color=red>x</font> <I>y</I> <i >z",
         "&lt;font color=red&gt;x&lt;/font&gt; "
         "&lt;I&gt;y&lt;/I&gt; &lt;i &gt;z",
         "&lt;font color=red&gt;x&lt;/font&gt; &lt;I&gt;y&lt;/I&gt; &lt;i &gt;z"},
        {"a < b & <i>c</i> > d", "a &lt; b &amp; <i>c</i> &gt; d",
         "a &lt; b &amp; &lt;i&gt;c&lt;/i&gt; &gt; d"},
        {"<i", "&lt;i", "&lt;i"},
        // A tag without its partner, or crossing another, stays text: WebVTT needs them paired.
        {"<i>no</ i> <b>x", "&lt;i&gt;no&lt;/ i&gt; &lt;b&gt;x",
         "&lt;i&gt;no&lt;/ i&gt; &lt;b&gt;x"},
        {"<i><b>a</i></b>", "&lt;i&gt;<b>a&lt;/i&gt;</b>",
         "&lt;i&gt;&lt;b&gt;a&lt;/i&gt;&lt;/b&gt;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.T);
        TleesSRTs srt;
        vul(srt, {cue(0, 1000, u8(c.T), u8("v Host"))});
        srt.srtOpmaakBehouden = true;
        srt.schrijfVTTResultaat();
        EXPECT_EQ(srt.deRegels.at(3), u8("<v Host> ") + u8(c.behouden));
        // The flag is read at rendering and the cue's text is left as it was, so the same list can
        // be rendered both ways, one after the other.
        srt.srtOpmaakBehouden = false;
        srt.schrijfVTTResultaat();
        EXPECT_EQ(srt.deRegels.at(3), u8("<v Host> ") + u8(c.ontsnapt));
    }
}

TEST(uLeesSRTVTTs, TwoCuesRenderAsSrtAndWebVtt) {
    TleesSRTs srt;
    vul(srt, {cue(900, 2200, u8("Hello there.|How are you?"), u8("v Host")),
              cue(2400, 3066, u8("Fine, thanks."))});
    srt.Cues[0].id = 7; // the counter is the place in the list, not the id
    // The "|" in the text becomes a line break in both forms. The speaker appears in WebVTT alone,
    // and there just on the first line of the cue.
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.deRegels,
              regels({"1", "00:00:00,900 --> 00:00:02,200", "Hello there.", "How are you?", "", "2",
                      "00:00:02,400 --> 00:00:03,066", "Fine, thanks.", ""}));
    srt.schrijfVTTResultaat();
    EXPECT_EQ(srt.deRegels,
              regels({"WEBVTT", "", "00:00:00.900 --> 00:00:02.200", "<v Host> Hello there.",
                      "How are you?", "", "00:00:02.400 --> 00:00:03.066", "Fine, thanks.", ""}));
}

// SRT gives the text as it stands, with empty lines and leading spaces. WebVTT drops both, but
// keeps one empty line for a cue without any text. The speaker gets a "v " in front unless it
// already begins with "v " and a name, so "v" alone becomes "<v v>".
TEST(uLeesSRTVTTs, CueTextLinesInBothRenderings) {
    const struct {
        const char* naam;
        const char* T;
        const char* sp;
        QStringList srt;
        QStringList vtt;
    } cases[] = {
        {"empty text", "", "", regels({""}), regels({""})},
        {"two marks", "a|b|c", "", regels({"a", "b", "c"}), regels({"a", "b", "c"})},
        {"speaker without text", "", "v Host", regels({""}), regels({"<v Host>"})},
        {"leading spaces", "  x", "", regels({"  x"}), regels({"x"})},
        {"signs are escaped in WebVTT only", "a<b & c>d --> e", "", regels({"a<b & c>d --> e"}),
         regels({"a&lt;b &amp; c&gt;d --&gt; e"})},
        {"whole speaker label", "Hi.", "[Speaker: SP_2]", regels({"Hi."}),
         regels({"<v [Speaker: SP_2]> Hi."})},
        {"speaker v alone", "Hi.", "v", regels({"Hi."}), regels({"<v v> Hi."})},
        {"speaker name escaped", "Hi.|Yes", "v A&B>C", regels({"Hi.", "Yes"}),
         regels({"<v A&amp;B&gt;C> Hi.", "Yes"})},
        {"an empty line would end a WebVTT cue", "|a||b|", "", regels({"", "a", "", "b", ""}),
         regels({"a", "b"})},
        {"only marks", "||", "", regels({"", "", ""}), regels({""})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TleesSRTs srt;
        vul(srt, {cue(0, 1000, u8(c.T), u8(c.sp))});
        srt.schrijfSRTResultaat();
        // The empty string added at the end is the line that closes the block; it comes on top of
        // the text lines of the case.
        EXPECT_EQ(srt.deRegels,
                  regels({"1", "00:00:00,000 --> 00:00:01,000"}) + c.srt + QStringList{QString()});
        srt.schrijfVTTResultaat();
        EXPECT_EQ(srt.deRegels, regels({"WEBVTT", "", "00:00:00.000 --> 00:00:01.000"}) + c.vtt +
                                    QStringList{QString()});
    }
}

TEST(uLeesSRTVTTs, WritersLeaveTheFileFieldsAndSchrijfBestandWritesTheLines) {
    TTestMap map;
    TleesSRTs srt;
    srt.fileNaam = map.pad("out.srt");
    // A count that cannot fit the four lines rendered below: rendering fills deRegels and leaves
    // aantalRegels alone, and schrijfBestand then writes the whole list whatever the count says.
    srt.aantalRegels = 5;
    vul(srt, {cue(0, 1000, u8("Hi"))});
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.aantalRegels, 5);
    srt.schrijfBestand();
    EXPECT_EQ(TTestMap::lees(srt.fileNaam),
              QByteArray("\xEF\xBB\xBF"
                         "1\r\n00:00:00,000 --> 00:00:01,000\r\nHi\r\n\r\n"));
}

namespace {

// Gives each test its own folder and cue list. Within one test all reads go into the same list, so
// a test can fill it first and see what reading leaves standing.
class SrtLezenTest : public ::testing::Test {
protected:
    // Sets fileNaam at each call, so the failure messages name in.srt in this test's folder. The
    // text ends at its first zero byte, as it comes in as a plain C string.
    void lees(const char* text) {
        srt.fileNaam = map.schrijf("in.srt", QByteArray(text));
        srt.leesBestand();
    }

    TTestMap map;
    TleesSRTs srt;
};

} // namespace

// Text lines are trimmed and joined by a space, "<br>" becomes a space too, and a space before ","
// or "!" goes. The fraction is read as decimals, so "03.25" is 3250 ms, with a point as good as a
// comma. What follows the end time is ignored, and the ids are places in the list, not the file's
// 7 and 3.
TEST_F(SrtLezenTest, ReadsBlocksIntoCues) {
    lees("1\n00:00:01,000 --> 00:00:02,500\nHello ,\n  there<br>you\n\n\n"
         "7\n00:00:03.25 --> 00:00:04,000 X1:40 line:90%\nBye !\n\n"
         "3\n00:00:05,000 --> 00:00:06,000\n\n");
    EXPECT_EQ(cues(srt), regels({"1 1000-2500 Hello, there you", "2 3250-4000 Bye!",
                                 "3 5000-6000 [empty cue]"}));
    // The list gets one entry for each counted line, which is more than the cues can need;
    // aantalCues tells how many are in use.
    EXPECT_EQ(srt.Cues.size(), srt.aantalRegels);
}

// A cue's text runs on to the next empty line, straight through any time line in between. That
// time line also starts a cue of its own, so "Two more" is found in the first cue as well as in
// the second.
TEST_F(SrtLezenTest, TimeLinesInsideABlockEachTakeTheLinesBehindThem) {
    lees("1\n00:00:01,000 --> 00:00:02,000\nOne\n"
         "2\n00:00:03,000 --> 00:00:04,000\nTwo\nmore\n\n"
         "00:00:05,000 --> 00:00:06,000\n00:00:07,000 --> 00:00:08,000 x\ntext\n");
    EXPECT_EQ(
        cues(srt),
        regels({"1 1000-2000 One 2 00:00:03,000 --> 00:00:04,000 Two more", "2 3000-4000 Two more",
                "3 5000-6000 00:00:07,000 --> 00:00:08,000 x text", "4 7000-8000 text"}));
}

// SRT has no speakers. Reading replaces times, text and id but not sp, so a list used again keeps
// its old speakers by place, whoever is speaking in the new file.
TEST_F(SrtLezenTest, SpeakersAreNotReadAndStayInTheEntries) {
    vul(srt, {cue(0, 1, u8("old"), u8("v Host"))});
    lees("00:00:01,000 --> 00:00:02,000\nnew\n");
    EXPECT_EQ(cues(srt), regels({"1 1000-2000 new @v Host"}));
}

TEST_F(SrtLezenTest, FilesWithoutTimeLinesOrLines) {
    vul(srt, {cue(0, 1, u8("kept"))});
    // Without any lines the read stops before it touches the cues, and the old one stays. A file
    // that has lines but no times does set the count, to 0.
    lees("");
    EXPECT_EQ(cues(srt), regels({"1 0-1 kept"}));
    lees("just text\nno times\n");
    EXPECT_EQ(srt.aantalCues, 0);
}

TEST_F(SrtLezenTest, MalformedTimeEndsTheReadAfterTheEarlierCuesAndNamesItsLine) {
    // The line is the file's: the "[empty cue]" lines the reading adds and the empty lines
    // it drops do not count.
    EXPECT_EQ(failureOf([&] {
                  lees("00:00:01,000 --> 00:00:02,000\n\n\n\na\n\n"
                       "0:00:03,000 --> 00:00:04,000\nb\n");
              }),
              map.pad("in.srt") + u8(":7: '0:' is not a valid integer value"));
    // The real number of cues is set when the read completes. After a failure the count still
    // equals the number of lines, so it does not tell how many cues were read.
    EXPECT_EQ(srt.aantalCues, srt.aantalRegels);
    EXPECT_EQ(beschrijf(srt.Cues.at(0)), u8("1 1000-2000 [empty cue]"));
    EXPECT_EQ(srt.Cues.at(1).id, 2);
}

// The hour field may have more than two digits. 1000 hours is 3,600,000,000 ms, beyond a signed
// 32-bit number, so times need 64 bits all the way through. The fraction ",5" means 500 ms and is
// written back with three digits.
TEST_F(SrtLezenTest, HoursPastADayAreReadAsTheyAreWritten) {
    lees("1\n25:00:00,000 --> 25:00:01,000\nB\n\n2\n100:00:00,000 --> 1000:00:00,5\nC\n");
    EXPECT_EQ(cues(srt), regels({"1 90000000-90001000 B", "2 360000000-3600000500 C"}));
    srt.schrijfSRTResultaat();
    EXPECT_EQ(srt.deRegels.at(1), u8("25:00:00,000 --> 25:00:01,000"));
    EXPECT_EQ(srt.deRegels.at(5), u8("100:00:00,000 --> 1000:00:00,500"));
}

TEST(uLeesSRTVTTs, CleanTextKeepsBareLowerCaseWords) {
    TleesSRTs srt;
    // Some literals are split because a hex escape takes every hex digit that follows: "\xA6"
    // directly before "fine" would swallow the f, and "\x89" before "COLE" the C.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Hello, World! It's\xE2\x80\xA6"
         "fine.",
         "hello world it s fine"},
        {"\xC3\x89"
         "COLE",
         "\xC3\x89"
         "cole"},
        {"Well\xE2\x80\x94well \xE2\x80\x9Cquoted\xE2\x80\x9D (x)",
         "well\xE2\x80\x94well \xE2\x80\x9Cquoted\xE2\x80\x9D (x)"},
        {"\xE2\x80\x98Yes\xE2\x80\x99; no: \"maybe\" - 42?", "yes no maybe 42"},
        {"a    b", "a b"},
        {"", ""},
    };
    // Signs are replaced by a space and runs of spaces become one, which is how "It's" turns into
    // "it s". The long dash, the curly double quotes and the parentheses are not among these signs
    // and stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(srt.cleanText(u8(c.in)), u8(c.out));
    }
}

TEST(uLeesSRTVTTs, CleanReserveCleansTheEntriesItHolds) {
    TleesSRTs srt;
    srt.tempCues(3);
    srt.reserveCues[0].T = u8("[music] Yes.[laughs] No!");
    srt.reserveCues[1].T = u8("a] B [c");
    srt.reserveCues[2].T = u8("Left Alone.");
    // The number of cues limits the cleaning: with 2 set, the third entry keeps its capitals and
    // its full stop.
    srt.maakRecords(2);
    srt.cleanReserve();
    EXPECT_EQ(srt.reserveCues[0].T, u8("yes no"));
    // The brackets do not form a remark, as the "]" comes first, so they stay and the text is
    // merely put in lower case.
    EXPECT_EQ(srt.reserveCues[1].T, u8("a] b [c"));
    EXPECT_EQ(srt.reserveCues[2].T, u8("Left Alone."));

    // More cues than reserve entries: only the entries there are cleaned.
    srt.tempCues(1);
    srt.reserveCues[0].T = u8("[x] Hi");
    srt.maakRecords(5);
    srt.cleanReserve();
    EXPECT_EQ(srt.reserveCues.size(), 1);
    EXPECT_EQ(srt.reserveCues[0].T, u8("hi"));
    // Each list has its own reserve.
    EXPECT_TRUE(TleesSRTs().reserveCues.isEmpty());
}

TEST(uLeesSRTVTTs, GeefRegelGivesTheTrimmedTextOfACue) {
    TleesSRTs srt;
    vul(srt, {cue(0, 1, u8("  Hi  ")), cue(1, 2, u8("Two"))});
    // Cue numbers count from 1 here, unlike the indexes of Cues. Number 0 and numbers past the
    // last cue give an empty string.
    EXPECT_EQ(srt.geefRegel(1), u8("Hi"));
    EXPECT_EQ(srt.geefRegel(2), u8("Two"));
    EXPECT_EQ(srt.geefRegel(0), QString());
    EXPECT_EQ(srt.geefRegel(3), QString());
    // Lowering the count hides the second cue although its entry still exists: the bound is
    // aantalCues, not the length of the list.
    srt.aantalCues = 1;
    EXPECT_EQ(srt.geefRegel(2), QString());
}

namespace {

// An SRT file converted to WebVTT cue by cue, as lines, checked against reading the whole
// cue list and writing it, and against the file streamed to disk (which starts again for cues
// out of order): the three must give the same bytes.
QStringList alsVtt(const TTestMap& map, const QByteArray& srtBytes,
                   TSrtAlsVtt* uitkomst = nullptr) {
    const QString pad = map.schrijf("cues.srt", srtBytes);
    const TSrtAlsVtt vtt = srtBestandNaarVtt(pad);
    TleesSRTs srt;
    srt.fileNaam = pad;
    // The file conversion keeps paired SRT tags, so the list has to be told to do the same;
    // otherwise the bytes would differ at the first <i>.
    srt.srtOpmaakBehouden = true;
    srt.leesBestand();
    srt.schrijfVTTResultaat();
    EXPECT_EQ(vtt.vtt, codeerRegels(srt.deRegels));
    const QString vttPad = map.pad("cues.vtt");
    // The count and first line of the skipped blocks must agree as well, so a second pass over the
    // file may not add to what the first pass counted.
    const TOvergeslagenBlokken blokken = schrijfSrtBestandAlsVtt(pad, vttPad);
    EXPECT_EQ(TTestMap::lees(vttPad), vtt.vtt);
    EXPECT_EQ(blokken.aantalOvergeslagen, vtt.aantalOvergeslagen);
    EXPECT_EQ(blokken.eersteOvergeslagen, vtt.eersteOvergeslagen);
    if (uitkomst != nullptr)
        *uitkomst = vtt;
    return splitsRegels(decodeerTekst(vtt.vtt, pad));
}

} // namespace

// Every case goes through alsVtt and so checks three ways of converting at once. The repairs are
// those of the cue list: the cue from 1 to 5 seconds around one from 2 to 3 ends at 2, and one
// that ends before its start at 2 seconds lasts until 2.040.
TEST(SrtBestandNaarVtt, GivesValidWebVttWhateverTheTimes) {
    const struct {
        const char* naam;
        QByteArray srt;
        QStringList vtt;
    } cases[] = {
        {"hours past a day", "1\n25:00:00,000 --> 25:00:01,000\nB\n",
         regels({"WEBVTT", "", "25:00:00.000 --> 25:00:01.000", "B", ""})},
        {"a cue inside another",
         "1\n00:00:01,000 --> 00:00:05,000\nA\n\n2\n00:00:02,000 --> 00:00:03,000\nB\n",
         regels({"WEBVTT", "", "00:00:01.000 --> 00:00:02.000", "A", "",
                 "00:00:02.000 --> 00:00:03.000", "B", ""})},
        {"cues out of order are sorted by start, equal starts in file order",
         "1\n00:00:05,000 --> 00:00:06,000\nC\n\n2\n00:00:01,000 --> 00:00:02,000\nA\n\n"
         "3\n00:00:05,000 --> 00:00:05,500\nD\n\n4\n00:00:03,000 --> 00:00:04,000\nB\n",
         regels({"WEBVTT", "", "00:00:01.000 --> 00:00:02.000", "A", "",
                 "00:00:03.000 --> 00:00:04.000", "B", "", "00:00:05.000 --> 00:00:06.000", "C", "",
                 "00:00:05.000 --> 00:00:05.500", "D", ""})},
        {"a cue that ends before it starts gets one frame",
         "1\n00:00:02,000 --> 00:00:01,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
         regels({"WEBVTT", "", "00:00:02.000 --> 00:00:02.040", "A", "",
                 "00:00:03.000 --> 00:00:04.000", "B", ""})},
        {"SRT's tags stay, other signs are escaped",
         "1\n00:00:01,000 --> 00:00:02,000\n"
         "<i>so</i> <font>&</font>\n",
         regels({"WEBVTT", "", "00:00:01.000 --> 00:00:02.000",
                 "<i>so</i> &lt;font&gt;&amp;&lt;/font&gt;", ""})},
        // An arrow in a cue's text is text; a line further in that reads as times is a cue.
        {"text lines holding an arrow",
         "1\n00:00:01,000 --> 00:00:02,000\nleft --> right\n-->\n\n"
         "00:00:03,000 --> 00:00:04,000\n1 --> 2\n00:00:05,000 --> 00:00:06,000\nC\n",
         regels({"WEBVTT", "", "00:00:01.000 --> 00:00:02.000", "left --&gt; right --&gt;", "",
                 "00:00:03.000 --> 00:00:04.000", "1 --&gt; 2 00:00:05,000 --&gt; 00:00:06,000 C",
                 "", "00:00:05.000 --> 00:00:06.000", "C", ""})},
        // Byte-order marks left where files were joined are no text at a line's start.
        {"byte-order marks at the start of cue lines",
         "1\n00:00:01,000 --> 00:00:02,000\n\xEF\xBB\xBF\xEF\xBB\xBFHello\n",
         regels({"WEBVTT", "", "00:00:01.000 --> 00:00:02.000", "Hello", ""})},
    };
    TTestMap map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(alsVtt(map, c.srt), c.vtt);
    }
}

TEST(SrtBestandNaarVtt, CountsTheBlocksThatAreNoCues) {
    const struct {
        const char* naam;
        QByteArray srt;
        qint64 aantal;
        // File line, counted from 1, on which the first skipped block starts; 0 when none was
        // skipped.
        qint32 eerste;
    } cases[] = {
        {"none", "1\n00:00:01,000 --> 00:00:02,000\nA\n", 0, 0},
        // Line 4 is "<br>", which the reading makes an empty line.
        {"a block without a time line, after a blank run",
         "1\n00:00:01,000 --> 00:00:02,000\nA\n<br>\n\n\nnot a cue\nat all\n\n"
         "00:00:03,000 --> 00:00:04,000\nB\n\njunk\n",
         2, 7},
        {"out of order, so read twice",
         "x\n\n00:00:05,000 --> 00:00:06,000\nA\n\ny\n\n00:00:01,000 --> 00:00:02,000\nB\n", 2, 1},
        {"only text", "just\ntext\n", 1, 1},
    };
    TTestMap map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        TSrtAlsVtt uitkomst;
        alsVtt(map, c.srt, &uitkomst);
        EXPECT_EQ(uitkomst.aantalOvergeslagen, c.aantal);
        EXPECT_EQ(uitkomst.eersteOvergeslagen, c.eerste);
    }
}

// An arrow is judged by its place. At the start of a block "a --> b" has to be a time and fails on
// 'a', while behind a time line it would be text. The hour is read as the two characters in front,
// so "1:00:03,000" complains about '1:'. The line number is the file's own, also when the cues
// before it were out of order.
TEST(SrtBestandNaarVtt, FailsAsReadingTheCueListFails) {
    const struct {
        const char* naam;
        QByteArray srt;
        const char* boodschap; // "@" stands for the file's path
    } cases[] = {
        {"a one-digit hour", "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n1:00:03,000 --> x\nB\n",
         "@:6: '1:' is not a valid integer value"},
        {"a time line first in its block", "00:00:01,000 --> 00:00:02,000\nA\n\na --> b\nB\n",
         "@:4: 'a' is not a valid integer value"},
        {"after a cue out of order",
         "00:00:05,000 --> 00:00:06,000\nA\n\n00:00:01,000 --> 00:00:02,000\nB\n\n"
         "00:00:0x,000 --> 00:00:09,000\nC\n",
         "@:7: '0x' is not a valid integer value"},
        // The whole file is read before a time is judged: the bad text wins.
        {"a line that is no UTF-8 after a bad time", "00:00:0x,000 --> 00:00:09,000\nC\n\n\xE9\n",
         "\"@\" is not UTF-8 text (line 4). Save it as UTF-8 and open it again."},
    };
    TTestMap map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        const QString pad = map.schrijf("cues.srt", c.srt);
        // The folder's path is known only at run time, so the cases write "@" and the real path
        // goes in here.
        const QString boodschap = u8(c.boodschap).replace(QLatin1Char('@'), pad);
        EXPECT_EQ(failureOf([&] { srtBestandNaarVtt(pad); }), boodschap);
        TleesSRTs srt;
        srt.fileNaam = pad;
        EXPECT_EQ(failureOf([&] { srt.leesBestand(); }), boodschap);
        // Streamed to disk: the same message, and no file, not even a part of one.
        const QString vttPad = map.pad("cues.vtt");
        EXPECT_EQ(failureOf([&] { schrijfSrtBestandAlsVtt(pad, vttPad); }), boodschap);
        EXPECT_FALSE(QFile::exists(vttPad));
        // Where the file cannot be made, a file that does not read is still told first.
        const QString nergens = map.pad("missing/cues.vtt");
        // The order of the two failures is fixed: the source is read through before an output that
        // cannot be made is reported.
        EXPECT_EQ(failureOf([&] { schrijfSrtBestandAlsVtt(pad, nergens); }), boodschap);
    }
    // The counterpart, with a source that does read: now the missing output folder is what fails.
    // Only the start of the message is compared, up to the path; the reason behind it is left
    // open.
    TTestMap goed;
    const QString pad = goed.schrijf("cues.srt", "00:00:01,000 --> 00:00:02,000\nA\n");
    const QString nergens = goed.pad("missing/cues.vtt");
    EXPECT_TRUE(failureOf([&] {
                    schrijfSrtBestandAlsVtt(pad, nergens);
                }).startsWith(QStringLiteral("Cannot create file \"%1\".").arg(nergens)));
}
