// Numbers written in digits and the words they are read out as.
#include "workflow/uGetalWoorden.h"

#include <algorithm>
#include <iterator>

namespace {

using L = QLatin1String;

// The index is the number itself, 0 to 19. rangVan carries an index found here over to
// eenhedenRang, so both lists must keep the same order and length.
const L eenheden[] = {L("zero"),    L("one"),     L("two"),       L("three"),    L("four"),
                      L("five"),    L("six"),     L("seven"),     L("eight"),    L("nine"),
                      L("ten"),     L("eleven"),  L("twelve"),    L("thirteen"), L("fourteen"),
                      L("fifteen"), L("sixteen"), L("seventeen"), L("eighteen"), L("nineteen")};
const L eenhedenRang[] = {L("zeroth"),    L("first"),       L("second"),     L("third"),
                          L("fourth"),    L("fifth"),       L("sixth"),      L("seventh"),
                          L("eighth"),    L("ninth"),       L("tenth"),      L("eleventh"),
                          L("twelfth"),   L("thirteenth"),  L("fourteenth"), L("fifteenth"),
                          L("sixteenth"), L("seventeenth"), L("eighteenth"), L("nineteenth")};
// Index: the tens digit; 0 and 1 are read through eenheden.
const L tientallen[] = {L(""),      L(""),      L("twenty"),  L("thirty"), L("forty"),
                        L("fifty"), L("sixty"), L("seventy"), L("eighty"), L("ninety")};
const L tientallenRang[] = {L(""),          L(""),         L("twentieth"), L("thirtieth"),
                            L("fortieth"),  L("fiftieth"), L("sixtieth"),  L("seventieth"),
                            L("eightieth"), L("ninetieth")};
// Parallel to getalSchalen: a scale word added there needs its ordinal at the same index here.
const L schalenRang[] = {L("hundredth"), L("thousandth"), L("millionth"), L("billionth")};

const L honderd = getalSchalen[0];
const L oh = L("oh");

// A number as its digits wrote it.
struct TGetal {
    quint64 heel = 0;    // the whole part
    // Counted without the commas; with komma it decides whether the number can be a year.
    int cijfers = 0;     // digits of the whole part
    bool komma = false;  // written with "," between groups of three
    // A view into the word that was read, so it is valid only as long as that word's text.
    QStringView fractie; // the digits after a decimal point
    bool rangtelwoord = false;
    bool procent = false;
};

bool isCijfer(QChar c) {
    // Only the ASCII digits count. QChar::isDigit would also accept digits of other scripts, and
    // getalUitspraken subtracts '0' from each digit to index eenheden.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isKern(QChar c) {
    // Letters belong to the core so that an ordinal ending stays on and a word such as "x12" is
    // refused instead of being read as 12.
    return c.isLetterOrNumber() || c == QLatin1Char('%');
}

// The number without the signs, quotes and brackets around it.
QStringView kernVan(QStringView woord) {
    qsizetype begin = 0;
    qsizetype einde = woord.size();
    while (begin < einde && !isKern(woord.at(begin)))
        ++begin;
    while (einde > begin && !isKern(woord.at(einde - 1)))
        --einde;
    return woord.mid(begin, einde - begin);
}

qsizetype cijfersVanaf(QStringView s, qsizetype i) {
    qsizetype j = i;
    while (j < s.size() && isCijfer(s.at(j)))
        ++j;
    return j - i;
}

bool isRangAchtervoegsel(QStringView s) {
    const QLatin1String achtervoegsels[] = {L("st"), L("nd"), L("rd"), L("th")};
    return std::any_of(std::begin(achtervoegsels), std::end(achtervoegsels),
                       [s](QLatin1String a) { return s.compare(a, Qt::CaseInsensitive) == 0; });
}

// The whole part: plain digits without a leading zero, or groups of three after a first
// group of one to three digits. Below a trillion, so that every reading has words for it.
bool leesHeel(QStringView s, qsizetype& i, TGetal& getal) {
    // A lone zero passes, so "0" and "0.5" are read, while "007" is refused.
    const qsizetype eerste = cijfersVanaf(s, i);
    if (eerste == 0 || (eerste > 1 && s.at(i) == QLatin1Char('0')))
        return false;
    const qsizetype einde = heelGetalEinde(s, i);
    QString cijfers;
    for (const QChar c : s.mid(i, einde - i)) {
        if (c != QLatin1Char(','))
            cijfers += c;
    }
    // In "1,250" the first group is 1 character and the whole number 5, so the number was written
    // with commas.
    getal.komma = einde - i > eerste;
    i = einde;
    // Twelve digits keep the billions group at 999 or less, which onderDuizend needs, and the
    // conversion below within 64 bits.
    if (cijfers.size() > 12)
        return false;
    getal.cijfers = static_cast<int>(cijfers.size());
    getal.heel = cijfers.toULongLong();
    return true;
}

// Reads from left to right: the whole part, a fraction, and then nothing more than "%" or an
// ordinal ending. Anything else refuses the word: "1.2.3" leaves ".3" over, and "2.5th" fails
// because an ordinal takes no fraction. After false, getal may be partly filled.
bool leesGetal(QStringView woord, TGetal& getal) {
    const QStringView s = kernVan(woord);
    qsizetype i = 0;
    if (!leesHeel(s, i, getal))
        return false;
    if (i + 1 < s.size() && s.at(i) == QLatin1Char('.') && isCijfer(s.at(i + 1))) {
        const qsizetype lengte = cijfersVanaf(s, i + 1);
        getal.fractie = s.mid(i + 1, lengte);
        i += 1 + lengte;
    }
    const QStringView rest = s.mid(i);
    if (rest.isEmpty())
        return true;
    if (rest == QLatin1String("%")) {
        getal.procent = true;
        return true;
    }
    if (getal.fractie.isEmpty() && isRangAchtervoegsel(rest)) {
        getal.rangtelwoord = true;
        return true;
    }
    return false;
}

// Needs n from 0 to 999 and adds nothing for 0. 342 gives "three hundred forty two"; 115 leaves 15
// after the hundred, which is a single word.
void onderDuizend(int n, TUitspraak& uit) {
    if (n >= 100) {
        uit.push_back(eenheden[n / 100]);
        uit.push_back(honderd);
        n %= 100;
    }
    if (n >= 20) {
        uit.push_back(tientallen[n / 10]);
        n %= 10;
        if (n > 0)
            uit.push_back(eenheden[n]);
    } else if (n > 0) {
        uit.push_back(eenheden[n]);
    }
}

TUitspraak hoofdtelwoord(quint64 n) {
    // Groups of zero add no words, so without this case the reading of 0 would be empty, and the
    // ordinal step takes back() of every reading.
    if (n == 0)
        return {eenheden[0]};
    TUitspraak uit;
    // Billions, millions, thousands, then the rest, each a group below a thousand.
    const quint64 delers[] = {1000000000ULL, 1000000ULL, 1000ULL};
    for (size_t k = 0; k < std::size(delers); ++k) {
        const quint64 groep = n / delers[k];
        if (groep > 0) {
            onderDuizend(static_cast<int>(groep), uit);
            // The divisors run from large to small and getalSchalen from small to large: k = 0
            // gives index 3, billion, and k = 2 gives index 1, thousand. 1250000 becomes "one
            // million two hundred fifty thousand".
            uit.push_back(getalSchalen[std::size(delers) - k]);
        }
        n %= delers[k];
    }
    onderDuizend(static_cast<int>(n), uit);
    return uit;
}

TUitspraak samen(TUitspraak a, const TUitspraak& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The readings of four plain digits: as a year ("nineteen ninety five", "twenty oh five")
// and, from 1100 on, in hundreds ("twelve hundred fifty").
void voegJaartalToe(quint64 n, bool alsJaar, std::vector<TUitspraak>& uit) {
    const quint64 hoog = n / 100;
    const quint64 laag = n % 100;
    // A multiple of ten hundreds is left out, so 2050 does not become "twenty hundred fifty". This
    // reading does not depend on alsJaar: "1,250" gets it too.
    const bool inHonderden = n >= 1100 && n <= 9999 && hoog % 10 != 0;
    if (alsJaar && laag >= 10)
        uit.push_back(samen(hoofdtelwoord(hoog), hoofdtelwoord(laag)));
    if (alsJaar && laag > 0 && laag < 10)
        uit.push_back(samen(samen(hoofdtelwoord(hoog), {oh}), hoofdtelwoord(laag)));
    if (inHonderden) {
        TUitspraak honderden = samen(hoofdtelwoord(hoog), {honderd});
        uit.push_back(laag == 0 ? honderden : samen(honderden, hoofdtelwoord(laag)));
    }
}

// "one hundred", "one thousand": also "a hundred", "a thousand".
void voegLidwoordToe(std::vector<TUitspraak>& uit) {
    // The count is fixed beforehand because the loop appends to the list it walks through.
    const size_t aantal = uit.size();
    for (size_t k = 0; k < aantal; ++k) {
        const TUitspraak& u = uit[k];
        if (u.size() >= 2 && u[0] == eenheden[1] &&
            std::find(std::begin(getalSchalen), std::end(getalSchalen), u[1]) !=
                std::end(getalSchalen)) {
            // Copied before push_back, which may move the readings and leave u pointing at freed
            // memory.
            TUitspraak metA = u;
            metA[0] = L("a");
            uit.push_back(metA);
        }
    }
}

QLatin1String rangVan(QLatin1String woord) {
    for (size_t k = 0; k < std::size(eenheden); ++k) {
        if (eenheden[k] == woord)
            return eenhedenRang[k];
    }
    // Starts at 2 because the first two entries are only placeholders.
    for (size_t k = 2; k < std::size(tientallen); ++k) {
        if (tientallen[k] == woord)
            return tientallenRang[k];
    }
    for (size_t k = 0; k < std::size(getalSchalen); ++k) {
        if (getalSchalen[k] == woord)
            return schalenRang[k];
    }
    return woord;
}

} // namespace

qsizetype heelGetalEinde(QStringView s, qsizetype i) {
    const qsizetype eerste = cijfersVanaf(s, i);
    qsizetype einde = i + eerste;
    // Four or more digits at the start cannot be a first group, so a comma after them ends the
    // number: "1250,000" ends after 1250.
    if (eerste == 0 || eerste > 3)
        return einde;
    // Exactly three digits must follow the comma. In "1,2500" the number ends after the 1, and
    // leesGetal then refuses the word for what is left over.
    while (einde + 4 <= s.size() && s.at(einde) == QLatin1Char(',') &&
           cijfersVanaf(s, einde + 1) == 3)
        einde += 4;
    return einde;
}

std::vector<TUitspraak> getalUitspraken(QStringView woord) {
    TGetal getal;
    if (!leesGetal(woord, getal))
        return {};
    std::vector<TUitspraak> uit;
    TUitspraak kaal = hoofdtelwoord(getal.heel);
    if (!getal.fractie.isEmpty()) {
        kaal.push_back(L("point"));
        // The fraction is read digit by digit, with its zeros: "2.50" gives "two point five zero".
        for (const QChar c : getal.fractie)
            kaal.push_back(eenheden[c.unicode() - u'0']);
    }
    uit.push_back(kaal);
    if (getal.fractie.isEmpty())
        voegJaartalToe(getal.heel, !getal.komma && getal.cijfers == 4, uit);
    // Has to come before the ordinals: it looks for a scale word in second place, and "one
    // hundredth" no longer has one.
    voegLidwoordToe(uit);
    if (getal.rangtelwoord) {
        // Only the last word changes: "twenty one" becomes "twenty first".
        for (TUitspraak& u : uit)
            u.back() = rangVan(u.back());
    }
    if (getal.procent) {
        const size_t aantal = uit.size();
        for (size_t k = 0; k < aantal; ++k) {
            // The "per cent" reading is copied off before "percent" is added to uit[k]; the other
            // way round it would end in both. uit[k] is looked up anew because push_back may have
            // moved the readings.
            uit.push_back(samen(uit[k], {L("per"), L("cent")}));
            uit[k].push_back(L("percent"));
        }
    }
    // The year and the hundreds readings of 1900 are the same words.
    for (size_t k = uit.size(); k-- > 1;) {
        // Only earlier readings are searched, so the later copy goes and the plain cardinal stays
        // first. Walking backwards, an erase moves only readings already checked.
        if (std::find(uit.begin(), uit.begin() + static_cast<std::ptrdiff_t>(k), uit[k]) !=
            uit.begin() + static_cast<std::ptrdiff_t>(k))
            uit.erase(uit.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return uit;
}
