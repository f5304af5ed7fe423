/*
 * Keeps the whole state of the dialog in one number, the stars chosen. Each click on a star goes
 * through Choose, which redraws the stars, the verdict and the submit button from that number, and
 * submitting hands the same number to the callback.
 */
#include "sdk/local/screens/review_dialog.h"

#include "core/ui/kit/kit.h"

namespace nm {
namespace {

// By the number of stars.
constexpr const char* Verdicts[]{"Tap a star", "Not for me", "Could be better", "Good", "Great", "Love it!"};

}  // namespace

ReviewDialog::ReviewDialog(std::function<void(int)> onClosed) {
    const auto frame = AddPopupFrame(*this, "RATE NEAR MISS", {920, 560});
    const auto row = AddRow(frame, "stars", 20).Top(10).Height(130);
    // Entry 0 of Verdicts is for no star, so six verdicts make five stars, counted from 1.
    for (int count = 1; count < std::ssize(Verdicts); ++count) {
        const auto star = AddImage(row, "star").Sized(130);
        star.Add<Button>().onClick.Connect(*this, [this, count] { Choose(count); });
        stars.push_back(star);
    }
    txtVerdict = AddCaption(frame, "txtVerdict", "", Type::Heading).Top(164).StretchX().Height(64);
    btnSubmit = AddButton(frame, "btnSubmit", ButtonKind::Primary, "SUBMIT").Bottom().Width(380);
    btnSubmit->SetKey(Key::Enter);
    // This must come after the stars, the text and the button exist, for Choose touches them all.
    Choose(0);

    CloseOn(*frame->btnClose, [onClosed] { onClosed(0); });
    CloseOn(*btnSubmit, [this, onClosed] { onClosed(chosen); });
}

void ReviewDialog::Choose(int count) {
    chosen = count;
    // A count of 3 fills the stars at 0, 1 and 2 and leaves 3 and 4 empty.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetSprite(Sprite::Svg(i < count ? "star" : "star_empty"));
    txtVerdict->SetText(Verdicts[count]);
    btnSubmit->SetInteractable(count > 0);
}

}  // namespace nm
