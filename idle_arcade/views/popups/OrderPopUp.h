#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game_framework/popups/PopUpView.h"

namespace Eng {
class Image;
}

namespace OrvikSDK::Modules::IdleArcade {

// One icon over a character or a machine: the product a visitor ordered, the product of a mini game.
class OrderPopUp : public OrvikCore::Game::PopUpView {
public:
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
};

}  // namespace OrvikSDK::Modules::IdleArcade
