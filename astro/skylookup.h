// Finding a target by the name a user types: planets, the Sun and the Moon,
// Messier ("M13", "M 13", "Messier 13"), NGC and IC ("NGC 869", "ic434"),
// Caldwell ("Caldwell 14", "C14") numbers, common names of deep-sky objects
// ("Double Cluster", "omega centauri"; the showpieces' also in German, French
// and Spanish: "Doppelsternhaufen", "Nébuleuse d'Orion", "Galaxia de
// Andrómeda"), star names ("Vega"), Bayer and Flamsteed designations ("ζ Her",
// "zeta Her", "zet Her", "95 Her") and HIP numbers ("HIP 84345"). Case,
// spaces, punctuation and accents on Latin letters do not matter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "astro/starcat.h"

namespace astro {

enum class LookupKind { Body, DeepSky, Star };

struct SkyTarget {
    LookupKind kind = LookupKind::Body;
    std::string name;  // as shown: "Jupiter", "M13", "NGC 869", "Vega", "ζ Her", "HIP 12345"
    std::string title;  // a deep-sky object's common name: the one asked for, else its first; or empty
    int body = -2;     // Body: -1 the Sun, 0 the Moon, 1..7 Mercury..Neptune (BodyPosition's numbers)
    NgcObject object;  // DeepSky
    CatalogueStar star;  // Star
};

// Body names in English: Sun, Moon, Mercury, ..., Neptune.
std::optional<int> BodyNumber(std::string_view name);

// The target of `query`; empty when nothing carries that name. A common name
// that several objects share (the two clusters of the Double Cluster) gives
// the first in catalogue order.
std::optional<SkyTarget> LookupTarget(std::string_view query, const StarCatalogue& stars, const NgcCatalogue& ngc);

// The name a deep-sky object is shown by: "M13" for a Messier object, else
// its NGC/IC id.
std::string DisplayName(const NgcObject& o);
// A star's: proper name, else designation, else "HIP n", else "star".
std::string DisplayName(const CatalogueStar& s);

}  // namespace astro
