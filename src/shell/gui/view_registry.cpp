#include "shell/gui/view_registry.h"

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

    void Add(TypeId key, RegisteredView view) override {
        List& list = _lists[key];
        if (list.views.size() >= 2 * list.sizeAtSweep) {
            std::erase_if(list.views, [](const RegisteredView& entry) { return !*entry.alive; });
            list.sizeAtSweep = std::max(list.views.size(), MinSweptSize);
        }
        list.views.push_back(std::move(view));
    }

    // Only the view's own entry is looked for, and the first one alive, as an entry left by a view destroyed without
    // leaving may hold the same address. The walks pass over those, and `Add` sweeps them out now and then.
    void Remove(TypeId key, const void* view) override {
        const auto found = _lists.find(key);
        if (found == _lists.end()) {
            return;
        }
        std::vector<RegisteredView>& views = found->second.views;
        const auto entry = std::ranges::find_if(
            views, [view](const RegisteredView& each) { return each.view == view && *each.alive; });
        if (entry != views.end()) {
            views.erase(entry);
        }
    }

    /// A list shorter than this is never swept.
    static constexpr std::size_t MinSweptSize = 16;

    struct List {
        std::vector<RegisteredView> views;
        /// Its size after the last sweep of the views that were destroyed without leaving.
        std::size_t sizeAtSweep = MinSweptSize;
    };

    std::unordered_map<TypeId, List> _lists;
};

} // namespace

void ViewRegistryComposition::Compose() {
    Bind<IViewRegistry>().To<ViewRegistry>().ToSingleton();
}

} // namespace quayvale::shell
