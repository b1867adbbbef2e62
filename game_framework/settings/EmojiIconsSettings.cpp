/*
 * Finds an icon by its id and names the emoji list and its entries for the visitor.
 */
#include "game_framework/settings/EmojiIconsSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(EmojiIconsSettings);

Eng::AssetRef EmojiIconsSettings::Get(const std::string& id) const {
    // Scans the list on each call and compares ids exactly, including case.
    for (const Emoji& emoji : _emojis)
        if (emoji.id == id) return emoji.icon;
    return {};
}

void EmojiIconsSettings::Emoji::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("icon", icon);
}

void EmojiIconsSettings::Fields(Eng::FieldVisitor& v) { v.Field("_emojis", _emojis); }

}  // namespace OrvikCore::Game
