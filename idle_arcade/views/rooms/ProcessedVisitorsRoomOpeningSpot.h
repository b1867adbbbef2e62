/*
 * Declares a room opening spot whose condition is a saved count of accepted products. Init sets up
 * the count and the listener, and the validation override decides when the inherited opening
 * starts.
 */
#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/cheats/ICheatPanelGUI.h"
#include "game_framework/saves/SaveProperty.h"
#include "idle_arcade/views/rooms/RoomOpeningSpot.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace OrvikSDK::Modules::IdleArcade {

class ProductView;
class VisitorCharacterModel;

// Opens once enough visitors of its room have been handed a product; the count shows above the
// spot and is saved, so it carries over restarts.
class ProcessedVisitorsRoomOpeningSpot : public RoomOpeningSpot {
public:
    // The room id is appended to form the save key; changing this prefix would orphan the counts
    // already saved.
    static constexpr const char* kCountKeyPrefix = "ProcessedOpening";

    // Must be injected before Init, which uses it without a null check.
    OrvikSignals::SignalHub* hub = nullptr;
    Eng::Di::Optional<OrvikCore::Game::ICheatPanelGUI> cheatPanelGUI;

    int amountToOpen() const { return _amountToOpen; }
    // Null before Init, and afterwards if the room was already open or had nothing left to pay.
    OrvikCore::Game::TheSaveProperty<int>* countSaveProperty() const { return _countSaveProperty.get(); }
    bool reachedNeededAmount();

    void Init(RoomsInternalSaveData& roomsSaveData) override;
    void OnProcessed(VisitorCharacterModel* visitorModel);
    void PlayAttractAnimation() override;
    void DrawCheats(float width);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void ValidateInternal(bool animate) override;
    void OnDestroy() override;

private:
    void SetCount(int value);

    int _amountToOpen = 1;
    Eng::Ref<Eng::Text> _txtProcessedAmount;
    std::unique_ptr<OrvikCore::Game::TheSaveProperty<int>> _countSaveProperty;
    // Set when the count is first found reached during an animated validation and not cleared
    // again, so the opening is started once.
    bool _isOpening = false;
    OrvikSignals::CallbackHandle _processed;
    // Zero means that no cheat drawer is registered.
    OrvikCore::Game::ICheatPanelGUI::GuiHandlerId _drawer = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
