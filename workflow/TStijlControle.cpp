// The style check: which cues break which rule of a style guide.
#include "workflow/TStijlControle.h"

#include "model/defWaves.h"
#include "model/uCueTekst.h"
#include "model/uTekst.h"
#include "workflow/TTekstTabel.h"
#include "workflow/uTabelCsv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Must equal the number of TStijlRegel values: maakSamenvatting uses a rule's enum value as an
// index into arrays of this size, so a rule added to the enum needs this raised with it.
constexpr int aantalRegels = 7;

using tekst::metDuizendtallen;

// A limit as the summary writes it: "7,000", "20", "17.5".
// Two decimals at most, rounded first: 10.999 is "11", not "10.".
QString grensTekst(double grens) {
    // Rounding comes before the split into whole part and fraction, so a fraction that rounds up
    // carries over: 10.999 becomes 11, equals its floor and is written without decimals.
    const double afgerond = std::round(grens * 100) / 100;
    const double heel = std::floor(afgerond);
    if (heel == afgerond)
        return metDuizendtallen(static_cast<qint64>(heel));
    // For 17.5 the fraction prints as "0.50"; mid(1) drops the leading zero and the loop below the
    // last one, which leaves ".5". A fraction that reaches this line is not zero, so the loop
    // stops at a digit.
    QString fractie = QString::number(afgerond - heel, 'f', 2).mid(1); // ".50"
    while (fractie.endsWith(QLatin1Char('0')))
        fractie.chop(1);
    return metDuizendtallen(static_cast<qint64>(heel)) + fractie;
}

// A value or limit as the CSV writes it: whole numbers as digits, rates with two decimals.
QString csvGetal(double waarde, bool snelheid) {
    // snelheid gives infinity for text shown for no time at all.
    if (std::isinf(waarde))
        return QStringLiteral("inf");
    return snelheid ? QString::number(waarde, 'f', 2) : QString::number(waarde, 'f', 0);
}

// Tells the rates, which may have decimals, from the counts and times in whole numbers.
bool isSnelheid(TStijlRegel regel) {
    return regel == TStijlRegel::TekensPerSeconde || regel == TStijlRegel::WoordenPerMinuut;
}

// How many cues break a rule, put in words: "8 read faster than 20 characters a second".
QString regelDeel(TStijlRegel regel, int aantal, double grens) {
    // Singular or plural follows the number of cues, not the limit: "1 has a line longer than 42
    // characters".
    const bool een = aantal == 1;
    const QString g = grensTekst(grens);
    QString zin;
    switch (regel) {
    case TStijlRegel::RegelLengte:
        zin = een ? QStringLiteral("has a line longer than %1 characters")
                  : QStringLiteral("have lines longer than %1 characters");
        break;
    case TStijlRegel::AantalRegels:
        zin = (een ? QStringLiteral("has") : QStringLiteral("have")) +
              QStringLiteral(" more than %1 lines");
        break;
    case TStijlRegel::TekensPerSeconde:
        zin = (een ? QStringLiteral("reads") : QStringLiteral("read")) +
              QStringLiteral(" faster than %1 characters a second");
        break;
    case TStijlRegel::WoordenPerMinuut:
        zin = (een ? QStringLiteral("reads") : QStringLiteral("read")) +
              QStringLiteral(" faster than %1 words a minute");
        break;
    case TStijlRegel::MinDuur:
        zin = (een ? QStringLiteral("is") : QStringLiteral("are")) +
              QStringLiteral(" shorter than %1 ms");
        break;
    case TStijlRegel::MaxDuur:
        zin = (een ? QStringLiteral("is") : QStringLiteral("are")) +
              QStringLiteral(" longer than %1 ms");
        break;
    case TStijlRegel::Tussenruimte:
        // Without a gap to keep, the only break is starting before the cue ends.
        if (grens <= 0)
            zin = een ? QStringLiteral("overlaps the next cue")
                      : QStringLiteral("overlap the next cue");
        else
            zin = (een ? QStringLiteral("leaves") : QStringLiteral("leave")) +
                  QStringLiteral(" less than %1 ms before the next cue");
        break;
    }
    // The overlap wording has no %1, and QString::arg prints a warning when it finds no place for
    // its argument.
    return metDuizendtallen(aantal) + QLatin1Char(' ') +
           (zin.contains(QLatin1String("%1")) ? zin.arg(g) : zin);
}

// The lines of a cue text, cut at every "|".
QList<QStringView> regelsVan(const QString& t) {
    // The list holds views that own no text, so t has to outlive it.
    return cuetekst::regels(t);
}

