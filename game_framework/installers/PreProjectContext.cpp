/*
 * Creates and tracks the one context that fills the static root container ahead of the project
 * context. The first call to instance() copies a template from resources, or builds a bare object
 * if there is none, and records it before it wakes. The context's routine then decides when
 * Initialize runs: at once, just before the project context installs, or when called by hand.
 * Initialize attaches to the root, queues its behaviours, installs the bindings and resolves,
 * raising the four static events along the way.
 */
#include "game_framework/installers/PreProjectContext.h"

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/ContainerException.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "game_framework/settings/GameCoreSettings.h"

#include <string>
#include <vector>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(PreProjectContext);

Eng::Di::ContextEvent PreProjectContext::PreInstall;
Eng::Di::ContextEvent PreProjectContext::PostInstall;
Eng::Di::ContextEvent PreProjectContext::PreResolve;
Eng::Di::ContextEvent PreProjectContext::PostResolve;
bool PreProjectContext::ValidateOnNextRun = false;

// The events start without handlers again; the instance goes with its object.
ENG_REGISTER_PROCESS_RESET(Services, [] {
    for (Eng::Di::ContextEvent* event : {&PreProjectContext::PreInstall, &PreProjectContext::PostInstall,
                                         &PreProjectContext::PreResolve, &PreProjectContext::PostResolve})
        event->Clear();
    PreProjectContext::ValidateOnNextRun = false;
});

namespace {

Eng::Ref<PreProjectContext>& Instance() {
    // A local static is built on first use, so it does not depend on the order in which other
    // statics are set up.
    static Eng::Ref<PreProjectContext> instance;
    return instance;
}

[[noreturn]] void Fail(const std::string& message) { throw Eng::Di::ContainerException(message); }

bool ExistsInLoadedScenes() {
    Eng::Engine* engine = Eng::Engine::Current();
    if (!engine) return false;
    std::vector<Eng::Scene*> scenes;
    for (int i = 0; i < engine->sceneCount(); ++i) scenes.push_back(engine->GetSceneAt(i));
    // The context moves itself to this scene when it wakes, so a search of the ordinary scenes
    // alone would miss it.
    scenes.push_back(engine->dontDestroyOnLoadScene());
    for (Eng::Scene* scene : scenes) {
        if (!scene) continue;
        for (Eng::SceneObject* root : scene->GetRootObjects())
            if (root->GetComponentInChildren<PreProjectContext>(true)) return true;
    }
    return false;
}

// The templates stored under a resource path: the file itself, or the files in the folder.
Eng::SceneObject* TryGetTemplate(const std::string& path) {
    std::vector<Eng::SceneObject*> found = Eng::Resources::LoadAll<Eng::SceneObject>(path);
    // A file at the exact path is counted together with the list above: with one of each the size
    // is 2, and the check below fails.
    if (Eng::SceneObject* single = Eng::Resources::Load<Eng::SceneObject>(path)) found.insert(found.begin(), single);
    if (found.empty()) return nullptr;
    if (found.size() != 1) Fail(Eng::Format("Found multiple project context prefabs at resource path '{0}'", path));
    return found.front();
}

}  // namespace

PreProjectContext& PreProjectContext::instance() {
    if (!Instance()) Instantiate();
    // Instantiate can run installers and event handlers, so the reference is tested again before
    // it is dereferenced.
    if (!Instance()) Fail("PreProjectContext could not be created");
    return *Instance();
}

// Asks without creating, unlike instance().
bool PreProjectContext::HasInstance() { return static_cast<bool>(Instance()); }

void PreProjectContext::OnBeforeFirstSceneLoad() {
    if (GameCoreSettings::def().core.initializeOnLoadPreProjectContext) instance();
}

