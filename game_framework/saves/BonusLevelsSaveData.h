#pragma once

#include "game_framework/saves/SaveData.h"

#include <optional>
#include <vector>

namespace OrvikCore::Game {

// The bonus levels offered and passed, by index.
class BonusLevelsInternalSaveData : public SaveData<BonusLevelsInternalSaveData> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"BonusLevelsSaveData"};

    bool IsPrompted(int index) const;
    bool IsPassed(int index) const;
    // An index already listed changes nothing: no write, no signal.
    void SetPrompted(int index);
    void SetPassed(int index);

    void SaveFields(Eng::SaveFieldVisitor& f);

private:
    std::optional<std::vector<int>> _promptedIndexes;
    std::optional<std::vector<int>> _passedIndexes;
};

class BonusLevelsSaveData : public SavePropertyData<BonusLevelsInternalSaveData> {
public:
    using InternalSaveData = BonusLevelsInternalSaveData;
    using SavePropertyData::SavePropertyData;
    std::string_view key() const override { return "BonusLevels"; }
};

}  // namespace OrvikCore::Game
