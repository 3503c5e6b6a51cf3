#pragma once

#include <optional>

/// What the player chose in the consent form, kept between runs.
namespace brawn::ConsentAnswer {

/// None until the form has been answered.
std::optional<bool> Stored();
/// False when refused, and when there is no answer.
bool IsGranted();
void Store(bool granted);

}  // namespace brawn::ConsentAnswer
