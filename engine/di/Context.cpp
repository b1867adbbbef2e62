/*
 * Builds the chain of containers that injects a scene's objects, and takes it down again.
 * SceneContext::Run fetches the project context, runs it under the root container, then runs
 * itself under the project's container. Each of these goes through RunWith, which installs
 * bindings, queues the injectables found in the hierarchy and resolves them; injecting a
 * sub-context calls RunWith again, one level deeper. The root container, the project instance and
 * the resource path are function-local statics shared by the whole process. Installers have to be
 * added before a context runs, because a repeated run returns at once.
 */
#include "engine/di/Context.h"

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/detail/ContainerAccess.h"
#include "engine/di/detail/KernelRunner.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Eng::Di {

// Scenes and templates written as documents carry contexts too.
ENG_REGISTER_TYPE(ProjectContext);
ENG_REGISTER_TYPE(SceneContext);
ENG_REGISTER_TYPE(SceneObjectContext);

// Ids count up from 1 and are not reused, even after Clear, so an old id cannot remove a later
// handler.
int ContextEvent::Add(std::function<void()> handler) {
    _handlers.push_back({_nextId, std::move(handler)});
    return _nextId++;
}

void ContextEvent::Remove(int id) {
    std::erase_if(_handlers, [id](const Handler& h) { return h.id == id; });
}

// Handlers run in the order they were added. One added during the raise waits for the next raise,
// and one removed during it is still called this time.
void ContextEvent::Raise() {
    auto handlers = _handlers;  // a handler may remove itself
    for (auto& h : handlers) h.call();
}

namespace detail {

// The search for a sub-context comes first, so that components placed before it on the object are
// not collected too. For components A, SceneObjectContext, B, a parent's walk yields the
// sub-context alone and skips the children; with that sub-context as `self` it yields A, B, then
// the children's.
void CollectInjectables(SceneObject& root, std::vector<IInjectable*>& out, const Context* self) {
    for (int i = 0; i < root.componentCount(); ++i) {
        auto* sub = dynamic_cast<SceneObjectContext*>(root.GetComponentAt(i));
        if (sub && sub != self) {
            out.push_back(sub);
            return;
        }
    }
    for (int i = 0; i < root.componentCount(); ++i) {
        Component* c = root.GetComponentAt(i);
        if (c == self) continue;
        if (auto* injectable = dynamic_cast<IInjectable*>(c)) out.push_back(injectable);
    }
    Transform* t = root.transform();
    // A sub-context passes its own object as the root, so `self` cannot turn up further down and
    // children get null.
    for (int i = 0; i < t->childCount(); ++i) CollectInjectables(*t->GetChild(i)->sceneObject(), out, nullptr);
}

}  // namespace detail

Context::~Context() {
    if (_container) _container->Dispose();
}

void Context::AddInstaller(MonoInstaller& installer) { _addedInstallers.emplace_back(&installer); }

void Context::AddInstaller(std::shared_ptr<Installer> installer) {
    if (installer) _plainInstallers.push_back(std::move(installer));
}

// Duplicates are dropped so that no installer binds twice: with A, B on the object and B, C, C
// appended, the result is A, B, C. Appended references that yield null are skipped.
std::vector<MonoInstaller*> Context::GetInstallers() const {
    std::vector<MonoInstaller*> out;
    if (sceneObject()) sceneObject()->GetComponents(out);
    for (const auto& added : _addedInstallers)
        if (MonoInstaller* m = added.Get(); m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    return out;
}

void Context::GetInjectableBehaviours(std::vector<IInjectable*>& out) const {
    std::vector<SceneObject*> roots;
    GetRootSceneObjects(roots);
    for (SceneObject* root : roots) detail::CollectInjectables(*root, out, this);
}

void Context::AttachContainer(Di::Container& container) { detail::ContainerAccess::SetContext(container, this); }

// Does nothing when another context has been attached since, so that one stays in place.
void Context::DetachContainer(Di::Container& container) {
    if (container.GetContext() == this) detail::ContainerAccess::SetContext(container, nullptr);
}

Scene* Context::DefaultScene() const { return sceneObject() ? sceneObject()->scene() : nullptr; }

void Context::InstallInstallers(Di::Container& container) {
    // A guard object, so the installing mark is cleared even when an installer throws.
    struct Installing {
        Di::Container& c;
        explicit Installing(Di::Container& c) : c(c) { detail::ContainerAccess::SetInstalling(c, true); }
        ~Installing() { detail::ContainerAccess::SetInstalling(c, false); }
    } installing(container);
    for (const auto& plain : _plainInstallers) container.Install(*plain);
    // The list is taken once, after the plain installers: a component appended by one of those
    // still runs, one appended by an installer component does not.
    for (MonoInstaller* installer : GetInstallers()) {
        // Set before injection and InstallBindings, since the installer's Container() dereferences
        // this pointer.
        installer->_container = &container;
        container.Inject(*installer);
        installer->InstallBindings();
    }
}

void Context::RunWith(Di::Container* parent) {
    // `_running` stops a nested call made while installing or injecting. If the run throws, it is
    // cleared and `_ran` stays false, so a later call starts over with a new container.
    if (_ran || _running) return;
    _running = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_running};
    _container = std::make_unique<Di::Container>(parent);
    detail::ContainerAccess::SetContext(*_container, this);
    // Listed before its sub-contexts (built while it injects), so kernels run parents first.
    detail::KernelRunner::Get().Add(*this);
    InstallInstallers(*_container);
    std::vector<IInjectable*> injectables;
    GetInjectableBehaviours(injectables);
    for (IInjectable* i : injectables) _container->QueueForInject(i);
    _container->ResolveRoots();
    _ran = true;
}

