/*
 * Lays out an ad as a strip, a card or a full page and hands back pointers to its parts. Texts
 * start empty and pictures blank, for the caller to fill in from a loaded ad. The helpers at the
 * top keep the label, text lines, small button and artwork alike across the shapes, and AddPitch
 * builds the page's left half.
 */
#include "sdk/ad_layouts.h"

#include "core/ui/kit/kit.h"

namespace nm {
namespace {

constexpr PanelStyle Frame{.top = Color::Hex(0x10152B),
                           .bottom = Theme::Ink,
                           .radius = 12,
                           .edgeWidth = 2,
                           .edgeTop = Colors::White.WithAlpha(0.2f),
                           .edgeBottom = Colors::White.WithAlpha(0.1f)};

Widget<Tag> AddAdLabel(Parent parent) {
    return AddTag(parent, "adLabel", "Ad").FontSize(22).Height(30);
}

Widget<Text> AddLine(Parent parent, std::string name, const TextStyle& style) {
    const auto line = AddText(parent, std::move(name), "", style).Align(TextAlign::Left);
    // Ad wording is shown as it stands, so characters that look like markup stay visible as text.
    line->EditStyle().readsTags = false;
    return line;
}

Widget<LabelButton> AddSmallAction(Parent parent) {
    const auto button = AddWidget<LabelButton>(parent, "adCTA", ButtonKind::Selected, "", Sprite{}, false).FontSize(28);
    button->face.style.radius = 12;
    button->face.style.shadowDrop = 2;
    return button;
}

Widget<Image> AddArtwork(Parent parent, float radius) {
    const auto artwork = AddImage(parent, "adImage");
    // Artwork of other proportions fills the frame and is cropped, not stretched.
    artwork->fit = ImageFit::Cover;
    artwork->cornerRadius = radius;
    return artwork;
}

// At 760 wide and centred on -440, the group ends at -60, which keeps it clear of the picture that
// starts at 0.
void AddPitch(Parent page, AdViews& views) {
    const auto pitch = AddGroup(page, "pitch").Sized(760, 620).CenterX(-440);
    views.adIcon = AddImage(pitch, "adIcon").At(Anchor::TopLeft).Sized(140);
    views.adAdvertiser = AddLine(pitch, "adAdvertiser", Type::Label).At(Anchor::TopLeft, 168, 22).Sized(560, 44);
    const auto stars = AddImage(pitch, "stars", Sprite::Svg("ad_stars")).Tinted(Theme::Ink.WithAlpha(0.5f));
    // The same star sprite twice: a dim row below, and on it a child whose fill reveals the
    // rating. A fill of 0.8 shows four of five stars.
    views.adRating = AddImage(stars.At(Anchor::TopLeft, 166, 76).Sized(220, 44), "adRating", stars->sprite());
    views.adRating->SetFill(0);
    views.adHeadline = AddLine(pitch, "adHeadline", Type::Display).FontSize(124).Top(180).StretchX().Height(160);
    views.adBody = AddLine(pitch, "adBody", Type::Label).FontSize(44).Top(340).StretchX().Height(70);
    const auto action = AddButton(pitch, "adCTA", ButtonKind::Selected, "").FontSize(52);
    views.adCTA = action.At(Anchor::BottomLeft, 10, 20).Sized(420, 120);
    // The button ends at 10 + 420 = 430, so price and store begin 50 units after it.
    views.adPrice = AddLine(pitch, "adPrice", Type::Heading).At(Anchor::BottomLeft, 480, 80).Sized(270, 52);
    views.adStore = AddLine(pitch, "adStore", Type::Small).At(Anchor::BottomLeft, 480, 36).Sized(270, 40);
}

}  // namespace

// Leaves the artwork, choices, rating, advertiser, price and store null, so callers must check
// before they use them.
AdViews AdViews::AddStrip(GameObject& parent) {
    AdViews views;
    const auto strip = AddPanel(parent, "strip", Frame).Blocking();
    views.background = strip;
    views.adIcon = AddImage(strip, "adIcon").At(Anchor::Left, 12).Sized(72);
    // The icon ends at 12 + 72 = 84, which leaves a gap of 18. The right inset of 270 is wider
    // than the body's 180, to leave room for the ad label beside the headline.
    views.adHeadline = AddLine(strip, "adHeadline", Type::Label).Fill(102, 10, 270, 46);
    views.adBody = AddLine(strip, "adBody", Type::Small).Tinted(Theme::Muted).Fill(102, 50, StripActionWidth, 10);
    views.adLabel = AddAdLabel(strip).At(Anchor::TopRight, StripActionWidth + 4, 14);
    // 148 wide with 16 to its right, the button leaves 16 on its left within the 180 reserved for
    // it.
    views.adCTA = AddSmallAction(strip).At(Anchor::Right, 16).Sized(StripActionWidth - 32, 60);
    return views;
}

// Leaves the rating, body, price and store null.
AdViews AdViews::AddCard(GameObject& parent) {
    // Both the artwork's bottom inset and the height of the row below it, so the two meet exactly.
    constexpr float Foot = 84;
    AdViews views;
    const auto card = AddPanel(parent, "card", Frame).Blocking();
    views.background = card;
    views.adImage = AddArtwork(card, 9).Fill(4, 4, 4, Foot);
    views.adLabel = AddAdLabel(card).At(Anchor::TopLeft, 12, 12);
    views.adChoices = AddImage(card, "adChoices").At(Anchor::TopRight, 12, 12).Sized(28);
    const auto foot = AddGroup(card, "foot").Bottom().Height(Foot);
    views.adIcon = AddImage(foot, "adIcon").At(Anchor::Left, 12).Sized(56);
    // The button takes 104 + 12 = 116 from the right, so an inset of 124 leaves 8 between them.
    views.adHeadline = AddLine(foot, "adHeadline", Type::Small).Fill(78, 10, 124, 40);
    views.adAdvertiser = AddLine(foot, "adAdvertiser", Type::Small).FontSize(20).Fill(78, 44, 124, 12);
    views.adAdvertiser->SetColor(Theme::Muted);
    views.adCTA = AddSmallAction(foot).At(Anchor::Right, 12).Sized(104, 56);
    return views;
}

// The one shape that sets every part.
AdViews AdViews::AddPage(GameObject& parent) {
    AdViews views;
    const auto page = AddPanel(parent, "page", {.top = Theme::PanelTop, .bottom = Theme::Ink}).Blocking();
    views.background = page;
    AddGlow(page, "glow", Colors::White.WithAlpha(0.22f)).Sized(1500, 1300).CenterX(420);

    const PanelStyle mount{.radius = 36, .shadow = Looks::Shadow, .shadowDrop = 22, .shadowBlur = 30};
    const auto picture = AddPanel(page, "picture", mount).Sized(840, 700).CenterX(420);
    views.adImage = AddArtwork(picture, 30).Fill(8);
    // Added after the artwork and clear inside, so that its white edge lies over the picture's
    // rim.
    AddPanel(picture, "edge", Looks::Edged({.top = Colors::Clear, .radius = 36}, Colors::White, 10));

    AddPitch(page, views);
    views.adLabel = AddAdLabel(page).FontSize(32).Height(48).At(Anchor::TopLeft, Theme::Margin, 60);
    views.adChoices = AddImage(page, "adChoices").At(Anchor::TopLeft, 124, 64).Sized(40);
    return views;
}

}  // namespace nm
