#pragma once

#include "engine/scene/scene_object.h"
#include "framework/mvc/composition.h"
#include "framework/mvc/context_signals.h"

namespace quayvale::inline framework {

class InjectionBinder;
class View;

class ContextException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The composition root of one part of the game. It owns its bindings and lives on a scene object, whose views it
/// injects. All contexts of a scene share the cross-context bindings, which a context's own bindings hide.
class MVCSSContext : public virtual Trackable {
public:
    MVCSSContext();
    ~MVCSSContext() override;

    /// The context that was created first in this scene, if it still lives.
    static MVCSSContext* First();

    /// Maps the bindings, injects the views below the context's object and, unless told otherwise, launches.
    void Start();
    /// Creates the launch-time instances in the order they were bound, then dispatches `ContextStartSignal`.
    void Launch();

    SceneObject& GetContextView() const { return *_contextView; }
    IInjectionBinder& Binder() const;
    ICommandBinder& Commands() const;

    /// A singleton or bound value, or nothing if there is no such binding.
    template <class T>
    T* GetComponent(const BindingName& name = {}) const {
        return Binder().CanProvideInstance<T>(name) ? &Binder().GetInstance<T>(name) : nullptr;
    }

    /// Composes at once; adding a class again does nothing.
    template <class T>
    void AddComposition() {
        if (!HasComposition(TypeOf<T>())) {
            AddComposition(TypeOf<T>(), std::make_unique<T>());
        }
    }

protected:
    virtual void MapBindings() {}

    template <class... Keys>
    BindingBuilder<Keys...> Bind() {
        return Binder().Bind<Keys...>();
    }

    template <class SignalClass>
    CommandBinding& BindCommand() {
        return Commands().Bind<SignalClass>();
    }

    /// For a context that calls `Launch` itself, later.
    void DisableAutoStartup() { _autoStartup = false; }

private:
    friend class ContextFactory;
    friend class ContextView;
    friend class View;

    void AttachTo(SceneObject& contextView);
    void AddView(View& view);
    void InjectViewsBelow(const SceneObject& object);
    void OnRemove();
    bool HasComposition(TypeId type) const;
    void AddComposition(TypeId type, std::unique_ptr<Composition> composition);

    std::unique_ptr<InjectionBinder> _injectionBinder;
    std::unique_ptr<CommandBinder> _commandBinder;
    std::vector<std::pair<TypeId, std::unique_ptr<Composition>>> _compositions;
    Handle<SceneObject> _contextView;
    bool _autoStartup = true;
    bool _hasStarted = false;
};

/// Ties a context to a scene object, and owns it.
class ContextView final : public Component {
public:
    explicit ContextView(std::unique_ptr<MVCSSContext> context) : _context(std::move(context)) {}

    MVCSSContext& GetContext() const { return *_context; }

private:
    void OnDestroyed() override;

    std::unique_ptr<MVCSSContext> _context;
};

class ContextFactory {
public:
    /// A context on a new object that is named after its class. The caller starts it.
    template <class T, class... Args>
    static T& Create(SceneObject* parent = nullptr, Args&&... args) {
        auto context = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(Place(std::move(context), TypeName<T>(), parent));
    }

private:
    static MVCSSContext& Place(std::unique_ptr<MVCSSContext> context, std::string_view name, SceneObject* parent);
};

/// Puts a new object with a `T` below the context's object.
template <class T>
class CreateViewCommand final : public Command {
public:
    void Execute() override {
        SceneObject::Create(std::string(FullTypeName<T>()), _contextView.Get()).template AddComponent<T>();
    }

private:
    Inject<SceneObject> _contextView{this, ContextKeys::CONTEXT_VIEW};
};

} // namespace quayvale::inline framework
