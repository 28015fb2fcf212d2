// Shaping cues to a style guide from the words: one table per rule, each row the smallest
// job that shows it.
#include "stijlTestHulp.h"

#include "workflow/TJob.h"
#include "workflow/uTabelKolommen.h"

#include <QRegularExpression>

using namespace stijltest;

namespace {

// Checks how timed words become subtitle cues under a style guide. Words are made with zeg (a
// sentence at a steady pace) or rij (one row with its own times), go through vormNaarGids with a
// guide and sometimes options, and come back as cues compared by text or as "st-et text @speaker".
// A bar in a cue's text marks a line break, so the last word is found by splitting at spaces and
// bars. Where a guide cannot be met, controleerStijl is run on the same cues to see what it
// reports. The last test starts from a word table instead.
QString laatsteWoord(const QString& cueTekst) {
    return cueTekst.split(QRegularExpression(QStringLiteral("[ |]"))).constLast();
}

} // namespace

// The words follow each other without pauses, so punctuation alone decides the cuts. A closing
// quote or bracket after the mark stays with its sentence, while the points in "Mr.", "Dr." and
// "3.50" end nothing.
TEST(StijlVorm, CuesEndAtSentenceEnds) {
    const struct {
        const char* woorden;
        std::vector<const char*> cues;
    } gevallen[] = {
        {"Hello there. How are you?", {"Hello there.", "How are you?"}},
        {"Wait! Really? Yes.", {"Wait!", "Really?", "Yes."}},
        {"He said \"stop.\" Then he left.", {"He said \"stop.\"", "Then he left."}},
        {"(Or so he says.) Fine.", {"(Or so he says.)", "Fine."}},
        {"Mr. Smith and Dr. Jones are here.", {"Mr. Smith and Dr. Jones are here."}},
        {"It costs 3.50 now", {"It costs 3.50 now"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.woorden);
        QStringList verwacht;
        for (const char* c : g.cues)
            verwacht.append(u8(c));
        // Texts only: with no pause between the sentences, Netflix's gap also moves the cue ends,
        // which has its own test further down.
        EXPECT_EQ(teksten(vormNaarGids(zeg(g.woorden, 0), gids("netflix"))), verwacht);
    }
}

TEST(StijlVorm, ALongSentenceIsCutAtItsBestPauseNearAClauseBoundary) {
    // 120 characters: two cues of Netflix's two lines of 42.
    const char* zin = "we walked along the river for hours on that cold morning and we talked "
                      "about all the things we had seen on the long trip";
    // The pause rows pull both ways: 1,500 ms after "talked" wins the cut from the conjunction,
    // but 1,200 ms after "that" does not, because the cut would part "that" from "cold morning".
    const struct {
        const char* naam;
        const char* vervang; // one word replaced, to put a comma in
        const char* door;
        const char* pauzeNa; // the word followed by a long pause, if any
        qint64 pauze;
        const char* eindeEerste;
    } gevallen[] = {
        {"after a comma", "morning", "morning,", "", 0, "morning,"},
        {"before a conjunction", "", "", "", 0, "morning"},
        {"at a long pause before a preposition", "", "", "talked", 1500, "talked"},
        {"not at a pause between a determiner and its noun", "", "", "that", 1200, "morning"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QVector<TStijlWoord> woorden = zeg(zin, 0);
        // Sum of the pauses put in so far; it moves all later words along, so their lengths stay
        // the same.
        qint64 verschuif = 0;
        for (TStijlWoord& w : woorden) {
            w.st += verschuif;
            w.et += verschuif;
            // An empty name in the table matches nothing, since zeg makes no empty words.
            if (w.tekst == u8(g.vervang))
                w.tekst = u8(g.door);
            // Added after this word was moved, so the pause opens behind it and not before it.
            if (w.tekst == u8(g.pauzeNa))
                verschuif += g.pauze;
        }
        const QVector<TCue> cues = vormNaarGids(woorden, gids("netflix"));
        // Has to hold before cues[0] is read; on failure the texts show where the cuts fell.
        ASSERT_EQ(cues.size(), 2) << teksten(cues).join(u8(" / ")).toStdString();
        EXPECT_EQ(laatsteWoord(cues[0].T), u8(g.eindeEerste));
    }
}

TEST(StijlVorm, LinesBreakBalancedButNeverInsideWhatBelongsTogether) {
    // In each sentence the most even break would part the two words named.
    const struct {
        // The bar in a name stands between the two words that the even break would separate.
        const char* naam;
        // Sets the line width: with DCMP's 32 characters even "Tomorrow we will go to the beach."
        // (33) needs two lines, where 16 and 16 would split "will go", so 19 and 13 is chosen.
        // Netflix's 42 keeps a sentence of 36 on one line.
        const char* gids;
        const char* zin;
        const char* cue;
    } gevallen[] = {
        {"article | noun", "dcmp", "We all went down to see the river after lunch today.",
         "We all went down to see|the river after lunch today."},
        {"adjective | noun", "dcmp", "She bought a beautiful dress for the party.",
         "She bought a beautiful dress|for the party."},
        {"first | last name", "dcmp", "Then we saw John Smith at the bar.",
         "Then we saw John Smith|at the bar."},
        {"pronoun | verb", "dcmp", "Please tell him that he must not go back there.",
         "Please tell him|that he must not go back there."},
        {"auxiliary | verb", "dcmp", "Tomorrow we will go to the beach.",
         "Tomorrow we will go|to the beach."},
        {"verb | negation", "netflix",
         "Everything that she told the police is not what really happened last night.",
         "Everything that she told the police|is not what really happened last night."},
        {"after a comma rather than even", "netflix",
         "When we got to the house, the door was open and nobody was home.",
         "When we got to the house,|the door was open and nobody was home."},
        {"one line when it fits", "netflix", "I do not know what you want from me.",
         "I do not know what you want from me."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A list of one text also demands that the sentence stays a single cue.
        EXPECT_EQ(teksten(vormNaarGids(zeg(g.zin, 0), gids(g.gids))), QStringList{u8(g.cue)});
    }
}

TEST(StijlVorm, AGuideOfThreeLinesUsesTheThirdOnlyWhenItMust) {
    TStijlGids smal = maatwerkGids();
    smal.tekensPerRegel = 20;
    smal.regelsPerCue = 3;
    // Three lines come in for two reasons. The sentence of 52 characters cannot fit in two lines
    // of 20. The last one, of 41, could, but only as "She opened the heavy" and "door and the
    // window.", which parts the adjective from its noun; so a third line is taken instead.
    const struct {
        const char* zin;
        const char* cue;
    } gevallen[] = {
        {"Short and sweet.", "Short and sweet."},
        {"They sold their old red car.", "They sold|their old red car."},
        {"We all went down to see the river after lunch today.",
         "We all went down|to see the river|after lunch today."},
        {"She opened the heavy door and the window.", "She opened|the heavy door|and the window."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.zin);
        EXPECT_EQ(teksten(vormNaarGids(zeg(g.zin, 0), smal)), QStringList{u8(g.cue)});
    }
}

TEST(StijlVorm, AWordLongerThanALineStandsAloneOnItsLine) {
    // The long word has 38 letters against DCMP's 32 per line. It is neither cut nor dropped; it
    // goes over the limit on a line of its own. "The word" then becomes a separate cue, because
    // the guide's two lines have no room for a third.
    const QVector<TCue> cues = vormNaarGids(
        zeg("The word supercalifragilisticexpialidociousness is long.", 0), gids("dcmp"));
    EXPECT_EQ(teksten(cues),
              regels({"The word", "supercalifragilisticexpialidociousness|is long."}));
}

TEST(StijlVorm, AChangeOfSpeakerStartsANewCueAndItsVoiceStaysForTheTurn) {
    // A label stands on the first row of a turn, and rows with an empty speaker belong to the
    // label before them.
    const QVector<TStijlWoord> woorden = {
        rij("So", 0, 300, "[Speaker: SP_1 - Host]"),
        rij("what", 300, 600),
        rij("do", 600, 900, "[Speaker: SP_2 - Guest]"),
        rij("you", 900, 1200),
        rij("think?", 1200, 1500),
        rij("Fine.", 1500, 1800),
        rij("*uh", 1800, 2100, "[Speaker: SP_1 - Host]"), // passed over: the turn starts after it
        rij("Good.", 2100, 2400),
        rij("Bye.", 2400, 2700, "[Speaker: SP_3]"),
    };
    // BBC: no shortest time, cues may touch, so the times stay the words' own.
    EXPECT_EQ(beschrijf(vormNaarGids(woorden, gids("bbc"))),
              regels({"0-600 So what @v Host", "600-1500 do you think? @v Guest",
                      "1500-1800 Fine. @v Guest", "2100-2400 Good. @v Host",
                      "2400-2700 Bye. @[Speaker: SP_3]"}));
}

TEST(StijlVorm, VoiceNamesComeFromSpeakerLabels) {
    // With a name after the dash, the result is "v" and that name, trimmed and cut off at the
    // closing bracket. An empty name leaves a bare "v". A label without a dash comes back whole,
    // apart from spaces at its ends.
    const struct {
        const char* label;
        const char* stem;
    } gevallen[] = {
        {"[Speaker: SP_1 - Interviewer]", "v Interviewer"},
        {"[Speaker: SP_2]", "[Speaker: SP_2]"},
        {"  Anna  ", "Anna"},
        {"[Speaker: SP_1 - ", "v"},
        {"[Speaker: SP_1 -  Dr. Who ] extra", "v Dr. Who"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.label);
        EXPECT_EQ(stemNaam(u8(g.label)), u8(g.stem));
    }
}

TEST(StijlVorm, SkippedRowsAndBracketedRemarksGiveNoWord) {
    // The remark "[inaudible 00:01]" is spread over two rows, so the skipping has to carry on from
    // the opening bracket to the row that closes it.
    const QVector<TStijlWoord> woorden = {
        rij("Well", 0, 300),       rij("SIL", 300, 600), rij("*uh", 600, 700),
        rij("[laughs]", 700, 900), rij("I", 900, 1000),  rij("[inaudible", 1000, 1100),
        rij("00:01]", 1100, 1200), rij("", 1200, 1300),  rij("agree.", 1300, 1500),
    };
    // The two options act on their own kind of row alone; bracketed remarks and empty rows are
    // gone in all four cases. The times stay 0-1500 because the dropped rows lie between "Well"
    // and "agree.".
    const struct {
        bool skipSilence, skipStarWords;
        const char* cue;
    } gevallen[] = {
        {true, true, "0-1500 Well I agree. @"},
        {false, true, "0-1500 Well SIL I agree. @"},
        {true, false, "0-1500 Well *uh I agree. @"},
        {false, false, "0-1500 Well SIL *uh I agree. @"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.cue);
        TStijlVormOpties opties;
        opties.skipSilence = g.skipSilence;
        opties.skipStarWords = g.skipStarWords;
        EXPECT_EQ(beschrijf(vormNaarGids(woorden, gids("bbc"), opties)), regels({g.cue}));
    }
    // A silence row is one by its flag as well as by its word.
    QVector<TStijlWoord> stil = {rij("Yes", 0, 300), rij("pause", 300, 600), rij("no.", 600, 900)};
    // The text "pause" would pass as a word, so the flag alone must remove it. No options are
    // given here, which shows that silence is skipped by default.
    stil[1].stilte = true;
    EXPECT_EQ(teksten(vormNaarGids(stil, gids("bbc"))), regels({"Yes no."}));
    // Nothing left to show: no cue, not an empty one.
    const QVector<QVector<TStijlWoord>> niets = {
        {},
        {rij("SIL", 0, 500)},
        {rij("[MUSIC]", 0, 500), rij("", 500, 600), rij("*uh.", 600, 700)}};
    // These lists are empty for different reasons: no rows, silence, and a mix of remark, blank
    // and star word. The full stop in "*uh." must not close a cue either.
    for (const QVector<TStijlWoord>& woordenZonderTekst : niets)
        EXPECT_TRUE(vormNaarGids(woordenZonderTekst, gids("netflix")).isEmpty());
}

TEST(StijlVorm, AShortCueStaysOnIntoTheSilenceAfterItButNotIntoSpeech) {
    // Runs right up to the next word at 2000, so the cue can only reach 833 ms if this row counts
    // as free time.
    TStijlWoord stilte = rij("SIL", 300, 2000);
    const struct {
        const char* naam;
        const char* gids;
        QVector<TStijlWoord> na; // what follows "Yes." (0 to 300 ms)
        // The minimum of 833 ms, or sooner if speech comes: Netflix's gap is 83 ms, so "Right." at
        // 600 gives 517 and "*uh" at 500 gives 417. The star word yields no text but is still
        // heard, so by default the cue may not run over it.
        qint64 eind;             // where "Yes." ends
    } gevallen[] = {
        {"long silence", "netflix", {rij("Right.", 3000, 3300)}, 833},
        {"speech soon: the gap before it", "netflix", {rij("Right.", 600, 900)}, 517},
        {"a passed-over word is speech",
         "netflix",
         {rij("*uh", 500, 600), rij("Right.", 3000, 3300)},
         417},
        {"a silence row is silence", "netflix", {stilte, rij("Right.", 2000, 2300)}, 833},
        {"the last cue", "netflix", {}, 833},
        {"no shortest time", "bbc", {rij("Right.", 3000, 3300)}, 300},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QVector<TCue> cues =
            vormNaarGids(QVector<TStijlWoord>{rij("Yes.", 0, 300)} + g.na, gids(g.gids));
        // Guards the reads of cues[0] below.
        ASSERT_FALSE(cues.isEmpty());
        EXPECT_EQ(cues[0].st, 0);
        EXPECT_EQ(cues[0].et, g.eind);
    }
    // Long enough already: the words' own time stays.
    const QVector<TCue> lang = vormNaarGids(zeg("Yes, I see.", 0, 400), gids("netflix"));
    EXPECT_EQ(beschrijf(lang), regels({"0-1200 Yes, I see. @"}));
}

TEST(StijlVorm, ACueOverTheMaximumDurationIsSplitAtItsBestPause) {
    // Ten slow words, 600 ms each with 100 ms between: 6,900 ms, plus one long pause.
    const char* zin = "I went out and then I came back home again.";
    // At 43 characters the sentence fits one cue, so duration alone forces the cut: 6,900 ms plus
    // 1,500 is 8,400, over Netflix's 7,000. Moving the long pause must move the cut with it, even
    // to "came", in the middle of a phrase.
    const struct {
        const char* pauzeNa;
        const char* eindeEerste;
    } gevallen[] = {{"out", "out"}, {"came", "came"}, {"back", "back"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pauzeNa);
        QVector<TStijlWoord> woorden = zeg(zin, 0, 600, 100);
        qint64 verschuif = 0;
        for (TStijlWoord& w : woorden) {
            w.st += verschuif;
            w.et += verschuif;
            // The shift starts with the next word; together with the 100 ms already there the
            // pause becomes 1,600 ms.
            if (w.tekst == u8(g.pauzeNa))
                verschuif += 1500;
        }
        const QVector<TCue> cues = vormNaarGids(woorden, gids("netflix"));
        ASSERT_EQ(cues.size(), 2) << teksten(cues).join(u8(" / ")).toStdString();
        EXPECT_EQ(laatsteWoord(cues[0].T), u8(g.eindeEerste));
        for (const TCue& c : cues)
            EXPECT_LE(c.et - c.st, 7000);
    }
}

TEST(StijlVorm, ConsecutiveCuesKeepTheGuidesGap) {
    const struct {
        const char* gids;
        qint64 tussen; // ms from the first sentence's last word to the second's first
        // The second cue starts at its word in all rows; the first one's end gives way. For
        // Netflix, speech at 1200 gives 1200 - 83 = 1117, while at 1400 the words' end of 1200
        // leaves room enough. BBC lets cues touch, so a gap of 20 ms, under its 40, is closed up
        // to 1220, and one of 100 stays. DCMP asks for no gap and only takes away the overlap.
        qint64 eindEerste, startTweede;
    } gevallen[] = {
        {"netflix", 0, 1117, 1200}, {"netflix", 50, 1167, 1250}, {"netflix", 200, 1200, 1400},
        {"bbc", 0, 1200, 1200},     {"bbc", 20, 1220, 1220},     {"bbc", 100, 1200, 1300},
        {"dcmp", -50, 1150, 1150},  {"dcmp", 0, 1200, 1200},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.gids) + " " + std::to_string(g.tussen));
        const QVector<TCue> cues = vormNaarGids(zeg("One two three four.", 0) +
                                                    zeg("Five six seven eight.", 1200 + g.tussen),
                                                gids(g.gids));
        ASSERT_EQ(cues.size(), 2);
        EXPECT_EQ(cues[0].st, 0);
        EXPECT_EQ(cues[0].et, g.eindEerste);
        EXPECT_EQ(cues[1].st, g.startTweede);
    }
    // Words of no length leave the earlier cue no time to give up: the later one starts
    // 1 ms later, touching it, never before its word nor further for the gap.
    const QVector<TCue> puntjes = vormNaarGids(
        {rij("Oh.", 1000, 1000), rij("Ah.", 1000, 1000), rij("Eh.", 1050, 1050)}, gids("netflix"));
    EXPECT_EQ(beschrijf(puntjes),
              regels({"1000-1001 Oh. @", "1001-1002 Ah. @", "1050-1883 Eh. @"}));
    // "Oh." and "Ah." last 1 ms each, so they are too short and too fast. The gaps after them are
    // 0 and 1050 - 1002 = 48 ms, both under 83. "Eh." gets its full 833 ms and has no next cue to
    // be measured against.
    EXPECT_EQ(controleerStijl(puntjes, gids("netflix")).samenvatting,
              u8("2 of 3 cues break Netflix (English): 2 read faster than 20 characters a second; "
                 "2 are shorter than 833 ms; 2 leave less than 83 ms before the next cue."));
}

TEST(StijlVorm, AGapThatCannotBeMetLeavesEveryCueOnItsWordsAndTheCheckSaysWhere) {
    // No minimum duration is set here, yet 833 ms is applied below: maatwerkGids brings it along,
    // unlike a guide file that leaves the key out and reads as 0.
    TStijlGids breed = maatwerkGids(); // a gap of 400 ms
    breed.minTussenruimteFrames = 10;
    breed.frameRate = 25;
    // Copied after the gap was set, so the two guides differ in nothing but whether cues may
    // touch.
    TStijlGids raakt = breed;
    raakt.aansluitenToegestaan = true;
    // The cue gives up time only if some is left. With the next word at 300, a gap of 400 would
    // end the cue before it starts, so it keeps its words' end. With the next at 700, it ends at
    // 300, although its word lasts until 600. In the first row "No." is lengthened to 1500 - 400 =
    // 1100, which is still short of 833 ms.
    const struct {
        const char* naam;
        TStijlGids gids;
        QVector<TStijlWoord> woorden;
        std::vector<const char*> cues;
        const char* samenvatting;
    } gevallen[] = {
        {"the next starts within the gap: the cue keeps its words' end",
         breed,
         {rij("Yes.", 0, 200), rij("No.", 300, 500), rij("Maybe.", 1500, 1900)},
         {"0-200 Yes. @", "300-1100 No. @", "1500-2333 Maybe. @"},
         "2 of 3 cues break Custom: 2 are shorter than 833 ms; 1 leaves less than 400 ms "
         "before the next cue."},
        {"the words overlap: the cue ends as the next starts",
         breed,
         {rij("Yes.", 0, 350), rij("No.", 300, 1500)},
         {"0-300 Yes. @", "300-1500 No. @"},
         "1 of 2 cues breaks Custom: 1 is shorter than 833 ms; 1 leaves less than 400 ms "
         "before the next cue."},
        {"room for the gap: the cue ends sooner",
         breed,
         {rij("Yes.", 0, 600), rij("No.", 700, 1600)},
         {"0-300 Yes. @", "700-1600 No. @"},
         "1 of 2 cues breaks Custom: 1 is shorter than 833 ms."},
        {"cues may touch: the overlap is closed",
         raakt,
         {rij("Yes.", 0, 350), rij("No.", 300, 1500)},
         {"0-300 Yes. @", "300-1500 No. @"},
         "1 of 2 cues breaks Custom: 1 is shorter than 833 ms."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QVector<TCue> cues = vormNaarGids(g.woorden, g.gids);
        QStringList verwacht;
        for (const char* c : g.cues)
            verwacht.append(u8(c));
        EXPECT_EQ(beschrijf(cues), verwacht);
        // Checked with the same guide that shaped the cues, so the summary lists what the shaping
        // could not satisfy.
        EXPECT_EQ(controleerStijl(cues, g.gids).samenvatting, u8(g.samenvatting));
    }

    // Twenty one-word sentences spoken within 4.75 s: every cue starts at its word and ends
    // by the next one's start; the last ends its shortest time on screen after its word.
    QVector<TStijlWoord> twintig;
    // Starts 237 ms apart and words of 200 ms leave 37 ms between them, far less than the 400
    // wanted.
    for (int i = 0; i < 20; ++i)
        twintig.append(rij("Yes.", i * 237, i * 237 + 200));
    const QVector<TCue> cues = vormNaarGids(twintig, breed);
    ASSERT_EQ(cues.size(), 20);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cues[i].st, i * 237);
        // The last cue has nothing after it and can take the full 833 ms; the others keep their
        // 200.
        EXPECT_EQ(cues[i].et, i < 19 ? i * 237 + 200 : i * 237 + 833);
    }
    const TStijlControle controle = controleerStijl(cues, breed);
    EXPECT_EQ(controle.samenvatting,
              u8("19 of 20 cues break Custom: 19 are shorter than 833 ms; 19 leave less than "
                 "400 ms before the next cue."));
    // The third line of the text holds the first cue's gap: 237 - 200 = 37 ms measured against 400
    // required.
    EXPECT_EQ(controle.breukenAlsCsv().split('\n').at(2),
              QByteArray("1,\"00:00:00,000\",\"00:00:00,200\",gap,37,400"));
}

