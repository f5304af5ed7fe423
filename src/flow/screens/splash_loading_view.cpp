/*
 * Builds the overlay hidden, at alpha 0 and with an empty bar: the state that the fade-in starts
 * from and that hiding restores.
 */
#include "flow/screens/splash_loading.h"
#include "flow/screens/title_art.h"

namespace nm {

SplashLoading::View::View(GameObject& root) {
    const auto content = AddGroup(root, "content").Hidden();
    canvasGroup = &content.Add<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    AddWallpaper(content);
    AddLogo(content).CenterY(70);
    loadingImage = AddBar(content, "loadingImage").Sized(640, 12).CenterY(-170);
    loadingImage->SetFill(0);
    message = AddCaption(content, "message", "").CenterY(-220);
}

}  // namespace nm
