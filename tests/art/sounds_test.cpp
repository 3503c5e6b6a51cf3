/*
 * Walks the assets directory beside the running binary and holds each .wav below it to the same
 * limits on peak, loudness, offset and matching ends.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/wave.h"

namespace brawn {
namespace {

namespace fs = std::filesystem;

TEST(BakedSounds, AreAudibleCentredUnclippedAndEndWhereTheyBegin) {
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    int count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{assets}) {
        const fs::path& file = entry.path();
        if (file.extension() != ".wav") continue;
        // Puts the file's path into the message of a failing check, since one test covers the
        // whole directory.
        SCOPED_TRACE(file);
        ++count;
        const std::vector<std::int16_t> samples = Wave::Load(fs::relative(file, assets).string()).samples;
        double peak = 0, sum = 0, energy = 0;
        for (const std::int16_t sample : samples) {
            const double level = sample / 32768.0;
            peak = std::max(peak, std::abs(level));
            // Each term is divided by the sample count, so sum ends as the mean level and energy
            // as the mean square, whose root is the RMS.
            sum += level / double(samples.size());
            energy += level * level / double(samples.size());
        }
        EXPECT_LT(peak, 0.98);
        EXPECT_GT(std::sqrt(energy), 0.02);
        EXPECT_NEAR(sum, 0, 0.01);
        // A step there is a click: at the seam of a loop, or as an effect starts or stops.
        EXPECT_NEAR(samples.front() / 32768.0, samples.back() / 32768.0, 0.1);
    }
    // With no .wav found the loop would check nothing and the test would still pass.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace brawn
