// The cue list as an IMSC 1.1 Text Profile or EBU-TT-D document.
#include "model/uTtml.h"

#include "model/uCueTekst.h"
#include "model/uTekst.h"

#include <QHash>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString ttNs = QStringLiteral("http://www.w3.org/ns/ttml");
const QString ttpNs = QStringLiteral("http://www.w3.org/ns/ttml#parameter");
const QString ttsNs = QStringLiteral("http://www.w3.org/ns/ttml#styling");
const QString ttmNs = QStringLiteral("http://www.w3.org/ns/ttml#metadata");
const QString ebuttmNs = QStringLiteral("urn:ebu:tt:metadata");

const QString imscProfiel = QStringLiteral("http://www.w3.org/ns/ttml/profile/imsc1.1/text");
// EBU-TT-D 1.0.1 (EBU Tech 3380, 2018).
const QString ebuTtDStandaard = QStringLiteral("urn:ebu:tt:distribution:2018-04");

// Characters XML 1.0 cannot carry (control characters other than tab, line feed and carriage
// return; halves of surrogate pairs that stand alone; U+FFFE and U+FFFF) would make the whole
// document unreadable: each becomes U+FFFD.
QString xmlTekst(QStringView s) {
    QString uit;
    uit.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            uit += c;
            uit += s.at(++i);
        } else if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || c.isSurrogate() ||
                   u == 0xFFFE || u == 0xFFFF) {
            uit += QChar(QChar::ReplacementCharacter);
        } else {
            uit += c;
        }
    }
    return uit;
}

// A piece of a line in one style.
struct TStuk {
    QString tekst;
    bool cursief = false;
    bool vet = false;
    bool onderstreept = false;
};

// A cue's text as lines of styled pieces: "|" breaks a line, the paired tags of SRT markup
// (when asked) switch a style on and off, and lines without visible text are left out.
class TCueRegels {
public:
    TCueRegels(const QString& tekst, bool srtOpmaak) {
        const std::vector<qsizetype> tags =
            srtOpmaak ? gepaardeOpmaakTags(tekst) : std::vector<qsizetype>();
        auto volgendeTag = tags.cbegin();
        TStuk stijl;
        regels.emplace_back();
        // The text between marks and tags is taken in one piece.
        qsizetype begin = 0;
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            const bool tag = volgendeTag != tags.cend() && *volgendeTag == i;
            if (!tag && !cuetekst::isRegelMerk(tekst.at(i)))
                continue;
            stijl.tekst = tekst.mid(begin, i - begin);
            sluitStuk(stijl);
            if (tag) {
                const bool aan = tekst.at(i + 1) != QLatin1Char('/');
                const QChar letter = tekst.at(aan ? i + 1 : i + 2);
                (letter == QLatin1Char('i')   ? stijl.cursief
                 : letter == QLatin1Char('b') ? stijl.vet
                                              : stijl.onderstreept) = aan;
                i = tekst.indexOf(QLatin1Char('>'), i);
                ++volgendeTag;
            } else {
                regels.emplace_back();
            }
            begin = i + 1;
        }
        stijl.tekst = tekst.mid(begin);
        sluitStuk(stijl);
        for (std::vector<TStuk>& regel : regels)
            trimRegel(regel);
        regels.erase(std::remove_if(regels.begin(), regels.end(),
                                    [](const std::vector<TStuk>& r) { return r.empty(); }),
                     regels.end());
    }

    std::vector<std::vector<TStuk>> regels;

private:
    // Spaces at a line's ends are not shown: they go, and with them the pieces they fill.
    static void trimRegel(std::vector<TStuk>& regel) {
        while (!regel.empty()) {
            QString& begin = regel.front().tekst;
            while (!begin.isEmpty() && tekst::isWitruimte(begin.front()))
                begin.remove(0, 1);
            if (!begin.isEmpty())
                break;
            regel.erase(regel.begin());
        }
        while (!regel.empty()) {
            QString& einde = regel.back().tekst;
            while (!einde.isEmpty() && tekst::isWitruimte(einde.back()))
                einde.chop(1);
            if (!einde.isEmpty())
                break;
            regel.pop_back();
        }
    }

    void sluitStuk(TStuk& stijl) {
        if (!stijl.tekst.isEmpty())
            regels.back().push_back(stijl);
        stijl.tekst.clear();
    }
};

// "v Host" gives the agent "Host"; any other label is the name as it stands.
QString agentNaam(const QString& sp) {
    return tekst::trim(sp.startsWith(QLatin1String("v ")) ? sp.mid(2) : sp);
}

// A cue with text to show, its agent (empty for none) and its lines.
struct TZichtbareCue {
    const TCue* cue;
    QString agent;
    TCueRegels regels;
};

class TTtmlSchrijver {
public:
    explicit TTtmlSchrijver(const TTtmlOpties& opties)
        : xml(&uit), opties(opties), ebu(opties.soort == TTtmlSoort::EbuTtD) {}