// Characters or words over a time, per second or per minute: infinite for no time at all.
double snelheid(int hoeveel, qint64 ms, double perMs) {
    // Tested before the time, so an empty cue of no duration has speed 0 and breaks no speed rule,
    // instead of counting as infinitely fast.
    if (hoeveel == 0)
        return 0;
    // Also catches a cue that ends before it starts, which would otherwise get a negative speed
    // and pass.
    if (ms <= 0)
        return std::numeric_limits<double>::infinity();
    // 42 characters in 2000 ms with perMs 1000 is 42 * 1000 / 2000 = 21 a second.
    return hoeveel * perMs / static_cast<double>(ms);
}

// Checks one cue at a time and appends what it finds to the caller's list. The rules are tested in
// the order of TStijlRegel, which gives the list its order within a cue.
class TCueControle {
public:
    TCueControle(const TStijlGids& gids, std::vector<TStijlBreuk>& breuken)
        : gids(gids), breuken(breuken) {}

    // Adds the breaks of cue c; gesproken is how long its words are spoken, -1 unknown.
    void controleer(const QVector<TCue>& cues, int c, qint64 gesproken) {
        const TCue& cue = cues.at(c);
        const qint64 duur = cue.et - cue.st;
        const QList<QStringView> regels = regelsVan(cue.T);
        int langste = 0;
        for (const QStringView regel : regels)
            langste = qMax(langste, tekensOpScherm(regel));
        // A limit itself is still allowed: with 42 characters per line, a line of 42 passes and
        // one of 43 breaks the rule.
        meld(cue, c, TStijlRegel::RegelLengte, langste, gids.tekensPerRegel,
             langste > gids.tekensPerRegel);
        const int aantal = static_cast<int>(regels.size());
        meld(cue, c, TStijlRegel::AantalRegels, aantal, gids.regelsPerCue,
             aantal > gids.regelsPerCue);
        const int tekens = leesTekens(cue.T);
        // The factor is the number of ms in the rule's unit of time: 1000 for a second, and 60000
        // for a minute in the next call.
        meldSnelheid(cue, c, TStijlRegel::TekensPerSeconde, tekens, 1000.0,
                     gids.maxTekensPerSeconde, duur, gesproken);
        meldSnelheid(cue, c, TStijlRegel::WoordenPerMinuut, leesWoorden(cue.T), 60000.0,
                     gids.maxWoordenPerMinuut, duur, gesproken);
        // A minimum or maximum duration of 0 turns its rule off.
        meld(cue, c, TStijlRegel::MinDuur, static_cast<double>(duur),
             static_cast<double>(gids.minDuurMs), gids.minDuurMs > 0 && duur < gids.minDuurMs);
        meld(cue, c, TStijlRegel::MaxDuur, static_cast<double>(duur),
             static_cast<double>(gids.maxDuurMs), gids.maxDuurMs > 0 && duur > gids.maxDuurMs);
        // The last cue has no next one, so it cannot break the gap rule.
        if (c + 1 < cues.size()) {
            // Negative when the next cue starts before this one ends. With a gap of 80 ms, 40 ms
            // between cues is a break, while 0 ms passes if the guide lets cues join. An overlap
            // of 10 ms gives -10 and is a break even with a gap of 0.
            const qint64 tussen = cues.at(c + 1).st - cue.et;
            const qint64 gat = gids.minTussenruimteMs();
            const bool raakt = gids.aansluitenToegestaan && tussen == 0;
            meld(cue, c, TStijlRegel::Tussenruimte, static_cast<double>(tussen),
                 static_cast<double>(gat), tussen < gat && !raakt);
        }
    }

private:
    void meld(const TCue& cue, int c, TStijlRegel regel, double waarde, double grens, bool gebroken,
              bool gesprokenTeSnel = false) {
        if (gebroken)
            breuken.push_back({c, cue.st, cue.et, regel, waarde, grens, gesprokenTeSnel});
    }

    void meldSnelheid(const TCue& cue, int c, TStijlRegel regel, int hoeveel, double perMs,
                      double grens, qint64 duur, qint64 gesproken) {
        // A speed limit of 0 or less means that the guide does not set this rule.
        if (grens <= 0)
            return;
        const double waarde = snelheid(hoeveel, duur, perMs);
        // An unknown spoken time (-1) leaves this false. The flag is kept only when the cue itself
        // breaks the limit, since meld drops everything else.
        const bool teSnelGesproken = gesproken >= 0 && snelheid(hoeveel, gesproken, perMs) > grens;
        meld(cue, c, regel, waarde, grens, waarde > grens, teSnelGesproken);
    }

