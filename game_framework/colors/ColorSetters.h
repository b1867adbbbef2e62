#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game_framework/core/InjCoreBehaviour.h"

namespace Eng {
class ParticleSystem;
class Renderer;
}  // namespace Eng

namespace OrvikCore::Game {

// Recolours something from a palette.
class ColorSetter : public Eng::Component {
public:
    virtual void SetColor(const Eng::Color& color) = 0;
    // That entry of the palette; an index outside it is the caller's error (std::out_of_range).
    void SetColor(int index) { SetColor(_colors.at(static_cast<std::size_t>(index))); }

    const std::vector<Eng::Color>& colors() const { return _colors; }
    void Fields(Eng::FieldVisitor& v) override;

protected:
    ColorSetter() = default;
    std::vector<Eng::Color> _colors;
};

// Gives each listed renderer a property block holding only the colour, for one material slot,
// so the shared material and every other object using it keep their colour.
class MaterialPropertyBlockColorSetter : public ColorSetter {
public:
    using ColorSetter::SetColor;
    void SetColor(const Eng::Color& color) override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    std::vector<Eng::Ref<Eng::Renderer>> _renderers;
    int _materialIndex = 0;
    std::string _materialPropertyNameId;  // the shader colour property's name
};

// Sets the start colour of each listed effect and replays it with its children so the colour
// shows at once.
class ParticleSystemMainColorSetter : public ColorSetter {
public:
    using ColorSetter::SetColor;
    void SetColor(const Eng::Color& color) override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    std::vector<Eng::Ref<Eng::ParticleSystem>> _particleSystems;
};

// Recolours every colour setter on its object and below it (inactive ones too), each from its own
// palette.
class ColorSetterController : public InjCoreBehaviour {
public:
    // Found once, then kept.
    const std::vector<ColorSetter*>& setters();
    void SetColor(const Eng::Color& color);
    // Entry `index` of every setter's palette, remembered for later validations.
    void SetColor(int index);
    int colorIndex() const { return _colorIndex; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override { ValidateInternal(false); }
    void ValidateInternal(bool animate) override;

    int _colorIndex = 0;

private:
    std::vector<ColorSetter*> _settersCached;
    bool _settersFound = false;
};

}  // namespace OrvikCore::Game
