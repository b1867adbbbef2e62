#pragma once

#include "engine/di/Inject.h"
#include "engine/math/Vector3.h"
#include "game_framework/core/CoreBehaviour.h"
#include "idle_arcade/configs/RoomDataConfig.h"

#include <memory>
#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class RoomsInternalSaveData;

// A piece of decoration outside or between rooms, shown only while every one of its conditions on
// the rooms holds; it drops in when it appears and slides away when it goes.
class RoomAroundDecorValidator : public OrvikCore::Game::CoreBehaviour, public Eng::Di::IInjectable {
public:
    enum class Condition { None = 0, WhenRoomActive = 1, WhenRoomNotActive = 2 };

    struct Data {
        std::shared_ptr<RoomDataConfig> roomConfig;
        Condition allowActivateCondition = Condition::None;
        void Fields(Eng::FieldVisitor& v);
    };

    static constexpr float kDropHeight = 10;
    static constexpr float kShowDuration = 1;
    static constexpr float kHideDuration = 0.6f;

    bool isActive() const { return _isActive; }

    // A room counts as open when the record lists it or it is open at start. Nothing while the
    // component is disabled.
    void Validate(const RoomsInternalSaveData& saveData, bool animate);

    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    bool Holds(const Data& condition, const RoomsInternalSaveData& saveData) const;

    std::vector<Data> _conditions;
    Eng::Vector3 _deactivatePosition;
    Eng::Vector3 _originPosition;
    bool _isActive = false;
};

ENG_ENUM_NAMES(RoomAroundDecorValidator::Condition, None, WhenRoomActive, WhenRoomNotActive)

}  // namespace OrvikSDK::Modules::IdleArcade
