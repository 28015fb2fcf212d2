// Word timings from the aligners' formats: each gives the word list a CTM of the same words
// gives; malformed files are told by file and line.
#include "model/uLeesWoordTijden.h"

#include "modelTestHulp.h"

using modeltest::failureOf;
using modeltest::TTestMap;
using modeltest::u8;

namespace {

// One word as "id st-et T co spk", the confidence to float precision.
QStringList beschrijf(const QVector<TWoord>& woorden) {
    // Comparing words as text makes a failed test show the words themselves. Ids are included, so
    // a word dropped or added early in the list also shows in the numbers of those after it.
    QStringList result;
    // The three texts go into one arg call, which fills their places in a single pass: a word that
    // holds something like "%5" is not filled in again. Nine significant digits are enough to tell
    // any two floats apart.
    for (const TWoord& w : woorden)
        result.append(QStringLiteral("%1 %2-%3 %4 %5 %6")
                          .arg(w.id)
                          .arg(w.st)
                          .arg(w.et)
                          .arg(w.T, QString::number(static_cast<double>(w.co), 'g', 9), w.spk));
    return result;
}

// QUILL_TEST_DATA has to be a string literal, as it is joined with "/" at compile time.
QString fixture(const char* naam) {
    return QStringLiteral(QUILL_TEST_DATA "/") + QString::fromUtf8(naam);
}

// The words TleesCTM reads from a file holding text.
QVector<TWoord> leesCTM(const TTestMap& map, const char* text, QChar sep,
                        TVeld4 veld4 = TVeld4::EindTijd) {
    // The separator and the meaning of the fourth field must be set before leesBestand. By default
    // that field is an end time, so "0.5 0.82" is 500-820 ms; with TVeld4::Duur it is a length,
    // and "0.25 0.43" ends at 680 ms.
    TleesCTM ctm;
    ctm.sep = sep;
    ctm.veld4 = veld4;
    ctm.fileNaam = map.schrijf("same.ctm", QByteArray(text));
    ctm.leesBestand();
    return ctm.Woorden;
}

} // namespace

