/*
 * Keeps one status per source address and raises the event after writing it, so listeners already
 * see the new counts.
 */
#include "framework/common/condition_resolver.h"

namespace quayvale::inline framework {

void ConditionResolver::AddWaiting(Source source) {
    if (!_statuses.emplace(source, ConditionStatus::Waiting).second) {
        throw std::invalid_argument("Source object already added.");
    }
}

void ConditionResolver::ResolveFor(Source source) {
    // Indexing inserts, so a source that was never announced through `AddWaiting` is accepted
    // here.
    _statuses[source] = ConditionStatus::Resolved;
    ConditionResolved.Raise();
}

void ConditionResolver::FailFor(Source source, std::exception_ptr error) {
    _statuses[source] = ConditionStatus::Failed;
    // Another source's later failure keeps the stored error, while a repeated failure of the first
    // source replaces it.
    if (!_firstException || source == _firstFailedSource) {
        _firstFailedSource = source;
        _firstException = std::move(error);
    }
    ConditionResolved.Raise();
}

int ConditionResolver::Count(ConditionStatus status) const {
    return static_cast<int>(std::ranges::count(_statuses | std::views::values, status));
}

} // namespace quayvale::inline framework
