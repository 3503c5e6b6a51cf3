#pragma once

#include "framework/ui_kit/operation.h"
#include "framework/ui_kit/widgets.h"

namespace brawn::kit {

/// The screen, less the notch and the banner. Anchor everything that touches an edge to this.
GameObject& SafeArea(GameObject& parent);
/// The patterned wall behind a full-screen menu. It stops taps.
GameObject& Backdrop(GameObject& parent, Color color = palette::kPlayer);
/// Darkens what is behind, and stops taps.
GameObject& Dim(GameObject& parent);
/// A window that pops in over a dim, with its title on a ribbon. Without `close` it has no close button.
/// The content is 100 narrower and 170 lower than `size`.
DialogParts Dialog(GameObject& parent, std::string title, Vec2 size, Operation<> close = {},
                   Color ribbon = palette::kPlayer);

/// A whole page of a summary or a result, in the safe area: 1080 wide, and laid out in `Band`s on the 1700
/// units of height that a 9:16 screen leaves it.
GameObject& Page(GameObject& parent);
/// A layer of a `Page` that places its children as if it were the page. On a taller screen each band keeps
/// its layout, and the height to spare is shared out evenly above the first, between each two, and below the
/// last. Add them from the top down.
GameObject& Band(GameObject& page);

// These line up their active children, centred on the place, which needs no size. Give the items `Sized`.

GameObject& Row(GameObject& parent, const Place& place, float gap = 24);
GameObject& Column(GameObject& parent, const Place& place, float gap = 24);
GameObject& Grid(GameObject& parent, const Place& place, int columns, float gap = 24);

/// A window on items that scroll up and down, `columns` abreast.
ListParts ScrollList(GameObject& parent, const Place& place, int columns = 1, float gap = 24);
/// The same, sideways.
ListParts ScrollRow(GameObject& parent, const Place& place, float gap = 24);

}  // namespace brawn::kit
