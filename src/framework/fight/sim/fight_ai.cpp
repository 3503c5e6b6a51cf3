#include "framework/fight/sim/fight_ai.h"

#include <algorithm>

#include "framework/config/global_info.h"
#include "framework/fight/sim/fight_rules.h"
#include "framework/fight/sim/fight_sim.h"

namespace brawn {
namespace {

using namespace FightRules;
using namespace FightButton;

/// Chances, by `attackFrequency`.
struct Temper {
    /// Of starting an attack, in each second.
    Fix64 attack;
    /// Of following one blow with the next.
    Fix64 chain;
    /// Of blocking a blow, and of parrying one that it did not block.
    Fix64 block;
    Fix64 parry;
};
constexpr Temper kTempers[AIInstructionsSet::kMaxFrequency + 1] = {
    {0.4f, 0, 0.4f, 0},          {0.8f, 0.1f, 0.62f, 0.02f},  {1.6f, 0.25f, 0.62f, 0.1f},
    {2.4f, 0.35f, 0.62f, 0.18f}, {3.4f, 0.45f, 0.62f, 0.28f}, {4.4f, 0.6f, 0.65f, 0.33f},
    {5.5f, 0.75f, 0.68f, 0.4f},
};

/// Scales those chances, by difficulty.
constexpr Fix64 kSkill[AIOptions::kDifficultyLevels] = {0.5f, 0.75f, 1, 1.15f, 1.3f};

constexpr Fix64 kNear = 5;
constexpr Fix64 kFar = 8;
constexpr Fix64 kKickShare = 0.15f;
/// Chances in a second: of a walk and of a jump for each point of `moveFrequency`, and of a walk's end.
constexpr Fix64 kWalkRate = 0.8f;
constexpr Fix64 kJumpRate = 0.03f;
constexpr Fix64 kStopRate = 3.5f;
/// It parries this many frames ahead of the blow.
constexpr int kParryLead = 3;

/// How true it is that `value` has come from `none` to `full`: 0 to 1.
Fix64 Degree(Fix64 value, Fix64 none, Fix64 full) {
    return none == full ? Fix64::One : std::clamp((value - none) / (full - none), Fix64::Zero, Fix64::One);
}

/// How much more, or less, than its temper says the computer wants each thing just now.
struct Urges {
    Fix64 attack = 1;
    Fix64 advance = 1;
    Fix64 retreat = 1;
};

// The Fuzzy engine's rules. The Random engine has none: it wants everything alike, wherever it stands.
Urges Weigh(const FightState& state, int player) {
    const FighterState& self = state.Player(player);
    const FighterState& foe = state.Opponent(player);
    const Fix64 far = Degree(Distance(state), kNear, kFar);
    const Fix64 fresh =
        Degree(self.currentGaugesPoints[FighterState::kStaminaGauge], 0, self.maxGaugePoints / 2);
    const Fix64 cornered = Degree(-self.x * self.facing, state.arenaLimit / 2, state.arenaLimit);
    const Fix64 parried = foe.stun > 0 && foe.comboHits == 0 && !IsGuarding(foe) ? 1 : 0;
    const Fix64 spent = foe.isWinded ? 1 : 0;
    return {
        .attack = std::min(fresh, 1 - far / 2) + std::min(fresh, spent) / 2 + parried * 8,
        .advance = std::max(far * 4, cornered * 2),
        .retreat = std::min(1 - far, 1 - cornered) * (2 - fresh),
    };
}

class Computer {
public:
    Computer(const FightState& state, const MoveSet& moves, int player, Fix64 skill, const Temper& temper)
        : self_(state.Player(player)),
          foe_(state.Opponent(player)),
          moves_(moves),
          distance_(Distance(state)),
          skill_(skill),
          temper_(temper),
          random_(RandomStream(state.random).Next() * 2ull + player) {}

    bool IsThreatened() const {
        const Hit* hit = NextHit(foe_, moves_);
        return hit && distance_ < hit->reach + kBodyHalfWidth + kCloseInSpeed * hit->activeFramesBegin;
    }

