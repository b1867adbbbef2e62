#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/ui/overlays/OverlayScreen.h"

namespace OrvikCore::Game {

// The cover around a timed interstitial advertisement.
class InterstitialOverlayScreen : public OverlayScreen {
public:
    void ShowContent(bool value);
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::SceneObject> _content;
};

}  // namespace OrvikCore::Game
