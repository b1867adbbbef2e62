/*
 * Checks the Contact values that contact signals deliver when a ball meets a box-shaped zone. Each
 * Add call puts a listener component on the given object and returns its signal, to which the test
 * subscribes. The fixture starts the ball at x 5, clear of the zone; the tests then move it by
 * position or velocity and run frames so that physics reports the contact. One test calls the
 * handler by hand, to cover an object without a collider.
 */
#include "signals_toolkit/physics/ContactSignals.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/FrameDriver.h"

namespace OrvikCore::Tools::Physics {
namespace {

using Contact = ContactSignals::Contact;

class ContactSignalsTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, because handlers write here while the
    // engine is alive.
    std::vector<Contact> heard;
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.02};
    Eng::SceneObject* zone = nullptr;
    Eng::SceneObject* ball = nullptr;

    void SetUp() override {
        zone = Eng::SceneObject::Create("Zone");
        zone->AddComponent<Eng::BoxCollider>()->isTrigger = true;
        ball = Eng::SceneObject::Create("Ball");
        ball->transform()->SetPosition({5, 0, 0});
        ball->AddComponent<Eng::SphereCollider>();
        // Without gravity the ball moves only when a test moves it.
        ball->AddComponent<Eng::Rigidbody>()->useGravity = false;
    }
};

TEST_F(ContactSignalsTest, TriggerContactCarriesTheEnteringColliderAndNoCollision) {
    ContactSignals::AddTriggerEnterSignal(*zone).On([&](Contact c) { heard.push_back(c); });
    // One frame with the ball outside, so the next frame sees it enter.
    frames();
    ball->transform()->SetPosition({0.2f, 0, 0});
    frames();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].self, zone->GetComponent<Eng::Collider>());
    EXPECT_EQ(heard[0].other, ball->GetComponent<Eng::Collider>());
    EXPECT_FALSE(heard[0].collision.has_value());
}

TEST_F(ContactSignalsTest, CollisionContactCarriesTheRecord) {
    // Two solid colliders give a collision with a record; a trigger would give only an overlap.
    zone->GetComponent<Eng::BoxCollider>()->isTrigger = false;
    ContactSignals::AddCollisionEnterSignal(*ball).On([&](Contact c) { heard.push_back(c); });
    // 50 units a second is 1 unit per frame of 0.02 seconds, so ten frames are enough to cover the
    // 5 units to the zone.
    ball->GetComponent<Eng::Rigidbody>()->velocity = {-50, 0, 0};
    for (int i = 0; i < 10; ++i) frames();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].self, ball->GetComponent<Eng::Collider>());
    EXPECT_EQ(heard[0].other, zone->GetComponent<Eng::Collider>());
    ASSERT_TRUE(heard[0].collision.has_value());
    // The record is seen from the ball, so its collider is the one that was hit.
    EXPECT_EQ(heard[0].collision->collider, heard[0].other);
}

TEST_F(ContactSignalsTest, TwoSignalsOnOneObjectAreIndependentAndDestroyEndsOne) {
    int first = 0, second = 0;
    // Each call adds a component of its own, so the two signals share no subscriptions.
    auto& a = ContactSignals::AddTriggerStaySignal(*zone);
    auto& b = ContactSignals::AddTriggerStaySignal(*zone);
    a.On([&](Contact) { ++first; });
    b.On([&](Contact) { ++second; });
    ball->transform()->SetPosition({0.2f, 0, 0});
    frames();  // enter
    frames();  // first stay
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // The first component is the one behind signal a, as the unchanged first counter shows
    // afterwards.
    auto* listener = zone->GetComponents<ContactSignals::TriggerStay>()[0];
    listener->Destroy();
    // Subscriptions are dropped at the call itself, before another frame runs.
    EXPECT_EQ(listener->signal.count(), 0);
    frames();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(zone->GetComponents<ContactSignals::TriggerStay>().size(), 1u);
}

TEST_F(ContactSignalsTest, ListenerWithoutColliderHasNoSelf) {
    Eng::SceneObject* bare = Eng::SceneObject::Create("Bare");
    auto* listener = bare->AddComponent<ContactSignals::TriggerEnter>();
    std::vector<Contact> got;
    listener->signal.On([&](Contact c) { got.push_back(c); });
    // With no collider on the object physics would never report a contact, so the handler is
    // called through its interface.
    static_cast<Eng::IContactHandler*>(listener)->OnTriggerEnter(ball->GetComponent<Eng::Collider>());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].self, nullptr);
}

}  // namespace
}  // namespace OrvikCore::Tools::Physics
