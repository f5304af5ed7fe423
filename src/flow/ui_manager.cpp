/*
 * Announces a finished daily quest: once the data manager agrees that a notice is due, the
 * notification state is updated and the HUD gets a text in capitals.
 */
#include "flow/ui_manager.h"

#include "core/data/data_manager.h"
#include "engine/base/format.h"

namespace nm {
namespace {

std::string QuestNotice(const ItemDailyQuest* quest) {
    return quest ? "COMPLETED " + ToUpper(quest->text()) + "!" : "DAILY QUEST COMPLETED!";
}

}  // namespace

void UIManager::ShowNotificationDailyQuest(DAILYQUEST_TYPE type) {
    DataManager* data = DataManager::Instance();
    if (!data || !data->CheckNotificationDailyQuest(type)) return;
    const ItemDailyQuest* quest = data->GetDailyQuest(type, true);
    // Updated even when there is no HUD to show the notice.
    data->UpdateNotificationDailyQuest(type, true);
    if (hud()) hud()->ShowQuestNotice(QuestNotice(quest));
}

}  // namespace nm
