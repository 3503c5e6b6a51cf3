/*
 * Turns a character's choice of clothes into something to render. A dressed body is the bare mesh
 * with its kit's pieces, and sometimes legwear, merged into a single mesh whose triangles are
 * regrouped by material. Head gear and face details take another path: they become templates that
 * load their model only when built onto an object. Node names are looked up by enum value, so the
 * tables here and the enums must keep the same order.
 */
#include "content/characters/clothes.h"

#include "engine/assets/assets.h"
#include "engine/render/build_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

constexpr const char* kBodyNames[] = {"fighter", "heavy", "woman"};
constexpr const char* kHeadGearNodes[kHeadGearCount] = {"",       "Cap",    "Headband", "Viking",
                                                        "Cowboy", "TopHat", "Crown"};
constexpr const char* kLegwearNodes[kKitStyleCount] = {nullptr,    nullptr,    "Boots",
                                                       "Trousers", "Trousers", "Boots"};
constexpr const char* kDetailNodes[] = {"", "Shades", "Hoops", "EyePatch", "WarPaint", "Monocle"};

std::string FileOf(BodyType body, const char* suffix) {
    return std::string{"models/characters/"} + kBodyNames[static_cast<int>(body)] + suffix;
}

std::shared_ptr<const Mesh> LoadMesh(const std::string& file, const std::string& node) {
    const std::shared_ptr<const Model> model = Assets::Load<Model>(file);
    const auto found = std::ranges::find(model->nodes, node, &Model::Node::name);
    if (found == model->nodes.end()) throw AssetError(file, "it has no node " + node);
    // The pointer shares ownership of the whole model but points at one mesh in it, so the model
    // stays alive as long as the mesh is held.
    return {model, &model->meshes.at(found->mesh)};
}

/// Both have the same skeleton, and number their materials by `BodySlot`.
Mesh Joined(const Mesh& body, const Mesh& pieces) {
    Mesh mesh = body;
    // What the copy holds for the GPU matches the body's own arrays, so it goes before they grow.
    mesh.gpu.reset();
    const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(mesh.positions, pieces.positions);
    append(mesh.normals, pieces.normals);
    append(mesh.colors, pieces.colors);
    append(mesh.joints, pieces.joints);
    append(mesh.weights, pieces.weights);
    append(mesh.blendShapes.at(0).positions, pieces.blendShapes.at(0).positions);
    append(mesh.blendShapes.at(0).normals, pieces.blendShapes.at(0).normals);
    mesh.bounds.Include(pieces.bounds.min);
    mesh.bounds.Include(pieces.bounds.max);

    // Each slot's indices must be one unbroken run, so the list is rebuilt slot by slot: the
    // body's triangles, then the pieces'. The pieces' vertices now follow the body's, so with 1000
    // body vertices a piece's index 5 becomes 1005. Only the body's slots are visited; a material
    // found just in the pieces adds no triangles.
    mesh.indices.clear();
    for (Mesh::Submesh& slot : mesh.submeshes) {
        slot.firstIndex = std::uint32_t(mesh.indices.size());
        const auto take = [&](const Mesh& from, std::size_t firstVertex) {
            for (const Mesh::Submesh& part : from.submeshes) {
                if (part.material != slot.material) continue;
                for (std::uint32_t i = 0; i < part.indexCount; ++i)
                    mesh.indices.push_back(from.indices[part.firstIndex + i] + std::uint32_t(firstVertex));
            }
        };
        take(body, 0);
        take(pieces, body.positions.size());
        slot.indexCount = std::uint32_t(mesh.indices.size()) - slot.firstIndex;
    }
    return mesh;
}

Template HeadPiece(const char* node, bool outlined, const Transform& fit = {}) {
    return {node, [=](GameObject& piece) {
                BuildModel(piece, "models/characters/head_gear.glb", node);
                ForEachMaterial(piece.SetLocal(fit),
                                [=](Material& material) { material.outline = outlined; });
            }};
}

}  // namespace

std::string BodyFile(BodyType body) {
    return FileOf(body, ".glb");
}

std::shared_ptr<const Mesh> DressedBody(BodyType body, KitStyle style) {
    const auto plain = LoadMesh(BodyFile(body), "Body");
    if (style == KitStyle::Plain) return plain;
    const std::string file = FileOf(body, "_kits.glb");
    const int index = static_cast<int>(style);
    Mesh mesh = Joined(*plain, *LoadMesh(file, "Kit" + std::to_string(index)));
    // Some styles share legwear: 3 and 4 each add their own Kit node and then the same Trousers.
    // Null adds nothing.
    if (kLegwearNodes[index]) mesh = Joined(mesh, *LoadMesh(file, kLegwearNodes[index]));
    return std::make_shared<Mesh>(std::move(mesh));
}

Template HeadGearModel(HeadGear gear, HairStyle over) {
    if (gear == HeadGear::Bare) return {};
    Transform fit;
    // A band has to go round the hair that a hat would flatten or cover.
    if (!CoversHair(gear) && over == HairStyle::Afro) {
        fit.position.z = -0.04f;
        fit.scale = {1.27f, 1, 1.23f};
    } else if (over == HairStyle::Bob || over == HairStyle::Ponytail) {
        // Applies to hats and bands alike; a hat over an Afro matches neither case and keeps the
        // default fit.
        fit.scale = {1.07f, 1, 1.07f};
    }
    return HeadPiece(kHeadGearNodes[static_cast<int>(gear)], true, fit);
}

Template DetailModel(FaceDetail detail) {
    if (detail == FaceDetail::None) return {};
    return HeadPiece(kDetailNodes[static_cast<int>(detail)], detail != FaceDetail::WarPaint);
}

bool IsTall(HairStyle hair) {
    using enum HairStyle;
    return hair == Quiff || hair == Spikes || hair == Mohawk || hair == Afro || hair == TopKnot;
}

bool CoversHair(HeadGear gear) {
    return gear != HeadGear::Bare && gear != HeadGear::Headband;
}

}  // namespace brawn
