// Where a subtitle line or cue may break between two English words.
#include "workflow/uBreekRegels.h"

#include "model/EQuillometer.h"
#include "model/uTekst.h"

#include <QFile>
#include <QRegularExpression>

// The data file lives in the static core library: its resource must be registered by name
// before the first look-up, or the linker may leave it out. Q_INIT_RESOURCE declares an
// extern function, so this stands outside any namespace.
static void registreerBreekRegelBron() {
    Q_INIT_RESOURCE(quill_stijl);
}

namespace {

const QString bronPad = QStringLiteral(":/stijl/breekregels.txt");

bool isSluitteken(QChar c) {
    switch (c.unicode()) {
    case u'"':
    case u'\'':
    case u')':
    case u']':
    case u'\u2019': // right single quotation mark
    case u'\u201D': // right double quotation mark
    case u'\u00BB': // right-pointing double angle quotation mark
    case u'\u300D': // right corner bracket
    case u'\u300F': // right white corner bracket
    case u'\uFF09': // full-width right parenthesis
        return true;
    default:
        return false;
    }
}

// The last character of a word that is no closing quote or bracket; null when none.
QChar laatsteTeken(QStringView woord) {
    qsizetype einde = woord.size();
    while (einde > 0 && isSluitteken(woord.at(einde - 1)))
        --einde;
    return einde > 0 ? woord.at(einde - 1) : QChar();
}

bool isZinsteken(QChar c) {
    return tekst::isZinseinde(c);
}

bool isLeesteken(QChar c) {
    switch (c.unicode()) {
    case u',':
    case u';':
    case u':':
    case u'-':
    case u'\u2013': // en dash
    case u'\u2014': // em dash
    case u'\u2026': // ellipsis
    case u'\u3001': // ideographic comma
    case u'\uFF0C': // full-width comma
    case u'\uFF1A': // full-width colon
    case u'\uFF1B': // full-width semicolon
        return true;
    default:
        return false;
    }
}

bool beginHoofdletter(QStringView woord) {
    for (const QChar c : woord) {
        if (c.isLetter())
            return c.isUpper();
    }
    return false;
}

QString leesBron() {
    registreerBreekRegelBron();
    QFile bron(bronPad);
    if (!bron.open(QIODevice::ReadOnly))
        throw EQuillometer(
            QStringLiteral("Cannot open file \"%1\". %2").arg(bronPad, bron.errorString()));
    return QString::fromUtf8(bron.readAll());
}

// The lists, one bit each.
enum TLijst : quint32 {
    lidwoord = 1u << 0,
    bepaler = 1u << 1,
    bijvoeglijk = 1u << 2,
    voornaam = 1u << 3,
    titel = 1u << 4,
    voornaamwoord = 1u << 5,
    hulpwerkwoord = 1u << 6,
    ontkenning = 1u << 7,
    voegwoord = 1u << 8,
    voorzetsel = 1u << 9,
    hoeveelheid = 1u << 10,
    versterker = 1u << 11,
};

quint32 lijstBit(const QString& naam) {
    static const QHash<QString, quint32> bits = {
        {QStringLiteral("article"), lidwoord},
        {QStringLiteral("determiner"), bepaler},
        {QStringLiteral("adjective"), bijvoeglijk},
        {QStringLiteral("first-name"), voornaam},
        {QStringLiteral("title"), titel},
        {QStringLiteral("pronoun"), voornaamwoord},
        {QStringLiteral("auxiliary"), hulpwerkwoord},
        {QStringLiteral("negation"), ontkenning},
        {QStringLiteral("conjunction"), voegwoord},
        {QStringLiteral("preposition"), voorzetsel},
        {QStringLiteral("quantifier"), hoeveelheid},
        {QStringLiteral("intensifier"), versterker},
    };
    return bits.value(naam, 0);
}

} // namespace

const TBreekRegels& TBreekRegels::standaard() {
    static const TBreekRegels regels(leesBron());
    return regels;
}

