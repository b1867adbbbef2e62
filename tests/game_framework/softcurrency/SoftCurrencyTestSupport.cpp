/*
 * Builds the small world the money tests play in: asset documents, settings, a save store, a scene
 * with camera and canvas, and a context that is ready but not yet run. The constructor does all of
 * that, and a test may still change settings or the installer before it calls Run. Run then fills
 * container and hub, which Make, Piece and pool rely on, so those helpers must not be used
 * earlier. Objects come either from JSON documents through Make or from the piece pool through
 * Piece.
 */
#include "tests/game_framework/softcurrency/SoftCurrencyTestSupport.h"

#include "engine/camera/Camera.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/popups/PopUpContainer.h"

namespace MoneyTest {

using namespace OrvikCore::Game;

// Registration lets a document create the component from its "type" string, so the name here must
// agree with the one TypeName returns.
ENG_REGISTER_TYPE(TillConsumer);
ENG_REGISTER_TYPE(MoneyLevelFacade);

void TillConsumer::Fields(Eng::FieldVisitor& v) {
    // The base fields go first so that _pickUpType and _carrierContainer from the document are
    // still read along with money.
    SoftCurrencyConsumer::Fields(v);
    v.Field("money", money);
}

void MoneyTestInstaller::InstallBindings() {
    BindSignalHub();
    // The facade pointer is taken as it is now, so it has to be set before the context installs
    // its bindings.
    Container().Bind<OCLevelFacade>().FromInstance(facade);
    BindSoftCurrency();
    BindPopUps();
    // Runs last, so a test's extra bindings can build on all the standard ones.
    if (more) more(Container());
}

namespace {

// One look of a bill: a box drawn and collided with, and a round sensor around it.
std::string Look(const std::string& name, float height) {
    const std::string h = std::to_string(height);
    // Renderer bounds take half sizes and the collider takes full ones: a height of 0.15 is
    // written as extent 0.075 and size 0.15.
    const std::string half = std::to_string(height * 0.5f);
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "Renderer", "fields": {"localBounds": {"center": [0, 0, 0], "extents": [0.3, )" +
           half + R"(, 0.15]}}},
        {"type": "BoxCollider", "fields": {"size": [0.6, )" +
           h + R"(, 0.3]}},
        {"type": "SC3DVariant", "fields": {"_collider": {"ref": "Bill/)" +
           name + R"("}, "_sensor": {"ref": "Bill/)" + name +
           R"(/Sensor"}}}],
      "children": [{"name": "Sensor", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.35}}]}]})";
}

}  // namespace

MoneyFixture::MoneyFixture() {
    Write("resources/Settings/GameCoreSettings", "{}");
    // The order of _variants matters, since a look is chosen by its index in the threshold list.
    // The BoundsMB starts with the height of the Single look, 0.05, and follows the look once a
    // capacity is set.
    Write("money/Bill", R"({"objects": [{"name": "Bill", "components": [
        {"type": "Rigidbody"},
        {"type": "BoundsMB", "fields": {"size": [0.6, 0.05, 0.3]}},
        {"type": "BillScView", "fields": {"_variants": [{"ref": "Bill/Single"}, {"ref": "Bill/Pack"}, {"ref": "Bill/Brick"}]}}],
      "children": [)" + Look("Single", 0.05f) +
                            "," + Look("Pack", 0.15f) + "," + Look("Brick", 0.3f) + "]}]}");
    Write("popups/Coin", R"({"objects": [{"name": "Coin", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [60, 60]}},
        {"type": "CanvasGroup"},
        {"type": "Image", "fields": {"color": "#FFD000"}},
        {"type": "WorldSpaceToCanvasSpace"},
        {"type": "SoftCurrencyPopUpView"}]}]})");

    SoftCurrencySettings& money = Settings().softCurrency;
    money.enableSoftCurrency.SetRuntimeValue(true);
    money.startAmount.SetRuntimeValue(0);
    money.blueprint3D = Eng::AssetRef("money/Bill");
    // One threshold for each look of the bill, in the same order. The bound is exclusive: 4 shows
    // Single, 5 already shows Pack, and 99 shows Brick.
    money.variantsMaxCapacity = {5, 20, 100};
    Settings().popUps.enable = true;
    Settings().popUps.blueprints = {Eng::AssetRef("popups/Coin")};

    store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{saves.path()});
    Eng::PlatformServices services;
    services.saveStore = store;
    services.BindTo(Eng::Di::StaticContext::Container());
    // The container gets a pointer to a member, so this binding is usable only as long as the
    // fixture lives.
    Eng::Di::StaticContext::Container().Bind<OrvikSignals::SignalHub>().FromInstance(&projectHub);

    scene = engine.CreateScene("GameScene");
    engine.SetActiveScene(scene);
    Eng::SceneObject* camera = Eng::SceneObject::Create("Main Camera", *scene);
    camera->SetTag("MainCamera");
    // Ten up and ten back with a pitch of 45 degrees puts the origin, where most objects are
    // placed by default, in the middle of the view.
    camera->transform()->SetPosition({0, 10, -10});
    camera->transform()->SetLocalEulerAngles({45, 0, 0});
    camera->AddComponent<Eng::Camera>();

    // Kept dormant until both holders are attached, so the canvas wakes with its pop-up containers
    // already in place.
    canvas = Eng::SceneObject::CreateDormant("Canvas", nullptr, scene);
    canvas->AddComponent<Eng::RectTransform>();
    canvas->AddComponent<Eng::Canvas>();
    for (const char* name : {"WorldPopUps", "UIPopUps"}) {
        Eng::SceneObject* holder = Eng::SceneObject::Create(name, canvas->transform());
        auto* rect = holder->AddComponent<Eng::RectTransform>();
        // Anchors at opposite corners with no size delta stretch the holder over the whole canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        if (std::string(name) == "WorldPopUps") holder->AddComponent<PopUpContainerForWorld>();
        else holder->AddComponent<PopUpContainerForUI>();
    }
    canvas->Wake();

    Eng::SceneObject* level = Eng::SceneObject::Create("Level", *scene);
    // The root stays dormant while the installer is added and given its facade; it is woken only
    // when the context is complete.
    Eng::SceneObject* root = Eng::SceneObject::CreateDormant("SceneContext", nullptr, scene);
    _context = root->AddComponent<Eng::Di::SceneContext>();
    installer = root->AddComponent<MoneyTestInstaller>();
    installer->facade = level->AddComponent<MoneyLevelFacade>();
    root->Wake();
}

