/*
 * Encodes a small synthetic film in memory, parses it and plays it on a VideoPlayer, checking
 * pixels against the colours that went in. ColorAt is the common reference: Film paints with it
 * and ExpectFrame compares with it, so a wrong frame shows up as a wrong red in the corner.
 */
#include "art/kit/ogv_writer.h"
#include "engine/assets/assets.h"
#include "engine/video/movie.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using VideoTest = EngineTest;

// Not a multiple of 16 either way, and long enough for a second key frame.
constexpr art::VideoFormat kFormat{.width = 50, .height = 38, .framesPerSecond = 20, .quality = 63};
// At 20 frames a second this lasts 4 seconds. The red in ColorAt grows by 3 a frame and reaches
// 237 at frame 79; beyond 86 frames it would no longer fit in a byte.
constexpr int kFrames = 80;

/// Blue, with a top left corner that reddens frame by frame.
Vec3 ColorAt(int frame, int x, int y) {
    return x < 24 && y < 16 ? Vec3(frame * 3, 60, 30) : Vec3{50, 180, 250};
}

std::string Film() {
    return art::EncodeOgv(kFormat, kFrames, [](int frame) {
        Bitmap picture{kFormat.width, kFormat.height};
        for (int i = 0; i < picture.width * picture.height; ++i) {
            const glm::u8vec3 color = ColorAt(frame, i % picture.width, i / picture.width);
            picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, 255});
        }
        return picture;
    });
}

// Samples two points inside the changing corner and two outside it. The tolerance of 10 absorbs
// coding loss but is worth little more than three frames of red. A failed size check leaves this
// helper before pixels are indexed with the wrong width; the calling test goes on.
void ExpectFrame(const VideoPlayer& player, int frame) {
    const Bitmap& picture = *player.Picture().source->Pixels();
    ASSERT_EQ(picture.width, kFormat.width);
    ASSERT_EQ(picture.height, kFormat.height);
    for (const auto& [x, y] : {std::pair{3, 3}, {20, 12}, {45, 3}, {3, 35}}) {
        const std::uint8_t* pixel = &picture.pixels[(y * picture.width + x) * 4];
        EXPECT_THAT(Vec3(pixel[0], pixel[1], pixel[2]), IsNear(ColorAt(frame, x, y), 10.0f))
            << "frame " << frame;
    }
}

TEST_F(VideoTest, WhatIsEncodedPlaysBackInTimeThroughJumpsLoopsAndItsEnd) {
    VideoPlayer& player = CreateObject("screen").Add<VideoPlayer>();
    player.Prepare(std::make_shared<Movie>(Movie::Parse("film", Film())));
    ExpectFrame(player, 0);

    player.loop = true;
    player.Play();
    // Each pass plays 25 more frames. The fourth reaches 100, which wraps past the 80 frames to
    // 20.
    for (const int frame : {25, 50, 75, 20}) {
        const std::uint64_t before = player.Picture().source->Version();
        RunFor(1.25f);
        EXPECT_NE(player.Picture().source->Version(), before);
        ExpectFrame(player, frame);
    }

    player.loop = false;
    player.Play();
    // Play starts over from the first frame: going on from frame 20 would have reached the end
    // after 3 seconds, yet the film still runs at 3.95.
    RunFor(3.95f);
    EXPECT_TRUE(player.IsPlaying());
    RunFor(1);
    EXPECT_FALSE(player.IsPlaying());
    ExpectFrame(player, kFrames - 1);

    // Switching the object off rewinds the picture, where running out had left the last frame
    // standing.
    player.Owner().SetActive(false);
    ExpectFrame(player, 0);
}

TEST_F(VideoTest, AFileThatIsNoVideoIsRefused) {
    // The last file is a real film cut to its first 200 bytes, so a proper beginning is not enough
    // to be accepted.
    for (const std::string& file : {std::string{}, std::string{"not a video"}, Film().substr(0, 200)})
        EXPECT_THROW(Movie::Parse("film", file), AssetError);
}

}  // namespace
}  // namespace brawn