    QByteArray document(const QVector<TCue>& cues, qint32 aantal) {
        // A cue list names a speaker on the cue where the turn begins: the cues after it are
        // the same speaker's until the next one is named.
        std::vector<TZichtbareCue> zichtbaar;
        const QString* spreker = &geenSpreker;
        for (qint32 i = 0; i < aantal; ++i) {
            const TCue& cue = cues.at(i);
            if (!cue.sp.isEmpty())
                spreker = &cue.sp;
            TCueRegels regels(cue.T, opties.srtOpmaak);
            if (!regels.regels.empty())
                zichtbaar.push_back({&cue, agentVan(*spreker), std::move(regels)});
        }
        xml.writeStartDocument();
        nieuweRegel(0);
        schrijfWortel();
        schrijfKop();
        nieuweRegel(1);
        xml.writeStartElement(ttNs, QStringLiteral("body"));
        nieuweRegel(2);
        xml.writeStartElement(ttNs, QStringLiteral("div"));
        xml.writeAttribute(QStringLiteral("region"), QStringLiteral("bottom"));
        int nummer = 0;
        for (const TZichtbareCue& cue : zichtbaar) {
            nieuweRegel(3);
            schrijfCue(cue, ++nummer);
        }
        nieuweRegel(2);
        xml.writeEndElement(); // div
        nieuweRegel(1);
        xml.writeEndElement(); // body
        nieuweRegel(0);
        xml.writeEndElement(); // tt
        xml.writeEndDocument();
        return uit;
    }

private:
    // Line breaks and indents only where the content is elements alone, so that no space
    // enters a cue's text.
    void nieuweRegel(int diepte) {
        xml.writeCharacters(QLatin1Char('\n') + QString(2 * diepte, u' '));
    }

    // Each speaker an agent, numbered in order of first appearance.
    QString agentVan(const QString& sp) {
        if (sp.isEmpty() || agentNaam(sp).isEmpty())
            return QString();
        auto gevonden = agentIds.constFind(sp);
        if (gevonden != agentIds.constEnd())
            return *gevonden;
        const QString id = QStringLiteral("speaker%1").arg(agenten.size() + 1);
        agentIds.insert(sp, id);
        agenten.emplace_back(id, agentNaam(sp));
        return id;
    }

    void schrijfWortel() {
        if (ebu) {
            xml.writeNamespace(ttNs, QStringLiteral("tt"));
            xml.writeNamespace(ebuttmNs, QStringLiteral("ebuttm"));
        } else {
            xml.writeDefaultNamespace(ttNs);
        }
        xml.writeNamespace(ttpNs, QStringLiteral("ttp"));
        xml.writeNamespace(ttsNs, QStringLiteral("tts"));
        xml.writeNamespace(ttmNs, QStringLiteral("ttm"));
        xml.writeStartElement(ttNs, QStringLiteral("tt"));
        xml.writeAttribute(ttpNs, QStringLiteral("timeBase"), QStringLiteral("media"));
        xml.writeAttribute(ttpNs, QStringLiteral("cellResolution"), QStringLiteral("32 15"));
        if (!ebu)
            xml.writeAttribute(ttpNs, QStringLiteral("contentProfiles"), imscProfiel);
        // The transcript does not say its language: the empty value says it is not known.
        xml.writeAttribute(QStringLiteral("xml:lang"), QString());
    }

