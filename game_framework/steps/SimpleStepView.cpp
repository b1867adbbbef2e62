/*
 * Two kinds of step mark that turn the builder's passed, selected and not selected calls into
 * images switched on and off. Each setter passes a full set of flags to Show, so a mark's earlier
 * state doesn't matter. The change is immediate whatever the animate argument says.
 */
#include "game_framework/steps/SimpleStepView.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {
namespace {

// An image left unassigned is skipped, so a mark may carry just one of its images.
void SetShown(const Eng::Ref<Eng::Image>& image, bool shown) {
    if (Eng::Image* i = image.Get()) i->sceneObject()->SetActive(shown);
}

}  // namespace

ENG_REGISTER_TYPE(SimpleStepView);
ENG_REGISTER_TYPE(SimpleOnOffStepView);

void SimpleStepView::Fields(Eng::FieldVisitor& v) {
    StepView::Fields(v);
    v.Field("_imgSelected", _imgSelected);
    v.Field("_imgPassed", _imgPassed);
}

void SimpleStepView::Show(bool selected, bool passed) {
    SetShown(_imgSelected, selected);
    SetShown(_imgPassed, passed);
}

void SimpleStepView::SetNotSelected(bool) { Show(false, false); }
void SimpleStepView::SetSelected(bool) { Show(true, false); }
void SimpleStepView::SetPassed(bool) { Show(false, true); }

void SimpleOnOffStepView::Fields(Eng::FieldVisitor& v) {
    StepView::Fields(v);
    v.Field("_imgOn", _imgOn);
    v.Field("_imgOff", _imgOff);
}

void SimpleOnOffStepView::Show(bool on) {
    SetShown(_imgOn, on);
    SetShown(_imgOff, !on);
}

void SimpleOnOffStepView::SetNotSelected(bool) { Show(false); }
// The current step looks the same as one not reached yet; with step 2, marks 0 and 1 are on and
// the rest off.
void SimpleOnOffStepView::SetSelected(bool) { Show(false); }
void SimpleOnOffStepView::SetPassed(bool) { Show(true); }

}  // namespace OrvikCore::Game
