#pragma once

namespace brawn {

/// How a computer fighter behaves.
struct AIInstructionsSet {
    static constexpr int kMaxFrequency = 6;

    /// Each from 0 to `kMaxFrequency`.
    struct RulesGenerator {
        /// How soon it attacks, how long it keeps a chain going, and how often it turns a block into a parry.
        int attackFrequency = 1;
        /// How much it steps in and out, and jumps.
        int moveFrequency = 1;
    } rulesGenerator;
};

}  // namespace brawn
