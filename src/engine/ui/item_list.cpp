#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/binding/context_holder.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

#include <set>

namespace quayvale::inline engine {
namespace {

/// Stands in for an entry that is no context itself.
struct PlainItemContext : BindingContext {
    Property<Value> Item{this, "Item"};
    Property<int> Index{this, "Index"};
};

/// An item's mistakes should show even while its list is empty, but looking for them once is enough.
struct ValidatedItems : SceneSystem {
    std::set<const Element*> elements;
};

/// Keeps a copy of a template below its object for each entry of a bound list, after the children that were authored.
/// An entry that stays keeps its copy. A hidden list catches up when it is shown, so that a list of a location off
/// screen, or one that waits for its turn, builds nothing that may change again before anyone sees it.
class ItemList final : public Bindable, public BindingSource {
public:
    BindingSource* AsBindingSource() override { return this; }
    void Describe(Fields& fields) override {
        Bind(fields, "items", &ItemList::Show);
        fields("template", _template);
        const std::span<const Element> children = fields.TakeChildren();
        if (children.size() != (_template == nullptr ? 1 : 0)) {
            fields.Source().Fail("<ItemList> needs either a template or exactly one element");
        }
        if (_template == nullptr) {
            _template = &_inlineTemplate.emplace("Item", children.front());
            if (Scene::Current().System<ValidatedItems>().elements.insert(&children.front()).second) {
                fields.Validate(*_template);
            }
        }
    }

    /// A new item's bindings must not look past the list for what its own context is about to bring.
    bool IsPending() const override { return _building; }

private:
    void OnBuilt() override { _firstIndex = Object().ChildCount(); }

    void OnEnabled() override {
        if (_isBehind) {
            Show(std::exchange(_behind, {}));
        }
    }

    void Show(const Value& list) {
        _isBehind = !Object().IsActiveInHierarchy();
        if (_isBehind) {
            _behind = list;
            return;
        }
        const CollectionBase* collection = list.ToCollection();
        std::vector<Handle<ContextHolder>> spare = std::exchange(_items, {});
        std::erase(spare, nullptr);
        for (int index = 0; collection != nullptr && index < collection->Count(); ++index) {
            ContextHolder& item = ItemFor(collection->ReadItem(index), index, spare);
            item.Object().SetSiblingIndex(_firstIndex + index);
            _items.emplace_back(&item);
        }
        // A list whose items come and go takes them from copies kept ready from then on; one that only grows, or is
        // shown once, keeps nothing ready.
        _itemsComeAndGo = _itemsComeAndGo || !spare.empty();
        for (const Handle<ContextHolder>& item : spare) {
            item->Object().SetActive(false);
            item->Object().SetParent(nullptr);
            Template::GiveBack(item->Object());
        }
        Reordered();
    }

    ContextHolder& ItemFor(const Value& entry, int index, std::vector<Handle<ContextHolder>>& spare) {
        ContextPtr context = entry.ToContext();
        const auto kept = std::ranges::find_if(spare, [&](const Handle<ContextHolder>& item) {
            return context ? item->Context() == context : item->ContextAs<PlainItemContext>() != nullptr;
        });
        ContextHolder* item = kept != spare.end() ? kept->Get() : nullptr;
        std::erase(spare, item);
        if (!context) {
            const auto plain = item ? item->ContextAs<PlainItemContext>() : std::make_shared<PlainItemContext>();
            plain->Item = entry;
            plain->Index = index;
            context = plain;
        }
        item = item != nullptr ? item : &BuildItem();
        item->SetContext(context);
        return *item;
    }

    ContextHolder& BuildItem() {
        _building = true;
        SceneObject& object = _itemsComeAndGo ? _template->Take(&Object()) : _template->Instantiate(&Object());
        _building = false;
        auto* holder = object.GetComponent<ContextHolder>();
        return holder != nullptr ? *holder : object.AddComponent<ContextHolder>();
    }

    void Reordered() const {
        if (auto* container = Object().GetComponent<RectTransform>()) {
            container->InvalidateLayout();
        }
    }

    const Template* _template = nullptr;
    std::optional<Template> _inlineTemplate;
    std::vector<Handle<ContextHolder>> _items;
    /// What the list holds now, while it is hidden and its copies still show what it held before.
    Value _behind;
    bool _isBehind = false;
    int _firstIndex = 0;
    bool _building = false;
    bool _itemsComeAndGo = false;
};

const ComponentType<ItemList> itemListType;

} // namespace
} // namespace quayvale::inline engine