// Tests write different documents under the same keys, so templates loaded by one test must not
// stay cached for the next.
MoneyFixture::~MoneyFixture() { Eng::Assets::UnloadAll(); }

Eng::Di::Container& MoneyFixture::Run() {
    _context->Run();
    container = _context->GetContainer();
    // Looked up before the first frame below, so hub is already set for the test when Run returns.
    // Until then both pointers are null.
    hub = container->Resolve<OrvikSignals::SignalHub>();
    Step();
    return *container;
}

SoftCurrencyView::Pool* MoneyFixture::pool() { return container->Resolve<SoftCurrencyView::Pool>(); }

Eng::SceneObject* MoneyFixture::Make(const std::string& key, const std::string& document, const Eng::Vector3& at) {
    Write(key, document);
    Eng::Assets::Unload(key);  // the document may have changed since the last load
    Eng::SceneObject* blueprint = Eng::Assets::LoadTemplate(key);
    // Instantiating through the container injects the new components, which a consumer built from
    // a document depends on.
    Eng::SceneObject* made = container->InstantiatePrefab(*blueprint);
    made->transform()->SetPosition(at);
    return made;
}

std::string MoneyFixture::ConsumerDocument(const std::string& name, const std::string& type, PickUpType pickUpType,
                                           int maxAmount, double money, float size) {
    const std::string s = std::to_string(size);
    const std::string typeName = Eng::EnumToString(pickUpType);
    // Only TillConsumer declares a money field, so for other types the money argument is dropped.
    const std::string own = type == "TillConsumer" ? R"(, "money": )" + std::to_string(money) : "";
    // Refs are paths from the root, so the child names must agree with them: "Till" gives
    // "Till/Carrier" and "Till/Carrier/Stack". The carrier child is written for every pick-up
    // type, and its stack grows along Y.
    return R"({"objects": [{"name": ")" + name + R"(", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [)" +
           s + "," + s + "," + s + R"(]}},
        {"type": ")" +
           type + R"(", "fields": {"_pickUpType": ")" + typeName + R"(", "_carrierContainer": {"ref": ")" + name +
           R"(/Carrier"})" + own + R"(}}],
      "children": [{"name": "Carrier", "transform": {"position": [0, 1, 0]}, "components": [
          {"type": "StackingSoftCurrencyCarrierContainer", "fields": {"_maxAmount": )" +
           std::to_string(maxAmount) + R"(, "_angleYMinMax": [-20, 20], "_arrangeChildrenContainer": {"ref": ")" + name +
           R"(/Carrier/Stack"}}}],
        "children": [{"name": "Stack", "components": [
          {"type": "StraightBoundsMBArrangeChildren", "fields": {"_axis": [0, 1, 0]}}]}]}]}]})";
}

SoftCurrencyView* MoneyFixture::Piece(int capacity, const Eng::Vector3& at, bool dynamic) {
    SoftCurrencyView* piece = pool()->Spawn();
    piece->SetCapacity(capacity);
    piece->transform()->SetPosition(at);
    if (dynamic) piece->SetDynamic();
    else piece->SetPortable();
    return piece;
}

}  // namespace MoneyTest
