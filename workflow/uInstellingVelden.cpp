// The job's settings, one row each.
#include "workflow/uInstellingVelden.h"

#include "model/EQuillometer.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// An enum as its number; a number outside the enum (up to laatste) is not taken.
template <typename E> QVariant alsGetal(E waarde) {
    // zetKeuze turns this number back into the enum, so a number kept elsewhere means the same
    // only while the enumerators keep their values.
    return static_cast<int>(waarde);
}

template <typename E> bool zetKeuze(E& doel, const QVariant& waarde, E laatste) {
    bool gelezen = false;
    const int getal = waarde.toInt(&gelezen);
    // laatste must be the enumerator with the highest value: one added after it is refused until
    // the setting's row names it. A value that is no number is refused too, and doel then keeps
    // what it had.
    if (!gelezen || getal < 0 || getal > static_cast<int>(laatste))
        return false;
    doel = static_cast<E>(getal);
    return true;
}

bool zetVlag(bool& doel, const QVariant& waarde) {
    // toBool() makes false of an invalid value, so without this test a setting that was never kept
    // would switch off a flag that is on by default.
    if (!waarde.isValid())
        return false;
    doel = waarde.toBool();
    return true;
}

bool zetMarge(qint64& doel, const QVariant& waarde) {
    bool gelezen = false;
    const qint64 ms = waarde.toLongLong(&gelezen);
    // The same limit as leesMarge uses, so a kept margin and one from the command line obey one
    // rule.
    if (!gelezen || !TJobInstellingen::isToonMarge(ms))
        return false;
    doel = ms;
    return true;
}

bool zetTekst(QString& doel, const QVariant& waarde) {
    const QString tekst = waarde.toString();
    // A missing value also reads as an empty text, so this one test covers both and leaves doel as
    // it was.
    if (tekst.isEmpty())
        return false;
    doel = tekst;
    return true;
}

// A guide is kept as the lines of its file, so a guide of the user's own comes back without
// its file; an empty text means none.
QVariant gidsWaarde(const std::optional<TStijlGids>& gids) {
    // The counterpart of zetGids, which splits the text at the same line breaks and takes the
    // empty text as no guide.
    return gids ? gidsAlsRegels(*gids).join(QLatin1Char('\n')) : QString();
}

// The key of a guide file's line: the text before its "=".
QString sleutelVan(const QString& regel) {
    // A line without "=" comes back whole, trimmed.
    return regel.section(QLatin1Char('='), 0, 0).trimmed();
}

// A built-in guide remembered before it gained a key is that guide still: the keys the
// remembered lines hold have the built-in's values, and the new keys take the built-in's too.
TStijlGids ingebouwdeAlsBewaard(const TStijlGids& gelezen, const QStringList& bewaard) {
    QStringList sleutels;
    for (const QString& regel : bewaard)
        sleutels.append(sleutelVan(regel));
    // Keeps the lines whose key occurs in the remembered text, so that a key added later takes no
    // part in the comparison.
    const auto alleenBewaard = [&sleutels](const QStringList& regels) {
        QStringList uit;
        for (const QString& regel : regels)
            if (sleutels.contains(sleutelVan(regel)))
                uit.append(regel);
        return uit;
    };
    // Both sides of the comparison come from gidsAlsRegels, so the spacing or line order of the
    // remembered text itself makes no difference. Suppose eight keys were remembered and the
    // built-in guide now has nine: if the eight lines agree, the built-in is returned with its
    // ninth. If one of them differs, the guide is the user's own and gelezen is returned.
    const QStringList gelezenRegels = alleenBewaard(gidsAlsRegels(gelezen));
    for (const TStijlGids& ingebouwd : ingebouwdeGidsen())
        if (ingebouwd.naam == gelezen.naam &&
            alleenBewaard(gidsAlsRegels(ingebouwd)) == gelezenRegels)
            return ingebouwd;
    return gelezen;
}

