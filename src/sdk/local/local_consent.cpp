/*
 * Plays the part of a consent service and keeps the player's answer in a text file. UpdateConsent
 * settles whether the player must be asked, LoadAndShowFormIfRequired opens the form only if so,
 * and ShowPrivacyOptionsForm tries to open it whatever the status. The status is derived from two
 * optionals, required and accepted, so a first form on demand needs a successful update before it.
 */
#include "sdk/local/local_consent.h"

#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "sdk/local/screens/consent_form.h"

namespace nm {
namespace {

constexpr std::string_view Accepted = "accepted";
constexpr std::string_view Declined = "declined";

}  // namespace

LocalConsent::LocalConsent(const ServiceSettings& settings)
    : LocalProvider(settings), path(Application::DataPath("consent.txt")) {
    constexpr std::size_t LongestAnswer = 64;
    std::error_code error;
    const std::string stored{Trim(Files::Read(path, error, LongestAnswer).value_or(""))};
    if (error && error != std::errc::no_such_file_or_directory) Log::Warning("Ignoring {}: {}", path, error.message());
    // Any other text leaves accepted empty, as if no answer had been given.
    if (stored == Accepted || stored == Declined) accepted = stored == Accepted;
}

ConsentStatus LocalConsent::status() const {
    // An answer outranks required, so a stored one gives Obtained even before UpdateConsent.
    if (accepted.has_value()) return ConsentStatus::Obtained;
    if (!required.has_value()) return ConsentStatus::Unknown;
    return *required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsent::UpdateConsent(const Referable& owner, const ConsentRequest& request, Callback onDone) {
    // Worked out now, since request is a reference that may be gone when the answer runs. Debug
    // settings, when given, take the place of settings.consentRequired.
    const bool mustAsk =
        request.debug ? request.debug->debugGeography == DebugGeography::EEA : settings.consentRequired;
    Answer(owner, [this, mustAsk, onDone] {
        // A failed update leaves required as it was.
        if (FailsOnline(ServiceFailure::ConsentUpdate)) return onDone("The consent service cannot be reached");
        required = mustAsk;
        onDone(std::nullopt);
    });
}

void LocalConsent::LoadAndShowFormIfRequired(const Referable& owner, Callback onDone) {
    // Unknown also counts as nothing to show, and onDone then gets no error.
    if (status() == ConsentStatus::Required) return ShowPrivacyOptionsForm(owner, std::move(onDone));
    Answer(owner, [onDone] { onDone(std::nullopt); });
}

void LocalConsent::ShowPrivacyOptionsForm(const Referable& owner, Callback onDone) {
    const auto onPressed = [this](bool answer) { Store(answer); };
    // Only this callback sets accepted, so the status does not change when onPressed stores the
    // answer. The form can outlive its caller, hence the Ref: the answer counts even when nobody
    // is left to be told.
    const auto onClosed = [this, caller = Ref<const Referable>{owner}, onDone](bool answer) {
        accepted = answer;
        if (caller) onDone(std::nullopt);
    };
    Answer(owner, [this, onPressed, onClosed, onDone] {
        // On the top layer: the start-up goes on under a form that is left open.
        const bool opened = !Fails(ServiceFailure::ConsentForm) &&
                            ProviderScreen::Open<ConsentForm>(UiLayer::FullScreenAds, onPressed, onClosed);
        if (!opened) onDone("The consent form cannot be shown");
    });
}

void LocalConsent::Store(bool answer) {
    // The callback has its own copy of path, so its message does not depend on this object.
    FileWriter::Write(path, std::string{answer ? Accepted : Declined}, *this, [path = path](std::error_code error) {
        if (error) Log::Warning("Cannot write {}: {}", path, error.message());
    });
}

// Memory is cleared at once, so the status is Unknown until the next successful UpdateConsent or
// answer, whatever becomes of the file.
void LocalConsent::Reset() {
    required.reset();
    accepted.reset();
    FileWriter::Remove(path, *this, [path = path](std::error_code error) {
        if (error) Log::Warning("Cannot remove {}: {}", path, error.message());
    });
}

}  // namespace nm
