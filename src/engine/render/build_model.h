#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/model.h"
#include "engine/scene/template.h"

namespace brawn {

/// Gives `into` a child for each node of the model file, named and nested as there, with a `MeshRenderer`
/// wherever there is a mesh: a `SkinnedMeshRenderer` if it has bones or blend shapes. Lit meshes with bones
/// are outlined.
///
/// With `node`, only that node and what is below it are built, so one file can hold many props: `into` itself
/// takes the node's mesh and children and keeps its own name and place. Bones outside that subtree are looked
/// up by name below the parent of `into`, which is how clothes join a body. Throws `AssetError`.
void BuildModel(GameObject& into, std::string_view file, std::string_view node = {});
/// The same for a model in memory. False, and nothing built, when it has no such node.
bool BuildModel(GameObject& into, const std::shared_ptr<const Model>& model, std::string_view node = {});

/// `BuildModel` as a template, named after the node or else the file.
Template ModelTemplate(std::string file, std::string node = {});

}  // namespace brawn
