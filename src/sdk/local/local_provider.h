#pragma once

#include "engine/scene/component.h"
#include "sdk/service_settings.h"

namespace nm {

// What the local providers share: like a real service they answer later, and may fail.
class LocalProvider : public Component {
protected:
    explicit LocalProvider(const ServiceSettings& settings) : settings(settings) {}

    bool Fails(ServiceFailure failure) const { return settings.failures.contains(failure); }
    // The same for what a real service could not do without the network.
    bool FailsOnline(ServiceFailure failure) const;

    // Runs the answer in a later frame, unless its owner is gone by then. The wait goes on while the game is stopped.
    void Answer(const Referable& owner, Action answer) { AnswerAfter(settings.latency, owner, std::move(answer)); }
    void AnswerAfter(float seconds, const Referable& owner, Action answer);

    const ServiceSettings& settings;

private:
    Sequence Deliver(float seconds, Ref<const Referable> owner, Action answer);
};

}  // namespace nm
