/*
 * Keeps a text in step with the amount held in the products model for the storage's kind. The
 * number is looked up by the storage's id and is not the count of the pile itself. Construct
 * subscribes to the model and then draws once, since the signal reports only later changes.
 */
#include "idle_arcade/views/storages/ProductStorageAmountDisplay.h"

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/views/storages/ProductStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductStorageAmountDisplay);

void ProductStorageAmountDisplay::Fields(Eng::FieldVisitor& v) {
    InjCoreBehaviour::Fields(v);
    v.Field("_txtCount", _txtCount);
}

void ProductStorageAmountDisplay::Inject(Eng::Di::Injector& in) {
    InjCoreBehaviour::Inject(in);
    in(productsController);
}

ProductStorage* ProductStorageAmountDisplay::storage() {
    if (!_storage) _storage = GetComponent<ProductStorage>();
    return _storage.Get();
}

void ProductStorageAmountDisplay::Construct() {
    InjCoreBehaviour::Construct();
    Eng::Ref<ProductStorageAmountDisplay> self(this);
    // Both lambdas hold a Ref rather than this, so the end condition can still be tested once the
    // display is gone.
    productsController->model->onChange.On([self](std::uint32_t) { self->Refresh(); })
        ->OffWhen([self] { return !self; }, false);
    Refresh();
}

void ProductStorageAmountDisplay::Refresh() {
    Eng::Text* text = _txtCount.Get();
    ProductStorage* shown = storage();
    // Without a text or a storage on the object, the display is left as it is.
    if (!text || !shown) return;
    const ProductsModel& model = *productsController->model;
    text->text = Eng::Format("{0}/{1}", model.GetAmount(shown->id()), model.maxAmount());
}

}  // namespace OrvikSDK::Modules::IdleArcade
