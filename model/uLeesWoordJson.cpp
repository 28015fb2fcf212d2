// Word timings in JSON: the WhisperX, Whisper, Gentle and Rev layouts.
#include "model/uLeesWoordJson.h"

#include "model/uLeesFile.h"
#include "model/uTekst.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

const QLatin1String sleutelSegments("segments");
const QLatin1String sleutelWords("words");
const QLatin1String sleutelMonologues("monologues");

// The words of a file with, beside them, which ones carried times.
struct TGelezen {
    QVector<TWoord> woorden;
    QVector<bool> getimed;
    qsizetype aantalUitSegment = 0; // words other than silences timed by their segment
};

// Where a value stands in the document ("segments[3].words[2]"), made into text only for a
// message: the readers pass one per word.
struct TPlek {
    const TPlek* ouder = nullptr;
    QLatin1String lijst;
    qsizetype index = -1; // -1: the document itself

    // The place of item i of the list naam in this value. The document itself adds nothing
    // to a place, so it is not pointed to (it may be a temporary).
    TPlek in(QLatin1String naam, qsizetype i) const {
        return {index < 0 ? nullptr : this, naam, i};
    }

    QString tekst() const {
        if (index < 0)
            return QString();
        const QString voor = ouder != nullptr ? ouder->tekst() : QString();
        return (voor.isEmpty() ? voor : voor + QLatin1Char('.')) + lijst + QLatin1Char('[') +
               QString::number(index) + QLatin1Char(']');
    }
};

// Reads the values of one document, telling a value of the wrong kind by where it stands:
// "/data/job.json: segments[3].words[2]: "start" is not a number".
class TJsonVelden {
public:
    explicit TJsonVelden(const QString& pad) : pad(pad) {}

    [[noreturn]] void fout(const TPlek& plek, const QString& boodschap) const {
        const QString waar = plek.tekst();
        gooiLeesFout(pad, 0, waar.isEmpty() ? boodschap : waar + QStringLiteral(": ") + boodschap);
    }

    // The list at key, or an empty one when the key is missing.
    QJsonArray lijst(const QJsonObject& o, QLatin1String key, const TPlek& plek) const {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() || v.isNull())
            return QJsonArray();
        if (!v.isArray())
            fout(plek, QStringLiteral("\"%1\" is not a list").arg(key));
        return v.toArray();
    }

    QJsonObject object(const QJsonValue& v, const TPlek& plek) const {
        if (!v.isObject())
            fout(plek, QStringLiteral("an object was expected"));
        return v.toObject();
    }

    // The text at key; false when the key is missing or null.
    bool tekstVan(const QJsonObject& o, QLatin1String key, const TPlek& plek, QString& uit) const {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() || v.isNull())
            return false;
        if (!v.isString())
            fout(plek, QStringLiteral("\"%1\" is not a text").arg(key));
        uit = v.toString();
        return true;
    }

    // The time in seconds at key as milliseconds; false when the key is missing or null.
    bool tijd(const QJsonObject& o, QLatin1String key, const TPlek& plek, qint64& ms) const {
        double seconden = 0;
        if (!getal(o, key, plek, seconden))
            return false;
        if (!secondenNaarMs(seconden, ms))
            fout(plek, QStringLiteral("\"%1\" is no time in a recording").arg(key));
        return true;
    }

    // Start and end at their keys; false unless both are there. Both are checked, so that a
    // value of the wrong kind is told even beside a missing one.
    bool tijden(const QJsonObject& o, QLatin1String sleutelStart, QLatin1String sleutelEind,
                const TPlek& plek, qint64& st, qint64& et) const {
        const bool metStart = tijd(o, sleutelStart, plek, st);
        const bool metEind = tijd(o, sleutelEind, plek, et);
        return metStart && metEind;
    }

    // The confidence at key; 1 when the key is missing or null.
    float zekerheid(const QJsonObject& o, QLatin1String key, const TPlek& plek) const {
        double waarde = 1;
        getal(o, key, plek, waarde);
        return static_cast<float>(waarde);
    }

    // A speaker as text: a text as it stands, a number by its digits; fallback when the key
    // is missing, null or an empty text.
    QString spreker(const QJsonObject& o, QLatin1String key, const TPlek& plek,
                    const QString& fallback) const {
        const QJsonValue v = o.value(key);
        if (v.isString() && !tekst::trim(v.toString()).isEmpty())
            return tekst::trim(v.toString());
        if (v.isDouble()) {
            const double d = v.toDouble();
            return d == std::floor(d) && std::fabs(d) < 1e15
                       ? tekst::intToStr(static_cast<qint64>(d))
                       : QString::number(d, 'g', 17);
        }
        if (v.isUndefined() || v.isNull() || v.isString())
            return fallback;
        fout(plek, QStringLiteral("\"%1\" is neither a text nor a number").arg(key));
    }

