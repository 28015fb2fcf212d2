// Bad inputs and blocked outputs, one case per row: each command fails with its exact
// message, leaves the job and its last results as they were, and loses nothing on disk:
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

// ---- The job and its results -------------------------------------------------------------

QStringList cellen(const TTekstTabel& tabel) {
    QStringList uit;
    for (int r = 0; r < tabel.rowCount(); ++r)
        uit << rij(tabel, r).join(QLatin1Char('|'));
    return uit;
}

using TToestand = QMap<QString, QStringList>;

// What a failed command must leave as it was: every input of the job, and which results
// are the last ones.
TToestand toestand(const TJob& job, const TResultaten* resultaten) {
    return {
        {u8("fnCTM"), {job.ctmNaam()}},
        {u8("fnText"), {job.tekstNaam()}},
        {u8("versie"), {QString::number(job.versie())}},
        {u8("ctmTabel"), cellen(job.ctmTabel())},
        {u8("tekst"), job.tekst()},
        {u8("woorden"), job.gescraapteWoorden()},
        {u8("sprekers"), job.gescraapteSprekers()},
        {u8("resultaten"), {QString::number(reinterpret_cast<quintptr>(resultaten))}},
    };
}

// ---- The table ---------------------------------------------------------------------------

// What a case may use: the folder, the good inputs, and the job with the results of a good
// Convert.
struct TOmgeving {
    TTestMap& map;
    QString ctm;
    QString tekst;
    TJob& job;
    TJobInstellingen& instellingen;
    std::unique_ptr<TResultaten>& resultaten;
};

struct TGeval {
    const char* naam;
    // Writes the bad input or blocks the output; may run commands that succeed.
    std::function<void(TOmgeving&)> voorbereiding;
    // The command that fails.
    std::function<void(TOmgeving&)> stap;
    std::function<QString(const TOmgeving&)> boodschap;
    bool nietAlsRoot = false;
};

QString pad(const TOmgeving& o, const char* naam) {
    return o.map.pad(naam);
}

void converteer(TOmgeving& o) {
    o.resultaten = converteer(o.job, o.instellingen);
}

void bewaarAls(TOmgeving& o, const QString& srt) {
    bewaar(*o.resultaten, o.job, o.instellingen, bewaarNamen(*o.resultaten, o.instellingen, srt));
}

// ---- Building blocks of the cases --------------------------------------------------------

// A CTM file whose line regel cannot be read: the message names the file and the line.
TGeval slechteCTM(const char* naam, QByteArray bytes, int regel, const char* boodschap,
                  bool tabScheiding = true) {
    return {naam,
            [bytes, tabScheiding](TOmgeving& o) {
                o.map.schrijf("bad.ctm", bytes);
                o.instellingen.scheiding = tabScheiding ? TScheiding::Tab : TScheiding::Spatie;
            },
            [](TOmgeving& o) { o.job.openCTM(pad(o, "bad.ctm"), o.instellingen); },
            [regel, boodschap](const TOmgeving& o) {
                return QStringLiteral("%1:%2: %3")
                    .arg(pad(o, "bad.ctm"), QString::number(regel), u8(boodschap));
            }};
}

// A CTM file whose line regel is no text of its encoding.
TGeval geenTekstCTM(const char* naam, QByteArray bytes, int regel, const char* codering = "UTF-8") {
    return {naam, [bytes](TOmgeving& o) { o.map.schrijf("bad.ctm", bytes); },
            [](TOmgeving& o) { o.job.openCTM(pad(o, "bad.ctm"), o.instellingen); },
            [regel, codering](const TOmgeving& o) {
                return geenTekst(pad(o, "bad.ctm"), regel, codering);
            }};
}

TGeval slechteTekst(const char* naam, QByteArray bytes, int regel, const char* codering = "UTF-8") {
    return {naam, [bytes](TOmgeving& o) { o.map.schrijf("bad.txt", bytes); },
            [](TOmgeving& o) { o.job.openText(pad(o, "bad.txt"), o.instellingen); },
            [regel, codering](const TOmgeving& o) {
                return geenTekst(pad(o, "bad.txt"), regel, codering);
            }};
}

TGeval opslaanGeweigerd(const char* naam, std::function<void(TOmgeving&)> voorbereiding,
                        const char* gekozen, std::function<QString(const TOmgeving&)> boodschap,
                        bool nietAlsRoot = false) {
    const std::string gekozenNaam = gekozen;
    return {naam, std::move(voorbereiding),
            [gekozenNaam](TOmgeving& o) { bewaarAls(o, pad(o, gekozenNaam.c_str())); },
            std::move(boodschap), nietAlsRoot};
}

