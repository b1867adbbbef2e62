/*
 * Draws the level and money cheats on the cheat panel and turns button presses into changes of the
 * saved level number or the player's money. Construct registers one draw callback, which calls
 * both Draw methods with the panel's width. The level buttons other than restart end in SetLevel,
 * which saves a zero-based index and restarts; numbers shown or typed are one higher. The money
 * buttons look up the currency model at each press, so they do nothing while the scene offers
 * none.
 */
#include "game_framework/controllers/project/OCCheatCommandsController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/gui/GuiLayout.h"
#include "engine/text/Format.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"

namespace OrvikCore::Game {

// A _drawer of 0 means nothing was registered. Otherwise the callback, which captures this, has to
// leave the panel before the controller is gone.
OCCheatCommandsController::~OCCheatCommandsController() {
    // The panel lives in the root container, longer than this project controller.
    if (cheatPanelGUI && _drawer) cheatPanelGUI->RemoveOnGUI(_drawer);
}

void OCCheatCommandsController::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(cheatPanelGUI)(debugLogConsole)(biasSaveProperty)(levelManager);
}

void OCCheatCommandsController::Construct() {
    if (!cheatPanelGUI) return;
    _levelNumStr = "1";
    _drawer = cheatPanelGUI->AddOnGUI([this](float width, float) {
        DrawLevels(width);
        DrawAddGems(width);
    });
}

// Uses the global instance when no level manager was injected.
LevelManager& OCCheatCommandsController::Levels() const { return levelManager ? *levelManager : LevelManager::instance(); }

void OCCheatCommandsController::RestartLevel() const {
    if (Level* level = Levels().level()) level->Restart();
}

void OCCheatCommandsController::DrawLevels(float width) {
    LevelManager& levels = Levels();
    Eng::GuiLayout::BeginVertical("Box", width);
    Eng::GuiLayout::Label(Eng::Format("Actual level index {0}", levels.actualLevelIndex() + 1));
    Eng::GuiLayout::BeginHorizontal();
    // The saved value may step out of range here: at 0 this asks for -1, which SetLevel clamps
    // back to 0, so the first level simply restarts.
    if (Eng::GuiLayout::Button("Prev Level")) SetLevel(levels.levelNumSaveProperty()->value() - 1);
    if (Eng::GuiLayout::Button("Restart Level")) RestartLevel();
    if (Eng::GuiLayout::Button("Next Level")) SetLevel(levels.levelNumSaveProperty()->value() + 1);
    Eng::GuiLayout::EndHorizontal();
    Eng::GuiLayout::BeginHorizontal();
    if (Eng::GuiLayout::Button("Set Level")) SubmitLevelNum();
    // The message quotes the refused text, so it goes once the field reports an edit.
    if (Eng::GuiLayout::TextField(_levelNumStr, 100.0f)) _levelNumMessage.clear();
    Eng::GuiLayout::EndHorizontal();
    if (!_levelNumMessage.empty()) Eng::GuiLayout::Label(_levelNumMessage);
    Eng::GuiLayout::EndVertical();
}

// For example, " +12 " gives 12, "12a" and blank text give nullopt, and "99999999999" gives the
// largest int.
std::optional<int> OCCheatCommandsController::ParseLevelNum(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the range error: from_chars reads past all the digits even when the number is
    // too big, so an overlong number with a letter behind it is refused, not clamped.
    if (end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // On a range error value is left unwritten, so the sign has to come from the text.
        return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    if (ec != std::errc()) return std::nullopt;
    // Handles numbers that fit long long but not int.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void OCCheatCommandsController::SubmitLevelNum() {
    const std::optional<int> num = ParseLevelNum(_levelNumStr);
    if (!num) {
        _levelNumMessage = "\"" + _levelNumStr + "\" is not a whole number.";
        Eng::Debug::LogWarning("Set Level: " + _levelNumMessage);
        return;
    }
    _levelNumMessage.clear();
    // int's lowest level number has no level before it.
    SetLevel(*num == std::numeric_limits<int>::min() ? *num : *num - 1);
}

// The index is saved before the restart so that the restart finds the new one. With no level
// loaded, only the save takes place.
void OCCheatCommandsController::SetLevel(int num) {
    num = std::clamp(num, 0, kMaxLevelIndex);
    Levels().levelNumSaveProperty()->value(num);
    RestartLevel();
}

void OCCheatCommandsController::DrawAddGems(float width) {
    Eng::GuiLayout::BeginVertical("Box", width);
    Eng::GuiLayout::Label("Money");
    Eng::GuiLayout::BeginHorizontal();
    if (Eng::GuiLayout::Button("+100")) AddGems(100);
    if (Eng::GuiLayout::Button("+1000")) AddGems(1000);
    Eng::GuiLayout::EndHorizontal();
    Eng::GuiLayout::BeginHorizontal();
    if (Eng::GuiLayout::Button("-100")) AddGems(-100);
    if (Eng::GuiLayout::Button("-1000")) AddGems(-1000);
    Eng::GuiLayout::EndHorizontal();
    Eng::GuiLayout::BeginHorizontal();
    if (Eng::GuiLayout::Button("0")) ClearGems();
    Eng::GuiLayout::EndHorizontal();
    Eng::GuiLayout::EndVertical();
}

namespace {

// Returns null when the scene has no context, no container or no such model; callers must check.
PlayerSoftCurrencyCollectModel* PlayerMoney(LevelManager& levels) {
    Eng::Di::SceneContext* context = levels.sceneContext();
    Eng::Di::Container* container = context ? context->GetContainer() : nullptr;
    return container ? container->TryResolve<PlayerSoftCurrencyCollectModel>() : nullptr;
}

}  // namespace

void OCCheatCommandsController::AddGems(double amount) {
    if (PlayerSoftCurrencyCollectModel* model = PlayerMoney(Levels())) model->Earn(amount, true);
}

void OCCheatCommandsController::ClearGems() {
    PlayerSoftCurrencyCollectModel* model = PlayerMoney(Levels());
    if (!model) return;
    // Earns the negative of the whole total, such as -250 for 250. A total still above 0
    // afterwards is what leads to the second step.
    AddGems(-model->total());
    // In split mode the scene's collected money is apart from the earned total.
    if (model->total() > 0.0) model->Collect(-model->collected(), true);
}

}  // namespace OrvikCore::Game
