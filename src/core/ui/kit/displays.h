#pragma once

#include "core/ui/kit/elements.h"

// Widgets that show a number, a share or a player.
namespace nm {

// A track that fills from the left.
class Bar : public UiComponent {
public:
    explicit Bar(const PanelStyle& look);

    // Under the level, empty to begin with: what an upgrade would add.
    Panel& preview;
    Panel& level;

    float fill() const { return level.fill(); }
    void SetFill(float fill) { level.SetFill(fill); }
};

// A picture and a text that belong together: a currency, a price, a reward.
class Amount : public UiComponent {
public:
    Amount(Sprite sprite, std::string value);

    Image& icon;
    Text& text;

    void Set(Sprite sprite, std::string_view value);
    // The icon follows, unless it stretches.
    void SetFontSize(float size);
    void SetColor(Color color) { text.SetColor(color); }
};

// A racer's avatar, flag, name, level and power.
class PlayerCard : public UiComponent {
public:
    // The colour of its edge tells the player from a rival.
    explicit PlayerCard(Color accent);

    Image* avatar;
    Image* flag;
    Text* txtName;
    Text* txtLevel;
    Amount* power;
};

// Stretches across; 18 high. The look is one of the coloured ones, such as Looks::Green.
Widget<Bar> AddBar(Parent parent, std::string name, const PanelStyle& look = Looks::Cyan);
// A dark pill with the icon on its left end and the number on its right.
Widget<Amount> AddCurrencyPill(Parent parent, std::string name, Sprite icon);
// The icon, then the number, as wide as they are.
Widget<Amount> AddPriceTag(Parent parent, std::string name, Sprite icon, std::string price = "0");
// A large picture over an amber amount. Give it any size.
Widget<Amount> AddReward(Parent parent, std::string name, Sprite icon, std::string amount = "");
// A dark row with a muted caption on the left. What is added to it gathers on the right.
Widget<Panel> AddInfoRow(Parent parent, std::string name, std::string caption);
Widget<PlayerCard> AddPlayerCard(Parent parent, std::string name, Color accent = Theme::Cyan);

}  // namespace nm
