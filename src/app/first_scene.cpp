/*
 * Builds the splash scene: the services come first, then one object that carries the SplashScene,
 * which is given the base scene's name, and a canvas with the loading view.
 */
#include "app/first_scene.h"

#include "app/base_scene.h"
#include "core/ui/canvas_scale.h"
#include "engine/ui/canvas.h"
#include "flow/screens/splash_loading.h"
#include "flow/splash_scene.h"
#include "services/services.h"

namespace nm {
namespace {

constexpr int OverTheScreens = 10;

}  // namespace

void BuildFirstScene(GameObject& root) {
    AddServices(root);
    GameObject& splash = root.CreateChild("SplashScene");
    splash.AddComponent<SplashScene>(BaseSceneName);
    splash.AddComponent<Canvas>().sortingOrder = OverTheScreens;
    splash.AddComponent<CanvasScale>();
    splash.AddComponent<SplashLoading>();
}

}  // namespace nm
