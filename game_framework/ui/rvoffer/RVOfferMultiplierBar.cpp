/*
 * Swings an arrow along a sine wave and keeps track of the multiplier cell beneath it. Start
 * derives the phase from the arrow's placed position, then Update advances it while playing and
 * calls TestSectors, which recolours the labels and announces a new cell. The last cell found
 * stays selected when the arrow stops, so x() and PlaySelectAnimation still refer to it
 * afterwards.
 */
#include "game_framework/ui/rvoffer/RVOfferMultiplierBar.h"

#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "signals_toolkit/utils/RectTransformExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(RVOfferMultiplierBar);

void RVOfferMultiplierBar::Sector::Fields(Eng::FieldVisitor& v) {
    v.Field("x", x);
    v.Field("rectTransform", rectTransform);
    v.Field("text", text);
}

void RVOfferMultiplierBar::Fields(Eng::FieldVisitor& v) {
    Eng::Behaviour::Fields(v);
    v.Field("_rtArrow", _rtArrow);
    v.Field("_sectors", _sectors);
    v.Field("_arrowRange", _arrowRange);
    v.Field("_speed", _speed);
}

float RVOfferMultiplierBar::x() const {
    return _selectedSector >= 0 ? _sectors[static_cast<std::size_t>(_selectedSector)].x : 1.0f;
}

void RVOfferMultiplierBar::Start() {
    // The swing continues from wherever the designer left the arrow.
    if (_rtArrow && _arrowRange.y != _arrowRange.x) {
        // This inverts the formula in Update. With a range of -100 to 100 and the arrow at 50, t
        // is 0.75 and the phase asin(0.5), about 0.52, which Update maps back to 50. The clamp
        // keeps an arrow placed outside the range within asin's domain.
        const float t = (_rtArrow->anchoredPosition().x - _arrowRange.x) / (_arrowRange.y - _arrowRange.x);
        _time = Eng::Mathf::Asin(Eng::Mathf::Clamp(t * 2.0f - 1.0f, -1.0f, 1.0f));
    }
    for (Sector& sector : _sectors)
        if (sector.text) sector.text->text = Eng::Format("x{0}", sector.x);
}

void RVOfferMultiplierBar::Update() {
    if (!_playing || !_rtArrow) return;
    _time += Eng::Time::deltaTime() * _speed;
    const Eng::Vector2 at = _rtArrow->anchoredPosition();
    // Sine's -1 to 1 becomes 0 to 1 and then the range. At the default speed of 3 a full swing
    // there and back takes about 2.1 seconds.
    const float x = _arrowRange.x + (_arrowRange.y - _arrowRange.x) * (Eng::Mathf::Sin(_time) + 1.0f) / 2.0f;
    _rtArrow->SetAnchoredPosition({x, at.y});
    TestSectors();
}

void RVOfferMultiplierBar::TestSectors() {
    const float arrowX = _rtArrow->anchoredPosition().x;
    for (std::size_t i = 0; i < _sectors.size(); ++i) {
        Sector& sector = _sectors[i];
        if (!sector.rectTransform) continue;
        // Taking the cell's own y means the arrow's height plays no part in the test.
        const Eng::Vector2 point{arrowX, sector.rectTransform->anchoredPosition().y};
        const bool under = Tools::RectTransformExtensions::Contains(*sector.rectTransform, point);
        if (sector.text) sector.text->color = under ? Eng::Color(1, 1, 1, 1) : Eng::Color(0, 0, 0, 1);
        // Only a change of cell is announced, not every frame spent over it. In a gap between
        // cells the previous selection holds.
        if (under && _selectedSector != static_cast<int>(i)) {
            _selectedSector = static_cast<int>(i);
            onChange.Dispatch(sector.x);
        }
    }
}

Eng::Sequence RVOfferMultiplierBar::PlaySelectAnimation(Eng::Sequence seq) {
    if (!seq) seq = Eng::Tweens::NewSequence();
    Eng::Text* label = _selectedSector >= 0 ? _sectors[static_cast<std::size_t>(_selectedSector)].text.Get() : nullptr;
    // With no cell selected yet, or no label on it, the sequence goes back without added steps, so
    // callers can still append to it.
    if (!label) return seq;
    const Eng::Ref<RVOfferMultiplierBar> self(this);
    const Eng::Ref<Eng::Text> text(label);
    // Drawn after its siblings, the label grows over the neighbouring cells.
    seq.AppendCallback([self, text] {
        if (self && text) text->transform()->SetParent(self->transform(), true);
    });
    seq.Append(Eng::Tweens::Scale(label->transform(), 3.0f, 0.5f).SetEase(Eng::Ease::OutBack));
    seq.AppendInterval(0.25f);
    seq.Append(Eng::Tweens::Scale(label->transform(), 1.0f, 0.5f).SetEase(Eng::Ease::Linear));
    return seq;
}

}  // namespace OrvikCore::Game
