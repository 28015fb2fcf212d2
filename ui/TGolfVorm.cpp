// The waveform's buckets, their peaks at any zoom, and the WAV reader that fills them.
#include "ui/TGolfVorm.h"

#include "model/EQuillometer.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Reduces sound to one lowest and one highest sample per 10 ms bucket and looks up peaks in those
// buckets for drawing. leesWavGolfVorm walks a file's chunks, has leesFormaat check the format,
// then turns the samples block by block into floats and feeds them to TGolfVormBouwer. The builder
// carries a half-filled bucket from one call to the next, so block boundaries leave no mark on the
// result, and klaar must come last. pieken then reads only the finished buckets.
constexpr float schaal = 32767.0f;

// Clamps before scaling, as float samples may lie beyond 1 and would not fit a qint16. Both ends
// scale alike: 1 gives 32767, -1 gives -32767, and 0.5 gives 16384.
qint16 geschaald(float waarde) {
    return static_cast<qint16>(std::lround(std::clamp(waarde, -1.0f, 1.0f) * schaal));
}

} // namespace

// i is not checked: it must lie from 0 up to aantalEmmers() - 1.
TPiek TGolfVorm::emmer(int i) const {
    const auto j = static_cast<size_t>(i);
    return {static_cast<float>(laag[j]) / schaal, static_cast<float>(hoog[j]) / schaal};
}

// The result has aantal entries even when the range or the waveform is empty; those stay at zero,
// so a caller can index it by pixel. For 15000 ms over 600 pixels each pixel spans 25 ms: pixel 1
// runs from 25 to 50 and takes buckets 2 to 4. Bucket 2 also counts for pixel 0, so no peak falls
// between two pixels.
std::vector<TPiek> TGolfVorm::pieken(qint64 vanMs, qint64 totMs, int aantal) const {
    std::vector<TPiek> uit(static_cast<size_t>(std::max(0, aantal)));
    if (aantal <= 0 || totMs <= vanMs || isLeeg()) {
        return uit;
    }
    const double msPerPixel = static_cast<double>(totMs - vanMs) / aantal;
    const qint64 laatste = aantalEmmers() - 1;
    for (int p = 0; p < aantal; ++p) {
        const double begin = static_cast<double>(vanMs) + p * msPerPixel;
        const double einde = begin + msPerPixel;
        // Beyond this test the pixel overlaps the recording, which keeps eerste a valid index
        // below.
        if (einde <= 0 || begin >= static_cast<double>(duurMs())) {
            continue;
        }
        const qint64 eerste = std::max<qint64>(0, static_cast<qint64>(std::floor(begin / emmerMs)));
        // The buckets the pixel touches, from the one holding its start to the one holding
        // its last ms; a pixel narrower than a bucket touches one.
        const qint64 tot = std::min(
            laatste, std::max(eerste, static_cast<qint64>(std::ceil(einde / emmerMs)) - 1));
        qint16 l = laag[static_cast<size_t>(eerste)];
        qint16 h = hoog[static_cast<size_t>(eerste)];
        for (qint64 e = eerste + 1; e <= tot; ++e) {
            l = std::min(l, laag[static_cast<size_t>(e)]);
            h = std::max(h, hoog[static_cast<size_t>(e)]);
        }
        uit[static_cast<size_t>(p)] = {l / schaal, h / schaal};
    }
    return uit;
}

// ---- Building ----

TGolfVormBouwer::TGolfVormBouwer(int rate, int kanalen)
    : sampleRate(std::max(1, rate)), kanalen(std::max(1, kanalen)),
      volgendeGrens((sampleRate * TGolfVorm::emmerMs + 999) / 1000) {}

// A bucket's frames at a time: the samples of all its channels lie one after another, so
// one plain pass over them finds its lowest and highest.
void TGolfVormBouwer::voegToe(const float* samples, qint64 aantalFrames) {
    qint64 f = 0;
    while (f < aantalFrames) {
        // A full bucket is closed only when another frame arrives, so a recording that ends
        // exactly on a boundary gets no empty bucket after it.
        if (frame == volgendeGrens) {
            sluitEmmer();
        }
        // At 44100 Hz a bucket is 441 frames: a block of 1000 splits into 441, 441 and 118, and
        // the next call adds the missing 323. Below 100 Hz two boundaries can coincide and n is 0;
        // that bucket then takes just the first sample of the coming frame.
        const qint64 n = std::min(aantalFrames - f, volgendeGrens - frame);
        const float* s = samples + f * kanalen;
        // Starts from a sample of the bucket itself; starting from 0 would stretch a bucket that
        // lies wholly above or below the zero line.
        if (!emmerBegonnen) {
            laagste = hoogste = s[0];
            emmerBegonnen = true;
        }
        float l = laagste;
        float h = hoogste;
        for (qint64 i = 0; i < n * kanalen; ++i) {
            l = s[i] < l ? s[i] : l;
            h = s[i] > h ? s[i] : h;
        }
        laagste = l;
        hoogste = h;
        f += n;
        frame += n;
    }
}

