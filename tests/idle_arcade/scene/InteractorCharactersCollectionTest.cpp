/*
 * Registers characters one at a time and checks which of them the collection takes as the main
 * character. The look-up goes by the type of the view, and its result changes only from none to
 * the first match.
 */
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/views/characters/MainCharacterView.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

// A character view that is not a MainCharacterView, so the look-up has something to pass over.
class AssistantView : public InteractorCharacterView {
public:
    void Fields(Eng::FieldVisitor&) override {}
};

class InteractorCharactersCollectionTest : public ::testing::Test {
protected:
    // The collection holds plain pointers while the models vector owns the objects. The returned
    // reference stays valid as the vector grows, because each model is allocated on its own.
    InteractorCharacterModel& Register(InteractorCharacterView* view) {
        models.push_back(std::make_unique<InteractorCharacterModel>());
        models.back()->view = view;
        collection.interactors.push_back(models.back().get());
        return *models.back();
    }
    template <class V>
    V* NewView() {
        return Eng::SceneObject::Create("Character")->AddComponent<V>();
    }

    Eng::Engine engine;
    InteractorCharactersCollection collection;
    std::vector<std::unique_ptr<InteractorCharacterModel>> models;
};

TEST_F(InteractorCharactersCollectionTest, TheFirstRegisteredCharacterWithAMainViewIsTheMainCharacterForGood) {
    EXPECT_EQ(collection.mainCharacterModel(), nullptr);
    Register(NewView<AssistantView>());
    EXPECT_EQ(collection.mainCharacterView(), nullptr) << "an assistant registered first is not the player";

    auto* player = NewView<MainCharacterView>();
    InteractorCharacterModel& playerModel = Register(player);
    EXPECT_EQ(collection.mainCharacterModel(), &playerModel) << "a look-up that found none searches again";
    EXPECT_EQ(collection.mainCharacterView(), player);

    // A second main view, registered after the first was found, must not replace it.
    Register(NewView<MainCharacterView>());
    EXPECT_EQ(collection.mainCharacterModel(), &playerModel);
    EXPECT_EQ(collection.mainCharacterView(), player);
}

}  // namespace
