#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "core/data/enum_names.h"
#include "services/analytics/event_catalogue.h"

// Turns a row of the catalogue and its values into an event. A wrong number of values does not compile.
namespace nm::AnalyticsEvents {

// A whole number goes out as text, unless it is wrapped in this.
struct Integer {
    int64_t value;
};

template <class Enum>
std::string NameOrNumber(Enum value) {
    const std::string_view name = NameOf(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string{name};
}

template <class T>
AnalyticsValue ToValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return NameOrNumber(value);
    } else if constexpr (std::is_same_v<T, int>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, Integer>) {
        return value.value;
    } else if constexpr (std::is_same_v<T, double>) {
        return value;
    } else {
        return std::string{value};
    }
}

// What goes into the braces of a name.
using NameParts = std::array<std::string, 3>;

void SendRow(std::string_view name, std::string_view label, const NameParts& parts,
             std::span<const std::string_view> keys, std::span<const AnalyticsValue> values);

template <class... Values>
void SendNamed(const Event<sizeof...(Values)>& event, const NameParts& parts, const Values&... values) {
    SendRow(event.name, event.label, parts, event.keys,
            std::array<AnalyticsValue, sizeof...(Values)>{ToValue(values)...});
}

template <class... Values>
void Send(const Event<sizeof...(Values)>& event, const Values&... values) {
    SendNamed(event, {}, values...);
}

}  // namespace nm::AnalyticsEvents
