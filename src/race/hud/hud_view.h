/*
 * Gives the race one place to reach the HUD's elements from. The constructor fills in the
 * pointers, and after that the struct has no behaviour of its own: callers work on the widgets
 * directly.
 */
#pragma once

#include <array>

#include "core/ui/kit/fwd.h"
#include "engine/scene/game_object.h"
#include "race/rules/boosters.h"

namespace nm {

// Declared only, since pointers need no more. Code that calls a widget must include that widget's
// header itself.
class ChallengeInfor;
class DeathFlash;
class EndlessGiftbox;
class InputManager;
class ItemSlot;
class ProgressStrip;
class RaceTimer;
class RewardCounter;
class SelectControl;
class Speedometer;
class StreakBanner;
class TouchControls;
class TutorialIngameManager;
class UICombo;
class UICurrency;
class UIFakePlayer;

// The HUD's elements, laid out round the edges so that the road ahead and the banner's strip stay clear.
struct HudView {
    // Replaces whatever the screen holds.
    HudView(GameObject& screen, InputManager& inputManager);

    Ref<GameObject> root;

    Button *pauseBtn, *switchCameraBtn;
    GameObject* levelBlock;
    Text* levelText;
    RewardCounter* GoldBonusDistance;
    StreakBanner *highSpeed, *opposite;
    // One slot for each of Boosters::SlotCount, from left to right.
    std::array<ItemSlot*, Boosters::SlotCount> listCountDownItem;
    EndlessGiftbox* endlessGiftbox;

    RaceTimer* timer;
    // Handles for fading whole elements; `distanceProgress` sits on the same object as `progress`
    // below.
    UIAnimPopup *distanceProgress, *describeMission, *noticeDailyQuest;
    ProgressStrip* progress;
    Text *textDescribe, *txtNotice, *wordText, *countDownText;
    UIAnimBase* wordAnim;

    UICurrency* currency;
    UICombo* uiCombo;
    Speedometer* speedometer;
    TouchControls* inputPannel;

    UIFakePlayer* rivalTag;
    ChallengeInfor* challengeInfor;
    DeathFlash* onDeathFx;
    TutorialIngameManager* tutorialIngameManager;

    PopupFrame* levelHardObj;
    Button *btnExtraTime, *btnExtraNitro, *btnExtraSpeed, *btnContinue;
    UIAnimPopup* supperCarInfor;
    Text* supperCarName;
    Image* supperCarThumb;
    SelectControl* selectControlUI;

private:
    // These rely on `root`, and the constructor needs the `timer` from AddTopMiddle before it can
    // make `challengeInfor`.
    void AddLeftEdge();
    void AddTopMiddle();
    void AddOffers();
};

}  // namespace nm
