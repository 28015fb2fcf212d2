// Pairing transcript words with aligned words by matching them: the groups and the times
// for each kind of damage, numbers read out, and long generated lists.
#include "model/modelTestHulp.h"
#include "workflow/TUitlijnControle.h"
#include "workflow/uGetalWoorden.h"
#include "workflow/uSamentrekkingen.h"
#include "workflow/uWoordKoppeling.h"

#include <random>
#include <tuple>

using namespace modeltest;

namespace {

// SkipEmptyParts makes an empty text give an empty list instead of a list with one empty word, and
// a double space adds no word.
QStringList woordenVan(const char* tekst) {
    return QString::fromUtf8(tekst).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Aligned word k is spoken from 1000 k to 1000 k + 500 ms, so every gap between two words
// shows in the times of the words placed in it.
std::vector<TWoordTijd> faTijdenVoor(qsizetype aantal) {
    // One entry per aligned word, at that word's index, because the groups point at aligned words
    // by index. An expected time can be read back from it: 3000-3500 is aligned word 3, and
    // 1000-2500 runs from the start of word 1 to the end of word 2.
    std::vector<TWoordTijd> tijden;
    for (qint64 k = 0; k < aantal; ++k)
        tijden.push_back({1000 * k, 1000 * k + 500});
    return tijden;
}

// The groups as "The=the | +big | -uh | cat~hat": = the same, ~ changed, + a transcript word
// alone, - an aligned word alone.
QString groepenAlsTekst(const std::vector<TKoppelGroep>& groepen, const QStringList& tekst,
                        const QStringList& fa) {
    // The groups hold only positions and counts, so the texts come from the two lists. These must
    // be the lists the pairing was given, or the output shows the wrong words.
    QStringList delen;
    for (const TKoppelGroep& g : groepen) {
        // Words are shown as the list holds them, with capitals and signs, so "sat.=sat" is a
        // group of equal words. For a count of 0 mid() gives an empty list, and the kinds that
        // have an empty side leave that side out below.
        const QString t = tekst.mid(g.tekstBegin, g.tekstAantal).join(QLatin1Char(' '));
        const QString a = fa.mid(g.faBegin, g.faAantal).join(QLatin1Char(' '));
        switch (g.soort) {
        case TKoppelSoort::Gelijk:
            delen << t + QLatin1Char('=') + a;
            break;
        case TKoppelSoort::Vervangen:
            delen << t + QLatin1Char('~') + a;
            break;
        case TKoppelSoort::AlleenTekst:
            delen << QLatin1Char('+') + t;
            break;
        case TKoppelSoort::AlleenUitlijning:
            delen << QLatin1Char('-') + a;
            break;
        }
    }
    return delen.join(QStringLiteral(" | "));
}

// One "start-end" per transcript word, not per group, so the group "the the=the" adds two. An
// empty list gives an empty string, which is what the case without transcript words expects.
QString tijdenAlsTekst(const std::vector<TWoordTijd>& tijden) {
    QStringList delen;
    for (const TWoordTijd& t : tijden)
        delen << QString::number(t.start) + QLatin1Char('-') + QString::number(t.eind);
    return delen.join(QLatin1Char(' '));
}

// Every group begins where the one before it ended, on both sides, and together they hold
// every word of both lists; a group's kind fits its word counts.
void controleerDekking(const std::vector<TKoppelGroep>& groepen, qsizetype aantalTekst,
                       qsizetype aantalFa) {
    // Where the next group must begin in the transcript (t) and in the aligned words (a). For "A
    // well-known man." against "a well known man" t goes 0, 1, 2, 3 and a goes 0, 1, 3, 4.
    qint32 t = 0;
    qint32 a = 0;
    for (const TKoppelGroep& g : groepen) {
        // A failed ASSERT leaves only this function: the calling test goes on and still compares
        // the groups as text. ASSERT also needs the function to return void.
        ASSERT_EQ(g.tekstBegin, t);
        ASSERT_EQ(g.faBegin, a);
        switch (g.soort) {
        case TKoppelSoort::Gelijk:
            // Several words on both sides only for a number cut at its separators.
            ASSERT_TRUE(g.tekstAantal >= 1 && g.faAantal >= 1);
            break;
        case TKoppelSoort::Vervangen:
            // A changed word stands against exactly one aligned word. A filler beside it must be a
            // group of its own, as in "-uh | house.~hose".
            ASSERT_TRUE(g.tekstAantal == 1 && g.faAantal == 1);
            break;
        case TKoppelSoort::AlleenTekst:
            // Words left alone are not gathered into one group: two missed words in a row give two
            // groups, "+big | +black".
            ASSERT_TRUE(g.tekstAantal == 1 && g.faAantal == 0);
            break;
        case TKoppelSoort::AlleenUitlijning:
            ASSERT_TRUE(g.tekstAantal == 0 && g.faAantal == 1);
            break;
        }
        t += g.tekstAantal;
        a += g.faAantal;
    }
    // The loop only proves that the groups join up. Words left over at the end of either list show
    // up here, as does an empty result for lists that do have words.
    EXPECT_EQ(t, aantalTekst);
    EXPECT_EQ(a, aantalFa);
}

// Both texts are split at spaces into words. The field groepen is in the notation of
// groepenAlsTekst and tijden in that of tijdenAlsTekst, with one time for each word of tekst, so a
// group of two transcript words needs two times.
struct TSchadeGeval {
    const char* naam;
    const char* tekst;
    const char* fa;
    const char* groepen;
    const char* tijden;
};

} // namespace

// Each case runs the whole path: split both texts, pair them by their words alone, check the
// cover, then give the transcript words their times from the evenly spaced times of faTijdenVoor.
TEST(WoordKoppeling, PairsEachDamageAndTimesItsWords) {
    // A group of equal words spans from the start of its first aligned word to the end of its
    // last, and its transcript words share that span: "well-known=well known" gets 1000-2500, and
    // "I, I, I=i" cuts 0-500 at 166 and 333, rounded down, with the last part still ending at 500.
    // Missed words go in the gap between their neighbours: "big" and "black" halve 500-1000. A
    // single missed word at a sentence border takes half its gap: "So" after a full stop gets
    // 1500-1750, "today." before one gets 1750-2000.
    const TSchadeGeval gevallen[] = {
        {"undamaged", "The cat sat.", "the cat sat", "The=the | cat=cat | sat.=sat",
         "0-500 1000-1500 2000-2500"},
        {"substitution", "The cat sat.", "the dog sat", "The=the | cat~dog | sat.=sat",
         "0-500 1000-1500 2000-2500"},
        {"words the alignment lacks share the gap", "The big black cat sat.", "the cat sat",
         "The=the | +big | +black | cat=cat | sat.=sat",
         "0-500 500-750 750-1000 1000-1500 2000-2500"},
        {"filler in the alignment", "The cat sat.", "the uh cat sat",
         "The=the | -uh | cat=cat | sat.=sat", "0-500 2000-2500 3000-3500"},
        {"hyphen in the transcript", "A well-known man.", "a well known man",
         "A=a | well-known=well known | man.=man", "0-500 1000-2500 3000-3500"},
        {"hyphen in the alignment", "A well known man.", "a well-known man",
         "A=a | well known=well-known | man.=man", "0-500 1000-1250 1250-1500 2000-2500"},
        {"slash in the transcript", "Yes and/or no.", "yes and or no",
         "Yes=yes | and/or=and or | no.=no", "0-500 1000-2500 3000-3500"},
        {"cardinal with and", "Paid 1,250 pounds.",
         "paid one thousand two hundred and fifty pounds",
         "Paid=paid | 1,250=one thousand two hundred and fifty | pounds.=pounds",
         "0-500 1000-6500 7000-7500"},
        {"cardinal in hundreds", "Paid 1250.", "paid twelve hundred fifty",
         "Paid=paid | 1250.=twelve hundred fifty", "0-500 1000-3500"},
        {"year", "In 2020 we met.", "in twenty twenty we met",
         "In=in | 2020=twenty twenty | we=we | met.=met", "0-500 1000-2500 3000-3500 4000-4500"},
        {"year in three words", "Born 1995.", "born nineteen ninety five",
         "Born=born | 1995.=nineteen ninety five", "0-500 1000-3500"},
        {"year as a cardinal", "Since 2005.", "since two thousand five",
         "Since=since | 2005.=two thousand five", "0-500 1000-3500"},
        {"ordinal", "The 21st century.", "the twenty first century",
         "The=the | 21st=twenty first | century.=century", "0-500 1000-2500 3000-3500"},
        {"percent", "Up 50% today.", "up fifty percent today",
         "Up=up | 50%=fifty percent | today.=today", "0-500 1000-2500 3000-3500"},
        {"number in digits in the alignment", "Twenty twenty was hard.", "2020 was hard",
         "Twenty twenty=2020 | was=was | hard.=hard", "0-250 250-500 1000-1500 2000-2500"},
        {"number in other digits", "Paid 1,250.", "paid 1250", "Paid=paid | 1,250.=1250",
         "0-500 1000-1500"},
        {"contraction in the transcript", "We'll go.", "we will go", "We'll=we will | go.=go",
         "0-1500 2000-2500"},
        {"contraction in the alignment", "We will go.", "we\u2019ll go",
         "We will=we\u2019ll | go.=go", "0-250 250-500 1000-1500"},
        {"contraction of one word", "I can't.", "i cannot", "I=i | can't.=cannot",
         "0-500 1000-1500"},
        {"contraction the alignment splits", "They're here.", "they 're here",
         "They're=they 're | here.=here", "0-1500 2000-2500"},
        {"first word of a sentence missing", "Hello world. So how are you?",
         "hello world how are you",
         "Hello=hello | world.=world | +So | how=how | are=are | you?=you",
         "0-500 1000-1500 1500-1750 2000-2500 3000-3500 4000-4500"},
        {"last word of a sentence missing", "Hello world today. How are you?",
         "hello world how are you",
         "Hello=hello | world=world | +today. | How=how | are=are | you?=you",
         "0-500 1000-1500 1750-2000 2000-2500 3000-3500 4000-4500"},
        {"filler between sentences", "Hello world. How are you?", "hello world uh how are you",
         "Hello=hello | world.=world | -uh | How=how | are=are | you?=you",
         "0-500 1000-1500 3000-3500 4000-4500 5000-5500"},
        {"sentence without a paired word", "Hi. Go now. Bye.", "hi bye",
         "Hi.=hi | +Go | +now. | Bye.=bye", "0-500 500-750 750-1000 1000-1500"},
        {"corrected word after a filler", "The house.", "the uh hose",
         "The=the | -uh | house.~hose", "0-500 2000-2500"},
        {"changed word after a filler", "The cat.", "the uh dog", "The=the | -uh | cat.~dog",
         "0-500 2000-2500"},
        {"changed word before an extra word", "The cat sat.", "the dog bird sat",
         "The=the | cat~dog | -bird | sat.=sat", "0-500 1000-1500 3000-3500"},
        {"starred filler", "I *uh know.", "i uh know", "I=i | *uh~uh | know.=know",
         "0-500 1000-1500 2000-2500"},
        {"every word different", "Red green blue.", "cat dog cow",
         "Red~cat | green~dog | blue.~cow", "0-500 1000-1500 2000-2500"},
        {"no aligned words", "Hello world.", "", "+Hello | +world.", "0-0 0-0"},
        {"a word said twice, heard once", "So the the cat.", "so the cat",
         "So=so | the the=the | cat.=cat", "0-500 1000-1250 1250-1500 2000-2500"},
        {"a word said three times, heard once", "I, I, I know.", "i know", "I, I, I=i | know.=know",
         "0-166 166-333 333-500 1000-1500"},
        {"a number cut at its separator", "Paid 1, 250 today.",
         "paid one thousand two hundred fifty today",
         "Paid=paid | 1, 250=one thousand two hundred fifty | today.=today",
         "0-500 1000-3250 3250-5500 6000-6500"},
        {"a sum cut at its separator", "It cost $600, 000 then.",
         "it cost six hundred thousand dollars then",
         "It=it | cost=cost | $600, 000=six hundred thousand dollars | then.=then",
         "0-500 1000-1500 2000-3750 3750-5500 6000-6500"},
        {"a sum in digits on both sides", "It cost $1, 250, 000.", "it cost 1250000",
         "It=it | cost=cost | $1, 250, 000.=1250000",
         "0-500 1000-1500 2000-2166 2166-2333 2333-2500"},
        {"a number of three groups cut at its separators", "Paid 1, 250, 000.",
         "paid one million two hundred fifty thousand",
         "Paid=paid | 1, 250, 000.=one million two hundred fifty thousand",
         "0-500 1000-2833 2833-4666 4666-6500"},
        {"digits after a comma that are no number", "Items 1, 2500 and 3.", "items one",
         "Items=items | 1,=one | +2500 | +and | +3.",
         "0-500 1000-1500 2000-2500 3000-3500 4000-4500"},
        {"no transcript words", "", "hello world", "-hello | -world", ""},
    };
    for (const TSchadeGeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const QStringList tekst = woordenVan(geval.tekst);
        const QStringList fa = woordenVan(geval.fa);
        // This overload gets no times and no sentence ends, so the groups here follow from the
        // words of the two lists only.
        const std::vector<TKoppelGroep> groepen = koppelWoorden(tekst, fa);
        controleerDekking(groepen, tekst.size(), fa.size());
        EXPECT_EQ(groepenAlsTekst(groepen, tekst, fa), u8(geval.groepen));
        // The sentence ends come from the transcript, as the aligned words carry no full stops.
        // The times list must have one entry per aligned word, hence fa.size().
        const std::vector<TWoordTijd> tijden =
            koppelTijden(groepen, faTijdenVoor(fa.size()), zinseinden(tekst));
        EXPECT_EQ(tijdenAlsTekst(tijden), u8(geval.tijden));
    }
}

// Pairing that weighs the aligned words' times: a changed word goes to the side of the
// sentence end its time stands with, none is taken across a long silence in a sentence, and
// words left alone sit beside their neighbours, never without time where there is time.
TEST(WoordKoppeling, WeighsTheAlignedWordsTimes) {
    // The first two cases have the same words and differ only in the time of "blah". At 2000,
    // after the silence, it pairs with "Fine" and "day." is left alone; at 400, right after
    // "good", it pairs with "day." and "Fine" is left alone. In the third case 9.5 seconds lie
    // between "the" and "dog", so "cat" and "dog" are not paired, though nothing else stands
    // between the equal words around them.
    const struct {
        const char* naam;
        const char* tekst;
        const char* fa;
        // One time per word of fa, in the same order. A case with a word added to fa needs a time
        // added at the same place.
        std::vector<TWoordTijd> faTijden;
        const char* groepen;
        // Missed words with room keep a normal length: after "there." three words take 400 ms each
        // from 800, and the rest of the silence up to 60000 stays empty. Without room they take it
        // from their neighbours: "The big cat." splits 0-1200 into three times 400. In the long
        // phrase 13 missed words share 1500 to 4200, which is 2700 / 13 = 207 ms each, rounded
        // down, so the last ends at 4191, 9 ms before "Then".
        const char* tijden;
    } gevallen[] = {
        {"changed word after the silence of a sentence end",
         "Good day. Fine thanks.",
         "good blah thanks",
         {{0, 400}, {2000, 2400}, {2400, 2800}},
         "Good=good | +day. | Fine~blah | thanks.=thanks",
         "0-400 400-800 2000-2400 2400-2800"},
        {"changed word before the silence of a sentence end",
         "Good day. Fine thanks.",
         "good blah thanks",
         {{0, 400}, {400, 800}, {2400, 2800}},
         "Good=good | day.~blah | +Fine | thanks.=thanks",
         "0-400 400-800 2000-2400 2400-2800"},
        {"changed word across a long silence in a sentence",
         "The cat sat.",
         "the dog sat",
         {{0, 500}, {10000, 10500}, {10500, 11000}},
         "The=the | +cat | -dog | sat.=sat",
         "0-500 500-1000 10500-11000"},
        {"missed words over a long silence",
         "The big red cat.",
         "the cat",
         {{0, 500}, {20000, 20500}},
         "The=the | +big | +red | cat.=cat",
         "0-500 500-1000 1000-1500 20000-20500"},
        {"missed word with no room",
         "The big cat.",
         "the cat",
         {{0, 600}, {600, 1200}},
         "The=the | +big | cat.=cat",
         "0-400 400-800 800-1200"},
        {"missed sentence before a long silence",
         "Hello there. I was away. Back now.",
         "hello there back now",
         {{0, 400}, {400, 800}, {60000, 60400}, {60400, 60800}},
         "Hello=hello | there.=there | +I | +was | +away. | Back=back | now.=now",
         "0-400 400-800 800-1200 1200-1600 1600-2000 60000-60400 60400-60800"},
        {"equal word across a long silence in its sentence",
         "Well we get it. Get out.",
         "well get out",
         {{0, 400}, {10000, 10400}, {10400, 10800}},
         "Well=well | +we | +get | +it. | Get=get | out.=out",
         "0-400 400-800 800-1200 1200-1600 10000-10400 10400-10800"},
        {"a word said again in the next sentence",
         "Go home. Home is far.",
         "go home is far",
         {{0, 400}, {400, 800}, {5000, 5400}, {5400, 5800}},
         "Go=go | home.=home | +Home | is=is | far.=far",
         "0-400 400-800 4600-5000 5000-5400 5400-5800"},
        {"last word of a sentence missed before the next one at once",
         "Hi you. Go.",
         "hi go",
         {{0, 500}, {500, 1000}},
         "Hi=hi | +you. | Go.=go",
         "0-250 250-500 500-1000"},
        // A filler heard over the end of the word before gives a word aligned within it.
        {"a word whose aligned time lies within the word before",
         "We will go now.",
         "we will go now",
         {{0, 300}, {300, 700}, {650, 690}, {1000, 1300}},
         "We=we | will=will | go=go | now.=now",
         "0-300 300-700 700-960 1000-1300"},
        // "that" heard as "this", then the next words and the phrase said again missed:
        // "this. Then more" agrees on both sides, but the twelve words before it would have
        // no time at all.
        {"a phrase said again later, heard at the first one's time",
         "So as opposed to that we had a lot of good and fine times as opposed to this. Then "
         "more.",
         "so as opposed to this then more",
         {{0, 300}, {300, 600}, {600, 900}, {900, 1200}, {1200, 1500}, {4200, 4500}, {4500, 4800}},
         "So=so | as=as | opposed=opposed | to=to | that~this | +we | +had | +a | +lot | +of | "
         "+good | +and | +fine | +times | +as | +opposed | +to | +this. | Then=then | more.=more",
         "0-300 300-600 600-900 900-1200 1200-1500 1500-1707 1707-1914 1914-2121 2121-2328 "
         "2328-2535 2535-2742 2742-2949 2949-3156 3156-3363 3363-3570 3570-3777 3777-3984 "
         "3984-4191 4200-4500 4500-4800"},
        // Two of five words not heard, three heard wrongly: as many changes wherever the
        // missed words stand, so the changed words go to the words whose time they have.
        {"a misheard stretch, its changed words where their time is",
         "Then alpha bravo charlie delta echo now we go.",
         "then x y z now we go",
         {{0, 400},
          {1000, 1400},
          {1500, 1900},
          {2500, 2900},
          {3000, 3400},
          {3400, 3800},
          {3800, 4200}},
         "Then=then | +alpha | bravo~x | charlie~y | +delta | echo~z | now=now | we=we | go.=go",
         "0-400 400-800 1000-1400 1500-1900 1900-2300 2500-2900 3000-3400 3400-3800 3800-4200"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const QStringList tekst = woordenVan(geval.tekst);
        const QStringList fa = woordenVan(geval.fa);
        // The views own no text: they look into the strings of fa, so fa must outlive them and
        // stay unchanged while they are in use.
        const std::vector<QStringView> views(fa.begin(), fa.end());
        // Worked out once and given to both the pairing and the timing, so that both see the same
        // sentence borders.
        const std::vector<bool> einden = zinseinden(tekst);
        // Here the pairing also gets the times and the sentence ends. With the two-argument form
        // the first two cases would have the same input and could not give different groups.
        const std::vector<TKoppelGroep> groepen =
            koppelWoorden(tekst, views, geval.faTijden, einden);
        controleerDekking(groepen, tekst.size(), fa.size());
        EXPECT_EQ(groepenAlsTekst(groepen, tekst, fa), u8(geval.groepen));
        EXPECT_EQ(tijdenAlsTekst(koppelTijden(groepen, geval.faTijden, einden)), u8(geval.tijden));
    }
}

// A sentence the recogniser missed is said at the speaker's pace, measured on the paired
// words: here 400 ms a word, 100 ms between two words of a sentence and 300 ms after a
// comma.
TEST(WoordKoppeling, PlacesAMissedSentenceAtTheSpeakersPace) {
    // The first and last sentences are paired and give the pace: "Hello," to "there." has 300 ms
    // of silence after a comma, "Back" to "now." has 100 ms without one. The middle sentence has
    // no aligned words, so its times can come only from that pace.
    const QStringList tekst = woordenVan("Hello, there. Well, I was away. Back now.");
    const QStringList fa = woordenVan("hello there back now");
    // Nearly 59 seconds lie between the second and third words. The missed sentence must not be
    // stretched over them.
    const std::vector<TWoordTijd> faTijden = {
        {0, 400}, {700, 1100}, {60000, 60400}, {60500, 60900}};
    const std::vector<bool> einden = zinseinden(tekst);
    const std::vector<QStringView> views(fa.begin(), fa.end());
    const std::vector<TKoppelGroep> groepen = koppelWoorden(tekst, views, faTijden, einden);
    // "Well," starts right where "there." ends, at 1100, and lasts 400. Then come 300 ms for its
    // comma, "I" at 1800, and 100 ms before each of "was" at 2300 and "away." at 2800. The fourth
    // argument is what makes the commas known. The call below leaves it out and gets 200 ms
    // between all four words, midway between 300 and 100.
    EXPECT_EQ(tijdenAlsTekst(koppelTijden(groepen, faTijden, einden, tekst)),
              u8("0-400 700-1100 1100-1500 1800-2200 2300-2700 2800-3200 60000-60400 60500-60900"));
    // Without the words' texts no comma is known: every silence within a sentence is alike.
    EXPECT_EQ(tijdenAlsTekst(koppelTijden(groepen, faTijden, einden)),
              u8("0-400 700-1100 1100-1500 1700-2100 2300-2700 2900-3300 60000-60400 60500-60900"));
}

// The data file's lines: both sides cleaned as words are compared, a line per expansion.
TEST(Samentrekkingen, ReadsEachContractionWithItsExpansions) {
    // The text holds the forms the reader has to cope with: a comment line, a comment after an
    // entry, an empty line, spaces or none around "=", a straight and a curly apostrophe, and a
    // line without "=", which gives no entry.
    const QHash<QString, QStringList> gelezen =
        leesSamentrekkingen(u8("# comment\nWe'll = we will # as spoken\n\ncan't = can not\n"
                               "can\u2019t=cannot\nno sign here\n"));
    // Three lines have an "=", but both spellings of "can't" clean to the same key, so two entries
    // remain.
    EXPECT_EQ(gelezen.size(), 2);
    // In a key the apostrophe has become a space and capitals are small: "We'll" is found as "we
    // ll". Looking up the written form would find nothing.
    EXPECT_EQ(gelezen.value(u8("we ll")), QStringList({u8("we will")}));
    // A second line for the same key adds its expansion after the earlier one instead of replacing
    // it, so the order of the lines in the file is kept.
    EXPECT_EQ(gelezen.value(u8("can t")), QStringList({u8("can not"), u8("cannot")}));
    // The English file compiled in.
    EXPECT_EQ(samentrekkingen().value(u8("won t")), QStringList({u8("will not")}));
}

// Both overloads must give equal groups, not merely similar ones. The text has a number spoken as
// five words and an "uh," that the alignment lacks, so the comparison covers more than words that
// match one to one.
TEST(WoordKoppeling, ViewsOfAlignedWordsPairAsAList) {
    const QStringList tekst = woordenVan("Paid 1,250 pounds, uh, today.");
    const QStringList fa = woordenVan("paid one thousand two hundred fifty pounds today");
    const std::vector<QStringView> views(fa.begin(), fa.end());
    EXPECT_EQ(koppelWoorden(tekst, views), koppelWoorden(tekst, fa));
}

// Aligned words that overlap or end before they start: the transcript's times still never
// go back from one word to the next.
TEST(WoordKoppeling, TimesNeverGoBackwards) {
    // The second word starts at 400, within the first, so its start moves up to 500. The third,
    // 800-700, is no usable time. Words two to four then share 500 to 1200: 700 / 3 puts the
    // borders at 733 and 966, rounded down, and the last word ends at 1200.
    const QStringList tekst = woordenVan("One two three four.");
    const QStringList fa = woordenVan("one two three four");
    const std::vector<TWoordTijd> faTijden = {{0, 500}, {400, 900}, {800, 700}, {600, 1200}};
    const std::vector<TWoordTijd> tijden =
        koppelTijden(koppelWoorden(tekst, fa), faTijden, zinseinden(tekst));
    // The third word's aligned time ends before it starts: it shares its neighbours'.
    EXPECT_EQ(tijdenAlsTekst(tijden), u8("0-500 500-733 733-966 966-1200"));
}

// The expected value is what TUitlijnControle makes of the same word, not a fixed text. The two
// cleanings must therefore change together: a new rule in one of them fails here as soon as a word
// in the list shows it.
TEST(WoordKoppeling, CleansWordsAsTheAlignmentCheck) {
    const char* const woorden[] = {
        "hello",     "Hello,",          "\"Well-known\"", "don't", "it\u2019s",
        "...",       "Wait\u2026what?", " -A- ",          "\tTab", "a  b",
        "caf\u00e9", "\u00c9T\u00c9",   "and/or",         "",      "x\x01",
    };
    // One buffer serves all the words, as it would in a caller that cleans many. The result is
    // turned into a QString of its own before the next call gets the same buffer.
    std::u16string buffer;
    for (const char* woord : woorden) {
        SCOPED_TRACE(woord);
        const QString w = QString::fromUtf8(woord);
        EXPECT_EQ(schoonWoordIn(w, buffer).toString(), TUitlijnControle::schoonWoord(w));
    }
}

// An empty list means the word is not read as a number: "007" starts with zeros, "1,25" has a
// group of two digits, "12a" ends in a letter. 999,999,999,999 is still read and 1000000000000,
// one more, is not. A separator also matters: "1250" may be "twelve fifty", "1,250" may not.
TEST(GetalWoorden, ReadsNumbersInDigits) {
    const struct {
        const char* woord;
        std::vector<const char*> uitspraken;
    } gevallen[] = {
        {"1,250",
         {"one thousand two hundred fifty", "twelve hundred fifty",
          "a thousand two hundred fifty"}},
        {"1250",
         {"one thousand two hundred fifty", "twelve fifty", "twelve hundred fifty",
          "a thousand two hundred fifty"}},
        {"2020", {"two thousand twenty", "twenty twenty"}},
        {"1995",
         {"one thousand nine hundred ninety five", "nineteen ninety five",
          "nineteen hundred ninety five", "a thousand nine hundred ninety five"}},
        {"2005", {"two thousand five", "twenty oh five"}},
        {"1900", {"one thousand nine hundred", "nineteen hundred", "a thousand nine hundred"}},
        {"(1,000,000).", {"one million", "a million"}},
        {"999,999,999,999",
         {"nine hundred ninety nine billion nine hundred ninety nine million nine hundred "
          "ninety nine thousand nine hundred ninety nine"}},
        {"0", {"zero"}},
        {"3rd", {"third"}},
        {"21st", {"twenty first"}},
        {"12TH", {"twelfth"}},
        {"40th", {"fortieth"}},
        {"50%", {"fifty percent", "fifty per cent"}},
        {"2.5", {"two point five"}},
        {"hello", {}},
        {"007", {}},
        {"1,25", {}},
        {"12a", {}},
        {"2.5th", {}},
        {"1000000000000", {}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.woord);
        QStringList gekregen;
        // Each pronunciation is a row of separate words. They are joined with spaces only to
        // compare them with the table and to make a failure readable.
        for (const TUitspraak& u : getalUitspraken(QString::fromUtf8(geval.woord))) {
            QStringList woorden;
            for (const QLatin1String w : u)
                woorden << w;
            gekregen << woorden.join(QLatin1Char(' '));
        }
        QStringList verwacht;
        for (const char* u : geval.uitspraken)
            verwacht << u8(u);
        // The lists are compared whole, so an extra, missing or moved pronunciation fails. A new
        // way of reading a number needs its place in each case it applies to.
        EXPECT_EQ(gekregen, verwacht);
    }
}

// The one rule for a number with thousands separators, which reads it in one word and joins
// the words the scraping cut it into.
TEST(GetalWoorden, FindsWhereANumberWithSeparatorsEnds) {
    // The end is the position just past the last digit that belongs to the number. A comma counts
    // only with exactly three digits after it and at most three before the first one: "1,2500"
    // ends at 1, "1234,567" at 4, and "12,345,67" at 6, before its second comma. An end equal to
    // the start means no number begins there, as for "x1,250".
    const struct {
        const char* tekst;
        // Where the reading starts, so that a sign in front can be passed over: "$600,000" is read
        // from 1 and ends at 8.
        qsizetype begin;
        qsizetype einde;
    } gevallen[] = {
        {"1,250", 0, 5},        {"1,250,000.", 0, 9}, {"$600,000", 1, 8}, {"1,2500", 0, 1},
        {"1,25", 0, 1},         {"1234,567", 0, 4},   {"1,250,", 0, 5},   {"12,345,67", 0, 6},
        {"999,999,999", 0, 11}, {"x1,250", 0, 0},     {"2020", 0, 4},     {"1,250x", 0, 5},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.tekst);
        EXPECT_EQ(heelGetalEinde(QString::fromUtf8(geval.tekst), geval.begin), geval.einde);
    }
}

namespace {

// A spoken text and a transcript of it with one word in ten damaged, and for every
// transcript word the aligned word it was spoken as (-1: not spoken).
struct TBeschadigd {
    QStringList tekst;
    QStringList fa;
    // As long as tekst, entry for entry. A word spoken as several aligned words holds the index of
    // the first of them.
    std::vector<qint32> eigenFa;
};

// Builds the two lists side by side, one drawn word at a time, and notes for each transcript word
// where its spoken form landed. A seed fixes the result, so a failure can be repeated. The engine
// keeps its state between calls: a second maak on the same object gives other lists.
class TSchadeMaker {
public:
    explicit TSchadeMaker(quint32 zaad) : motor(zaad) {}

