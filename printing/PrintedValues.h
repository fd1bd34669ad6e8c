#pragma once

#include <QFont>

class CCalcVars;
class QPainter;

// The one font of printed sheets: Arial, as the page labels use it.
// Sized in millimetres; callers draw with 1 unit = 1 mm.
QFont PrintFont();

// Writes the current values of printed calculation page `userPage` (51..56)
// at their places. The painter's units are millimetres and its origin is
// the top-left corner of the content box.
void DrawPrintedValues(QPainter& painter, int userPage, const CCalcVars& vars);
