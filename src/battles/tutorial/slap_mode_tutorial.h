#pragma once

// The coach who talks a player through the two upgrades of a first slap or sumo bout.

#include <string>

#include "engine/scene/component.h"

namespace brawn {

class Button;
class Text;
class UpgradeButton;

/// Its object is built hidden, and showing it begins the lesson. Until then there is no `instance`.
class SlapMode_Tutorial final : public Component {
public:
    /// The newest.
    static inline Ref<SlapMode_Tutorial> instance;

    /// Carries the `UpgradeLesson`.
    Ref<GameObject> Tutorial1;
    /// The coach's last word. The tap that starts the bout takes it away.
    Ref<GameObject> TaptoStart;
    Ref<Text> textbubble;
    /// Her greeting is these two, and between them the coins that she gives, if any.
    std::string opening;
    std::string ask;
    /// Her card, which the coins that she gives fly from.
    Ref<GameObject> coach;
    /// The bout's own call to tap, if it has one. It stays away while she teaches, so that one prompt shows
    /// at a time; the bout brings it back on the next turn.
    Ref<GameObject> heading;

    /// Makes the coins up to `coins` if they are short, and says so: her greeting names the gift, and it
    /// flies from her card into the header's purse.
    void MakeUpCoins(int coins);
    void TurnOnTap();
    /// While her last word has not been up long enough to read, the needle does not stop for the first tap.
    bool StillTalking() const;
    /// She falls silent for the prompt at the needle, so that one prompt shows at a time.
    void GiveWay();

    void Awake() override;

private:
    double tapShownAt_ = 0;
};

/// Health, then power, with everything else dimmed and deaf. A card that the coins do not cover is passed
/// over, so the lesson always has a way on.
class UpgradeLesson : public Component {
public:
    Ref<UpgradeButton> Health;
    Ref<UpgradeButton> Power;
    Ref<GameObject> Finger1;
    Ref<GameObject> Finger2;

    /// After health was bought with coins.
    void Poweractive();
    /// After power was bought with coins: the cards go, and the tap hint comes.
    virtual void ActiveGirlTutorial();

    void Start() override;
    void Update() override;

private:
    void PointAt(bool power);
};

/// The slap's lesson, which also has the needle wait for the first tap.
class Tutorial1 final : public UpgradeLesson {
public:
    void ActiveGirlTutorial() override;
};

class Tutorial_Sumo final : public UpgradeLesson {};

// These add the lesson under `parent`, which covers the screen, for two cards in its bottom third. Keep the
// result's `Owner()` as `TutorialGirlImage`. Its `Tutorial1` object has the component of the bout's kind.

SlapMode_Tutorial& AddSlapTutorial(GameObject& parent, UpgradeButton& health, UpgradeButton& power);
SlapMode_Tutorial& AddSumoTutorial(GameObject& parent, UpgradeButton& health, UpgradeButton& power);

}  // namespace brawn
