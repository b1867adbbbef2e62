/*
 * Holds a unit row's counters, where a setter stores its value unchecked and dispatches the change
 * at once. Updating two counters therefore makes two dispatches, and at the first one the record
 * still holds the other's old value.
 */
#include "idle_arcade/saves/UnitBuyableAndInteractSaveData.h"

namespace OrvikSDK::Modules::IdleArcade {

void UnitBuyableAndInteractInternalSaveData::openAmount(int value) {
    _openAmount = value;
    DispatchChange();
}

void UnitBuyableAndInteractInternalSaveData::rvBoughtAmount(int value) {
    _rvBoughtAmount = value;
    DispatchChange();
}

void UnitBuyableAndInteractInternalSaveData::payed(int value) {
    _payed = value;
    DispatchChange();
}

void UnitBuyableAndInteractInternalSaveData::SaveFields(Eng::SaveFieldVisitor& f) {
    f.Field("_openAmount", _openAmount);
    f.Field("_rvBoughtAmount", _rvBoughtAmount);
    f.Field("_payed", _payed);
}

}  // namespace OrvikSDK::Modules::IdleArcade
