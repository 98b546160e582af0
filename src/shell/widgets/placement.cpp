#include "shell/widgets/placement.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/keep_inside_screen.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

namespace quayvale::shell {
namespace {

const ComponentType<KeepClear> keepClearType;

// Rounding that puts an element a hair over an edge does not put it over.
constexpr float Tolerance = 0.01f;

constexpr std::size_t KindCount = boost::mp11::mp_size<boost::describe::describe_enumerators<Placed>>::value;

bool Within(const Rect& inner, const Rect& outer) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - Tolerance)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + Tolerance));
}

Vec2 Overlap(const Rect& a, const Rect& b) {
    return glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
}

bool Covers(const Rect& a, const Rect& b) {
    const Vec2 overlap = Overlap(a, b);
    return overlap.x > Tolerance && overlap.y > Tolerance;
}

/// How far apart the two are along each axis; nothing where they meet.
Vec2 Distance(const Rect& a, const Rect& b) {
    return glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
}

bool LabelsAndBannersKeepClearOfTheWorld(Placed kind) {
    return kind == Placed::Labels || kind == Placed::Banners;
}

/// Counts the times the marks of the world were looked at anew; none while they are not being looked at.
std::uint64_t worldMarksPasses = 0;
bool isLookingAtWorldMarks = false;

/// What must stay clear, as it stood when it was last looked at.
class PlacementState final : public SceneSystem {
public:
    static PlacementState& Current() { return Scene::Current().System<PlacementState>(); }

    // What the frame's own work moves before the late frame and before drawing is looked at anew after it.
    void BeforeFrame() override { _stale = true; }
    void AfterLateFrame() override { _stale = true; }

    std::span<const Obstacle> For(Placed kind) {
        if (_stale && !_gathering) {
            Gather();
        }
        return _byKind[static_cast<std::size_t>(kind)];
    }

    std::span<const Rect> WorldMarks() {
        const Camera* camera = Camera::Main();
        const Mat4 view = camera != nullptr ? camera->ViewProjection() : Mat4(1);
        const Vec2 screen = Application::Current().ScreenSize();
        if (Time::FrameCount() != _worldFrame || view != _worldView || screen != _worldScreen) {
            _worldFrame = Time::FrameCount();
            _worldView = view;
            _worldScreen = screen;
            _worldMarks.clear();
            const Rect shown{Vec2(0), screen};
            ++worldMarksPasses;
            isLookingAtWorldMarks = true;
            for (const WorldMark* mark : Running<WorldMark>::All()) {
                if (const std::optional<Rect> rect = mark->MarkOnScreen(); rect && rect->Overlaps(shown)) {
                    _worldMarks.push_back(*rect);
                }
            }
            isLookingAtWorldMarks = false;
        }
        return _worldMarks;
    }

    std::uint64_t Version(Placed kind) {
        For(kind);
        return _versions[static_cast<std::size_t>(kind)];
    }

    void Moved() {
        if (!_gathering) {
            _stale = true;
        }
    }

    bool IsCurrent() const { return !_stale || _gathering; }

private:
    void Gather() {
        _gathering = true;
        // Gathered into the lists of the time before last, which keep their room.
        std::array<std::vector<Obstacle>, KindCount>& gathered = _gathered;
        for (std::vector<Obstacle>& list : gathered) {
            list.clear();
        }
        for (const KeepClear* marked : Running<KeepClear>::All()) {
            if (const std::optional<Rect> rect = marked->ShownRect()) {
                for (std::size_t kind = 0; kind < KindCount; ++kind) {
                    if (marked->Concerns(static_cast<Placed>(kind))) {
                        gathered[kind].push_back({*rect, marked->Role()});
                    }
                }
            }
        }
        const std::span<const Rect> world = WorldMarks();
        for (std::size_t kind = 0; kind < KindCount; ++kind) {
            if (LabelsAndBannersKeepClearOfTheWorld(static_cast<Placed>(kind))) {
                for (const Rect& mark : world) {
                    gathered[kind].push_back({mark, ClearRole::Never});
                }
            }
        }
        // A rounding's difference is none: what is placed around it would move by as much, and on again.
        const auto same = [](const Obstacle& a, const Obstacle& b) {
            return a.role == b.role && IsSamePlace(a.rect, b.rect);
        };
        for (std::size_t kind = 0; kind < KindCount; ++kind) {
            if (!std::ranges::equal(gathered[kind], _byKind[kind], same)) {
                ++_versions[kind];
            }
            std::swap(_byKind[kind], gathered[kind]);
        }
        _stale = false;
        _gathering = false;
    }

