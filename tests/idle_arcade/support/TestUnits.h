#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Context.h"
#include "game_framework/balance/GameBalancePropertyConfig.h"
#include "idle_arcade/controllers/room/UnitBuyableAndInteractController.h"
#include "idle_arcade/views/rooms/RoomOpeningSpot.h"
#include "idle_arcade/views/units/BuyableUnitInteractItem.h"
#include "idle_arcade/views/units/BuyableUnits.h"
#include "idle_arcade/views/units/Unit.h"
#include "idle_arcade/views/units/UnitBuyableItemWithBuySpot.h"
#include "signals_toolkit/signals/ASignal.h"

// A row of desks as the game makes its rows: a unit kind, its list, its two items, its signals on
// the room hub and its row controller.
namespace IdleArcadeTest {

class TestDesk;

class TestDeskSignals {
public:
    class Interact : public OrvikSignals::ASignal<OrvikSDK::Modules::IdleArcade::InteractorCharacterModel*, TestDesk*> {};
    class StopInteraction : public OrvikSignals::ASignal<TestDesk*> {};
    class Buy : public OrvikSignals::ASignal<TestDesk*> {};
};

class TestDesk : public OrvikSDK::Modules::IdleArcade::UnitBuyableAndInteract {
public:
    int activations = 0;
    int uses = 0;

protected:
    void ActivateInternal() override { ++activations; }
};

class TestDesks : public OrvikSDK::Modules::IdleArcade::BuyableUnits<TestDesk> {
public:
    // The designer's switches, for tests of other rows.
    void Configure(bool hideWhenLocked, bool enableRvBuying, std::vector<int> rvNums, bool lastBuysViaRv) {
        _hideWhenLocked = hideWhenLocked;
        _enableRvBuying = enableRvBuying;
        _unitNumsBuyingViaRv = std::move(rvNums);
        _lastBuysViaRv = lastBuysViaRv;
    }
};

class TestDeskBuyableItem : public OrvikSDK::Modules::IdleArcade::UnitBuyableItemWithBuySpot<TestDesk>,
                            public Eng::Di::IInjectable {
protected:
    void Inject(Eng::Di::Injector& in) override;
    OrvikSignals::ASignal<TestDesk*>* onBuySignal() override;

private:
    OrvikSignals::SignalHub* _hub = nullptr;
};

class TestDeskInteractItem : public OrvikSDK::Modules::IdleArcade::BuyableUnitInteractItem<TestDesk> {
protected:
    void Inject(Eng::Di::Injector& in) override;
    OrvikSignals::ASignal<OrvikSDK::Modules::IdleArcade::InteractorCharacterModel*, TestDesk*>* onInteractSignal() override;
    OrvikSignals::ASignal<TestDesk*>* onStopInteractionSignal() override;

private:
    OrvikSignals::SignalHub* _hub = nullptr;
};

// Desks cost 100 at level 1 and 100 more at every level; using a bought desk counts a use.
class TestDesksController : public OrvikSDK::Modules::IdleArcade::UnitBuyableAndInteractController<TestDesk, TestDesks> {
public:
    static constexpr const char* kSaveKey = "TestDesks";

    int vfxPlayed = 0;

    void Construct() override;
    std::string saveKey() const override { return kSaveKey; }
    const OrvikCore::Game::GameBalancePropertyConfig& priceConfig() const override { return _price; }

protected:
    void InteractBought(OrvikSDK::Modules::IdleArcade::InteractorCharacterModel*, TestDesk* unit) override { ++unit->uses; }
    void PlayBuyVfx(TestDesk*) override { ++vfxPlayed; }

private:
    OrvikCore::Game::GameBalancePropertyConfig _price{
        .start = 100, .step = 100, .formula = OrvikCore::Game::GameBalanceFormula::Plus, .measuringUnit = {}};
};

// Opens the room's opening spot while the saved switch "TestOpeningCondition" is on (the
// installer's value by default); SetMet changes it as a game event would.
class TestConditionRosProvider : public OrvikSDK::Modules::IdleArcade::ConditionRosProvider {
public:
    static constexpr const char* kSaveKey = "TestOpeningCondition";

    explicit TestConditionRosProvider(bool metByDefault) : _metByDefault(metByDefault) {}
    void Construct() override;
    bool IsConditionMet() override;
    void SetMet(bool value);

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    bool _metByDefault;
    std::shared_ptr<Eng::ISaveStore> _store;
    std::unique_ptr<OrvikCore::Game::TheSaveProperty<bool>> _met;
};

// What a room of the test level adds to its context: a desk row, an opening condition.
class TestRoomInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    bool _desks = false;
    bool _openingCondition = false;
    bool _openingConditionMet = true;
};

}  // namespace IdleArcadeTest
