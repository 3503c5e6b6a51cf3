#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brawn {

/// The message of a failure; none after a success.
using ConsentError = std::optional<std::string>;

struct ConsentRequest {
    /// Where a test device pretends to be.
    enum class DebugGeography { Disabled, Regulated, Unregulated };

    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
    bool tagForUnderAgeOfConsent = false;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(const ConsentError&)> dismissed) = 0;
};

/// Asks the player whether ads may be personalised and play may be measured.
class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;

    virtual void Update(const ConsentRequest& request, std::function<void(const ConsentError&)> done) = 0;
    /// Answers with the form, or with null.
    virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError&)> done) = 0;
    /// "Unknown", "Required" or "Obtained".
    virtual std::string Status() const = 0;
    /// What the player chose in the form.
    virtual bool IsGranted() const = 0;
    virtual void Reset() = 0;
};

}  // namespace brawn
