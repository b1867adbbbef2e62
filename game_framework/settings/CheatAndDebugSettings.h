#pragma once

#include <string>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "game_framework/settings/Settings.h"

namespace OrvikCore::Game {

// The developer tools: whether they exist at all, their templates and the cheat panel's layout.
class CheatAndDebugSettings : public Settings<CheatAndDebugSettings> {
public:
    struct DeviceInfo {
        std::string name;
        std::string id;
        void Fields(Eng::FieldVisitor& v);
    };

    // The panel's unlock patterns (taps on the left area 1 and the right area 2, separated by
    // ","), its size in design units and its backdrop.
    struct CheatPanel {
        std::string easyPattern;
        std::string hardPattern;
        float multScale = 1.5f;
        float designWidth = 540.0f;
        float marginTop = 50.0f;
        float marginBottom = 60.0f;
        float marginLeft = 10.0f;
        float marginRight = 10.0f;
        float paddingTop = 25.0f;
        float paddingBottom = 5.0f;
        float paddingLeft = 5.0f;
        float paddingRight = 5.0f;
        float scrollbarSize = 25.0f;
        Eng::AssetRef canvasBlueprint;
        void Fields(Eng::FieldVisitor& v);
    };

    bool enable = false;
    Eng::AssetRef consoleBlueprint;
    Eng::AssetRef runAreaBlueprint;
    Eng::AssetRef fpsMeterBlueprint;
    Eng::Color customCommandsDescriptionColor = Eng::Color::white;
    bool availableOnlyOnListedDevices = true;
    std::vector<DeviceInfo> deviceInfos;
    CheatPanel cheatPanel;

    // The description colour as RRGGBB.
    std::string customCommandsDescriptionColorHtml() const;
    bool HasDeviceId(const std::string& id) const;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
