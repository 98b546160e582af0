#include "location_ui/overlays/clear_of_lane_numbers.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "playfield/camera/camera.h"
#include "playfield/slots/vehicle_slot_view.h"
#include "shell/gui/view_registry.h"

namespace quayvale::location_ui {
namespace {

// In canvas units.
constexpr float Gap = 2;
constexpr float MostShiftInHeights = 1.5f;
/// Canvas units a second.
constexpr float GlideSpeed = 1400;

const ComponentType<ClearOfLaneNumbers> clearOfLaneNumbersType;

bool Overlap(const Rect& a, const Rect& b, float gap) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y + gap && b.min.y < a.max.y;
}

} // namespace

void ClearOfLaneNumbers::OnCreated() {
    _place = Object().RequireComponent<RectTransform>().AnchoredPosition();
}

void ClearOfLaneNumbers::OnDisabled() {
    _wasShown = false;
}

void ClearOfLaneNumbers::OnLateFrame() {
    auto& element = Object().RequireComponent<RectTransform>();
    Rect rest = element.RestingScreenRect();
    const Vec2 shift = _shift * Canvas::ScaleFactor();
    rest = {rest.min - shift, rest.max - shift};
    // An element that comes on screen stands where it should at once; one that is there already glides.
    const Vec2 target = ShiftFor(rest) / Canvas::ScaleFactor();
    Place(std::exchange(_wasShown, true)
              ? Vec2(MoveTowards(Vec3(_shift, 0), Vec3(target, 0), GlideSpeed * Time::UnscaledDelta()))
              : target);
}

Vec2 ClearOfLaneNumbers::ShiftFor(const Rect& element) const {
    const std::vector<Rect> numbers = ShownNumbers();
    const float gap = Gap * Canvas::ScaleFactor();
    // Much higher than its own height, it would climb a column of numbers, such as those of the tracks, and stand over
    // the trains that the player loads there; it rather stays.
    const float highest =
        std::min(element.Size().y * MostShiftInHeights, Application::Current().SafeArea().max.y - element.max.y);
    float lift = 0;
    // Each move up may bring the element onto a number further up the screen, and there are only so many of them.
    for (std::size_t step = 0; step <= numbers.size(); ++step) {
        const Rect moved{element.min + Vec2(0, lift), element.max + Vec2(0, lift)};
        float needed = lift;
        for (const Rect& number : numbers) {
            if (Overlap(moved, number, gap)) {
                needed = std::max(needed, number.max.y + gap - element.min.y);
            }
        }
        if (needed == lift) {
            return {0, lift};
        }
        if (needed > highest) {
            return {};
        }
        lift = needed;
    }
    return {};
}

std::vector<Rect> ClearOfLaneNumbers::ShownNumbers() const {
    std::vector<Rect> numbers;
    for (const playfield::VehicleSlotView* slot : _views->GetViews<playfield::VehicleSlotView>()) {
        const std::optional<std::array<Vec3, 4>> corners = slot->NumberCorners();
        if (!corners) {
            continue;
        }
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3& corner : *corners) {
            const Vec2 point = _camera->WorldToScreenSpace(corner);
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        numbers.push_back(box);
    }
    return numbers;
}

void ClearOfLaneNumbers::Place(const Vec2& shift) {
    if (std::exchange(_shift, shift) != shift) {
        Object().RequireComponent<RectTransform>().SetAnchoredPosition(_place + shift);
    }
}

} // namespace quayvale::location_ui
