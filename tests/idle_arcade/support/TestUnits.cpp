/*
 * Wires a row of desks to the signals of its room hub and gives a room its optional parts. The
 * items hand out the hub's Buy, Interact and StopInteraction signals, and the row controller
 * listens to the same signals, so the two sides meet only on the hub. The installer's flags decide
 * whether a room gets the row, the opening condition, both or neither.
 */
#include "tests/idle_arcade/support/TestUnits.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace IdleArcadeTest {

ENG_REGISTER_TYPE(TestDesk);
ENG_REGISTER_TYPE(TestDesks);
ENG_REGISTER_TYPE(TestDeskBuyableItem);
ENG_REGISTER_TYPE(TestDeskInteractItem);
ENG_REGISTER_TYPE(TestRoomInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;
using OrvikSDK::Modules::IdleArcade::InteractorCharacterModel;

void TestDeskBuyableItem::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(_hub);
}

OrvikSignals::ASignal<TestDesk*>* TestDeskBuyableItem::onBuySignal() { return _hub->Get<TestDeskSignals::Buy>(); }

void TestDeskInteractItem::Inject(Eng::Di::Injector& in) {
    BuyableUnitInteractItem::Inject(in);
    in(_hub);
}

OrvikSignals::ASignal<InteractorCharacterModel*, TestDesk*>* TestDeskInteractItem::onInteractSignal() {
    return _hub->Get<TestDeskSignals::Interact>();
}

OrvikSignals::ASignal<TestDesk*>* TestDeskInteractItem::onStopInteractionSignal() {
    return _hub->Get<TestDeskSignals::StopInteraction>();
}

void TestDesksController::Construct() {
    UnitBuyableAndInteractController::Construct();
    hub->Get<TestDeskSignals::Interact>()->On(
        [this](InteractorCharacterModel* who, TestDesk* desk) { OnInteract(who, desk); });
    hub->Get<TestDeskSignals::StopInteraction>()->On([this](TestDesk* desk) { OnStopInteraction(desk); });
    // The false marks a purchase with money; a rewarded one passes true.
    hub->Get<TestDeskSignals::Buy>()->On([this](TestDesk* desk) { OnBuy(desk, false); });
    // Comes after the base's Construct and the subscriptions, so the row is already listening when
    // its state is first worked out.
    ValidateOpenAmount();
}

void TestConditionRosProvider::Inject(Eng::Di::Injector& in) {
    ConditionRosProvider::Inject(in);
    in(_store);
}

void TestConditionRosProvider::Construct() {
    ConditionRosProvider::Construct();
    // Built here and not in the constructor because the store arrives only with Inject. The
    // default counts until a value has been saved.
    _met = std::make_unique<OrvikCore::Game::TheSaveProperty<bool>>(_store, kSaveKey, _metByDefault);
}

bool TestConditionRosProvider::IsConditionMet() { return _met->value(); }

void TestConditionRosProvider::SetMet(bool value) {
    _met->value(value);
    // Dispatched after the value is set, so a listener that calls IsConditionMet reads the new
    // one.
    onChange.Dispatch();
}

void TestRoomInstaller::Fields(Eng::FieldVisitor& v) {
    MonoInstaller::Fields(v);
    v.Field("_desks", _desks);
    v.Field("_openingCondition", _openingCondition);
    v.Field("_openingConditionMet", _openingConditionMet);
}

void TestRoomInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    if (_desks) {
        c.Bind<TestDesks>().FromComponentInHierarchy(true).AsSingle();
        ContainerExtensions::BindDefault<TestDesksController>(c);
    }
    if (_openingCondition)
        c.Bind<OrvikSDK::Modules::IdleArcade::ConditionRosProvider, TestConditionRosProvider>()
            .To<TestConditionRosProvider>()
            .WithArguments(_openingConditionMet)
            .AsSingle()
            .NonLazy();
}

}  // namespace IdleArcadeTest
