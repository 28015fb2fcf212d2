// The waveform of a WAV file: buckets where the sound is, in every sample format the reader
// takes, peaks at any zoom, and the messages for files it cannot read.
#include "VensterTestHulp.h"
#include "WavTestHulp.h"

#include "model/EQuillometer.h"
#include "ui/TGolfVorm.h"
#include "ui/TGolfVormLader.h"

#include <QSignalSpy>

#include <cmath>

namespace {

// Each test puts bytes made in memory into a temporary directory, reads them back as a waveform
// and compares the outcome with known burst times. The first tests call leesWavGolfVorm directly
// and get a waveform or an EQuillometer at once. The last two go through TGolfVormLader, where the
// outcome comes as a signal, so they wait on a spy before they look at golfVorm(). What counts as
// sound or silence is settled by luid and stil.
class GolfVormTest : public ::testing::Test {
protected:
    // A second call with the same name overwrites the first file, so a test that needs two files
    // at once gives each its own name. The file is closed on return, before the caller reads it.
    QString schrijf(const QByteArray& inhoud, const char* naam = "opname.wav") const {
        const QString pad = map.filePath(QString::fromUtf8(naam));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
        return pad;
    }
    // An empty result means the file was read, so a comparison with an expected message fails then
    // too. Other exception types pass through to the test.
    QString foutVan(const QByteArray& inhoud) const {
        try {
            leesWavGolfVorm(schrijf(inhoud));
        } catch (const EQuillometer& fout) {
            return fout.message();
        }
        return QString();
    }
    QTemporaryDir map;
};

// Both sides of the wave must lie near half of full scale. It is not the opposite of stil: a peak
// of 0.2 fails both.
bool luid(const TPiek& p) {
    return p.hoog > 0.45f && p.hoog < 0.51f && p.laag < -0.45f && p.laag > -0.51f;
}
// One step of an 8-bit sample is 1/128, about 0.008, so the limit of 0.01 still takes a sample
// that is one step off zero.
bool stil(const TPiek& p) {
    return std::abs(p.hoog) < 0.01f && std::abs(p.laag) < 0.01f;
}

TEST_F(GolfVormTest, BucketsAreLoudWhereTheBurstsAreInEveryFormat) {
    const TWavOpbouw gevallen[] = {
        {"16-bit mono"},
        {"8-bit mono", 1, 8},
        {"24-bit stereo", 1, 24, 2},
        {"32-bit PCM", 1, 32},
        {"32-bit float stereo", 3, 32, 2},
        {"float, extensible, odd chunk first", 3, 32, 1, 8000, true, false, true},
        {"22050 Hz, open data length", 1, 16, 1, 22050, false, true},
        {"44100 Hz, 6 channels", 1, 16, 6, 44100},
    };
    for (const TWavOpbouw& o : gevallen) {
        SCOPED_TRACE(o.naam);
        // Three seconds in buckets of 10 ms give 300 at each of these rates, also at 22050 Hz,
        // where 10 ms is 220.5 frames and so no whole number.
        const TGolfVorm vorm =
            leesWavGolfVorm(schrijf(maakWav(o, 3 * static_cast<qint64>(o.rate), bursts(o))));
        ASSERT_EQ(vorm.aantalEmmers(), 300);
        EXPECT_EQ(vorm.duurMs(), 3000);
        for (int e = 0; e < vorm.aantalEmmers(); ++e) {
            const TPiek p = vorm.emmer(e);
            if (inBurst(e * 10.0)) {
                EXPECT_TRUE(luid(p)) << "bucket " << e << ": " << p.laag << ".." << p.hoog;
            } else {
                EXPECT_TRUE(stil(p)) << "bucket " << e << ": " << p.laag << ".." << p.hoog;
            }
        }
    }
}

TEST_F(GolfVormTest, PeaksFollowTheZoom) {
    const TWavOpbouw o{"16-bit mono"};
    const TGolfVorm vorm = leesWavGolfVorm(schrijf(maakWav(o, 24000, bursts(o))));
    // The whole recording in 30 pixels of 100 ms each.
    const std::vector<TPiek> heel = vorm.pieken(0, 3000, 30);
    ASSERT_EQ(heel.size(), 30u);
    for (int p = 0; p < 30; ++p) {
        SCOPED_TRACE(p);
        // Pixel p starts at p * 100 ms: 10 and 11 hold the burst of 1000-1200 ms, 25 the one of
        // 2500-2600 ms.
        EXPECT_EQ(luid(heel[static_cast<size_t>(p)]), p == 10 || p == 11 || p == 25);
    }
    // Wider than the recording: the pixels past its end are flat.
    const std::vector<TPiek> ruim = vorm.pieken(-1000, 5000, 6);
    // Six pixels of 1000 ms from -1000: pixel 0 lies before the start, 2 and 3 hold a burst each,
    // 4 and 5 lie past the end. A burst of 100 ms is enough to make its whole pixel loud.
    EXPECT_TRUE(stil(ruim[0]));
    EXPECT_TRUE(luid(ruim[2]));
    EXPECT_TRUE(luid(ruim[3]));
    EXPECT_TRUE(stil(ruim[4]));
    EXPECT_EQ(ruim[5].hoog, 0.0f);
    // Zoomed in past the buckets: each pixel shows the bucket it lies in.
    const std::vector<TPiek> dichtbij = vorm.pieken(1195, 1205, 10);
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        // A pixel is 1 ms here: 0 to 4 fall in the bucket of 1190-1200 ms, the last loud one of
        // the burst, and 5 to 9 in the silent one after it.
        EXPECT_EQ(luid(dichtbij[static_cast<size_t>(p)]), p < 5);
    }
    EXPECT_TRUE(vorm.pieken(0, 3000, 0).empty());
    EXPECT_EQ(vorm.pieken(3000, 3000, 4).size(), 4u);
}

