// The IMSC 1.1 and EBU-TT-D documents of a cue list: times, lines, speakers, escaping, and
// the SRT file's markup as text styles.
#include "model/uTtml.h"

#include "modelTestHulp.h"

#include <QXmlStreamReader>
#include <vector>

using modeltest::cue;
using modeltest::failureOf;
using modeltest::TTestMap;
using modeltest::u8;

namespace {

// Comparing namespaces instead of prefixes lets one reader handle both <p> and <tt:p>.
const QString ttNs = QStringLiteral("http://www.w3.org/ns/ttml");
const QString ttmNs = QStringLiteral("http://www.w3.org/ns/ttml#metadata");

// What a reader of the document finds: the agents of the head ("id=name") and each
// paragraph as "begin-end [agent] line / line", a span of another style than "text"
// written as {style:text}.
struct TGelezen {
    QStringList agenten;
    QStringList cues;
    QString fout; // the XML reader's error, empty for a well-formed document
};

// Walks through the document once. A paragraph's text builds up in p from its start tag to its end
// tag, and agentId keeps the id of an agent until the name inside it is read. After an XML error
// the loop ends, and what was collected so far is returned together with the error, so tests check
// fout as well.
TGelezen lees(const QByteArray& document) {
    TGelezen gelezen;
    QXmlStreamReader xml(document);
    QString p;
    QString agentId;
    // Filled only while the reader is inside a span. Text is collected only then, which keeps the
    // indentation between elements out of the result; a span without a style would lose its text.
    QString spanStijl;
    while (!xml.atEnd()) {
        xml.readNext();
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.isStartElement() && xml.namespaceUri() == ttmNs && xml.name() == u"agent") {
            agentId = a.value(QStringLiteral("xml:id")).toString();
        } else if (xml.isStartElement() && xml.namespaceUri() == ttmNs && xml.name() == u"name") {
            // readElementText reads on to the end tag of the name, so its characters do not come
            // by as a separate token.
            gelezen.agenten << agentId + QLatin1Char('=') + xml.readElementText();
        } else if (xml.isStartElement() && xml.namespaceUri() == ttNs && xml.name() == u"p") {
            p = a.value(QStringLiteral("begin")).toString() + QLatin1Char('-') +
                a.value(QStringLiteral("end")).toString();
            // The agent is added only if the attribute is there, so a cue without a speaker reads
            // differently from one with an empty agent.
            if (a.hasAttribute(ttmNs, QStringLiteral("agent")))
                p += QStringLiteral(" [") + a.value(ttmNs, QStringLiteral("agent")).toString() +
                     u']';
            p += QLatin1Char(' ');
        } else if (xml.isStartElement() && xml.name() == u"br") {
            p += QStringLiteral(" / ");
        } else if (xml.isStartElement() && xml.name() == u"span") {
            spanStijl = a.value(QStringLiteral("style")).toString();
        } else if (xml.isCharacters() && !spanStijl.isEmpty()) {
            // The first five characters of the style's id are dropped, so that the expected texts
            // can say just italic or bold.
            p += spanStijl == u"text"
                     ? xml.text().toString()
                     : QStringLiteral("{%1:%2}").arg(spanStijl.mid(5), xml.text().toString());
        } else if (xml.isEndElement() && xml.name() == u"span") {
            spanStijl.clear();
        } else if (xml.isEndElement() && xml.name() == u"p") {
            gelezen.cues << p;
        }
    }
    if (xml.hasError())
        gelezen.fout = xml.errorString();
    return gelezen;
}

// Passes the whole list with its own length as the count. The false leaves SRT tags in the text as
// plain characters; tests of the styles call ttmlDocument themselves with true.
QByteArray document(const QVector<TCue>& cues, TTtmlSoort soort = TTtmlSoort::Imsc) {
    return ttmlDocument(cues, static_cast<qint32>(cues.size()), {soort, false});
}

