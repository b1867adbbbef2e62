#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/upgrades/UpgradePropertyViewElement.h"

namespace OrvikCore::Game {

// A text written after a designer's prefix.
class PrefixedTextElementUpv : public UpgradePropertyViewElement {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    PrefixedTextElementUpv() = default;
    std::string _prefix;
    Eng::Ref<Eng::Text> _text;
};

// The config's caption followed by a suffix.
class CaptionElementUpv : public UpgradePropertyViewElement {
public:
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Text> _text;
    std::string _suffix;
};

class DescriptionElementUpv : public UpgradePropertyViewElement {
public:
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Text> _text;
};

class IconElementUpv : public UpgradePropertyViewElement {
public:
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Image> _image;
};

// The prefix and the level.
class LevelElementUpv : public PrefixedTextElementUpv {
public:
    void Validate(bool animate) override;
};

// The prefix and the value.
class ValueElementUpv : public PrefixedTextElementUpv {
public:
    void Validate(bool animate) override;
};

// The prefix and the value's unit; the text is hidden while there is no unit.
class ValueMeasuringUnitElementUpv : public PrefixedTextElementUpv {
public:
    void Validate(bool animate) override;
};

}  // namespace OrvikCore::Game
