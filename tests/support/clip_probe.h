#pragma once

#include "engine/animation/clip_sampling.h"

namespace brawn {

/// Where a clip has one of the model's nodes at `time`, in the model's space.
inline Mat4 BoneAt(const Model& model, const Clip& clip, std::string_view bone, float time) {
    const auto& node =
        model.nodes.at(std::ranges::find(model.nodes, bone, &Model::Node::name) - model.nodes.begin());
    const auto track = std::ranges::find(clip.tracks, bone, &Clip::Track::node);
    const Mat4 local = (track == clip.tracks.end() ? node.local : Sample(*track, time, node.local)).Matrix();
    return node.parent < 0 ? local : BoneAt(model, clip, model.nodes[node.parent].name, time) * local;
}

}  // namespace brawn
