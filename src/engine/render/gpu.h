#pragma once

#include "engine/render/bitmap.h"

// The graphics context and the frame being drawn. For the engine only. Every pass sets all the state that it relies
// on, and shaders write premultiplied alpha.
namespace nm::Gpu {

// Makes sure of a context; a game without a window gets its own here.
void Require();
bool isSoftware();

// Makes the whole frame the target: the window, or its stand-in.
void BindFrame();
// Whether the frame has a depth buffer: the window's has, its stand-in none.
bool frameHasDepth();
// Puts black on the whole frame.
void ClearFrame();
Bitmap ReadFrame();
// The bottom left `size` of the bound target.
Bitmap ReadPixels(Size size);
void Finish();

}  // namespace nm::Gpu
