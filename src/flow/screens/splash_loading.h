#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/scene/singleton.h"

namespace nm {

// The overlay of the first scene: the game's name, a message and a bar. It needs a canvas of its own.
class SplashLoading : public StaticInstance<SplashLoading> {
public:
    // While it is up already, this only changes the time left.
    static void ShowLoading(std::string message, float durationAutoHide = 1.5f, bool autoHide = true);
    static void HideLoading();

private:
    struct View {
        explicit View(GameObject& root);

        CanvasGroup* canvasGroup;
        Text* message;
        Bar* loadingImage;
    };

    Sequence WaitToShow(std::string message, bool autoHide);
    Sequence DOAutoHide(bool autoHide);
    void Hide();

    View view{gameObject()};
    float elapsedTime = 0;  // seconds left
    bool isLoading = false;
};

}  // namespace nm
