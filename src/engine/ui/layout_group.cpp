/*
 * Treats rows, columns and grids alike as a table: Measure sizes the cells, and the widest and
 * tallest child set each column and row. ContentSize and Arrange both start from that table, so
 * the room claimed and the places given agree. It is measured anew on each call, so changes to
 * children or fields need no notice.
 */
#include "engine/ui/layout_group.h"

#include <numeric>

#include "engine/scene/game_object.h"

namespace brawn {
namespace {

// Gaps go between lengths only: 10, 20 and 30 with a gap of 5 span 70. The empty case is apart
// because `size() - 1` would wrap round.
float Span(const std::vector<float>& lengths, float gap) {
    return lengths.empty() ? 0
                           : std::accumulate(lengths.begin(), lengths.end(), gap * float(lengths.size() - 1));
}

}  // namespace

/// A row and a column are both grids: of one row, and of one column.
struct LayoutGroup::Table {
    /// Each at the origin, at its own size.
    std::vector<Slot> cells;
    std::vector<float> widths;
    std::vector<float> heights;

    Vec2 Size(Vec2 gap) const { return {Span(widths, gap.x), Span(heights, gap.y)}; }
};

LayoutGroup::Table LayoutGroup::Measure() const {
    Table table;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const GameObject& child = Owner().Child(i);
        const RectTransform* transform = child.IsActive() ? child.Get<RectTransform>() : nullptr;
        if (!transform || transform->ignoreLayout) continue;
        // A child's own size fitters run here, so a nested group that fits its content is measured
        // first. Negative sizes, as a stretched element may have, count as 0.
        table.cells.push_back({&child, {Vec2{0}, glm::max(FittedSize(child, transform->size), 0.0f)}});
    }
    const std::size_t count = table.cells.size();
    if (count == 0) return table;

    std::size_t across = kind == Kind::Horizontal ? count : 1;
    // Never more columns than children, so two children in a grid of five leave no empty columns
    // to space out.
    if (kind == Kind::Grid) across = std::min(count, std::size_t(std::max(columns, 1)));
    table.widths.resize(across);
    // Rounds up: 7 children in 3 columns make 3 rows.
    table.heights.resize((count + across - 1) / across);
    for (std::size_t i = 0; i < count; ++i) {
        table.widths[i % across] = std::max(table.widths[i % across], table.cells[i].rect.max.x);
        table.heights[i / across] = std::max(table.heights[i / across], table.cells[i].rect.max.y);
    }
    return table;
}

Vec2 LayoutGroup::ContentSize() const {
    return Measure().Size(spacing) + padding.Total();
}

std::vector<LayoutGroup::Slot> LayoutGroup::Arrange(const Rect& area) const {
    Table table = Measure();
    const Vec2 block = table.Size(spacing);
    // Aligns the block's lower left corner, then goes up by its height, as rows fill downward. A
    // block of 40 by 20 centred in 100 by 100 starts at (30, 60).
    const Vec2 topLeft = padding.Inside(area).At(alignment) - block * alignment + Vec2{0, block.y};
    Vec2 corner = topLeft;
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        const std::size_t column = i % table.widths.size();
        const Vec2 room{table.widths[column], table.heights[i / table.widths.size()]};
        Rect& rect = table.cells[i].rect;
        // The cell's spare room is shared by the alignment: a child 30 wide, centred in a column
        // of 50, is moved in by 10.
        const Vec2 min = corner - Vec2{0, room.y} + (room - rect.Size()) * alignment;
        rect = {min, min + rect.Size()};
        corner.x += room.x + spacing.x;
        if (column + 1 == table.widths.size()) corner = {topLeft.x, corner.y - room.y - spacing.y};
    }
    return std::move(table.cells);
}

Vec2 LayoutGroup::FitSize(Vec2 given) const {
    const int along = kind == Kind::Horizontal ? 0 : 1;
    // Only the fitted axis changes; the other keeps what was given.
    if (fitContent) given[along] = ContentSize()[along];
    return given;
}

}  // namespace brawn
