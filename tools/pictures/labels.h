// Placement of text labels on a chart: no label overlaps another label or a
// marked obstacle (a star), and none is cut by the picture's border.
#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>
#include <span>
#include <vector>

namespace pics {

class LabelPlacer {
public:
    explicit LabelPlacer(const QRectF& bounds) : bounds_(bounds) {}

    // Marks an area that labels must leave free.
    void block(const QRectF& r) { taken_.push_back(r); }

    // Tries `preferred`, then `preferred` moved by each of `moves` in turn. A
    // box that sticks out over a border is first pushed inside, whole, on the
    // side where it is. The first box that touches nothing taken is taken
    // and returned; none: the label is left out.
    std::optional<QRectF> place(const QRectF& preferred, std::span<const QPointF> moves);

    bool isFree(const QRectF& r) const;
    QRectF inside(QRectF r) const;  // pushed within the bounds

private:
    QRectF bounds_;
    std::vector<QRectF> taken_;
};

// Moves on a grid of `dx` x `dy` steps, at most `nx` and `ny` steps away,
// nearest first (distances weighed by the step sizes, ties: vertical first).
std::vector<QPointF> nearbyMoves(double dx, double dy, int nx, int ny);

}  // namespace pics
