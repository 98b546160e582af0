#pragma once

#include "engine/core/event.h"

#include <exception>
#include <map>

namespace quayvale::inline framework {

enum class ConditionStatus { Waiting, Resolved, Failed };

/// Waits for several things that finish in their own time. A source is any address that stands for one of them.
/// An empty resolver is neither waiting nor complete.
class ConditionResolver {
public:
    using Source = const void*;

    /// Throws for a source that is already there.
    void AddWaiting(Source source);
    void ResolveFor(Source source);
    void FailFor(Source source, std::exception_ptr error);

    int TotalCount() const { return static_cast<int>(_statuses.size()); }
    /// Failed sources count too.
    int ResolvedCount() const { return TotalCount() - Count(ConditionStatus::Waiting); }
    bool IsEmpty() const { return _statuses.empty(); }
    bool IsAnyResolved() const { return Count(ConditionStatus::Resolved) > 0; }
    bool IsResolved() const { return !IsEmpty() && Count(ConditionStatus::Resolved) == TotalCount(); }
    bool IsWaiting() const { return Count(ConditionStatus::Waiting) > 0; }
    bool IsComplete() const { return !IsEmpty() && !IsWaiting(); }
    bool IsFailed() const { return IsComplete() && Count(ConditionStatus::Failed) > 0; }
    /// The error of the source that failed first, if any did.
    std::exception_ptr GetFirstException() const { return _firstException; }

    /// Raised whenever a source resolves or fails.
    Event<> ConditionResolved;

private:
    int Count(ConditionStatus status) const;

    std::map<Source, ConditionStatus> _statuses;
    Source _firstFailedSource = nullptr;
    std::exception_ptr _firstException;
};

/// A resolver whose sources each bring a result, which can be read once `ResolveFor` has returned.
template <class T>
class ResultResolver final : public ConditionResolver {
public:
    void ResolveFor(Source source, T value) {
        ConditionResolver::ResolveFor(source);
        _data.insert_or_assign(source, std::move(value));
    }

    const T& GetResultFor(Source source) const { return _data.at(source); }

private:
    std::map<Source, T> _data;
};

} // namespace quayvale::inline framework
