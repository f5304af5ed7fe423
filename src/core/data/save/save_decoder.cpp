/*
 * Decodes a save by reading its bytes into a graph and then filling a PlayerModel from it.
 * Decoder::Read picks the conversion by the type of the target field and calls itself for the
 * fields of records and the elements of lists, so the schema decides what is looked up in the
 * graph. Steps to a referred object go through Follow, which checks its kind and charges it to a
 * budget that the whole decoding shares.
 */
#include <algorithm>

#include "core/data/save/nrbf_reader.h"
#include "core/data/save/save_codec.h"
#include "core/data/save/save_schema.h"

namespace nm {
namespace {

using nrbf::FormatError;
using nrbf::Object;
using nrbf::Value;

// Fills records from a graph. It is led by our own types, so a stream cannot have anything else built.
class Decoder {
public:
    Decoder(const nrbf::Graph& graph, std::size_t fileSize, Booking right)
        : graph(graph), workLeft(fileSize * WorkPerByte), right(right) {}

    template <class Type>
    void Read(const Value& value, Type& target) {
        // The target is left alone, so a null in the file keeps the field's default.
        if (std::holds_alternative<nrbf::Null>(value)) return;
        if constexpr (SavedList<Type>) {
            ReadList(value, target);
        } else if constexpr (SavedRecord<Type>) {
            ReadRecord(Instance(value, SaveSchema<Type>::Name), target);
        } else if constexpr (std::is_enum_v<Type>) {
            // An enumeration is stored as an instance with a single number inside. The number is
            // cast without a range check, so a value that the enumeration does not name gets
            // through.
            target = static_cast<Type>(As<int>(Member(Instance(value, SaveSchema<Type>::Name), nrbf::EnumValue)));
        } else if constexpr (std::is_same_v<Type, std::string>) {
            target = Follow(value, Object::Kind::String).text;
        } else if constexpr (std::is_same_v<Type, DateTime>) {
            target = ToDate(As<nrbf::DateBits>(value).bits);
        } else {
            target = As<Type>(value);
        }
    }

private:
    // An object may be referred to many times, so a small file could otherwise unfold into a huge record.
    static constexpr std::size_t WorkPerByte = 4;

    template <class Type>
    static Type As(const Value& value) {
        if (const Type* typed = std::get_if<Type>(&value)) return *typed;
        throw FormatError("a member has the wrong type");
    }

    static const Value& Member(const Object& instance, std::string_view name) {
        if (const Value* value = instance.Member(name)) return *value;
        throw FormatError("the member " + std::string(name) + " is missing");
    }

    static DateTime ToDate(std::uint64_t bits) {
        const auto kind = static_cast<DateTime::Kind>(bits >> nrbf::DateKindShift);
        // Kinds 2 and 3 both mean local, so 3 is brought down to Local.
        return {static_cast<std::int64_t>(bits & nrbf::DateTicksMask), std::min(kind, DateTime::Kind::Local)};
    }

    const Object& Follow(const Value& value, Object::Kind kind) {
        // The lookup cannot miss, because ReadGraph has already refused references that lead
        // nowhere.
        const Object& object = graph.objects.at(As<nrbf::Reference>(value).id);
        if (object.kind != kind) throw FormatError("a member has the wrong type");
        // The 1 makes even an empty object cost something. A file of 1000 bytes allows 4000 units,
        // so a text of 100 bytes can be followed 39 times at 101 units each, and the next time
        // throws.
        const std::size_t work = 1 + object.values.size() + object.text.size();
        if (work > workLeft) throw FormatError("the record is larger than its file");
        workLeft -= work;
        return object;
    }

    const Object& Instance(const Value& value, std::string_view className) {
        const Object& instance = Follow(value, Object::Kind::Instance);
        if (instance.layout->name != className) throw FormatError("expected a " + std::string(className));
        return instance;
    }

    template <class Record>
    void ReadRecord(const Object& instance, Record& record) {
        ForEachSavedField(
            record,
            [&](std::string_view name, auto& field) {
                // The lookup goes from our field to the file's member, so members that we do not
                // know are never looked at.
                if (const Value* value = instance.Member(name)) Read(*value, field);
            },
            right);
    }

    template <class List>
    void ReadList(const Value& value, List& list) {
        const Object& instance = Follow(value, Object::Kind::Instance);
        if (!instance.layout->name.starts_with(nrbf::ListClassPrefix)) throw FormatError("expected a list");
        const std::vector<Value>& slots = Follow(Member(instance, nrbf::ListItems), Object::Kind::Array).values;
        const int size = As<int>(Member(instance, nrbf::ListSize));
        // The array may be longer than the list: with 8 slots and a size of 5, the last three are
        // ignored.
        if (size < 0 || size > std::ssize(slots)) throw FormatError("a list is longer than its array");
        for (int i = 0; i < size; ++i) {
            // Null slots are dropped instead of leaving a default element, so the list can end up
            // shorter than its stored size and later elements move forward.
            if (!std::holds_alternative<nrbf::Null>(slots[i])) Read(slots[i], list.emplace_back());
        }
    }

    const nrbf::Graph& graph;
    std::size_t workLeft;
    Booking right;  // a file's record has its balances and progress as stored
};

}  // namespace

PlayerModel DecodeSave(std::string_view bytes) {
    const nrbf::Graph graph = nrbf::ReadGraph(bytes);
    PlayerModel player;
    // The budget comes from the size of the whole file. Texts are copied into the player's own
    // strings, so the record outlives both the graph and the bytes.
    Decoder(graph, bytes.size(), Booking{}).Read(graph.root, player);
    return player;
}

}  // namespace nm
