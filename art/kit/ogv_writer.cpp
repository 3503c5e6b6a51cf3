/*
 * Encodes drawn frames as a Theora video in an Ogg stream and returns its bytes. `EncodeOgv`
 * writes the codec's headers, then asks for one picture at a time, has `Submit` convert it to luma
 * and chroma planes, and collects the packets before the next frame.
 */
#include "art/kit/ogv_writer.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace brawn::art {
namespace {

/// Theora codes whole blocks of 16 pixels; the picture sits in the top left of them.
int Coded(int pixels) {
    // 1080 becomes 1088, while 720 is a multiple already and stays.
    return (pixels + 15) / 16 * 16;
}

// Gives null if the library refuses the settings; `EncodeOgv` tests for that.
th_enc_ctx* NewEncoder(const VideoFormat& format) {
    th_info info;
    th_info_init(&info);
    info.frame_width = Coded(format.width);
    info.frame_height = Coded(format.height);
    info.pic_width = format.width;
    info.pic_height = format.height;
    info.fps_numerator = format.framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    // Colour at full resolution keeps the edges of flat cartoon shapes clean.
    info.pixel_fmt = TH_PF_444;
    info.quality = format.quality;
    return th_encode_alloc(&info);
}

void Submit(th_enc_ctx* encoder, const Bitmap& picture) {
    // Rec. 601: the weights of red, green and blue in 256ths, and the value of black.
    constexpr int kPlanes[3][4] = {{66, 129, 25, 16}, {-38, -74, 112, 128}, {112, -94, -18, 128}};
    const int width = Coded(picture.width), height = Coded(picture.height);
    std::vector<unsigned char> values(std::size_t(width) * height * 3);
    unsigned char* value = values.data();
    th_ycbcr_buffer planes;
    for (int plane = 0; plane < 3; ++plane) {
        planes[plane] = {width, height, width, value};
        const auto [red, green, blue, black] = kPlanes[plane];
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Beyond the picture the last column and row repeat, so the padding brings no hard
                // edge into the last visible blocks.
                const int index =
                    std::min(y, picture.height - 1) * picture.width + std::min(x, picture.width - 1);
                const std::uint8_t* pixel = &picture.pixels[index * 4];
                *value++ = black + ((red * pixel[0] + green * pixel[1] + blue * pixel[2] + 128) >> 8);
            }
        }
    }
    if (th_encode_ycbcr_in(encoder, planes) != 0) throw std::runtime_error("a frame cannot be encoded");
}

}  // namespace

// At least one frame is needed, since the last one carries the mark that ends the stream.
std::string EncodeOgv(const VideoFormat& format, int frameCount, const std::function<Bitmap(int)>& draw) {
    const std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> encoder{NewEncoder(format), th_encode_free};
    if (!encoder || frameCount < 1) throw std::runtime_error("not a possible video");

    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    // Clears the stream on every way out, including a throw from `draw`.
    const std::unique_ptr<ogg_stream_state, int (*)(ogg_stream_state*)> streamOwner{&stream,
                                                                                    ogg_stream_clear};
    std::string file;
    const auto write = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing forces out a page even if it is not full. The headers thus have pages of their
        // own, and nothing is left behind after the last packet.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len);
            file.append(page.body, page.body + page.body_len);
        }
    };

    ogg_packet packet;
    // The headers must be drained before the first frame is submitted.
    th_comment noComments{};
    while (th_encode_flushheader(encoder.get(), &noComments, &packet) > 0) write(packet);
    for (int frame = 0; frame < frameCount; ++frame) {
        const Bitmap picture = draw(frame);
        // The encoder was set up for the format's size, while `Submit` goes by the picture's, so
        // the two must agree.
        if (picture.width != format.width || picture.height != format.height)
            throw std::runtime_error("a frame is not the size of the video");
        Submit(encoder.get(), picture);
        while (th_encode_packetout(encoder.get(), frame == frameCount - 1, &packet) > 0) write(packet);
    }
    return file;
}

}  // namespace brawn::art
