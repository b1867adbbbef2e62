#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/views/ui/CoreUIView.h"

namespace Eng {
class CanvasGroup;
}

namespace OrvikCore::Tools {
class EventCatcher;
}

namespace OrvikCore::Game {

// An on-screen hint that fades out and destroys itself when it is done.
class HintView : public CoreUIView {
public:
    static constexpr float kFadeDuration = 0.5f;

    // The scene's touch surface; none when the scene binds no event catcher.
    Tools::EventCatcher* eventCatcher = nullptr;

    // The hint's own canvas group, looked up on first use.
    Eng::CanvasGroup* canvasGroup();

protected:
    HintView() = default;
    void Inject(Eng::Di::Injector& in) override;
    // Fades the canvas group to transparent over half a second on game time, then destroys the
    // hint (once, however often it is asked).
    void FadeOutAndDestroy();

private:
    Eng::Ref<Eng::CanvasGroup> _canvasGroupCached;
};

}  // namespace OrvikCore::Game
