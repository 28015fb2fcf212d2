// Draws a menu bar item as the style would, then puts the icon and the text on top of it.
#include "ui/TMenuBalkStijl.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

// Makes room in a menu bar for items that have both an icon and a text, and draws the two side by
// side. sizeFromContents() widens such an item and drawControl() fills that width, so both must
// use this same gap and the same text measure. Other items go to the base style unchanged.
constexpr int tussenruimte = 4; // between icon and text

const QStyleOptionMenuItem* itemMetIconEnTekst(const QStyleOption* option) {
    // The cast gives null for a null option or one of another type, so callers need only one null
    // test.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item == nullptr || item->icon.isNull() || item->text.isEmpty()) {
        return nullptr;
    }
    return item;
}

int tekstBreedte(const QStyleOptionMenuItem& item) {
    // Measured with the mnemonic flag, so the & that marks a shortcut letter adds no width.
    return item.fontMetrics.size(Qt::TextShowMnemonic, item.text).width();
}

} // namespace

TMenuBalkStijl::TMenuBalkStijl() : QProxyStyle() {}

QSize TMenuBalkStijl::sizeFromContents(ContentsType type, const QStyleOption* option,
                                       const QSize& size, const QWidget* widget) const {
    QSize maat = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem) {
        if (const auto* item = itemMetIconEnTekst(option)) {
            maat.rwidth() += tussenruimte + tekstBreedte(*item);
        }
    }
    return maat;
}

void TMenuBalkStijl::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const auto* item = element == CE_MenuBarItem ? itemMetIconEnTekst(option) : nullptr;
    if (item == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The background and the highlight of the item, without its content.
    QStyleOptionMenuItem leeg = *item;
    // Drawn from a copy, as the option belongs to the caller and its icon and text are still
    // needed below.
    leeg.icon = QIcon();
    leeg.text.clear();
    QProxyStyle::drawControl(element, &leeg, painter, widget);

    const bool aan = item->state & State_Enabled;
    const bool actief = (item->state & State_Selected) && (item->state & State_Sunken);
    const int iconMaat = pixelMetric(PM_SmallIconSize, option, widget);
    const int breedte = iconMaat + tussenruimte + tekstBreedte(*item);
    const QRect vak = item->rect;
    // Centres icon, gap and text as one block: in an item 100 wide, a 16 icon and a 40 text make
    // 60, so the block starts 20 from the left and the text 20 further on.
    const int x = vak.x() + (vak.width() - breedte) / 2;

    const QPixmap beeld =
        item->icon.pixmap(QSize(iconMaat, iconMaat), painter->device()->devicePixelRatio(),
                          aan ? QIcon::Normal : QIcon::Disabled);
    drawItemPixmap(painter, QRect(x, vak.y(), iconMaat, vak.height()), Qt::AlignCenter, beeld);

    int uitlijning = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip |
                     Qt::TextSingleLine;
    // Hides the shortcut underline when the style asks for that; the & itself is not shown either
    // way.
    if (!styleHint(SH_UnderlineShortcut, item, widget)) {
        uitlijning |= Qt::TextHideMnemonic;
    }
    const QRect tekstVak(x + iconMaat + tussenruimte, vak.y(), breedte - iconMaat - tussenruimte,
                         vak.height());
    drawItemText(painter, tekstVak, uitlijning, item->palette, aan, item->text,
                 actief && aan ? QPalette::HighlightedText : QPalette::ButtonText);
}
