#include "battles/bout/emoji_spawner.h"

#include "engine/core/random.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

constexpr const char* HappyEmoji[]{"emoji_happy", "emoji_laughing"};
constexpr const char* SadEmoji[]{"emoji_crying", "emoji_angry"};

/// A way for a face to float, by how far across the screen it drifts.
struct Drift {
    const char* name;
    float across;
};
constexpr Drift animations[]{{"Vertical", 0}, {"LeftSlant", -150}, {"RightSlant", 150}};

/// Where a face appears, in the body's own units.
constexpr Vec3 kOverHead{0, 1.95f, 0};
/// In canvas units, a hundred to one of the world's.
constexpr float kFaceSize = 115, kClimb = 250, kSway = 22;

float Lifetime() {
    return Random::Range(2.4f, 4.0f);
}

float Period() {
    return Random::Range(0.3f, 0.5f);
}

void Release(GameObject& spawner, const GameObject& body, const char* icon) {
    const Drift drift = Random::Pick(animations);
    const float seconds = Lifetime();
    const auto build = [&](GameObject& root) {
        root.Add<Canvas>(Canvas::Space::World).billboard = true;
        CanvasGroup& group = root.Add<CanvasGroup>();
        GameObject& face = kit::Icon(root, kit::Sized(kFaceSize), icon).Owner().SetLocalScale(0);
        // It has faded by the time that the next few are out, so that they never hide the bout.
        Tween::Value(face, 0, 1, seconds, [&face, &group, drift, seconds](float phase) {
            const float age = phase * seconds, sway = std::sin(5 * age + seconds * 9);
            const float way = Eased(Ease::OutQuad, phase);
            face.SetLocal({{drift.across * way + kSway * sway, kClimb * way, 0},
                           Euler(0, 0, 12 * sway),
                           Vec3{Eased(Ease::OutBack, age * 4) * (1 - 0.5f * phase)}});
            group.alpha = Clamp01((0.6f - phase) * 6);
        });
    };
    GameObject& emoji = spawner.AddChild({icon, build});
    emoji.SetPosition(body.TransformPoint(kOverHead));
    Destroy(emoji, seconds);
}

}  // namespace

void EmojiSpawner::Start() {
    if (Instance) return Destroy(Owner(), Lifetime());
    Instance = *this;
}

void EmojiSpawner::SpawnEmoji(bool playerLeads) {
    if (playerLeads == prevVal && winnerParent) return;
    CancelInvoke();
    winnerParent = playerLeads ? player : opponent;
    loserParent = playerLeads ? opponent : player;
    InvokeRepeating(&EmojiSpawner::InstantiateHappyEmoji, 0, Period());
    InvokeRepeating(&EmojiSpawner::InstantiateSadEmoji, 0, Period());
    prevVal = playerLeads;
}

void EmojiSpawner::CancelInvokes() {
    CancelInvoke();
}

void EmojiSpawner::InstantiateHappyEmoji() {
    if (winnerParent) Release(Owner(), *winnerParent, Random::Pick(HappyEmoji));
}

void EmojiSpawner::InstantiateSadEmoji() {
    if (loserParent) Release(Owner(), *loserParent, Random::Pick(SadEmoji));
}

EmojiSpawner& AddEmojiSpawner(GameObject& parent) {
    return parent.AddChild("EmojiSpawner").Add<EmojiSpawner>();
}

}  // namespace brawn
