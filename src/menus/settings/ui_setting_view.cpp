/*
 * Builds the settings popup: options on the left, the list of keys beside them, and a foot with
 * the buttons. Garage and pause parts are all created here, and UISetting later shows one set or
 * the other. The controls look after their own values, so the view keeps no pointers to them.
 */
#include "core/audio/music_manager.h"
#include "core/audio/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "menus/settings/setting_controls.h"
#include "menus/settings/ui_setting.h"
#include "tools/debug/version_info.h"

namespace nm {
namespace {

// The channel carries the manager's static functions as plain pointers, which lets one
// VolumeControl class serve both sound and music.
constexpr VolumeControl::Channel Sound{"SOUND",
                                       "volume-high",
                                       SoundManager::MaxVolume,
                                       SoundManager::volume,
                                       SoundManager::SetVolume,
                                       SoundManager::volumeText};
constexpr VolumeControl::Channel Music{"MUSIC",
                                       "music-note",
                                       MusicManager::MaxVolume,
                                       MusicManager::volume,
                                       MusicManager::SetVolume,
                                       MusicManager::volumeText};

constexpr PanelStyle KeyCap = Looks::Rounded(Looks::Raised(Color::Hex(0xF2F5FF), Color::Hex(0xB4BDDD), 0.8f), 10);

void AddHeading(Parent parent, std::string text) {
    AddCaption(parent, "heading", std::move(text)).Left(6).Height(42);
}

// A key is named by its letters, or by an icon.
void AddKeys(Parent parent, std::string action, std::initializer_list<std::string_view> keys) {
    const auto row = AddPanel(parent, "keys", Looks::Inset).AsRow(8).Padding(24, 0, 16, 0);
    AddText(row, "action", std::move(action));
    AddSpacer(row);
    for (const std::string_view key : keys) {
        // One letter or an arrow gets a square-looking cap, a word a wide one: "A" and
        // "arrow-left" are 52 wide, "SPACE" is 112. The condition covers both tests, as `?:` binds
        // more weakly than `||`.
        const auto cap = AddPanel(row, "key", KeyCap).Sized(key.size() == 1 || key.starts_with("arrow") ? 52 : 112, 48);
        if (key.starts_with("arrow")) {
            AddImage(cap, "icon", Sprite::Icon(std::string{key})).Sized(32).Tinted(Theme::Ink);
        } else {
            AddText(cap, "letters", std::string{key}, Type::Small).Tinted(Theme::Ink);
        }
    }
}

void AddOptions(Parent parent) {
    // Sets no width of its own, unlike the key list, which is fixed at 580.
    const auto panel = AddPanel(parent, "options").AsColumn(12).Padding(28);
    AddWidget<VolumeControl>(panel, "sound", Sound);
    AddWidget<VolumeControl>(panel, "music", Music);
    AddHeading(panel, "STEERING");
    AddWidget<ControlManager>(panel, "steering");
    AddHeading(panel, "GRAPHICS");
    AddWidget<GraphicsControl>(panel, "graphics");
}

// This is text only: changing a row here does not change what a key does. The last two rows agree
// with the keys set on buttons, such as Escape on btnResume and Enter on btnContinue.
void AddKeyList(Parent parent) {
    const auto panel = AddPanel(parent, "keyList").Width(580).AsColumn(10).Padding(28, 20, 28, 28);
    AddHeading(panel, "KEYS");
    AddKeys(panel, "Steer", {"arrow-left", "arrow-right", "A", "D"});
    AddKeys(panel, "Accelerate", {"arrow-up", "W"});
    AddKeys(panel, "Brake", {"arrow-down", "S"});
    AddKeys(panel, "Handbrake", {"SPACE"});
    AddKeys(panel, "Nitro", {"SHIFT"});
    AddKeys(panel, "Camera", {"C"});
    AddKeys(panel, "Pause, back", {"ESC"});
    AddKeys(panel, "Go on", {"ENTER"});
}

}  // namespace

UISetting::View::View(GameObject& root) {
    BGSetting = AddWallpaper(root);
    BGPause = AddBackdrop(root, 0.72f);

    const auto content = AddGroup(AddContentArea(root), "content").Sized(1640, 824);
    contentAnim = &content.Add<UIAnimPopup>();
    contentAnim->offsetIn = {0, -50};
    // Plays the content in each time it is enabled, so UISetting only has to start the way out.
    contentAnim->playonEnable = true;

    // The negative offset lifts the header above the content: 110 high and raised by 120, it ends
    // 10 short of the panels.
    pauseHeader = AddGroup(content, "pauseHeader").Top(-120).Height(110);
    AddText(pauseHeader, "title", "PAUSED", Type::Display).Left(8);
    btnResume = AddIconButton(pauseHeader, "btnResume", Sprite::Icon("close")).Right();
    // Escape sits on the button that ShowRaceButtons leaves alone, so this way back is not held up
    // until the menu has opened.
    btnResume->SetKey(Key::Escape);

    // The lower inset keeps room for the foot: 824 - 124 makes the panels 700 high, and the foot's
    // 104 leaves a gap of 20.
    const auto panels = AddRow(content, "panels", 24).StretchY(0, 124);
    AddOptions(panels);
    AddKeyList(panels);

    const auto foot = AddGroup(content, "foot").StretchX(12, 12).Bottom().Height(104);
    AddVersionLabel(foot).Left();
    // Both button rows lie in the same foot and end at the same side; OnCheckRoad keeps just one
    // of them active.
    GroupButtonPause = AddRow(foot, "GroupButtonPause", 28, Justify::End);
    btnHome = AddButton(GroupButtonPause, "btnHome", ButtonKind::Normal, "HOME", Sprite::Icon("home")).Sized(320, 104);
    btnContinue = AddButton(GroupButtonPause, "btnContinue", ButtonKind::Primary, "CONTINUE", Sprite::Icon("play"))
                      .FontSize(56)
                      .Sized(460, 104);
    btnContinue->SetKey(Key::Enter);

    groupButtonGarage = AddRow(foot, "groupButtonGarage", 28, Justify::End);
    btnPrivacy =
        AddButton(groupButtonGarage, "btnPrivacy", ButtonKind::Normal, "PRIVACY", Sprite::Icon("shield-outline"));
    btnMoreGames =
        AddButton(groupButtonGarage, "btnMoreGames", ButtonKind::Normal, "MORE GAMES", Sprite::Icon("gamepad-variant"));
}

}  // namespace nm
