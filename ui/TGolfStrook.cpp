// The strip's drawing and its mouse and keys.
#include "ui/TGolfStrook.h"

#include "ui/TAfspeelModel.h"
#include "ui/TGolfVorm.h"

#include "model/defWaves.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The cue boxes take the bottom of the strip; the waveform and the ticks the rest.
constexpr int cueHoogte = 22;
// The playhead stays between these fractions of the width while the strip follows it.
constexpr double volgLinks = 0.1;
constexpr double volgRechts = 0.9;

} // namespace

TGolfStrook::TGolfStrook(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

namespace {

const QString hulpTekst = QStringLiteral(
    "Click to play from there; wheel or +/- to zoom, 0 to fit the whole job, Shift+wheel to "
    "scroll");

// A step of the ruler: the smallest of these that leaves room for its label.
constexpr qint64 liniaalStappen[] = {100,    200,    500,     1000,   2000,   5000,
                                     10000,  15000,  30000,   60000,  120000, 300000,
                                     600000, 900000, 1800000, 3600000};

} // namespace

bool TGolfStrook::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(event);
        const qint64 ms = std::max<qint64>(0, tijdOp(hulp->pos().x()));
        QToolTip::showText(hulp->globalPos(), tijdTekst(ms) + QLatin1Char('\n') + hulpTekst, this);
        return true;
    }
    return QWidget::event(event);
}

QSize TGolfStrook::sizeHint() const {
    return {600, 90 + fontMetrics().height() + 2};
}

QSize TGolfStrook::minimumSizeHint() const {
    return {100, cueHoogte + 24 + fontMetrics().height() + 2};
}

void TGolfStrook::toon(const TAfspeelModel* nieuwModel, const TGolfVorm* nieuweGolfVorm) {
    model = nieuwModel;
    golfVorm = nieuweGolfVorm;
    update();
}

void TGolfStrook::markeer(std::vector<int> cues) {
    if (cues != gemarkeerdeCues) {
        gemarkeerdeCues = std::move(cues);
        update();
    }
}

// A playhead that leaves the strip or enters its right tenth turns the page: it comes back
// near the left edge, so the strip moves in steps the eye can follow, not under the reader.
void TGolfStrook::zetPositie(qint64 ms) {
    kop = std::max<qint64>(0, ms);
    if (kop < begin || kop > begin + static_cast<qint64>(volgRechts * breedte)) {
        schuifNaar(kop - static_cast<qint64>(volgLinks * breedte));
    }
    update();
}

// Past the job's end there is nothing to see: the last page ends where the job does.
void TGolfStrook::schuifNaar(qint64 nieuwBegin) {
    const qint64 laatste = lengte > 0 ? std::max<qint64>(0, lengte - breedte) : nieuwBegin;
    begin = std::max<qint64>(0, std::min(nieuwBegin, laatste));
    update();
}

qint64 TGolfStrook::grootsteBreedte() const {
    return lengte > 0 ? std::clamp(lengte, minBreedteMs, maxBreedteMs) : maxBreedteMs;
}

// A job shorter than the strip's width fills it.
void TGolfStrook::zetLengte(qint64 ms) {
    if (std::max<qint64>(0, ms) == lengte) {
        return;
    }
    lengte = std::max<qint64>(0, ms);
    breedte = std::min(breedte, grootsteBreedte());
    if (lengte > 0 && lengte < standaardBreedteMs) {
        breedte = grootsteBreedte();
    }
    schuifNaar(begin);
}

void TGolfStrook::pasInVenster() {
    breedte = lengte > 0 ? grootsteBreedte() : standaardBreedteMs;
    schuifNaar(0);
}

void TGolfStrook::zoom(double factor, int x) {
    const qint64 vast = tijdOp(x);
    const auto nieuw = static_cast<qint64>(std::llround(static_cast<double>(breedte) * factor));
    breedte = std::clamp(nieuw, minBreedteMs, grootsteBreedte());
    const double deel = width() > 0 ? static_cast<double>(x) / width() : 0.0;
    schuifNaar(vast - static_cast<qint64>(deel * static_cast<double>(breedte)));
}

qint64 TGolfStrook::tijdOp(int x) const {
    const int w = std::max(1, width());
    return begin + static_cast<qint64>(std::llround(static_cast<double>(x) * breedte / w));
}

