#pragma once

#include <array>
#include <string_view>

// Index of every calculation variable. The index is also the record's
// position in project files, so these numbers never change.
namespace var
{
enum Index : int
{
    Act = 0,
    SigmaS = 1,
    FctEff = 2,
    Kc = 3,
    SigmaC = 4,
    H = 5,
    HStar = 6,
    K1 = 7,
    FcrFlange = 8,
    K = 9,
    AsMinRestraint = 10,
    PhiStar = 11,
    Hcr = 12,
    Fct0 = 13,
    D = 14,
    EdgeFactor = 15,
    PhiMaxRestraint = 16,
    PhiModRestraint = 17,
    Wk = 18,
    AcEff = 19,
    HcEf = 20,
    D1 = 21,
    B = 22,
    ActRule = 23, // holds nothing; its number names the rule that writes Act
    Fyk = 24,
    AsMinThick = 25,
    AsMinThickBound = 26,
    M = 27,
    N = 28,
    Zs1 = 29,
    Ms = 30,
    Z = 31,
    As1 = 32,
    SigmaS1Approx = 33,
    Es = 34,
    Ecm = 35,
    AlphaE = 36,
    XPlain = 37,
    ZPlain = 38,
    SigmaCPlain = 39,
    SigmaS1Plain = 40,
    As2 = 41,
    D2 = 42,
    XCompr = 43,
    ZCompr = 44,
    SigmaCCompr = 45,
    SigmaS1Compr = 46,
    PhiMaxLoad = 47,
    PhiModLoad = 48,
    LimS1 = 49,
    PhiS = 50,
    RhoEff = 51,
    SrMax = 52,
    SrMaxBound = 53,
    Kt = 54,
    StrainDiff = 55,
    StrainDiffBound = 56,
    WkCalc = 57,
};
} // namespace var

constexpr int kVariableCount = 58;

// The fixed facts of one variable: what it means and what it starts as.
struct VariableInfo
{
    std::string_view symbol;      // as on the page labels, subscript after '_'
    std::string_view description; // row text of the calculation pages
    std::string_view unit;
    double defaultValue;
    int decimals;
    double minimum;
    double maximum;
};

const std::array<VariableInfo, kVariableCount>& VariableCatalogue();
