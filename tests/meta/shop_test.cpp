/*
 * Opens the shop from a customising screen and from home, and checks the showroom behind it and
 * the cards in front. The first test looks at the garage's state just after the tap; the second
 * measures the visible cards on three screen sizes, tab by tab.
 */
#include "engine/platform/screen.h"
#include "engine/ui/inspection.h"
#include "garage/showroom/garage_controler.h"
#include "meta/meta_test.h"

namespace nm {
namespace {

// Whichever button leads there, the showroom turns to the current car at home as the shop comes in, not after.
TEST_F(MetaTest, TheShopTurnsTheShowroomHomeAsItComesIn) {
    Play("tap UIHome.btnGarage\ntap UIGarage.btnCustomize\ntap UICustomize.tabColor\nwait 1");
    ASSERT_EQ(GarageControler::Instance()->currentCam, CustomizeType::Color);

    // After only 0.05 seconds the shop is still coming in, so a showroom that turned afterwards
    // would fail here.
    Play("tap UITopBar.btnShop\nwait 0.05");
    EXPECT_EQ(GarageControler::Instance()->currentCam, CustomizeType::Home);
    EXPECT_EQ(GarageControler::Instance()->currentCar, &data().CurrentCar());
}

// Each tab shows whole cards across the screen, and never one offer twice.
TEST_F(MetaTest, EveryTabShowsWholeCardsAndEachOfferOnce) {
    for (const Size size : {Size{1280, 720}, Size{1024, 768}, Size{2520, 1080}}) {
        Screen::SetSize(size);
        Play("tap UIHome.btnBuyNitro\nwait 1.5");
        for (const char* tab : {"Nitro", "Gold", "Diamond", "Offer"}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, tab));
            Play(fmt::format("tap UIShop.tab{}\nwait 1.5", tab));
            std::map<std::string, int> labels;
            for (const UiInspection::VisibleText& text : UiInspection::VisibleTexts()) {
                if (!text.text.starts_with("FREE ")) continue;
                ++labels[text.text];
                // The label sits three levels below its card, so a change in that nesting needs a
                // change here.
                const RectTransform& card = *text.element->parent()->parent()->parent();
                const Canvas& canvas = *card.gameObject().GetComponentInParent<Canvas>();
                // The bounds are taken from canvas units to screen units so that they can be held
                // against the screen's width.
                const Vec2 from = canvas.toScreen() * card.canvasBounds().min;
                const Vec2 to = canvas.toScreen() * card.canvasBounds().max;
                EXPECT_GE(std::min(from.x, to.x), 0) << text.text << " is cut at the left";
                EXPECT_LE(std::max(from.x, to.x), static_cast<float>(size.x)) << text.text << " is cut at the right";
            }
            for (const auto& [label, count] : labels) EXPECT_EQ(count, 1) << label;
            // Without this a tab that shows no cards at all would pass.
            EXPECT_GE(labels.size(), 2u);
        }
        // The shop has to be gone before the next size, which starts with a tap on the home
        // screen.
        Play("settle");
    }
}

}  // namespace
}  // namespace nm
