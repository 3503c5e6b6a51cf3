/*
 * Loads a binary glTF asset and rebuilds it as a Model in the game's mirrored space. tinygltf
 * parses the bytes, then a Reader walks the result once: materials, meshes, nodes, skin and
 * animations. Nodes must come before the skin, whose joints point at the renumbered nodes, and
 * vertex joints are checked last, when the skeleton is known. Bad references and ranges surface as
 * std::out_of_range, which Model::Load turns into an AssetError with the asset's name.
 */
#include "engine/assets/model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/gltf_space.h"

namespace brawn {
namespace {

using gltf::Mirrored;

// Throws the same type as the `at()` calls around it, so that one catch in Model::Load handles
// both.
void Require(bool condition, const char* problem) {
    if (!condition) throw std::out_of_range(problem);
}

// Copies through memcpy because the bytes may not be aligned for `Stored`. A normalized number is
// divided by the type's largest value: an unsigned byte of 51 becomes 51 / 255 = 0.2.
template <class Stored>
float ReadComponent(const unsigned char* bytes, bool normalized) {
    Stored value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    return normalized ? number / static_cast<float>(std::numeric_limits<Stored>::max()) : number;
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Turns a parsed file into a Model. Anything out of range throws std::out_of_range.
class Reader {
public:
    // Keeps a reference, so `file` must outlive the reader.
    explicit Reader(const tinygltf::Model& file) : file_(file), nodeIndex_(file.nodes.size(), -1) {}

    // Call it once: it moves the finished model out of the reader.
    Model Read() {
        for (const auto& material : file_.materials) model_.materials.push_back(ReadMaterial(material));
        for (const auto& mesh : file_.meshes) model_.meshes.push_back(ReadMesh(mesh));
        // A file that names no default scene has -1 here and gets its first scene. With no scenes
        // at all, `at` throws.
        for (int root : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) ReadNode(root, -1);
        if (!file_.skins.empty()) ReadSkin(file_.skins.front());
        for (const auto& animation : file_.animations) model_.clips.push_back(ReadClip(animation));
        // Vertex joints index the skeleton, so a mesh with joints in a file without a skin is
        // refused too.
        for (const Mesh& mesh : model_.meshes) {
            for (const auto& joints : mesh.joints) {
                Require(*std::ranges::max_element(joints) < model_.joints.size(), "a vertex has no joint");
            }
        }
        return std::move(model_);
    }

private:
    // T is any run of floats. Components that the file lacks (the alpha of a colour) read as 1.
    template <class T>
    std::vector<T> Values(int index) const {
        // An absent reference is -1, which turns into a huge index that `at` refuses. This is how
        // a required accessor that is missing gets reported.
        const auto& accessor = file_.accessors.at(index);
        const auto& view = file_.bufferViews.at(accessor.bufferView);
        const auto& buffer = file_.buffers.at(view.buffer).data;
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        constexpr int kWanted = sizeof(T) / sizeof(float);
        // Reads no more components than both sides have: a four-part colour read as Vec3 loses its
        // alpha, and a three-part one read as Color keeps the 1 filled in below.
        const int stored = std::min(tinygltf::GetNumComponentsInType(accessor.type), kWanted);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element need not fill its stride, so its own size is added instead. Three
        // packed Vec3 floats end at 0 + 2 * 12 + 3 * 4 = 36. Bounding `count` by the buffer's size
        // first keeps the product from overflowing. Empty accessors are refused, so callers may
        // rely on at least one value.
        Require(stride > 0 && accessor.count > 0 && accessor.count <= buffer.size() &&
                    start <= buffer.size() &&
                    start + (accessor.count - 1) * stride + std::size_t(stored) * size <= buffer.size(),
                "data lies outside the file");

        float (*read)(const unsigned char*, bool) = nullptr;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: read = ReadComponent<std::int8_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: read = ReadComponent<std::uint8_t>; break;
            case TINYGLTF_COMPONENT_TYPE_SHORT: read = ReadComponent<std::int16_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: read = ReadComponent<std::uint16_t>; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: read = ReadComponent<std::uint32_t>; break;
            case TINYGLTF_COMPONENT_TYPE_FLOAT: read = ReadComponent<float>; break;
            default: Require(false, "unknown number format");
        }
        std::vector<T> values(accessor.count);
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::array<float, kWanted> parts;
            parts.fill(1);
            for (int c = 0; c < stored; ++c) {
                parts[c] = read(&buffer[start + i * stride + std::size_t(c) * size], accessor.normalized);
            }
            std::memcpy(static_cast<void*>(&values[i]), parts.data(), sizeof(T));
        }
        return values;
    }

