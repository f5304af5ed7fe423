/*
 * Checks the base helpers at their edges: number patterns, calendar limits, JSON faults and
 * limits, curve interpolation and heap reuse. Most tests run a table of inputs against the exact
 * text or refusal expected. The heap test instead counts the process's page faults, so it depends
 * on the allocator and skips itself where that is not glibc's own.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstddef>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/heap.h"
#include "engine/base/json.h"

namespace nm {
namespace {

TEST(Format, NumbersFollowTheirPatterns) {
    // Halves round away from zero, so 2.5 gives 3, and a value that rounds to zero loses its minus
    // sign. 0.35f is really slightly below 0.35, yet must give 0.4: rounding goes by the decimal
    // the float stands for, not by its exact binary value.
    const std::tuple<double, const char*, const char*> cases[] = {
        {7, "00", "07"},
        {123, "00", "123"},
        {2.5, "#0", "3"},
        {-0.2, "#0", "0"},
        {0.35f, "0.0", "0.4"},
        {1.5, "00.00", "01.50"},
        {-1234567.891, "N", "-1,234,567.89"},
        {2147483647, "N0", "2,147,483,647"},
        {1.5, "0.##", "1.5"},
        {0, "#0.0", "0.0"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    // The excess in the sixth decimal is float noise and must not reach the text.
    EXPECT_EQ(ToText(44.520004f), "44.52");
    EXPECT_EQ(ToText(1200), "1200");
}

TEST(DateTime, ReadsOnlyRealDates) {
    const auto leapDay = DateTime::Parse("2028-02-29T23:30:00Z");
    ASSERT_TRUE(leapDay);
    // 2028 is a leap year, so an hour after 23:30 on 29 February is already March.
    EXPECT_EQ((*leapDay + TimeSpan::FromHours(1)).ToString(), "2028-03-01T00:30:00Z");
    EXPECT_EQ(DateTime::Parse("0001-01-01")->ticks, 0);
    for (const char* text : {"2027-02-29", "2027-01-05T25:00:00Z", "2027-01-05 soon", "tomorrow", ""}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, StaysWithinTheCalendarAndReadsBack) {
    const DateTime last = *DateTime::Parse("9999-12-31T23:59:59Z");
    // Sums beyond either end stop at that end instead of wrapping or failing. The trailing Z is
    // kept when a time had one, and a default time has none; reading the text back must preserve
    // that difference.
    const std::pair<DateTime, const char*> cases[] = {
        {last + TimeSpan::FromMinutes(3), "9999-12-31T23:59:59Z"},
        {last + TimeSpan::FromDays(400), "9999-12-31T23:59:59Z"},
        {DateTime{} - TimeSpan::FromDays(1), "0001-01-01T00:00:00"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.ToString(), text);
        EXPECT_EQ(DateTime::Parse(time.ToString())->ToString(), text);
    }
}

TEST(Json, AFaultNamesItsFileAndField) {
    // The element is kept after the parsed document it came from is gone, and must still know its
    // file and its path from the root. Indices count from zero, so this is the second car.
    const Json car = Json::Parse(R"({"cars": [{}, {"price": 1.5}]})", "cars.json")["cars"].Items()[1];
    using testing::StrEq, testing::ThrowsMessage;
    EXPECT_THAT([&] { car["price"].As<int>(); },
                ThrowsMessage<AssetError>(StrEq("cars.json: cars[1].price: expected a whole number")));
    // The lookup itself throws for a missing field, before any conversion is asked for.
    EXPECT_THAT([&] { car["name"]; }, ThrowsMessage<AssetError>(StrEq("cars.json: cars[1].name: is missing")));
}

TEST(Json, ATextFromOutsideIsRefusedBeyondItsLimits) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto objects = [](int depth) {
        std::string text = "1";
        for (int i = 0; i < depth; ++i) text = R"({"a": )" + text + "}";
        return text;
    };
    // A null refusal means the text is accepted. Arrays and objects are each tried at the limit
    // and one level past it. The 100,000 brackets must end in an ordinary error rather than
    // exhaust the stack, and the long string is valid JSON that exceeds the byte limit by just its
    // four characters of brackets and quotes.
    const std::pair<std::string, const char*> cases[] = {
        {nested(Json::MaxOutsideDepth), nullptr},
        {objects(Json::MaxOutsideDepth), nullptr},
        {nested(Json::MaxOutsideDepth + 1), "nested deeper than 64"},
        {objects(Json::MaxOutsideDepth + 1), "nested deeper than 64"},
        {nested(100'000), "nested deeper than 64"},
        {fmt::format(R"(["{}"])", std::string(Json::MaxOutsideBytes, 'x')), "longer than 1048576 bytes"},
        {"[1, 2", "parse error"},
    };
    for (const auto& [text, refusal] : cases) {
        if (refusal) {
            EXPECT_THAT([&] { Json::ParseOutside(text, "x.json"); },
                        testing::ThrowsMessage<AssetError>(testing::StartsWith("x.json: ")));
            EXPECT_THAT([&] { Json::ParseOutside(text, "x.json"); },
                        testing::ThrowsMessage<AssetError>(testing::HasSubstr(refusal)));
        } else {
            EXPECT_NO_THROW(Json::ParseOutside(text, "x.json")) << text;
        }
    }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
    // The steep rise to 1 followed by a level stretch is where a smooth curve would tend to swing
    // above its key. Past the last key, as at 9, the last value holds.
    const Curve curve{{0, 0}, {0.1f, 1}, {1, 1}, {2, 0.5f}};
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(curve.Evaluate(9), 0.5f);
    for (float time = 0; time < 2; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1) << time;
}

// Minor faults are pages mapped in without reading from disk, counted for the whole process since
// it started, so only differences are of use.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// As the driver does while a frame draws: a few MB in small blocks, each written, all freed as the frame ends.
void TakeAndFreeAsAFrameDoes() {
    // 48 blocks of 64 KiB make 3 MiB, or 768 pages of 4 KiB. Filling them with a value touches
    // each page, without which nothing would be faulted in.
    constexpr size_t Block = 64 << 10, Blocks = 48;
    std::vector<std::vector<std::byte>> blocks;
    for (size_t i = 0; i < Blocks; ++i) blocks.emplace_back(Block, std::byte{1});
}

TEST(Heap, WhatEachFrameTakesAndFreesIsNotFaultedInAgain) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "another allocator than the system's";
#endif
    Heap::KeepSmall();
    // One round beforehand takes the unavoidable first faults, so the count starts with the memory
    // already mapped.
    TakeAndFreeAsAFrameDoes();
    constexpr int Frames = 10;
    const long before = MinorFaults();
    for (int frame = 0; frame < Frames; ++frame) TakeAndFreeAsAFrameDoes();
    // Blocks given back to the system come back as fresh pages, hundreds a frame, each faulted in.
    EXPECT_LT((MinorFaults() - before) / Frames, 16);
}

}  // namespace
}  // namespace nm