// The expected words are not written out as numbers but read by TleesCTM from an equivalent CTM.
// Rounding, numbering and the handling of silences are thus held equal to those of the CTM reader,
// and a change there moves the expectation along with it.
TEST(WoordTijdenTest, EachFormatGivesTheWordsOfTheSameCTM) {
    const struct {
        const char* bestand;
        TWoordFormaat formaat;
        const char* naam;
        const char* ctm;
        // A tab is needed where a word itself holds a blank, as say "hi" does in the long
        // TextGrid; split at blanks, that word would fall apart into two fields.
        QChar sep;
    } cases[] = {
        // A speaker on the word or else on its segment; the unaligned numeral takes the gap
        // between its neighbours; 1.6400000000000001 s is 1640 ms.
        {"whisperx.json", TWoordFormaat::WhisperXJson, "WhisperX JSON",
         "x 1 0.5 0.82 Hello 0.97 SPEAKER_00\n"
         "x 1 0.9 1.2 there, 0.5 SPEAKER_00\n"
         "x 1 1.3 1.4 in 0.875 SPEAKER_00\n"
         "x 1 1.4 1.64 2019 1 SPEAKER_00\n"
         "x 1 1.64 1.8 we 0.91 SPEAKER_01\n"
         "x 1 1.8 2.1 met. 0.75 SPEAKER_00\n"
         "x 1 3.0 3.5 Yes! 0.99\n",
         QLatin1Char(' ')},
        // The blank before each word goes; 2.0025 s rounds as a CTM's does.
        {"whisper.json", TWoordFormaat::WhisperJson, "Whisper JSON",
         "w 1 0.5 0.82 Hello 0.97\n"
         "w 1 0.82 1.2 there. 0.625\n"
         "w 1 2.0 2.0025 Yes! 0.99\n",
         QLatin1Char(' ')},
        // The same in UTF-16 with its mark, as Windows tools write JSON.
        {"whisper-utf16.json", TWoordFormaat::WhisperJson, "Whisper JSON",
         "w 1 0.5 0.82 Hello 0.97\n"
         "w 1 0.82 1.2 there. 0.625\n"
         "w 1 2.0 2.0025 Yes! 0.99\n",
         QLatin1Char(' ')},
        // Two words not found in the audio share their gap; an entry without a word is none.
        {"gentle.json", TWoordFormaat::GentleJson, "Gentle JSON",
         "g 1 0.5 0.82 Hello 1\n"
         "g 1 0.9 1.2 there 1\n"
         "g 1 1.3 1.4 in 1\n"
         "g 1 1.4 1.6 2019 1\n"
         "g 1 1.6 1.8 we 1\n"
         "g 1 1.8 2.1 met 1\n",
         QLatin1Char(' ')},
        // Speakers as numbers or names; punctuation elements are no words.
        {"rev.json", TWoordFormaat::RevJson, "Rev JSON",
         "r 1 0.5 0.82 Hello 0.97 1\n"
         "r 1 0.9 1.2 there 0.5 1\n"
         "r 1 3.0 3.5 Yes 1.0 Interviewer\n",
         QLatin1Char(' ')},
        // One words tier: empty intervals are silences and the last one goes, as in a CTM;
        // the phones tier is passed over; a doubled quote is a quote.
        {"mfa-long.TextGrid", TWoordFormaat::PraatTextGrid, "Praat TextGrid",
         "m\t1\t0\t0.5\tSIL\t1\n"
         "m\t1\t0.5\t0.8200000000000001\thello\t1\n"
         "m\t1\t0.8200000000000001\t1.2\tsay \"hi\"\t1\n"
         "m\t1\t1.2\t1.64\tSIL\t1\n"
         "m\t1\t1.64\t2.5\tSIL\t1\n",
         QLatin1Char('\t')},
        // UTF-16 with CRLF, short format, a tier per speaker: the words of both speakers in
        // order of time, their silences dropped, a point tier passed over.
        {"mfa-short-utf16.TextGrid", TWoordFormaat::PraatTextGrid, "Praat TextGrid",
         "m 1 0.5 0.82 Hello 1 Anna\n"
         "m 1 0.9 1.2 Hi 1 Bob\n"
         "m 1 2 2.5 again 1 Anna\n"
         "m 1 3 3.5 Yes! 1 Bob\n",
         QLatin1Char(' ')},
    };
    TTestMap map;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bestand);
        const QString pad = fixture(c.bestand);
        const QByteArray bytes = leesBytes(pad);
        // The path comes first here and the bytes second, while herkenFormaat takes them the other
        // way round. Both get the same bytes, so the format the reader reports and the one
        // recognised separately are checked against the same content.
        const TWoordTijden gelezen = leesWoordTijden(pad, bytes);
        EXPECT_EQ(formaatNaam(gelezen.formaat), u8(c.naam));
        EXPECT_EQ(herkenFormaat(bytes, pad), c.formaat);
        EXPECT_EQ(beschrijf(gelezen.woorden), beschrijf(leesCTM(map, c.ctm, c.sep)));
    }
}

TEST(WoordTijdenTest, CTMReadsAsTleesCTMWithColumnAlignedFields) {
    TTestMap map;
    // Runs of blanks and tabs between fields count as one separator, but the blanks inside the
    // last field stay: "lex   SP 2" is kept whole. The closing SIL line gives no word, which is
    // why the expected CTM has two lines. The first line has no confidence, and both readers must
    // treat that alike.
    const char* uitgelijnd = "5555  A    0.25   0.43  OKAY\n"
                             "5555\tA \t 0.68\t0.12  then   0.8   lex   SP 2\n"
                             "5555  A    0.80   0.50  SIL\n";
    TCTMInstellingen blanks;
    blanks.scheiding = TScheiding::Blanks;
    // The fourth column holds lengths: 0.68 with 0.12 makes a word of 680-800 ms. Read as an end
    // time, 0.12 would lie before the word's start.
    blanks.veld4 = TVeld4::Duur;
    const TWoordTijden gelezen =
        leesWoordTijden(QStringLiteral("/data/scored.ctm"), QByteArray(uitgelijnd), blanks);
    EXPECT_EQ(gelezen.formaat, TWoordFormaat::CTM);
    EXPECT_EQ(beschrijf(gelezen.woorden),
              beschrijf(leesCTM(map,
                                "5555\tA\t0.25\t0.43\tOKAY\n"
                                "5555\tA\t0.68\t0.12\tthen\t0.8\tlex   SP 2\n",
                                QLatin1Char('\t'), TVeld4::Duur)));

    // Tab and single blank read through here exactly as TleesCTM reads a file.
    const char* spatie = "t 1 0.5 0.82 a 0.97 SP 1\nt 1 1 1.5 b 0.5\n";
    // No settings are passed, so this also pins the defaults: the fourth field is an end time, and
    // "1 1.5" gives 1000-1500 ms.
    EXPECT_EQ(beschrijf(leesWoordTijden(map.pad("t.ctm"), QByteArray(spatie)).woorden),
              beschrijf(leesCTM(map, spatie, QLatin1Char(' '))));
}

