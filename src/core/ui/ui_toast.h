#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/popup_base.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"

namespace nm {

class Image;
class Panel;
class Text;

enum class ToastType { Notice, MuteSound, Error };

// The strip that tells the player one short thing, over everything else.
class UIToast : public PopupBase {
public:
    UIToast();

    // Null while no toast is registered with the screen manager.
    static UIToast* Instance();

    // Replaces the toast that is up. The delay is in real seconds, so that a slowed or stopped race keeps no toast up
    // for longer. Without an icon, the last one stays.
    // Paints ahead the messages that may come up; a number in one stands for any.
    void Rehearse(std::vector<std::string> messages);

    static void Toast(const std::string& message, bool positive = true, ToastType type = ToastType::Notice,
                      bool disableTouch = false, bool autoHide = true, float durationAutoHide = 3,
                      const Sprite& icon = {});

private:
    using Screens = std::vector<const PopupBase*>;

    void LateUpdate() override;
    // The other screens that are up, or nothing while one of them moves.
    std::optional<Screens> ScreensAtRest() const;
    // Puts the strip at the highest place where it covers no text or control of the screens under it.
    void Place(Screens under);
    // Whether the strip, where it will rest, covers more than when it was placed: a text or a control has come up.
    bool CoversMore() const;
    // Where the strip will be once the toast has come to rest, wherever it is on its way.
    Rect StripAtRest() const;

    GameObject* touchBlocker;
    Panel* backGround;
    Image* iconImage;
    Text* messageText;
    Tween pendingHide;
    Screens placedOver;
    std::pair<int, int> coveredWhenPlaced{0, 0};  // what is in play, and what can only be read
};

}  // namespace nm
