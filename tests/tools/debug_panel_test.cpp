/*
 * Tests how the debug panel is opened, used and closed, and the key that hides the interface. The
 * fixture sets up just the interface, the debug manager and the version label on loaded data, and
 * the tests judge by the texts that are visible.
 */
#include "core/ui/ui_toast.h"
#include "flow/ui_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"
#include "tools/debug/debug_manager.h"
#include "tools/debug/hide_ui.h"
#include "tools/debug/version_info.h"

namespace nm {
namespace {

using testing::Contains;
using testing::Not;

class DebugPanel : public WithFingers<DataTest> {
protected:
    DebugPanel() {
        ui.AddScreen<UIToast>(UiLayer::Toast);
        ui.gameObject().AddComponent<HideUI>();
        // Debug mode is switched through a static call, so it is set here and not left to what ran
        // before.
        DebugManager::SetIsOn(false);
    }

    UIManager& ui = Spawn<UIManager>();
    DebugManager& debug = Spawn<DebugManager>();
    VersionInfo& label = *AddVersionLabel(ui.layer(UiLayer::Screens));
};

TEST_F(DebugPanel, SevenTapsOnTheVersionOpenItAndTheEighthClosesIt) {
    // Hiding the label has to clear the count: six taps and six more would otherwise pass seven,
    // and the panel would be open at the check below. The single tap after it is then the seventh
    // in a row.
    for (int tap = 0; tap < 6; ++tap) Tap(label);
    label.SetActive(false);
    label.SetActive(true);
    for (int tap = 0; tap < 6; ++tap) Tap(label);
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre(data().versionText()));
    Tap(label);
    Run(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("Debug mode is ON"));
    EXPECT_THAT(UiInspection::LayoutFaults(), testing::IsEmpty());
    const auto bounds = [](const GameObject& object) { return RectTransform::Of(object)->canvasBounds(); };
    EXPECT_TRUE(bounds(*debug.gameObject().Find("DebugManager"))
                    .Intersection(bounds(*UIToast::Instance()->gameObject().Find("backGround")))
                    .empty())
        << "the panel covers the toast that announces it";

    const int gold = data().player.goldCollected;
    Tap(*RectTransform::Of(*debug.gameObject().Find("addGold")));
    EXPECT_EQ(data().player.goldCollected, gold + 100'000);
    // The eighth tap in a row; the one on the gold button does not count.
    Tap(label);
    EXPECT_THAT(VisibleTexts(), Not(Contains("ADD GOLD")));
}

TEST_F(DebugPanel, TheKeyHidesTheInterfaceOnlyInDebugMode) {
    const auto labelAfterKey = [this] {
        Press(Key::P);
        return std::ranges::count(VisibleTexts(), data().versionText()) == 1;
    };
    EXPECT_TRUE(labelAfterKey());
    DebugManager::SetIsOn(true);
    // The first press in debug mode hides the label and the second brings it back.
    EXPECT_FALSE(labelAfterKey());
    EXPECT_TRUE(labelAfterKey());
}

}  // namespace
}  // namespace nm
