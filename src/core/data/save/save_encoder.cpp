/*
 * Turns a PlayerModel into the bytes of a save: the schema yields both the class descriptions and
 * the field values, and nrbf::Writer puts them into records. Encode writes the root record, then
 * drains a queue of objects that were referred to but not yet written; writing one may queue more.
 * The queue holds bare pointers into the player, so the player must stay unchanged until Encode
 * returns. IDs and output build up in an Encoder, so EncodeSave makes a fresh one for each save.
 */
#include <deque>

#include "core/data/save/nrbf_writer.h"
#include "core/data/save/save_codec.h"
#include "core/data/save/save_schema.h"

namespace nm {
namespace {

using nrbf::BinaryType;
using nrbf::ClassDescription;
using nrbf::PrimitiveType;

constexpr const char* LibraryName = "NearMiss, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class Type>
std::string ClassName() {
    if constexpr (SavedList<Type>) {
        return nrbf::ListClassPrefix + ClassName<typename Type::value_type>() + ", " + LibraryName + "]]";
    } else {
        return std::string(SaveSchema<Type>::Name);
    }
}

template <class Type>
ClassDescription::Member DescribeMember(std::string_view name) {
    if constexpr (std::is_same_v<Type, bool>) {
        return {name, BinaryType::Primitive, PrimitiveType::Boolean};
    } else if constexpr (std::is_same_v<Type, int>) {
        return {name, BinaryType::Primitive, PrimitiveType::Int32};
    } else if constexpr (std::is_same_v<Type, float>) {
        return {name, BinaryType::Primitive, PrimitiveType::Single};
    } else if constexpr (std::is_same_v<Type, DateTime>) {
        return {name, BinaryType::Primitive, PrimitiveType::DateTime};
    } else if constexpr (std::is_same_v<Type, std::string>) {
        return {name, BinaryType::String};
    } else {
        // An enum lands here too: in the file it is an object of its own class, not a bare number.
        return {name, SavedList<Type> ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None,
                ClassName<Type>()};
    }
}

template <class Type>
ClassDescription Describe() {
    ClassDescription description{ClassName<Type>(), SavedList<Type>, {}};
    auto& members = description.members;
    if constexpr (std::is_enum_v<Type>) {
        members = {DescribeMember<int>(nrbf::EnumValue)};
    } else if constexpr (SavedList<Type>) {
        const std::string arrayClass = ClassName<typename Type::value_type>() + "[]";
        // These members must keep the order in which WriteList writes their values: array
        // reference, size, version.
        members = {{nrbf::ListItems, BinaryType::Class, PrimitiveType::None, arrayClass},
                   DescribeMember<int>(nrbf::ListSize),
                   DescribeMember<int>(nrbf::ListVersion)};
    } else {
        // Names and types are all that is read, so a default record will do. A Booked<int> arrives
        // as int and is described as Int32.
        const Type sample{};
        ForEachSavedField(sample, [&]<class Field>(std::string_view name, const Field&) {
            members.push_back(DescribeMember<Field>(name));
        });
    }
    return description;
}

// Writes breadth first, as the standard serialiser does: a record holds references, and their targets follow it.
class Encoder {
public:
    std::string Encode(const PlayerModel& player) {
        WriteRecord<PlayerModel>(nrbf::Writer::RootId, &player);
        for (; !pending.empty(); pending.pop_front()) {
            // The reference stays valid while the call queues more, because push_back on a deque
            // does not move existing elements; popping waits until the call returns.
            const Pending& next = pending.front();
            (this->*next.write)(next.id, next.object);
        }
        return out.Finish();
    }

private:
    using WriteObject = void (Encoder::*)(std::int32_t id, const void* object);

    struct Pending {
        WriteObject write;
        std::int32_t id;
        const void* object;
    };

    void WriteLater(WriteObject write, const void* object) {
        // The ID is taken now, so that the reference can name an object whose record comes later.
        pending.push_back({write, out.NewId(), object});
        out.WriteReference(pending.back().id);
    }

    template <class Type>
    void Begin(std::int32_t id) {
        static const ClassDescription description = Describe<Type>();
        out.BeginInstance(id, description);
    }

    template <class Record>
    void WriteRecord(std::int32_t id, const void* record) {
        Begin<Record>(id);
        // Walks the same fields in the same order as Describe, so values line up with the
        // described members. A booked field comes as a temporary and must be of a type written at
        // once; its address would dangle in the queue.
        ForEachSavedField(*static_cast<const Record*>(record),
                          [this](std::string_view, const auto& field) { this->WriteValue(field); });
    }

    template <class List>
    void WriteList(std::int32_t id, const void* list) {
        const auto size = static_cast<std::int32_t>(static_cast<const List*>(list)->size());
        Begin<List>(id);
        WriteLater(&Encoder::WriteElements<List>, list);
        out.Write(size);
        out.Write(size);  // the version counts a list's changes; any number will do
    }

    template <class List>
    void WriteElements(std::int32_t id, const void* list) {
        const List& elements = *static_cast<const List*>(list);
        out.BeginArray(id, SaveSchema<typename List::value_type>::Name, static_cast<std::int32_t>(elements.size()));
        // The elements are records, so the array holds one reference for each, and their contents
        // follow later.
        for (const auto& element : elements) WriteValue(element);
    }

    template <class Type>
    void WriteValue(const Type& value) {
        if constexpr (SavedList<Type>) {
            WriteLater(&Encoder::WriteList<Type>, &value);
        } else if constexpr (SavedRecord<Type>) {
            WriteLater(&Encoder::WriteRecord<Type>, &value);
        } else if constexpr (std::is_enum_v<Type>) {
            Begin<Type>(-out.NewId());  // a value written in place, which nothing refers to, has a negative ID
            out.Write(static_cast<std::int32_t>(value));
        } else {
            out.Write(value);
        }
    }

    // A plain overload beats the template on an equal match, so strings and dates bypass the
    // generic branches.
    void WriteValue(const std::string& text) { out.WriteString(text); }

    void WriteValue(const DateTime& date) {
        // Ticks take the low bits and the kind the bits above. The mask keeps negative ticks out
        // of the kind, and the cast makes the shift a 64-bit one.
        const std::uint64_t ticks = static_cast<std::uint64_t>(date.ticks) & nrbf::DateTicksMask;
        out.Write(ticks | static_cast<std::uint64_t>(date.kind) << nrbf::DateKindShift);
    }

    nrbf::Writer out{LibraryName};
    std::deque<Pending> pending;
};

}  // namespace

std::string EncodeSave(const PlayerModel& player) {
    return Encoder().Encode(player);
}

}  // namespace nm
