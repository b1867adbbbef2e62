/*
 * Picks an A/B variant from the remote config, has the subclass apply it and reports the name that
 * Process returns. Construct does this once for the player; the cheat panel can repeat it with
 * another choice and then restarts the level so that the change shows. The variant field is an
 * index into the list from GetVariants.
 */
#include "game_framework/abtest/AbTestController.h"

#include "engine/core/Debug.h"
#include "engine/gui/GuiLayout.h"
#include "engine/text/Format.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"

namespace OrvikCore::Game {

AbTestController::~AbTestController() {
    // The drawing handler captures this, so it must not outlast the controller; 0 means none was
    // added.
    if (cheatPanelGUI && _drawer) cheatPanelGUI->RemoveOnGUI(_drawer);
}

void AbTestController::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(debugLogConsole)(cheatPanelGUI)(remoteConfigsAdaptController);
}

void AbTestController::Construct() {
    variant = remoteConfigsAdaptController->GetConfigValue(gameKey(), 0);
    // The remote value comes from outside: an index beyond the variants must not be applied.
    variants = GetVariants();
    // With three variants, 0 to 2 pass, while -1 and 3 are logged and become 0. An empty list
    // takes this path too.
    if (variant < 0 || variant >= static_cast<int>(variants.size())) {
        Eng::Debug::LogError(
            Eng::Format("[ABTest] {0}: the remote variant {1} is not one of the {2} variants; variant 0 is used.",
                        gameKey(), variant, static_cast<int>(variants.size())));
        variant = 0;
    }
    LogVariant(Process());
    if (cheatPanelGUI) {
        _drawer = cheatPanelGUI->AddOnGUI([this](float width, float height) { DrawCheatsGUI(width, height); });
    }
}

// Applies the value at once but leaves the running level alone; the picker below restarts it
// itself.
void AbTestController::SetVariant(int value) {
    variant = value;
    LogVariant(Process());
}

void AbTestController::RestartLevel() {
    // The panel can be open with no level manager or no level, and then there is nothing to
    // restart.
    if (!LevelManager::initialized()) return;
    if (Level* level = LevelManager::instance().level()) level->Restart();
}

void AbTestController::DrawCheatsGUI(float width, float) {
    Eng::GuiLayout::BeginVertical("Box", width);
    Eng::GuiLayout::Label(gameKey());
    // SetVariant stores its value unchecked, so the index is tested before the lookup; an unknown
    // one shows an empty name.
    const bool known = variant >= 0 && variant < static_cast<int>(variants.size());
    Eng::GuiLayout::Label("Variant: " + (known ? variants[static_cast<std::size_t>(variant)] : std::string()));
    const int selected = Eng::GuiLayout::Toolbar(variant, variants, width);
    if (selected != variant) {
        // The defaults go in first, so the new variant is applied on top of them and not on top of
        // the previous one. The index is assigned afterwards, so it stands whatever SetDefault
        // does to the field.
        SetDefault();
        variant = selected;
        LogVariant(Process());
        RestartLevel();
    }
    Eng::GuiLayout::BeginHorizontal();
    if (Eng::GuiLayout::Button("Set Default")) {
        SetDefault();
        RestartLevel();
    }
    if (Eng::GuiLayout::Button("Enable All")) {
        EnableAll();
        RestartLevel();
    }
    Eng::GuiLayout::EndHorizontal();
    Eng::GuiLayout::EndVertical();
}

void AbTestController::LogVariant(const std::string& variantName) {
    Log(Eng::Format("Variant: {0} ({1})", variantName, variant));
}

void AbTestController::Log(const std::string& msg) {
    Eng::Debug::Log("<color=#FF427C>[ABTest] " + gameKey() + "</color> " + msg);
}

}  // namespace OrvikCore::Game
