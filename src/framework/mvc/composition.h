#pragma once

#include "framework/mvc/command.h"

namespace quayvale::inline framework {

/// A feature's bindings, which a context adds as a whole. It is the only place that names the feature's concrete
/// classes.
class Composition : public Injectable {
public:
    virtual void Compose() = 0;
    /// Called when the context is removed.
    virtual void UnConfigure() {}

protected:
    template <class... Keys>
    BindingBuilder<Keys...> Bind() {
        return _injectionBinder->Bind<Keys...>();
    }

    template <class SignalClass>
    CommandBinding& BindCommand() {
        return _commandBinder->Bind<SignalClass>();
    }

    IInjectionBinder& Binder() const { return *_injectionBinder; }

private:
    Inject<IInjectionBinder> _injectionBinder{this};
    Inject<ICommandBinder> _commandBinder{this};
};

} // namespace quayvale::inline framework
