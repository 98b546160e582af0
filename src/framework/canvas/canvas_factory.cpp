/*
 * Builds the objects of a screen from a template and checks that they can serve as one.
 * `Instantiate` gives either an instance that has a canvas somewhere below it or null with the
 * reason logged, and `WithCamera` passes such a null through, so the two can be chained.
 */
#include "framework/canvas/canvas_factory.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace quayvale::inline framework {
namespace {

constexpr std::string_view TemplateFolder = "GUI/Canvas Prefabs/";
constexpr std::string_view StrayEventSystemName = "EventSystem";
constexpr float CameraDepthRange = 1500;

} // namespace

bool CanvasFactory::CanBuild(ScreenSpaceType type) {
    // This only warns: a stray object does not change the result.
    if (Application::Current().IsEditor() && Scene::Current().Find(StrayEventSystemName) != nullptr) {
        Log::Warning("CanvasBuilder: {} must not exist in the scene. Remove it, or correct work is not guaranteed.",
                     StrayEventSystemName);
    }
    if (type != ScreenSpaceType::Overlay && type != ScreenSpaceType::Camera) {
        Log::Error("CanvasBuilder: Unable to build canvas for type {}, type implementation not specified.",
                   static_cast<int>(type));
        return false;
    }
    return true;
}

SceneObject* CanvasFactory::Instantiate(SceneObject* root, std::string_view path) {
    try {
        if (const Template* screen = Resources::LoadTemplate(std::string(TemplateFolder).append(path))) {
            SceneObject& instance = screen->Instantiate(root);
            // A canvas that the template keeps switched off counts too.
            if (instance.GetComponentInChildren<Canvas>(Inactive::Include) != nullptr) {
                return &instance;
            }
            Reject(instance, TypeName<Canvas>());
            return nullptr;
        }
    } catch (const TemplateError& error) {
        // Goes on to the general error below, so a template that fails to load and one that is not
        // found both end in null.
        Log::Exception(error);
    }
    Log::Error("CanvasBuilder: Unable to load prefab for canvas type: {}", path);
    return nullptr;
}

// Canvases are always painted over the world, so this camera only measures: switched on, it would take the world's
// view.
SceneObject* CanvasFactory::WithCamera(SceneObject* instance) {
    if (instance != nullptr) {
        SceneObject& object = SceneObject::Create("Canvas Camera", instance);
        // Switched off before the camera is added, so that the camera is at no moment active.
        object.SetActive(false);
        auto& camera = object.AddComponent<Camera>();
        camera.orthographic = true;
        // Half the screen's height: 1080 pixels give 540.
        camera.orthographicSize = Application::Current().ScreenSize().y * 0.5f;
        // The near plane is negative, so the depth range reaches 1500 to both sides of the camera.
        camera.nearClipPlane = -CameraDepthRange;
        camera.farClipPlane = CameraDepthRange;
        camera.backgroundColor = Color::Clear();
    }
    return instance;
}

void CanvasFactory::Reject(SceneObject& instance, std::string_view missing) {
    // The message needs the instance's name, so it is logged before the instance is destroyed.
    // Destroying it keeps a useless screen from staying under the root.
    Log::Error("CanvasBuilder: The template {} has no {}.", instance.Name(), missing);
    instance.DestroyImmediately();
}

} // namespace quayvale::inline framework
