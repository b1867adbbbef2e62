#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/ui/levelend/LevelEndWindow.h"

namespace OrvikCore::Game {

// The won level's window: a tap once it is shown continues.
class LevelWinWindow : public LevelEndWindow {
public:
    Eng::RectTransform* tapToContinue() const { return _tapToContinue.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ShowContent(Eng::Sequence&) override {}

private:
    Eng::Ref<Eng::RectTransform> _tapToContinue;
};

}  // namespace OrvikCore::Game
