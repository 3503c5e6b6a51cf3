/*
 * Plays the consent service with one form, built in the constructor and shown on request. Update
 * decides whether the information is current, LoadForm then hands out a thin handle, and Show on
 * that handle raises the form and keeps the callback until a button calls Answer. Replies go
 * through the Backstage, not from inside the call.
 */
#include "platform/local/local_consent.h"

#include <utility>

#include "platform/local/house_style.h"
#include "platform/platform.h"

namespace brawn {

using namespace house;

namespace {

void AddPurpose(GameObject& sheet, float y, const std::string& icon, std::string text) {
    GameObject& row = AddBox(sheet, {0, y}, {800, 170});
    PaintPlate(row, Rgb(0xF3DFC0));
    Paint(AddBox(row, {-305, 0}, {120, 120}), "icons/" + icon);
    Write(AddBox(row, {80, 0}, {590, 140}), std::move(text), 44).alignment = Anchor::kLeft;
}

}  // namespace

// Holds no widgets of its own, just a reference to the LocalConsent that made it, so it must not
// outlive that object. Loading it twice gives two handles to the same form.
class LocalConsent::Form final : public ConsentForm {
public:
    explicit Form(LocalConsent& consent) : consent_(consent) {}

    // The callback must not be empty: IsFormUp takes its presence to mean that the form is up, and
    // Answer's post calls it unchecked.
    void Show(std::function<void(const ConsentError&)> dismissed) override {
        consent_.dismissed_ = std::move(dismissed);
        consent_.form_->SetActive(true);
    }

private:
    LocalConsent& consent_;
};

// Reads the publisher settings for the text, so the publisher file must be readable by the time
// this is constructed.
LocalConsent::LocalConsent(Backstage& backstage)
    : backstage_(backstage), form_(AddCanvas("Consent", Layer::Sheet)) {
    PaintWall(*form_, kBlue);
    GameObject& sheet = AddBox(*form_, {0, -40}, {940, 1260});
    Paint(sheet, "panel", kPaper).sprite.border = {64, 64, 64, 80};
    Paint(sheet, "panel_trim").sprite.border = {64, 64, 64, 80};
    Paint(AddBox(sheet, {0, 640}, {280, 280}), "icons/shield");
    Write(AddBox(sheet, {0, 430}, {800, 110}), "Your privacy", 92);
    Write(AddBox(sheet, {0, 290}, {800, 140}),
          Platform::Publisher().productName + " is free, and paid for by ads. May we use your data to:", 48);
    AddPurpose(sheet, 105, "video", "Choose ads that suit you, and count them");
    AddPurpose(sheet, -85, "level_up", "Measure how the game is played, to improve it");
    Write(AddBox(sheet, {0, -250}, {800, 70}), "The game plays the same either way.", 42);
    MakeTextButton(AddBox(sheet, {-208, -395}, {390, 150}), "Refuse", kBlue, "ConsentRefuse",
                   [this] { Answer(false); });
    MakeTextButton(AddBox(sheet, {208, -395}, {390, 150}), "Accept", kBlue, "ConsentAccept",
                   [this] { Answer(true); });
    Write(AddBox(sheet, {0, -530}, {800, 50}), Platform::Publisher().privacyPolicyUrl, 32, Rgb(0x6B6790));
}

void LocalConsent::Update(const ConsentRequest&, std::function<void(const ConsentError&)> done) {
    backstage_.Post([this, done] {
        // The setting is read when the reply is delivered, not when it was asked for. A failed
        // update also clears an earlier success, so LoadForm refuses again.
        updated_ = !backstage_.settings.consentFails;
        done(updated_ ? ConsentError{} : "The consent service did not answer");
    });
}

void LocalConsent::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError&)> done) {
    backstage_.Post([this, done] {
        if (!updated_) return done(nullptr, "The consent information is not up to date");
        done(std::make_shared<Form>(*this), {});
    });
}

std::string LocalConsent::Status() const {
    // An answer outranks the update: once given, it still reads "Obtained" after a later update
    // fails.
    if (answer_) return "Obtained";
    return updated_ ? "Required" : "Unknown";
}

// Forgets the answer too, so IsGranted turns false and LoadForm fails until another Update
// succeeds.
void LocalConsent::Reset() {
    updated_ = false;
    answer_.reset();
}

void LocalConsent::Answer(bool granted) {
    answer_ = granted;
    form_->SetActive(false);
    // The exchange empties dismissed_ at once, so IsFormUp is already false when the posted
    // callback runs.
    backstage_.Post([dismissed = std::exchange(dismissed_, nullptr)] { dismissed({}); });
}

}  // namespace brawn
