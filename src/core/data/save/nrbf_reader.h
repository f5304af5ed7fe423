#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/save/nrbf_format.h"

namespace nm::nrbf {

struct Null {};
struct UnusedPrimitive {};  // of a type that no saved field has
struct DateBits {
    std::uint64_t bits;
};
struct Reference {
    std::int32_t id;
};
using Value = std::variant<Null, bool, std::int32_t, float, DateBits, Reference, UnusedPrimitive>;

struct ClassLayout {
    struct Member {
        std::string_view name;
        PrimitiveType primitive = PrimitiveType::None;
    };

    std::string_view name;
    std::vector<Member> members;
};

struct Object {
    enum class Kind { Instance, Array, String };

    Kind kind = Kind::Instance;
    const ClassLayout* layout = nullptr;  // of an instance
    std::vector<Value> values;            // an instance's members, an array's elements
    std::string_view text;                // of a string

    // An instance's member of that name, or null.
    const Value* Member(std::string_view name) const;
};

// The objects of a stream as inert data: nothing is built from the class names in it. Every reference resolves and
// none leads round in a circle. Its texts point into the bytes that it was read from.
struct Graph {
    Reference root{};
    std::map<std::int32_t, Object> objects;
    std::deque<ClassLayout> layouts;
};

// Reads up to the end-of-message record and ignores what follows. The bytes are not trusted: time and memory stay in
// proportion to their number. Throws FormatError.
Graph ReadGraph(std::string_view bytes);

}  // namespace nm::nrbf
