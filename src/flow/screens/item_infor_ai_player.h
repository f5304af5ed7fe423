#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/base/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_component.h"

namespace nm {

class UIAnimPopup;

// A racer's card on the versus screen: the made-up rival's, and the player's beside it.
class ItemInforAIPlayer : public UiComponent {
public:
    explicit ItemInforAIPlayer(Color accent);

    UIAnimPopup* contentAnim;

    void PrepareShow(const std::string& name, int level, Sprite avatar, float power, float currentExp, float targetExp);

private:
    Text* txtNameAIPlayer;
    Text* txtLevelAIPlayer;
    Image* avatarAIPlayer;
    Bar* aiLevelProgress;
    Text* txtCurrentExp;
    Text* txtTotalExp;
    Text* txtPowerAIPlayer;
};

}  // namespace nm