TEST(Ttml, TimesAreClockTimesWithTwoOrMoreDigitsOfHours) {
    const struct {
        qint64 ms;
        const char* tijd;
    } gevallen[] = {
        {0, "00:00:00.000"},        {1250, "00:00:01.250"},       {3723004, "01:02:03.004"},
        {86399999, "23:59:59.999"}, {360000000, "100:00:00.000"}, {-40, "00:00:00.000"},
    };
    // For example 3723004 ms is 1 hour, 2 minutes, 3 seconds and 4 ms. Hours go on past 99 without
    // wrapping into days, and a negative time becomes zero.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.ms);
        EXPECT_EQ(ttmlTijd(g.ms), QLatin1String(g.tijd));
    }
}

TEST(Ttml, TheImscDocumentAsAPlayerGetsIt) {
    // The document is compared to the last character, so indentation, the order of attributes and
    // the closing line break count too. Any deliberate change of the head has to be made here as
    // well.
    const QByteArray verwacht = R"(<?xml version="1.0" encoding="UTF-8"?>
<tt xmlns="http://www.w3.org/ns/ttml" xmlns:ttp="http://www.w3.org/ns/ttml#parameter" xmlns:tts="http://www.w3.org/ns/ttml#styling" xmlns:ttm="http://www.w3.org/ns/ttml#metadata" ttp:timeBase="media" ttp:cellResolution="32 15" ttp:contentProfiles="http://www.w3.org/ns/ttml/profile/imsc1.1/text" xml:lang="">
  <head>
    <metadata>
      <ttm:agent xml:id="speaker1" type="person"><ttm:name type="full">Host</ttm:name></ttm:agent>
    </metadata>
    <styling>
      <style xml:id="paragraph" tts:textAlign="center"/>
      <style xml:id="text" tts:fontFamily="proportionalSansSerif" tts:fontSize="100%" tts:lineHeight="125%" tts:color="#FFFFFF" tts:backgroundColor="#000000"/>
    </styling>
    <layout>
      <region xml:id="bottom" tts:origin="10% 10%" tts:extent="80% 80%" tts:displayAlign="after"/>
    </layout>
  </head>
  <body>
    <div region="bottom">
      <p xml:id="cue1" begin="00:00:01.000" end="00:00:02.500" style="paragraph" ttm:agent="speaker1"><span style="text">Hello there,</span><br/><span style="text">friend.</span></p>
      <p xml:id="cue2" begin="01:00:00.000" end="01:00:01.000" style="paragraph" ttm:agent="speaker1"><span style="text">Bye.</span></p>
    </div>
  </body>
</tt>
)";
    // The "|" in the first cue gives two spans with a break between them. The second cue names no
    // speaker and still gets speaker1, because Host's turn goes on.
    EXPECT_EQ(QString::fromUtf8(document({cue(1000, 2500, u8("Hello there,|friend."), u8("v Host")),
                                          cue(3600000, 3601000, u8("Bye."))})),
              QString::fromUtf8(verwacht));
}

TEST(Ttml, TheEbuTtDDocumentUsesItsPrefixAndNamesItsStandard) {
    const QByteArray ebu = document({cue(0, 900, u8("Hi."), u8("v Host"))}, TTtmlSoort::EbuTtD);
    // Only the parts that set this kind apart are looked for, each as exact bytes: the prefixed
    // root, the named standard and a prefixed paragraph.
    for (const char* deel :
         {"<tt:tt xmlns:tt=\"http://www.w3.org/ns/ttml\" xmlns:ebuttm=\"urn:ebu:tt:metadata\"",
          "<ebuttm:documentMetadata><ebuttm:conformsToStandard>urn:ebu:tt:distribution:2018-04"
          "</ebuttm:conformsToStandard></ebuttm:documentMetadata>",
          "<tt:p xml:id=\"cue1\" begin=\"00:00:00.000\" end=\"00:00:00.900\" "
          "style=\"paragraph\" ttm:agent=\"speaker1\"><tt:span style=\"text\">Hi.</tt:span>"
          "</tt:p>"}) {
        SCOPED_TRACE(deel);
        EXPECT_TRUE(ebu.contains(deel));
    }
    // The profile attribute belongs to the IMSC document only.
    EXPECT_FALSE(ebu.contains("contentProfiles"));
    EXPECT_EQ(lees(ebu).cues, QStringList{u8("00:00:00.000-00:00:00.900 [speaker1] Hi.")});
}

