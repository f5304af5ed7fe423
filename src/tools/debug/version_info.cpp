/*
 * Shows the game's version text, keeps it up to date through onVersionInfo, and counts clicks into
 * DebugManager, starting again from zero each time the label is enabled.
 */
#include "tools/debug/version_info.h"

#include "core/data/data_manager.h"
#include "core/ui/kit/elements.h"
#include "tools/debug/debug_manager.h"

namespace nm {

VersionInfo::VersionInfo() : version(*AddCaption(*this, "text", "", Type::Small).Fill()) {
    showsState = false;
}

void VersionInfo::OnEnable() {
    DebugManager::SetCount(0);
    DataManager* data = DataManager::Instance();
    if (!data) return;
    SetText(data->versionText());
    // Every enabling connects again, so the old connection goes first and one is left.
    data->onVersionInfo.Disconnect(*this);
    data->onVersionInfo.Connect(*this, &VersionInfo::SetText);
}

void VersionInfo::OnClick() {
    DebugManager::SetCount(DebugManager::Count() + 1);
}

Widget<VersionInfo> AddVersionLabel(Parent parent, std::string name) {
    return AddWidget<VersionInfo>(parent, std::move(name)).Sized(280, 56);
}

}  // namespace nm
