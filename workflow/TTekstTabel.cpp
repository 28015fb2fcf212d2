// A table of text cells with a fixed number of columns.
#include "workflow/TTekstTabel.h"

#include "model/EQuillometer.h"
#include "model/uTekst.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>

namespace {

// Overwritten texts stay in a column's buffer until they are more than half of it; then
// the column is copied afresh, so every write costs constant time on average.
constexpr qsizetype kleinsteOpruiming = 4096;

constexpr qsizetype grootsteBuffer = std::numeric_limits<std::uint32_t>::max();

bool ligtIn(QStringView tekst, const QString& buffer) {
    // std::less orders any two pointers, also of different arrays.
    const std::less<const QChar*> voor;
    const QChar* begin = buffer.constData();
    return !tekst.isEmpty() && !voor(tekst.data(), begin) &&
           voor(tekst.data(), begin + buffer.size());
}

// Gives a column its own copy of what copies of the table share before it changes it. Qt's
// own copy on write does not check its allocation, so a copy that finds no memory would
// crash instead of failing with "Not enough memory for this job.": the copy is made here,
// checked.
template <typename T> void maakEigen(QVector<T>& gedeeld) {
    if (gedeeld.isDetached())
        return;
    QVector<T> eigen;
    eigen.reserve(gedeeld.size());
    if (eigen.capacity() < gedeeld.size())
        throw std::bad_alloc();
    eigen.append(gedeeld.constBegin(), gedeeld.constEnd());
    gedeeld = std::move(eigen);
}

} // namespace

TTekstTabel::TTekstTabel(const QStringList& koppen, std::initializer_list<int> getalKolommen)
    : kolomKoppen(koppen) {
    for (const int k : getalKolommen)
        kolommen.at(static_cast<size_t>(k)).isGetal = true;
}

void TTekstTabel::setRowCount(int n) {
    const size_t rijen = static_cast<size_t>(qMax(0, n));
    for (TKolom& kolom : kolommen) {
        if (kolom.isGetal) {
            maakEigen(kolom.getallen);
            if (kolom.getallen.isEmpty())
                kolom.getallen.reserve(static_cast<qsizetype>(rijen));
            kolom.getallen.resize(static_cast<qsizetype>(rijen), geenGetal);
            continue;
        }
        kolom.maakPlekkenEigen();
        kolom.laatVallenVanaf(rijen);
        // Growing by resize alone would round the block up to a power of two. Only an empty
        // list is reserved: Qt's reserve does not check its allocation when it copies.
        if (kolom.plekken.isEmpty())
            kolom.plekken.reserve(static_cast<qsizetype>(rijen));
        kolom.plekken.resize(static_cast<qsizetype>(rijen));
    }
    aantalRijen = static_cast<int>(rijen);
}

QString TTekstTabel::cell(int row, int column) const {
    if (!isGetalKolom(column))
        return tekst(row, column).toString();
    const qint64 n = getal(row, column);
    return n == geenGetal ? QString() : tekst::Getal(n).tekst().toString();
}

qint64 TTekstTabel::verplichtGetal(int row, int column) const {
    const qint64 n = getal(row, column);
    if (n == geenGetal)
        tekst::geenReelGetal(QStringView());
    return n;
}

void TTekstTabel::controleerPlek(int row, int column) const {
    if (column < 0 || column >= aantalKolommen)
        throw EQuillometer(QStringLiteral("Column index, %1, out of bounds").arg(column));
    if (row < 0 || row >= rowCount())
        throw EQuillometer(QStringLiteral("Row index, %1, out of bounds").arg(row));
}

void TTekstTabel::zetGetal(int row, int column, qint64 getal) {
    controleerPlek(row, column);
    TKolom& kolom = kolommen[static_cast<size_t>(column)];
    if (!kolom.isGetal)
        throw EQuillometer(QStringLiteral("Column index, %1, out of bounds").arg(column));
    maakEigen(kolom.getallen);
    kolom.getallen[row] = getal;
}

