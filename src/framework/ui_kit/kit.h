#pragma once

// The one look of every screen. Builders add a widget under a parent and return the parts that change later:
//
//     using namespace kit;
//     const DialogParts dialog = Dialog(root, "You win!", {900, 1000}, Call<&WinScreen::Close>(screen));
//     Sunburst(*dialog.content, Top(0, 240, 700, 700));
//     Icon(*dialog.content, Top(0, 240, 320, 320), "coin_pile");
//     screen.reward = Label(*dialog.content, Center(0, -50), "+250", kNumber);
//     VideoPill(*dialog.content, Bottom(0, 100), "Claim 2X",
//     Call<&WinScreen::Claim2X>(screen))->Add<Pulse>();
//
// docs/gallery/ui_kit.png shows every widget, and every icon with its name. Include this in layouts only; a
// behaviour's header needs no more than parts.h.

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui_kit/containers.h"
#include "framework/ui_kit/controls.h"
#include "framework/ui_kit/motion.h"
#include "framework/ui_kit/widgets.h"
