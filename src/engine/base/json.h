#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/assets.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"

namespace nm {

// A value in a JSON document that knows where it stands. Whatever is missing or of the wrong type throws an
// AssetError such as "assets/data/cars.json: cars[3].price: expected a whole number". Comments are allowed.
class Json {
public:
    static Json Load(std::string_view assetName);
    // `source` names the text in error messages.
    static Json Parse(std::string_view text, std::string source);

    // A text from outside the game's assets (the data folder, the network), which may hold anything. One longer than
    // MaxOutsideBytes or nested deeper than MaxOutsideDepth throws before it can exhaust the memory or the stack.
    static constexpr std::size_t MaxOutsideBytes = 1 << 20;
    static constexpr int MaxOutsideDepth = 64;
    static Json ParseOutside(std::string_view text, std::string source);
    // The same from a file, which is named in errors; nothing if there is no file. Anything else that keeps it from
    // being read whole (not a plain file, too long, unreadable) throws.
    static std::optional<Json> ReadOutside(const std::string& path);

    // The value itself, for code that keeps or edits it.
    const nlohmann::ordered_json& value() const { return *value_; }

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<Json> Items() const;
    // In the document's order.
    std::vector<std::pair<std::string, Json>> Members() const;

    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // For bool, int, float, double, std::string, Vec2 and Vec3 ([x, y, z]), Color ("#RRGGBB"),
    // Curve ([[time, value], ...]) and Gradient ([[time, "#RRGGBB"], ...]).
    template <class T>
    T As() const;

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const Json& item : Items()) list.push_back(item.As<T>());
        return list;
    }

    // The choice that this string names.
    template <class T>
    T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;

    // An optional member.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].As<T>() : fallback;
    }

    // Reports a value that is well formed but makes no sense.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    using Value = nlohmann::ordered_json;

    Json(std::shared_ptr<const Value> value, std::string source, std::string field);
    Json Child(const Value& child, std::string childField) const;
    std::vector<Json> Tuple(size_t count) const;

    std::shared_ptr<const Value> value_;  // shares the whole document
    std::string source;
    std::string field;
};

// clang-format off
template <> bool Json::As<bool>() const;
template <> int Json::As<int>() const;
template <> float Json::As<float>() const;
template <> double Json::As<double>() const;
template <> std::string Json::As<std::string>() const;
template <> Vec2 Json::As<Vec2>() const;
template <> Vec3 Json::As<Vec3>() const;
template <> Color Json::As<Color>() const;
template <> Curve Json::As<Curve>() const;
template <> Gradient Json::As<Gradient>() const;
// clang-format on

template <class T>
T Json::AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string name = As<std::string>();
    std::string problem = "expected one of";
    for (const auto& [choiceName, choice] : choices) {
        if (choiceName == name) return choice;
        problem.append(" ").append(choiceName);
    }
    Fail(problem);
}

}  // namespace nm
