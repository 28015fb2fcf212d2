// A text table as RFC 4180 CSV: UTF-8 without byte-order mark, LF after every record,
// a header row of the column captions, a field quoted only when it must be.
#pragma once

#include "workflow/TTekstTabel.h"

#include <QByteArray>
#include <QStringView>

// Appends one field: as it is, or in double quotes with its quotes doubled when it holds a
// comma, a double quote or a line end. Every CSV file the program writes quotes so.
void voegCsvVeldToe(QByteArray& uit, QStringView veld);

QByteArray tabelAlsCsv(const TTekstTabel& tabel);
// The same with one more column after the table's own: its caption and a text per row.
QByteArray tabelAlsCsv(const TTekstTabel& tabel, const QString& extraKop,
                       const QStringList& extraKolom);
