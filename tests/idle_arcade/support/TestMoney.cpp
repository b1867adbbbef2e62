/*
 * Ties piles of money to the room they stand in. The owner view gives its pile a save key when it
 * is constructed, and the installer binds the list of free piles found below it together with the
 * controller that works on them.
 */
#include "tests/idle_arcade/support/TestMoney.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/controllers/room/FreeMoneyStoragesController.h"
#include "idle_arcade/views/money/MoneyStorage.h"
#include "idle_arcade/views/money/MoneyStoragesList.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace IdleArcadeTest {

ENG_REGISTER_TYPE(TestMoneyStorageOwner);
ENG_REGISTER_TYPE(TestFreeMoneyStoragesInstaller);

using namespace OrvikSDK::Modules::IdleArcade;

void TestMoneyStorageOwner::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_moneyStorage", _moneyStorage);
}

void TestMoneyStorageOwner::Construct() {
    CoreView::Construct();
    // The key is the object's name, so owners that share a name would share a key; an owner
    // without a pile sets none.
    if (MoneyStorage* pile = _moneyStorage.Get()) pile->SetSaveKey(sceneObject()->name());
}

void TestFreeMoneyStoragesInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    // The true argument lets the search take in inactive children too.
    c.Bind<MoneyStoragesList>().FromInstance(GetComponentInChildren<MoneyStoragesList>(true));
    OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<FreeMoneyStoragesController>(c);
}

}  // namespace IdleArcadeTest
