#pragma once

// The story's talks, by their places in assets/data/talks.json.
namespace nm::Talks {

constexpr int Welcome = 0;
constexpr int HoldGas = 1;
constexpr int UseNitro = 2;
constexpr int FreeNitro = 3;
constexpr int NitroDeclined = 4;
constexpr int Upgrade = 5;
constexpr int HighRisk = 6;
constexpr int DestroyedACar = 7;
constexpr int SwitchCam = 8;
constexpr int Count = 9;

}  // namespace nm::Talks
