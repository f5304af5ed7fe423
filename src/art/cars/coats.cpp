/*
 * Keeps one table of colours and finishes in which a coat's number is its row. Named turns a
 * recipe's word into that number, and BrushOf turns the number into a brush.
 */
#include "art/cars/coats.h"

#include "engine/base/json.h"

namespace nm::Coats {
namespace {

// The row order is part of the meaning: moving one of the first fourteen rows would give the
// enumerated coats another look.
struct Entry {
    std::string_view name;
    uint32_t color;
    Finish finish;  // gloss, metal, glow, paint
};

// The first rows follow the enumeration.
constexpr Entry Table[] = {
    {"paint", 0xFFFFFF, {1, 0.08f, 0.16f, 1}}, {"accent", 0xFFFFFF, {0.9f, 0.05f, 0, 0}},
    {"neon", 0xFFFFFF, {0, 0, 1, 0}},          {"glass", 0x16222F, {1, 0.1f, 0, 0}},
    {"trim", 0x1B1C22, {0.25f, 0, 0, 0}},      {"void", 0x060609, {0, 0, 0, 0}},
    {"cabin", 0x2A2B33, {0, 0, 0, 0}},         {"seat", 0x8A7F78, {0, 0, 0.15f, 0}},
    {"chrome", 0xE6EAF0, {1, 0.6f, 0.1f, 0}},  {"head", 0xF2F9FF, {0.3f, 0, 1, 0}},
    {"tail", 0xDC1420, {0.2f, 0, 0.9f, 0}},    {"amber", 0xF09018, {0.4f, 0, 0.5f, 0}},
    {"red", 0x8E0E18, {0.8f, 0, 0.4f, 0}},     {"blue", 0x1238B8, {0.8f, 0, 0.4f, 0}},
    {"shade", 0x555555, {0.3f, 0, 0, 1}},      {"black", 0x0E0F14, {0.9f, 0, 0, 0}},
    {"carbon", 0x26282F, {0.6f, 0.05f, 0, 0}}, {"grey", 0x4A4E59, {0.3f, 0.1f, 0, 0}},
    {"steel", 0xA9B0BC, {0.7f, 0.35f, 0, 0}},  {"white", 0xF1F2F4, {0.6f, 0, 0, 0}},
    {"lens", 0x8493A8, {1, 0.5f, 0.2f, 0}},    {"window", 0x1B2A3C, {1, 0.15f, 0, 0}},
    {"sign", 0xFFD34A, {0, 0, 1, 0}},          {"wood", 0xA9763F, {0, 0, 0, 0}},
};

}  // namespace

// The position found is the coat: "glass" gives 3, which equals Glass, while "steel" gives 18,
// which has no enumerator.
Shell::Coat Named(const Json& name) {
    const auto found = std::ranges::find(Table, name.As<std::string>(), &Entry::name);
    if (found == std::end(Table)) name.Fail("no coat has this name");
    return static_cast<Shell::Coat>(found - Table);
}

// The coat must be a row of the table. For Accent and Neon the table still supplies the finish;
// its white is not used.
Brush BrushOf(Shell::Coat coat, Color accent) {
    const Entry& entry = Table[coat];
    return {coat == Accent || coat == Neon ? accent : Color::Hex(entry.color), entry.finish};
}

}  // namespace nm::Coats