private:
    bool getal(const QJsonObject& o, QLatin1String key, const TPlek& plek, double& uit) const {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() || v.isNull())
            return false;
        if (!v.isDouble())
            fout(plek, QStringLiteral("\"%1\" is not a number").arg(key));
        uit = v.toDouble();
        return true;
    }

    const QString& pad;
};

// Adds a word unless its text is empty after trimming (no word to show or to pair).
void voegToe(TGelezen& gelezen, const QString& woordTekst, bool getimed, qint64 st, qint64 et,
             float co, const QString& spk) {
    TWoord w;
    w.T = tekst::trim(woordTekst);
    if (w.T.isEmpty())
        return;
    w.st = getimed ? st : 0;
    w.et = getimed ? et : 0;
    w.co = co;
    w.spk = spk;
    gelezen.woorden.append(w);
    gelezen.getimed.append(getimed);
}

// A segment none of whose words carries a time, while the segment itself has a start and
// an end, shares that time over its words (from index eerste on): the words stay in their
// segment instead of taking the gap between the timed words around it.
void geefSegmentTijd(TGelezen& gelezen, qsizetype eerste, const QJsonObject& segment,
                     const TPlek& segmentPlek, const TJsonVelden& velden) {
    const qsizetype tot = gelezen.woorden.size();
    if (eerste == tot || std::any_of(gelezen.getimed.cbegin() + eerste, gelezen.getimed.cend(),
                                     [](bool getimed) { return getimed; }))
        return;
    qint64 st = 0;
    qint64 et = 0;
    if (!velden.tijden(segment, QLatin1String("start"), QLatin1String("end"), segmentPlek, st, et))
        return;
    deelTijdUit(gelezen.woorden, eerste, tot, st, et);
    std::fill(gelezen.getimed.begin() + eerste, gelezen.getimed.end(), true);
    gelezen.aantalUitSegment +=
        std::count_if(gelezen.woorden.cbegin() + eerste, gelezen.woorden.cend(),
                      [](const TWoord& w) { return !isStilte(w.T); });
}

// WhisperX: segments[].words[] with word, start, end, score and a speaker on the word or its
// segment. Whisper: the same with probability for score and a blank before each word.
TGelezen leesSegmenten(const QJsonObject& root, TWoordFormaat formaat, const TJsonVelden& velden) {
    const QLatin1String sleutelZekerheid(formaat == TWoordFormaat::WhisperJson ? "probability"
                                                                               : "score");
    const QString geenSpreker = QStringLiteral("X");
    TGelezen gelezen;
    const QJsonArray segmenten = velden.lijst(root, sleutelSegments, TPlek());
    for (qsizetype s = 0; s < segmenten.size(); ++s) {
        const TPlek segmentPlek = TPlek().in(sleutelSegments, s);
        const QJsonObject segment = velden.object(segmenten.at(s), segmentPlek);
        const QString segmentSpreker =
            velden.spreker(segment, QLatin1String("speaker"), segmentPlek, geenSpreker);
        const QJsonArray woorden = velden.lijst(segment, sleutelWords, segmentPlek);
        const qsizetype eerste = gelezen.woorden.size();
        for (qsizetype i = 0; i < woorden.size(); ++i) {
            const TPlek plek = segmentPlek.in(sleutelWords, i);
            const QJsonObject woord = velden.object(woorden.at(i), plek);
            QString woordTekst;
            if (!velden.tekstVan(woord, QLatin1String("word"), plek, woordTekst))
                continue;
            qint64 st = 0;
            qint64 et = 0;
            // WhisperX leaves what it cannot align (numerals above all) without times.
            const bool getimed =
                velden.tijden(woord, QLatin1String("start"), QLatin1String("end"), plek, st, et);
            voegToe(gelezen, woordTekst, getimed, st, et,
                    velden.zekerheid(woord, sleutelZekerheid, plek),
                    velden.spreker(woord, QLatin1String("speaker"), plek, segmentSpreker));
        }
        geefSegmentTijd(gelezen, eerste, segment, segmentPlek, velden);
    }
    return gelezen;
}

// Gentle: words[] with word, start, end and case; "not-found-in-audio" words have no times.
// Entries without a word (older files) are no words.
TGelezen leesGentle(const QJsonObject& root, const TJsonVelden& velden) {
    TGelezen gelezen;
    const QJsonArray woorden = velden.lijst(root, sleutelWords, TPlek());
    for (qsizetype i = 0; i < woorden.size(); ++i) {
        const TPlek plek = TPlek().in(sleutelWords, i);
        const QJsonObject woord = velden.object(woorden.at(i), plek);
        QString woordTekst;
        if (!velden.tekstVan(woord, QLatin1String("word"), plek, woordTekst))
            continue;
        QString geval;
        velden.tekstVan(woord, QLatin1String("case"), plek, geval);
        qint64 st = 0;
        qint64 et = 0;
        const bool getimed =
            geval != QLatin1String("not-found-in-audio") &&
            velden.tijden(woord, QLatin1String("start"), QLatin1String("end"), plek, st, et);
        voegToe(gelezen, woordTekst, getimed, st, et, 1.0f, QStringLiteral("X"));
    }
    return gelezen;
}

