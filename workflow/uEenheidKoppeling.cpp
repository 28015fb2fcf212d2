// Joining the units of text written without spaces into the aligned words they stand for.
#include "workflow/uEenheidKoppeling.h"

#include "model/uLeesCTM.h"
#include "model/uSchrift.h"
#include "workflow/uTabelKolommen.h"
#include "workflow/uWoordKoppeling.h"

namespace {

// One such word is enough: a transcript that mixes scripts goes through the joining as a whole,
// and its other words are then left apart by the pairing and by schrift::lijmt.
bool heeftZonderSpaties(const QStringList& woorden) {
    for (const QString& woord : woorden) {
        if (schrift::heeftZonderSpaties(woord))
            return true;
    }
    return false;
}

// The aligned words cut as the transcript's units are cut, and per piece the aligned word
// it comes from.
struct TStukken {
    std::vector<QStringView> stukken;
    // Runs parallel to stukken: woordVan[k] is the index in faWoorden of the word that stukken[k]
    // was cut from.
    std::vector<qint32> woordVan;
};

TStukken stukkenVan(const std::vector<QStringView>& faWoorden) {
    TStukken uit;
    uit.stukken.reserve(faWoorden.size());
    for (size_t f = 0; f < faWoorden.size(); ++f) {
        const QStringView woord = faWoorden[f];
        std::vector<QStringView> delen;
        if (schrift::heeftZonderSpaties(woord))
            delen = schrift::eenheden(woord, schrift::TEenheden::PerTeken);
        // A word that was not cut, or that yields no units, goes in whole, so each aligned word
        // has at least one piece to pair with.
        if (delen.empty())
            delen.push_back(woord);
        for (const QStringView deel : delen) {
            uit.stukken.push_back(deel);
            uit.woordVan.push_back(static_cast<qint32>(f));
        }
    }
    return uit;
}

// Per unit the aligned word whose character it pairs with, equal or corrected; -1 for none.
std::vector<qint32> faWoordPerEenheid(const QStringList& woorden, const TStukken& fa) {
    std::vector<qint32> uit(static_cast<size_t>(woorden.size()), -1);
    for (const TKoppelGroep& g : koppelWoorden(woorden, fa.stukken)) {
        // A group with nothing on one side pairs nothing, so its units keep the -1 they started
        // with.
        if (g.tekstAantal == 0 || g.faAantal == 0)
            continue;
        // When a group spans several pieces, the aligned word of its first piece counts for all
        // units in the group.
        const qint32 f = fa.woordVan[static_cast<size_t>(g.faBegin)];
        for (qint32 t = g.tekstBegin; t < g.tekstBegin + g.tekstAantal; ++t)
            uit[static_cast<size_t>(t)] = f;
    }
    return uit;
}

} // namespace

QStringList TSamengevoegd::voegSamen(const QStringList& perEenheid) const {
    QStringList uit;
    uit.reserve(woorden.size());
    // Each word runs from its own entry up to the next, so the closing entry ends the last one:
    // with {0, 2, 3} word 0 takes units 0 and 1, and word 1 takes unit 2. Adding 1 to w, rather
    // than subtracting 1 from the unsigned size, keeps an empty vector from wrapping round.
    for (size_t w = 0; w + 1 < eersteEenheid.size(); ++w) {
        QString samen;
        // value() gives an empty text past the end, so a list shorter than the units adds nothing
        // there instead of failing.
        for (qsizetype e = eersteEenheid[w]; e < eersteEenheid[w + 1]; ++e)
            samen += perEenheid.value(e);
        uit.append(samen);
    }
    return uit;
}

// The result holds views, not copies: the text they point into has to outlive it.
std::vector<QStringView> faWoordenVan(const TTekstTabel& woordTabel) {
    std::vector<QStringView> uit;
    uit.reserve(static_cast<size_t>(woordTabel.rowCount()));
    for (int r = 0; r < woordTabel.rowCount(); ++r) {
        const QStringView woord = woordTabel.tekst(r, kolFAWoord);
        if (!isStilte(woord))
            uit.push_back(woord);
    }
    return uit;
}

std::optional<TSamengevoegd> voegEenhedenSamen(const QStringList& woorden,
                                               const QStringList& sprekers,
                                               const std::vector<QStringView>& faWoorden,
                                               bool losseBijBuur) {
    if (!heeftZonderSpaties(woorden))
        return std::nullopt;
    // A label before a unit keeps that unit the first of its word.
    std::vector<bool> labelVoor(static_cast<size_t>(woorden.size()) + 1, false);
    for (const QString& marker : sprekers) {
        bool ok = false;
        const qsizetype n =
            QStringView(marker).left(marker.indexOf(QLatin1Char('|'))).toLongLong(&ok);
        // n may equal the number of units, for a label after the last one; that is why the vector
        // has one entry more.
        if (ok && n >= 0 && n <= woorden.size())
            labelVoor[static_cast<size_t>(n)] = true;
    }
    const std::vector<qint32> faVan = faWoordPerEenheid(woorden, stukkenVan(faWoorden));
    TSamengevoegd uit;
    std::vector<qsizetype> woordVanEenheid(static_cast<size_t>(woorden.size()) + 1, 0);
    qint32 woordFa = -1; // the aligned word of the joined word being made; -1: none yet
    for (qsizetype e = 0; e < woorden.size(); ++e) {
        const size_t i = static_cast<size_t>(e);
        const bool zelfdeFa = faVan[i] >= 0 && faVan[i] == woordFa;
        const bool erbij = zelfdeFa || (losseBijBuur && (faVan[i] < 0 || woordFa < 0));
        // The test on e comes first because uit.woorden is still empty at the first unit and
        // last() needs an element.
        const bool verder = e > 0 && erbij && !labelVoor[i] && !sluitZin(uit.woorden.last()) &&
                            schrift::lijmt(woorden.at(e - 1), woorden.at(e));
        if (verder) {
            uit.woorden.last() += woorden.at(e);
        } else {
            uit.woorden.append(woorden.at(e));
            uit.eersteEenheid.push_back(e);
            woordFa = -1;
        }
        // A word keeps the first aligned word it meets. Take units that are written together and
        // pair with -1, 0, 0, 1: with losseBijBuur the first three become one word, since the
        // loose unit opens it and the second gives it aligned word 0, and the fourth opens the
        // next. Without losseBijBuur the first stays alone.
        woordFa = woordFa < 0 ? faVan[i] : woordFa;
        woordVanEenheid[i] = uit.woorden.size() - 1;
    }
    woordVanEenheid.back() = uit.woorden.size();
    uit.eersteEenheid.push_back(woorden.size());
    for (const QString& marker : sprekers) {
        const qsizetype streep = marker.indexOf(QLatin1Char('|'));
        bool ok = false;
        const qsizetype n = QStringView(marker).left(streep).toLongLong(&ok);
        if (!ok || n < 0 || n > woorden.size()) {
            uit.sprekers.append(marker);
            continue;
        }
        // A labelled unit opens a word, so the new number points exactly at that word: if three
        // units became two words starting at units 0 and 2, "2|label" turns into "1|label".
        uit.sprekers.append(QString::number(woordVanEenheid[static_cast<size_t>(n)]) +
                            marker.mid(streep));
    }
    return uit;
}

std::optional<TSamengevoegd> voegEenhedenSamen(const QStringList& woorden,
                                               const QStringList& sprekers,
                                               const TTekstTabel& woordTabel, bool losseBijBuur) {
    if (!heeftZonderSpaties(woorden))
        return std::nullopt;
    return voegEenhedenSamen(woorden, sprekers, faWoordenVan(woordTabel), losseBijBuur);
}
