/*
 * Follows a request to vibrate from the fight code or the vibration helper down to the device. A
 * recording device is bound to the platform for each test, and the pulses it collects are compared
 * as lists of milliseconds.
 */
#include "framework/vibration.h"

#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/hub/vexa.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using Pulses = std::vector<std::vector<int>>;

// Every buzz it was asked for: a lone one as one number, a rhythm as it was given.
struct Motor : Device {
    DeviceInfo Info() const override { return {}; }
    bool IsOnline() const override { return true; }
    void KeepScreenAwake(bool) override {}
    void Vibrate(int milliseconds) override { felt.push_back({milliseconds}); }
    void VibratePattern(std::span<const int> pattern) override {
        felt.emplace_back(pattern.begin(), pattern.end());
    }

    Pulses felt;
};

class Haptics : public EngineTest {
protected:
    // The members exist before this body runs, so the platform is given a finished motor.
    Haptics() { Platform::Bound().device = &motor; }
    // The binding outlives the test, so it is cleared while the motor still exists. Otherwise the
    // platform would keep a dangling pointer.
    ~Haptics() override { Platform::Bound().device = nullptr; }

    Motor motor;
};

TEST_F(Haptics, ABlowIsFeltByItsFlagsInTheirOrderWhileTheOptionIsOn) {
    // The last row sets every flag and fixes the order in which the buzzes are sent.
    const struct {
        const char* blow;
        HitTypeOptions options;
        Pulses felt;
    } cases[] = {
        {"none", {}, {}},
        {"buzz", {.vibrate = true}, {{400}}},
        {"tick", {.vibratePop = true}, {{50}}},
        {"tap", {.vibratePeek = true}, {{100}}},
        {"two taps", {.vibrateNope = true}, {{3, 50, 50, 50}}},
        {"all",
         {.vibrate = true, .vibratePop = true, .vibratePeek = true, .vibrateNope = true},
         {{400}, {50}, {100}, {3, 50, 50, 50}}},
    };
    for (const auto& [blow, options, felt] : cases) {
        SCOPED_TRACE(blow);
        // One motor serves all rows, so each run starts from an empty record.
        motor.felt.clear();
        Vexa::config.haptics = true;
        ControlsScript::HapticsCheck(options);
        EXPECT_EQ(motor.felt, felt);

        motor.felt.clear();
        Vexa::config.haptics = false;
        ControlsScript::HapticsCheck(options);
        EXPECT_EQ(motor.felt, Pulses{});
    }
}

TEST_F(Haptics, AMotorWithoutRhythmBuzzesOnceForAllTheBuzzing) {
    struct Plain : Motor {
        // Skips Motor's recording and uses the base class's own fallback. That ends in a single
        // Vibrate, which Motor does record.
        void VibratePattern(std::span<const int> pattern) override { Device::VibratePattern(pattern); }
    } plain;
    Platform::Bound().device = &plain;
    Vibration::VibrateNope();
    // The rhythm {3, 50, 50, 50} alternates waits and buzzes, so its buzzing adds up to 50 + 50 =
    // 100.
    EXPECT_EQ(plain.felt, (Pulses{{100}}));
}

}  // namespace
}  // namespace brawn