TEST(Ttml, EachSpeakerIsOneAgentThatNamesTheCuesOfItsTurns) {
    for (const TTtmlSoort soort : {TTtmlSoort::Imsc, TTtmlSoort::EbuTtD}) {
        SCOPED_TRACE(static_cast<int>(soort));
        // A speaker is named where the turn begins; an empty cue keeps the turn going.
        const TGelezen gelezen = lees(
            document({cue(0, 500, u8("Before.")), cue(500, 1000, u8("One."), u8("v Ann")),
                      cue(1000, 2000, u8("Two."), u8("v Guest")), cue(2000, 3000, u8("Three.")),
                      cue(3000, 3500, u8(""), u8("v Ann")), cue(3500, 4000, u8("Four.")),
                      cue(4000, 5000, u8("Five."), u8("[Speaker: A & <B>]")),
                      cue(5000, 6000, u8("Six."), u8("v  "))},
                     soort));
        EXPECT_EQ(gelezen.fout, QString());
        // Ann has two turns but one agent, numbered by first appearance. The "v " in front of a
        // name is removed, while a label of another form is kept whole, brackets included.
        EXPECT_EQ(gelezen.agenten, (QStringList{u8("speaker1=Ann"), u8("speaker2=Guest"),
                                                u8("speaker3=[Speaker: A & <B>]")}));
        // Eight cues give seven paragraphs. The empty cue is left out, yet its "v Ann" counts:
        // "Four." belongs to speaker1 and not to Guest. A blank name, as in "v  ", ends the turn,
        // so "Six." has no agent.
        EXPECT_EQ(gelezen.cues, (QStringList{u8("00:00:00.000-00:00:00.500 Before."),
                                             u8("00:00:00.500-00:00:01.000 [speaker1] One."),
                                             u8("00:00:01.000-00:00:02.000 [speaker2] Two."),
                                             u8("00:00:02.000-00:00:03.000 [speaker2] Three."),
                                             u8("00:00:03.500-00:00:04.000 [speaker1] Four."),
                                             u8("00:00:04.000-00:00:05.000 [speaker3] Five."),
                                             u8("00:00:05.000-00:00:06.000 Six.")}));
    }
}

TEST(Ttml, TextIsEscapedAndCharactersXmlCannotCarryAreReplaced) {
    // U+0001, a lone surrogate and U+FFFF are not allowed in XML 1.0, not even as character
    // references, so each becomes U+FFFD. The emoji is a complete pair and stays. The "&amp;" in
    // the input is ordinary text and must come back as those five characters, so its ampersand is
    // escaped again.
    const QString tekst = u8("Tom & Jerry <3 \"a\" 'b' a<b>c ]]> &amp; \U0001F600 x") + QChar(0x1) +
                          QChar(0xD800) + QChar(0xFFFF) + u8("y");
    const QByteArray doc = document({cue(0, 1000, tekst)});
    const TGelezen gelezen = lees(doc);
    EXPECT_EQ(gelezen.fout, QString());
    EXPECT_EQ(gelezen.cues,
              QStringList{u8("00:00:00.000-00:00:01.000 Tom & Jerry <3 \"a\" 'b' a<b>c ]]> "
                             "&amp; \U0001F600 x\uFFFD\uFFFD\uFFFDy")});
    // The reader undoes the escaping, so the bytes themselves are checked as well.
    EXPECT_TRUE(doc.contains("Tom &amp; Jerry &lt;3"));
}

