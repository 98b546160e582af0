#include "shell/gui/view_registry.h"

#include "engine/core/gap_sweep.h"
#include "engine/core/log.h"
#include "shell/gui/gui_compositions.h"

#include <algorithm>
#include <unordered_map>

namespace quayvale::shell {
namespace {

class ViewRegistry final : public IViewRegistry {
    const std::vector<RegisteredView>* FindList(TypeId key) const override {
        const auto found = _lists.find(key);
        return found != _lists.end() ? &found->second.views : nullptr;
    }

    const std::vector<RegisteredView>* RequireList(TypeId key) const override {
        const std::vector<RegisteredView>* list = FindList(key);
        if (list == nullptr) {
            Log::Warning("ViewRegistry: Unable to provide View enumerator of {} type. Type haven't been registered.",
                         key->name);
        }
        return list;
    }

    // Each entry is numbered in the order it came, and the list stays in that order, so an entry is found from its
    // number by halving. Each view's first entry that lives is known by the view's address.
    void Add(TypeId key, RegisteredView view) override {
        List& list = _lists[key];
        view.order = ++list.lastOrder;
        if (const auto listed = list.firsts.find(view.view); listed == list.firsts.end()) {
            list.Remember(view.view, view.order);
        } else if (IsListedAt(list, IndexOf(list, listed->second), view.view)) {
            list.listedTwice = true;
        } else {
            listed->second = view.order;
        }
        list.views.push_back(std::move(view));
    }

    // Only the view's own entry is looked for, and the first one that lives, as an entry left by a view destroyed
    // without leaving may hold the same address: it is found at once, unless a view was ever listed twice, and then it
    // is looked for from the front. It is emptied where it stands, for the walks to pass over, rather than moving all
    // behind it; once a quarter of the list has been emptied, the gaps are swept out, a few entries for each view that
    // leaves, so that no view that leaves pays for sweeping all of it.
    void Remove(TypeId key, const void* view) override {
        const auto found = _lists.find(key);
        if (found == _lists.end()) {
            return;
        }
        List& list = found->second;
        const auto first = list.firsts.find(view);
        std::size_t at = list.views.size();
        if (list.listedTwice) {
            at = FirstLiving(list, view, 0);
        } else if (first != list.firsts.end()) {
            at = IndexOf(list, first->second);
        }
        if (!IsListedAt(list, at, view)) {
            return;
        }
        // Its number stays, so that the list stays in order.
        list.views[at].view = nullptr;
        list.views[at].alive = nullptr;
        if (const std::size_t next = list.listedTwice ? FirstLiving(list, view, at + 1) : list.views.size();
            next < list.views.size()) {
            if (first != list.firsts.end()) {
                first->second = list.views[next].order;
            } else {
                list.Remember(view, list.views[next].order);
            }
        } else if (first != list.firsts.end()) {
            list.Forget(first);
        }
        if (4 * ++list.emptied >= list.views.size() && !list.sweeping) {
            list.sweeping = true;
            list.emptied = 0;
        }
        Sweep(list);
    }

    struct List {
        using First = std::unordered_map<const void*, std::uint64_t>;

        std::vector<RegisteredView> views;
        /// The number of each view's first entry that lives, or lived until the view went without leaving.
        First firsts;
        /// Entries of `firsts` that views which left let go of, for those that come next.
        std::vector<First::node_type> spare;
        std::uint64_t lastOrder = 0;
        /// Whether a view was ever registered while it was listed already.
        bool listedTwice = false;
        /// How many have left since the last sweep began, and whether one is under way.
        std::size_t emptied = 0;
        bool sweeping = false;
        GapSweep sweep;

        void Remember(const void* view, std::uint64_t order) {
            if (spare.empty()) {
                firsts.emplace(view, order);
                return;
            }
            First::node_type entry = std::move(spare.back());
            spare.pop_back();
            entry.key() = view;
            entry.mapped() = order;
            firsts.insert(std::move(entry));
        }

        void Forget(First::iterator first) { spare.push_back(firsts.extract(first)); }
    };

    /// Those swept and those not yet are each in order, and every entry that lives is in one of them.
    static std::size_t IndexOf(const List& list, std::uint64_t order) {
        const auto begin = list.views.begin();
        const std::size_t written = list.sweep.written;
        const bool swept = written > 0 && order <= list.views[written - 1].order;
        const auto from = swept ? begin : begin + static_cast<std::ptrdiff_t>(list.sweep.read);
        const auto to = swept ? begin + static_cast<std::ptrdiff_t>(written) : list.views.end();
        const auto entry = std::lower_bound(
            from, to, order, [](const RegisteredView& each, std::uint64_t value) { return each.order < value; });
        return entry != to ? static_cast<std::size_t>(entry - begin) : list.views.size();
    }

    static bool IsListedAt(const List& list, std::size_t index, const void* view) {
        return index < list.views.size() && list.views[index].view == view && !list.views[index].IsGone();
    }

    static std::size_t FirstLiving(const List& list, const void* view, std::size_t from) {
        const auto entry =
            std::find_if(list.views.begin() + static_cast<std::ptrdiff_t>(from), list.views.end(),
                         [view](const RegisteredView& each) { return each.view == view && !each.IsGone(); });
        return static_cast<std::size_t>(entry - list.views.begin());
    }

    /// How many entries each view that leaves moves on the sweep under way.
    static constexpr int SweepSteps = 8;

    /// Moves each entry that lives back over the gaps before it, in order, and passes over the gaps, letting go of what
    /// is known of views that went without leaving.
    static void Sweep(List& list) {
        const auto forget = [&list](const RegisteredView& gap) {
            if (const auto first = gap.view != nullptr ? list.firsts.find(gap.view) : list.firsts.end();
                first != list.firsts.end() && first->second == gap.order) {
                list.Forget(first);
            }
        };
        if (list.sweeping) {
            list.sweeping = !list.sweep.Step(
                list.views, SweepSteps, [](const RegisteredView& each) { return each.IsGone(); }, forget,
                [](const RegisteredView&, std::size_t) {});
        }
    }

    std::unordered_map<TypeId, List> _lists;
};

} // namespace

void ViewRegistryComposition::Compose() {
    Bind<IViewRegistry>().To<ViewRegistry>().ToSingleton();
}

} // namespace quayvale::shell
