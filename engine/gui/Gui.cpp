/*
 * Turns rectangles in GUI units into pixels and hands them to ImGui windows. The outermost group
 * opens a window with a scaled style, while inner groups and scroll views open child windows; a
 * stack of open groups tells each end call what to close. Boxes and buttons need an open group and
 * do nothing without one. Window names, control ids and scroll slots are numbered in drawing
 * order, so a panel must keep that order from frame to frame to keep its ImGui state. Buttons also
 * leave their text and pixel rectangle in a searchable record.
 */
#include "engine/gui/Gui.h"

#include <cmath>
#include <string>

#include <imgui.h>

#include "engine/core/ProcessState.h"
#include "engine/gui/GuiLayout.h"

namespace Eng {
namespace {

struct GroupFrame {
    bool scrollView = false;
};

struct GuiState {
    int frame = -1;  // the ImGui frame the per-frame values belong to
    float scale = 1.0f;
    int windows = 0;   // groups and scroll views begun this frame, for their names
    int controls = 0;  // controls drawn this frame, for their ids
    int pushedVars = 0;
    std::vector<GroupFrame> groups;
    // Outlives the frame, unlike the counters: BeginScrollView compares the caller's position with
    // the one it returned a frame earlier.
    std::vector<Vector2> reportedScroll;  // by scroll view, in the order they are drawn
    int scrollViews = 0;
    std::vector<Gui::Control> record;
    int recordFrame = -1;
};

GuiState& S() {
    static GuiState state;
    return state;
}

// Per-frame values start again with each GUI frame.
GuiState& Frame() {
    GuiState& s = S();
    const int frame = ImGui::GetFrameCount();
    // The scroll reports and the control record are left out here: the first must last into the
    // next frame, the second carries its own frame number.
    if (s.frame != frame) {
        s.frame = frame;
        s.scale = 1.0f;
        s.windows = 0;
        s.controls = 0;
        s.scrollViews = 0;
        // What a closed frame left open went with it.
        s.groups.clear();
        s.pushedVars = 0;
    }
    return s;
}

ImVec2 Px(const Vector2& units) { return ImVec2(Gui::ToPixels(units.x), Gui::ToPixels(units.y)); }

std::string WindowName(GuiState& s) { return "##GuiArea" + std::to_string(s.windows++); }

// Boxes go under the controls of their group, whatever the order they are drawn in.
void SplitForBoxes() {
    // Channel 0 is for boxes and channel 1 for controls; merging draws 0 first. Each ImGui window,
    // child windows included, has its own draw list, so nested groups can split without disturbing
    // their parent.
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->ChannelsSplit(2);
    list->ChannelsSetCurrent(1);
}

void MergeBoxes() { ImGui::GetWindowDrawList()->ChannelsMerge(); }

// A group only clips and sets an origin, so it shows no bars or fill of its own; Box does the
// filling.
constexpr ImGuiWindowFlags kGroupFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoScrollWithMouse;

// Runs once for the outermost group, so the sizes pushed here follow the scale set before that
// group began. Zero window padding puts the window's corner at the group's origin.
void PushScaledStyle(GuiState& s) {
    // This is the live style, so each value must be read before its own push, or it would be
    // scaled twice.
    const ImGuiStyle& base = ImGui::GetStyle();
    const float k = s.scale;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(base.FramePadding.x * k, base.FramePadding.y * k));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(base.ItemSpacing.x * k, base.ItemSpacing.y * k));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemInnerSpacing, ImVec2(base.ItemInnerSpacing.x * k, base.ItemInnerSpacing.y * k));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, base.FrameRounding * k);
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, base.GrabMinSize * k);
    // Must equal the number of pushes above, since EndGroup pops exactly this many.
    s.pushedVars = 7;
}

}  // namespace

// The check also turns NaN into 1, as a comparison with NaN is false. BeginScrollView divides by
// the scale and relies on it being above zero.
void Gui::SetScale(float scale) { Frame().scale = scale > 0.0f && std::isfinite(scale) ? scale : 1.0f; }

float Gui::scale() { return Frame().scale; }

void Gui::BeginGroup(const Rect& area) {
    GuiState& s = Frame();
    const std::string name = WindowName(s);
    if (s.groups.empty()) {
        PushScaledStyle(s);
        ImGui::SetNextWindowPos(Px(area.position()));
        ImGui::SetNextWindowSize(Px(area.size()));
        ImGui::Begin(name.c_str(), nullptr, kGroupFlags);
    } else {
        // A child window starts at the cursor, so its rectangle counts from the parent group's
        // corner, while the outermost one counts from the display's.
        ImGui::SetCursorPos(Px(area.position()));
        ImGui::BeginChild(name.c_str(), Px(area.size()), false, kGroupFlags);
    }
    ImGui::SetWindowFontScale(s.scale);
    SplitForBoxes();
    s.groups.push_back({});
}

void Gui::EndGroup() {
    GuiState& s = Frame();
    if (s.groups.empty() || s.groups.back().scrollView) return;  // unbalanced: a programming error, ignored
    s.groups.pop_back();
    // Must come before End or EndChild, while the current draw list is still the one that
    // BeginGroup split.
    MergeBoxes();
    if (s.groups.empty()) {
        ImGui::End();
        ImGui::PopStyleVar(s.pushedVars);
        s.pushedVars = 0;
    } else {
        ImGui::EndChild();
    }
}

