#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game_framework/upgrades/UpgradePropertyViewElement.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class UpgradePropertyModel;
class UpgradesDialog;

// One row of the upgrades dialog: the elements on its object and children show its model, and
// are refreshed at every change of the model (the model outlives the row).
class UpgradePropertyView : public Eng::Behaviour {
public:
    UpgradesDialog* dialog() const { return _dialog.Get(); }
    UpgradePropertyModel* model() const { return _model; }
    // Every element on the row and its children, inactive ones included, in hierarchy order;
    // collected at the first use.
    const std::vector<Eng::Ref<UpgradePropertyViewElement>>& items();

    void Init(UpgradesDialog* dialog, UpgradePropertyModel* model);
    void Validate(bool animate);
    void OnUpgrade(std::uint32_t code);
    void OnLevelUp();

protected:
    void OnDestroy() override;

private:
    Eng::Ref<UpgradesDialog> _dialog;
    UpgradePropertyModel* _model = nullptr;
    std::optional<std::vector<Eng::Ref<UpgradePropertyViewElement>>> _items;
    OrvikSignals::CallbackHandle _onModel;
};

}  // namespace OrvikCore::Game
