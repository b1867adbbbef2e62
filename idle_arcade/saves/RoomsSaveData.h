#pragma once

#include "game_framework/saves/SaveData.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

// The rooms opened by purchase, by id, in the order they were opened. A fresh record has no list.
class RoomsInternalSaveData : public OrvikCore::Game::SaveData<RoomsInternalSaveData> {
public:
    static constexpr OrvikCore::Game::SaveStoreAlias saveStoreAlias{"RoomsSaveData"};

    bool IsRoomActive(const std::string& id) const;
    // An id already listed changes nothing: no write, no signal.
    void SetRoomActive(const std::string& id);
    // Empty when the record has no list.
    const std::vector<std::string>& active() const;

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    std::optional<std::vector<std::string>> _active;
};

class RoomsSaveData : public OrvikCore::Game::SavePropertyData<RoomsInternalSaveData> {
public:
    using InternalSaveData = RoomsInternalSaveData;
    using SavePropertyData::SavePropertyData;
    std::string_view key() const override { return "Rooms"; }
};

}  // namespace OrvikSDK::Modules::IdleArcade
