#pragma once

#include <QProxyStyle>

// The platform's style, except that the overflow icons of the toolbar and
// the menu bar are made when first drawn: Qt reads them as images and loads
// every image format plugin for that while the window is being built, and
// they are seldom shown at all.
class CKalvenStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};
