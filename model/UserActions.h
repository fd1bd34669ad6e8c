#pragma once

#include <string_view>

class CCalcVars;

// What the calculation pages do to the variables when the user acts. Each
// operation ends with RecalculateAll, so every result matches the inputs
// afterwards.

// Text typed into the value cell of `index` and confirmed with Enter: read
// with ParseNumber, stored only when minimum <= value <= maximum, then the
// edit triggers of that variable run. True when the value was stored.
bool ApplyTypedText(CCalcVars& vars, int index, std::string_view text);

// The rules that follow an accepted edit of `index` (rule 11 after σ_s or
// w_k, rules 6 and 14 after h, rule 21 after d, rule 14 after d_1).
void RunEditTriggers(CCalcVars& vars, int index);

constexpr int kTakeOverCount = 37;
// Take-over button 1..37 ("Werte übernehmen"); false for other numbers.
bool TakeOver(CCalcVars& vars, int number);

// A click on any value of concrete class column 0..8 (C12/15 to C50/60):
// f_ct,eff and E_cm of that class.
bool TakeOverConcreteClass(CCalcVars& vars, int classColumn);

// A click on the diameter cell row 1..15, column 1..5 of the limiting
// diameter table: σ_s, Φ_s* and w_k of that cell. Rule 11 does not run, the
// table already gives Φ_s*.
bool TakeOverLimitingDiameter(CCalcVars& vars, int row, int column);
