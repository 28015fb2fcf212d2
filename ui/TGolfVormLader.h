// Reads a recording's waveform away from the window's thread, so that a recording of many
// hours never freezes the window: a WAV file on a worker thread, any other recording (MP4)
// through Qt's audio decoder. One recording at a time: loading another, or the end of the
// loader, stops the one before.
#pragma once

#include "ui/TGolfVorm.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

class QAudioDecoder;

class TGolfVormLader : public QObject {
    Q_OBJECT

public:
    explicit TGolfVormLader(QObject* parent = nullptr);
    ~TGolfVormLader() override;

    // Starts reading the recording; klaar() or mislukt() follows, unless another load or
    // stop() comes first.
    void laad(const QString& pad);
    // Stops the reading and forgets the waveform.
    void stop();
    bool bezig() const { return actief; }
    // The waveform of the last load that finished; empty before and after a failure.
    const TGolfVorm& golfVorm() const { return vorm; }

Q_SIGNALS:
    void klaar();
    void mislukt(const QString& boodschap);

private:
    void laadWav(const QString& pad);
    void laadMetDecoder(const QString& pad);
    void neemBufferOver();
    void rondAf(TGolfVorm nieuw, const QString& fout);

    TGolfVorm vorm;
    bool actief = false;
    quint64 lading = 0; // counts the loads: the result of an older one is dropped
    std::shared_ptr<std::atomic<bool>> stopWav;
    QAudioDecoder* decoder = nullptr;
    std::optional<TGolfVormBouwer> bouwer; // of the decoder's samples
    QString decoderPad;
};
