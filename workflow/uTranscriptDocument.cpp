// The transcript document: header, speaker turns and time headings.
#include "workflow/uTranscriptDocument.h"

#include "model/EQuillometer.h"
#include "model/defWaves.h"
#include "model/uLeesFile.h"
#include "model/uSchrift.h"
#include "model/uTekst.h"
#include "workflow/uTranscriptScraper.h"

#include <QHash>
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace {

// Every marker line starts with "["; most lines are text and are told apart by their first
// character without a comparison call.
bool begintMetHaak(const QString& r) {
    return !r.isEmpty() && r.front() == QLatin1Char('[');
}

// What a line is, as the passes below ask it. The prefixes exclude each other.
enum class TSoort : unsigned char { Leeg, Tekst, Haak, EindTijd, Spreker, Tijd };

TSoort soortVan(const QString& r) {
    if (r.isEmpty())
        return TSoort::Leeg;
    if (!begintMetHaak(r))
        return TSoort::Tekst;
    if (r.startsWith(QLatin1String("[EndTime:")))
        return TSoort::EindTijd;
    if (r.startsWith(QLatin1String("[Speaker: SP_")))
        return TSoort::Spreker;
    if (r.startsWith(QLatin1String("[StartTime:")))
        return TSoort::Tijd;
    return TSoort::Haak;
}

bool isHaak(TSoort s) {
    return s != TSoort::Leeg && s != TSoort::Tekst;
}

// The working lines with what each one is. The passes walk the small array of kinds and
// touch a line's text only to compare labels: a transcript of many hours is far larger than
// the processor's caches, and is not walked again for every pass. The lines themselves are
// only read; emptying, moving and removing a line happen to its entry here, and the
// joined result is built from what is left.
class TWerkRegels {
public:
    explicit TWerkRegels(const QStringList& regels) : bron(regels) {
        plekken.reserve(static_cast<size_t>(regels.size()));
        soorten.reserve(static_cast<size_t>(regels.size()));
        for (qsizetype i = 0; i < regels.size(); ++i) {
            plekken.push_back(i);
            soorten.push_back(soortVan(regels.at(i)));
        }
    }
    qsizetype size() const { return static_cast<qsizetype>(soorten.size()); }
    // Where a working line stands in the lines the cleaning started from.
    qsizetype bronPlek(qsizetype i) const { return plekken[static_cast<size_t>(i)]; }
    // A line past the last one counts as an empty line.
    TSoort soort(qsizetype i) const {
        return i < size() ? soorten[static_cast<size_t>(i)] : TSoort::Leeg;
    }
    // The text of a line that has not been emptied.
    const QString& tekst(qsizetype i) const { return bron.at(plekken[static_cast<size_t>(i)]); }
    void maakLeeg(qsizetype i) { soorten[static_cast<size_t>(i)] = TSoort::Leeg; }
    void wissel(qsizetype i, qsizetype j) {
        std::swap(plekken[static_cast<size_t>(i)], plekken[static_cast<size_t>(j)]);
        std::swap(soorten[static_cast<size_t>(i)], soorten[static_cast<size_t>(j)]);
    }
    void verwijderLegeRegels() {
        size_t blijft = 0;
        for (size_t i = 0; i < soorten.size(); ++i) {
            if (soorten[i] == TSoort::Leeg)
                continue;
            plekken[blijft] = plekken[i];
            soorten[blijft] = soorten[i];
            ++blijft;
        }
        plekken.resize(blijft);
        soorten.resize(blijft);
    }

private:
    const QStringList& bron;
    std::vector<qsizetype> plekken; // where each working line stands in bron
    std::vector<TSoort> soorten;
};

// End times go; of adjacent labels the last stays; a label repeated before another
// speaker's label is dropped, so consecutive turns of one speaker merge.
void pas1EindTijdenEnHerhaaldeSprekers(TWerkRegels& regels) {
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (regels.soort(i) == TSoort::EindTijd) {
            regels.maakLeeg(i);
        } else if (regels.soort(i) == TSoort::Spreker && regels.soort(i + 1) == TSoort::Spreker) {
            regels.maakLeeg(i);
        } else if (regels.soort(i) == TSoort::Spreker) {
            // Equal labels met before another speaker's label are emptied, so no later
            // position starts a search inside this stretch: the pass stays linear.
            for (qsizetype j = i + 1; j < regels.size(); ++j) {
                if (regels.soort(j) != TSoort::Spreker)
                    continue;
                if (regels.tekst(j) != regels.tekst(i))
                    break;
                regels.maakLeeg(j);
            }
        }
    }
}