TBreekRegels::TBreekRegels(const QString& bestandTekst) {
    static const QRegularExpression witruimte(QStringLiteral("\\s+"));
    quint32 bit = 0;
    for (const QString& regel : bestandTekst.split(QLatin1Char('\n'))) {
        const QString inhoud = regel.section(QLatin1Char('#'), 0, 0).trimmed();
        if (inhoud.startsWith(QLatin1Char('[')) && inhoud.endsWith(QLatin1Char(']'))) {
            bit = lijstBit(inhoud.mid(1, inhoud.size() - 2).trimmed());
            continue;
        }
        if (bit == 0)
            continue;
        for (const QString& woord : inhoud.split(witruimte, Qt::SkipEmptyParts))
            woordLijsten[kern(woord)] |= bit;
    }
}

QString TBreekRegels::kern(QStringView woord) {
    qsizetype begin = 0;
    qsizetype einde = woord.size();
    while (begin < einde && !woord.at(begin).isLetterOrNumber())
        ++begin;
    while (einde > begin && !woord.at(einde - 1).isLetterOrNumber())
        --einde;
    QString k = woord.mid(begin, einde - begin).toString().toLower();
    k.replace(QChar(0x2019), QLatin1Char('\''));
    return k;
}

TWoordKenmerken TBreekRegels::kenmerken(QStringView woord) const {
    return {woordLijsten.value(kern(woord), 0), laatsteTeken(woord), beginHoofdletter(woord)};
}

bool TBreekRegels::staatIn(const QString& lijst, QStringView woord) const {
    const quint32 bit = lijstBit(lijst);
    return bit != 0 && (kenmerken(woord).lijsten & bit) != 0;
}

bool TBreekRegels::isZinseinde(QStringView woord) const {
    // Most words end in no full stop: they need no look-up.
    return isZinsteken(laatsteTeken(woord)) && (kenmerken(woord).lijsten & titel) == 0;
}

namespace {

// Whether a break between the two words would part what belongs together.
bool lijmt(const TWoordKenmerken& voor, const TWoordKenmerken& na) {
    // "Mr. Smith": the title's full stop is no punctuation that invites a break.
    if (voor.lijsten & titel)
        return true;
    if (isZinsteken(voor.slot) || isLeesteken(voor.slot))
        return false;
    if (na.lijsten & ontkenning)
        return true;
    // A new phrase begins with these, so the word before it was not waiting for them: "the
    // house is big | and old", "I like it | a lot", "honest with you | I did". An auxiliary
    // still waits for the preposition of "it was | over", "he is | in".
    if (na.lijsten & (lidwoord | bepaler | voegwoord | voornaamwoord))
        return false;
    if (na.lijsten & voorzetsel)
        return (voor.lijsten & hulpwerkwoord) != 0;
    if (voor.lijsten & (lidwoord | bepaler | hoeveelheid | bijvoeglijk | versterker |
                        voornaamwoord | hulpwerkwoord | ontkenning))
        return true;
    return (voor.lijsten & voornaam) && na.hoofdletter;
}

} // namespace

TBreekPlek TBreekRegels::plek(const TWoordKenmerken& voor, const TWoordKenmerken& na) {
    if (lijmt(voor, na))
        return TBreekPlek::Lijm;
    if (isZinsteken(voor.slot))
        return TBreekPlek::NaZin;
    if (isLeesteken(voor.slot))
        return TBreekPlek::NaLeesteken;
    // "for | so many years": the preposition's object comes first, whatever word it starts
    // with.
    if (voor.lijsten & voorzetsel)
        return TBreekPlek::NaVoorzetsel;
    if (na.lijsten & voegwoord)
        return TBreekPlek::VoorVoegwoord;
    if (na.lijsten & voorzetsel)
        return TBreekPlek::VoorVoorzetsel;
    return TBreekPlek::Gewoon;
}

TBreekPlek TBreekRegels::plek(QStringView voor, QStringView na) const {
    return plek(kenmerken(voor), kenmerken(na));
}
