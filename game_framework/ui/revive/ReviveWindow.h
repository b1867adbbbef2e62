#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "game_framework/ui/windows/GlassUIWindow.h"

namespace OrvikCore::Game {

// The revive offer after a failed attempt: a countdown disc with the seconds left and a
// rewarded-video offer. The revive controller runs it.
class ReviveWindow : public GlassUIWindow {
public:
    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel.Get(); }
    Eng::Text* txtTimer() const { return _txtTimer.Get(); }
    Eng::Image* imgCountdown() const { return _imgCountdown.Get(); }

    // The seconds left, with one decimal.
    void SetTimer(float sec);
    // 1 full, 0 empty.
    void SetCountdown(float value);

    void Init() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ShowContent(Eng::Sequence& seq) override;

private:
    Eng::Ref<Eng::Text> _txtTimer;
    Eng::Ref<Eng::Image> _imgCountdown;
    Eng::Ref<RVOfferPanel> _rvOfferPanel;
};

}  // namespace OrvikCore::Game
