#pragma once

// Small tools for looking at the game's bodies and clips from close by.

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace brawn {

class Animator;

/// A camera that follows its target or, after H, flies free: W, S, A, D, Q and E move it, Shift hurries it,
/// and a drag looks round.
class CameraControl final : public Component {
public:
    Ref<GameObject> target;
    float fastSpeed = 0.3f;
    float cameraSpeed = 0.08f;
    /// What the free flight moves.
    Ref<GameObject> defaultCam;
    float defaultSpeed = 0.08f;
    Vec2 clampInDegrees{360, 180};
    /// A phone has no cursor to lock, so this changes nothing here.
    bool lockCursor = false;
    Vec2 sensitivity{2, 2};
    Vec2 smoothing{3, 3};
    /// The orientation that the looking starts from, as Euler angles.
    Vec2 targetDirection{0};
    float distance = 3;
    float height = 3;
    float heightOffset = 1;
    float damping = 5;
    bool smoothRotation = true;
    float rotationDamping = 10;
    Vec2 _mouseAbsolute{0};
    Vec2 _smoothMouse{0};
    bool cameraSwitch = false;

    /// The key, for a finger.
    void SwitchCamera() { cameraSwitch = !cameraSwitch; }

    void Start() override;
    void Update() override;

private:
    void Follow(float frameTime);
    void Fly();
    void Look(Vec2 delta);
};

/// Lays out a button for every clip, a column for each line, and plays the clip on the preview when pressed.
class WeaponMasterUI final : public Component {
public:
    struct Clip {
        std::string file;
        std::string name;
    };

    Ref<Animator> previewAnim;
    /// Each copy is handed the clip's label, and its button the clip to play.
    Template prefabButton;
    /// Where the copies go. They line up by themselves there, a row for each clip.
    Ref<GameObject> buttonParent;
    std::string replaceName;
    std::vector<Clip> line1_anims;
    std::vector<Clip> line2_anims;
    std::vector<Clip> line3_anims;

    void Start() override;
    void PlayClip(const std::string& state);
    /// The label of a clip's button.
    std::string Label(const std::string& clip) const;
};

/// Plays animator states by name, in the base layer or in the one over the upper body.
class AnimationTesting final : public Component {
public:
    Ref<Animator> animator;

    void PlayAniamtion(const std::string& stateName);
    void PlayAniamtionInLayer(const std::string& stateName);
};

/// Shows the effect of a weapon appearing: plays "AxeAppear" whenever it is switched on.
class TestDissolveScript final : public Component {
public:
    Ref<Animator> animator;

    void OnEnable() override;
};

/// Gathers its objects under `root` and grows them, to try out scaling over time.
class testpop final : public Component {
public:
    std::vector<Ref<GameObject>> testarray;
    Ref<GameObject> root;

    void Start() override;
    void testFunc();
    void turnoff() {}
    /// Builds the whole scene afresh.
    void Reload();
};

}  // namespace brawn
