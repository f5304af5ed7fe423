/*
 * Lays out the question screen, with the choices and the footer on the right and the logo and ad
 * on the left.
 */
#include "flow/screens/title_art.h"
#include "flow/screens/ui_splash.h"
#include "services/ads/admob_native_ui.h"

namespace nm {

UISplash::View::View(GameObject& root, const std::string& title) {
    AddTitleBackdrop(root);
    AddBackdrop(root, 0.6f);
    AddText(root, "title", title, Type::Display).CenterX(210).CenterY(420);
    // With 1180 units of width around 210 the panel reaches from -380 to 800, which leaves the
    // space left of it free.
    choices = AddPanel(root, "choices").Sized(1180, 640).CenterX(210).CenterY(20);

    // The left side is the ad's.
    AddLogo(root).Left(-250).CenterY(290)->transform().SetLocalScale(0.4f);
    nativeAds = &AdmobNativeUI::Add(root, "nativeAds", NativeUIName::Default);

    const auto footer = AddGroup(root, "footer").Sized(1180, Theme::ButtonHeight).CenterX(210).CenterY(-385);
    txtAutoClose = AddCaption(footer, "txtAutoClose", "").Left(8);
    btnDone = AddButton(footer, "btnDone", ButtonKind::Primary, "DONE", Sprite::Icon("check")).Width(340).Right(12);
    btnDone->SetKey(Key::Enter);
}

}  // namespace nm
