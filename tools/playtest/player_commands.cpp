/*
 * Lets a script read and change single fields of the player record by name. WithField finds the
 * field by visiting the record's saved fields, and ValueOf and TextOf convert between its type and
 * text. Writing and reading both check the name first, then wait for the data to load, so either
 * may run frames of the game. After a write, state that depends on the field is brought up to
 * date.
 */
#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "core/data/enum_names.h"
#include "core/data/save/save_schema.h"
#include "engine/base/file_writer.h"
#include "engine/base/format.h"
#include "playtest/commands.h"

namespace nm {
namespace {

constexpr float LoadTimeout = 60;

// Nested records and lists have no one-line text, so WithField passes over them and their names
// count as unknown.
template <class Type>
concept PlainField = !SavedRecord<Type> && !SavedList<Type>;

// A bool falls to the last branch and gives "true" or "false", which ValueOf reads back.
template <PlainField Type>
std::string TextOf(const Type& value) {
    if constexpr (std::is_enum_v<Type>) {
        return std::string(NameOf(value));
    } else if constexpr (std::is_same_v<Type, DateTime>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<Type, float>) {
        return ToText(value);
    } else {
        return fmt::format("{}", value);
    }
}

// An empty result means that the text does not fit the type, and Set turns it into a failure.
template <PlainField Type>
std::optional<Type> ValueOf(const std::string& text) {
    if constexpr (std::is_enum_v<Type>) {
        // An enum may be given by number or by name: a number is first turned into its name, so
        // both end in the same lookup.
        const std::optional<int> number = ParseInt(text);
        return EnumNamed<Type>(number ? NameOf(static_cast<Type>(*number)) : text);
    } else if constexpr (std::is_same_v<Type, bool>) {
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
        return std::nullopt;
    } else if constexpr (std::is_same_v<Type, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<Type, float>) {
        return ParseNumber(text);
    } else if constexpr (std::is_same_v<Type, DateTime>) {
        return DateTime::Parse(text);
    } else {
        return text;
    }
}

// Calls `use` with the plain field of that name, to read or to change; false if there is none.
template <class Record, class Use>
bool WithField(Record& player, std::string_view name, Use use) {
    bool found = false;
    const auto visit = [&]<class Field>(std::string_view fieldName, Field&& field) {
        // Decided at compile time, so `use` is not instantiated for records and lists, which
        // TextOf and ValueOf do not accept.
        if constexpr (PlainField<std::remove_cvref_t<Field>>) {
            if (fieldName != name) return;
            found = true;
            use(field);
        }
    };
    // Reading needs no right; only a record that can be changed is visited with one.
    if constexpr (std::is_const_v<Record>) {
        ForEachSavedField(player, visit);
    } else {
        ForEachSavedField(player, visit, Playtest::SetUpRight());
    }
    return found;
}

// Asks a default record, so a name can be checked before any data is loaded.
bool IsPlainField(std::string_view name) {
    const PlayerModel any;
    return WithField(any, name, [](const auto&) {});
}

// Runs no frame if the data is there already. The instance is looked up anew at each check, as it
// may not exist at first.
DataManager& LoadedData(Playtest& playtest) {
    const auto isLoaded = [] {
        const DataManager* data = DataManager::Instance();
        return data && data->dataLoaded;
    };
    if (!playtest.WaitUntil(isLoaded, LoadTimeout)) throw PlaytestFailure{"the data did not load"};
    return TheData();
}

void Set(Playtest& playtest, const std::string& name, const std::string& text) {
    if (!IsPlainField(name)) throw PlaytestFailure{name + " is not a plain field of the player record"};
    DataManager& data = LoadedData(playtest);
    data.SaveTutorialStatus();
    WithField(data.player, name, [&]<class Type>(Type& field) {
        const std::optional<Type> value = ValueOf<Type>(text);
        // Thrown before the assignment, so a text that does not parse leaves the field as it was.
        if (!value) throw PlaytestFailure{fmt::format("{} cannot be {}", name, text)};
        field = *value;
    });
    data.UpdateBoolSaveListFromSaveData();

    // What the load would have derived from the field.
    if (name == "currentLevel") data.SetCurrentMissionIndex(data.player.currentLevel);
    if (name == "currentLevelEvent") data.FollowEventLadder();
    if (name == "CurrentCarIndex") data.SetCurrentCar(data.carData.GetCar(data.currentCarIndex()));
}

// An empty result for an unknown name lets the playtest ask its next value source.
std::optional<std::string> Get(Playtest& playtest, const std::string& name) {
    if (!IsPlainField(name)) return std::nullopt;
    DataManager& data = LoadedData(playtest);
    data.SaveTutorialStatus();
    std::string text;
    WithField(std::as_const(data.player), name, [&](const auto& field) { text = TextOf(field); });
    return text;
}

}  // namespace

void AddPlayerCommands(Playtest& playtest) {
    // The value is the rest of the line, so it may hold blanks: `set NAME "A B"` stores A B.
    playtest.AddCommand("set NAME VALUE...", [&](const Arguments& args) { Set(playtest, args.Word(0), args.Rest(1)); });
    // On the disk when the command ends, as a script that looks at the data folder next expects: tried at once, even
    // where an earlier copy failed and waits for its turn to be tried again.
    playtest.AddCommand("save", [&](const Arguments&) {
        LoadedData(playtest).Save();
        FileWriter::RetryNow();
        FileWriter::AwaitAll(Playtest::DiskPatience);
    });
    playtest.AddValues([&](const std::string& name) { return Get(playtest, name); });
}

}  // namespace nm
