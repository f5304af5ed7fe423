#pragma once

#include "core/ui/popup_base.h"
#include "sdk/ad_layouts.h"

namespace nm {

// A card where the medium rectangles go, the strip at the bottom, or the whole screen.
enum class NativeUIName { Default, Native_Banner, Native_Inter };

// A panel for a native ad. It places itself on a parent that covers the screen, and shows nothing until it is filled.
class AdmobNativeUI final : public PopupBase {
public:
    // A new panel, hidden. With `isDebug` it also shows the steps of a load, and the outline of its click area.
    static AdmobNativeUI& Add(GameObject& parent, std::string name, NativeUIName style, bool isDebug = false);

    AdmobNativeUI(NativeUIName style, bool isDebug);

    const NativeUIName nativeName;
    AdViews views;
    Text* adMessage = nullptr;

    // For the full-screen style.
    int totalCountDown = 5;
    Action OnInterSuccess;
    void OnNativeClose();

    // For the unit that fills it. The click area stays within the panel, clear of its button.
    RectTransform& OpenClickArea(Vec2 wantedSize);
    void Reveal();
    // Hides it, and leaves it empty should it be shown again.
    void Clear();

    void OnClickBanner();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AddCloseControls();
    void OnNativeLoaded();
    Sequence CountDown();

    const bool isDebug;
    GameObject* content;
    RectTransform* clickArea;
    Arc* adLoading = nullptr;
    LabelButton* btnClose = nullptr;
};

}  // namespace nm
