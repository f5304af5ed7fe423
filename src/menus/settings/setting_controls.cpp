/*
 * Builds the volume, steering and graphics groups of the settings. Each writes a choice straight
 * to its manager or to the player's record, and reads the shown state back from there instead of
 * keeping a copy.
 */
#include "menus/settings/setting_controls.h"

#include "core/ui/kit/kit.h"
#include "core/ui/quality_manager.h"
#include "menus/common/managers.h"

namespace nm {

VolumeControl::VolumeControl(const Channel& channel) : channel(channel) {
    gameObject().AddComponent<Panel>(Looks::Inset);
    const auto row = Widget{*this}.Height(88).AsRow(20).Padding(24, 0, 24, 0);
    AddImage(row, "icon", Sprite::Icon(channel.icon)).Sized(52).Tinted(Theme::Cyan);
    AddText(row, "caption", channel.caption).Width(120).Align(TextAlign::Left);
    slider = AddSlider(row, "slider");
    slider->SetRange(0, channel.maxVolume);
    txtVolume = AddText(row, "txtVolume", "", Type::Number).Width(110).Align(TextAlign::Right);

    // `this->channel` is the member; the plain name would mean the constructor's parameter, which
    // may be gone when the slider moves. The text is read back after the volume is set, so it
    // shows what the manager holds.
    slider->onValueChanged.Connect(*this, [this](float volume) {
        this->channel.SetVolume(volume);
        txtVolume->SetText(this->channel.volumeText());
    });
}

void VolumeControl::OnEnable() {
    // Without notifying, since showing the stored volume must not set it again.
    slider->SetValueWithoutNotify(channel.volume());
    txtVolume->SetText(channel.volumeText());
}

ControlManager::ControlManager() {
    struct Scheme {
        ControlVihecle type;
        const char *name, *label, *drawing;
    };
    static constexpr Scheme Schemes[]{
        {ControlVihecle::Left, "cellLeft", "PEDALS LEFT", "control_left"},
        {ControlVihecle::Right, "cellRight", "PEDALS RIGHT", "control_right"},
        {ControlVihecle::TiltSteering, "cellTilt", "TILT", "control_tilt"},
    };
    Widget{*this}.AsRow();
    for (const Scheme& scheme : Schemes) {
        const auto cell = AddCell(*this, scheme.name);
        AddImage(cell, "picture", Sprite::Svg(scheme.drawing)).Fill(24, 8, 24, 52);
        AddText(cell, "label", scheme.label, Type::Number).FontSize(32).Bottom(14);
        cell->onClick.Connect(*this, [this, type = scheme.type] { SetControlType(type); });
        // Filed by the enum's value, not by the order on screen, because UpdateUI takes the index
        // for the scheme. A new scheme needs a larger array as well as a row above.
        controlBtnList[static_cast<size_t>(scheme.type)] = cell;
    }
}

ControlVihecle ControlManager::controlVihecle() const {
    return ThePlayer().controlVihecle;
}

void ControlManager::SetControlType(ControlVihecle controlType) {
    ThePlayer().controlVihecle = controlType;
    UpdateUI();
}

void ControlManager::UpdateUI() {
    for (size_t type = 0; type < controlBtnList.size(); ++type) {
        controlBtnList[type]->SetSelected(type == static_cast<size_t>(controlVihecle()));
    }
}

GraphicsControl::GraphicsControl() {
    constexpr const char* Labels[]{"LOW", "NORMAL", "HIGH", "ULTRA"};
    Widget{*this}.Height(84).AsRow().Padding(10, 0, 10, 0);
    for (size_t level = 0; level < cells.size(); ++level) {
        cells[level] = AddTab(*this, "cell", Labels[level]).StretchX();
        // A click only sets the quality; the marks move when the change event below arrives. So
        // they also follow a change made elsewhere.
        cells[level]->onClick.Connect(*this, [level] { QualityManager::SetQuality(static_cast<Quality>(level)); });
    }
    QualityManager::OnQualityChanged().Connect(*this, [this](Quality) { UpdateStatus(); });
}

void GraphicsControl::UpdateStatus() {
    for (int level = 0; level < std::ssize(cells); ++level)
        cells[level]->SetSelected(level == QualityManager::QualityInt());
}

}  // namespace nm
