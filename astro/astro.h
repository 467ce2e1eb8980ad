// The astronomy core in one include.
#pragma once

#include "astro/angles.h"
#include "astro/series.h"
#include "astro/state.h"
#include "astro/time.h"
#include "astro/transforms.h"
