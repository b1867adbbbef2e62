#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEvent.h"

namespace Eng {

// One call wired in a scene or template: a method without arguments, by name, on a component.
struct PersistentCall {
    Ref<Component> target;
    std::string method;
    void Fields(FieldVisitor& v) {
        v.Field("target", target);
        v.Field("method", method);
    }
};

// An event without arguments whose calls are part of the document ({"calls": [{"target":
// {"ref": "#loader"}, "method": "Load"}]}), plus listeners added in code. The methods a document
// may name are registered with ENG_REGISTER_EVENT_METHOD.
class SceneEvent {
public:
    std::vector<PersistentCall> calls;
    UIEvent<> listeners;

    // The wired calls in order (a gone target or an unknown method logs an error), then the listeners.
    void Invoke();
    void Fields(FieldVisitor& v) { v.Field("calls", calls); }

    // Makes `method` of T callable from documents.
    static void RegisterMethod(std::string_view typeName, std::string_view method,
                               std::function<bool(Component&)> call);
};

template <class T>
struct EventMethodRegistrar {
    EventMethodRegistrar(std::string_view typeName, std::string_view method, void (T::*member)()) {
        SceneEvent::RegisterMethod(typeName, method, [member](Component& c) {
            auto* target = dynamic_cast<T*>(&c);
            if (!target) return false;
            (target->*member)();
            return true;
        });
    }
};

#define ENG_REGISTER_EVENT_METHOD(T, Method)                                                          \
    static const ::Eng::EventMethodRegistrar<T> ENG_DETAIL_EVENT_CAT(engEventMethod_, __COUNTER__) { \
        #T, #Method, &T::Method                                                                      \
    }
#define ENG_DETAIL_EVENT_CAT2(a, b) a##b
#define ENG_DETAIL_EVENT_CAT(a, b) ENG_DETAIL_EVENT_CAT2(a, b)

}  // namespace Eng
