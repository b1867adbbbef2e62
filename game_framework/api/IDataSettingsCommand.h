#pragma once

namespace OrvikCore::Game {

// Opens the player's data-sharing settings. Optional: without one bound, or while it says they
// are not available, the buttons that would open them stay hidden.
class IDataSettingsCommand {
public:
    virtual ~IDataSettingsCommand() = default;
    virtual bool IsDataSettingsAvailable() = 0;
    virtual void OpenDataSettings() = 0;
};

}  // namespace OrvikCore::Game
