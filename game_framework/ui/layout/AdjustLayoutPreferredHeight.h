#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Game {

// Gives its element (through the layout element on its object) a preferred height equal to the
// stacked heights of content's children, spacing included, up to maxHeight: a list that grows
// with what it holds until it must scroll.
class AdjustLayoutPreferredHeight : public Eng::Behaviour, public Eng::ILayoutController {
public:
    Eng::Ref<Eng::RectTransform> content;
    float maxHeight = 0.0f;

    void SetLayoutHorizontal() override { Recompute(); }
    void SetLayoutVertical() override { Recompute(); }
    // Asks for a layout pass of its rectangle, while it is active and enabled; asked during a
    // rebuild, a frame later.
    void SetDirty();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void OnEnable() override { SetDirty(); }

private:
    void Recompute();
    Eng::RectTransform* rectTransform();
    Eng::LayoutElement* layoutElement();

    Eng::Ref<Eng::RectTransform> _rectTransform;
    Eng::Ref<Eng::LayoutElement> _layoutElement;
};

}  // namespace OrvikCore::Game
