/*
 * Loads the base scene behind an overlay while signing in, then makes it the active one and
 * uncovers it. If the scene cannot be found afterwards, the application quits with code 1.
 */
#include "flow/splash_scene.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "flow/screens/splash_loading.h"
#include "services/game_services_manager.h"

namespace nm {
namespace {

constexpr float ExpectedLoadTime = 5;
constexpr float PollInterval = 0.25f;

}  // namespace

Sequence SplashScene::DOStart() {
    co_await WaitEndOfFrame();
    SplashLoading::ShowLoading("Init data, please wait...!", ExpectedLoadTime, false);
    GameServicesManager::Instance()->DOLogIn();
    co_await WaitSeconds(PollInterval);

    const auto load = Scenes::Load(loadSceneName, LoadSceneMode::Single);
    if (load) {
        // Holds the loaded scene back until progress reaches Ready; the second loop then waits for
        // the activation itself to finish.
        load->allowActivation = false;
        while (load->progress < SceneOperation::Ready) co_await WaitSeconds(PollInterval);
        load->allowActivation = true;
        while (!load->done) co_await WaitSeconds(PollInterval);
    }
    Scene* base = Scenes::Find(loadSceneName);
    if (!base) {
        Log::Error("The game cannot start: the scene {} did not load", loadSceneName);
        co_return Application::Quit(1);
    }
    Scenes::SetActive(*base);
    SplashLoading::HideLoading();
}

}  // namespace nm
