// Draws the wardrobe into a folder, one numbered PNG for each picture and seven to a row.

#include <fmt/core.h>

#include "content/characters/character.h"
#include "content/characters/roster.h"
#include "content/characters/wardrobe.h"
#include "engine/core/application.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "framework/character/props_manager.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    using namespace brawn;
    if (argc != 2) {
        fmt::print(stderr, "usage: wardrobesheet FOLDER\n");
        return 1;
    }
    constexpr int kWidth = 250, kHeight = 310;
    const Window window{Window::Kind::Offscreen, kWidth, kHeight};
    const Engine engine{{}};
    Screen::SetSize(kWidth, kHeight);
    auto& camera = CreateObject("Camera").SetRotation(Euler(8, 180, 0)).Add<Camera>();
    camera.fieldOfView = 22;
    Vec3& sun = RenderSettings::Current().sunDirection;
    // The reference reaches into the current settings, so this turns the light for all the
    // pictures that follow.
    sun = Euler(0, 90, 0) * sun;

    Renderer renderer;
    int count = 0;
    // Builds the model on a turned stand, frames it and saves it under the next number, so the
    // order of the calls is the order of the sheet. The stand goes at once, to leave the scene
    // empty for the next picture.
    const auto draw = [&](const PropPicture& picture, const CharacterLook& look, float yaw = 20) {
        GameObject& stand = CreateObject("Stand").SetRotation(Euler(0, yaw, 0));
        ApplyLook(stand.AddChild(picture.model), look);
        camera.Frame(picture.frame);
        renderer.Capture().SavePng(fmt::format("{}/{:02}.png", argv[1], count++));
        DestroyImmediate(stand);
    };
    // The result lives in the owner's component, so the owner is left in the scene, inactive, and
    // not destroyed.
    const auto wardrobe = [](const CharacterLook& look) -> const PropsManager& {
        GameObject& owner = CreateObject("Owner").SetActive(false);
        BuildCharacter(owner, look);
        AddWardrobe(owner, look);
        return *owner.Get<PropsManager>();
    };

    std::vector<CharacterLook> looks = PlayableLooks();
    looks.push_back({.body = BodyType::Heavy, .hair = HairStyle::TopKnot, .hairColor = palette::kInk});
    for (const CharacterLook& look : looks) draw(Portrait(look), look);
    // Two passes put each head gear on different wearers: with eight looks, gear 5 goes on look 5
    // and then on look 1.
    for (const int shift : {0, 4}) {
        for (int gear = 0; gear < kHeadGearCount; ++gear) {
            CharacterLook look = looks[(gear + shift) % looks.size()];
            look.headGear = static_cast<HeadGear>(gear);
            draw(wardrobe(look).headGear[gear].menuDisplayImage, look);
        }
    }
    // Pairs of an index into looks and a muscle value. Index 6 needs at least seven looks, the
    // heavy one added above included.
    for (const auto& [wearer, muscle] : {std::pair{0, 0.0f}, {0, 140.0f}, {2, 40.0f}, {6, 60.0f}}) {
        CharacterLook look = looks[wearer];
        look.muscle = muscle;
        const PropsManager& props = wardrobe(look);
        for (int style = 0; style < kKitStyleCount; ++style) {
            look.kitStyle = static_cast<KitStyle>(style);
            // Style 0 keeps the wearer's own kit colours; the later ones replace them.
            if (style > 0) look.kit = ColorsOf(look.kitStyle);
            draw(props.kits[style].menuDisplayImage, look);
        }
        // The last kit once more, turned to 140 instead of 20 to show another side; look still has
        // that style and its colours from the loop.
        draw(props.kits.back().menuDisplayImage, look, 140);
    }
}
