#pragma once

#include <string>
#include <vector>

#include "engine/assets/bitmap.h"

namespace brawn {

/// What the command line asks for; its help text explains each field.
struct SheetOptions {
    std::string model;
    std::string node;
    std::vector<std::string> scenery;
    std::vector<std::string> hide;
    std::vector<std::string> show;
    std::vector<std::string> colors;
    bool outline = false;
    float scale = 1;
    std::vector<float> at{0, 0, 0};

    std::vector<float> yaws{0};
    std::vector<float> weights{0};
    int shape = 0;
    std::string clipFile;
    std::vector<std::string> clips;
    int frames = 8;
    std::vector<float> times;

    float pitch = 8;
    float fieldOfView = 25;
    std::string focus;
    float radius = 0.25f;
    std::vector<float> eye;
    std::vector<float> look{0, 0, 0};
    std::vector<float> follow;

    std::vector<int> size;
    int columns = 0;
};

/// Needs a window and an engine with an empty world. Throws `std::runtime_error` for a name that is not
/// found.
Bitmap DrawSheet(const SheetOptions& options);

}  // namespace brawn
