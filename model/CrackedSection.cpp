#include "model/CrackedSection.h"

#include <cmath>
#include <limits>

namespace
{
constexpr double kTrialStep = 0.1;     // kN/cm², 1 N/mm²
constexpr double kMinArea = 1e-6;      // cm², below this the tension steel has gone
constexpr double kNoStress = 100000.0; // kN/cm², start value that any real stress undercuts
} // namespace

defStcStress SolveCrackedSection(const CrackedSectionInput& in, int* steps)
{
    // Stresses are in kN/cm² during the search and converted at the end.
    constexpr double notComputed = std::numeric_limits<double>::quiet_NaN();
    defStcStress r{notComputed, notComputed, notComputed, kNoStress};
    double trial = 0.0;
    int count = 0;
    do
    {
        trial += kTrialStep;
        ++count;
        const double aEff = in.As1 - in.N / trial;
        if (aEff > kMinArea)
        {
            const double a = (aEff + in.As2) * in.alphaE / in.b;
            r.x = -a + std::sqrt(a * a + 2 * in.alphaE / in.b * (aEff * in.d + in.As2 * in.d2));
            r.z = in.d - r.x / 3;
            r.sigmaC = std::abs(in.Ms * 100 /
                                (in.b * r.x / 6 * (3 * in.d - r.x) +
                                 in.alphaE * in.As2 * (in.d - in.d2) * (r.x - in.d2) / r.x));
            r.sigmaS1 = r.sigmaC * in.alphaE * (in.d - r.x) / r.x;
        }
    } while (r.sigmaS1 > trial && trial < kCrackedSectionTrialLimit);

    r.sigmaC = r.sigmaC * 10;
    r.sigmaS1 = r.sigmaS1 * 10;
    if (steps)
        *steps = count;
    return r;
}
