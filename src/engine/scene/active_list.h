#pragma once

#include <algorithm>
#include <vector>

namespace brawn {

/// The enabled components of one engine system, in the order in which they were enabled. A component adds
/// itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class ActiveList {
public:
    void Add(T& item) { items_.push_back(&item); }
    void Remove(T& item) {
        std::ranges::replace(items_, &item, static_cast<T*>(nullptr));
        hasGaps_ = true;
        Compact();
    }

    /// `visit` may add and remove; what it adds waits for the next pass.
    template <class Visitor>
    void ForEach(Visitor visit) {
        ++passes_;
        for (std::size_t i = 0, count = items_.size(); i < count; ++i) {
            if (items_[i]) visit(*items_[i]);
        }
        --passes_;
        Compact();
    }

private:
    void Compact() {
        if (!hasGaps_ || passes_ > 0) return;
        std::erase(items_, nullptr);
        hasGaps_ = false;
    }

    std::vector<T*> items_;
    int passes_ = 0;
    bool hasGaps_ = false;
};

}  // namespace brawn
