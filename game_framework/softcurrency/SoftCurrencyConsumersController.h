#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikCore::Game {

class SoftCurrencyConsumer;
class SoftCurrencyView;

// The scene's consumers; turns every pick on the scene hub into credit for the consumer. It
// subscribes while it is injected, before the presenter does, so the credit comes first.
class SoftCurrencyConsumersController : public ControllerInternal<> {
public:
    void Construct() override;
    // A consumer registered twice logs "Already has this user " + its name and stays once.
    void Add(SoftCurrencyConsumer* consumer);
    void Remove(SoftCurrencyConsumer* consumer);

    const std::vector<Eng::Ref<SoftCurrencyConsumer>>& consumers() const { return _consumers; }

private:
    void OnPick(SoftCurrencyView* view, SoftCurrencyConsumer* consumer);

    std::vector<Eng::Ref<SoftCurrencyConsumer>> _consumers;
};

}  // namespace OrvikCore::Game
