/*
 * Small components that write game values into texts: a fill percentage on each update, the
 * player's level around a level-up, and a damage message set up once at Start.
 */
#include "framework/ui_utilities/labels.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/palette.h"
#include "framework/profile/game_constants.h"

namespace brawn {

void PercentageController::Update() {
    if (!Filler) return;
    Text* text = Owner().Get<Text>();
    // The cast cuts off the fraction, so 0.999 reads "99%" and only a full image reads "100%".
    if (text) text->text = std::to_string(static_cast<int>(Filler->FillAmount() * 100)) + "%";
}

void TextControllerLevelUp::Start() {
    if (Owner().ChildCount() == 0) return;
    TextObject = Owner().Child(0).Get<Text>();
    // Counts on the stored level being raised already: a stored 8 shows 7 here and 8 after
    // UpdateText.
    if (TextObject)
        TextObject->text = std::to_string(GameConstants::GetIntPref(integerPref::PlayerLevel) - 1);
}

void TextControllerLevelUp::UpdateText() {
    if (TextObject) TextObject->text = std::to_string(GameConstants::GetIntPref(integerPref::PlayerLevel));
}

void DamageText::Start() {
    if (!message) return;
    message->text = messageText;
    message->color = isPlayerDamaged ? palette::kDanger : palette::kGo;
}

void DamageText::DestroyMe() {
    Destroy(Owner());
}

}  // namespace brawn
