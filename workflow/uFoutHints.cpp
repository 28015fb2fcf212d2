// Hints for failed reads of a job's files, from the first bytes of the file.
#include "workflow/uFoutHints.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qint64 beginMaat = 16 * 1024;

// The lines of the first bytes, without the last one (it may be cut off) unless it is the
// only one, and without empty ones.
QList<QByteArray> regelsVan(const QByteArray& begin) {
    QList<QByteArray> regels = begin.split('\n');
    if (regels.size() > 1 && !begin.endsWith('\n')) {
        regels.removeLast();
    }
    QList<QByteArray> uit;
    for (const QByteArray& regel : regels) {
        const QByteArray schoon = regel.trimmed();
        if (!schoon.isEmpty() && !schoon.startsWith(';')) {
            uit.append(schoon);
        }
    }
    return uit;
}

bool isGetal(const QByteArray& veld) {
    bool ok = false;
    veld.toDouble(&ok);
    return ok;
}

// A CTM line: a name, a channel, a start, an end or duration and a word, split by blanks.
bool isCTMRegelMetBlanks(const QByteArray& regel) {
    const QList<QByteArray> velden = regel.simplified().split(' ');
    return velden.size() >= 5 && isGetal(velden.at(2)) && isGetal(velden.at(3));
}

QString kiesScheiding(const char* keuze, THintLezer lezer) {
    if (lezer == THintLezer::Opdrachtregel)
        return QStringLiteral("The fields of this file are separated by blanks: convert it with "
                              "--separator ") +
               QString::fromLatin1(keuze).toLower() + QLatin1Char('.');
    return QStringLiteral("The fields of this file are separated by blanks: choose ") +
           QString::fromLatin1(keuze) +
           QStringLiteral(" under \"Separation Character in CTM-file\" in the Settings tab and "
                          "open it again.");
}

} // namespace

QByteArray beginVan(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return bestand.read(beginMaat);
}

QByteArray beginVan(const QByteArray& bytes) {
    return bytes.left(beginMaat);
}

bool isOpname(const QByteArray& begin) {
    // An MP3 without a tag starts with a frame: eleven bits set, then a layer other than 0.
    const auto byte = [&begin](int i) { return static_cast<unsigned char>(begin.at(i)); };
    const bool mp3Frame =
        begin.size() >= 2 && byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0 && (byte(1) & 0x06) != 0;
    return begin.startsWith("RIFF") || begin.startsWith("ID3") || begin.mid(4, 4) == "ftyp" ||
           begin.startsWith("fLaC") || begin.startsWith("OggS") ||
           begin.startsWith("\x1A\x45\xDF\xA3") || mp3Frame;
}

bool isWoordTijden(const QByteArray& begin) {
    const QByteArray schoon = begin.trimmed();
    // JSON: an object, or an array of objects or values; a transcript's "[Speaker: ...]"
    // label starts with a bracket too, but never with one followed by these.
    if (schoon.startsWith('{'))
        return true;
    if (schoon.startsWith('[')) {
        const QByteArray binnen = schoon.mid(1).trimmed();
        return binnen.startsWith('{') || binnen.startsWith('[') || binnen.startsWith('"') ||
               binnen.startsWith(']');
    }
    if (schoon.startsWith("File type = \"ooTextFile\""))
        return true;
    const QList<QByteArray> regels = regelsVan(begin);
    int ctmRegels = 0;
    for (const QByteArray& regel : regels)
        ctmRegels += isCTMRegelMetBlanks(regel) ? 1 : 0;
    return ctmRegels > 0 && ctmRegels * 2 > regels.size();
}

QString ctmHint(const QByteArray& begin, TScheiding scheiding, THintLezer lezer) {
    const bool venster = lezer == THintLezer::Venster;
    if (isOpname(begin)) {
        return venster ? QStringLiteral("This file is a recording: open the word timings that "
                                        "the aligner made of it (a .ctm file).")
                       : QStringLiteral("This file is a recording: give the word timings that "
                                        "the aligner made of it (a .ctm file).");
    }
    // Text of 16 or 32 bits a character: its reader's message says what to do.
    if (begin.contains('\0'))
        return QString();
    const QList<QByteArray> regels = regelsVan(begin);
    if (regels.isEmpty()) {
        return QString();
    }
    int ctmRegels = 0;
    bool metTab = false;
    for (const QByteArray& regel : regels) {
        ctmRegels += isCTMRegelMetBlanks(regel) ? 1 : 0;
        metTab = metTab || regel.contains('\t');
    }
    if (ctmRegels * 2 > regels.size()) {
        if (scheiding == TScheiding::Tab && !metTab) {
            // One space between fields reads with Space; columns aligned with more need Blanks.
            const bool eenSpatie = !begin.contains("  ");
            return kiesScheiding(eenSpatie ? "Space" : "Blanks", lezer);
        }
        return QString();
    }
    if (ctmRegels == 0) {
        return venster ? QStringLiteral("This looks like a transcript, not word timings: open it "
                                        "with Open, Text, and open the aligner's .ctm file with "
                                        "Open, CTM.")
                       : QStringLiteral("This looks like a transcript, not word timings: give "
                                        "the aligner's word timings first and the transcript "
                                        "second.");
    }
    return QString();
}

bool lijktTranscript(const QByteArray& begin) {
    if (isOpname(begin) || begin.contains('\0') || isWoordTijden(begin))
        return false;
    const QList<QByteArray> regels = regelsVan(begin);
    return !regels.isEmpty() && std::none_of(regels.cbegin(), regels.cend(), isCTMRegelMetBlanks);
}

QString transcriptAlsWoordTijdenBoodschap(const QString& pad) {
    return QStringLiteral("\"") + QFileInfo(pad).fileName() +
           QStringLiteral("\" looks like a transcript, not word timings: open it with Open, Text, "
                          "and open the aligner's .ctm file with Open, CTM /  SPK.");
}

QString verkeerdeSoortBoodschap(const QString& pad, const QByteArray& begin, bool alsWoordTijden) {
    const QString naam = QStringLiteral("\"") + QFileInfo(pad).fileName() + QStringLiteral("\" ");
    if (!alsWoordTijden) {
        if (isOpname(begin))
            return opnameAlsTekstBoodschap(pad);
        if (isWoordTijden(begin))
            return naam + QStringLiteral("holds word timings, not a transcript: open it with "
                                         "Open, CTM /  SPK, and the transcript with Open, Text.");
        return QString();
    }
    // A transcript opened as word timings is told only once its reading failed: the lines of
    // some word-timing formats look like text.
    if (isOpname(begin))
        return naam + QStringLiteral("is a recording, not word timings: open the word timings "
                                     "that the aligner made of it (a .ctm file).");
    return QString();
}

QString opnameAlsTekstBoodschap(const QString& pad, THintLezer lezer) {
    return QStringLiteral("\"") + QFileInfo(pad).fileName() +
           (lezer == THintLezer::Venster
                ? QStringLiteral("\" is a recording, not a transcript: open the transcript (a "
                                 "text file) with Open, Text.")
                : QStringLiteral("\" is a recording, not a transcript: give the transcript (a "
                                 "text file)."));
}
