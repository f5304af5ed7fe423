#pragma once

#include "core/ui/kit/elements.h"
#include "core/ui/particle_lock_at.h"

namespace nm {

// A soft light that fills its rectangle.
Widget<Image> AddGlow(Parent parent, std::string name, Color color);
// Slowly turning rays, for behind a reward.
Widget<Image> AddRays(Parent parent, std::string name, Color color = Theme::Amber);

// Falls over the whole parent for as long as it is active.
Widget<UiParticles> AddConfetti(Parent parent, std::string name);
// Stars that burst from a point on Play().
Widget<UiParticles> AddRewardBurst(Parent parent, std::string name);
// Icons that scatter and then fly to a counter, on Emit(from, to).
Widget<ParticleLockAt> AddFlyingIcons(Parent parent, std::string name, Sprite icon);

}  // namespace nm
