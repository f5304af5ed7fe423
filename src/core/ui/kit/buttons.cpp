/*
 * Builds the buttons, tabs, tiles, cells and tags from panels, images and texts. Constructors
 * create the children and keep references to them, so later calls restyle or show and hide those
 * children and never rebuild them. The Add functions wrap a constructor and give the widget its
 * default size. In a labelled button the kind decides the ink, which icons then take from the
 * label, so the kind has to be set before the icon.
 */
#include "core/ui/kit/buttons.h"

namespace nm {
namespace {

constexpr float IconToFontSize = 1.25f;
constexpr float CellEdge = 4;

// Face and ink go together, so that a change of kind cannot leave letters meant for another
// background.
struct KindLook {
    PanelStyle face;
    Color ink;
};

// In the order of ButtonKind.
constexpr KindLook KindLooks[]{
    {Looks::Raised(Color::Hex(0x363D85), Color::Hex(0x1D1D4B), 0.3f), Colors::White},
    {Looks::Amber, Theme::Ink},
    {Looks::Green, Theme::Ink},
    {Looks::Cyan, Theme::Ink},
    {Looks::Red, Colors::White},
    {Looks::Glass, Colors::White},
};

GameObject& AddPadlock(Parent parent) {
    const auto disc = AddPanel(parent, "padlock", Looks::Rounded(Looks::Well)).At(Anchor::TopRight, 12, 12).Sized(48);
    AddImage(disc, "icon", Sprite::Icon("lock")).Sized(28);
    return disc.Hidden()->gameObject();
}

// Laid out as a column so that the requirement text, which Cell adds later, comes after the lock.
GameObject& AddVeil(Parent parent) {
    const auto veil = AddPanel(parent, "veil", {.top = Theme::Ink.WithAlpha(0.72f), .radius = Theme::Radius});
    AddImage(veil.AsColumn(4).Padding(12), "icon", Sprite::Svg("lock")).Sized(56);
    return veil.Hidden()->gameObject();
}

// The clear ring sits inside the blurred glow, so the one object returned shows or hides both.
GameObject& AddSelectionRing(Parent parent) {
    const PanelStyle ring = Looks::Edged({.top = Colors::Clear, .radius = Theme::Radius}, Theme::Cyan, 5);
    PanelStyle glow = Looks::Edged(ring, Theme::Cyan.WithAlpha(0.55f), 6);
    glow.blur = 8;
    const auto look = AddPanel(parent, "onSelect", glow);
    AddPanel(look, "ring", ring);
    return look.Hidden()->gameObject();
}

}  // namespace

LabelButton::LabelButton(ButtonKind kind, std::string text, Sprite sprite, bool leans)
    : face(gameObject().AddComponent<Panel>()),
      icon(*AddImage(*this, "icon")),
      label(*AddText(*this, "label", "", Type::Heading)),
      leans(leans) {
    // Leaning faces get 32 at each side, upright ones only 4.
    const float padding = leans ? 32 : 4;
    Widget{*this}.AsRow(14).Padding(padding, 0, padding, 0);
    SetKind(kind);
    SetText(text);
    // Only construction supplies this default picture; a later switch to the Ad kind adds none.
    SetIcon(!sprite && kind == ButtonKind::Ad ? Sprite::Icon("play-circle") : std::move(sprite));
    SetFontSize(Type::Heading.size);
}

void LabelButton::SetKind(ButtonKind kind) {
    const KindLook& look = KindLooks[static_cast<size_t>(kind)];
    face.style = leans ? Looks::Leaning(look.face) : look.face;
    label.SetColor(look.ink);
    // Sets the same sprite again, just to give it the new ink.
    SetIcon(icon.sprite());
}

void LabelButton::SetText(std::string_view text) {
    label.SetText(text);
    // An empty text switches its label off, which is how icon buttons come to show the icon alone.
    label.SetActive(!text.empty());
}

void LabelButton::SetIcon(Sprite sprite) {
    // Icons take the label's colour, and other sprites get white. The sprite is read here and on
    // the next line, so it may be moved from only at the end.
    icon.SetColor(sprite.icon() ? label.color() : Colors::White);
    icon.SetActive(static_cast<bool>(sprite));
    icon.SetSprite(std::move(sprite));
}

void LabelButton::SetFontSize(float size) {
    label.SetFontSize(size);
    // The icon follows the letters: a font size of 40 gives an icon of 50.
    Widget{icon}.Sized(size * IconToFontSize);
}

Tab::Tab(std::string text, Sprite sprite) : LabelButton(ButtonKind::Normal, std::move(text), std::move(sprite)) {
    SetFontSize(Type::Label.size);
}

void Tab::SetSelected(bool selected) {
    selected_ = selected;
    SetKind(selected ? ButtonKind::Selected : ButtonKind::Normal);
}

MenuTile::MenuTile(std::string text, Sprite sprite)
    : face(gameObject().AddComponent<Panel>(KindLooks[0].face)),
      icon(*AddImage(*this, "icon", std::move(sprite)).Fill(16, 14, 16, 50)),
      label(*AddText(*this, "label", std::move(text), Type::Small).StretchX(8, 8).Bottom(12)),
      badge(AddBadge(*this).Hidden()->gameObject()) {}

// The requirement text is a child of the veil, so the veil must be declared before it in the
// class, and hiding the veil hides the text as well.
Cell::Cell()
    : face(gameObject().AddComponent<Panel>(Looks::Card)),
      thumb(*AddImage(gameObject(), "thumb").Fill(CellEdge)),
      content_(*AddGroup(gameObject(), "content")),
      padlock(AddPadlock(gameObject())),
      veil(AddVeil(gameObject())),
      requirementText(*AddText(veil, "txtRequirement", "", Type::Small)),
      onSelect(AddSelectionRing(gameObject())) {
    thumb.fit = ImageFit::Cover;
    // The picture lies CellEdge inside the card, so its radius is smaller by as much and the two
    // curves run parallel.
    thumb.cornerRadius = Theme::Radius - CellEdge;
}

// A lock without a requirement shows the padlock, one with a requirement shows the veil and its
// text, and an unlocked cell shows neither. The two are never on together.
void Cell::SetLocked(bool locked, std::string_view requirement) {
    padlock.SetActive(locked && requirement.empty());
    veil.SetActive(locked && !requirement.empty());
    requirementText.SetText(requirement);
}

Widget<LabelButton> AddButton(Parent parent, std::string name, ButtonKind kind, std::string text, Sprite icon) {
    const auto button = AddWidget<LabelButton>(parent, std::move(name), kind, std::move(text), std::move(icon));
    return button.FitWidth().Height(Theme::ButtonHeight);
}

Widget<LabelButton> AddIconButton(Parent parent, std::string name, Sprite icon, ButtonKind kind) {
    return AddWidget<LabelButton>(parent, std::move(name), kind, "", std::move(icon), false).Sized(88);
}

Widget<Tab> AddTab(Parent parent, std::string name, std::string text, Sprite icon) {
    return AddWidget<Tab>(parent, std::move(name), std::move(text), std::move(icon)).Sized(232, 84);
}

Widget<MenuTile> AddTile(Parent parent, std::string name, std::string text, Sprite icon) {
    return AddWidget<MenuTile>(parent, std::move(name), std::move(text), std::move(icon)).Sized(168, 152);
}

Widget<Cell> AddCell(Parent parent, std::string name) {
    return AddWidget<Cell>(parent, std::move(name));
}

Widget<Button> AddPanelButton(Parent parent, std::string name, const PanelStyle& style) {
    return Widget{AddPanel(parent, std::move(name), style).Add<Button>()};
}

Widget<Panel> AddBadge(Parent parent, std::string name) {
    const PanelStyle dot = Looks::Edged(Looks::Rounded({.top = Theme::Red}), Colors::White, 3);
    // The negative offsets let the badge stick out over the corner, where the padlock's 12 keep it
    // inside.
    return AddPanel(parent, std::move(name), dot).Floating().At(Anchor::TopRight, -8, -8).Sized(34);
}

Widget<Tag> AddTag(Parent parent, std::string name, std::string text, const PanelStyle& style) {
    return AddWidget<Tag>(parent, std::move(name), std::move(text), style).FitWidth().Height(44);
}

Tag::Tag(std::string text, PanelStyle style)
    : face(gameObject().AddComponent<Panel>(Looks::Rounded(style, 10))),
      label(*AddText(*this, "label", std::move(text), Type::Number).FontSize(28)) {
    Widget{*this}.AsRow().Padding(14, 0, 16, 0);
    // Halved on the panel's own style, so the caller's is untouched.
    face.style.shadowDrop /= 2;
    // Judges lightness by green alone: 0xE3 is 0.89 and gets dark ink, 0x8F is 0.56 and gets
    // white.
    const bool light = style.top.g > 0.7f;
    label.SetColor(light ? Theme::Ink : Colors::White);
}

}  // namespace nm
