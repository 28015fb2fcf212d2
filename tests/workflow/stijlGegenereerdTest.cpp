// Shaping generated jobs to each built-in guide: the check then finds no line too long, no
// cue with too many lines, none too long and no gap too short; no word is lost, changed or
// moved; cues start with their first word, end at sentence ends and carry their turn's voice.
#include "stijlTestHulp.h"

#include "workflow/uBreekRegels.h"

#include <QRegularExpression>
#include <random>

using namespace stijltest;

namespace {

// A word of the cue texts as the job should give it.
struct TVerwachtWoord {
    // The start is kept to compare with the cue that begins with this word, and stem is the voice
    // of the turn, such as "v Guest".
    QString tekst;
    qint64 st = 0;
    QString stem;
};

// rijen is the input with silences, fillers and remarks; woorden lists, in the same order, only
// the words that must come back in the cues.
struct TGegenereerdeJob {
    QVector<TStijlWoord> rijen;
    std::vector<TVerwachtWoord> woorden;
};

// Rows of a recorded conversation: turns of a few sentences, sentences of 2 to 40 words
// with commas, words of 120 to 700 ms mostly following each other closely, longer pauses
// as silence rows, fillers written with "*" and bracketed remarks.
class TJobMaker {
public:
    // One seed gives the same job on each run and platform, because the C++ standard fixes the
    // numbers of std::mt19937. A failure can thus be repeated from the seed in its trace.
    explicit TJobMaker(quint32 zaad) : motor(zaad) {}

    // Sentences are added whole, so the job can hold somewhat more words than asked. Only expected
    // words count towards the number, not silences, fillers or remarks.
    TGegenereerdeJob maak(int aantalWoorden) {
        TGegenereerdeJob job;
        QString stem;
        int zinnenInBeurt = 0;
        int spreker = 0;
        while (static_cast<int>(job.woorden.size()) < aantalWoorden) {
            QString label;
            // The counter starts at 0, so the first sentence gets a label. A draw of 2 gives a
            // turn of three sentences: this one and two more before the counter is at 0 again.
            if (zinnenInBeurt-- <= 0) {
                // The step is 1, 2 or 3 out of four speakers and never a full round, so a new turn
                // is always another speaker.
                spreker = (spreker + 1 + tussen(0, 2)) % 4;
                label = QStringLiteral("[Speaker: SP_%1 - %2]")
                            .arg(spreker)
                            .arg(QLatin1String(namen[spreker]));
                // stem outlives this block: later sentences of the turn have an empty label but
                // must still get this voice.
                stem = QStringLiteral("v ") + QLatin1String(namen[spreker]);
                zinnenInBeurt = tussen(0, 5);
            }
            maakZin(job, label, stem);
            stilte(job, tussen(150, 1500));
        }
        return job;
    }

private:
    int tussen(int laagste, int hoogste) {
        // Both ends are included, and hoogste may not be below laagste. Taking the remainder gives
        // the same draws with each standard library, which std::uniform_int_distribution does not
        // promise.
        return laagste + static_cast<int>(motor() % static_cast<quint32>(hoogste - laagste + 1));
    }
    bool kans(int procent) { return tussen(1, 100) <= procent; }

    void stilte(TGegenereerdeJob& job, int duur) {
        TStijlWoord rij;
        rij.st = tijd;
        rij.et = tijd + duur;
        rij.tekst = QStringLiteral("SIL");
        rij.stilte = true;
        job.rijen.append(rij);
        tijd += duur;
    }

    void spreek(TGegenereerdeJob& job, const QString& tekst, QString& label, bool verwacht,
                const QString& stem) {
        TStijlWoord rij;
        rij.st = tijd;
        // Longer words take longer: "the" gets 120 + 135 = 255 ms plus at most 80, while
        // "responsibility" would reach 750 and is held at 700.
        rij.et = tijd + qMin(700, 120 + 45 * static_cast<int>(tekst.size()) + tussen(0, 80));
        rij.tekst = tekst;
        rij.spreker = label;
        // label is the caller's variable, so clearing it leaves the label on the sentence's first
        // row only. That row may be a filler which is left out of the cues, and the voice must
        // then still reach the first real word.
        label.clear();
        job.rijen.append(rij);
        if (verwacht)
            job.woorden.push_back({tekst, rij.st, stem});
        tijd = rij.et;
        // Of 100 pauses about 70 are at most 30 ms, 22 are 50 to 300 ms without a row of their
        // own, and 8 become a silence row.
        const int pauze = tussen(1, 100);
        if (pauze <= 70)
            tijd += tussen(0, 30);
        else if (pauze <= 92)
            tijd += tussen(50, 300);
        else
            stilte(job, tussen(350, 2000));
    }

