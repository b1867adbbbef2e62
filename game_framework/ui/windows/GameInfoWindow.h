#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IDataSettingsCommand.h"
#include "game_framework/api/IPrivacyPolicyCommand.h"
#include "game_framework/ui/windows/UIWindow.h"

namespace OrvikCore::Game {

// The application's version, with the privacy-policy and data-settings buttons when their
// commands are bound. A tap on its backdrop, once fully shown, closes it; it is destroyed once
// hidden. `shown` guards Show and Hide.
class GameInfoWindow : public UIWindow, public Eng::IPointerClickHandler {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    static constexpr float kFadeDuration = 0.5f;

    Eng::Di::Optional<IPrivacyPolicyCommand> privacyPolicyCommand;
    Eng::Di::Optional<IDataSettingsCommand> dataSettingsCommand;

    // Its own canvas group, looked up on first read.
    Eng::CanvasGroup* canvasGroup();

    void Init() override;
    void Show(float delay) override;
    void Hide(float delay) override;
    // Closes on a primary click right on the backdrop while the window is fully shown.
    void OnPointerClick(Eng::PointerEventData& eventData) override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void OnDestroy() override;

private:
    // The fade, after `delay`, keeping the window on screen while it runs.
    Eng::Sequence Fade(float delay, float alpha);

    Eng::Ref<Eng::SceneObject> _overlay;
    Eng::Ref<Eng::Button> _btnPrivacyPolicy;
    Eng::Ref<Eng::Button> _btnDataSettings;
    Eng::Ref<Eng::Text> _txtAppVersion;
    Eng::Ref<Eng::CanvasGroup> _canvasGroupCached;
};

}  // namespace OrvikCore::Game
