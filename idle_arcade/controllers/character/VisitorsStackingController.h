#pragma once

#include <memory>
#include <vector>

#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng::Di {
class Container;
}

namespace OrvikSDK::Modules::IdleArcade {

class InteractorCharacterModel;
class VisitorCharacterModel;

// One stack of visitors a character carries, in stacking order. It takes a visitor when the
// visitor's item reports that this stack's character used it; the concrete stacks lay them
// somewhere on the character.
class VisitorsStackingController : public OrvikCore::Game::ControllerInternal<> {
public:
    // Raised after every change of the stacked visitors.
    OrvikSignals::TheSignal<> onChange;

    ~VisitorsStackingController() override;
    // Listens for the character's visitors and, when the scene drops all, for Misc.DropAll.
    void Construct() override;

    // The character of this context (made after the stack, so found on first use).
    InteractorCharacterModel* interactor();
    const std::vector<VisitorCharacterModel*>& visitors() const { return _visitors; }

    virtual bool CanStack(VisitorCharacterModel* visitor);
    // Nothing unless `interactorModel` is this stack's character; "Already in list" for a visitor
    // stacked here. Frees the visitor's waiting spot.
    void Stack(InteractorCharacterModel* interactorModel, VisitorCharacterModel* visitorModel);
    // Takes one visitor off (a desk takes it); the taker moves its view.
    void Remove(VisitorCharacterModel* visitorModel);
    // Gives every visitor back to its room, in stacking order, and empties the stack.
    void DropAll();

protected:
    VisitorsStackingController() = default;
    void Inject(Eng::Di::Injector& in) override;

    virtual void StackInternal(VisitorCharacterModel* visitor) = 0;
    virtual void RemoveInternal(VisitorCharacterModel* visitor) = 0;
    virtual void DropAllInternal() = 0;

    // The visitor leaves `visitors` without a trace of this stack, nothing else.
    void Forget(VisitorCharacterModel* visitor);
    bool Holds(const VisitorCharacterModel* visitor) const;

    std::vector<VisitorCharacterModel*> _visitors;
    std::vector<OrvikSignals::CallbackHandle> _subscriptions;
    // Delayed calls and tweens that outlive the stack find it gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);

private:
    Eng::Di::Container* _container = nullptr;
    InteractorCharacterModel* _interactor = nullptr;
};

}  // namespace OrvikSDK::Modules::IdleArcade
