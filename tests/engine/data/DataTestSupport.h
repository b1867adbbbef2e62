#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Document.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestSupport.h"

namespace DataTest {

// Points the assets root at a fresh folder for one test (the process reset points it back).
class AssetsFixture : public ::testing::Test {
protected:
    AssetsFixture() { Eng::Assets::SetRoot(_dir.path()); }

    // Writes <root>/<key>.json.
    void Write(std::string_view key, std::string_view text) {
        const auto path = _dir.path() / (std::string(key) + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Remove(std::string_view key) { std::filesystem::remove(_dir.path() / (std::string(key) + ".json")); }

private:
    TestSupport::TempDir _dir;
};

// With an engine, which must outlive the cached templates.
class EngineAssetsFixture : public AssetsFixture {
protected:
    ~EngineAssetsFixture() override { Eng::Assets::UnloadAll(); }
    Eng::Engine engine;
};

// The object at `path` ("Panel/Fill"; empty for the root itself) below `root`, or null.
inline Eng::SceneObject* ObjectAt(Eng::SceneObject& root, std::string_view path) {
    Eng::SceneObject* at = &root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        Eng::SceneObject* next = nullptr;
        for (int i = 0; i < at->transform()->childCount() && !next; ++i)
            if (Eng::SceneObject* child = at->transform()->GetChild(i)->sceneObject(); child->name() == name) next = child;
        at = next;
    }
    return at;
}

inline Eng::SceneObject* RootNamed(const Eng::Scene& scene, std::string_view name) {
    for (int i = 0; i < scene.rootCount(); ++i)
        if (scene.GetRootAt(i)->name() == name) return scene.GetRootAt(i);
    return nullptr;
}

template <class T>
T* ComponentAt(Eng::SceneObject& root, std::string_view path) {
    Eng::SceneObject* at = ObjectAt(root, path);
    return at ? at->GetComponent<T>() : nullptr;
}

// What one component of a tree must hold; `root` is the tree's root, so that references can be
// checked to point inside the same tree.
struct ComponentCheck {
    std::string path;
    std::function<void(Eng::SceneObject& root)> check;
};

template <class T>
ComponentCheck Check(std::string path, std::function<void(T&, Eng::SceneObject& root)> check) {
    return {path, [path, check](Eng::SceneObject& root) {
                T* component = ComponentAt<T>(root, path);
                ASSERT_NE(component, nullptr) << "no " << Eng::TypeRegistry::SimpleName<T>() << " on '" << path << "'";
                check(*component, root);
            }};
}

// Loads the template `key` and clones it; every check holds on the template and on the clone
// (which is awake by then, so checks should read what waking leaves alone).
inline void ExpectLoadedAndCloned(std::string_view key, const std::vector<ComponentCheck>& checks) {
    Eng::SceneObject* loaded = Eng::Assets::LoadTemplate(key);
    ASSERT_NE(loaded, nullptr);
    Eng::SceneObject* clone = Eng::Instantiate(loaded);
    ASSERT_NE(clone, nullptr);
    for (Eng::SceneObject* root : {loaded, clone}) {
        SCOPED_TRACE(root == loaded ? "loaded" : "cloned");
        for (const ComponentCheck& c : checks) {
            SCOPED_TRACE(c.path.empty() ? "root" : c.path);
            c.check(*root);
        }
    }
}

}  // namespace DataTest
