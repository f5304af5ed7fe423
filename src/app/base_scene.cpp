/*
 * Builds the scene that holds the managers, the screens and the route controller, and joins them
 * together. AddScreens fills the UI and returns the TutorialManager, which AddRouteController
 * passes on to a MenusForFlow component. Through that component's MenuLink interface the route
 * controller can reach the garage, the tutorials and the debug panel.
 */
#include "app/base_scene.h"

#include "core/audio/audio_listener_target.h"
#include "core/audio/music_manager.h"
#include "core/audio/sound_fx.h"
#include "core/audio/sound_manager.h"
#include "core/data/data_manager.h"
#include "core/ui/input_receive_manager.h"
#include "core/ui/kit/widget.h"
#include "core/ui/quality_manager.h"
#include "core/ui/ui_toast.h"
#include "flow/flow_screens.h"
#include "flow/menu_link.h"
#include "flow/route_controller.h"
#include "flow/scene_helper.h"
#include "flow/ui_init.h"
#include "flow/ui_manager.h"
#include "garage/garage_screens.h"
#include "garage/showroom/garage_controler.h"
#include "menus/menu_screens.h"
#include "meta/meta_screens.h"
#include "race/race_screens.h"
#include "services/ads/admob_native_ui.h"
#include "services/services.h"
#include "tools/debug/debug_manager.h"
#include "tools/debug/hide_ui.h"
#include "tutorials/tutorial_manager.h"
#include "tutorials/tutorial_screens.h"

namespace nm {
namespace {

// What the flow asks of the features above it, answered by the real ones.
class MenusForFlow : public Component, public MenuLink {
public:
    explicit MenusForFlow(TutorialManager& tutorials) : tutorials(tutorials) {}

    void ShowCar(CarModel& car) override { GarageControler::OnSelectCar(&car); }
    // The result has its type erased, so the flow can keep it and let it go without knowing what
    // the garage made.
    std::shared_ptr<const void> PrepareCar(const CarModel& car, int step) override {
        return GarageControler::PrepareCar(car, step);
    }
    void ShowHomeView() override { GarageControler::OnChangeCam(CustomizeType::Home); }
    void TutorialRaceFirstOpen() override { tutorials.TutorialRaceFirstOpen(); }
    void TutorialSpin() override { tutorials.TutorialSpin(); }
    void HideTutorial() override { tutorials.Hide(); }
    void SwitchOffDebugPanel() override { DebugManager::SetIsOn(false); }

private:
    // Held by reference, so the tutorial manager must outlive this component.
    TutorialManager& tutorials;
};

// The tutorials are added before the meta screens because AddMetaScreens takes the manager that
// AddTutorialScreens returns.
TutorialManager& AddScreens(UIManager& ui) {
    ui.gameObject().AddComponent<HideUI>();
    ui.gameObject().AddComponent<UIInit>();
    ui.AddScreen<UIToast>(UiLayer::Toast);
    AddFlowScreens(ui);
    AddRaceScreens(ui);
    TutorialManager& tutorials = AddTutorialScreens(ui);
    AddGarageScreens(ui);
    AddMenuScreens(ui);
    AddMetaScreens(ui, tutorials);
    AddServiceScreens(ui);
    return tutorials;
}

// Both banners lie on the same layer and use the same native ad name; they differ in their object
// names. MenusForFlow is an argument of the outer AddComponent, so it is on the object before the
// RouteController that refers to it.
void AddRouteController(GameObject& root, UIManager& ui, TutorialManager& tutorials) {
    auto& garageBanner = AdmobNativeUI::Add(ui.layer(UiLayer::Banners), "bannerAd", NativeUIName::Native_Banner);
    auto& raceBanner = AdmobNativeUI::Add(ui.layer(UiLayer::Banners), "smallbannerAd", NativeUIName::Native_Banner);
    GameObject& route = root.CreateChild("RouteController");
    route.AddComponent<RouteController>(route.AddComponent<MenusForFlow>(tutorials), garageBanner, raceBanner);
}

}  // namespace

// They awake in this order.
void BuildBaseScene(GameObject& root) {
    root.CreateChild("DataManager").AddComponent<DataManager>();
    root.CreateChild("QualityManager").AddComponent<QualityManager>();
    root.CreateChild("SoundManager").AddComponent<SoundManager>();
    root.CreateChild("SoundFX").AddComponent<SoundFX>();
    root.CreateChild("MusicManager").AddComponent<MusicManager>();
    root.CreateChild("AudioListener").AddComponent<AudioListenerTarget>();
    root.CreateChild("SceneHelper").AddComponent<SceneHelper>();
    root.CreateChild("InputReceiveManager").AddComponent<InputReceiveManager>();
    auto& ui = root.CreateChild("UI").AddComponent<UIManager>();
    // AddScreens runs as an argument, so every screen is added before the route controller's
    // object is made.
    AddRouteController(root, ui, AddScreens(ui));
    // UpdateMoney writes to the top bar and dereferences it unchecked, so this connection relies
    // on the screens added above.
    root.CreateChild("Debug").AddComponent<DebugManager>().onMoneyAdded.Connect(ui, UIManager::UpdateMoney);
}

}  // namespace nm
