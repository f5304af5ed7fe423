/*
 * Checks that player records pass through the binary save format unharmed and that malformed
 * streams are refused with a FormatError. Sample files are decoded and compared field by field
 * with JSON files, then encoded and compared again. For streams no sample holds, Forge() writes a
 * root record with chosen members, and a callback supplies the values. The last test runs the kept
 * fuzzer inputs through the readers.
 */
#include "core/data/save/save_codec.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/data/save/nrbf_writer.h"
#include "core/data/save/save_schema.h"
#include "engine/base/files.h"
#include "fuzz/exercise_readers.h"
#include "support/engine_test.h"

namespace nm {
namespace {

using nrbf::BinaryType;
using nrbf::ClassDescription;
using nrbf::FormatError;
using nrbf::PrimitiveType;
using nrbf::RecordType;

std::string Sample(const std::string& name) {
    return Files::Read(TestFile("core/data/samples/" + name)).value();
}

// In the form of the samples' JSON files.
std::string DateText(DateTime date) {
    // Indexed by the date's kind, so the order must match the enum's values.
    const char* kinds[] = {"Unspecified", "Utc", "Local"};
    return fmt::format("{}.{:07} {}", date.ToString().substr(0, 19), date.ticks % TimeSpan::TicksPerSecond,
                       kinds[static_cast<int>(date.kind)]);
}

// Walks the record and the JSON side by side, choosing a branch by type at compile time, since the
// code for a list or a record would not compile for a plain number. The path grows on the way
// down, so a failure names the exact field.
template <class Type>
void ExpectHolds(const Type& actual, const nlohmann::json& expected, const std::string& path) {
    if constexpr (SavedList<Type>) {
        // Stops this call on a mismatch, because the loop below would index past the end of the
        // JSON list.
        ASSERT_EQ(actual.size(), expected.size()) << path;
        for (size_t i = 0; i < actual.size(); ++i) ExpectHolds(actual[i], expected[i], fmt::format("{}[{}]", path, i));
    } else if constexpr (SavedRecord<Type>) {
        // A null record leaves the defaults in place, which the JSON does not list, so there is
        // nothing to compare here.
        if (expected.is_null()) return;
        // The loop visits only fields the schema knows; comparing the counts catches a JSON field
        // the schema lacks.
        EXPECT_EQ(std::tuple_size_v<decltype(SaveSchema<Type>::Fields)>, expected.size()) << path;
        ForEachSavedField(actual, [&](std::string_view name, const auto& field) {
            ExpectHolds(field, expected.at(name), fmt::format("{}.{}", path, name));
        });
    } else if constexpr (std::is_same_v<Type, DateTime>) {
        EXPECT_EQ(DateText(actual), expected.get<std::string>()) << path;
    } else {
        EXPECT_EQ(actual, expected.is_null() ? Type{} : expected.get<Type>()) << path;
    }
}

// The second comparison decodes what EncodeSave() wrote, so a field lost in writing fails even
// where reading it from the sample worked.
TEST(SaveCodec, ReadsTheStandardSerialisersFilesAndLosesNothingInWritingThem) {
    for (const std::string name : {"full", "sparse", "old-tail"}) {
        const auto expected = nlohmann::json::parse(Sample(name + ".json"));
        const PlayerModel player = DecodeSave(Sample(name + ".gd"));
        ExpectHolds(player, expected, name);
        ExpectHolds(DecodeSave(EncodeSave(player)), expected, name + " rewritten");
    }
}

// Two files of the game's, a first run and a career nine missions in with a state in every list, beside what the
// standard serialiser read in them. Writing what they hold must give the same bytes again, so that the standard
// serialiser still reads our files.
TEST(SaveCodec, WritesFilesThatTheStandardSerialiserReadsWhole) {
    for (const std::string name : {"ours-first-run", "ours-late-game"}) {
        const std::string bytes = Sample(name + ".gd");
        const PlayerModel player = DecodeSave(bytes);
        ExpectHolds(player, nlohmann::json::parse(Sample(name + ".json")), name);
        EXPECT_EQ(EncodeSave(player), bytes) << name;
    }
}

TEST(SaveCodec, NullRecordsKeepTheirDefaults) {
    EXPECT_EQ(DecodeSave(Sample("sparse.gd")).remoteConfig.BannerSize, 360);
}

TEST(SaveCodec, RefusesAnotherRootAndEveryTruncation) {
    EXPECT_THROW(DecodeSave(Sample("wrong-root.gd")), FormatError);
    // Cuts the file at every length from 0 to one byte short. Each cut must end in a FormatError,
    // not in a partly filled record.
    for (const std::string& bytes : {Sample("full.gd"), Sample("sparse.gd")}) {
        for (size_t length = 0; length < bytes.size(); ++length)
            ASSERT_THROW(DecodeSave(bytes.substr(0, length)), FormatError) << length;
    }
}

// A stream whose root is a player record with just these members; `write` supplies their values and what follows.
std::string Forge(std::vector<ClassDescription::Member> members, const std::function<void(nrbf::Writer&)>& write) {
    const ClassDescription root{"Orvan.PlayerModel", false, std::move(members)};
    nrbf::Writer out("Forged");
    // The root gets the fixed RootId so that a callback can refer back to it, as the cycle case
    // does. Values carry no names: the callback must write them in the order of the members.
    out.BeginInstance(nrbf::Writer::RootId, root);
    write(out);
    return out.Finish();
}

// Its one member is an object, so the record that follows an instance becomes its value. Repeating
// that gives a chain of any depth.
const ClassDescription Stranger{"Stranger", false, {{"next", BinaryType::Object}}};
const ClassDescription List{"System.Collections.Generic.List`1[[X]]",
                            true,
                            {{"_items", BinaryType::Object}, {"_size", BinaryType::Primitive, PrimitiveType::Int32}}};
const ClassDescription Booster{"Orvan.ItemUpgradeModelSave", false, {{"name", BinaryType::String}}};

// goldCollected stands behind two unknown members, so it reads as 900 only if skipping them
// consumes exactly their bytes. nitroCollected is not in the stream and keeps its default of 1.
TEST(SaveCodec, MatchesMembersByNameAndSkipsStrangers) {
    const PlayerModel player = DecodeSave(Forge({{"freeSpin", BinaryType::Primitive, PrimitiveType::Int32},
                                                 {"laterNumber", BinaryType::Primitive, PrimitiveType::Double},
                                                 {"laterRecord", BinaryType::Object},
                                                 {"goldCollected", BinaryType::Primitive, PrimitiveType::Int32}},
                                                [](nrbf::Writer& out) {
                                                    out.Write(7);
                                                    out.Write(0.5);
                                                    out.BeginInstance(out.NewId(), Stranger);
                                                    out.WriteString("unknown");
                                                    out.Write(900);
                                                }));
    EXPECT_EQ(player.freeSpin, 7);
    EXPECT_EQ(player.goldCollected, 900);
    EXPECT_EQ(player.nitroCollected, 1);
}

// Writes a list of `size` whose array holds `slots` references to one booster with a long name.
void WriteBoosters(nrbf::Writer& out, int size, int slots) {
    out.BeginInstance(100, List);
    out.WriteReference(101);
    out.Write(size);
    out.BeginArray(101, "X", slots);
    for (int i = 0; i < slots; ++i) out.WriteReference(102);
    out.BeginInstance(102, Booster);
    out.WriteString(std::string(1000, 'x'));
}

TEST(SaveCodec, RefusesHostileStreams) {
    using Out = nrbf::Writer&;
    // No instance is ever completed; a reader that recurses for each level must stop by its own
    // limit before the stack runs out.
    const auto endlessNesting = [](Out out) {
        for (int i = 0; i < 100'000; ++i) out.BeginInstance(out.NewId(), Stranger);
    };
    const auto cycle = [](Out out) {
        out.BeginInstance(out.NewId(), Stranger);
        out.WriteReference(nrbf::Writer::RootId);
    };
    // One short record stands for INT32_MAX nulls, so the declared length has to be weighed
    // against the file's size before memory is set aside.
    const auto billionsOfNulls = [](Out out) {
        out.BeginArray(out.NewId(), "X", INT32_MAX);
        out.Write(RecordType::ObjectNullMultiple);
        out.Write(INT32_MAX);
    };
    const auto stranger = [](Out out) {
        out.BeginInstance(out.NewId(), Stranger);
        out.Write(RecordType::ObjectNull);
    };
    // Members called "unknown" go through the skipping of strangers, the others through the
    // reading of typed fields. With 1000 references to one 1000-character name, a few thousand
    // bytes would unfold into a million characters. The expected text makes sure that each stream
    // is refused for its own reason.
    const std::tuple<const char*, std::function<void(Out)>, const char*> cases[] = {
        {"unknown", endlessNesting, "nested too deeply"},
        {"unknown", cycle, "cycle"},
        {"unknown", billionsOfNulls, "larger than the file"},
        {"unknown", [](Out out) { out.WriteReference(99); }, "leads nowhere"},
        {"remoteConfig", stranger, "expected a Orvan.RemoteConfig"},
        {"goldCollected", [](Out out) { out.WriteString("lots"); }, "wrong type"},
        {"listBoost", [](Out out) { WriteBoosters(out, 3, 2); }, "longer than its array"},
        {"listBoost", [](Out out) { WriteBoosters(out, 1000, 1000); }, "larger than its file"},
    };
    for (const auto& [member, write, reason] : cases) {
        const std::string bytes = Forge({{member, BinaryType::Object}}, write);
        EXPECT_THAT([&] { DecodeSave(bytes); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(reason)));
    }
}

TEST(Readers, SurviveTheInputsThatTheFuzzersKept) {
    const std::pair<const char*, void (*)(std::string_view)> targets[] = {
        {"core/data/fuzz_inputs/", fuzz::ExerciseReaders},
        {"engine/json_fuzz_inputs/", fuzz::ExerciseJsonReaders},
    };
    for (const auto& [inputs, exercise] : targets) {
        const std::string folder = TestFile(inputs);
        const std::vector<std::string> names = Files::List(folder);
        // Without this, a wrong or empty folder would pass with nothing read.
        ASSERT_FALSE(names.empty()) << inputs;
        for (const std::string& name : names)
            EXPECT_NO_THROW(exercise(Files::Read(folder + name).value())) << inputs << name;
    }
}

}  // namespace
}  // namespace nm
