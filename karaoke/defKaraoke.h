// The fixed pieces of the karaoke page: the head (document type, title, script, style)
// and the tail (media player, information table, closing tags).
#pragma once

#include <QString>
#include <QStringList>

// Background colours of the h1 and h2 headings, inserted unchanged into the style lines.
extern QString kleurH1;
extern QString kleurH2;
// Kind of the recording: "wav", "mp4" or "mp3"; anything else counts as "wav".
extern QString mediaSoort;

// The content-delivery host that serves jQuery 1.11.2 unless a setting names another.
extern const QString standaardCdnHost;

// The 77 head lines for a page title (HTML-escaped here); the list is owned here and
// refilled on every call.
const QStringList& htmlKop(const QString& titel, const QString& cdnHost = standaardCdnHost);
// The 26 tail lines for a media file name (its folder is dropped; escaped in the text,
// percent-encoded in the src attribute); owned here likewise.
const QStringList& htmlStaart(const QString& mediaBestand);

// Text made safe to stand in HTML text or a quoted attribute.
QString htmlEscape(const QString& s);
// The same, written at plek (returning the end) for callers that build a line in place;
// and the length it takes.
QChar* schrijfHtmlVeilig(QChar* plek, QStringView s);
qsizetype htmlVeiligeLengte(QStringView s);
// A file name as a relative URL: every byte of its UTF-8 form percent-encoded except
// A-Z a-z 0-9 - . _ ~
QString urlEncodeNaam(const QString& naam);
