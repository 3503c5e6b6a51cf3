/*
 * Gathers the game's content into one value by calling the builder of each part, from the screens
 * and fighters to the stages, moves and gyms. Rosters and stage lists are assigned whole. Gyms and
 * gym modes are instead sized first and then filled by index, so a slot's number is part of the
 * data.
 */
#include "content/config/configuration.h"

#include "content/characters/opponents.h"
#include "content/characters/roster.h"
#include "content/config/screens.h"
#include "content/dates/dates.h"
#include "content/fight/hit_options.h"
#include "content/fight/move_set.h"
#include "content/gym/punching_bag.h"
#include "content/gym/training_modes.h"
#include "content/stages/arena.h"
#include "content/stages/beach.h"
#include "content/stages/bout_stages.h"
#include "content/stages/town.h"
#include "sandbox/dates/bed_room_module.h"

namespace brawn {
namespace {

constexpr int kGymCount = 6;
constexpr int kGymModeCount = 8;

}  // namespace

GlobalInfo Configuration() {
    GlobalInfo config;
    config.gameGUI = Screens();

    config.characters = PlayableCharacters();
    config.beginners = LeagueOpponents(Leagues::Beginner);
    config.intermediates = LeagueOpponents(Leagues::Intermediate);
    config.experts = LeagueOpponents(Leagues::Expert);
    config.legendary = LeagueOpponents(Leagues::Legendary);
    config.bosses = HeavyBosses();
    config.ArmWrestleOppo = ArmWrestlers();

    config.stages = FightStages();
    config.sumoStages = SumoStages();
    config.moveSet = FighterMoves();
    config.hitOptions = FightHitOptions();

    // The highest index used below is 5, so six slots are enough. Each index must be used once, or
    // the later stage replaces the earlier.
    config.gyms.resize(kGymCount);
    config.gyms[GlobalInfo::kBeachGym] = BeachStage();
    config.gyms[GlobalInfo::kSandboxGym] = TownStage();
    config.gyms[BedRoomModule::kGym] = BedroomStage();
    config.gyms[4] = DiscoStage();
    config.gyms[5] = PoolPartyStage();

    // Slots 3 and 4 get no prefab here but still take up their places, which keeps the last three
    // modes at 5 to 7.
    config.gymModes.resize(kGymModeCount);
    config.gymModes[0] = {PunchingBagTemplate(), true};
    config.gymModes[1].prefab = SquatsTemplate();
    config.gymModes[2].prefab = CurlsTemplate();
    config.gymModes[5].prefab = PushUpsTemplate();
    config.gymModes[6].prefab = FarmPushUpsTemplate();
    config.gymModes[7].prefab = BenchPressTemplate();
    return config;
}

}  // namespace brawn
