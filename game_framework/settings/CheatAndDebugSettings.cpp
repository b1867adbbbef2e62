/*
 * Registers the developer tools' settings, answers two small queries on them and names their
 * fields for the visitor. DeviceInfo and CheatPanel have field lists of their own, which the outer
 * list reaches through deviceInfos and cheatPanel.
 */
#include "game_framework/settings/CheatAndDebugSettings.h"

#include "engine/math/ColorUtility.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(CheatAndDebugSettings);

std::string CheatAndDebugSettings::customCommandsDescriptionColorHtml() const {
    // Alpha is dropped: the default white gives FFFFFF, whatever its opacity.
    return Eng::ColorUtility::ToHtmlStringRGB(customCommandsDescriptionColor);
}

bool CheatAndDebugSettings::HasDeviceId(const std::string& id) const {
    // Compares ids exactly, including case, and ignores the names; an empty list matches nothing.
    // The availableOnlyOnListedDevices switch is not consulted here, so a caller has to combine
    // the two itself.
    for (const DeviceInfo& info : deviceInfos)
        if (info.id == id) return true;
    return false;
}

void CheatAndDebugSettings::DeviceInfo::Fields(Eng::FieldVisitor& v) {
    v.Field("name", name);
    v.Field("id", id);
}

void CheatAndDebugSettings::CheatPanel::Fields(Eng::FieldVisitor& v) {
    v.Field("easyPattern", easyPattern);
    v.Field("hardPattern", hardPattern);
    v.Field("multScale", multScale);
    v.Field("designWidth", designWidth);
    v.Field("marginTop", marginTop);
    v.Field("marginBottom", marginBottom);
    v.Field("marginLeft", marginLeft);
    v.Field("marginRight", marginRight);
    v.Field("paddingTop", paddingTop);
    v.Field("paddingBottom", paddingBottom);
    v.Field("paddingLeft", paddingLeft);
    v.Field("paddingRight", paddingRight);
    v.Field("scrollbarSize", scrollbarSize);
    v.Field("canvasBlueprint", canvasBlueprint);
}

void CheatAndDebugSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("consoleBlueprint", consoleBlueprint);
    v.Field("runAreaBlueprint", runAreaBlueprint);
    v.Field("fpsMeterBlueprint", fpsMeterBlueprint);
    v.Field("customCommandsDescriptionColor", customCommandsDescriptionColor);
    v.Field("availableOnlyOnListedDevices", availableOnlyOnListedDevices);
    v.Field("deviceInfos", deviceInfos);
    v.Field("cheatPanel", cheatPanel);
}

}  // namespace OrvikCore::Game
