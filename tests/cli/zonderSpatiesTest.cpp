// quillometer-cli convert on a Chinese job: a transcript written without spaces against a
// recogniser's words of one and two characters, shaped to the Chinese guide.
#include "cliTestHulp.h"

using namespace clitest;

namespace {

// Takes one small Chinese job with two speakers through convert and checks the SRT, WebVTT, TTML,
// page and word document it yields. zhCTM makes the recogniser's side from a table, cut into words
// that the transcript does not mark with spaces, so the pairing has to find the word borders
// itself. The expected cue times and counts follow from that table and change along with it.
const char* const zhTekst = "[Speaker: SP_1 - 主持人]\n"
                            "大家好，欢迎收听今天的节目。我们今天聊一聊Python和人工智能。\n"
                            "[Speaker: SP_2 - 嘉宾]\n"
                            "谢谢邀请！我很高兴来到这里，「机器学习」真的很有意思。\n";

QByteArray zhCTM() {
    const struct {
        const char* woord;
        int start, eind; // ms
    } woorden[] = {
        {"大家", 100, 500},   {"好", 500, 700},       {"SIL", 700, 900},      {"欢迎", 900, 1300},
        {"收听", 1300, 1700}, {"今天", 1700, 2000},   {"的", 2000, 2100},     {"节目", 2100, 2500},
        {"SIL", 2500, 3000},  {"我们", 3000, 3300},   {"今天", 3300, 3600},   {"聊", 3600, 3800},
        {"一", 3800, 3900},   {"聊", 3900, 4100},     {"python", 4100, 4600}, {"和", 4600, 4700},
        {"人工", 4700, 5000}, {"智能", 5000, 5400},   {"SIL", 5400, 6200},    {"谢谢", 6200, 6600},
        {"邀请", 6600, 7000}, {"SIL", 7000, 7300},    {"我", 7300, 7400},     {"很", 7400, 7600},
        {"高兴", 7600, 8000}, {"来到", 8000, 8300},   {"这里", 8300, 8600},   {"SIL", 8600, 8800},
        {"机器", 8800, 9100}, {"学习", 9100, 9500},   {"真的", 9500, 9800},   {"很", 9800, 9900},
        {"有", 9900, 10000},  {"意思", 10000, 10400},
    };
    QByteArray uit;
    // Seconds get two decimals, 100 becoming 0.10 and 10400 becoming 10.40, so times in the table
    // must be multiples of 10 ms to come through exactly.
    for (const auto& w : woorden)
        uit += QStringLiteral("zh\t1\t%1\t%2\t%3\t0.9\n")
                   .arg(w.start / 1000.0, 0, 'f', 2)
                   .arg(w.eind / 1000.0, 0, 'f', 2)
                   .arg(u8(w.woord))
                   .toUtf8();
    return uit;
}

} // namespace

TEST(ConvertZonderSpaties, PairsShapesAndWritesAChineseJob) {
    TTestMap map;
    const QString ctm = map.schrijf("zh.ctm", zhCTM());
    const QString tekst = map.schrijf("zh.txt", zhTekst);
    const TUitkomst u = voerUit({u8("convert"), ctm, tekst, u8("--pairing"), u8("match"),
                                 u8("--style"), u8("netflix-zh"), u8("--ttml")});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    // The table has 34 rows, five of them SIL, which leaves 29 words. The recogniser's python also
    // has to match the transcript's Python.
    EXPECT_TRUE(u.uit.contains(u8("All 29 words match an aligned word.")));
    EXPECT_TRUE(u.uit.contains(u8("All 4 cues meet Netflix (Chinese).")));

    // Cue 1 runs from the start of its first word, 100 ms, to the end of its last, 2500 ms. Cue 3
    // is the exception: its words last from 6200 to 7000 ms, but the cue is stretched to 833 ms
    // and ends at 7033, still before the next one starts at 7300. Cue 2 has no punctuation to
    // break at and is split before Python, cue 4 after its comma.
    EXPECT_EQ(leesTekstbestand(map.pad("zh.srt")),
              regels({"1", "00:00:00,100 --> 00:00:02,500", "大家好，欢迎收听今天的节目。", "", "2",
                      "00:00:03,000 --> 00:00:05,400", "我们今天聊一聊", "Python和人工智能。", "",
                      "3", "00:00:06,200 --> 00:00:07,033", "谢谢邀请！", "", "4",
                      "00:00:07,300 --> 00:00:10,400", "我很高兴来到这里，",
                      "「机器学习」真的很有意思。", ""}));
    const QStringList vtt = leesTekstbestand(map.pad("zh.vtt"));
    // The voice tag carries the name from the speaker line, not the SP_2 label before it.
    EXPECT_TRUE(vtt.contains(u8("<v 嘉宾> 我很高兴来到这里，")))
        << vtt.join(u8("\n")).toStdString();
    // The lines are joined without a separator, so the match does not depend on where the document
    // breaks its lines.
    EXPECT_TRUE(leesTekstbestand(map.pad("zh.ttml"))
                    .join(QString())
                    .contains(u8("<span style=\"text\">我们今天聊一聊</span><br/>")));

    // The page: each aligned word clickable on its own, the words of a sentence on one line
    // with nothing between them that would show as a space.
    const QStringList pagina = leesTekstbestand(map.pad("zh.html"));
    // Punctuation belongs to the word before it: the comma sits inside the second span and adds no
    // span of its own. The two timestamps are the table's 100 and 500 ms.
    const QString eersteZin =
        u8("     <span class=\"player conf9\" conf=\"0.90\" timestamp=\"0.100\">大家</span>"
           "<span class=\"player conf9\" conf=\"0.90\" timestamp=\"0.500\">好，</span>");
    bool gevonden = false;
    // Only the beginning is compared, because the rest of the sentence follows on the same line.
    for (const QString& regel : pagina)
        gevonden = gevonden || regel.startsWith(eersteZin);
    EXPECT_TRUE(gevonden);

    // The document keeps the text as written.
    EXPECT_TRUE(leesTekstbestand(map.pad("zh_word.txt"))
                    .contains(u8("嘉宾\t谢谢邀请！我很高兴来到这里，「机器学习」真的很有意思。")));
}
