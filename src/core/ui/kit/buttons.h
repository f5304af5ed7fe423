#pragma once

#include "core/ui/kit/elements.h"
#include "engine/ui/button.h"

namespace nm {

enum class ButtonKind {
    Normal,
    Primary,   // amber: the way on, one to a screen
    Ad,        // green, with a play mark
    Selected,  // cyan
    Danger,
    Glass,  // over the race
};

// An icon and a label in a row; either may be empty. Further children join the row.
class LabelButton : public Button {
public:
    LabelButton(ButtonKind kind, std::string text, Sprite sprite, bool leans = true);

    Panel& face;
    Image& icon;
    Text& label;

    void SetKind(ButtonKind kind);
    void SetText(std::string_view text);
    // Plain icons take the label's colour.
    void SetIcon(Sprite sprite);
    // The icon follows.
    void SetFontSize(float size);

private:
    bool leans;
};

// One of a row of choices.
class Tab : public LabelButton {
public:
    Tab(std::string text, Sprite sprite);

    bool selected() const { return selected_; }
    void SetSelected(bool selected);

private:
    bool selected_ = false;
};

// A picture over a label, with a badge that is hidden to begin with.
class MenuTile : public Button {
public:
    MenuTile(std::string text, Sprite sprite);

    Panel& face;
    Image& icon;
    Text& label;
    GameObject& badge;
};

// A choice in a list or a grid. What is added to it lies between its picture and its two looks.
class Cell : public Button {
public:
    Cell();

    Panel& face;
    Image& thumb;  // covers the cell; empty to begin with

    RectTransform& content() const { return content_; }
    bool selected() const { return onSelect.activeSelf(); }
    void SetSelected(bool selected) { onSelect.SetActive(selected); }
    // With a requirement ("LEVEL 6") it is dimmed and says so; without, it only wears a padlock. It can still be
    // tapped.
    void SetLocked(bool locked, std::string_view requirement = "");

private:
    RectTransform& content_;
    GameObject& padlock;
    GameObject& veil;
    Text& requirementText;
    GameObject& onSelect;
};

// A few letters on a coloured plate: "NEW", "x3", a car's class.
class Tag : public UiComponent {
public:
    Tag(std::string text, PanelStyle style);

    Panel& face;
    Text& label;

    void SetFontSize(float size) { label.SetFontSize(size); }
};

// As wide as its label, and Theme::ButtonHeight high, until it is given a size.
Widget<LabelButton> AddButton(Parent parent, std::string name, ButtonKind kind, std::string text, Sprite icon = {});
// An upright square.
Widget<LabelButton> AddIconButton(Parent parent, std::string name, Sprite icon, ButtonKind kind = ButtonKind::Normal);
Widget<Tab> AddTab(Parent parent, std::string name, std::string text, Sprite icon = {});
Widget<MenuTile> AddTile(Parent parent, std::string name, std::string text, Sprite icon);
// It fills its slot: in a list, give it a width or a height.
Widget<Cell> AddCell(Parent parent, std::string name = "cell");
// A panel of any style that can be tapped, to lay out as you like.
Widget<Button> AddPanelButton(Parent parent, std::string name, const PanelStyle& style = Looks::Surface);

// A red dot on the parent's top right corner.
Widget<Panel> AddBadge(Parent parent, std::string name = "badge");
Widget<Tag> AddTag(Parent parent, std::string name, std::string text, const PanelStyle& style = Looks::Amber);

}  // namespace nm