    std::array<std::vector<Obstacle>, KindCount> _byKind;
    std::array<std::vector<Obstacle>, KindCount> _gathered;
    std::array<std::uint64_t, KindCount> _versions{};
    bool _stale = true;
    bool _gathering = false;

    std::vector<Rect> _worldMarks;
    int _worldFrame = -1;
    Mat4 _worldView{0};
    Vec2 _worldScreen{};
};

} // namespace

std::optional<Vec2> FindPlace(const PlaceQuery& query, std::span<const Obstacle> obstacles) {
    const Rect& element = query.element;
    if (query.owner && !Within({query.owner->Centre(), query.owner->Centre()}, query.screen)) {
        return std::nullopt;
    }
    const bool across = query.moves == Moves::Sideways || query.moves == Moves::Anywhere;
    const bool along = query.moves == Moves::UpOrDown || query.moves == Moves::Anywhere;
    // Asked for every element that stands over the game in every frame: the lists keep their room from one search to
    // the next.
    thread_local std::vector<Obstacle> inWay;
    thread_local std::vector<float> xs;
    thread_local std::vector<float> ys;
    inWay.clear();
    xs.assign(1, 0);
    ys.assign(1, 0);
    // Only what lies across the element's way can be in it.
    for (const Obstacle& obstacle : obstacles) {
        const Rect kept{obstacle.rect.min - query.gap, obstacle.rect.max + query.gap};
        const Vec2 overlap = Overlap(kept, element);
        if ((across || overlap.x > Tolerance) && (along || overlap.y > Tolerance)) {
            inWay.push_back({kept, obstacle.role});
        }
    }
    // The nearest place has each side where it stands now, against an edge of something it keeps clear of, against an
    // edge of the area, or as far from what it belongs to as it may go.
    const auto addEdges = [&](const Rect& rect, const Vec2& beyond) {
        if (across) {
            xs.insert(xs.end(), {rect.min.x - beyond.x - element.max.x, rect.max.x + beyond.x - element.min.x});
        }
        if (along) {
            ys.insert(ys.end(), {rect.min.y - beyond.y - element.max.y, rect.max.y + beyond.y - element.min.y});
        }
    };
    // Against the inside of the area, as against the outside of the rest.
    addEdges({query.area.max, query.area.min}, {});
    for (const Obstacle& obstacle : inWay) {
        addEdges(obstacle.rect, {});
    }
    if (query.owner && std::isfinite(query.reach.x) && std::isfinite(query.reach.y)) {
        addEdges(*query.owner, query.reach);
    }
    struct Found {
        Vec2 shift;
        float covered;
        bool below;
        float distance;

        bool operator<(const Found& other) const {
            return std::tie(covered, below, distance) < std::tie(other.covered, other.below, other.distance);
        }
    };
    std::optional<Found> best;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 shift(x, y);
            const Rect moved = element.Moved(shift);
            if (!Within(moved, query.area) ||
                (query.owner && glm::any(glm::greaterThan(Distance(moved, *query.owner), query.reach + Tolerance)))) {
                continue;
            }
            float covered = 0;
            bool isClear = true;
            for (const Obstacle& obstacle : inWay) {
                if (!Covers(moved, obstacle.rect)) {
                    continue;
                }
                if (obstacle.role != ClearRole::Least) {
                    isClear = false;
                    break;
                }
                const Vec2 overlap = Overlap(moved, obstacle.rect);
                covered += overlap.x * overlap.y;
            }
            if (!isClear) {
                continue;
            }
            const Found found{shift, covered, query.upFirst && y < 0, glm::dot(shift, shift)};
            if (!best || found < *best) {
                best = found;
            }
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->shift;
}

