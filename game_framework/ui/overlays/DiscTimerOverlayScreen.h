#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ui/overlays/OverlayScreen.h"

namespace OrvikCore::Game {

// A disc filled as far as the progress.
class DiscTimerOverlayScreen : public ProgressOverlayScreen {
public:
    void SetProgress(float value) override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Image> _disc;
};

// The disc and the progress in whole percent ("{0}%", halves to the even neighbour).
class DiscTextTimerOverlayScreen : public DiscTimerOverlayScreen {
public:
    void SetProgress(float value) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Text> _txtPercent;
};

}  // namespace OrvikCore::Game
