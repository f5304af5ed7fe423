/*
 * Plays at random for a given time to see whether the game holds up. Each round acts once, pauses
 * briefly and checks the player's balances, so a bad balance is caught soon after the act that led
 * to it. The choices come from the Monkey's own generator, and taps and drags go through the
 * helpers that scripts use.
 */
#include "core/data/data_manager.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer_target.h"
#include "playtest/commands.h"
#include "playtest/screen_driver.h"

namespace nm {
namespace {

constexpr float LongestPause = 0.5f;

// Taps, drags, presses keys and leaves for the background at random. Its chance follows from the game's seed.
class Monkey {
public:
    explicit Monkey(Playtest& playtest) : playtest(playtest), random(Random::game().fingerprint() ^ 0xBA7A7A) {}

    void Play(float seconds) {
        // The time is tested only between rounds, so the last act and its pause may run past the
        // end. Unscaled time keeps the length independent of the game's time scale.
        for (const double end = Time::unscaledNow() + seconds; Time::unscaledNow() < end;) {
            Act();
            // The product of two draws favours short pauses: if both are even, the mean is 0.125
            // s, though nearly 0.5 s can occur.
            playtest.Wait(random.Range(0.f, LongestPause) * random.Value());
            CheckBalances();
        }
        // Keys pressed on the way may still be down. The step after the release lets the game see
        // it before the next command.
        Input::ReleaseAll();
        playtest.Step();
    }

private:
    void Act() {
        // The bounds are cumulative. Of the values 0 to 99, 55 tap a control, 10 a point, 10 drag,
        // 24 press a key, and 99 alone leaves for the background.
        const int percent = random.Range(0, 100);
        if (percent < 55) return TapAt(playtest, AnyControl());
        if (percent < 65) return TapAt(playtest, AnyPoint());
        if (percent < 75) return DragAnywhere();
        if (percent < 99) return PressAnyKey();
        VisitBackground();
    }

    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * Vec2{Screen::size()}; }

    // Mostly one that can be reached: blind taps would seldom get past the first screen.
    Vec2 AnyControl() {
        std::vector<const RectTransform*> controls;
        for (const Canvas* canvas : Canvas::all()) {
            for (const PointerTarget* target : canvas->gameObject().GetComponentsInChildren<PointerTarget>()) {
                if (target->isActiveAndEnabled()) controls.push_back(&target->rectTransform());
            }
        }
        random.Shuffle(controls);
        // Taking the first reachable control in a shuffled list gives each reachable one the same
        // chance, without inspecting them all. If none is reachable, a blind tap takes its place.
        const auto reachable =
            std::ranges::find_if(controls, [](auto* control) { return UiInspection::WhyUntappable(*control).empty(); });
        return reachable == controls.end() ? AnyPoint() : UiInspection::ScreenPointOf(**reachable);
    }

    void DragAnywhere() {
        // Separate statements fix the order of the draws. As arguments of one call they could be
        // evaluated in either order, and a seed would not pin down the drag.
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        Drag(playtest, from, to, random.Range(0.05f, 0.6f));
    }

    void PressAnyKey() {
        const auto key = static_cast<Key>(random.Range(0, static_cast<int>(Key::Count)));
        // Posts the opposite of the key's present state, so a key can stay down through later acts
        // until it is drawn again.
        Input::PostKey(key, !Input::Held(key));
        playtest.Step();
    }

    void VisitBackground() {
        Application::SetInBackground(true);
        playtest.Wait(random.Range(0.1f, 5.f));
        Application::SetInBackground(false);
        playtest.Step();
    }

    static void CheckBalances() {
        const DataManager* data = DataManager::Instance();
        // The data may not exist yet, early in the game's start, and then there is nothing to
        // check.
        if (!data) return;
        const PlayerModel& player = data->player;
        if (std::min({player.goldCollected.value(), player.diamondCollected.value(), player.nitroCollected,
                      player.freeSpin}) < 0) {
            throw PlaytestFailure{"a balance went below zero"};
        }
    }

    Playtest& playtest;
    Random random;
};

}  // namespace

void AddMonkeyCommands(Playtest& playtest) {
    playtest.AddCommand("monkey S", [&](const Arguments& args) { Monkey{playtest}.Play(args.Number(0)); });
}

}  // namespace nm
