/*
 * Registers the won level's window and adds its _tapToContinue reference to the fields of the
 * base.
 */
#include "game_framework/ui/levelend/LevelWinWindow.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelWinWindow);

void LevelWinWindow::Fields(Eng::FieldVisitor& v) {
    LevelEndWindow::Fields(v);
    v.Field("_tapToContinue", _tapToContinue);
}

}  // namespace OrvikCore::Game