// Three cases: an invalid value changes nothing and gives false, an empty text clears the guide
// and gives true, and any other text is read as the lines of a guide.
bool zetGids(std::optional<TStijlGids>& doel, const QVariant& waarde, const char* naam) {
    if (!waarde.isValid())
        return false;
    const QString regels = waarde.toString();
    if (regels.isEmpty()) {
        doel.reset();
        return true;
    }
    try {
        // When gidsUitRegels throws, the assignment has not taken place, so doel still holds the
        // guide it had.
        doel = gidsUitRegels(regels.split(QLatin1Char('\n')), QString::fromLatin1(naam));
    } catch (const EQuillometer&) {
        return false;
    }
    // Only after this step does a remembered built-in guide have the keys it gained since; the
    // text is split again because the keys are taken from the remembered lines, not from the guide
    // that was read.
    doel = ingebouwdeAlsBewaard(*doel, regels.split(QLatin1Char('\n')));
    return true;
}

// A guide by its command-line name, or else from the guide file of that name. A value that
// names neither a guide nor a file is a slip of the pen ("netflx"), not a file to open: the
// usage names the guides there are.
QString leesGids(std::optional<TStijlGids>& doel, const QString& naamOfBestand, const char* optie,
                 const QStringList& namen) {
    // Names go before files: a file called the same as a guide is reached only by writing it with
    // a path.
    if (std::optional<TStijlGids> gids = zoekGids(naamOfBestand)) {
        doel = std::move(gids);
        return QString();
    }
    if (!QFileInfo::exists(naamOfBestand)) {
        QStringList keuzes = namen;
        // takeLast needs an element, so namen must not be empty. The last name is set apart for
        // the sentence: names a, b and c give "takes a, b, c or a guide file".
        const QString laatste = keuzes.takeLast();
        return QStringLiteral("%1 takes %2, %3 or a guide file")
            .arg(QLatin1String(optie), keuzes.join(QStringLiteral(", ")), laatste);
    }
    // Outside any try, unlike the reading in zetGids: an exception from the guide file goes on to
    // the caller.
    doel = leesGidsBestand(naamOfBestand);
    return QString();
}

// An option that takes one of two words, the second setting the flag: "--cut words".
QString leesTweeKeuze(bool& doel, const QString& waarde, const char* optie, const char* uit,
                      const char* aan) {
    // Compared exactly, capitals included; on any other word doel stays as it was and the message
    // names both choices.
    if (waarde != QLatin1String(uit) && waarde != QLatin1String(aan))
        return QString::fromLatin1(optie) + QStringLiteral(" takes ") + QLatin1String(uit) +
               QStringLiteral(" or ") + QLatin1String(aan);
    doel = waarde == QLatin1String(aan);
    return QString();
}

// As with the other readers of options, an empty result means that the value was taken, and a text
// is the message for the user.
QString leesMarge(qint64& doel, const QString& waarde, const char* optie) {
    bool ok = false;
    const int ms = waarde.toInt(&ok);
    if (!ok || !TJobInstellingen::isToonMarge(ms)) {
        return QStringLiteral("%1 takes a whole number from 0 to %2")
            .arg(QLatin1String(optie))
            .arg(TJobInstellingen::maxToonMarge);
    }
    doel = ms;
    return QString();
}

using TSt = TJobInstellingen;
using TWaarde = QVariant;
constexpr auto openen = TInstellingMoment::Openen;
constexpr auto converteren = TInstellingMoment::Converteren;
constexpr auto bewaren = TInstellingMoment::Bewaren;

