#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "game_framework/ui/layout/PivotStackLayout.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

// The button on a pivot stack that folds and unfolds it. The stack's children (those with a
// canvas group) can be pressed only while the stack shows spread out.
class PivotStackLayoutControl : public Eng::Behaviour {
public:
    void Validate(bool unfold);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Eng::Button* button();
    PivotStackLayout* layout();

    Eng::Ref<Eng::Button> _button;
    Eng::Ref<PivotStackLayout> _layout;
    OrvikSignals::CallbackHandle _onChange;
    int _clickListener = 0;
};

}  // namespace OrvikCore::Game
