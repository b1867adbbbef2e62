/*
 * Stores product amounts in a map that comes into being with the first write. Before that, and for
 * an unknown id, a read gives 0, so a caller can't tell an absent amount from a zero one.
 */
#include "idle_arcade/saves/ProductsSaveData.h"

namespace OrvikSDK::Modules::IdleArcade {

void ProductsInternalSaveData::SetAmount(const std::string& id, int value) {
    if (!_amount) _amount.emplace();
    (*_amount)[id] = value;
    DispatchChange();
}

int ProductsInternalSaveData::GetAmount(const std::string& id) const {
    if (!_amount) return 0;
    const auto it = _amount->find(id);
    return it == _amount->end() ? 0 : it->second;
}

void ProductsInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) { f.Field("_amount", _amount); }

}  // namespace OrvikSDK::Modules::IdleArcade
