#pragma once

#include "engine/di/Factory.h"
#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace Eng {
class SceneObject;
class Transform;
}  // namespace Eng

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;
class VisitorCharacterView;

// The room's visitor view factory: a template in, a new injected visitor out.
class VisitorCharacterViewFactory : public Eng::Di::Factory<VisitorCharacterView*(const Eng::SceneObject*)> {};

// Makes the room's visitors under its "Visitors" root object, and takes dropped visitors back
// there.
class VisitorsFactory : public Eng::Di::IFactory<VisitorCharacterView*(const Eng::SceneObject*)>,
                        public Eng::Di::IInjectable {
public:
    static constexpr const char* kRootName = "Visitors";

    Eng::Di::Container* container = nullptr;
    OrvikSignals::SignalHub* hub = nullptr;

    ~VisitorsFactory() override;
    void Construct() override;
    Eng::Transform* parent() const { return _parent.Get(); }

    // A null template is a programming error.
    VisitorCharacterView* Create(const Eng::SceneObject* blueprint) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnDrop(VisitorCharacterModel* visitor);

    Eng::Ref<Eng::Transform> _parent;
    OrvikSignals::CallbackHandle _drop;
};

}  // namespace OrvikSDK::Modules::IdleArcade
