#pragma once

#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikCore::Game {

// The bases of presenters, which sit between a model, its view and a controller. Each receives
// what its name lists by injection; a subclass wires them in Construct.
class Presenter : public ControllerInternal<> {
protected:
    Presenter() = default;
};

template <class TModel>
class PresenterM : public Presenter {
public:
    TModel* model = nullptr;

protected:
    PresenterM() = default;
    void Inject(Eng::Di::Injector& in) override {
        Presenter::Inject(in);
        in(model);
    }
};

template <class TModel, class TView>
class PresenterMV : public PresenterM<TModel> {
public:
    TView* view = nullptr;

protected:
    PresenterMV() = default;
    void Inject(Eng::Di::Injector& in) override {
        PresenterM<TModel>::Inject(in);
        in(view);
    }
};

// The model and the controller it presents through (held as `view`).
template <class TModel, class TController>
class PresenterMC : public PresenterM<TModel> {
public:
    TController* view = nullptr;

protected:
    PresenterMC() = default;
    void Inject(Eng::Di::Injector& in) override {
        PresenterM<TModel>::Inject(in);
        in(view);
    }
};

template <class TModel, class TView, class TController>
class PresenterMVC : public PresenterMV<TModel, TView> {
public:
    TController* controller = nullptr;

protected:
    PresenterMVC() = default;
    void Inject(Eng::Di::Injector& in) override {
        PresenterMV<TModel, TView>::Inject(in);
        in(controller);
    }
};

}  // namespace OrvikCore::Game
