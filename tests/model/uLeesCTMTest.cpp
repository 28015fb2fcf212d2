// The CTM word list: reading words, removing overlaps, result lines.
#include "model/uLeesCTM.h"

#include "modelTestHulp.h"

using modeltest::failureOf;
using modeltest::regels;
using modeltest::TTestMap;
using modeltest::u8;

namespace {

// One word as "id st-et T co spk", confidence to two decimals.
QString beschrijf(const TWoord& w) {
    return QStringLiteral("%1 %2-%3 %4 %5 %6")
        .arg(w.id)
        .arg(w.st)
        .arg(w.et)
        .arg(w.T, QString::number(static_cast<double>(w.co), 'f', 2), w.spk);
}

QStringList woorden(const TleesCTM& ctm) {
    EXPECT_EQ(ctm.Woorden.size(), ctm.aantalWoorden);
    QStringList result;
    for (const TWoord& w : ctm.Woorden)
        result.append(beschrijf(w));
    return result;
}

class CTMTest : public ::testing::Test {
protected:
    // Reads the text as the file "talk.ctm".
    void lees(const char* text, QChar sep = QLatin1Char(' ')) {
        ctm.sep = sep;
        ctm.fileNaam = map.schrijf("talk.ctm", QByteArray(text));
        ctm.leesBestand();
    }

    QString leesFout(const char* text, QChar sep = QLatin1Char(' ')) {
        return failureOf([&] { lees(text, sep); });
    }

    // The message for line regel of "talk.ctm" whose text s is no number.
    QString geenGetal(int regel, const char* s) const {
        return QStringLiteral("%1:%2: '%3' is not a valid floating point value")
            .arg(map.pad("talk.ctm"), QString::number(regel), u8(s));
    }

    TTestMap map;
    TleesCTM ctm;
};

const QChar tab = QLatin1Char('\t');

} // namespace

TEST_F(CTMTest, ReadsFieldsThreeToSeven) {
    lees("talk 1 0.50 0.82 hello 0.97\n"
         "talk 1 1.0 1.5 there 0.5 SP_1 - Interviewer \n"
         "talk 1   2 2.25   you   0.125   B\n");
    EXPECT_EQ(woorden(ctm),
              regels({"1 500-820 hello 0.97 X", "2 1000-1500 there 0.50 SP_1 - Interviewer",
                      "3 2000-2250 you 0.13 B"}))
        << "extra blanks after the channel are absorbed";
}

TEST_F(CTMTest, ReadsTabSeparatedSpkFiles) {
    lees("talk\t1\t0.5\t0.82\tnew york\t0.9\tSpeaker 2\n", tab);
    EXPECT_EQ(woorden(ctm), regels({"1 500-820 new york 0.90 Speaker 2"}));
}

TEST_F(CTMTest, SecondsRoundToMillisecondsHalvesToEven) {
    lees("t 1 0.0025 0.0035 a 1\nt 1 1.2345 2.5005 b 1\n");
    EXPECT_EQ(woorden(ctm), regels({"1 2-4 a 1.00 X", "2 1234-2500 b 1.00 X"}));
}

TEST_F(CTMTest, DoubledSeparatorBeforeTheChannelShiftsTheFields) {
    EXPECT_EQ(leesFout("talk  1 0.5 0.8 a 1\n"), geenGetal(1, "a"));
}

TEST_F(CTMTest, BlanksSeparateColumnAlignedFields) {
    ctm.kiesScheiding(TScheiding::Blanks);
    // Runs of blanks and tabs anywhere, the doubled one before the channel too; the speaker
    // keeps its own blanks.
    lees("talk  1 \t 0.50   0.82\thello  0.97\n"
         "talk\t\t1   1.0 1.5   there 0.5   SP_1 - Interviewer\n");
    EXPECT_EQ(woorden(ctm),
              regels({"1 500-820 hello 0.97 X", "2 1000-1500 there 0.50 SP_1 - Interviewer"}));
    ctm.schrijfCTMResultaat();
    EXPECT_EQ(ctm.deRegels.at(0), u8("talk 1 500 820 hello 0.97 X"));

    ctm.kiesScheiding(TScheiding::Tab);
    EXPECT_EQ(ctm.sep, tab);
    ctm.kiesScheiding(TScheiding::Spatie);
    EXPECT_EQ(leesFout("talk  1 0.5 0.8 a 1\n"), geenGetal(1, "a")) << "one blank per field again";
}

