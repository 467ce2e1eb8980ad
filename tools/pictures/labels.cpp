/*
 * Places chart labels greedily: LabelPlacer keeps the taken rectangles, block adds obstacles, and
 * place keeps the first candidate that, pushed inside the bounds, overlaps nothing taken.
 * Obstacles must be blocked before labels are placed. nearbyMoves supplies the candidate offsets.
 */
#include "labels.h"

#include <algorithm>
#include <cmath>

namespace pics {

QRectF LabelPlacer::inside(QRectF r) const {
    // Left is tested before right, so a box wider than the bounds ends right-aligned, still sticks
    // out, and is then rejected by place.
    if (r.left() < bounds_.left()) r.moveLeft(bounds_.left());
    if (r.right() > bounds_.right()) r.moveRight(bounds_.right());
    if (r.top() < bounds_.top()) r.moveTop(bounds_.top());
    if (r.bottom() > bounds_.bottom()) r.moveBottom(bounds_.bottom());
    return r;
}

bool LabelPlacer::isFree(const QRectF& r) const {
    return std::none_of(taken_.begin(), taken_.end(), [&](const QRectF& t) { return t.intersects(r); });
}

std::optional<QRectF> LabelPlacer::place(const QRectF& preferred, std::span<const QPointF> moves) {
    auto tryBox = [this](const QRectF& r) -> std::optional<QRectF> {
        const QRectF box = inside(r);
        if (!bounds_.contains(box) || !isFree(box)) return std::nullopt;
        taken_.push_back(box);
        return box;
    };
    if (auto r = tryBox(preferred)) return r;
    for (const QPointF& m : moves)
        if (auto r = tryBox(preferred.translated(m))) return r;
    return std::nullopt;
}

std::vector<QPointF> nearbyMoves(double dx, double dy, int nx, int ny) {
    struct Move {
        int i, j;
    };
    std::vector<Move> moves;
    for (int j = -ny; j <= ny; ++j)
        for (int i = -nx; i <= nx; ++i)
            if (i || j) moves.push_back({i, j});
    // Orders by i² + j² in steps, not pixels; ties go to the smaller |i|, then generation order.
    // For nx = ny = 1: up, down, left, right, then the four diagonals.
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
        const int da = a.i * a.i + a.j * a.j, db = b.i * b.i + b.j * b.j;
        if (da != db) return da < db;
        return std::abs(a.i) < std::abs(b.i);
    });
    std::vector<QPointF> out;
    out.reserve(moves.size());
    for (const Move& m : moves) out.emplace_back(m.i * dx, m.j * dy);
    return out;
}

}  // namespace pics
