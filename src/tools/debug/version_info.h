#pragma once

#include "core/ui/kit/widget.h"
#include "engine/ui/button.h"

namespace nm {

// The label that shows the game's version, and counts the taps that open the debug panel.
class VersionInfo : public Button {
public:
    VersionInfo();

    void SetText(std::string_view text) { version.SetText(text); }

private:
    void OnEnable() override;
    void OnClick() override;

    Text& version;
};

Widget<VersionInfo> AddVersionLabel(Parent parent, std::string name = "version");

}  // namespace nm
