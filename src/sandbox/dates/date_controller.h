#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace brawn {

class DateCollider;

/// The date menu: a video leads on to the bedroom, and declining lets everybody walk on.
class DateController final : public Component {
public:
    static inline Ref<DateController> instance;

    /// The trigger that opened the menu.
    Ref<DateCollider> DateColliderinstance;
    /// The pictures, by girl number, and the frame that holds them.
    std::vector<Ref<GameObject>> Girl;
    Ref<GameObject> RenderImage;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartDate();
    void NoThanks();
    /// Replaces the sandbox with the bedroom.
    void DateRewarded();

private:
    /// Swaps the picture for the interface of free roam, or back.
    void ShowOffer(bool shown);
};

}  // namespace brawn
