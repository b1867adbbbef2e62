#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/upgrades/UpgradePropertyViewElement.h"

namespace OrvikCore::Game {

// Base of the elements that mark a locked upgrade.
class LockedElementUpv : public UpgradePropertyViewElement {
public:
    void Validate(bool animate) override { (void)animate; }

protected:
    LockedElementUpv() = default;
};

// While locked the image takes the locked material. UI images draw with their colour only, so
// the material's main colour tints the image's own colour.
class LockedMaterialSwitchElementUpv : public LockedElementUpv {
public:
    void InitInternal() override;
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Image> _image;
    std::shared_ptr<Eng::Material> _lockedMat;
    Eng::Color _defaultColor = Eng::Color::white;
};

// While locked the text takes the locked colour.
class LockedTextColorSwitchElementUpv : public LockedElementUpv {
public:
    void InitInternal() override;
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Text> _text;
    Eng::Color _lockedColor = Eng::Color::white;
    Eng::Color _defaultColor = Eng::Color::white;
};

}  // namespace OrvikCore::Game
