/*
 * Builds the card of one race mode from a constant table and switches it between playable, locked
 * and coming soon. The constructor creates both foot plates, the play one and the lock one, in the
 * same place. UpdateStatus then compares the player's level with the game config, shows exactly
 * one of them and sets modeType, so it must run before modeType is relied on.
 */
#include "menus/setup/button_select_mode.h"

#include "core/ui/kit/kit.h"
#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"
#include "menus/rules/mode_unlocks.h"

namespace nm {
namespace {

struct ModeCard {
    ModeOption mode;
    const char *title, *promise, *emblem;
    MapOption map;
    ThemeOption theme;
    Color accent;
    bool isComingSoon = false;
};

// A mode needs a row here before a card can be built for it. The last flag defaults to false, so
// only modes that cannot be raced yet spell it out.
constexpr ModeCard Cards[]{
    {ModeOption::Mission, "MISSION", "Beat the clock to the finish line", "mode_mission", MapOption::Desert,
     ThemeOption::Day, Theme::Amber},
    {ModeOption::Endless, "ENDLESS", "Drive as far as your nerve holds", "mode_endless", MapOption::Desert,
     ThemeOption::Sunset, Color::Hex(0xFF7AC8)},
    {ModeOption::Dual, "DUAL", "One rival, one bet, one winner", "mode_dual", MapOption::Forest, ThemeOption::Day,
     Theme::Green},
    {ModeOption::PoliceChase, "POLICE CHASE", "Shake off the sirens in the dark", "mode_police", MapOption::Desert,
     ThemeOption::Night, Theme::Cyan, true},
    {ModeOption::Challenge, "CHALLENGE", "Hit the target before time runs out", "mode_challenge", MapOption::Forest,
     ThemeOption::Winter, Color::Hex(0xC77DFF), true},
};

constexpr Color Dimmed = Color::Hex(0x6A7099);
constexpr float TextsHeight = 290;

// The mode must have a row in Cards, since the search result is dereferenced as it is. ComingSoon
// has none, so look up the private mode here and not modeType, which may hold ComingSoon.
const ModeCard& CardOf(ModeOption mode) {
    return *std::ranges::find(Cards, mode, &ModeCard::mode);
}

}  // namespace

ButtonSelectMode::ButtonSelectMode(ModeOption mode) : modeType(mode), mode(mode) {
    const ModeCard& card = CardOf(mode);
    gameObject().AddComponent<Panel>(Looks::Surface);
    // The inset of 270 against a foot 290 high makes the picture run 20 under the foot, so no gap
    // shows between them.
    scene = AddImage(*this, "scene", RoadPicture(card.map, card.theme)).Fill(3, 3, 3, TextsHeight - 20);
    scene->fit = ImageFit::Cover;
    scene->cornerRadius = Theme::Radius;
    const PanelStyle foot{.top = Color::Hex(0x262B62), .bottom = Theme::PanelBottom, .radius = Theme::Radius};
    AddPanel(*this, "foot", foot).Bottom().Height(TextsHeight);
    // Fades from the foot's top colour at zero alpha to the same colour in full, which hides the
    // edge where the picture meets the foot.
    const PanelStyle haze{.top = foot.top.WithAlpha(0), .bottom = foot.top};
    AddPanel(*this, "haze", haze).StretchX(2, 2).Bottom(TextsHeight - 22).Height(150);
    AddGlow(*this, "glow", card.accent.WithAlpha(0.4f)).Sized(340, 300).Bottom(TextsHeight - 50);
    emblem = AddImage(*this, "emblem", Sprite::Svg(card.emblem)).Sized(240).Bottom(TextsHeight - 30);

    AddText(*this, "title", card.title, Type::Title).StretchX(16, 16).Bottom(196).Height(66).Tinted(card.accent);
    AddCaption(*this, "promise", card.promise, Type::Body).FontSize(28).StretchX(36, 36).Bottom(120).Height(74);

    const bool isTheWayOn = mode == ModeOption::Mission;
    const auto plate = AddPanel(*this, "play", Looks::Leaning(isTheWayOn ? Looks::Amber : Looks::Cyan));
    play = plate.StretchX(32, 32).Bottom(24).Height(84).AsRow(8);
    AddText(plate, "label", "PLAY", Type::Heading).Tinted(Theme::Ink);
    AddImage(plate, "icon", Sprite::Icon("chevron-right")).Sized(52).Tinted(Theme::Ink);

    // Same height and bottom offset as the play plate, because it takes that plate's place while
    // the mode cannot be played.
    onLock = AddPanel(*this, "onLock", Looks::Leaning(Looks::Well))
                 .StretchX(24, 24)
                 .Bottom(24)
                 .Height(84)
                 .AsRow(8)
                 .Padding(12);
    lock = AddImage(onLock, "lock").Sized(48);
    txtStatus = AddText(onLock, "txtStatus", "");

    // Added last so that the border lies over the picture and the foot.
    const PanelStyle rim =
        Looks::Edged({.top = Colors::Clear, .radius = Theme::Radius}, card.accent.WithAlpha(0.8f), 4);
    AddPanel(*this, "rim", rim);
}

void ButtonSelectMode::UpdateStatus() {
    const GameConfig& config = TheData().gameConfig;
    const bool isUnlock = IsModeUnlocked(config, ThePlayer(), mode);
    const bool isOpen = isUnlock && !CardOf(mode).isComingSoon;
    // A card flagged isComingSoon keeps its own mode while the level is too low and turns to
    // ComingSoon once the level is reached. A card without the flag keeps its mode in both cases.
    modeType = isUnlock && !isOpen ? ModeOption::ComingSoon : mode;

    play->SetActive(isOpen);
    onLock->SetActive(!isOpen);
    scene->SetColor(isOpen ? Colors::White : Dimmed);
    emblem->SetColor(isOpen ? Colors::White : Dimmed.Shaded(1.5f));
    // An open mode gets the wrench and its text as well, but they stay unseen because onLock is
    // inactive then.
    lock->SetSprite(Sprite::Svg(isUnlock ? "wrench" : "lock"));
    txtStatus->SetText(isUnlock ? "Comming soon!" : "Unlock: Level " + std::to_string(LevelOfMode(config, mode)));
}

}  // namespace nm
