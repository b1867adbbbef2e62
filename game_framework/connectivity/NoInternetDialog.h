#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "game_framework/ui/windows/UIDialogWindow.h"

namespace OrvikCore::Game {

// The dialog (window id "NoInternet") that holds the game while the connection is lost: a refresh
// button, or a spinner while a new check is on its way.
class NoInternetDialog : public UIDialogWindow {
public:
    Eng::Button* btnRefresh() const { return _btnRefresh.Get(); }
    Eng::SceneObject* spinner() const { return _spinner.Get(); }

    // The spinner in place of the refresh button, or the button back.
    void ShowSpinner(bool value);

    void Init() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Button> _btnRefresh;
    Eng::Ref<Eng::SceneObject> _spinner;
};

}  // namespace OrvikCore::Game