// Bucket b holds the frames from ceil(b * rate / 100): no drift, whatever the rate.
void TGolfVormBouwer::sluitEmmer() {
    // laag and hoog grow together: pieken uses one index for both.
    vorm.laag.push_back(geschaald(laagste));
    vorm.hoog.push_back(geschaald(hoogste));
    emmerBegonnen = false;
    // The boundary is computed afresh from the bucket count instead of adding a rounded step. At
    // 11025 Hz the boundaries are 111, 221, 331 and 441, so the rounding does not pile up.
    const qint64 volgende = static_cast<qint64>(vorm.laag.size()) + 1;
    volgendeGrens = (volgende * sampleRate * TGolfVorm::emmerMs + 999) / 1000;
}

// Moves the waveform out without resetting the frame count or the boundary, so a builder serves
// one recording. Without samples the result is empty.
TGolfVorm TGolfVormBouwer::klaar() {
    if (emmerBegonnen) {
        sluitEmmer();
    }
    return std::move(vorm);
}

// ---- Reading a WAV file ----

namespace {

enum class TSampleSoort { Pcm, Float };

struct TWavFormaat {
    TSampleSoort soort = TSampleSoort::Pcm;
    int kanalen = 0;
    int sampleRate = 0;
    int bits = 0;
};

constexpr quint16 wavePcm = 1;
constexpr quint16 waveFloat = 3;
constexpr quint16 waveUitgebreid = 0xFFFE;

QString naamVan(const QString& pad) {
    return QFileInfo(pad).absoluteFilePath();
}

[[noreturn]] void kanNietLezen(const QString& pad, const QString& reden) {
    throw EQuillometer(
        QStringLiteral("No waveform for the recording \"%1\": %2").arg(naamVan(pad), reden));
}

// What it returns has whole-byte samples and at least one channel, so the caller can divide by the
// frame size.
TWavFormaat leesFormaat(const QString& pad, const QByteArray& fmt) {
    if (fmt.size() < 16) {
        kanNietLezen(pad, QStringLiteral("its \"fmt \" chunk is shorter than 16 bytes."));
    }
    const auto* d = reinterpret_cast<const uchar*>(fmt.constData());
    quint16 code = qFromLittleEndian<quint16>(d);
    TWavFormaat f;
    f.kanalen = qFromLittleEndian<quint16>(d + 2);
    // A rate too large for an int turns negative here and is refused by the check at the end.
    f.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(d + 4));
    f.bits = qFromLittleEndian<quint16>(d + 14);
    // WAVE_FORMAT_EXTENSIBLE names the real format in the first two bytes of its subformat.
    if (code == waveUitgebreid && fmt.size() >= 26) {
        code = qFromLittleEndian<quint16>(d + 24);
    }
    if (code == wavePcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)) {
        f.soort = TSampleSoort::Pcm;
    } else if (code == waveFloat && f.bits == 32) {
        f.soort = TSampleSoort::Float;
    } else {
        kanNietLezen(pad, QStringLiteral("its samples are of format %1 with %2 bits; the waveform "
                                         "reads PCM of 8, 16, 24 or 32 bits and 32-bit float.")
                              .arg(code)
                              .arg(f.bits));
    }
    if (f.kanalen < 1 || f.sampleRate < 1) {
        kanNietLezen(pad, QStringLiteral("its \"fmt \" chunk gives %1 channels at %2 Hz.")
                              .arg(f.kanalen)
                              .arg(f.sampleRate));
    }
    return f;
}