// A row holds, in this order: the setting's key, its moment, how its value is read out, how a kept
// value is put back, the option's name without its dashes, the word that stands for the option's
// value, and how the option is applied. That word is nullptr for an option without a value, whose
// function ignores its text argument. The initialisers go by position, so a new row has to follow
// the same order. Putting back returns a bool, while applying an option returns a message, empty
// on success.
std::vector<TInstellingVeld> maakVelden() {
    return {
        {"separator", openen, [](const TSt& st) { return alsGetal(st.scheiding); },
         [](TSt& st, const TWaarde& w) { return zetKeuze(st.scheiding, w, TScheiding::Blanks); },
         "separator", "SEP",
         [](TSt& st, const QString& w) {
             if (w == QLatin1String("tab"))
                 st.scheiding = TScheiding::Tab;
             else if (w == QLatin1String("space"))
                 st.scheiding = TScheiding::Spatie;
             else if (w == QLatin1String("blanks"))
                 st.scheiding = TScheiding::Blanks;
             else
                 return QStringLiteral("--separator takes tab, space or blanks");
             return QString();
         }},
        {"pairing", converteren, [](const TSt& st) { return alsGetal(st.koppeling); },
         [](TSt& st, const TWaarde& w) {
             // DoorMatchen is the highest number taken here; a value added to TKoppeling after it
             // has to replace it.
             return zetKeuze(st.koppeling, w, TKoppeling::DoorMatchen);
         },
         "pairing", "HOW",
         [](TSt& st, const QString& w) {
             // The word is checked before anything is assigned, so below this line a word other
             // than "match" can only be "position".
             if (w != QLatin1String("position") && w != QLatin1String("match"))
                 return QStringLiteral("--pairing takes position or match");
             st.koppeling =
                 w == QLatin1String("match") ? TKoppeling::DoorMatchen : TKoppeling::OpPositie;
             return QString();
         }},
        {"media", bewaren, [](const TSt& st) { return alsGetal(st.media); },
         [](TSt& st, const TWaarde& w) { return zetKeuze(st.media, w, TMediaSoort::Mp3); }, "media",
         "KIND",
         [](TSt& st, const QString& w) {
             // The option takes fewer kinds than the kept value, which may go up to Mp3.
             if (w != QLatin1String("wav") && w != QLatin1String("mp4"))
                 return QStringLiteral("--media takes wav or mp4");
             st.media = w == QLatin1String("wav") ? TMediaSoort::Wav : TMediaSoort::Mp4;
             return QString();
         }},
        {"before", converteren, [](const TSt& st) { return TWaarde(st.tV); },
         [](TSt& st, const TWaarde& w) { return zetMarge(st.tV, w); }, "before", "MS",
         [](TSt& st, const QString& w) { return leesMarge(st.tV, w, "--before"); }},
        {"after", converteren, [](const TSt& st) { return TWaarde(st.tN); },
         [](TSt& st, const TWaarde& w) { return zetMarge(st.tN, w); }, "after", "MS",
         [](TSt& st, const QString& w) { return leesMarge(st.tN, w, "--after"); }},
        {"cut", converteren, [](const TSt& st) { return TWaarde(st.knipOpWoordTijden); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.knipOpWoordTijden, w); }, "cut", "HOW",
         [](TSt& st, const QString& w) {
             // The flag is true for the second word, "words", so the order of the two words in
             // this call carries the meaning.
             return leesTweeKeuze(st.knipOpWoordTijden, w, "--cut", "characters", "words");
         }},
        {"text", converteren, [](const TSt& st) { return TWaarde(st.tekstAlsGeschreven); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.tekstAlsGeschreven, w); }, "text",
         "FORM",
         [](TSt& st, const QString& w) {
             return leesTweeKeuze(st.tekstAlsGeschreven, w, "--text", "cleaned", "as-written");
         }},
        {"field4", openen, [](const TSt& st) { return alsGetal(st.veld4); },
         [](TSt& st, const TWaarde& w) { return zetKeuze(st.veld4, w, TVeld4::Duur); }, "duration",
         nullptr,
         [](TSt& st, const QString&) {
             // The option works one way: giving it chooses Duur, and leaving it out keeps the
             // value that st already has.
             st.veld4 = TVeld4::Duur;
             return QString();
         }},
        {"saveVTT", bewaren, [](const TSt& st) { return TWaarde(st.saveVTT); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.saveVTT, w); }, "no-vtt", nullptr,
         [](TSt& st, const QString&) {
             // The option is named for switching off, but the row still keeps the flag itself:
             // after "no-vtt" the kept value of saveVTT is false.
             st.saveVTT = false;
             return QString();
         }},
        {"saveTTML", bewaren, [](const TSt& st) { return TWaarde(st.saveTTML); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.saveTTML, w); }, "ttml", nullptr,
         [](TSt& st, const QString&) {
             st.saveTTML = true;
             return QString();
         }},
        {"saveEbuTtD", bewaren, [](const TSt& st) { return TWaarde(st.saveEbuTtD); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.saveEbuTtD, w); }, "ebu-tt-d", nullptr,
         [](TSt& st, const QString&) {
             st.saveEbuTtD = true;
             return QString();
         }},
        {"enlarge", converteren, [](const TSt& st) { return TWaarde(st.enlarge); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.enlarge, w); }, "no-enlarge", nullptr,
         [](TSt& st, const QString&) {
             st.enlarge = false;
             return QString();
         }},
        {"skipSilence", converteren, [](const TSt& st) { return TWaarde(st.skipSilence); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.skipSilence, w); }, "keep-silences",
         nullptr,
         [](TSt& st, const QString&) {
             // The flag says what to skip and the option what to keep, so giving the option makes
             // the flag false; "keep-starred" below works the same way.
             st.skipSilence = false;
             return QString();
         }},
        {"skipStarWords", converteren, [](const TSt& st) { return TWaarde(st.skipStarWords); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.skipStarWords, w); }, "keep-starred",
         nullptr,
         [](TSt& st, const QString&) {
             st.skipStarWords = false;
             return QString();
         }},
        {"speakerID", openen, [](const TSt& st) { return TWaarde(st.speakerID); },
         [](TSt& st, const TWaarde& w) { return zetTekst(st.speakerID, w); }, "speaker-id",
         "PREFIX",
         [](TSt& st, const QString& w) {
             st.speakerID = w;
             return QString();
         }},
        {"cdnHost", bewaren, [](const TSt& st) { return TWaarde(st.cdnHost); },
         [](TSt& st, const TWaarde& w) { return zetTekst(st.cdnHost, w); }, "cdn-host", "HOST",
         [](TSt& st, const QString& w) {
             st.cdnHost = w;
             return QString();
         }},
        {"karaokeScript", bewaren, [](const TSt& st) { return alsGetal(st.karaokeScript); },
         [](TSt& st, const TWaarde& w) {
             return zetKeuze(st.karaokeScript, w, TKaraokeScript::IngebouwdInPagina);
         },
         "offline-page", nullptr,
         [](TSt& st, const QString&) {
             // An option without a value for a setting that is an enum: the kept value is a
             // number, checked by zetKeuze, not a flag.
             st.karaokeScript = TKaraokeScript::IngebouwdInPagina;
             return QString();
         }},
        {"extendCues", converteren, [](const TSt& st) { return TWaarde(st.verlengCues); },
         [](TSt& st, const TWaarde& w) { return zetVlag(st.verlengCues, w); }, "extend-cues",
         nullptr,
         [](TSt& st, const QString&) {
             st.verlengCues = true;
             return QString();
         }},
        {"style", converteren, [](const TSt& st) { return gidsWaarde(st.stijl); },
         [](TSt& st, const TWaarde& w) { return zetGids(st.stijl, w, "style"); }, "style", "GUIDE",
         [](TSt& st, const QString& w) {
             // Handled before leesGids, which would look for a guide or a file of this name;
             // st.stijl stays as it stands.
             if (w == QLatin1String("classic"))
                 return QString();
             // "classic" is put in front only for the message of leesGids, and it also makes sure
             // that the list is never empty.
             return leesGids(st.stijl, w, "--style",
                             QStringList{QStringLiteral("classic")} + gidsOpdrachtNamen());
         }},
        {"checkGuide", converteren, [](const TSt& st) { return gidsWaarde(st.controleGids); },
         [](TSt& st, const TWaarde& w) { return zetGids(st.controleGids, w, "checkGuide"); },
         "check", "GUIDE",
         [](TSt& st, const QString& w) {
             // No "classic" here: the message for this option lists only the names from
             // gidsOpdrachtNamen.
             return leesGids(st.controleGids, w, "--check", gidsOpdrachtNamen());
         }},
    };
}

} // namespace

// Built at the first call and then kept until the program ends. The vector never changes, so
// references and pointers to its rows stay valid.
const std::vector<TInstellingVeld>& instellingVelden() {
    static const std::vector<TInstellingVeld> velden = maakVelden();
    return velden;
}

// Compares exactly, capitals included, and returns a pointer into the table that the caller must
// not delete. An unknown name gives nullptr, so the result has to be tested before use.
const TInstellingVeld* instellingVeld(const QString& naam) {
    for (const TInstellingVeld& veld : instellingVelden()) {
        if (naam == QLatin1String(veld.naam))
            return &veld;
    }
    return nullptr;
}
