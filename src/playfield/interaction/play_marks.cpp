/*
 * Finds the boxes on screen that stand for cargo free to be picked up or for places to put it
 * down. It walks the running box colliders, drops those far from the view by their middle, looks
 * up what the rest are, and projects their corners to get a pixel rectangle. The look-up is
 * remembered between calls, while whether cargo can be dragged is asked anew each time.
 */
#include "playfield/interaction/play_marks.h"

#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/running.h"
#include "engine/scene/scene_object.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "playfield/interaction/draggable.h"

namespace quayvale::playfield {

std::vector<PlayMark> PlayFinder::OnScreen() {
    // The entries hold plain pointers to components, so they are thrown away before use whenever
    // the hierarchy has changed.
    if (const std::uint64_t hierarchy = SceneObject::HierarchyVersion(); hierarchy != _hierarchy) {
        _found.clear();
        _hierarchy = hierarchy;
    }
    std::vector<PlayMark> marks;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return marks;
    }
    const Mat4 viewProjection = camera->ViewProjection();
    const Vec2 screen = Application::Current().ScreenSize();
    const Rect shown{Vec2(0), screen};
    // In pixels; nothing behind the camera.
    const auto project = [&](const Vec3& point) -> std::optional<Vec2> {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        if (clip.w <= 0) {
            return std::nullopt;
        }
        // Dividing by w gives -1 to 1 across the screen: on a width of 1000, -1 becomes 0, 0.5
        // becomes 750 and 1 becomes 1000.
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
    };
    for (const BoxCollider* collider : Running<BoxCollider>::All()) {
        const SceneObject& object = collider->Object();
        // Most of the row lies beside the view: a box whose middle is more than a screen away is not in it.
        const std::optional<Vec2> middle = project(object.TransformPoint(collider->Center()));
        if (!middle || !Rect{-screen, screen * 2.0f}.Contains(*middle)) {
            continue;
        }
        // What each is changes only with its components.
        auto known = _found.find(collider);
        if (known == _found.end()) {
            known = _found
                        .emplace(collider, Found{object.GetComponent<IDraggableObject>(),
                                                 object.GetComponent<ICargoReceiverView>() != nullptr})
                        .first;
        }
        const auto& [cargo, isReceiver] = known->second;
        const bool isCargo = cargo != nullptr && cargo->CanBeDragged() && !cargo->IsDragged();
        if (!isCargo && !isReceiver) {
            continue;
        }
        // Starts inside out, so that the first corner sets both ends.
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        bool isInFront = true;
        const Vec3 half = glm::abs(collider->Size()) * 0.5f;
        for (int corner = 0; corner < 8 && isInFront; ++corner) {
            // The three bits of the number choose the signs: corner 5 is +x, -y, +z.
            const Vec3 local =
                collider->Center() + Vec3((corner & 1) != 0 ? half.x : -half.x, (corner & 2) != 0 ? half.y : -half.y,
                                          (corner & 4) != 0 ? half.z : -half.z);
            const std::optional<Vec2> point = project(object.TransformPoint(local));
            // A single corner behind the camera drops the whole box, since that corner has no
            // pixel to stretch the box to.
            isInFront = point.has_value();
            if (point) {
                box = {glm::min(box.min, *point), glm::max(box.max, *point)};
            }
        }
        if (isInFront && box.Overlaps(shown)) {
            marks.push_back({box, isCargo});
        }
    }
    return marks;
}

std::vector<PlayMark> PlayMarksOnScreen() {
    return PlayFinder().OnScreen();
}

} // namespace quayvale::playfield