// For JSON the top-level keys decide: "monologues" wins even when "words" comes first, "segments"
// means WhisperX here, and "words" alone means Gentle. The extension settles the empty file,
// whatever its case, and only the last one counts: a.TextGrid.ctm is a CTM.
TEST(WoordTijdenTest, ContentDecidesTheFormatAndTheExtensionOnlyHints) {
    const struct {
        const char* naam;
        const char* pad;
        // A QByteArray made from a plain literal stops at the first zero byte, so the UTF-16 case
        // must give its length: 2 bytes of mark and 13 characters of 2 bytes make 28. Adjust that
        // number when the text changes.
        QByteArray bytes;
        TWoordFormaat formaat;
    } cases[] = {
        {"JSON named .ctm", "/d/a.ctm", QByteArray(R"({"segments": [{"words": []}]})"),
         TWoordFormaat::WhisperXJson},
        {"byte-order mark and blanks before JSON", "/d/a.txt",
         QByteArray("\xEF\xBB\xBF \r\n {\"words\": []}"), TWoordFormaat::GentleJson},
        {"Rev before the other keys", "/d/a", QByteArray(R"({"words": [], "monologues": []})"),
         TWoordFormaat::RevJson},
        {"TextGrid named .txt", "/d/a.txt",
         QByteArray("File type = \"ooTextFile\"\nObject class = \"TextGrid\"\n"),
         TWoordFormaat::PraatTextGrid},
        {"CTM named .TextGrid.ctm", "/d/a.TextGrid.ctm", QByteArray("t 1 0 1 a 1\n"),
         TWoordFormaat::CTM},
        {"an empty .textgrid is a TextGrid", "/d/a.textgrid", QByteArray(),
         TWoordFormaat::PraatTextGrid},
        {"UTF-16 big-endian JSON named .txt", "/d/a.txt",
         QByteArray("\xFE\xFF\0 \0{\0\"\0w\0o\0r\0d\0s\0\"\0:\0[\0]\0}", 28),
         TWoordFormaat::GentleJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(herkenFormaat(c.bytes, QString::fromUtf8(c.pad)), c.formaat);
    }
}

TEST(WoordTijdenTest, MalformedFilesAreToldByFileAndLine) {
    const QByteArray textGridKop("File type = \"ooTextFile\"\nObject class = \"TextGrid\"\n\n");
    const struct {
        const char* naam;
        const char* pad;
        QByteArray bytes;
        // The full message, wording included. JSON that parses but has the wrong layout is told by
        // its place, counted from 0, as in segments[1].words[0]; TextGrid and CTM faults mostly
        // carry a line. An unclosed text is told at the line where it opens, and a file cut short
        // at its last line.
        const char* message;
    } cases[] = {
        {"time of the wrong kind", "/data/job.json",
         QByteArray(R"({"segments": [{}, {"words": [{"word": "a", "start": "0.5", "end": 1}]}]})"),
         "/data/job.json: segments[1].words[0]: \"start\" is not a number"},
        {"Rev speaker of the wrong kind", "/data/job.json",
         QByteArray(R"({"monologues": [{"speaker": [1], "elements": []}]})"),
         "/data/job.json: monologues[0]: \"speaker\" is neither a text nor a number"},
        {"segments without word times", "/data/job.json",
         QByteArray(R"({"segments": [{"start": 0, "end": 1, "text": "hi"}]})"),
         "/data/job.json: the segments carry no word times (no \"words\" lists)"},
        {"JSON of another layout", "/data/job.json", QByteArray(R"([{"word": "a"}])"),
         "/data/job.json: no word timings found: the JSON holds no \"segments\", \"words\" or "
         "\"monologues\""},
        {"TextGrid without its header", "/data/a.TextGrid", QByteArray("t 1 0 1 a 1\n"),
         "/data/a.TextGrid:1: not a Praat TextGrid (no \"ooTextFile\" header)"},
        {"TextGrid with a bad time", "/data/a.TextGrid",
         textGridKop + "0\n2\n<exists>\n1\n\"IntervalTier\"\n\"words\"\n0\n2\n1\n0\n1,5\n\"a\"\n",
         "/data/a.TextGrid:14: '1,5' is not a valid floating point value"},
        {"TextGrid with nan for a time", "/data/a.TextGrid",
         textGridKop + "0\n2\n<exists>\n1\n\"IntervalTier\"\n\"words\"\n0\n2\n1\n0\nnan\n\"a\"\n",
         "/data/a.TextGrid:14: 'nan' is not a valid floating point value"},
        {"TextGrid long format with -inf for a time", "/data/a.TextGrid",
         textGridKop + "xmin = 0\nxmax = -Inf\ntiers? <exists>\n",
         "/data/a.TextGrid:5: '-Inf' is not a valid floating point value"},
        {"TextGrid cut short", "/data/a.TextGrid",
         textGridKop + "0\n2\n<exists>\n1\n\"IntervalTier\"\n\"words\"\n0\n2\n2\n0\n1\n\"a\"\n",
         "/data/a.TextGrid:15: the file ends where a number was expected"},
        {"TextGrid with a text never closed", "/data/a.TextGrid",
         textGridKop + "0\n2\n<exists>\n1\n\"IntervalTier\"\n\"words\n0\n2\n",
         "/data/a.TextGrid:9: a text in double quotes is never closed"},
        {"TextGrid with a text for a count", "/data/a.TextGrid",
         textGridKop + "0\n2\n<exists>\n\"IntervalTier\"\n",
         "/data/a.TextGrid:7: a count was expected, not \"IntervalTier\""},
        {"TextGrid without a words tier", "/data/a.TextGrid",
         textGridKop + "0\n2\n<exists>\n1\n\"IntervalTier\"\n\"phones\"\n0\n2\n0\n",
         "/data/a.TextGrid: no interval tier named \"words\" (or \"<speaker> - words\")"},
        {"TextGrid not in UTF-8", "/data/a.TextGrid",
         textGridKop +
             "0\n2\n<exists>\n1\n\"IntervalTier\"\n\"words\"\n0\n2\n1\n0\n1\n\"caf\xE9\"\n",
         "\"/data/a.TextGrid\" is not UTF-8 text (line 15). Save it as UTF-8 and open it again."},
        // A CTM gives the messages of the CTM reader.
        {"CTM without a confidence", "/data/a.ctm", QByteArray("t 1 0 1 word\n"),
         "/data/a.ctm:1: 'word' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(failureOf([&] { leesWoordTijden(QString::fromUtf8(c.pad), c.bytes); }),
                  u8(c.message));
    }

    // A syntax error is told at its line, in the words of Qt's JSON parser.
    const struct {
        QByteArray bytes;
        const char* begin;
    } syntaxFouten[] = {
        {QByteArray("{\n  \"segments\": [\n    {\"words\": [}\n]}"), "/data/job.json:3: "},
        {QByteArray("\xEF\xBB\xBF{\"words\": [\r\n\r\n  {\"word\": \"a\" \"start\": 1}]}"),
         "/data/job.json:3: "},
        {QByteArray(), "/data/job.json:1: "},
    };
    for (const auto& c : syntaxFouten) {
        SCOPED_TRACE(c.begin);
        const QString fout =
            failureOf([&] { leesWoordTijden(QStringLiteral("/data/job.json"), c.bytes); });
        EXPECT_TRUE(fout.startsWith(u8(c.begin))) << fout.toStdString();
        // Something must follow the file and line, or the user would learn where the fault is but
        // not what it is.
        EXPECT_GT(fout.size(), qstrlen(c.begin));
    }
}

// A run of untimed words divides the time from the end of the word before to the start of the word
// after: 1000 to 1600 over two words gives 300 ms each. Before the first timed word the gap starts
// at 0. After the last there is no end to divide, so the words get no length at its end time. With
// overlapping neighbours the gap is empty and the word sits at the start of the next one, 1200.
TEST(WoordTijdenTest, WordsWithoutTimesShareTheGapOfTheirNeighbours) {
    // "st-et" is a timed word, "?" one without times.
    const struct {
        const char* naam;
        const char* woorden;
        // Borders are cut down to whole milliseconds, yet the last one meets the next word: 1 ms
        // over three words puts them at 1000, 1000 and 1001, so no word starts before the previous
        // one ends.
        const char* tijden;
    } cases[] = {
        {"a run in a gap", "100-1000 ? ? 1600-1700", "100-1000 1000-1300 1300-1600 1600-1700"},
        {"parts in whole ms, in order", "0-1000 ? ? ? 1001-1100",
         "0-1000 1000-1000 1000-1000 1000-1001 1001-1100"},
        {"before the first timed word", "? ? 900-1000", "0-450 450-900 900-1000"},
        {"after the last timed word", "500-2000 ? ?", "500-2000 2000-2000 2000-2000"},
        {"between overlapping words", "1000-1500 ? 1200-1300", "1000-1500 1200-1200 1200-1300"},
        {"no timed word at all", "? ?", "0-0 0-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        QVector<TWoord> woorden;
        QVector<bool> getimed;
        for (const QString& deel : QString::fromUtf8(c.woorden).split(QLatin1Char(' '))) {
            TWoord w;
            // The flags run parallel to the words, one for each at the same index. They are needed
            // because a time of 0 cannot mark a missing one: "0-1000" is a properly timed word.
            getimed.append(deel != QLatin1String("?"));
            if (getimed.constLast()) {
                w.st = deel.section(QLatin1Char('-'), 0, 0).toLongLong();
                w.et = deel.section(QLatin1Char('-'), 1, 1).toLongLong();
            }
            woorden.append(w);
        }
        // Fills the times in place; the words flagged as timed must come out as they went in.
        vulOntbrekendeTijden(woorden, getimed);
        QStringList tijden;
        for (const TWoord& w : woorden)
            tijden.append(QStringLiteral("%1-%2").arg(w.st).arg(w.et));
        EXPECT_EQ(tijden.join(QLatin1Char(' ')), u8(c.tijden));
    }
}

// Words without times take their segment's time when no word of the segment has one; the
// counts tell the words with times of their own from those timed by their segment.
TEST(WoordTijdenTest, ASegmentWhoseWordsHaveNoTimesSharesItsTimeOverThem) {
    // Three words in 1.0-2.5 s get 500 ms each. In the second case "c" and SIL split 5.0-6.0 s,
    // after which the closing silence goes, leaving "c" at 5000-5500. The untimed "b" runs on to
    // 5000, past the end of its own segment, so segment times must be shared out before the gaps
    // are filled.
    const struct {
        const char* naam;
        const char* json;
        const char* woorden; // "st-et" per word
        qsizetype getimed;
        // Silences are not counted, and neither is a word timed from its neighbours: "b" in the
        // second case is in neither count, so the two need not add up to the number of words.
        qsizetype uitSegment;
    } cases[] = {
        {"no word timed", R"({"segments": [
            {"start": 1.0, "end": 2.5, "words": [{"word": "a"}, {"word": "b"}, {"word": "c"}]},
            {"start": 4.0, "end": 4.5, "words": [{"word": "d."}]}]})",
         "1000-1500 1500-2000 2000-2500 4000-4500", 0, 4},
        // A timed word in the segment keeps the gap rule for its neighbours.
        {"one word timed", R"({"segments": [
            {"start": 1.0, "end": 3.0, "words": [{"word": "a", "start": 1.2, "end": 1.4},
                                                 {"word": "b"}]},
            {"start": 5.0, "end": 6.0, "words": [{"word": "c"}, {"word": "SIL"}]}]})",
         "1200-1400 1400-5000 5000-5500", 1, 1},
        {"a segment without times", R"({"segments": [
            {"words": [{"word": "a"}, {"word": "b"}]}]})",
         "0-0 0-0", 0, 0},
        {"a timed file", R"({"segments": [{"start": 0.0, "end": 9.0, "words": [
            {"word": "a", "start": 0.5, "end": 0.9}, {"word": "b", "start": 1, "end": 2}]}]})",
         "500-900 1000-2000", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        const TWoordTijden gelezen =
            leesWoordTijden(QStringLiteral("/data/job.json"), QByteArray(c.json));
        QStringList tijden;
        for (const TWoord& w : gelezen.woorden)
            tijden.append(QStringLiteral("%1-%2").arg(w.st).arg(w.et));
        EXPECT_EQ(tijden.join(QLatin1Char(' ')), u8(c.woorden));
        EXPECT_EQ(gelezen.aantalGetimed, c.getimed);
        EXPECT_EQ(gelezen.aantalUitSegment, c.uitSegment);
    }
    // A CTM's words other than silences all carry times.
    EXPECT_EQ(leesWoordTijden(QStringLiteral("/data/job.ctm"),
                              QByteArray("r 1 0 1 a 1\nr 1 1 2 SIL 1\nr 1 2 3 b 1\n"))
                  .aantalGetimed,
              2);
}

