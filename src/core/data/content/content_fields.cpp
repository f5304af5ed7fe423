/*
 * Checks content fields as they are read and reports a bad one through Fail on the field itself.
 * The checks count on Fail not returning; otherwise the rejected value would be handed to the
 * caller.
 */
#include "core/data/content/content_fields.h"

#include <fmt/core.h>

namespace nm::content {

int IntInRange(const Json& field, int min, int max) {
    const int value = field.As<int>();
    if (value < min) field.Fail(fmt::format("must be at least {}", min));
    if (value > max) field.Fail(fmt::format("must be at most {}", max));
    return value;
}

float Positive(const Json& field) {
    const float value = field.As<float>();
    if (value <= 0) field.Fail("must be above 0");
    return value;
}

std::vector<Json> NonEmptyItems(const Json& list) {
    std::vector<Json> items = list.Items();
    if (items.empty()) list.Fail("must not be empty");
    return items;
}

std::vector<Json> NumberedItems(const Json& list) {
    std::vector<Json> items = NonEmptyItems(list);
    int expected = 0;
    for (const Json& item : items) {
        // Catches gaps, duplicates and wrong order alike: IDs 1, 2, 4 fail at the third entry with
        // "must be 3". This is what lets IdIn use the list's size as the highest valid ID.
        if (item["id"].As<int>() != ++expected)
            item["id"].Fail(fmt::format("must be {}: IDs count up from 1", expected));
    }
    return items;
}

}  // namespace nm::content
