// Word timings in a Praat TextGrid, long or short text format, UTF-8 or UTF-16.
#include "model/uLeesTextGrid.h"

#include "model/EQuillometer.h"
#include "model/uLeesFile.h"
#include "model/uTekst.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

const QLatin1String kopTekst("ooTextFile");

bool isUtf16(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The text of the bytes: UTF-16 or UTF-32 by its byte-order mark, else strict UTF-8.
QString decodeer(const QByteArray& bytes, const QString& pad) {
    return decodeerTekst(bytes, pad);
}

// A Praat text file read as a row of values: numbers, texts in double quotes (a doubled
// quote stands for one) and flags in angle brackets. The labels of the long format
// ("xmin =", "item [1]:", "intervals: size =") hold none of these and are passed over, so
// the long and the short format read alike.
class TPraatLezer {
public:
    TPraatLezer(const QString& tekst, const QString& pad) : tekst(tekst), pad(pad) {}

    double getal() {
        const TWaarde w = volgende(TSoort::Getal, QStringLiteral("a number"));
        try {
            return tekst::strToFloat(w.tekst);
        } catch (const EQuillometer& e) {
            fout(e.message());
        }
    }

    // A time in seconds, as whole milliseconds.
    qint64 tijd() {
        const double seconden = getal();
        qint64 ms = 0;
        if (!secondenNaarMs(seconden, ms))
            fout(QStringLiteral("%1 seconds is no time in a recording").arg(seconden));
        return ms;
    }

    qint32 aantal() {
        const TWaarde w = volgende(TSoort::Getal, QStringLiteral("a count"));
        qint32 n = 0;
        try {
            n = tekst::strToInt(w.tekst);
        } catch (const EQuillometer& e) {
            fout(e.message());
        }
        if (n < 0)
            fout(QStringLiteral("'%1' is not a valid count").arg(w.tekst));
        return n;
    }

    QString tekstWaarde() {
        return volgende(TSoort::Tekst, QStringLiteral("a text in double quotes")).tekst;
    }

    // Takes a flag ("exists" of "<exists>") when one comes next.
    bool vlag(QString& waarde) {
        kijkVooruit();
        if (vooruit.soort != TSoort::Vlag)
            return false;
        waarde = vooruit.tekst;
        heeftVooruit = false;
        return true;
    }

    [[noreturn]] void fout(const QString& boodschap) const {
        gooiLeesFout(pad, regelVanWaarde, boodschap);
    }

private:
    enum class TSoort { Getal, Tekst, Vlag, Einde };
    struct TWaarde {
        TSoort soort = TSoort::Einde;
        QString tekst;
        int regel = 1;
    };

    TWaarde volgende(TSoort soort, const QString& verwacht) {
        kijkVooruit();
        heeftVooruit = false;
        regelVanWaarde = vooruit.regel;
        if (vooruit.soort == TSoort::Einde)
            fout(QStringLiteral("the file ends where %1 was expected").arg(verwacht));
        if (vooruit.soort != soort)
            fout(QStringLiteral("%1 was expected, not %2").arg(verwacht, beschrijf(vooruit)));
        return vooruit;
    }

    static QString beschrijf(const TWaarde& w) {
        switch (w.soort) {
        case TSoort::Tekst:
            return QLatin1Char('"') + w.tekst + QLatin1Char('"');
        case TSoort::Vlag:
            return QLatin1Char('<') + w.tekst + QLatin1Char('>');
        case TSoort::Getal:
        case TSoort::Einde:
            break;
        }
        return w.tekst;
    }

    void kijkVooruit() {
        if (!heeftVooruit) {
            vooruit = lees();
            heeftVooruit = true;
        }
    }

    bool einde() const { return plek >= tekst.size(); }
    QChar teken(qsizetype bij = 0) const {
        return plek + bij < tekst.size() ? tekst.at(plek + bij) : QChar();
    }

    // Steps over one character, counting line ends (CR LF, CR or LF).
    void stap() {
        const QChar c = tekst.at(plek++);
        if (c.unicode() > 32)
            regelVanLaatsteTeken = regel;
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && teken() != QLatin1Char('\n')))
            ++regel;
    }

    static bool isScheiding(QChar c) {
        return c.unicode() <= 32 || c == QLatin1Char('"') || c == QLatin1Char('<') ||
               c == QLatin1Char('[') || c == QLatin1Char('!');
    }

    bool begintGetal() const {
        const QChar c = teken();
        if (c.isDigit())
            return true;
        const bool teken1 = c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
        return teken1 &&
               (teken(1).isDigit() || (teken(1) == QLatin1Char('.') && teken(2).isDigit()));
    }

    // "nan" or "inf", signed or not, where a number stands: a value that is no number, told on
    // its own line, not a label passed over (no label of the format is one of these).
    bool begintGeenGetal() const {
        const qsizetype teken1 = teken() == QLatin1Char('-') || teken() == QLatin1Char('+') ? 1 : 0;
        qsizetype lengte = 0;
        while (plek + teken1 + lengte < tekst.size() && !isScheiding(teken(teken1 + lengte)))
            ++lengte;
        const QStringView woord = QStringView(tekst).mid(plek + teken1, lengte);
        for (const QLatin1String geen :
             {QLatin1String("nan"), QLatin1String("inf"), QLatin1String("infinity")}) {
            if (woord.compare(geen, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    TWaarde lees() {
        for (;;) {
            if (einde())
                return {TSoort::Einde, QString(), regelVanLaatsteTeken};
            const QChar c = teken();
            if (c.unicode() <= 32) {
                stap();
            } else if (c == QLatin1Char('"')) {
                return leesTekst();
            } else if (c == QLatin1Char('<')) {
                return leesTot(TSoort::Vlag, QLatin1Char('>'));
            } else if (c == QLatin1Char('!')) {
                while (!einde() && teken() != QLatin1Char('\n') && teken() != QLatin1Char('\r'))
                    stap();
            } else if (c == QLatin1Char('[')) {
                leesTot(TSoort::Einde, QLatin1Char(']'));
            } else if (begintGetal() || begintGeenGetal()) {
                const int begin = regel;
                const qsizetype van = plek;
                while (!einde() && teken().unicode() > 32)
                    stap();
                return {TSoort::Getal, tekst.mid(van, plek - van), begin};
            } else {
                // A label: passed over up to the next blank or value.
                stap();
                while (!einde() && !isScheiding(teken()))
                    stap();
            }
        }
    }

    TWaarde leesTekst() {
        const int begin = regel;
        stap();
        QString waarde;
        for (;;) {
            if (einde()) {
                regelVanWaarde = begin;
                fout(QStringLiteral("a text in double quotes is never closed"));
            }
            const QChar c = teken();
            stap();
            if (c != QLatin1Char('"')) {
                waarde.append(c);
            } else if (teken() == QLatin1Char('"')) {
                waarde.append(c);
                stap();
            } else {
                return {TSoort::Tekst, waarde, begin};
            }
        }
    }

    // The text up to the closing character on the same line (a flag or a bracketed label).
    TWaarde leesTot(TSoort soort, QChar sluit) {
        const int begin = regel;
        stap();
        const qsizetype van = plek;
        while (!einde() && teken() != sluit && teken() != QLatin1Char('\n') &&
               teken() != QLatin1Char('\r'))
            stap();
        const QString waarde = tekst.mid(van, plek - van);
        if (teken() == sluit)
            stap();
        return {soort, waarde, begin};
    }

    const QString& tekst;
    const QString& pad;
    qsizetype plek = 0;
    int regel = 1;
    int regelVanWaarde = 1;
    // The end of the file is told at its last line that holds anything.
    int regelVanLaatsteTeken = 1;
    TWaarde vooruit;
    bool heeftVooruit = false;
};

struct TInterval {
    qint64 st = 0;
    qint64 et = 0;
    QString tekst;
};

struct TWoordLaag {
    QString spreker;
    QVector<TInterval> intervallen;
};

// The speaker of a words tier: "X" for "words", the part before " - words" for a speaker's
// tier; false for every other tier.
bool isWoordLaag(const QString& naam, QString& spreker) {
    const QString woorden = QStringLiteral("words");
    const QString achter = QStringLiteral(" - words");
    const QString n = tekst::trim(naam);
    if (n.compare(woorden, Qt::CaseInsensitive) == 0) {
        spreker = QStringLiteral("X");
        return true;
    }
    if (n.endsWith(achter, Qt::CaseInsensitive) && n.size() > achter.size()) {
        spreker = tekst::trim(n.left(n.size() - achter.size()));
        return true;
    }
    return false;
}

// The header: the file type (isTextGrid has checked it), then the object class.
void leesKop(TPraatLezer& lezer) {
    lezer.tekstWaarde();
    const QString klasse = lezer.tekstWaarde();
    if (!klasse.startsWith(QLatin1String("TextGrid")))
        lezer.fout(QStringLiteral("a \"%1\" is no TextGrid").arg(klasse));
}

QVector<TWoordLaag> leesWoordLagen(TPraatLezer& lezer) {
    QVector<TWoordLaag> lagen;
    leesKop(lezer);
    lezer.getal();
    lezer.getal();
    QString vlag;
    if (lezer.vlag(vlag) && vlag != QLatin1String("exists"))
        return lagen;
    const qint32 aantalLagen = lezer.aantal();
    for (qint32 t = 0; t < aantalLagen; ++t) {
        const QString klasse = lezer.tekstWaarde();
        const QString naam = lezer.tekstWaarde();
        lezer.getal();
        lezer.getal();
        const qint32 n = lezer.aantal();
        if (klasse == QLatin1String("TextTier")) {
            for (qint32 i = 0; i < n; ++i) {
                lezer.getal();
                lezer.tekstWaarde();
            }
            continue;
        }
        if (klasse != QLatin1String("IntervalTier"))
            lezer.fout(QStringLiteral("\"%1\" is no kind of tier").arg(klasse));
        TWoordLaag laag;
        const bool woorden = isWoordLaag(naam, laag.spreker);
        for (qint32 i = 0; i < n; ++i) {
            TInterval interval;
            interval.st = lezer.tijd();
            interval.et = lezer.tijd();
            interval.tekst = tekst::trim(lezer.tekstWaarde());
            if (woorden)
                laag.intervallen.append(interval);
        }
        if (woorden)
            lagen.append(laag);
    }
    return lagen;
}

TWoord maakWoord(const TInterval& interval, const QString& spreker) {
    TWoord w;
    w.st = interval.st;
    w.et = interval.et;
    w.T = interval.tekst.isEmpty() ? stilteWoord() : interval.tekst;
    w.spk = spreker;
    w.co = 1.0f;
    return w;
}

} // namespace

bool isTextGrid(const QByteArray& bytes) {
    // The header stands on the first line; a few hundred bytes hold it in either coding.
    const QByteArray begin = bytes.left(isUtf16(bytes) ? 512 : 256);
    QString tekst;
    if (isUtf16(bytes)) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        tekst = decoder.decode(QByteArrayView(begin).sliced(2));
    } else {
        QStringDecoder decoder(QStringConverter::Utf8);
        tekst = decoder.decode(begin);
    }
    const QString eersteRegel = tekst::trim(splitsRegels(tekst).value(0));
    return eersteRegel.startsWith(QLatin1String("File type")) &&
           eersteRegel.contains(QLatin1Char('"') + kopTekst);
}

QVector<TWoord> leesTextGrid(const QByteArray& bytes, const QString& pad) {
    if (!isTextGrid(bytes))
        gooiLeesFout(pad, 1, QStringLiteral("not a Praat TextGrid (no \"ooTextFile\" header)"));
    const QString tekst = decodeer(bytes, pad);
    TPraatLezer lezer(tekst, pad);
    const QVector<TWoordLaag> lagen = leesWoordLagen(lezer);
    if (lagen.isEmpty())
        gooiLeesFout(pad, 0,
                     QStringLiteral("no interval tier named \"words\" (or \"<speaker> - words\")"));
    QVector<TWoord> woorden;
    if (lagen.size() == 1) {
        for (const TInterval& interval : lagen.constFirst().intervallen)
            woorden.append(maakWoord(interval, lagen.constFirst().spreker));
        return woorden;
    }
    // Several speakers: their words in order of time (the order of the tiers for equal
    // starts); an empty interval is a speaker's silence while another may speak.
    for (const TWoordLaag& laag : lagen) {
        for (const TInterval& interval : laag.intervallen) {
            if (!interval.tekst.isEmpty())
                woorden.append(maakWoord(interval, laag.spreker));
        }
    }
    std::stable_sort(woorden.begin(), woorden.end(),
                     [](const TWoord& a, const TWoord& b) { return a.st < b.st; });
    return woorden;
}
