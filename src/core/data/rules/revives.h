#pragma once

// What going on after a crash or a time-up costs, and when giving up shows an interstitial.
namespace nm {

// What a press on the fail screen's gem button comes to.
enum class GemRevive { Free, Paid, ShortOfGems };

// Free revives are for crashes only; a time-up is always paid.
GemRevive JudgeGemRevive(bool isCrash, int freeRevives, int price, int gems);
// With free revives left, the gem button after a crash carries no price.
bool ShowsRevivePrice(bool isCrash, int freeRevives);
// Each paid revive of a race costs twice the one before: 5, 10, 20...
int NextRevivePrice(int price);

// The fail screen's interstitial is due once `interLose` races have been given up since the last one.
bool IsInterLose(int totalLose, int interLose);

}  // namespace nm
