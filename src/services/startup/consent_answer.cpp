/*
 * Keeps the answer as an int pref, 1 for granted and 0 for refused. A missing key means
 * unanswered, which Stored keeps apart from a refusal.
 */
#include "services/startup/consent_answer.h"

#include "engine/prefs/prefs.h"

namespace brawn {
namespace {

constexpr const char* kKey = "ConsentAnswer";

}  // namespace

std::optional<bool> ConsentAnswer::Stored() {
    if (!Prefs::HasInt(kKey)) return std::nullopt;
    return Prefs::GetInt(kKey) == 1;
}

bool ConsentAnswer::IsGranted() {
    return Stored().value_or(false);
}

void ConsentAnswer::Store(bool granted) {
    Prefs::SetInt(kKey, granted ? 1 : 0);
}

}  // namespace brawn
