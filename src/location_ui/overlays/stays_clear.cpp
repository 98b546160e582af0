#include "location_ui/overlays/stays_clear.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "location_ui/overlays/banners_keep_clear.h"
#include "playfield/slots/vehicle_slot_view.h"

namespace quayvale::location_ui {
namespace {

// In canvas units.
constexpr float Gap = 2;
/// Canvas units a second.
constexpr float GlideSpeed = 1400;

const ComponentType<StaysClear> staysClearType;

bool Within(const Rect& inner, const Rect& outer) {
    // Rounding that puts it a hair outside is not out.
    constexpr float Tolerance = 0.01f;
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - Tolerance)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + Tolerance));
}

} // namespace

void StaysClear::OnCreated() {
    _place = Object().RequireComponent<RectTransform>().AnchoredPosition();
}

void StaysClear::OnEnabled() {
    Running<StaysClear>::Add(this);
}

void StaysClear::OnDisabled() {
    Running<StaysClear>::Remove(this);
    _wasShown = false;
}

void StaysClear::OnLateFrame() {
    if (!IsShown()) {
        _wasShown = false;
        return;
    }
    Rect rest = Object().RequireComponent<RectTransform>().RestingScreenRect();
    rest = rest.Moved(-_shift * Canvas::ScaleFactor());
    std::vector<Rect> obstacles = Obstacles();
    if (rest != _searchedFor || obstacles != _searchedAround) {
        _found = ShiftFor(rest, obstacles);
        _searchedFor = rest;
        _searchedAround = std::move(obstacles);
    }
    // An element that comes on screen stands where it should at once; one that is there already glides.
    const Vec2 target = _found / Canvas::ScaleFactor();
    Place(std::exchange(_wasShown, true)
              ? Vec2(MoveTowards(Vec3(_shift, 0), Vec3(target, 0), GlideSpeed * Time::UnscaledDelta()))
              : target);
}

bool StaysClear::IsShown() const {
    const std::span<SceneObject* const> children = Object().Children();
    return std::ranges::any_of(children, [](const SceneObject* child) { return child->IsActiveInHierarchy(); });
}

Vec2 StaysClear::ShiftFor(const Rect& element, const std::vector<Rect>& obstacles) const {
    const auto isClear = [&](const Vec2& shift) {
        const Rect moved = element.Moved(shift);
        return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return moved.Overlaps(obstacle); });
    };
    if (isClear({})) {
        return {};
    }
    // The nearest clear place has each side where it stands now, against an edge of something it keeps clear of, or
    // against an edge of the safe area.
    const Rect safe = Application::Current().SafeArea();
    std::vector<float> across{0, safe.min.x - element.min.x, safe.max.x - element.max.x};
    std::vector<float> along{0, safe.min.y - element.min.y, safe.max.y - element.max.y};
    for (const Rect& obstacle : obstacles) {
        across.insert(across.end(), {obstacle.min.x - element.max.x, obstacle.max.x - element.min.x});
        along.insert(along.end(), {obstacle.min.y - element.max.y, obstacle.max.y - element.min.y});
    }
    std::vector<Vec2> places;
    places.reserve(across.size() * along.size());
    for (const float x : across) {
        for (const float y : along) {
            if (Within(element.Moved({x, y}), safe)) {
                places.emplace_back(x, y);
            }
        }
    }
    std::ranges::sort(places, {}, [](const Vec2& shift) { return glm::dot(shift, shift); });
    const auto nearest = std::ranges::find_if(places, isClear);
    return nearest != places.end() ? *nearest : Vec2{};
}

std::vector<Rect> StaysClear::Obstacles() const {
    const float gap = Gap * Canvas::ScaleFactor();
    std::vector<Rect> obstacles;
    const auto add = [&](const Rect& rect) { obstacles.push_back({rect.min - gap, rect.max + gap}); };
    std::ranges::for_each(playfield::VehicleSlotView::NumbersOnScreen(), add);
    for (const BannersKeepClear* marked : Running<BannersKeepClear>::All()) {
        if (const std::optional<Rect> shown = marked->ShownRect()) {
            add(*shown);
        }
    }
    for (StaysClear* other : Running<StaysClear>::All()) {
        if (other != this && other->IsShown()) {
            add(other->Object().RequireComponent<RectTransform>().ScreenRect());
        }
    }
    // What lies wholly beyond the safe area cannot be in the way.
    const Rect safe = Application::Current().SafeArea();
    std::erase_if(obstacles, [&](const Rect& obstacle) { return !obstacle.Overlaps(safe); });
    return obstacles;
}

void StaysClear::Place(const Vec2& shift) {
    if (std::exchange(_shift, shift) != shift) {
        Object().RequireComponent<RectTransform>().SetAnchoredPosition(_place + shift);
    }
}

} // namespace quayvale::location_ui
