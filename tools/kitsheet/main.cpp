// Draws sample screens of the interface kit side by side, with no display.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "kitsheet/pages.h"
#include "platform/window.h"

namespace brawn {
namespace {

/// Long enough for whatever pops in to settle.
constexpr int kSettleTicks = 60;

// Looks beside the executable, not in the working directory, so the tool can be started from
// anywhere. A missing folder throws, and main reports it. The names are sorted because a directory
// is read in no fixed order.
std::vector<std::string> IconNames() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    const fs::path folder = fs::canonical("/proc/self/exe").parent_path() / "assets/ui/icons";
    // The stem drops the extension: "coin.png" gives "coin".
    for (const auto& file : fs::directory_iterator{folder}) names.push_back(file.path().stem());
    std::ranges::sort(names);
    return names;
}

// Each page gets an engine of its own, so nothing of one page is left in the next. The capture is
// taken before the engine goes out of scope with the page's objects.
Bitmap DrawPage(Renderer& renderer, const Builder& page) {
    Engine engine{{}};
    Instantiate({"Page", [&](GameObject& root) {
                     root.Add<Canvas>();
                     page(root);
                 }});
    for (int tick = 0; tick < kSettleTicks; ++tick) engine.Tick();
    return renderer.Capture();
}

// Needs at least one page, and all of one size, since the first page's size is used for the rest.
// Pixels are four bytes and stored row by row, so the pages are interleaved: two pages 540 wide
// give rows of 1080, the first 540 from the first page.
Bitmap SideBySide(const std::vector<Bitmap>& pages) {
    const int width = pages.front().width;
    Bitmap sheet{width * static_cast<int>(pages.size()), pages.front().height, {}};
    for (int y = 0; y < sheet.height; ++y) {
        for (const Bitmap& page : pages) {
            const auto row = page.pixels.begin() + y * width * 4;
            sheet.pixels.insert(sheet.pixels.end(), row, row + width * 4);
        }
    }
    return sheet;
}

}  // namespace
}  // namespace brawn

int main(int argc, char** argv) {
    using namespace brawn;
    std::string output = "ui_kit.png";
    std::vector size{540, 960};
    CLI::App app{"Draws every widget and icon of the interface kit."};
    app.add_option("-o,--output", output, "The PNG to write");
    app.add_option("--size", size, "Width and height of a screen")->delimiter(',')->expected(2);
    CLI11_PARSE(app, argc, argv);

    try {
        // Declared before the renderer, so that it is destroyed after it.
        const Window window{Window::Kind::Offscreen, size[0], size[1]};
        Renderer renderer;
        std::vector<Bitmap> pages;
        for (const Builder& page : KitPages(IconNames())) pages.push_back(DrawPage(renderer, page));
        SideBySide(pages).SavePng(output);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "kitsheet: {}\n", problem.what());
        return 1;
    }
}
