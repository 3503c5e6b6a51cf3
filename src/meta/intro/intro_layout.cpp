#include "framework/ui_kit/kit.h"
#include "meta/intro/texture_intro_screen.h"

namespace brawn {
namespace {

using namespace kit;

void BuildIntro(GameObject& root) {
    root.Add<TextureIntroScreen>();

    Backdrop(root);
    Sunburst(root, Center(0, 250, 1700), WithAlpha(kWhite, 0.6f));
    Picture(root, Center(0, 250, 1000, 750), ShapeSprite("logo")).Owner().Add<PopIn>();
    Label(SafeArea(root), Bottom(0, 150), "Tap to start", kHeading).Owner().Add<Pulse>();
}

}  // namespace

Template IntroScreenTemplate() {
    return {"TextureIntroScreen", BuildIntro};
}

}  // namespace brawn
