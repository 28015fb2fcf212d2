// The karaoke page's fixed head and tail: line counts, exact lines, escaping, media kinds.
#include "karaoke/defKaraoke.h"

#include <gtest/gtest.h>

namespace {

// Pins down the fixed lines that htmlKop and htmlStaart put around the words of the karaoke page,
// together with the helpers that escape text and encode file names. Most expectations name a line
// by its number on the page, which regel turns into a list index, so one line added or removed
// shifts all those after it. Expected text goes through u as UTF-8, which is why characters
// outside ASCII are spelled as bytes.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Line n of a list, counting from 1 as the page's line numbers do.
QString regel(const QStringList& lijst, int n) {
    // value() gives an empty string for a number outside the list, so a short list shows up as a
    // difference instead of a crash. A line that is expected to be empty would match a missing one
    // too, which is why the tests with such tables assert the size first.
    return lijst.value(n - 1);
}

struct VasteRegel {
    int nummer;
    const char* tekst;
};

} // namespace

TEST(defKaraoke, HeadHas77LinesWithTheOddIndentsKept) {
    const QStringList kop = htmlKop(u("interview"));
    ASSERT_EQ(kop.size(), 77);
    const VasteRegel verwacht[] = {
        {1, "<!doctype html>"},
        {2, R"(<html lang="nl">)"},
        {4, R"(    <meta charset="utf-8">)"},
        {5, "    <title>interview</title>"},
        {13, ""},
        {18, ""},
        {22, ""},
        {25, ""},
        {26, "    $(function(){"},
        {27, R"(       var elementD = document.getElementById("displayTimer"))"},
        {28, R"(        var progressBar = document.getElementById("progress"))"},
        {36,
         R"(                              return Math.abs(parseFloat($(this).attr("timestamp")) - index)<0.20)"},
        {54, ""},
        {57, "            elementS.innerHTML = speaker; }"},
        {70, "        .conf8  {color: #333333;}"},
        {71, "       .conf9  {color: #000000;}"},
        {73, "        h1 {font-size: 18px; line-height: 1.0; margin-bottom: 0px; "
             "background-color: lightgray;}"},
        {74, "        h2 {font-size: 16px; line-height: 1.5; margin-bottom: 0px; "
             "background-color: powderblue;}"},
        {75, "        p {font-size: 16px;}"},
        {77, "  </head>"},
    };
    for (const VasteRegel& r : verwacht) {
        SCOPED_TRACE(r.nummer);
        EXPECT_EQ(regel(kop, r.nummer), u(r.tekst));
    }
}

TEST(defKaraoke, ScriptLineCarriesHostIntegrityAndCrossorigin) {
    // Two hashes separated by a space: a browser accepts the script if it matches either of them.
    const QString integriteit =
        u("sha384-Pn+PczAsODRZ2PiGg0IheRROpP7lXO1NTIjiPo6cca8TliBvaeil42fobhzvZd74 "
          "sha384-E6DEMgDVNVMQBcNbZ+7UCzShh4QM6AnUtGZCT+l6nty/kl6t5ERgB2ooq95ROfnL");
    EXPECT_EQ(regel(htmlKop(u("t")), 6),
              u("    <script src=\"https://ajax.googleapis.com/ajax/libs/jquery/1.11.2/"
                "jquery.min.js\" integrity=\"") +
                  integriteit + u("\" crossorigin=\"anonymous\"></script>"));
    // Another host changes only the host name. The path and the hashes stay, so that host has to
    // serve the very same script.
    EXPECT_EQ(regel(htmlKop(u("t"), u("cdn.example.org")), 6),
              u("    <script src=\"https://cdn.example.org/ajax/libs/jquery/1.11.2/"
                "jquery.min.js\" integrity=\"") +
                  integriteit + u("\" crossorigin=\"anonymous\"></script>"));
}

