/*
 * Counts the products accepted by visitors and opens the room's buy spot when the count reaches
 * the needed amount. Init restores the saved count and, if it is still short, locks the spot and
 * listens on the hub. Each signal goes through OnProcessed, which raises the count and validates;
 * ValidateInternal then updates the text, punches it and finally calls SetOpen. The cheat buttons
 * change the same count and take the same validation path.
 */
#include "idle_arcade/views/rooms/ProcessedVisitorsRoomOpeningSpot.h"

#include <algorithm>

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/gui/GuiLayout.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/signals/IASgnl.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProcessedVisitorsRoomOpeningSpot);

namespace {
constexpr float kPunch = 0.25f;
constexpr float kPunchDuration = 0.2f;
constexpr float kAttractPunch = 0.35f;
constexpr float kAttractDuration = 0.5f;
constexpr int kAttractLoops = 3;
}  // namespace

void ProcessedVisitorsRoomOpeningSpot::Fields(Eng::FieldVisitor& v) {
    RoomOpeningSpot::Fields(v);
    v.Field("_amountToOpen", _amountToOpen);
    v.Field("_txtProcessedAmount", _txtProcessedAmount);
}

void ProcessedVisitorsRoomOpeningSpot::Inject(Eng::Di::Injector& in) {
    RoomOpeningSpot::Inject(in);
    in(hub)(cheatPanelGUI);
}

void ProcessedVisitorsRoomOpeningSpot::OnDestroy() {
    // The signal and the cheat panel hold callbacks that capture this, so both are removed before
    // the spot goes.
    if (_processed && _processed->IsAddedToSignal()) _processed->Off();
    if (cheatPanelGUI && _drawer) cheatPanelGUI->RemoveOnGUI(_drawer);
    _drawer = 0;
    RoomOpeningSpot::OnDestroy();
}

bool ProcessedVisitorsRoomOpeningSpot::reachedNeededAmount() {
    // False while there is no count property, as for a room that is already open.
    return _countSaveProperty && _countSaveProperty->value() >= _amountToOpen;
}

void ProcessedVisitorsRoomOpeningSpot::Init(RoomsInternalSaveData& roomsSaveData) {
    RoomOpeningSpot::Init(roomsSaveData);
    // An open or fully paid room gets no count, so the counting and opening paths stay idle for
    // it.
    if (!isRoomActive() && leftToPay() > 0) {
        _countSaveProperty =
            std::make_unique<OrvikCore::Game::TheSaveProperty<int>>(store(), kCountKeyPrefix + roomId(), 0);
        if (reachedNeededAmount()) {
            SetState(BuyableItemState::Open);
        } else {
            SetState(BuyableItemState::Locked);
            auto* signal = hub->Get<IASgnl::VisitorSignals::AcceptProduct>();
            _processed = signal->On([this](VisitorCharacterModel* visitor, ProductView*) {
                // Ends before it runs at the first visitor that finds the count reached.
                if (reachedNeededAmount()) {
                    if (_processed) _processed->Off();
                    return;
                }
                OnProcessed(visitor);
            });
        }
        Validate(false);
    }
    if (cheatPanelGUI) _drawer = cheatPanelGUI->AddOnGUI([this](float width, float) { DrawCheats(width); });
}

void ProcessedVisitorsRoomOpeningSpot::OnProcessed(VisitorCharacterModel*) {
    if (!_countSaveProperty) return;
    // Each accepted product adds one, whichever visitor took it.
    _countSaveProperty->value(_countSaveProperty->value() + 1);
    Validate(true);
}

void ProcessedVisitorsRoomOpeningSpot::ValidateInternal(bool animate) {
    if (state() != BuyableItemState::Locked) {
        // A spot that is past Locked with its count reached is set open without the camera shot;
        // SetOpen leaves a bought one as it is.
        if (reachedNeededAmount()) SetOpen(false);
        return;
    }
    Eng::Text* text = _txtProcessedAmount.Get();
    const int count = _countSaveProperty ? _countSaveProperty->value() : 0;
    // The shown count is capped: with 10 needed, a count of 17 reads "10/10".
    if (text) text->text = Eng::Format("{0}/{1}", std::min(count, _amountToOpen), _amountToOpen);
    if (!animate) return;
    // A punch cut off halfway would leave the text at an odd scale, and the next one would start
    // from there.
    if (text) text->transform()->SetLocalScale(Eng::Vector3::one);
    // This must come before Kill: the running punch carries the call that opens the spot, and the
    // delayed opening in SetOpen uses this spot as its id too.
    if (_isOpening) return;
    Eng::Tweens::Kill(this);
    // With 10 needed, the step from 9 to 10 gives true here, and the spot opens when this punch
    // ends 0.2 s later. The step from 8 to 9 just punches.
    const bool open = reachedNeededAmount();
    if (open) _isOpening = true;
    // With no text there is no punch to wait for, so the opening starts at once.
    if (!text) {
        if (open) SetOpen(true);
        return;
    }
    const Eng::Ref<ProcessedVisitorsRoomOpeningSpot> self(this);
    Eng::Tweens::PunchScale(text->transform(), Eng::Vector3(kPunch, kPunch, kPunch), kPunchDuration, 1, 1)
        .SetId(this)
        .SetLink(sceneObject())
        .OnComplete([self, open] {
            if (self && open) self->SetOpen(true);
        });
}

void ProcessedVisitorsRoomOpeningSpot::PlayAttractAnimation() {
    if (Eng::Text* text = _txtProcessedAmount.Get())
        Eng::Tweens::PunchScale(text->transform(), Eng::Vector3(kAttractPunch, kAttractPunch, kAttractPunch),
                                kAttractDuration, 1, 1)
            .SetLoops(kAttractLoops)
            .SetLink(sceneObject());
}

void ProcessedVisitorsRoomOpeningSpot::SetCount(int value) {
    if (!_countSaveProperty) return;
    // Subtracting at zero leaves the count at zero.
    _countSaveProperty->value(std::max(0, value));
    Validate(true);
}

void ProcessedVisitorsRoomOpeningSpot::DrawCheats(float width) {
    if (!sceneObject()->activeInHierarchy() || !_countSaveProperty) return;
    // Read once, so the buttons below all work from the same starting count.
    const int count = _countSaveProperty->value();
    Eng::GuiLayout::BeginVertical("Box", width);
    Eng::GuiLayout::Label("Room Opening Spot: " + roomId());
    Eng::GuiLayout::BeginHorizontal();
    if (Eng::GuiLayout::Button("Add 1 processed")) SetCount(count + 1);
    if (Eng::GuiLayout::Button("Add 10 processed")) SetCount(count + 10);
    Eng::GuiLayout::EndHorizontal();
    Eng::GuiLayout::BeginHorizontal();
    if (Eng::GuiLayout::Button("Set All Processed")) SetCount(_amountToOpen);
    if (Eng::GuiLayout::Button("Sub 1 processed")) SetCount(count - 1);
    Eng::GuiLayout::EndHorizontal();
    Eng::GuiLayout::EndVertical();
}

}  // namespace OrvikSDK::Modules::IdleArcade
