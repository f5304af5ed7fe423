/*
 * Parses the bytes of a save into a Graph in two passes. Parser walks the records once from front
 * to back through a Cursor, storing each object under its ID and each class layout in a list that
 * the objects point into. CheckReferences then proves that the references resolve and form no
 * cycle, which has to wait until the objects are all known, since a reference may stand before its
 * target. Limits on bytes, slots and nesting depth stop a damaged file early, and each failure
 * surfaces as a FormatError.
 */
#include "core/data/save/nrbf_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace nm::nrbf {
namespace {

// Only value types are written inside one another, so real files nest two or three deep.
constexpr int MaxDepth = 32;

// Takes numbers and texts off the front of the bytes.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest(bytes) {}

    // The other reads all go through here, so this one check keeps them inside the bytes. The
    // count is compared with what is left rather than added to a position, so a huge count cannot
    // wrap around.
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw FormatError("the file is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class Number>
    Number Read() {
        Number number;
        // Numbers lie at whatever offset the records before them leave, so they are copied out
        // instead of being read through a cast pointer, which could be misaligned.
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    std::int32_t Int() { return Read<std::int32_t>(); }

    std::size_t Count() {
        const std::int32_t count = Int();
        if (count < 0) throw FormatError("a count is negative");
        return count;
    }

    // The length comes first, seven bits a byte; a set top bit announces another byte.
    std::string_view Text() {
        constexpr int MaxLengthBits = 35;
        std::uint64_t length = 0;
        for (int shift = 0; shift < MaxLengthBits; shift += 7) {
            const std::uint64_t byte = Read<std::uint8_t>();
            // The low seven bits come first. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 =
            // 300. The sum is 64 bits wide, so the fifth byte, shifted by 28, still fits.
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) return Take(length);
        }
        throw FormatError("a text's length does not end");
    }

private:
    std::string_view rest;
};

// Turns a stream's records into a Graph.
class Parser {
public:
    // The ration is one slot per byte of the file. A value outside a run of nulls takes at least
    // one byte, so only runs of nulls can use up slots faster than bytes.
    explicit Parser(std::string_view bytes) : in(bytes), slotsLeft(bytes.size()) {}

    Graph Parse() {
        ReadHeader();
        // The reference that ReadObject returns is not needed at the top level: the object is
        // already in the graph under its ID.
        for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType())
            ReadObject(type, 0);
        // Moving leaves the elements of the map and the deque at their addresses. In a copy, each
        // object's layout would still point into the old graph.
        return std::move(graph);
    }

private:
    void ReadHeader() {
        if (in.Read<RecordType>() != RecordType::StreamHeader) throw FormatError("the file has no stream header");
        // Only noted here, as no object has been read yet; CheckReferences later makes sure that
        // the root exists.
        graph.root = {in.Int()};
        in.Int();  // the header's own ID
        if (in.Int() != MajorVersion || in.Int() != MinorVersion) throw FormatError("unknown format version");
    }

    // Library records may stand before any other. Any library name is accepted, so they are passed over.
    RecordType NextRecordType() {
        for (;;) {
            const auto type = in.Read<RecordType>();
            if (type != RecordType::Library) return type;
            in.Int();
            in.Text();
        }
    }

    // A run of nulls claims many slots in a few bytes, so the slots of the whole stream are rationed.
    void ClaimSlots(std::size_t count) {
        // Callers claim an object's full count before they read its values, so a false count fails
        // before any memory is spent on it.
        if (count > slotsLeft) throw FormatError("a count is larger than the file");
        slotsLeft -= count;
    }

