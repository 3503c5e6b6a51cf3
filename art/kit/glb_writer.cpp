/*
 * Encodes a `Model` as the bytes of a GLB. `Writer` copies materials, meshes, nodes, skin and
 * clips into one tinygltf model, while `Store` appends their numbers to a single buffer and hands
 * back the accessor index by which the rest refers to them. Positions, rotations and bind matrices
 * are mirrored into glTF's space, with triangle winding swapped to match, and colours become
 * linear. Normals, blend shapes, colours, weights and rotations are packed into small integers
 * where their range and precision allow.
 */
#include "art/kit/glb_writer.h"

#include <tiny_gltf.h>

#include <sstream>

#include "engine/assets/gltf_space.h"

namespace brawn::art {
namespace {

using gltf::Mirrored;
using tinygltf::Value;

constexpr const char* kQuantizationExtension = "KHR_mesh_quantization";
// The largest error for a channel, measured after conversion back to sRGB: about 0.016.
constexpr float kColorTolerance = 4.0f / 255;
/// Above this lightness, an error in a dark channel is drowned by the others.
constexpr float kBright = 0.3f;

/// How bright a linear colour looks, in 0..1.
float Lightness(Color linear) {
    // The channels are weighed by luminance while still linear; the root then brings the sum to a
    // perceived scale, on which `kBright` is measured.
    return std::pow(glm::dot(Vec3{linear}, Vec3{0.2126f, 0.7152f, 0.0722f}), 1 / gltf::kGamma);
}

// `values[0]` only names a type here and is not evaluated, so an empty list gives an empty result.
template <class T, class Convert>
auto Map(const std::vector<T>& values, Convert convert) {
    std::vector<decltype(convert(values[0]))> result;
    result.reserve(values.size());
    for (const T& value : values) result.push_back(convert(value));
    return result;
}

// Good for one call of `Write`, since everything is appended to `file_`. It holds the model by
// reference, so the model must outlive it.
class Writer {
public:
    explicit Writer(const Model& model) : model_(model) {
        file_.asset.version = "2.0";
        file_.buffers.resize(1);
        file_.scenes.resize(1);
        file_.defaultScene = 0;
    }

    std::string Write() {
        // Lists are written in the model's own order, so that indices of materials, meshes and
        // nodes mean the same in the file as in the model.
        for (const auto& material : model_.materials) WriteMaterial(material);
        for (const auto& mesh : model_.meshes) WriteMesh(mesh);
        for (const auto& node : model_.nodes) WriteNode(node);
        if (!model_.joints.empty()) WriteSkin();
        for (const auto& clip : model_.clips) WriteClip(clip);
        // glTF does not allow a buffer of zero length, so a model of bare nodes has none.
        if (file_.buffers[0].data.empty()) file_.buffers.clear();
        std::ostringstream bytes;
        // The two flags turn off indented JSON and turn on the binary container.
        tinygltf::TinyGLTF{}.WriteGltfSceneToStream(&file_, bytes, false, true);
        return bytes.str();
    }

private:
    // Adds one buffer view and one accessor and returns the accessor's index. `T` must have the
    // memory layout that `type` and `component` describe, because its bytes are copied as they
    // are. Callers that add limits or a stride change the last accessor or view, so they must do
    // it before anything else is stored.
    template <class T>
    int Store(const std::vector<T>& values, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT,
              bool normalized = false) {
        if (values.empty()) throw std::runtime_error("an empty mesh, material slot or attribute");
        auto& data = file_.buffers[0].data;
        // Pads to a multiple of four, as accessors must be aligned to their component size: after
        // 10 bytes the next view starts at 12. The offset below is read after this.
        data.resize((data.size() + 3) / 4 * 4);
        auto& view = file_.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        auto& accessor = file_.accessors.emplace_back();
        accessor.bufferView = int(file_.bufferViews.size()) - 1;
        accessor.count = values.size();
        accessor.type = type;
        accessor.componentType = component;
        accessor.normalized = normalized;
        return int(file_.accessors.size()) - 1;
    }

    void UseExtension(const char* name) {
        if (std::ranges::count(file_.extensionsUsed, name) == 0) file_.extensionsUsed.push_back(name);
    }

    // Of the accessor that was stored last.
    void SetLimits(const Bounds& bounds) {
        file_.accessors.back().minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
        file_.accessors.back().maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
    }

