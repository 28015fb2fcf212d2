// Shared pieces of the bad-input tables: texts in the wrong encoding, the encoding message,
// and a snapshot of every file in a folder to show that nothing was lost or left behind.
#pragma once

#include "model/modelTestHulp.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QStringEncoder>

namespace slechteinvoer {

// The message for a file whose line regel is no text of its encoding ("UTF-8" unless a
// byte-order mark names another).
inline QString geenTekst(const QString& pad, int regel, const char* codering = "UTF-8") {
    return QStringLiteral("\"%1\" is not %2 text (line %3). Save it as UTF-8 and open it again.")
        .arg(pad, QString::fromUtf8(codering), QString::number(regel));
}

inline QByteArray latin1(const char* ascii) {
    return QByteArray(ascii) + "caf\xE9 na\xEFve\n";
}

// Curly quotes and an en dash as Windows-1252 writes them.
inline QByteArray windows1252(const char* ascii) {
    return QByteArray(ascii) + "\x93quoted\x94 \x96 dash\n";
}

// UTF-8 text in another encoding (Utf16LE, Utf16BE, Utf32LE, Utf32BE), with its byte-order
// mark.
inline QByteArray metMerk(const QByteArray& utf8, QStringConverter::Encoding codering) {
    QStringEncoder encoder(codering, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

// UTF-8 text as UTF-16 with its byte-order mark.
inline QByteArray utf16(const QByteArray& utf8, bool bigEndian) {
    return metMerk(utf8, bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
}

// Every file under a folder, hidden ones included, by relative path, with its bytes.
inline QMap<QString, QByteArray> bestanden(const QString& map) {
    QMap<QString, QByteArray> uit;
    QDirIterator it(map, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        uit.insert(QDir(map).relativeFilePath(pad), modeltest::TTestMap::lees(pad));
    }
    return uit;
}

} // namespace slechteinvoer
