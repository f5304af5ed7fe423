#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/kit/widget.h"
#include "engine/tween/tween.h"

namespace nm {

// Makes an occasion of a purchase: words are stamped over the car amid stars, stay a moment, and fade.
class Celebration : public UiComponent {
public:
    Celebration();

    void Play(std::string_view headline, std::string_view subject);
    // The same under falling confetti.
    void PlayGrand(std::string_view headline, std::string_view subject);

private:
    void OnDisable() override;

    UiParticles* confetti;
    CanvasGroup* stamp;
    Text* txtHeadline;
    Text* txtSubject;
    UiParticles* stars;
    Tween show;
};

}  // namespace nm
