#pragma once

#include "art/geometry/shell.h"

namespace nm {

class Json;

// What vehicles are made of. Recipes name the coats; those that the generators treat specially are listed here.
namespace Coats {

enum : Shell::Coat { Paint, Accent, Neon, Glass, Trim, Void, Cabin, Seat, Chrome, Head, Tail, Amber, Red, Blue };

Shell::Coat Named(const Json& name);
// The Accent and Neon coats take each vehicle's own accent colour.
Brush BrushOf(Shell::Coat coat, Color accent = Colors::White);

}  // namespace Coats
}  // namespace nm
