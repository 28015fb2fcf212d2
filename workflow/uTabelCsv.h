// A text table as RFC 4180 CSV: UTF-8 without byte-order mark, LF after every record,
// a header row of the column captions, a field quoted only when it must be.
#pragma once

#include "workflow/TTekstTabel.h"

#include <QByteArray>

QByteArray tabelAlsCsv(const TTekstTabel& tabel);
// The same with one more column after the table's own: its caption and a text per row.
QByteArray tabelAlsCsv(const TTekstTabel& tabel, const QString& extraKop,
                       const QStringList& extraKolom);
