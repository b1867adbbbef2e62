#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Ref.h"

namespace OrvikCore::Game {

class SoftCurrencyView;

// A template asked for the next piece only.
class SoftCurrencyFactoryRequestProvider {
public:
    void SetOnce(SoftCurrencyView* blueprint) { _onceBlueprint = blueprint; }
    // The pending template, cleared when `reset`.
    SoftCurrencyView* GetOnce(bool reset);

private:
    Eng::Ref<SoftCurrencyView> _onceBlueprint;
};

// Makes pieces from the pending template of its request provider, injected, under one object
// "SC". It has no template of its own, so without a request it makes nothing.
class SoftCurrencyFactory {
public:
    void Construct(SoftCurrencyFactoryRequestProvider* requestProvider, Eng::Di::Container& container);
    // None, with an error, when no template was asked for.
    SoftCurrencyView* Create();

private:
    Eng::Ref<SoftCurrencyView> _defaultBlueprint;
    Eng::Ref<Eng::Transform> _parent;
    SoftCurrencyFactoryRequestProvider* _requestProvider = nullptr;
    Eng::Di::Container* _container = nullptr;
};

}  // namespace OrvikCore::Game
