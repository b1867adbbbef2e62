#pragma once

#include <functional>
#include <memory>

namespace OrvikSignals {

using Predicate = std::function<bool()>;

namespace Api {

// A subscription handle. It outlives its subscription (it can subscribe again) and even its
// signal: once the signal is gone it reports not subscribed and On, Once and Off do nothing.
class ISignalCallback {
public:
    virtual ~ISignalCallback() = default;

    virtual int priority() const = 0;
    virtual int countdown() const = 0;
    virtual bool IsAddedToSignal() const = 0;
    virtual void On() = 0;
    virtual void Once() = 0;
    virtual void Off() = 0;
    virtual std::shared_ptr<ISignalCallback> When(Predicate predicate) = 0;
    virtual std::shared_ptr<ISignalCallback> OffWhen(Predicate predicate, bool late) = 0;
    virtual std::shared_ptr<ISignalCallback> Priority(int value) = 0;
    virtual std::shared_ptr<ISignalCallback> Countdown(int value) = 0;
};

}  // namespace Api

using CallbackHandle = std::shared_ptr<Api::ISignalCallback>;

}  // namespace OrvikSignals
