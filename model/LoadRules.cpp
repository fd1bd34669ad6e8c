// Rules for crack-width limitation under load and the direct crack-width
// calculation (pages 54 to 56). Same order of operations as written by hand.

#include "model/CalcVars.h"
#include "model/NumberText.h"
#include "model/VariableCatalogue.h"

#include <cmath>

using namespace var;

void CCalcVars::RuleSteelStressApprox()
{
    // N is positive in tension, so a compressive N raises M_s; /100 turns cm into m.
    SetValue(Ms, GetValue(M) - GetValue(N) * GetValue(Zs1) / 100);
    // M_s·100/z is a force in kN; over cm² that is kN/cm², ·10 gives N/mm².
    SetValue(SigmaS1Approx, (GetValue(Ms) * 100 / GetValue(Z) + GetValue(N)) / GetValue(As1) * 10);
}

void CCalcVars::RuleCrackedSection()
{
    // α_e first: the solver reads it from the store.
    SetValue(AlphaE, GetValue(Es) / GetValue(Ecm));

    const defStcStress plain = SolveCrackedSection(0, 0);
    SetValue(XPlain, plain.x);
    SetValue(ZPlain, plain.z);
    SetValue(SigmaCPlain, plain.sigmaC);
    SetValue(SigmaS1Plain, plain.sigmaS1);

    const defStcStress compr = SolveCrackedSection(GetValue(As2), GetValue(D2));
    SetValue(XCompr, compr.x);
    SetValue(ZCompr, compr.z);
    SetValue(SigmaCCompr, compr.sigmaC);
    SetValue(SigmaS1Compr, compr.sigmaS1);
}

defStcStress CCalcVars::SolveCrackedSection(double As2, double d2) const
{
    return ::SolveCrackedSection(CrackedSectionInput{GetValue(D), GetValue(B), GetValue(N), GetValue(Ms),
                                                     GetValue(As1), GetValue(AlphaE), As2, d2});
}

void CCalcVars::RulePhiMaxLoad()
{
    SetValue(PhiMaxLoad, GetValue(PhiStar) * GetValue(SigmaS) * GetValue(As1) /
                             ((GetValue(H) - GetValue(D)) * 4 * GetValue(B) * GetValue(Fct0)));
    SetValue(PhiModLoad, GetValue(PhiStar) * GetValue(FctEff) / GetValue(Fct0));
}

void CCalcVars::RuleBarSpacing()
{
    // 3.6·π; the result of the formula is in mm.
    const double s = 11.309733552923255 * GetValue(FctEff) * std::pow(GetValue(Wk), 2) *
                     std::pow(GetValue(Es), 2) / (GetValue(D1) * 10 * std::pow(GetValue(SigmaS), 3));
    SetValue(LimS1, s);
    SetValue(LimS1, RoundToDecimals(GetValue(LimS1) / 10, 1));
    // The cap is in cm; a value that is not a number is capped as well.
    if (!(GetValue(LimS1) < 300))
        SetValue(LimS1, 300);
}

void CCalcVars::RuleCrackWidth()
{
    SetValue(RhoEff, GetValue(As1) / GetValue(AcEff));
    const double rho = GetValue(RhoEff);
    SetValue(SrMax, GetValue(PhiS) / 3.6 / rho / 10);
    SetValue(SrMaxBound, GetValue(SigmaS) * GetValue(PhiS) / 3.6 / GetValue(FctEff) / 10);
    SetValue(StrainDiff,
             (GetValue(SigmaS) - GetValue(FctEff) / rho * GetValue(Kt) * (GetValue(AlphaE) * rho + 1)) /
                 GetValue(Es) * 1000);
    SetValue(StrainDiffBound, 0.6 * GetValue(SigmaS) / GetValue(Es) * 1000);
    // The smaller spacing and the larger strain; a failed comparison takes the bound.
    const double spacing = GetValue(SrMaxBound) > GetValue(SrMax) ? GetValue(SrMax) : GetValue(SrMaxBound);
    const double strain =
        GetValue(StrainDiff) > GetValue(StrainDiffBound) ? GetValue(StrainDiff) : GetValue(StrainDiffBound);
    SetValue(WkCalc, spacing * 10 * strain / 1000);
}
