#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/di/Kernel.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/LevelItem.h"
#include "game_framework/saves/SaveProperty.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace Eng {
class ISaveStore;
}

namespace OrvikCore::Game {
class BoundsMBArrangeChildren;
class IHapticService;
class SoftCurrencyConsumer;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

// A saved pile of pooled bills that a station earns into and the player collects by walking over
// it. The saved sum follows the bills: written after every Add, and 0.25 s after the last pick,
// when the pile closes up; a pick still waiting for that is written when the pile goes with its
// scene or the program, so it is neither lost nor paid twice.
class MoneyStorage : public OrvikCore::Game::LevelItem, public Eng::Di::IInitializable {
public:
    static constexpr const char* kSaveKeySuffix = "MoneyStorage";
    static constexpr float kArrangeCooldown = 0.25f;
    static constexpr float kArrangeDuration = 0.2f;
    static constexpr float kScaleInDuration = 0.5f;
    // The scale-in of a bill waits this long per unit of money laid before it.
    static constexpr float kScaleInDelayPerMoney = 0.1f;
    static constexpr int kMaxRestoredBills = 50;

    OrvikCore::Game::SoftCurrencyView::Pool* pool3D = nullptr;
    Eng::Di::Optional<OrvikCore::Game::IHapticService> haptic;

    // The pile's sum is saved under saveKey + "MoneyStorage", by default the start amount. Owners
    // call it while they are injected, before the pile initialises.
    void SetSaveKey(const std::string& saveKey);
    // None until a save key is set; the pile then keeps its money in memory only.
    OrvikCore::Game::TheSaveProperty<int>* capacitySaveProperty();

    // Subscribes to picks and, when the pile restores itself, lays out its saved sum.
    void Initialize() override;
    // Lays out the saved sum in at most 50 bills. A pile restores once: a second call (a free pile
    // that also restores itself) would hold its money twice.
    void Restore();
    // `amount` in bills of `capacityPerOne` (-1: the pile's default), the last one carrying what
    // is left; animated, they pop in one after another.
    void Add(int amount, bool animate, int capacityPerOne);
    // Closes the pile up 0.25 s from now, then saves what it holds.
    void Arrange();

    // The money of the bills the pile holds now.
    int amount() const;
    const std::vector<Eng::Ref<OrvikCore::Game::SoftCurrencyView>>& bills() const { return _scViews; }
    bool arrangeRequested() const { return _requestArrange; }
    bool autoRestore() const { return _autoRestore; }
    int startAmount() const { return _startAmount; }
    OrvikCore::Game::BoundsMBArrangeChildren* arrangeContainer() const { return _arrangeChildrenContainer.Get(); }

    void Construct() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnPick(OrvikCore::Game::SoftCurrencyView* view, OrvikCore::Game::SoftCurrencyConsumer* consumer);
    void SaveAmount();

    Eng::Ref<OrvikCore::Game::BoundsMBArrangeChildren> _arrangeChildrenContainer;
    int _defaultCapacity = 1;
    int _startAmount = 0;
    bool _autoRestore = true;

    std::shared_ptr<Eng::ISaveStore>* _store = nullptr;
    Eng::Di::Kernel* _kernel = nullptr;
    std::string _saveKey;
    std::unique_ptr<OrvikCore::Game::TheSaveProperty<int>> _capacitySaveProperty;
    std::vector<Eng::Ref<OrvikCore::Game::SoftCurrencyView>> _scViews;
    bool _requestArrange = false;
    float _requestArrangeCooldown = 0;
    bool _restored = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
