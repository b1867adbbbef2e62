#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/text/EnumNames.h"
#include "game_framework/views/CoreView.h"

namespace Eng {
class Image;
class Text;
}  // namespace Eng

namespace OrvikCore::Game {

class SoftCurrencyPresenter;

// Which amount a counter shows: the player's total, or what has been collected in this scene.
enum class SoftCurrencyDisplayType { Earned = 0, Collected = 1 };
ENG_ENUM_NAMES(SoftCurrencyDisplayType, Earned, Collected)

// A money counter of the HUD. It pulses in real time when its amount changes (growing by 0.1 at
// most ten times a second, up to 1.25, shrinking back at 0.5 a second), so it keeps moving while
// the game is paused. Without a presenter (money switched off) it hides itself.
class SoftCurrencyDisplay : public CoreView {
public:
    Eng::Di::Optional<SoftCurrencyPresenter> presenter;

    SoftCurrencyDisplayType type() const { return _type; }
    // Pick-up pop-ups fly to it.
    Eng::Image* imgIcon() const { return _imgIcon.Get(); }
    Eng::Text* txtAmount() const { return _txtAmount.Get(); }
    double currAmount() const { return _currAmount; }
    float scale() const { return _scale; }

    // An amount equal to the shown one changes nothing.
    void SetAmount(double value, bool animate);
    void SetAmount(double value);
    void PulseAnimation();
    // Fades out in 0.1 s, then the counter's object goes inactive (at full opacity again, for
    // when it is shown later).
    void Hide();

    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void Update() override;

    SoftCurrencyDisplayType _type = SoftCurrencyDisplayType::Earned;
    Eng::Ref<Eng::Image> _imgIcon;
    Eng::Ref<Eng::Text> _txtAmount;

private:
    double _currAmount = 0;
    float _scale = 1.0f;
    float _lastTimeScaleAdd = 0;
};

}  // namespace OrvikCore::Game