    // A missing attribute gives an empty list, unlike a bad accessor, which throws. ReadMesh
    // decides afterwards which lists may be empty.
    template <class T>
    std::vector<T> Attribute(const std::map<std::string, int>& attributes, const char* name) const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? std::vector<T>{} : Values<T>(found->second);
    }

    template <class T>
    static std::vector<T> AllMirrored(std::vector<T> values) {
        for (T& value : values) value = Mirrored(value);
        return values;
    }

    // The file's linear colour becomes sRGB here. Just "BLEND" counts as transparent, so a "MASK"
    // material is treated as opaque.
    static Model::Material ReadMaterial(const tinygltf::Material& material) {
        const auto& c = material.pbrMetallicRoughness.baseColorFactor;
        return {.name = material.name,
                .color = gltf::ToSrgb({c.at(0), c.at(1), c.at(2), c.at(3)}),
                .unlit = material.extensions.contains(gltf::kUnlitExtension),
                .transparent = material.alphaMode == "BLEND",
                .doubleSided = material.doubleSided};
    }

    // Appends one primitive's vertices to those already in the mesh, so its lists must be as long
    // as its positions for the vertices to stay lined up. Positions, normals and their blend shape
    // offsets are mirrored; texture coordinates and weights have no handedness.
    void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const auto& attributes = primitive.attributes;
        Append(mesh.positions, AllMirrored(Attribute<Vec3>(attributes, "POSITION")));
        Append(mesh.normals, AllMirrored(Attribute<Vec3>(attributes, "NORMAL")));
        Append(mesh.uvs, Attribute<Vec2>(attributes, "TEXCOORD_0"));
        Append(mesh.weights, Attribute<Vec4>(attributes, "WEIGHTS_0"));
        for (Color color : Attribute<Color>(attributes, "COLOR_0"))
            mesh.colors.push_back(gltf::ToSrgb(color));
        // Joint numbers arrive as floats, like all that Values returns, and are narrowed to bytes
        // here.
        for (glm::u8vec4 j : Attribute<Vec4>(attributes, "JOINTS_0"))
            mesh.joints.push_back({j.x, j.y, j.z, j.w});
        mesh.blendShapes.resize(primitive.targets.size());
        for (std::size_t i = 0; i < primitive.targets.size(); ++i) {
            Mesh::BlendShape& shape = mesh.blendShapes[i];
            Append(shape.positions, AllMirrored(Attribute<Vec3>(primitive.targets[i], "POSITION")));
            Append(shape.normals, AllMirrored(Attribute<Vec3>(primitive.targets[i], "NORMAL")));
            // A target may move positions without normals, or the reverse. Zeros fill the gap, so
            // that both lists match the vertex count.
            shape.positions.resize(mesh.positions.size(), Vec3{0});
            shape.normals.resize(mesh.positions.size(), Vec3{0});
        }
    }

    // Merges the primitives into one vertex list and one index list, with a submesh for each
    // primitive, then checks that the merged lists agree.
    Mesh ReadMesh(const tinygltf::Mesh& source) const {
        Mesh mesh;
        const tinygltf::Primitive* previous = nullptr;
        std::uint32_t base = 0;
        for (const auto& primitive : source.primitives) {
            // Our own files share one set of vertices between the material slots; others may not.
            if (!previous || previous->attributes != primitive.attributes) {
                // Indices in the file count from the primitive's own first vertex. If 24 vertices
                // are already there, its index 0 becomes 24. A primitive with the same attributes
                // as the one before keeps that base and adds no vertices.
                base = static_cast<std::uint32_t>(mesh.positions.size());
                ReadVertices(primitive, mesh);
            }
            previous = &primitive;
            const std::vector<float> indices = Values<float>(primitive.indices);
            // The signed comparison lets -1 through, which stands for no material.
            Require(primitive.material < std::ssize(file_.materials), "a mesh has no material");
            // Must precede the loop, while the size of `indices` is still where this run starts.
            // Leftover corners are dropped: 8 indices count as 8 / 3 * 3 = 6, just as the loop
            // below stops after two triangles.
            mesh.submeshes.push_back({static_cast<std::uint32_t>(mesh.indices.size()),
                                      static_cast<std::uint32_t>(indices.size() / 3 * 3),
                                      primitive.material});
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                // The mirror turns every triangle inside out; swapping two corners turns it back.
                for (std::size_t corner : {i, i + 2, i + 1}) {
                    // Checked against the vertices from `base` on, since the index is relative to
                    // it.
                    Require(indices[corner] >= 0 && indices[corner] < float(mesh.positions.size() - base),
                            "a triangle has no vertex");
                    mesh.indices.push_back(base + static_cast<std::uint32_t>(indices[corner]));
                }
            }
        }
        const std::size_t count = mesh.positions.size();
        // An optional list is either absent or complete. If one primitive has colours and another
        // with its own vertices has none, the merged list falls short and the mesh is refused.
        for (std::size_t size : {mesh.colors.size(), mesh.uvs.size(), mesh.joints.size()}) {
            Require(size == 0 || size == count, "vertex data of unequal length");
        }
        // Normals may be left out just when the whole mesh is unlit and has neither joints nor
        // blend shapes. A slot without a material counts as lit.
        const bool needsNormals =
            !mesh.normals.empty() || !mesh.joints.empty() || !mesh.blendShapes.empty() ||
            std::ranges::any_of(mesh.submeshes, [&](const Mesh::Submesh& slot) {
                return slot.material < 0 ||
                       !file_.materials[slot.material].extensions.contains(gltf::kUnlitExtension);
            });
        Require((!needsNormals || mesh.normals.size() == count) && mesh.weights.size() == mesh.joints.size(),
                "a mesh lacks normals or weights");
        // Blend shape names are looked for in the mesh's extras, under "targetNames" or as the
        // extras themselves. Anything but an array has length 0 and leaves the shapes unnamed;
        // surplus names are ignored.
        const auto& names =
            source.extras.Has("targetNames") ? source.extras.Get("targetNames") : source.extras;
        for (std::size_t i = 0; i < std::min(names.ArrayLen(), mesh.blendShapes.size()); ++i) {
            mesh.blendShapes[i].name = names.Get(int(i)).Get<std::string>();
        }
        for (Vec3 position : mesh.positions) mesh.bounds.Include(position);
        return mesh;
    }

    // Adds the node before its children, so that a parent's index is smaller than theirs.
    void ReadNode(int index, int parent) {
        const auto& node = file_.nodes.at(index);
        // A node seen before already has an index, so a loop or a second parent is caught here
        // instead of recursing without end.
        Require(nodeIndex_[index] < 0 && node.mesh < std::ssize(file_.meshes), "a broken node tree");
        Transform local;
        if (const auto& t = node.translation; t.size() == 3)
            local.position = Mirrored(Vec3{t[0], t[1], t[2]});
        // The file stores x, y, z, w, while Quat takes w first.
        if (const auto& r = node.rotation; r.size() == 4)
            local.rotation = Mirrored(Quat(r[3], r[0], r[1], r[2]));
        // Mirroring an axis does not change the scale along it, so this is taken as it is.
        if (const auto& s = node.scale; s.size() == 3) local.scale = {s[0], s[1], s[2]};
        nodeIndex_[index] = static_cast<int>(model_.nodes.size());
        model_.nodes.push_back({node.name, parent, local, node.mesh});
        for (int child : node.children) ReadNode(child, nodeIndex_[index]);
    }

    // Translates the file's node numbers into the model's through `nodeIndex_`. `inverseBinds.at`
    // throws when there are fewer matrices than joints.
    void ReadSkin(const tinygltf::Skin& skin) {
        const auto inverseBinds = AllMirrored(Values<Mat4>(skin.inverseBindMatrices));
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            Require(nodeIndex_.at(skin.joints[i]) >= 0, "a joint lies outside the scene");
            model_.joints.push_back({nodeIndex_[skin.joints[i]], inverseBinds.at(i)});
        }
    }

    Clip ReadClip(const tinygltf::Animation& animation) const {
        Clip clip{.name = animation.name};
        for (const auto& channel : animation.channels) {
            const std::string& node = file_.nodes.at(channel.target_node).name;
            // Channels that move the same node, told by its name, share one track. The iterator is
            // taken anew from `insert`, which may move the list.
            auto track = std::ranges::find(clip.tracks, node, &Clip::Track::node);
            if (track == clip.tracks.end()) track = clip.tracks.insert(track, {node});

            const auto& sampler = animation.samplers.at(channel.sampler);
            const std::vector<float> times = Values<float>(sampler.input);
            // One value a key is required, so a cubic spline, which stores three, is refused.
            Require(file_.accessors.at(sampler.output).count == times.size(), "keys of unequal length");
            // Values never returns an empty list, so `back` has something to read.
            clip.duration = std::max(clip.duration, times.back());
            if (channel.target_path == "translation") {
                track->position = {times, AllMirrored(Values<Vec3>(sampler.output))};
            } else if (channel.target_path == "scale") {
                track->scale = {times, Values<Vec3>(sampler.output)};
            } else if (channel.target_path == "rotation") {
                track->rotation.times = times;
                for (Vec4 r : Values<Vec4>(sampler.output)) {
                    // Normalized because stored rotations, above all those packed into small
                    // integers, may be slightly off unit length.
                    track->rotation.values.push_back(Mirrored(glm::normalize(Quat(r.w, r.x, r.y, r.z))));
                }
            }
        }
        ReadClipExtras(animation.extras, clip);
        return clip;
    }

    // Reads what glTF animations have no field for: looping, a longer duration and events. Missing
    // numbers read as 0 and a missing "loop" as false, but an event must have a name.
    static void ReadClipExtras(const tinygltf::Value& extras, Clip& clip) {
        const auto number = [](const tinygltf::Value& object, const char* key) {
            return object.Has(key) ? static_cast<float>(object.Get(key).GetNumberAsDouble()) : 0.0f;
        };
        clip.loop = extras.Has("loop") && extras.Get("loop").Get<bool>();
        // Can lengthen the clip but not cut it: keys ending at 0.8 with a duration of 1 give 1,
        // while a duration of 0.5 leaves 0.8.
        clip.duration = std::max(clip.duration, number(extras, "duration"));
        if (!extras.Has("events")) return;
        for (const auto& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
            Require(event.Has("name"), "an event has no name");
            clip.events.push_back(
                {number(event, "time"), event.Get("name").Get<std::string>(), number(event, "value")});
        }
    }

    const tinygltf::Model& file_;
    // From a node's number in the file to its place in `model_.nodes`; -1 until ReadNode reaches
    // it, and for good if it lies outside the scene.
    std::vector<int> nodeIndex_;
    Model model_;
};

