/*
 * Builds the widgets of the customise screen and keeps pointers to those the screen changes later.
 * The upgrade tab has its own content, while the five part lists share one group with the facts
 * panel and the main button. No clicks are connected here: UICustomize does that in its
 * constructor body, after this one has run.
 */
#include "core/ui/kit/kit.h"
#include "engine/base/format.h"
#include "garage/customize/custom_manager.h"
#include "garage/customize/part_kinds.h"
#include "garage/customize/ui_customize.h"
#include "garage/customize/ui_upgrade.h"
#include "garage/widgets/celebration.h"

namespace nm {
namespace {

struct TabLook {
    CustomizeType type;
    const char* name;
    const char* title;
    const char* icon;
};

// The order here matters for the row on screen only, as tabs are looked up by type. Power has a
// tab but no PartKind, so there are six tabs to five lists.
constexpr TabLook Tabs[]{
    {CustomizeType::Power, "tabPower", "Upgrade", "speedometer"},
    {CustomizeType::Color, "tabColor", "Paint", "format-color-fill"},
    {CustomizeType::Rim, "tabRim", "Rims", "camera-iris"},
    {CustomizeType::Tire, "tabTire", "Tyres", "album"},
    {CustomizeType::Spoiler, "tabSpoiler", "Spoiler", "weather-windy"},
    {CustomizeType::Plate, "tabPlate", "Plate", "numeric"},
};

}  // namespace

UICustomize::View::View(GameObject& content) {
    const auto area = AddGarageArea(content);
    const auto tabs = AddTabRow(area);
    for (const TabLook& tab : Tabs) {
        const auto button = AddTab(tabs, tab.name, ToUpper(tab.title), Sprite::Icon(tab.icon));
        listButtonManager.push_back({tab.type, tab.title, button.Width(216).Padding(8, 0, 8, 0)});
    }
    contentUpgrade = AddWidget<UIUpgrade>(area, "contentUpgrade");

    contentCustomize = AddGroup(area, "contentCustomize");
    // listOf finds a list by its position, so these have to be pushed in the order of PartKinds.
    for (const PartKind& kind : PartKinds) {
        listCustomizeManager.push_back(AddWidget<CustomManager>(contentCustomize, kind.listName, kind));
    }

    const auto facts = AddPanel(contentCustomize, "facts").At(Anchor::TopLeft).Width(380).FitHeight();
    facts.AsColumn(6).Padding(24, 14, 24, 18);
    txtPartName = AddText(facts, "txtPartName", "", Type::Heading).StretchX().Height(56).Align(TextAlign::Left);
    const auto bonus = AddRow(facts, "inforExtraPower", 10, Justify::Start).Height(44);
    // Keeping the row rather than the text lets one SetActive hide icon and words together.
    inforExtraPower = bonus;
    AddImage(bonus, "icon", Sprite::Icon("chevron-double-up")).Sized(40).Tinted(Theme::Green);
    txtExtraPower = AddText(bonus, "txtExtraPower", "").FontSize(30).Tinted(Theme::Green);
    fitted = AddTag(facts, "fitted", "FITTED", Looks::Cyan).Left();

    // At most one of the three is shown.
    const auto buttons = AddMainButtonSlot(contentCustomize, "groupButtonCustomize");
    btnBuy = AddButton(buttons, "btnBuy", ButtonKind::Primary, "").Fill().FontSize(Type::Title.size);
    btnChangeSizeRim = AddButton(buttons, "btnChangeSizeRim", ButtonKind::Primary, "", Sprite::Icon("sync")).Fill();
    btnChangeText =
        AddButton(buttons, "btnChangeText", ButtonKind::Primary, "PLATE TEXT", Sprite::Icon("pencil")).Fill();
    // They can share Enter because UpdateUIButton shows the buy button for a part not owned, and
    // picks between the others by tab for an owned one.
    for (LabelButton* button : {btnBuy, btnChangeSizeRim, btnChangeText}) button->SetKey(Key::Enter);

    celebration = AddWidget<Celebration>(content, "celebration");
}

}  // namespace nm
