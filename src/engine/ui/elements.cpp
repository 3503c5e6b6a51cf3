/*
 * Lays out canvases and flattens them into lists of elements, from back to front. The Collector
 * walks down from a root canvas, passing placement, clip and fading to the children, while
 * PlacementOf climbs from one object to its root and places it on the way back. Both place
 * children through PlaceChild and the parent's slots, so the two agree on where an element is.
 * Canvases enter the shared list when enabled and leave it when disabled, and nothing laid out is
 * kept between calls.
 */
#include "engine/ui/elements.h"

#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/scene/active_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"

namespace brawn {
namespace {

using Slot = LayoutGroup::Slot;

ActiveList<Canvas>& canvases = PerRun<ActiveList<Canvas>>();

// A world canvas is a root wherever it sits; a screen canvas is one only with no canvas above it.
bool IsRoot(const Canvas& canvas) {
    const GameObject* parent = canvas.Owner().Parent();
    return canvas.space == Canvas::Space::World || !parent || !parent->GetInParent<Canvas>();
}

// Puts the origin in the middle of the screen. At 0.5 pixels per unit, a screen 1000 pixels wide
// spans -1000 to 1000 units, and its right edge maps to 1000 * 0.5 + 500 = 1000 pixels.
Placement WholeScreen() {
    Placement screen{Mat4{1}, {Canvas::ScreenSize() * -0.5f, Canvas::ScreenSize() * 0.5f}};
    screen.matrix[0].x = screen.matrix[1].y = Canvas::PixelsPerUnit();
    screen.matrix[3] = Vec4{Screen::Size() * 0.5f, 0, 1};
    return screen;
}

Rect WorldCanvasRect(const GameObject& object) {
    const RectTransform* transform = object.Get<RectTransform>();
    const Vec2 size = FittedSize(object, transform ? transform->size : Vec2{100});
    const Vec2 pivot = transform ? transform->pivot : Anchor::kCenter;
    return {-pivot * size, (1.0f - pivot) * size};
}

// `slot` is what the parent's layout group gave it, if anything.
Placement PlaceChild(const Placement& parent, const GameObject& child, const Slot* slot) {
    const RectTransform* transform = child.Get<RectTransform>();
    const Vec2 pivot = transform ? transform->pivot : Anchor::kCenter;
    Vec2 origin = parent.rect.Center();
    Vec2 size = parent.rect.Size();
    // A slot replaces anchors, anchored position and size altogether; without slot or transform
    // the child fills its parent.
    if (slot) {
        origin = slot->rect.At(pivot);
        size = slot->rect.Size();
    } else if (transform) {
        // The size adds to the span of the anchors. In a parent from -50 to 50, anchors at 0.25
        // and 0.75 span 50 units, so a size of 10 makes the child 60 wide.
        const Rect anchors{parent.rect.At(transform->anchorMin), parent.rect.At(transform->anchorMax)};
        origin = anchors.At(pivot) + transform->anchoredPosition;
        size = FittedSize(child, anchors.Size() + transform->size);
    }
    // The object's own position, turn and scale still apply on top of the layout, and they act
    // about the pivot because the rect is measured from there.
    Transform local = child.Local();
    local.position += Vec3{origin, 0};
    return {parent.matrix * local.Matrix(), {-pivot * size, (1.0f - pivot) * size}};
}

std::vector<Slot> SlotsIn(const GameObject& object, const Rect& rect) {
    const LayoutGroup* group = object.Get<LayoutGroup>();
    return group && group->IsEnabled() ? group->Arrange(rect) : std::vector<Slot>{};
}

// The result points into `slots`, so it is good only while that vector lives.
const Slot* SlotOf(const GameObject& child, const std::vector<Slot>& slots) {
    const auto found = std::ranges::find(slots, &child, &Slot::child);
    return found == slots.end() ? nullptr : &*found;
}

/// Walks canvases into layers, one for each canvas that sorts by itself.
class Collector {
public:
    void AddRoot(Canvas& canvas, const Placement& placement) {
        layers_.push_back({canvas.sortingOrder});
        Visit({&canvas.Owner(), placement, screen_}, layers_.size() - 1);
    }

    std::vector<Element> Sorted() {
        // Being stable, the sort leaves layers of equal order as they were walked: a nested canvas
        // that sorts by itself with its root's order still comes after the root's whole layer.
        std::ranges::stable_sort(layers_, {}, &Layer::order);
        std::vector<Element> all;
        for (const Layer& layer : layers_)
            all.insert(all.end(), layer.elements.begin(), layer.elements.end());
        return all;
    }

private:
    struct Layer {
        int order;
        std::vector<Element> elements;
    };

