#pragma once

#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;
class VisitorsStackingController;

// Every visitor stack of one character, seen as one.
class VisitorsStackingsCollection : public OrvikCore::Game::ControllerInternal<> {
public:
    // Every stack bound in the character's context (none when the character stacks no visitors).
    std::vector<VisitorsStackingController*> stackingControllers;
    // Raised whenever one of the stacks changes.
    OrvikSignals::TheSignal<> onChange;

    ~VisitorsStackingsCollection() override;
    void Construct() override;

    // The visitors on all stacks.
    int visitorsCount() const;
    // The visitor stacked last on the first stack: the one a desk takes first. None when that
    // stack is empty or the character has none.
    VisitorCharacterModel* GetLast() const;
    // Every stack drops its visitors.
    void DropAll();

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    std::vector<OrvikSignals::CallbackHandle> _stackChanges;
};

}  // namespace OrvikSDK::Modules::IdleArcade
