// The speaker marker "n|label": what scraping writes, placing the words reads back.
#include "workflow/uSprekerMarker.h"

#include <gtest/gtest.h>

// The label "a|b" holds a bar of its own, so only the first bar may separate number and label. An
// empty label is valid too.
TEST(SprekerMarker, ReadsBackWhatItWrites) {
    const struct {
        qsizetype woord;
        const char* label;
    } gevallen[] = {{0, "[Speaker: SP_1 - Ann]"}, {7, ""}, {123456789, "a|b"}};
    for (const auto& geval : gevallen) {
        const QString label = QString::fromUtf8(geval.label);
        const QString marker = sprekerMarker(geval.woord, label);
        SCOPED_TRACE(marker.toStdString());
        TSprekerMarker gelezen;
        // The fields of gelezen mean something only after a successful read, so a failure ends the
        // test here.
        ASSERT_TRUE(leesSprekerMarker(marker, gelezen));
        EXPECT_EQ(gelezen.woord, geval.woord);
        EXPECT_EQ(gelezen.label, label);
    }
    EXPECT_EQ(sprekerMarker(3, u"[Speaker: Bob]"), QStringLiteral("3|[Speaker: Bob]"));
}

// Only plain digits may stand before the bar: no sign, no blank, and not ten of them, while nine
// are accepted above.
TEST(SprekerMarker, RefusesWhatItNeverWrites) {
    for (const char* tekst :
         {"", "|label", "x|label", "-1|label", "1 |label", "label", "1234567890|ten digits"}) {
        SCOPED_TRACE(tekst);
        TSprekerMarker gelezen;
        EXPECT_FALSE(leesSprekerMarker(QString::fromUtf8(tekst), gelezen));
    }
}
