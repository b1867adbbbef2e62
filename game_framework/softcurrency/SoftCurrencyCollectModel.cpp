/*
 * Holds one balance, either in a save property or in a plain member, and routes all access through
 * the earned() pair. In split mode Collect adds to a separate in-memory amount; otherwise it is
 * the same as Earn. Initialize picks both modes and comes before other use.
 */
#include "game_framework/softcurrency/SoftCurrencyCollectModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/services/SaveStore.h"

namespace OrvikCore::Game {

SoftCurrencyCollectModel::SoftCurrencyCollectModel(std::shared_ptr<Eng::ISaveStore> store) : _store(std::move(store)) {}

void SoftCurrencyCollectModel::Initialize(double startAmount, std::string_view saveKey, bool splitEarnedAndCollected) {
    if (saveKey.empty()) {
        _value = startAmount;
        _saveProperty.reset();
    } else {
        if (!_store) throw std::logic_error("A money model with a save key needs a save store.");
        // startAmount is handed over as the property's default value.
        _saveProperty = std::make_unique<TheSaveProperty<double>>(_store, std::string(saveKey), startAmount);
    }
    _splitEarnedAndCollected = splitEarnedAndCollected;
}

double SoftCurrencyCollectModel::earned() { return _saveProperty ? _saveProperty->value() : _value; }

void SoftCurrencyCollectModel::earned(double value) {
    // The balance is floored here, so Earn and Use need no check of their own.
    value = std::max(value, 0.0);
    if (_saveProperty) _saveProperty->value(value);
    else _value = value;
}

double SoftCurrencyCollectModel::collected() { return _splitEarnedAndCollected ? _collected : earned(); }

double SoftCurrencyCollectModel::collectedDuringLevel() {
    return _splitEarnedAndCollected ? _collectedDuringLevel : earned();
}

double SoftCurrencyCollectModel::total() { return _splitEarnedAndCollected ? earned() + _collected : earned(); }

double SoftCurrencyCollectModel::collectedDuringLevelWithMultiplier() {
    // Collecting 5 with multiplier 1.5 gives 7.5, rounded to 8; collecting 3 gives 4.5, rounded to
    // 4.
    return Eng::RoundHalfToEven(collectedDuringLevel() * static_cast<double>(multiplier));
}

bool SoftCurrencyCollectModel::allowToSave() const { return _saveProperty && _saveProperty->allowToSave; }

void SoftCurrencyCollectModel::allowToSave(bool value) {
    if (_saveProperty) _saveProperty->allowToSave = value;
}

void SoftCurrencyCollectModel::Save() {
    if (_saveProperty) _saveProperty->Save();
}

// Passing false changes the balance without telling onChange listeners.
void SoftCurrencyCollectModel::Earn(double amount, bool dispatchChangeImmediately) {
    earned(earned() + amount);
    if (dispatchChangeImmediately) DispatchChange(EarnCode);
}

void SoftCurrencyCollectModel::Collect(double amount, bool dispatchChangeImmediately) {
    if (!_splitEarnedAndCollected) {
        Earn(amount, dispatchChangeImmediately);
        return;
    }
    _collected += amount;
    _collectedDuringLevel = _collected;
    if (dispatchChangeImmediately) DispatchChange(CollectCode);
}

void SoftCurrencyCollectModel::Use(double amount) {
    const double before = earned();
    // The balance changes before onUse fires, so its listeners read the money left. With 30
    // earned, Use(50) leaves 0 and reports 30, the difference after the floor. In split mode the
    // collected amount is untouched.
    earned(before - amount);
    onUse.Dispatch(before - earned());
    DispatchChange(0);
}

void SoftCurrencyCollectModel::SetMultiplier(float value) {
    if (value < 1.0f) {
        Eng::Debug::LogError("Multiplier can't be less 1.");
        return;
    }
    multiplier = value;
}

}  // namespace OrvikCore::Game
