#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game_framework/fever/FeverState.h"
#include "game_framework/fever/IFeverView.h"
#include "game_framework/views/CoreView.h"

namespace Eng {
class Image;
class Text;
}  // namespace Eng

namespace OrvikCore::Game {

// The meter on screen: a filled bar that tints and a pulsing circle, text and vignette in fever.
class FeverView : public CoreView, public IFeverView {
public:
    using Interfaces = Eng::Di::Interfaces<IFeverView>;

    void SetAmount(float value, float min, float max) override;
    void SetState(FeverState state) override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Transform> _circle;
    Eng::Ref<Eng::Image> _progress;
    Eng::Ref<Eng::Text> _txtFever;
    Eng::Ref<Eng::Image> _vignette;
    Eng::Color _gainColor = Eng::Color::white;
    Eng::Color _feverColor = Eng::Color::red;
};

}  // namespace OrvikCore::Game
