/*
 * Plans a star-hop route. PlanHop gathers catalogue stars in a cone around the target that widens
 * pass by pass, moves them to their places of date and sorts them by declination. It then hands
 * them to BestChain, a Dijkstra search ordered by hop count first and summed magnitude cost
 * second. The chosen chain becomes HopSteps, each with a separation and a direction word from
 * HopDirection, which converts both ends to altitude and azimuth with HorizontalOf, and a final
 * step for the target is appended. HopStepText renders one step as a sentence that names the step
 * before it.
 */
#include "astro/starhop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <queue>
#include <tuple>

#include "astro/skylookup.h"

namespace astro {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180;
// Cost of landing on a star: its magnitude, shifted so that no star costs
// less than nothing (Sirius, -1.46, costs 0.54).
constexpr double kMagShift = 2;
// Stars within this of the target are the target itself.
constexpr double kSameDeg = 1.0 / 3600;

// A candidate star. The unit vector lets each separation test be a dot product compared with a
// cosine, and the index fetches the star's name once the route is chosen.
struct Node {
    Equatorial p;
    std::array<double, 3> u;
    double mag;
    std::uint32_t index;
};

// Unit vector with x towards RA 0, z towards the north celestial pole.
std::array<double, 3> Unit(const Equatorial& p) {
    const double a = p.raDeg * kRad, d = p.decDeg * kRad;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}
double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

void HorizontalOf(const Equatorial& p, const HopView& view, double& altDeg, double& azDeg) {
    // h is the hour angle. The clamp keeps asin within its domain when rounding pushes sinAlt just
    // past ±1.
    const double h = view.lstRad - p.raDeg * kRad, d = p.decDeg * kRad, lat = view.latRad;
    const double sinAlt = std::sin(lat) * std::sin(d) + std::cos(lat) * std::cos(d) * std::cos(h);
    altDeg = std::asin(std::clamp(sinAlt, -1.0, 1.0)) / kRad;
    // Azimuth from north through east.
    const double y = -std::cos(d) * std::sin(h);
    const double x = std::cos(lat) * std::sin(d) - std::sin(lat) * std::cos(d) * std::cos(h);
    // atan2 gives -180..180, and the next line wraps it to 0..360.
    azDeg = std::atan2(y, x) / kRad;
    if (azDeg < 0) azDeg += 360;
}

std::string HopDirection(const Equatorial& a, const Equatorial& b, const HopView& view) {
    double altA = 0, azA = 0, altB = 0, azB = 0;
    HorizontalOf(a, view, altA, azA);
    HorizontalOf(b, view, altB, azB);
    // Bearing of b from a with the zenith as "north" and greater azimuth as "east".
    const double dAz = (azB - azA) * kRad, la = altA * kRad, lb = altB * kRad;
    // The bearing of b from a, with the azimuth difference in the role of longitude and altitude
    // in the role of latitude.
    const double right = std::sin(dAz) * std::cos(lb);
    const double up = std::cos(la) * std::sin(lb) - std::sin(la) * std::cos(lb) * std::cos(dAz);
    double deg = std::atan2(right, up) / kRad;  // 0 up, 90 right
    if (deg < 0) deg += 360;
    static constexpr std::array<const char*, 8> kWords = {"up",   "upper right", "right", "lower right",
                                                          "down", "lower left",  "left",  "upper left"};
    // Each word covers 45° centred on its angle. 30° gives floor(52.5/45) = 1, "upper right". 350°
    // gives floor(372.5/45) = 8, and 8 % 8 = 0, "up".
    return kWords[static_cast<std::size_t>(std::floor((deg + 22.5) / 45)) % 8];
}

namespace {

// The best chain of node indices (start first) to a node within the hop limit
// of the target, or empty. Starts: stars of magnitude <= startLimit.
std::vector<int> BestChain(const std::vector<Node>& nodes, const std::array<double, 3>& targetU, double hopDeg,
                           double startLimit) {
    const double cosHop = std::cos(hopDeg * kRad);
    // Lexicographic Dijkstra on (hops, summed cost).
    using Key = std::pair<int, double>;
    // Any real key has fewer hops than this, so any reachable key replaces it.
    const Key kNone{std::numeric_limits<int>::max(), 0};
    std::vector<Key> best(nodes.size(), kNone);
    std::vector<int> from(nodes.size(), -1);
    using Entry = std::tuple<int, double, int>;
    // Min-heap on (hops, cost, index), so the fewest hops pop first and lower cost breaks ties.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    // Magnitude plus 2, never below zero, so costs cannot be negative and Dijkstra stays valid.
    auto cost = [](double mag) { return std::max(0.0, mag + kMagShift); };
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].mag <= startLimit) {
            // A start's key already includes the cost of its own magnitude.
            best[i] = {0, cost(nodes[i].mag)};
            queue.emplace(0, best[i].second, static_cast<int>(i));
        }
    int goal = -1;
    while (!queue.empty()) {
        const auto [hops, c, i] = queue.top();
        queue.pop();
        const auto ui = static_cast<std::size_t>(i);
        // A node whose key improved after it was pushed also has a newer entry, and this older,
        // stale one is skipped.
        if (Key{hops, c} != best[ui]) continue;
        // Each edge adds one hop, so popped keys never decrease. The first node popped within the
        // hop limit of the target therefore has the least (hops, cost) of any.
        if (Dot(nodes[ui].u, targetU) >= cosHop) {
            goal = i;
            break;
        }
        // The nodes are sorted by declination, and a neighbour within hopDeg cannot differ in
        // declination by more than hopDeg. Only this band is scanned, and the dot test then keeps
        // the true neighbours.
        const double lo = nodes[ui].p.decDeg - hopDeg, hi = nodes[ui].p.decDeg + hopDeg;
        auto first = std::lower_bound(nodes.begin(), nodes.end(), lo,
                                      [](const Node& n, double d) { return n.p.decDeg < d; });
        for (auto it = first; it != nodes.end() && it->p.decDeg <= hi; ++it) {
            const auto j = static_cast<std::size_t>(it - nodes.begin());
            if (j == ui || Dot(nodes[ui].u, it->u) < cosHop) continue;
            const Key next{hops + 1, c + cost(it->mag)};
            // std::pair compares lexicographically: fewer hops wins, and cost decides only at
            // equal hops.
            if (next < best[j]) {
                best[j] = next;
                from[j] = i;
                queue.emplace(next.first, next.second, static_cast<int>(j));
            }
        }
    }
    std::vector<int> chain;
    // Walks back through from[] until a start's -1. A goal of -1 leaves the chain empty.
    for (int i = goal; i >= 0; i = from[static_cast<std::size_t>(i)]) chain.push_back(i);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

}  // namespace

