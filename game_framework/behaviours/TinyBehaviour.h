#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/core/CoreBehaviour.h"
#include "signals_toolkit/tools/ToolkitEnums.h"

namespace OrvikCore::Game {

// Base of the small designer components.
class TinyBehaviour : public CoreBehaviour {
protected:
    TinyBehaviour() = default;
};

// A small component that updates itself in the pass the designer chose, on game time or, with
// _independentUpdate, on real time (so it keeps moving while the game is paused).
class TinyBehaviourUpdate : public TinyBehaviour {
public:
    Tools::UpdateMethod updateMethod() const { return _updateMethod; }
    void SetUpdateMethod(Tools::UpdateMethod method) { _updateMethod = method; }
    bool independentUpdate() const { return _independentUpdate; }
    void SetIndependentUpdate(bool value) { _independentUpdate = value; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    TinyBehaviourUpdate() = default;
    virtual void UpdateSelf(float dt) = 0;

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    Tools::UpdateMethod _updateMethod = Tools::UpdateMethod::None;
    bool _independentUpdate = false;

private:
    float FrameDelta() const;
};

// A small component that lays out its children whenever it is validated.
class TinyBehaviourArrange : public TinyBehaviour {
protected:
    TinyBehaviourArrange() = default;
    void ValidateInternal(bool animate) override = 0;
};

}  // namespace OrvikCore::Game
