#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace brawn {

class GameObject;
class Image;
class Text;

/// A house ad in the strip at the bottom of the screen.
class BannerCard {
public:
    /// With `expand` it is the collapsible one, and has a button that calls it.
    explicit BannerCard(std::function<void()> expand = {});

    /// Each showing is of the next campaign.
    void SetShown(bool shown);

private:
    int turn_ = 0;
    Ref<GameObject> root_;
    Ref<Image> tile_, product_;
    Ref<Text> brand_, slogan_;
};

}  // namespace brawn
