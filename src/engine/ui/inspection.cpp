/*
 * Walks the laid-out elements of the screen, and for texts those of the world canvases too, and
 * reports what is visible as plain records. Each query filters by enabled components, by opacity
 * (the element's alpha, times the graphic's own where there is one) and by what the clip leaves.
 * Screen texts, covers and readouts carry their index in the same back-to-front walk, so a caller
 * can tell which lies over which. The indices compare only while the set of elements stays the
 * same between calls.
 */
#include "engine/ui/inspection.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"
#include "engine/ui/elements.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace brawn::UiInspection {
namespace {

// Below this opacity a thing counts as not shown. For texts the factors are multiplied: a group at
// 0.1 with a text at 0.05 gives 0.005, which is left out.
constexpr float kFaintest = 0.01f;
/// A picture at least this opaque hides what lies under it.
constexpr float kHiding = 0.75f;

// Takes every visible text on the object, where ShownText stops at the first, so Texts() can list
// more entries than TextBoxes().
void AddTexts(const Element& element, std::vector<std::string>& texts) {
    for (const auto& component : element.object->Components()) {
        const auto* text = dynamic_cast<const Text*>(component.get());
        if (!text || !text->IsEnabled() || element.alpha * text->color.a < kFaintest) continue;
        if (std::string plain = text->PlainText(); !plain.empty()) texts.push_back(std::move(plain));
    }
}

const Text* ShownText(const Element& element) {
    for (const auto& component : element.object->Components()) {
        const auto* text = dynamic_cast<const Text*>(component.get());
        if (text && text->IsEnabled() && element.alpha * text->color.a >= kFaintest) return text;
    }
    return nullptr;
}

/// In the element's own units, with or without the outline; empty when nothing is written.
Rect InkOf(const Text& text, const Placement& placement, bool outlined = true) {
    const Rect ink = text.InkIn(placement.rect.Size(), outlined);
    // `InkIn` measures from the rectangle's lower left corner, while the placement's matrix
    // expects units about the pivot, hence the shift by `rect.min`.
    return ink.IsEmpty() ? Rect{} : Rect{placement.rect.min + ink.min, placement.rect.min + ink.max};
}

template <class Project>
Rect Around(const Rect& local, Project project) {
    // Starts inside out, so that the first corner replaces it whole. All four corners are
    // projected because rotation or perspective can make any of them the outermost.
    Rect around{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2 corner :
         {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = project(corner);
        around = around.Union({point, point});
    }
    return around;
}

Selectable* ControlOn(const GameObject* object) {
    Selectable* control = object ? object->Get<Selectable>() : nullptr;
    return control && control->IsEnabled() ? control : nullptr;
}

}  // namespace

std::vector<ButtonInfo> Buttons() {
    std::vector<ButtonInfo> buttons;
    for (const Element& element : ScreenElements()) {
        Selectable* control = ControlOn(element.object);
        if (!control || element.alpha < kFaintest) continue;
        const Rect rect = element.placement.ScreenRect();
        ScrollView* scrollView = element.object->GetInParent<ScrollView>();
        // Inside a scroll view a control may lie outside the clip and still be listed, as
        // scrolling could bring it in. An empty clip rules it out even there.
        if (rect.IsEmpty() || element.clip.IsEmpty() || (!scrollView && !rect.Overlaps(element.clip)))
            continue;
        // The intersection may come out inside out: a control at y 900 to 1000 under a clip of 0
        // to 800 gives min 900 and max 800, which `IsEmpty` reports as empty.
        buttons.push_back({control, control->Name(), rect, rect.Intersection(element.clip),
                           control->IsInteractable(), scrollView});
    }
    return buttons;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Element& element : ScreenElements()) {
        if (element.placement.ScreenRect().Overlaps(element.clip)) AddTexts(element, texts);
    }
    for (Canvas* canvas : WorldCanvases()) {
        // The identity matrix will do, since only the texts and their opacity are read here, not
        // where they stand.
        for (const Element& element : WorldElements(*canvas, Mat4{1})) AddTexts(element, texts);
    }
    return texts;
}

