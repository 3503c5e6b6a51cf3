/*
 * Reads the Theora packets out of an Ogg file and decodes them into RGBA pictures on demand.
 * `Parse` splits the packets into three headers and the frames, and takes size and frame rate from
 * the headers. A decoder reads the same headers again to set itself up, then feeds frames to
 * libtheora in order, since most frames only make sense after the ones before them. The movie
 * stays constant and can be shared; what has been decoded so far belongs to each decoder.
 */
#include "engine/video/movie.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <optional>

#include "engine/assets/assets.h"

namespace brawn {
namespace {

// The identification, comment and setup headers, which Theora puts before the first frame.
constexpr std::size_t kHeaderCount = 3;

// The packet points into `bytes`, which must outlive it. libtheora refuses an identification
// header that is not marked as the beginning of a stream, hence `b_o_s`.
ogg_packet PacketOf(const std::string& bytes) {
    // The decoder only reads it.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    return {.packet = data, .bytes = long(bytes.size()), .b_o_s = 1, .granulepos = -1};
}

// An empty packet repeats the frame before it, so it does not count as a key frame.
bool IsKeyFrame(const std::string& frame) {
    ogg_packet packet = PacketOf(frame);
    return th_packet_iskeyframe(&packet) == 1;
}

/// Every packet of the file's first Theora stream.
std::vector<std::string> ReadPackets(std::string_view file) {
    constexpr std::string_view kSignature = "\x80theora";
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(file, ogg_sync_buffer(&sync, long(file.size())));
    ogg_sync_wrote(&sync, long(file.size()));

    std::vector<std::string> packets;
    std::optional<ogg_stream_state> stream;
    // Ends after the last whole page, or at the first bytes that are out of step.
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        const std::string_view body{reinterpret_cast<const char*>(page.body), std::size_t(page.body_len)};
        if (!stream && body.starts_with(kSignature))
            ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // Pages of other streams carry another serial number and are refused here, which is how
        // sound is dropped.
        if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
        for (ogg_packet packet; ogg_stream_packetout(&*stream, &packet) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
    if (stream) ogg_stream_clear(&*stream);
    ogg_sync_clear(&sync);
    return packets;
}

/// What the header packets say.
struct Format {
    explicit Format(const std::vector<std::string>& headers) {
        th_info_init(&info);
        th_comment comment;
        th_comment_init(&comment);
        for (const std::string& header : headers) {
            ogg_packet packet = PacketOf(header);
            // After one failure the remaining headers are not tried. The setup is allocated along
            // the way and has to be freed by the destructor, so a `Format` must not be copied.
            isValid = isValid && th_decode_headerin(&info, &comment, &setup, &packet) > 0;
        }
        th_comment_clear(&comment);
    }
    ~Format() {
        th_setup_free(setup);
        th_info_clear(&info);
    }
    Format(const Format&) = delete;

    th_info info;
    th_setup_info* setup = nullptr;
    bool isValid = true;
};

}  // namespace

Movie Movie::Load(std::string_view name) {
    return Parse(name, Assets::Read(name));
}

Movie Movie::Parse(std::string_view name, std::string_view file) {
    const std::vector<std::string> packets = ReadPackets(file);
    // Exactly three packets would be headers without a frame, and `Frame` relies on there being
    // one.
    if (packets.size() <= kHeaderCount) throw AssetError(name, "holds no Theora video");
    Movie movie{.headers = {packets.begin(), packets.begin() + kHeaderCount},
                .frames = {packets.begin() + kHeaderCount, packets.end()}};
    const Format format{movie.headers};
    if (!format.isValid || !format.setup) throw AssetError(name, "its video headers are damaged");
    movie.width = int(format.info.pic_width);
    movie.height = int(format.info.pic_height);
    // A fraction, because rates such as 30000 / 1001, about 29.97, are not whole.
    movie.framesPerSecond = double(format.info.fps_numerator) / format.info.fps_denominator;
    return movie;
}

std::size_t Movie::Bytes() const {
    std::size_t bytes = 0;
    for (const std::string& frame : frames) bytes += frame.size();
    return bytes;
}

MovieDecoder::MovieDecoder(std::shared_ptr<const Movie> movie)
    : movie_(std::move(movie)), decoder_(nullptr, th_decode_free), picture_{movie_->width, movie_->height} {
    const Format format{movie_->headers};
    // The decoder keeps its own copy of what it needs, so `format` may go at the end of the
    // constructor.
    decoder_.reset(th_decode_alloc(&format.info, format.setup));
    if (!decoder_) throw std::runtime_error("no memory to decode a video");
    left_ = int(format.info.pic_x);
    top_ = int(format.info.pic_y);
    // Sets alpha to 255 for good, as `ConvertPicture` writes only the other three channels.
    picture_.pixels.resize(std::size_t(picture_.width) * picture_.height * 4, 255);
}

const Bitmap& MovieDecoder::Frame(int index) {
    index = std::clamp(index, 0, int(movie_->frames.size()) - 1);
    if (index == decoded_) return picture_;
    // Walks back to the nearest frame that decoding can start from: the one after the last
    // decoded, or a key frame. With key frames at 0 and 8 and frame 10 decoded, asking for 12
    // decodes 11 and 12, while asking for 5 decodes 0 to 5.
    int next = index;
    while (next > 0 && next != decoded_ + 1 && !IsKeyFrame(movie_->frames[next])) --next;
    for (; next <= index; ++next) {
        const ogg_packet packet = PacketOf(movie_->frames[next]);
        th_decode_packetin(decoder_.get(), &packet, nullptr);
    }
    decoded_ = index;
    ConvertPicture();
    return picture_;
}

void MovieDecoder::ConvertPicture() {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder_.get(), planes);
    // Used as shifts: 1 where the colour planes have half the resolution, 0 where they have all of
    // it.
    const int halfWidth = planes[1].width < planes[0].width;
    const int halfHeight = planes[1].height < planes[0].height;
    // Adding 128 rounds to the nearest. A grey of luma 235 gives 298 * 219 = 65262, which becomes
    // 255; luma 16 gives 0.
    const auto channel = [](int scaled) { return std::uint8_t(std::clamp((scaled + 128) >> 8, 0, 255)); };

    std::uint8_t* pixel = picture_.pixels.data();
    for (int y = top_; y < top_ + picture_.height; ++y) {
        const unsigned char* lumas = planes[0].data + y * planes[0].stride;
        const unsigned char* blues = planes[1].data + (y >> halfHeight) * planes[1].stride;
        const unsigned char* reds = planes[2].data + (y >> halfHeight) * planes[2].stride;
        for (int x = left_; x < left_ + picture_.width; ++x, pixel += 4) {
            // Rec. 601, in 256ths.
            const int luma = 298 * (lumas[x] - 16);
            const int blue = blues[x >> halfWidth] - 128;
            const int red = reds[x >> halfWidth] - 128;
            pixel[0] = channel(luma + 409 * red);
            pixel[1] = channel(luma - 100 * blue - 208 * red);
            pixel[2] = channel(luma + 516 * blue);
        }
    }
}

}  // namespace brawn
