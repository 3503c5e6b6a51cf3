#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/ui_kit/operation.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

/// A card that sells the next level of something: for coins, or for a video when they are short. It only
/// shows; what a tap buys is its owner's business.
class UpgradeButton final : public Component {
public:
    static constexpr Vec2 kSize{320, 370};

    Ref<Button> button;
    /// What dips under the finger.
    Ref<GameObject> face;
    Ref<Text> heading;
    /// Takes any sprite, a model's picture included.
    Ref<Image> picture;
    Ref<Text> level;
    /// The price or the video offer, on its pill.
    kit::PlateParts offer;
    /// Between the picture and the offer, shown with a video offer only. Empty at first.
    Ref<Text> videoNote;
    /// A tapping glove, hidden at first.
    Ref<GameObject> finger;

    /// Shows the level's tag, which a card whose heading holds the level does without.
    void SetLevel(int number);
    /// The price if the profile's coins cover it, and else `videoText`.
    void ShowOffer(int price, std::string videoText = "FREE");
    /// Greyed, and deaf to taps.
    void Lock(std::string text);
    /// The card flashes and swells, and arrows rise from it. It makes no sound.
    void PlayArrowAnimation();

private:
    enum class Offer { None, Coins, Video };
    Offer shown_ = Offer::None;
};

/// `kSize` unless the place says otherwise. `icon` is the name of one of the kit's.
UpgradeButton& AddUpgradeButton(GameObject& parent, const kit::Place& place, Color color, std::string heading,
                                std::string_view icon, kit::Operation<> buy);

}  // namespace brawn