// A Rev.com editor export: speaker names from speakers[], spans[] with value, ts and endTs.
TEST(WoordTijdenTest, ARevEditorExportGivesNamedSpeakersAndTimesForEveryWord) {
    // Spans are joined until a blank: "Hello" and "," become one word, and "dear", without times,
    // takes the gap 900-1300. A span with blanks inside is split, its loose full stop going to the
    // word before: "of course ." gives two words of 300 ms. The full stop that opens the last
    // monologue has no word of that speaker before it and is dropped. Speaker 7 is not in the
    // list, so the number serves as the name. Without a confidence a word gets 1.
    const QByteArray json = R"({
        "speakers": [{"id": 0, "name": "Interviewer"}, {"id": 1, "name": "Guest"}],
        "monologues": [
            {"speaker": 0, "spans": [
                {"value": "Hello", "ts": 0.5, "endTs": 0.9}, {"value": ","}, {"value": " "},
                {"value": "dear"}, {"value": " "},
                {"value": "world", "ts": 1.3, "endTs": 1.6, "confidence": 0.5},
                {"value": "."}]},
            {"speaker": 1, "spans": [
                {"value": "Yes", "ts": 2.0, "endTs": 2.2}, {"value": "!"}, {"value": " "},
                {"value": "of course .", "ts": 2.4, "endTs": 3.0}]},
            {"speaker": 7, "spans": [{"value": "."}, {"value": "Bye", "ts": 3.5, "endTs": 4}]}]})";
    const TWoordTijden gelezen = leesWoordTijden(QStringLiteral("/data/export.json"), json);
    EXPECT_EQ(gelezen.formaat, TWoordFormaat::RevJson);
    EXPECT_EQ(
        beschrijf(gelezen.woorden),
        QStringList({u8("1 500-900 Hello, 1 Interviewer"), u8("2 900-1300 dear 1 Interviewer"),
                     u8("3 1300-1600 world. 0.5 Interviewer"), u8("4 2000-2200 Yes! 1 Guest"),
                     u8("5 2400-2700 of 1 Guest"), u8("6 2700-3000 course. 1 Guest"),
                     u8("7 3500-4000 Bye 1 7")}));
    // Seven words less "dear". Both halves of "of course ." count as timed, since their span has
    // times of its own.
    EXPECT_EQ(gelezen.aantalGetimed, 6);
}
