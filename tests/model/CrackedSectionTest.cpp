#include "model/CalcVars.h"
#include "model/CrackedSection.h"
#include "model/VariableCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The default section: d = 56, b = 30, N = -100, M_s = 325, A_s1 = 22, α_e = 200000/33000.
CrackedSectionInput DefaultSection()
{
    return CrackedSectionInput{56, 30, -100, 325, 22, 200000.0 / 33000.0, 0, 0};
}

double Round2(double v)
{
    return std::round(v * 100) / 100;
}

TEST(CrackedSection, SolvesTheWorkedExamples)
{
    const struct
    {
        const char* name;
        double N, Ms, As2, d2;
        double x, z, sigmaC, sigmaS1;
    } cases[] = {
        {"without compression reinforcement", -100, 325, 0, 0, 19.55, 49.48, 22.40, 253.22},
        {"with compression reinforcement", -100, 325, 10, 4, 18.37, 49.88, 20.05, 248.91},
        {"pure bending", 0, 300, 0, 0, std::nan(""), std::nan(""), std::nan(""), 273.28},
        {"no moment", -100, 0, 0, 0, 49.96, std::nan(""), 0, 0},
    };
    for (const auto& c : cases)
    {
        CrackedSectionInput in = DefaultSection();
        in.N = c.N;
        in.Ms = c.Ms;
        in.As2 = c.As2;
        in.d2 = c.d2;
        const defStcStress r = SolveCrackedSection(in);
        SCOPED_TRACE(c.name);
        if (!std::isnan(c.x))
        {
            EXPECT_EQ(Round2(r.x), c.x);
        }
        if (!std::isnan(c.z))
        {
            EXPECT_EQ(Round2(r.z), c.z);
        }
        if (!std::isnan(c.sigmaC))
        {
            EXPECT_EQ(Round2(r.sigmaC), c.sigmaC);
        }
        EXPECT_EQ(Round2(r.sigmaS1), c.sigmaS1);
    }
}

TEST(CrackedSection, CountsOneStepPerNewtonPerSquareMillimetre)
{
    int steps = 0;
    SolveCrackedSection(DefaultSection(), &steps);
    EXPECT_EQ(steps, 254);

    CrackedSectionInput noMoment = DefaultSection();
    noMoment.Ms = 0;
    SolveCrackedSection(noMoment, &steps);
    EXPECT_EQ(steps, 1);
}

TEST(CrackedSection, TensionBeyondTheSteelGivesNoSectionState)
{
    // A_s1 - N/σ never exceeds 1e-6 before the trial reaches 10^6 N/mm².
    CrackedSectionInput in = DefaultSection();
    in.N = 1e9;
    int steps = 0;
    const defStcStress r = SolveCrackedSection(in, &steps);
    EXPECT_EQ(r.sigmaS1, 1000000.0);
    EXPECT_TRUE(std::isnan(r.x));
    EXPECT_TRUE(std::isnan(r.z));
    EXPECT_TRUE(std::isnan(r.sigmaC));
    EXPECT_LE(steps, 1000001);
}

TEST(CrackedSection, StopsAtTheTrialLimitForEndlessInputs)
{
    const double inf = std::numeric_limits<double>::infinity();
    const CrackedSectionInput endless[] = {
        {56, 30, 0, inf, 22, 6, 0, 0},        // infinite moment: σ_s1 stays infinite
        {56, 30, 0, 1e12, 22, 6, 0, 0},       // enormous but finite stress
        {56, 30, -100, 325, 22, 6e-30, 0, 0}, // vanishing compression zone
    };
    for (const CrackedSectionInput& in : endless)
    {
        int steps = 0;
        SolveCrackedSection(in, &steps);
        EXPECT_LE(steps, 1000001);
    }
}

TEST(CrackedSection, EveryCallStartsFresh)
{
    // A state computed by an earlier call must never show through.
    CCalcVars vars;
    ASSERT_FALSE(std::isnan(vars.GetValue(var::XPlain)));
    vars.SetValue(var::N, 1e9);
    vars.RecalculateAll();
    EXPECT_TRUE(std::isnan(vars.GetValue(var::XPlain)));
    EXPECT_TRUE(std::isnan(vars.GetValue(var::XCompr)));
    EXPECT_EQ(vars.GetValue(var::SigmaS1Plain), 1000000.0);
}
} // namespace
