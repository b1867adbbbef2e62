/*
 * Builds the wheel from the settings, one sector per colour, and turns a selector to the chosen
 * sector. CreateRoulette has to run first, since selection and markers both work on the list it
 * fills. A click on a sector goes out through onSectorClick and then comes back into
 * SetSelectedSectorIndex with animation.
 */
#include "game_framework/ui/roulette/ColorRouletteView.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/settings/ColorRouletteSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ColorRouletteView);

void ColorRouletteView::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_sectorsContainer", _sectorsContainer);
    v.Field("_selector", _selector);
}

void ColorRouletteView::CreateRoulette(const ColorRouletteSettings& settings) {
    sectors.clear();
    const int n = static_cast<int>(settings.colors.size());
    // Without colours the wheel stays empty, and the division below never sees zero.
    if (n == 0) return;
    Eng::SceneObject* blueprint =
        settings.sectorBlueprint.IsValid() ? Eng::Assets::LoadTemplate(settings.sectorBlueprint.key()) : nullptr;
    // Eight colours give 45 degrees each, so sector 3 stands at 135.
    const float span = 360.0f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        Eng::SceneObject* made = blueprint ? Eng::Instantiate(blueprint, _sectorsContainer.Get()) : nullptr;
        auto* sector = made ? made->GetComponent<ColorRouletteSector>() : nullptr;
        if (!sector) {
            Eng::Debug::LogError("The roulette's sector template '" + settings.sectorBlueprint.key() +
                                 "' holds no ColorRouletteSector.");
            // The object without the component is removed so that it does not stay on the wheel,
            // and building stops, since the other sectors would come from the same template.
            if (made) Eng::Object::Destroy(made);
            return;
        }
        sector->SetColor(settings.colors[static_cast<std::size_t>(i)]);
        sector->index = i;
        sector->transform()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(i) * span});
        const Eng::Ref<ColorRouletteSector> ref(sector);
        sector->onClick.On([this, ref] {
            if (!ref) return;
            // Listeners run before the selector is told to turn to this sector.
            onSectorClick.Dispatch(ref.Get());
            SetSelectedSectorIndex(ref->index, true);
        });
        sectors.push_back(ref);
    }
}

void ColorRouletteView::SetSelectedSectorIndex(int index, bool animate) {
    // The empty check has to precede the clamp, whose upper bound would otherwise be -1, below its
    // lower one. With 8 sectors, index 10 selects 7 and -2 selects 0.
    if (sectors.empty() || !_selector) return;
    ColorRouletteSector* sector =
        sectors[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sectors.size()) - 1))].Get();
    if (!sector) return;
    const Eng::Vector3 angles = sector->transform()->localEulerAngles();
    Eng::Transform* selector = _selector.Get();
    if (!animate) {
        selector->SetLocalEulerAngles(angles);
        return;
    }
    // The id set on the next line is what lets this find an unfinished turn, so two quick clicks
    // do not leave two tweens rotating the selector.
    Eng::Tweens::Kill(selector);
    Eng::Tweens::LocalRotate(selector, angles, kSelectDuration).SetId(selector).SetLink(selector->sceneObject());
}

void ColorRouletteView::SetMarkers(const std::function<bool(int)>& check) {
    for (std::size_t i = 0; i < sectors.size(); ++i)
        if (ColorRouletteSector* sector = sectors[i].Get()) sector->SetMarker(check(static_cast<int>(i)));
}

}  // namespace OrvikCore::Game
