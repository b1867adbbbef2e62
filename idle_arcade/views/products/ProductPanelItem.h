#pragma once

#include "engine/data/AssetRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {
class Image;
class Text;
}  // namespace Eng

namespace OrvikSDK::Modules::IdleArcade {

// One row of the products panel: a kind's icon and its amount, "{0}/{1}".
class ProductPanelItem : public Eng::Behaviour {
public:
    void SetIcon(const Eng::AssetRef& sprite);
    void SetAmount(int amount, int max);
    // A scale pulse 1 -> 1.2 -> 1 over 0.3 s.
    void PulseAnimation();
    // The same over 0.5 s, again and again.
    void PulseAnimationLooped();
    // Back to scale 1 over 0.2 s.
    void StopPulseAnimation();

    Eng::Text* text() const { return _text.Get(); }
    Eng::Image* icon() const { return _icon.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Image> _icon;
    Eng::Ref<Eng::Text> _text;
};

}  // namespace OrvikSDK::Modules::IdleArcade
