#pragma once

#include <string>

struct SDL_Window;

namespace brawn {

/// A window with a current OpenGL ES 3 context. It keeps the `Screen` size up to date and feeds `Input`.
class Window {
public:
    enum class Kind {
        Visible,
        /// Needs no display: for screenshots and measurements.
        Offscreen,
    };
    /// What `PollEvents` found besides input.
    struct Status {
        bool closed = false;
        bool inBackground = false;
    };

    /// Throws `std::runtime_error`, with a line fit for the player, when there is no display or no OpenGL.
    Window(Kind kind, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Status PollEvents();
    void Present();

    /// In pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// The size of the game's picture in a window of this size: portrait, however wide the window is.
    static void FitScreen(int width, int height);

private:
    void Measure();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    Status status_;
};

}  // namespace brawn
