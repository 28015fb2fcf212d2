// A subtitle file held as lines, normalised for reading cues.
#include "model/uLeesSubtitles.h"

#include "model/uTekst.h"

namespace {

// A time line followed directly by an empty line gets "[empty cue]" and an empty line, so
// every cue has a text and the reader's gathering of text lines stops inside the list.
QStringList markeerLegeCues(const QStringList& regels) {
    const QString pijl = QStringLiteral("--> ");
    QStringList uit;
    uit.reserve(regels.size() + regels.size() / 4);
    for (qsizetype i = 0; i < regels.size(); ++i) {
        uit.append(regels.at(i));
        const bool volgendeLeeg = i + 1 < regels.size() && regels.at(i + 1).isEmpty();
        if (volgendeLeeg && regels.at(i).contains(pijl)) {
            uit.append(QStringLiteral("[empty cue]"));
            uit.append(QString());
        }
    }
    return uit;
}

// Drops every empty line that follows an empty line.
QStringList zonderLegeReeksen(const QStringList& regels) {
    QStringList uit;
    uit.reserve(regels.size());
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (i > 0 && regels.at(i).isEmpty() && regels.at(i - 1).isEmpty())
            continue;
        uit.append(regels.at(i));
    }
    return uit;
}

// A line break mark becomes a blank, a blank before , . ? ! moves behind the sign, and
// runs of up to four blanks become one.
QString netteRegel(const QString& regel) {
    QString s = tekst::replaceAll(regel, QStringLiteral("<br>"), QStringLiteral(" "));
    s = tekst::replaceAll(s, QStringLiteral(" ,"), QStringLiteral(", "));
    s = tekst::replaceAll(s, QStringLiteral(" ."), QStringLiteral(". "));
    s = tekst::replaceAll(s, QStringLiteral(" ?"), QStringLiteral("? "));
    s = tekst::replaceAll(s, QStringLiteral(" !"), QStringLiteral("! "));
    s = tekst::replaceAll(s, QStringLiteral("  "), QStringLiteral(" "));
    s = tekst::replaceAll(s, QStringLiteral("  "), QStringLiteral(" "));
    return tekst::trim(s);
}

} // namespace

void TLeesSubtitles::leesBestand() {
    TLeesFile::leesBestand();
    if (aantalRegels == 0)
        return;
    deRegels.append(QString());
    deRegels = zonderLegeReeksen(markeerLegeCues(deRegels));
    for (QString& regel : deRegels)
        regel = netteRegel(regel);
    aantalRegels = static_cast<qint32>(deRegels.size());
}

void TLeesSubtitles::schrijfBestand() {
    TLeesFile::schrijfBestand();
}
