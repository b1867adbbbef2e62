/*
 * Keeps two independent index lists, prompted and passed, each created by its first addition. The
 * setters go through AddOnce and dispatch a change only when the list grew.
 */
#include "game_framework/saves/BonusLevelsSaveData.h"

#include <algorithm>

namespace OrvikCore::Game {
namespace {

// A list that was never created holds no index, so the answer is false.
bool Lists(const std::optional<std::vector<int>>& list, int index) {
    return list && std::find(list->begin(), list->end(), index) != list->end();
}

// False when the index was listed already.
bool AddOnce(std::optional<std::vector<int>>& list, int index) {
    if (!list) list.emplace();
    // Keeps indexes unique and in order of addition: adding 3, 5 and 3 leaves {3, 5}, and the
    // third call returns false.
    if (std::find(list->begin(), list->end(), index) != list->end()) return false;
    list->push_back(index);
    return true;
}

}  // namespace

bool BonusLevelsInternalSaveData::IsPrompted(int index) const { return Lists(_promptedIndexes, index); }
bool BonusLevelsInternalSaveData::IsPassed(int index) const { return Lists(_passedIndexes, index); }

void BonusLevelsInternalSaveData::SetPrompted(int index) {
    if (AddOnce(_promptedIndexes, index)) DispatchChange();
}

void BonusLevelsInternalSaveData::SetPassed(int index) {
    if (AddOnce(_passedIndexes, index)) DispatchChange();
}

void BonusLevelsInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) {
    f.Field("_promptedIndexes", _promptedIndexes);
    f.Field("_passedIndexes", _passedIndexes);
}

}  // namespace OrvikCore::Game
