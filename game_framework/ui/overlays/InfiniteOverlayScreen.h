#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ui/overlays/OverlayScreen.h"

#include <string>

namespace OrvikCore::Game {

// A cover without progress, with a label.
class InfiniteOverlayScreen : public OverlayScreen {
public:
    void SetLabel(const std::string& value);
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Text> _txtLabel;
};

}  // namespace OrvikCore::Game
