/*
 * Collects actions under a mutex and runs them in the order posted when RunPending is called.
 */
#include "engine/base/dispatch.h"

#include <mutex>
#include <utility>
#include <vector>

namespace nm::Dispatch {
namespace {

struct Job {
    Ref<const Referable> owner;
    Action action;
};

std::mutex mutex;
std::vector<Job> pending;

std::vector<Job> TakePending() {
    const std::lock_guard lock{mutex};
    return std::exchange(pending, {});
}

}  // namespace

void Post(Ref<const Referable> owner, Action action) {
    const std::lock_guard lock{mutex};
    pending.push_back({owner, std::move(action)});
}

void RunPending() {
    // The batch is taken out first and runs without the lock, so an action may post another, which
    // waits for the next call.
    for (const Job& job : TakePending()) {
        if (job.owner && job.action) job.action();
    }
}

void Clear() {
    TakePending();
}

}  // namespace nm::Dispatch
