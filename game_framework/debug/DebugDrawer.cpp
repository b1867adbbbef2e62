/*
 * Keeps one drawer reachable through static calls and draws its labels in a transparent window at
 * the top left. The first use creates the object and stores it in a process-wide reference; labels
 * are then added or replaced by id, and LateUpdate prints the list each frame. Destruction clears
 * the reference, so the next use makes a new drawer.
 */
#include "game_framework/debug/DebugDrawer.h"

#include <imgui.h>

#include "engine/core/ProcessState.h"
#include "engine/data/TypeRegistry.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(DebugDrawer);

namespace {

Eng::Ref<DebugDrawer>& Instance() {
    static Eng::Ref<DebugDrawer> instance;
    return instance;
}

void ResetInstance() { Instance() = nullptr; }
// The reference is a function static that outlives any scene, so it is registered to be cleared on
// a process reset.
ENG_REGISTER_PROCESS_RESET(Services, &ResetInstance);

// The labels' own ids, told apart from any object's address.
constexpr int kGreetingIds[] = {1, 2, 3, 4, 5, 6};

}  // namespace

DebugDrawer& DebugDrawer::instance() {
    if (DebugDrawer* drawer = Instance().Get()) return *drawer;
    Eng::SceneObject* object = Eng::SceneObject::Create(kObjectName);
    DebugDrawer* drawer = object->AddComponent<DebugDrawer>();
    Eng::Object::DontDestroyOnLoad(object);
    Instance() = drawer;
    Eng::ImmediateGui::Context();
    return *drawer;
}

bool DebugDrawer::hasInstance() { return Instance().Get() != nullptr; }

void DebugDrawer::DrawLabel(const void* id, const std::string& label) { instance().Label(id, label); }

void DebugDrawer::Label(const void* id, std::string label) {
    // Ids are compared by address alone and the object behind them is never read. Replacing the
    // text in place keeps the label's position on screen.
    for (auto& [key, text] : _labels) {
        if (key == id) {
            text = std::move(label);
            return;
        }
    }
    _labels.emplace_back(id, std::move(label));
}

void DebugDrawer::Label(const std::string&, const std::function<std::string()>&) {}

void DebugDrawer::Fields(Eng::FieldVisitor& v) {
    Eng::Behaviour::Fields(v);
    v.Field("_scale", _scale);
}

void DebugDrawer::Start() {
    const char* greetings[] = {"Hello", "World", "1111", "2222", "3333", "4444"};
    // Each array element has its own address, so the six greetings get six separate labels. A
    // label added before Start runs stands above them.
    for (int i = 0; i < 6; ++i) Label(&kGreetingIds[i], greetings[i]);
}

void DebugDrawer::LateUpdate() {
    // With no labels it returns before a GUI frame is even asked for.
    if (_labels.empty() || !Eng::ImmediateGui::Instance().OpenFrame()) return;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowBgAlpha(0.0f);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                       ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("##DebugDrawer", nullptr, flags)) {
        // Printed unformatted, so a percent sign in a label is shown as it is.
        for (const auto& [id, text] : _labels) ImGui::TextUnformatted(text.c_str());
    }
    // ImGui needs End after each Begin, even when Begin returns false, so it stays outside the
    // condition.
    ImGui::End();
}

void DebugDrawer::OnDestroy() {
    // Only the registered drawer clears the reference; another instance being destroyed leaves it
    // alone.
    if (Instance().Get() == this) Instance() = nullptr;
}

}  // namespace OrvikCore::Game
