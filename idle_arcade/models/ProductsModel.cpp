/*
 * Keeps product amounts in memory and mirrors each change into the save record. The constructor
 * fills the map from the settings; after that Find stands before reads and writes, so an id
 * outside the map is logged and nothing is stored. Add and Use go through SetAmount, which does
 * the clamping, saving and announcing for both.
 */
#include "idle_arcade/models/ProductsModel.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "idle_arcade/settings/ProductsSettings.h"

namespace OrvikSDK::Modules::IdleArcade {

ProductsModel::ProductsModel(std::shared_ptr<Eng::ISaveStore> store) : _saveData(std::move(store), "Products") {
    const std::shared_ptr<ProductsInternalSaveData> record = _saveData.value();
    // Stored amounts are taken as they are; the next change clamps them.
    for (const std::shared_ptr<ProductDataConfig>& config : settings().dataConfigs) {
        if (!config) continue;
        // An infinite kind gets the marker -1, whatever the record holds for it.
        _productsAmount[config->id] = config->infinite ? kInfinite : record->GetAmount(config->id);
    }
}

ProductsSettings& ProductsModel::settings() const { return ProductsSettings::def(); }

// The pointer leads into the map itself, so it shows later writes to the same entry.
const int* ProductsModel::Find(const std::string& id) const {
    const auto it = _productsAmount.find(id);
    if (it != _productsAmount.end()) return &it->second;
    Eng::Debug::LogError("No item with id " + id);
    return nullptr;
}

int ProductsModel::GetAmount(const std::string& id) const {
    const int* amount = Find(id);
    return amount ? *amount : 0;
}

void ProductsModel::SetAmount(const std::string& id, int amount) {
    const int* current = Find(id);
    // Without this exit, adding 3 to an infinite kind would store -1 + 3 = 2 and make it limited.
    if (!current || *current == kInfinite) return;
    // With a maximum of 10, adding 5 to 8 stores 10, and using one of 0 stores 0.
    const int value = Eng::Mathf::Clamp(amount, 0, _maxAmount);
    // The map changes before the record does, so a listener woken by either dispatch reads the new
    // amount.
    _productsAmount[id] = value;
    _saveData.value()->SetAmount(id, value);
    DispatchChange();
}

void ProductsModel::Add(const std::string& id, int amount) {
    if (const int* current = Find(id)) SetAmount(id, *current + amount);
}

void ProductsModel::Use(const std::string& id) {
    if (const int* current = Find(id)) SetAmount(id, *current - 1);
}

bool ProductsModel::IsMaxAmount(const std::string& id) const {
    const int* current = Find(id);
    if (!current) return false;
    return *current == kInfinite || *current == _maxAmount;
}

}  // namespace OrvikSDK::Modules::IdleArcade
