#include "location_ui/overlays/stays_clear.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/placement.h"

namespace quayvale::location_ui {
namespace {

// In canvas units: enough that a banner stands apart from a number, not on its edge.
constexpr float Gap = 8;
/// Canvas units a second.
constexpr float GlideSpeed = 1400;

const ComponentType<StaysClear> staysClearType;

} // namespace

void StaysClear::OnCreated() {
    _element = &Object().RequireComponent<RectTransform>();
    _place = _element->AnchoredPosition();
}

void StaysClear::OnEnabled() {
    Running<StaysClear>::Add(this);
}

void StaysClear::OnDisabled() {
    Running<StaysClear>::Remove(this);
    _wasShown = false;
    _element->SetOpacity(1);
}

void StaysClear::OnLateFrame() {
    if (!IsShown()) {
        _wasShown = false;
        return;
    }
    const Rect rest = _element->RestingScreenRect().Moved(-_shift * Canvas::ScaleFactor());
    std::vector<Rect> others = OthersShown();
    const std::uint64_t among = shell::Placement::Version(shell::Placed::Banners);
    if (!shell::IsSamePlace(rest, _searchedFor) || among != _searchedAmong ||
        !std::ranges::equal(others, _searchedAround, shell::IsSamePlace)) {
        std::vector<shell::Obstacle> obstacles(shell::Placement::ObstaclesFor(shell::Placed::Banners).begin(),
                                               shell::Placement::ObstaclesFor(shell::Placed::Banners).end());
        for (const Rect& other : others) {
            obstacles.push_back({other});
        }
        _found = shell::FindPlace(
            {.element = rest, .area = Application::Current().SafeArea(), .gap = Vec2(Gap * Canvas::ScaleFactor())},
            obstacles);
        _searchedFor = rest;
        _searchedAmong = among;
        _searchedAround = std::move(others);
    }
    // With no room anywhere, it waits unseen where the layout puts it, and catches no touch.
    if (const float opacity = _found ? 1.0f : 0.0f; _element->Opacity() != opacity) {
        _element->SetOpacity(opacity);
    }
    // An element that comes on screen, or whose screen changes its shape, stands where it should at once; one that is
    // there already glides.
    const Vec2 target = _found.value_or(Vec2()) / Canvas::ScaleFactor();
    const Vec2 screen = Application::Current().ScreenSize();
    const bool glides = std::exchange(_wasShown, true) && std::exchange(_screen, screen) == screen && _found;
    Place(glides ? Vec2(MoveTowards(Vec3(_shift, 0), Vec3(target, 0), GlideSpeed * Time::UnscaledDelta())) : target);
}

bool StaysClear::IsShown() const {
    const std::span<SceneObject* const> children = Object().Children();
    return std::ranges::any_of(children, [](const SceneObject* child) { return child->IsActiveInHierarchy(); });
}

std::vector<Rect> StaysClear::OthersShown() const {
    std::vector<Rect> others;
    for (StaysClear* other : Running<StaysClear>::All()) {
        if (other != this && other->IsShown()) {
            others.push_back(other->_element->ScreenRect());
        }
    }
    return others;
}

void StaysClear::Place(const Vec2& shift) {
    if (std::exchange(_shift, shift) != shift) {
        _element->SetAnchoredPosition(_place + shift);
    }
}

} // namespace quayvale::location_ui
