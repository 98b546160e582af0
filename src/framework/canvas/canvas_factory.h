#pragma once

#include "framework/canvas/canvas_facade.h"

namespace quayvale::inline framework {

/// Builds screens from the templates below "GUI/Canvas Prefabs/". A template that is missing, broken or without the
/// view model is reported, and the answer is empty.
class CanvasFactory {
public:
    enum class ScreenSpaceType { Overlay, Camera };

    template <class T>
    static std::shared_ptr<CanvasFacade<T>> Build(SceneObject* root, ScreenSpaceType type) {
        if (!CanBuild(type)) {
            return nullptr;
        }
        return type == ScreenSpaceType::Camera ? BuildCameraSpace<T>(root) : BuildOverlay<T>(root);
    }

    /// Held by the view model's base `T`; the template must have the class `U`.
    template <class T, class U>
    static std::shared_ptr<CanvasFacade<T>> Build(SceneObject* root, std::string_view path = TypeName<U>()) {
        return Wrap<CanvasFacade<T>, U>(root, Instantiate(root, path));
    }

    template <class T>
    static std::shared_ptr<CanvasFacade<T>> BuildOverlay(SceneObject* root, std::string_view path = TypeName<T>()) {
        return Wrap<CanvasFacade<T>, T>(root, Instantiate(root, path));
    }

    template <class T>
    static std::shared_ptr<CanvasFacade<T>> BuildCameraSpace(SceneObject* root, std::string_view path = TypeName<T>()) {
        return Wrap<CanvasFacade<T>, T>(root, WithCamera(Instantiate(root, path)));
    }

private:
    template <class Facade, class ViewModel>
    static std::shared_ptr<Facade> Wrap(SceneObject* root, SceneObject* instance) {
        if (instance == nullptr) {
            return nullptr;
        }
        auto* viewModel = instance->GetComponentInChildren<ViewModel>(Inactive::Include);
        if (viewModel == nullptr) {
            Reject(*instance, TypeName<ViewModel>());
            return nullptr;
        }
        return std::make_shared<Facade>(root, *instance, *viewModel);
    }

    static bool CanBuild(ScreenSpaceType type);
    static SceneObject* Instantiate(SceneObject* root, std::string_view path);
    static SceneObject* WithCamera(SceneObject* instance);
    static void Reject(SceneObject& instance, std::string_view missing);
};

} // namespace quayvale::inline framework
