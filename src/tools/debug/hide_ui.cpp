/*
 * Toggles the graphics under this object with a key press. The list of concealed graphics is also
 * the state: empty means that nothing is hidden.
 */
#include "tools/debug/hide_ui.h"

#include "engine/base/log.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "tools/debug/debug_manager.h"

namespace nm {

// The screens outlive a scene, so what a load made it forget would stay hidden for good.
void HideUI::OnEnable() {
    Scenes::onLoaded().Connect(*this, [this](Scene&, LoadSceneMode) { Reveal(); });
}

void HideUI::OnDisable() {
    Scenes::onLoaded().Disconnect(*this);
}

void HideUI::Update() {
    if (!Input::Pressed(Key::P) || (needsDebugMode && !DebugManager::IsOn())) return;
    Log::Info("Calling Hide UI");
    if (concealed.empty()) {
        Conceal();
    } else {
        Reveal();
    }
}

void HideUI::Conceal() {
    for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>()) {
        // Graphics that are already off are not listed, so Reveal cannot switch on what something
        // else had hidden.
        if (!graphic->isActiveAndEnabled()) continue;
        graphic->SetEnabled(false);
        concealed.emplace_back(graphic);
    }
}

void HideUI::Reveal() {
    for (const Ref<Graphic>& graphic : std::exchange(concealed, {})) {
        // A graphic may have been destroyed while it was hidden.
        if (graphic) graphic->SetEnabled(true);
    }
}

}  // namespace nm
