// The astronomy core in one include.
#pragma once

#include "astro/angles.h"
#include "astro/series.h"
#include "astro/state.h"
#include "astro/time.h"
#include "astro/transforms.h"
#include "astro/sun.h"
#include "astro/moon.h"
#include "astro/riseset.h"
#include "astro/format.h"
#include "astro/planets.h"
#include "astro/outer_planets.h"
#include "astro/phases.h"
#include "astro/galilean.h"
#include "astro/observer.h"