    TBeschadigd maak(int aantalWoorden) {
        TBeschadigd uit;
        for (int k = 0; k < aantalWoorden; ++k) {
            // Sentences are nine drawn words long: k = 0 to 8 is the first, with a capital at 0
            // and a full stop at 8. With 4000 words the last sentence is cut off after four and
            // has no full stop.
            const bool zinsbegin = k % 9 == 0;
            const bool zinseinde = k % 9 == 8;
            // Drawn before the damage is chosen, even when a number then takes the word's place.
            // Adding, dropping or reordering draws changes what every seed produces from that
            // point on.
            QString woord = u8(woordenlijst[trek(std::size(woordenlijst))]);
            // The one place that adds to the transcript, so that tekst and eigenFa stay equally
            // long. The text comes by value because the capital and the full stop belong in the
            // transcript only, while the aligned list gets the plain word. It must not be empty,
            // as its first letter is changed.
            const auto schrijf = [&](QString t, qint32 eigen) {
                if (zinsbegin)
                    t[0] = t[0].toUpper();
                if (zinseinde)
                    t += QLatin1Char('.');
                uit.tekst << t;
                uit.eigenFa.push_back(eigen);
            };
            // The index the next aligned word will get. It has to be read before the cases below
            // add to fa.
            const qint32 hier = static_cast<qint32>(uit.fa.size());
            if (trek(10) != 0) {
                schrijf(woord, hier);
                uit.fa << woord;
                continue;
            }
            switch (trek(6)) {
            case 0: // a corrected word
                schrijf(u8("corrected"), hier);
                uit.fa << woord;
                break;
            case 1: // a word the alignment lacks
                // Nothing goes into fa, so the word has no index of its own, and the next drawn
                // word starts at the same value of hier.
                schrijf(woord, -1);
                break;
            case 2: // a filler before the word
                uit.fa << u8("uh") << woord;
                // The filler took the index hier, so the word itself stands one further.
                schrijf(woord, hier + 1);
                break;
            case 3: // a hyphenated word, split in the alignment
                // "house" becomes "house-time" in the transcript and "house", "time" in the
                // alignment. The index is that of "house".
                schrijf(woord + u8("-time"), hier);
                uit.fa << woord << u8("time");
                break;
            case 4: // a number, spelled out in the alignment
                // One transcript word against six aligned ones. The index points at "one", and the
                // drawn word is not used.
                schrijf(u8("1,250"), hier);
                uit.fa << woordenVan("one thousand two hundred and fifty");
                break;
            default: // a year in digits in the alignment
                // Two transcript words share one aligned word, so both get the same index. Both
                // count as right only when the pairing puts them in the group that holds "1995".
                schrijf(u8("nineteen"), hier);
                schrijf(u8("ninety-five"), hier);
                uit.fa << u8("1995");
                break;
            }
        }
        return uit;
    }

private:
    // A few dozen common words for thousands of draws, so each comes back many times and the
    // pairing cannot lean on words that occur once. "of" is listed twice and so comes up about
    // twice as often.
    static constexpr const char* woordenlijst[] = {
        "the",   "and",   "of",     "to",   "a",      "in",     "that",   "it",     "was",
        "he",    "for",   "on",     "are",  "with",   "as",     "his",    "they",   "be",
        "at",    "one",   "have",   "this", "from",   "by",     "hot",    "word",   "but",
        "what",  "some",  "is",     "you",  "or",     "had",    "of",     "water",  "than",
        "call",  "first", "who",    "may",  "down",   "side",   "been",   "now",    "find",
        "river", "house", "winter", "farm", "mother", "market", "church", "school", "war",
    };

