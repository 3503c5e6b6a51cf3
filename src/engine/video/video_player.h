#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace brawn {

struct Movie;

/// Plays a silent video on unscaled time, and decodes only the frames that are drawn. To show it:
///
///     object.Add<Image>(object.Add<VideoPlayer>("videos/preview.ogv").Picture());
///
/// A player that is disabled or inactive stops, and starts nothing.
class VideoPlayer : public Component {
public:
    explicit VideoPlayer(std::string firstClip = {});

    /// The .ogv asset that the next `Prepare` or `Play` takes; empty for none.
    std::string clip;
    /// Taken by `Play`.
    bool loop = false;
    /// Plays each time it is enabled.
    bool playOnAwake = false;

    /// Stops, reads `clip` and shows its first frame. Throws `AssetError`.
    void Prepare();
    /// The same for a movie that is no asset; `clip` is cleared.
    void Prepare(std::shared_ptr<const Movie> movie);
    /// From the start. Without `loop` the last frame stays up.
    void Play();
    /// Back to the first frame.
    void Stop();
    bool IsPlaying() const;

    /// Always the present frame; empty until a clip is prepared.
    Sprite Picture() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    class Projector;

    std::shared_ptr<Projector> projector_;
};

}  // namespace brawn
