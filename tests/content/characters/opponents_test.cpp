#include "content/characters/opponents.h"

#include <algorithm>
#include <climits>

#include "content/characters/roster.h"
#include "engine/render/mesh_renderer.h"
#include "framework/character/props_manager.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using OpponentsTest = EngineTest;

/// The kit's colours and whatever sits on the head.
std::pair<std::vector<Color>, std::vector<std::string>> Outfit(GameObject& figure) {
    const auto& materials = figure.Require("Body").Get<SkinnedMeshRenderer>()->materials;
    std::vector<Color> kit;
    for (std::size_t slot = 1; slot < materials.size(); ++slot) kit.push_back(materials[slot].color);
    std::vector<std::string> onHead;
    for (const GameObject* hat : figure.Require("HeadGear").Children()) onHead.push_back(hat->name);
    return {kit, onHead};
}

/// The one that coins buy first, after the free one.
int Cheapest(const std::vector<PropsData>& offers) {
    const auto price = [](const PropsData& offer) {
        const bool forCoins = offer.unlockingTerm == UnlockTerm::Coins && offer.cost > 0;
        return forCoins ? offer.cost : INT_MAX;
    };
    return static_cast<int>(std::ranges::min_element(offers, {}, price) - offers.begin());
}

// The first fights are against these two: dressed as a new player dresses himself with his first coins, one
// of them would be his twin, and he could not tell which fighter is his.
TEST_F(OpponentsTest, NoRivalOfTheFirstLeagueWearsWhatANewPlayerBuysFirst) {
    GameObject& stage = CreateObject("Stage");
    for (const CharacterInfo& hero : PlayableCharacters()) {
        GameObject& player = stage.AddChild(hero.characterPrefab);
        auto& props = *player.Get<PropsManager>();
        props.ChangeProps(Cheapest(props.kits), Cheapest(props.headGear));
        ASSERT_FALSE(Outfit(player).second.empty());
        for (const CharacterInfo& rival : LeagueOpponents(Leagues::Beginner)) {
            EXPECT_NE(Outfit(stage.AddChild(rival.characterPrefab)), Outfit(player))
                << rival.characterName << " and " << hero.characterName;
        }
    }
}

}  // namespace
}  // namespace brawn
