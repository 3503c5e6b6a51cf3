#pragma once

/// What features ask of the ads, in one call each. Without an `AdController` nothing shows and nothing
/// breaks.
namespace brawn::Ads {

/// Shows one if it is loaded and the interval has passed.
void ShowInterstitial();
bool IsInterstitialAvailable();
/// For whatever is armed on `PluginCallbackManager`.
void ShowRewarded();
bool IsRewardedAvailable();

void ShowBanner();
void HideBanner();
/// For a calm screen: the collapsible banner takes the standard one's place, unless it already has.
void SwapToCollapsibleBanner();
/// Back in play: undoes that swap, if there was one.
void SwapToStandardBanner();

void PromptRateMenu();

}  // namespace brawn::Ads