TEST_F(GolfVormTest, AStopEndsTheReadingWithWhatItHas) {
    const TWavOpbouw o{"16-bit mono"};
    const QString pad = schrijf(maakWav(o, 24000, bursts(o)));
    EXPECT_TRUE(leesWavGolfVorm(pad, [] { return true; }).isLeeg());
}

TEST_F(GolfVormTest, SaysWhatItCannotRead) {
    const QString pad = map.filePath(QStringLiteral("opname.wav"));
    const QString begin =
        QStringLiteral("No waveform for the recording \"") + pad + QStringLiteral("\": ");
    const TWavOpbouw pcm{"16-bit"};
    // Its parts are cut below: bytes 0-11 are the RIFF/WAVE header, 12-35 the fmt chunk, and the
    // data chunk starts at 36.
    const QByteArray goed = maakWav(pcm, 800, [](qint64, int) { return 0.0f; });
    TWavOpbouw twaalf{"12-bit"};
    twaalf.bits = 12;
    TWavOpbouw adpcm{"ADPCM"};
    adpcm.code = 2;
    adpcm.bits = 4;
    struct {
        const char* naam;
        QByteArray inhoud;
        QString boodschap;
    } const gevallen[] = {
        {"a text", "Hello world.\n", QStringLiteral("it is no WAV file (RIFF/WAVE).")},
        {"12 bits", maakWav(twaalf, 0, {}),
         QStringLiteral("its samples are of format 1 with 12 bits; the waveform reads PCM of 8, "
                        "16, 24 or 32 bits and 32-bit float.")},
        {"ADPCM", maakWav(adpcm, 0, {}),
         QStringLiteral("its samples are of format 2 with 4 bits; the waveform reads PCM of 8, "
                        "16, 24 or 32 bits and 32-bit float.")},
        {"no data chunk", goed.left(36), QStringLiteral("it has no \"data\" chunk.")},
        {"no fmt chunk", goed.left(12) + goed.mid(36),
         QStringLiteral("its samples come before its \"fmt \" chunk.")},
        {"nothing after the header", goed.left(12), QStringLiteral("it has no \"fmt \" chunk.")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(foutVan(g.inhoud), begin + g.boodschap);
    }
    EXPECT_TRUE(leesWavGolfVorm(schrijf(goed)).aantalEmmers() == 10); // the good one reads: 100 ms

    const QString weg = map.filePath(QStringLiteral("weg.wav"));
    try {
        leesWavGolfVorm(weg);
        ADD_FAILURE() << "a missing file reads";
    } catch (const EQuillometer& fout) {
        EXPECT_TRUE(fout.message().startsWith(QStringLiteral("Cannot open file \"") + weg +
                                              QStringLiteral("\". ")))
            << fout.message().toStdString();
    }
}

TEST_F(GolfVormTest, TheLoaderReadsOnAWorkerAndTellsWhenDoneOrWhy) {
    const TWavOpbouw o{"16-bit mono"};
    TGolfVormLader lader;
    QSignalSpy klaar(&lader, &TGolfVormLader::klaar);
    QSignalSpy mislukt(&lader, &TGolfVormLader::mislukt);

    lader.laad(schrijf(maakWav(o, 24000, bursts(o))));
    EXPECT_TRUE(lader.bezig());
    ASSERT_TRUE(klaar.wait(10000));
    EXPECT_FALSE(lader.bezig());
    EXPECT_EQ(lader.golfVorm().aantalEmmers(), 300);
    EXPECT_TRUE(luid(lader.golfVorm().emmer(100)));

    // A load that is replaced before it finishes never reports.
    lader.laad(schrijf(maakWav(o, 24000, bursts(o)), "eerste.wav"));
    // These twelve bytes pass as a RIFF/WAVE header with no chunk after it. The name differs from
    // the first load's, whose file may still be open on the worker.
    lader.laad(schrijf("RIFF....WAVE", "kapot.wav"));
    ASSERT_TRUE(mislukt.wait(10000));
    EXPECT_EQ(klaar.size(), 1);
    EXPECT_EQ(mislukt.takeFirst().at(0).toString(),
              QStringLiteral("No waveform for the recording \"") +
                  map.filePath(QStringLiteral("kapot.wav")) +
                  QStringLiteral("\": it has no \"fmt \" chunk."));
    EXPECT_TRUE(lader.golfVorm().isLeeg());
}

TEST_F(GolfVormTest, OtherRecordingsGoThroughTheAudioDecoder) {
    const TWavOpbouw o{"16-bit mono"};
    TGolfVormLader lader;
    QSignalSpy klaar(&lader, &TGolfVormLader::klaar);
    QSignalSpy mislukt(&lader, &TGolfVormLader::mislukt);
    lader.laad(schrijf(maakAu(8000, 24000, bursts(o)), "opname.au"));
    ASSERT_TRUE(klaar.wait(20000)) << mislukt.value(0).value(0).toString().toStdString();
    const TGolfVorm& vorm = lader.golfVorm();
    // One bucket less is allowed for what the decoder delivers. The buckets checked next lie well
    // inside a burst or far from one, so a small shift at the edges does not matter.
    ASSERT_GE(vorm.aantalEmmers(), 299);
    EXPECT_TRUE(luid(vorm.emmer(105)));
    EXPECT_TRUE(stil(vorm.emmer(150)));
    EXPECT_TRUE(luid(vorm.emmer(255)));

    lader.laad(schrijf("Hello world.\n", "tekst.mp4"));
    ASSERT_TRUE(mislukt.wait(20000));
    EXPECT_TRUE(mislukt.takeFirst().at(0).toString().startsWith(
        QStringLiteral("No waveform for the recording \"") +
        map.filePath(QStringLiteral("tekst.mp4")) + QStringLiteral("\": ")));
}

} // namespace
