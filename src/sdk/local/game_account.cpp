/*
 * Loads, changes and writes the local player's achievements and best scores. Load reads the JSON
 * through a Reader that skips entries it cannot read and remembers the first problem; if there was
 * one, the file is renamed before the account is returned. AddScore keeps the list sorted for
 * loaded and new scores alike, and ToJson writes the layout that Reader reads.
 */
#include "sdk/local/game_account.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace nm {
namespace {

DateTime ReadTime(const Json& json) {
    const auto time = DateTime::Parse(json.As<std::string>());
    if (!time) json.Fail("expected a date");
    return *time;
}

int64_t ReadPoints(const Json& json) {
    constexpr double Largest = 9e18;
    const double points = json.As<double>();
    // 9e18 lies below the int64_t maximum of about 9.22e18, so the cast cannot overflow. A
    // fraction is cut off: 12.7 gives 12.
    if (std::abs(points) > Largest) json.Fail("out of range");
    return static_cast<int64_t>(points);
}

// Keeps what reads, and tells the first problem with what does not.
class Reader {
public:
    // The outer Attempt guards a section and the inner one a single entry, so a bad date costs one
    // entry, and unreadable scores still leave the achievements. The account is moved out at the
    // end, so a Reader serves one call.
    GameAccount Read(const Json& json) {
        Attempt([&] {
            // A plain pair, not a structured binding, so that the lambda may capture it with every compiler.
            for (const auto& achievement : json["achievements"].Members())
                Attempt([&] { ReadAchievement(achievement.first, achievement.second); });
        });
        Attempt([&] {
            for (const Json& score : json["scores"].Items())
                Attempt([&] { account.AddScore({ReadPoints(score["points"]), ReadTime(score["time"])}); });
        });
        return std::move(account);
    }

    std::optional<std::string> problem;

private:
    template <class Read>
    void Attempt(const Read& read) {
        try {
            read();
        } catch (const AssetError& error) {
            if (!problem) problem = error.what();
        }
    }

    void ReadAchievement(const std::string& name, const Json& time) {
        const auto id = EnumNamed<AchievementNames>(name);
        if (!id) time.Fail("is not an achievement");
        // The right side is evaluated first, so a bad date throws before the map gets an entry.
        account.unlocked[*id] = ReadTime(time);
    }

    GameAccount account;
};

}  // namespace

std::optional<DateTime> GameAccount::UnlockTimeOf(AchievementNames achievement) const {
    const auto found = unlocked.find(achievement);
    return found == unlocked.end() ? std::nullopt : std::optional{found->second};
}

// The list is in descending order, hence std::greater. With 50, 30 and 10 stored, another 30 is
// dropped and the stored time stays, while 40 goes in before 30. An eleventh score pushes out the
// lowest, which may be the new one.
void GameAccount::AddScore(Score score) {
    const auto place = std::ranges::lower_bound(scores, score.points, std::greater{}, &Score::points);
    if (place != scores.end() && place->points == score.points) return;
    scores.insert(place, score);
    if (scores.size() > MaxScores) scores.pop_back();
}

GameAccount GameAccount::Load(const std::string& path) {
    Reader reader;
    GameAccount account;
    try {
        const std::optional<Json> stored = Json::ReadOutside(path);
        if (!stored) return {};
        account = reader.Read(*stored);
    } catch (const AssetError& error) {
        reader.problem = error.what();
    }
    if (!reader.problem) return account;

    const std::string aside = Files::NameBeside(path, "damaged");
    const std::error_code error = Files::Rename(path, aside);
    Log::Warning("{}; the account keeps what reads, and the file {}", *reader.problem,
                 error ? "cannot be set aside: " + error.message() : "is set aside as " + aside);
    // Stays false when the rename failed, because the damaged file is then still at path.
    account.fromDamagedFile = !error;
    return account;
}

std::string GameAccount::ToJson() const {
    nlohmann::json json{{"achievements", nlohmann::json::object()}, {"scores", nlohmann::json::array()}};
    for (const auto& [id, time] : unlocked) json["achievements"][std::string{NameOf(id)}] = time.ToString();
    for (const Score& score : scores) {
        json["scores"].push_back({{"points", score.points}, {"time", score.time.ToString()}});
    }
    return json.dump(2);
}

}  // namespace nm
