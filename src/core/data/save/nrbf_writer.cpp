/*
 * Builds a stream in memory, record by record, in the layout that the reader expects. The
 * constructor writes the header and the library, the caller then adds objects and their values in
 * stream order, and Finish closes the stream and hands over the bytes. A class is described in
 * full at its first instance, and later instances only point back to that one.
 */
#include "core/data/save/nrbf_writer.h"

#include <algorithm>

namespace nm::nrbf {

Writer::Writer(std::string_view libraryName) {
    constexpr std::int32_t NoHeaderId = -1;
    Write(RecordType::StreamHeader);
    // The root's ID is fixed here, so the caller must give RootId to the object that is the root.
    // NewId starts above LibraryId and never hands out either of the two.
    for (const std::int32_t number : {RootId, NoHeaderId, MajorVersion, MinorVersion}) Write(number);
    Write(RecordType::Library);
    Write(LibraryId);
    WriteText(libraryName);
}

void Writer::BeginInstance(std::int32_t id, const ClassDescription& description) {
    const auto known = std::find_if(described.begin(), described.end(),
                                    [&](const DescribedClass& entry) { return entry.description == &description; });
    if (known != described.end()) {
        Write(RecordType::ClassWithId);
        Write(id);
        Write(known->firstInstance);
        return;
    }
    // Remembered before any member is written, so an instance nested in this one can already use
    // the short form.
    described.push_back({&description, id});
    Write(description.isSystemClass ? RecordType::SystemClassWithMembersAndTypes
                                    : RecordType::ClassWithMembersAndTypes);
    Write(id);
    WriteDescription(description);
}

void Writer::WriteDescription(const ClassDescription& description) {
    WriteText(description.name);
    Write(static_cast<std::int32_t>(description.members.size()));
    for (const auto& member : description.members) WriteText(member.name);
    // Names, types and type details go out in three passes, because the stream groups them that
    // way instead of member by member.
    for (const auto& member : description.members) Write(member.type);
    for (const auto& member : description.members) {
        if (member.type == BinaryType::Primitive) Write(member.primitive);
        if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class) WriteText(member.className);
        if (member.type == BinaryType::Class) Write(LibraryId);
    }
    if (!description.isSystemClass) Write(LibraryId);
}

void Writer::BeginArray(std::int32_t id, std::string_view elementClass, std::int32_t length) {
    constexpr std::int32_t Rank = 1;
    Write(RecordType::BinaryArray);
    Write(id);
    Write(ArrayShape::Single);
    Write(Rank);
    Write(length);
    Write(BinaryType::Class);
    WriteText(elementClass);
    Write(LibraryId);
}

void Writer::WriteString(std::string_view text) {
    Write(RecordType::ObjectString);
    Write(NewId());
    WriteText(text);
}

void Writer::WriteReference(std::int32_t id) {
    Write(RecordType::MemberReference);
    Write(id);
}

// The length comes first, seven bits a byte; a set top bit announces another byte.
void Writer::WriteText(std::string_view text) {
    std::size_t length = text.size();
    // The cast keeps the low eight bits and the top one is set. A length of 200 is written as C8
    // 01: 72 with the top bit set, then 200 >> 7 = 1.
    for (; length >= 0x80; length >>= 7) Write(static_cast<std::uint8_t>(length | 0x80));
    Write(static_cast<std::uint8_t>(length));
    bytes += text;
}

std::string Writer::Finish() {
    Write(RecordType::MessageEnd);
    // The bytes are moved out, so this must be the last call on the writer.
    return std::move(bytes);
}

}  // namespace nm::nrbf
