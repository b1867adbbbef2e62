/*
 * Sets up the cheat panel, the log console and the FPS meter, and switches the panel by tap
 * patterns. The first pass of the hard pattern switches the panel and hands over to the easy
 * pattern, which toggles it from then on. Whether the console and the meter show is kept in
 * preferences and restored by Awake, while LateUpdate draws the panel when it is active. _console
 * and cheatPanel are plain pointers to objects that Awake binds in the root container as shared
 * instances.
 */
#include "game_framework/cheats/CheatAndDebugService.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Context.h"
#include "engine/gui/DebugConsoleWindow.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "game_framework/settings/CheatAndDebugSettings.h"

namespace OrvikCore::Game {
namespace {

constexpr std::string_view kLogTag = "[CheatAndDebug] ";

// An unset reference gives null, which the callers take as leaving that feature out.
Eng::SceneObject* Blueprint(const Eng::AssetRef& reference) {
    return reference.IsValid() ? Eng::Assets::LoadTemplate(reference.key()) : nullptr;
}

}  // namespace

// Splits at commas and trims spaces: "1, 2,x" gives {1, 2} and an error for x. A bad piece
// shortens the pattern instead of voiding it. A comma at the end adds no piece, while an empty
// piece between two commas is an error. Empty text gives an empty pattern, which ActionPattern
// never passes.
std::vector<int> CheatAndDebugService::ParsePattern(std::string_view pattern) {
    std::vector<int> taps;
    while (!pattern.empty()) {
        const std::size_t comma = pattern.find(',');
        std::string_view piece = pattern.substr(0, comma);
        pattern = comma == std::string_view::npos ? std::string_view{} : pattern.substr(comma + 1);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int tap = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), tap);
        // from_chars stops at the first character it cannot use, so "2x" parses as 2; comparing
        // end with the end of the piece rejects it.
        if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty()) {
            Eng::Debug::LogError(std::string(kLogTag) + "The tap pattern piece \"" + std::string(piece) +
                                 "\" is not a whole number; it is left out.");
            continue;
        }
        taps.push_back(tap);
    }
    return taps;
}

void CheatAndDebugService::Awake() {
    const CheatAndDebugSettings& settings = CheatAndDebugSettings::def();
    Eng::Di::Container& root = Eng::Di::StaticContext::Container();
    // Comes before the FPS meter and console steps below, which read their saved state through it.
    _preferences = root.TryResolve<Eng::Preferences>();
    // The panel and the console draw with the immediate-mode GUI: frames from now on.
    Eng::ImmediateGui::Context();

    auto console = std::make_shared<DebugLogConsoleMediator>(settings.customCommandsDescriptionColorHtml());
    _console = console.get();
    debugLogConsole = _console;
    root.Bind<IDebugLogConsole>().FromSharedInstance(console);

    if (Eng::SceneObject* areas = Blueprint(settings.runAreaBlueprint)) {
        Eng::SceneObject* instance = Eng::Instantiate(areas, transform());
        // Without the areas the patterns get no buttons, so no clicks reach them.
        _doubleButtons = instance ? instance->GetComponentInChildren<DoubleButtons>(true) : nullptr;
    }

    auto panel = std::make_shared<CheatPanelGUI>(settings.cheatPanel, transform());
    cheatPanel = panel.get();
    root.Bind<ICheatPanelGUI>().FromSharedInstance(panel);
    _hardPattern = std::make_unique<ActionPattern>(_doubleButtons.Get(), ParsePattern(settings.cheatPanel.hardPattern));
    _hardPattern->onPass.Once([this] {
        SwitchCheatPanel();
        // Disabled rather than destroyed, as this handler runs inside the hard pattern's own
        // dispatch.
        _hardPattern->SetEnable(false);
        _easyPattern = std::make_unique<ActionPattern>(_doubleButtons.Get(),
                                                       ParsePattern(CheatAndDebugSettings::def().cheatPanel.easyPattern));
        _easyPattern->onPass.On([this] { SwitchCheatPanel(); });
    });

    EnableFPSMeter(GetPreference(kFpsMeterShowKey) > 0);
    debugLogConsole->AddCommand("fps", "Show/Hide FPS Display", [this] { SwitchFPS(); });

    const bool consoleShown = GetPreference(kConsoleKey) > 0;
    if (Eng::SceneObject* consoleTemplate = Blueprint(settings.consoleBlueprint)) {
        if (Eng::SceneObject* instance = Eng::Instantiate(consoleTemplate)) {
            // Without a parent it would go with the first scene that unloads.
            Eng::Object::DontDestroyOnLoad(instance);
            if (auto* window = instance->GetComponentInChildren<Eng::DebugConsoleWindow>(true))
                window->console = &_console->console();
            _consoleCanvas = instance->GetComponent<Eng::Canvas>();
        }
    }
    if (Eng::Canvas* canvas = _consoleCanvas.Get()) canvas->SetEnabled(consoleShown);
    cheatPanel->AddOnGUI([this](float width, float) {
        Eng::GuiLayout::BeginVertical("", width);
        if (Eng::GuiLayout::Button("Switch console")) SwitchConsole();
        Eng::GuiLayout::EndVertical();
    });
}

void CheatAndDebugService::LateUpdate() {
    if (cheatPanel && cheatPanel->active() && Eng::ImmediateGui::Instance().OpenFrame()) cheatPanel->DrawPanel();
}

void CheatAndDebugService::SwitchCheatPanel() {
    cheatPanel->SetActive(!cheatPanel->active());
    LogWarning("Switch cheat panel.");
}

void CheatAndDebugService::SwitchConsole() {
    Eng::Canvas* canvas = _consoleCanvas.Get();
    if (!canvas) return;
    canvas->SetEnabled(!canvas->enabled());
    // Saved after the change, so the next Awake shows the console as it was left.
    SetPreference(kConsoleKey, canvas->enabled() ? 1 : 0);
    LogWarning("Switch console.");
}

void CheatAndDebugService::EnableFPSMeter(bool value) {
    _fpsMeterEnable = value;
    SetPreference(kFpsMeterShowKey, value ? 1 : 0);
    // Creates the meter when it is first needed; one that exists is only switched on or off, and
    // turning off with none does nothing.
    if (!_fpsMeter && value) {
        if (Eng::SceneObject* meter = Blueprint(CheatAndDebugSettings::def().fpsMeterBlueprint))
            _fpsMeter = Eng::Instantiate(meter, transform());
    } else if (Eng::SceneObject* meter = _fpsMeter.Get()) {
        meter->SetActive(value);
    }
}

void CheatAndDebugService::SwitchFPS() { EnableFPSMeter(!_fpsMeterEnable); }

void CheatAndDebugService::Log(std::string_view msg) { Eng::Debug::Log(std::string(kLogTag) + std::string(msg)); }

void CheatAndDebugService::LogWarning(std::string_view msg) {
    Eng::Debug::LogWarning(std::string(kLogTag) + std::string(msg));
}

void CheatAndDebugService::SetPreference(const char* key, int value) {
    if (_preferences) _preferences->SetInt(key, value);
}

// Without preferences the answer is 0, which Awake reads as hidden.
int CheatAndDebugService::GetPreference(const char* key) { return _preferences ? _preferences->GetInt(key, 0) : 0; }

}  // namespace OrvikCore::Game