TEST(defKaraoke, TitleIsEscapedAndColoursAreInserted) {
    const QStringList kop = htmlKop(u("<script>&\"'"), standaardCdnHost(), {u(" red"), u(" blue")});
    EXPECT_EQ(kop.size(), 77);
    EXPECT_EQ(regel(kop, 5), u("    <title>&lt;script&gt;&amp;&quot;&#39;</title>"));
    EXPECT_TRUE(regel(kop, 73).endsWith(u("background-color: red;}")));
    EXPECT_TRUE(regel(kop, 74).endsWith(u("background-color: blue;}")));
}

TEST(defKaraoke, TailHas26LinesAroundThePlayer) {
    // No kind of media is passed here, so this also fixes wav as the default.
    const QStringList staart = htmlStaart(u("talk.wav"));
    ASSERT_EQ(staart.size(), 26);
    const VasteRegel verwacht[] = {
        {1, "  <br />"},
        {2, "  talk.wav"},
        {5, R"(    <audio id="audioPlayer" controls preload="none">)"},
        {6, R"(      <source src="talk.wav" type="audio/wav">)"},
        {7, "         Your browser does not support the audio element."},
        {9, R"(    &nbsp;<span id="displayTimer">0.0</span>)"},
        {13, "          <th>Time_index</th><th>Confidentiality</th><th>Speaker</th>"},
        {20, R"(          <td><div id="speaker">&nbsp;</div></td>)"},
        {25, " </body>"},
        {26, "</html>"},
    };
    for (const VasteRegel& r : verwacht) {
        SCOPED_TRACE(r.nummer);
        EXPECT_EQ(regel(staart, r.nummer), u(r.tekst));
    }
}

