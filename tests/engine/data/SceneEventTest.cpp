/*
 * Runs wired SceneEvent calls against small behaviours and checks the effects through a shared
 * journal. Door and Switch are registered as types, and Open as an event method of Door, so that
 * JSON and calls can refer to them by name. Each Open call appends a line with its object's name,
 * which shows both the order and the target of the calls.
 */
#include "engine/data/SceneEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/data/DataTestSupport.h"

namespace SceneEventTestTypes {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Door : public Eng::Behaviour {
public:
    void Open() { Journal().push_back(name() + " opens"); }
    void Fields(Eng::FieldVisitor&) override {}
};

class Switch : public Eng::Behaviour {
public:
    Eng::SceneEvent onPress;
    void Fields(Eng::FieldVisitor& v) override { v.Field("onPress", onPress); }
};

}  // namespace SceneEventTestTypes

ENG_REGISTER_TYPE(SceneEventTestTypes::Door);
ENG_REGISTER_TYPE(SceneEventTestTypes::Switch);
ENG_REGISTER_EVENT_METHOD(SceneEventTestTypes::Door, Open);

namespace {

using namespace SceneEventTestTypes;

class SceneEventTest : public DataTest::AssetsFixture {
protected:
    // The journal is static and outlives a test, so it is emptied here, before each test body runs
    // on its new fixture.
    SceneEventTest() { Journal().clear(); }
    Eng::Engine engine;
};

TEST_F(SceneEventTest, WiredCallsRunInOrderThenTheListenersAndFollowTheirClones) {
    // "#front" and "#back" name component ids that appear later in the same text, so the
    // references can be resolved only once the children are known.
    Write("props/Hall", R"({"objects": [{"name": "Hall",
        "components": [{"type": "Switch", "fields": {"onPress": {"calls": [
            {"target": {"ref": "#front"}, "method": "Open"}, {"target": {"ref": "#back"}, "method": "Open"}]}}}],
        "children": [{"name": "Front", "components": [{"type": "Door", "id": "front"}]},
                     {"name": "Back", "components": [{"type": "Door", "id": "back"}]}]}]})");
    Eng::SceneObject* hall = Eng::Instantiate(Eng::Assets::LoadTemplate("props/Hall"));
    auto* press = hall->GetComponent<Switch>();
    // Added at run time and not among the wired calls. The copy made below does not run it: its
    // expected journal has no "listener" line.
    press->onPress.listeners.AddListener([] { Journal().push_back("listener"); });
    press->onPress.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Front opens", "Back opens", "listener"}));

    // The clone's calls reach the clone's doors.
    Eng::SceneObject* copy = Eng::Instantiate(hall);
    // With the copy's front object renamed, a call that still reached the original would log
    // "Front opens" instead.
    copy->transform()->GetChild(0)->sceneObject()->SetName("FrontCopy");
    Journal().clear();
    copy->GetComponent<Switch>()->onPress.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"FrontCopy opens", "Back opens"}));
}

TEST_F(SceneEventTest, AGoneTargetAndAnUnknownMethodAreReportedAndSkipped) {
    auto* door = Eng::SceneObject::Create("Gate")->AddComponent<Door>();
    auto* other = Eng::SceneObject::Create("Lamp")->AddComponent<Door>();
    Eng::SceneEvent event;
    event.calls = {{door, "Close"}, {other, "Open"}, {other, "Open"}};
    // The Door goes with its object, but the two calls that point at it stay in the list, and each
    // reports the missing target.
    Eng::Object::DestroyImmediate(other->sceneObject());
    // A valid call after three failing ones shows that Invoke carries on to the end of the list.
    event.calls.push_back({door, "Open"});
    Eng::LogCapture log;
    event.Invoke();
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              (std::vector<std::string>{"A wired event call names 'Close', which Gate does not offer.",
                                        "A wired event call to 'Open' has no target.",
                                        "A wired event call to 'Open' has no target."}));
    EXPECT_EQ(Journal(), std::vector<std::string>{"Gate opens"});
}

}  // namespace
