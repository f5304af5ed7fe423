/*
 * Creates the plain elements that the rest of the kit is put together from. A function here adds a
 * child object to the parent, gives it one main component and returns it in a Widget, whose
 * chained calls set size and layout. Rows, columns, grids and spacers are groups with a layout or
 * none, and the three lists share one helper.
 */
#include "core/ui/kit/elements.h"

namespace nm {
namespace {

// Keeps the cells' shadows and selection rings inside a list's clip.
constexpr float ListPadding = 10;

// The layout is taken by value because justify and padding are overwritten here, whatever the
// caller put in them. It goes on the content, not on the list itself, so that the items are
// arranged inside the part that scrolls.
Widget<ScrollView> AddList(Parent parent, std::string name, UiAxis axis, LayoutSettings layout) {
    const auto list = AddWidget<ScrollView>(parent, std::move(name), axis);
    // Items begin at the leading edge; centred ones would leave a short list floating in the
    // middle.
    layout.justify = Justify::Start;
    layout.padding = {ListPadding, ListPadding, ListPadding, ListPadding};
    list->content().gameObject().AddComponent<LayoutGroup>(layout);
    return list;
}

}  // namespace

Widget<RectTransform> AddGroup(Parent parent, std::string name) {
    return Widget{parent.object.CreateChild(std::move(name)).AddComponent<RectTransform>()};
}

Widget<RectTransform> AddRow(Parent parent, std::string name, float gap, Justify justify) {
    return AddGroup(parent, std::move(name)).AsRow(gap, justify);
}

Widget<RectTransform> AddColumn(Parent parent, std::string name, float gap, Justify justify) {
    return AddGroup(parent, std::move(name)).AsColumn(gap, justify);
}

Widget<RectTransform> AddGrid(Parent parent, std::string name, int columns, Vec2 cellSize, float gap) {
    return AddGroup(parent, std::move(name)).AsGrid(columns, cellSize, gap);
}

Widget<RectTransform> AddSpacer(Parent parent) {
    // It has no size of its own, which is what lets a row or column give it the room left over.
    return AddGroup(parent, "spacer");
}

Widget<RectTransform> AddContentArea(Parent parent, std::string name) {
    using namespace Theme;
    // On 1920 x 1080 this leaves 1840 x 824: 40 off either side, 112 + 32 = 144 off the top and 96
    // + 16 = 112 off the bottom.
    return AddGroup(parent, std::move(name)).Fill(Margin, TopBarHeight + 2 * Gap, Margin, BannerHeight + Gap);
}

Widget<ScrollView> AddScrollRow(Parent parent, std::string name, float gap) {
    return AddList(parent, std::move(name), Horizontal, {.kind = LayoutSettings::Kind::Row, .gap = gap});
}

Widget<ScrollView> AddScrollColumn(Parent parent, std::string name, float gap) {
    return AddList(parent, std::move(name), Vertical, {.kind = LayoutSettings::Kind::Column, .gap = gap});
}

Widget<ScrollView> AddScrollGrid(Parent parent, std::string name, int columns, float cellHeight, float gap) {
    // Width 0 lets the columns share the list's width, while the fixed height makes the grid grow
    // downward, the way it scrolls.
    const LayoutSettings grid{
        .kind = LayoutSettings::Kind::Grid, .gap = gap, .columns = columns, .cellSize = {0, cellHeight}};
    return AddList(parent, std::move(name), Vertical, grid);
}

Widget<Panel> AddPanel(Parent parent, std::string name, const PanelStyle& style) {
    return AddWidget<Panel>(parent, std::move(name), style);
}

Widget<Image> AddImage(Parent parent, std::string name, Sprite sprite) {
    return AddWidget<Image>(parent, std::move(name), std::move(sprite));
}

Widget<Arc> AddArc(Parent parent, std::string name, const ArcStyle& style) {
    return AddWidget<Arc>(parent, std::move(name), style);
}

Widget<Panel> AddBackdrop(Parent parent, float darkness) {
    // The darkness is the panel's alpha: at 0.8 a fifth of what lies behind still comes through.
    return AddPanel(parent, "backdrop", {.top = Color::Hex(0x070A18, darkness)}).Blocking();
}

Widget<Panel> AddWallpaper(Parent parent) {
    const auto wall = AddPanel(parent, "wallpaper", {.top = Color::Hex(0x232863), .bottom = Theme::Ink}).Clipped();
    struct Stripe {
        float x, width;
    };
    // The lower colour is the same cyan at alpha 0, so the beam fades out without shifting toward
    // another hue.
    constexpr PanelStyle Beam{
        .top = Theme::Cyan.WithAlpha(0.07f), .bottom = Theme::Cyan.WithAlpha(0), .slant = Theme::Lean};
    // Positions are offsets from the centre: the last stripe spans 610 to 870 of the 960 on its
    // side. On a narrower parent it may stick out, and the wall clips it. The first entry names
    // its type so that the bare pairs after it are read as stripes too.
    for (const Stripe stripe : {Stripe{-760, 170}, {-620, 36}, {540, 24}, {740, 260}}) {
        AddPanel(wall, "stripe", Beam).CenterX(stripe.x).Width(stripe.width);
    }
    return wall.Blocking();
}

Widget<Text> AddText(Parent parent, std::string name, std::string text, const TextStyle& style) {
    const auto widget = AddWidget<Text>(parent, std::move(name), std::move(text), style).FitHeight();
    // A wrapping text needs a width from outside to break its lines against. Fitted to its own
    // words, it would stay on one line.
    return style.wraps ? widget : widget.FitWidth();
}

Widget<Text> AddCaption(Parent parent, std::string name, std::string text, const TextStyle& style) {
    return AddText(parent, std::move(name), std::move(text), style).Tinted(Theme::Muted);
}

}  // namespace nm
