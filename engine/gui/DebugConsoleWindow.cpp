/*
 * Draws the debug console as an ImGui window across the bottom of the screen, once per LateUpdate
 * while it is shown. LateUpdate sizes and scales the window, then DrawLines fills the scrolling
 * log and DrawInput handles the typed line and the Clear button. Both read the console pointer
 * without a check, relying on shown() having tested it first.
 */
#include "engine/gui/DebugConsoleWindow.h"

#include <algorithm>
#include <cstring>

#include <imgui.h>

#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/gui/RichText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Eng {

ENG_REGISTER_TYPE(DebugConsoleWindow);

namespace {

ImVec4 LevelColor(LogType type) {
    switch (type) {
        case LogType::Log: return ImGui::GetStyleColorVec4(ImGuiCol_Text);
        case LogType::Warning: return ImVec4(1.0f, 0.85f, 0.3f, 1.0f);
        case LogType::Error:
        case LogType::Exception: return ImVec4(1.0f, 0.42f, 0.42f, 1.0f);
    }
    return ImGui::GetStyleColorVec4(ImGuiCol_Text);
}

}  // namespace

void DebugConsoleWindow::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_designWidth", _designWidth);
    v.Field("_heightFraction", _heightFraction);
}

bool DebugConsoleWindow::shown() const {
    if (!console || !isActiveAndEnabled()) return false;
    // The canvas look-up, including a result of none, is cached until the hierarchy version
    // changes. Its enabled state is read on each call, and without a canvas the window counts as
    // shown.
    if (_canvasFoundAt != SceneObject::hierarchyVersion()) {
        _canvas = sceneObject()->GetComponent<Canvas>();
        _canvasFoundAt = SceneObject::hierarchyVersion();
    }
    return !_canvas || _canvas->enabled();
}

void DebugConsoleWindow::LateUpdate() {
    if (!shown() || !ImmediateGui::Instance().OpenFrame()) return;
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    // The scale never drops below 1: a screen 1920 wide with a design width of 960 gives 2, one
    // 800 wide gives 1. A design width of zero or less skips the division.
    const float scale = std::max(1.0f, _designWidth > 0.0f ? width / _designWidth : 1.0f);
    const float windowHeight = height * std::clamp(_heightFraction, 0.1f, 1.0f);
    ImGui::SetNextWindowPos(ImVec2(0.0f, height - windowHeight));
    ImGui::SetNextWindowSize(ImVec2(width, windowHeight));
    ImGui::SetNextWindowBgAlpha(0.85f);
    // This refers to the live style, which the pushes change. Each push reads a field not yet
    // pushed, so nothing is scaled twice.
    const ImGuiStyle& base = ImGui::GetStyle();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(base.FramePadding.x * scale, base.FramePadding.y * scale));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(base.ItemSpacing.x * scale, base.ItemSpacing.y * scale));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(base.WindowPadding.x * scale, base.WindowPadding.y * scale));
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, base.ScrollbarSize * scale);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                       ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin("Console", nullptr, flags)) {
        ImGui::SetWindowFontScale(scale);
        DrawLines();
        DrawInput();
    }
    // End is required even when Begin returns false, and the pop count must equal the four pushes
    // above.
    ImGui::End();
    ImGui::PopStyleVar(4);
}

void DebugConsoleWindow::DrawLines() {
    // The negative child height leaves this much room below the log for the separator and the
    // input row.
    const float footer = ImGui::GetFrameHeightWithSpacing() + ImGui::GetStyle().ItemSpacing.y;
    ImGui::BeginChild("##ConsoleLines", ImVec2(0.0f, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    // Read before the new lines are laid out, so it tells where the reader was; one pixel of slack
    // absorbs rounding.
    const bool atBottom = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f;
    const auto& lines = console->lines();
    // Only the visible rows are parsed and drawn. The clipper assumes rows of equal height, so
    // each line has to fill one row.
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(lines.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const DebugConsole::Line& line = lines[static_cast<std::size_t>(i)];
            const ImVec4 levelColor = LevelColor(line.type);
            bool first = true;
            for (const RichTextRun& run : ParseColorTags(line.text)) {
                if (!first) ImGui::SameLine(0.0f, 0.0f);
                first = false;
                const ImVec4 color =
                    run.color ? ImVec4(run.color->r, run.color->g, run.color->b, run.color->a) : levelColor;
                ImGui::PushStyleColor(ImGuiCol_Text, color);
                // Unformatted output keeps percent signs in log text from being read as format
                // codes.
                ImGui::TextUnformatted(run.text.c_str(), run.text.c_str() + run.text.size());
                ImGui::PopStyleColor();
            }
            // A line without runs still needs an item to take up its row.
            if (first) ImGui::TextUnformatted("");
        }
    }
    // New lines scroll into view unless the reader has scrolled up.
    if (lines.size() != _linesSeen && atBottom) ImGui::SetScrollHereY(1.0f);
    _linesSeen = lines.size();
    ImGui::EndChild();
}

void DebugConsoleWindow::DrawInput() {
    ImGui::Separator();
    const float clearWidth = ImGui::CalcTextSize("Clear").x + ImGui::GetStyle().FramePadding.x * 2.0f;
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - clearWidth - ImGui::GetStyle().ItemSpacing.x);
    char buffer[512];
    // At most 511 characters are copied, leaving room for the terminator that string::copy does
    // not write.
    const std::size_t n = std::min(_input.size(), sizeof buffer - 1);
    _input.copy(buffer, n);
    buffer[n] = '\0';
    const bool entered = ImGui::InputText("##ConsoleInput", buffer, sizeof buffer, ImGuiInputTextFlags_EnterReturnsTrue);
    _input = buffer;
    {
        // The item rectangle belongs to the last widget, so it is read before the button is drawn.
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        Gui::Record("##ConsoleInput", Rect::MinMaxRect(min.x, min.y, max.x, max.y));
    }
    if (entered) {
        const std::string line = std::move(_input);
        _input.clear();
        console->Execute(line);
        // The offset -1 means the previous widget, so this has to come before the Clear button.
        ImGui::SetKeyboardFocusHere(-1);  // keep typing
    }
    ImGui::SameLine();
    if (ImGui::Button("Clear")) console->Clear();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    Gui::Record("Clear", Rect::MinMaxRect(min.x, min.y, max.x, max.y));
}

}  // namespace Eng
