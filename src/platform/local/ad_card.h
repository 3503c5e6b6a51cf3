#pragma once

#include <functional>
#include <optional>

#include "engine/scene/ref.h"

namespace brawn {

class GameObject;
class Image;
class Text;

enum class AdFormat { Interstitial, Rewarded, AppOpen };

/// "interstitial", "rewarded" or "app_open".
const char* NameOf(AdFormat format);

/// The full-screen house ad. It can be closed once it has run its course; a rewarded one can be skipped
/// before.
class AdCard {
public:
    static constexpr const char* kCloseButton = "AdClose";
    static constexpr const char* kSkipButton = "AdSkip";

    AdCard();

    /// `watched` is called when it has run its course, and `closed` when it is gone. Not while one is up.
    void Open(AdFormat format, std::function<void()> watched, std::function<void()> closed);
    /// What is up.
    std::optional<AdFormat> Showing() const { return format_; }
    void Tick();

private:
    void Close();
    void Refresh();
    int Length() const;

    std::optional<AdFormat> format_;
    std::function<void()> watched_, closed_;
    int ticks_ = 0;
    int turn_ = 0;

    Ref<GameObject> root_, rays_, close_, skip_;
    Ref<Image> wall_, product_, progress_;
    Ref<Text> brand_, slogan_, status_;
};

}  // namespace brawn