int TGolfStrook::pixelVan(qint64 ms) const {
    const double x = static_cast<double>(ms - begin) * std::max(1, width()) / breedte;
    return static_cast<int>(std::lround(std::clamp(x, -1e6, 1e6)));
}

void TGolfStrook::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    const QRect heel = rect();
    schilder.fillRect(heel, palette().base());
    // The ruler along the top, the cues along the bottom, the waveform between.
    const int liniaalHoogte = fontMetrics().height() + 2;
    const QRect liniaalVak(0, 0, width(), liniaalHoogte);
    const QRect golfVak(0, liniaalHoogte, width(),
                        std::max(0, height() - cueHoogte - liniaalHoogte));
    const QRect cueVak(0, golfVak.bottom() + 1, width(), cueHoogte);
    tekenLiniaal(schilder, liniaalVak);
    tekenGolf(schilder, golfVak);
    tekenWoorden(schilder, golfVak);
    tekenCues(schilder, cueVak);
    // The playhead over everything.
    schilder.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2));
    const int x = pixelVan(kop);
    schilder.drawLine(x, 0, x, height());
    schilder.setPen(palette().mid().color());
    schilder.setBrush(Qt::NoBrush);
    schilder.drawRect(heel.adjusted(0, 0, -1, -1));
}

void TGolfStrook::tekenGolf(QPainter& schilder, const QRect& vak) const {
    const int midden = vak.center().y();
    if (vak.height() <= 0) {
        return;
    }
    schilder.setPen(palette().midlight().color());
    schilder.drawLine(0, midden, vak.width(), midden);
    if (golfVorm == nullptr || golfVorm->isLeeg() || vak.height() < 4) {
        return;
    }
    const std::vector<TPiek> pieken = golfVorm->pieken(begin, begin + breedte, vak.width());
    const double half = (vak.height() - 2) / 2.0;
    schilder.setPen(QColor(0x3A, 0x6E, 0xA5));
    for (int x = 0; x < static_cast<int>(pieken.size()); ++x) {
        const TPiek& p = pieken[static_cast<size_t>(x)];
        const int boven = midden - static_cast<int>(std::lround(p.hoog * half));
        const int onder = midden - static_cast<int>(std::lround(p.laag * half));
        schilder.drawLine(x, boven, x, onder);
    }
}

// Ticks along the top with the time of each, far enough apart for their labels.
void TGolfStrook::tekenLiniaal(QPainter& schilder, const QRect& vak) const {
    const QFontMetrics maat = schilder.fontMetrics();
    const int labelBreedte = maat.horizontalAdvance(QStringLiteral("00:00:00.0")) + 12;
    qint64 stap = liniaalStappen[std::size(liniaalStappen) - 1];
    for (const qint64 kandidaat : liniaalStappen) {
        if (pixelVan(begin + kandidaat) - pixelVan(begin) >= labelBreedte) {
            stap = kandidaat;
            break;
        }
    }
    schilder.fillRect(vak, palette().window());
    schilder.setPen(palette().mid().color());
    schilder.drawLine(vak.bottomLeft(), vak.bottomRight());
    schilder.setPen(palette().windowText().color());
    for (qint64 t = (begin / stap) * stap; t <= begin + breedte; t += stap) {
        const int x = pixelVan(t);
        if (x < 0) {
            continue;
        }
        schilder.drawLine(x, vak.bottom() - 4, x, vak.bottom());
        // Tenths only where the step needs them.
        QString label = tijdTekst(t).left(8);
        if (stap < 1000) {
            label += QLatin1Char('.') + QString::number((t % 1000) / 100);
        }
        schilder.drawText(x + 3, vak.top() + maat.ascent(), label);
    }
}

void TGolfStrook::tekenWoorden(QPainter& schilder, const QRect& vak) const {
    if (model == nullptr) {
        return;
    }
    schilder.setPen(palette().text().color());
    const std::vector<qint64>& begins = model->woordBegins();
    auto tik = std::lower_bound(begins.begin(), begins.end(), begin);
    const int hoogte = std::min(8, vak.height() / 4);
    for (; tik != begins.end() && *tik <= begin + breedte; ++tik) {
        const int x = pixelVan(*tik);
        schilder.drawLine(x, vak.top(), x, vak.top() + hoogte);
        schilder.drawLine(x, vak.bottom() - hoogte, x, vak.bottom());
    }
}

