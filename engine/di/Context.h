#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Contexts: where containers meet the scene. They form a chain, each container's parent being the
// one above:
//   StaticContext      the process-wide root container;
//   ProjectContext     built the first time a scene context runs, on an object that survives scene
//                      loads; raises PreInstall first;
//   SceneContext       one per scene load, run by whoever owns the scene's start-up (Run);
//   SceneObjectContext a sub-context on a scene object (a room, a character ...), built when its
//                      object is injected: during the scene's injection or, for a new template
//                      instance, when the container that makes it injects it.
// Running a context: a new container under the parent's; its installers run (plain installers,
// then installer components: those on its own object in component order, then those appended);
// its eager bindings are made and its objects injected (the scene's components, or its own
// object's and subtree's, a sub-context taking over its object and subtree); its kernel starts
// at the next frame (Initialize, then Tick and FixedTick every frame and physics step while the
// context's object is active) and ends with the context's object (Dispose); the objects it made
// are released once the destruction that ended it is over (the scene's unloading, or the end of
// the frame), so the scene's other parts can still reach them from their destruction hooks.
namespace Eng::Di {

namespace detail {
class KernelRunner;
}

// An installer component: bindings declared by a component placed on the context's object.
// Injected by its context (with what the parents hold) just before its InstallBindings runs.
class MonoInstaller : public Behaviour, public IInjectable {
public:
    virtual void InstallBindings() = 0;

protected:
    Di::Container& Container() const { return *_container; }

private:
    friend class Context;
    Di::Container* _container = nullptr;
};

// A handler list without arguments (the project context's PreInstall).
class ContextEvent {
public:
    int Add(std::function<void()> handler);
    void Remove(int id);
    void Raise();
    void Clear() { _handlers.clear(); }

private:
    struct Handler {
        int id;
        std::function<void()> call;
    };
    std::vector<Handler> _handlers;
    int _nextId = 1;
};

class Context : public Behaviour {
public:
    ~Context() override;

    // The container, from the run until the context ends.
    virtual Di::Container* GetContainer() const { return _container.get(); }
    bool HasRun() const { return _ran; }

    // Installers to run, appended before the context runs.
    void AddInstaller(MonoInstaller& installer);
    void AddInstaller(std::shared_ptr<Installer> installer);
    // Installer components in run order: those on the context's object, then the appended ones.
    std::vector<MonoInstaller*> GetInstallers() const;

    // The objects this context injects and searches.
    virtual void GetRootSceneObjects(std::vector<SceneObject*>& out) const = 0;
    // Every injectable component under the root objects in hierarchy order, a sub-context counting
    // for its whole object and subtree.
    virtual void GetInjectableBehaviours(std::vector<IInjectable*>& out) const;
    // Where the container's new objects go.
    virtual Transform* DefaultParent() const { return nullptr; }
    virtual Scene* DefaultScene() const;

protected:
    // Makes the container under `parent`, installs, injects and makes the eager objects; the kernel
    // starts at the next frame.
    void RunWith(Di::Container* parent);
    // Runs the installers against the container (the context marks it installing meanwhile).
    void InstallInstallers(Di::Container& container);
    // A context serving a container it does not own (the root container's filler): the
    // container's new objects go where this context puts them, and its hierarchy searches look
    // through this context's objects, until DetachContainer.
    void AttachContainer(Di::Container& container);
    void DetachContainer(Di::Container& container);
    void OnDestroy() override;

    std::unique_ptr<Di::Container> _container;

private:
    friend class detail::KernelRunner;
    std::vector<std::shared_ptr<Installer>> _plainInstallers;
    std::vector<Ref<MonoInstaller>> _addedInstallers;
    bool _ran = false;
    bool _running = false;
};

// The process-wide root container, above the project context. It lives for the whole process; a
// process reset (Eng::ProcessState) empties it, with the project context's resource path and
// PreInstall handlers.
class StaticContext {
public:
    static Di::Container& Container();
    // Empties it now (a test that builds several roots in turn).
    static void Clear();
};

class ProjectContext final : public Context {
public:
    // The resource holding the project context's template, if the game has one.
    static constexpr const char* kResourcePath = "ProjectContext";
    // Where the next Instance() looks for the template instead (a game keeps its own beside the
    // default); empty: back to kResourcePath.
    static void SetResourcePath(std::string path);
    static const std::string& resourcePath();

    // The one project context, made (not run) at the first call: an instance of the template in
    // the resources, else a new object; either way it survives scene loads.
    static ProjectContext& Instance();
    static bool HasInstance();
    // Raised when the project context starts installing.
    static ContextEvent PreInstall;

    // Runs the context once.
    void EnsureIsInitialized();

    void GetRootSceneObjects(std::vector<SceneObject*>& out) const override;
    Transform* DefaultParent() const override { return transform(); }

protected:
    void OnDestroy() override;
};

class SceneContext : public Context {
public:
    // Runs the context once: the project context first, if it has not run yet.
    void Run();

    void GetRootSceneObjects(std::vector<SceneObject*>& out) const override;
};

class SceneObjectContext : public Context, public IInjectable {
public:
    // Builds the context under `parent` (done by itself when its object is injected).
    void Run(Di::Container& parent);

    void GetRootSceneObjects(std::vector<SceneObject*>& out) const override;
    void GetInjectableBehaviours(std::vector<IInjectable*>& out) const override;
    Transform* DefaultParent() const override { return transform(); }

protected:
    void Inject(Injector& in) override;
};

namespace detail {
// Every injectable component of the tree in hierarchy order; a sub-context other than `self` takes
// its whole object and subtree.
void CollectInjectables(SceneObject& root, std::vector<IInjectable*>& out, const Context* self);
}  // namespace detail

}  // namespace Eng::Di
