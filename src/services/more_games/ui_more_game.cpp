/*
 * Builds a popup with a scrolling row of cells, one for each promoted application, and opens the
 * store page of the one tapped. PromotedGames turns the house ads' products into the list that the
 * constructor takes. On each showing, ShowStart flattens the cells and ShowData then pops them in
 * one after another.
 */
#include "services/more_games/ui_more_game.h"

#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "engine/tween/tweens.h"
#include "sdk/house_ads.h"
#include "sdk/sdk.h"

namespace nm {
namespace {

constexpr Vec3 FlatScale{0.1f, 0, 1};
constexpr float PopInTime = 0.2f;
constexpr float PopInInterval = 0.15f;

}  // namespace

MoreGameButton::MoreGameButton() {
    constexpr float NameHeight = 88;
    gameObject().AddComponent<Panel>(Looks::Card);
    gameObject().AddComponent<Button>().onClick.Connect(*this, &MoreGameButton::OnMoreGame);
    // The picture stops where the name's strip begins, so both use NameHeight.
    gameThumb = AddImage(*this, "gameThumb").Fill(8, 8, 8, NameHeight);
    gameThumb->fit = ImageFit::Cover;
    gameThumb->cornerRadius = 12;
    gameName = AddText(*this, "gameName", "", Type::Number).StretchX(16, 16).Bottom().Height(NameHeight);
}

void MoreGameButton::SetData(const CustomModel& model) {
    gameModel = model;
    gameName->SetText(model.Name);
    gameThumb->SetSprite(Sprite::Svg(model.Thumb));
}

void MoreGameButton::OnMoreGame() {
    // Description carries the store identifier here, not text to show; PromotedGames fills it with
    // the product's id.
    if (gameModel.Description.empty() || !Sdk::Instance()) return;
    if (!Sdk::Instance()->store.OpenStorePage(gameModel.Description)) UIToast::Toast("The store is not available");
}

UIMoreGame::UIMoreGame(const CustomData& gameData) {
    const auto frame = AddPopupFrame(*this, "MORE GAMES", {1560, 620});
    frame->btnClose->onClick.Connect(*this, &UIMoreGame::OnClose);
    const auto content = AddScrollRow(frame, "content");
    for (const CustomModel& model : gameData.listItems) {
        if (model.Description.empty()) continue;
        cells.push_back(AddWidget<MoreGameButton>(content, "cell").Width(354));
        cells.back()->SetData(model);
    }
}

CustomData UIMoreGame::PromotedGames() {
    CustomData games{CUSTOM_TYPE::MORE_GAME, {}};
    for (const HouseProduct& product : HouseProducts()) {
        games.listItems.push_back({.Name = product.name, .Description = product.id, .Thumb = product.picture});
    }
    return games;
}

void UIMoreGame::ShowStart() {
    for (const MoreGameButton* cell : cells) {
        // A tween left over from an earlier showing would go on scaling the cell after this reset.
        Tweens::Kill(cell->transform());
        cell->transform().SetLocalScale(FlatScale);
    }
}

void UIMoreGame::ShowData() {
    float delay = 0;
    for (const MoreGameButton* cell : cells) {
        // Added before use, so the first cell starts after 0.15 s and the second after 0.30 s.
        // Each takes 0.2 s, so neighbours overlap by 0.05 s.
        delay += PopInInterval;
        Tweens::Scale(*this, cell->transform(), 1, PopInTime).SetEase(Ease::OutCubic).SetDelay(delay);
    }
}

}  // namespace nm
