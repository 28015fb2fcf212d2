// Shared pieces of the bad-input tables: texts in the wrong encoding, the UTF-8 message, and
// a snapshot of every file in a folder to show that nothing was lost or left behind.
#pragma once

#include "model/modelTestHulp.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>

namespace slechteinvoer {

inline const char* const geenUtf8 =
    "No mapping for the Unicode character exists in the target multi-byte code page";

inline QByteArray latin1(const char* ascii) {
    return QByteArray(ascii) + "caf\xE9 na\xEFve\n";
}

// Curly quotes and an en dash as Windows-1252 writes them.
inline QByteArray windows1252(const char* ascii) {
    return QByteArray(ascii) + "\x93quoted\x94 \x96 dash\n";
}

// ASCII text as UTF-16 with its byte-order mark.
inline QByteArray utf16(const QByteArray& ascii, bool bigEndian) {
    QByteArray uit = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const char c : ascii) {
        if (bigEndian)
            uit.append('\0').append(c);
        else
            uit.append(c).append('\0');
    }
    return uit;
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
