#pragma once

#include "content/characters/roster.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/alert_message.h"
#include "framework/screens/vexa_screen.h"
#include "framework/world/sandbox_origin.h"
#include "support/engine_test.h"

namespace brawn {

/// A running hub on the screen "Intro", with the real characters, bare floors for stages, and blank screens
/// that stay until they are replaced. Put the feature's own templates into `config` and start them.
class HubTest : public EngineTest {
protected:
    HubTest() {
        GameGUI& gui = config.gameGUI;
        gui.headerMenu = {"Header", [](GameObject& header) {
                              for (const char* child : {"Bar", "Income", "Alerts"}) header.AddChild(child);
                              header.Add<HeaderMenu>();
                          }};
        gui.alertMessage = gui.incomeMessage = Blank<AlertMessage>("Alert");
        gui.introScreen = Blank("Intro");
        gui.loadingBattleScreen = Blank("Loading");
        gui.mainMenuScreen = Blank("Home");
        gui.optionsScreen = Blank("Options");
        config.characters = PlayableCharacters();
        config.gyms = {Floor("Beach"), Floor("Spare"), Floor("Town")};
        config.stages = {Floor("Stage0"), Floor("Stage1"), Floor("Stage2"), Floor("Stage3")};

        GameObject& camera = CreateObject("Main Camera");
        camera.tag = Camera::kMainTag;
        camera.Add<Camera>();
        CreateObject("Vexa").Add<Vexa>();
        Tick();
    }

    /// An object with nothing but a `T`.
    template <class T = VexaScreen>
    static Template Blank(std::string name) {
        return {std::move(name), [](GameObject& object) { object.Add<T>(); }};
    }
    /// Carries the player when it is placed as the town.
    static StageOptions Floor(const std::string& name) {
        const auto build = [](GameObject& root) {
            root.Add<BoxCollider>(Vec3{600, 2, 600}, Vec3{0, kFloorHeight - 1 - kTownOrigin.y, 0});
        };
        return {.stageName = name, .prefab = {name, build}};
    }

    /// Makes it the current screen at once.
    template <class T = VexaScreen>
    static T& Show(const Template& screen) {
        Vexa::StartScreen(screen, screen.name, 0);
        return *Vexa::currentScreen->Owner().Get<T>();
    }
    static std::string ScreenName() { return Vexa::currentScreen ? Vexa::currentScreen->Owner().name : ""; }
    /// Every alert so far, oldest first.
    static std::vector<std::string> Alerts(HeaderMenu::Child kind = HeaderMenu::kAlerts) {
        std::vector<std::string> texts;
        for (GameObject* alert : Vexa::header->Child(kind).Children()) {
            texts.push_back(alert->Get<AlertMessage>()->messageText);
        }
        return texts;
    }

    /// Builds the world, with "Home" over it.
    void EnterSandbox() {
        Vexa::StartGymMode();
        Show(config.gameGUI.mainMenuScreen);
        Tick();
    }
    void FinishFade() { RunFor(static_cast<float>(config.gameGUI.screenFadeDuration)); }
    /// A fight of the first two characters on the first stage, `kind` of battle, at its first tick.
    void StartMatch(GamePlay kind = GamePlay::VersusMode) {
        Vexa::gamePlay = kind;
        Vexa::SetPlayer1(config.characters[0]);
        Vexa::SetPlayer2(config.characters[1]);
        Vexa::SetStage(config.stages[0]);
        Vexa::StartGame(0);
    }
    /// The same, past its intro.
    void BeginMatch(GamePlay kind = GamePlay::VersusMode) {
        StartMatch(kind);
        RunFor(4);
    }
    void Press(Key key) {
        Input::PushKey(key, true);
        Input::PushKey(key, false);
        Tick(2);
    }

    GlobalInfo& config = Vexa::config;
};

}  // namespace brawn
