#pragma once

#include <functional>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/LevelItem.h"

namespace OrvikCore::Game {

class IHapticService;

class SoftCurrencyView;

// A stack of money pieces shown on a consumer, oldest first. Carried pieces are portable and not
// pickable; a piece taken out keeps both, its taker decides its fate.
class SoftCurrencyCarrierContainer : public LevelItem {
public:
    Eng::Di::Optional<IHapticService> hapticService;

    // -1 (the default) is unlimited.
    bool HasSpace() const;
    void Add(SoftCurrencyView* item, bool resetAngles);
    void Add(SoftCurrencyView* item) { Add(item, true); }
    // Each piece without animation, then one layout.
    void Add(const std::vector<SoftCurrencyView*>& newItems);
    // A piece already carried is ignored. The piece turns and jumps to its slot in 0.3 s; then the
    // stack is laid out, `onAnimationComplete` runs and a selection haptic plays.
    void AddWithAnimation(SoftCurrencyView* item, std::function<void()> onAnimationComplete);
    SoftCurrencyView* GetLast();
    // A piece that is not carried logs "Doesn't contain this item: " + its name.
    void GetOut(SoftCurrencyView* item);
    // None when the stack is empty.
    SoftCurrencyView* GetOutLast();
    bool Contains(const SoftCurrencyView* item) const;

    const std::vector<Eng::Ref<SoftCurrencyView>>& items() const { return _items; }
    int maxAmount() const { return _maxAmount; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    SoftCurrencyCarrierContainer() = default;
    void Inject(Eng::Di::Injector& in) override;

    virtual void AddInternal(SoftCurrencyView* item) = 0;
    virtual void GetOutInternal(SoftCurrencyView* item) = 0;
    virtual void Arrange(bool animate) = 0;
    // The local place of a piece just added.
    virtual Eng::Vector3 GetPositionForNew(SoftCurrencyView* item) = 0;

    int _maxAmount = -1;
    Eng::Vector2 _angleYMinMax;

private:
    // Ready before injection: the consumer on the object above fills it while it is injected.
    std::vector<Eng::Ref<SoftCurrencyView>> _items;
};

}  // namespace OrvikCore::Game