    // label is a copy here, shared by the rows of this sentence and used up by the first.
    void maakZin(TGegenereerdeJob& job, QString label, const QString& stem) {
        // About one sentence in seven is long, so that it has to be divided over several cues.
        const int lengte = kans(15) ? tussen(20, 40) : tussen(2, 14);
        for (int w = 0; w < lengte; ++w) {
            if (kans(3))
                spreek(job, kans(50) ? QStringLiteral("*uh") : QStringLiteral("*um"), label, false,
                       stem);
            if (kans(2))
                spreek(job, QStringLiteral("[laughs]"), label, false, stem);
            QString woord = QLatin1String(woordenlijst[motor() % std::size(woordenlijst)]);
            if (w == 0)
                woord[0] = woord[0].toUpper();
            // The last word always gets a closing mark and never a comma, so each sentence has an
            // end that the shaping can find.
            if (w + 1 == lengte)
                woord += QLatin1Char(".?!"[tussen(0, 2)]);
            else if (kans(8))
                woord += QLatin1Char(',');
            spreek(job, woord, label, true, stem);
        }
    }

    // The blank and the full stop in some names check that the voice keeps the whole name.
    static constexpr const char* namen[] = {"Host", "Guest", "Anna Berg", "Dr. Who"};
    // "Mr." has a full stop that ends no sentence, and "responsibility", with 14 letters, is too
    // long for a line of 13.
    static constexpr const char* woordenlijst[] = {
        "the",
        "a",
        "an",
        "this",
        "my",
        "our",
        "old",
        "new",
        "big",
        "small",
        "good",
        "I",
        "you",
        "he",
        "she",
        "we",
        "they",
        "it",
        "is",
        "are",
        "was",
        "will",
        "can",
        "not",
        "never",
        "and",
        "but",
        "because",
        "when",
        "if",
        "so",
        "of",
        "in",
        "on",
        "at",
        "to",
        "for",
        "with",
        "about",
        "after",
        "house",
        "river",
        "morning",
        "people",
        "question",
        "answer",
        "time",
        "station",
        "street",
        "John",
        "Smith",
        "Mary",
        "Jones",
        "went",
        "saw",
        "think",
        "know",
        "said",
        "told",
        "walked",
        "talked",
        "remember",
        "happened",
        "really",
        "probably",
        "yesterday",
        "tomorrow",
        "there",
        "here",
        "home",
        "everything",
        "together",
        "beautiful",
        "important",
        "government",
        "interesting",
        "unfortunately",
        "responsibility",
        "Mr.",
        "don't",
        "it's",
        "OK",
        "yes",
    };

    std::mt19937 motor;
    // The clock in milliseconds that each row starts from. It only moves forward, so rows never
    // overlap.
    qint64 tijd = 0;
};

QStringList woordenVan(const QVector<TCue>& cues) {
    QStringList uit;
    // The text is copied because replace changes the string itself. A double blank or an empty
    // line would give an empty word here and so fail the comparison with the job.
    for (const TCue& c : cues)
        uit += QString(c.T).replace(QLatin1Char('|'), QLatin1Char(' ')).split(QLatin1Char(' '));
    return uit;
}

} // namespace

