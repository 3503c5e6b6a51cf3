// Whether every text on the screen can be read: none overlaps another, runs off the screen or out of its
// frame or lies partly under a board, and none in the world passes under a button or under the guide arrow,
// or stands partly behind scenery.
// Nor may a board lie over part of a bar, a ring or a clock.

#include "playtest/legibility.h"

#include <array>
#include <climits>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"
#include "engine/scene/game_object.h"
#include "playtest/sight.h"

namespace brawn::playtest {
namespace {

/// Pixels that an outline's antialiased edge may lose, or share with a neighbour's.
constexpr float kSlack = 1.5f;
/// Fainter than this, a text is on its way in or out.
constexpr float kReadable = 0.5f;
/// Pixels: a text in the world seen no taller, far off or edge on, is scenery.
constexpr float kSceneryHeight = 6;
/// Less than this share of a text's letters behind scenery is only grazed, by an edge.
constexpr float kGrazed = 0.01f;
/// What floats over the town between its texts and the camera.
constexpr const char* kFloaters[]{"ArrowController"};

using Triangle = std::array<Vec2, 3>;

bool IsCutOff(const Rect& ink, const Rect& frame) {
    return ink.min.x < frame.min.x - kSlack || ink.min.y < frame.min.y - kSlack ||
           ink.max.x > frame.max.x + kSlack || ink.max.y > frame.max.y + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.max.x - both.min.x > kSlack && both.max.y - both.min.y > kSlack;
}

/// Separating axes: the rectangle's two, then the triangle's three edges.
bool Touches(const Triangle& triangle, const Rect& rect) {
    Rect around{triangle[0], triangle[0]};
    for (const Vec2 corner : triangle) around = around.Union({corner, corner});
    if (!Overlap(around, rect)) return false;
    const std::array<Vec2, 4> corners{rect.min, rect.max, Vec2{rect.min.x, rect.max.y},
                                      Vec2{rect.max.x, rect.min.y}};
    for (int edge = 0; edge < 3; ++edge) {
        const Vec2 from = triangle[edge], to = triangle[(edge + 1) % 3], other = triangle[(edge + 2) % 3];
        const Vec2 normal{from.y - to.y, to.x - from.x};
        const float inside = glm::dot(other - from, normal);
        const bool allOutside = std::ranges::all_of(
            corners, [&](Vec2 corner) { return glm::dot(corner - from, normal) * inside <= 0; });
        if (allOutside) return false;
    }
    return true;
}

void AddTriangles(const GameObject& object, const Camera& camera, std::vector<Triangle>& triangles) {
    if (!object.IsActiveInHierarchy()) return;
    const auto* renderer = object.Get<MeshRenderer>();
    if (renderer && renderer->IsEnabled() && renderer->mesh) {
        const Mat4& toWorld = object.WorldMatrix();
        const Mesh& mesh = *renderer->mesh;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Triangle seen;
            bool behind = false;
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 point =
                    camera.WorldToScreen(toWorld * Vec4{mesh.positions[mesh.indices[i + corner]], 1});
                behind |= point.z <= 0;
                seen[corner] = point;
            }
            if (!behind) triangles.push_back(seen);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) AddTriangles(object.Child(i), camera, triangles);
}

/// The triangles of what floats over the town, as the camera sees them.
std::vector<Triangle> Floaters(const Camera& camera) {
    std::vector<Triangle> triangles;
    for (const char* name : kFloaters) {
        for (const Component* floater : ComponentsNamed(name))
            AddTriangles(floater->Owner(), camera, triangles);
    }
    return triangles;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

/// Faults of the bars, rings and clocks that a board lies partly over, as a lesson's card over a bout's
/// clock.
void ReadReadouts(const std::vector<UiInspection::Cover>& covers, std::vector<std::string>& faults) {
    for (const UiInspection::Readout& readout : UiInspection::Readouts()) {
        if (readout.alpha < kReadable) continue;
        const Rect& rect = readout.rect;
        // Its own gloss, marks and badges belong on it.
        const auto foreign = [&](const UiInspection::Cover& cover) {
            return cover.order > readout.order && cover.object && readout.widget &&
                   !cover.object->IsChildOf(*readout.widget);
        };
        // Wholly under a panel, it is not there to read.
        const bool hidden = std::ranges::any_of(covers, [&](const UiInspection::Cover& cover) {
            return foreign(cover) && !IsCutOff(rect, cover.rect);
        });
        if (hidden) continue;
        const bool under = std::ranges::any_of(covers, [&](const UiInspection::Cover& cover) {
            return foreign(cover) && cover.isBoard && Overlap(cover.rect, rect);
        });
        if (under) faults.push_back("the meter " + readout.name + " is partly under a board");
    }
}

bool Hides(const std::vector<UiInspection::Cover>& covers, const Rect& area, int behind, int before) {
    return std::ranges::any_of(covers, [&](const UiInspection::Cover& cover) {
        return cover.order > behind && cover.order < before && !IsCutOff(area, cover.rect);
    });
}

}  // namespace

std::vector<std::string> Illegible(bool copiesApart) {
    const Camera* camera = Camera::Current();
    std::vector<UiInspection::TextBox> texts;
    // Copies that must stand apart count for as long as they show at all: one that fades out under the next
    // still turns two numbers into one long one.
    std::vector<UiInspection::TextBox> fading;
    for (UiInspection::TextBox& box : UiInspection::TextBoxes(camera)) {
        const bool scenery = box.inWorld && box.ink.Size().y < kSceneryHeight;
        if (scenery || box.alpha <= 0) continue;
        if (box.alpha >= kReadable) {
            texts.push_back(std::move(box));
        } else if (copiesApart) {
            fading.push_back(std::move(box));
        }
    }
    const std::vector<UiInspection::Cover> covers = UiInspection::Covers();
    const Rect screen{Vec2{0}, Screen::Size()};
    std::vector<std::string> faults;
    std::optional<Occlusion> scenery;
    if (camera) scenery.emplace(*camera);
    for (const UiInspection::TextBox& text : texts) {
        const Rect shown = text.ink.Intersection(screen);
        // Wholly under a panel, or wholly behind a wall, it is not there to read.
        if (Hides(covers, shown, text.order, INT_MAX)) continue;
        // What is painted on the ground is meant to be stood on.
        const float behindScenery = text.floats && scenery ? scenery->HiddenShare(text.corners) : 0;
        if (behindScenery >= 1) continue;
        if (behindScenery > kGrazed) {
            faults.push_back(Quoted(text.text) + " is partly behind scenery");
            continue;
        }
        if (IsCutOff(text.ink, screen)) {
            faults.push_back(Quoted(text.text) + " runs off the screen");
        } else if (IsCutOff(text.ink, text.clip)) {
            faults.push_back(Quoted(text.text) + " is cut off by its frame");
        } else if (text.inWorld) {
            const bool under = std::ranges::any_of(
                covers, [&](const UiInspection::Cover& cover) { return Overlap(cover.rect, text.ink); });
            if (under) faults.push_back(Quoted(text.text) + " passes under the interface");
        } else {
            // A board laid over part of a text, such as an alert over a card's number or the coach's words
            // over the fight's calls. A needle or an icon may cross a text, a board may not.
            const bool under = std::ranges::any_of(covers, [&](const UiInspection::Cover& cover) {
                return cover.isBoard && cover.order > text.order && Overlap(cover.rect, text.ink);
            });
            if (under) faults.push_back(Quoted(text.text) + " is partly under a board");
        }
    }
    // The one drawn later lies over the other, unless a panel between them hides that one.
    const std::size_t readable = texts.size();
    std::ranges::move(fading, std::back_inserter(texts));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const UiInspection::TextBox &back = texts[i], &front = texts[j];
            if (back.order >= front.order || (i > j && back.order == front.order)) continue;
            // Copies that float up one over the other still read as one, unless they are to stand apart:
            // numbers that pop up one after another then read as a longer one, and do so as soon as their
            // outlines meet.
            const bool copies = back.text == front.text;
            if (copies ? !copiesApart : std::max(i, j) >= readable) continue;
            const Rect UiInspection::TextBox::*extent =
                copies ? &UiInspection::TextBox::ink : &UiInspection::TextBox::letters;
            const Rect both =
                (back.*extent).Intersection(back.clip).Intersection((front.*extent).Intersection(front.clip));
            if (!Overlap(both, both) || Hides(covers, both, back.order, front.order)) continue;
            faults.push_back(Quoted(front.text) + " overlaps " + Quoted(back.text));
        }
    }
    texts.resize(readable);
    ReadReadouts(covers, faults);
    const std::vector<Triangle> floaters = camera ? Floaters(*camera) : std::vector<Triangle>{};
    for (const UiInspection::TextBox& text : texts) {
        if (!text.inWorld) continue;
        const bool covered = std::ranges::any_of(
            floaters, [&](const Triangle& triangle) { return Touches(triangle, text.ink); });
        if (covered) faults.push_back(Quoted(text.text) + " is under the guide arrow");
    }
    return faults;
}

Json TextRects() {
    Json list = Json::array();
    for (const UiInspection::TextBox& box : UiInspection::TextBoxes(Camera::Current())) {
        Json item = WithScreenBox({{"text", box.text}}, box.ink);
        item["world"] = box.inWorld;
        list.push_back(std::move(item));
    }
    return list;
}

void CheckLegible(Session& session, bool copiesApart) {
    session.Boot();
    const std::vector<std::string> faults = Illegible(copiesApart);
    if (faults.empty()) return;
    std::string all;
    for (const std::string& fault : faults) all += (all.empty() ? "" : "; ") + fault;
    throw Failure("{}", all);
}

}  // namespace brawn::playtest
