#include "flow/splash_scene.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "flow/screens/splash_loading.h"
#include "services/game_services_manager.h"

namespace nm {
namespace {

constexpr float ExpectedLoadTime = 5;
// Lets the overlay fade in before the frame that builds the base scene.
constexpr float FadeInTime = 0.25f;

}  // namespace

Sequence SplashScene::DOStart() {
    co_await WaitEndOfFrame();
    SplashLoading::ShowLoading("Init data, please wait...!", ExpectedLoadTime, false);
    GameServicesManager::Instance()->DOLogIn();
    co_await WaitSeconds(FadeInTime);

    const auto load = Scenes::Load(loadSceneName, LoadSceneMode::Single);
    // Looked at each frame, so that the start goes on in the frame after the load is ready, and after it is done.
    if (load) {
        load->allowActivation = false;
        while (load->progress < SceneOperation::Ready) co_await NextFrame();
        load->allowActivation = true;
        while (!load->done) co_await NextFrame();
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
