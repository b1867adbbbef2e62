#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/services/SaveStore.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/ads/AdsHooks.h"
#include "game_framework/balance/GameBalancePropertyConfig.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "game_framework/upgrades/UpgradesController.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"
#include "idle_arcade/controllers/scene/PathGraphValidateController.h"
#include "idle_arcade/saves/UnitBuyableAndInteractSaveData.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/signals/IAStr.h"
#include "idle_arcade/ui/RvOpenTileDialog.h"
#include "idle_arcade/views/buying/BuyableItem.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/interact/InteractItem.h"
#include "idle_arcade/views/rooms/Room.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikSDK::Modules::IdleArcade {

class InteractorCharacterModel;

// One row of units of a room: which units are bought, which one is offered for money, which are
// offered for a rewarded video, and what standing on them does. The first `_openAmount` units of
// the money part are bought, the next is open with its saved partial payment, the rest wait
// locked (or hidden). A row of the game names its save key and price curve and plays its own
// purchase effect; what using a bought unit does is its own too.
template <class TUnit, class TUnitList>
class UnitBuyableAndInteractController : public OrvikCore::Game::ControllerInternal<> {
public:
    static constexpr float kStepToBuyPointDelay = 0.1f;
    static constexpr float kValidateDelay = 0.1f;
    static constexpr float kStepToBuyPointDuration = 0.5f;
    static constexpr float kRvInteractTimeout = 1;
    static constexpr float kVisualGrowDelay = 0.2f;
    static constexpr float kVisualGrowDuration = 0.5f;
    static constexpr float kOfferHideDelay = 0.1f;

    GraduallyPayingController* graduallyPayingController = nullptr;
    // The room's visitors, for rows whose units serve them; none in a room without visitors.
    Eng::Di::Optional<VisitorCollection> visitorCollection;
    PathGraphValidateController* pathGraphValidateController = nullptr;
    Eng::Di::Optional<OrvikCore::Game::UpgradesController> upgradesController;
    InteractorCharactersCollection* interactorCharactersCollection = nullptr;
    TUnitList* units = nullptr;
    OrvikCore::Game::UIWindowFactory* windowFactory = nullptr;
    Eng::Di::Optional<OrvikCore::Game::IRvAnalytics> rvAnalytics;
    Eng::Di::Optional<Room> room;

    std::unique_ptr<UnitBuyableAndInteractSaveData> saveData;
    // Local to the row: a unit's purchase has played its step onto the unit and the row shows it.
    OrvikSignals::TheSignal<TUnit*> onBuyingComplete;

    ~UnitBuyableAndInteractController() override {
        for (const OrvikSignals::CallbackHandle& handle : _subscriptions)
            if (handle && handle->IsAddedToSignal()) handle->Off();
    }

    void Construct() override {
        ControllerInternal::Construct();
        saveData = std::make_unique<UnitBuyableAndInteractSaveData>(_store, saveKey(), defaultOpenAmount());
        // The running payment of any row ran dry: this row keeps what its open unit got so far.
        _subscriptions.push_back(hub->Get<IASgnl::Misc::NoMoney>()->On([this] {
            if (TUnit* open = _openUnit.Get()) SavePayed(open);
        }));
        if (rvAnalytics && room && units->IsEnabledRvBuying())
            _subscriptions.push_back(hub->Get<IASgnl::MainCharacterSignals::ChangeRoom>()->On(
                [this](Room* entered) { ReportRvSuggested(entered); }));
    }

    // The row as its record says, offers included.
    void ValidateOpenAmount() { SetOpenAmount(saveData->value()->openAmount(), true, true); }

