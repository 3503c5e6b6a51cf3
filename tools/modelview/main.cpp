// Draws a contact sheet of a model with the game's own renderer, with no display.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "modelview/sheet.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    using namespace brawn;
    // The options below write straight into these variables, so whatever the command line leaves
    // out keeps its default.
    SheetOptions o;
    std::string output = "sheet.png";
    CLI::App app{
        "Draws a contact sheet of a model: a cell for every clip, weight, yaw and frame, the last running "
        "fastest. Files are named as assets (models/town.glb); lists are separated by commas."};
    // Adds an option that splits its value at commas, so "0,90,180" gives three entries. It
    // returns the option so that a fixed count can be chained on.
    const auto list = [&](const char* name, auto& values, const char* help) {
        return app.add_option(name, values, help)->delimiter(',');
    };
    app.add_option("model", o.model, "The model file")->required();
    app.add_option("-o,--output", output, "The PNG to write");
    app.add_option("--node", o.node, "Only this node and what is below it");
    list("--with", o.scenery, "Other model files, placed at the origin and left out of the framing");
    list("--hide", o.hide, "Nodes to hide; a trailing * matches any ending");
    list("--show", o.show, "Nodes to show again after --hide");
    list("--color", o.colors, "MATERIAL=RRGGBB");
    app.add_flag("--outline", o.outline, "Outline every lit material, with or without bones");
    app.add_option("--scale", o.scale, "Of the model");
    // The count is checked here because the sheet code reads three values from a point without
    // looking at its length. The same holds for --eye, --look and --follow.
    list("--at", o.at, "Where the model stands")->expected(3);
    list("--yaw", o.yaws, "Turns of the model; 0 faces the camera");
    list("--weight", o.weights, "Weights of the blend shape");
    app.add_option("--shape", o.shape, "Which blend shape --weight moves");
    app.add_option("--clips", o.clipFile, "The file that holds the clips, if not the model");
    list("--clip", o.clips, "Clips to pose");
    // With zero frames a clip would get no cell at all.
    app.add_option("--frames", o.frames, "Evenly spaced frames of each clip")->check(CLI::PositiveNumber);
    list("--time", o.times, "Seconds into each clip, in place of --frames");
    app.add_option("--pitch", o.pitch, "How far the framing camera looks down");
    app.add_option("--fov", o.fieldOfView, "Vertical field of view");
    app.add_option("--focus", o.focus, "Frame this node (a bone will do), --radius round it");
    app.add_option("--radius", o.radius, "Half the size of what --focus frames");
    list("--eye", o.eye, "Place the camera here instead of framing the model")->expected(3);
    list("--look", o.look, "What --eye looks at")->expected(3);
    list("--follow", o.follow, "The game's follow camera, for a player standing here")->expected(3);
    list("--size", o.size, "Width and height of a cell; 360,480, or 540,960 with --follow")->expected(2);
    app.add_option("--columns", o.columns, "Cells in a row");
    CLI11_PARSE(app, argc, argv);

    try {
        // Settled after parsing, since the default depends on whether --follow was given. An
        // explicit --size wins over both.
        if (o.size.empty()) o.size = o.follow.empty() ? std::vector{360, 480} : std::vector{540, 960};
        // The window is as large as one cell, because each cell is a capture of its own. Window
        // and engine must both exist before the sheet is drawn.
        const Window window{Window::Kind::Offscreen, o.size[0], o.size[1]};
        const Engine engine{{}};
        // An unknown clip or node name ends up in the handler below as an exception, and then no
        // picture is written.
        DrawSheet(o).SavePng(output);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "modelview: {}\n", problem.what());
        return 1;
    }
}
