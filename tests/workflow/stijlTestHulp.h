// Shared helpers of the style-guide tests: word rows spoken at a given pace, readable cues.
#pragma once

#include "model/modelTestHulp.h"
#include "workflow/TStijlControle.h"
#include "workflow/uStijlGids.h"
#include "workflow/uStijlVorm.h"

#include <ostream>

inline void PrintTo(const TCue& c, std::ostream* os) {
    *os << c.st << "-" << c.et << " \"" << c.T.toStdString() << "\" @" << c.sp.toStdString();
}

namespace stijltest {

using namespace modeltest;

// The words of zin as rows spoken one after another from start: each lasts duur ms, with
// pauze ms of nothing between two of them.
inline QVector<TStijlWoord> zeg(const char* zin, qint64 start, qint64 duur = 300,
                                qint64 pauze = 0) {
    QVector<TStijlWoord> woorden;
    qint64 t = start;
    for (const QString& w : u8(zin).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        TStijlWoord woord;
        woord.st = t;
        woord.et = t + duur;
        woord.tekst = w;
        woorden.append(woord);
        t += duur + pauze;
    }
    return woorden;
}

// One row of its own.
inline TStijlWoord rij(const char* tekst, qint64 st, qint64 et, const char* spreker = "") {
    TStijlWoord woord;
    woord.st = st;
    woord.et = et;
    woord.tekst = u8(tekst);
    woord.spreker = u8(spreker);
    return woord;
}

inline QStringList teksten(const QVector<TCue>& cues) {
    QStringList uit;
    for (const TCue& c : cues)
        uit.append(c.T);
    return uit;
}

// "st-et text @speaker" per cue.
inline QStringList beschrijf(const QVector<TCue>& cues) {
    QStringList uit;
    for (const TCue& c : cues)
        uit.append(QStringLiteral("%1-%2 %3 @%4").arg(c.st).arg(c.et).arg(c.T, c.sp));
    return uit;
}

inline TStijlGids gids(const char* opdrachtNaam) {
    return *zoekGids(u8(opdrachtNaam));
}

} // namespace stijltest
