// Small helpers shared by the core's tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "astro/state.h"
#include "astro/sun.h"
#include "astro/time.h"

namespace noxtest {

// CalcJD and SunPosition for a Julian Date, observer at 0/0, zone 0: the start
// of every planet computation.
inline astro::State SunAtJD(double jd) {
    astro::State s;
    EXPECT_TRUE(astro::CalcJD(s, jd - astro::kJDOfSerialZero));
    astro::SunPosition(s);
    return s;
}

// Within half a unit of the last printed digit.
inline void ExpectPrinted(double value, double printed, double unit, const char* what) {
    EXPECT_LE(std::abs(value - printed), unit / 2 * (1 + 1e-9)) << what << " = " << value << ", printed " << printed;
}

}  // namespace noxtest
