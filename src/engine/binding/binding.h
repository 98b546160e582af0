#pragma once

#include "engine/binding/binding_context.h"
#include "engine/binding/binding_syntax.h"

namespace quayvale::inline engine {

struct Element;

/// One bound field of one component. It finds what its names stand for, watches all that it has read, and hands on each
/// new value. What goes wrong is logged with the template's file and line.
class Binding final : public Trackable {
public:
    using Apply = std::function<void(const Value&)>;

    /// Without `apply` the term is an operation, which waits for `Invoke`.
    Binding(SceneObject& object, const Element& source, BindingTerm term, Apply apply);

    SceneObject& Object() const { return _object; }

    /// Looks the names up anew, passing over the binding's own component, which may be a source itself.
    void Connect(const BindingSource* own);
    void Invoke(const Value& argument);
    void Watch(Event<>& event);

private:
    struct Root {
        std::string_view name;
        BindingMember* member = nullptr;
        Handle<BindingSource> source;
        /// Keeps the member alive, if it is a context's.
        ContextPtr context;
    };

    /// Its end ends every subscription at once. It remembers what it watches, so that a binding read again asks
    /// only its own short list, not the whole list of an event that many bindings watch. Each subscription holds a
    /// mark that goes with it, so that an event that is cleared or destroyed is seen as no longer watched, even if
    /// another comes to stand at its address.
    struct Watcher : Trackable {
        explicit Watcher(Binding& owner) : binding(owner) {}
        void OnChanged() { binding.Refresh(); }
        void Watch(Event<>& event);

        Binding& binding;
        std::vector<std::pair<const Event<>*, std::weak_ptr<Watcher*>>> watched;
    };

    void CollectRoots(const BindingTerm& term);
    bool Resolve(Root& root, const BindingSource* own) const;
    bool IsConnected() const;
    void Refresh();
    Value Evaluate(const BindingTerm& term);
    Value Read(BindingMember* member);
    BindingMember* Locate(const BindingTerm& path, ContextPtr& owner);
    void Report(std::string_view problem) const;

    SceneObject& _object;
    const Element& _source;
    BindingTerm _term;
    Apply _apply;
    std::vector<Root> _roots;
    std::optional<Watcher> _watcher;
    std::optional<Value> _applied;
};

} // namespace quayvale::inline engine
