// Text written without spaces: its units, where it is written together and where its lines
// may break; and the cue list's cuts and line breaks in such text.
#include "modelTestHulp.h"

#include "model/uLeesSRTVTTs.h"
#include "model/uSchrift.h"

using namespace modeltest;

namespace {

QStringList alsTeksten(const std::vector<QStringView>& delen) {
    QStringList uit;
    for (const QStringView deel : delen)
        uit.append(deel.toString());
    return uit;
}

// "|" between the units of a text.
QStringList delen(const char* metStrepen) {
    return u8(metStrepen).split(QLatin1Char('|'));
}

} // namespace

// Mixed-script words between spaces: characters of scripts written without spaces one by
// one (Thai too when pairing), Latin words and numbers inside them whole, closing signs with
// the unit before them and opening signs with the unit after them.
TEST(Schrift, SplitsTextWrittenWithoutSpacesIntoUnits) {
    const struct {
        const char* tekst;
        const char* perTeken;     // units for pairing, "|" between them
        const char* perBreekplek; // units a line may break between
    } gevallen[] = {
        {"我今天很高兴，你呢？", "我|今|天|很|高|兴，|你|呢？", "我|今|天|很|高|兴，|你|呢？"},
        {"我们用Python写代码。", "我|们|用|Python|写|代|码。", "我|们|用|Python|写|代|码。"},
        {"2024年3月", "2024|年|3|月", "2024|年|3|月"},
        {"「機械学習」は面白い", "「機|械|学|習」|は|面|白|い", "「機|械|学|習」|は|面|白|い"},
        {"ラーメンを食べたい", "ラー|メ|ン|を|食|べ|た|い", "ラー|メ|ン|を|食|べ|た|い"},
        {"ちょっと待って", "ちょっ|と|待っ|て", "ちょっ|と|待っ|て"},
        {"走吧……", "走|吧……", "走|吧……"},
        {"（笑）好", "（笑）|好", "（笑）|好"},
        {"你好　世界", "你|好|世|界", "你|好|世|界"},
        {"สวัสดีครับ", "ส|วั|ส|ดี|ค|รั|บ", "สวัสดีครับ"},
        {"ไทยๆ", "ไ|ท|ยๆ", "ไทยๆ"},
        {"CNN报道", "CNN|报|道", "CNN|报|道"},
        {"hello", "hello", "hello"},
        {"\U00020000\U00020001", "\U00020000|\U00020001", "\U00020000|\U00020001"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        const QString tekst = u8(g.tekst);
        EXPECT_EQ(alsTeksten(schrift::eenheden(tekst, schrift::TEenheden::PerTeken)),
                  delen(g.perTeken));
        EXPECT_EQ(alsTeksten(schrift::eenheden(tekst, schrift::TEenheden::PerBreekplek)),
                  delen(g.perBreekplek));
    }
}

TEST(Schrift, TellsWhereTextIsWrittenTogetherAndWhereALineMayBreak) {
    const struct {
        const char* links;
        const char* rechts;
        bool lijmt;
        bool breken; // between the last character of links and the first of rechts
    } gevallen[] = {
        {"我", "们", true, true},         {"好", "，", true, false},
        {"，", "我", true, true},         {"「", "机", true, false},
        {"习", "」", true, false},        {"学", "。", true, false},
        {"メ", "ー", true, false},        {"ち", "ょ", true, false},
        {"用", "Python", true, true},     {"Python", "写", true, true},
        {"hello", "world", false, false}, {"ส", "วั", true, false},
        {"3", "月", true, true},          {"\U00020000", "x", true, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.links) + " " + g.rechts);
        const QString links = u8(g.links);
        const QString rechts = u8(g.rechts);
        EXPECT_EQ(schrift::lijmt(links, rechts), g.lijmt);
        EXPECT_EQ(
            schrift::magBrekenTussen(schrift::laatsteTeken(links), schrift::eersteTeken(rechts)),
            g.breken);
    }
    EXPECT_FALSE(schrift::heeftZonderSpaties(u8("caf\u00E9 na\u00EFve \u2014 \u201Cok\u201D")));
    EXPECT_TRUE(schrift::heeftZonderSpaties(u8("ok \u3002")));
}

// The classic shaping cuts a long cue and breaks its lines between characters where the text
// has no spaces, as it does at spaces: into equal shares, each line broken once near its
// middle. No piece is empty, no line starts with a closing sign or ends with an opening one,
// and nothing is lost.
TEST(Schrift, ClassicShapingCutsAndBreaksBetweenCharacters) {
    QString tekst;
    for (int k = 0; k < 9; ++k)
        tekst += u8("我们今天聊一聊「人工智能」，真的很有意思。");
    TleesSRTs srts;
    QVector<TCue> gevormd;
    srts.voegGevormdToe(cue(0, 9000, tekst), gevormd);
    ASSERT_EQ(gevormd.size(), 2); // 189 characters: 189 / 95 gives one cut
    QString samen;
    for (const TCue& c : gevormd) {
        SCOPED_TRACE(c.T.toStdString());
        const QStringList lijnen = c.T.split(QLatin1Char('|'));
        ASSERT_EQ(lijnen.size(), 2);
        EXPECT_LE(qAbs(lijnen.at(0).size() - lijnen.at(1).size()), 8);
        for (const QString& regel : lijnen) {
            EXPECT_FALSE(schrift::sluitend(schrift::eersteTeken(regel)));
            EXPECT_FALSE(schrift::openend(schrift::laatsteTeken(regel)));
            samen += regel;
        }
    }
    EXPECT_EQ(samen, tekst);
    EXPECT_EQ(gevormd.first().st, 0);
    EXPECT_EQ(gevormd.last().et, 9000);
}

// Latin text keeps its cuts and breaks at spaces only, however long its words.
TEST(Schrift, ClassicShapingOfTextWithSpacesBreaksOnlyAtSpaces) {
    TleesSRTs srts;
    QVector<TCue> gevormd;
    srts.voegGevormdToe(cue(0, 1000, QString(60, QLatin1Char('x'))), gevormd);
    ASSERT_EQ(gevormd.size(), 1);
    EXPECT_EQ(gevormd.first().T, QString(60, QLatin1Char('x')));
}
