#include "app/base_scene.h"

#include "core/audio/audio_listener_target.h"
#include "core/audio/music_manager.h"
#include "core/audio/sound_fx.h"
#include "core/audio/sound_manager.h"
#include "core/ui/input_receive_manager.h"
#include "core/ui/quality_manager.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_toast.h"
#include "flow/flow_screens.h"
#include "flow/scene_helper.h"
#include "garage/garage_screens.h"
#include "menus/menu_screens.h"
#include "meta/meta_screens.h"
#include "race/race_screens.h"
#include "services/services.h"
#include "tools/debug/debug_manager.h"
#include "tools/debug/hide_ui.h"

namespace nm {
namespace {

void AddScreens(UIManager& ui) {
    ui.gameObject().AddComponent<HideUI>();
    ui.AddScreen<UIToast>(UiLayer::Toast);
    AddFlowScreens(ui);
    AddRaceScreens(ui);
    AddGarageScreens(ui);
    AddMenuScreens(ui);
    AddMetaScreens(ui);
    AddServiceScreens(ui);
}

}  // namespace

// They awake in this order.
void BuildBaseScene(GameObject& root) {
    AddServices(root);
    root.CreateChild("QualityManager").AddComponent<QualityManager>();
    root.CreateChild("SoundManager").AddComponent<SoundManager>();
    root.CreateChild("SoundFX").AddComponent<SoundFX>();
    root.CreateChild("MusicManager").AddComponent<MusicManager>();
    root.CreateChild("AudioListener").AddComponent<AudioListenerTarget>();
    root.CreateChild("SceneHelper").AddComponent<SceneHelper>();
    root.CreateChild("InputReceiveManager").AddComponent<InputReceiveManager>();
    AddScreens(root.CreateChild("UI").AddComponent<UIManager>());
    root.CreateChild("Debug").AddComponent<DebugManager>();
}

}  // namespace nm
