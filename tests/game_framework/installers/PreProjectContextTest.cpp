/*
 * Checks how the one PreProjectContext comes into being, bare or copied from a JSON template, and
 * how its Initialize fills the root container. A test writes templates into a temporary assets
 * folder, asks for instance(), starts the initialisation itself or lets the routine do it, then
 * compares a journal and the marker found in the root container. The journal, the installer's
 * hook, the root container and the loaded assets are global. The fixture resets the first two,
 * while a test that makes several contexts must destroy the old one and clear the container and
 * the assets in between.
 */
#include "game_framework/installers/PreProjectContext.h"

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerException.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace OrvikCore::Game;
using Eng::Di::ContainerException;
using Eng::Di::StaticContext;

namespace PreProjectTests {

// One list for the whole process, because the writers are components created from templates, which
// a test cannot hand a journal to.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Carries the tag of the installer that bound it, so a lookup in the root container tells which
// template was used.
struct RootMarker {
    std::string from;
};

// The installer placed on the test templates; binds a marker named after its tag.
class RootTestInstaller : public Eng::Di::MonoInstaller {
public:
    std::string tag;
    // Runs inside InstallBindings, after the marker is bound. It is static so that a test can set
    // it before the template's copy of the installer exists.
    static inline std::function<void()> during;
    // The flag prints as 1 or 0, which shows whether the instance was already published when the
    // copy woke.
    void Awake() override { Journal().push_back("awake, instance set: " + std::to_string(PreProjectContext::HasInstance())); }
    void InstallBindings() override {
        Journal().push_back("install " + tag);
        Container().Bind<RootMarker>().AsSingle().WithArguments(RootMarker{tag});
        if (during) during();
    }
    // Ties the "tag" key of the template's JSON to the member, so WriteTemplate can choose the
    // tag.
    void Fields(Eng::FieldVisitor& v) { v.Field("tag", tag); }
};
ENG_REGISTER_TYPE(RootTestInstaller);

// A component under the context's object, injected from the root container.
class RootReader : public Eng::Behaviour, public Eng::Di::IInjectable {
public:
    RootMarker* marker = nullptr;
    void Inject(Eng::Di::Injector& in) override { in(marker); }
    // Reads through the marker, so injection must have come first. The line it writes also dates
    // the injection against the installer's "install" line.
    void Construct() override { Journal().push_back("reader sees " + marker->from); }
    void Fields(Eng::FieldVisitor&) {}
};
ENG_REGISTER_TYPE(RootReader);

class PreProjectContextTest : public ::testing::Test {
public:
    PreProjectContextTest() {
        RootTestInstaller::during = nullptr;
        Journal().clear();
        Eng::Assets::SetRoot(assets.path());
        scene = engine.CreateScene("Game");
        engine.SetActiveScene(scene);
    }

