#include "engine/base/ref.h"

#include <cstdlib>
#include <vector>

#include "engine/base/log.h"

namespace nm {
namespace {

struct Slot {
    Referable* tenant = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{1};  // slot 0 stays empty: it is where null points
    std::vector<uint32_t> vacant;
};

// Never destroyed, so that statics may hold Refs and Referables in any order.
Table& table() {
    static Table* const instance = new Table;
    return *instance;
}

}  // namespace

Referable* RefId::Resolve() const {
    const Slot& slot = table().slots[index];
    return slot.generation == generation ? slot.tenant : nullptr;
}

Referable::Referable() {
    auto& [slots, vacant] = table();
    if (vacant.empty()) {
        vacant.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    id = {vacant.back(), slots[vacant.back()].generation};
    vacant.pop_back();
    slots[id.index].tenant = this;
}

void Referable::ExpireRefs() {
    if (id.index == 0) return;
    table().slots[id.index] = {nullptr, id.generation + 1};
    table().vacant.push_back(id.index);
    id = {};
}

void FailOnNullRef() {
    Log::Error("A null Ref was followed");
    std::abort();
}

}  // namespace nm
