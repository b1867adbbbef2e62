#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ui/ads/IRVOfferPanel.h"
#include "game_framework/ui/windows/UIDialogWindow.h"

namespace OrvikCore::Game {

class BoosterDataConfig;

// The earn dialog (window id "BoosterEarn"): a booster's picture, caption, description and the
// amount a rewarded video grants, over the offer panel.
class EarnBoosterDialog : public UIDialogWindow {
public:
    Eng::Image* imgIcon() const { return _imgIcon.Get(); }
    Eng::Text* txtDescription() const { return _txtDescription.Get(); }
    Eng::Text* txtAmount() const { return _txtAmount.Get(); }
    // The offer panel among the dialog's children, or none.
    IRVOfferPanel* rvOfferPanel() const;

    void SetDataConfig(const BoosterDataConfig& dataConfig);
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ShowContent(Eng::Sequence& seq) override;

private:
    Eng::Ref<Eng::Image> _imgIcon;
    Eng::Ref<Eng::Text> _txtDescription;
    Eng::Ref<Eng::Text> _txtAmount;
};

}  // namespace OrvikCore::Game