HopRoute PlanHop(const StarCatalogue& stars, const ApparentFrame& frame, const Equatorial& target,
                 const std::string& targetName, double targetMag, const HopOptions& o, const HopView& view) {
    HopRoute route;
    // Each next star must lie inside the finder's field when the field is centred on the current
    // star.
    route.hopLimitDeg = o.finderFieldDeg / 2;
    if (!stars.Open()) {
        route.why = "The star catalogue cannot be read: " + stars.error();
        return route;
    }
    // The negated tests also reject NaN.
    if (!(o.finderFieldDeg > 0) || !(o.searchRadiusDeg > 0)) {
        route.why = "The finder's field must be wider than nothing.";
        return route;
    }
    const auto targetU = Unit(target);
    // A star whose cosine with the target is at least cosSame lies within one arc second and is
    // treated as the target, so it is dropped.
    const double cosSame = std::cos(kSameDeg * kRad);
    // Every star of a route of H hops lies within H hop limits of the target,
    // so a route found among the stars within r is the best of all once its
    // hops times the hop limit do not exceed r. The search widens until then,
    // and only the whole search radius falls back on the brightest star.
    std::vector<Node> nodes;
    std::vector<int> chain;
    // With an 8° finder the hop limit is 4°, so the first pass searches 8°, capped at
    // searchRadiusDeg.
    double radius = std::min(o.searchRadiusDeg, 2 * route.hopLimitDeg);
    while (true) {
        const bool whole = radius >= o.searchRadiusDeg;
        const double cosRadius = std::cos(radius * kRad);
        nodes.clear();
        // The catalogue's places are J2000: search a little wider, then keep by the place of date.
        stars.ForEachInCone(target.raDeg, target.decDeg, std::min(180.0, radius + 2), o.finderLimitMag,
                            [&](const CatalogueStar& s) {
                                const Equatorial p = frame.Of(s);
                                const auto u = Unit(p);
                                const double c = Dot(u, targetU);
                                if (c >= cosRadius && c < cosSame) nodes.push_back({p, u, s.mag, s.index});
                            });
        // BestChain's lower_bound needs this declination order.
        std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.p.decDeg < b.p.decDeg; });
        double startLimit = o.startMaxMag;
        // Only the final pass admits the brightest star as a start, even when it is fainter than
        // startMaxMag. The max keeps the usual limit when a brighter star is present.
        if (whole && !nodes.empty()) {
            double brightest = std::numeric_limits<double>::infinity();
            for (const Node& n : nodes) brightest = std::min(brightest, n.mag);
            startLimit = std::max(o.startMaxMag, brightest);
        }
        chain = BestChain(nodes, targetU, route.hopLimitDeg, startLimit);
        // The chain holds H stars and the route has H hops, counting the last one to the target.
        // Three stars at a 4° limit need 12°. At radius 8 the next radius is max(16, 12) = 16.
        const double needed = static_cast<double>(chain.size()) * route.hopLimitDeg;
        if (whole || (!chain.empty() && needed <= radius)) break;
        radius = std::min(o.searchRadiusDeg, std::max(2 * radius, needed));
    }
    // nodes and chain come from the last pass, which is either the whole radius or a pass whose
    // chain is already the best.
    if (nodes.empty()) {
        route.why = "No star of the finder's reach lies near the target.";
        return route;
    }
    if (chain.empty()) {
        route.why = "No chain of stars within the finder's field leads to the target.";
        return route;
    }
    auto starName = [&](const Node& n, bool& unnamed) {
        CatalogueStar s = stars.At(n.index);
        // When the record carries none of the three identifiers, HipOf supplies a HIP number.
        if (s.name.empty() && s.designation.empty() && s.hip == 0) s.hip = stars.HipOf(n.index);
        unnamed = s.name.empty() && s.designation.empty() && s.hip == 0;
        if (!unnamed) return DisplayName(s);
        std::string name("mag ");
        name.append(Fixed(n.mag, 1));
        name.append(" star");
        return name;
    };
    // Points into nodes, which no longer changes. The chain is not empty, so previous is set
    // before the target step uses it.
    const Equatorial* previous = nullptr;
    for (int i : chain) {
        const Node& n = nodes[static_cast<std::size_t>(i)];
        HopStep s;
        s.name = starName(n, s.unnamed);
        s.place = n.p;
        s.mag = n.mag;
        if (previous) {
            s.direction = HopDirection(*previous, n.p, view);
            s.distanceDeg = SeparationDeg(*previous, n.p);
        }
        route.steps.push_back(std::move(s));
        previous = &n.p;
    }
    HopStep last;
    last.name = targetName;
    last.place = target;
    last.mag = targetMag;
    last.target = true;
    last.direction = HopDirection(*previous, target, view);
    last.distanceDeg = SeparationDeg(*previous, target);
    route.steps.push_back(std::move(last));
    route.found = true;
    return route;
}