void PreProjectContext::Instantiate() {
    // Reached when no instance is recorded, so a context found in a scene here is one that did not
    // come from this method, and a second must not join it.
    if (ExistsInLoadedScenes()) Fail("Tried to create multiple instances of PreProjectContext!");

    Eng::SceneObject* prefab = TryGetTemplate(ResourcePath);
    if (!prefab) prefab = TryGetTemplate(ResourcePathOld);

    if (!prefab) {
        // The object is created asleep for the same reason as the copy below: its component must
        // be recorded before it wakes.
        Eng::SceneObject* object = Eng::SceneObject::CreateDormant("PreProjectContext");
        Instance() = object->AddComponent<PreProjectContext>();
        object->Wake();
    } else {
        // The copy stays asleep until the instance is known, so its components wake with it set.
        const bool wasActive = prefab->activeSelf();
        if (wasActive) prefab->SetActive(false);
        Eng::SceneObject* copy = Eng::Instantiate(prefab);
        // The template is a shared resource, so its active flag is put back as soon as the copy
        // exists.
        if (wasActive) prefab->SetActive(true);
        Instance() = copy ? copy->GetComponent<PreProjectContext>() : nullptr;
        if (!Instance()) {
            // A copy without the component is destroyed before the exception leaves, so no stray
            // object stays in the scene.
            if (copy) Eng::Object::DestroyImmediate(copy);
            Fail(Eng::Format("Could not find PreProjectContext component on prefab 'Resources/{0}.prefab'", ResourcePath));
        }
        // A template stored inactive leaves its copy asleep, yet the routine below still applies
        // to it.
        if (wasActive) copy->SetActive(true);
    }

    PreProjectContext& created = *Instance();
    switch (created.initializeRoutine) {
        case InitializeRoutine::OnProjectPreInstall:
            // The root is filled at the latest just before the project context installs.
            created._preInstallHandler = Eng::Di::ProjectContext::PreInstall.Add([] {
                if (Instance()) Instance()->Initialize();
            });
            break;
        case InitializeRoutine::OnInstantiate:
            created.Initialize();
            break;
        case InitializeRoutine::Manual:
            break;
    }
}

void PreProjectContext::Initialize() {
    if (initialized) return;
    // The flag is set before the work starts, so a handler or installer that calls Initialize
    // again returns at once.
    initialized = true;

    Eng::Di::Container& root = Eng::Di::StaticContext::Container();
    AttachContainer(root);
    ValidateOnNextRun = false;
    PreInstall.Raise();

    std::vector<Eng::Di::IInjectable*> injectables;
    GetInjectableBehaviours(injectables);
    // The behaviours are queued and not injected yet, because the bindings they may need are
    // installed just below.
    for (Eng::Di::IInjectable* injectable : injectables) root.QueueForInject(injectable);

    InstallBindings();

    PostInstall.Raise();
    PreResolve.Raise();
    // Resolving comes after both events, so handlers of PostInstall and PreResolve run before the
    // roots are resolved.
    root.ResolveRoots();
    PostResolve.Raise();
}

void PreProjectContext::InstallBindings() { InstallInstallers(Eng::Di::StaticContext::Container()); }

Eng::Di::Container* PreProjectContext::GetContainer() const { return &Eng::Di::StaticContext::Container(); }

void PreProjectContext::GetRootSceneObjects(std::vector<Eng::SceneObject*>& out) const {
    // Whatever the caller had in the list is dropped; the result holds this context's own object
    // or nothing.
    out.clear();
    if (sceneObject()) out.push_back(sceneObject());
}

void PreProjectContext::Awake() { Eng::Object::DontDestroyOnLoad(sceneObject()); }

void PreProjectContext::OnDestroy() {
    Context::OnDestroy();
    // The handle is set only by the OnProjectPreInstall routine; the other two leave nothing to
    // remove.
    if (_preInstallHandler) Eng::Di::ProjectContext::PreInstall.Remove(_preInstallHandler);
    DetachContainer(Eng::Di::StaticContext::Container());
    // The comparison keeps the destruction of some other context from clearing the recorded one.
    if (Instance() == this) Instance() = nullptr;
}

void PreProjectContext::Fields(Eng::FieldVisitor& v) { v.Field("initializeRoutine", initializeRoutine); }

}  // namespace OrvikCore::Game
