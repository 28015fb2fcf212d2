// Transcripts written without spaces (Chinese, Japanese, Thai): scraped a unit per character,
// joined into the aligned words they stand for, and shaped into cues without spaces whose
// lines break between characters.
#include "workflowTestHulp.h"

#include "model/uSchrift.h"
#include "workflow/TStijlControle.h"
#include "workflow/uEenheidKoppeling.h"
#include "workflow/uStijlGids.h"
#include "workflow/uStijlVorm.h"
#include "workflow/uTabelKolommen.h"
#include "workflow/uTranscriptScraper.h"

using namespace workflowtest;

namespace {

QStringList gescraapt(const char* regel) {
    QStringList woorden;
    QStringList sprekers;
    schraapRegels({u8(regel)}, u8("[Speaker:"), woorden, sprekers);
    return woorden;
}

QStringList gesplitst(const char* metSpaties) {
    return u8(metSpaties).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::vector<QStringView> views(const QStringList& woorden) {
    return std::vector<QStringView>(woorden.begin(), woorden.end());
}

} // namespace

// Mixed-script lines: text with spaces reads as ever, text without them a unit per
// character, Latin words and numbers inside it whole, punctuation with its character.
TEST(ZonderSpaties, ScrapesMixedScriptLinesIntoUnits) {
    const struct {
        const char* regel;
        const char* woorden; // separated by spaces
    } gevallen[] = {
        {"我们今天用Python写代码，好吗？", "我 们 今 天 用 Python 写 代 码， 好 吗？"},
        {"I said \"你好\" to her.", "I said 你 好 to her."},
        {"iPhone 15的价格是6,999元。", "iPhone 15 的 价 格 是 6, 999 元。"},
        {"「東京タワー」に行きました。", "「東 京 タ ワー」 に 行 き ま し た。"},
        {"ちょっと待ってください！", "ちょっ と 待っ て く だ さ い！"},
        {"สวัสดี ครับ", "ส วั ส ดี ค รั บ"},
        {"Hello, world. Grown-up.", "Hello, world. Grown-up."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        EXPECT_EQ(gescraapt(g.regel), gesplitst(g.woorden));
        // The written forms keep to the units one by one.
        EXPECT_EQ(geschrevenWoorden({u8(g.regel)}, u8("[Speaker:")).size(),
                  gesplitst(g.woorden).size());
    }
}

// A transcript of characters against aligned words of several characters, of single
// characters, and with a corrected or missing character.
TEST(ZonderSpaties, JoinsTheUnitsOfOneAlignedWord) {
    const struct {
        const char* naam;
        const char* eenheden;
        const char* fa;
        const char* samen;
        bool losseBijBuur = false; // as pairing by position asks
    } gevallen[] = {
        {"words", "我 们 今 天 很 高 兴。", "我们 今天 很 高兴", "我们 今天 很 高兴。"},
        {"characters", "我 们 今 天", "我 们 今 天", "我 们 今 天"},
        {"corrected", "今 日 很 好", "今天 很好", "今日 很好"},
        {"missing", "我 们 真 的 很 好", "我们 很好", "我们 真 的 很好"},
        {"missing, by position", "我 们 真 的 很 好", "我们 很好", "我们真的 很好", true},
        {"missing first, by position", "真 的 很 好", "很好", "真的很好", true},
        {"added", "很 好", "嗯 很好", "很好"},
        {"sentence end", "好。 我 们", "好我们", "好。 我们"},
        {"sentence end, by position", "好。 真 我 们", "好 我们", "好。 真我们", true},
        {"Latin inside", "用 Python 写 代 码", "用 python 写 代码", "用 Python 写 代码"},
        {"Japanese", "「東 京 タ ワー」 に 行 き ま し た。", "東京 タワー に 行き ました",
         "「東京 タワー」 に 行き ました。"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QStringList fa = gesplitst(g.fa);
        const std::optional<TSamengevoegd> samen =
            voegEenhedenSamen(gesplitst(g.eenheden), {}, views(fa), g.losseBijBuur);
        ASSERT_TRUE(samen);
        EXPECT_EQ(samen->woorden, gesplitst(g.samen));
        EXPECT_EQ(samen->voegSamen(gesplitst(g.eenheden)), samen->woorden);
    }
    // Words of other scripts are left to pairing as they are.
    const QStringList latijn = gesplitst("hello big world");
    EXPECT_FALSE(voegEenhedenSamen(latijn, {}, views(gesplitst("hello bigworld"))));
}

// A speaker label between two units keeps them apart; the markers count the joined words.
TEST(ZonderSpaties, SpeakerLabelsKeepTheirWord) {
    const QStringList fa = gesplitst("你好 谢谢 你");
    const std::optional<TSamengevoegd> samen = voegEenhedenSamen(
        gesplitst("你 好 谢 谢 你"), regels({"0|[Speaker: A]", "2|[Speaker: B]", "5|[Speaker: C]"}),
        views(fa));
    ASSERT_TRUE(samen);
    EXPECT_EQ(samen->woorden, gesplitst("你好 谢谢 你"));
    EXPECT_EQ(samen->sprekers, regels({"0|[Speaker: A]", "1|[Speaker: B]", "3|[Speaker: C]"}));
    EXPECT_EQ(samen->eersteEenheid, (std::vector<qsizetype>{0, 2, 4, 5}));

    const std::optional<TSamengevoegd> gescheiden = voegEenhedenSamen(
        gesplitst("你 好 谢 谢"), regels({"1|[Speaker: B]"}), views(gesplitst("你好 谢谢")));
    ASSERT_TRUE(gescheiden);
    EXPECT_EQ(gescheiden->woorden, gesplitst("你 好 谢谢"));
    EXPECT_EQ(gescheiden->sprekers, regels({"1|[Speaker: B]"}));
}

namespace {

const char* const zhCTM = "zh\t1\t0.00\t0.40\t大家\t0.9\n"
                          "zh\t1\t0.40\t0.60\t好\t0.9\n"
                          "zh\t1\t0.60\t1.00\tSIL\t1\n"
                          "zh\t1\t1.00\t1.40\t今天\t0.9\n"
                          "zh\t1\t1.40\t1.60\t聊\t0.9\n"
                          "zh\t1\t1.60\t2.00\tpython\t0.9\n"
                          "zh\t1\t2.00\t2.40\t人工\t0.9\n"
                          "zh\t1\t2.40\t2.80\t智能\t0.9\n";
const char* const zhTekst = "[Speaker: SP_1 - 主持人]\n"
                            "大家好。\n"
                            "今天聊Python人工智能。\n";

} // namespace

// Both pairings of a Chinese job: one row per aligned word with its characters, phrases
// without spaces, each speaker on its word.
TEST(ZonderSpaties, ConvertPairsAndJoinsAChineseJob) {
    for (const TKoppeling koppeling : {TKoppeling::DoorMatchen, TKoppeling::OpPositie}) {
        SCOPED_TRACE(static_cast<int>(koppeling));
        TTestMap map;
        TJobInstellingen instellingen;
        instellingen.koppeling = koppeling;
        TJob job;
        job.openCTM(map.schrijf("zh.ctm", zhCTM), instellingen);
        job.openText(map.schrijf("zh.txt", zhTekst), instellingen);
        const std::unique_ptr<TResultaten> r = converteer(job, instellingen);
        EXPECT_EQ(kolom(r->sgCTM, kolTekstWoord),
                  regels({"大家", "好。", "SIL", "今天", "聊", "Python", "人工", "智能。"}));
        EXPECT_EQ(r->sgCTM.cell(0, kolSpreker), u8("[Speaker: SP_1 - 主持人]"));
        EXPECT_EQ(kolom(r->sgSRT, kolTekst), regels({"大家好。", "今天聊Python人工智能。"}));
        EXPECT_EQ(kolom(r->sgSRT, kolAantalTekens), regels({"4", "14"}));
    }
}

namespace {

// A sentence of words of one to three characters with commas and brackets, a row each, a
// long one that a guide must cut and break.
QVector<TStijlWoord> langeZin() {
    const char* const woorden[] = {"我们",   "今天", "在",   "「人工", "智能」", "的",     "会议",
                                   "上，",   "讨论", "了",   "很多",   "非常",   "有意思", "的",
                                   "问题，", "比如", "机器", "学习",   "和",     "语言",   "模型",
                                   "的",     "未来", "发展", "方向。"};
    QVector<TStijlWoord> uit;
    qint64 t = 0;
    for (const char* woord : woorden) {
        TStijlWoord w;
        w.st = t;
        w.et = t + 250 * static_cast<qint64>(u8(woord).size());
        w.tekst = u8(woord);
        t = w.et;
        uit.append(w);
    }
    return uit;
}

} // namespace

// Shaped to the Chinese and Japanese guides: no line longer than the guide, no line that
// starts with a closing sign or ends with an opening one, no space put in, nothing lost.
TEST(ZonderSpaties, GuidesShapeLinesOfCharacters) {
    for (const char* naam : {"netflix-zh", "netflix-ja"}) {
        SCOPED_TRACE(naam);
        const TStijlGids gids = *zoekGids(u8(naam));
        const QVector<TCue> cues = vormNaarGids(langeZin(), gids);
        ASSERT_GT(cues.size(), 1);
        QString samen;
        for (const TCue& c : cues) {
            SCOPED_TRACE(c.T.toStdString());
            const QStringList lijnen = c.T.split(QLatin1Char('|'));
            EXPECT_LE(lijnen.size(), gids.regelsPerCue);
            for (const QString& regel : lijnen) {
                EXPECT_LE(tekensOpScherm(regel), gids.tekensPerRegel);
                EXPECT_FALSE(regel.contains(QLatin1Char(' ')));
                EXPECT_FALSE(schrift::sluitend(schrift::eersteTeken(regel)));
                EXPECT_FALSE(schrift::openend(schrift::laatsteTeken(regel)));
                samen += regel;
            }
        }
        QString verwacht;
        for (const TStijlWoord& w : langeZin())
            verwacht += w.tekst;
        EXPECT_EQ(samen, verwacht);
        for (const TStijlBreuk& breuk : controleerStijl(cues, gids).breuken) {
            EXPECT_NE(breuk.regel, TStijlRegel::RegelLengte);
            EXPECT_NE(breuk.regel, TStijlRegel::AantalRegels);
        }
    }
}

// Where a line breaks between characters no space leaves the line: the bounds that spare
// weighing every break still choose as weighing all of them does, on two lines and on more.
TEST(ZonderSpaties, ShapingChoosesAsWhenWeighingAll) {
    QVector<TStijlWoord> woorden = langeZin();
    woorden += langeZin();
    for (qsizetype k = langeZin().size(); k < woorden.size(); ++k) {
        woorden[k].st += 20000;
        woorden[k].et += 20000;
    }
    for (const int regels : {2, 3, 4}) {
        SCOPED_TRACE(regels);
        TStijlGids gids = *zoekGids(u8("netflix-zh"));
        gids.regelsPerCue = regels;
        gids.tekensPerRegel = 10;
        TStijlVormOpties alle;
        alle.alleKeuzes = true;
        const QVector<TCue> begrensd = vormNaarGids(woorden, gids);
        const QVector<TCue> gewogen = vormNaarGids(woorden, gids, alle);
        ASSERT_EQ(begrensd.size(), gewogen.size());
        for (qsizetype c = 0; c < begrensd.size(); ++c) {
            EXPECT_EQ(begrensd[c].T, gewogen[c].T);
            EXPECT_EQ(begrensd[c].st, gewogen[c].st);
            EXPECT_EQ(begrensd[c].et, gewogen[c].et);
        }
    }
}

// A full-width character counts one, a Thai vowel or tone mark none.
TEST(ZonderSpaties, GuidesCountWhatTheReaderSees) {
    EXPECT_EQ(tekensOpScherm(u8("你好，世界！")), 6);
    EXPECT_EQ(tekensOpScherm(u8("ＡＢＣ１２３")), 6);
    EXPECT_EQ(tekensOpScherm(u8("สวัสดีครับ")), 7);
    EXPECT_EQ(tekensOpScherm(u8("e\u0301")), 2); // as before for Latin
}

// The document joins a turn's lines as their text is written: without a space between lines
// written without spaces, with one between others.
TEST(ZonderSpaties, TheDocumentJoinsLinesAsWritten) {
    const QStringList document =
        maakDocument(regels({"[Speaker: SP_1 - A]", "大家好。", "我们走吧。", "[Speaker: SP_2 - B]",
                             "Hello.", "World."}),
                     u8("job_word.txt"), u8("job.txt"));
    EXPECT_TRUE(document.contains(u8("A\t大家好。我们走吧。")))
        << document.join(u8("\n")).toStdString();
    EXPECT_TRUE(document.contains(u8("B\tHello. World."))) << document.join(u8("\n")).toStdString();
}
