/*
 * Reads the products for house ads from a JSON file on the first call of HouseProducts and keeps
 * them for the rest of the run.
 */
#include "sdk/house_ads.h"

#include "engine/base/json.h"

namespace nm {
namespace {

HouseProduct ReadProduct(const Json& json) {
    const auto text = [&](std::string_view key) { return json[key].As<std::string>(); };
    const auto colors = json["colors"].AsList<Color>();
    // Both colours are indexed below, so a shorter list must be refused first.
    if (colors.size() != 2) json["colors"].Fail("expected two colours");
    return {.id = text("id"),
            .name = text("name"),
            .maker = text("maker"),
            .tagline = text("tagline"),
            .action = text("action"),
            .picture = text("picture"),
            .rating = json["rating"].As<float>(),
            .top = colors[0],
            .bottom = colors[1]};
}

std::vector<HouseProduct> ReadProducts() {
    const Json list = Json::Load("data/house_ads.json")["products"];
    std::vector<HouseProduct> products;
    for (const Json& item : list.Items()) products.push_back(ReadProduct(item));
    if (products.empty()) list.Fail("expected at least one product");
    return products;
}

}  // namespace

const std::vector<HouseProduct>& HouseProducts() {
    // A function-local static is built once and lives until exit, so ads may hold references to
    // its products.
    static const std::vector<HouseProduct> products = ReadProducts();
    return products;
}

}  // namespace nm
