#pragma once

#include "engine/di/Interfaces.h"
#include "game_framework/api/ISwitchableByState.h"
#include "game_framework/controllers/CoreController.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvikCore::Game {

// A controller with lists of the states that activate and deactivate it. It starts inactive;
// while denyMultipleCall is set, activating an active or deactivating an inactive one does nothing.
class ControllerSwitchableByState : public CoreController, public ISwitchableByState {
public:
    // Bound with its interfaces, it joins the scene state handler's list.
    using Interfaces = Eng::Di::Interfaces<ISwitchableByState>;

    int priority() const override { return _priority; }
    bool isActive() const override { return _isActive; }
    bool HasActivationState(const std::string& state) const override { return Has(_activationStates, state); }
    bool HasDeactivationState(const std::string& state) const override { return Has(_deactivationStates, state); }
    // A name the list already holds is skipped with a warning.
    void AddActivationStates(const std::vector<std::string>& states) override { Add(_activationStates, states); }
    void AddDeactivationStates(const std::vector<std::string>& states) override { Add(_deactivationStates, states); }
    void Activate() override;
    void Deactivate() override;

    int activateCount() const { return _activateCount; }
    int deactivateCount() const { return _deactivateCount; }
    bool denyMultipleCall() const { return _denyMultipleCall; }
    void SetDenyMultipleCall(bool value) { _denyMultipleCall = value; }

protected:
    ControllerSwitchableByState() = default;
    virtual void ActivateInternal() {}
    virtual void DeactivateInternal() {}
    void SetPriority(int value) { _priority = value; }
    void SetIsActive(bool value) { _isActive = value; }

private:
    using StateList = std::optional<std::vector<std::string>>;
    static bool Has(const StateList& list, const std::string& state);
    static void Add(StateList& list, const std::vector<std::string>& states);

    StateList _activationStates;
    StateList _deactivationStates;
    int _activateCount = 0;
    int _deactivateCount = 0;
    int _priority = 0;
    bool _isActive = false;
    bool _denyMultipleCall = true;
};

}  // namespace OrvikCore::Game
