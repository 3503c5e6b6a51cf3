/*
 * Turns shapes into model nodes: the triangles become one mesh, and the solids become child nodes
 * placed by transforms.
 */
#include "art/kit/shape.h"

namespace brawn::art {
namespace {

Transform Decomposed(const Mat4& box) {
    // The columns are the box's scaled axes. Only their lengths and a rotation are kept, so shear
    // is lost.
    const Vec3 x{box[0]}, y{box[1]}, z{box[2]};
    // Taking the rotation from two axes only makes a mirrored box an ordinary one.
    return {
        Vec3{box[3]}, LookRotation(z, glm::normalize(y)), {glm::length(x), glm::length(y), glm::length(z)}};
}

}  // namespace

int AddNode(Model& model, std::string name, const Shape& shape, const Transform& local, int parent) {
    const int index = int(model.nodes.size());
    model.nodes.push_back({std::move(name), parent, local});
    if (!shape.indices.empty()) {
        model.nodes.back().mesh = int(model.meshes.size());
        model.meshes.push_back(shape.ToMesh());
    }
    // These go in last, since `nodes.back()` above must still be the shape's own node.
    for (const Mat4& solid : shape.solids) model.nodes.push_back({"Solid", index, Decomposed(solid)});
    return index;
}

Model ToModel(std::string name, const Shape& shape) {
    Model model;
    AddNode(model, std::move(name), shape);
    return model;
}

}  // namespace brawn::art
