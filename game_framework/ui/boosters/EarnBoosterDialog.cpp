/*
 * Fills the earn dialog from a booster's config and lets the offer panel among its children add
 * the opening animation.
 */
#include "game_framework/ui/boosters/EarnBoosterDialog.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "game_framework/boosters/BoosterDataConfig.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(EarnBoosterDialog);

void EarnBoosterDialog::Fields(Eng::FieldVisitor& v) {
    UIDialogWindow::Fields(v);
    v.Field("_imgIcon", _imgIcon);
    v.Field("_txtDescription", _txtDescription);
    v.Field("_txtAmount", _txtAmount);
}

// Searched anew on each call, so callers should keep the result and check it for null.
IRVOfferPanel* EarnBoosterDialog::rvOfferPanel() const {
    return sceneObject()->GetComponentInChildren<IRVOfferPanel>(true);
}

// Copies the values into whichever widgets are assigned and keeps no link to the config, so
// showing another booster takes another call. An earnAmount of 3 reads "x3".
void EarnBoosterDialog::SetDataConfig(const BoosterDataConfig& dataConfig) {
    if (Eng::Image* icon = _imgIcon.Get()) icon->sprite = dataConfig.icon;
    if (Eng::Text* caption = txtCaption()) caption->text = dataConfig.label;
    if (Eng::Text* description = _txtDescription.Get()) description->text = dataConfig.description;
    if (Eng::Text* amount = _txtAmount.Get()) amount->text = Eng::Format("x{0}", dataConfig.earnAmount);
}

// The video offer comes at once: nothing is lost by saying no.
void EarnBoosterDialog::ShowContent(Eng::Sequence& seq) {
    IRVOfferPanel* panel = rvOfferPanel();
    // Without a panel the dialog adds nothing to the sequence here.
    if (!panel) return;
    panel->delayForNoThanksButtonAppear(0.0f);
    panel->AppearOfferAnimation(seq);
}

}  // namespace OrvikCore::Game
