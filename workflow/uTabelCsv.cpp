// A text table as RFC 4180 CSV.
#include "workflow/uTabelCsv.h"

namespace {

void voegVeldToe(QByteArray& uit, const QString& veld) {
    const QByteArray bytes = veld.toUtf8();
    const bool quoten =
        bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n');
    if (!quoten) {
        uit += bytes;
        return;
    }
    uit += '"';
    for (char c : bytes) {
        if (c == '"')
            uit += '"';
        uit += c;
    }
    uit += '"';
}

template <typename Velden> void voegRecordToe(QByteArray& uit, const Velden& velden) {
    bool eerste = true;
    for (const QString& veld : velden) {
        if (!eerste)
            uit += ',';
        voegVeldToe(uit, veld);
        eerste = false;
    }
    uit += '\n';
}

} // namespace

QByteArray tabelAlsCsv(const TTekstTabel& tabel) {
    QByteArray uit;
    voegRecordToe(uit, tabel.koppen());
    for (int r = 0; r < tabel.rowCount(); ++r)
        voegRecordToe(uit, tabel.rij(r));
    return uit;
}
