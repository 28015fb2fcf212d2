// Where a subtitle line or cue may break between two English words.
#include "workflow/uBreekRegels.h"

#include "model/EQuillometer.h"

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
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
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

} // namespace

const TBreekRegels& TBreekRegels::standaard() {
    static const TBreekRegels regels(leesBron());
    return regels;
}

TBreekRegels::TBreekRegels(const QString& bestandTekst) {
    static const QRegularExpression witruimte(QStringLiteral("\\s+"));
    QSet<QString>* lijst = nullptr;
    for (const QString& regel : bestandTekst.split(QLatin1Char('\n'))) {
        const QString inhoud = regel.section(QLatin1Char('#'), 0, 0).trimmed();
        if (inhoud.startsWith(QLatin1Char('[')) && inhoud.endsWith(QLatin1Char(']'))) {
            lijst = &lijsten[inhoud.mid(1, inhoud.size() - 2).trimmed()];
            continue;
        }
        if (!lijst)
            continue;
        for (const QString& woord : inhoud.split(witruimte, Qt::SkipEmptyParts))
            lijst->insert(kern(woord));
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

bool TBreekRegels::inLijst(const QString& lijst, const QString& kern) const {
    const auto gevonden = lijsten.constFind(lijst);
    return gevonden != lijsten.constEnd() && gevonden->contains(kern);
}

bool TBreekRegels::staatIn(const QString& lijst, QStringView woord) const {
    return inLijst(lijst, kern(woord));
}

bool TBreekRegels::isZinseinde(QStringView woord) const {
    if (!isZinsteken(laatsteTeken(woord)))
        return false;
    return !inLijst(QStringLiteral("title"), kern(woord));
}

// Whether a break between the two words would part what belongs together.
bool TBreekRegels::lijmt(QStringView voor, const QString& kernVoor, QStringView na,
                         const QString& kernNa) const {
    // "Mr. Smith": the title's full stop is no punctuation that invites a break.
    if (inLijst(QStringLiteral("title"), kernVoor))
        return true;
    if (isZinsteken(laatsteTeken(voor)) || isLeesteken(laatsteTeken(voor)))
        return false;
    if (inLijst(QStringLiteral("negation"), kernNa))
        return true;
    // A new phrase begins with these, so the word before it was not waiting for them: "the
    // house is big | and old", "I like it | a lot", "honest with you | I did". An auxiliary
    // still waits for the preposition of "it was | over", "he is | in".
    for (const char* begint : {"article", "determiner", "conjunction", "pronoun"}) {
        if (inLijst(QLatin1String(begint), kernNa))
            return false;
    }
    if (inLijst(QStringLiteral("preposition"), kernNa))
        return inLijst(QStringLiteral("auxiliary"), kernVoor);
    for (const char* wacht :
         {"article", "determiner", "adjective", "pronoun", "auxiliary", "negation"}) {
        if (inLijst(QLatin1String(wacht), kernVoor))
            return true;
    }
    return inLijst(QStringLiteral("first-name"), kernVoor) && beginHoofdletter(na);
}

TBreekPlek TBreekRegels::plek(QStringView voor, QStringView na) const {
    const QString kernVoor = kern(voor);
    const QString kernNa = kern(na);
    if (lijmt(voor, kernVoor, na, kernNa))
        return TBreekPlek::Lijm;
    const QChar laatste = laatsteTeken(voor);
    if (isZinsteken(laatste))
        return TBreekPlek::NaZin;
    if (isLeesteken(laatste))
        return TBreekPlek::NaLeesteken;
    if (inLijst(QStringLiteral("conjunction"), kernNa))
        return TBreekPlek::VoorVoegwoord;
    if (inLijst(QStringLiteral("preposition"), kernNa))
        return TBreekPlek::VoorVoorzetsel;
    if (inLijst(QStringLiteral("preposition"), kernVoor))
        return TBreekPlek::NaVoorzetsel;
    return TBreekPlek::Gewoon;
}
