#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "game_framework/settings/DataConfig.h"

#include <string>

namespace OrvikCore::Game {

// The texts and looks of one local notification (designer data).
class NotificationModel : public DataConfig {
public:
    struct Android {
        int id = 0;
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        Eng::Color smallIconColor;
        void Fields(Eng::FieldVisitor& v);
    };
    // Carried in the asset for an iOS build; nothing reads it here.
    struct Ios {
        std::string id;
        std::string title;
        std::string subTitle;
        std::string body;
        bool showInForeground = false;
        std::string categoryIdentifier;
        std::string threadIdentifier;
        void Fields(Eng::FieldVisitor& v);
    };

    Android android;
    Ios ios;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
