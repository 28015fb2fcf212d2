// Menu bar items that show their icon and their text side by side.
#pragma once

#include <QProxyStyle>

// Qt's menu bar draws either an item's icon or its text; the window's commands need both.
class TMenuBalkStijl : public QProxyStyle {
    Q_OBJECT

public:
    TMenuBalkStijl();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
