#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/animation/property_clip.h"

namespace brawn {

/// Something to play: a skeleton's clip, a property clip, or nothing for one second. Cheap to copy.
class Motion {
public:
    Motion() = default;
    /// A clip of a model file: `{"models/clips/basic.glb", "Run"}`. Throws `AssetError` if there is none.
    Motion(std::string_view file, std::string_view clip);
    Motion(Clip clip);
    Motion(PropertyClip clip);

    /// Never quite 0, so it is safe to divide by.
    float Duration() const;
    bool Loops() const;
    std::span<const Clip::Event> Events() const;

    /// At most one of the two is not null.
    const std::shared_ptr<const Clip>& Bones() const { return bones_; }
    const PropertyClip* Properties() const { return properties_.get(); }

    /// How the "Root" bone moves between two playing times, seen from where it is at the first.
    Transform RootTravel(double fromSeconds, double toSeconds, bool loop) const;

private:
    void SetBones(std::shared_ptr<const Clip> clip);

    std::shared_ptr<const Clip> bones_;
    std::shared_ptr<const PropertyClip> properties_;
    /// Null unless the root really moves.
    const Clip::Track* root_ = nullptr;
};

/// The bone whose movement carries the whole character.
inline constexpr std::string_view kRootBone = "Root";

/// One travel followed by another. Scale plays no part.
Transform Chained(const Transform& first, const Transform& second);

}  // namespace brawn