// One time line per turn: later time lines are emptied up to the next bracket line.
void pas2EenTijdPerBeurt(TWerkRegels& regels) {
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (regels.soort(i) != TSoort::Tijd)
            continue;
        for (qsizetype j = i + 1; j < regels.size(); ++j) {
            if (regels.soort(j) == TSoort::Tijd)
                regels.maakLeeg(j);
            if (isHaak(regels.soort(j)))
                break;
        }
    }
}

// A time line travels down until the line after it is a label or it is the last line.
void pas4TijdenNaarVolgendeSpreker(TWerkRegels& regels) {
    for (qsizetype i = 0; i + 1 < regels.size(); ++i) {
        if (regels.soort(i) == TSoort::Tijd && regels.soort(i + 1) != TSoort::Spreker)
            regels.wissel(i, i + 1);
    }
}

// Each label empties the time line in front of the next equal label that has one.
// Searched per label text in one forward pass instead of scanning on from every label.
void pas5TijdVoorTerugkerendeSpreker(TWerkRegels& regels) {
    QHash<QString, std::deque<qsizetype>> doelen;
    for (qsizetype j = 1; j < regels.size(); ++j) {
        if (regels.soort(j) == TSoort::Spreker && regels.soort(j - 1) == TSoort::Tijd)
            doelen[regels.tekst(j)].push_back(j);
    }
    for (qsizetype i = 0; i + 1 < regels.size(); ++i) {
        if (regels.soort(i) != TSoort::Spreker)
            continue;
        auto gevonden = doelen.find(regels.tekst(i));
        if (gevonden == doelen.end())
            continue;
        std::deque<qsizetype>& posities = gevonden.value();
        while (!posities.empty() && posities.front() <= i)
            posities.pop_front();
        if (posities.empty())
            continue;
        regels.maakLeeg(posities.front() - 1);
        posities.pop_front();
    }
}

// Runs of consecutive text lines become one line, joined by single spaces; each joined line
// is made at its full length at once.
QStringList pas7VoegTekstregelsSamen(const TWerkRegels& regels,
                                     std::vector<qsizetype>& regelNummers) {
    QStringList samengevoegd;
    samengevoegd.reserve(regels.size());
    regelNummers.clear();
    qsizetype i = 0;
    while (i < regels.size()) {
        qsizetype einde = i + 1;
        if (!isHaak(regels.soort(i))) {
            while (einde < regels.size() && !isHaak(regels.soort(einde)))
                ++einde;
        }
        regelNummers.push_back(regels.bronPlek(i) + 1);
        if (einde == i + 1) {
            samengevoegd.append(regels.tekst(i));
        } else {
            qsizetype lengte = einde - i - 1;
            for (qsizetype j = i; j < einde; ++j)
                lengte += regels.tekst(j).size();
            QString regel;
            regel.reserve(lengte);
            regel += regels.tekst(i);
            for (qsizetype j = i + 1; j < einde; ++j) {
                // Lines of text written without spaces join as that text is written.
                if (!schrift::lijmt(regel, regels.tekst(j)))
                    regel += QLatin1Char(' ');
                regel += regels.tekst(j);
            }
            samengevoegd.append(regel);
        }
        i = einde;
    }
    return samengevoegd;
}

// tijdKop, with the transcript's path and the line's number in front of a failure's message
// when the line's number is known.
QString tijdKopVanRegel(const QString& regel, const QString& bronPad,
                        const std::vector<qsizetype>& regelNummers, qsizetype i) {
    if (bronPad.isEmpty() || static_cast<size_t>(i) >= regelNummers.size())
        return tijdKop(regel);
    try {
        return tijdKop(regel);
    } catch (const EQuillometer& fout) {
        gooiLeesFout(bronPad, regelNummers[static_cast<size_t>(i)], fout.message());
    }
}

