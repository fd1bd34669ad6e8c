#include "printing/PrintedValues.h"

#include "model/CalcVars.h"
#include "printing/PrintLayout.h"

#include <QFontMetricsF>
#include <QPainter>

QFont PrintFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // 10 points: readable on paper and as tall as the lettering of the templates.
    font.setPixelSize(100);
    return font;
}

void DrawPrintedValues(QPainter& painter, int userPage, const CCalcVars& vars)
{
    // Fonts cannot be sized in fractions of a millimetre, so the text is
    // laid out at 100 units per 3.53 mm and scaled down.
    constexpr double kFontScale = 3.53 / 100.0;
    const QFont font = PrintFont();
    const double ascent = QFontMetricsF(font).ascent();
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const PrintedValue& v : print::ValuesOfPage(userPage))
    {
        painter.save();
        painter.translate(v.x, v.y);
        painter.scale(kFontScale, kFontScale);
        painter.drawText(QPointF(0, ascent), QString::fromStdString(vars.FormatValue(v.variable)));
        painter.restore();
    }
    painter.restore();
}
