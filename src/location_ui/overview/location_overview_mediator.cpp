/*
 * Fills the context of the location overview menu and asks for the menu. On the open signal, the
 * tallies of every segment are merged into one context that lives as long as the mediator.
 * Progress is then summed upwards from entries to segments, groups and the whole location, and
 * last the menu is requested. Switching location empties the groups.
 */
#include "location_ui/location_ui_compositions.h"
#include "location_ui/overview/overview_contexts.h"
#include "location_ui/overview/overview_signals.h"
#include "location_ui/overview/segment_tallies.h"
#include "playfield/segments/segment.h"
#include "playfield/segments/segment_controller.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "state/model/enumerations.h"

namespace quayvale::location_ui {

namespace {

using state::SegmentType;

struct Amounts {
    void Add(int moreCurrent, int moreTotal) {
        current += moreCurrent;
        total += moreTotal;
    }

    // The cast comes before the division, or 3 of 4 would give 0 instead of 0.75. A total of 0
    // gives 0, and 5 of 4 is capped at 1.
    double Progress() const { return total > 0 ? std::min(static_cast<double>(current) / total, 1.0) : 0; }

    int current = 0;
    int total = 0;
};

SegmentType NextInLine(SegmentType type) {
    switch (type) {
    case SegmentType::Trucks:
    case SegmentType::Harbor: return SegmentType::LogisticsCentre;
    case SegmentType::LogisticsCentre: return SegmentType::Trains;
    default: return SegmentType::None;
    }
}

/// The entry whose `key` has this value. If there is none, it is added at the end.
template <class Entry>
Entry& FindOrAdd(Collection<std::shared_ptr<Entry>>& entries, Property<int> Entry::*key, int value) {
    for (const std::shared_ptr<Entry>& entry : entries) {
        if ((*entry.*key)() == value) {
            return *entry;
        }
    }
    // The key is set before the entry joins the collection, so it is never listed under a default
    // key. The returned reference stays valid when the collection grows, since the entry has its
    // own allocation.
    const auto added = std::make_shared<Entry>();
    *added.*key = value;
    entries.Add(added);
    return *added;
}

// Hands back the raw sums, not the ratio, so that larger segments weigh more further up: 1 of 2
// and 0 of 8 make 1 of 10, which is 0.1, not the average of 0.25.
Amounts RefreshProgress(SegmentProgressOverviewContext& segment) {
    Amounts sum;
    for (const auto& entry : segment.Entries) {
        sum.Add(entry->CurrentAmount, entry->TotalAmount);
    }
    segment.SegmentProgress = sum.Progress();
    return sum;
}

void RefreshProgress(LocationOverviewContext& location) {
    Amounts locationSum;
    for (const auto& group : location.Groups) {
        Amounts groupSum;
        for (const auto& segment : group->Segments) {
            const Amounts segmentSum = RefreshProgress(*segment);
            groupSum.Add(segmentSum.current, segmentSum.total);
        }
        group->GroupProgress = groupSum.Progress();
        locationSum.Add(groupSum.current, groupSum.total);
    }
    location.TotalProgress = locationSum.Progress();
}

/// Sums up how far the player has built the location out. Locked segments count too, and so lower the progress.
class LocationOverviewMediator final : public Injectable {
public:
    void PostConstruct() override {
        _openMenu->AddListener(this, &LocationOverviewMediator::Open);
        // Records are found by kind and index alone, so without this the next location would be
        // merged into the segments of the last one.
        _switchToLocation->AddListener(this, [this] { _context->Groups.Clear(); });
        _context->OnClose.Subscribe(this, [this] { _closeMenu->Dispatch(_context); });
    }

private:
    void Open() {
        for (const playfield::ISegment* segment : _segments->Segments()) {
            Merge(*segment);
        }
        RefreshProgress(*_context);
        _createMenu->Dispatch(shell::MakeMenu<shell::DefaultMenuMV>(_context, "MenuPrefabs/LocationOverviewMenuMV"));
    }

    // Amounts are overwritten, not added, so opening the menu again counts nothing twice.
    void Merge(const playfield::ISegment& segment) {
        const std::vector<Tally> tallies = TalliesOf(segment);
        if (tallies.empty()) {
            return;
        }
        GroupOverviewContext& group =
            FindOrAdd(_context->Groups, &GroupOverviewContext::TypeID, ToID(segment.SegmentType()));
        // True only for a group just added, since each gets its first segment further down in the
        // same call. The group is already in the list, so the first one gets 1.
        if (group.Segments.IsEmpty()) {
            group.NextTypeID = ToID(NextInLine(segment.SegmentType()));
            group.SortIndex = _context->Groups.Count();
        }
        auto& shown = FindOrAdd(group.Segments, &SegmentProgressOverviewContext::Index, segment.Index());
        shown.TypeID = group.TypeID();
        shown.IsUnlocked = !segment.IsLocked();
        for (const Tally& tally : tallies) {
            auto& entry =
                FindOrAdd(shown.Entries, &SegmentProgressOverviewEntryContext::ObjectTypeID, ToID(tally.kind));
            entry.CurrentAmount = tally.current;
            entry.TotalAmount = tally.total;
        }
    }

    Inject<playfield::ISegmentController> _segments{this};
    Inject<OpenLocationOverviewMenuSignal> _openMenu{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::SwitchToLocationContextSignal> _switchToLocation{this};
    std::shared_ptr<LocationOverviewContext> _context = std::make_shared<LocationOverviewContext>();
};

} // namespace

// The mediator acts only on signals, so it has to exist before the first one is sent.
void BindLocationOverviewMediator(IInjectionBinder& binder) {
    binder.Bind<LocationOverviewMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
