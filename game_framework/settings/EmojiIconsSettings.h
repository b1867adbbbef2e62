#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/Settings.h"

#include <string>
#include <vector>

namespace OrvikCore::Game {

class EmojiIconsSettings : public Settings<EmojiIconsSettings> {
public:
    struct Emoji {
        std::string id;
        Eng::AssetRef icon;  // a sprite
        void Fields(Eng::FieldVisitor& v);
    };

    // The icon of the first entry with this id; an empty reference when there is none.
    Eng::AssetRef Get(const std::string& id) const;

    void Fields(Eng::FieldVisitor& v);

private:
    std::vector<Emoji> _emojis;
};

}  // namespace OrvikCore::Game
