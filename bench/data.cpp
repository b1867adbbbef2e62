// Loading and instantiating a 200-object template, against parsing the same JSON alone and against
// building the same tree by hand in code.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace BenchData {

// Carries a string, a colour and a list, so that loading and cloning meet values of different
// kinds.
class Tint : public Eng::Component {
public:
    std::string label;
    Eng::Color color;
    std::vector<float> weights;
    // The names given here must match the keys under "fields" in ObjectJson.
    void Fields(Eng::FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("color", color);
        v.Field("weights", weights);
    }
};

// Adds references to the mix: one to a transform and one to a component. In the template the first
// is written as a path and the second as an id.
class Follow : public Eng::Behaviour {
public:
    float speed = 1;
    Eng::Vector3 offset;
    Eng::Ref<Eng::Transform> target;
    Eng::Ref<Tint> tint;
    void Fields(Eng::FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("offset", offset);
        v.Field("target", target);
        v.Field("tint", tint);
    }
};

}  // namespace BenchData

ENG_REGISTER_TYPE(BenchData::Tint);
ENG_REGISTER_TYPE(BenchData::Follow);

namespace {

using BenchData::Follow;
using BenchData::Tint;
using nlohmann::json;

constexpr int kGroups = 19;
constexpr int kLeavesPerGroup = 9;  // 1 root + 19 groups + 171 leaves + 9 extra = 200 objects

// Builds one object with both components. The number i varies the values from object to object;
// the id must be unique in the template, since the tint's id is derived from it.
json ObjectJson(const std::string& name, const std::string& id, const std::string& targetRef, int i) {
    json tint = {{"type", "Tint"}, {"id", id + "-tint"},
                 {"fields", {{"label", name}, {"color", "#FF8040"}, {"weights", {0.25, 0.5, i * 0.1}}}}};
    // The target is a path such as "Block/Group3", while the tint is found by id: object "g3l2"
    // refers to "#g3l2-tint", the component beside it.
    json follow = {{"type", "Follow"},
                   {"fields",
                    {{"speed", 1 + i}, {"offset", {i, 0, -i}}, {"target", {{"ref", targetRef}}},
                     {"tint", {{"ref", "#" + id + "-tint"}}}}}};
    return {{"name", name},
            {"id", id},
            {"transform", {{"position", {i, 0, 0}}, {"rotation", {0, i * 10 % 360, 0}}}},
            {"components", {tint, follow}}};
}

// The template text: 200 objects, each with two components, a path and an id reference.
std::string TemplateText() {
    // The root's target is its own path, so it refers to itself.
    json root = ObjectJson("Block", "root", "Block", 0);
    // Number 0 went to the root. From here n counts the objects and also numbers them.
    int n = 1;
    for (int g = 0; g < kGroups; ++g) {
        const std::string groupName = "Group" + std::to_string(g);
        json group = ObjectJson(groupName, "g" + std::to_string(g), "Block", n++);
        // The first nine groups get ten leaves and the other ten get nine: 90 + 90 = 180 leaves.
        const int leaves = kLeavesPerGroup + (g < 9 ? 1 : 0);
        for (int l = 0; l < leaves; ++l) {
            group["children"].push_back(
                ObjectJson("Leaf" + std::to_string(l), "g" + std::to_string(g) + "l" + std::to_string(l),
                           "Block/" + groupName, n++));
        }
        // Must come after the leaf loop, because push_back copies the group as it is at that
        // moment.
        root["children"].push_back(group);
    }
    // Catches a change to the group or leaf constants that would make the 200 in the benchmark
    // names untrue.
    if (n != 200) throw std::logic_error("the bench template must hold 200 objects");
    return json{{"objects", {root}}}.dump(2);
}

// Holds a temporary assets root with the template in it for as long as one benchmark runs. Text
// and file have the same content, so parsing and loading can be compared.
class AssetsFolder {
public:
    AssetsFolder() {
        std::random_device rd;
        // The random part keeps runs at the same time out of each other's folders.
        _path = std::filesystem::temp_directory_path() / ("precinct-bench-data-" + std::to_string(rd()));
        std::filesystem::create_directories(_path / "templates");
        _text = TemplateText();
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before anything loads it.
        std::ofstream(_path / "templates/Block.json") << _text;
        Eng::Assets::SetRoot(_path);
    }
    ~AssetsFolder() {
        // The root is cleared first, so that it no longer points at the folder being deleted.
        Eng::Assets::SetRoot({});
        std::filesystem::remove_all(_path);
    }
    const std::string& text() const { return _text; }

private:
    std::filesystem::path _path;
    std::string _text;
};

void BM_ParseJsonOnly(benchmark::State& state) {
    AssetsFolder folder;
    // Parses from memory, so no file reading is included.
    for (auto _ : state) benchmark::DoNotOptimize(json::parse(folder.text()));
}
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadTemplate200(benchmark::State& state) {
    Eng::Engine engine;
    // Declared after the engine, so it is destroyed first, while the engine still exists.
    AssetsFolder folder;
    for (auto _ : state) {
        // Unloads the template of the previous pass so that the next line has to load it again.
        // This unloading is part of the measured time.
        Eng::Assets::UnloadAll();
        benchmark::DoNotOptimize(Eng::Assets::LoadTemplate("templates/Block"));
    }
    Eng::Assets::UnloadAll();
}
BENCHMARK(BM_LoadTemplate200)->Unit(benchmark::kMicrosecond);

void BM_Instantiate200(benchmark::State& state) {
    Eng::Engine engine;
    AssetsFolder folder;
    // Loaded once outside the loop, so that only the cloning is timed.
    Eng::SceneObject* block = Eng::Assets::LoadTemplate("templates/Block");
    for (auto _ : state) {
        Eng::SceneObject* clone = Eng::Instantiate(block);
        // Destroying the clone and stepping the engine stay out of the measurement, and clones
        // don't pile up from pass to pass.
        state.PauseTiming();
        Eng::Object::DestroyImmediate(clone);
        engine.Step(0.0);
        state.ResumeTiming();
    }
    Eng::Assets::UnloadAll();
}
BENCHMARK(BM_Instantiate200)->Unit(benchmark::kMicrosecond);

// The same tree made in code: what instantiation costs beyond creating objects and components.
void BM_BuildByHand200(benchmark::State& state) {
    Eng::Engine engine;
    // Mirrors ObjectJson: the same names, positions, weights, speeds and offsets for the same i,
    // though rotations are not set.
    auto make = [](const std::string& name, Eng::Transform* parent, Eng::Transform* target, int i) {
        Eng::SceneObject* o = parent ? Eng::SceneObject::Create(name, parent) : Eng::SceneObject::Create(name);
        o->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
        auto* tint = o->AddComponent<Tint>();
        tint->label = name;
        tint->color = Eng::Color(1, 0.5f, 0.25f);
        tint->weights = {0.25f, 0.5f, i * 0.1f};
        auto* follow = o->AddComponent<Follow>();
        follow->speed = static_cast<float>(1 + i);
        follow->offset = {static_cast<float>(i), 0, static_cast<float>(-i)};
        // A null target means the object itself, as with the root's path in the template.
        follow->target = target ? target : o->transform();
        follow->tint = tint;
        return o;
    };
    for (auto _ : state) {
        Eng::SceneObject* root = make("Block", nullptr, nullptr, 0);
        // Numbers are handed out in the template's order, group first and then its leaves, so each
        // object gets the same values as there.
        int n = 1;
        for (int g = 0; g < kGroups; ++g) {
            Eng::SceneObject* group = make("Group" + std::to_string(g), root->transform(), root->transform(), n++);
            const int leaves = kLeavesPerGroup + (g < 9 ? 1 : 0);
            for (int l = 0; l < leaves; ++l)
                make("Leaf" + std::to_string(l), group->transform(), group->transform(), n++);
        }
        // Clean-up is left out just as in BM_Instantiate200, so the two times can be compared.
        state.PauseTiming();
        Eng::Object::DestroyImmediate(root);
        engine.Step(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildByHand200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
