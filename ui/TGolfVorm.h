// The waveform of a recording for the preview strip: reduced once to the lowest and highest
// sample of every 10 ms, from which the strip draws its peaks at any zoom.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

// The lowest and highest sample of a stretch of the recording, both from -1 to 1.
struct TPiek {
    float laag = 0.0f;
    float hoog = 0.0f;
};

class TGolfVorm {
public:
    static constexpr int emmerMs = 10;

    bool isLeeg() const { return laag.empty(); }
    int aantalEmmers() const { return static_cast<int>(laag.size()); }
    // The length the buckets cover, in ms.
    qint64 duurMs() const { return static_cast<qint64>(laag.size()) * emmerMs; }
    // Bucket i: the samples from i * emmerMs up to (i + 1) * emmerMs.
    TPiek emmer(int i) const;

    // The peaks of aantal pixels that together cover the ms from vanMs up to totMs: per
    // pixel the lowest and highest of the buckets it touches. A pixel narrower than a bucket
    // shows its bucket; a pixel beyond the recording is flat.
    std::vector<TPiek> pieken(qint64 vanMs, qint64 totMs, int aantal) const;

private:
    friend class TGolfVormBouwer;
    // Per bucket, scaled to -32767..32767: a 10-hour recording takes 14 MB.
    std::vector<qint16> laag;
    std::vector<qint16> hoog;
};

// Fills the buckets from the samples in their order, as a file reader or an audio decoder
// hands them over, in blocks of whole frames (one sample per channel).
class TGolfVormBouwer {
public:
    TGolfVormBouwer(int sampleRate, int kanalen);

    void voegToe(const float* samples, qint64 aantalFrames);
    // The waveform of all samples given; a last bucket that is not full counts too.
    TGolfVorm klaar();

private:
    void sluitEmmer();

    qint64 sampleRate;
    int kanalen;
    TGolfVorm vorm;
    qint64 frame = 0;     // frames given so far
    qint64 volgendeGrens; // the first frame of the next bucket
    float laagste = 0.0f; // of the bucket being filled
    float hoogste = 0.0f;
    bool emmerBegonnen = false;
};

// Reads the waveform of a WAV file (RIFF/WAVE): PCM of 8, 16, 24 or 32 bits or 32-bit
// float, with any number of channels. Throws EQuillometer naming the file and what it cannot
// read. gestopt is asked between blocks; when it returns true, the reading ends with the
// buckets filled so far.
TGolfVorm leesWavGolfVorm(const QString& pad, const std::function<bool()>& gestopt = {});
