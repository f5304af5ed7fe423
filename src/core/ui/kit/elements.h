#pragma once

#include "core/ui/kit/widget.h"
#include "engine/ui/arc.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

// The plain elements. All but texts start out filling their parent.
namespace nm {

// These draw nothing.
Widget<RectTransform> AddGroup(Parent parent, std::string name);
Widget<RectTransform> AddRow(Parent parent, std::string name, float gap = Theme::Gap,
                             Justify justify = Justify::Center);
Widget<RectTransform> AddColumn(Parent parent, std::string name, float gap = Theme::Gap,
                                Justify justify = Justify::Center);
// Cells of width or height 0 share the room.
Widget<RectTransform> AddGrid(Parent parent, std::string name, int columns, Vec2 cellSize = Vec2{0},
                              float gap = Theme::Gap);
// Takes up what is left of a row or column.
Widget<RectTransform> AddSpacer(Parent parent);
// The screen within its margins, below the top bar and above the banner.
Widget<RectTransform> AddContentArea(Parent parent, std::string name = "area");

// Lists. What is added to one goes into its content.
Widget<ScrollView> AddScrollRow(Parent parent, std::string name, float gap = Theme::Gap);
Widget<ScrollView> AddScrollColumn(Parent parent, std::string name, float gap = Theme::Gap);
Widget<ScrollView> AddScrollGrid(Parent parent, std::string name, int columns, float cellHeight,
                                 float gap = Theme::Gap);

Widget<Panel> AddPanel(Parent parent, std::string name, const PanelStyle& style = Looks::Surface);
// Keeps the sprite's shape within its rectangle.
Widget<Image> AddImage(Parent parent, std::string name, Sprite sprite = {});
Widget<Arc> AddArc(Parent parent, std::string name, const ArcStyle& style);
// Dims the whole parent, and stops presses.
Widget<Panel> AddBackdrop(Parent parent, float darkness = 0.8f);
// An opaque background for a screen that hides the 3D view.
Widget<Panel> AddWallpaper(Parent parent);

// As large as its words, until it is given a size; then it shrinks to fit.
Widget<Text> AddText(Parent parent, std::string name, std::string text, const TextStyle& style = Type::Label);
// A muted text.
Widget<Text> AddCaption(Parent parent, std::string name, std::string text, const TextStyle& style = Type::Label);

}  // namespace nm