// Whether a text holds a letter or a digit: a span without one is punctuation or space.
bool heeftWoordteken(const QString& t) {
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The names of a Rev.com editor export's speakers[] (id and name) by their id as text.
QHash<QString, QString> sprekerNamen(const QJsonObject& root, const TJsonVelden& velden) {
    QHash<QString, QString> namen;
    const QLatin1String sleutelSpeakers("speakers");
    const QJsonArray sprekers = velden.lijst(root, sleutelSpeakers, TPlek());
    for (qsizetype i = 0; i < sprekers.size(); ++i) {
        const TPlek plek = TPlek().in(sleutelSpeakers, i);
        const QJsonObject spreker = velden.object(sprekers.at(i), plek);
        const QString id = velden.spreker(spreker, QLatin1String("id"), plek, QString());
        const QString naam = velden.spreker(spreker, QLatin1String("name"), plek, QString());
        if (!id.isEmpty() && !naam.isEmpty())
            namen.insert(id, naam);
    }
    return namen;
}

// The spans[] of a monologue in a Rev.com editor export: value, ts and endTs (seconds). A
// span of punctuation joins the word before it; a span without times gets them from its
// timed neighbours; a span of several words shares its time over them.
void leesSpans(TGelezen& gelezen, const QJsonArray& spans, const TPlek& monoloogPlek,
               const QString& spreker, const TJsonVelden& velden) {
    const QLatin1String sleutelSpans("spans");
    bool woordInMonoloog = false;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const TPlek plek = monoloogPlek.in(sleutelSpans, i);
        const QJsonObject span = velden.object(spans.at(i), plek);
        QString waarde;
        if (!velden.tekstVan(span, QLatin1String("value"), plek, waarde))
            continue;
        if (!heeftWoordteken(waarde)) {
            const QString teken = tekst::trim(waarde);
            if (!teken.isEmpty() && woordInMonoloog)
                gelezen.woorden.last().T += teken;
            continue;
        }
        qint64 st = 0;
        qint64 et = 0;
        const bool getimed =
            velden.tijden(span, QLatin1String("ts"), QLatin1String("endTs"), plek, st, et);
        const float zekerheid = velden.zekerheid(span, QLatin1String("confidence"), plek);
        const qsizetype eerste = gelezen.woorden.size();
        for (const QString& woord : waarde.simplified().split(QLatin1Char(' '))) {
            if (!heeftWoordteken(woord) && gelezen.woorden.size() > eerste)
                gelezen.woorden.last().T += woord;
            else
                voegToe(gelezen, woord, getimed, st, et, zekerheid, spreker);
        }
        if (getimed)
            deelTijdUit(gelezen.woorden, eerste, gelezen.woorden.size(), st, et);
        woordInMonoloog = woordInMonoloog || gelezen.woorden.size() > eerste;
    }
}

// Rev: monologues[] with a speaker and elements[]; elements of type "text" are the words
// (value, ts, end_ts, confidence), "punct" elements are not. A Rev.com editor export has
// spans[] in place of elements[] (see leesSpans) and names its speakers in speakers[].
TGelezen leesMonologen(const QJsonObject& root, const TJsonVelden& velden) {
    TGelezen gelezen;
    const QHash<QString, QString> namen = sprekerNamen(root, velden);
    const QJsonArray monologen = velden.lijst(root, sleutelMonologues, TPlek());
    for (qsizetype m = 0; m < monologen.size(); ++m) {
        const TPlek monoloogPlek = TPlek().in(sleutelMonologues, m);
        const QJsonObject monoloog = velden.object(monologen.at(m), monoloogPlek);
        QString spreker =
            velden.spreker(monoloog, QLatin1String("speaker"), monoloogPlek, QStringLiteral("X"));
        spreker = namen.value(spreker, spreker);
        if (monoloog.contains(QLatin1String("spans"))) {
            leesSpans(gelezen, velden.lijst(monoloog, QLatin1String("spans"), monoloogPlek),
                      monoloogPlek, spreker, velden);
            continue;
        }
        const QJsonArray elementen =
            velden.lijst(monoloog, QLatin1String("elements"), monoloogPlek);
        for (qsizetype i = 0; i < elementen.size(); ++i) {
            const TPlek plek = monoloogPlek.in(QLatin1String("elements"), i);
            const QJsonObject element = velden.object(elementen.at(i), plek);
            QString soort;
            QString woordTekst;
            if (!velden.tekstVan(element, QLatin1String("type"), plek, soort) ||
                soort != QLatin1String("text") ||
                !velden.tekstVan(element, QLatin1String("value"), plek, woordTekst))
                continue;
            qint64 st = 0;
            qint64 et = 0;
            const bool getimed =
                velden.tijden(element, QLatin1String("ts"), QLatin1String("end_ts"), plek, st, et);
            voegToe(gelezen, woordTekst, getimed, st, et,
                    velden.zekerheid(element, QLatin1String("confidence"), plek), spreker);
        }
    }
    return gelezen;
}

