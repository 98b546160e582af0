#pragma once

#include "framework/canvas/canvas_mv.h"

namespace quayvale::inline engine {
class Canvas;
}

namespace quayvale::inline framework {

class CustomInputEventSystem;
class IInputReader;
class IInputState;

class ICanvasFacade {
public:
    virtual ~ICanvasFacade() = default;

    virtual void SetParent(SceneObject& parent) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void UpdateInput(IInputState& state) = 0;
};

/// A controller's grip on one screen: it shows and hides it, updates its view model and feeds it the input.
/// The scene owns the screen's objects, so they outlive the facade unless `Destroy` is called.
class CanvasFacadeBase : public ICanvasFacade {
public:
    void SetParent(SceneObject& parent) override;
    void Update(float deltaTime) override;
    void UpdateInput(IInputState& state) override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    void SetSortingOrder(int order);
    /// Makes the positions of the screen's elements true at once, rather than at the end of the frame.
    void LayOutNow();
    void Destroy();

protected:
    CanvasFacadeBase(SceneObject* parent, SceneObject& instance, framework::CanvasMV& viewModel,
                     std::string_view typeName);

    framework::CanvasMV& ViewModel() const { return *_canvasMV; }

private:
    bool IsShown() const;
    void ReplayEntrance() const;

    Handle<framework::CanvasMV> _canvasMV;
    Handle<SceneObject> _root;
    Handle<Canvas> _canvas;
    Handle<CustomInputEventSystem> _eventSystem;
    std::vector<Handle<IInputReader>> _inputReaders;
    bool _enabled = true;
};

template <class T>
class CanvasFacade : public CanvasFacadeBase {
public:
    CanvasFacade(SceneObject* parent, SceneObject& instance, T& viewModel)
        : CanvasFacadeBase(parent, instance, viewModel, TypeName<T>()) {}

    T& CanvasMV() const { return static_cast<T&>(ViewModel()); }
};

} // namespace quayvale::inline framework
