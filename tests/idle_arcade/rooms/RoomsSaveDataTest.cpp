/*
 * Checks the record of opened rooms through real save stores on a temporary directory, both as
 * read back by a store and as JSON in the file. Changes go into the record, a flush writes them
 * out, and a new store on the same directory then stands for the next run.
 */
#include "idle_arcade/saves/RoomsSaveData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/SaveStore.h"
#include "tests/support/TestSupport.h"

namespace {

using OrvikSDK::Modules::IdleArcade::RoomsSaveData;

class RoomsSaveDataTest : public ::testing::Test {
protected:
    std::shared_ptr<Eng::SaveStore> NewStore() {
        stores.push_back(std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{dir.path()}));
        return stores.back();
    }
    nlohmann::json File() const {
        // Every store made so far is flushed, since each may hold changes not yet on disk.
        for (const auto& store : stores) store->Flush();
        std::ifstream in(dir.path() / "SaveFile.json");
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }

    TestSupport::TempDir dir;
    std::vector<std::shared_ptr<Eng::SaveStore>> stores;
};

TEST_F(RoomsSaveDataTest, OpenedRoomsAreWrittenUnderRoomsInOpeningOrderOnceEach) {
    RoomsSaveData rooms(NewStore());
    const auto record = rooms.value();
    EXPECT_TRUE(record->active().empty()) << "a fresh record has no list";
    EXPECT_FALSE(record->IsRoomActive("Dogs"));
    // Three calls follow but only two add a room, so the count ends at 2.
    int changes = 0;
    rooms.onChange.On([&](const auto&) { ++changes; });

    record->SetRoomActive("Dogs");
    record->SetRoomActive("Detectives");
    record->SetRoomActive("Dogs");  // already listed: neither written nor announced again
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(record->IsRoomActive("Dogs"));
    EXPECT_EQ(File()["Rooms"], (nlohmann::json{{"__type", "[A]RoomsSaveData"},
                                               {"value", {{"_active", {"Dogs", "Detectives"}}}}}));

    // This store can read both rooms because File() above has flushed the first one.
    RoomsSaveData reopened(NewStore());
    EXPECT_EQ(reopened.value()->active(), (std::vector<std::string>{"Dogs", "Detectives"}));
}

TEST_F(RoomsSaveDataTest, ARecordWithoutItsListReadsAsNoRoomOpen) {
    // The file has to be in place before the store that reads it is made.
    std::ofstream(dir.path() / "SaveFile.json") << R"({"Rooms": {"__type": "[A]RoomsSaveData", "value": {}}})";
    RoomsSaveData rooms(NewStore());
    EXPECT_TRUE(rooms.value()->active().empty());
    rooms.value()->SetRoomActive("Dogs");
    EXPECT_EQ(File()["Rooms"]["value"]["_active"], nlohmann::json({"Dogs"}));
}

}  // namespace
