#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Eng {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// Drives an animated object through named parameters and layer weights. No clips are played:
// the animator keeps the values it was given and records the latest calls, in order, so that tests
// and tools can read what game code asked of it. A parameter exists from the first time it is set.
class Animator : public Behaviour {
public:
    // One call made on the animator.
    struct Call {
        enum class Kind { SetFloat, SetInteger, SetBool, SetTrigger, ResetTrigger, SetLayerWeight };
        Kind kind = Kind::SetFloat;
        int id = 0;       // the parameter's hash, or the layer index
        float value = 0;  // the number or weight; 1 or 0 for bools; 1 for SetTrigger, 0 for ResetTrigger
        friend bool operator==(const Call&, const Call&) = default;
    };

    struct Parameter {
        std::string name;  // empty when only its hash was ever given
        int nameHash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float value = 0;
    };

    // A stable 32-bit hash of a parameter or state name (FNV-1a).
    static int StringToHash(std::string_view name);

    // How many of the latest calls are kept: a character set every physics step keeps a bounded
    // log and, once it is full, allocates nothing more.
    static constexpr std::size_t kRecordedCalls = 256;

    // Layers this animator has; layer 0 is the base layer (weight 1 unless set).
    int layerCount = 1;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // 0 for a parameter never set.
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;
    // A trigger stays set until it is reset (no state machine consumes it here).
    bool IsTriggerSet(int id) const { return GetBool(id); }

    // Layers outside 0 .. layerCount - 1 are ignored (weight 0 when read).
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    const std::vector<Parameter>& parameters() const { return _parameters; }
    // The latest calls, oldest first (at most kRecordedCalls).
    const std::vector<Call>& calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }

    void Fields(FieldVisitor& v) override;

private:
    Parameter& Find(int id, std::string_view name, AnimatorControllerParameterType type);
    const Parameter* Find(int id) const;
    void Set(int id, std::string_view name, AnimatorControllerParameterType type, float value, Call::Kind kind);
    void Record(const Call& call);

    std::vector<Parameter> _parameters;
    std::vector<float> _layerWeights;  // made at the first read or write: the base layer 1, the others 0
    std::vector<Call> _calls;
};

}  // namespace Eng