// Word timings without one timed word: Convert fails under either pairing.
TGeval zonderTijden(const char* naam, const char* bestand, QByteArray bytes, TKoppeling koppeling) {
    const std::string bestandNaam = bestand;
    return {naam,
            [bestandNaam, bytes, koppeling](TOmgeving& o) {
                o.instellingen.koppeling = koppeling;
                o.job.openCTM(o.map.schrijf(bestandNaam.c_str(), bytes), o.instellingen);
            },
            converteer,
            [bestandNaam](const TOmgeving& o) {
                return u8("\"") + pad(o, bestandNaam.c_str()) + u8("\" holds no timed words.");
            }};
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
        // document step fails on the time heading; the last results stay.
        {"TimeStampWithoutDigits",
         [](TOmgeving& o) {
             o.job.openText(o.map.schrijf("stamp.txt", "[StartTime: -- ms]\r\n" + voorbeeldTekst()),
                            o.instellingen);
         },
         converteer,
         [](const TOmgeving& o) {
             return pad(o, "stamp.txt") + u8(":1: '--' is not a valid integer value");
         }},

        // Five aligned words for twelve transcript words: the sixth has none.
        {"MoreWordsThanRows",
         [](TOmgeving& o) {
             o.job.openText(o.map.schrijf("more.txt", voorbeeldTekst() +
                                                          "One two three four five six seven.\r\n"),
                            o.instellingen);
         },
         converteer,
         [](const TOmgeving&) {
             return u8("The transcript has more words than the CTM file has aligned words: "
                       "\"One\" (word 6) has none.");
         }},
        // The same with word timings in JSON: the message names no CTM file.
        {"MoreWordsThanJsonWords",
         [](TOmgeving& o) {
             o.job.openCTM(o.map.schrijf("words.json", R"({"words": [{"word": "Hello", "start": )"
                                                       R"(0.5, "end": 0.8}]})"),
                           o.instellingen);
         },
         converteer,
         [](const TOmgeving&) {
             return u8("The transcript has more words than the word-timing file has aligned "
                       "words: \"world.\" (word 2) has none.");
         }},

        zonderTijden("NoTimedWordsEmptyCtm", "empty.ctm", "", TKoppeling::OpPositie),
        zonderTijden("NoTimedWordsOnlySilences", "sil.ctm",
                     "rec\t1\t0.000\t0.420\tSIL\t1.00\nrec\t1\t0.420\t0.900\tSIL\t1.00\n",
                     TKoppeling::DoorMatchen),
        zonderTijden("NoTimedWordsJsonByPosition", "untimed.json",
                     R"({"segments": [{"words": [{"word": "Hello"}, {"word": "world."}]}]})",
                     TKoppeling::OpPositie),
        zonderTijden("NoTimedWordsJsonByMatching", "untimed.json",
                     R"({"words": [{"word": "Hello", "case": "not-found-in-audio"}]})",
                     TKoppeling::DoorMatchen),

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
            [](TOmgeving& o) {
                o.job.openCTM(o.map.schrijf("words.html", voorbeeldCTM()), o.instellingen);
                converteer(o);
            },
            "out/../words.srt",
            [](const TOmgeving& o) {
                return kanNietMaken(o, "words.html", "It is one of the opened input files.");
            }),
    };

    // The page is a folder: all or none, so not even the SRT and WebVTT files before it.
    lijst.push_back(
        {"PageIsAFolder", [](TOmgeving& o) { QDir(o.map.folder()).mkpath(u8("out/other.html")); },
         [](TOmgeving& o) { bewaarAls(o, pad(o, "out/other.srt")); },
         [](const TOmgeving& o) { return kanNietMaken(o, "out/other.html", "Is a directory"); }});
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
        job.openCTM(ctm, instellingen);
        job.openText(tekst, instellingen);
        resultaten = ::converteer(job, instellingen);
        bewaar(*resultaten, job, instellingen,
               bewaarNamen(*resultaten, instellingen, map.pad("out/talk.srt")));
    }

    TTestMap map;
    QString ctm;
    QString tekst;
    TJobInstellingen instellingen;
    TJob job;
    std::unique_ptr<TResultaten> resultaten;
};

} // namespace

TEST_P(BadInputs, FailsWithItsMessageAndLosesNothing) {
    const TGeval& geval = GetParam();
    if (geval.nietAlsRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    TOmgeving omgeving{map, ctm, tekst, job, instellingen, resultaten};
    geval.voorbereiding(omgeving);
    const TToestand voor = toestand(job, resultaten.get());
    const QMap<QString, QByteArray> bestandenVoor = bestanden(map.folder());

    EXPECT_EQ(failureOf([&] { geval.stap(omgeving); }), geval.boodschap(omgeving));

    // The job and its last results: a failed command changed none of it.
    const TToestand na = toestand(job, resultaten.get());
    for (auto it = voor.cbegin(); it != voor.cend(); ++it)
        EXPECT_EQ(na.value(it.key()), it.value()) << it.key().toStdString();

    // On disk: every file as it was, and none added.
    const QMap<QString, QByteArray> bestandenNa = bestanden(map.folder());
    for (auto it = bestandenVoor.cbegin(); it != bestandenVoor.cend(); ++it)
        EXPECT_EQ(bestandenNa.value(it.key()), it.value()) << it.key().toStdString();
    QStringList toegevoegd;
    for (const QString& naam : bestandenNa.keys()) {
        if (!bestandenVoor.contains(naam))
            toegevoegd << naam;
    }
    EXPECT_EQ(toegevoegd, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputs, ::testing::ValuesIn(gevallen()),
                         [](const ::testing::TestParamInfo<TGeval>& info) {
                             return std::string(info.param.naam);
                         });

// Inputs that once failed: a UTF-16 or UTF-32 file with its byte-order mark reads as the
// UTF-8 file does, and the job gives the same results.
TEST(Encodings, Utf16AndUtf32InputsGiveWhatUtf8InputsGive) {
    const auto resultaten = [](const QString& ctm, const QString& tekst) {
        const TJobInstellingen instellingen;
        TJob job;
        job.openCTM(ctm, instellingen);
        job.openText(tekst, instellingen);
        const auto r = ::converteer(job, instellingen);
        return QList<QStringList>{cellen(r->sgCTM), r->srt, r->vtt, r->word};
    };
    TTestMap map;
    const QByteArray tekstUtf8 =
        voorbeeldTekst().replace("Hello world.", "H\xC3\xA9llo w\xC3\xB6rld\xF0\x9F\x98\x80.");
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
