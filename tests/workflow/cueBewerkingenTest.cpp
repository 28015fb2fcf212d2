// Edits of the cues after Convert: each cue knows its words, the edits work on them with
// their own times, every edit can be undone to the very bytes, and the edits a job file keeps
// come back on a later Convert wherever their cues are made the same.
#include "workflowTestHulp.h"

#include "model/EQuillometer.h"
#include "model/defWaves.h"
#include "workflow/uCueBewerkingen.h"
#include "workflow/uJobBestand.h"
#include "workflow/uTabelKolommen.h"

using namespace workflowtest;

namespace {

// Three sentences, one cue each: "The cat sat on the mat." (rows 0-5), "It was warm
// today." (6-9) and, by another speaker, "Yes it was." (10-12). Word i is spoken from
// i * 500 ms for 400 ms.
const char* const woorden[] = {"the", "cat",  "sat",   "on",  "the", "mat", "it",
                               "was", "warm", "today", "yes", "it",  "was"};

// Builds one CTM row per word, with the start and the end in seconds, so the fourth field is not a
// duration. Word 3, "on", gets 1.500 and 1.900. The loop bound must stay equal to the number of
// entries in woorden.
QByteArray drieZinnenCTM() {
    QByteArray ctm;
    for (int i = 0; i < 13; ++i)
        ctm += QStringLiteral("rec\t1\t%1\t%2\t%3\t0.9\n")
                   .arg(i * 0.5, 0, 'f', 3)
                   .arg(i * 0.5 + 0.4, 0, 'f', 3)
                   .arg(QLatin1String(woorden[i]))
                   .toUtf8();
    return ctm;
}

// A job on the three sentences, built inside a test so that the test can pass another transcript.
// Every converteer call gives a new result owned by the caller, so edits made to one result do not
// touch the job or a later Convert.
struct TDrieZinnen {
    explicit TDrieZinnen(const char* tekst = "[Speaker: SP_1 - Ann]\nThe cat sat on the mat. It "
                                             "was warm today.\n[Speaker: SP_2 - Bob]\nYes it "
                                             "was.\n") {
        instellingen.enlarge = false; // the cues stand exactly on their words
        zetTekst(tekst);
        job.openCTM(ctm, instellingen);
    }
    // Writes over the same job.txt and opens it again. Results made before this call keep the old
    // text; only the next Convert sees the new one.
    void zetTekst(const char* tekst) {
        map.schrijf("job.txt", tekst);
        job.openText(map.pad("job.txt"), instellingen);
    }
    // Converted, its cues knowing their words as the cue list has them.
    std::unique_ptr<TResultaten> converteer() const {
        // The :: is needed because this method hides the free function of the same name. Without
        // it the call would find only the member, which takes no arguments.
        std::unique_ptr<TResultaten> r = ::converteer(job, instellingen);
        zorgVoorCueWoorden(*r);
        return r;
    }

    // The order of these members matters: ctm is initialised by writing a file through map, so map
    // must be declared before it. Both are ready when the constructor body opens the files.
    TTestMap map;
    QString ctm = map.schrijf("job.ctm", drieZinnenCTM());
    TJobInstellingen instellingen;
    TJob job;
};

// Gives each cue as start-end text in milliseconds, so a test can compare a whole cue list at
// once. A line break inside a cue shows as the | that its text holds.
QStringList cues(const TResultaten& r) {
    QStringList uit;
    for (const TCue& c : r.mijnSRTs.Cues)
        uit << QStringLiteral("%1-%2 %3").arg(c.st).arg(c.et).arg(c.T);
    return uit;
}

} // namespace

