#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/save/nrbf_format.h"

namespace nm::nrbf {

// What a stream says of a class, once, before its first instance.
struct ClassDescription {
    struct Member {
        std::string_view name;
        BinaryType type;
        PrimitiveType primitive = PrimitiveType::None;  // for BinaryType::Primitive
        std::string className = {};                     // for BinaryType::Class and SystemClass
    };

    std::string name;
    bool isSystemClass = false;
    std::vector<Member> members;
};

// Writes the records of a stream whose own classes all belong to one library. The caller follows each Begin with
// exactly the values that it announced.
class Writer {
public:
    static constexpr std::int32_t RootId = 1;

    explicit Writer(std::string_view libraryName);

    std::int32_t NewId() { return nextId++; }

    // A description is recognised by its address, so it must outlive the writer.
    void BeginInstance(std::int32_t id, const ClassDescription& description);
    void BeginArray(std::int32_t id, std::string_view elementClass, std::int32_t length);

    void WriteString(std::string_view text);
    void WriteReference(std::int32_t id);

    template <class Number>
    void Write(Number number) {
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    std::string Finish();

private:
    static constexpr std::int32_t LibraryId = 2;

    struct DescribedClass {
        const ClassDescription* description;
        std::int32_t firstInstance;
    };

    void WriteDescription(const ClassDescription& description);
    void WriteText(std::string_view text);

    std::string bytes;
    std::vector<DescribedClass> described;
    std::int32_t nextId = LibraryId + 1;
};

}  // namespace nm::nrbf
