// A speaker marker of the scraped transcript, "n|label": the label stands before word n
// (counted from 0). Scraping writes the markers; placing the words in the word table reads
// them.
#pragma once

#include <QString>
#include <QStringView>

struct TSprekerMarker {
    qint32 woord = 0;
    QStringView label; // a view into the marker's text
};

QString sprekerMarker(qsizetype woord, QStringView label);

// The word and label of a marker as sprekerMarker writes it (n of one to nine digits); false
// for any other text.
bool leesSprekerMarker(QStringView marker, TSprekerMarker& uit);
