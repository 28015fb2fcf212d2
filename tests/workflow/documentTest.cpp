// The transcript document: header, speaker turns, time headings.
#include "workflow/uTranscriptDocument.h"
#include "workflowTestHulp.h"

using namespace workflowtest;

namespace {

// The title line follows from the path: /t/interview.txt gives interview_word.txt. The path itself
// also goes along, for the message about a line that cannot be read.
QStringList document(const QStringList& tekst, const QString& fnText = u8("/t/interview.txt")) {
    return maakDocument(tekst, documentNaam(fnText), fnText);
}

// The seven fixed lines before the first turn. Tests put them in front of the expected body and
// compare the whole list, so a changed header line fails each of those comparisons. naam is the
// document's file name, not the transcript's.
QStringList kop(const char* naam) {
    return {u8("Interview ") + u8(naam),
            QString(),
            u8("Metadata"),
            u8("[Please add here relevant Metadata]"),
            QString(),
            u8("Transcript"),
            QString()};
}

} // namespace

TEST(TranscriptDocument, WorkedExample) {
    // 61500 ms shows as 00:01:01: the half second is cut off, not rounded. The end times leave no
    // trace, the guest's two lines are joined with a space, and the start at 65000 ms gets no
    // heading of its own.
    const QStringList tekst =
        regels({"[StartTime: 1000 ms]", "[Speaker: SP_1 - Interviewer]", "Good morning.",
                "[EndTime: 4200 ms]", "", "[StartTime: 61500 ms]", "[Speaker: SP_2 - Guest]",
                "Yes.", "Let us begin.", "[EndTime: 64000 ms]", "[StartTime: 65000 ms]",
                "[Speaker: SP_1 - Interviewer]", "Fine.", "[EndTime: 66000 ms]"});
    EXPECT_EQ(document(tekst), kop("interview_word.txt") +
                                   regels({"\t00:00:01", "Interviewer\tGood morning.", "\t00:01:01",
                                           "Guest\tYes. Let us begin.", "Interviewer\tFine."}));
}

TEST(TranscriptDocument, PassesOnSmallerShapes) {
    struct Geval {
        const char* naam;
        QStringList tekst;
        QStringList verwacht;
    };
    // 61500 without its unit gives 00:00:00 because the last three characters go as if they were a
    // space and ms, which leaves 61 ms. Three spaces stand before the indented label because its
    // own two follow the joining space. A start time inside a turn waits until the turn's text is
    // complete, so 4500 ms lands below the joined sentences and not between them.
    const Geval gevallen[] = {
        {"one turn in two segments",
         regels({"[StartTime: 1000 ms]", "[Speaker: SP_1 - Interviewer]", "Good morning.",
                 "[EndTime: 4200 ms]", "[StartTime: 4500 ms]", "Shall we start?",
                 "[EndTime: 6000 ms]", "[StartTime: 61500 ms]", "[Speaker: SP_2 - Guest]", "Yes."}),
         regels({"\t00:00:01", "Interviewer\tGood morning. Shall we start?", "\t00:00:04",
                 "Guest\tYes."})},
        {"a time line after its label travels to the end of the turn",
         regels({"[Speaker: SP_1 - Interviewer]", "[StartTime: 1000 ms]", "Good morning.",
                 "[Speaker: SP_2 - Guest]", "[StartTime: 61500 ms]", "Yes."}),
         regels({"Interviewer\tGood morning.", "\t00:00:01", "Guest\tYes.", "\t00:01:01"})},
        {"no speaker lines",
         regels({"Hello there.", "[StartTime: 2000 ms]", "More.", "[EndTime: 3000 ms]"}),
         regels({"\tHello there. More.", "\t00:00:02"})},
        {"adjacent labels keep the second",
         regels({"[Speaker: SP_1 - Interviewer]", "[Speaker: SP_2 - Guest]", "Hi."}),
         regels({"Guest\tHi."})},
        {"an indented label is text, another prefix a bracket line",
         regels({"Hi.", "  [Speaker: SP_1 - A]", "[Speaker: Guest]", "Yo."}),
         regels({"\tHi.   [Speaker: SP_1 - A]", "\t[Speaker: Guest]", "\tYo."})},
        {"a value without ms loses its last three characters", regels({"[StartTime: 61500]", "x"}),
         regels({"\tx", "\t00:00:00"})},
        {"two-digit speaker numbers keep the whole name",
         regels({"[Speaker: SP_12 - Guest]", "Hi."}), regels({"Guest\tHi."})},
        {"a label on the last line", regels({"Hi.", "[Speaker: SP_1 - A]"}), regels({"\tHi."})},
        {"an empty view", QStringList(), QStringList()},
        {"text after a label's bracket is the turn's text",
         regels({"[StartTime: 1000 ms][Speaker: SP_1 - A] Hi.", "[Speaker: SP_1 - A] there.",
                 "[EndTime: 2000 ms]Bye.", "[StartTime: 3000 ms]", "[Speaker: SP_2 - B]Yo. ",
                 "[Speaker: Guest] Hey."}),
         regels({"	00:00:01", "A	Hi. there. Bye.", "	00:00:03", "B	Yo.",
                 "	[Speaker: Guest] Hey."})},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The path ends in b.txt, so the header names b_word.txt; the case without lines must
        // still give the full header.
        EXPECT_EQ(document(g.tekst, u8("/a/b.txt")), kop("b_word.txt") + g.verwacht);
    }
}

