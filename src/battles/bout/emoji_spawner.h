#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

/// What the crowd thinks: happy faces float up over whoever leads, and sad ones over whoever trails.
class EmojiSpawner final : public Component {
public:
    /// The first. One that starts while it lives takes itself away.
    static inline Ref<EmojiSpawner> Instance;

    /// The two bodies. The bout sets them before it calls `SpawnEmoji`.
    Ref<GameObject> player;
    Ref<GameObject> opponent;

    /// Starts the two streams, or swaps them when the lead has changed. Call it on every step.
    void SpawnEmoji(bool playerLeads);
    void SpawnEmojiArmWrestling(bool playerLeads) { SpawnEmoji(playerLeads); }
    /// Ends the streams. Faces in the air float on.
    void CancelInvokes();

    void Start() override;

private:
    void InstantiateHappyEmoji();
    void InstantiateSadEmoji();

    Ref<GameObject> winnerParent;
    Ref<GameObject> loserParent;
    bool prevVal = false;
};

/// On a child of its own. `parent` is in the world, not on a canvas.
EmojiSpawner& AddEmojiSpawner(GameObject& parent);

}  // namespace brawn
