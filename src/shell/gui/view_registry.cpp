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

    void Add(TypeId key, RegisteredView view) override { _lists[key].views.push_back(std::move(view)); }

    // Only the view's own entry is looked for, and the first one that lives, as an entry left by a view destroyed
    // without leaving may hold the same address. It is emptied where it stands, for the walks to pass over, rather than
    // moving all behind it, until a quarter of the list has been emptied: then all that are gone are swept out.
    void Remove(TypeId key, const void* view) override {
        const auto found = _lists.find(key);
        if (found == _lists.end()) {
            return;
        }
        List& list = found->second;
        const auto entry = std::ranges::find_if(
            list.views, [view](const RegisteredView& each) { return each.view == view && !each.IsGone(); });
        if (entry == list.views.end()) {
            return;
        }
        *entry = {};
        if (4 * ++list.emptied >= list.views.size()) {
            std::erase_if(list.views, [](const RegisteredView& each) { return each.IsGone(); });
            list.emptied = 0;
        }
    }

    struct List {
        std::vector<RegisteredView> views;
        /// How many have left since the last sweep.
        std::size_t emptied = 0;
    };

    std::unordered_map<TypeId, List> _lists;
};

} // namespace

void ViewRegistryComposition::Compose() {
    Bind<IViewRegistry>().To<ViewRegistry>().ToSingleton();
}

} // namespace quayvale::shell
