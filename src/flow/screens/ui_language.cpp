/*
 * Lists the languages in two columns, each with its flag and name. A tap marks a cell, and the
 * done button records that the choice was made and loads the game.
 */
#include "flow/screens/ui_language.h"

#include "core/audio/sound_fx.h"
#include "core/data/content/content_loader.h"
#include "core/data/data_manager.h"
#include "core/identity/player_helper.h"
#include "core/ui/kit/kit.h"
#include "services/analytics/firebase_logger.h"

namespace nm {

UILanguage::UILanguage() : UISplash("CHOOSE YOUR LANGUAGE") {
    const auto grid = AddGrid(choices(), "Languages", 2).Fill(32);
    for (const LanguageModel& language : LoadLanguages().listLanguage) {
        const auto cell = AddCell(grid);
        AddImage(cell, "flag", PlayerHelper::ShippedFlag(language.thumb)).Sized(90, 60).Left(24);
        AddText(cell, "name", language.name, Type::Heading).Left(140);
        // IDs count from 1 and cells from 0, so ID 3 marks cells[2]. This holds only while the
        // list is in ID order without gaps.
        cell->onClick.Connect(*this, [this, index = language.ID - 1] { OnSelectLanguage(index); });
        cells.push_back(cell);
    }
    btnDone().onClick.Connect(*this, &UILanguage::OnSaveLanguage);
}

void UILanguage::OnSelectLanguage(int lang) {
    SoundFX::ClickSnd();
    OnChoice();
    // Goes through all the cells, which also clears the earlier mark.
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetSelected(i == lang);
    FirebaseLogger::RegularEvent("On_select_language");
}

void UILanguage::OnSaveLanguage() {
    SoundFX::ClickSnd();
    ThePlayer().chooseLang = true;
    // Saved before the game loads, so quitting during the load does not lose the flag.
    TheData().Save();
    FirebaseLogger::RegularEvent("On_save_language");
    LoadGame();
}

}  // namespace nm