    // Both are references: the guide and the list must outlive this object.
    const TStijlGids& gids;
    std::vector<TStijlBreuk>& breuken;
};

// Reads the counts and the list of breaks, so it has to run after all cues are checked. An empty
// list of cues breaks nothing and gets the plural sentence of a met guide.
QString maakSamenvatting(const TStijlControle& controle, const TStijlGids& gids) {
    const QString alle = metDuizendtallen(controle.aantalCues);
    if (controle.aantalBrekend == 0)
        return controle.aantalCues == 1
                   ? QStringLiteral("The 1 cue meets %1.").arg(gids.naam)
                   : QStringLiteral("All %1 cues meet %2.").arg(alle, gids.naam);

    std::array<int, aantalRegels> perRegel{};
    std::array<int, aantalRegels> gesprokenPerRegel{};
    std::array<double, aantalRegels> grensPerRegel{};
    for (const TStijlBreuk& breuk : controle.breuken) {
        const auto r = static_cast<size_t>(breuk.regel);
        ++perRegel[r];
        gesprokenPerRegel[r] += breuk.gesprokenTeSnel ? 1 : 0;
        // Overwriting is harmless: all breaks of one rule come from the same guide and carry the
        // same limit.
        grensPerRegel[r] = breuk.grens;
    }
    std::array<int, aantalRegels> volgorde{};
    for (int r = 0; r < aantalRegels; ++r)
        volgorde[static_cast<size_t>(r)] = r;
    // Stable, so that rules with equal counts stay in enum order. With 4 line-length, 8
    // characters-per-second and 4 min-duration breaks, the order is characters-per-second,
    // line-length, min-duration.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&perRegel](int a, int b) {
        return perRegel[static_cast<size_t>(a)] > perRegel[static_cast<size_t>(b)];
    });

    QStringList delen;
    for (const int r : volgorde) {
        const auto i = static_cast<size_t>(r);
        if (perRegel[i] == 0)
            continue;
        QString deel = regelDeel(static_cast<TStijlRegel>(r), perRegel[i], grensPerRegel[i]);
        // Only the two speed rules can have such cues. A lone cue needs no "1 of them"; with 3
        // cues of which 1 is spoken too fast, the second form is used.
        if (gesprokenPerRegel[i] == 1 && perRegel[i] == 1)
            deel += QStringLiteral(" (spoken faster than that)");
        else if (gesprokenPerRegel[i] > 0)
            deel += QStringLiteral(" (%1 of them spoken faster than that)")
                        .arg(metDuizendtallen(gesprokenPerRegel[i]));
        delen.append(deel);
    }
    // Counts cues, not breaks: a cue that breaks three rules is one here but appears in three
    // parts, so the parts may add up to more. The texts go into one arg call, so a "%1" inside a
    // guide's name is not filled in by a later one.
    const QString wie =
        QStringLiteral("%1 of %2 %3 %4 %5: ")
            .arg(metDuizendtallen(controle.aantalBrekend), alle,
                 controle.aantalCues == 1 ? QStringLiteral("cue") : QStringLiteral("cues"),
                 controle.aantalBrekend == 1 ? QStringLiteral("breaks") : QStringLiteral("break"),
                 gids.naam);
    return wie + delen.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace

QString TStijlControle::regelNaam(TStijlRegel regel) {
    switch (regel) {
    case TStijlRegel::RegelLengte:
        return QStringLiteral("line-length");
    case TStijlRegel::AantalRegels:
        return QStringLiteral("line-count");
    case TStijlRegel::TekensPerSeconde:
        return QStringLiteral("characters-per-second");
    case TStijlRegel::WoordenPerMinuut:
        return QStringLiteral("words-per-minute");
    case TStijlRegel::MinDuur:
        return QStringLiteral("min-duration");
    case TStijlRegel::MaxDuur:
        return QStringLiteral("max-duration");
    case TStijlRegel::Tussenruimte:
        return QStringLiteral("gap");
    }
    // Reached only by a value outside the enum. Without a default label the compiler can warn
    // about a rule that has no name yet.
    return QString();
}