    // Writes a template at a path below resources, adding the .json ending and creating folders as
    // needed, so "PreProjectCompositionRoot/Only" lands in a subfolder. The root object holds the
    // installer and its child a RootReader. Without withContext the PreProjectContext component is
    // left out.
    void WriteTemplate(const std::string& path, const std::string& tag, const char* routine = "Manual",
                       bool withContext = true) {
        const std::filesystem::path file = assets.path() / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::string components = R"({"type": "RootTestInstaller", "fields": {"tag": ")" + tag + R"("}})";
        if (withContext)
            components = R"({"type": "PreProjectContext", "fields": {"initializeRoutine": ")" + std::string(routine) +
                         R"("}}, )" + components;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(file) << R"({"objects": [{"name": "Root", "components": [)" << components
                            << R"(], "children": [{"name": "Reader", "components": [{"type": "RootReader"}]}]}]})";
    }

    // Looks without demanding a binding, so an empty root container gives "none" instead of an
    // exception.
    static std::string MarkerInRoot() {
        auto* marker = StaticContext::Container().TryResolve<RootMarker>();
        return marker ? marker->from : "none";
    }

    // Declared before the engine and therefore destroyed after it, so the folder outlasts the
    // engine using it.
    TestSupport::TempDir assets;
    Eng::Engine engine;
    Eng::Scene* scene = nullptr;
};

}  // namespace PreProjectTests

using namespace PreProjectTests;

TEST_F(PreProjectContextTest, WithoutTemplateABareContextIsMadeThatSurvivesLoadsAndInstallsOnce) {
    EXPECT_FALSE(PreProjectContext::HasInstance());
    PreProjectContext& context = PreProjectContext::instance();
    EXPECT_TRUE(PreProjectContext::HasInstance());
    EXPECT_EQ(&PreProjectContext::instance(), &context);
    EXPECT_EQ(context.sceneObject()->name(), "PreProjectContext");
    EXPECT_EQ(context.sceneObject()->scene(), engine.dontDestroyOnLoadScene());
    // Asking for the instance creates it but installs nothing here. Initialize is a separate step.
    EXPECT_FALSE(context.initialized);

    std::vector<std::string> events;
    PreProjectContext::PreInstall.Add([&] { events.push_back("PreInstall"); });
    PreProjectContext::PostInstall.Add([&] {
        events.push_back("PostInstall");
        EXPECT_FALSE(StaticContext::Container().IsInstalling());
    });
    PreProjectContext::PreResolve.Add([&] { events.push_back("PreResolve"); });
    PreProjectContext::PostResolve.Add([&] { events.push_back("PostResolve"); });
    // Set by hand to show that a run uses the flag up: it is false again after Initialize.
    PreProjectContext::ValidateOnNextRun = true;
    context.Initialize();
    // The second call must add nothing, which the list of four events below proves.
    context.Initialize();
    EXPECT_TRUE(context.initialized);
    EXPECT_FALSE(PreProjectContext::ValidateOnNextRun);
    EXPECT_EQ(events, (std::vector<std::string>{"PreInstall", "PostInstall", "PreResolve", "PostResolve"}));
    // A bare context has no installers, so the root container stays empty although the four events
    // fired.
    EXPECT_EQ(StaticContext::Container().BindingCount(), 0u);
    EXPECT_EQ(context.GetContainer(), &StaticContext::Container());

    Eng::Scene* next = engine.CreateScene("Next");
    // The next scene becomes active before the old one goes. The context lives in the scene that
    // is kept across loads, so it is still there a frame later.
    engine.SetActiveScene(next);
    engine.UnloadScene(scene);
    engine.Step(0.0);
    EXPECT_TRUE(PreProjectContext::HasInstance());
}

TEST_F(PreProjectContextTest, TemplatesAreLookedForUnderTheNewPathThenTheOldOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> templates;  // path, tag
        std::string installed;
    };
    const std::vector<Case> cases = {
        {"new path", {{"PreProjectContext", "new"}}, "new"},
        {"old path", {{"PreProjectCompositionRoot", "old"}}, "old"},
        {"both", {{"PreProjectContext", "new"}, {"PreProjectCompositionRoot", "old"}}, "new"},
        {"a folder under the old path", {{"PreProjectCompositionRoot/Only", "folder"}}, "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the files and the loaded assets go, or a template of the previous case could still
        // be found.
        std::filesystem::remove_all(assets.path() / "resources");
        Eng::Assets::UnloadAll();
        for (const auto& [path, tag] : c.templates) WriteTemplate(path, tag);
        Journal().clear();

        PreProjectContext& context = PreProjectContext::instance();
        // A single line at this point also shows that creation under the Manual routine does not
        // install yet.
        EXPECT_EQ(Journal(), (std::vector<std::string>{"awake, instance set: 1"}))
            << "the copy's components wake once the instance is known";
        EXPECT_TRUE(context.sceneObject()->activeSelf());
        context.Initialize();
        EXPECT_EQ(MarkerInRoot(), c.installed);
        EXPECT_EQ(Journal().back(), "reader sees " + c.installed) << "components under the context are injected last";

        // Each case needs a fresh instance and an empty root container, otherwise instance() would
        // return the old context and the old marker would still resolve.
        Eng::Object::DestroyImmediate(context.sceneObject());
        EXPECT_FALSE(PreProjectContext::HasInstance());
        StaticContext::Clear();
    }
}

TEST_F(PreProjectContextTest, CreationFailures) {
    struct Case {
        const char* name;
        std::function<void(PreProjectContextTest&)> arrange;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"two templates at one path",
         [](PreProjectContextTest& t) {
             // A file at the path and another in the folder of the same name count as two
             // templates for that path.
             t.WriteTemplate("PreProjectContext", "a");
             t.WriteTemplate("PreProjectContext/Second", "b");
         },
         "Found multiple project context prefabs at resource path 'PreProjectContext'"},
        {"a template without the context", [](PreProjectContextTest& t) { t.WriteTemplate("PreProjectCompositionRoot", "a", "Manual", false); },
         "Could not find PreProjectContext component on prefab 'Resources/PreProjectContext.prefab'"},
        {"a context already in a scene",
         [](PreProjectContextTest& t) {
             Eng::SceneObject::Create("Stray", *t.scene)->AddComponent<PreProjectContext>();
         },
         "Tried to create multiple instances of PreProjectContext!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(assets.path() / "resources");
        Eng::Assets::UnloadAll();
        // Runs outside the try block, so an exception while arranging fails the test instead of
        // passing for the expected one.
        c.arrange(*this);
        try {
            PreProjectContext::instance();
            ADD_FAILURE() << "no exception";
        } catch (const ContainerException& e) {
            EXPECT_EQ(e.what(), c.error);
        }
        // A failed creation must not publish an instance, or the next case would get it back
        // without an exception.
        EXPECT_FALSE(PreProjectContext::HasInstance());
        EXPECT_EQ(scene->rootCount(), 0) << "a failed copy is not left behind";
    }
}

TEST_F(PreProjectContextTest, InitializeRoutineDecidesWhenTheRootIsFilled) {
    // At creation.
    WriteTemplate("PreProjectContext", "now", "OnInstantiate");
    // With OnInstantiate the very call that creates the context also initialises it, so the marker
    // is bound without a call to Initialize.
    EXPECT_TRUE(PreProjectContext::instance().initialized);
    EXPECT_EQ(MarkerInRoot(), "now");
    Eng::Object::DestroyImmediate(PreProjectContext::instance().sceneObject());
    StaticContext::Clear();
    // The second template is written to the same path, so the loaded first one has to be dropped
    // for the new text to be read.
    Eng::Assets::UnloadAll();

    // At the project context's first pre-install; the explicit call afterwards does nothing.
    WriteTemplate("PreProjectContext", "pre-install", "OnProjectPreInstall");
    PreProjectContext& context = PreProjectContext::instance();
    EXPECT_FALSE(context.initialized);
    // Drops the "awake" line, leaving room for just what the initialisation writes.
    Journal().clear();
    auto* sceneContext = Eng::SceneObject::Create("SceneContext", *scene)->AddComponent<Eng::Di::SceneContext>();
    // Running a scene context sets the project context going, and its pre-install is what
    // initialises this one.
    sceneContext->Run();
    EXPECT_TRUE(context.initialized);
    // Resolved from the scene's container, which shows that lookups there reach up to the root.
    EXPECT_EQ(sceneContext->GetContainer()->Resolve<RootMarker>()->from, "pre-install");
    context.Initialize();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"install pre-install", "reader sees pre-install"}));
}

TEST_F(PreProjectContextTest, FailingInstallerLeavesTheContextInitialisedAndTheInstallingMarkCleared) {
    WriteTemplate("PreProjectContext", "broken");
    // The hook throws after the marker has been bound, in the middle of installing. The Manual
    // routine holds this back until Initialize is called.
    RootTestInstaller::during = [] { throw std::runtime_error("installer failed"); };
    PreProjectContext& context = PreProjectContext::instance();
    bool postInstall = false;
    PreProjectContext::PostInstall.Add([&] { postInstall = true; });
    EXPECT_THROW(context.Initialize(), std::runtime_error);
    // The context counts as initialised although it failed, so a later call does not try again.
    EXPECT_TRUE(context.initialized);
    EXPECT_FALSE(StaticContext::Container().IsInstalling());
    EXPECT_FALSE(postInstall);
    // With the hook gone a second installation would succeed and write "install broken", so the
    // empty journal proves that none took place.
    RootTestInstaller::during = nullptr;
    Journal().clear();
    context.Initialize();
    EXPECT_TRUE(Journal().empty());
}
