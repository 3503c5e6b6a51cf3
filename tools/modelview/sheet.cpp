/*
 * Turns the options into a list of cells, aims one camera for all of them, and then builds,
 * captures and destroys the model once per cell. The captures are pasted into one bitmap, row by
 * row. The cells point into the loaded clip file, so that file has to stay loaded until the last
 * cell is drawn. When the camera frames the model itself, the cells are staged an extra time
 * beforehand to measure them.
 */
#include "modelview/sheet.h"

#include "engine/animation/clip_sampling.h"
#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/render/deform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

// One picture of the sheet. A null clip leaves the model in its own pose; otherwise the pointer
// belongs to the clip file's model.
struct Cell {
    const Clip* clip;
    float time;
    float weight;
    float yaw;
};

// Expects at least three values and does not check.
Vec3 Point(const std::vector<float>& values) {
    return {values[0], values[1], values[2]};
}

// A star counts only at the end: "Arm*" matches "Arm" and "ArmLeft", and "*" alone matches
// everything. Other patterns must equal the whole name.
bool Matches(const std::vector<std::string>& patterns, std::string_view name) {
    return std::ranges::any_of(patterns, [name](std::string_view pattern) {
        return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                      : name == pattern;
    });
}

// Time varies fastest, then yaw, then weight, then clip. Columns and the pasting rely on this
// order to line up the rows.
std::vector<Cell> ListCells(const SheetOptions& o, const Model& clipFile) {
    std::vector<Cell> cells;
    const auto add = [&](const Clip* clip, const std::vector<float>& times) {
        for (const float weight : o.weights) {
            for (const float yaw : o.yaws) {
                for (const float time : times) cells.push_back({clip, time, weight, yaw});
            }
        }
    };
    if (o.clips.empty()) add(nullptr, {0});
    for (const std::string& name : o.clips) {
        const auto clip = std::ranges::find(clipFile.clips, name, &Clip::name);
        if (clip == clipFile.clips.end()) throw std::runtime_error("there is no clip " + name);
        std::vector<float> times = o.times;
        // A loop's last frame is its first.
        const int steps = std::max(clip->loop ? o.frames : o.frames - 1, 1);
        // Runs only when no times were given. With 5 frames, a loop of 2 seconds is divided by 5
        // and gives 0, 0.4, 0.8, 1.2, 1.6. A clip that does not loop is divided by 4 and gives 0,
        // 0.5, 1, 1.5, 2. The minimum of 1 above avoids dividing by zero for a single frame.
        for (int i = 0; o.times.empty() && i < o.frames; ++i)
            times.push_back(clip->duration * float(i) / float(steps));
        add(&*clip, times);
    }
    return cells;
}

void Dress(GameObject& model, const SheetOptions& o) {
    model.Visit([&](GameObject& node) {
        // For a node that matches both lists, --show wins.
        if (Matches(o.hide, node.name) && !Matches(o.show, node.name)) node.SetActive(false);
    });
    ForEachMaterial(model, [&](Material& material) {
        material.outline |= o.outline && !material.unlit;
        for (const std::string& color : o.colors) {
            // The equals sign is part of the comparison, so "SkinDark=FF0000" does not colour a
            // material named "Skin". If several entries match, the last one stays.
            if (!color.starts_with(material.name + '=')) continue;
            material.color = Rgb(std::stoul(color.substr(material.name.size() + 1), nullptr, 16));
        }
    });
}

/// The model as one cell shows it. Built afresh, so that no clip inherits another's pose.
GameObject& Stage(const SheetOptions& o, const Cell& cell) {
    GameObject& stand = CreateObject("Stand").SetPosition(Point(o.at)).SetLocalScale(o.scale);
    GameObject& model = stand.AddChild(ModelTemplate(o.model, o.node));
    Dress(model, o);
    if (cell.clip) ApplyClip(*cell.clip, cell.time, model);
    // The turn goes on the stand, above the model, so the clip's pose cannot overwrite it.
    stand.SetRotation(Euler(0, cell.yaw, 0));
    model.Visit([&](GameObject& node) {
        auto* skinned = node.Get<SkinnedMeshRenderer>();
        if (skinned) skinned->SetBlendShapeWeight(o.shape, cell.weight);
        // A model may have several skinned meshes, but the stand gets one shadow.
        if (skinned && !skinned->bones.empty()) stand.GetOrAdd<BlobShadow>();
    });
    return stand;
}