    // The limits are taken from the mirrored values, because they have to describe the numbers in
    // the buffer. glTF demands them for positions.
    int StoreVectors(const std::vector<Vec3>& values) {
        const auto mirrored = Map(values, [](Vec3 v) { return Mirrored(v); });
        const int index = Store(mirrored, TINYGLTF_TYPE_VEC3);
        Bounds bounds;
        for (Vec3 v : mirrored) bounds.Include(v);
        SetLimits(bounds);
        return index;
    }

    // As signed fractions, unless one lies outside -1..1. Each is padded to a multiple of four bytes.
    template <class Component>
    int StoreSmallVectors(const std::vector<Vec3>& values, int component) {
        // The slack lets through a unit vector that rounding made slightly too long; the clamp
        // below brings it back to 1.
        const auto isLarge = [](Vec3 v) { return glm::any(glm::greaterThan(glm::abs(v), Vec3{1.001f})); };
        // One large vector sends the whole list to floats, since an accessor has a single
        // component type.
        if (std::ranges::any_of(values, isLarge)) return StoreVectors(values);
        // In signed bytes 0.25 becomes 0.25 * 127 = 31.75, stored as 32. The fourth component is
        // only padding.
        const auto packed = Map(values, [](Vec3 v) {
            const Vec3 scaled =
                glm::clamp(Mirrored(v), -1.0f, 1.0f) * float(std::numeric_limits<Component>::max());
            return glm::vec<4, Component>{glm::round(scaled), 0};
        });
        const int index = Store(packed, TINYGLTF_TYPE_VEC3, component, true);
        // The accessor promises three components, but four are stored. Without the stride a reader
        // would take the padding for the next vector's x.
        file_.bufferViews.back().byteStride = sizeof packed[0];
        Bounds bounds;
        // Limits of a normalized accessor are given in stored integers, not in the fractions they
        // stand for.
        for (const auto& v : packed) bounds.Include(Vec3{v});
        SetLimits(bounds);
        UseExtension(kQuantizationExtension);
        // Plain glTF wants floats for these attributes, so a reader without the extension has to
        // refuse the file. Assigning instead of appending keeps the name from being listed twice.
        file_.extensionsRequired = {kQuantizationExtension};
        return index;
    }

    int StoreNormals(const std::vector<Vec3>& normals) {
        return StoreSmallVectors<std::int8_t>(normals, TINYGLTF_COMPONENT_TYPE_BYTE);
    }

    // Tries bytes first and compares them with the exact colours as they would look in sRGB.
    // Linear 0.001 rounds to byte 0, but sixteen bits keep it as 66.
    int StoreColors(const std::vector<Color>& colors) {
        const auto linear =
            Map(colors, [](Color color) { return glm::clamp(gltf::ToLinear(color), 0.0f, 1.0f); });
        const auto bytes = Map(linear, [](Color color) { return glm::u8vec4{glm::round(color * 255.0f)}; });
        // Linear bytes are coarse in the darks, so a mesh that would show it keeps sixteen bits.
        const auto isClose = [](Color exact, glm::u8vec4 stored) {
            const Color error = glm::abs(gltf::ToSrgb(exact) - gltf::ToSrgb(Color{stored} / 255.0f));
            return Lightness(exact) > kBright || std::max({error.r, error.g, error.b}) <= kColorTolerance;
        };
        // `isClose` stands in for equality here, so a single colour that fails it moves the whole
        // mesh to sixteen bits.
        if (std::ranges::equal(linear, bytes, isClose))
            return Store(bytes, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true);
        const auto pack = [](Color color) { return glm::u16vec4{glm::round(color * 65535.0f)}; };
        return Store(Map(linear, pack), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, true);
    }

    int StoreWeights(const std::vector<Vec4>& weights) {
        // Rounding the running total keeps the sum whole; a vertex would otherwise drift toward the origin.
        const auto pack = [](Vec4 w) {
            // Weights 0.17, 0.17, 0.33, 0.33 rounded one by one give 43 + 43 + 84 + 84 = 254. The
            // running totals 43, 87, 171, 255 give 43, 44, 84, 84, which add up to 255. This
            // relies on the weights adding up to 1.
            const Vec4 total =
                glm::round(255.0f * Vec4{w.x, w.x + w.y, w.x + w.y + w.z, w.x + w.y + w.z + w.w});
            return glm::u8vec4{total - Vec4{0, total.x, total.y, total.z}};
        };
        return Store(Map(weights, pack), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true);
    }

