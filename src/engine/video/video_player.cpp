/*
 * Plays a movie by working out from the clock which frame is due, so there is no update step and
 * skipped frames cost nothing until a later one is decoded. The player forwards to a projector,
 * which a sprite holds as its texture source. The version tells when the picture has changed, and
 * asking for the pixels decodes it.
 */
#include "engine/video/video_player.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/video/movie.h"

namespace brawn {

/// Shared with the images that show it, which may outlive the player.
class VideoPlayer::Projector final : public TextureSource {
public:
    // Loading the same movie again only rewinds it and keeps the decoder. Another movie needs a
    // new decoder, and a new load number so that its frame 0 differs from the old one's.
    void Load(std::shared_ptr<const Movie> movie) {
        Stop();
        if (movie == movie_) return;
        movie_ = std::move(movie);
        decoder_.reset();
        ++loads_;
    }
    void Start(bool loop) {
        began_ = Time::Frame();
        loop_ = loop;
    }
    void Stop() { began_.reset(); }
    bool IsPlaying() const { return movie_ && began_ && (loop_ || FramesPassed() < FrameCount()); }

    // The load number fills the upper 32 bits and the frame the lower.
    std::uint64_t Version() const override { return loads_ << 32 | std::uint64_t(Frame()); }
    const Bitmap* Pixels() const override {
        if (!movie_) return nullptr;
        if (!decoder_) decoder_.emplace(movie_);
        return &decoder_->Frame(Frame());
    }

private:
    int FrameCount() const { return int(movie_->frames.size()); }
    std::int64_t FramesPassed() const {
        return std::int64_t(double(Time::Frame() - *began_) * movie_->framesPerSecond /
                            Time::kTicksPerSecond);
    }
    int Frame() const {
        if (!movie_ || !began_) return 0;
        // After 100 frames of a 90-frame movie, a loop shows frame 10 and a single run stays on
        // 89.
        return int(loop_ ? FramesPassed() % FrameCount()
                         : std::min<std::int64_t>(FramesPassed(), FrameCount() - 1));
    }

    std::shared_ptr<const Movie> movie_;
    mutable std::optional<MovieDecoder> decoder_;
    std::optional<std::int64_t> began_;
    bool loop_ = false;
    std::uint64_t loads_ = 0;
};

VideoPlayer::VideoPlayer(std::string firstClip)
    : clip(std::move(firstClip)), projector_(std::make_shared<Projector>()) {}

void VideoPlayer::Prepare() {
    Stop();
    if (!clip.empty()) projector_->Load(Assets::Load<Movie>(clip));
}

void VideoPlayer::Prepare(std::shared_ptr<const Movie> movie) {
    // With no clip, `Prepare()` only stops, so a later `Play` runs this movie again.
    clip.clear();
    projector_->Load(std::move(movie));
}

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) return;
    Prepare();
    projector_->Start(loop);
}

void VideoPlayer::Stop() {
    projector_->Stop();
}

bool VideoPlayer::IsPlaying() const {
    return projector_->IsPlaying();
}

Sprite VideoPlayer::Picture() const {
    return Sprite{projector_};
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace brawn
