#include "shell/gui/view_registry.h"

#include "engine/core/log.h"
#include "shell/gui/gui_compositions.h"

#include <unordered_map>

namespace quayvale::shell {
namespace {

class ViewRegistry final : public IViewRegistry {
    const std::vector<RegisteredView>* FindList(TypeId key) const override {
        const auto found = _lists.find(key);
        return found != _lists.end() ? &found->second : nullptr;
    }

    const std::vector<RegisteredView>* RequireList(TypeId key) const override {
        const std::vector<RegisteredView>* list = FindList(key);
        if (list == nullptr) {
            Log::Warning("ViewRegistry: Unable to provide View enumerator of {} type. Type haven't been registered.",
                         key->name);
        }
        return list;
    }

    void Add(TypeId key, RegisteredView view) override { _lists[key].push_back(std::move(view)); }

    void Remove(TypeId key, const void* view) override {
        const auto found = _lists.find(key);
        if (found == _lists.end()) {
            return;
        }
        std::vector<RegisteredView>& list = found->second;
        std::erase_if(list, [](const RegisteredView& entry) { return !*entry.alive; });
        if (const auto first = std::ranges::find(list, view, &RegisteredView::view); first != list.end()) {
            list.erase(first);
        }
    }

    std::unordered_map<TypeId, std::vector<RegisteredView>> _lists;
};

} // namespace

void ViewRegistryComposition::Compose() {
    Bind<IViewRegistry>().To<ViewRegistry>().ToSingleton();
}

} // namespace quayvale::shell
