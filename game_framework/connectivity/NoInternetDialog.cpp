/*
 * Swaps the dialog's refresh button and spinner so that showing one hides the other; either may be
 * unassigned.
 */
#include "game_framework/connectivity/NoInternetDialog.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(NoInternetDialog);

void NoInternetDialog::Fields(Eng::FieldVisitor& v) {
    UIDialogWindow::Fields(v);
    v.Field("_btnRefresh", _btnRefresh);
    v.Field("_spinner", _spinner);
}

void NoInternetDialog::Init() {
    UIDialogWindow::Init();
    // Sets the starting state explicitly, button on and spinner off, whatever the loaded objects
    // had.
    ShowSpinner(false);
}

void NoInternetDialog::ShowSpinner(bool value) {
    if (Eng::Button* refresh = _btnRefresh.Get()) refresh->sceneObject()->SetActive(!value);
    if (Eng::SceneObject* spinner = _spinner.Get()) spinner->SetActive(value);
}

}  // namespace OrvikCore::Game