TEST_F(CTMTest, OnlyATrailingSilIsDropped) {
    lees("t 1 0 1 SIL 1\nt 1 1 2 a 1\nt 1 2 3 SIL 1\n");
    EXPECT_EQ(woorden(ctm), regels({"1 0-1000 SIL 1.00 X", "2 1000-2000 a 1.00 X"}));
    lees("t 1 0 1 a 1\nt 1 1 2 sil 1\n");
    EXPECT_EQ(ctm.aantalWoorden, 2);
    lees("t 1 0 1 SIL 1\n");
    EXPECT_EQ(ctm.aantalWoorden, 0);
    EXPECT_TRUE(ctm.Woorden.isEmpty());
}

// Words that come again share one text: with more different words than the texts kept,
// words of the same place alternate, and each must still be the word of its own line, the
// short way and the general way, in lines of ASCII and of other characters.
TEST_F(CTMTest, EveryWordIsTheWordOfItsLineAlsoWhenWordsRepeat) {
    QByteArray bytes;
    QStringList verwacht;
    for (int i = 0; i < 6000; ++i) {
        const int k = (i * 7919) % 2500;
        const QString woord = (k % 3 == 0 ? QStringLiteral("w\u00E9") : QStringLiteral("w")) +
                              QString::number(k) + (k % 5 == 0 ? QStringLiteral("SIL") : QString());
        bytes += QStringLiteral("t 1 %1 %2 %3 1\n").arg(i).arg(i + 1).arg(woord).toUtf8();
        verwacht.append(woord);
    }
    ctm.fileNaam = QStringLiteral("/data/talk.ctm");
    for (const bool korteWeg : {true, false}) {
        SCOPED_TRACE(korteWeg ? "short way" : "general way");
        ctm.korteWeg = korteWeg;
        ctm.leesInhoud(bytes);
        QStringList gelezen;
        for (const TWoord& w : ctm.Woorden)
            gelezen.append(w.T);
        EXPECT_EQ(gelezen, verwacht);
    }
}

TEST_F(CTMTest, EmptyOrMissingFileKeepsTheWords) {
    lees("t 1 0 1 a 1\n");
    lees("");
    EXPECT_EQ(woorden(ctm), regels({"1 0-1000 a 1.00 X"}));
    ctm.fileNaam = map.pad("missing.ctm");
    ctm.leesBestand();
    EXPECT_EQ(woorden(ctm), regels({"1 0-1000 a 1.00 X"}));
}