// A label line with text after its "]" becomes two lines, the label and that text, so the
// passes treat the text as the turn's text. Gives false, and touches nothing, when no line
// holds such text; else the split lines and for each the index of the line it comes from.
bool splitsLabelRegels(const QStringList& regels, QStringList& gesplitst,
                       std::vector<qsizetype>& herkomst) {
    const auto metTekst = [](const QString& r) {
        const TSoort soort = soortVan(r);
        return (soort == TSoort::EindTijd || soort == TSoort::Spreker || soort == TSoort::Tijd) &&
               labelEinde(r) < r.size();
    };
    if (std::none_of(regels.begin(), regels.end(), metTekst))
        return false;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        // The text after a label may begin with another label.
        QString r = regels.at(i);
        while (metTekst(r)) {
            const qsizetype einde = labelEinde(r);
            gesplitst.append(r.left(einde));
            herkomst.push_back(i);
            r = tekst::trim(r.mid(einde));
        }
        gesplitst.append(r);
        herkomst.push_back(i);
    }
    return true;
}

} // namespace

void schoonDocumentRegels(QStringList& regels) {
    std::vector<qsizetype> regelNummers;
    schoonDocumentRegels(regels, regelNummers);
}

void schoonDocumentRegels(QStringList& regels, std::vector<qsizetype>& regelNummers) {
    QStringList gesplitst;
    std::vector<qsizetype> herkomst;
    if (splitsLabelRegels(regels, gesplitst, herkomst))
        regels.swap(gesplitst);
    TWerkRegels werk(regels);
    pas1EindTijdenEnHerhaaldeSprekers(werk);
    pas2EenTijdPerBeurt(werk);
    werk.verwijderLegeRegels();
    pas4TijdenNaarVolgendeSpreker(werk);
    pas5TijdVoorTerugkerendeSpreker(werk);
    werk.verwijderLegeRegels();
    QStringList schoon = pas7VoegTekstregelsSamen(werk, regelNummers);
    regels.swap(schoon);
    // The numbers name the lines of the file, not of the split copy.
    if (!herkomst.empty()) {
        for (qsizetype& nummer : regelNummers)
            nummer = herkomst[static_cast<size_t>(nummer - 1)] + 1;
    }
}

QString sprekerNaam(const QString& sprekerRegel) {
    // Behind " - " stands the name, whatever the length of the number before it.
    const int streep = tekst::pos(QStringLiteral(" - "), sprekerRegel);
    QString naam =
        streep > 0 ? tekst::copyFrom(sprekerRegel, streep + 3) : tekst::copyFrom(sprekerRegel, 17);
    naam = tekst::trim(naam);
    naam.chop(1);
    return tekst::trim(naam);
}

QString tijdKop(const QString& tijdRegel) {
    QString waarde =
        tekst::trim(tekst::copyFrom(tijdRegel, tekst::pos(QStringLiteral(":"), tijdRegel) + 1));
    waarde.chop(3);
    const qint32 ms = tekst::strToInt(tekst::trim(waarde));
    // The time text without its milliseconds (",zzz"), dropped rather than rounded.
    return tekst::trim(tijdTekst(ms).chopped(4));
}

void schrijfDocument(const QString& fnWord, const QStringList& schoneRegels,
                     QStringList& document) {
    schrijfDocument(fnWord, schoneRegels, document, QString(), {});
}

void schrijfDocument(const QString& fnWord, const QStringList& schoneRegels, QStringList& document,
                     const QString& bronPad, const std::vector<qsizetype>& regelNummers) {
    document << QStringLiteral("Interview ") + tekst::extractFileName(fnWord) << QString()
             << QStringLiteral("Metadata") << QStringLiteral("[Please add here relevant Metadata]")
             << QString() << QStringLiteral("Transcript") << QString();
    document.reserve(document.size() + schoneRegels.size());
    QString spreker;
    // The turns of an interview take turns between a few labels: each label's name is
    // worked out once, not once per turn.
    QHash<QString, QString> namen;
    for (qsizetype i = 0; i < schoneRegels.size(); ++i) {
        const QString& regel = schoneRegels.at(i);
        const TSoort soort = soortVan(regel);
        if (soort == TSoort::Tijd) {
            document.append(QLatin1Char('\t') + tijdKopVanRegel(regel, bronPad, regelNummers, i));
            spreker.clear();
        } else if (soort == TSoort::Spreker) {
            auto naam = namen.find(regel);
            if (naam == namen.end())
                naam = namen.insert(regel, sprekerNaam(regel));
            spreker = naam.value();
        } else {
            QString tekstRegel;
            tekstRegel.reserve(spreker.size() + 1 + regel.size());
            tekstRegel += spreker;
            tekstRegel += QLatin1Char('\t');
            tekstRegel += regel;
            document.append(tekstRegel);
            spreker.clear();
        }
    }
}
