/*
 * Recolours a serialized list of particle effects by writing each start colour and then stopping
 * and replaying the effect.
 */
#include "game_framework/colors/ParticleSystemMainColorSetter.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ParticleSystemMainColorSetter);

void ParticleSystemMainColorSetter::Fields(Eng::FieldVisitor& v) {
    ColorSetter::Fields(v);
    v.Field("_particleSystems", _particleSystems);
}

void ParticleSystemMainColorSetter::SetColor(const Eng::Color& color) {
    for (const Eng::Ref<Eng::ParticleSystem>& ref : _particleSystems) {
        Eng::ParticleSystem* p = ref.Get();
        // A reference that resolves to null is skipped, and the effects after it still get the
        // colour.
        if (!p) continue;
        p->startColor = color;
        p->Stop(true);
        p->Play(true);
    }
}

}  // namespace OrvikCore::Game
