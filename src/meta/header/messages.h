#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// A line that pops up over everything and soon fades. A newer one pushes the older ones up, or replaces one
/// that says the same.
Template AlertMessageTemplate();
/// An amount of coins that springs up, rises and fades.
Template IncomeMessageTemplate();

}  // namespace brawn
