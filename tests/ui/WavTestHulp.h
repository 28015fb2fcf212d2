// Recordings made in the tests: WAV files of any sample layout, a Sun audio file, and the
// test signal of two sine bursts at known times.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cmath>
#include <cstring>
#include <functional>

struct TWavOpbouw {
    const char* naam;
    quint16 code = 1; // 1 PCM, 3 float
    int bits = 16;
    int kanalen = 1;
    int rate = 8000;
    bool uitgebreid = false; // WAVE_FORMAT_EXTENSIBLE, the code in its subformat
    bool openEinde = false;  // the data chunk's length left at 0xFFFFFFFF
    bool extraStuk = false;  // an odd-sized chunk before "fmt "
};

inline void voegGetalToe(QByteArray& uit, quint32 waarde, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        uit.append(static_cast<char>((waarde >> (8 * i)) & 0xFF));
    }
}

inline void voegSampleToe(QByteArray& uit, const TWavOpbouw& o, float waarde) {
    if (o.code == 3) {
        quint32 bits;
        std::memcpy(&bits, &waarde, sizeof bits);
        voegGetalToe(uit, bits, 4);
    } else if (o.bits == 8) {
        voegGetalToe(uit, static_cast<quint32>(std::lround(waarde * 127.0f) + 128), 1);
    } else {
        const double bereik = std::ldexp(1.0, o.bits - 1) - 1;
        voegGetalToe(uit, static_cast<quint32>(static_cast<qint32>(std::lround(waarde * bereik))),
                     o.bits / 8);
    }
}

// A WAV file of the given layout whose samples the function gives, per frame and channel.
inline QByteArray maakWav(const TWavOpbouw& o, qint64 frames,
                          const std::function<float(qint64, int)>& sample) {
    QByteArray fmt;
    voegGetalToe(fmt, o.uitgebreid ? 0xFFFE : o.code, 2);
    voegGetalToe(fmt, static_cast<quint32>(o.kanalen), 2);
    voegGetalToe(fmt, static_cast<quint32>(o.rate), 4);
    const int blok = o.kanalen * o.bits / 8;
    voegGetalToe(fmt, static_cast<quint32>(o.rate * blok), 4);
    voegGetalToe(fmt, static_cast<quint32>(blok), 2);
    voegGetalToe(fmt, static_cast<quint32>(o.bits), 2);
    if (o.uitgebreid) {
        voegGetalToe(fmt, 22, 2);
        voegGetalToe(fmt, static_cast<quint32>(o.bits), 2);
        voegGetalToe(fmt, 0, 4);
        voegGetalToe(fmt, o.code, 2);
        fmt.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    }
    QByteArray data;
    for (qint64 f = 0; f < frames; ++f) {
        for (int k = 0; k < o.kanalen; ++k) {
            voegSampleToe(data, o, sample(f, k));
        }
    }
    QByteArray stukken;
    if (o.extraStuk) {
        stukken += "LIST";
        voegGetalToe(stukken, 3, 4);
        stukken += QByteArray("abc\0", 4);
    }
    stukken += "fmt ";
    voegGetalToe(stukken, static_cast<quint32>(fmt.size()), 4);
    stukken += fmt;
    stukken += "data";
    voegGetalToe(stukken, o.openEinde ? 0xFFFFFFFFu : static_cast<quint32>(data.size()), 4);
    stukken += data;
    QByteArray wav = "RIFF";
    voegGetalToe(wav, static_cast<quint32>(stukken.size() + 4), 4);
    return wav + "WAVE" + stukken;
}

// Two bursts of a 440 Hz sine at half strength: 1000-1200 ms and 2500-2600 ms, in the last
// channel only; 3 seconds long.
inline bool inBurst(double ms) {
    return (ms >= 1000 && ms < 1200) || (ms >= 2500 && ms < 2600);
}

inline std::function<float(qint64, int)> bursts(const TWavOpbouw& o) {
    return [o](qint64 f, int kanaal) {
        const double ms = 1000.0 * static_cast<double>(f) / o.rate;
        if (kanaal != o.kanalen - 1 || !inBurst(ms)) {
            return 0.0f;
        }
        return static_cast<float>(0.5 * std::sin(2 * 3.14159265358979 * 440.0 * f / o.rate));
    };
}

// A Sun audio file (.au: big-endian 16-bit PCM): no WAV, so the loader hands it to the audio
// decoder, as it does an MP4 file.
inline QByteArray maakAu(int rate, qint64 frames, const std::function<float(qint64, int)>& sample) {
    QByteArray au = ".snd";
    for (const quint32 veld :
         {24u, static_cast<quint32>(frames * 2), 3u, static_cast<quint32>(rate), 1u}) {
        for (int i = 3; i >= 0; --i) {
            au.append(static_cast<char>((veld >> (8 * i)) & 0xFF));
        }
    }
    for (qint64 f = 0; f < frames; ++f) {
        const auto waarde = static_cast<qint16>(std::lround(sample(f, 0) * 32767.0f));
        au.append(static_cast<char>((waarde >> 8) & 0xFF));
        au.append(static_cast<char>(waarde & 0xFF));
    }
    return au;
}
