#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace OrvikCore::Game {

// A persistent on-screen list of text labels, each under an id (any object's address), drawn
// top to bottom in the order the ids first came. Made on first use.
class DebugDrawer : public Eng::Behaviour {
public:
    static constexpr const char* kObjectName = "DebugDrawer";

    // The one drawer, made (on a persistent object "DebugDrawer") when there is none.
    static DebugDrawer& instance();
    static bool hasInstance();
    // Labels `id` through the drawer.
    static void DrawLabel(const void* id, const std::string& label);

    // Replaces the label of `id`, or adds it at the end.
    void Label(const void* id, std::string label);
    // Does nothing.
    void Label(const std::string& label, const std::function<std::string()>& value);

    const std::vector<std::pair<const void*, std::string>>& labels() const { return _labels; }
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    // The immediate-mode GUI step.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<const void*, std::string>> _labels;
    float _scale = 1.0f;  // kept for the designer; not used
};

}  // namespace OrvikCore::Game