    void schrijfKop() {
        nieuweRegel(1);
        xml.writeStartElement(ttNs, QStringLiteral("head"));
        if (ebu || !agenten.empty()) {
            nieuweRegel(2);
            xml.writeStartElement(ttNs, QStringLiteral("metadata"));
            if (ebu) {
                nieuweRegel(3);
                xml.writeStartElement(ebuttmNs, QStringLiteral("documentMetadata"));
                xml.writeTextElement(ebuttmNs, QStringLiteral("conformsToStandard"),
                                     ebuTtDStandaard);
                xml.writeEndElement();
            }
            for (const auto& [id, naam] : agenten) {
                nieuweRegel(3);
                xml.writeStartElement(ttmNs, QStringLiteral("agent"));
                xml.writeAttribute(QStringLiteral("xml:id"), id);
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("person"));
                xml.writeStartElement(ttmNs, QStringLiteral("name"));
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("full"));
                xml.writeCharacters(xmlTekst(naam));
                xml.writeEndElement();
                xml.writeEndElement();
            }
            nieuweRegel(2);
            xml.writeEndElement(); // metadata
        }
        nieuweRegel(2);
        xml.writeStartElement(ttNs, QStringLiteral("styling"));
        schrijfStijl(QStringLiteral("paragraph"),
                     {{QStringLiteral("textAlign"), QStringLiteral("center")}});
        schrijfStijl(QStringLiteral("text"),
                     {{QStringLiteral("fontFamily"), QStringLiteral("proportionalSansSerif")},
                      {QStringLiteral("fontSize"), QStringLiteral("100%")},
                      {QStringLiteral("lineHeight"), QStringLiteral("125%")},
                      {QStringLiteral("color"), QStringLiteral("#FFFFFF")},
                      {QStringLiteral("backgroundColor"), QStringLiteral("#000000")}});
        if (opties.srtOpmaak) {
            schrijfStijl(QStringLiteral("italic"),
                         {{QStringLiteral("fontStyle"), QStringLiteral("italic")}});
            schrijfStijl(QStringLiteral("bold"),
                         {{QStringLiteral("fontWeight"), QStringLiteral("bold")}});
            schrijfStijl(QStringLiteral("underline"),
                         {{QStringLiteral("textDecoration"), QStringLiteral("underline")}});
        }
        nieuweRegel(2);
        xml.writeEndElement(); // styling
        nieuweRegel(2);
        xml.writeStartElement(ttNs, QStringLiteral("layout"));
        nieuweRegel(3);
        // The lower part of the picture, inside the safe area.
        xml.writeStartElement(ttNs, QStringLiteral("region"));
        xml.writeAttribute(QStringLiteral("xml:id"), QStringLiteral("bottom"));
        xml.writeAttribute(ttsNs, QStringLiteral("origin"), QStringLiteral("10% 10%"));
        xml.writeAttribute(ttsNs, QStringLiteral("extent"), QStringLiteral("80% 80%"));
        xml.writeAttribute(ttsNs, QStringLiteral("displayAlign"), QStringLiteral("after"));
        xml.writeEndElement();
        nieuweRegel(2);
        xml.writeEndElement(); // layout
        nieuweRegel(1);
        xml.writeEndElement(); // head
    }

    void schrijfStijl(const QString& id, const std::vector<std::pair<QString, QString>>& waarden) {
        nieuweRegel(3);
        xml.writeStartElement(ttNs, QStringLiteral("style"));
        xml.writeAttribute(QStringLiteral("xml:id"), id);
        for (const auto& [naam, waarde] : waarden)
            xml.writeAttribute(ttsNs, naam, waarde);
        xml.writeEndElement();
    }

    void schrijfCue(const TZichtbareCue& cue, int nummer) {
        xml.writeStartElement(ttNs, QStringLiteral("p"));
        // EBU-TT-D asks every paragraph for an identifier.
        xml.writeAttribute(QStringLiteral("xml:id"), QStringLiteral("cue%1").arg(nummer));
        xml.writeAttribute(QStringLiteral("begin"), ttmlTijd(cue.cue->st));
        xml.writeAttribute(QStringLiteral("end"), ttmlTijd(cue.cue->et));
        xml.writeAttribute(QStringLiteral("style"), QStringLiteral("paragraph"));
        if (!cue.agent.isEmpty())
            xml.writeAttribute(ttmNs, QStringLiteral("agent"), cue.agent);
        bool eerste = true;
        for (const std::vector<TStuk>& regel : cue.regels.regels) {
            if (!eerste)
                xml.writeEmptyElement(ttNs, QStringLiteral("br"));
            eerste = false;
            for (const TStuk& stuk : regel) {
                xml.writeStartElement(ttNs, QStringLiteral("span"));
                xml.writeAttribute(QStringLiteral("style"), stijlVan(stuk));
                xml.writeCharacters(xmlTekst(stuk.tekst));
                xml.writeEndElement();
            }
        }
        xml.writeEndElement();
    }

    static QString stijlVan(const TStuk& stuk) {
        QString stijl = QStringLiteral("text");
        if (stuk.cursief)
            stijl += QLatin1String(" italic");
        if (stuk.vet)
            stijl += QLatin1String(" bold");
        if (stuk.onderstreept)
            stijl += QLatin1String(" underline");
        return stijl;
    }

    const QString geenSpreker;
    QByteArray uit;
    QXmlStreamWriter xml;
    const TTtmlOpties opties;
    const bool ebu;
    QHash<QString, QString> agentIds;                 // speaker to agent id
    std::vector<std::pair<QString, QString>> agenten; // id and name, in order
};

} // namespace

QString ttmlTijd(qint64 ms) {
    const auto n = static_cast<long long>(qMax<qint64>(0, ms));
    char tekens[40]; // hours of at most 16 digits, then ":mm:ss.mmm"
    const int lengte = std::snprintf(tekens, sizeof tekens, "%02lld:%02lld:%02lld.%03lld",
                                     n / 3600000, n / 60000 % 60, n / 1000 % 60, n % 1000);
    return QString::fromLatin1(tekens, lengte);
}

QByteArray ttmlDocument(const QVector<TCue>& cues, qint32 aantal, const TTtmlOpties& opties) {
    TTtmlSchrijver schrijver(opties);
    return schrijver.document(cues, qMin(aantal, static_cast<qint32>(cues.size())));
}

QByteArray srtBestandAlsTtml(const QString& pad, TTtmlSoort soort) {
    TleesSRTs srts;
    srts.fileNaam = pad;
    srts.leesBestand();
    srts.herstelOverlap();
    return ttmlDocument(srts.Cues, srts.aantalCues, {soort, true});
}
