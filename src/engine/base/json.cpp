/*
 * Wraps a parsed JSON document in light handles, each pointing at one value and carrying the
 * source name and the path that led to it. Steps into objects and lists make new handles with
 * longer paths, and conversions check the type before they read, so a failure at any depth can
 * name its exact place. Handles share ownership of the document, which is never changed after
 * parsing. Text from outside goes through a separate entry that limits its length and depth.
 */
#include "engine/base/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"

namespace nm {

Json::Json(std::shared_ptr<const Value> value, std::string source, std::string field)
    : value_(std::move(value)), source(std::move(source)), field(std::move(field)) {}

Json Json::Load(std::string_view assetName) {
    return Parse(Assets::Read(assetName), fmt::format("assets/{}", assetName));
}

Json Json::Parse(std::string_view text, std::string source) {
    try {
        constexpr bool Throws = true, AllowsComments = true;
        // The source is copied, not moved, because the handler below still needs it for its
        // message.
        return {std::make_shared<const Value>(Value::parse(text, nullptr, Throws, AllowsComments)), source, ""};
    } catch (const Value::exception& error) {
        throw AssetError{fmt::format("{}: {}", source, error.what())};
    }
}

Json Json::ParseOutside(std::string_view text, std::string source) {
    if (text.size() > MaxOutsideBytes)
        throw AssetError{fmt::format("{}: longer than {} bytes", source, MaxOutsideBytes)};
    // The parser itself keeps its place on the heap; only what it would build could be too deep, and this keeps that
    // from being built.
    bool tooDeep = false;
    // The outermost value has depth 0, so 64 levels pass and the opening of a 65th is refused.
    // Answering false only discards a value and parsing goes on, so the flag stays set to discard
    // everything after it as well.
    const Value::parser_callback_t limitDepth = [&](int depth, Value::parse_event_t event, Value&) {
        const bool opens = event == Value::parse_event_t::object_start || event == Value::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && depth >= MaxOutsideDepth);
        return !tooDeep;
    };
    Json document = [&]() -> Json {
        try {
            constexpr bool Throws = true, AllowsComments = true;
            return {std::make_shared<const Value>(Value::parse(text, limitDepth, Throws, AllowsComments)), source, ""};
        } catch (const Value::exception& error) {
            throw AssetError{fmt::format("{}: {}", source, error.what())};
        }
    }();
    // This check must come before the return: a document cut short by the callback has lost
    // values, and would otherwise pass for a complete one.
    if (tooDeep) throw AssetError{fmt::format("{}: nested deeper than {}", source, MaxOutsideDepth)};
    return document;
}

std::optional<Json> Json::ReadOutside(const std::string& path) {
    std::error_code error;
    const std::optional<std::string> text = Files::Read(path, error, MaxOutsideBytes);
    // Tested before the text, which is missing in this case too, so that an absent file is not
    // taken for a failed read.
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (!text) throw AssetError{fmt::format("{}: {}", path, error.message())};
    return ParseOutside(*text, path);
}

void Json::Fail(std::string_view problem) const {
    throw AssetError{fmt::format("{}: {}{}{}", source, field, field.empty() ? "" : ": ", problem)};
}

Json Json::Child(const Value& child, std::string childField) const {
    // The pointer shares ownership of the whole document but points at the child, so a child may
    // outlive the handle it came from. The child must lie within this document.
    return {{value_, &child}, source, std::move(childField)};
}

bool Json::Has(std::string_view key) const {
    // False for a value that is not an object. A member that holds null counts as present, so Get
    // converts it rather than using its fallback.
    return value_->contains(std::string{key});
}

Json Json::operator[](std::string_view key) const {
    if (!isObject()) Fail("expected an object");
    std::string memberField = fmt::format("{}{}{}", field, field.empty() ? "" : ".", key);
    const auto member = value_->find(std::string{key});
    // There is no value to point at, so a handle on the parent borrows the missing member's path,
    // only to name it in the error.
    if (member == value_->end()) Child(*value_, memberField).Fail("is missing");
    return Child(*member, std::move(memberField));
}

std::vector<Json> Json::Items() const {
    if (!isArray()) Fail("expected a list");
    std::vector<Json> items;
    // The list's size before the push is the index of the item being added.
    for (const Value& item : *value_) items.push_back(Child(item, fmt::format("{}[{}]", field, items.size())));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!isObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : value_->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

std::vector<Json> Json::Tuple(size_t count) const {
    // The type is tested first because an object also has a size, its number of members.
    if (!isArray() || value_->size() != count) Fail(fmt::format("expected a list of {}", count));
    return Items();
}

bool Json::isNumber() const {
    return value_->is_number();
}

bool Json::isString() const {
    return value_->is_string();
}

bool Json::isArray() const {
    return value_->is_array();
}

bool Json::isObject() const {
    return value_->is_object();
}

template <>
bool Json::As<bool>() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

template <>
double Json::As<double>() const {
    if (!isNumber()) Fail("expected a number");
    return value_->get<double>();
}

template <>
float Json::As<float>() const {
    return static_cast<float>(As<double>());
}

template <>
int Json::As<int>() const {
    // Rounding saturates at the limits of int, so this one comparison refuses both fractions and
    // values out of range: 3.0 passes, 3.5 does not, and 3e9 becomes 2147483647 and differs.
    if (!isNumber() || RoundToInt(As<double>()) != As<double>()) Fail("expected a whole number");
    return RoundToInt(As<double>());
}

template <>
std::string Json::As<std::string>() const {
    if (!isString()) Fail("expected a text");
    return value_->get<std::string>();
}

template <>
Vec2 Json::As<Vec2>() const {
    const auto parts = Tuple(2);
    return {parts[0].As<float>(), parts[1].As<float>()};
}

template <>
Vec3 Json::As<Vec3>() const {
    const auto parts = Tuple(3);
    return {parts[0].As<float>(), parts[1].As<float>(), parts[2].As<float>()};
}

template <>
Color Json::As<Color>() const {
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as #22D3FF");
    return *color;
}

template <>
Curve Json::As<Curve>() const {
    std::vector<Curve::Key> keys;
    for (const Json& item : Items()) {
        const Vec2 key = item.As<Vec2>();
        // Equal times are refused too. The item fails rather than the list, so the error names the
        // key at fault.
        if (!keys.empty() && key.x <= keys.back().time) item.Fail("times must rise");
        keys.push_back({key.x, key.y});
    }
    return Curve{std::move(keys)};
}

template <>
Gradient Json::As<Gradient>() const {
    Gradient gradient;
    for (const Json& item : Items()) {
        const auto key = item.Tuple(2);
        gradient.keys.push_back({key[0].As<float>(), key[1].As<Color>()});
    }
    return gradient;
}

}  // namespace nm
