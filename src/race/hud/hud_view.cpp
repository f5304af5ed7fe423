/*
 * Builds the whole HUD once, in the constructor, and keeps pointers to the parts that the race
 * drives later. The root group comes first, because the helper methods add their elements to it;
 * each helper then fills one region with fixed offsets from a corner or an edge. Elements that are
 * not wanted at once start hidden or disabled. Nothing here reacts to the race: this code only
 * decides what exists, where it stands and which key presses it.
 */
#include "race/hud/hud_view.h"

#include "core/ui/ui_anim.h"
#include "core/ui/ui_anim_popup.h"
#include "race/hud/challenge_infor.h"
#include "race/hud/death_flash.h"
#include "race/hud/gauges.h"
#include "race/hud/hud_kit.h"
#include "race/hud/item_widgets.h"
#include "race/hud/select_control.h"
#include "race/hud/touch_controls.h"
#include "race/hud/ui_combo.h"
#include "race/hud/ui_fake_player.h"
#include "race/tutorials/tutorial_ingame_manager.h"

namespace nm {
namespace {

using namespace HudKit;

// Both corner buttons share the top margin and the size of 96, so only `x` tells them apart.
Button* AddCornerButton(Parent parent, std::string name, const char* icon, float x, Key key, const char* keyName) {
    const auto button = AddIconButton(parent, std::move(name), Sprite::Icon(icon), ButtonKind::Glass);
    button.At(Anchor::TopLeft, x, Margin).Sized(96)->SetKey(key);
    AddKeyHint(button, keyName);
    return button;
}

// Returns just the button, since the card and its texts do not change after this.
Button* AddOffer(Parent row, std::string name, const char* icon, std::string title) {
    const auto card = AddPanel(row, "offer", Looks::Card).AsColumn(14).Padding(22);
    AddImage(card, "icon", Sprite::Svg(icon));
    AddText(card, "title", std::move(title), Type::Heading).Height(56);
    return AddButton(card, std::move(name), ButtonKind::Ad, "FREE").Width(250);
}

}  // namespace

HudView::HudView(GameObject& screen, InputManager& inputManager) {
    screen.DestroyChildren();
    const auto hud = AddGroup(screen, "hud");
    // Must be set before the three helpers below run, as each of them reaches the HUD through it.
    root = hud->gameObject();

    rivalTag = AddWidget<UIFakePlayer>(hud, "rivalTag");
    onDeathFx = AddWidget<DeathFlash>(hud, "onDeathFx").Hidden();
    AddLeftEdge();
    AddTopMiddle();
    currency = AddWidget<UICurrency>(hud, "currency");
    uiCombo = AddWidget<UICombo>(hud, "uiCombo");
    speedometer = AddWidget<Speedometer>(hud, "speedometer").At(Anchor::BottomRight, Margin + 8, 470).Sized(280);
    inputPannel = AddWidget<TouchControls>(hud, "inputPannel", inputManager).Hidden();

    countDownText = AddText(hud, "countDownText", "", Type::Overlay).FontSize(300).CenterY(210).Hidden();
    countDownText->EditStyle().outline = 0.025f;
    // It counts down before the race, and grows in far larger than it rests.
    countDownText->EditStyle().footTint = Type::Display.footTint;
    // The goal flies to the clock and to the combo's counter, and ChallengeInfor takes both by
    // reference. AddTopMiddle and the creation of `uiCombo` therefore have to come earlier.
    challengeInfor =
        AddWidget<ChallengeInfor>(hud, "challengeInfor", timer->rectTransform(), uiCombo->counter()).Hidden();
    AddOffers();
    tutorialIngameManager = AddWidget<TutorialIngameManager>(hud, "tutorial").Hidden();
}

void HudView::AddLeftEdge() {
    GameObject& hud = *root;
    pauseBtn = AddCornerButton(hud, "pauseBtn", "pause", Margin + 8, Key::Escape, "ESC");
    switchCameraBtn = AddCornerButton(hud, "switchCameraBtn", "video", Margin + 120, Key::C, "C");

    // The top row runs from left to right: pause from 40 to 136, camera from 152 to 248, and this
    // block from 276. It grows with its text, so it stands last.
    const auto level = AddPanel(hud, "levelBlock", Plate).At(Anchor::TopLeft, Margin + 244, Margin + 18).Height(60);
    levelBlock = level.AsRow().Padding(28, 0, 30, 0);
    levelText = AddText(level, "levelText", "", Type::Number).FontSize(34);

    // The left column is stacked by hand: the counter takes 164 to 224, the two banners 250 to 340
    // and 352 to 442, and the item slots start at 462. A change in one height means moving what
    // lies below it.
    GoldBonusDistance = AddWidget<RewardCounter>(hud, "GoldBonusDistance").At(Anchor::TopLeft, Margin + 8, 164);
    highSpeed = AddWidget<StreakBanner>(hud, "highSpeed", "HIGH SPEED", Theme::Cyan).At(Anchor::TopLeft, Margin, 250);
    opposite = AddWidget<StreakBanner>(hud, "opposite", "WRONG WAY", Theme::Red).At(Anchor::TopLeft, Margin, 352);

    float x = Margin + 8;
    // The loop variable is a reference to the pointer, so each assignment lands in the array. A
    // step of 122 with slots 108 wide leaves gaps of 14: they start at 40, 162 and so on.
    for (ItemSlot*& slot : listCountDownItem) {
        slot = AddWidget<ItemSlot>(hud, "itemSlot").At(Anchor::TopLeft, x, 462).Sized(108);
        x += 122;
    }
    endlessGiftbox = AddWidget<EndlessGiftbox>(hud, "endlessGiftbox").At(Anchor::Top, -400, 190).Sized(150);
}

void HudView::AddTopMiddle() {
    GameObject& hud = *root;
    timer = AddWidget<RaceTimer>(hud, "timer").At(Anchor::Top, 0, 26).Sized(350, 92);

    const auto strip = AddWidget<ProgressStrip>(hud, "distanceProgress").At(Anchor::Top, 0, 142).Sized(680, 18);
    progress = strip;
    // The same object under a second handle: `progress` takes the values, while this one fades the
    // strip in and out.
    distanceProgress = &FadesIn(strip);

    // This card covers the same place as the progress strip. Both start disabled, and enabling
    // both would lay one over the other.
    const auto card = AddPanel(hud, "describeMission", Plate).At(Anchor::Top, 0, 134).Height(68);
    AddImage(card.AsRow().Padding(32, 0, 36, 0), "icon", Sprite::Svg("finish_flag")).Sized(46);
    textDescribe = AddText(card, "textDescribe", "");
    describeMission = &FadesIn(card);

    // Ends at 308, just above the quest notice, which starts at 322, so these two can be seen
    // together.
    const auto word = AddPanel(hud, "word", Plate).At(Anchor::Top, 0, 216).Height(92);
    wordText = AddText(word.AsRow().Padding(44, 0, 48, 0), "wordText", "", Type::Title).FontSize(72);
    wordAnim = &word.Add<UIAnimBase>();
    Pops(*wordAnim);

    const auto notice = AddPanel(hud, "noticeDailyQuest", Looks::Edged(Plate, Theme::Green, 3));
    notice.At(Anchor::Top, 0, 322).Height(64).AsRow().Padding(28, 0, 34, 0);
    AddImage(notice, "icon", Sprite::Svg("quests")).Sized(46);
    txtNotice = AddText(notice, "txtNotice", "", Type::Number).FontSize(32);
    noticeDailyQuest = &FadesIn(notice);
}

void HudView::AddOffers() {
    GameObject& hud = *root;
    // Reaches from 150 to 350, across the strip, the mission card, the word and part of the
    // notice.
    const auto banner = AddPanel(hud, "supperCarInfor", Looks::Edged(Plate, Theme::Amber, 3));
    banner.At(Anchor::Top, 0, 150).Height(200).AsRow(24).Padding(40, 10, 64, 10);
    supperCarThumb = AddImage(banner, "supperCarThumb").Sized(320, 180);
    const auto words = AddColumn(banner, "words", 0).FitWidth();
    AddText(words, "caption", "SUPER CAR", Type::Number).Tinted(Theme::Amber);
    supperCarName = AddText(words, "supperCarName", "", Type::Title);
    supperCarInfor = &FadesIn(banner);

    levelHardObj = AddPopupFrame(hud, "THIS ONE IS HARD", {1180, 740}, "levelHardObj").Hidden();
    // The row stops short of the frame's lower end by a button's height and 28 more, which is the
    // room that `btnContinue` stands in.
    const auto offers = AddRow(levelHardObj, "offers", 24).StretchY(0, Theme::ButtonHeight + 28);
    btnExtraTime = AddOffer(offers, "btnExtraTime", "stopwatch", "+30 SECONDS");
    btnExtraNitro = AddOffer(offers, "btnExtraNitro", "nitro_pack", "+2 NITRO");
    btnExtraSpeed = AddOffer(offers, "btnExtraSpeed", "car", "SUPER CAR");
    btnContinue = AddButton(levelHardObj, "btnContinue", ButtonKind::Primary, "CONTINUE").Width(380).Bottom();

    selectControlUI = AddWidget<SelectControl>(hud, "selectControlUI").Hidden();
}

}  // namespace nm
