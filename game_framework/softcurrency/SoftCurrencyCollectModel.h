#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game_framework/models/CoreModel.h"
#include "game_framework/saves/SaveProperty.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng {
class ISaveStore;
}

namespace OrvikCore::Game {

// An amount of money: what has been earned (kept in the save file when the model has a save key)
// and, in split mode, what has been collected apart from it during the scene. Amounts are doubles
// holding whole numbers; every amount passed in is whole.
class SoftCurrencyCollectModel : public CoreModel {
public:
    // Change codes of onChange; Use dispatches 0.
    static constexpr std::uint32_t EarnCode = 1;
    static constexpr std::uint32_t CollectCode = 1;

    // The store is needed only by a model initialised with a save key.
    explicit SoftCurrencyCollectModel(std::shared_ptr<Eng::ISaveStore> store = nullptr);

    // Without a key the earned amount lives in memory only.
    void Initialize(double startAmount, std::string_view saveKey, bool splitEarnedAndCollected);

    // Earned money: at least 0; assigning it writes the save file at once (unless saving is off).
    double earned();
    void earned(double value);
    double collected();
    double collectedDuringLevel();
    double total();
    // collectedDuringLevel × multiplier, midpoints to the even neighbour.
    double collectedDuringLevelWithMultiplier();

    // Only for a model with a save key: while off, changes are kept but not written.
    bool allowToSave() const;
    void allowToSave(bool value);
    // Writes the earned amount now (after a stretch with saving off).
    void Save();

    void Earn(double amount, bool dispatchChangeImmediately);
    void Collect(double amount, bool dispatchChangeImmediately);
    // Takes up to `amount` (never below 0) and reports on onUse what was really taken. Callers
    // check the balance first.
    void Use(double amount);

    // Below 1 is refused with an error; `multiplier` itself is the unchecked setter.
    void SetMultiplier(float value);

    bool splitEarnedAndCollected() const { return _splitEarnedAndCollected; }

    // The actual decrease of every Use.
    OrvikSignals::TheSignalDouble onUse;
    float multiplier = 1.0f;

private:
    std::shared_ptr<Eng::ISaveStore> _store;
    std::unique_ptr<TheSaveProperty<double>> _saveProperty;
    double _value = 0;
    double _collected = 0;
    double _collectedDuringLevel = 0;
    bool _splitEarnedAndCollected = false;
};

}  // namespace OrvikCore::Game