    Reference ReadObject(RecordType type, int depth) {
        // Nested records are read by recursion, so this bounds the call stack as well.
        if (depth > MaxDepth) throw FormatError("records are nested too deeply");
        const std::int32_t id = in.Int();
        // The entry is made before its content is read. Nested objects add more entries meanwhile,
        // but a map's elements do not move, so the reference to this one stays good.
        const auto [entry, isNew] = graph.objects.try_emplace(id);
        if (!isNew) throw FormatError("two objects have the same ID");
        Object& object = entry->second;
        switch (type) {
            case RecordType::ObjectString:
                object.kind = Object::Kind::String;
                object.text = in.Text();
                break;
            case RecordType::ClassWithId: ReadInstance(object, LayoutOf(in.Int()), depth); break;
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: ReadInstance(object, ReadLayout(type), depth); break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: ReadArray(object, type, depth); break;
            default: throw FormatError("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
        return {id};
    }

    const ClassLayout& LayoutOf(std::int32_t id) const {
        const auto found = graph.objects.find(id);
        // The ID names an earlier instance, whose layout is then shared. An object that names
        // itself fails here too, because its own layout is not set yet.
        if (found == graph.objects.end() || !found->second.layout) throw FormatError("an object's class is missing");
        return *found->second.layout;
    }

    const ClassLayout& ReadLayout(RecordType type) {
        // A deque keeps its elements in place when it grows at the end, so the layouts that
        // objects already point to stay valid.
        ClassLayout& layout = graph.layouts.emplace_back();
        layout.name = in.Text();
        const std::size_t count = in.Count();
        // Nothing is reserved for the count up front. Each name takes at least one byte, so a
        // false count runs out of file instead of memory. The stream holds all names first, then
        // all type bytes, then the details of each type, hence the separate passes.
        for (std::size_t i = 0; i < count; ++i) layout.members.push_back({in.Text()});
        const std::string_view types = in.Take(count);
        for (std::size_t i = 0; i < count; ++i)
            layout.members[i].primitive = ReadTypeDetail(static_cast<BinaryType>(types[i]));
        if (type == RecordType::ClassWithMembersAndTypes) in.Int();  // the library
        return layout;
    }

    // Of a declared type, reading needs to know only whether its values are bare primitives, and which.
    PrimitiveType ReadTypeDetail(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return ReadPrimitiveType();
            // The element type is read only to get past it. The array itself comes as a record or
            // a reference, so the member counts as None.
            case BinaryType::PrimitiveArray: ReadPrimitiveType(); break;
            case BinaryType::SystemClass: in.Text(); break;
            case BinaryType::Class:
                in.Text();
                in.Int();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: throw FormatError("unknown member type");
        }
        return PrimitiveType::None;
    }

    PrimitiveType ReadPrimitiveType() {
        const auto type = in.Read<PrimitiveType>();
        // None must not come in from a file: ReadValues would take it as the mark of a value that
        // is a record of its own and read the wrong bytes.
        if (type == PrimitiveType::None) throw FormatError("unknown primitive type");
        return type;
    }

    void ReadInstance(Object& object, const ClassLayout& layout, int depth) {
        // Set before the members are read, so that an object nested in this one can already name
        // it as the source of its class.
        object.layout = &layout;
        const std::size_t count = layout.members.size();
        ClaimSlots(count);
        // One run of nulls can fill several members, so the next member is found from the number
        // of values so far, not from a loop counter.
        while (object.values.size() < count)
            ReadValues(object.values, count, layout.members[object.values.size()].primitive, depth);
    }

    void ReadArray(Object& object, RecordType type, int depth) {
        object.kind = Object::Kind::Array;
        // In a BinaryArray the element type follows the shape and lengths, while a primitive array
        // has its length and then its type. These reads must keep that order.
        const std::size_t count = type == RecordType::BinaryArray ? ReadArrayShape() : in.Count();
        PrimitiveType primitive = PrimitiveType::None;
        if (type == RecordType::BinaryArray) primitive = ReadTypeDetail(in.Read<BinaryType>());
        if (type == RecordType::ArraySinglePrimitive) primitive = ReadPrimitiveType();
        ClaimSlots(count);
        while (object.values.size() < count) ReadValues(object.values, count, primitive, depth);
    }

    // Returns the number of elements over all dimensions.
    std::size_t ReadArrayShape() {
        const auto shape = in.Read<ArrayShape>();
        if (shape > ArrayShape::RectangularOffset) throw FormatError("unknown array shape");
        const std::size_t rank = in.Count();
        std::uint64_t count = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            count *= in.Count();
            // Checking after each factor keeps the product small before the next multiplication.
            // With 5000 slots left, lengths of 50 and 200 pass at 50 and are refused at 10000.
            if (count > slotsLeft) throw FormatError("an array is larger than the file");
        }
        if (shape >= ArrayShape::SingleOffset) in.Take(rank * sizeof(std::int32_t));  // the lower bounds
        return count;
    }

