/*
 * Settles promises and passes the outcome down chains of followers. Attach either queues a
 * follower or, on a settled promise, notifies it at once. Settle records the outcome and notifies
 * the queue; Notify runs the matching handler and settles the follower's own result, which repeats
 * the process one link further on. Copies of a promise share one Outcome, so these const methods
 * change state that all copies see.
 */
#include "framework/mvc/promise.h"

#include <fmt/format.h>

#include <atomic>

namespace quayvale::inline framework {

namespace {

int NextId() {
    // Atomic, so promises created on different threads get distinct ids. The first id is 1.
    static std::atomic<int> lastId = 0;
    return ++lastId;
}

} // namespace

// Copying a follower copies its handlers but shares the result promise, so a queued copy settles
// the very promise that Attach returned.
struct Promise::Follower {
    std::function<void()> onResolved{};
    std::function<void(const std::exception&)> onRejected{};
    std::function<void(float)> onProgress{};
    Promise result{};
};

struct Promise::Outcome {
    int id = NextId();
    std::string name;
    PromiseState state = PromiseState::Pending;
    std::exception_ptr error;
    std::vector<Follower> followers;
};

Promise::Promise() : _outcome(std::make_shared<Outcome>()) {}

int Promise::Id() const {
    return _outcome->id;
}

const std::string& Promise::Name() const {
    return _outcome->name;
}

Promise& Promise::WithName(std::string name) {
    _outcome->name = std::move(name);
    return *this;
}

PromiseState Promise::CurState() const {
    return _outcome->state;
}

void Promise::Resolve() const {
    RequirePending("resolve", "be resolved");
    Settle(PromiseState::Resolved, nullptr);
}

void Promise::Reject(std::exception_ptr error) const {
    RequirePending("reject", "be rejected");
    Settle(PromiseState::Rejected, std::move(error));
}

void Promise::ReportProgress(float fraction) const {
    RequirePending("report progress on", "report progress");
    // Works on a copy because a handler may attach further followers or settle this promise, which
    // changes the list.
    for (const Follower& follower : std::vector(_outcome->followers)) {
        // A follower's result can be settled ahead of this promise, by whoever holds it or by an
        // earlier progress handler that threw. Reporting on it would throw.
        if (follower.result.CurState() != PromiseState::Pending) {
            continue;
        }
        try {
            if (follower.onProgress) {
                follower.onProgress(fraction);
            }
            follower.result.ReportProgress(fraction);
        } catch (const std::exception&) {
            // A throwing handler rejects its own follower; this promise stays as it is and the
            // other followers still hear the progress.
            follower.result.Settle(PromiseState::Rejected, std::current_exception());
        }
    }
}

Promise Promise::Then(std::function<void()> onResolved) const {
    return Attach({.onResolved = std::move(onResolved)});
}

Promise Promise::Catch(std::function<void(const std::exception&)> onRejected) const {
    // With nothing to catch, the caller gets this same promise back, id included, instead of a new
    // follower.
    return CurState() == PromiseState::Resolved ? *this : Attach({.onRejected = std::move(onRejected)});
}

Promise Promise::Progress(std::function<void(float)> onProgress) const {
    // On a promise that is already settled the handler is not called, and the result just takes
    // over the outcome.
    return Attach({.onProgress = std::move(onProgress)});
}

Promise Promise::Attach(Follower follower) const {
    follower.result.WithName(Name());
    if (CurState() == PromiseState::Pending) {
        _outcome->followers.push_back(follower);
    } else {
        Notify(follower);
    }
    return follower.result;
}

void Promise::RequirePending(std::string_view attempt, std::string_view rule) const {
    if (CurState() != PromiseState::Pending) {
        throw PromiseStateException(fmt::format("Attempt to {} a promise that is already in state: {}, a promise can "
                                                "only {} when it is still in state: Pending",
                                                attempt, EnumName(CurState()), rule));
    }
}

void Promise::Settle(PromiseState state, std::exception_ptr error) const {
    // Returns quietly where the public methods throw, because a follower's result may already have
    // been settled by someone else.
    if (CurState() != PromiseState::Pending) {
        return;
    }
    // A handler may destroy the object that this was called on.
    const Promise self = *this;
    // The state is set before any handler runs, so a follower attached from inside a handler is
    // notified at once instead of joining a list that has been emptied.
    _outcome->state = state;
    _outcome->error = std::move(error);
    for (const Follower& follower : std::exchange(_outcome->followers, {})) {
        self.Notify(follower);
    }
}

void Promise::Notify(const Follower& follower) const {
    std::exception_ptr error = _outcome->error;
    try {
        if (!error && follower.onResolved) {
            follower.onResolved();
        } else if (error && follower.onRejected) {
            try {
                // The error is cleared before the rethrow, so a handler that returns normally
                // leaves none and the result resolves.
                std::rethrow_exception(std::exchange(error, nullptr));
            } catch (const std::exception& caught) {
                follower.onRejected(caught);
            }
        }
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    // Without a matching handler the outcome passes through unchanged. If p is rejected in
    // p.Then(f).Catch(g).Then(h), f is skipped, g gets the error, and h runs because g's result
    // resolved.
    follower.result.Settle(error ? PromiseState::Rejected : PromiseState::Resolved, error);
}

} // namespace quayvale::inline framework
