#pragma once

#include "sdk/local/house_ad.h"
#include "sdk/local/screens/provider_screen.h"

namespace nm {

// A house ad over the whole screen. It plays for a few real seconds and then closes by itself.
class FullScreenAdScreen : public ProviderScreen {
public:
    static constexpr float PlaySeconds = 3;
    // Hears whether the ad was watched to its end.
    using Callback = std::function<void(bool watched)>;

protected:
    // It can be left, also by Esc, once it has played for `closableAfter` seconds.
    FullScreenAdScreen(const HouseAd& ad, float closableAfter, Callback onClosed);

    float timeLeft() const { return std::max(PlaySeconds - played, 0.f); }
    void Update() override;

    LabelButton* btnClose;

private:
    void Leave();

    float closableAfter;
    Callback onClosed;
    float played = 0;
    bool leaving = false;
    Panel* progress;
};

// Between two screens of the game.
class InterstitialAdScreen : public FullScreenAdScreen {
public:
    InterstitialAdScreen(const HouseAd& ad, Callback onClosed);
};

// On coming back to the game.
class AppOpenAdScreen final : public InterstitialAdScreen {
public:
    AppOpenAdScreen(const HouseAd& ad, Callback onClosed);
};

// Counts down to the reward, and can be left at any time without it.
class RewardedAdScreen final : public FullScreenAdScreen {
public:
    RewardedAdScreen(const HouseAd& ad, Callback onClosed);

private:
    void Update() override;

    Text* txtReward;
};

}  // namespace nm
