#pragma once

#include <cstdint>
#include <memory>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game_framework/models/CoreModel.h"
#include "idle_arcade/api/IProductAcceptor.h"

namespace Eng {
class RoutineHost;
}

namespace OrvikSDK::Modules::IdleArcade {

class ProductOrderModel;
class VisitorCharacterView;
class VisitorCollection;
class VisitorWaitSpot;
class VisitorsStackingController;

// One visitor of a room: its view, the spot it claimed, its order, the stack carrying it, and the
// one routine that drives it now. Owned by its room's collection.
class VisitorCharacterModel : public OrvikCore::Game::CoreModel,
                              public IProductAcceptor,
                              public std::enable_shared_from_this<VisitorCharacterModel> {
public:
    VisitorCharacterModel(VisitorCharacterView* view, VisitorCollection* collection);

    // Reads null once the view is destroyed.
    Eng::Ref<VisitorCharacterView> view;
    VisitorCollection* collection = nullptr;
    Eng::Ref<VisitorWaitSpot> waitSpot;
    std::shared_ptr<ProductOrderModel> productOrder;
    VisitorsStackingController* stackingController = nullptr;

    // The routine driving the visitor, empty when none is stored.
    Eng::RoutineHandle activeRoutine() const { return _activeRoutine; }
    // Stores a routine; refused with an error while another is stored. An empty handle clears.
    void activeRoutine(Eng::RoutineHandle routine);
    // Whether a routine is stored, or is being started to be stored (it runs up to its first wait
    // before its handle is known).
    bool hasActiveRoutine() const { return !_activeRoutine.IsEmpty() || _starting != 0; }
    // Starts the routine on the host and stores it as the active one; refused with the same error
    // while another is stored. A routine that ends (or clears itself) before its first wait leaves
    // nothing stored.
    Eng::RoutineHandle StartActiveRoutine(Eng::RoutineHost& host, Eng::Routine routine);
    // Stops the stored routine, on whatever host it runs, and clears it.
    void StopActiveRoutine();

    // Frees the claimed waiting spot when it still names this visitor, and forgets it.
    void ReleaseWaitSpot();
    // Frees what the visitor holds; refused with an error while a routine is stored.
    void Clean();

private:
    void LogRefused() const;

    Eng::RoutineHandle _activeRoutine;
    std::uint64_t _starting = 0;  // the ticket of the start in progress, 0 when none
    std::uint64_t _tickets = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
