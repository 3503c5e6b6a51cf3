#pragma once

#include <memory>

namespace brawn {

/// Draws what the immediate-mode GUI made in the last tick. The GUI's context comes and goes with its panels
/// while this lasts, which is why it stands in for the library's own backend, whose life is a context's.
class GuiRenderer {
public:
    GuiRenderer();
    ~GuiRenderer();

    /// Into the bound framebuffer, whose viewport is the `Screen`.
    void Draw();

private:
    struct Resources;
    /// Made when there is first something to draw.
    std::unique_ptr<Resources> resources_;
};

}  // namespace brawn
