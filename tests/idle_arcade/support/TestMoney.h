#pragma once

#include "engine/di/Context.h"
#include "engine/scene/Ref.h"
#include "game_framework/views/CoreView.h"

namespace OrvikSDK::Modules::IdleArcade {
class MoneyStorage;
}

namespace IdleArcadeTest {

// A station's money module as the game has one: it names its pile after its own object.
class TestMoneyStorageOwner : public OrvikCore::Game::CoreView {
public:
    OrvikSDK::Modules::IdleArcade::MoneyStorage* moneyStorage() const { return _moneyStorage.Get(); }
    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<OrvikSDK::Modules::IdleArcade::MoneyStorage> _moneyStorage;
};

// What a game's installer of a room under construction adds to the room's bindings: the free
// piles under the room and their controller.
class TestFreeMoneyStoragesInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace IdleArcadeTest
