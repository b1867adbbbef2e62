/*
 * Writes the level's name to the HUD label in Start, converted to upper case on request. The
 * conversion works in place on UTF-8 bytes and keeps the text's length, since each letter it
 * changes has a capital of the same size.
 */
#include "game_framework/views/hud/LevelNameDisplay.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "game_framework/levels/Level.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelNameDisplay);

namespace {

// Culture-invariant upper case of UTF-8 text: ASCII and the Latin-1 letters (à..þ but ÷); other
// characters stay as they are.
std::string ToUpperInvariant(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            text[i] = static_cast<char>(c - ('a' - 'A'));
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // 0xC3 leads the two-byte forms of U+00C0 to U+00FF, where a capital lies 0x20 below
            // its small letter: é is C3 A9 and becomes C3 89. The range stops before BF, ÿ, whose
            // capital lies outside this block.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) text[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return text;
}

}  // namespace

void LevelNameDisplay::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_txtLevelName", _txtLevelName);
    v.Field("_upperCase", _upperCase);
}

void LevelNameDisplay::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(level);
}

void LevelNameDisplay::Start() {
    CoreView::Start();
    Eng::Text* label = _txtLevelName.Get();
    if (!label) return;
    label->text = _upperCase ? ToUpperInvariant(level->levelName()) : level->levelName();
}

}  // namespace OrvikCore::Game
