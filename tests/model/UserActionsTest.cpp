#include "model/CalcVars.h"
#include "model/UserActions.h"
#include "model/VariableCatalogue.h"

#include <gtest/gtest.h>

namespace
{
using namespace var;

TEST(TypedText, IsStoredOnlyInsideTheInclusiveRange)
{
    const struct
    {
        int index;
        const char* text;
        bool accepted;
        const char* shown;
    } cases[] = {
        {Wk, "0,25", true, "0.25"},      {Wk, "0.6", false, "0.30"},
        {Wk, "0.05", false, "0.30"},     {Wk, "0.5", true, "0.50"},
        {Wk, "0.499", true, "0.50"},     {Wk, "abc", false, "0.30"},
        {Wk, "", false, "0.30"},         {Wk, "nan", false, "0.30"},
        {EdgeFactor, "4,49", true, "5"}, {N, "-100000", true, "-100000.00"},
        {As2, "0", true, "0.00"},        {H, "0", false, "60.00"},
        {M, "-0,004", true, "0.00"},
    };
    for (const auto& c : cases)
    {
        CCalcVars vars;
        EXPECT_EQ(ApplyTypedText(vars, c.index, c.text), c.accepted) << c.text;
        EXPECT_EQ(vars.FormatValue(c.index), c.shown) << c.text;
    }
}

TEST(TypedText, RunsTheEditTriggersThenEveryResult)
{
    CCalcVars vars;
    ApplyTypedText(vars, H, "70");
    EXPECT_EQ(vars.FormatValue(HStar), "70.00");
    EXPECT_EQ(vars.FormatValue(D), "66.00");
    EXPECT_EQ(vars.FormatValue(D1), "4.00");
    ApplyTypedText(vars, D, "60");
    EXPECT_EQ(vars.FormatValue(D1), "10.00");
    ApplyTypedText(vars, D1, "5");
    EXPECT_EQ(vars.FormatValue(D), "65.00");

    ApplyTypedText(vars, SigmaS, "200");
    EXPECT_EQ(vars.FormatValue(PhiStar), "26.10");
    // RecalculateAll ran with the new σ_s.
    EXPECT_DOUBLE_EQ(vars.GetValue(AsMinRestraint), 1.0 * 0.8 * 2.9 / 200 * 900);

    // A refused text still recalculates: a result changed behind the model's back is repaired.
    vars.SetValue(AsMinRestraint, 0);
    ApplyTypedText(vars, Wk, "zu breit");
    EXPECT_NE(vars.GetValue(AsMinRestraint), 0);
}

TEST(TakeOverButtons, PerformTheirModelOperation)
{
    const struct
    {
        int number;
        int index;
        const char* shown;
    } cases[] = {
        {1, Kc, "0.13"},        {11, Kc, "0.13"},      {2, K1, "1.50"},        {3, K1, "0.67"},
        {4, Kc, "1.00"},        {5, Kc, "0.40"},       {15, Kc, "0.40"},       {7, K, "1.00"},
        {18, K, "0.80"},        {27, K, "0.50"},       {10, K, "0.62"},        {28, K, "0.62"},
        {21, EdgeFactor, "4"},  {22, EdgeFactor, "8"}, {23, AcEff, "420.00"},  {35, HcEf, "14.00"},
        {29, Act, "900.00"},    {30, Z, "50.40"},      {31, SigmaS, "247.66"}, {32, SigmaS, "253.22"},
        {33, SigmaS, "248.91"}, {36, Kt, "0.4"},       {37, Kt, "0.6"},
    };
    for (const auto& c : cases)
    {
        CCalcVars vars;
        EXPECT_TRUE(TakeOver(vars, c.number));
        EXPECT_EQ(vars.FormatValue(c.index), c.shown) << "button " << c.number;
    }
}

TEST(TakeOverButtons, SteelStressButtonsRefreshTheLimitingDiameter)
{
    CCalcVars vars;
    TakeOver(vars, 32);
    EXPECT_EQ(vars.GetValue(SigmaS), vars.GetValue(SigmaS1Plain));
    EXPECT_EQ(vars.FormatValue(PhiStar), "16.28");
    // k_1 = 1.5 with the default section gives k_c = 0.13 through rule 3.
    vars.SetValue(Kc, 1);
    TakeOver(vars, 2);
    EXPECT_EQ(vars.FormatValue(Kc), "0.13");
    // The flange formula needs F_cr in N and A_ct in mm².
    vars.SetValue(FcrFlange, 234.9);
    TakeOver(vars, 16);
    EXPECT_EQ(vars.FormatValue(Kc), "0.81");
}

TEST(TakeOverButtons, RefuseUnknownNumbers)
{
    CCalcVars vars;
    for (int number : {0, 38, -1})
        EXPECT_FALSE(TakeOver(vars, number));
    EXPECT_TRUE(vars.IsEqual(CCalcVars()));
}

TEST(TableTakeOver, WritesTheClickedValues)
{
    CCalcVars vars;
    EXPECT_TRUE(TakeOverConcreteClass(vars, 8));
    EXPECT_EQ(vars.FormatValue(FctEff), "4.10");
    EXPECT_EQ(vars.FormatValue(Ecm), "37000");
    EXPECT_EQ(vars.FormatValue(AlphaE), "5.41");
    EXPECT_TRUE(TakeOverConcreteClass(vars, 4));
    EXPECT_EQ(vars.FormatValue(FctEff), "2.90");
    EXPECT_EQ(vars.FormatValue(Ecm), "33000");

    EXPECT_TRUE(TakeOverLimitingDiameter(vars, 5, 2));
    EXPECT_EQ(vars.FormatValue(SigmaS), "240.00");
    EXPECT_EQ(vars.FormatValue(PhiStar), "18.13");
    EXPECT_EQ(vars.FormatValue(Wk), "0.30");

    // The table's own unrounded value, not rule 11 of the new σ_s and w_k.
    EXPECT_TRUE(TakeOverLimitingDiameter(vars, 15, 1));
    EXPECT_EQ(vars.GetValue(PhiStar), 6.87);

    const CCalcVars before = vars;
    EXPECT_FALSE(TakeOverConcreteClass(vars, 9));
    EXPECT_FALSE(TakeOverLimitingDiameter(vars, 0, 1));
    EXPECT_FALSE(TakeOverLimitingDiameter(vars, 16, 1));
    EXPECT_FALSE(TakeOverLimitingDiameter(vars, 1, 6));
    EXPECT_TRUE(vars.IsEqual(before));
}
} // namespace