// The words are first compared as one list, then the cues are walked in step with the job to check
// start, voice and sentence ends.
TEST(StijlGegenereerd, ShapedJobsMeetTheGuidesLayoutLengthAndGapAndKeepEveryWord) {
    const TBreekRegels& regels = TBreekRegels::standaard();
    for (const quint32 zaad : {1u, 20240611u}) {
        const TGegenereerdeJob job = TJobMaker(zaad).maak(3000);
        QStringList verwacht;
        for (const TVerwachtWoord& w : job.woorden)
            verwacht.append(w.tekst);
        for (const TStijlGids& gids : ingebouwdeGidsen()) {
            SCOPED_TRACE(gids.naam.toStdString() + " seed " + std::to_string(zaad));
            const QVector<TCue> cues = vormNaarGids(job.rijen, gids);
            const TStijlControle controle = controleerStijl(cues, gids);
            for (const TStijlBreuk& b : controle.breuken) {
                // A word longer than a line (English words against the Japanese guide's 13
                // characters) stands alone on its line.
                const auto alleenLangeWoorden = [&gids](const QString& tekst) {
                    // A line over the limit is excused only if it holds no blank, as a single word
                    // cannot be divided. One long line with a blank is enough to refuse the cue.
                    for (const QString& regel : tekst.split(QLatin1Char('|')))
                        if (tekensOpScherm(regel) > gids.tekensPerRegel &&
                            regel.contains(QLatin1Char(' ')))
                            return false;
                    return true;
                };
                // Reading speed and shortest duration depend on how fast the words were spoken, so
                // breaks of those are let through. Line count, longest duration and gap have no
                // such excuse.
                const bool mag =
                    b.regel == TStijlRegel::TekensPerSeconde ||
                    b.regel == TStijlRegel::WoordenPerMinuut || b.regel == TStijlRegel::MinDuur ||
                    (b.regel == TStijlRegel::RegelLengte && alleenLangeWoorden(cues[b.cue].T));
                EXPECT_TRUE(mag) << TStijlControle::regelNaam(b.regel).toStdString() << " cue "
                                 << b.cue + 1 << ": " << cues[b.cue].T.toStdString();
            }

            // The walk below finds each cue's words by counting, so it makes sense only if both
            // lists are equal, and it could otherwise run past the end of job.woorden.
            ASSERT_EQ(woordenVan(cues), verwacht);
            size_t w = 0;
            for (const TCue& c : cues) {
                const TVerwachtWoord& eerste = job.woorden[w];
                EXPECT_EQ(c.st, eerste.st) << c.T.toStdString();
                EXPECT_EQ(c.sp, eerste.stem) << c.T.toStdString();
                const qsizetype n = woordenVan({c}).size();
                // The last word is left out of the check: a sentence end is allowed there but not
                // required, since a long sentence runs on into the next cue.
                for (qsizetype k = 0; k + 1 < n; ++k)
                    EXPECT_FALSE(regels.isZinseinde(job.woorden[w + k].tekst)) << c.T.toStdString();
                w += static_cast<size_t>(n);
            }
            // This guards against a result that passes by putting everything in a few cues.
            EXPECT_GT(cues.size(), 300);
        }
    }
}

// The normal shaping passes over choices it need not weigh. With alleKeuzes it weighs them all,
// and both must give the same cues, so a shortcut that drops the best choice shows up here.
TEST(StijlGegenereerd, ShapingWeighsFewerCutsAndLinesAndChoosesAsWhenWeighingAll) {
    const auto gidsVan = [](int tekens, int regels, qint64 maxDuur) {
        TStijlGids g = maatwerkGids();
        g.tekensPerRegel = tekens;
        g.regelsPerCue = regels;
        g.maxDuurMs = maxDuur;
        return g;
    };
    QVector<TStijlGids> gidsen = ingebouwdeGidsen();
    // Large layouts, up to 20 lines of 1000 characters, leave far more ways to divide the text
    // than the built-in guides do.
    gidsen += {gidsVan(60, 3, 0), gidsVan(100, 5, 0), gidsVan(30, 4, 0), gidsVan(200, 8, 7000),
               gidsVan(1000, 20, 0)};
    for (const quint32 zaad : {7u, 20240611u}) {
        const QVector<TStijlWoord> rijen = TJobMaker(zaad).maak(400).rijen;
        // The same words without a sentence end, comma or speaker label: one long sentence.
        QVector<TStijlWoord> zonderLeestekens = rijen.mid(0, 250);
        for (TStijlWoord& w : zonderLeestekens) {
            // This also takes the full stop from "Mr.", so no mark is left to steer the cuts.
            w.tekst.remove(QRegularExpression(QStringLiteral("[.?!,]")));
            w.spreker.clear();
        }
        for (const TStijlGids& g : gidsen) {
            // Without std::as_const the two pointers would differ in type, and the braced list
            // would not compile.
            for (const QVector<TStijlWoord>* woorden : {&rijen, &std::as_const(zonderLeestekens)}) {
                SCOPED_TRACE(QStringLiteral("%1 x %2, %3 ms, seed %4, %5 rows")
                                 .arg(g.tekensPerRegel)
                                 .arg(g.regelsPerCue)
                                 .arg(g.maxDuurMs)
                                 .arg(zaad)
                                 .arg(woorden->size())
                                 .toStdString());
                TStijlVormOpties alles;
                alles.alleKeuzes = true;
                EXPECT_EQ(beschrijf(vormNaarGids(*woorden, g)),
                          beschrijf(vormNaarGids(*woorden, g, alles)));
            }
        }
    }
}
