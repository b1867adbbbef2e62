#include "engine/di/detail/KernelRunner.h"

#include "engine/di/Context.h"

namespace Eng::Di::detail {

KernelRunner& KernelRunner::Get() {
    static KernelRunner runner;
    return runner;
}

KernelRunner::~KernelRunner() { ReleaseEnded(); }

void KernelRunner::Add(Context& context) {
    Engine& engine = Engine::Get();
    if (this->engine() != &engine) {
        if (this->engine()) this->engine()->RemoveSystem(*this);
        _contexts.clear();
        ReleaseEnded();  // what the previous engine left
        engine.AddSystem(*this);
    }
    _contexts.emplace_back(&context);
    _waiting = true;
}

void KernelRunner::Remove(Context& context) {
    for (auto& c : _contexts)
        if (c == &context) c = nullptr;
}

void KernelRunner::KeepUntilDestructionEnds(std::unique_ptr<Container> container) {
    _ended.push_back(std::move(container));
}

void KernelRunner::BeforeUpdate() {
    // Once every listed kernel has started, frames skip the pass until another context runs.
    if (!_waiting) return;
    _waiting = false;
    ForEach([](Context&, Kernel& k) {
        if (!k.IsInitialized()) k.Initialize();
    });
    for (const Ref<Context>& listed : _contexts) {
        const Context* c = listed.Get();
        if (c && (!c->_ran || !c->_container || !c->_container->GetKernel().IsInitialized())) {
            _waiting = true;  // not run yet, or inactive
            break;
        }
    }
}

void KernelRunner::FixedStep() {
    ForEach([](Context&, Kernel& k) { k.FixedTick(); });
}

void KernelRunner::Tick() {
    ForEach([](Context&, Kernel& k) { k.Tick(); });
}

void KernelRunner::ReleaseEnded() {
    // Newest first: sub-contexts end after their parents.
    while (!_ended.empty()) {
        std::unique_ptr<Container> c = std::move(_ended.back());
        _ended.pop_back();
        c.reset();
    }
}

template <class F>
void KernelRunner::ForEach(F&& f) {
    // Contexts that run meanwhile join from the next pass; dead ones are dropped.
    const std::size_t count = _contexts.size();
    bool dead = false;
    for (std::size_t i = 0; i < count && i < _contexts.size(); ++i) {
        Context* c = _contexts[i].Get();
        dead |= !c;
        if (!c || !c->_ran || !c->isActiveAndEnabled()) continue;
        f(*c, c->_container->GetKernel());
    }
    if (dead) std::erase_if(_contexts, [](const Ref<Context>& c) { return !c; });
}

}  // namespace Eng::Di::detail