TEST(Ttml, LinesBreakAtTheMarkAndCuesWithoutTextAreLeftOut) {
    const TGelezen gelezen = lees(document({
        cue(0, 1000, u8("one|two|three")),
        cue(1000, 2000, u8("|  lead| |trail  ||")),
        cue(2000, 3000, u8("")),
        cue(3000, 4000, u8(" | ")),
        cue(4000, 5000, u8("last")),
    }));
    // In the second cue the pieces that are empty or only spaces disappear, and the others lose
    // their outer spaces: "lead / trail". A cue left with no line at all gets no paragraph.
    EXPECT_EQ(gelezen.cues, (QStringList{u8("00:00:00.000-00:00:01.000 one / two / three"),
                                         u8("00:00:01.000-00:00:02.000 lead / trail"),
                                         u8("00:00:04.000-00:00:05.000 last")}));
}

TEST(Ttml, PairedSrtTagsBecomeStylesAndTheSpacesAtALinesEndsGo) {
    // The bold runs across the "|", so it has to be closed on the first line and opened again on
    // the second. The last "<u>" has no partner, and "<3" is no tag.
    const QVector<TCue> cues = {cue(0, 1000, u8("<i>Hi</i> a<b>b | <u> </u> x</b> <u>z & <3")),
                                cue(1000, 2000, u8("<i> </i>|<b>|</b> "))};
    const TGelezen opmaak = lees(ttmlDocument(cues, 2, {TTtmlSoort::EbuTtD, true}));
    EXPECT_EQ(opmaak.fout, QString());
    // A tag without its partner stays text; a line of styled spaces shows nothing.
    EXPECT_EQ(opmaak.cues.join(u'\n'),
              u8("00:00:00.000-00:00:01.000 {italic:Hi} a{bold:b} / {bold:x} <u>z & <3"));
    // Without styles the same tags are visible text. The second cue, which disappeared above, now
    // has three lines to show.
    EXPECT_EQ(lees(ttmlDocument(cues, 2, {TTtmlSoort::Imsc, false})).cues.join(u'\n'),
              u8("00:00:00.000-00:00:01.000 <i>Hi</i> a<b>b / <u> </u> x</b> <u>z & <3\n"
                 "00:00:01.000-00:00:02.000 <i> </i> / <b> / </b>"));
}

TEST(Ttml, AnSrtFileBecomesADocumentOfItsCuesAsSrt2vttReadsThem) {
    TTestMap map;
    // The later cue stands first in the file, and the two share the time from 5000 to 7000 ms.
    // They are sorted and then meet at 6000, the middle of that stretch. The bold crosses a line
    // end of the file, which becomes a space inside the one styled piece.
    const QString srt = map.schrijf("in.srt", "2\r\n00:00:05,000 --> 00:00:09,000\r\nLater\r\n\r\n"
                                              "1\r\n00:00:01,000 --> 00:00:07,000\r\n"
                                              "<i>Hello</i> a<b>b\r\nx</b> & <3\r\n\r\n");
    for (const TTtmlSoort soort : {TTtmlSoort::Imsc, TTtmlSoort::EbuTtD}) {
        SCOPED_TRACE(static_cast<int>(soort));
        const TGelezen gelezen = lees(srtBestandAlsTtml(srt, soort));
        EXPECT_EQ(gelezen.fout, QString());
        // In order of start and without overlap; a cue's lines joined by a space.
        EXPECT_EQ(gelezen.cues.join(u'\n'),
                  u8("00:00:01.000-00:00:06.000 {italic:Hello} a{bold:b x} & <3\n"
                     "00:00:06.000-00:00:09.000 Later"));
    }
    // A bad time gives no partial document but a failure that names the file, the line counted
    // from 1, and the text that could not be read.
    EXPECT_EQ(failureOf([&] {
                  srtBestandAlsTtml(map.schrijf("bad.srt", "1\r\nx --> y\r\n"), TTtmlSoort::Imsc);
              }),
              map.pad("bad.srt") + u8(":2: 'x' is not a valid integer value"));
}

} // namespace