bool IsSamePlace(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::abs(a.min - b.min), Vec2(Tolerance))) &&
           glm::all(glm::lessThan(glm::abs(a.max - b.max), Vec2(Tolerance)));
}

float SidewaysIntoSafeArea(const Rect& element, float margin) {
    const Rect safe = Application::Current().SafeArea();
    const float left = safe.min.x + margin;
    const float right = safe.max.x - margin;
    if (element.min.x < left || element.Size().x > right - left) {
        return left - element.min.x;
    }
    return element.max.x > right ? right - element.max.x : 0;
}

std::optional<Rect> ShownExtent(RectTransform& element, std::span<const Handle<RectTransform>> parts) {
    if (parts.empty()) {
        return element.ScreenRect();
    }
    std::optional<Rect> extent;
    for (const Handle<RectTransform>& part : parts) {
        if (part->Object().IsActiveInHierarchy()) {
            extent = extent ? extent->Union(part->ScreenRect()) : part->ScreenRect();
        }
    }
    return extent;
}

void KeepClear::Describe(Fields& fields) {
    fields("role", _role);
    fields("for", _kinds);
    fields("fit", _fit);
}

void KeepClear::OnCreated() {
    _element = &Object().RequireComponent<RectTransform>();
    _keeper = Object().GetComponent<KeepInsideScreen>();
    if (!_kinds.empty()) {
        _for = 0;
        for (const Placed kind : _kinds) {
            _for |= Bit(kind);
        }
    }
}

void KeepClear::OnEnabled() {
    _canvas = Object().GetComponentInParents<Canvas>();
    // What can fade it out, looked up once, since it is asked in every frame.
    _fades.clear();
    for (const SceneObject* above = &Object(); above != nullptr; above = above->Parent()) {
        const auto* element = above->GetComponent<RectTransform>();
        const auto* group = above->GetComponent<CanvasGroup>();
        if (element != nullptr || group != nullptr) {
            _fades.emplace_back(element, group);
        }
    }
    Running<KeepClear>::Add(this);
    Placement::Moved();
}

void KeepClear::OnDisabled() {
    Running<KeepClear>::Remove(this);
    Placement::Moved();
}

std::optional<Rect> KeepClear::ShownRect() const {
    // What is kept on screen may not have been brought there yet in this frame.
    if (_keeper != nullptr) {
        _keeper->Keep();
    }
    // Most of what is marked stands on screens that are closed.
    if (_canvas == nullptr || !_canvas->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const bool isFadedOut = std::ranges::any_of(_fades, [](const auto& fade) {
        return (fade.first != nullptr && fade.first->Opacity() <= 0) ||
               (fade.second != nullptr && fade.second->alpha <= 0);
    });
    if (isFadedOut) {
        return std::nullopt;
    }
    const std::optional<Rect> shown = ShownExtent(*_element, _fit);
    if (!shown || shown->Size().x <= 0 || shown->Size().y <= 0) {
        return std::nullopt;
    }
    return shown;
}

std::span<const Obstacle> Placement::ObstaclesFor(Placed kind) {
    return PlacementState::Current().For(kind);
}

std::span<const Rect> Placement::WorldMarksOnScreen() {
    return PlacementState::Current().WorldMarks();
}

std::uint64_t Placement::Version(Placed kind) {
    return PlacementState::Current().Version(kind);
}

void Placement::Moved() {
    PlacementState::Current().Moved();
}

std::uint64_t Placement::WorldMarksPass() {
    return isLookingAtWorldMarks ? worldMarksPasses : 0;
}

bool Placement::IsCurrent() {
    return PlacementState::Current().IsCurrent();
}

} // namespace quayvale::shell