    // Appends one value, or a run of nulls.
    void ReadValues(std::vector<Value>& values, std::size_t limit, PrimitiveType primitive, int depth) {
        if (primitive != PrimitiveType::None) return values.push_back(ReadPrimitive(primitive));
        switch (const RecordType type = NextRecordType()) {
            case RecordType::MemberReference: return values.push_back(Reference{in.Int()});
            case RecordType::MemberPrimitiveTyped: return values.push_back(ReadPrimitive(ReadPrimitiveType()));
            case RecordType::ObjectNull: return AppendNulls(values, 1, limit);
            case RecordType::ObjectNullMultiple256: return AppendNulls(values, in.Read<std::uint8_t>(), limit);
            case RecordType::ObjectNullMultiple: return AppendNulls(values, in.Count(), limit);
            // An object written in place is stored in the graph and leaves a Reference here, so
            // users of the graph cannot tell it from one that was referred to.
            default: return values.push_back(ReadObject(type, depth + 1));
        }
    }

    static void AppendNulls(std::vector<Value>& values, std::size_t count, std::size_t limit) {
        // Values are read only while there are fewer than the limit, so the subtraction cannot go
        // below zero. With 3 of 5 members read, a run of 2 fits and a run of 3 throws.
        if (count > limit - values.size()) throw FormatError("a run of nulls overruns its object");
        // The added values are Null, because that is the first alternative of the variant.
        values.resize(values.size() + count);
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return in.Read<std::uint8_t>() != 0;
            case PrimitiveType::Int32: return in.Int();
            case PrimitiveType::Single: return in.Read<float>();
            case PrimitiveType::DateTime: return DateBits{in.Read<std::uint64_t>()};
            // Types that no saved field has are still taken off by their exact size, or the next
            // value would start at the wrong byte.
            case PrimitiveType::Byte:
            case PrimitiveType::SByte: in.Take(1); break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: in.Take(2); break;
            case PrimitiveType::UInt32: in.Take(4); break;
            case PrimitiveType::Double:
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::TimeSpan: in.Take(8); break;
            case PrimitiveType::Decimal:
            case PrimitiveType::String: in.Text(); break;
            // UTF-8: the leading ones of the first byte count the character's bytes.
            case PrimitiveType::Char: in.Take(std::max(std::countl_one(in.Read<std::uint8_t>()) - 1, 0)); break;
            default: throw FormatError("unknown primitive type");
        }
        return UnusedPrimitive{};
    }

    Cursor in;
    std::size_t slotsLeft;
    Graph graph;
};

template <class Visit>
void ForEachReference(const Object& object, Visit visit) {
    for (const Value& value : object.values) {
        if (const auto* reference = std::get_if<Reference>(&value)) visit(reference->id);
    }
}

// Peels off, one by one, the objects that nothing refers to. Whatever is left over hangs on a cycle.
void CheckReferences(const Graph& graph) {
    if (!graph.objects.contains(graph.root.id)) throw FormatError("the root object is missing");
    std::map<std::int32_t, int> referrers;
    for (const auto& entry : graph.objects) {
        ForEachReference(entry.second, [&](std::int32_t id) {
            if (!graph.objects.contains(id)) throw FormatError("a reference leads nowhere");
            // Counted per reference, not per object: one that refers to another twice adds two
            // here, and the peeling below takes off two.
            ++referrers[id];
        });
    }
    std::vector<std::int32_t> peeled;
    for (const auto& entry : graph.objects) {
        if (!referrers.contains(entry.first)) peeled.push_back(entry.first);
    }
    // Walked by index because the list grows during the loop. If 1 refers to 3 and 3 to 4, it
    // starts as 1 and gains 3, then 4. Were 4 to refer back to 3, the count of 3 would stop at 1
    // and only object 1 would be peeled.
    for (std::size_t next = 0; next < peeled.size(); ++next) {
        ForEachReference(graph.objects.at(peeled[next]), [&](std::int32_t id) {
            if (--referrers[id] == 0) peeled.push_back(id);
        });
    }
    if (peeled.size() != graph.objects.size()) throw FormatError("references form a cycle");
}

}  // namespace

const Value* Object::Member(std::string_view name) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Only instances have a layout, so this must not be called on an array. If a name occurs
        // twice, the first one wins.
        if (layout->members[i].name == name) return &values[i];
    }
    return nullptr;
}

Graph ReadGraph(std::string_view bytes) {
    Graph graph = Parser(bytes).Parse();
    CheckReferences(graph);
    return graph;
}

}  // namespace nm::nrbf
