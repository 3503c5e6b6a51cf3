#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/render_settings.h"
#include "engine/scene/event.h"
#include "framework/screens/vexa_screen.h"

namespace brawn {

class Camera;
class CanvasGroup;
class PlayableDirector;
class Timeline;
struct StageOptions;

/// A screen that plays a timeline. Its set stands far from the town and has a camera and light of its own, so
/// the sandbox or a fight may stay as they are; however it ends, it gives the view and the light back.
class CutSceneBase : public VexaScreen {
public:
    /// Farther from every stage than a camera can see. The set's own coordinates start here.
    static constexpr Vec3 kSetOrigin{0, 0, -2000};
    /// The stream that moves the cutscene's camera.
    static constexpr const char* kCameraTrack = "Camera";

    Ref<PlayableDirector> playableDirector;
    /// Seconds until it ends by itself.
    float cutsceneLenght = 0;
    /// Where `SkipBtn` jumps to, in rising timeline seconds.
    std::vector<float> skip_timer;
    /// The character that it is about.
    int playerIndex = 0;
    Ref<GameObject> temp_environment;
    /// After the home screen has its interface back. One that is the hub's current screen moves on from here.
    Event<> onEnded;

    /// For the template: places the set and adds the camera and the director. Returns the canvas for its
    /// buttons, which keeps the finger from the world behind.
    GameObject& BuildSet(Timeline timeline);

    /// Binds `character` to every stream whose name begins with `characterType`, and gives it the local
    /// position, rotation and scale of `temp`.
    void SetCharacter(std::string_view characterType, GameObject& character, const GameObject& temp);
    void SetCharacter(std::string_view characterType, GameObject& character, const GameObject& temp,
                      const Timeline& timeline);
    /// Builds the stage on the set, in place of any other, and takes on its light.
    void SetEnvironment(const StageOptions& stage);

    /// Starts it on the usual stage. Subclasses call this when they are shown.
    void StartGame();
    /// Has it end in `time` seconds, and no sooner.
    void StartGame(float time);
    /// Ends it now. Only the first call counts.
    void StartGameImmediatly();
    /// Jumps to the next skip point, or past the last one ends it.
    void SkipBtn();

    /// Only its own buttons leave it.
    void OnBackBtn() override {}
    void OnEnable() override;
    void OnDisable() override { LeaveSet(); }

protected:
    /// Builds the usual stage and marks the sandbox as busy, with no end set.
    void TakeStage();
    /// The same on the stage given.
    void TakeStage(const StageOptions& stage);
    /// Gives the view and the home screen's interface back, here and now.
    void End();

private:
    /// What the cutscene found, and puts back.
    struct Borrowed {
        RenderSettings light;
        std::string stageName;
        std::uint32_t cullingMask = 0;
        /// Hides the screen that the cutscene was opened over.
        Ref<CanvasGroup> veil;
    };

    Routine _StartGame(float seconds);
    void LeaveSet();
    Ref<CanvasGroup> VeilScreenBehind();

    RoutineHandle temp_coroutine;
    /// It may still be ended at once.
    bool condition = true;
    Ref<Camera> Main;
    Ref<Camera> camera_;
    std::optional<Borrowed> borrowed_;
};

}  // namespace brawn
