/*
 * Tests how the playtest driver finds, reaches and taps elements, and the reasons it gives when it
 * cannot. `Store` is a popup whose buttons record their numbers in `bought`, so a test can tell
 * which taps arrived and in what order.
 */
#include "playtest/screen_driver.h"

#include "core/ui/kit/kit.h"
#include "flow/ui_manager.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two long lists, whose buttons note their numbers.
class Store : public PopupBase {
public:
    Store() {
        // Fifty cells of 300 make the row at least 15,000 wide, and fifty of 150 make the column
        // at least 7,500 high, so the far cells have to be dragged into view.
        const auto row = AddScrollRow(*this, "row").Top().Height(200);
        const auto column = AddScrollColumn(*this, "column").Bottom().Sized(600, 500);
        for (int number = 1; number <= 50; ++number) {
            AddBuyButton(AddCell(row).Width(300), number);
            // The column's numbers are negative, so 50 and -50 tell the two lists apart.
            AddBuyButton(AddCell(column).Height(150), -number);
        }
    }

    std::vector<int> bought;

private:
    void AddBuyButton(Parent cell, int number) {
        const auto button = AddButton(cell, "btnBuy", ButtonKind::Primary, "BUY " + std::to_string(number));
        // Only the row's second button is disabled; the column's is -2.
        button->SetInteractable(number != 2);
        button->onClick.Connect(*this, [this, number] { bought.push_back(number); });
    }
};

class ScreenDriver : public EngineTest {
protected:
    Store& store = Spawn<UIManager>().AddScreen<Store>(UiLayer::Screens);
    Playtest playtest{*engine};
};

TEST_F(ScreenDriver, WaitsForTheScreenAndDragsListsToTheirCells) {
    UIManager::ShowPopup<Store>({.delay = 2});
    // The path fits a hundred buttons, and the first of them, number 1, is the one tapped. The
    // popup is not up yet, as it was asked for with a delay.
    Tap(playtest, "Store.btnBuy");
    Tap(playtest, "Store.row.cell50.btnBuy");
    // Cell 3 comes after cell 50, so the row has to be dragged back as well.
    Tap(playtest, "Store.row.cell3.btnBuy");
    Tap(playtest, "Store.column.cell50.btnBuy");
    TapText(playtest, "BUY -20");
    EXPECT_THAT(store.bought, ElementsAre(1, 50, 3, -50, -20));
    EXPECT_THAT(ShownScreens(), ElementsAre("Store"));
}

TEST_F(ScreenDriver, SaysWhyItCannotTap) {
    const auto failsWith = [&](const char* path, const char* reason) {
        EXPECT_THAT([&] { Tap(playtest, path, 1); }, ThrowsMessage<PlaytestFailure>(HasSubstr(reason))) << path;
    };
    failsWith("Store.btnBuy", "hidden");
    EXPECT_THROW(Await(playtest, "Store", 1), PlaytestFailure);
    store.Show();
    Await(playtest, "Store");
    failsWith("Store.row.cell2.btnBuy", "disabled");
    failsWith("Store.row.cell51", "missing");
    AddBackdrop(store);
    failsWith("Store.btnBuy", "covered by Game.Screens.Store.backdrop");
    // The first test drags this same cell into view; under the backdrop it stays out of reach.
    failsWith("Store.row.cell50", "off screen");
    EXPECT_THAT(store.bought, ElementsAre());
}

}  // namespace
}  // namespace nm
