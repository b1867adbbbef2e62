#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Eng {

// The kinds of short feedback the platform's haptics offer.
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

// The platform's haptics facility.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    // `defaultToRegularVibrate`: fall back to a plain vibration where the device has no haptics;
    // `allowRumble`: also rumble a connected game controller.
    virtual void Haptic(HapticType type, bool defaultToRegularVibrate, bool allowRumble) = 0;
    // A plain vibration.
    virtual void Vibrate() = 0;
    // Called whenever a haptic pattern has stopped; returns an id for RemovePatternStopped.
    virtual int AddPatternStopped(std::function<void()> handler) = 0;
    virtual void RemovePatternStopped(int id) = 0;
};

// Haptics on this machine: nothing is felt; requests are recorded for tests, and the stop
// notification is sent when a test says so.
class HapticsStandIn final : public IHaptics {
public:
    struct Request {
        HapticType type;
        bool defaultToRegularVibrate;
        bool allowRumble;
        bool operator==(const Request&) const = default;
    };

    void Haptic(HapticType type, bool defaultToRegularVibrate, bool allowRumble) override {
        _requests.push_back({type, defaultToRegularVibrate, allowRumble});
    }
    void Vibrate() override { ++_vibrations; }
    int AddPatternStopped(std::function<void()> handler) override;
    void RemovePatternStopped(int id) override;

    // Sends the stop notification, as the device does when a pattern ends.
    void StopPattern();

    const std::vector<Request>& requests() const { return _requests; }
    int vibrations() const { return _vibrations; }
    int listenerCount() const { return static_cast<int>(_handlers.size()); }

private:
    std::vector<Request> _requests;
    std::vector<std::pair<int, std::function<void()>>> _handlers;
    int _nextId = 1;
    int _vibrations = 0;
};

}  // namespace Eng
