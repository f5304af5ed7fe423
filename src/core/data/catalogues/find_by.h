#pragma once

namespace nm {

// The first element of a list whose field has that value, or null: FindBy(cars, &CarModel::ID, 3).
template <class List, class Field, class Value>
auto FindBy(List& list, Field field, const Value& value) -> decltype(&list.front()) {
    for (auto& element : list) {
        if (element.*field == value) return &element;
    }
    return nullptr;
}

}  // namespace nm
