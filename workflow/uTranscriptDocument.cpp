// The transcript document: header, speaker turns and time headings.
#include "workflow/uTranscriptDocument.h"

#include "model/defWaves.h"
#include "model/uTekst.h"

#include <QHash>
#include <deque>

namespace {

// Every marker line starts with "["; most lines are text and are told apart by their first
// character without a comparison call.
bool begintMetHaak(const QString& r) {
    return !r.isEmpty() && r.front() == QLatin1Char('[');
}

bool isEindTijdRegel(const QString& r) {
    return begintMetHaak(r) && r.startsWith(QLatin1String("[EndTime:"));
}
bool isSprekerRegel(const QString& r) {
    return begintMetHaak(r) && r.startsWith(QLatin1String("[Speaker: SP_"));
}
bool isTijdRegel(const QString& r) {
    return begintMetHaak(r) && r.startsWith(QLatin1String("[StartTime:"));
}
bool isHaakRegel(const QString& r) {
    return begintMetHaak(r);
}

// A line past the last one counts as an empty line.
const QString& regelNa(const QStringList& regels, qsizetype i) {
    static const QString leeg;
    return i + 1 < regels.size() ? regels.at(i + 1) : leeg;
}

void verwijderLegeRegels(QStringList& regels) {
    regels.removeIf([](const QString& r) { return r.isEmpty(); });
}

// End times go; of adjacent labels the last stays; a label repeated before another
// speaker's label is dropped, so consecutive turns of one speaker merge.
void pas1EindTijdenEnHerhaaldeSprekers(QStringList& regels) {
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (isEindTijdRegel(regels[i])) {
            regels[i].clear();
        } else if (isSprekerRegel(regels[i]) && isSprekerRegel(regelNa(regels, i))) {
            regels[i].clear();
        } else if (isSprekerRegel(regels[i])) {
            // Equal labels met before another speaker's label are emptied, so no later
            // position starts a search inside this stretch: the pass stays linear.
            for (qsizetype j = i + 1; j < regels.size(); ++j) {
                if (!isSprekerRegel(regels[j]))
                    continue;
                if (regels[j] != regels[i])
                    break;
                regels[j].clear();
            }
        }
    }
}

// One time line per turn: later time lines are emptied up to the next bracket line.
void pas2EenTijdPerBeurt(QStringList& regels) {
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (!isTijdRegel(regels[i]))
            continue;
        for (qsizetype j = i + 1; j < regels.size(); ++j) {
            if (isTijdRegel(regels[j]))
                regels[j].clear();
            if (isHaakRegel(regels[j]))
                break;
        }
    }
}

// A time line travels down until the line after it is a label or it is the last line.
void pas4TijdenNaarVolgendeSpreker(QStringList& regels) {
    for (qsizetype i = 0; i + 1 < regels.size(); ++i) {
        if (isTijdRegel(regels[i]) && !isSprekerRegel(regels[i + 1]))
            regels.swapItemsAt(i, i + 1);
    }
}

// Each label empties the time line in front of the next equal label that has one.
// Searched per label text in one forward pass instead of scanning on from every label.
void pas5TijdVoorTerugkerendeSpreker(QStringList& regels) {
    QHash<QString, std::deque<qsizetype>> doelen;
    for (qsizetype j = 1; j < regels.size(); ++j) {
        if (isSprekerRegel(regels[j]) && isTijdRegel(regels[j - 1]))
            doelen[regels[j]].push_back(j);
    }
    for (qsizetype i = 0; i + 1 < regels.size(); ++i) {
        if (!isSprekerRegel(regels[i]))
            continue;
        auto gevonden = doelen.find(regels[i]);
        if (gevonden == doelen.end())
            continue;
        std::deque<qsizetype>& posities = gevonden.value();
        while (!posities.empty() && posities.front() <= i)
            posities.pop_front();
        if (posities.empty())
            continue;
        regels[posities.front() - 1].clear();
        posities.pop_front();
    }
}

// Runs of consecutive text lines become one line, joined by single spaces.
void pas7VoegTekstregelsSamen(QStringList& regels) {
    QStringList samengevoegd;
    samengevoegd.reserve(regels.size());
    bool vorigeWasTekst = false;
    for (const QString& r : regels) {
        const bool isTekst = !isHaakRegel(r);
        if (isTekst && vorigeWasTekst) {
            QString& regel = samengevoegd.last();
            regel += QLatin1Char(' ');
            regel += r;
        } else
            samengevoegd.append(r);
        vorigeWasTekst = isTekst;
    }
    regels.swap(samengevoegd);
}

} // namespace

void schoonDocumentRegels(QStringList& regels) {
    pas1EindTijdenEnHerhaaldeSprekers(regels);
    pas2EenTijdPerBeurt(regels);
    verwijderLegeRegels(regels);
    pas4TijdenNaarVolgendeSpreker(regels);
    pas5TijdVoorTerugkerendeSpreker(regels);
    verwijderLegeRegels(regels);
    pas7VoegTekstregelsSamen(regels);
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
    return tekst::trim(tijdTekst(ms).left(8));
}

void schrijfDocument(const QString& fnWord, const QStringList& schoneRegels,
                     QStringList& document) {
    document << QStringLiteral("Interview ") + tekst::extractFileName(fnWord) << QString()
             << QStringLiteral("Metadata") << QStringLiteral("[Please add here relevant Metadata]")
             << QString() << QStringLiteral("Transcript") << QString();
    document.reserve(document.size() + schoneRegels.size());
    QString spreker;
    for (const QString& regel : schoneRegels) {
        if (isTijdRegel(regel)) {
            document.append(QLatin1Char('\t') + tijdKop(regel));
            spreker.clear();
        } else if (isSprekerRegel(regel)) {
            spreker = sprekerNaam(regel);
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
