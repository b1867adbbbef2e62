#include "engine/services/Dravokit.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/DelayedCalls.h"

namespace Eng {
namespace {

struct KitState {
    bool started = false;
    bool initialized = false;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> listeners;
};

KitState& State() {
    static KitState state;
    return state;
}

void BecomeReady() {
    KitState& s = State();
    if (s.initialized) return;
    s.initialized = true;
    auto listeners = s.listeners;  // a listener may remove itself
    for (auto& [id, listener] : listeners) listener();
}

}  // namespace

bool Dravokit::IsInitialized() { return State().initialized; }

int Dravokit::AddInitializedListener(std::function<void()> listener) {
    KitState& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Dravokit::RemoveInitializedListener(int id) {
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Dravokit::Initialize(double delaySeconds) {
    KitState& s = State();
    if (s.started) return;
    s.started = true;
    Engine::Get().delayedCalls().After(delaySeconds, &s, [] { BecomeReady(); });
}

void Dravokit::Reset() {
    KitState& s = State();
    if (Engine* engine = Engine::Current()) engine->delayedCalls().CancelAll(&s);
    s = KitState{};
}

}  // namespace Eng
