/*
 * Reads the running game for the playtest, from the interface, the developer panels, the live
 * scene and the hub's statics in Vexa. Each call looks afresh and keeps nothing. The component and
 * player pointers are not owned by the caller, so look them up again after a tick.
 */
#include "playtest/sight.h"

#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/scene/scenes.h"
#include "framework/hub/vexa.h"
#include "framework/screens/vexa_screen.h"
#include "framework/world/character_sandbox_movement.h"

namespace brawn::playtest {

std::vector<UiInspection::ButtonInfo> Buttons() {
    std::vector<UiInspection::ButtonInfo> buttons = UiInspection::Buttons();
    // Panel controls go last, to keep the order back to front, and count as wholly visible.
    for (const auto& [name, rect, enabled] : Gui::Controls())
        buttons.push_back({.name = name, .rect = rect, .visibleRect = rect, .enabled = enabled});
    return buttons;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts = UiInspection::Texts();
    texts.insert(texts.end(), Gui::Texts().begin(), Gui::Texts().end());
    return texts;
}

std::vector<Component*> ComponentsNamed(const std::string& className) {
    std::vector<Component*> found;
    Scenes::VisitObjects([&](GameObject& object) {
        for (const auto& component : object.Components()) {
            // The name must match exactly; a base class's name does not find its subclasses.
            if (component->IsActiveAndEnabled() && component->ClassName() == className)
                found.push_back(component.get());
        }
    });
    return found;
}

GameObject* SandboxPlayer() {
    return Vexa::player.Get();
}

bool CanMove() {
    const GameObject* player = SandboxPlayer();
    const auto* movement = player ? player->Get<CharacterSandboxMovement>() : nullptr;
    // With time stopped he cannot walk, even if the component is enabled.
    return movement && movement->IsActiveAndEnabled() && Time::Scale() > 0;
}

std::optional<std::string> ScreenName() {
    if (!Vexa::currentScreen) return std::nullopt;
    return Vexa::currentScreen->ClassName();
}

std::string GamePlayName() {
    return std::string{NameOf(Vexa::gamePlay)};
}

}  // namespace brawn::playtest
