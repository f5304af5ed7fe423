#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/data/content/content_loader.h"
#include "core/data/enum_names.h"

// What the content readers share: checked fields, and their parts of LoadCatalogues.
namespace nm::content {

int IntInRange(const Json& field, int min, int max = std::numeric_limits<int>::max());
float Positive(const Json& field);
std::vector<Json> NonEmptyItems(const Json& list);

// The entries of a list that is not empty and whose "id"s are 1, 2, 3...
std::vector<Json> NumberedItems(const Json& list);

// The ID of an entry of a numbered list.
template <class List>
int IdIn(const Json& field, const List& list) {
    return IntInRange(field, 1, static_cast<int>(list.size()));
}

template <class Enum>
Enum Named(const Json& field) {
    if (const auto value = EnumNamed<Enum>(field.As<std::string>())) return *value;
    std::string problem = "expected one of";
    for (const std::string_view name : EnumNames<Enum>) {
        if (!name.empty()) problem.append(" ").append(name);
    }
    field.Fail(problem);
}

// The same, where the enumeration's "none" makes no sense.
template <class Enum>
Enum NamedExcept(const Json& field, Enum none) {
    const Enum value = Named<Enum>(field);
    if (value == none) field.Fail("must not be " + std::string(NameOf(none)));
    return value;
}

void ReadVehicles(const ContentSource& source, Catalogues& catalogues);
void ReadProgression(const ContentSource& source, Catalogues& catalogues);
void ReadRewards(const ContentSource& source, Catalogues& catalogues);  // after the vehicles

}  // namespace nm::content
