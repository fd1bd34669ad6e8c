#pragma once

#include <QHash>
#include <QString>

// Evaluates the arithmetic of drawing coordinates: numbers, names, + - * /,
// unary minus and parentheses, without spaces ("W/2-3.5"). Throws
// CFormulaError with the offset of the fault inside `text`.
double EvaluateExpression(const QString& text, const QHash<QString, double>& names);
