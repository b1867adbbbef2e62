/*
 * Binds the products' model and the three controllers around it, along with the panel that shows
 * them. The model is given the save store directly, and it is bound ahead of the controllers.
 */
#include "idle_arcade/installers/scene/ProductsInstaller.h"

#include <memory>

#include "engine/data/TypeRegistry.h"
#include "engine/services/SaveStore.h"
#include "idle_arcade/controllers/scene/ProductOrderController.h"
#include "idle_arcade/controllers/scene/ProductsAcceptController.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/views/products/ProductsPanel.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductsInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

void ProductsInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    // The HUD's panel, when the scene has one.
    c.Bind<ProductsPanel>().FromComponentInHierarchy(true).AsSingle();
    // The resolve happens while installing, so the store has to be bound already, in this
    // container or in one it can reach.
    const std::shared_ptr<Eng::ISaveStore> store = *c.Resolve<std::shared_ptr<Eng::ISaveStore>>();
    // The store is passed as an explicit argument to this one binding, so nothing else bound here
    // receives it this way.
    ContainerExtensions::BindDefault<ProductsModel>(c).WithArguments(store);
    ContainerExtensions::BindDefault<ProductsController>(c);
    ContainerExtensions::BindDefault<ProductOrderController>(c);
    ContainerExtensions::BindDefault<ProductsAcceptController>(c);
}

}  // namespace OrvikSDK::Modules::IdleArcade
