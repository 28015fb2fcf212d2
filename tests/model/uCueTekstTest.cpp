// The lines of a cue's text: cut, counted, joined, and carried as plain text with line feeds.
#include "model/uCueTekst.h"

#include "modelTestHulp.h"

using modeltest::u8;

namespace {

// Every way in and out of a cue text must see the same lines: empty lines at the ends and
// between two marks count as lines too.
TEST(uCueTekst, EveryReaderSeesTheSameLines) {
    const struct {
        const char* tekst;
        QStringList regels;
        const char* metRegelEinden;
    } cases[] = {
        {"", {u8("")}, ""},
        {"one line", {u8("one line")}, "one line"},
        {"top|bottom", {u8("top"), u8("bottom")}, "top\nbottom"},
        {"|a||b|", {u8(""), u8("a"), u8(""), u8("b"), u8("")}, "\na\n\nb\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tekst);
        const QString tekst = u8(c.tekst);
        QStringList gelezen;
        for (const QStringView regel : cuetekst::regels(tekst))
            gelezen << regel.toString();
        EXPECT_EQ(gelezen, c.regels);
        EXPECT_EQ(cuetekst::aantalBreuken(tekst), c.regels.size() - 1);
        EXPECT_EQ(cuetekst::uitRegels(c.regels), tekst);
        EXPECT_EQ(cuetekst::metRegelEinden(tekst), u8(c.metRegelEinden));
        EXPECT_EQ(cuetekst::uitRegelEinden(u8(c.metRegelEinden)), tekst);
        EXPECT_EQ(cuetekst::alsEenRegel(tekst), gelezen.join(QLatin1Char(' ')));
    }
}

} // namespace
