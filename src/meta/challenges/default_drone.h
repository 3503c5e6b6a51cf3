#pragma once

#include <vector>

#include "framework/screens/challenge_screens.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

/// A little camera drone that hovers at the corner of the fight's picture and shows the challenge's
/// conditions on the screen that hangs under it: green once met, red until then or once lost.
class Camera;

class DefaultDrone final : public Drone {
public:
    /// Where it hovers in the fight's picture, as shares of its width and height from the bottom left, and
    /// how far ahead of the camera.
    static constexpr Vec2 kPerch{0.79f, 0.79f};
    static constexpr float kDistance = 8.5f;
    /// It comes in from above and to the side, beyond the picture.
    static constexpr Vec2 kEntrance{1.3f, 1.4f};

    struct ChallangesUI {
        Ref<GameObject> row;
        Ref<Text> message;
        /// What is left, split off the end of the message.
        Ref<Text> count;
        /// Ticks a condition that is met.
        Ref<Image> mark;
        /// The kind of condition.
        Ref<Image> icon;
        /// A count is ticked off once it is done; a clock keeps showing its seconds.
        bool counted = true;
    };

    std::vector<ChallangesUI> challangesUI;
    std::vector<Ref<GameObject>> rotors;

    void UpdateMessage(int index, std::string_view text, bool status) override;
    void DisableUI() override;
    void EnableUI(int index) override;

    void FixedUpdate() override;
    void Update() override;

private:
    /// The fight's camera, once there is one.
    Camera* FindCamera();
    /// That share of the picture, `kDistance` ahead.
    static Vec3 PointInPicture(const Camera& lens, Vec2 share);

    /// In the camera's space.
    Vec3 local_{0};
    float spin_ = 0;
    bool placed_ = false;
};

Template DroneTemplate();

}  // namespace brawn
