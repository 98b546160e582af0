/*
 * Builds models from XML and places them before a camera of its own. `Show` wraps a path in an
 * include, has `Build` turn it into objects, lowers the lawn beneath them and calls `View`, which
 * frames whatever is shown. Lawn and camera are made on first need, and again if their handles
 * have gone null.
 */
#include "driver/stage.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/assets/xml_reader.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace quayvale::driver {
namespace {

constexpr std::string_view LawnXml = R"(
<Object name="Stage">
  <Include template="Playfield/Camera/Directional Light"/>
  <Object name="Lawn">
    <MeshRenderer><Plane size="600 600" color="${grass}"/></MeshRenderer>
  </Object>
</Object>)";

constexpr float LawnClearance = 0.02f;
constexpr float FramingMargin = 1.08f;

bool IsShape(const Element& element) {
    return element.tag == "Group" || element.tag == "Material" || Shape::Make(element.tag) != nullptr;
}

bool IsGameComponent(const Element& element) {
    const TypeRegistry::ComponentFactory make = TypeRegistry::FindComponent(element.tag);
    if (make == nullptr) {
        return false;
    }
    const std::unique_ptr<Component> component = make();
    const Component& made = *component;
    // The type's name carries its namespace, which tells the engine's components from the game's.
    return !Contains(typeid(made).name(), "engine");
}

void RemoveGameComponents(Element& element) {
    std::erase_if(element.children, IsGameComponent);
    std::ranges::for_each(element.children, RemoveGameComponents);
}

// Moves shapes that lie directly under the object into one new renderer, in their order.
void GatherLooseShapes(Element& object) {
    Element renderer{.tag = "MeshRenderer", .file = object.file};
    std::ranges::copy_if(object.children, std::back_inserter(renderer.children), IsShape);
    std::erase_if(object.children, IsShape);
    object.children.push_back(std::move(renderer));
}

/// How far back from the target a camera must stand to see the whole box.
float FramingDistance(const Bounds& bounds, const Vec3& target, const Camera& camera) {
    // The margin narrows the view, which leaves a rim around the box.
    const Vec2 slope = std::tan(glm::radians(camera.fieldOfView) / 2) * Vec2(camera.Aspect(), 1) / FramingMargin;
    float distance = 1;
    for (const Vec3& corner : bounds.Corners()) {
        const Vec3 seen = glm::conjugate(camera.Object().Rotation()) * (corner - target);
        // With a slope of 0.25, a corner 2 to the side and 1 beyond the target needs 2 / 0.25 - 1
        // = 7.
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    return distance;
}

} // namespace

Stage& Stage::Current() {
    return Scene::Current().System<Stage>();
}

void Stage::Show(const std::string& path, const Vec3& position, std::vector<Element::Attribute> parameters) {
    Element written = ReadXml("<Object name='Shown'><Include/></Object>", "show");
    parameters.push_back({"template", path});
    written.children.front().attributes = std::move(parameters);
    SceneObject& shown = Build(written);
    shown.SetPosition(position);
    _shown.emplace_back(&shown);

    if (!_lawn) {
        _lawn = &Build(ReadXml(std::string(LawnXml), "stage"));
    }
    // A lowest point of -0.5 puts the lawn at -0.52, and one of 1 leaves it at -0.02. The gap
    // keeps the lawn from flickering through surfaces at the same height.
    _lawn->SetPosition(UpAxis * (std::min(ShownBounds().min.y, 0.0f) - LawnClearance));
    View(_viewpoint);
}

void Stage::Clear() {
    // The list is emptied before anything is destroyed. Lawn, camera and viewpoint stay.
    for (const Handle<SceneObject>& shown : std::exchange(_shown, {})) {
        if (shown) {
            shown->DestroyImmediately();
        }
    }
}

void Stage::View(const Viewpoint& viewpoint) {
    _viewpoint = viewpoint;
    if (!_camera) {
        _camera = &SceneObject::Create("Stage camera").AddComponent<Camera>().Object();
    }
    Camera& camera = _camera->RequireComponent<Camera>();
    camera.fieldOfView = viewpoint.fieldOfView;
    _camera->SetEulerAngles({viewpoint.pitch, viewpoint.yaw, 0});

    // Field of view and rotation must be set by now, as `FramingDistance` reads them from the
    // camera.
    const Bounds bounds = ShownBounds();
    const Vec3 target = viewpoint.target.value_or(bounds.Centre());
    const float distance = viewpoint.distance.value_or(FramingDistance(bounds, target, camera));
    _camera->SetPosition(target - _camera->Forward() * distance);
    // The clip planes follow the distance: 20 gives 2 and 200.
    camera.nearClipPlane = distance / 10;
    camera.farClipPlane = distance * 10;
    // The camera that became active last draws.
    _camera->SetActive(false);
    _camera->SetActive(true);
}

SceneObject& Stage::Build(const Element& written) {
    // Expanded first, so that components brought in by templates are removed too. A deque does not
    // move its elements as it grows, so earlier addresses stay valid.
    Element& root = _elements.emplace_back(Resources::Expand(written));
    RemoveGameComponents(root);
    GatherLooseShapes(root);
    return Template("Stage", root).Instantiate();
}

Bounds Stage::ShownBounds() const {
    Bounds bounds;
    for (const Handle<SceneObject>& shown : _shown) {
        for (const MeshRenderer* renderer : shown->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->IsEnabled() && renderer->SharedMesh()) {
                bounds.Include(renderer->SharedMesh()->Geometry().bounds.Transformed(renderer->Object().WorldMatrix()));
            }
        }
    }
    // An empty stage still gives the camera a box to frame. The lawn never counts, as it is not in
    // `_shown`.
    return bounds.IsEmpty() ? Bounds{{-2, 0, -2}, {2, 4, 2}} : bounds;
}

} // namespace quayvale::driver