TEST(CueBewerkingen, EveryCueKnowsTheRowsOfItsWords) {
    TDrieZinnen job;
    const std::unique_ptr<TResultaten> r = job.converteer();
    ASSERT_EQ(cues(*r), regels({"0-2900 The cat sat on the mat.", "3000-4900 It was warm today.",
                                "5000-6400 Yes it was."}));
    // First and last row, both inclusive. Cue 2 covers rows 6 to 9, so it starts at 6 * 500 = 3000
    // ms and ends at 9 * 500 + 400 = 4900 ms.
    const std::pair<int, int> bereiken[] = {{0, 5}, {6, 9}, {10, 12}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r->mijnSRTs.Cues[i].eersteWoord, bereiken[i].first);
        EXPECT_EQ(r->mijnSRTs.Cues[i].laatsteWoord, bereiken[i].second);
    }
    const std::vector<TCueWoordRij> tweede = woordenVanCue(r->mijnSRTs.Cues[1], r->sgCTM);
    ASSERT_EQ(tweede.size(), 4U);
    // The word comes from the transcript with its full stop, while its times come from the CTM
    // row, which has "today" without one. Its rij counts rows of the whole table, not words of the
    // cue.
    EXPECT_EQ(tweede[3].tekst, u8("today."));
    EXPECT_EQ(tweede[3].st, 4500);
    EXPECT_EQ(tweede[3].et, 4900);
    EXPECT_EQ(tweede[3].rij, 9);
}

TEST(CueBewerkingen, EditsTakeTheirWordsTimesAndUndoToTheSameBytes) {
    // In each case maak only builds the change, from a const result; voerWijzigingUit carries it
    // out. Splitting cue 0 at word 3 ends the first part with "sat" at 1000 + 400 = 1400 ms and
    // starts the second with "on" at 1500 ms. The times 2000 to 5500 are cut to 2900 to 5000, the
    // end of the previous cue and the start of the next.
    const struct {
        const char* naam;
        std::function<TCueWijziging(const TResultaten&)> maak;
        std::initializer_list<const char*> verwacht;
    } gevallen[] = {
        {"split at a word",
         [](const TResultaten& r) { return splitsCue(r, 0, 3); },
         {"0-1400 The cat sat", "1500-2900 on the mat.", "3000-4900 It was warm today.",
          "5000-6400 Yes it was."}},
        {"merge with the next",
         [](const TResultaten& r) { return voegSamenMetVolgende(r, 0); },
         {"0-4900 The cat sat on the mat. It was warm today.", "5000-6400 Yes it was."}},
        {"first word to the previous cue",
         [](const TResultaten& r) { return verplaatsEersteWoord(r, 1); },
         {"0-3400 The cat sat on the mat. It", "3500-4900 was warm today.",
          "5000-6400 Yes it was."}},
        {"last word to the next cue",
         [](const TResultaten& r) { return verplaatsLaatsteWoord(r, 1); },
         {"0-2900 The cat sat on the mat.", "3000-4400 It was warm",
          "4500-6400 today. Yes it was."}},
        {"text",
         [](const TResultaten& r) { return wijzigTekst(r, 2, QStringLiteral("Yes,\n it was!")); },
         {"0-2900 The cat sat on the mat.", "3000-4900 It was warm today.",
          "5000-6400 Yes,|it was!"}},
        {"times, kept between the neighbours",
         [](const TResultaten& r) { return wijzigTijden(r, 1, 2000, 5500); },
         {"0-2900 The cat sat on the mat.", "2900-5000 It was warm today.",
          "5000-6400 Yes it was."}},
    };
    TDrieZinnen job;
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // Each case converts anew, so it starts from cues without edits whatever the case before
        // it did.
        const std::unique_ptr<TResultaten> r = job.converteer();
        const QByteArray srt = r->srt.bytes();
        const QByteArray vtt = r->vtt.bytes();
        const QStringList woordenVoor = kolom(r->sgCTM, kolTekstWoord);
        const QStringList document = r->word;
        // Carrying out a change returns the change that reverses it, and running that one is the
        // undo. It has to be kept, because the old texts and times can then be put back without
        // another Convert.
        const TCueWijziging terug = voerWijzigingUit(*r, geval.maak(*r));
        EXPECT_EQ(cues(*r), regels(geval.verwacht));
        EXPECT_TRUE(heeftBewerkingen(*r));
        // Shows that the edit reached the SRT text. Without this, an edit that did nothing would
        // pass the comparison after the undo.
        EXPECT_NE(r->srt.bytes(), srt);
        voerWijzigingUit(*r, terug);
        EXPECT_FALSE(heeftBewerkingen(*r));
        EXPECT_EQ(r->srt.bytes(), srt);
        EXPECT_EQ(r->vtt.bytes(), vtt);
        EXPECT_EQ(kolom(r->sgCTM, kolTekstWoord), woordenVoor);
        EXPECT_EQ(r->word, document);
    }
}