std::string HopStepText(const HopRoute& route, std::size_t index) {
    // An index past the last step gives empty text.
    if (index >= route.steps.size()) return {};
    const HopStep& s = route.steps[index];
    std::string text = std::to_string(index + 1);
    text.append(". ");
    // An unnamed star reads with an article, "a mag 8.8 star".
    auto called = [](const HopStep& step) { return step.unnamed ? "a " + step.name : step.name; };
    std::string what = called(s);
    // Only named stars show a magnitude, because the target's may be NaN and an unnamed star's
    // name already contains it.
    if (!s.target && !s.unnamed && !std::isnan(s.mag)) {
        what.append(" (mag ");
        what.append(Fixed(s.mag, 1));
        what.append(")");
    }
    if (index == 0) {
        text.append("Start at ");
        text.append(what);
        return text;
    }
    text.append("From ");
    text.append(called(route.steps[index - 1]));
    text.append(" move ");
    text.append(Fixed(s.distanceDeg, 1));
    text.append("\u00b0 ");
    // "up" and "down" read "move 2.6° up". Every other word takes "toward the".
    const bool plain = s.direction == "up" || s.direction == "down";
    if (!plain) text.append("toward the ");
    text.append(s.direction);
    text.append(", to ");
    text.append(what);
    return text;
}

}  // namespace astro