TEST(StijlVorm, ExtendedCuesStayOnIntoThePauseUntilTheyMeetTheGuide) {
    const struct {
        const char* naam;
        const char* gids;
        // One row may hold a whole sentence; its characters and words are counted from the text,
        // not from the number of rows.
        QVector<TStijlWoord> woorden;
        // Reading speed: 19 characters at 20 a second take 950 ms, and six words at 180 a minute
        // take 2,000. One word takes 333.3, rounded up to 334 so that the limit is kept, hence
        // 2734. Chaining: 12 frames at 24 a second are 500 ms, so a gap of 400 is closed to 1600 -
        // 83 = 1517, while one of exactly 500 is not under the limit and stays.
        std::vector<const char*> cues;
    } gevallen[] = {
        {"reads too fast: on until it reads at 20 characters a second",
         "netflix",
         {rij("Well, I see it now.", 0, 500), rij("Right.", 3000, 3300)},
         {"0-950 Well, I see it now. @", "3000-3833 Right. @"}},
        {"too short: on to the minimum duration, over a passed-over word",
         "netflix",
         {rij("Yes.", 0, 300), rij("*uh", 500, 600), rij("Right.", 3000, 3300)},
         {"0-833 Yes. @", "3000-3833 Right. @"}},
        {"the next cue comes first: on to the gap before it",
         "netflix",
         {rij("Well, I see it now.", 0, 500), rij("Right.", 700, 1600)},
         {"0-617 Well, I see it now. @", "700-1600 Right. @"}},
        {"long enough, but a gap under 12 frames: closed to 2 frames",
         "netflix",
         {rij("Yes, I see.", 0, 1200), rij("Right, fine.", 1600, 2600)},
         {"0-1517 Yes, I see. @", "1600-2600 Right, fine. @"}},
        {"a gap of 12 frames stays",
         "netflix",
         {rij("Yes, I see.", 0, 1200), rij("Right, fine.", 1700, 2700)},
         {"0-1200 Yes, I see. @", "1700-2700 Right, fine. @"}},
        {"words a minute: on until 180 words a minute; no chaining in the guide",
         "bbc",
         {rij("One, two, three, four, five, six.", 0, 1000), rij("Seven.", 2400, 2700)},
         {"0-2000 One, two, three, four, five, six. @", "2400-2734 Seven. @"}},
    };
    TStijlVormOpties verleng;
    // Changes what a passed-over word does: without it "Yes." stopped at 417, before "*uh"; with
    // it the cue runs on to 833.
    verleng.verlengInPauze = true;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QStringList verwacht;
        for (const char* c : g.cues)
            verwacht.append(u8(c));
        const QVector<TCue> cues = vormNaarGids(g.woorden, gids(g.gids), verleng);
        EXPECT_EQ(beschrijf(cues), verwacht);
    }

    // Never past the maximum duration: at 5 characters a second the cue needs 3,800 ms.
    TStijlGids traag = maatwerkGids();
    // No next cue follows, so the maximum duration is the only thing that can stop the
    // lengthening.
    traag.maxTekensPerSeconde = 5;
    traag.maxDuurMs = 3000;
    EXPECT_EQ(beschrijf(vormNaarGids({rij("Well, I see it now.", 0, 500)}, traag, verleng)),
              regels({"0-3000 Well, I see it now. @"}));
}

