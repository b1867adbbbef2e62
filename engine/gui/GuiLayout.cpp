/*
 * Arranges controls in call order by keeping a stack of open vertical and horizontal groups. Each
 * control first asks BeginItem for its place and pixel width, draws itself through ImGui, then
 * passes its text and rectangle to Gui's record through EndItem. A row cannot know its contents in
 * advance, so it divides its width by what it held in the previous frame and stores new counts
 * when it ends. Begin and end calls must pair up by kind, and rows and controls must come in a
 * steady order, because their ids are running numbers.
 */
#include "engine/gui/GuiLayout.h"

#include <algorithm>
#include <memory>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/gui/Gui.h"

namespace Eng {
namespace {

// Inner margin of the "Box" style, in units.
constexpr float kBoxPadding = 4.0f;

struct LayoutFrame {
    bool horizontal = false;
    float width = 0.0f;  // pixels available to the items
    // Vertical "Box" groups: the box's top left and its layer under the items.
    bool boxed = false;
    // Screen position, as draw lists take screen coordinates rather than window ones.
    ImVec2 start;
    // Held by pointer so that the frame can move as the stack vector grows while the splitter
    // stays where it is.
    std::unique_ptr<ImDrawListSplitter> splitter;
    // Horizontal groups: the share of the expanding items, from what the row held last frame.
    ImGuiID row = 0;
    // These three are gathered by BeginItem during the frame and saved by EndHorizontal for the
    // next one.
    int items = 0;
    int expanding = 0;
    float fixedWidth = 0.0f;
};

struct LayoutState {
    int frame = -1;
    int controls = 0;
    int rows = 0;
    std::vector<LayoutFrame> stack;
};

// Gives the state without touching ImGui, so Reset can use it when there is no context; S() needs
// one for the frame number.
LayoutState& State() {
    static LayoutState state;
    return state;
}

LayoutState& S() {
    LayoutState& state = State();
    const int frame = ImGui::GetFrameCount();
    if (state.frame != frame) {
        state.frame = frame;
        state.controls = 0;
        state.rows = 0;
        state.stack.clear();  // what a closed frame left open is gone with it
    }
    return state;
}

float AvailableWidth(LayoutState& s) {
    // ImGui's own groups do not narrow the content region, so a vertical group's width has to come
    // from the stack.
    if (!s.stack.empty() && !s.stack.back().horizontal) return s.stack.back().width;
    return ImGui::GetContentRegionAvail().x;
}

// Places the next item of the innermost group and gives its width in pixels: `fixed` when it has
// its own, else the group's width or, in a row, an equal share of what the fixed items leave.
float BeginItem(LayoutState& s, float fixed) {
    if (s.stack.empty() || !s.stack.back().horizontal) return fixed > 0.0f ? fixed : AvailableWidth(s);
    LayoutFrame& row = s.stack.back();
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // Continues the line for the second and later items. It has to happen before the item or its
    // ImGui group begins.
    if (row.items > 0) ImGui::SameLine(0.0f, spacing);
    ++row.items;
    if (fixed > 0.0f) {
        row.fixedWidth += fixed;
        return fixed;
    }
    ++row.expanding;
    // This storage belongs to the current ImGui window and lasts between frames. A row uses three
    // successive keys, starting at its id, for item count, expanding count and fixed width.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const int lastItems = storage->GetInt(row.row, 0);
    const int lastExpanding = storage->GetInt(row.row + 1, 0);
    const float lastFixed = storage->GetFloat(row.row + 2, 0.0f);
    if (lastExpanding <= 0) return 0.0f;  // the first frame of the row: natural widths
    // For a row of 300 pixels that held three items, one of them fixed at 80, with spacing 10,
    // each expanding item gets (300 - 80 - 20) / 2 = 100. When the contents change, the shares
    // catch up one frame later.
    const float share = (row.width - lastFixed - spacing * static_cast<float>(std::max(0, lastItems - 1))) /
                        static_cast<float>(lastExpanding);
    return std::max(share, 1.0f);
}

void EndItem(std::string_view text) {
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    Gui::Record(text, Rect::MinMaxRect(min.x, min.y, max.x, max.y));
}

}  // namespace

void GuiLayout::BeginVertical(std::string_view style, float width) {
    LayoutState& s = S();
    // A width of zero or less means the group takes what BeginItem offers: the parent's width, or
    // a share of a row.
    const float pixels = BeginItem(s, Gui::ToPixels(width));
    LayoutFrame frame;
    frame.width = pixels;
    frame.boxed = style == "Box";
    ImGui::BeginGroup();
    if (frame.boxed) {
        const float pad = Gui::ToPixels(kBoxPadding);
        frame.start = ImGui::GetCursorScreenPos();
        // The box's height is known only when the group ends, so items go to channel 1 and the
        // background is added to channel 0 later. A separate splitter is needed because Gui's
        // groups already use the draw list's own channels, and boxes can nest.
        frame.splitter = std::make_unique<ImDrawListSplitter>();
        frame.splitter->Split(ImGui::GetWindowDrawList(), 2);
        frame.splitter->SetCurrentChannel(ImGui::GetWindowDrawList(), 1);
        // ImGui adds the item spacing after this dummy, so only the rest of the margin is asked
        // for: margin 8 with spacing 6 gives a height of 2.
        ImGui::Dummy(ImVec2(pixels, pad - ImGui::GetStyle().ItemSpacing.y));
        ImGui::Indent(pad);
        // Leaves the margin on both sides: 200 pixels with a margin of 4 gives the items 192.
        frame.width = std::max(1.0f, pixels - 2.0f * pad);
    }
    s.stack.push_back(std::move(frame));
}

void GuiLayout::EndVertical() {
    LayoutState& s = S();
    if (s.stack.empty() || s.stack.back().horizontal) return;
    LayoutFrame frame = std::move(s.stack.back());
    s.stack.pop_back();
    if (frame.boxed) {
        const float pad = Gui::ToPixels(kBoxPadding);
        ImGui::Unindent(pad);
        // The last item has already added its spacing below itself, so this fills up the bottom
        // margin in the same way as the top one.
        ImGui::Dummy(ImVec2(0.0f, pad - ImGui::GetStyle().ItemSpacing.y));
    }
    ImGui::EndGroup();
    if (!frame.boxed) return;
    ImDrawList* list = ImGui::GetWindowDrawList();
    // Adds back the two margins that BeginVertical took off. The bottom edge is that of the ImGui
    // group just ended, so no other item may come between EndGroup and this line.
    const ImVec2 max(frame.start.x + frame.width + 2.0f * Gui::ToPixels(kBoxPadding), ImGui::GetItemRectMax().y);
    frame.splitter->SetCurrentChannel(list, 0);
    const float rounding = Gui::ToPixels(3.0f);
    list->AddRectFilled(frame.start, max, ImGui::GetColorU32(ImGuiCol_FrameBg), rounding);
    list->AddRect(frame.start, max, ImGui::GetColorU32(ImGuiCol_Border), rounding);
    frame.splitter->Merge(list);
}

void GuiLayout::BeginHorizontal() {
    LayoutState& s = S();
    const float width = AvailableWidth(s);
    BeginItem(s, width);
    LayoutFrame frame;
    frame.horizontal = true;
    frame.width = width;
    // The id must come out the same in each frame for the row to find its saved counts, hence a
    // number by order rather than by content.
    frame.row = ImGui::GetID(("##GuiRow" + std::to_string(s.rows++)).c_str());
    ImGui::BeginGroup();
    s.stack.push_back(std::move(frame));
}

void GuiLayout::EndHorizontal() {
    LayoutState& s = S();
    if (s.stack.empty() || !s.stack.back().horizontal) return;
    const LayoutFrame& row = s.stack.back();
    ImGuiStorage* storage = ImGui::GetStateStorage();
    // Saved before the pop, since `row` refers into the stack.
    storage->SetInt(row.row, row.items);
    storage->SetInt(row.row + 1, row.expanding);
    storage->SetFloat(row.row + 2, row.fixedWidth);
    s.stack.pop_back();
    ImGui::EndGroup();
}

void GuiLayout::Label(std::string_view text) {
    LayoutState& s = S();
    const bool inRow = !s.stack.empty() && s.stack.back().horizontal;
    const float natural = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    // In a row a label is a fixed item of its natural width. The minimum of 1 keeps an empty label
    // from counting as an expanding item.
    const float width = BeginItem(s, inRow ? std::max(natural, 1.0f) : 0.0f);
    // Read after BeginItem, which may have moved the cursor onto the row's line.
    ImGui::PushTextWrapPos(ImGui::GetCursorPos().x + width);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    EndItem(text);
}

bool GuiLayout::Button(std::string_view text) {
    LayoutState& s = S();
    const float width = BeginItem(s, 0.0f);
    ImGui::PushID(s.controls++);
    const std::string label(text);
    // A caption wider than its share of a row is drawn smaller (to a point) rather than cut.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float windowScale = window->FontWindowScale;
    // In the first frame of a row the width is 0, which ImGui takes as "fit the caption", so
    // shrinking is left out.
    const float room = width - 2.0f * ImGui::GetStyle().FramePadding.x;
    // The last argument leaves out anything after "##", which ImGui does not draw on the button
    // either.
    const float caption = ImGui::CalcTextSize(label.c_str(), nullptr, true).x;
    const bool shrink = width > 0.0f && caption > room && room > 0.0f;
    const float height = ImGui::GetFrameHeight();  // the row keeps its height
    // With 92 pixels of room, a caption of 115 is drawn at 0.8 of its size; one of 184 would need
    // 0.5 and stops at 0.7. The factor multiplies the window's own scale, which is put back
    // afterwards.
    if (shrink) ImGui::SetWindowFontScale(windowScale * std::max(0.7f, room / caption));
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(width, height));
    if (shrink) ImGui::SetWindowFontScale(windowScale);
    ImGui::PopID();
    EndItem(text);
    return pressed;
}