    // Plain arithmetic on the engine's output, which the standard fixes for every library.
    quint32 trek(size_t aantal) { return static_cast<quint32>(motor() % aantal); }

    std::mt19937 motor;
};

// The transcript words paired with the aligned word they were spoken as (or, for a word
// not spoken, with none).
double deelEigenGepaard(const TBeschadigd& b, const std::vector<TKoppelGroep>& groepen) {
    // Counts transcript words, not groups, and does not look at the kind of a group: a word
    // changed to "corrected" is right when it stands against the word it replaced.
    qint64 goed = 0;
    for (const TKoppelGroep& g : groepen) {
        for (qint32 i = g.tekstBegin; i < g.tekstBegin + g.tekstAantal; ++i) {
            const qint32 eigen = b.eigenFa[static_cast<size_t>(i)];
            // A word that was not spoken is right only in a group without aligned words. Another
            // is right when its index lies from faBegin up to, but not including, faBegin +
            // faAantal; with a count of 0 that range is empty, so a spoken word left alone counts
            // as wrong.
            if (eigen < 0 ? g.faAantal == 0 : eigen >= g.faBegin && eigen < g.faBegin + g.faAantal)
                ++goed;
        }
    }
    // Divided by all transcript words, so a word that no group holds lowers the share too. The
    // transcript must have at least one word.
    return static_cast<double>(goed) / static_cast<double>(b.tekst.size());
}

} // namespace

TEST(WoordKoppeling, UndamagedListPairsByPosition) {
    TSchadeMaker maker(7);
    const TBeschadigd b = maker.maak(3000);
    // Only the aligned list is used, against itself, so its fillers, spelled-out numbers and
    // "1995" stand on both sides and are equal words here.
    const QStringList& spraak = b.fa;
    const std::vector<TKoppelGroep> groepen = koppelWoorden(spraak, spraak);
    // An ASSERT, because the loop below is of use only when there is exactly one group per word.
    // Two repeated words taken together, or a number joined into one group, already fail here.
    ASSERT_EQ(groepen.size(), static_cast<size_t>(spraak.size()));
    for (qint32 k = 0; k < static_cast<qint32>(groepen.size()); ++k)
        ASSERT_EQ(groepen[static_cast<size_t>(k)],
                  (TKoppelGroep{k, 1, k, 1, TKoppelSoort::Gelijk}));
}

TEST(WoordKoppeling, DamagedListKeepsWordsOnTheirOwnTime) {
    // Three fixed seeds give three different spreads of damage, and the trace shows which one
    // failed.
    for (const quint32 zaad : {1u, 2u, 3u}) {
        SCOPED_TRACE(zaad);
        TSchadeMaker maker(zaad);
        const TBeschadigd b = maker.maak(4000);
        const std::vector<TKoppelGroep> groepen = koppelWoorden(b.tekst, b.fa);
        controleerDekking(groepen, b.tekst.size(), b.fa.size());
        // About one word in ten is damaged, so a pairing that got only the undamaged words right
        // would reach about 0.9 and fail. The limit leaves room for some damaged words whose place
        // the words alone do not settle.
        EXPECT_GE(deelEigenGepaard(b, groepen), 0.95);
    }
}

// Long stretches: a passage only one side has, far beyond the near search; a transcript
// that stops long before the recording does, its last words changed; and two lists with
// nothing in common, larger than one stretch may be.
TEST(WoordKoppeling, LongStretchesStayInStep) {
    TSchadeMaker maker(11);
    const TBeschadigd b = maker.maak(4000);
    // Another seed but the same word list: the passage is different text made of the same common
    // words, so many of its words also occur around it and can match by chance.
    const QStringList extra = TSchadeMaker(12).maak(2000).fa;

    TBeschadigd faLanger = b;
    // The passage goes into the aligned list only, before aligned word 1000.
    faLanger.fa = b.fa.mid(0, 1000) + extra + b.fa.mid(1000);
    // Aligned words from 1000 on have moved up by the length of the passage, so their indexes move
    // with them: 999 stays and 1000 becomes 1000 + extra.size(). The -1 of a word not spoken is
    // below 1000 and stays as it is.
    for (qint32& eigen : faLanger.eigenFa)
        eigen += eigen >= 1000 ? static_cast<qint32>(extra.size()) : 0;

    TBeschadigd tekstLanger;
    tekstLanger.fa = b.fa;
    // The reverse case, built from the spoken list itself, so the passage is the only difference
    // between the two sides.
    tekstLanger.tekst = b.fa.mid(0, 1000) + extra + b.fa.mid(1000);
    // Words before the passage keep their index, those in it have none, and those after it count
    // back by its length: the first one, at 1000 + extra.size(), belongs to aligned word 1000.
    for (qint32 k = 0; k < static_cast<qint32>(tekstLanger.tekst.size()); ++k)
        tekstLanger.eigenFa.push_back(k < 1000                  ? k
                                      : k < 1000 + extra.size() ? -1
                                                                : k - extra.size());

    TBeschadigd vroegGestopt;
    vroegGestopt.tekst = b.fa.mid(0, 1000);
    // The last ten words match nothing near them, so no equal word at the end of the transcript
    // holds it in place.
    for (qsizetype k = 990; k < 1000; ++k)
        vroegGestopt.tekst[k] = u8("changed");
    vroegGestopt.fa = b.fa.mid(0, 1000);
    // Whole copies of b.fa are added until there are at least 201000 words. The first copy begins
    // at 1000 with the very words the transcript began with, so a pairing that drifts off finds a
    // long equal stretch in the wrong place.
    while (vroegGestopt.fa.size() < 201000)
        vroegGestopt.fa += b.fa;
    for (qint32 k = 0; k < 1000; ++k)
        vroegGestopt.eigenFa.push_back(k);

    // The elements of the list must have one type, so the limit is written 1.0 and not 1. The last
    // case has to be perfect: each of its ten changed words must also stand against its own
    // aligned word, not further on in the long rest.
    for (const auto& [naam, geval, deel] :
         {std::tuple{"aligned passage", faLanger, 0.95},
          std::tuple{"transcript passage", tekstLanger, 0.95},
          std::tuple{"transcript stops early", vroegGestopt, 1.0}}) {
        SCOPED_TRACE(naam);
        const std::vector<TKoppelGroep> groepen = koppelWoorden(geval.tekst, geval.fa);
        controleerDekking(groepen, geval.tekst.size(), geval.fa.size());
        EXPECT_GE(deelEigenGepaard(geval, groepen), deel);
    }

    // As many words as b.fa has, each of them different and none from the word list, so the
    // pairing finds no equal word to hold on to.
    QStringList anders;
    for (qsizetype k = 0; k < b.fa.size(); ++k)
        anders << QStringLiteral("w%1").arg(k);
    const std::vector<TKoppelGroep> groepen = koppelWoorden(anders, b.fa);
    controleerDekking(groepen, anders.size(), b.fa.size());
    // Nothing is the same, and nearly every word is paired with a changed word in order.
    EXPECT_TRUE(std::none_of(groepen.begin(), groepen.end(), [](const TKoppelGroep& g) {
        return g.soort == TKoppelSoort::Gelijk;
    }));
    const auto vervangen = std::count_if(groepen.begin(), groepen.end(), [](const TKoppelGroep& g) {
        return g.soort == TKoppelSoort::Vervangen;
    });
    // Both lists are equally long, so each word could have a partner. For 4000 words the limit
    // lets at most 80 stand alone, which a pairing that gave up on a large stretch and left its
    // words unpaired would exceed.
    EXPECT_GE(static_cast<double>(vervangen), 0.98 * static_cast<double>(anders.size()));
}
