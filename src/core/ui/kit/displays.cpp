/*
 * Builds the widgets that show a share, an amount or a racer. Bar and Amount create their children
 * in their constructors and keep references to them, while PlayerCard keeps pointers that its
 * constructor fills in as it lays out the card. The Add functions then choose size and
 * arrangement, so one Amount serves as a pill, a price tag or a reward.
 */
#include "core/ui/kit/displays.h"

namespace nm {
namespace {

constexpr float IconToFontSize = 1.25f;
constexpr PanelStyle Track{.top = Color::Hex(0x050710, 0.8f), .radius = PanelStyle::Round};

// Keeps just the two colours of a look; its rim and shadow are dropped, so the fill lies flat in
// the track.
constexpr PanelStyle Level(const PanelStyle& look) {
    return {.top = look.top, .bottom = look.bottom, .radius = PanelStyle::Round};
}

}  // namespace

// Members are built in the order the header declares them, so preview becomes the earlier child
// and level covers it. Swapping the declarations would put the preview on top.
Bar::Bar(const PanelStyle& look)
    : preview(*AddPanel(*this, "preview", Level(Looks::Green))), level(*AddPanel(*this, "level", Level(look))) {
    gameObject().AddComponent<Panel>(Track);
    preview.SetFill(0);
    level.SetFill(0);
}

Amount::Amount(Sprite sprite, std::string value)
    : icon(*AddImage(*this, "icon", std::move(sprite))),
      text(*AddText(*this, "text", std::move(value), Type::Number)) {}

void Amount::Set(Sprite sprite, std::string_view value) {
    icon.SetSprite(std::move(sprite));
    text.SetText(value);
}

void Amount::SetFontSize(float size) {
    text.SetFontSize(size);
    // A stretching icon takes its height from its parent, so a fixed size would break its layout.
    // Otherwise a font size of 32 gives an icon of 40.
    if (!icon.rectTransform().stretches(Vertical)) Widget{icon}.Sized(size * IconToFontSize);
}

PlayerCard::PlayerCard(Color accent) {
    gameObject().AddComponent<Panel>(Looks::Edged(Looks::Surface, accent, 3));
    const auto card = Widget{*this}.AsRow(24).Padding(24, 20, 28, 20);
    // The card is 180 high with 20 of padding above and below, which leaves 140: the avatar's slot
    // is square.
    avatar = AddImage(card, "avatar", Sprite::Svg("avatar_1")).Width(140);

    const auto facts = AddColumn(card, "facts", 10);
    const auto nameLine = AddRow(facts, "nameLine", 12, Justify::Start).Height(56);
    txtName = AddText(nameLine, "txtName", "", Type::Heading);
    flag = AddImage(nameLine, "flag").Sized(52);

    const auto numbers = AddRow(facts, "numbers").Height(44);
    txtLevel = AddText(numbers, "txtLevel", "", Type::Number).FontSize(32).Tinted(accent);
    AddSpacer(numbers);
    power = AddPriceTag(numbers, "power", Sprite::Svg("bolt"), "").FontSize(32);
}

Widget<Bar> AddBar(Parent parent, std::string name, const PanelStyle& look) {
    return AddWidget<Bar>(parent, std::move(name), look).Height(18);
}

Widget<Amount> AddCurrencyPill(Parent parent, std::string name, Sprite icon) {
    const auto pill = AddWidget<Amount>(parent, std::move(name), std::move(icon), "0").Sized(260, 64);
    pill.Add<Panel>(Looks::Rounded(Looks::Well));
    Widget{pill->icon}.Left(6).Sized(54);
    // The icon ends at 6 + 54 = 60, so the text starts 6 beyond it.
    Widget{pill->text}.StretchX(66, 24).Align(TextAlign::Right);
    return pill;
}

Widget<Amount> AddPriceTag(Parent parent, std::string name, Sprite icon, std::string price) {
    const auto tag = AddWidget<Amount>(parent, std::move(name), std::move(icon), std::move(price));
    // The fixed size, 38 * 1.25 = 47.5, also ends the icon's stretching, so that later calls to
    // SetFontSize scale it along with the text.
    Widget{tag->icon}.Sized(Type::Number.size * IconToFontSize);
    return tag.AsRow(10).FitWidth().FitHeight();
}

Widget<Amount> AddReward(Parent parent, std::string name, Sprite icon, std::string amount) {
    const auto reward = AddWidget<Amount>(parent, std::move(name), std::move(icon), std::move(amount));
    // This replaces the whole style, including its size, so it must come before FontSize: Overlay
    // brings 44, and the next line makes it 56.
    reward->text.EditStyle() = Type::Overlay;
    return reward.FontSize(Type::Title.size).AsColumn(4).Sized(220, 240).Tinted(Theme::Amber);
}

Widget<Panel> AddInfoRow(Parent parent, std::string name, std::string caption) {
    const auto row = AddPanel(parent, std::move(name), Looks::Inset).Height(84).AsRow().Padding(28, 0, 24, 0);
    AddCaption(row, "caption", std::move(caption));
    AddSpacer(row);
    return row;
}

Widget<PlayerCard> AddPlayerCard(Parent parent, std::string name, Color accent) {
    return AddWidget<PlayerCard>(parent, std::move(name), accent).Sized(560, 180);
}

}  // namespace nm