void Gui::Box(const Rect& area, std::string_view title) {
    if (S().groups.empty()) return;
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImVec2 origin = ImGui::GetWindowPos();
    const ImVec2 min(origin.x + ToPixels(area.x), origin.y + ToPixels(area.y));
    const ImVec2 max(min.x + ToPixels(area.width), min.y + ToPixels(area.height));
    const ImGuiStyle& style = ImGui::GetStyle();
    list->ChannelsSetCurrent(0);
    list->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_WindowBg), ToPixels(3.0f));
    list->AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border), ToPixels(3.0f), 0, std::fmax(1.0f, ToPixels(1.0f)));
    if (!title.empty()) {
        const char* begin = title.data();
        const char* end = begin + title.size();
        const ImVec2 size = ImGui::CalcTextSize(begin, end);
        // Centres the title: with min.x 10, max.x 210 and a text 60 wide, it starts at 10 + (200 -
        // 60) / 2 = 80.
        list->AddText(ImVec2(min.x + (max.x - min.x - size.x) * 0.5f, min.y + style.FramePadding.y),
                      ImGui::GetColorU32(ImGuiCol_Text), begin, end);
    }
    list->ChannelsSetCurrent(1);
}

bool Gui::Button(const Rect& area, std::string_view text) {
    GuiState& s = Frame();
    if (s.groups.empty()) return false;
    ImGui::SetCursorPos(Px(area.position()));
    // The running number keeps buttons with equal captions apart, as ImGui would otherwise derive
    // the same id for both.
    ImGui::PushID(s.controls++);
    const std::string label(text);
    const bool pressed = ImGui::Button(label.c_str(), Px(area.size()));
    ImGui::PopID();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    Record(text, Rect::MinMaxRect(min.x, min.y, max.x, max.y));
    return pressed;
}

Vector2 Gui::BeginScrollView(const Rect& area, Vector2 scrollPosition, bool alwaysShowVertical, float scrollbarSize) {
    GuiState& s = Frame();
    if (s.groups.empty()) return scrollPosition;
    const std::string name = WindowName(s);
    const int index = s.scrollViews++;
    // Grows on first use and is not shrunk; a new slot starts at zero, which matches a fresh view
    // that has not scrolled.
    if (static_cast<int>(s.reportedScroll.size()) <= index) s.reportedScroll.resize(index + 1);
    ImGui::SetCursorPos(Px(area.position()));
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, ToPixels(scrollbarSize));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings;
    if (alwaysShowVertical) flags |= ImGuiWindowFlags_AlwaysVerticalScrollbar;
    ImGui::BeginChild(name.c_str(), Px(area.size()), false, flags);
    ImGui::SetWindowFontScale(s.scale);
    s.groups.push_back({true});
    // ImGui keeps scroll in pixels: at scale 2, a scroll of 100 pixels is reported as 50 units.
    Vector2 position(ImGui::GetScrollX() / s.scale, ImGui::GetScrollY() / s.scale);
    // A position the caller changed since the last report is applied (from the next frame on).
    const Vector2 reported = s.reportedScroll[index];
    // If 50 was reported and the caller passes 50 back, ImGui's own scroll stands, including this
    // frame's wheel or drag. If the caller passes 0 instead, the difference exceeds the tolerance
    // and 0 is applied and reported.
    if (std::fabs(scrollPosition.x - reported.x) > 0.01f || std::fabs(scrollPosition.y - reported.y) > 0.01f) {
        ImGui::SetScrollX(ToPixels(scrollPosition.x));
        ImGui::SetScrollY(ToPixels(scrollPosition.y));
        position = scrollPosition;
    }
    s.reportedScroll[index] = position;
    return position;
}

void Gui::EndScrollView() {
    GuiState& s = Frame();
    if (s.groups.empty() || !s.groups.back().scrollView) return;
    s.groups.pop_back();
    ImGui::EndChild();
    // Takes back the scrollbar size pushed in BeginScrollView; it is not part of the outer group's
    // count.
    ImGui::PopStyleVar();
}

const std::vector<Gui::Control>& Gui::controls() {
    static const std::vector<Control> none;
    GuiState& s = S();
    // Must precede GetFrameCount, which needs a current context.
    if (!ImGui::GetCurrentContext()) return none;
    return s.recordFrame == ImGui::GetFrameCount() ? s.record : none;
}

const Gui::Control* Gui::FindControl(std::string_view text) {
    // The pointer leads into the record, so it holds only until the next Record call, which may
    // clear or reallocate it.
    for (const Control& control : controls())
        if (control.text == text) return &control;
    return nullptr;
}

void Gui::Record(std::string_view text, const Rect& pixels) {
    GuiState& s = S();
    const int frame = ImGui::GetFrameCount();
    // The first control of a new frame drops the old record. Until then controls() hides it by
    // comparing frame numbers.
    if (s.recordFrame != frame) {
        s.record.clear();
        s.recordFrame = frame;
    }
    s.record.push_back({std::string(text), pixels});
}

void Gui::Reset() {
    // A new ImGui context counts frames from the start again, so old frame numbers kept here could
    // pass for current ones.
    S() = GuiState{};
    GuiLayout::Reset();
}

ENG_REGISTER_PROCESS_RESET(Platform, &Gui::Reset);

}  // namespace Eng
