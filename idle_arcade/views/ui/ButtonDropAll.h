#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/views/ui/SingleButtonView.h"

namespace Eng {
class CanvasGroup;
}

namespace OrvikSDK::Modules::IdleArcade {

// The button that drops everything the player carries: it pops in while something is carried and
// fades out when it is pressed or nothing is left.
class ButtonDropAll : public OrvikCore::Game::SingleButtonView {
public:
    static constexpr float kFadeDuration = 0.25f;

    // Hidden at start: transparent as well as switched off.
    void Construct() override;
    void Show() override;
    // Fades out, then scales to zero and switches off.
    void Hide() override;

    Eng::CanvasGroup* group() const { return _group.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::CanvasGroup> _group;
};

}  // namespace OrvikSDK::Modules::IdleArcade
