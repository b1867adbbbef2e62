#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "game_framework/models/CoreModel.h"
#include "idle_arcade/saves/ProductsSaveData.h"

namespace OrvikSDK::Modules::IdleArcade {

class ProductsSettings;

// The live amount of every product kind of the settings: -1 for an infinite kind, else 0 up to
// maxAmount, saved in the "Products" record at every change.
class ProductsModel : public OrvikCore::Game::CoreModel {
public:
    static constexpr int kInfinite = -1;

    explicit ProductsModel(std::shared_ptr<Eng::ISaveStore> store);

    int GetAmount(const std::string& id) const;
    // Clamped to [0, maxAmount], written and announced; an infinite kind never changes.
    void SetAmount(const std::string& id, int amount);
    void Add(const std::string& id, int amount);
    void Use(const std::string& id);
    // True for an infinite kind.
    bool IsMaxAmount(const std::string& id) const;

    int maxAmount() const { return _maxAmount; }
    void maxAmount(int value) { _maxAmount = value; }
    ProductsSettings& settings() const;
    ProductsSaveData& saveData() { return _saveData; }

private:
    // The live amount's entry; none, with the error logged, for a kind the model does not hold.
    const int* Find(const std::string& id) const;

    std::unordered_map<std::string, int> _productsAmount;
    ProductsSaveData _saveData;
    int _maxAmount = 10;
};

}  // namespace OrvikSDK::Modules::IdleArcade
