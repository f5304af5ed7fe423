/*
 * Declares the sound effects as compile-time constants that hold a clip name and nothing else.
 * Calling a constant checks for a SoundFX instance, looks its clip up and hands it to
 * SoundManager::PlayClip, so no clip is kept here between calls.
 */
#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/singleton.h"

namespace nm {

// The game's named sounds: `SoundFX::crashSnd()`. Each is heard once, in 2D, at the sound-effect volume, and is
// silent in a scene without this component.
class SoundFX : public Singleton<SoundFX> {
public:
    // The view does not own its characters. The literals below last for the whole run; a name
    // built at run time would have to outlive its Effect.
    struct Effect {
        std::string_view clipName;

        // The distance becomes the source's maximum distance, while the minimum distance and the
        // spatial blend keep PlayClip's defaults. A position is passed on even when the caller
        // gives none, so the new source is placed explicitly.
        void operator()(const Vec3& position = Vec3{0}, float distance = 20) const;
        // Looks the clip up again on each call. For a null result PlayClip returns before it
        // creates an object.
        AudioClipPtr clip() const;
    };

    // A race.
    static constexpr Effect levelHardWarningSnd{"sfx_hard_warning"};
    static constexpr Effect FlySnd{"sfx_fly"};
    static constexpr Effect goThreeSnd{"sfx_go_three"};
    static constexpr Effect goTwoSnd{"sfx_go_two"};
    static constexpr Effect goOneSnd{"sfx_go_one"};
    static constexpr Effect goSnd{"sfx_go"};
    static constexpr Effect carPassLowSnd{"sfx_pass_low"};
    static constexpr Effect carPassHighSnd{"sfx_pass_high"};
    static constexpr Effect checkpointSnd{"sfx_checkpoint"};
    static constexpr Effect startNitroSnd{"sfx_nitro_start"};
    static constexpr Effect loopNitroSnd{"sfx_nitro_loop"};
    static constexpr Effect endNitroSnd{"sfx_nitro_end"};
    static constexpr Effect hitBotSnd{"sfx_hit_traffic"};
    static constexpr Effect crashSnd{"sfx_crash"};
    static constexpr Effect Win{"sfx_win"};
    static constexpr Effect Lose{"sfx_lose"};

    // Pickups.
    static constexpr Effect collectGoldSnd{"sfx_collect_gold"};
    static constexpr Effect collectDiamondSnd{"sfx_collect_diamond"};
    static constexpr Effect collectNitroSnd{"sfx_collect_nitro"};
    static constexpr Effect collectShieldSnd{"sfx_collect_shield"};
    static constexpr Effect collectMagnetSnd{"sfx_collect_magnet"};
    static constexpr Effect collectX2rewardSnd{"sfx_collect_double"};
    static constexpr Effect collectGiftBoxSnd{"sfx_collect_gift"};
    static constexpr Effect collectCharSnd{"sfx_collect_letter"};

    // Screens.
    static constexpr Effect ClickSnd{"sfx_click"};
    static constexpr Effect noticeSnd{"sfx_notice"};
    static constexpr Effect upgradeAndBuySnd{"sfx_purchase"};
    static constexpr Effect superCarSnd{"sfx_super_car"};
    static constexpr Effect levelUpSnd{"sfx_level_up"};
    static constexpr Effect winCongratulationSnd{"sfx_congratulation"};
    static constexpr Effect CurrencyCountingSnd{"sfx_counting"};
    static constexpr Effect vibrateSnd{"sfx_stamp"};
    static constexpr Effect SpinSnd{"sfx_spin"};
};

}  // namespace nm
