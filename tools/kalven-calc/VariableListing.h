#pragma once

#include <string>

class CCalcVars;

// All variables, one line each: index, symbol, cell text, raw value (%.17g).
std::string ListVariablesAsText(const CCalcVars& vars);
// The same as a JSON object; raw values are strings so that inf and nan survive.
std::string ListVariablesAsJson(const CCalcVars& vars);
