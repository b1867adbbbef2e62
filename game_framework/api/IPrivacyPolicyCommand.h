#pragma once

#include <functional>

namespace OrvikCore::Game {

// Opens the privacy policy. Optional: without one bound, the buttons that would open it stay
// hidden.
class IPrivacyPolicyCommand {
public:
    virtual ~IPrivacyPolicyCommand() = default;
    virtual void OpenPrivacy() = 0;
    // `onClosed` runs once the player has closed it.
    virtual void OpenPrivacy(std::function<void()> onClosed) = 0;
};

}  // namespace OrvikCore::Game
