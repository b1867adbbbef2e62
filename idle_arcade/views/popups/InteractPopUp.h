#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game_framework/popups/PopUpView.h"

namespace Eng {
class Image;
}

namespace OrvikSDK::Modules::IdleArcade {

// The circle over an item while a character uses it: an icon, and images whose fill shows how far
// the use has come.
class InteractPopUp : public OrvikCore::Game::PopUpView {
public:
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1 and shown on every fill image.
    void fillAmount(float value);
    void SetIcon(const std::string& sprite);

    // The module's appear and disappear, appended to `seq` when one is given.
    Eng::Sequence AppearAnimation(Eng::Sequence seq = {});
    Eng::Sequence DisappearAnimation(Eng::Sequence seq = {});

    void Fields(Eng::FieldVisitor& v) override;

protected:
    // It grows in through its appear animation.
    void Start() override;

private:
    Eng::Ref<Eng::Image> _icon;
    std::vector<Eng::Ref<Eng::Image>> _fillImages;
    float _fillAmount = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
