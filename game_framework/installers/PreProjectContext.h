#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Context.h"
#include "engine/scene/Ref.h"

namespace OrvikCore::Game {

// The context that fills the root container, above the project context. It is made once per
// process, survives every scene load and installs at most once; nothing it binds is removed.
class PreProjectContext final : public Eng::Di::Context {
public:
    enum class InitializeRoutine { Manual = 0, OnProjectPreInstall = 1, OnInstantiate = 2 };

    static constexpr const char* ResourcePath = "PreProjectContext";
    static constexpr const char* ResourcePathOld = "PreProjectCompositionRoot";

    static Eng::Di::ContextEvent PreInstall;
    static Eng::Di::ContextEvent PostInstall;
    static Eng::Di::ContextEvent PreResolve;
    static Eng::Di::ContextEvent PostResolve;
    // Cleared by every Initialize.
    static bool ValidateOnNextRun;

    // The one instance, made at the first read: from the template in the resources when there
    // is one, else as a bare object.
    static PreProjectContext& instance();
    static bool HasInstance();
    // Runs once before the first scene loads: makes the context now when the settings ask for it,
    // else the first scene runner does.
    static void OnBeforeFirstSceneLoad();

    bool initialized = false;
    InitializeRoutine initializeRoutine = InitializeRoutine::Manual;

    // Fills the root container once: its object's injectable components are queued, its
    // installers run, then the root's eager bindings are made and the queue injected.
    void Initialize();
    void EnsureIsInitialized() {}
    // Runs the installers against the root container, marked as installing meanwhile.
    void InstallBindings();

    Eng::Di::Container* GetContainer() const override;
    void GetRootSceneObjects(std::vector<Eng::SceneObject*>& out) const override;
    Eng::Transform* DefaultParent() const override { return transform(); }

    void Awake() override;
    void Fields(Eng::FieldVisitor& v);

protected:
    void OnDestroy() override;

private:
    static void Instantiate();

    int _preInstallHandler = 0;
};

ENG_ENUM_NAMES(PreProjectContext::InitializeRoutine, Manual, OnProjectPreInstall, OnInstantiate)

}  // namespace OrvikCore::Game