    int StoreTriangles(const Mesh& mesh, const Mesh::Submesh& submesh) {
        const auto first = mesh.indices.begin() + submesh.firstIndex;
        std::vector<std::uint32_t> indices{first, first + submesh.indexCount};
        // Mirroring turns triangles inside out; going round (0, 2, 1) instead of (0, 1, 2) makes
        // them face outward again.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        // Below this count the highest index is 65533. That fits in sixteen bits and stays clear
        // of 65535, which glTF keeps as a restart value.
        if (mesh.positions.size() >= 0xFFFF) {
            return Store(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        }
        return Store(Map(indices, [](std::uint32_t i) { return std::uint16_t(i); }), TINYGLTF_TYPE_SCALAR,
                     TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    }

    // Tracks mostly share their key times, so each list is stored once.
    int StoreTimes(const std::vector<float>& times) {
        // Lists match only if every time is exactly equal. The map serves the whole file, so clips
        // share them too.
        const auto [entry, isNew] = storedTimes_.try_emplace(times);
        if (isNew) {
            entry->second = Store(times, TINYGLTF_TYPE_SCALAR);
            // glTF demands limits for key times. The ends of the list serve as such because the
            // times ascend.
            file_.accessors.back().minValues = {times.front()};
            file_.accessors.back().maxValues = {times.back()};
        }
        return entry->second;
    }

    void WriteMaterial(const Model::Material& source) {
        auto& material = file_.materials.emplace_back();
        const Color color = gltf::ToLinear(source.color);
        material.name = source.name;
        material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
        // glTF takes a missing factor as 1, which is fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0;
        material.alphaMode = source.transparent ? "BLEND" : "OPAQUE";
        material.doubleSided = source.doubleSided;
        if (source.unlit) {
            // The extension has no settings; the presence of an empty object is what makes the
            // material unlit.
            material.extensions[gltf::kUnlitExtension] = Value{Value::Object{}};
            UseExtension(gltf::kUnlitExtension);
        }
    }

    // Vertex attributes and blend shapes are stored once in `shared`. Each submesh copies that
    // primitive, which holds only accessor indices, and adds its own triangles and material.
    void WriteMesh(const Mesh& source) {
        tinygltf::Primitive shared;
        shared.mode = TINYGLTF_MODE_TRIANGLES;
        shared.attributes["POSITION"] = StoreVectors(source.positions);
        if (!source.normals.empty()) shared.attributes["NORMAL"] = StoreNormals(source.normals);
        if (!source.colors.empty()) {
            shared.attributes["COLOR_0"] = StoreColors(source.colors);
        }
        if (!source.uvs.empty()) shared.attributes["TEXCOORD_0"] = Store(source.uvs, TINYGLTF_TYPE_VEC2);
        if (!source.joints.empty()) {
            // Joint indices are stored without conversion, so an entry must be four bytes.
            shared.attributes["JOINTS_0"] =
                Store(source.joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            shared.attributes["WEIGHTS_0"] = StoreWeights(source.weights);
        }
        Value::Array names;
        for (const auto& shape : source.blendShapes) {
            auto& target = shared.targets.emplace_back();
            // Blend shapes hold offsets, which are mostly small; as shorts they have steps of
            // 1/32767 unit. A shape with a longer offset falls back to floats.
            target["POSITION"] =
                StoreSmallVectors<std::int16_t>(shape.positions, TINYGLTF_COMPONENT_TYPE_SHORT);
            if (!shape.normals.empty()) target["NORMAL"] = StoreNormals(shape.normals);
            names.emplace_back(shape.name);
        }

        tinygltf::Mesh mesh;
        // glTF has no field for the names of blend shapes; `targetNames` in the extras is the
        // usual convention.
        if (!names.empty()) mesh.extras = Value{Value::Object{{"targetNames", Value{names}}}};
        // A mesh without submeshes is written as one that spans all its indices.
        const std::vector<Mesh::Submesh> whole{{0, std::uint32_t(source.indices.size())}};
        for (const auto& submesh : source.submeshes.empty() ? whole : source.submeshes) {
            auto& primitive = mesh.primitives.emplace_back(shared);
            primitive.indices = StoreTriangles(source, submesh);
            primitive.material = submesh.material;
        }
        file_.meshes.push_back(std::move(mesh));
    }

    // A parent must come earlier in the list, because its entry is given this index as a child
    // right here. Node 3 with parent 3 or 5 throws; a negative parent makes it a root of the
    // scene.
    void WriteNode(const Model::Node& source) {
        const int index = int(file_.nodes.size());
        if (source.parent >= index)
            throw std::runtime_error("node " + source.name + " comes before its parent");
        (source.parent < 0 ? file_.scenes[0].nodes : file_.nodes[source.parent].children).push_back(index);

        auto& node = file_.nodes.emplace_back();
        const Vec3 position = Mirrored(source.local.position);
        const Quat rotation = Mirrored(source.local.rotation);
        node.name = source.name;
        node.translation = {position.x, position.y, position.z};
        node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        // Scale is not mirrored: flipping an axis does not alter the factor along it.
        node.scale = {source.local.scale.x, source.local.scale.y, source.local.scale.z};
        node.mesh = source.mesh;
        // The file has at most one skin, so every node with a skinned mesh uses skin 0. A mesh
        // index past the end throws.
        if (source.mesh >= 0 && !model_.meshes.at(source.mesh).joints.empty()) node.skin = 0;
    }

    void WriteSkin() {
        auto& skin = file_.skins.emplace_back();
        // Joints keep the model's order, which the vertices' joint indices count in; the matrices
        // below must follow the same order.
        skin.joints = Map(model_.joints, [](const Model::Joint& joint) { return joint.node; });
        skin.inverseBindMatrices =
            Store(Map(model_.joints, [](const Model::Joint& joint) { return Mirrored(joint.inverseBind); }),
                  TINYGLTF_TYPE_MAT4);
    }

    // Finds the node by name, the first one if several share it, and writes a channel with its own
    // sampler for each property that has keys.
    void WriteTrack(const Clip::Track& track, tinygltf::Animation& animation) {
        const auto node = std::ranges::find(model_.nodes, track.node, &Model::Node::name);
        if (node == model_.nodes.end())
            throw std::runtime_error("a track moves the unknown node " + track.node);
        const auto add = [&](const char* path, const std::vector<float>& times, int output) {
            auto& channel = animation.channels.emplace_back();
            // Read before the sampler is added below, so the count is the index it will get.
            channel.sampler = int(animation.samplers.size());
            channel.target_node = int(node - model_.nodes.begin());
            channel.target_path = path;
            auto& sampler = animation.samplers.emplace_back();
            sampler.input = StoreTimes(times);
            sampler.output = output;
        };
        if (const auto& keys = track.position; !keys.times.empty()) {
            const auto mirror = [](Vec3 v) { return Mirrored(v); };
            add("translation", keys.times, Store(Map(keys.values, mirror), TINYGLTF_TYPE_VEC3));
        }
        if (const auto& keys = track.scale; !keys.times.empty()) {
            add("scale", keys.times, Store(keys.values, TINYGLTF_TYPE_VEC3));
        }
        if (const auto& keys = track.rotation; !keys.times.empty()) {
            // Normalizing keeps each component within -1..1, so that it fits in a short at a scale
            // of 32767. glTF allows this for rotations without an extension.
            const auto pack = [](Quat rotation) {
                const Quat q = Mirrored(glm::normalize(rotation));
                return glm::i16vec4{glm::round(Vec4{q.x, q.y, q.z, q.w} * 32767.0f)};
            };
            add("rotation", keys.times,
                Store(Map(keys.values, pack), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_SHORT, true));
        }
    }

    void WriteClip(const Clip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const auto& track : clip.tracks) WriteTrack(track, animation);

        // glTF animations have no fields for looping, length or events, so these travel as extras.
        Value::Object extras{{"loop", Value{clip.loop}}, {"duration", Value{double{clip.duration}}}};
        const auto events = Map(clip.events, [](const Clip::Event& event) {
            return Value{Value::Object{{"time", Value{double{event.time}}},
                                       {"name", Value{event.name}},
                                       {"value", Value{double{event.value}}}}};
        });
        if (!events.empty()) extras["events"] = Value{events};
        animation.extras = Value{extras};
        file_.animations.push_back(std::move(animation));
    }

    const Model& model_;
    tinygltf::Model file_;
    // From a list of key times to the accessor that holds it.
    std::map<std::vector<float>, int> storedTimes_;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
    return Writer{model}.Write();
}

}  // namespace brawn::art
