#pragma once

namespace brawn {

/// What the workbench is opened for: a body on a stage, with one of the tools for looking at it.
enum class WorkbenchTool { ClipBrowser, Camera, Layers, Dissolve, Pop };

/// Takes the town down for the workbench, whose back button builds it again.
void OpenWorkbench(WorkbenchTool tool);

}  // namespace brawn
