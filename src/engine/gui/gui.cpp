#include "engine/gui/gui.h"

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/gui/gui_context.h"
#include "engine/input/input.h"
#include "engine/scene/active_list.h"

namespace brawn {
namespace {

constexpr float kFontPixels = 36;
constexpr float kFontPoints = 12;
constexpr float kRoundingPoints = 7;
constexpr int kBackspaceKey = 0;

struct State {
    ActiveList<GuiBehaviour> panels;
    /// Made when the first panel appears.
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context{nullptr, ImGui::DestroyContext};
    bool hasFrame = false;
    std::vector<Gui::Control> controls;
    std::vector<std::string> texts;
};
State& state = PerRun<State>();

float PixelsPerPoint() {
    return Screen::Size().x / Gui::kWidth;
}

void CreateContext() {
    state.context.reset(ImGui::CreateContext(&Gui::Fonts()));
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = io.LogFilename = nullptr;
    io.DeltaTime = Time::kTick;
    io.KeyMap[ImGuiKey_Backspace] = kBackspaceKey;

    const auto paint = [](std::initializer_list<ImGuiCol> parts, Color color) {
        for (const ImGuiCol part : parts)
            ImGui::GetStyle().Colors[part] = {color.r, color.g, color.b, color.a};
    };
    paint({ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive}, Rgb(0x23204A, 0.85f));
    paint({ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_SliderGrab}, Rgb(0x1E86D8));
    paint({ImGuiCol_ButtonActive, ImGuiCol_SliderGrabActive}, Rgb(0x145A94));
    paint({ImGuiCol_CheckMark}, Rgb(0x4CD964));
    paint({ImGuiCol_Border}, Rgb(0x23204A));
}

void FeedInput(ImGuiIO& io) {
    // A cancelled touch ends far from every control, so it presses none.
    const std::optional<Touch> touch = Input::FirstTouch();
    const bool present = touch && touch->phase != Touch::Phase::Canceled;
    io.MousePos = present ? ImVec2{touch->position.x, Screen::Size().y - touch->position.y}
                          : ImVec2{-FLT_MAX, -FLT_MAX};
    io.MouseDown[0] = present && touch->phase != Touch::Phase::Ended;

    std::string typed{Input::TypedText()};
    io.KeysDown[kBackspaceKey] = std::erase(typed, '\b') > 0;
    io.AddInputCharactersUTF8(typed.c_str());
}

/// One clear window over the whole screen, in which every control places itself.
void BeginFrame() {
    if (!state.context) CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.FontGlobalScale = kFontPoints * PixelsPerPoint() / kFontPixels;
    FeedInput(io);
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = style.GrabRounding = kRoundingPoints * PixelsPerPoint();
    style.FrameBorderSize = std::round(1.5f * PixelsPerPoint());
    style.GrabMinSize = 3 * style.GrabRounding;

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
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {4 * scale, (size.y - ImGui::GetFontSize()) / 2});
        // Two controls may share a label, but not a place.
        ImGui::PushID(int(area.y * Gui::kWidth + area.x));
    }
    /// Also lists it as a control.
    Placement(Gui::Area area, const std::string& name, bool enabled = true) : Placement(area) {
        const Vec2 bottomLeft{corner.x, Screen::Size().y - corner.y - size.y};
        state.controls.push_back({name, {bottomLeft, bottomLeft + Vec2{size.x, size.y}}, enabled});
    }
    ~Placement() {
        ImGui::PopID();
        ImGui::PopStyleVar();
    }

    ImVec2 corner, size;
};

}  // namespace

void GuiBehaviour::OnEnable() {
    state.panels.Add(*this);
}

void GuiBehaviour::OnDisable() {
    state.panels.Remove(*this);
}

bool Gui::Button(Area area, const std::string& label) {
    const Placement place{area, label};
    state.texts.push_back(label);
    return ImGui::Button(label.c_str(), place.size);
}

void Gui::Label(Area area, const std::string& text) {
    const Placement place{area};
    state.texts.push_back(text);
    const auto [x, y] = place.corner;
    const ImVec2 extent = ImGui::CalcTextSize(text.c_str());
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled({x, y}, {x + place.size.x, y + place.size.y}, ImGui::GetColorU32(ImGuiCol_FrameBg),
                       ImGui::GetStyle().FrameRounding);
    list.AddText({x + (place.size.x - extent.x) / 2, y + (place.size.y - extent.y) / 2}, IM_COL32_WHITE,
                 text.c_str());
}

bool Gui::Toggle(Area area, const std::string& label, bool& value) {
    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetColorU32(value ? ImGuiCol_CheckMark : ImGuiCol_FrameBg));
    const bool tapped = Button(area, label);
    ImGui::PopStyleColor();
    if (tapped) value = !value;
    return tapped;
}

bool Gui::Slider(Area area, const std::string& name, float& value, float min, float max, bool enabled) {
    const Placement place{area, name, enabled};
    ImGui::BeginDisabled(!enabled);
    const bool moved = ImGui::SliderFloat("##slider", &value, min, max, "", ImGuiSliderFlags_NoRoundToFormat);
    ImGui::EndDisabled();
    return moved;
}

bool Gui::TextField(Area area, const std::string& name, std::string& text, std::size_t maxLength) {
    const Placement place{area, name};
    std::string buffer = text.substr(0, maxLength);
    buffer.resize(maxLength + 1);
    const bool edited = ImGui::InputText("##text", buffer.data(), buffer.size());
    if (edited) text = buffer.c_str();
    state.texts.push_back(text);
    return edited;
}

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
        if (!state.hasFrame) BeginFrame();
        panel.OnGUI();
    });
    if (!state.hasFrame) {
        // Or the next panel would inherit a press that was under way when the last one closed.
        state.context.reset();
        return;
    }
    ImGui::End();
    ImGui::Render();
}

ImFontAtlas& Gui::Fonts() {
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
    return state.hasFrame ? ImGui::GetDrawData() : nullptr;
}

}  // namespace brawn
