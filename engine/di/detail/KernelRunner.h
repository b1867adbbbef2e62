#pragma once

#include "engine/core/Engine.h"
#include "engine/di/Kernel.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <cstdint>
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
    // The physics steps pass the runner by while no kernel lists a fixed tickable.
    void FixedTickableAdded() { Wake(Phase::FixedStep); }

    void BeforeUpdate() override;
    void FixedStep() override;
    void Tick() override;
    void EndOfFrame() override;
    void OnSceneUnloaded(Scene&) override { ReleaseEnded(); }

private:
    // The listed contexts whose kernels have something for a pass (indices into _contexts), and
    // the versions they were found with: while no context, kernel or behaviour's running state
    // changed anywhere, a frame asks only these.
    struct Due {
        struct Key {
            std::uint64_t contexts = 0;
            std::uint64_t kernels = 0;
            std::uint64_t running = 0;
            bool operator==(const Key&) const = default;
        };
        Key key;
        std::vector<std::size_t> contexts;
    };
    Due::Key KeyNow() const;
    template <bool (Kernel::*Has)() const, void (Kernel::*Run)()>
    void Pass(Due& due);
    template <bool (Kernel::*Has)() const>
    void FindDue(Due& due);
    template <void (Kernel::*Run)()>
    [[gnu::noinline]] void PassRest(std::size_t from, std::size_t count);

    void ReleaseEnded();
    template <class F>
    void ForEach(F&& f, std::size_t from = 0, std::size_t count = SIZE_MAX);
    void DropDead();
    bool AnyFixedTickablesListed() const;

    std::vector<Ref<Context>> _contexts;
    std::uint64_t _contextsVersion = 1;  // grows with each change to _contexts
    Due _ticking;
    Due _fixedTicking;
    std::vector<std::unique_ptr<Container>> _ended;
    bool _waiting = false;  // a listed kernel may still wait for its Initialize
};

}  // namespace Eng::Di::detail
