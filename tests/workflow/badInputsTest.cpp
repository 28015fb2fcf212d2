// Bad inputs and blocked outputs, one case per row: each command fails with its exact
// message, leaves the working state as the failure rules say, and loses nothing on disk:
// the inputs and the results of the last good Save stay byte for byte, and no half-written
// or temporary file is left behind.
#include "model/slechteInvoer.h"
#include "workflowTestHulp.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace workflowtest;
using namespace slechteinvoer;

namespace {

// ---- The working state as the window would show it --------------------------------------

QStringList cellen(const TTekstTabel& tabel) {
    QStringList uit;
    for (int r = 0; r < tabel.rowCount(); ++r)
        uit << rij(tabel, r).join(QLatin1Char('|'));
    return uit;
}

QString jaNee(bool b) {
    return b ? u8("true") : u8("false");
}

using TToestand = QMap<QString, QStringList>;

TToestand toestand(const TQuillometerWorkflow& w) {
    return {
        {u8("fnCTM"), {w.fnCTM}},
        {u8("fnText"), {w.fnText}},
        {u8("fnWord"), {w.fnWord}},
        {u8("fnSRT"), {w.fnSRT}},
        {u8("fnVTT"), {w.fnVTT}},
        {u8("deText"), w.deText},
        {u8("deWoorden"), w.deWoorden},
        {u8("deSprekers"), w.deSprekers},
        {u8("deCues"), w.deCues},
        {u8("deWord"), w.deWord},
        {u8("sgCTM"), cellen(w.sgCTM)},
        {u8("sgSRT"), cellen(w.sgSRT)},
        {u8("meText"), w.meText},
        {u8("meSRT"), w.meSRT},
        {u8("meVTT"), w.meVTT},
        {u8("meWord"), w.meWord},
        {u8("footers"), {w.laFooter1, w.laFooter2, w.laFooter3, w.laFooter4}},
        {u8("convertEnabled"), {jaNee(w.convertEnabled)}},
        {u8("saveEnabled"), {jaNee(w.saveEnabled)}},
        {u8("activeTab"), {QString::number(static_cast<int>(w.activeTab))}},
        {u8("geselecteerdeRij"), {QString::number(w.geselecteerdeRij)}},
    };
}

// ---- The table ---------------------------------------------------------------------------

// What a case may use: the folder, the good inputs and the workflow after a good job.
struct TOmgeving {
    TTestMap& map;
    QString ctm;
    QString tekst;
    TQuillometerWorkflow& werk;
};

// A field the failure is allowed to change, with the value it must then hold; without a
// value function it may hold anything (the steps before the failure rewrote it).
struct TVerandering {
    const char* veld;
    std::function<QStringList(const TOmgeving&)> waarde;
};

struct TGeval {
    const char* naam;
    // Writes the bad input or blocks the output; may run commands that succeed.
    std::function<void(TOmgeving&)> voorbereiding;
    // The command that fails.
    std::function<void(TOmgeving&)> stap;
    std::function<QString(const TOmgeving&)> boodschap;
    std::vector<TVerandering> veranderingen;
    // Files the failing command may add (relative paths).
    std::vector<const char*> nieuweBestanden = {};
    bool nietAlsRoot = false;
};

QString pad(const TOmgeving& o, const char* naam) {
    return o.map.pad(naam);
}

// ---- Building blocks of the cases --------------------------------------------------------

// A CTM file whose line regel cannot be read: the message names the file and the line.
TGeval slechteCTM(const char* naam, QByteArray bytes, int regel, const char* boodschap,
                  bool tabScheiding = true) {
    return {naam,
            [bytes, tabScheiding](TOmgeving& o) {
                o.map.schrijf("bad.ctm", bytes);
                o.werk.settings.tabSeparator = tabScheiding;
            },
            [](TOmgeving& o) { o.werk.openCTM(pad(o, "bad.ctm")); },
            [regel, boodschap](const TOmgeving& o) {
                return QStringLiteral("%1:%2: %3")
                    .arg(pad(o, "bad.ctm"), QString::number(regel), u8(boodschap));
            },
            {{"fnCTM", [](const TOmgeving& o) { return QStringList{pad(o, "bad.ctm")}; }}}};
}

// A CTM file whose line regel is no text of its encoding.
TGeval geenTekstCTM(const char* naam, QByteArray bytes, int regel, const char* codering = "UTF-8") {
    return {naam,
            [bytes](TOmgeving& o) { o.map.schrijf("bad.ctm", bytes); },
            [](TOmgeving& o) { o.werk.openCTM(pad(o, "bad.ctm")); },
            [regel, codering](const TOmgeving& o) {
                return geenTekst(pad(o, "bad.ctm"), regel, codering);
            },
            {{"fnCTM", [](const TOmgeving& o) { return QStringList{pad(o, "bad.ctm")}; }}}};
}

TGeval slechteTekst(const char* naam, QByteArray bytes, int regel, const char* codering = "UTF-8") {
    return {naam,
            [bytes](TOmgeving& o) { o.map.schrijf("bad.txt", bytes); },
            [](TOmgeving& o) { o.werk.openText(pad(o, "bad.txt")); },
            [regel, codering](const TOmgeving& o) {
                return geenTekst(pad(o, "bad.txt"), regel, codering);
            },
            {{"fnText", [](const TOmgeving& o) { return QStringList{pad(o, "bad.txt")}; }}}};
}

// Fields that the steps of Convert before a failure in cue generation rewrite.
std::vector<TVerandering> tabellenVanConvert() {
    return {{"sgCTM", nullptr},
            {"sgSRT", nullptr},
            {"deWoorden", nullptr},
            {"deSprekers", nullptr},
            {"deCues", nullptr}};
}

TGeval opslaanGeweigerd(const char* naam, std::function<void(TOmgeving&)> voorbereiding,
                        const char* gekozen, std::function<QString(const TOmgeving&)> boodschap,
                        bool nietAlsRoot = false) {
    const std::string gekozenNaam = gekozen;
    return {
        naam,
        std::move(voorbereiding),
        [gekozenNaam](TOmgeving& o) { o.werk.save(pad(o, gekozenNaam.c_str())); },
        std::move(boodschap),
        {{"fnSRT",
          [gekozenNaam](const TOmgeving& o) { return QStringList{pad(o, gekozenNaam.c_str())}; }}},
        {},
        nietAlsRoot};
}

QString kanNietMaken(const TOmgeving& o, const char* naam, const char* reden) {
    return u8("Cannot create file \"") + pad(o, naam) + u8("\". ") + u8(reden);
}

std::vector<TGeval> gevallen() {
    const QByteArray ctmRegel = "rec\t1\t0.000\t0.420\thello\t0.90\n";
    std::vector<TGeval> lijst = {
        geenTekstCTM("CtmLatin1", latin1("rec\t1\t0\t0.5\t"), 1),
        geenTekstCTM("CtmWindows1252", ctmRegel + windows1252("rec\t1\t0\t0.5\t"), 2),
        // A byte-order mark chooses UTF-16; a lone surrogate in it is no text.
        geenTekstCTM("CtmUtf16LELoneSurrogate", utf16(ctmRegel, false) + QByteArray("\x00\xDC", 2),
                     2, "UTF-16"),
        slechteCTM("CtmLineWithoutConfidence", ctmRegel + "rec\t1\t0.5\t0.9\tword\n", 2,
                   "'word' is not a valid floating point value"),
        slechteCTM("CtmBlankLine", ctmRegel + "\n" + ctmRegel, 2,
                   "'' is not a valid floating point value"),
        slechteCTM("CtmTabFileReadWithBlanks", voorbeeldCTM(), 1,
                   "'' is not a valid floating point value", false),
        slechteCTM("CtmBlankFileReadWithTabs", "rec 1 0.000 0.420 hello 0.90\n", 1,
                   "'' is not a valid floating point value", true),

        slechteTekst("TextLatin1", latin1("[Speaker: SP_1 - A]\n"), 2),
        slechteTekst("TextWindows1252", windows1252("[Speaker: SP_1 - A]\r\n\r\n"), 3),
        slechteTekst(
            "TextUtf32BECutOff",
            metMerk("[Speaker: SP_1 - A]\r\nHello world.", QStringConverter::Utf32BE).chopped(1), 2,
            "UTF-32"),

        // A time-stamp line without digits: every step up to the document runs, the
        // document step fails on the time heading.
        {"TimeStampWithoutDigits",
         [](TOmgeving& o) {
             o.werk.openText(
                 o.map.schrijf("stamp.txt", "[StartTime: -- ms]\r\n" + voorbeeldTekst()));
         },
         [](TOmgeving& o) { o.werk.convert(); },
         [](const TOmgeving&) { return u8("'--' is not a valid integer value"); },
         {{"sgCTM", nullptr},
          {"sgSRT", nullptr},
          {"deWoorden", nullptr},
          {"deSprekers", nullptr},
          {"deCues", nullptr},
          {"deWord", nullptr},
          {"meSRT", nullptr},
          {"meVTT", nullptr},
          {"meWord", nullptr},
          {"fnWord", [](const TOmgeving& o) { return QStringList{pad(o, "stamp_word.txt")}; }}}},

        // Rows added for the extra words have no times: cue generation fails, the views,
        // the document and Save keep the last good Convert's results.
        {"MoreWordsThanRows",
         [](TOmgeving& o) {
             o.werk.openText(o.map.schrijf(
                 "more.txt", voorbeeldTekst() + "One two three four five six seven.\r\n"));
         },
         [](TOmgeving& o) { o.werk.convert(); },
         [](const TOmgeving&) { return u8("'' is not a valid floating point value"); },
         tabellenVanConvert()},

        opslaanGeweigerd(
            "OutputFolderMissing", [](TOmgeving&) {}, "missing/talk.srt",
            [](const TOmgeving& o) {
                return kanNietMaken(o, "missing/talk.srt", "No such file or directory");
            }),
        opslaanGeweigerd(
            "OutputFolderReadOnly",
            [](TOmgeving& o) {
                QDir(o.map.folder()).mkdir(u8("locked"));
                ::chmod(pad(o, "locked").toLocal8Bit().constData(), 0555);
            },
            "locked/talk.srt",
            [](const TOmgeving& o) {
                return kanNietMaken(o, "locked/talk.srt", "Permission denied");
            },
            true),
        opslaanGeweigerd(
            "OutputFileIsAFolder",
            [](TOmgeving& o) { QDir(o.map.folder()).mkpath(u8("out/new.srt")); }, "out/new.srt",
            [](const TOmgeving& o) { return kanNietMaken(o, "out/new.srt", "Is a directory"); }),
        opslaanGeweigerd(
            "InputChosenAsOutput", [](TOmgeving&) {}, "job.ctm",
            [](const TOmgeving& o) {
                return kanNietMaken(o, "job.ctm", "It is one of the opened input files.");
            }),
        // The page takes the SRT name with ".html": here that is the opened CTM file,
        // reached through "..". Nothing is written, not even the SRT file.
        opslaanGeweigerd(
            "DerivedPageNameIsAnInput",
            [](TOmgeving& o) { o.werk.openCTM(o.map.schrijf("words.html", voorbeeldCTM())); },
            "out/../words.srt",
            [](const TOmgeving& o) {
                return kanNietMaken(o, "words.html", "It is one of the opened input files.");
            }),
    };

    // The page is a folder: the SRT and WebVTT files before it are written, with their
    // footers; the page's and the document's footers stay.
    lijst.push_back(
        {"PageIsAFolder",
         [](TOmgeving& o) { QDir(o.map.folder()).mkpath(u8("out/other.html")); },
         [](TOmgeving& o) { o.werk.save(pad(o, "out/other.srt")); },
         [](const TOmgeving& o) { return kanNietMaken(o, "out/other.html", "Is a directory"); },
         {{"fnSRT", [](const TOmgeving& o) { return QStringList{pad(o, "out/other.srt")}; }},
          {"fnVTT", [](const TOmgeving& o) { return QStringList{pad(o, "out/other.vtt")}; }},
          {"footers",
           [](const TOmgeving& o) {
               return QStringList{u8("Saved: ") + pad(o, "out/other.srt"),
                                  u8("Saved: ") + pad(o, "out/other.vtt"), o.werk.laFooter3,
                                  o.werk.laFooter4};
           }}},
         {"out/other.srt", "out/other.vtt"}});
    return lijst;
}

void PrintTo(const TGeval& geval, std::ostream* os) {
    *os << geval.naam;
}

class BadInputs : public ::testing::TestWithParam<TGeval> {
protected:
    // A good job first: its results are what a failure must not lose.
    void SetUp() override {
        ctm = map.schrijf("job.ctm", voorbeeldCTM());
        tekst = map.schrijf("interview.txt", voorbeeldTekst());
        QDir(map.folder()).mkdir(u8("out"));
        werk.openCTM(ctm);
        werk.openText(tekst);
        werk.convert();
        werk.save(map.pad("out/talk.srt"));
    }

