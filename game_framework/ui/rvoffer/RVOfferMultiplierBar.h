#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// A bar of multiplier cells under an arrow that swings from side to side; the cell under the
// arrow is the multiplier a rewarded video would give.
class RVOfferMultiplierBar : public Eng::Behaviour {
public:
    struct Sector {
        float x = 1.0f;
        Eng::Ref<Eng::RectTransform> rectTransform;
        Eng::Ref<Eng::Text> text;
        void Fields(Eng::FieldVisitor& v);
    };

    // The multiplier of a newly selected cell.
    OrvikSignals::TheSignalFloat onChange;

    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    bool playing() const { return _playing; }
    // The selected cell's multiplier; 1 before any cell has come under the arrow.
    float x() const;
    const std::vector<Sector>& sectors() const { return _sectors; }
    Eng::RectTransform* arrow() const { return _rtArrow.Get(); }

    // The selected cell's label rises above the others, grows and shrinks back (1.25 s, game
    // time). Fills `seq` (a new sequence when the handle is empty) and returns it.
    Eng::Sequence PlaySelectAnimation(Eng::Sequence seq = {});

    void Start() override;
    void Update() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    void TestSectors();

    Eng::Ref<Eng::RectTransform> _rtArrow;
    std::vector<Sector> _sectors;
    // The arrow's leftmost and rightmost anchored x.
    Eng::Vector2 _arrowRange{-100.0f, 100.0f};
    // Radians of the swing's phase per second.
    float _speed = 3.0f;
    int _selectedSector = -1;
    float _time = 0.0f;
    bool _playing = false;
};

}  // namespace OrvikCore::Game