TEST(CueBewerkingen, EditsThatCannotBeMadeSayWhy) {
    TDrieZinnen job;
    std::unique_ptr<TResultaten> r = job.converteer();
    // Cue indexes count from 0 in the calls and from 1 in the messages, so splitsCue with index 3
    // reports cue 4. The failure comes while the change is being built, before anything is carried
    // out. Cue 2 is asked to last from 4900 to 4920 ms, and those 20 ms are less than one frame.
    const struct {
        std::function<void()> maak;
        const char* boodschap;
    } gevallen[] = {
        {[&] { wijzigTekst(*r, 0, QStringLiteral(" \n ")); }, "A cue needs a text."},
        {[&] { wijzigTijden(*r, 1, 4900, 4920); },
         "Cue 2 needs at least one frame between its neighbours."},
        {[&] { voegSamenMetVolgende(*r, 2); }, "Cue 3 is the last cue."},
        {[&] { verplaatsEersteWoord(*r, 0); }, "Cue 1 is the first cue."},
        {[&] { splitsCue(*r, 3, 1); }, "There is no cue 4."},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.boodschap);
        try {
            geval.maak();
            // Reached only when no exception came; without it a case that wrongly succeeds would
            // pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const EQuillometer& fout) {
            EXPECT_EQ(fout.message(), u8(geval.boodschap));
        }
    }
    // A text edited into other words no longer tells where its words are spoken.
    voerWijzigingUit(*r, wijzigTekst(*r, 0, QStringLiteral("A dog.")));
    try {
        splitsCue(*r, 0, 1);
        ADD_FAILURE() << "no failure";
    } catch (const EQuillometer& fout) {
        EXPECT_EQ(fout.message(),
                  u8("The text of cue 1 no longer shows its words: edit its text instead."));
    }
}

TEST(CueBewerkingen, ADraggedEdgeSnapsToItsWordsAndStopsAtItsNeighbours) {
    TDrieZinnen job;
    const std::unique_ptr<TResultaten> r = job.converteer();
    // Cue 2 shows words at 3000-3400, 3500-3900, 4000-4400 and 4500-4900; cue 1 ends at 2900.
    const struct {
        qint64 naar;
        qint64 marge;
        qint64 verwacht;
    } gevallen[] = {
        {3420, 50, 3400},  // the nearest word edge within the margin
        {3300, 50, 3300},  // none near: where it was dropped
        {2950, 100, 3000}, // a word edge before the neighbour at the same distance
        {2000, 100, 2900}, // never over the previous cue
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naar);
        EXPECT_EQ(snapTijd(*r, 1, geval.naar, geval.marge), geval.verwacht);
    }
}

TEST(CueBewerkingen, ACorrectedWordIsCorrectedOnThePageAndInTheDocument) {
    TDrieZinnen job;
    std::unique_ptr<TResultaten> r = job.converteer();
    const QString document = r->word.join(QLatin1Char('\n'));
    ASSERT_TRUE(document.contains(QStringLiteral("It was warm today.")));
    // The new text has four words for the four rows 6 to 9, so each word can go to its own row.
    // The third, "hot", lands in row 6 + 2 = 8.
    voerWijzigingUit(*r, wijzigTekst(*r, 1, QStringLiteral("It was hot today.")));
    EXPECT_EQ(r->sgCTM.cell(8, kolTekstWoord), QStringLiteral("hot"));
    // The replacement is made in a copy, since replace changes the string it is called on and
    // document is compared again below.
    EXPECT_EQ(r->word.join(QLatin1Char('\n')),
              QString(document).replace(QStringLiteral("warm"), QStringLiteral("hot")));
    EXPECT_TRUE(maakKaraokePagina(*r, job.map.pad("job.html"), job.instellingen)
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral(">hot<")));
    // A text of other words than the cue's rows leaves the rows as they were.
    voerWijzigingUit(*r, wijzigTekst(*r, 1, QStringLiteral("It was very hot today.")));
    EXPECT_EQ(r->sgCTM.cell(8, kolTekstWoord), QStringLiteral("warm"));
    EXPECT_EQ(r->word.join(QLatin1Char('\n')), document);
}

