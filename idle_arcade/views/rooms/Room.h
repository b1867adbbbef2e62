#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelItem.h"
#include "idle_arcade/configs/RoomDataConfig.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <memory>
#include <string>

namespace OrvikSDK::Modules::IdleArcade {

// One room of the level, and the level's stage while it is the most advanced open room. It starts
// closed; opened, it is active at once and ready when its drop-in has ended. Its hub is its own
// room hub.
class Room : public OrvikCore::Game::LevelItem, public OrvikCore::Game::ILevelStage {
public:
    static constexpr float kDropHeight = 10;
    static constexpr float kDropDuration = 1;

    // Raised when the room opens, before its drop-in.
    OrvikSignals::TheSignal<> onActivate;

    // Opens the room: without animation it is ready at once; with it, it drops in from above onto
    // where it stands and is ready when it lands. An open room ignores the call.
    void Activate(bool animate);

    std::string id() const override { return _dataConfig ? _dataConfig->id : std::string(); }
    bool isActive() const { return _isActive; }
    bool isReady() const { return _isReady; }
    Eng::Collider* insideSensor() const { return _insideSensor.Get(); }
    const RoomDataConfig* dataConfig() const { return _dataConfig.get(); }
    bool saveAsLastRoom() const { return _saveAsLastRoom; }

    void Fields(Eng::FieldVisitor& v) override;

private:
    void SetReady();

    Eng::Ref<Eng::Collider> _insideSensor;
    std::shared_ptr<RoomDataConfig> _dataConfig;
    bool _saveAsLastRoom = true;
    bool _isActive = false;
    bool _isReady = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
