// Shared helpers of the model tests: temporary files, failure messages, readable QStrings.
#pragma once

#include "model/EQuillometer.h"
#include "model/uLeesSRTVTTs.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <ostream>

#include <gtest/gtest.h>

// gtest prints QString and QStringList as readable text in failure reports.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& lines, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < lines.size(); ++i)
        *os << (i ? ", \"" : "\"") << lines.at(i).toStdString() << '"';
    *os << '}';
}

namespace modeltest {

// The user message of the failure f raises, or "(no failure)".
inline QString failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EQuillometer& e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

inline QString u8(const char* s) {
    return QString::fromUtf8(s);
}

inline QStringList regels(std::initializer_list<const char*> lines) {
    QStringList result;
    for (const char* line : lines)
        result.append(QString::fromUtf8(line));
    return result;
}

// A temporary folder that holds the files of one test.
class TTestMap {
public:
    TTestMap() { EXPECT_TRUE(map.isValid()); }

    QString pad(const char* name) const { return map.filePath(QString::fromUtf8(name)); }

    QString schrijf(const char* name, const QByteArray& bytes) const {
        const QString path = pad(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray lees(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QString folder() const { return map.path(); }

private:
    QTemporaryDir map;
};

// A cue of the given times, text and speaker.
inline TCue cue(qint64 st, qint64 et, const QString& T, const QString& sp = QString()) {
    TCue c;
    c.st = st;
    c.et = et;
    c.T = T;
    c.sp = sp;
    return c;
}

} // namespace modeltest
