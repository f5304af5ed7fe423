#pragma once

#include <variant>

#include "sdk/local/local_ads.h"

namespace nm {

// A house ad as a strip or a medium rectangle. A collapsible one never grows beyond its strip.
class LocalBanner final : public BannerView, public Referable {
public:
    LocalBanner(LocalAds& network, std::string id, BannerSize size, AdPosition position)
        : network(network), id(std::move(id)), size(size), place(position) {}
    ~LocalBanner() override;

    void Load(const AdRequestExtras& extras) override;
    void SetVisible(bool visible) override;
    void SetPosition(AdPosition position) override;
    void SetPosition(Size corner) override;
    Vec2 pixelSize() const override;

private:
    Vec2 canvasSize() const;
    void Draw(const HouseAd& ad);
    void Refresh();
    void Place(RectTransform& rect) const;

    LocalAds& network;
    std::string id;
    BannerSize size;
    std::variant<AdPosition, Size> place;
    Ref<RectTransform> element;  // once loaded
    bool visible = true;
    bool seen = false;
};

}  // namespace nm
