// Hints for failed reads of a job's files, from the first bytes of the file.
#include "workflow/uFoutHints.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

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
    return begin.startsWith("RIFF") || begin.startsWith("ID3") || begin.mid(4, 4) == "ftyp";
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

QString opnameAlsTekstBoodschap(const QString& pad, THintLezer lezer) {
    return QStringLiteral("\"") + QFileInfo(pad).fileName() +
           (lezer == THintLezer::Venster
                ? QStringLiteral("\" is a recording, not a transcript: open the transcript (a "
                                 "text file) with Open, Text.")
                : QStringLiteral("\" is a recording, not a transcript: give the transcript (a "
                                 "text file)."));
}
