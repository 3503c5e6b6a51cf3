#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brawn {

/// The store's leave to ask for one review.
struct ReviewInfo {
    int token = 0;
};

/// The app store and the system's handler of web addresses.
class Store {
public:
    virtual ~Store() = default;

    /// Answers with none after an error.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    /// The store decides whether anything shows.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> finished) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace brawn
