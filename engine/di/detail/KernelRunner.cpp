#include "engine/di/detail/KernelRunner.h"

#include "engine/di/Context.h"

#include <algorithm>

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
    ++_contextsVersion;
    _waiting = true;
    Wake(Phase::BeforeUpdate);
    Wake(Phase::FixedStep);
}

void KernelRunner::Remove(Context& context) {
    for (auto& c : _contexts)
        if (c == &context) c = nullptr;
    ++_contextsVersion;
}

void KernelRunner::KeepUntilDestructionEnds(std::unique_ptr<Container> container) {
    _ended.push_back(std::move(container));
    Wake(Phase::EndOfFrame);
}

void KernelRunner::BeforeUpdate() {
    // Once every listed kernel has started, frames skip the pass until another context runs.
    if (!_waiting) {
        Rest(Phase::BeforeUpdate);
        return;
    }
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
    Pass<&Kernel::HasFixedTickables, &Kernel::FixedTick>(_fixedTicking);
    if (_fixedTicking.contexts.empty() && !AnyFixedTickablesListed()) Rest(Phase::FixedStep);
}

bool KernelRunner::AnyFixedTickablesListed() const {
    for (const Ref<Context>& listed : _contexts) {
        const Context* c = listed.Get();
        if (c && c->_container && c->_container->GetKernel().ListsFixedTickables()) return true;
    }
    return false;
}

void KernelRunner::Tick() { Pass<&Kernel::HasTickables, &Kernel::Tick>(_ticking); }

KernelRunner::Due::Key KernelRunner::KeyNow() const {
    return {_contextsVersion, Kernel::changeVersion(), Behaviour::runningVersion()};
}

// Exactly the contexts ForEach would reach and whose kernel has something for the pass.
template <bool (Kernel::*Has)() const>
void KernelRunner::FindDue(Due& due) {
    DropDead();
    due.contexts.clear();
    for (std::size_t i = 0; i < _contexts.size(); ++i) {
        const Context* c = _contexts[i].Get();
        if (c->_ran && c->isActiveAndEnabled() && (c->_container->GetKernel().*Has)()) due.contexts.push_back(i);
    }
    due.key = KeyNow();
}

template <bool (Kernel::*Has)() const, void (Kernel::*Run)()>
void KernelRunner::Pass(Due& due) {
    if (!(due.key == KeyNow())) FindDue<Has>(due);
    const Due::Key key = due.key;
    const std::size_t count = _contexts.size();
    for (const std::size_t i : due.contexts) {
        Context* c = _contexts[i].Get();
        if (!c) continue;
        (c->_container->GetKernel().*Run)();
        if (!(KeyNow() == key)) {
            // The call changed what the list was found from (a tickable added to a later kernel,
            // a context paused or ended): the rest of the pass asks each context again.
            PassRest<Run>(i + 1, count);
            return;
        }
    }
}

// Out of line, so the frames' loop above stays small.
template <void (Kernel::*Run)()>
void KernelRunner::PassRest(std::size_t from, std::size_t count) {
    ForEach([](Context&, Kernel& k) { (k.*Run)(); }, from, count);
}

void KernelRunner::EndOfFrame() {
    ReleaseEnded();
    Rest(Phase::EndOfFrame);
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
void KernelRunner::ForEach(F&& f, std::size_t from, std::size_t count) {
    // Contexts that run meanwhile join from the next pass; dead ones are dropped.
    count = std::min(count, _contexts.size());
    bool dead = false;
    for (std::size_t i = from; i < count && i < _contexts.size(); ++i) {
        Context* c = _contexts[i].Get();
        dead |= !c;
        if (!c || !c->_ran || !c->isActiveAndEnabled()) continue;
        f(*c, c->_container->GetKernel());
    }
    if (dead) DropDead();
}

void KernelRunner::DropDead() {
    if (std::erase_if(_contexts, [](const Ref<Context>& c) { return !c; }) > 0) ++_contextsVersion;
}

}  // namespace Eng::Di::detail