void TGolfStrook::tekenCues(QPainter& schilder, const QRect& vak) const {
    if (model == nullptr) {
        return;
    }
    const int huidig = model->cueOp(kop);
    const auto& cues = model->cues();
    for (int c = 0; c < static_cast<int>(cues.size()); ++c) {
        const TAfspeelModel::TCueBlok& cue = cues[static_cast<size_t>(c)];
        if (cue.et < begin || cue.st > begin + breedte) {
            continue;
        }
        const QRect doos(QPoint(pixelVan(cue.st), vak.top() + 1),
                         QPoint(pixelVan(cue.et) - 1, vak.bottom() - 1));
        schilder.setPen(palette().dark().color());
        // The cue on screen in yellow, a marked one in the tint of the SRT tab.
        const bool gemarkeerd =
            std::binary_search(gemarkeerdeCues.begin(), gemarkeerdeCues.end(), c);
        schilder.setBrush(c == huidig  ? QColor(0xFF, 0xE0, 0x8A)
                          : gemarkeerd ? QColor(0xFF, 0xC8, 0x8A)
                                       : QColor(0xDD, 0xE8, 0xF5));
        schilder.drawRect(doos);
        // The text inside its box, on one line; what does not fit is cut off. A box that
        // starts left of the strip shows its text from the strip's edge.
        schilder.save();
        schilder.setClipRect(doos.adjusted(2, 0, -2, 0).intersected(vak));
        schilder.setPen(Qt::black);
        QString tekst = cue.tekst;
        tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QRect tekstVak = doos.adjusted(4, 0, -2, 0);
        tekstVak.setLeft(std::max(tekstVak.left(), 4));
        schilder.drawText(tekstVak, Qt::AlignVCenter | Qt::AlignLeft, tekst);
        schilder.restore();
    }
    // The edge being dragged, where it would land before snapping.
    if (sleepCue >= 0) {
        schilder.setPen(QPen(Qt::darkBlue, 2));
        schilder.drawLine(pixelVan(sleepMs), vak.top(), pixelVan(sleepMs), vak.bottom());
    }
}

int TGolfStrook::cueRandBij(int x, bool& in) const {
    if (model == nullptr) {
        return -1;
    }
    constexpr int greep = 4; // pixels either side of an edge that take hold of it
    const auto& cues = model->cues();
    for (int c = 0; c < static_cast<int>(cues.size()); ++c) {
        const TAfspeelModel::TCueBlok& cue = cues[static_cast<size_t>(c)];
        if (cue.et < begin || cue.st > begin + breedte) {
            continue;
        }
        for (const bool links : {true, false}) {
            if (std::abs(pixelVan(links ? cue.st : cue.et) - x) <= greep) {
                in = links;
                return c;
            }
        }
    }
    return -1;
}

// A press on the edge of a cue's box takes hold of it; anywhere else it seeks.
void TGolfStrook::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int x = event->position().toPoint().x();
    sleepCue = cueRandBij(x, sleepIn);
    if (sleepCue >= 0) {
        sleepMs = std::max<qint64>(0, tijdOp(x));
        setCursor(Qt::SizeHorCursor);
        return;
    }
    Q_EMIT gekozen(std::max<qint64>(0, tijdOp(x)));
}

void TGolfStrook::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const qint64 ms = std::max<qint64>(0, tijdOp(event->position().toPoint().x()));
    if (sleepCue >= 0) {
        sleepMs = ms;
        update();
        return;
    }
    Q_EMIT gekozen(ms);
}

void TGolfStrook::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || sleepCue < 0) {
        return;
    }
    const int cue = std::exchange(sleepCue, -1);
    unsetCursor();
    update();
    Q_EMIT randVersleept(cue, sleepIn, sleepMs, tijdOp(8) - tijdOp(0));
}

// A wheel notch zooms by a fifth around the mouse; with Shift (or a sideways wheel) it
// scrolls a tenth of the width.
void TGolfStrook::wheelEvent(QWheelEvent* event) {
    const QPoint hoek = event->angleDelta();
    const bool schuiven = (event->modifiers() & Qt::ShiftModifier) || hoek.x() != 0;
    const int stappen = (hoek.y() != 0 ? hoek.y() : hoek.x()) / 120;
    if (stappen == 0) {
        event->ignore();
        return;
    }
    if (schuiven) {
        schuifNaar(begin - stappen * breedte / 10);
    } else {
        zoom(std::pow(0.8, stappen), event->position().toPoint().x());
    }
    event->accept();
}
