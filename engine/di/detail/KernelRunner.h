#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace Eng::Di {
class Container;
class Context;
}  // namespace Eng::Di

namespace Eng::Di::detail {

// Starts the kernels of contexts that have run (at the next frame, before the behaviours' Start)
// and ticks them in the engine's kernel phases, in the order the contexts ran: project, scene,
// sub-contexts. A context whose object is inactive waits or pauses.
//
// It also keeps the containers of ended contexts until the destruction that ended them is over
// (the scene's unloading, or the frame's), since the other parts of that scene may still reach
// the containers' objects from their own destruction hooks.
class KernelRunner final : public EngineSystem {
public:
    static KernelRunner& Get();
    ~KernelRunner() override;

    void Add(Context& context);
    void Remove(Context& context);
    void KeepUntilDestructionEnds(std::unique_ptr<Container> container);

    void BeforeUpdate() override;
    void FixedStep() override;
    void Tick() override;
    void EndOfFrame() override { ReleaseEnded(); }
    void OnSceneUnloaded(Scene&) override { ReleaseEnded(); }

private:
    void ReleaseEnded();
    template <class F>
    void ForEach(F&& f);

    std::vector<Ref<Context>> _contexts;
    std::vector<std::unique_ptr<Container>> _ended;
    bool _waiting = false;  // a listed kernel may still wait for its Initialize
};

}  // namespace Eng::Di::detail