    // The first `amount` units of the money part are bought; the next is open when `unlockNext`
    // (else locked or hidden like the rest); with `unlockRv` the rewarded places are taken out of
    // the money part and shown as bought or offered.
    void SetOpenAmount(int amount, bool unlockNext, bool unlockRv) {
        _openUnit = nullptr;
        UnitBuyableAndInteractInternalSaveData& record = *saveData->value();
        std::vector<TUnit*> working;
        for (const Eng::Ref<TUnit>& unit : *units) working.push_back(unit.Get());

        const bool rvPart = unlockRv && units->IsEnabledRvBuying();
        if (rvPart) {
            const std::vector<int> rvIndexes = RvUnitIndexes();
            for (std::size_t p = 0; p < rvIndexes.size(); ++p) {
                TUnit* unit = UnitAt(rvIndexes[p]);
                if (!unit) continue;
                const int position = static_cast<int>(p);
                BuyableItem* buyable = unit->buyableItem();
                InteractItem* interact = unit->interactItem();
                if (position < record.rvBoughtAmount()) {
                    buyable->SetState(BuyableItemState::Bought);
                    interact->instant(true);
                    interact->interactTimeout(-1);
                    unit->Activate();
                } else if (position == record.rvBoughtAmount()) {
                    // Only the next rewarded place is offered: the record counts places, not units.
                    buyable->SetState(BuyableItemState::Open);
                    buyable->SetAsRv(true);
                    interact->instant(false);
                    interact->interactTimeout(kRvInteractTimeout);
                } else {
                    buyable->SetState(WaitingState());
                    buyable->SetAsRv(true);
                }
            }
            for (auto it = rvIndexes.rbegin(); it != rvIndexes.rend(); ++it)
                if (TUnit* unit = UnitAt(*it)) std::erase(working, unit);
        }

        int a = amount;
        for (int i = 0; i < static_cast<int>(working.size()); ++i) {
            TUnit* unit = working[static_cast<std::size_t>(i)];
            if (!unit) continue;
            BuyableItem* buyable = unit->buyableItem();
            if (i == a) {
                buyable->SetPayed(record.payed());
                buyable->SetPrice(GetUnitPrice(a + priceOffset()));
                if (buyable->leftToPay() > 0) {
                    if (unlockNext) {
                        buyable->SetState(BuyableItemState::Open);
                        _openUnit = unit;
                    } else {
                        buyable->SetState(WaitingState());
                    }
                    continue;
                }
                // Free, or paid in full already: bought, and the next unit takes the open place.
                buyable->SetPayed(0);
                record.payed(0);
                ++a;
            }
            if (i < a) {
                buyable->SetState(BuyableItemState::Bought);
                unit->Activate();
            } else {
                buyable->SetState(WaitingState());
            }
        }

        if (rvPart && units->IsHideWhenLocked()) {
            TUnit* previous = nullptr;
            for (const Eng::Ref<TUnit>& ref : *units) {
                TUnit* unit = ref.Get();
                if (!unit) continue;
                BuyableItem* buyable = unit->buyableItem();
                const bool predecessorBought = previous && previous->buyableItem()->state() == BuyableItemState::Bought;
                if (buyable->isRv() && !predecessorBought) buyable->SetState(BuyableItemState::Hidden);
                previous = unit;
            }
        }
    }

    int GetUnitPrice(int index) const { return priceConfig().CalculateToInt(index); }

    // Pays what is left of the unit, a step at a time; each step is saved with the money it took.
    void StartPaying(TUnit* unit) {
        BuyableItem* buyable = unit->buyableItem();
        if (buyable->leftToPay() <= 0) return;
        Eng::Ref<TUnit> target(unit);
        std::weak_ptr<int> alive = _alive;
        graduallyPayingController->Run(
            [this, alive, target](int step) {
                TUnit* payee = target.Get();
                if (!payee) return;
                payee->buyableItem()->Pay(step);
                if (!alive.expired()) SavePayed(payee);
            },
            buyable->leftToPay(), buyable->transform(),
            [target] {
                if (TUnit* payee = target.Get()) payee->buyableItem()->NoMoney();
            });
    }

    void StopPaying(TUnit* unit) {
        graduallyPayingController->Stop();
        SavePayed(unit);
    }

    void ResetPayed() { saveData->value()->payed(0); }

    void OnInteract(InteractorCharacterModel* interactor, TUnit* unit) {
        if (!Contains(unit)) return;
        switch (unit->buyableItem()->state()) {
            case BuyableItemState::Open: InteractOpen(interactor, unit); break;
            case BuyableItemState::Bought: InteractBought(interactor, unit); break;
            default: break;
        }
    }

    virtual void OnStopInteraction(TUnit* unit) {
        if (!Contains(unit)) return;
        BuyableItem* buyable = unit->buyableItem();
        if (buyable->state() == BuyableItemState::Open && !buyable->isRv()) StopPaying(unit);
    }

    virtual void OnBuy(TUnit* unit, bool isRv) {
        if (!Contains(unit)) return;
        UnitBuyableAndInteractInternalSaveData& record = *saveData->value();
        if (isRv) {
            // The record counts rewarded places in order: only the next one may be bought.
            const std::vector<int> rvIndexes = RvUnitIndexes();
            const int next = record.rvBoughtAmount();
            if (next >= static_cast<int>(rvIndexes.size()) || UnitAt(rvIndexes[static_cast<std::size_t>(next)]) != unit) {
                Eng::Debug::LogError("The rewarded unit " + unit->name() + " is not the next one to buy.");
                return;
            }
            record.rvBoughtAmount(next + 1);
        } else {
            record.openAmount(record.openAmount() + 1);
            ResetPayed();
        }
        PlayBuyAnimation(unit);
    }

    TUnit* openUnit() const { return _openUnit.Get(); }

protected:
    UnitBuyableAndInteractController() = default;

    void Inject(Eng::Di::Injector& in) override {
        ControllerInternal::Inject(in);
        in(graduallyPayingController)(visitorCollection)(pathGraphValidateController)(upgradesController)(interactorCharactersCollection)(units)(windowFactory)(rvAnalytics)(room)(_store);
    }

