// A text file made in memory as the bytes it is written as: the UTF-8 byte-order mark, then
// every line in UTF-8 followed by CR LF, as codeerRegels encodes a list of lines. A rendering
// of many lines is so one block that is written as it stands, not a text per line that is
// encoded when written and freed after.
#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class TTekstBestand {
public:
    // The file without lines: only the byte-order mark.
    TTekstBestand();

    // The file's bytes, byte-order mark first.
    const QByteArray& bytes() const { return inhoud; }
    // The number of lines.
    qsizetype size() const { return static_cast<qsizetype>(einden.size()); }
    bool isEmpty() const { return einden.empty(); }

    // The lines decoded again, for the window and for comparing: the list codeerRegels would
    // have been given. A line holding a lone surrogate comes back with U+FFFD in its place.
    QStringList regels() const;
    operator QStringList() const { return regels(); }
    QStringList mid(qsizetype pos, qsizetype n = -1) const { return regels().mid(pos, n); }
    bool contains(const QString& regel) const { return regels().contains(regel); }

    // Makers of many lines write them in place: maakRuimte gives room for at most n more
    // bytes at the end, where lines are written with the functions below, each closed with
    // sluitRegel; sluit then sets the size to what was written. Only maakRuimte moves the
    // room, so the places it and sluitRegel return are valid until the next maakRuimte.
    char* maakRuimte(qsizetype n);
    // Ends the line whose text ends at plek: writes CR LF and returns what follows.
    char* sluitRegel(char* plek);
    void sluit(const char* plek);

    // Room for a file of about this many bytes and lines, so that it need not grow.
    void reserveer(qsizetype bytes, qsizetype regels);
    // A whole line appended.
    void voegToe(QStringView regel);

private:
    QByteArray inhoud;
    // Per line: where its text ends (its CR LF starts) in inhoud.
    std::vector<qsizetype> einden;
};

bool operator==(const TTekstBestand& a, const TTekstBestand& b);
bool operator==(const TTekstBestand& a, const QStringList& b);
bool operator==(const QStringList& a, const TTekstBestand& b);
inline bool operator!=(const TTekstBestand& a, const TTekstBestand& b) {
    return !(a == b);
}
inline bool operator!=(const TTekstBestand& a, const QStringList& b) {
    return !(a == b);
}
inline bool operator!=(const QStringList& a, const TTekstBestand& b) {
    return !(a == b);
}