    TTestMap map;
    QString ctm;
    QString tekst;
    TQuillometerWorkflow werk;
};

} // namespace

TEST_P(BadInputs, FailsWithItsMessageAndLosesNothing) {
    const TGeval& geval = GetParam();
    if (geval.nietAlsRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    TOmgeving omgeving{map, ctm, tekst, werk};
    geval.voorbereiding(omgeving);
    const TToestand voor = toestand(werk);
    const QMap<QString, QByteArray> bestandenVoor = bestanden(map.folder());

    EXPECT_EQ(failureOf([&] { geval.stap(omgeving); }), geval.boodschap(omgeving));

    // The working state: only the fields the failure rules name have changed.
    TToestand verwacht = voor;
    const TToestand na = toestand(werk);
    for (const TVerandering& v : geval.veranderingen) {
        const QString veld = u8(v.veld);
        verwacht[veld] = v.waarde ? v.waarde(omgeving) : na.value(veld);
    }
    for (auto it = verwacht.cbegin(); it != verwacht.cend(); ++it)
        EXPECT_EQ(na.value(it.key()), it.value()) << it.key().toStdString();

    // On disk: every file as it was, and only the files the case allows added.
    const QMap<QString, QByteArray> bestandenNa = bestanden(map.folder());
    for (auto it = bestandenVoor.cbegin(); it != bestandenVoor.cend(); ++it)
        EXPECT_EQ(bestandenNa.value(it.key()), it.value()) << it.key().toStdString();
    QStringList toegevoegd;
    for (const QString& naam : bestandenNa.keys()) {
        if (!bestandenVoor.contains(naam))
            toegevoegd << naam;
    }
    QStringList toegestaan;
    for (const char* naam : geval.nieuweBestanden)
        toegestaan << u8(naam);
    EXPECT_EQ(toegevoegd, toegestaan);
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputs, ::testing::ValuesIn(gevallen()),
                         [](const ::testing::TestParamInfo<TGeval>& info) {
                             return std::string(info.param.naam);
                         });

// Inputs that once failed: a UTF-16 or UTF-32 file with its byte-order mark reads as the
// UTF-8 file does, and the job gives the same results.
TEST(Encodings, Utf16AndUtf32InputsGiveWhatUtf8InputsGive) {
    const auto resultaten = [](const QString& ctm, const QString& tekst) {
        TQuillometerWorkflow werk;
        werk.openCTM(ctm);
        werk.openText(tekst);
        werk.convert();
        return QList<QStringList>{cellen(werk.sgCTM), werk.meSRT, werk.meVTT, werk.meWord};
    };
    TTestMap map;
    const QByteArray tekstUtf8 = voorbeeldTekst() + "Caf\xC3\xA9 \xF0\x9F\x98\x80.\r\n";
    const auto verwacht =
        resultaten(map.schrijf("job.ctm", voorbeeldCTM()), map.schrijf("job.txt", tekstUtf8));
    for (const auto codering : {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                QStringConverter::Utf32LE, QStringConverter::Utf32BE}) {
        SCOPED_TRACE(static_cast<int>(codering));
        const auto uitkomst = resultaten(map.schrijf("job.ctm", metMerk(voorbeeldCTM(), codering)),
                                         map.schrijf("job.txt", metMerk(tekstUtf8, codering)));
        EXPECT_EQ(uitkomst, verwacht);
    }
}
