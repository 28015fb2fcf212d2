// A text file made in memory as the bytes it is written as.
#include "model/TTekstBestand.h"

#include "model/uLeesFile.h"

TTekstBestand::TTekstBestand() : inhoud(codeerRegels({})) {}

QStringList TTekstBestand::regels() const {
    QStringList lijst;
    lijst.reserve(size());
    qsizetype begin = codeerRegels({}).size();
    for (const qsizetype einde : einden) {
        lijst.append(QString::fromUtf8(inhoud.constData() + begin, einde - begin));
        begin = einde + 2;
    }
    return lijst;
}

char* TTekstBestand::maakRuimte(qsizetype n) {
    const qsizetype gevuld = inhoud.size();
    // QByteArray grows its room by more than asked, so a file written a piece at a time is
    // not copied at every piece.
    inhoud.resize(gevuld + n);
    return inhoud.data() + gevuld;
}

char* TTekstBestand::sluitRegel(char* plek) {
    einden.push_back(plek - inhoud.constData());
    *plek++ = '\r';
    *plek++ = '\n';
    return plek;
}

void TTekstBestand::sluit(const char* plek) {
    inhoud.resize(plek - inhoud.constData());
}

void TTekstBestand::reserveer(qsizetype bytes, qsizetype regels) {
    inhoud.reserve(inhoud.size() + bytes);
    einden.reserve(einden.size() + static_cast<size_t>(regels));
}

void TTekstBestand::voegToe(QStringView regel) {
    char* plek = maakRuimte(3 * regel.size() + 2);
    sluit(sluitRegel(schrijfUtf8(plek, regel)));
}

bool operator==(const TTekstBestand& a, const TTekstBestand& b) {
    return a.bytes() == b.bytes() && a.size() == b.size();
}

bool operator==(const TTekstBestand& a, const QStringList& b) {
    return a.size() == b.size() && a.regels() == b;
}

bool operator==(const QStringList& a, const TTekstBestand& b) {
    return b == a;
}