TEST_F(CTMTest, MalformedLinesNameTheFileTheLineAndTheTextThatIsNoNumber) {
    const struct {
        const char* naam;
        const char* text;
        QChar sep;
        QString message;
    } cases[] = {
        {"tab file read with blanks", "t\t1\t0.5\t0.8\ta\t1\n", QLatin1Char(' '), geenGetal(1, "")},
        {"blank file read with tabs", "t 1 0.5 0.8 a 1\n", tab, geenGetal(1, "")},
        {"blank line", "t 1 0 1 a 1\n\nt 1 1 2 b 1\n", QLatin1Char(' '), geenGetal(2, "")},
        {"no confidence", "t 1 0 1 a 1\r\nt 1 1 2 b 1\rt 1 0 1 word\n", QLatin1Char(' '),
         geenGetal(3, "word")},
        {"comma decimal", "t 1 0,5 1 a 1\n", QLatin1Char(' '), geenGetal(1, "0,5")},
        {"comment line", ";; a comment line\n", QLatin1Char(' '), geenGetal(1, "comment")},
        {"time beyond 2^53 ms", "t 1 0 1 a 1\nt 1 1e300 2 b 1\n", QLatin1Char(' '),
         geenGetal(2, "1e300")},
        // The encoding of every line is told before a field of an earlier line.
        {"a bad field before bad UTF-8", "t 1 x 1 a 1\nt 1 0 1 b 1\n\xFF\n", QLatin1Char(' '),
         QStringLiteral("\"%1\" is not UTF-8 text (line 3). Save it as UTF-8 and open it again.")
             .arg(map.pad("talk.ctm"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(leesFout(c.text, c.sep), c.message);
    }
}

TEST_F(CTMTest, FailingLineLeavesEarlierWordsAndAPartRecord) {
    lees("t 1 0 1 a 1\nt 1 1 2 b 1\nt 1 2 3 c 1\n");
    EXPECT_EQ(leesFout("t 1 5 6 x 0.5\nt 1 7 8 y\nt 1 9 10 z 1\nt 1 11 12 w 1\n"),
              geenGetal(2, "y"));
    EXPECT_EQ(woorden(ctm), regels({"1 5000-6000 x 0.50 X", "2 7000-8000  1.00 X",
                                    "3 2000-3000 c 1.00 X", "0 0-0  0.00 "}));
    // Bytes that are no UTF-8 leave the list as it was, also after lines that read well.
    lees("t 1 0 1 a 1\n");
    EXPECT_NE(leesFout("t 1 5 6 x 1\nt 1 7 8 y\n\xFF\n"), u8("(no failure)"));
    EXPECT_EQ(woorden(ctm), regels({"1 0-1000 a 1.00 X"}));
}

TEST_F(CTMTest, DurationFieldForNistFiles) {
    ctm.veld4 = TVeld4::Duur;
    lees(";; NIST CTM\n"
         "talk A 0.0025 0.0025 hi\n"
         "  ;; another comment\n"
         "talk A 1.5 0.25 there 0.8\n"
         "talk A 2.0 0.5 you 0.7 lex SP_2\n");
    EXPECT_EQ(woorden(ctm), regels({"1 2-4 hi 1.00 X", "2 1500-1750 there 0.80 X",
                                    "3 2000-2500 you 0.70 lex SP_2"}));
    // Comment lines count as lines of the file in the message.
    EXPECT_EQ(leesFout(";; one\n;; two\ntalk A 1 x hi\n"), geenGetal(3, "x"));
    EXPECT_EQ(leesFout("talk A 1 1 hi\n;; c\n\n"), geenGetal(3, ""));
}

// NIST CTM files mark words the recogniser was unsure of with alternation blocks; the words
// of each block's first alternative are read, the others skipped.
TEST_F(CTMTest, AlternationBlocksOfNistFilesReadTheirFirstAlternative) {
    ctm.veld4 = TVeld4::Duur;
    lees(";; NIST CTM with alternations\n"
         "talk A 0.5 0.25 we 0.9\n"
         "talk A * * <ALT_BEGIN>\n"
         "talk A 0.8 0.3 gonna 0.7\n"
         "talk A * * <ALT>\n"
         "talk A 0.8 0.2 going 0.6\n"
         "talk A 1.0 0.1 to 0.6\n"
         "talk A * * <ALT>\n"
         "talk A * * <ALT_END>\n"
         "talk A 1.2 0.3 go 0.8 lex SP_2\n"
         "talk A * * <ALT_BEGIN>\n"
         "talk A * * <ALT>\n"
         "talk A 1.5 0.5 uh 0.2\n"
         "talk A * * <ALT_END>\n");
    EXPECT_EQ(woorden(ctm), regels({"1 500-750 we 0.90 X", "2 800-1100 gonna 0.70 X",
                                    "3 1200-1500 go 0.80 lex SP_2"}));

    ctm.kiesScheiding(TScheiding::Blanks);
    lees("talk  A  *  *  <ALT_BEGIN>\ntalk  A  0.8  0.3  gonna\ntalk A * * <ALT>\n"
         "talk  A  0.8  0.2  going\ntalk\tA\t*\t*\t<ALT_END>\n");
    EXPECT_EQ(woorden(ctm), regels({"1 800-1100 gonna 1.00 X"})) << "column-aligned";

    ctm.kiesScheiding(TScheiding::Spatie);
    const struct {
        const char* naam;
        const char* text;
        QString message;
    } fouten[] = {
        {"<ALT> outside a block", "talk A 1 1 hi\ntalk A * * <ALT>\n", geenGetal(2, "*")},
        {"<ALT_BEGIN> inside a block",
         "talk A * * <ALT_BEGIN>\ntalk A 1 1 hi\ntalk A * * <ALT_BEGIN>\n", geenGetal(3, "*")},
        {"a block never closed", "talk A 1 1 hi\ntalk A * * <ALT_BEGIN>\ntalk A 2 1 yo\n",
         map.pad("talk.ctm") + u8(":2: <ALT_BEGIN> is never closed by <ALT_END>")},
        {"a bad time in the first alternative",
         "talk A * * <ALT_BEGIN>\ntalk A x 1 hi\ntalk A * * <ALT_END>\n", geenGetal(2, "x")},
    };
    for (const auto& f : fouten) {
        SCOPED_TRACE(f.naam);
        EXPECT_EQ(leesFout(f.text), f.message);
    }
    // With end times (no NIST file) the tags are word lines, as ever.
    ctm.veld4 = TVeld4::EindTijd;
    EXPECT_EQ(leesFout("talk A * * <ALT_BEGIN> 1\n"), geenGetal(1, "*"));
}

TEST_F(CTMTest, ResultLinesRepairOverlapsFirst) {
    lees("t 1 0.5 1.001 a 0.97\nt 1 1.0 1.003 b 0.5 SP 1\nt 1 1.0 1.5 c 0.125\nt 1 1.5 2 d 1\n",
         QLatin1Char(' '));
    ctm.sep = tab;
    ctm.schrijfCTMResultaat();
    // 1001 / 1000 meet at 1000 (1000.5 rounds to even); 1003 / 1000 at 1002; equal touches stay.
    // A confidence of 0.125 shows as 0.13.
    EXPECT_EQ(ctm.deRegels,
              regels({"talk\t1\t500\t1000\ta\t0.97\tX", "talk\t1\t1000\t1002\tb\t0.50\tSP 1",
                      "talk\t1\t1002\t1500\tc\t0.13\tX", "talk\t1\t1500\t2000\td\t1.00\tX"}));
    EXPECT_EQ(woorden(ctm).at(1), u8("2 1000-1002 b 0.50 SP 1"));

    ctm.fileNaam = map.pad("result.ctm");
    ctm.schrijfBestand();
    EXPECT_TRUE(
        TTestMap::lees(ctm.fileNaam).startsWith("\xEF\xBB\xBFtalk\t1\t500\t1000\ta\t0.97\tX\r\n"));
}

TEST_F(CTMTest, MaakRecordsKeepsWhatStays) {
    lees("t 1 0 1 a 1\nt 1 1 2 b 1\n");
    ctm.maakRecords(3);
    EXPECT_EQ(woorden(ctm), regels({"1 0-1000 a 1.00 X", "2 1000-2000 b 1.00 X", "0 0-0  0.00 "}));
    ctm.maakRecords(1);
    EXPECT_EQ(woorden(ctm), regels({"1 0-1000 a 1.00 X"}));
}

TEST_F(CTMTest, ResultLinesNeverRunBackwards) {
    // A word inside the one before it, a word that ends before it starts, and a word that
    // starts before the one before it: the times of the result lines still run forward.
    lees("t 1 0.5 1.0 a 1\nt 1 0.6 0.7 b 1\nt 1 2.0 1.5 c 1\nt 1 1.8 1.9 d 1\n");
    ctm.schrijfCTMResultaat();
    EXPECT_EQ(ctm.deRegels, regels({"talk 1 500 600 a 1.00 X", "talk 1 600 700 b 1.00 X",
                                    "talk 1 2000 2000 c 1.00 X", "talk 1 2000 2000 d 1.00 X"}));
}

// Reading plain lines the short way must give what reading every line the general way gives:
// the same words, or the same message, for every line end, encoding, separator and field 4.
TEST(CTMLineByLine, GivesTheWordsAndMessagesOfTheGeneralWay) {
    const auto utf16 = [](const char* ascii) {
        QByteArray bytes("\xFF\xFE", 2);
        for (const char c : QByteArray(ascii))
            bytes.append(c).append('\0');
        return bytes;
    };
    const TScheiding spatie = TScheiding::Spatie;
    const TVeld4 eind = TVeld4::EindTijd;
    const struct {
        const char* naam;
        QByteArray bytes;
        TScheiding scheiding;
        TVeld4 veld4;
        bool faalt;
    } gevallen[] = {
        {"LF", "t 1 0.5 0.82 hello 0.97\nt 1 1.0 1.5 SIL 1\nt 1 1.5 2 you 0.5 B\n", spatie, eind,
         false},
        {"CR LF and a final silence", "t\t1\t0.5\t1\ta\t1\r\nt\t1\t1\t2\tSIL\t1\r\n",
         TScheiding::Tab, eind, false},
        {"CR only, no final line end", "t 1 0 1 a 1\rt 1 1 2 b 1\rt 1 2 3 c 1", spatie, eind,
         false},
        {"blanks, leading blanks, other times", "  t  1\t0.12345  1e1 \xC3\xA9t\xC3\xA9 0.5\n",
         TScheiding::Blanks, eind, false},
        {"signed times", "t 1 -0.5 +1.25 a 1\nt 1 -0 .5 b 1\nt 1 -0.000 1.0005 c 1\n", spatie, eind,
         false},
        {"durations with comments", ";; c\nt A 1.5 0.25 hi\n  ;; d\nt A 2 0.5 yo 0.7 lex S\n",
         spatie, TVeld4::Duur, false},
        {"durations with alternation blocks",
         "t A * * <ALT_BEGIN>\nt A 1.5 0.25 hi 1\nt A * * <ALT>\nt A 1.5 0.2 ho 1\n"
         "t A * * <ALT_END>\nt A 2 0.5 yo 0.7\n",
         spatie, TVeld4::Duur, false},
        {"UTF-16 with its mark", utf16("t 1 0 1 a 1\r\nt 1 1 2 b 0.5\r\n"), spatie, eind, false},
        {"a bad field", "t 1 0 1 a 1\nt 1 0.x 1 b 1\n", spatie, eind, true},
        {"a field ending in a point", "t 1 0 1. a 1\n", spatie, eind, true},
        {"an empty line", "t 1 0 1 a 1\n\nt 1 1 2 b 1\n", spatie, eind, true},
        // The bad field comes first, but reading all lines first meets the bad byte first.
        {"a bad field before bad UTF-8", "t 1 x 1 a 1\nt 1 0 1 b 1\n\xFF\n", spatie, eind, true},
        {"a time beyond 2^53 ms", "t 1 9007199254741 9007199254742 a 1\n", spatie, eind, true},
        // Plain ASCII lines are parsed from their bytes, others from their text: mixed in
        // one file, with speakers repeated and changing, and reals of every written form.
        {"ASCII and other lines mixed",
         "t 1 0 1 a 1 S A\nt 1 1 2 \xC3\xA9 0.5 S A\nt 1 2 3 b 2.5e-1 S A\nt 1 3 4 c .5 S B\n"
         "t 1 4 5 d +1 S \xC3\xA9\nt 1 5 6 e 1E2 S \xC3\xA9\nt 1 6 7 SIL 1\n",
         spatie, eind, false},
        {"a bad confidence after another line", "t 1 0 1 \xC3\xA9 1\nt 1 1 2 b 1e S\n", spatie,
         eind, true},
        {"a bad time in a line of other text", "t 1 0 1 a 1\nt 1 0,5 1 \xC3\xA9 1\n", spatie, eind,
         true},
        {"tabs and blanks, empty fields", "t\t\t1\t0\t1\ta\t1\nt\t1\t 1 \t2\tb\t1\tS\t\n",
         TScheiding::Tab, eind, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TleesCTM algemeen;
        TleesCTM kort;
        for (TleesCTM* ctm : {&algemeen, &kort}) {
            ctm->fileNaam = QStringLiteral("/data/talk.ctm");
            ctm->kiesScheiding(g.scheiding);
            ctm->veld4 = g.veld4;
        }
        algemeen.korteWeg = false;
        const QString foutAlgemeen = failureOf([&] { algemeen.leesInhoud(g.bytes); });
        EXPECT_EQ(failureOf([&] { kort.leesInhoud(g.bytes); }), foutAlgemeen);
        EXPECT_EQ(foutAlgemeen != QStringLiteral("(no failure)"), g.faalt)
            << foutAlgemeen.toStdString();
        if (!g.faalt) {
            EXPECT_EQ(woorden(kort), woorden(algemeen));
        }
    }
}

// Lines of ASCII in their plainest shape are cut in one pass the short way; every line, of
// that shape or not, must give the words and messages of the general way.
TEST_F(CTMTest, ShortWayReadsEveryShapeOfLineAsTheGeneralWay) {
    const char* const regelsVanBestand[] = {
        "t 1 0.5 0.82 hello 0.97",
        "t 1 0.5 0.82 hello 0.97 SP_1",
        "t 1 0.5 0.82 new york 0.97 SP 1",
        "t\t1\t0.5\t0.82\thello\t0.97\tSP_1",
        "t\t1\t0.5\t0.82\tnew york\t0.9\tSpeaker 2",
        "t 1 \t 0.50   0.82\thello  0.97",
        "t  1 0.5 0.8 a 1",
        "  t 1 0.5 0.8 a 1  ",
        "t 1 0.5 0.8 a\x01 1",
        "t 1 0.5 0.8 a 1 B C D",
        "t 1 0.0025 1.2345 a 1",
        "t 1 -1 2 a .5",
        "t 1 1e2 2 a 0.5",
        "t 1 1 2 a 5.",
        "t 1 1 2 a +0.5",
        "t 1 1 2 a -0.5",
        "t 1 1 2 a 1e-3",
        "t 1 1 2 a 0.1234567890123456",
        "t 1 1 2 a 123456789012345",
        "t 1 1 2 a 0.1.2",
        "t 1 1 2 a x",
        "t 1 1 2 a",
        "t 1 1 2",
        "t A 1.5 0.25 there",
        ";; a comment",
        "t 1 0 1 SIL 1",
        "",
    };
    const struct {
        const char* naam;
        TScheiding scheiding;
        TVeld4 veld4;
    } leeswijzen[] = {{"blank", TScheiding::Spatie, TVeld4::EindTijd},
                      {"tab", TScheiding::Tab, TVeld4::EindTijd},
                      {"blanks", TScheiding::Blanks, TVeld4::EindTijd},
                      {"blank, duration", TScheiding::Spatie, TVeld4::Duur},
                      {"blanks, duration", TScheiding::Blanks, TVeld4::Duur}};
    // The words, confidence to the last bit, or the message.
    const auto gelezen = [this](const QByteArray& bytes, bool korteWeg) {
        QStringList result;
        ctm.korteWeg = korteWeg;
        const QString fout = failureOf([&] { ctm.leesInhoud(bytes); });
        if (fout != QLatin1String("(no failure)"))
            return QStringList{fout};
        for (const TWoord& w : ctm.Woorden)
            result.append(beschrijf(w) + QLatin1Char(' ') + QString::number(w.co, 'g', 9));
        return result;
    };
    ctm.fileNaam = map.pad("talk.ctm");
    for (const auto& wijze : leeswijzen) {
        ctm.kiesScheiding(wijze.scheiding);
        ctm.veld4 = wijze.veld4;
        for (const char* regel : regelsVanBestand) {
            SCOPED_TRACE(std::string(wijze.naam) + ": '" + regel + "'");
            const QByteArray bytes = QByteArray("t 1 0 1 a 1\n") + regel + "\nt 1 5 6 b 0.25\n";
            EXPECT_EQ(gelezen(bytes, true), gelezen(bytes, false));
        }
    }
}
