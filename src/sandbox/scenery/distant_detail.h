#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace brawn {

/// Draws the cheaper form of each piece of scenery below its object that is far from the camera.
class DistantDetail : public Component {
public:
    /// A piece's cheaper form is its child named `formName`; one without a mesh makes the piece vanish.
    explicit DistantDetail(std::string_view formName) : formName_(formName) {}

    void Start() override;
    void LateUpdate() override;

private:
    struct Piece {
        Ref<MeshRenderer> full, distant;
        Bounds box;
    };

    std::string formName_;
    std::vector<Piece> pieces_;
};

}  // namespace brawn
