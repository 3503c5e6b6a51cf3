/*
 * Throws paper strips and stars as interface images and moves them by hand, one fixed step for
 * each `Update`. `Burst` and the rain both go through `Throw`, which makes the image and records
 * its motion in `pieces_`. `Update` then carries the pieces along and removes those that have
 * fallen out of sight. Positions count from the middle of the screen, so half its size is the
 * edge.
 */
#include "framework/widgets/confetti.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui_kit/widgets.h"

namespace brawn {
namespace {

constexpr Color kColors[]{palette::kCoin,   palette::kGo,    palette::kDanger, palette::kPink,
                          palette::kOrange, palette::kVideo, palette::kPanel};
constexpr float kStarShare = 0.12f;
/// The air brings every piece to this velocity, closing `kDrag` of the gap a second.
constexpr Vec2 kDrift{0, -430};
constexpr float kDrag = 2.6f;
constexpr float kSway = 26;
/// How far beyond the edge a piece is out of sight.
constexpr float kMargin = 60;

}  // namespace

void Confetti::Burst(int count) {
    const Vec2 half = Canvas::ScreenSize() / 2.0f;
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // Measured from straight up, and turned inward by `-side` below, so both sides fire
        // towards the middle.
        const float lean = glm::radians(Random::Range(4.0f, 42.0f));
        const float speed = half.y * Random::Range(2.0f, 5.6f);
        Throw({side * (half.x + kMargin), -half.y * 0.4f},
              Vec2{-side * std::sin(lean), std::cos(lean)} * speed);
    }
}

void Confetti::Throw(Vec2 from, Vec2 velocity) {
    const float length = Random::Range(28.0f, 48.0f);
    Image& paper = Random::Value() < kStarShare
                       ? kit::Icon(Owner(), kit::Sized(length * 1.4f), "star")
                       : kit::Picture(Owner(), kit::Sized(length * 0.55f, length), {}, Random::Pick(kColors));
    paper.Owner().SetLocalPosition({from, 0});
    pieces_.push_back(
        {paper.Owner(), from, velocity, Random::Range(0.0f, 20.0f), Random::Range(4.0f, 10.0f)});
}

void Confetti::Update() {
    const float step = Time::kTick;
    const Vec2 half = Canvas::ScreenSize() / 2.0f;
    // The fraction left over is carried to the next tick: at 0.4 pieces a tick, the third tick
    // reaches 1.2, throws one and keeps 0.2.
    for (rainDue_ += rain * step; rainDue_ >= 1; --rainDue_)
        Throw({Random::Range(-half.x, half.x), half.y + kMargin}, kDrift);

    for (Piece& piece : pieces_) {
        piece.velocity += (kDrift - piece.velocity) * kDrag * step;
        piece.position += piece.velocity * step;
        piece.flutter += piece.flutterRate * step;
        // The sway is added only to what is drawn. `piece.position` stays free of it, so it never
        // builds up.
        piece.paper->SetLocal({.position = {piece.position + Vec2{kSway * std::sin(piece.flutter / 2), 0}, 0},
                               .rotation = Euler(0, 0, glm::degrees(piece.flutter) * 0.4f),
                               .scale = {1, 0.25f + 0.75f * std::abs(std::cos(piece.flutter)), 1}});
        // Only the reference is cleared here, as erasing inside the loop would upset the
        // iteration; the sweep below drops the cleared entries.
        if (piece.position.y < -half.y - kMargin) Destroy(std::exchange(piece.paper, nullptr));
    }
    std::erase_if(pieces_, [](const Piece& piece) { return !piece.paper; });
}

}  // namespace brawn
