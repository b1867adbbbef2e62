#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/views/ui/CoreUIView.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// One coloured sector of the roulette wheel, clickable only where its picture is opaque, with a
// marker that can be switched on.
class ColorRouletteSector : public CoreUIView {
public:
    // A click on the sector.
    OrvikSignals::TheSignal<> onClick;
    int index = 0;

    void SetColor(const Eng::Color& value);
    void SetMarker(bool value);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    Eng::Ref<Eng::Button> _btn;
    Eng::Ref<Eng::Image> _image;
    Eng::Ref<Eng::SceneObject> _marker;
};

}  // namespace OrvikCore::Game
