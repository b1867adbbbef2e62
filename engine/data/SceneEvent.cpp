/*
 * Keeps one table from method names to callers, filled by RegisterMethod and searched by Invoke to
 * run the calls a document names. A call without a target or a matching entry is logged and passed
 * over, so the later calls and the listeners still get their turn.
 */
#include "engine/data/SceneEvent.h"

#include <unordered_map>

#include "engine/core/Debug.h"

namespace Eng {
namespace {

struct MethodEntry {
    std::string typeName;
    std::function<bool(Component&)> call;
};

// Built on first use, so registrars that run during static initialisation find it ready whatever
// their order.
std::unordered_map<std::string, std::vector<MethodEntry>>& Methods() {
    static std::unordered_map<std::string, std::vector<MethodEntry>> methods;
    return methods;
}

}  // namespace

void SceneEvent::RegisterMethod(std::string_view typeName, std::string_view method,
                                std::function<bool(Component&)> call) {
    Methods()[std::string(method)].push_back({std::string(typeName), std::move(call)});
}

void SceneEvent::Invoke() {
    const std::vector<PersistentCall> wired = calls;  // a call may change the list
    for (const PersistentCall& c : wired) {
        Component* target = c.target.Get();
        if (!target) {
            Debug::LogError("A wired event call to '" + c.method + "' has no target.");
            continue;
        }
        bool called = false;
        // Several classes may register the same method name; an entry returns false for a
        // component of another type, and the first that accepts ends the search.
        if (auto it = Methods().find(c.method); it != Methods().end())
            for (const MethodEntry& entry : it->second)
                if ((called = entry.call(*target))) break;
        if (!called) Debug::LogError("A wired event call names '" + c.method + "', which " + target->name() + " does not offer.");
    }
    listeners.Invoke();
}

}  // namespace Eng
