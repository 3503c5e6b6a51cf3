#pragma once

#include "engine/scene/component.h"
#include "framework/widgets/health_bar.h"

namespace brawn {

struct CharacterInfo;

/// Two banners that sweep in with the fighters' faces and figures, above and below the arena.
class VersusIntro final : public Component {
public:
    static constexpr float kSeconds = 3.6f;

    struct Banner {
        Ref<GameObject> root;
        Ref<Image> portrait;
        Ref<Text> name;
        Ref<Text> health;
        Ref<Text> damage;
    };
    Banner player;
    Banner opponent;
    Ref<GameObject> emblem;

    void Introduce(const CharacterInfo& first, const CharacterInfo& second);
    /// Shows it. After `kSeconds` everything has left the screen again.
    void Play();
};

/// Hidden at first.
VersusIntro& AddVersusIntro(GameObject& parent);

}  // namespace brawn
