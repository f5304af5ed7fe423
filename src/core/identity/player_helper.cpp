/*
 * Turns the device's language into a country code, and keeps that country's flag as the one
 * current sprite. A load first tries the PNG cached under the code, and hands over to the download
 * if that cannot be decoded. The download shows the picture before it queues the write to the same
 * cache path, where a later load looks first. A failed download empties the sprite and logs the
 * reason, so the outcome shows in the sprite and not in a result.
 */
#include "core/identity/player_helper.h"

#include "engine/base/assets.h"
#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/web_request.h"

namespace nm::PlayerHelper {
namespace {

constexpr float DownloadTimeout = 10;  // seconds
constexpr size_t LargestFlagBytes = 256 * 1024;

// Searched from the top, and the first match wins. Languages may share a country: "nb", "nn" and
// "no" all give "NO".
constexpr std::pair<std::string_view, std::string_view> COUNTRY_CODES[] = {
    {"af", "ZA"}, {"ar", "SA"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "ES"}, {"cs", "CZ"}, {"da", "DK"}, {"de", "DE"},
    {"el", "GR"}, {"en", "US"}, {"es", "ES"}, {"et", "EE"}, {"eu", "US"}, {"fi", "FI"}, {"fo", "FO"}, {"fr", "FR"},
    {"he", "IL"}, {"hr", "HR"}, {"hu", "HU"}, {"id", "ID"}, {"is", "IS"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KR"},
    {"lt", "LT"}, {"lv", "LV"}, {"nb", "NO"}, {"nl", "BE"}, {"nn", "NO"}, {"no", "NO"}, {"pl", "PL"}, {"pt", "PT"},
    {"ro", "RO"}, {"ru", "RU"}, {"sk", "SK"}, {"sl", "SI"}, {"sr", "RS"}, {"sv", "SE"}, {"th", "TH"}, {"tr", "TR"},
    {"uk", "UA"}, {"vi", "VN"}, {"zh", "CN"},
};

Sprite currentFlag;
struct FlagWrites : Referable {};
FlagWrites flagWrites;  // the owner of the flags' writes, which outlives them all

// Lives in the sequence, so that a request whose sequence was stopped answers to nobody.
struct PendingRequest : Referable {
    std::optional<Web::Response> response;
};

// Gives nothing unless the code is two ASCII letters, in either case, and the joined name passes
// StaysInside. "NO" in the folder "flags" makes "flags/NO.png"; "NOR" and "N/" are refused.
std::optional<std::string> CachePath(const std::string& folder, const std::string& countryCode) {
    const bool isCode = countryCode.size() == 2 &&
                        std::ranges::all_of(ToLower(countryCode), [](char c) { return c >= 'a' && c <= 'z'; });
    const std::string name = fmt::format("{}/{}.png", folder, countryCode);
    if (!isCode || !Files::StaysInside(name)) return std::nullopt;
    return Application::DataPath(name);
}

void FailDownload(std::string_view reason) {
    currentFlag = {};
    Log::Error("Failed to download flag: {}", reason);
}

}  // namespace

const std::vector<std::string>& ShippedCountries() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> names = Assets::List("icons/flags");
        // Cuts at the first dot, so "no.png" becomes "no". Each name must have a dot, since erase
        // throws when find gives npos.
        for (std::string& name : names) name.erase(name.find('.'));
        return names;
    }();
    return codes;
}

Sprite ShippedFlag(const std::string& countryCode) {
    return Sprite::Svg("flags/" + countryCode);
}

const Sprite& playerFlag() {
    return currentFlag;
}

std::string ToCountryCode(std::string_view language) {
    for (const auto& [known, country] : COUNTRY_CODES) {
        if (known == language) return std::string{country};
    }
    return "US";
}

// The strings come by value because the sequence runs on after the call has returned, when a
// reference could dangle.
Sequence DoLoadPlayerFlag(std::string flagsFolderPath, std::string address) {
    const std::string code = ToCountryCode(Device::language());
    const auto path = CachePath(flagsFolderPath, code);
    const auto cached = Bitmap::DecodePng(path ? Files::Read(*path).value_or("") : "");
    if (cached) {
        currentFlag = std::make_shared<Texture>(*cached);
        co_await NextFrame();
    } else {
        co_await DownloadAndSaveFlag(code, flagsFolderPath, address);
    }
}

Sequence DownloadAndSaveFlag(std::string countryCode, std::string flagsFolderPath, std::string address) {
    const auto path = CachePath(flagsFolderPath, countryCode);
    if (!path) co_return FailDownload("the country code or the folder is not allowed");

    PendingRequest pending;
    Web::Get(pending,
             {fmt::format("{}/{}/flat/64.png", address, ToUpper(countryCode)), DownloadTimeout, LargestFlagBytes},
             [&pending](const Web::Response& response) { pending.response = response; });
    while (!pending.response) co_await NextFrame();
    if (!pending.response->ok()) co_return FailDownload(pending.response->error);

    const auto picture = Bitmap::DecodePng(pending.response->body);
    if (!picture) co_return FailDownload("the answer is not a picture");
    currentFlag = std::make_shared<Texture>(*picture);
    // The flag is already set by now, so a failed write loses only the cached copy and rates a
    // warning. The callback holds its own copy of the path, since this sequence may have ended
    // before the write does.
    FileWriter::Write(*path, picture->EncodePng(), flagWrites, [path = *path](std::error_code error) {
        if (error) Log::Warning("Cannot keep the flag in {}: {}", path, error.message());
    });
}

}  // namespace nm::PlayerHelper