// Whether any word of any segment carries Whisper's "probability".
bool heeftWhisperWoorden(const QJsonArray& segmenten) {
    return std::any_of(segmenten.begin(), segmenten.end(), [](const QJsonValue& segment) {
        const QJsonArray woorden = segment.toObject().value(sleutelWords).toArray();
        return std::any_of(woorden.begin(), woorden.end(), [](const QJsonValue& woord) {
            return woord.toObject().contains(QLatin1String("probability"));
        });
    });
}

bool heeftWoordLijsten(const QJsonArray& segmenten) {
    return segmenten.isEmpty() ||
           std::any_of(segmenten.begin(), segmenten.end(), [](const QJsonValue& segment) {
               return segment.toObject().value(sleutelWords).isArray();
           });
}

int regelVan(const QByteArray& bytes, qsizetype plek) {
    const qsizetype tot = qBound<qsizetype>(0, plek, bytes.size());
    return 1 + static_cast<int>(std::count(bytes.cbegin(), bytes.cbegin() + tot, '\n'));
}

} // namespace

QJsonDocument leesJsonDocument(const QByteArray& bytes, const QString& pad) {
    // JSON in UTF-16 or UTF-32 (Windows tools write it with a mark) is read as the text it is,
    // as the TextGrids are; the parser takes UTF-8.
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray inhoud = isBreedGecodeerd(bytes) ? decodeerTekst(bytes, pad).toUtf8()
                              : bom                   ? bytes.mid(bom)
                                                      : bytes;
    QJsonParseError fout{};
    const QJsonDocument document = QJsonDocument::fromJson(inhoud, &fout);
    if (fout.error != QJsonParseError::NoError)
        gooiLeesFout(pad, regelVan(inhoud, fout.offset), fout.errorString());
    return document;
}

TWoordFormaat jsonFormaat(const QJsonDocument& document, const QString& pad) {
    const QJsonObject root = document.object();
    if (root.contains(sleutelMonologues))
        return TWoordFormaat::RevJson;
    if (root.contains(sleutelSegments)) {
        const QJsonArray segmenten = root.value(sleutelSegments).toArray();
        if (!heeftWoordLijsten(segmenten))
            gooiLeesFout(pad, 0,
                         QStringLiteral("the segments carry no word times (no \"words\" lists)"));
        return heeftWhisperWoorden(segmenten) ? TWoordFormaat::WhisperJson
                                              : TWoordFormaat::WhisperXJson;
    }
    if (root.contains(sleutelWords))
        return TWoordFormaat::GentleJson;
    gooiLeesFout(pad, 0,
                 QStringLiteral("no word timings found: the JSON holds no \"segments\", "
                                "\"words\" or \"monologues\""));
}

TWoordTijden leesJsonWoorden(const QJsonDocument& document, TWoordFormaat formaat,
                             const QString& pad) {
    const TJsonVelden velden(pad);
    const QJsonObject root = document.object();
    TGelezen gelezen;
    switch (formaat) {
    case TWoordFormaat::WhisperXJson:
    case TWoordFormaat::WhisperJson:
        gelezen = leesSegmenten(root, formaat, velden);
        break;
    case TWoordFormaat::GentleJson:
        gelezen = leesGentle(root, velden);
        break;
    case TWoordFormaat::RevJson:
        gelezen = leesMonologen(root, velden);
        break;
    case TWoordFormaat::CTM:
    case TWoordFormaat::PraatTextGrid:
        break;
    }
    vulOntbrekendeTijden(gelezen.woorden, gelezen.getimed);
    TWoordTijden uit;
    uit.formaat = formaat;
    for (qsizetype i = 0; i < gelezen.woorden.size(); ++i) {
        if (gelezen.getimed.at(i) && !isStilte(gelezen.woorden.at(i).T))
            ++uit.aantalGetimed;
    }
    uit.aantalGetimed -= gelezen.aantalUitSegment;
    uit.aantalUitSegment = gelezen.aantalUitSegment;
    uit.woorden = std::move(gelezen.woorden);
    return uit;
}
