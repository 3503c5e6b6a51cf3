/*
 * Turns the bytes of a WAV asset into a `Wave`: SDL parses and unpacks them into a buffer of its
 * own, from which the samples are copied.
 */
#include "engine/audio/wave.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/assets/assets.h"

namespace brawn {

Wave Wave::Load(std::string_view name) {
    return Decode(Assets::Read(name), name);
}

Wave Wave::Decode(std::string_view file, std::string_view name) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    // A compact file is padded out to whole blocks; its fact chunk holds the true length.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    // `SDL_TRUE` has SDL close the stream, on failure too.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), SDL_TRUE, &format, &data, &bytes))
        throw AssetError(name, SDL_GetError());
    // Owns SDL's buffer before the format is checked, so the throw below frees it as well.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner{data, SDL_FreeWAV};
    if (format.format != AUDIO_S16SYS || format.channels > 2 || bytes == 0)
        throw AssetError(name, "not 16-bit mono or stereo sound");

    Wave wave{format.freq, format.channels, std::vector<std::int16_t>(bytes / sizeof(std::int16_t))};
    std::memcpy(wave.samples.data(), data, wave.Bytes());
    return wave;
}

}  // namespace brawn