// The samples of one block as floats from -1 to 1.
void decodeer(const TWavFormaat& f, const uchar* d, qint64 aantal, std::vector<float>& uit) {
    uit.resize(static_cast<size_t>(aantal));
    float* u = uit.data();
    if (f.soort == TSampleSoort::Float) {
        for (qint64 i = 0; i < aantal; ++i) {
            u[i] = qFromLittleEndian<float>(d + 4 * i);
        }
        return;
    }
    switch (f.bits) {
    case 8: // unsigned, silence at 128
        for (qint64 i = 0; i < aantal; ++i) {
            u[i] = (static_cast<float>(d[i]) - 128.0f) / 128.0f;
        }
        break;
    case 16:
        for (qint64 i = 0; i < aantal; ++i) {
            u[i] = static_cast<float>(qFromLittleEndian<qint16>(d + 2 * i)) / 32768.0f;
        }
        break;
    case 24:
        for (qint64 i = 0; i < aantal; ++i) {
            const uchar* s = d + 3 * i;
            // The three bytes in the top of an int, so the sign comes along.
            const auto waarde = static_cast<qint32>((static_cast<quint32>(s[0]) << 8) |
                                                    (static_cast<quint32>(s[1]) << 16) |
                                                    (static_cast<quint32>(s[2]) << 24));
            // The low byte is zero, so dividing by 256 is exact for negative values too: bytes 00
            // 00 80 give -8388608, which becomes -1.
            u[i] = static_cast<float>(waarde / 256) / 8388608.0f;
        }
        break;
    default:
        for (qint64 i = 0; i < aantal; ++i) {
            u[i] = static_cast<float>(qFromLittleEndian<qint32>(d + 4 * i)) / 2147483648.0f;
        }
        break;
    }
}

} // namespace

TGolfVorm leesWavGolfVorm(const QString& pad, const std::function<bool()>& gestopt) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        throw EQuillometer(
            QStringLiteral("Cannot open file \"%1\". %2").arg(naamVan(pad), bestand.errorString()));
    }
    const QByteArray kop = bestand.read(12);
    if (kop.size() < 12 || !kop.startsWith("RIFF") || kop.mid(8, 4) != "WAVE") {
        kanNietLezen(pad, QStringLiteral("it is no WAV file (RIFF/WAVE)."));
    }
    // The chunks up to the samples; chunks of odd size are padded to an even one.
    std::optional<TWavFormaat> formaat;
    qint64 dataBegin = -1;
    qint64 dataLengte = 0;
    // Ends at the data chunk or by an exception; a chunk length pointing past the end of the file
    // makes the next header read come up short.
    while (dataBegin < 0) {
        const QByteArray stuk = bestand.read(8);
        if (stuk.size() < 8) {
            kanNietLezen(pad, formaat ? QStringLiteral("it has no \"data\" chunk.")
                                      : QStringLiteral("it has no \"fmt \" chunk."));
        }
        const quint32 lengte = qFromLittleEndian<quint32>(stuk.constData() + 4);
        const QByteArray soort = stuk.left(4);
        if (soort == "fmt ") {
            const qint64 begin = bestand.pos();
            // The fields used lie in the first 26 bytes, so a huge stated length need not be read
            // whole. The seek counts from the chunk's start because the read may stop early.
            formaat = leesFormaat(pad, bestand.read(std::min<qint64>(lengte, 1024)));
            bestand.seek(begin + lengte + (lengte & 1));
        } else if (soort == "data") {
            if (!formaat) {
                kanNietLezen(pad, QStringLiteral("its samples come before its \"fmt \" chunk."));
            }
            dataBegin = bestand.pos();
            // A recorder that was cut off leaves the length open (0 or 0xFFFFFFFF): the
            // samples then run to the end of the file.
            const qint64 rest = bestand.size() - dataBegin;
            dataLengte = lengte == 0 || lengte > rest ? rest : lengte;
        } else {
            bestand.seek(bestand.pos() + lengte + (lengte & 1));
        }
    }

    const int sampleBytes = formaat->bits / 8;
    const int frameBytes = sampleBytes * formaat->kanalen;
    TGolfVormBouwer bouwer(formaat->sampleRate, formaat->kanalen);
    const qint64 framesPerBlok = std::max<qint64>(1, (1 << 20) / frameBytes);
    std::vector<float> samples;
    // Bytes after the last whole frame are dropped: 1003 bytes of 4-byte frames give 250 frames.
    qint64 over = dataLengte / frameBytes;
    // An empty gestopt is tested first, since calling an empty std::function throws.
    while (over > 0 && !(gestopt && gestopt())) {
        const qint64 frames = std::min(over, framesPerBlok);
        const QByteArray blok = bestand.read(frames * frameBytes);
        const qint64 gelezen = blok.size() / frameBytes;
        // Without this exit a file that yields less than its size promised would loop forever, as
        // over would no longer shrink.
        if (gelezen == 0) {
            break;
        }
        decodeer(*formaat, reinterpret_cast<const uchar*>(blok.constData()),
                 gelezen * formaat->kanalen, samples);
        bouwer.voegToe(samples.data(), gelezen);
        over -= gelezen;
    }
    // A stopped or cut-off reading also ends here and returns its buckets without an error;
    // TGolfVormLader tells a stopped one by its lading count.
    return bouwer.klaar();
}
