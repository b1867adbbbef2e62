/*
 * Loads a magnet's settings and signs it up with the magnet controller. The controller must be
 * injected before Construct runs, since Construct dereferences it. Nothing here signs the user
 * out: the controller drops it once its Ref reads null.
 */
#include "game_framework/softcurrency/SoftCurrencyMagnetUser.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/softcurrency/SoftCurrencyMagnetController.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SoftCurrencyMagnetUser);

void SoftCurrencyMagnetUser::Fields(Eng::FieldVisitor& v) {
    LevelItem::Fields(v);
    v.Field("active", active);
    v.Field("radius", radius);
    v.Field("force", force);
    v.Field("layerMask", layerMask);
    v.Field("queryTriggerInteraction", queryTriggerInteraction);
}

void SoftCurrencyMagnetUser::Inject(Eng::Di::Injector& in) {
    LevelItem::Inject(in);
    in(controller);
}

void SoftCurrencyMagnetUser::Construct() {
    LevelItem::Construct();
    controller->Add(this);
}

}  // namespace OrvikCore::Game