/// What a cell's camera should hold.
Bounds Subject(GameObject& stand, const SheetOptions& o) {
    if (o.focus.empty()) return PosedBounds(stand);
    const GameObject* node = stand.Find(o.focus);
    if (!node) throw std::runtime_error("there is no node " + o.focus);
    // A node with a mesh is framed round the middle of its posed mesh, while a bone has just its
    // position. The radius grows with the model: 0.25 at scale 2 reaches 0.5 to each side.
    const Vec3 center =
        node->Get<MeshRenderer>() ? PosedBounds(stand.Require(o.focus)).Center() : node->Position();
    return {center - o.radius * o.scale, center + o.radius * o.scale};
}

// --follow wins over --eye, and framing the model is what remains when neither is given.
void Aim(Camera& camera, const SheetOptions& o, const std::vector<Cell>& cells) {
    GameObject& eye = camera.Owner();
    camera.fieldOfView = o.fieldOfView;
    if (!o.follow.empty()) {
        // Replaces --fov.
        camera.fieldOfView = 70;
        eye.SetPosition(Point(o.follow) + Vec3{-16.5f, 15, 0}).SetRotation(Euler(33, 90, 0));
        return;
    }
    if (!o.eye.empty()) {
        eye.SetPosition(Point(o.eye)).LookAt(Point(o.look));
        return;
    }
    // One framing for all the cells, so that they can be compared.
    Bounds all;
    for (const Cell& cell : cells) {
        GameObject& stand = Stage(o, cell);
        const Bounds box = Subject(stand, o);
        if (box.IsEmpty()) throw std::runtime_error("there is nothing to draw");
        all.Include(box.min);
        all.Include(box.max);
        // Removed at once, so that no measured model is still standing when the cells are drawn.
        DestroyImmediate(stand);
    }
    // Turned first, because Frame is handed just the bounds, and the distance below is read from
    // where it leaves the eye.
    eye.SetRotation(Euler(o.pitch, 180, 0));
    camera.Frame(all);
    const float distance = glm::distance(eye.Position(), all.Center());
    // The clip planes follow the distance, for small and large models alike: at distance 10 they
    // lie at 0.5 and 1000.
    camera.nearClip = distance / 20;
    camera.farClip = distance * 100;
    // The sun stands behind this camera as it stands behind the game's.
    Vec3& sun = RenderSettings::Current().sunDirection;
    // Turns the current setting in place, so a second pass under the same settings would turn it a
    // further 90 degrees.
    sun = Euler(0, 90, 0) * sun;
}

// Copies line by line, as a sheet line is longer than a cell line. For cells of 360 by 480 in 3
// columns, the cell at column 1, row 1 starts at byte 480 * 1080 * 4 + 1440 = 2075040.
void Paste(const Bitmap& cell, Bitmap& sheet, int column, int row) {
    const std::ptrdiff_t line = cell.width * 4;
    for (int y = 0; y < cell.height; ++y) {
        const std::ptrdiff_t start = std::ptrdiff_t{row * cell.height + y} * sheet.width * 4 + column * line;
        std::copy_n(cell.pixels.begin() + y * line, line, sheet.pixels.begin() + start);
    }
}

// Several frames get a row to themselves for each clip, weight and yaw. Otherwise up to five cells
// share one row, and beyond that several yaws set the width: 2 weights with 4 yaws make 2 rows of
// 4. With a single yaw, a row holds at most 8.
int Columns(const SheetOptions& o, int cells) {
    if (o.columns > 0) return o.columns;
    const std::size_t frames = o.clips.empty() ? 1 : o.times.empty() ? std::size_t(o.frames) : o.times.size();
    if (frames > 1) return int(frames);
    return cells <= 5 ? cells : int(o.yaws.size() > 1 ? o.yaws.size() : std::min<std::size_t>(cells, 8));
}

}  // namespace

Bitmap DrawSheet(const SheetOptions& o) {
    Screen::SetSize(o.size[0], o.size[1]);
    const auto clipFile = Assets::Load<Model>(o.clipFile.empty() ? o.model : o.clipFile);
    const std::vector<Cell> cells = ListCells(o, *clipFile);
    Aim(CreateObject("Camera").Add<Camera>(), o, cells);
    for (const std::string& file : o.scenery) Instantiate(ModelTemplate(file));

    const int count = int(cells.size());
    const int columns = Columns(o, count);
    // The row count is rounded up: 10 cells in 4 columns take 3 rows. Places without a cell keep
    // the opaque white filled in below.
    Bitmap sheet{columns * o.size[0], (count + columns - 1) / columns * o.size[1]};
    sheet.pixels.resize(std::size_t(sheet.width) * sheet.height * 4, 255);
    Renderer renderer;
    for (int i = 0; i < count; ++i) {
        GameObject& stand = Stage(o, cells[i]);
        Paste(renderer.Capture(), sheet, i % columns, i / columns);
        DestroyImmediate(stand);
    }
    return sheet;
}

}  // namespace brawn
