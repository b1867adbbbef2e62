#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/popups/PopUpView.h"

namespace Eng {
class Graphic;
class Image;
class Text;
}  // namespace Eng

namespace OrvikCore::Game {

class SoftCurrencyDisplay;

// An image (an emoji, an icon).
class ImagePopUpView : public PopUpView {
public:
    void SetSprite(const std::string& sprite);
    // Resized about its pivot.
    void SetSize(float width, float height);
    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Image> _image;
};

// A rising text ("NoMoney", "Max").
class TextPopUpView : public PopUpView {
public:
    Eng::Text* text() const { return _text.Get(); }
    void SetText(const std::string& value);
    // "{0}/{1}".
    void SetText(int value, int max);
    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Text> _text;
};

// A money icon that flies from a picked piece to the money counter.
class SoftCurrencyPopUpView : public PopUpView {
public:
    // Placed over worldPos, then moves to the counter's icon (where it is now) in 0.5 s and
    // despawns. Without a counter there is nowhere to fly: it despawns at once.
    Eng::Sequence Fly(SoftCurrencyDisplay* display, const Eng::Vector3& worldPos, Eng::Sequence seq = {});
};

// Sleeping letters over a resting character: they light up one after another (0.4 s apart), then
// fade out together, over and over.
class ZzzPopUpView : public PopUpView {
public:
    void Play();
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDisable() override;

    std::vector<Eng::Ref<Eng::Graphic>> _zzzs;

private:
    void HideLetters();
};

}  // namespace OrvikCore::Game
