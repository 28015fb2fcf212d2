// The speaker search: distinct labels that begin with a typed prefix, ignoring case.
#include "workflowTestHulp.h"

#include "workflow/uSprekerLijst.h"

using namespace workflowtest;

// The typed text loses its outer blanks and gets a "[" in front. Of "[speaker 1]" and "[Speaker
// 1]" only the spelling met first is kept, and the labels come back in order, although the second
// speaker is first in the text.
TEST(SpeakerSearch, WorkedExample) {
    const QString prefix = sprekerPrefix(u8("  speaker "));
    EXPECT_EQ(prefix, u8("[speaker"));
    const TSprekerZoeking zoeking =
        zoekSprekers(prefix, regels({"[SPEAKER 2] Right.", "[speaker 1] Hello.", "[Speaker 1] Yes.",
                                     "[StartTime: 1000 ms]"}));
    EXPECT_EQ(zoeking.deSpeakers, regels({"[speaker 1]", "[SPEAKER 2]"}));
    EXPECT_EQ(zoeking.voorstel, u8("[speaker"));
}

// A label without "]" is not found. Blank input stays an empty prefix and finds nothing, unlike a
// typed "[". The suggestion takes its capitals from the label: "[speaker:" becomes "[Speaker:".
TEST(SpeakerSearch, PrefixesAndWhatTheyFind) {
    const QStringList tekst =
        regels({"[Speaker: SP_1 - A] x", "[Speaker: SP_2 no bracket", "[StartTime: 1000 ms]"});
    const struct {
        const char* getypt;
        const char* prefix;
        QStringList gevonden;
        const char* voorstel;
    } gevallen[] = {
        {"[speaker:", "[speaker:", regels({"[Speaker: SP_1 - A]"}), "[Speaker:"},
        {"", "", {}, ""},
        {"   ", "", {}, ""},
        // A bracket alone finds the time lines too.
        {"[", "[", regels({"[Speaker: SP_1 - A]", "[StartTime: 1000 ms]"}), "["},
        {"nobody", "[nobody", {}, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        const QString prefix = sprekerPrefix(u8(g.getypt));
        EXPECT_EQ(prefix, u8(g.prefix));
        const TSprekerZoeking zoeking = zoekSprekers(prefix, tekst);
        EXPECT_EQ(zoeking.deSpeakers, g.gevonden);
        EXPECT_EQ(zoeking.voorstel, u8(g.voorstel));
    }
}
