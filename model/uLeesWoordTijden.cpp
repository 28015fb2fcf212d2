// Word timings from the aligners people run, read into the word list of a CTM.
#include "model/uLeesWoordTijden.h"

#include "model/EQuillometer.h"
#include "model/defWaves.h"
#include "model/uLeesTextGrid.h"
#include "model/uLeesWoordJson.h"
#include "model/uTekst.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// The first character that is no blank, tab or line end, after a byte-order mark; in UTF-16
// or UTF-32 by the mark (as Windows tools write JSON), else as the bytes stand.
char eersteTeken(const QByteArray& bytes) {
    if (isBreedGecodeerd(bytes)) {
        // The decoder drops the mark; a few dozen bytes hold the first character.
        QStringDecoder decoder(*QStringConverter::encodingForData(bytes));
        const QString begin = decoder.decode(QByteArrayView(bytes).first(qMin(bytes.size(), 256)));
        for (const QChar c : begin) {
            if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') &&
                c != QLatin1Char('\n'))
                return c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\0';
        }
        return '\0';
    }
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size() && (bytes.at(i) == ' ' || bytes.at(i) == '\t' || bytes.at(i) == '\r' ||
                                bytes.at(i) == '\n'))
        ++i;
    return i < bytes.size() ? bytes.at(i) : '\0';
}

bool heeftExtensie(const QString& pad, QLatin1String extensie) {
    return pad.endsWith(extensie, Qt::CaseInsensitive);
}

// The three kinds of file, before the layout of a JSON document is known.
enum class TSoort { CTM, Json, TextGrid };

TSoort herkenSoort(const QByteArray& bytes, const QString& pad) {
    const char eerste = eersteTeken(bytes);
    if (eerste == '{' || eerste == '[')
        return TSoort::Json;
    if (isTextGrid(bytes))
        return TSoort::TextGrid;
    if (heeftExtensie(pad, QLatin1String(".json")))
        return TSoort::Json;
    if (heeftExtensie(pad, QLatin1String(".textgrid")))
        return TSoort::TextGrid;
    return TSoort::CTM;
}

QVector<TWoord> leesCTM(const QString& pad, const QByteArray& bytes, const TCTMInstellingen& in) {
    TleesCTM ctm;
    ctm.fileNaam = pad;
    ctm.kiesScheiding(in.scheiding);
    ctm.veld4 = in.veld4;
    ctm.leesInhoud(bytes);
    return ctm.Woorden;
}

// Numbers the words as a CTM's lines are numbered and drops a trailing silence, as TleesCTM
// does, so that every format gives the list a CTM of the same words gives.
void maakAlsCTM(QVector<TWoord>& woorden) {
    if (!woorden.isEmpty() && isStilte(woorden.constLast().T))
        woorden.removeLast();
    for (qsizetype i = 0; i < woorden.size(); ++i)
        woorden[i].id = static_cast<qint32>(i + 1);
}

qsizetype aantalWoordenZonderStilte(const QVector<TWoord>& woorden) {
    return std::count_if(woorden.cbegin(), woorden.cend(),
                         [](const TWoord& w) { return !isStilte(w.T); });
}

} // namespace

QString formaatNaam(TWoordFormaat formaat) {
    switch (formaat) {
    case TWoordFormaat::CTM:
        return QStringLiteral("CTM");
    case TWoordFormaat::WhisperXJson:
        return QStringLiteral("WhisperX JSON");
    case TWoordFormaat::WhisperJson:
        return QStringLiteral("Whisper JSON");
    case TWoordFormaat::GentleJson:
        return QStringLiteral("Gentle JSON");
    case TWoordFormaat::PraatTextGrid:
        return QStringLiteral("Praat TextGrid");
    case TWoordFormaat::RevJson:
        return QStringLiteral("Rev JSON");
    }
    return QString();
}

QString woordBestandNaam(TWoordFormaat formaat) {
    return formaat == TWoordFormaat::CTM ? QStringLiteral("CTM file")
                                         : QStringLiteral("word-timing file");
}

TWoordFormaat herkenFormaat(const QByteArray& bytes, const QString& pad) {
    switch (herkenSoort(bytes, pad)) {
    case TSoort::Json:
        return jsonFormaat(leesJsonDocument(bytes, pad), pad);
    case TSoort::TextGrid:
        return TWoordFormaat::PraatTextGrid;
    case TSoort::CTM:
        break;
    }
    return TWoordFormaat::CTM;
}

TWoordTijden leesWoordTijden(const QString& pad, const QByteArray& bytes,
                             const TCTMInstellingen& ctm) {
    TWoordTijden uit;
    switch (herkenSoort(bytes, pad)) {
    case TSoort::CTM:
        uit.formaat = TWoordFormaat::CTM;
        uit.woorden = leesCTM(pad, bytes, ctm);
        uit.aantalGetimed = aantalWoordenZonderStilte(uit.woorden);
        return uit;
    case TSoort::Json: {
        const QJsonDocument document = leesJsonDocument(bytes, pad);
        const TWoordFormaat formaat = jsonFormaat(document, pad);
        uit = leesJsonWoorden(document, formaat, pad);
        break;
    }
    case TSoort::TextGrid:
        uit.formaat = TWoordFormaat::PraatTextGrid;
        uit.woorden = leesTextGrid(bytes, pad);
        uit.aantalGetimed = aantalWoordenZonderStilte(uit.woorden);
        break;
    }
    maakAlsCTM(uit.woorden);
    return uit;
}

void vulOntbrekendeTijden(QVector<TWoord>& woorden, const QVector<bool>& getimed) {
    const qsizetype n = woorden.size();
    qsizetype i = 0;
    while (i < n) {
        if (getimed.value(i)) {
            ++i;
            continue;
        }
        // A run of untimed words from i up to (not including) j.
        qsizetype j = i;
        while (j < n && !getimed.value(j))
            ++j;
        const bool heeftVoor = i > 0;
        const bool heeftNa = j < n;
        qint64 van = heeftVoor ? woorden.at(i - 1).et : 0;
        qint64 tot = heeftNa ? woorden.at(j).st : van;
        if (!heeftVoor && tot < 0)
            van = tot;
        if (tot < van)
            van = tot;
        deelTijdUit(woorden, i, j, van, tot);
        i = j;
    }
}

void deelTijdUit(QVector<TWoord>& woorden, qsizetype van, qsizetype tot, qint64 st, qint64 et) {
    const qint64 aantal = tot - van;
    const qint64 breedte = qMax<qint64>(0, et - st);
    for (qint64 k = 0; k < aantal; ++k) {
        // Whole milliseconds, in order; the last word ends at et.
        TWoord& w = woorden[van + k];
        w.st = st + deelVan(breedte, k, aantal);
        w.et = st + deelVan(breedte, k + 1, aantal);
    }
}

bool isBreedGecodeerd(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> codering =
        QStringConverter::encodingForData(bytes);
    return codering && *codering != QStringConverter::Utf8;
}

bool secondenNaarMs(double seconden, qint64& ms) {
    const double waarde = seconden * 1000;
    if (!std::isfinite(waarde) || std::fabs(waarde) > static_cast<double>(grootsteTijdMs))
        return false;
    ms = tekst::roundHalfEven(waarde);
    return true;
}
