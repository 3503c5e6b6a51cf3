/*
 * Runs the game tick by tick on simulated time. Waiting, suspending and finger events all lead to
 * Tick and from there to Step, which counts the tick, runs the game and calls the watch. The
 * calendar is the start plus the ticks so far. A restart replaces only the game, while the ticks,
 * the log, the analytics, the profile and the display carry on.
 */
#include "playtest/session.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"

namespace brawn::playtest {

int TicksIn(double seconds) {
    // A negative length gives no ticks.
    return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 1e7) * Time::kTicksPerSecond));
}

Session::Session(HostOptions options, DateTime start)
    : options_(std::move(options)), profileIsTemporary_(options_.profile.empty()), start_(start) {
    if (profileIsTemporary_) {
        options_.profile = std::filesystem::temp_directory_path() / "brawn-playtest-XXXXXX";
        // Overwrites the Xs in place, so options_.profile becomes the real directory.
        if (!mkdtemp(options_.profile.data())) throw Failure("cannot make a temporary profile");
    }
    Window::FitScreen(options_.width, options_.height);
    Clock::SetSource([this] { return start_ + static_cast<double>(ticks_) / Time::kTicksPerSecond; });
    Log::SetSink([this](const Log::Line& line) { log_.push_back(line); });
}

Session::~Session() {
    // Taken down by hand because members are destroyed only after this body. The game goes first,
    // while the log sink and the clock still work, and the profile is removed once nothing uses
    // it.
    game_.reset();
    renderer_.reset();
    window_.reset();
    Log::SetSink({});
    Clock::SetSource({});
    std::error_code ignored;
    if (profileIsTemporary_) std::filesystem::remove_all(options_.profile, ignored);
}

void Session::Boot() {
    if (game_) return;
    finger_.reset();
    game_.emplace(Engine::Options{options_.profile, options_.seed.value_or(1)}, options_.services);
    // Each new game needs the watch again; the events gather in one list.
    game_->Services().WatchAnalytics([this](const std::string& line) { analytics_.push_back(line); });
}

void Session::SetOnline(bool online) {
    // Kept in the options too, for the next Boot.
    options_.services.online = online;
    if (game_) game_->Services().SetOnline(online);
}

void Session::Restart() {
    Boot();
    game_.reset();
    Boot();
}

void Session::Suspend(double seconds) {
    Boot();
    finger_.reset();
    game_->SetPaused(true);
    // Moved while the game is paused, so it finds the new date on resuming. The tick count stays
    // the same.
    start_ = start_ + seconds;
    game_->SetPaused(false);
    Tick();
}

void Session::WithPreferences(const std::function<void()>& use) {
    // A running game already has the preferences open.
    if (game_) return use();
    Prefs::Open(options_.profile);
    use();
    Prefs::Close();
}

void Session::Tick() {
    Step();
    while (finishesAds_ && AdKind()) CloseAd(true);
}

void Session::Step() {
    Boot();
    if (Application::IsQuitting()) throw Failure("the game has quit; restart it");
    // Counted first, so the game sees the new time during its own tick.
    ++ticks_;
    game_->Tick();
    if (tickWatch_) tickWatch_();
}

void Session::Wait(double seconds) {
    Boot();
    for (int tick = TicksIn(seconds); tick > 0; --tick) Tick();
}

double Session::Seconds() const {
    return static_cast<double>(ticks_) / Time::kTicksPerSecond;
}

void Session::Down(Vec2 position) {
    Boot();
    finger_ = {position, position};
    Input::PushFingerDown(position);
    Tick();
}

void Session::Move(Vec2 position) {
    Boot();
    // Only `now` follows; `landed` keeps the place of the touch.
    if (finger_) finger_->now = position;
    Input::PushFingerMove(position);
    Tick();
}

void Session::Up() {
    Boot();
    finger_.reset();
    Input::PushFingerUp();
    Tick();
}

void Session::Tap(Vec2 position) {
    // Three ticks in all: down, held and up.
    Down(position);
    Tick();
    Up();
}

Renderer& Session::Display() {
    Boot();
    // The renderer is made after the window, and both on first use, so a script that does not look
    // at the screen needs neither.
    if (!window_) window_.emplace(Window::Kind::Offscreen, options_.width, options_.height);
    return renderer_ ? *renderer_ : renderer_.emplace();
}

}  // namespace brawn::playtest
