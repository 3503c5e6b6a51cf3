/*
 * Opens the game's window with its OpenGL context and turns the system's events into game input.
 * The constructor tunes the allocator, starts the video driver, opens the window, makes the
 * context and takes a first measurement, in that order, since each SDL step needs the one before.
 * From then on PollEvents feeds Input and reports closing and background, and Present shows the
 * finished frame. A change of size goes through Measure to Screen, and the mapping of the mouse
 * uses both sizes.
 */
#include "platform/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/input/input.h"

#ifdef __SANITIZE_ADDRESS__
// SDL leaves the desktop's message bus running at exit on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
#endif

namespace brawn {
namespace {

constexpr float kWidestShape = 3.0f / 4;
constexpr float kDesignShape = 9.0f / 16;

// The destructor does not run for a constructor that throws, so SDL is shut down here. The error
// text is copied first, because it sits in SDL's own buffer.
[[noreturn]] void Fail(const std::string& what) {
    const std::string message = what + " (" + SDL_GetError() + ")";
    SDL_Quit();
    throw std::runtime_error(message);
}

// A software rasteriser allocates and frees megabytes every frame; handing them back each time is slow.
void KeepFreedMemory() {
    // Up to 32 MiB of free memory stays at the top of the heap, and blocks below 16 MiB come from
    // that heap instead of a mapping of their own, which would be returned on every free.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
}

// The leak checker blames whatever an unloaded driver still held, so under it nothing is unloaded.
void PinLoadedLibraries() {
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> names;
    // Returning 0 continues the walk; any other value would end it. The names are copied so that
    // dlopen runs after the walk and not inside it.
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &names);
    // RTLD_NOLOAD brings in nothing new; it only lets RTLD_NODELETE be added to a library that is
    // already there.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NODELETE | RTLD_NOLOAD);
#endif
}

void StartVideo(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without SDL's handlers an interrupt ends the process directly instead of arriving as
        // SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
        const bool x11 = SDL_getenv("DISPLAY") != nullptr;
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // Thrown directly, because SDL has not started yet and has no error text for Fail to add.
        if (!x11 && !wayland) throw std::runtime_error("there is no display to open a window on");
        // With both displays present X11 is tried first and Wayland second.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    // A finger also arrives as a mouse, so the mouse events are the only ones read.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    // These attributes have to be set before the window is created, since its pixel format is
    // chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Three codes are matched by hand, with the back button of a phone acting as Escape; the rest go
// by SDL's name for the key.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_AC_BACK) return Key::Escape;
    if (code == SDLK_KP_ENTER) return Key::KeypadEnter;
    if (code == SDLK_LSHIFT) return Key::LeftShift;
    return KeyNamed(SDL_GetKeyName(code));
}

}  // namespace

Window::Window(Kind kind, int width, int height) {
    KeepFreedMemory();
    StartVideo(kind);
    window_ = SDL_CreateWindow("Brawn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("OpenGL ES 3 is not available");
    // The host paces the frames; a swap that also waited would make it miss ticks.
    SDL_GL_SetSwapInterval(0);
    // A dense display can give more pixels than the size asked for, so the real size is read back.
    Measure();
}

Window::~Window() {
    // Cached meshes and pictures hold objects of this context.
    Assets::CollectUnused();
    // Has to come before the context and SDL go, as that is when the driver's libraries may be
    // unloaded.
    PinLoadedLibraries();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::FitScreen(int width, int height) {
    // The half pixel lets an exact 3:4 window through: 768 by 1024 stays 768 wide. At 1920 by 1080
    // the limit is 810.5, so the picture becomes 608 wide, from 607.5 rounded.
    const bool tooWide = float(width) > float(height) * kWidestShape + 0.5f;
    Screen::SetSize(tooWide ? static_cast<int>(std::lround(float(height) * kDesignShape)) : width, height);
}

void Window::Measure() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    FitScreen(width_, height_);
}

Window::Status Window::PollEvents() {
    // Mouse positions come in points from the top left; the game wants pixels from the bottom left
    // of its centred picture. With 1920 by 1080 pixels, 960 points across and a picture 608 wide,
    // point (480, 100) becomes pixel (960, 200) and then (304, 880). A press beside the picture
    // gives an x below 0 or beyond its width.
    const auto onScreen = [this](int x, int y) {
        int pointsWide = 1;
        SDL_GetWindowSize(window_, &pointsWide, nullptr);
        const Vec2 pixel = Vec2{x, y} * (float(width_) / float(std::max(pointsWide, 1)));
        return Vec2{pixel.x - (float(width_) - Screen::Size().x) / 2, float(height_) - pixel.y};
    };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: status_.closed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: status_.inBackground = true; break;
            case SDL_APP_DIDENTERFOREGROUND: status_.inBackground = false; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
                // Read again at every window event, so restoring the window clears it too.
                status_.inBackground = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                Input::PushFingerDown(onScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::PushFingerUp();
                break;
            case SDL_MOUSEMOTION: Input::PushFingerMove(onScreen(event.motion.x, event.motion.y)); break;
            case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
            case SDL_KEYDOWN:
                // SDL sends no text event for backspace, so it is added to the text here, and then
                // goes on to be handled as a key as well.
                if (event.key.keysym.sym == SDLK_BACKSPACE) Input::PushText("\b");
                [[fallthrough]];
            case SDL_KEYUP:
                if (const auto key = KeyOf(event.key.keysym.sym))
                    Input::PushKey(*key, event.type == SDL_KEYDOWN);
                break;
            default: break;
        }
    }
    // The status is kept between calls: once closed is set, it stays set.
    return status_;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace brawn
