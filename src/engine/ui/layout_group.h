#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace brawn {

/// Lines up the active children that have a `RectTransform`, each at its own `size`, from the top left.
/// Their anchors and anchored positions are not used; their local positions are still added.
class LayoutGroup final : public Component, public SizeFitter {
public:
    enum class Kind { Horizontal, Vertical, Grid };
    struct Slot {
        const GameObject* child;
        Rect rect;
    };

    explicit LayoutGroup(Kind how, float gap = 0) : kind(how), spacing(gap) {}

    Kind kind;
    Vec2 spacing;
    Insets padding;
    /// Of the whole block in the group, and of each child in its row and column.
    Vec2 alignment = Anchor::kCenter;
    /// For a grid.
    int columns = 2;
    /// Sizes the group to its children: a row's width, a column's or a grid's height.
    bool fitContent = false;

    /// The room that the children and the padding take.
    Vec2 ContentSize() const;
    /// Where the children go when the group covers `area`, in their order.
    std::vector<Slot> Arrange(const Rect& area) const;

    Vec2 FitSize(Vec2 given) const override;

private:
    struct Table;
    Table Measure() const;
};

}  // namespace brawn
