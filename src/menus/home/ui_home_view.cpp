/*
 * Builds the widget tree of the home screen in the constructor of its View and keeps pointers to
 * the parts that UIHome works with later. Tiles stand at the top left, the nitro and idle income
 * cards at the top right, the garage button at the bottom left and the way into a race at the
 * bottom right. These parts hang under one content group, while the idle income panel hangs
 * directly under the root. No click handler is connected here.
 */
#include "core/ui/kit/kit.h"
#include "engine/tween/tweens.h"
#include "menus/home/free_nitro_card.h"
#include "menus/home/idle_income_panel.h"
#include "menus/home/slideshow.h"
#include "menus/home/ui_home.h"

namespace nm {
namespace {

constexpr float Top = Theme::TopBarHeight + 32;
constexpr float CardWidth = 470;
// A leaning button's corners stick out of its rectangle.
constexpr float LeanMargin = Theme::Margin + 14;

// A light that breathes behind the way on.
void AddBreathingGlow(Widget<RectTransform> place) {
    // The alpha starts at 0.15, rises to 0.7 in 1.1 seconds and runs back the same way, so a full
    // breath takes 2.2 seconds. The loop has no end of its own.
    const auto glow = AddPanel(place, "glow", Looks::Leaning({.top = Theme::Amber, .blur = 30})).Fill(-6);
    glow->SetAlpha(0.15f);
    Tweens::Fade(*glow, *glow, 0.7f, 1.1f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

// Darkens the showroom toward both sides, so that the buttons stand out from it.
void AddSideShades(Parent parent) {
    // Clear is the same ink at zero alpha, so that only the opacity changes across a shade and not
    // its hue.
    constexpr Color Dark = Theme::Ink.WithAlpha(0.8f), Clear = Theme::Ink.WithAlpha(0);
    AddPanel(parent, "shade", {.top = Dark, .bottom = Clear, .shadesAcross = true}).Left().Width(420);
    AddPanel(parent, "shade", {.top = Clear, .bottom = Dark, .shadesAcross = true}).Right().Width(520);
}

Widget<LabelButton> AddSideButton(Parent parent, std::string name, std::string text, const std::string& drawing) {
    // The icon already exists inside the button, so it is wrapped in a Widget just to give it a
    // size.
    const auto button = AddButton(parent, std::move(name), ButtonKind::Normal, std::move(text), Sprite::Svg(drawing));
    Widget{button->icon}.Sized(76);
    return button.Sized(350, 100).AsRow(16, Justify::Start);
}

}  // namespace

UIHome::View::View(GameObject& root) {
    const auto content = AddGroup(root, "content");
    // This group fades the content as a whole, and whatever should fade with it must be a
    // descendant of it.
    contentAnim = &content.Add<CanvasGroup>();
    AddSideShades(content);

    // Four tiles and three gaps of 18 share the 662 units: 662 - 54 = 608, or 152 for each tile.
    const auto tiles =
        AddColumn(content, "tiles", 18, Justify::Start).At(Anchor::TopLeft, Theme::Margin, Top).Sized(168, 662);
    btnDailyReward = AddTile(tiles, "btnDailyReward", "DAILY", Sprite::Svg("calendar"));
    btnSpin = AddTile(tiles, "btnSpin", "SPIN", Sprite::Svg("wheel"));
    btnFreeGift = AddTile(tiles, "btnFreeGift", "FREE GIFT", Sprite::Svg("gift_box"));
    btnDailyQuest = AddTile(tiles, "btnDailyQuest", "QUESTS", Sprite::Svg("quests"));

    AddWidget<FreeNitroCard>(content, "nitro").At(Anchor::TopRight, Theme::Margin, Top).Sized(CardWidth, 116);
    // The nitro card above is 116 high, so an offset of 132 leaves a gap of 16.
    const auto idle = AddPanelButton(content, "btnIdleIncome").At(Anchor::TopRight, Theme::Margin, Top + 132);
    btnIdleIncome = idle.Sized(CardWidth, 116).AsRow(10).Padding(12, 0, 22, 0);
    AddImage(idle, "icon", Sprite::Svg("coin_stack")).Sized(84);
    const auto facts = AddColumn(idle, "facts", 4);
    AddText(facts, "caption", "IDLE INCOME").Left();
    txtTimeCountIdleIncome = AddCaption(facts, "txtTimeCountIdleIncome", "", Type::Small).Left();
    AddImage(idle, "arrow", Sprite::Icon("chevron-right")).Sized(56).Tinted(Theme::Muted);
    idleIncomeBadge = AddBadge(idle).Hidden();

    btnGarage = AddPanelButton(content, "btnGarage", Looks::Leaning(Looks::Card))
                    .At(Anchor::BottomLeft, LeanMargin, 56)
                    .Sized(480, 150);
    AddGlow(btnGarage, "glow", Theme::Cyan.WithAlpha(0.4f)).Left(0).Sized(280, 150);
    cars = AddWidget<Slideshow>(btnGarage, "cars").Left(12).Sized(256, 144);
    AddText(btnGarage, "label", "GARAGE", Type::Title).FontSize(50).Right(28);

    // The right column is stacked by hand from the bottom: race covers 56 to 220, event 240 to
    // 340, and booster starts at 358. A change to one height means moving those above it.
    btnBooster = AddSideButton(content, "btnBooster", "BOOSTER", "magnet").At(Anchor::BottomRight, LeanMargin - 6, 358);
    btnEvent = AddSideButton(content, "btnEvent", "EVENT", "cup_gold").At(Anchor::BottomRight, LeanMargin - 6, 240);
    eventBadge = AddBadge(btnEvent).Hidden();

    const auto race = AddGroup(content, "race").At(Anchor::BottomRight, LeanMargin, 56).Sized(480, 164);
    // The glow is added before the button, so that the button is drawn over it.
    AddBreathingGlow(race);
    btnRace = AddButton(race, "btnRace", ButtonKind::Primary, "RACE", Sprite::Icon("steering")).FontSize(96).Fill();
    btnRace->SetKey(Key::Enter);

    // A sibling of the content, so the CanvasGroup above does not fade it. It starts hidden.
    idleIncome = AddWidget<IdleIncomePanel>(root, "IdleIncome").Hidden();
}

}  // namespace nm
