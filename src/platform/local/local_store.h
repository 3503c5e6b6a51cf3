#pragma once

#include "engine/scene/ref.h"
#include "platform/local/backstage.h"
#include "platform/store.h"

namespace brawn {

class GameObject;

/// Asks for a review on a small card in the banner's strip, where it is in nobody's way, once a run at most.
/// The game opens no connections, so an address is only logged.
class LocalStore final : public Store {
public:
    explicit LocalStore(Backstage& backstage);

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> finished) override;
    void OpenUrl(const std::string& url) override;

private:
    void CloseCard();

    Backstage& backstage_;
    Ref<GameObject> card_;
    std::function<void()> finished_;
    bool asked_ = false;
};

}  // namespace brawn
