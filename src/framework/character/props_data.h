#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "framework/config/enums.h"

namespace brawn {

class WeaponCardTemplate;
struct Mesh;

/// What a card hands to a `ModelPicture`: `ModelPicture{picture.model, {.frame = picture.frame}}`.
struct PropPicture {
    Template model;
    Bounds frame;
};

/// An entry of the catalogue: a kit, a head gear or a character.
struct PropsData {
    std::string id;
    UnlockTerm unlockingTerm = UnlockTerm::Coins;
    /// Coins, or a number of videos.
    int cost = 0;
    PropPicture menuDisplayImage;

    /// Of a kit: the colours of the body's material slots, from the one after the skin on.
    std::vector<Color> skinMat;
    /// Of a kit with a cut of its own: makes the body's mesh.
    std::function<std::shared_ptr<const Mesh>()> bodyMesh;

    /// Of a head gear, built about the middle of the cranium. A bare head has none.
    Template model;
    /// Tall hair would stick through it.
    bool hidesTallHair = false;

    /// Its card, while a selection screen shows one.
    Ref<WeaponCardTemplate> cardTemplate;
};

}  // namespace brawn