// GetContainer returns null from here on, because ownership moves to the runner; the destructor
// then has nothing left to dispose.
void Context::OnDestroy() {
    detail::KernelRunner::Get().Remove(*this);
    if (!_container) return;
    _container->DisposeKernels();
    detail::KernelRunner::Get().KeepUntilDestructionEnds(std::move(_container));
}

// The root container.

namespace {
std::unique_ptr<Di::Container>& Root() {
    static std::unique_ptr<Di::Container> root;
    return root;
}
}  // namespace

Di::Container& StaticContext::Container() {
    auto& root = Root();
    if (!root) root = std::make_unique<Di::Container>();
    return *root;
}

// References obtained earlier from Container() dangle after this; the next call to it makes a new
// root.
void StaticContext::Clear() { Root().reset(); }

// The root container and what the contexts keep for the whole process start again.
ENG_REGISTER_PROCESS_RESET(Containers, [] {
    StaticContext::Clear();
    ProjectContext::SetResourcePath({});
    ProjectContext::PreInstall.Clear();
});

// The project context.

ContextEvent ProjectContext::PreInstall;

namespace {
Ref<ProjectContext>& ProjectInstance() {
    static Ref<ProjectContext> instance;
    return instance;
}
}  // namespace

namespace {
std::string& ProjectResourcePath() {
    static std::string path = ProjectContext::kResourcePath;
    return path;
}
}  // namespace

// Instance() reads the path only when it has to make the project context, so a change does not
// affect an existing one.
void ProjectContext::SetResourcePath(std::string path) {
    ProjectResourcePath() = path.empty() ? std::string(kResourcePath) : std::move(path);
}

const std::string& ProjectContext::resourcePath() { return ProjectResourcePath(); }

ProjectContext& ProjectContext::Instance() {
    Ref<ProjectContext>& instance = ProjectInstance();
    if (instance) return *instance;
    // From the template "ProjectContext" in the resources when there is one (its installers with
    // it), else a bare object.
    const std::string key = Resources::KeyOf(resourcePath());
    if (Assets::Exists(key)) {
        SceneObject* prefab = Assets::LoadTemplate(key);
        ProjectContext* found = prefab ? prefab->GetComponent<ProjectContext>() : nullptr;
        // Thrown before anything is instantiated, so `instance` stays empty and the next call
        // tries again.
        if (!found)
            throw ContainerException("Could not find a ProjectContext component on the template '" + key + "'");
        SceneObject* object = Eng::Instantiate(prefab);
        object->SetName(kResourcePath);
        Object::DontDestroyOnLoad(object);
        instance = object->GetComponent<ProjectContext>();
    } else {
        // Created dormant so that `instance` is set before Wake: code run on waking that asks for
        // Instance() gets this object instead of starting a second one.
        SceneObject* object = SceneObject::CreateDormant(kResourcePath);
        Object::DontDestroyOnLoad(object);
        instance = object->AddComponent<ProjectContext>();
        object->Wake();
    }
    return *instance;
}

bool ProjectContext::HasInstance() { return static_cast<bool>(ProjectInstance()); }

// PreInstall is raised before RunWith, so its handlers can still add installers to the project
// context.
void ProjectContext::EnsureIsInitialized() {
    if (HasRun()) return;
    PreInstall.Raise();
    RunWith(&StaticContext::Container());
}

void ProjectContext::GetRootSceneObjects(std::vector<SceneObject*>& out) const {
    out.clear();
    if (sceneObject()) out.push_back(sceneObject());
}

void ProjectContext::OnDestroy() {
    Context::OnDestroy();
    // Only the current instance clears the reference; destroying another ProjectContext leaves it
    // alone.
    if (ProjectInstance() == this) ProjectInstance() = nullptr;
}

// Scene contexts.

void SceneContext::Run() {
    // Returns before touching the project context, so a repeated call cannot create one.
    if (HasRun()) return;
    ProjectContext& project = ProjectContext::Instance();
    project.EnsureIsInitialized();
    RunWith(project.GetContainer());
}

void SceneContext::GetRootSceneObjects(std::vector<SceneObject*>& out) const {
    out.clear();
    if (Scene* scene = sceneObject() ? sceneObject()->scene() : nullptr) scene->GetRootObjects(out);
}

// Sub-contexts.

void SceneObjectContext::Inject(Injector& in) { Run(in.GetContainer()); }

void SceneObjectContext::Run(Di::Container& parent) { RunWith(&parent); }

void SceneObjectContext::GetRootSceneObjects(std::vector<SceneObject*>& out) const {
    out.clear();
    if (sceneObject()) out.push_back(sceneObject());
}

// Passing `this` lets the walk go past the sub-context that stops a parent's walk at this object.
void SceneObjectContext::GetInjectableBehaviours(std::vector<IInjectable*>& out) const {
    if (sceneObject()) detail::CollectInjectables(*sceneObject(), out, this);
}

}  // namespace Eng::Di
