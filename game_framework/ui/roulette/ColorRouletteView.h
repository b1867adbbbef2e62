#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "game_framework/ui/roulette/ColorRouletteSector.h"
#include "game_framework/views/ui/CoreUIView.h"
#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class ColorRouletteSettings;

// A wheel of coloured sectors, made from the roulette settings, with a selector that turns to
// the selected sector. A clicked sector is announced, then selected.
class ColorRouletteView : public CoreUIView {
public:
    class TheSignalSector : public OrvikSignals::ASignal<ColorRouletteSector*> {};

    static constexpr float kSelectDuration = 0.25f;

    // In colour order.
    std::vector<Eng::Ref<ColorRouletteSector>> sectors;
    TheSignalSector onSectorClick;

    // One sector per colour, sector i turned to i * 360 / n degrees. Sectors of an earlier call
    // stay where they are, out of the list.
    void CreateRoulette(const ColorRouletteSettings& settings);
    // The index is clamped to the sectors there are (at least one is needed).
    void SetSelectedSectorIndex(int index, bool animate);
    // Each sector's marker shows exactly when `check` holds for its index.
    void SetMarkers(const std::function<bool(int)>& check);

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Transform> _sectorsContainer;
    Eng::Ref<Eng::Transform> _selector;
};

}  // namespace OrvikCore::Game
