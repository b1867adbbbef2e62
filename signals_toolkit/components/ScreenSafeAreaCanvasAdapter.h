#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {
class RectTransform;
}

namespace OrvikCore::Tools {

// Fits a UI panel to the screen's safe area and a filler image to the strip above it.
class ScreenSafeAreaCanvasAdapter : public Eng::Behaviour {
public:
    Eng::Ref<Eng::RectTransform> safePanel;
    Eng::Ref<Eng::RectTransform> unsafeAreaFillingOutImage;

    // Anchors from the area in screen pixels: the panel spans the area, the image the strip from
    // the area's top to the screen's top.
    void ApplySafeArea(const Eng::Rect& area);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace OrvikCore::Tools
