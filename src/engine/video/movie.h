#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"

struct th_dec_ctx;

namespace brawn {

/// The Theora stream of an Ogg file, still compressed. Any sound in the file is left out.
struct Movie {
    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
    std::vector<std::string> headers;
    /// At least one.
    std::vector<std::string> frames;

    double Seconds() const { return double(frames.size()) / framesPerSecond; }

    /// Both throw `AssetError`.
    static Movie Load(std::string_view name);
    static Movie Parse(std::string_view name, std::string_view file);
    std::size_t Bytes() const;
};

/// Turns a movie's frames into pictures. Going forward a frame is cheap; a jump starts from a key frame.
class MovieDecoder {
public:
    explicit MovieDecoder(std::shared_ptr<const Movie> movie);

    /// Holds until the next call.
    const Bitmap& Frame(int index);

private:
    void ConvertPicture();

    std::shared_ptr<const Movie> movie_;
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> decoder_;
    /// Where the picture lies in the coded frame, whose sides are multiples of 16.
    int left_ = 0;
    int top_ = 0;
    int decoded_ = -1;
    Bitmap picture_;
};

}  // namespace brawn
