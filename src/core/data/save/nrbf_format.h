#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>

// The vocabulary of MS-NRBF, the binary object-graph format of the save file.
namespace nm::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they lie");

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class PrimitiveType : std::uint8_t {
    None = 0,  // not of the format: marks a value that is a record of its own
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    String = 18,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

// A date-time is 62 bits of 100 ns ticks since the year 1, under two bits of kind: 0 unspecified, 1 UTC,
// 2 and 3 local.
constexpr int DateKindShift = 62;
constexpr std::uint64_t DateTicksMask = (std::uint64_t{1} << DateKindShift) - 1;

// How the standard generic list and every enumeration are laid out.
constexpr const char* ListClassPrefix = "System.Collections.Generic.List`1[[";
constexpr const char* ListItems = "_items";
constexpr const char* ListSize = "_size";
constexpr const char* ListVersion = "_version";
constexpr const char* EnumValue = "value__";

// The bytes are not in the format, or do not hold what was expected.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace nm::nrbf
