#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "signals_toolkit/tools/ToolkitEnums.h"

namespace OrvikCore::Game {

// Base of the components that place a camera for the screen: they refit every frame, after the
// frame's regular work, or every physics step, as _updateMethod selects (None: only on demand).
class CameraFitter : public Eng::Behaviour {
public:
    void UpdateSelf() { UpdateInternal(); }
    Tools::UpdateMethod updateMethod() const { return _updateMethod; }
    void SetUpdateMethod(Tools::UpdateMethod method) { _updateMethod = method; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    CameraFitter() = default;
    virtual void UpdateInternal() {}

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    Tools::UpdateMethod _updateMethod = Tools::UpdateMethod::None;
};

}  // namespace OrvikCore::Game
