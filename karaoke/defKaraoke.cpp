// The fixed pieces of the karaoke page.
#include "karaoke/defKaraoke.h"

#include "model/uLeesFile.h"
#include "model/uTekst.h"

#include <QByteArray>

#include <algorithm>
#include <initializer_list>

QString standaardCdnHost() {
    return QStringLiteral("ajax.googleapis.com");
}

namespace {

// Subresource integrity of jQuery 1.11.2 minified: the host may serve either the plain
// build or the one ending in a source-map comment, so both hashes are accepted.
const char* const jqueryIntegriteit =
    "sha384-Pn+PczAsODRZ2PiGg0IheRROpP7lXO1NTIjiPo6cca8TliBvaeil42fobhzvZd74 "
    "sha384-E6DEMgDVNVMQBcNbZ+7UCzShh4QM6AnUtGZCT+l6nty/kl6t5ERgB2ooq95ROfnL";

// Fixed lines are ASCII, so their bytes are their UTF-8: a page's stream takes them as they
// are, without a text of their own.
void voegToe(TRegelStroom& lijst, std::initializer_list<const char*> regels) {
    // Nothing is escaped here, so only fixed text may pass this way; a title or file name goes
    // through htmlEscape or urlEncodeNaam first.
    for (const char* regel : regels)
        lijst.voegToeUtf8(QByteArrayView(regel));
}

// Head lines 7 to 60: the player script on jQuery. The odd indent of line 27 is part of
// the page as it has always been written.
void voegJQueryScriptToe(TRegelStroom& lijst) {
    // Many statements end without a semicolon and rely on the line break, so lines must not be
    // joined. The script stands in the head, before the words exist; $(function(){ delays the
    // lookups until the page is parsed. On every time update all words turn white, then those with
    // a timestamp less than 0.20 s away turn yellow: at 12.1 s the words at 12.0 and 12.25 are
    // both marked, the one at 12.35 is not. The element ids must match those schrijfStaart writes.
    voegToe(
        lijst,
        {
            "    <script>",
            "    function setTime($time) {",
            R"x(        player = document.getElementById("audioPlayer"))x",
            "                   player.currentTime=$time;",
            "                   player.play()",
            "    }",
            "",
            "    function setToArray(set) {",
            "      var it = set.values(),",
            "          ar = [],",
            "          val;",
            "",
            "      while(val = it.next().value) {",
            "        ar.push(val);",
            "      }",
            "",
            "      return ar;",
            "    }",
            "",
            "    $(function(){",
            R"x(       var elementD = document.getElementById("displayTimer"))x",
            R"x(        var progressBar = document.getElementById("progress"))x",
            "        var index",
            R"x(        $("#audioPlayer").on("timeupdate", function(event){)x",
            "          index = parseFloat(this.currentTime)",
            "          elementD.innerHTML = index.toFixed(1)",
            R"x(          $( ".player").css({"background-color": "white", "text-decoration":"none"}))x",
            R"x(          $( ".player" ))x",
            "                .filter(function() {",
            R"x(                              return Math.abs(parseFloat($(this).attr("timestamp")) - index)<0.20)x",
            "                            })",
            R"x(                    .css({"background-color": "yellow", "text-decoration":"underline"}))x",
            "        });",
            "        var timeStamp, confidence, speaker",
            R"x(        var elementT = document.getElementById("timeindex"))x",
            R"x(        var elementC = document.getElementById("confidence"))x",
            R"x(        var elementS = document.getElementById("speaker"))x",
            "        $('.player').on({",
            R"x(            "click": function movePlayHead() {)x",
            R"x(                var timeStamp = $( this ).attr( "timestamp" ))x",
            "                var time = parseFloat(timeStamp)",
            "                console.log(time);",
            "                setTime(time);},",
            R"x(            "mouseover": function showConfidence() {)x",
            R"x(            timeStamp = parseFloat($( this ).attr( "timestamp" )))x",
            R"x(            confidence = $( this ).attr( "conf" ))x",
            R"x(            speaker = $( this ).attr( "speaker" ))x",
            "",
            "            elementT.innerHTML = timeStamp.toFixed(3)",
            "            elementC.innerHTML = confidence",
            "            elementS.innerHTML = speaker; }",
            "        });",
            "    });",
            "    </script>",
        });
}

// The player script of a page that loads nothing: what the jQuery script does, in plain
// JavaScript. The words' styles are set only when they change, so that a long page stays
// light while it plays.
void voegIngebouwdScriptToe(TRegelStroom& lijst) {
    // The arrays stamps and marked run parallel to words. Because marked starts empty, its
    // undefined entries differ from both true and false, so the first time update styles every
    // word once; later only words whose state flips are touched. Clicks and mouse moves are caught
    // by one listener each on the document, and wordOf climbs from the element hit to the word
    // around it, or gives null outside a word. As in the jQuery script, DOMContentLoaded is
    // awaited because the head is read before the words.
    voegToe(
        lijst,
        {
            "    <script>",
            R"x(    document.addEventListener("DOMContentLoaded", function () {)x",
            R"x(      var player = document.getElementById("audioPlayer");)x",
            R"x(      var timer = document.getElementById("displayTimer");)x",
            R"x(      var timeIndex = document.getElementById("timeindex");)x",
            R"x(      var confidence = document.getElementById("confidence");)x",
            R"x(      var speaker = document.getElementById("speaker");)x",
            R"x(      var words = document.querySelectorAll(".player");)x",
            "      var stamps = [];",
            "      var marked = [];",
            "      for (var i = 0; i < words.length; i++) {",
            R"x(        stamps.push(parseFloat(words[i].getAttribute("timestamp")));)x",
            "      }",
            "",
            "      function wordOf(event) {",
            R"x(        return event.target.closest ? event.target.closest(".player") : null;)x",
            "      }",
            "",
            R"x(      player.addEventListener("timeupdate", function () {)x",
            "        var now = player.currentTime;",
            "        timer.innerHTML = now.toFixed(1);",
            "        for (var i = 0; i < words.length; i++) {",
            "          var near = Math.abs(stamps[i] - now) < 0.20;",
            "          if (marked[i] !== near) {",
            "            marked[i] = near;",
            R"x(            words[i].style.backgroundColor = near ? "yellow" : "white";)x",
            R"x(            words[i].style.textDecoration = near ? "underline" : "none";)x",
            "          }",
            "        }",
            "      });",
            "",
            R"x(      document.addEventListener("click", function (event) {)x",
            "        var word = wordOf(event);",
            "        if (word) {",
            R"x(          player.currentTime = parseFloat(word.getAttribute("timestamp"));)x",
            "          player.play();",
            "        }",
            "      });",
            "",
            R"x(      document.addEventListener("mouseover", function (event) {)x",
            "        var word = wordOf(event);",
            "        if (word) {",
            R"x(          timeIndex.innerHTML = parseFloat(word.getAttribute("timestamp")).toFixed(3);)x",
            R"x(          confidence.innerHTML = word.getAttribute("conf");)x",
            "          // The speaker attribute holds HTML text, as the jQuery page reads it.",
            R"x(          speaker.innerHTML = word.getAttribute("speaker") || "&nbsp;";)x",
            "        }",
            "      });",
            "    });",
            "    </script>",
        });
}

// Head lines 61 to 72: the confidence classes. The odd indent of line 71 is part of the page
// as it has always been written.
void voegKlassenToe(TRegelStroom& lijst) {
    // The grey runs from nearly white for conf0 to black for conf9. The style element stays open:
    // schrijfHtmlKop adds the h1, h2 and p rules and closes it, so nothing but CSS may be written
    // in between.
    voegToe(lijst, {
                       "    <style>",
                       "        .conf0  {color: #eeeeee;}",
                       "        .conf1  {color: #dddddd;}",
                       "        .conf2  {color: #cccccc;}",
                       "        .conf3  {color: #bbbbbb;}",
                       "        .conf4  {color: #aaaaaa;}",
                       "        .conf5  {color: #999999;}",
                       "        .conf6  {color: #777777;}",
                       "        .conf7  {color: #555555;}",
                       "        .conf8  {color: #333333;}",
                       "       .conf9  {color: #000000;}",
                       "        body { padding-bottom: 170px; }",
                   });
}

// The browser compares the file it receives with the two hashes and runs it when either one
// matches. For a file from another host that check needs the crossorigin attribute. Path and
// hashes belong together: another jQuery version in the path without its own hashes would be
// refused, and the jQuery player script would then have no $ to call.
QString scriptBronRegel(const QString& cdnHost) {
    return QStringLiteral("    <script src=\"https://") + htmlEscape(cdnHost) +
           QStringLiteral("/ajax/libs/jquery/1.11.2/jquery.min.js\" integrity=\"") +
           QString::fromLatin1(jqueryIntegriteit) +
           QStringLiteral("\" crossorigin=\"anonymous\"></script>");
}

QString mediaExtensie(TMediaSoort soort) {
    switch (soort) {
    case TMediaSoort::Mp4:
        return QStringLiteral(".mp4");
    case TMediaSoort::Mp3:
        return QStringLiteral(".mp3");
    case TMediaSoort::Wav:
        // WAV shares the return after the switch, which also gives any value without a case a
        // usable extension.
        break;
    }
    return QStringLiteral(".wav");
}

QString mediaType(TMediaSoort soort) {
    return soort == TMediaSoort::Wav ? QStringLiteral("audio/wav") : QStringLiteral("audio/mpeg");
}

// The type of a recording by its extension; MP3 and MP4 as the media setting names them.
QString mediaTypeVan(const QString& opnameNaam) {
    // The name is cut after its last dot and lower-cased: "a.b.FLAC" gives "flac". Without a dot
    // lastIndexOf gives -1, so the cut starts at 0 and the whole name counts as the extension:
    // "opname" matches nothing below and ends as audio/mpeg.
    const QString extensie = opnameNaam.mid(opnameNaam.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (extensie == QLatin1String("wav"))
        return QStringLiteral("audio/wav");
    if (extensie == QLatin1String("flac"))
        return QStringLiteral("audio/flac");
    if (extensie == QLatin1String("ogg") || extensie == QLatin1String("oga") ||
        extensie == QLatin1String("opus"))
        return QStringLiteral("audio/ogg");
    if (extensie == QLatin1String("m4a"))
        return QStringLiteral("audio/mp4");
    if (extensie == QLatin1String("webm"))
        return QStringLiteral("audio/webm");
    return QStringLiteral("audio/mpeg");
}

// Declared ahead because the two public functions that write the tail come before its definition.
// Both unnamed namespaces are the same one within this file, so this names the function defined
// further down.
void schrijfStaart(TRegelStroom& lijst, const QString& mediaNaam, const QString& type);

} // namespace

// The order is fixed: the jQuery source line before the script that uses it, and the colour rules
// inside the style element that voegKlassenToe leaves open. The title is escaped, but the colours
// go into the CSS as given, so they must be valid CSS colour values. The head ends at </head>;
// opening the body is left to whoever writes the words.
void schrijfHtmlKop(TRegelStroom& lijst, const QString& titel, const QString& cdnHost,
                    const TKopKleuren& kleuren, TKaraokeScript script) {
    voegToe(lijst, {"<!doctype html>", R"x(<html lang="nl">)x", "  <head>",
                    R"x(    <meta charset="utf-8">)x"});
    lijst.voegToe(QStringLiteral("    <title>") + htmlEscape(titel) + QStringLiteral("</title>"));
    // cdnHost plays a part only in the other branch; a page with the built-in script names no host
    // at all.
    if (script == TKaraokeScript::IngebouwdInPagina) {
        voegIngebouwdScriptToe(lijst);
    } else {
        // The script below calls $ as soon as the browser reads it, so jQuery has to be loaded by
        // an earlier line.
        lijst.voegToe(scriptBronRegel(cdnHost));
        voegJQueryScriptToe(lijst);
    }
    voegKlassenToe(lijst);
    lijst.voegToe(
        QStringLiteral("        h1 {font-size: 18px; line-height: 1.0; margin-bottom: 0px; "
                       "background-color:") +
        kleuren.h1 + QStringLiteral(";}"));
    lijst.voegToe(
        QStringLiteral("        h2 {font-size: 16px; line-height: 1.5; margin-bottom: 0px; "
                       "background-color:") +
        kleuren.h2 + QStringLiteral(";}"));
    voegToe(lijst, {"        p {font-size: 16px;}", "    </style>", "  </head>"});
}

QStringList htmlKop(const QString& titel, const QString& cdnHost, const TKopKleuren& kleuren,
                    TKaraokeScript script) {
    QStringList regels;
    // The jQuery head has exactly 77 lines: 5 up to the title, 1 source line, 54 of script, 12 of
    // classes and 5 to close. The built-in script is 4 lines shorter and has no source line, which
    // makes 72. The number only spares reallocation; a longer head would still fit.
    regels.reserve(77);
    TRegelLijst lijst(regels);
    schrijfHtmlKop(lijst, titel, cdnHost, kleuren, script);
    return regels;
}

// Only the extension changes, the folder stays: "/x/les.html" with Mp3 gives "/x/les.mp3". The
// tail that schrijfHtmlStaart writes uses the same mediaExtensie, so both agree on the recording's
// name.
QString opnameBijPagina(const QString& pagina, TMediaSoort soort) {
    return tekst::changeFileExt(pagina, mediaExtensie(soort));
}

// The folder is dropped, so the page looks for the recording beside itself. The extension given is
// replaced by that of the media setting: "/x/les.wav" with Mp3 becomes "les.mp3" with type
// audio/mpeg.
void schrijfHtmlStaart(TRegelStroom& lijst, const QString& mediaBestand, TMediaSoort soort) {
    schrijfStaart(lijst,
                  tekst::changeFileExt(tekst::extractFileName(mediaBestand), mediaExtensie(soort)),
                  mediaType(soort));
}

// Unlike schrijfHtmlStaart this keeps the recording's own extension and derives the type from it:
// "/x/les.ogg" stays "les.ogg" with type audio/ogg.
void schrijfHtmlStaartVoorOpname(TRegelStroom& lijst, const QString& opnameNaam) {
    const QString naam = tekst::extractFileName(opnameNaam);
    schrijfStaart(lijst, naam, mediaTypeVan(naam));
}

namespace {

// The name appears twice, each time encoded for its place: "a & b.wav" is shown as "a &amp; b.wav"
// and linked as "a%20%26%20b.wav". The closing </body> belongs to a tag that neither the head nor
// this tail opens.
void schrijfStaart(TRegelStroom& lijst, const QString& mediaNaam, const QString& type) {
    voegToe(lijst, {"  <br />"});
    lijst.voegToe(QStringLiteral("  ") + htmlEscape(mediaNaam));
    // With preload="none" the browser is asked not to fetch the recording before it is played, so
    // opening a page stays cheap. Both player scripts find this element by the id audioPlayer.
    voegToe(lijst, {"  <hr/>", R"x(  <div class="container">)x",
                    R"x(    <audio id="audioPlayer" controls preload="none">)x"});
    lijst.voegToe(QStringLiteral("      <source src=\"") + urlEncodeNaam(mediaNaam) +
                  QStringLiteral("\" type=\"") + type + QStringLiteral("\">"));
    // The ids displayTimer, timeindex, confidence and speaker are what both player scripts look up
    // and fill; renaming one here means renaming it there too.
    voegToe(lijst, {
                       "         Your browser does not support the audio element.",
                       "    </audio>",
                       R"x(    &nbsp;<span id="displayTimer">0.0</span>)x",
                       R"x(    <table class="table">)x",
                       "      <thead>",
                       "        <tr>",
                       "          <th>Time_index</th><th>Confidentiality</th><th>Speaker</th>",
                       "        </tr>",
                       "      </thead>",
                       "      <tbody>",
                       "        <tr>",
                       R"x(          <td><div id="timeindex">&nbsp;</div></td>)x",
                       R"x(          <td><div id="confidence">&nbsp;</div></td>)x",
                       R"x(          <td><div id="speaker">&nbsp;</div></td>)x",
                       "        </tr>",
                       "      </tbody>",
                       "    </table>",
                       "  </div>",
                       " </body>",
                       "</html>",
                   });
}

} // namespace

QStringList htmlStaart(const QString& mediaBestand, TMediaSoort soort) {
    QStringList regels;
    // The tail is 26 lines: 6 up to the source element and 20 after it. As in htmlKop this is only
    // a reservation.
    regels.reserve(26);
    TRegelLijst lijst(regels);
    schrijfHtmlStaart(lijst, mediaBestand, soort);
    return regels;
}

namespace {

// The entity a character becomes in HTML text, or an empty view when it stays itself.
QLatin1String htmlEntiteit(QChar c) {
    // Both kinds of quote are covered, so escaped text can also stand inside an attribute.
    // schrijfHtmlVeiligUtf8 skips this lookup for characters above '>', so a new case for a higher
    // character would have no effect there until its shortcuts are changed as well.
    switch (c.unicode()) {
    case '&':
        return QLatin1String("&amp;");
    case '<':
        return QLatin1String("&lt;");
    case '>':
        return QLatin1String("&gt;");
    case '"':
        return QLatin1String("&quot;");
    case '\'':
        return QLatin1String("&#39;");
    default:
        return QLatin1String();
    }
}

} // namespace

// Counts UTF-16 units, not UTF-8 bytes. An entity takes the place of one character, hence the
// minus one; for a character that stays itself the size is 0, and qMax turns the resulting -1 into
// 0. "a<b" gives 3 + 3 = 6, the length of "a&lt;b".
qsizetype htmlVeiligeLengte(QStringView s) {
    qsizetype lengte = s.size();
    for (const QChar c : s)
        lengte += qMax<qsizetype>(0, htmlEntiteit(c).size() - 1);
    return lengte;
}

// The caller provides room for htmlVeiligeLengte(s) characters; nothing is checked here and no
// terminator is written. The result points just past the last character, so a next piece can
// follow at once.
QChar* schrijfHtmlVeilig(QChar* plek, QStringView s) {
    for (const QChar c : s) {
        const QLatin1String entiteit = htmlEntiteit(c);
        if (entiteit.isEmpty()) {
            *plek++ = c;
            continue;
        }
        for (const char teken : entiteit)
            *plek++ = QLatin1Char(teken);
    }
    return plek;
}

// Writes the same text as schrijfHtmlVeilig, but straight to UTF-8. The caller must provide the
// room: 6 bytes per UTF-16 unit is enough, since the longest entity, &quot;, takes 6 and a unit
// outside ASCII at most 3.
char* schrijfHtmlVeiligUtf8(char* plek, QStringView s) {
    qsizetype i = 0;
    while (i < s.size()) {
        const char16_t c = s.at(i).unicode();
        // Letters and most other ASCII lie above '>', the highest character that is escaped.
        if (c > u'>' && c < 0x80) {
            *plek++ = static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // Characters outside ASCII are never escaped: a run of them is encoded at once.
            qsizetype einde = i + 1;
            // Both halves of a surrogate pair lie above 0x80, so a run never splits one; encoded
            // separately, the halves would not give the character back.
            while (einde < s.size() && s.at(einde).unicode() >= 0x80)
                ++einde;
            plek = schrijfUtf8(plek, s.mid(i, einde - i));
            i = einde;
            continue;
        }
        // What is left lies at or below '>': digits, blanks, punctuation, control characters and
        // the five that have an entity.
        const QLatin1String entiteit = htmlEntiteit(QChar(c));
        if (entiteit.isEmpty())
            *plek++ = static_cast<char>(c);
        else
            plek = std::copy(entiteit.begin(), entiteit.end(), plek);
        ++i;
    }
    return plek;
}

QString htmlEscape(const QString& s) {
    // The buffer starts without content, so the length has to be exactly what schrijfHtmlVeilig
    // fills. Both rely on htmlEntiteit, which keeps them in step.
    QString uit(htmlVeiligeLengte(s), Qt::Uninitialized);
    schrijfHtmlVeilig(uit.data(), s);
    return uit;
}

// Meant for a bare file name: a slash is encoded too, so "a/b" would become "a%2Fb" and no longer
// be a path. A character outside ASCII gives one %XX for each UTF-8 byte: "é" becomes "%C3%A9".
QString urlEncodeNaam(const QString& naam) {
    // QByteArray keeps exactly the unreserved bytes (ASCII letters, digits, - . _ ~) and
    // writes the rest as %XX with upper-case hex digits.
    return QString::fromLatin1(naam.toUtf8().toPercentEncoding());
}
