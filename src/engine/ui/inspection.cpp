#include "engine/ui/inspection.h"

#include "engine/scene/game_object.h"
#include "engine/ui/elements.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace brawn::UiInspection {
namespace {

constexpr float kFaintest = 0.01f;

void AddTexts(const Element& element, std::vector<std::string>& texts) {
    for (const auto& component : element.object->Components()) {
        const auto* text = dynamic_cast<const Text*>(component.get());
        if (!text || !text->IsEnabled() || element.alpha * text->color.a < kFaintest) continue;
        if (std::string plain = text->PlainText(); !plain.empty()) texts.push_back(std::move(plain));
    }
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
        if (rect.IsEmpty() || element.clip.IsEmpty() || (!scrollView && !rect.Overlaps(element.clip)))
            continue;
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
        for (const Element& element : WorldElements(*canvas, Mat4{1})) AddTexts(element, texts);
    }
    return texts;
}

TapTarget TapAt(Vec2 screenPosition) {
    GameObject* hit = EventSystem::HitTest(screenPosition);
    return {hit, EventSystem::IsEnabled() ? ControlOn(EventSystem::ReceiverOf(hit)) : nullptr};
}

}  // namespace brawn::UiInspection
