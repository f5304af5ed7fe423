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
    if (std::abs(points) > Largest) json.Fail("out of range");
    return static_cast<int64_t>(points);
}

GameAccount Read(const Json& json) {
    GameAccount account;
    for (const auto& [name, time] : json["achievements"].Members()) {
        if (const auto id = EnumNamed<AchievementNames>(name)) account.unlocked[*id] = ReadTime(time);
    }
    for (const Json& score : json["scores"].Items()) {
        account.AddScore({ReadPoints(score["points"]), ReadTime(score["time"])});
    }
    return account;
}

}  // namespace

std::optional<DateTime> GameAccount::UnlockTimeOf(AchievementNames achievement) const {
    const auto found = unlocked.find(achievement);
    return found == unlocked.end() ? std::nullopt : std::optional{found->second};
}

void GameAccount::AddScore(Score score) {
    const auto place = std::ranges::lower_bound(scores, score.points, std::greater{}, &Score::points);
    if (place != scores.end() && place->points == score.points) return;
    scores.insert(place, score);
    if (scores.size() > MaxScores) scores.pop_back();
}

GameAccount GameAccount::Load(const std::string& path) {
    try {
        const std::optional<Json> stored = Json::ReadOutside(path);
        return stored ? Read(*stored) : GameAccount{};
    } catch (const AssetError& error) {
        Log::Warning("Starting a new account: {}", error.what());
        Files::Rename(path, path + ".damaged");
        return {};
    }
}

bool GameAccount::Save(const std::string& path) const {
    nlohmann::json json{{"achievements", nlohmann::json::object()}, {"scores", nlohmann::json::array()}};
    for (const auto& [id, time] : unlocked) json["achievements"][std::string{NameOf(id)}] = time.ToString();
    for (const Score& score : scores) {
        json["scores"].push_back({{"points", score.points}, {"time", score.time.ToString()}});
    }
    const std::error_code error = Files::WriteAtomically(path, json.dump(2));
    if (error) Log::Warning("Cannot write {}: {}", path, error.message());
    return !error;
}

}  // namespace nm
