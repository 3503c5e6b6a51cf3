/*
 * Runs the `OnGUI` of the enabled panels inside one Dear ImGui frame per tick and keeps a record
 * of what they showed. `Update` empties the records, opens the frame just before the first panel
 * and closes it after the last, which leaves the geometry that `Picture` hands out. Controls are
 * placed in points from the top left but recorded in pixels from the bottom left, the space in
 * which `Covers` tests a position. The engine asks `Covers` earlier in the tick than it calls
 * `Update`, so a tap is judged by the layout of the tick before.
 */
#include "engine/gui/gui.h"

#include <cctype>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/gui/gui_context.h"
#include "engine/input/input.h"
#include "engine/scene/active_list.h"

namespace brawn {
namespace {

// The size at which glyphs are rasterised. `BeginFrame` scales them so that text comes out
// `kFontPoints` high on any screen.
constexpr float kFontPixels = 36;
constexpr float kFontPoints = 12;
constexpr float kRoundingPoints = 7;
constexpr int kBackspaceKey = 0;
/// The darker strip under a button's face, which the face sinks onto while it is held.
constexpr float kLipPoints = 3;
constexpr float kOutlinePoints = 2;
/// The game's own colours: ink, the button's blue and its lip, the paper of a label, a greyed button.
constexpr Color kInk = Rgb(0x23204A);
constexpr Color kFace = Rgb(0x35B6FF);
constexpr Color kLip = Rgb(0x1E72B8);
constexpr Color kPaper = Rgb(0xFFF6E5);
constexpr Color kGrey = Rgb(0x9A98A8);
constexpr Color kGreyLip = Rgb(0x6C6A7C);

struct State {
    ActiveList<GuiBehaviour> panels;
    /// Made when the first panel appears.
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context{nullptr, ImGui::DestroyContext};
    // Set by `BeginFrame` and kept until the next `Update`, so between ticks it says whether there
    // is a picture to draw.
    bool hasFrame = false;
    std::vector<Gui::Control> controls;
    std::vector<std::string> texts;
};
// The unique pointer makes `State` impossible to copy, so this uses the form of `PerRun` that
// rebuilds the value in place. A reset therefore destroys the ImGui context too, while this
// reference stays good.
State& state = PerRun<State>();

float PixelsPerPoint() {
    return Screen::Size().x / Gui::kWidth;
}

void CreateContext() {
    // The atlas is lent to the context, not owned by it, so it survives when `Update` throws the
    // context away.
    state.context.reset(ImGui::CreateContext(&Gui::Fonts()));
    ImGuiIO& io = ImGui::GetIO();
    // Without file names ImGui writes neither its settings nor a log to disk.
    io.IniFilename = io.LogFilename = nullptr;
    // The unscaled tick, so the interface keeps its pace even at a time scale of 0.
    io.DeltaTime = Time::kTick;
    // Tells ImGui which slot of `KeysDown` means backspace; `FeedInput` fills that slot.
    io.KeyMap[ImGuiKey_Backspace] = kBackspaceKey;

    const auto paint = [](std::initializer_list<ImGuiCol> parts, Color color) {
        for (const ImGuiCol part : parts)
            ImGui::GetStyle().Colors[part] = {color.r, color.g, color.b, color.a};
    };
    paint({ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive}, Rgb(0x23204A, 0.85f));
    paint({ImGuiCol_Button, ImGuiCol_ButtonHovered}, kFace);
    paint({ImGuiCol_ButtonActive}, kLip);
    paint({ImGuiCol_SliderGrab}, Rgb(0xFFC629));
    paint({ImGuiCol_SliderGrabActive}, Rgb(0xE0A800));
    paint({ImGuiCol_CheckMark}, Rgb(0x4CD964));
    paint({ImGuiCol_Border}, kInk);
}

ImU32 Packed(Color color) {
    return ImGui::GetColorU32(ImVec4{color.r, color.g, color.b, color.a});
}

/// Capitals in `fill` with an ink outline, as every text of the game is drawn, centred on `middle`.
void OutlinedText(ImDrawList& list, ImVec2 middle, const std::string& text, Color fill) {
    std::string capitals = text;
    // `toupper` is undefined for negative values, which a plain `char` may hold for bytes beyond
    // ASCII, hence the cast.
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const ImVec2 extent = ImGui::CalcTextSize(capitals.c_str());
    // Whole pixels keep the glyphs sharp.
    const ImVec2 corner{std::round(middle.x - extent.x / 2), std::round(middle.y - extent.y / 2)};
    // On a screen 1080 pixels wide a point is 3 pixels, so this is 3.6 rounded to 4. The lower
    // limit keeps an outline on very small screens.
    const float width = std::max(1.0f, std::round(kOutlinePoints * 0.6f * PixelsPerPoint()));
    // Eight ink copies, one shifted in each direction, make the outline; the fill must come last
    // to lie on top.
    for (const auto& [dx, dy] :
         {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
        list.AddText({corner.x + dx * width, corner.y + dy * width}, Packed(kInk), capitals.c_str());
    list.AddText(corner, Packed(fill), capitals.c_str());
}

/// A pill of the game's kit: an ink rim, a darker lip below, the face and its shine, sunk onto the lip
/// while `held`.
void DrawPill(ImDrawList& list, ImVec2 min, ImVec2 max, Color face, Color lip, bool held) {
    const float scale = PixelsPerPoint();
    const float rounding = ImGui::GetStyle().FrameRounding;
    const float drop = kLipPoints * scale;
    const float rim = kOutlinePoints * scale;
    // Painted from back to front: each later shape covers all but an edge of the one before.
    list.AddRectFilled(min, max, Packed(kInk), rounding + rim);
    const ImVec2 inMin{min.x + rim, min.y + rim}, inMax{max.x - rim, max.y - rim};
    list.AddRectFilled(inMin, inMax, Packed(lip), rounding);
    // Both ends of the face move by `drop`, so it keeps its height. Released, the lip shows below
    // it; held, the face reaches the bottom and uncovers the lip above.
    const float top = held ? inMin.y + drop : inMin.y;
    const float bottom = held ? inMax.y : inMax.y - drop;
    list.AddRectFilled({inMin.x, top}, {inMax.x, bottom}, Packed(face), rounding);
    const float shine = (bottom - top) * 0.38f;
    list.AddRectFilled({inMin.x + rounding * 0.6f, top + rim}, {inMax.x - rounding * 0.6f, top + rim + shine},
                       Packed(WithAlpha(Rgb(0xFFFFFF), 0.28f)), rounding * 0.6f);
}

void FeedInput(ImGuiIO& io) {
    // A cancelled touch ends far from every control, so it presses none.
    const std::optional<Touch> touch = Input::FirstTouch();
    const bool present = touch && touch->phase != Touch::Phase::Canceled;
    // Touches count y from the bottom and ImGui from the top, hence the flip. ImGui takes -FLT_MAX
    // to mean that there is no pointer.
    io.MousePos = present ? ImVec2{touch->position.x, Screen::Size().y - touch->position.y}
                          : ImVec2{-FLT_MAX, -FLT_MAX};
    // In the tick that a touch ends, the position is still given but the button is up, so ImGui
    // sees the release over the control and counts a tap.
    io.MouseDown[0] = present && touch->phase != Touch::Phase::Ended;

    std::string typed{Input::TypedText()};
    // Backspaces arrive among the typed characters. They are taken out of the text, and any number
    // of them in one tick makes a single key press.
    io.KeysDown[kBackspaceKey] = std::erase(typed, '\b') > 0;
    io.AddInputCharactersUTF8(typed.c_str());
}

/// One clear window over the whole screen, in which every control places itself.
void BeginFrame() {
    if (!state.context) CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // At 1080 pixels wide this is 12 * 3 / 36 = 1; at 720 it is 12 * 2 / 36, about 0.67.
    io.FontGlobalScale = kFontPoints * PixelsPerPoint() / kFontPixels;
    FeedInput(io);
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = style.GrabRounding = kRoundingPoints * PixelsPerPoint();
    style.FrameBorderSize = std::round(1.5f * PixelsPerPoint());
    // The rounded ends take up two roundings, so three leave a flat middle on the smallest grab.
    style.GrabMinSize = 3 * style.GrabRounding;

    // `NewFrame` reads the display size, font scale and input set above, so they have to come
    // first.
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    state.hasFrame = true;
}

/// Sets up the next widget to fill `area`, for as long as it lives.
class Placement {
public:
    explicit Placement(Gui::Area area) {
        const float scale = PixelsPerPoint();
        corner = {area.x * scale, area.y * scale};
        size = {area.width * scale, area.height * scale};
        ImGui::SetCursorScreenPos(corner);
        ImGui::SetNextItemWidth(size.x);
        // ImGui makes a framed widget as high as its font plus twice this padding, so the padding
        // is what stretches it to the area. For 40 points at 3 pixels each, with a 36 pixel font:
        // (120 - 36) / 2 = 42, and 42 + 36 + 42 = 120.
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {4 * scale, (size.y - ImGui::GetFontSize()) / 2});
        // Two controls may share a label, but not a place.
        ImGui::PushID(int(area.y * Gui::kWidth + area.x));
    }
    /// Also lists it as a control.
    Placement(Gui::Area area, const std::string& name, bool enabled = true) : Placement(area) {
        // Turns the top-left corner into the bottom-left one: on a screen 1920 high, a control at
        // 300 that is 120 high starts at 1920 - 300 - 120 = 1500.
        const Vec2 bottomLeft{corner.x, Screen::Size().y - corner.y - size.y};
        state.controls.push_back({name, {bottomLeft, bottomLeft + Vec2{size.x, size.y}}, enabled});
    }
    // Undoes the pushes of the constructor. The object must therefore be a named local that
    // outlives the widget's call; a temporary would pop them too soon.
    ~Placement() {
        ImGui::PopID();
        ImGui::PopStyleVar();
    }

    // In pixels from the top left, as ImGui counts.
    ImVec2 corner, size;
};

/// A pill that can be pressed, labelled in outlined white; true in the frame that it is tapped.
bool PressablePill(Gui::Area area, const std::string& label, Color face, Color lip) {
    const Placement place{area, label};
    state.texts.push_back(label);
    // Handles the press but draws nothing. The pill is drawn afterwards, because its look depends
    // on whether it is held.
    const bool tapped = ImGui::InvisibleButton(label.c_str(), place.size);
    // Refers to the last widget submitted, so no other may come between.
    const bool held = ImGui::IsItemActive();
    const ImVec2 max{place.corner.x + place.size.x, place.corner.y + place.size.y};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    DrawPill(list, place.corner, max, face, lip, held);
    // The released face is centred half a lip above the middle of the area, so the label is lifted
    // as much: 4.5 pixels at 3 pixels per point. While held it drops to the middle.
    const float sink = held ? 0 : kLipPoints * PixelsPerPoint() / 2;
    OutlinedText(list, {(place.corner.x + max.x) / 2, (place.corner.y + max.y) / 2 - sink}, label,
                 Rgb(0xFFFFFF));
    return tapped;
}

}  // namespace

void GuiBehaviour::OnEnable() {
    state.panels.Add(*this);
}

void GuiBehaviour::OnDisable() {
    state.panels.Remove(*this);
}

bool Gui::Button(Area area, const std::string& label) {
    return PressablePill(area, label, kFace, kLip);
}

void Gui::Label(Area area, const std::string& text) {
    // Placed without a name, so it is not listed as a control and `Covers` lets taps through to
    // what lies beneath.
    const Placement place{area};
    state.texts.push_back(text);
    const auto [x, y] = place.corner;
    const float rounding = ImGui::GetStyle().FrameRounding;
    const float rim = kOutlinePoints * PixelsPerPoint();
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled({x, y}, {x + place.size.x, y + place.size.y}, Packed(kInk), rounding + rim);
    list.AddRectFilled({x + rim, y + rim}, {x + place.size.x - rim, y + place.size.y - rim}, Packed(kPaper),
                       rounding);
    const ImVec2 extent = ImGui::CalcTextSize(text.c_str());
    list.AddText(
        {std::round(x + (place.size.x - extent.x) / 2), std::round(y + (place.size.y - extent.y) / 2)},
        Packed(kInk), text.c_str());
}

void Gui::Panel(Area area) {
    // Also unlisted: a tap on the bare card, between its controls, is not covered.
    const Placement place{area};
    const float rounding = ImGui::GetStyle().FrameRounding * 1.6f;
    const float rim = kOutlinePoints * PixelsPerPoint();
    const ImVec2 max{place.corner.x + place.size.x, place.corner.y + place.size.y};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // See-through, so that the fight behind still shows what the controls do to it.
    list.AddRectFilled(place.corner, max, Packed(WithAlpha(kInk, 0.85f)), rounding + rim);
    list.AddRectFilled({place.corner.x + rim, place.corner.y + rim}, {max.x - rim, max.y - rim},
                       Packed(WithAlpha(Rgb(0x3A3470), 0.55f)), rounding);
}

bool Gui::Toggle(Area area, const std::string& label, bool& value) {
    // Green while on, grey while off: the game's go and disabled colours.
    const bool tapped =
        PressablePill(area, label, value ? Rgb(0x4CD964) : kGrey, value ? Rgb(0x2E9E46) : kGreyLip);
    // The pill has already been drawn from the old value, so its colour follows in the next tick.
    if (tapped) value = !value;
    return tapped;
}

bool Gui::Slider(Area area, const std::string& name, float& value, float min, float max, bool enabled) {
    // A disabled slider is listed as well, so it still covers taps that land on it.
    const Placement place{area, name, enabled};
    ImGui::BeginDisabled(!enabled);
    // The empty format hides the number, and the flag stops ImGui from rounding the value to a
    // format. All sliders share this label; the ID pushed by `Placement` tells them apart.
    const bool moved = ImGui::SliderFloat("##slider", &value, min, max, "", ImGuiSliderFlags_NoRoundToFormat);
    ImGui::EndDisabled();
    return moved;
}

bool Gui::TextField(Area area, const std::string& name, std::string& text, std::size_t maxLength) {
    const Placement place{area, name};
    // ImGui edits a fixed array of characters, so the text is copied into one with room for
    // `maxLength` bytes and the terminator. With a limit of 8, "abc" gets 9 bytes, the last 6 of
    // them zero.
    std::string buffer = text.substr(0, maxLength);
    buffer.resize(maxLength + 1);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, Packed(kPaper));
    ImGui::PushStyleColor(ImGuiCol_Text, Packed(kInk));
    const bool edited = ImGui::InputText("##text", buffer.data(), buffer.size());
    ImGui::PopStyleColor(2);
    // Copies up to the terminator only, leaving the zero padding behind. Without an edit the
    // caller's text stays as it was, even if it is longer than the limit.
    if (edited) text = buffer.c_str();
    state.texts.push_back(text);
    return edited;
}

// The live list, not a copy: `Update` clears it and the panels refill it, so copy what must last
// longer than a tick.
const std::vector<Gui::Control>& Gui::Controls() {
    return state.controls;
}

const std::vector<std::string>& Gui::Texts() {
    return state.texts;
}

bool Gui::Covers(Vec2 screenPosition) {
    return std::ranges::any_of(state.controls,
                               [&](const Control& control) { return control.rect.Contains(screenPosition); });
}

void Gui::Update() {
    state.hasFrame = false;
    state.controls.clear();
    state.texts.clear();
    state.panels.ForEach([](GuiBehaviour& panel) {
        // Opened only once a panel is there to run, so a tick without panels makes no ImGui frame.
        if (!state.hasFrame) BeginFrame();
        panel.OnGUI();
    });
    if (!state.hasFrame) {
        // Or the next panel would inherit a press that was under way when the last one closed.
        state.context.reset();
        return;
    }
    // Closes the window that `BeginFrame` began; `Render` then completes the draw data for
    // `Picture`.
    ImGui::End();
    ImGui::Render();
}

ImFontAtlas& Gui::Fonts() {
    // The atlas is told below not to own the font data and keeps pointing into this string, so the
    // bytes must live as long as it does.
    static std::string file = Assets::Read("fonts/main.otf");
    static ImFontAtlas fonts;
    if (!fonts.IsBuilt()) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        fonts.AddFontFromMemoryTTF(file.data(), int(file.size()), kFontPixels, &config);
        fonts.Build();
    }
    return fonts;
}

const ImDrawData* Gui::Picture() {
    // Without a frame there may be no context either, and ImGui must not be asked. The data holds
    // until the next `Update`.
    return state.hasFrame ? ImGui::GetDrawData() : nullptr;
}

}  // namespace brawn
