#pragma once

#include "engine/core/enum.h"

#include <exception>
#include <functional>
#include <memory>

namespace quayvale::inline framework {

BOOST_DEFINE_ENUM_CLASS(PromiseState, Pending, Rejected, Resolved)

class PromiseStateException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The outcome of work that ends later. Copies stand for the same outcome, which is settled once.
/// Handlers run inside the call that settles it, so a worker hands that call to the main thread.
class Promise {
public:
    Promise();

    int Id() const;
    const std::string& Name() const;
    Promise& WithName(std::string name);
    PromiseState CurState() const;

    /// These three throw `PromiseStateException` once the promise is settled.
    void Resolve() const;
    void Reject(std::exception_ptr error) const;
    void ReportProgress(float fraction) const;

    /// Each runs at once if the promise is already settled that way. Its answer follows this promise, except that a
    /// caught error resolves it and a handler that throws rejects it.
    Promise Then(std::function<void()> onResolved) const;
    Promise Catch(std::function<void(const std::exception&)> onRejected) const;
    Promise Progress(std::function<void(float)> onProgress) const;

private:
    struct Follower;
    struct Outcome;

    Promise Attach(Follower follower) const;
    void RequirePending(std::string_view attempt, std::string_view rule) const;
    void Settle(PromiseState state, std::exception_ptr error) const;
    void Notify(const Follower& follower) const;

    std::shared_ptr<Outcome> _outcome;
};

/// A promise that is resolved with a value.
template <class T>
class ValuePromise final : private Promise {
public:
    using Promise::Catch;
    using Promise::CurState;
    using Promise::Id;
    using Promise::Reject;

    void Resolve(T value) const {
        if (CurState() == PromiseState::Pending) {
            *_value = std::move(value);
        }
        Promise::Resolve();
    }

    Promise Then(std::function<void(const T&)> onResolved) const {
        return Promise::Then([value = _value, onResolved] { onResolved(*value); });
    }

private:
    std::shared_ptr<T> _value = std::make_shared<T>();
};

} // namespace quayvale::inline framework
