/*
 * Keeps two lists of counts by unit index, lenient on reading and strict on writing. Both lists
 * share one pair of helpers: a read outside the list gives 0, while a write may replace an entry
 * or extend the list by one.
 */
#include "idle_arcade/saves/ProcessingUnitsSaveData.h"

#include <stdexcept>

namespace OrvikSDK::Modules::IdleArcade {

int ProcessingUnitsInternalSaveData::Get(const std::optional<std::vector<int>>& list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return 0;
    return (*list)[static_cast<std::size_t>(index)];
}

// With two entries stored, index 1 overwrites, index 2 appends and index 3 throws. On a missing
// list only index 0 is accepted.
void ProcessingUnitsInternalSaveData::Set(std::optional<std::vector<int>>& list, int index, int value) {
    if (!list) list.emplace();
    const int size = static_cast<int>(list->size());
    // Rows write their units in order; a gap would be a caller's fault.
    if (index < 0 || index > size) throw std::out_of_range("ProcessingUnitsSaveData: index " + std::to_string(index));
    if (index == size) list->push_back(value);
    else (*list)[static_cast<std::size_t>(index)] = value;
    DispatchChange();
}

void ProcessingUnitsInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) {
    f.Field("_visitorsAmount", _visitorsAmount);
    f.Field("_productsAmount", _productsAmount);
}

}  // namespace OrvikSDK::Modules::IdleArcade
