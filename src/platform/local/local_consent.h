/*
 * Keeps the consent state in memory: whether the last update succeeded, what the player answered,
 * and who waits for the form to close.
 */
#pragma once

#include "engine/scene/ref.h"
#include "platform/consent_platform.h"
#include "platform/local/backstage.h"

namespace brawn {

class GameObject;

/// A full-screen form whose two answers look alike, so that neither is pushed.
class LocalConsent final : public ConsentPlatform {
public:
    explicit LocalConsent(Backstage& backstage);

    void Update(const ConsentRequest& request, std::function<void(const ConsentError&)> done) override;
    void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError&)> done) override;
    std::string Status() const override;
    // No answer yet counts as a refusal.
    bool IsGranted() const override { return answer_.value_or(false); }
    void Reset() override;

    bool IsFormUp() const { return dismissed_ != nullptr; }

private:
    class Form;

    void Answer(bool granted);

    Backstage& backstage_;
    Ref<GameObject> form_;
    // Set while the form is up and empty otherwise, so it doubles as the flag behind IsFormUp.
    std::function<void(const ConsentError&)> dismissed_;
    bool updated_ = false;
    // Empty means not asked or reset, which Status tells apart from false, a refusal.
    std::optional<bool> answer_;
};

}  // namespace brawn
