#pragma once

#include <memory>
#include <string>

#include "game_framework/upgrades/UpgradesGroupDataConfig.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace OrvikCore::Game {
class UpgradesWindowController;
}

namespace OrvikSDK::Modules::IdleArcade {

// The upgrades desk: the player who uses it opens the upgrades window of the desk's group, under
// the desk's caption. Assistants pass it by.
class UpgradesInteractItem : public InteractItem {
public:
    OrvikCore::Game::UpgradesWindowController* upgradesWindowController = nullptr;

    int priority() const override { return 1000; }
    // Only the player.
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    void Interact(InteractorCharacterModel* interactorModel) override;

    const std::shared_ptr<OrvikCore::Game::UpgradesGroupDataConfig>& upgradesGroup() const { return _upgradesGroup; }
    const std::string& caption() const { return _caption; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    std::shared_ptr<OrvikCore::Game::UpgradesGroupDataConfig> _upgradesGroup;
    std::string _caption;
};

}  // namespace OrvikSDK::Modules::IdleArcade