// Counts elements in use, not spare capacity.
template <class... Lists>
std::size_t BytesOf(const Lists&... lists) {
    return (... + (lists.size() * sizeof(typename Lists::value_type)));
}

}  // namespace

Model Model::Load(std::string_view name) {
    const std::string bytes = Assets::Read(name);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF{}.LoadBinaryFromMemory(&file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
        // Keeps the first line of the parser's error. Without a line break, `find` gives npos and
        // the whole text stays.
        throw AssetError(name, "damaged: " + error.substr(0, error.find('\n')));
    }
    try {
        return Reader{file}.Read();
    } catch (const std::out_of_range& problem) {
        throw AssetError(name, std::string{"damaged: "} + problem.what());
    }
}

// The weight that the asset cache records for a model, summed from its nodes, joints, vertex data
// and key values.
std::size_t Model::Bytes() const {
    std::size_t bytes = BytesOf(nodes, joints);
    for (const Mesh& m : meshes) {
        bytes += BytesOf(m.positions, m.normals, m.colors, m.uvs, m.joints, m.weights, m.indices);
        for (const auto& shape : m.blendShapes) bytes += BytesOf(shape.positions, shape.normals);
    }
    for (const Clip& clip : clips) {
        for (const auto& t : clip.tracks)
            bytes += BytesOf(t.position.values, t.rotation.values, t.scale.values);
    }
    return bytes;
}

}  // namespace brawn
