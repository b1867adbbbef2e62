/*
 * Smooths the unscaled frame time and draws it as text in the foreground layer. Awake fixes the
 * font size and the text band from the screen size, Update feeds the average, and LateUpdate
 * formats the text and places it in the band by its measured size.
 */
#include "game_framework/debug/FPSDisplay.h"

#include <algorithm>

#include <imgui.h>

#include "engine/camera/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FPSDisplay);

void FPSDisplay::Fields(Eng::FieldVisitor& v) {
    Eng::Behaviour::Fields(v);
    v.Field("align", align);
    v.Field("_msec", _msec);
    v.Field("_metrics", _metrics);
    v.Field("_padding", _padding);
    v.Field("_color", _color);
}

void FPSDisplay::Awake() {
    Eng::ImmediateGui::Context();
    const int h = Eng::Screen::height(), w = Eng::Screen::width();
    // Integer arithmetic: a height of 1080 gives 2160 / 70 = 30, and a height below 35 gives 0,
    // which LateUpdate takes as nothing to draw.
    _fontSize = 2 * h / 70;
    _rect = Eng::Rect(static_cast<float>(_padding), static_cast<float>(_padding), static_cast<float>(w - 2 * _padding),
                      static_cast<float>(_fontSize - 2 * _padding));
    // Moves the band down to its row: at height 1080 and font size 30 the middle rows start 525
    // lower and the lower rows 1050 lower.
    if (align >= MiddleLeft && align <= MiddleRight) _rect.y += static_cast<float>(h / 2 - _fontSize / 2);
    else if (align >= LowerLeft && align <= LowerRight) _rect.y += static_cast<float>(h - _fontSize);
}

// Closes a tenth of the gap each frame. Starting from 0, steady frames of 0.02 s give 0.002 and
// then 0.0038, so the rate reads far too high at first and settles over some dozens of frames.
void FPSDisplay::Update() { _deltaTime += (Eng::Time::unscaledDeltaTime() - _deltaTime) * 0.1f; }

std::string FPSDisplay::Text() const {
    // The average is zero until the first Update with a non-zero frame time, hence the guard
    // against dividing by it.
    const float fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;
    const float ms = _deltaTime * 1000.0f;
    if (_msec) return _metrics ? Eng::Format("{0:0.} fps | {1:0.0} ms", fps, ms) : Eng::Format("{0:0.} | {1:0.0}", fps, ms);
    return _metrics ? Eng::Format("{0:0.} fps", fps) : Eng::Format("{0:0.}", fps);
}

void FPSDisplay::LateUpdate() {
    if (_fontSize <= 0 || !Eng::ImmediateGui::Instance().OpenFrame()) return;
    const std::string text = Text();
    ImFont* font = ImGui::GetFont();
    const float size = static_cast<float>(_fontSize);
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    // Splits the anchor into a 3 by 3 grid: 5 gives column 2 and row 1, the middle right. Values
    // outside 0 to 8 are clamped to the nearest corner.
    const int column = std::clamp(align, 0, 8) % 3, row = std::clamp(align, 0, 8) / 3;
    // The column counts halves of the free width: with a band 1920 wide and text 120 wide, the
    // offsets are 0, 900 and 1800.
    const float x = _rect.x + (_rect.width - extent.x) * 0.5f * static_cast<float>(column);
    const float y = _rect.y + (_rect.height - extent.y) * 0.5f * static_cast<float>(row);
    const ImU32 color = ImGui::GetColorU32(ImVec4(_color.r, _color.g, _color.b, _color.a));
    ImGui::GetForegroundDrawList()->AddText(font, size, ImVec2(x, y), color, text.c_str());
}

}  // namespace OrvikCore::Game
