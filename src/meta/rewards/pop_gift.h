#pragma once

#include "core/ui/popup_base.h"
#include "core/ui/ui_manager.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class PopGift : public PopupBase {
public:
    static PopGift* Instance() { return UIManager::GetUI<PopGift>(); }
    void ShowCarGift(CarModel&, Action /*onAction*/, Action /*onCancel*/ = nullptr) {}
    void ShowNitroGift(Action /*onAction*/, Action /*onCancel*/ = nullptr) {}
};

}  // namespace nm
