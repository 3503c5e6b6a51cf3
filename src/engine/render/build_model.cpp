/*
 * Turns a loaded model into a tree of game objects in three passes: the first makes an object for
 * each wanted node, the second finds an object for each joint, the third adds the renderers. The
 * passes share a table of objects indexed like the model's nodes, where null marks a node that is
 * not built. The bones must be complete before the third pass, because every renderer with joints
 * is given the whole list.
 */
#include "engine/render/build_model.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

Material MaterialOf(const Model& model, const Mesh& mesh, const Mesh::Submesh& submesh) {
    const Model::Material source =
        submesh.material < 0 ? Model::Material{} : model.materials[submesh.material];
    return {.name = source.name,
            .color = source.color,
            .unlit = source.unlit,
            .blend = source.transparent ? Material::Blend::Transparent : Material::Blend::Opaque,
            .doubleSided = source.doubleSided,
            .outline = !mesh.joints.empty() && !source.unlit};
}

void AddRenderer(GameObject& object, const std::shared_ptr<const Model>& model, const Mesh& mesh,
                 const std::vector<SkinnedMeshRenderer::Bone>& bones) {
    MeshRenderer* renderer = nullptr;
    if (mesh.joints.empty() && mesh.blendShapes.empty()) {
        renderer = &object.Add<MeshRenderer>();
    } else {
        auto& skinned = object.Add<SkinnedMeshRenderer>();
        // A mesh with blend shapes alone keeps an empty bone list, and `Deform` then places it by
        // its object's matrix.
        if (!mesh.joints.empty()) skinned.bones = bones;
        renderer = &skinned;
    }
    // The pointer to the mesh shares ownership of the whole model, so the model lives as long as a
    // renderer uses it.
    renderer->mesh = {model, &mesh};
    for (const Mesh::Submesh& submesh : mesh.submeshes) {
        renderer->materials.push_back(MaterialOf(*model, mesh, submesh));
    }
}

}  // namespace

bool BuildModel(GameObject& into, const std::shared_ptr<const Model>& model, std::string_view node) {
    const std::vector<Model::Node>& nodes = model->nodes;
    std::vector<GameObject*> objects(nodes.size());
    if (!node.empty()) {
        const auto top = std::ranges::find(nodes, node, &Model::Node::name);
        if (top == nodes.end()) return false;
        objects[top - nodes.begin()] = &into;
    }
    // Parents must come before their children in `nodes`, since a parent's entry is read here. If
    // the wanted node is 4, its child 5 finds `into` there and is built, while 4 itself has no
    // parent in the table and is skipped, which leaves `into` in its place.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        GameObject* parent = nodes[i].parent >= 0 ? objects[nodes[i].parent] : node.empty() ? &into : nullptr;
        if (!parent) continue;
        objects[i] = &parent->AddChild(nodes[i].name).SetLocal(nodes[i].local);
        objects[i]->layer = into.layer;
    }

    std::vector<SkinnedMeshRenderer::Bone> bones;
    for (const Model::Joint& joint : model->joints) {
        GameObject* bone = objects[joint.node];
        if (!bone && into.Parent()) bone = into.Parent()->Find(nodes[joint.node].name);
        // A bone may be null here but still takes its slot, because the vertices refer to joints
        // by their position in this list.
        bones.push_back({bone, joint.inverseBind});
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (objects[i] && nodes[i].mesh >= 0)
            AddRenderer(*objects[i], model, model->meshes[nodes[i].mesh], bones);
    }
    return true;
}

void BuildModel(GameObject& into, std::string_view file, std::string_view node) {
    if (!BuildModel(into, Assets::Load<Model>(file), node)) {
        throw AssetError(file, "it has no node \"" + std::string{node} + '"');
    }
}

Template ModelTemplate(std::string file, std::string node) {
    // Nothing is loaded yet, so a bad file or node throws only when the function runs.
    // "props/crate.glb" without a node is named "crate".
    return {node.empty() ? std::filesystem::path{file}.stem().string() : node,
            [file, node](GameObject& object) { BuildModel(object, file, node); }};
}

}  // namespace brawn
