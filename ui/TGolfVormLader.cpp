// The waveform loader: QtConcurrent for WAV files, QAudioDecoder for the rest.
#include "ui/TGolfVormLader.h"

#include "model/EQuillometer.h"

#include <QAudioDecoder>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

namespace {

struct TWavUitkomst {
    TGolfVorm vorm;
    QString fout;
};

bool isWav(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray kop = bestand.read(12);
    return kop.startsWith("RIFF") && kop.mid(8, 4) == "WAVE";
}

} // namespace

TGolfVormLader::TGolfVormLader(QObject* parent) : QObject(parent) {}

// A worker still reading stops at its next block; its thread is waited for by the pool.
TGolfVormLader::~TGolfVormLader() {
    stop();
}

void TGolfVormLader::laad(const QString& pad) {
    stop();
    actief = true;
    // Which reader by the content, not the name: a WAV file named .mp4 reads as WAV.
    if (isWav(pad)) {
        laadWav(pad);
    } else {
        laadMetDecoder(pad);
    }
}

void TGolfVormLader::stop() {
    ++lading;
    actief = false;
    vorm = TGolfVorm();
    if (stopWav) {
        stopWav->store(true);
        stopWav.reset();
    }
    if (decoder != nullptr) {
        decoder->disconnect(this);
        decoder->stop();
        decoder->deleteLater();
        decoder = nullptr;
    }
    bouwer.reset();
}

void TGolfVormLader::laadWav(const QString& pad) {
    auto vlag = std::make_shared<std::atomic<bool>>(false);
    stopWav = vlag;
    const quint64 deze = lading;
    auto* wachter = new QFutureWatcher<TWavUitkomst>(this);
    connect(wachter, &QFutureWatcher<TWavUitkomst>::finished, this, [this, wachter, deze] {
        wachter->deleteLater();
        if (deze != lading) {
            return;
        }
        TWavUitkomst uitkomst = wachter->result();
        rondAf(std::move(uitkomst.vorm), uitkomst.fout);
    });
    // No exception may leave the worker: the message travels in the result.
    wachter->setFuture(QtConcurrent::run([pad, vlag] {
        TWavUitkomst uitkomst;
        try {
            uitkomst.vorm = leesWavGolfVorm(pad, [vlag] { return vlag->load(); });
        } catch (const EQuillometer& fout) {
            uitkomst.fout = fout.message();
        } catch (const std::exception& fout) {
            uitkomst.fout = QString::fromUtf8(fout.what());
        }
        return uitkomst;
    }));
}

// The decoder runs on its own threads and hands its samples over in buffers; reducing one
// to buckets is quick, so it happens here.
void TGolfVormLader::laadMetDecoder(const QString& pad) {
    decoderPad = pad;
    decoder = new QAudioDecoder(this);
    connect(decoder, &QAudioDecoder::bufferReady, this, &TGolfVormLader::neemBufferOver);
    connect(decoder, &QAudioDecoder::finished, this, [this] {
        if (!bouwer) {
            rondAf(TGolfVorm(), QStringLiteral("No waveform for the recording \"%1\": it holds "
                                               "no sound that can be decoded here.")
                                    .arg(QFileInfo(decoderPad).absoluteFilePath()));
            return;
        }
        TGolfVorm nieuw = bouwer->klaar();
        rondAf(std::move(nieuw), QString());
    });
    connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this] {
        rondAf(TGolfVorm(),
               QStringLiteral("No waveform for the recording \"%1\": %2")
                   .arg(QFileInfo(decoderPad).absoluteFilePath(), decoder->errorString()));
    });
    // Without a format asked for, GStreamer's decoder fails on some containers (Sun audio);
    // mono at 16 kHz keeps every peak the strip can show.
    QAudioFormat formaat;
    formaat.setSampleFormat(QAudioFormat::Float);
    formaat.setChannelCount(1);
    formaat.setSampleRate(16000);
    decoder->setAudioFormat(formaat);
    decoder->setSource(QUrl::fromLocalFile(QFileInfo(pad).absoluteFilePath()));
    decoder->start();
}

void TGolfVormLader::neemBufferOver() {
    if (decoder == nullptr) {
        return;
    }
    const QAudioBuffer buffer = decoder->read();
    const QAudioFormat formaat = buffer.format();
    const int kanalen = formaat.channelCount();
    if (!buffer.isValid() || kanalen < 1 || formaat.bytesPerSample() < 1) {
        return;
    }
    if (!bouwer) {
        bouwer.emplace(formaat.sampleRate(), kanalen);
    }
    // The format asked for comes as it is; another one is converted sample by sample.
    if (formaat.sampleFormat() == QAudioFormat::Float) {
        bouwer->voegToe(buffer.constData<float>(), buffer.frameCount());
        return;
    }
    const auto* data = buffer.constData<char>();
    const qint64 aantal = buffer.frameCount() * kanalen;
    std::vector<float> samples(static_cast<size_t>(aantal));
    for (qint64 i = 0; i < aantal; ++i) {
        samples[static_cast<size_t>(i)] =
            formaat.normalizedSampleValue(data + i * formaat.bytesPerSample());
    }
    bouwer->voegToe(samples.data(), buffer.frameCount());
}

void TGolfVormLader::rondAf(TGolfVorm nieuw, const QString& fout) {
    if (decoder != nullptr) {
        decoder->disconnect(this);
        decoder->deleteLater();
        decoder = nullptr;
    }
    bouwer.reset();
    stopWav.reset();
    actief = false;
    vorm = std::move(nieuw);
    if (fout.isEmpty()) {
        Q_EMIT klaar();
    } else {
        Q_EMIT mislukt(fout);
    }
}