TEST(CueBewerkingen, EditsComeBackOnALaterConvertWhereTheirCuesAreMadeTheSame) {
    TDrieZinnen job;
    std::unique_ptr<TResultaten> bewerkt = job.converteer();
    voerWijzigingUit(*bewerkt, splitsCue(*bewerkt, 0, 3));
    // The split has added a cue, so "Yes it was." has moved from index 2 to index 3. Edits apply
    // to the list as the earlier edits left it, which makes their order part of what is kept.
    voerWijzigingUit(*bewerkt, wijzigTekst(*bewerkt, 3, QStringLiteral("Yes, it was.")));
    const TCueBewerkingen bewerkingen = bewerkingenVan(*bewerkt);
    ASSERT_EQ(bewerkingen.size(), 2U);

    std::unique_ptr<TResultaten> opnieuw = job.converteer();
    // The return value is the number of edits that were left out, so 0 means that all of them were
    // applied.
    EXPECT_EQ(pasBewerkingenToe(*opnieuw, bewerkingen), 0);
    EXPECT_EQ(opnieuw->srt.bytes(), bewerkt->srt.bytes());
    EXPECT_EQ(bewerkingenVan(*opnieuw), bewerkingen);

    // The last sentence's words changed: its edit is left out, the split still stands.
    job.zetTekst("[Speaker: SP_1 - Ann]\nThe cat sat on the mat. It was warm today.\n"
                 "[Speaker: SP_2 - Bob]\nYes it is.\n");
    std::unique_ptr<TResultaten> anders = job.converteer();
    // The split still finds "The cat sat on the mat." and is applied. The text edit was made on
    // "Yes it was.", which now reads "Yes it is.", so it is the one counted as left out.
    EXPECT_EQ(pasBewerkingenToe(*anders, bewerkingen), 1);
    EXPECT_EQ(cues(*anders), regels({"0-1400 The cat sat", "1500-2900 on the mat.",
                                     "3000-4900 It was warm today.", "5000-6400 Yes it is."}));
    // The arguments are the total and the number left out: 2 - 1 = 1 applied.
    EXPECT_EQ(bewerkingenSamenvatting(2, 1),
              u8("Edits: 1 of 2 applied; 1 left out: the cues it changed are no longer made so."));
}

