/*
 * Converts the screen's safe area from pixels to anchor fractions once at start; a later change of
 * the area needs another call of ApplySafeArea.
 */
#include "signals_toolkit/components/ScreenSafeAreaCanvasAdapter.h"

#include "engine/camera/Screen.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(ScreenSafeAreaCanvasAdapter);

void ScreenSafeAreaCanvasAdapter::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("safePanel", safePanel);
    v.Field("unsafeAreaFillingOutImage", unsafeAreaFillingOutImage);
}

void ScreenSafeAreaCanvasAdapter::Start() { ApplySafeArea(Eng::Screen::safeArea()); }

void ScreenSafeAreaCanvasAdapter::ApplySafeArea(const Eng::Rect& area) {
    const float w = static_cast<float>(Eng::Screen::width());
    const float h = static_cast<float>(Eng::Screen::height());
    // A screen without a size would make the divisions below meaningless.
    if (w <= 0.0f || h <= 0.0f) return;
    if (Eng::RectTransform* panel = safePanel.Get()) {
        // On a 1000 by 2000 screen, an area at (0, 100) of 1000 by 1800 anchors the panel from (0,
        // 0.05) to (1, 0.95), and the filler begins at 0.95.
        panel->SetAnchorMin({area.x / w, area.y / h});
        panel->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
    }
    if (Eng::RectTransform* filler = unsafeAreaFillingOutImage.Get()) {
        filler->SetAnchorMin({area.x / w, (area.y + area.height) / h});
        filler->SetAnchorMax({1.0f, 1.0f});
    }
}

}  // namespace OrvikCore::Tools
