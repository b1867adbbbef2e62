/*
 * Gives the scene tests one shared journal and two behaviours that write their hook calls into it.
 * A test lets hooks run, then takes the journal and compares the order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace SceneTests {

// Every hook of every Recorder, in call order, as "<id>.<Hook>".
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is a single object for the whole program, so all test
    // sources write to the same journal.
    static std::vector<std::string> journal;
    return journal;
}

// The swap leaves the journal empty, so the next call returns only what was logged since.
inline std::vector<std::string> TakeJournal() {
    std::vector<std::string> out;
    out.swap(Journal());
    return out;
}

// Overrides every hook, so it is visited in each frame pass as well.
class Recorder : public Eng::Behaviour {
public:
    std::string id;
    explicit Recorder(std::string id = "r") : id(std::move(id)) {}

    void Awake() override { Journal().push_back(id + ".Awake"); }
    void OnEnable() override { Journal().push_back(id + ".OnEnable"); }
    void Start() override { Journal().push_back(id + ".Start"); }
    void FixedUpdate() override { Journal().push_back(id + ".FixedUpdate"); }
    void Update() override { Journal().push_back(id + ".Update"); }
    void LateUpdate() override { Journal().push_back(id + ".LateUpdate"); }
    void OnDisable() override { Journal().push_back(id + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(id + ".OnDestroy"); }
};

// Records only the event hooks, so frame passes do not clutter the journal.
class Quiet : public Eng::Behaviour {
public:
    std::string id;
    explicit Quiet(std::string id = "q") : id(std::move(id)) {}

    void Awake() override { Journal().push_back(id + ".Awake"); }
    void OnEnable() override { Journal().push_back(id + ".OnEnable"); }
    void Start() override { Journal().push_back(id + ".Start"); }
    void OnDisable() override { Journal().push_back(id + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(id + ".OnDestroy"); }
};

}  // namespace SceneTests
