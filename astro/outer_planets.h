// Outer planets: heliocentric series of Jupiter, Saturn, Uranus and Neptune,
// each followed by the common planet steps of planets.h.
#pragma once

#include "astro/state.h"

namespace astro {

void JupiterPosition(State& s);
void SaturnPosition(State& s);
// Uranus and Neptune carry terms that grow linearly with time from J2000;
// they are trustworthy only within the years given in docs/accuracy.md.
void UranusPosition(State& s);
void NeptunePosition(State& s);

}  // namespace astro
