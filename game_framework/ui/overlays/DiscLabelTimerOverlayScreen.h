/*
 * Declares a progress cover that pairs a disc with a freely set text.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ui/overlays/OverlayScreen.h"

#include <string>

namespace OrvikCore::Game {

// SetProgress moves only the disc; the text changes only through SetLabel.
class DiscLabelTimerOverlayScreen : public LabelProgressOverlayScreen {
public:
    void SetProgress(float value) override;
    void SetLabel(const std::string& value) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Image> _disc;
    Eng::Ref<Eng::Text> _txtLabel;
};

}  // namespace OrvikCore::Game