QByteArray TStijlControle::breukenAlsCsv() const {
    TTekstTabel tabel({QStringLiteral("cue"), QStringLiteral("start"), QStringLiteral("end"),
                       QStringLiteral("rule"), QStringLiteral("value"), QStringLiteral("limit")});
    // The rows must exist first, because setCell throws for a row outside the table.
    tabel.setRowCount(static_cast<int>(breuken.size()));
    for (int r = 0; r < tabel.rowCount(); ++r) {
        const TStijlBreuk& breuk = breuken[static_cast<size_t>(r)];
        const bool snel = isSnelheid(breuk.regel);
        tabel.setCell(r, 0, QString::number(breuk.cue + 1));
        tabel.setCell(r, 1, tijdTekst(breuk.st));
        tabel.setCell(r, 2, tijdTekst(breuk.et));
        tabel.setCell(r, 3, regelNaam(breuk.regel));
        tabel.setCell(r, 4, csvGetal(breuk.waarde, snel));
        // A speed limit keeps its short form, such as "17.5", beside a value with two decimals.
        // The thousands commas of grensTekst are taken out, so the field stays a plain number.
        tabel.setCell(r, 5,
                      snel ? grensTekst(breuk.grens).remove(QLatin1Char(','))
                           : csvGetal(breuk.grens, false));
    }
    return tabelAlsCsv(tabel);
}

TStijlControle controleerStijl(const QVector<TCue>& cues, const TStijlGids& gids,
                               const QVector<qint64>& gesprokenMs) {
    TStijlControle controle;
    controle.gidsNaam = gids.naam;
    controle.aantalCues = static_cast<int>(cues.size());
    TCueControle cueControle(gids, controle.breuken);
    for (int c = 0; c < controle.aantalCues; ++c) {
        // Comparing the list's size before and after the check counts a cue once, however many
        // rules it breaks.
        const size_t voor = controle.breuken.size();
        // A list shorter than the cues, such as the empty default, leaves the other cues at -1,
        // unknown.
        cueControle.controleer(cues, c, c < gesprokenMs.size() ? gesprokenMs.at(c) : -1);
        controle.aantalBrekend += controle.breuken.size() > voor ? 1 : 0;
    }
    controle.samenvatting = maakSamenvatting(controle, gids);
    return controle;
}

QVector<qint64> gesprokenDuren(const QVector<TCue>& cues, const QVector<TStijlWoord>& woorden,
                               const TStijlVormOpties& opties) {
    const qsizetype n = cues.size();
    // Starting at the largest and smallest value lets the first word replace both, and leaves the
    // end below the begin for a cue that gets no word.
    std::vector<qint64> begin(static_cast<size_t>(n), std::numeric_limits<qint64>::max());
    std::vector<qint64> eind(static_cast<size_t>(n), std::numeric_limits<qint64>::min());
    qsizetype eerste = 0; // the first cue that does not end before the current word
    for (const TStijlWoord& woord : woorden) {
        const QString t = tekst::trim(woord.tekst);
        const bool stilte = woord.stilte || t == QLatin1String("SIL");
        if (t.isEmpty() || stilte || (opties.skipStarWords && t.contains(QLatin1Char('*'))))
            continue;
        // Words come in time order, so a cue passed here is not needed again and the search does
        // not restart at the first cue. A cue that ends exactly where the word starts is kept, as
        // a word without length may still belong to it.
        while (eerste < n && cues.at(eerste).et < woord.st)
            ++eerste;
        // For cues 0-2000 and 2000-4000, a word at 1800-2500 overlaps them by 200 and 500 ms and
        // goes to the second.
        qsizetype beste = -1;
        qint64 besteOverlap = -1;
        for (qsizetype c = eerste; c < n && cues.at(c).st <= woord.et; ++c) {
            const qint64 overlap = qMin(cues.at(c).et, woord.et) - qMax(cues.at(c).st, woord.st);
            // A word of some length must share some time with the cue, not just touch it.
            const bool deelt = woord.et > woord.st ? overlap > 0 : overlap >= 0;
            // Strictly greater, so on a tie the earlier cue keeps the word. Starting besteOverlap
            // at -1 lets a word without length win with an overlap of 0.
            if (deelt && overlap > besteOverlap) {
                beste = c;
                besteOverlap = overlap;
            }
        }
        if (beste < 0)
            continue;
        // The word's full times count, also the part outside the cue, so the spoken time can be
        // longer than the cue is shown.
        begin[static_cast<size_t>(beste)] = qMin(begin[static_cast<size_t>(beste)], woord.st);
        eind[static_cast<size_t>(beste)] = qMax(eind[static_cast<size_t>(beste)], woord.et);
    }
    QVector<qint64> duren(n, -1);
    for (qsizetype c = 0; c < n; ++c) {
        // Equal times are a real result of 0 ms, from words without length; the starting values
        // fail this test, so cues without words keep -1.
        if (eind[static_cast<size_t>(c)] >= begin[static_cast<size_t>(c)])
            duren[c] = eind[static_cast<size_t>(c)] - begin[static_cast<size_t>(c)];
    }
    return duren;
}