TEST(TranscriptDocument, ATimeLineWithoutDigitsFails) {
    // Taking three characters off a bare ms leaves nothing, so the message quotes an empty value.
    // Its line number counts from 1.
    EXPECT_EQ(failureOf([&] {
                  document(regels({"Hi.", "[StartTime: ms]"}), u8("/t/x.txt"));
              }),
              u8("/t/x.txt:2: '' is not a valid integer value"));
}

TEST(TranscriptDocument, HoursPastADayKeepCounting) {
    // 90061001 ms is 25 hours (90000000) plus 61001 ms, which is one minute and one second with
    // the last millisecond dropped. 360000000 ms is exactly 100 hours, so a time type that wraps
    // at 24 hours would fail both.
    EXPECT_EQ(document(regels({"[StartTime: 90061001 ms]", "[Speaker: SP_1 - A]", "Hi.",
                               "[StartTime: 360000000 ms]", "[Speaker: SP_2 - B]", "Yo."}),
                       u8("/a/b.txt")),
              kop("b_word.txt") + regels({"\t25:01:01", "A\tHi.", "\t100:00:00", "B\tYo."}));
}

TEST(TranscriptDocument, ATimeLineThatCannotBeReadNamesTheTranscriptAndItsLine) {
    const struct {
        const char* naam;
        QStringList tekst;
        std::vector<qsizetype> nummers; // of the cleaned lines
        const char* boodschap;
    } gevallen[] = {
        // Dropped, emptied and joined lines before it do not shift its number.
        {"after dropped and joined lines",
         regels({"[EndTime: 1 ms]", "Hi.", "there.", "", "[StartTime: -- ms]",
                 "[Speaker: SP_1 - A]", "Yo."}),
         {2, 5, 6, 7},
         "/t/x.txt:5: '--' is not a valid integer value"},
        // A time line that travels down to the next label keeps its own number.
        {"moved down past the turn",
         regels({"[Speaker: SP_1 - A]", "[StartTime: 1x ms]", "Hi.", "[Speaker: SP_2 - B]"}),
         {1, 3, 2, 4},
         "/t/x.txt:2: '1x' is not a valid integer value"},
        // A label line split from its text keeps the number of its line.
        {"split from the text after it",
         regels({"[Speaker: SP_1 - A] Hi.", "[StartTime: 2x ms]Yo.", "[Speaker: SP_2 - B]"}),
         {1, 1, 2, 3},
         "/t/x.txt:2: '2x' is not a valid integer value"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QStringList schoon = g.tekst;
        std::vector<qsizetype> nummers;
        schoonDocumentRegels(schoon, nummers);
        EXPECT_EQ(nummers, g.nummers);
        QStringList doc;
        EXPECT_EQ(failureOf([&] {
                      // schoon and nummers must come from the same cleaning, as they run side by
                      // side. The message has to name the transcript x.txt, not the document
                      // x_word.txt.
                      schrijfDocument(u8("/t/x_word.txt"), schoon, doc, u8("/t/x.txt"), nummers);
                  }),
                  u8(g.boodschap));
    }
}
