/*
 * Tints the listed renderers through property blocks, leaving their shared material untouched. The
 * renderers, the material slot and the shader property name come from the exposed fields, after
 * those of the base class.
 */
#include "game_framework/colors/MaterialPropertyBlockColorSetter.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(MaterialPropertyBlockColorSetter);

void MaterialPropertyBlockColorSetter::Fields(Eng::FieldVisitor& v) {
    ColorSetter::Fields(v);
    v.Field("_renderers", _renderers);
    v.Field("_materialIndex", _materialIndex);
    v.Field("_materialPropertyNameId", _materialPropertyNameId);
}

// Also reached from the index overload of the base class, which looks the colour up in the palette
// first.
void MaterialPropertyBlockColorSetter::SetColor(const Eng::Color& color) {
    for (const Eng::Ref<Eng::Renderer>& ref : _renderers) {
        Eng::Renderer* r = ref.Get();
        if (!r) continue;
        // Built anew for each renderer, so nothing carries over from one to the next.
        Eng::MaterialPropertyBlock block;
        block.SetColor(_materialPropertyNameId, color);
        r->SetPropertyBlock(block, _materialIndex);
    }
}

}  // namespace OrvikCore::Game
