#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

struct Color;

// Shows the player what has just been paid, and closes by itself. It grants nothing.
class RewardDisplay : public PopupBase {
protected:
    static constexpr float ShownSeconds = 2.5f;

    RewardDisplay();

    // Puts it face down, ready for Present.
    void SetPrize(const Sprite& picture, const std::string& text, Color light);
    void SetPictureSize(Vec2 size);
    // Flips the prize in, and shrinks it away after that long.
    Sequence Present(float seconds);

private:
    // The room between the title and the amount.
    static constexpr float TallestPicture = 460;

    struct View {
        explicit View(GameObject& root);

        UIAnimPopup* animContent;
        GameObject* effect;
        RectTransform* imageReward;
        Image* picture;
        Text* txtValueReward;
    };

    virtual Sequence AnimReward() { return Present(ShownSeconds); }

    void ShowStart() override;
    Sequence Run();
    void Reveal();

    View view{gameObject()};
};

}  // namespace nm
