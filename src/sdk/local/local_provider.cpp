/*
 * Delivers answers through a coroutine that waits first and then checks that the owner still
 * exists.
 */
#include "sdk/local/local_provider.h"

#include "engine/platform/application.h"

namespace nm {

bool LocalProvider::FailsOnline(ServiceFailure failure) const {
    return !Application::reachable() || Fails(failure);
}

void LocalProvider::AnswerAfter(float seconds, const Referable& owner, Action answer) {
    StartSequence(Deliver(seconds, owner, std::move(answer)));
}

Sequence LocalProvider::Deliver(float seconds, Ref<const Referable> owner, Action answer) {
    // Even without latency it waits a frame, so an answer never runs inside the call that asked
    // for it.
    co_await (seconds > 0 ? WaitRealSeconds(seconds) : NextFrame());
    if (owner) Call(answer);
}

}  // namespace nm