TEST(defKaraoke, MediaKindPicksExtensionAndType) {
    struct Geval {
        TMediaSoort soort;
        const char* bestand;
        const char* naamRegel;
        const char* bronRegel;
    };
    // The kind alone decides the extension: talk.mp4 asked for as Wav becomes talk.wav. Folders
    // are dropped, and the dot in /a.b/talk is not taken for the start of an extension. Mp4 is
    // announced as audio/mpeg, just like Mp3.
    const Geval gevallen[] = {
        {TMediaSoort::Mp4, "/out/talk.srt", "  talk.mp4",
         R"(      <source src="talk.mp4" type="audio/mpeg">)"},
        {TMediaSoort::Mp3, "talk.wav", "  talk.mp3",
         R"(      <source src="talk.mp3" type="audio/mpeg">)"},
        {TMediaSoort::Wav, "/a.b/talk", "  talk.wav",
         R"(      <source src="talk.wav" type="audio/wav">)"},
        {TMediaSoort::Wav, "talk.mp4", "  talk.wav",
         R"(      <source src="talk.wav" type="audio/wav">)"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        const QStringList staart = htmlStaart(u(g.bestand), g.soort);
        EXPECT_EQ(staart.size(), 26);
        EXPECT_EQ(regel(staart, 2), u(g.naamRegel));
        EXPECT_EQ(regel(staart, 6), u(g.bronRegel));
    }
}

TEST(defKaraoke, MediaNameIsEscapedInTextAndPercentEncodedInSrc) {
    // One name, two encodings: in the text the quote becomes &quot; and the accented letter stays
    // as it is, while in src they become %22 and %C3%A9.
    const QStringList staart = htmlStaart(u("/dir/a b&\xC3\xA9\".srt"));
    EXPECT_EQ(regel(staart, 2), u("  a b&amp;\xC3\xA9&quot;.wav"));
    EXPECT_EQ(regel(staart, 6),
              u(R"(      <source src="a%20b%26%C3%A9%22.wav" type="audio/wav">)"));
}

TEST(defKaraokeHelpers, EscapeAndPercentEncode) {
    EXPECT_EQ(htmlEscape(u("a<b>&\"c'd\xE2\x82\xAC")),
              u("a&lt;b&gt;&amp;&quot;c&#39;d\xE2\x82\xAC"));
    // Text that is already escaped gets escaped again, so a caller must do it exactly once.
    EXPECT_EQ(htmlEscape(u("&amp;")), u("&amp;amp;"));
    EXPECT_EQ(urlEncodeNaam(u("AZaz09-._~")), u("AZaz09-._~"));
    // The slash is encoded as well, so this is meant for a single name and not for a path. The
    // microphone character gives four escapes, one for each of its UTF-8 bytes.
    EXPECT_EQ(urlEncodeNaam(u("a b/%+#?\xF0\x9F\x8E\xA4")), u("a%20b%2F%25%2B%23%3F%F0%9F%8E%A4"));
}

TEST(defKaraoke, BuiltInScriptReplacesJQueryAndKeepsTheRest) {
    const QStringList web = htmlKop(u("interview"));
    // A host is passed on purpose: with the built-in script it must leave no trace, and the list
    // of forbidden texts below looks for it.
    const QStringList eigen = htmlKop(u("interview"), u("cdn.example.org"), TKopKleuren(),
                                      TKaraokeScript::IngebouwdInPagina);
    // The lines around the script are the jQuery page's: lines 1 to 5 and the style block
    // from line 61 on.
    EXPECT_EQ(eigen.mid(0, 5), web.mid(0, 5));
    const qsizetype stijl = eigen.indexOf(u("    <style>"));
    // indexOf gives -1 when the style block is missing. Stopping here also guarantees that script
    // has at least one line, which first() and last() need.
    ASSERT_GT(stijl, 5);
    EXPECT_EQ(eigen.mid(stijl), web.mid(60));
    const QStringList script = eigen.mid(5, stijl - 5);
    EXPECT_EQ(script.first(), u("    <script>"));
    EXPECT_EQ(script.last(), u("    </script>"));
    const QString tekst = script.join(QLatin1Char('\n'));
    for (const char* weg : {"src=", "http", "cdn.example.org", "$(", "jquery"}) {
        SCOPED_TRACE(weg);
        EXPECT_FALSE(tekst.contains(u(weg)));
    }
}

// Written straight as UTF-8, an escaped text must be the bytes of htmlEscape encoded as a
// line is: entities in ASCII, runs of other characters, pairs and a lone surrogate among them.
TEST(defKaraokeHelpers, EscapingAsUtf8GivesTheBytesOfTheEscapedText) {
    // In the last text the ampersand keeps the two surrogate halves apart; side by side they would
    // form a valid pair.
    const QString geval[] = {
        QString(),
        u("plain"),
        u("a<b>&\"c'd"),
        u("\xC3\xA9t\xC3\xA9 & \xE2\x82\xAC<"),
        u("\xF0\x9F\x8E\xA4>\xF0\x9F\x8E\xA4"),
        QString(QChar(0xD800)) + u("&") + QString(QChar(0xDC00)),
    };
    for (const QString& tekst : geval) {
        SCOPED_TRACE(tekst.toStdString());
        // Six bytes for each UTF-16 unit is the worst case, reached by &quot;. Other characters
        // need at most three bytes per unit, and a pair takes four for its two.
        QByteArray uit(6 * tekst.size(), '\0');
        // The function returns the position after the last byte it wrote, so the difference is the
        // length used; for the empty text that is zero.
        uit.truncate(schrijfHtmlVeiligUtf8(uit.data(), tekst) - uit.constData());
        QString verwacht = htmlEscape(tekst);
        // A lone half has no UTF-8 form and must come out as U+FFFD. The replacement leaves the
        // microphone alone, since its halves are D83C and DFA4.
        verwacht.replace(QChar(0xD800), QChar(0xFFFD)).replace(QChar(0xDC00), QChar(0xFFFD));
        EXPECT_EQ(uit, verwacht.toUtf8());
    }
}