    // The element is a copy, so what a component changes here reaches the object and its
    // descendants but not its siblings. Alphas multiply (0.5 within 0.5 gives 0.25), the strongest
    // grey wins, and raycasts once turned off stay off further down. The layer is an index because
    // nested canvases may make the vector reallocate.
    void Visit(Element element, std::size_t layer) {
        const GameObject& object = *element.object;
        bool masks = false;
        for (const auto& component : object.Components()) {
            if (!component->IsEnabled()) continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                element.alpha *= Clamp01(group->alpha);
                element.grey = std::max(element.grey, Clamp01(group->grey));
                element.blocksRaycasts &= group->blocksRaycasts;
            } else if (const auto* control = dynamic_cast<const Selectable*>(component.get())) {
                if (control->IsGreyedOut()) element.grey = 1;
            } else if (dynamic_cast<const RectMask*>(component.get())) {
                masks = true;
            }
        }
        layers_[layer].elements.push_back(element);
        if (object.ChildCount() == 0) return;

        // Done after the element is stored, so a mask clips its children and not itself. A turned
        // mask clips to its bounding box.
        if (masks) element.clip = element.clip.Intersection(element.placement.ScreenRect());
        const std::vector<Slot> slots = SlotsIn(object, element.placement.rect);
        for (int i = 0; i < object.ChildCount(); ++i) VisitChild(element, object.Child(i), slots, layer);
    }

    void VisitChild(Element element, GameObject& child, const std::vector<Slot>& slots, std::size_t layer) {
        if (!child.IsActiveInHierarchy()) return;
        if (const Canvas* nested = child.Get<Canvas>()) {
            // A disabled canvas hides its whole subtree. A world canvas is a root of its own and
            // is collected separately.
            if (!nested->IsEnabled() || nested->space == Canvas::Space::World) return;
            if (nested->overrideSorting) {
                layer = layers_.size();
                layers_.push_back({nested->sortingOrder});
                // A canvas that sorts by itself escapes the masks above it, though it keeps the
                // inherited alpha, grey and raycast blocking.
                element.clip = screen_;
            }
        }
        element.object = &child;
        element.placement = PlaceChild(element.placement, child, SlotOf(child, slots));
        Visit(element, layer);
    }

    const Rect screen_{Vec2{0}, Screen::Size()};
    std::vector<Layer> layers_;
};

}  // namespace

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    // The smaller ratio lets the whole reference area fit: a screen twice its width and three
    // times its height gets 2 pixels per unit, with room to spare in height.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenSize() {
    return Screen::Size() / PixelsPerUnit();
}

void Canvas::OnEnable() {
    canvases.Add(*this);
}

void Canvas::OnDisable() {
    canvases.Remove(*this);
}

Rect Placement::ScreenRect() const {
    const Vec2 center = matrix * Vec4{rect.Center(), 0, 1};
    const Vec2 half = glm::abs(rect.Size()) * 0.5f;
    // Adds up how far both half sides reach along each screen axis. A square of side 10 turned by
    // 45 degrees reaches 0.707 * 5 + 0.707 * 5, about 7.07, each way.
    const Vec2 reach = glm::abs(Vec2{matrix[0]}) * half.x + glm::abs(Vec2{matrix[1]}) * half.y;
    return {center - reach, center + reach};
}

Vec2 Placement::ToLocal(Vec2 screenPosition) const {
    return glm::inverse(glm::mat2{matrix}) * (screenPosition - Vec2{matrix[3]});
}

Placement PlacementOf(const GameObject& element, const GameObject* ancestor) {
    // The ancestor keeps its true rect, since anchors and slots below depend on it; only its
    // matrix is reset.
    if (&element == ancestor) return {Mat4{1}, PlacementOf(element).rect};
    if (const Canvas* canvas = element.Get<Canvas>(); canvas && IsRoot(*canvas)) {
        if (canvas->space == Canvas::Space::Screen) return WholeScreen();
        return {element.WorldMatrix() * Transform{.scale = Vec3{canvas->worldUnit}}.Matrix(),
                WorldCanvasRect(element)};
    }
    const GameObject* parent = element.Parent();
    if (!parent) return PlaceChild(WholeScreen(), element, nullptr);
    const Placement around = PlacementOf(*parent, ancestor);
    // The temporary slots live until the end of this statement, which is as long as PlaceChild
    // needs them.
    return PlaceChild(around, element, SlotOf(element, SlotsIn(*parent, around.rect)));
}

std::vector<Element> ScreenElements() {
    Collector collector;
    canvases.ForEach([&](Canvas& canvas) {
        // Nested screen canvases are left out here because the walk from their root reaches them.
        if (canvas.space == Canvas::Space::Screen && IsRoot(canvas)) collector.AddRoot(canvas, WholeScreen());
    });
    return collector.Sorted();
}

std::vector<Canvas*> WorldCanvases() {
    std::vector<Canvas*> found;
    canvases.ForEach([&](Canvas& canvas) {
        if (canvas.space == Canvas::Space::World) found.push_back(&canvas);
    });
    return found;
}

std::vector<Element> WorldElements(Canvas& canvas, const Mat4& canvasToWorld) {
    Collector collector;
    collector.AddRoot(canvas, {canvasToWorld, WorldCanvasRect(canvas.Owner())});
    return collector.Sorted();
}

}  // namespace brawn
