/*
 * Creates and starts the analytics service for the project and binds the progression reporter for
 * a scene.
 */
#include "game_framework/analytics/ProgressionAnalyticsInstallers.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/GameAnalytics.h"
#include "game_framework/analytics/ProgressionAnalyticsMediator.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ProgressionAnalyticsProjectInstaller);
ENG_REGISTER_TYPE(ProgressionAnalyticsSceneInstaller);

void ProgressionAnalyticsProjectInstaller::InstallBindings() {
    Eng::SceneObject* service = Eng::SceneObject::Create(Eng::GameAnalytics::kObjectName);
    service->AddComponent<Eng::GameAnalyticsSpecialEvents>();
    service->AddComponent<Eng::GameAnalyticsBehaviour>();
    // The service is set up only here, so its object has to survive scene changes.
    Eng::Object::DontDestroyOnLoad(service);
    // Comes last, when the object and both its components are in place.
    Eng::GameAnalytics::Initialize();
}

void ProgressionAnalyticsSceneInstaller::InstallBindings() {
    Tools::Extensions::ContainerExtensions::BindDefault<ProgressionAnalyticsMediator>(Container());
}

}  // namespace OrvikCore::Game