bool GuiLayout::TextField(std::string& text, float width) {
    LayoutState& s = S();
    const float pixels = BeginItem(s, Gui::ToPixels(width));
    ImGui::PushID(s.controls++);
    ImGui::SetNextItemWidth(pixels);
    char buffer[256];
    // The field holds at most 255 bytes. A longer text is shown cut, and the string itself changes
    // only on an edit.
    const std::size_t n = std::min(text.size(), sizeof buffer - 1);
    text.copy(buffer, n);
    // copy() writes no terminator.
    buffer[n] = '\0';
    const bool changed = ImGui::InputText("##TextField", buffer, sizeof buffer);
    if (changed) text = buffer;
    ImGui::PopID();
    EndItem(text);
    return changed;
}

int GuiLayout::Toolbar(int selected, const std::vector<std::string>& texts, float width) {
    LayoutState& s = S();
    const float pixels = BeginItem(s, Gui::ToPixels(width));
    if (texts.empty()) return selected;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // Three entries in 300 pixels with spacing 6 get (300 - 12) / 3 = 96 each.
    const float each = std::max(1.0f, (pixels - spacing * static_cast<float>(texts.size() - 1)) / texts.size());
    int result = selected;
    ImGui::BeginGroup();
    ImGui::PushID(s.controls++);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) ImGui::SameLine(0.0f, spacing);
        // Compared with `selected`, not `result`, and kept in a variable, so that a click cannot
        // unbalance the colour push and pop.
        const bool current = static_cast<int>(i) == selected;
        if (current) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(texts[i].c_str(), ImVec2(each, 0.0f))) result = static_cast<int>(i);
        ImGui::PopID();
        if (current) ImGui::PopStyleColor();
        EndItem(texts[i]);
    }
    ImGui::PopID();
    ImGui::EndGroup();
    return result;
}

void GuiLayout::Reset() { State() = LayoutState{}; }

}  // namespace Eng
