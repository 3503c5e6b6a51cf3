#pragma once

/// Coins that the player has been shown as won and has not been given yet. They are kept in the profile from
/// the moment they are shown, as the prize wheel keeps its prize, so that a game killed before the claim
/// gives them at its next start.
namespace brawn::OwedReward {

/// What is owed from now on, in place of what was; 0 for nothing.
void Owe(int coins);
/// Gives the coins and forgets what was owed, both in the same tick, so that they are given exactly once.
void Pay(int coins);
/// At the start of a run: gives what the last run still owed when it stopped.
void PayLeftOver();

}  // namespace brawn::OwedReward