TEST(CueBewerkingen, TheJobFileKeepsFilesSettingsAndEdits) {
    TDrieZinnen job;
    std::unique_ptr<TResultaten> r = job.converteer();
    voerWijzigingUit(*r, voegSamenMetVolgende(*r, 1));
    // The line break is there to test the storage: it has to come out as an escaped \n in the JSON
    // and still give an equal edit when the file is read.
    voerWijzigingUit(*r, wijzigTekst(*r, 0, QStringLiteral("The cat sat\non the mat.")));
    TJobBestand bewaard;
    bewaard.woordTijden = job.ctm;
    bewaard.transcript = job.map.pad("job.txt");
    bewaard.instellingen = job.instellingen;
    bewaard.instellingen.koppeling = TKoppeling::DoorMatchen;
    bewaard.instellingen.tV = 50;
    bewaard.bewerkingen = bewerkingenVan(*r);
    const QString pad = job.map.pad("job.quill");
    EXPECT_EQ(jobBestandNaam(bewaard.transcript), pad);
    // The path is passed along because the file names in the text are written relative to the
    // folder of the job file.
    const QByteArray tekst = jobBestandTekst(bewaard, pad);
    // The job's files are named beside it, so a folder moved whole opens as it was.
    EXPECT_TRUE(tekst.contains("\"wordTimings\": \"job.ctm\""));
    EXPECT_TRUE(tekst.contains("\"text\": \"The cat sat\\non the mat.\""));
    job.map.schrijf("job.quill", tekst);

    // New settings go in here, not those of the job, so the values checked below cannot come from
    // the object that was saved. The file names come back as full paths, although the file holds
    // only job.ctm.
    const TJobBestand gelezen = leesJobBestand(pad, TJobInstellingen());
    EXPECT_EQ(gelezen.woordTijden, bewaard.woordTijden);
    EXPECT_EQ(gelezen.transcript, bewaard.transcript);
    EXPECT_EQ(gelezen.instellingen.koppeling, TKoppeling::DoorMatchen);
    EXPECT_EQ(gelezen.instellingen.tV, 50);
    EXPECT_FALSE(gelezen.instellingen.enlarge);
    EXPECT_EQ(gelezen.bewerkingen, bewaard.bewerkingen);

    // The first text is valid JSON but has no format entry, and the second is no JSON at all; both
    // give the same message. The third has the right format but a time that cannot be read, and
    // its message counts edits and cues from 1.
    const struct {
        const char* inhoud;
        const char* boodschap;
    } slecht[] = {
        {"{\"edits\": []}", ": not a Quillometer job file"},
        {"not json", ": not a Quillometer job file"},
        {"{\"format\": \"Quillometer job\", \"edits\": [{\"from\": [{\"start\": \"1.5\", "
         "\"end\": \"00:00:02,000\", \"text\": \"x\"}], \"to\": []}]}",
         ": edit 1, cue 1: '1.5' is not a time such as 00:01:02,500"},
    };
    for (const auto& geval : slecht) {
        SCOPED_TRACE(geval.inhoud);
        // Each case writes over the same file, and every message must begin with its path.
        const QString slechtPad = job.map.schrijf("slecht.quill", geval.inhoud);
        try {
            leesJobBestand(slechtPad, TJobInstellingen());
            ADD_FAILURE() << "no failure";
        } catch (const EQuillometer& fout) {
            EXPECT_EQ(fout.message(), slechtPad + QLatin1String(geval.boodschap));
        }
    }
}

// Text written without spaces: a cue word is made of several rows' words, and a split joins
// each part's characters again without a space.
TEST(CueBewerkingen, WordsWrittenTogetherAreFoundRowByRow) {
    TTestMap map;
    TJobInstellingen instellingen;
    instellingen.enlarge = false;
    TJob job;
    job.openCTM(map.schrijf("job.ctm", "rec\t1\t0.0\t0.4\t今天\t0.9\nrec\t1\t0.5\t0.9\t天气\t0.9\n"
                                       "rec\t1\t1.0\t1.4\t很好\t0.9\n"),
                instellingen);
    job.openText(map.schrijf("job.txt", "今天天气很好。\n"), instellingen);
    const std::unique_ptr<TResultaten> r = converteer(job, instellingen);
    zorgVoorCueWoorden(*r);
    ASSERT_EQ(r->mijnSRTs.Cues.size(), 1);
    // The transcript is one unbroken run of characters, yet three entries come back, one per CTM
    // row. Each takes as many characters as its row's word, so the middle one is the third and
    // fourth character, with that row's start of 500 ms.
    const std::vector<TCueWoordRij> woorden = woordenVanCue(r->mijnSRTs.Cues[0], r->sgCTM);
    ASSERT_EQ(woorden.size(), 3U);
    EXPECT_EQ(woorden[1].tekst, u8("天气"));
    EXPECT_EQ(woorden[1].st, 500);
    // The split index counts these row words, not the words between spaces, of which there is only
    // one. Index 1 leaves row 0 in the first cue, ending at 400 ms, and gives rows 1 and 2 with
    // the closing full stop to the second, from 500 to 1400 ms.
    voerWijzigingUit(*r, splitsCue(*r, 0, 1));
    EXPECT_EQ(cues(*r), regels({"0-400 今天", "500-1400 天气很好。"}));
}