    virtual std::string saveKey() const = 0;
    virtual int defaultOpenAmount() const { return 1; }
    virtual const OrvikCore::Game::GameBalancePropertyConfig& priceConfig() const = 0;
    virtual int priceOffset() const { return 0; }

    virtual void InteractOpen(InteractorCharacterModel* interactor, TUnit* unit) {
        (void)interactor;
        if (unit->buyableItem()->isRv()) RunOfferDialog(unit);
        else StartPaying(unit);
    }
    // What using a bought unit does; nothing in the base.
    virtual void InteractBought(InteractorCharacterModel* interactor, TUnit* unit) {
        (void)interactor;
        (void)unit;
    }
    virtual void PlayBuyVfx(TUnit* unit) = 0;

    bool Contains(TUnit* unit) const { return unit && units->Contains(unit); }

    // The rewarded offer: a video bought unit comes when the dialog reports the reward.
    void RunOfferDialog(TUnit* unit) {
        Eng::Ref<TUnit> target(unit);
        std::weak_ptr<int> alive = _alive;
        windowFactory->template Create<RvOpenTileDialog>(
            IAStr::RvOpenTile,
            [this, alive, target](RvOpenTileDialog* dialog) {
                if (!dialog) return;
                dialog->rvPlacementName = IAStr::RvOpenTile;
                const Eng::Ref<RvOpenTileDialog> window(dialog);
                dialog->onSuccess.Once([this, alive, window, target] {
                    if (RvOpenTileDialog* shown = window.Get()) shown->Hide(kOfferHideDelay);
                    if (!alive.expired() && target) OnBuy(target.Get(), true);
                });
                dialog->onCancel.Once([window] {
                    if (RvOpenTileDialog* shown = window.Get()) shown->Hide(0.0f);
                });
                dialog->Show();
            },
            true);
    }

    // The unit grows out of the floor while the player steps onto its buy point; the row then
    // shows it bought and opens the next one.
    void PlayBuyAnimation(TUnit* unit) {
        Eng::Ref<TUnit> target(unit);
        std::weak_ptr<int> alive = _alive;
        if (Eng::SceneObject* visual = unit->visual()) visual->transform()->SetLocalScale(Eng::Vector3::zero);
        PlayBuyVfx(unit);
        Eng::Tweens::NewSequence()
            .AppendInterval(kStepToBuyPointDelay)
            .AppendCallback([this, alive, target] {
                if (alive.expired() || !target) return;
                MainCharacterView* player = interactorCharactersCollection->mainCharacterView();
                Eng::Transform* point = target->characterAtBuyPoint();
                if (player && point)
                    player->MoveToStandOnPointAndLookInDirection(point->position(), point->forward(),
                                                                 kStepToBuyPointDuration, Eng::Ease::OutBack);
            })
            .AppendInterval(kValidateDelay)
            .AppendCallback([this, alive, target] {
                if (alive.expired() || !target) return;
                ValidateOpenAmount();
                onBuyingComplete.Dispatch(target.Get());
                Eng::SceneObject* visual = target->visual();
                if (!visual) {
                    pathGraphValidateController->Validate();
                    return;
                }
                Eng::Tweens::Scale(visual->transform(), 1.0f, kVisualGrowDuration)
                    .SetDelay(kVisualGrowDelay)
                    .SetEase(Eng::Ease::OutBack)
                    .SetLink(visual)
                    .OnComplete([this, alive] {
                        if (!alive.expired()) pathGraphValidateController->Validate();
                    });
            })
            .SetLink(unit->sceneObject());
    }

private:
    // Only while something is left to pay: a paid unit's payment belongs to no unit any more.
    void SavePayed(TUnit* unit) {
        BuyableItem* buyable = unit->buyableItem();
        if (buyable->leftToPay() > 0) saveData->value()->payed(buyable->payed());
    }

    BuyableItemState WaitingState() const {
        return units->IsHideWhenLocked() ? BuyableItemState::Hidden : BuyableItemState::Locked;
    }

    std::vector<int> RvUnitIndexes() const {
        std::vector<int> indexes = units->rvOpenUnitNums();
        if (units->lastBuysViaRv()) indexes.push_back(units->Count() - 1);
        return indexes;
    }

    TUnit* UnitAt(int index) const {
        if (index < 0 || index >= units->Count()) return nullptr;
        return (*units)[index];
    }

    void ReportRvSuggested(Room* entered) {
        if (entered != room.get()) return;
        const int offers = static_cast<int>(units->rvOpenUnitNums().size()) + (units->lastBuysViaRv() ? 1 : 0);
        for (int i = 0; i < offers; ++i) rvAnalytics->RvSuggested(Eng::Format("{0}{1}{2}", room->name(), units->name(), i));
    }

    std::shared_ptr<Eng::ISaveStore> _store;
    Eng::Ref<TUnit> _openUnit;
    std::vector<OrvikSignals::CallbackHandle> _subscriptions;
    // Callbacks of tweens and windows that outlive the row find it expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvikSDK::Modules::IdleArcade
