#pragma once

#include <array>

namespace brawn {

/// Its props are in the world's units and face -z. Back weights rest on y 0; bench items are centred on their
/// bar, which runs along x.
inline constexpr const char* kGymPropsModel = "models/gym_props.glb";

struct RackProp {
    /// In `kGymPropsModel`.
    const char* node;
    const char* title;
};

/// By prop level.
using RackProps = std::array<RackProp, 5>;

inline constexpr RackProps kPushUpProps{
    {{"Plates", "Plates"}, {"Tyre", "Tyre"}, {"Fridge", "Fridge"}, {"Piano", "Piano"}, {"Car", "Car"}}};

inline constexpr RackProps kFarmProps{
    {{"HayBale", "Hay Bale"}, {"Pig", "Pig"}, {"Sheep", "Sheep"}, {"Cow", "Cow"}, {"Tractor", "Tractor"}}};

inline constexpr RackProps kBenchProps{{{"BenchPlates", "Plates"},
                                        {"BenchDoughnuts", "Doughnuts"},
                                        {"BenchAnvils", "Anvils"},
                                        {"BenchMotorbikes", "Motorbikes"},
                                        {"BenchWhales", "Whales"}}};

}  // namespace brawn
