#pragma once

#include <string>

// The machine that the game runs on.
namespace nm::Device {

bool isAndroid();
int systemMemoryMb();
int graphicsMemoryMb();
// Such as "en" and "GB"; the country may be empty.
std::string language();
std::string country();

// On a desktop, a gamepad's rumble.
void Vibrate(float seconds = 0.15f, float strength = 0.7f);

}  // namespace nm::Device