TEST(StijlVorm, WordsComeFromTheWordTable) {
    TTekstTabel tabel = legeWoordTabel();
    tabel.setRowCount(3);
    // The fourth and fifth columns differ on purpose: "world" against "world." and "hello" against
    // " Hello " show that the text comes from the fifth, trimmed.
    const char* cellen[3][6] = {
        {"1", "0", "420", "hello", " Hello ", "[Speaker: SP_1 - Host]"},
        {"2", "420", "900", "SIL", "SIL", ""},
        {"3", "901", "1350", "world", "world.", ""},
    };
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 6; ++k)
            tabel.setCell(r, k, u8(cellen[r][k]));
    const QVector<TStijlWoord> woorden = stijlWoordenUitTabel(tabel);
    ASSERT_EQ(woorden.size(), 3);
    EXPECT_EQ(woorden[0].tekst, u8("Hello"));
    EXPECT_EQ(woorden[0].spreker, u8("[Speaker: SP_1 - Host]"));
    EXPECT_FALSE(woorden[0].stilte);
    // The flag comes from the word SIL; the table has no column for it.
    EXPECT_TRUE(woorden[1].stilte);
    EXPECT_EQ(woorden[1].et, 900);
    EXPECT_EQ(woorden[2].st, 901);
    // The silence from 420 to 900 is skipped inside the sentence and does not cut it, so one cue
    // spans from the first word to the last.
    EXPECT_EQ(beschrijf(vormNaarGids(woorden, gids("bbc"))),
              regels({"0-1350 Hello world. @v Host"}));

    // An empty start time must fail with the conversion's own message and not pass for 0, which
    // would place the word at the beginning.
    tabel.setCell(2, kolStart, QString());
    EXPECT_EQ(failureOf([&] { stijlWoordenUitTabel(tabel); }),
              u8("'' is not a valid floating point value"));
}
