#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Context.h"
#include "engine/services/SaveStore.h"

#include <memory>

namespace OrvikCore::Game {

// The framework's bindings of the project context, installed once; its services live until the
// application ends. The game's project installer derives from it, runs this installation first,
// then binds its own save properties.
class OrvikCoreProjectInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    virtual void BindRemoteConfigService();
    // The remote switch that can start the ads.
    virtual void BindShowAdsRC();

    void Fields(Eng::FieldVisitor& v);

protected:
    void BindTransitionOverlay();
    void BindAppVersion();
    void BindMisc();
    void BindSaveProperties();
    // The ads orchestration, the timed interstitials and the ads starter; the runners themselves
    // come from the mediation kit's installer.
    void BindAds();
    void BindPn();

    // The save store of the root container, kept by every save property.
    std::shared_ptr<Eng::ISaveStore> SaveStore();

    int _targetFrameRate = 60;
};

}  // namespace OrvikCore::Game
