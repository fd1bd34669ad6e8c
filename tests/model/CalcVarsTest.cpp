#include "model/CalcVars.h"
#include "model/VariableCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace
{
TEST(CalcVars, StartsFromTheDefaults)
{
    CCalcVars vars;
    EXPECT_EQ(vars.GetCount(), 58);
    EXPECT_EQ(vars.GetReserved(), 0);
    EXPECT_EQ(vars.FormatValue(var::SigmaS), "240.00");
    // Φ_s* keeps its table value until σ_s or w_k is edited (rule 11 would give 18.13).
    EXPECT_EQ(vars.FormatValue(var::PhiStar), "18.00");
    EXPECT_EQ(vars.FormatValue(var::AsMinRestraint), "8.70");
    EXPECT_EQ(vars.GetValue(var::ActRule), 0.0);
    const defStcVariable wk = vars.GetVariable(var::Wk);
    EXPECT_EQ(wk.decimals, 2);
    EXPECT_EQ(wk.minimum, 0.1);
    EXPECT_EQ(wk.maximum, 0.5);
    EXPECT_EQ(vars.GetVariable(var::As2).minimum, 0.0);
    EXPECT_EQ(vars.GetVariable(var::N).minimum, -100000.0);
}

TEST(CalcVars, RefusesIndicesOutsideTheSet)
{
    CCalcVars vars;
    const CCalcVars before = vars;
    for (int index : {-1, 58, 1000, -2147483647 - 1})
    {
        EXPECT_THROW(vars.GetValue(index), std::invalid_argument);
        EXPECT_THROW(vars.SetValue(index, 1), std::invalid_argument);
        EXPECT_THROW(vars.GetVariable(index), std::invalid_argument);
        EXPECT_THROW(vars.SetVariable(index, 1, 2, 0, 1), std::invalid_argument);
        EXPECT_THROW(vars.FormatValue(index), std::invalid_argument);
    }
    EXPECT_TRUE(vars.IsEqual(before));
}

TEST(CalcVars, ComparesValuesWithinOneMillionth)
{
    CCalcVars a;
    CCalcVars b;
    a.SetValue(var::Act, 0);
    b.SetValue(var::Act, 1e-6);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetValue(var::Act, 2e-6);
    EXPECT_TRUE(a.IsDifferent(b));

    // Only values count, not decimals or limits.
    CCalcVars c;
    c.SetVariable(var::H, c.GetValue(var::H), 0, -5, 5);
    EXPECT_TRUE(c.IsEqual(CCalcVars()));

    // Two not-a-number values do not make a just-saved project count as changed.
    a.SetValue(var::XPlain, std::nan(""));
    CCalcVars copy;
    copy.CopyFrom(a);
    EXPECT_TRUE(copy.IsEqual(a));
}

TEST(CalcVars, SaveAndLoadReproduceEveryBit)
{
    CCalcVars original;
    original.SetValue(var::M, -1.0 / 3.0);
    original.SetValue(var::Wk, std::numeric_limits<double>::infinity());
    original.SetVariable(var::B, 31.25, 1, 2, 99);
    std::stringstream file;
    original.Save(file);
    EXPECT_EQ(file.str().size(), 8u + 58u * 32u);

    CCalcVars loaded;
    ASSERT_TRUE(loaded.Load(file));
    for (int i = 0; i < 58; ++i)
    {
        const defStcVariable a = original.GetVariable(i);
        const defStcVariable b = loaded.GetVariable(i);
        EXPECT_EQ(std::memcmp(&a.value, &b.value, sizeof(double)), 0) << i;
        EXPECT_EQ(a.decimals, b.decimals);
        EXPECT_EQ(a.minimum, b.minimum);
        EXPECT_EQ(a.maximum, b.maximum);
    }
    // The file's decimals and limits win over the defaults.
    EXPECT_EQ(loaded.GetVariable(var::B).decimals, 1);
    EXPECT_EQ(loaded.GetVariable(var::B).maximum, 99);
}

TEST(CalcVars, WritesLittleEndianRecords)
{
    CCalcVars vars;
    std::stringstream file;
    vars.Save(file);
    const std::string bytes = file.str();
    EXPECT_EQ(bytes.substr(0, 8), std::string("\0\0\0\0\x3a\0\0\0", 8));
    // A_ct = 900.0 is 0x408C200000000000, decimals 2, then four zero bytes.
    EXPECT_EQ(bytes.substr(8, 16), std::string("\0\0\0\0\0\x20\x8c\x40\x02\0\0\0\0\0\0\0", 16));
}

TEST(CalcVars, LoadTakesOnlyAWholeBodyOf58Records)
{
    CCalcVars source;
    source.SetValue(var::H, 77);
    std::stringstream good;
    source.Save(good);
    const std::string body = good.str();

    std::string count57 = body;
    count57[4] = 57;
    std::string countHuge = body;
    countHuge[7] = '\x7f';
    const std::string cases[] = {"", body.substr(0, 7), body.substr(0, body.size() - 1), count57, countHuge};
    for (const std::string& bad : cases)
    {
        CCalcVars vars;
        std::stringstream in(bad);
        EXPECT_FALSE(vars.Load(in)) << bad.size() << " bytes";
        EXPECT_TRUE(vars.IsEqual(CCalcVars()));
        EXPECT_EQ(vars.GetCount(), 58);
        EXPECT_NO_THROW(vars.GetValue(57));
    }
}
} // namespace
