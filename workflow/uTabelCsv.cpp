// A text table as RFC 4180 CSV.
#include "workflow/uTabelCsv.h"

#include <charconv>

// Builds the CSV in one growing byte array: first the captions, then a record per table row.
// Captions and text cells pass through the quoting here, while number cells are appended as bare
// digits. An optional extra column is added last to both.
void voegCsvVeldToe(QByteArray& uit, QStringView veld) {
    const QByteArray bytes = veld.toUtf8();
    // Testing bytes is enough: in UTF-8 every byte of a multi-byte character is 0x80 or above, so
    // none can match these four.
    const bool quoten =
        bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n');
    if (!quoten) {
        uit += bytes;
        return;
    }
    uit += '"';
    for (char c : bytes) {
        // The text a"b is written as "a""b".
        if (c == '"')
            uit += '"';
        uit += c;
    }
    uit += '"';
}

namespace {

// A number needs no quotes; an empty cell writes nothing.
void voegGetalToe(QByteArray& uit, qint64 n) {
    if (n == TTekstTabel::geenGetal)
        return;
    // The longest qint64 takes 20 characters with its sign; to_chars adds no terminator, so the
    // returned pointer gives the length.
    char cijfers[24];
    uit.append(cijfers, std::to_chars(cijfers, cijfers + sizeof(cijfers), n).ptr - cijfers);
}

void voegKoppenToe(QByteArray& uit, const QStringList& koppen) {
    for (qsizetype k = 0; k < koppen.size(); ++k) {
        if (k > 0)
            uit += ',';
        voegCsvVeldToe(uit, koppen.at(k));
    }
    uit += '\n';
}

void voegRijToe(QByteArray& uit, const TTekstTabel& tabel, int rij,
                const QString* extra = nullptr) {
    for (int k = 0; k < tabel.columnCount(); ++k) {
        if (k > 0)
            uit += ',';
        if (tabel.isGetalKolom(k))
            voegGetalToe(uit, tabel.getal(rij, k));
        else
            voegCsvVeldToe(uit, tabel.tekst(rij, k));
    }
    if (extra != nullptr) {
        uit += ',';
        voegCsvVeldToe(uit, *extra);
    }
    uit += '\n';
}

} // namespace

QByteArray tabelAlsCsv(const TTekstTabel& tabel, const QString& extraKop,
                       const QStringList& extraKolom) {
    QByteArray uit;
    voegKoppenToe(uit, tabel.koppen() + QStringList{extraKop});
    // extraKolom must hold at least rowCount() texts, as it is indexed by row.
    for (int r = 0; r < tabel.rowCount(); ++r)
        voegRijToe(uit, tabel, r, &extraKolom.at(r));
    return uit;
}

QByteArray tabelAlsCsv(const TTekstTabel& tabel) {
    QByteArray uit;
    voegKoppenToe(uit, tabel.koppen());
    for (int r = 0; r < tabel.rowCount(); ++r)
        voegRijToe(uit, tabel, r);
    return uit;
}
