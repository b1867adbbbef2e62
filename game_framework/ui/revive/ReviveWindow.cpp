/*
 * Fills the revive window's timer text and countdown disc with the values it is handed and plays
 * the rewarded-video offer when the content shows.
 */
#include "game_framework/ui/revive/ReviveWindow.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/text/Format.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ReviveWindow);

void ReviveWindow::Fields(Eng::FieldVisitor& v) {
    GlassUIWindow::Fields(v);
    v.Field("_txtTimer", _txtTimer);
    v.Field("_imgCountdown", _imgCountdown);
    v.Field("_rvOfferPanel", _rvOfferPanel);
}

void ReviveWindow::Init() {
    GlassUIWindow::Init();
    // Passing true hides the offer's buttons at zero scale, which is where their pop in
    // ShowContent starts.
    if (_rvOfferPanel) _rvOfferPanel->Init(true);
}

void ReviveWindow::SetTimer(float sec) {
    if (_txtTimer) _txtTimer->text = Eng::Format("{0:0.0}", sec);
}

void ReviveWindow::SetCountdown(float value) {
    if (_imgCountdown) _imgCountdown->fillAmount = value;
}

// The sequence given is left untouched, because the offer plays on one the panel makes itself.
void ReviveWindow::ShowContent(Eng::Sequence&) {
    if (_rvOfferPanel) _rvOfferPanel->AppearOfferAnimation();
}

}  // namespace OrvikCore::Game