void TTekstTabel::setCell(int row, int column, QStringView text) {
    controleerPlek(row, column);
    TKolom& kolom = kolommen[static_cast<size_t>(column)];
    if (kolom.isGetal) {
        zetGetal(row, column, text.isEmpty() ? geenGetal : tekst::strToInt64(text.toString()));
        return;
    }
    if (ligtIn(text, kolom.tekens)) {
        // The buffer may move while the text is written into it.
        const QString kopie = text.toString();
        kolom.zet(static_cast<size_t>(row), kopie);
    } else {
        kolom.zet(static_cast<size_t>(row), text);
    }
}

void TTekstTabel::reserveer(int column, qsizetype tekens) {
    if (column < 0 || column >= aantalKolommen || tekens <= 0 || isGetalKolom(column))
        return;
    QString& buffer = kolommen[static_cast<size_t>(column)].tekens;
    buffer.reserve(buffer.size() + tekens);
}

TTekstTabel::TKolom& TTekstTabel::kolomVoorVullen(int column, bool getallen) {
    if (column < 0 || column >= aantalKolommen || isGetalKolom(column) != getallen)
        throw EQuillometer(QStringLiteral("Column index, %1, out of bounds").arg(column));
    TKolom& kolom = kolommen[static_cast<size_t>(column)];
    if (kolom.isGetal) {
        maakEigen(kolom.getallen);
        return kolom;
    }
    kolom.maakPlekkenEigen();
    // Whatever room the column has, also what reserveer made, is room to write into.
    kolom.tekens.resize(kolom.tekens.capacity());
    kolom.ongebruikt = 0;
    return kolom;
}

char16_t* TTekstTabel::TKolom::schrijfRuimte(qsizetype nodig) {
    if (nodig > grootsteBuffer)
        throw std::bad_alloc();
    if (nodig > tekens.size())
        tekens.resize(qMax(nodig, 2 * tekens.size()));
    return reinterpret_cast<char16_t*>(tekens.data());
}

qsizetype TTekstTabel::TKolom::ruimte() const {
    return qMin(tekens.size(), grootsteBuffer);
}

void TTekstTabel::TKolom::zet(size_t rij, QStringView tekst) {
    maakPlekkenEigen();
    TPlek& plek = plekken[static_cast<qsizetype>(rij)];
    const qsizetype lengte = tekst.size();
    if (lengte == 0) {
        ongebruikt += plek.lengte;
        plek = TPlek();
        return;
    }
    if (lengte <= plek.lengte) {
        // Fits where the old text stood.
        std::copy(tekst.begin(), tekst.end(), tekens.data() + plek.begin);
        ongebruikt += plek.lengte - lengte;
        plek.lengte = static_cast<std::uint32_t>(lengte);
        return;
    }
    ongebruikt += plek.lengte;
    plek = TPlek();
    if (ongebruikt > kleinsteOpruiming && ongebruikt > tekens.size() / 2)
        ruimOp();
    if (tekens.size() + lengte > grootsteBuffer)
        throw std::bad_alloc();
    const qsizetype begin = tekens.size();
    plek.begin = static_cast<std::uint32_t>(begin);
    plek.lengte = static_cast<std::uint32_t>(lengte);
    // Growing by resize and copying is the same as append, with fewer checks per cell.
    tekens.resize(begin + lengte);
    std::copy(tekst.begin(), tekst.end(), tekens.data() + begin);
}

void TTekstTabel::TKolom::maakPlekkenEigen() {
    maakEigen(plekken);
}

void TTekstTabel::TKolom::laatVallenVanaf(size_t rij) {
    for (qsizetype r = static_cast<qsizetype>(rij); r < plekken.size(); ++r)
        ongebruikt += plekken.at(r).lengte;
    if (rij == 0) {
        tekens.clear();
        ongebruikt = 0;
    }
}

void TTekstTabel::TKolom::ruimOp() {
    QString nieuw;
    nieuw.reserve(tekens.size() - ongebruikt);
    for (TPlek& plek : plekken) {
        if (plek.lengte == 0)
            continue;
        const qsizetype begin = nieuw.size();
        nieuw.append(QStringView(tekens.constData() + plek.begin, plek.lengte));
        plek.begin = static_cast<std::uint32_t>(begin);
    }
    tekens = std::move(nieuw);
    ongebruikt = 0;
}
