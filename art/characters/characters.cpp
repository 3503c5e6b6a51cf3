/*
 * Builds the models of three body types and, separately, the clothing pieces for each. Both kinds
 * start from `BoundSkeleton` and hang further nodes and meshes on it by index. A character's body
 * is grown as a `Figure`, dressed, given its muscle lines and turned into a mesh before the head
 * is added. The recipes at the end pair each model with a path.
 */
#include "art/characters/faces.h"
#include "art/characters/head.h"
#include "art/characters/kits.h"
#include "art/characters/muscle_lines.h"
#include "art/characters/outfit.h"
#include "art/characters/skinning.h"
#include "art/kit/recipe.h"

namespace brawn::art {
namespace {

// Hair and features follow the body slots, so `Character` must list its materials in that order:
// slots first, then hair, then features.
constexpr int kHairMaterial = kBodySlotCount;
constexpr int kFeatureMaterial = kBodySlotCount + 1;

// Indexed by `HairStyle`, so the order must follow that enum.
constexpr const char* kHairNames[kHairStyleCount] = {"Quiff",     "Spikes",  "Mohawk",   "Afro", "Lumberjack",
                                                     "Strongman", "TopKnot", "Ponytail", "Bob"};
constexpr std::pair<const char*, Mood> kExpressions[] = {
    {"Angry", Mood::Angry}, {"Cry", Mood::Cry}, {"Cheer", Mood::Cheer}, {"Intro", Mood::Intro}};

int AddNode(Model& model, std::string name, int parent, Vec3 position = Vec3{0}) {
    model.nodes.push_back({std::move(name), parent, {position}});
    return int(model.nodes.size()) - 1;
}

// A mesh without submeshes gets one that spans its indices and uses `material`. A mesh that brings
// its own, as from `ToMesh`, keeps them, and `material` is ignored.
void Attach(Model& model, int node, Mesh mesh, int material = -1) {
    if (mesh.submeshes.empty()) mesh.submeshes = {{0, std::uint32_t(mesh.indices.size()), material}};
    model.nodes[node].mesh = int(model.meshes.size());
    model.meshes.push_back(std::move(mesh));
}

void AddHead(Model& model, BodyType type) {
    // Node positions are relative to the parent, here the head bone, whose node index must equal
    // its bone index.
    const Vec3 cranium = CraniumCenter(type) - Bones()[Head].position;
    const int face = AddNode(model, "Face", Head, cranium);
    Attach(model, face, HeadMesh(type), kSkinSlot);
    Attach(model, AddNode(model, "Neutral", face), FaceMesh(Mood::Neutral, type), kFeatureMaterial);

    const int expressions = AddNode(model, "Expressions", Head, cranium);
    for (const auto& [name, mood] : kExpressions) {
        Attach(model, AddNode(model, name, expressions), FaceMesh(mood, type), kFeatureMaterial);
    }
    const int hair = AddNode(model, "Hair", Head, cranium);
    for (int style = 0; style < kHairStyleCount; ++style) {
        Attach(model, AddNode(model, kHairNames[style], hair), HairMesh(HairStyle(style), type),
               kHairMaterial);
    }
    Attach(model, AddNode(model, "FlatHair", Head, cranium), FlatHairMesh(), kHairMaterial);
    AddNode(model, "Detail", Head, cranium);
    AddNode(model, "HeadGear", Head, cranium);
}

Model Character(BodyType type) {
    const CharacterLook look;
    Model model = BoundSkeleton();
    model.materials = {{"Skin", look.skin},       {"Kit", look.kit.main},   {"Trim", look.kit.trim},
                       {"Shoes", look.kit.shoes}, {"Hair", look.hairColor}, {"Features"}};
    Figure figure = GrowFigure(type);
    Dress(figure, type);
    DrawMuscleLines(figure, type);
    // `ToMesh` copies what it needs, so whatever edits the figure has to come before it.
    Attach(model, AddNode(model, "Body", -1), ToMesh(figure));
    AddHead(model, type);
    return model;
}

Model Kits(BodyType type) {
    Model model = BoundSkeleton();
    model.materials = {{"Skin"}, {"Kit"}, {"Trim"}, {"Shoes"}};
    for (const auto& [name, piece] : KitPieces(type)) {
        Mesh mesh = ToMesh(piece);
        // `ToMesh` writes a submesh for every slot, even one without triangles, and a piece need
        // not fill them all.
        std::erase_if(mesh.submeshes, [](const Mesh::Submesh& part) { return part.indexCount == 0; });
        Attach(model, AddNode(model, name, -1), std::move(mesh));
    }
    return model;
}

const Recipe kFighterKits{"models/characters/fighter_kits.glb", [] { return Kits(BodyType::Fighter); }};
const Recipe kHeavyKits{"models/characters/heavy_kits.glb", [] { return Kits(BodyType::Heavy); }};
const Recipe kWomanKits{"models/characters/woman_kits.glb", [] { return Kits(BodyType::Woman); }};
const Recipe kFighter{"models/characters/fighter.glb", [] { return Character(BodyType::Fighter); }};
const Recipe kHeavy{"models/characters/heavy.glb", [] { return Character(BodyType::Heavy); }};
const Recipe kWoman{"models/characters/woman.glb", [] { return Character(BodyType::Woman); }};

}  // namespace
}  // namespace brawn::art
