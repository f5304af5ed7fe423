#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

struct ItemDataBase;

// A badge that says which statistic a part raises, and by how much.
class UIItemPower : public UiComponent {
public:
    UIItemPower();

    void SetStats(const ItemDataBase& item);
    void ShowLastInfor(bool active) { infor->SetActive(active); }

private:
    void OnDisable() override { ShowLastInfor(false); }

    GameObject* infor;
    Image* icon;
    Text* valueText;
};

}  // namespace nm
