#include <filesystem>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspection.h"
#include "platform/ad_mediation.h"
#include "platform/local/local_analytics.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ServiceSettings, RefusesAFaultyFileByNamingTheField) {
    // Deeper than anything of the game's own, and than a walk of it could take.
    constexpr std::size_t kDeep = 100'000;
    // Each faulty text is paired with words the error must contain, with nested fields named by
    // their dotted path. The explicit length 7 keeps the zero byte and the junk after it in the
    // string, so a parser that stops at the zero and accepts the braces is caught. The graphics
    // size is beyond what 32 bits can hold.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "valid JSON"},
        {std::string{"{}\0junk", 7}, "valid JSON"},
        {R"({"remote_config": {"a": )" + std::string(kDeep, '[') + std::string(kDeep, ']') + "}}", "deep"},
        {"[]", "an object"},
        {R"({"adz": {}})", "adz"},
        {R"({"ads": {"banner": 1}})", "ads.banner"},
        {R"({"consent": "yes"})", "consent"},
        {R"({"remote_config": {"a": null}})", "remote_config.a"},
        {R"({"device": {"memory_mb": -1}})", "device.memory_mb"},
        {R"({"device": {"graphics_mb": 99999999999}})", "device.graphics_mb"},
        {R"({"device": {"battery": 20}})", "device.battery"},
        {R"({"device": {"online": 1}})", "device.online"},
    };
    for (const auto& [json, named] : cases) {
        // The init capture gives the lambda a plain reference, as some compilers refuse to capture
        // a structured binding. A failure prints 60 characters, because the deep case is over
        // 200,000 long.
        EXPECT_THAT([&text = json] { ServiceSettings::Parse(text); },
                    ::testing::ThrowsMessage<std::runtime_error>(HasSubstr(named)))
            << json.substr(0, 60);
    }
}

/// The providers in an empty world, with a rewarded video loaded and its events noted.
class RewardedVideo : public ::testing::Test {
protected:
    void Boot(AdSupply supply) {
        ServiceSettings settings;
        settings.rewarded = supply;
        // A second Boot in one test destroys the earlier Game here before building the next, but
        // the list of heard events is kept.
        game.emplace(Engine::Options{}, settings);
        DestroyImmediate(FindObject("GoogleAppTracking"));
        GameObject& listener = CreateObject("Listener");
        Ads().rewardedOpened.Subscribe(listener, [this] { heard.push_back("opened"); });
        Ads().rewardedEarned.Subscribe(listener, [this] { heard.push_back("earned"); });
        Ads().rewardedClosed.Subscribe(listener, [this] { heard.push_back("closed"); });
        Ads().rewardedShowFailed.Subscribe(listener,
                                           [this](const std::string&) { heard.push_back("failed"); });
        Ads().Init("");
        // Gives the supply time to load a video before a test asks for one.
        Tick(10);
    }
    static AdMediation& Ads() { return Platform::GetAdMediation(); }
    void Tick(int ticks) {
        while (ticks-- > 0) game->Tick();
    }
    // With no button of that name, just the finger's release is sent, so pressing a button that is
    // not there yet does nothing.
    void Press(const std::string& name) {
        for (const auto& button : UiInspection::Buttons()) {
            if (button.name == name) Input::PushFingerDown(button.rect.Center());
        }
        Input::PushFingerUp();
        Tick(3);
    }

    std::optional<Game> game;
    std::vector<std::string> heard;
};

TEST_F(RewardedVideo, StopsTheGameAndWorksWhateverTheGameHasSwitchedOff) {
    Boot(AdSupply::Fill);
    // Input events and game time are both off before the show, so the video has to run and take
    // presses without them.
    EventSystem::SetEnabled(false);
    Time::SetScale(0);
    const auto frame = Time::Frame();
    const int objects = Scenes::ObjectCount();
    Ads().ShowRewardedVideo();
    // No event is raised from inside the call itself; they come with later ticks.
    EXPECT_TRUE(heard.empty());
    Tick(170);
    // Too early to close: after 170 ticks the press leaves just "opened" in the list. The three
    // ticks inside Press and ten more bring the next try to 183, when the reward is earned and the
    // video closes.
    Press("AdClose");
    EXPECT_THAT(heard, ElementsAre("opened"));
    Tick(10);
    // The game's frame count has stood still through all those ticks and moves again after the
    // close.
    EXPECT_EQ(Time::Frame(), frame);
    Press("AdClose");
    EXPECT_THAT(heard, ElementsAre("opened", "earned", "closed"));
    EXPECT_GT(Time::Frame(), frame);
    // The video must leave the switch as it found it, and no objects of its own behind.
    EXPECT_FALSE(EventSystem::IsEnabled());
    EXPECT_EQ(Scenes::ObjectCount(), objects);
}

TEST_F(RewardedVideo, EarnsNothingWhenSkippedAndLoadsAnother) {
    Boot(AdSupply::Fill);
    Ads().ShowRewardedVideo();
    Press("AdSkip");
    // Long enough for the next video to load without another call to Init.
    Tick(300);
    EXPECT_THAT(heard, ElementsAre("opened", "closed"));
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
}

TEST_F(RewardedVideo, FollowsTheServicesFile) {
    Boot(AdSupply::NoFill);
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable());
    Boot(AdSupply::ShowFails);
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
    Ads().ShowRewardedVideo();
    Tick(1);
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_FALSE(game->IsCovered());
}

TEST(LocalAnalytics, WritesNothingWithoutConsentAndStaysUnderItsCap) {
    const TempFolder folder;
    const Engine engine{{.dataFolder = folder.path}};
    const std::filesystem::path data = folder.path;
    Backstage backstage{{}, 0};
    LocalAnalytics analytics{backstage};
    analytics.LogEvent("early");
    analytics.SendEvent("early", {});
    analytics.LogAdRevenue({});
    // Both names must be absent, since creating even an empty file before consent would count as
    // writing. The unqualified exists is found through its path argument.
    EXPECT_FALSE(exists(data / "analytics.jsonl") || exists(data / "attribution.jsonl"));

    analytics.SetConsent(AnalyticsConsent::All(true));
    // At least a million characters of text, enough to fill one file and start another.
    for (int i = 0; i < 100; ++i) analytics.LogEvent("long", {{"text", std::string(10'000, 'x')}});
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"}) {
        // file_size throws when a file is missing, so this also proves that the full log was moved
        // to the old name.
        EXPECT_LE(file_size(data / name), LocalAnalytics::kFileCap);
    }
}

}  // namespace
}  // namespace brawn
