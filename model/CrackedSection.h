#pragma once

// State II stresses of a cracked rectangular section.
struct defStcStress
{
    double x;       // cm, height of the compression zone
    double z;       // cm, lever arm d - x/3
    double sigmaC;  // N/mm², absolute concrete edge stress
    double sigmaS1; // N/mm², stress in the tension reinforcement
};

struct CrackedSectionInput
{
    double d;      // cm
    double b;      // cm
    double N;      // kN, positive in tension
    double Ms;     // kNm, moment about the tension reinforcement
    double As1;    // cm²
    double alphaE; // E_s / E_cm
    double As2;    // cm², compression reinforcement
    double d2;     // cm, its distance from the compressed edge
};

// The trial steel stress never goes beyond 10^6 N/mm² (100000 kN/cm²).
// A section that needs more has no meaningful state II; the search then
// returns the last state it computed.
constexpr double kCrackedSectionTrialLimit = 100000.0; // kN/cm²

// Searches the steel stress in steps of 1 N/mm² until the stress computed for
// the reduced reinforcement A_s1 - N/σ no longer exceeds the trial stress.
// x, z and σ_c are not-a-number when no step could compute a section state.
// `steps`, when given, receives the number of trial stresses tried.
defStcStress SolveCrackedSection(const CrackedSectionInput& in, int* steps = nullptr);
