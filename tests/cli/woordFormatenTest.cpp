// quillometer-cli convert with word timings in other formats than a tab-separated CTM: the
// same subtitles from the same words, the format named; and the page that needs no web.
#include "cliTestHulp.h"

using namespace clitest;

namespace {

// Offers the example job's words to convert in several notations and expects the same SRT, byte
// for byte, from each. voorbeeldWoorden takes the CTM apart, and two builders write its words out
// again as JSON and as aligned columns. Times are carried as the text they were read as, so no
// rounding slips in between the formats; only the duration is calculated. A last test compares the
// page made with and without --offline-page.
struct TVoorbeeldWoord {
    QByteArray start;
    QByteArray eind;
    QByteArray woord;
};

// The example job's aligned words, silences included.
std::vector<TVoorbeeldWoord> voorbeeldWoorden() {
    std::vector<TVoorbeeldWoord> woorden;
    for (const QByteArray& regel : voorbeeld("interview.ctm").split('\n')) {
        const QList<QByteArray> velden = regel.trimmed().split('\t');
        // Fields 2, 3 and 4 are start, end and word. The empty piece after a final line break and
        // other short lines drop out here, which keeps at(4) within range.
        if (velden.size() >= 5)
            woorden.push_back({velden.at(2), velden.at(3), velden.at(4)});
    }
    return woorden;
}

// The same words as WhisperX writes them: one segment, silences left out.
QByteArray alsWhisperX() {
    // The segment's own times are not derived from the words, so the right subtitles can only come
    // from the times of the single words.
    QByteArray json = "{\"segments\": [{\"start\": 0, \"end\": 1, \"words\": [\n";
    bool eerste = true;
    for (const TVoorbeeldWoord& w : voorbeeldWoorden()) {
        if (w.woord == "SIL")
            continue;
        json += eerste ? "" : ",\n";
        json += "{\"word\": \"" + w.woord + "\", \"start\": " + w.start + ", \"end\": " + w.eind +
                ", \"score\": 0.97}";
        // Cleared only once a word has been written: a silence at the start must not lead to a
        // comma before the first word, which would be invalid JSON.
        eerste = false;
    }
    return json + "\n]}]}\n";
}

// The same words in a column-aligned CTM with durations, as scoring tools write it.
QByteArray alsKolommenMetDuur() {
    QByteArray ctm;
    for (const TVoorbeeldWoord& w : voorbeeldWoorden()) {
        // Three decimals round off the noise of binary subtraction: 0.3 - 0.1 gives
        // 0.19999999999999998 and is written as 0.200.
        const double duur = w.eind.toDouble() - w.start.toDouble();
        // The runs of spaces are why this case passes --separator blanks, and the length in place
        // of an end time is why it passes --duration.
        ctm += "interview   1  " + w.start + "   " + QByteArray::number(duur, 'f', 3) + "  " +
               w.woord + "  0.97\n";
    }
    return ctm;
}

} // namespace

TEST(WoordFormaten, EveryFormatGivesTheSubtitlesOfTheCtm) {
    TTestMap map;
    const QString tekst = map.schrijf("interview.txt", voorbeeld("interview.txt"));
    // Every case writes to the same out.srt, so its bytes are read before the next run replaces
    // them.
    const auto srtVan = [&](const char* naam, const QByteArray& inhoud, const QStringList& opties) {
        const QString invoer = map.schrijf(naam, inhoud);
        const QString srt = map.pad("out.srt");
        const TUitkomst u =
            voerUit(QStringList{u8("convert"), invoer, tekst, u8("-o"), srt} + opties);
        EXPECT_EQ(u.status, 0) << u.fout.toStdString();
        return std::make_pair(TTestMap::lees(srt), u.uit);
    };
    const auto [verwacht, ctmUit] = srtVan("interview.ctm", voorbeeld("interview.ctm"), {});
    EXPECT_FALSE(ctmUit.contains(u8("read as")));
    // A null formaatRegel means that the case makes no demand on the format message.
    const struct {
        const char* naam;
        QByteArray inhoud;
        QStringList opties;
        const char* formaatRegel;
    } gevallen[] = {
        {"whisperx.json", alsWhisperX(), {}, "Word timings read as WhisperX JSON."},
        {"columns.ctm",
         alsKolommenMetDuur(),
         {u8("--separator"), u8("blanks"), u8("--duration")},
         nullptr},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto [srt, uit] = srtVan(g.naam, g.inhoud, g.opties);
        EXPECT_EQ(srt, verwacht);
        if (g.formaatRegel != nullptr) {
            EXPECT_TRUE(uit.contains(u8(g.formaatRegel) + u8("\n"))) << uit.toStdString();
        }
    }
}

TEST(WoordFormaten, TheOfflinePageLoadsNothingFromTheWeb) {
    TTestMap map;
    const QString ctm = map.schrijf("interview.ctm", voorbeeld("interview.ctm"));
    const QString tekst = map.schrijf("interview.txt", voorbeeld("interview.txt"));
    for (const bool offline : {false, true}) {
        QStringList args{u8("convert"), ctm, tekst};
        if (offline)
            args << u8("--offline-page");
        ASSERT_EQ(voerUit(args).status, 0);
        const QByteArray pagina = TTestMap::lees(map.pad("interview.html"));
        // One check for both rounds: the remote script must be there without the option and gone
        // with it.
        EXPECT_EQ(pagina.contains("src=\"https://"), !offline);
        EXPECT_TRUE(pagina.contains("<audio id=\"audioPlayer\""));
    }
}