std::vector<TextBox> TextBoxes(const Camera* camera) {
    std::vector<TextBox> boxes;
    int order = -1;
    for (const Element& element : ScreenElements()) {
        // Counted before any element is skipped, as in Covers() and Readouts(); otherwise the
        // numbers would not match across the three.
        ++order;
        const Text* text = ShownText(element);
        if (!text || text->PlainText().empty() || !element.placement.ScreenRect().Overlaps(element.clip))
            continue;
        const Rect ink = InkOf(*text, element.placement);
        if (ink.IsEmpty()) continue;
        const auto onScreen = [&matrix = element.placement.matrix](Vec2 at) {
            return Vec2{matrix * Vec4{at, 0, 1}};
        };
        boxes.push_back({text->PlainText(), Around(ink, onScreen),
                         Around(InkOf(*text, element.placement, false), onScreen), element.clip, false, false,
                         element.alpha * text->color.a, order});
    }
    if (!camera) return boxes;
    const View view{*camera};
    const Rect screen{Vec2{0}, Screen::Size()};
    for (Canvas* canvas : WorldCanvases()) {
        if (!view.Shows(canvas->Owner())) continue;
        Mat4 toWorld = PlacementOf(canvas->Owner()).matrix;
        if (canvas->billboard) {
            // Turns the canvas to the camera by replacing its x and y axes with the view's right
            // and up. Each new axis keeps the old one's length, and so the canvas keeps its scale;
            // its position is untouched.
            toWorld[0] = Vec4{view.right * glm::length(Vec3{toWorld[0]}), 0};
            toWorld[1] = Vec4{view.up * glm::length(Vec3{toWorld[1]}), 0};
        }
        for (const Element& element : WorldElements(*canvas, toWorld)) {
            const Text* text = ShownText(element);
            const Rect ink = text ? InkOf(*text, element.placement) : Rect{};
            if (ink.IsEmpty() || text->PlainText().empty()) continue;
            bool behind = false;
            const auto seen = [&](Vec2 at) {
                const Vec3 point = camera->WorldToScreen(element.placement.matrix * Vec4{at, 0, 1});
                // One corner at or behind the camera is enough to drop the text, because a box
                // round such a projection would be meaningless.
                behind |= point.z <= 0;
                return Vec2{point};
            };
            const Rect bare = InkOf(*text, element.placement, false);
            const Rect around = Around(ink, seen);
            const Rect letters = Around(bare, seen);
            // Must follow both calls to `Around`, which set `behind` as they project.
            if (behind || !around.Overlaps(screen)) continue;
            std::array<Vec3, 4> corners;
            // Goes round the box from the lower left through the lower right, so that neighbours
            // in `corners` share an edge.
            const Vec2 round[]{bare.min, Vec2{bare.max.x, bare.min.y}, bare.max,
                               Vec2{bare.min.x, bare.max.y}};
            for (int i = 0; i < 4; ++i) corners[i] = Vec3{element.placement.matrix * Vec4{round[i], 0, 1}};
            boxes.push_back({text->PlainText(), around, letters, screen, true, canvas->billboard,
                             element.alpha * text->color.a, -1, corners});
        }
    }
    return boxes;
}

std::vector<Cover> Covers() {
    std::vector<Cover> covers;
    int order = -1;
    for (const Element& element : ScreenElements()) {
        ++order;
        const auto* image = element.object->Get<Image>();
        // Opacities multiply here too: 0.9 times 0.8 is 0.72, which falls short of hiding.
        if (!image || !image->IsEnabled() || element.alpha * image->color.a < kHiding) continue;
        const Rect rect = element.placement.ScreenRect().Intersection(element.clip);
        if (!rect.IsEmpty())
            covers.push_back(
                {rect, order, element.object->GetInChildren<Text>() != nullptr, *element.object});
    }
    return covers;
}

std::vector<Readout> Readouts() {
    std::vector<Readout> readouts;
    int order = -1;
    for (const Element& element : ScreenElements()) {
        ++order;
        const auto* image = element.object->Get<Image>();
        if (!image || !image->IsEnabled() || image->fill == Image::Fill::None) continue;
        const Rect rect = element.placement.ScreenRect().Intersection(element.clip);
        if (rect.IsEmpty()) continue;
        std::string name = element.object->name;
        GameObject* widget = element.object;
        // Climbs two levels at most: a fill in "Bar" in "Panel" is named "Panel/Bar/" and its own
        // name, with Panel as the widget. With fewer ancestors the topmost one reached is the
        // widget, or the object itself.
        for (int level = 0; level < 2 && widget->Parent(); ++level) {
            widget = widget->Parent();
            name = widget->name + "/" + name;
        }
        readouts.push_back({std::move(name), *widget, rect, element.alpha * image->color.a, order});
    }
    return readouts;
}

TapTarget TapAt(Vec2 screenPosition) {
    GameObject* hit = EventSystem::HitTest(screenPosition);
    // While the event system is disabled no control is reported, though `hit` still holds what the
    // hit test found. A control that is not interactable is reported all the same.
    return {hit, EventSystem::IsEnabled() ? ControlOn(EventSystem::ReceiverOf(hit)) : nullptr};
}

}  // namespace brawn::UiInspection