    // It makes up its mind once for each blow, as that begins, and the buttons that it holds remember it.
    std::uint32_t Defend() {
        // On its last legs it is there to be finished.
        if (self_.currentLifePoints <= 1) return 0;
        if (foe_.frame == 0) return Chance(temper_.block * skill_) ? kBlock | Back(self_) : 0;
        if (self_.previousInputs & kBlock) return self_.previousInputs;
        const bool moment = foe_.frame == NextHit(foe_, moves_)->activeFramesBegin - kParryLead;
        return moment && Chance(temper_.parry * skill_) ? std::uint32_t{kBlock} : 0;
    }

    std::uint32_t FollowUp(const MoveInfo& move) {
        const bool moment = !move.chainsInto.empty() && self_.frame == move.chainFrame - 1;
        return moment && Chance(temper_.chain * skill_) ? std::uint32_t{kAttack} : 0;
    }

    std::uint32_t TakeInitiative(const Urges& urges, int moveFrequency) {
        if (!IsFree(self_) || self_.bufferedButton != 0) return 0;
        if (!self_.isWinded && Rate(temper_.attack * skill_ * urges.attack)) {
            return Chance(kKickShare) ? kKick : kAttack;
        }
        const std::uint32_t walking =
            self_.previousInputs & kBlock ? 0 : self_.previousInputs & (Forward(self_) | Back(self_));
        if (Rate(kJumpRate * moveFrequency)) return kJump;
        if (walking) {
            const Fix64 urge = walking == Forward(self_) ? urges.advance : urges.retreat;
            return Rate(urge > 0 ? kStopRate : kStopRate * 4) ? 0 : walking;
        }
        if (Rate(kWalkRate * moveFrequency * urges.advance)) return Forward(self_);
        return Rate(kWalkRate * moveFrequency * urges.retreat) ? Back(self_) : 0;
    }

private:
    bool Chance(Fix64 chance) { return Fix64::FromRaw(random_.Next()) < chance; }
    bool Rate(Fix64 inASecond) { return Chance(inASecond / FightSim::kStepsPerSecond); }

    const FighterState& self_;
    const FighterState& foe_;
    const MoveSet& moves_;
    Fix64 distance_;
    Fix64 skill_;
    Temper temper_;
    RandomStream random_;
};

}  // namespace

AIInstructionsSet LeagueInstructions(Leagues league) {
    // Past the first league it is the stats that keep climbing, and upgrades that answer them.
    return league == Leagues::Beginner ? AIInstructionsSet{{1, 1}} : AIInstructionsSet{{4, 2}};
}

std::uint32_t ComputerInputs(const FightState& state, const MoveSet& moves, int player,
                             const AIOptions& options, const std::vector<AIInstructionsSet>& instructions) {
    const FighterState& self = state.Player(player);
    if (state.lockInputs || state.roundOver || !IsStanding(self) || state.Opponent(player).isDead) return 0;
    // Nothing changes in the pause of a hit, so there is nothing new to decide.
    if (state.hitPause > 0) return self.previousInputs;

    const auto rules = (instructions.empty() ? AIInstructionsSet{} : instructions.front()).rulesGenerator;
    const auto frequency = [](int value) { return std::clamp(value, 0, AIInstructionsSet::kMaxFrequency); };
    const Fix64 skill = kSkill[std::clamp(options.difficulty, 0, AIOptions::kDifficultyLevels - 1)];
    Computer computer(state, moves, player, skill, kTempers[frequency(rules.attackFrequency)]);

    if (const MoveInfo* move = CurrentMove(self, moves)) return computer.FollowUp(*move);
    if (computer.IsThreatened()) return computer.Defend();
    const Urges urges = options.engine == AIEngine::Fuzzy ? Weigh(state, player) : Urges{};
    return computer.TakeInitiative(urges, frequency(rules.moveFrequency));
}

}  // namespace brawn
