#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng {
class CanvasGroup;
class RectTransform;
}  // namespace Eng

namespace OrvikCore::Game {

class WorldSpaceToCanvasSpace;

// Base of every pop-up: a small pooled UI element shown for a moment over a point of the world or
// of the UI. Despawn() tells its controller it is finished; the stock animations below identify
// their tweens by the pop-up, so the next animation kills them (a killed flight never finishes).
class PopUpView : public Eng::Behaviour {
public:
    // Dispatched by Despawn.
    OrvikSignals::TheSignal<> onComplete;

    // Chosen only by its id when set.
    bool IsIdEnabled() const { return _enableId; }
    const std::string& id() const { return _id; }

    // Objects the pop-up belongs to, to despawn it by one of them; duplicates allowed.
    template <class T>
    void SetLink(const T* value) {
        _links.push_back(Address(value));
    }
    template <class T>
    bool HasLink(const T* value) const {
        const void* address = Address(value);
        for (const void* link : _links)
            if (link == address) return true;
        return false;
    }
    void ClearLink() { _links.clear(); }

    void Despawn() { onComplete.Dispatch(); }

    // Fades in (0.15 s) while rising by endValueRelative in its rectangle (0.75 s), then fades out
    // (0.3 s) and despawns: 1.05 s in all.
    virtual Eng::Sequence FlyUpAnimation(float endValueRelative, Eng::Sequence seq = {});
    // The same over a world point: its follower holds the pop-up there every frame and the rise is
    // the follower's screen offset.
    virtual Eng::Sequence FlyUpAnimation(float endValueRelative, const Eng::Vector3& worldPosition,
                                         const Eng::Vector3& worldOffset, Eng::Sequence seq = {});
    // Activates the pop-up and scales it up to 1.
    virtual Eng::Sequence AppearAnimation(float duration, Eng::Ease ease, Eng::Sequence seq = {});
    // Scales it down to 0; the caller decides what follows.
    virtual Eng::Sequence DisappearAnimation(float duration, Eng::Ease ease, Eng::Sequence seq = {});

    // Its own rectangle, follower and canvas group, looked up on first use and kept.
    Eng::RectTransform* rectTransform();
    WorldSpaceToCanvasSpace* worldSpace();
    Eng::CanvasGroup* group();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    PopUpView() = default;
    // Kills the pop-up's tweens and gives the sequence (`seq` or a new one) the pop-up as id,
    // linked to its object.
    Eng::Sequence StartSequence(Eng::Sequence seq);

    bool _enableId = false;
    std::string _id;

private:
    template <class T>
    static const void* Address(const T* value) {
        if constexpr (std::is_polymorphic_v<T>) return value ? dynamic_cast<const void*>(value) : nullptr;
        else return value;
    }

    std::vector<const void*> _links;
    Eng::Ref<Eng::RectTransform> _rectTransform;
    Eng::Ref<WorldSpaceToCanvasSpace> _worldSpace;
    Eng::Ref<Eng::CanvasGroup> _group;
};

}  // namespace OrvikCore::Game
