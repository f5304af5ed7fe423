#pragma once

// The whole widget kit, for the files that lay screens out. See docs/screens.md.
#include "core/ui/kit/buttons.h"
#include "core/ui/kit/controls.h"
#include "core/ui/kit/displays.h"
#include "core/ui/kit/effects.h"
#include "core/ui/kit/elements.h"
#include "core/ui/kit/popup_frame.h"
#include "engine/ui/canvas_group.h"
