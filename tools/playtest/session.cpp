#include "playtest/session.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"

namespace brawn::playtest {

int TicksIn(double seconds) {
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 1e7) * Time::kTicksPerSecond));
}

Session::Session(HostOptions options, DateTime start)
    : options_(std::move(options)), profileIsTemporary_(options_.profile.empty()), start_(start) {
    if (profileIsTemporary_) {
        options_.profile = std::filesystem::temp_directory_path() / "brawn-playtest-XXXXXX";
        if (!mkdtemp(options_.profile.data())) throw Failure("cannot make a temporary profile");
    }
    Window::FitScreen(options_.width, options_.height);
    Clock::SetSource([this] { return start_ + static_cast<double>(ticks_) / Time::kTicksPerSecond; });
    Log::SetSink([this](const Log::Line& line) { log_.push_back(line); });
}

Session::~Session() {
    game_.reset();
    renderer_.reset();
    window_.reset();
    Log::SetSink({});
    Clock::SetSource({});
    std::error_code ignored;
    if (profileIsTemporary_) std::filesystem::remove_all(options_.profile, ignored);
}

void Session::Boot() {
    if (!game_) game_.emplace(Engine::Options{options_.profile, options_.seed.value_or(1)});
}

void Session::Restart() {
    Boot();
    game_.reset();
    Boot();
}

void Session::Suspend(double seconds) {
    Boot();
    game_->SetPaused(true);
    start_ = start_ + seconds;
    game_->SetPaused(false);
    Tick();
}

void Session::WithPreferences(const std::function<void()>& use) {
    if (game_) return use();
    Prefs::Open(options_.profile);
    use();
    Prefs::Close();
}

void Session::Tick() {
    Boot();
    if (Application::IsQuitting()) throw Failure("the game has quit; restart it");
    ++ticks_;
    game_->Tick();
}

void Session::Wait(double seconds) {
    Boot();
    for (int tick = TicksIn(seconds); tick > 0; --tick) Tick();
}

void Session::Down(Vec2 position) {
    Boot();
    Input::PushFingerDown(position);
    Tick();
}

void Session::Move(Vec2 position) {
    Boot();
    Input::PushFingerMove(position);
    Tick();
}

void Session::Up() {
    Boot();
    Input::PushFingerUp();
    Tick();
}

void Session::Tap(Vec2 position) {
    Down(position);
    Tick();
    Up();
}

Renderer& Session::Display() {
    Boot();
    if (!window_) window_.emplace(Window::Kind::Offscreen, options_.width, options_.height);
    return renderer_ ? *renderer_ : renderer_.emplace();
}

}  // namespace brawn::playtest
