// The fixed pieces of the karaoke page: the head (document type, title, script, style)
// and the tail (media player, information table, closing tags).
#pragma once

#include "model/uUitvoerSet.h"

#include <QString>
#include <QStringList>

// The kind of recording the page plays; its extension and MIME type follow from it.
enum class TMediaSoort { Wav, Mp4, Mp3 };

// Background colours of the h1 and h2 headings, inserted unchanged into the style lines.
struct TKopKleuren {
    QString h1 = QStringLiteral(" lightgray");
    QString h2 = QStringLiteral(" powderblue");
};

// The content-delivery host that serves jQuery 1.11.2 unless a setting names another.
QString standaardCdnHost();

// Where the page's player script comes from: jQuery 1.11.2 from the content-delivery host
// (the page as it has always been), or a small script in the page itself, so that the page
// works without a network and makes no request of its own.
enum class TKaraokeScript { JQueryVanWeb, IngebouwdInPagina };

// The head lines for a page title (HTML-escaped here): 77 with jQuery from cdnHost; with the
// built-in script the same lines around a script of the page's own, and no cdnHost.
QStringList htmlKop(const QString& titel, const QString& cdnHost = standaardCdnHost(),
                    const TKopKleuren& kleuren = TKopKleuren(),
                    TKaraokeScript script = TKaraokeScript::JQueryVanWeb);
// The same lines handed to a stream, the page's file as it is written.
void schrijfHtmlKop(TRegelStroom& html, const QString& titel, const QString& cdnHost,
                    const TKopKleuren& kleuren, TKaraokeScript script);
// The 26 tail lines for a media file name: its folder is dropped and its extension becomes
// the media kind's (escaped in the text, percent-encoded in the src attribute).
QStringList htmlStaart(const QString& mediaBestand, TMediaSoort soort = TMediaSoort::Wav);
void schrijfHtmlStaart(TRegelStroom& html, const QString& mediaBestand, TMediaSoort soort);
// The same for a page that plays the recording of that file name (beside the page), of the
// type its extension says.
void schrijfHtmlStaartVoorOpname(TRegelStroom& html, const QString& opnameNaam);
// The recording the page pagina plays: its name, folder kept, with the media kind's extension.
QString opnameBijPagina(const QString& pagina, TMediaSoort soort);

// Text made safe to stand in HTML text or a quoted attribute.
QString htmlEscape(const QString& s);
// The same, written at plek (returning the end) for callers that build a line in place;
// and the length it takes.
QChar* schrijfHtmlVeilig(QChar* plek, QStringView s);
qsizetype htmlVeiligeLengte(QStringView s);
// The same written as UTF-8 at plek, returning the end: room for 6 bytes per code unit
// suffices. An unpaired surrogate is written as U+FFFD, as codeerRegel writes it.
char* schrijfHtmlVeiligUtf8(char* plek, QStringView s);
// A file name as a relative URL: every byte of its UTF-8 form percent-encoded except
// A-Z a-z 0-9 - . _ ~
QString urlEncodeNaam(const QString& naam);
