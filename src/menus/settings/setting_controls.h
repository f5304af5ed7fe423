#pragma once

#include <array>

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

// The groups of the settings screen. Each shows the stored value whenever it is enabled, and applies a change at once.
namespace nm {

// A volume, by the static operations of its manager.
class VolumeControl : public UiComponent {
public:
    struct Channel {
        const char* caption;
        const char* icon;
        float maxVolume;
        float (*volume)();
        void (*SetVolume)(float);
        std::string (*volumeText)();
    };

    explicit VolumeControl(const Channel& channel);

private:
    void OnEnable() override;

    Channel channel;
    Slider* slider;
    Text* txtVolume;
};

// The three steering schemes. The choice reaches the file with the next save.
class ControlManager : public UiComponent {
public:
    ControlManager();

    ControlVihecle controlVihecle() const;
    void SetControlType(ControlVihecle controlType);
    void UpdateUI();

private:
    void OnEnable() override { UpdateUI(); }

    std::array<Cell*, 3> controlBtnList;  // by ControlVihecle
};

// The four graphics levels.
class GraphicsControl : public UiComponent {
public:
    GraphicsControl();

private:
    void OnEnable() override { UpdateStatus(); }
    void UpdateStatus();

    std::array<Tab*, 4> cells;  // by Quality
};

}  // namespace nm
