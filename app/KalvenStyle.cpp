#include "app/KalvenStyle.h"

#include "pictures/DeferredIcon.h"

#include <QPointer>

QIcon CKalvenStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The option and the widget may be gone by the time the icon is drawn;
    // the direction they would tell is the application's anyway.
    const QPointer<QStyle> base(baseStyle());
    return DeferredIcon([base, icon] { return base ? base->standardIcon(icon) : QIcon(); });
}
