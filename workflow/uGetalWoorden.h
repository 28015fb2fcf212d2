// Numbers written in digits and the words they are read out as ("1,250" is "one thousand
// two hundred fifty"), so that word matching can pair "2020" with "twenty twenty".
#pragma once

#include <QLatin1String>
#include <QStringView>
#include <vector>

// One way of reading a number out: its words in order, lower case, without hyphens
// ("twenty five", not "twenty-five").
using TUitspraak = std::vector<QLatin1String>;

// The ways the number in woord is read out, the plain cardinal reading first; empty when
// woord holds no number in digits. Signs and brackets around the number are passed over
// ("(1,250)." is read as 1250). Understood: whole numbers below a trillion, with or without
// "," between groups of three ("1250", "1,250"); a decimal fraction ("2.5", "two point five");
// an ordinal ending ("3rd", "21st": "third", "twenty first"); a percent sign ("50%": "fifty
// percent" and "fifty per cent"). Four plain digits are also read as a year ("1995":
// "nineteen ninety five", "2005": "twenty oh five"), and from 1100 on also in hundreds
// ("twelve hundred fifty"); "one hundred", "one thousand" and so on also as "a hundred".
// The "and" that British English puts after "hundred" or "thousand" is left out of every
// reading: the matching passes over it.
std::vector<TUitspraak> getalUitspraken(QStringView woord);

// Where the whole number written in digits from s[i] on ends: after its first digits, and
// when those are one to three, after every group of "," and exactly three digits that
// follows (thousands separators: "1,250,000"); i when s[i] is no digit. The one rule for
// such numbers, whether they stand in one word or the scraping cut them at their commas.
qsizetype heelGetalEinde(QStringView s, qsizetype i);

// The words after which speech may put an "and" that the readings leave out.
inline constexpr QLatin1String getalSchalen[] = {
    QLatin1String("hundred"), QLatin1String("thousand"), QLatin1String("million"),
    QLatin1String("billion")};
