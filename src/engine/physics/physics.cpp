#include "engine/physics/physics.h"

#include "engine/assets/registry.h"
#include "engine/platform/time.h"
#include "engine/scene/running.h"

#include <glm/gtx/component_wise.hpp>

#include <unordered_map>

namespace quayvale::inline engine {
namespace {

const ComponentType<BoxCollider> boxColliderType;

/// How much larger, as a share and in world units, the ball that a ray is first tried against is than the box.
constexpr float Slack = 1e-3f;
/// Far more than the rounding of a few products of floats, as a share of what is rounded.
constexpr float Rounding = 1e-5f;

/// A little more than the farthest that a corner of a box of this size lies from its middle, however the axes turn,
/// stretch or skew it, so that rounding never leaves out a box that the exact test finds. The corners lie in pairs
/// across the middle, so four of them tell.
float RadiusAround(const glm::mat3& axes, const Vec3& size) {
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 x = axes[0] * half.x;
    const Vec3 y = axes[1] * half.y;
    const Vec3 z = axes[2] * half.z;
    const auto squared = [](const Vec3& corner) { return glm::dot(corner, corner); };
    const float farthest =
        std::max(std::max(squared(x + y + z), squared(x + y - z)), std::max(squared(x - y + z), squared(x - y - z)));
    return std::sqrt(farthest) * (1 + Slack) + Slack;
}

} // namespace

/// The running boxes, each kept in the square of a grid over the ground that its middle stands in, so that a ray tries
/// only the boxes in the squares that it passes near. A box goes in the finest of a few grids, each coarser than the
/// last, whose squares are at least twice as wide as the box reaches from its middle: crates in small squares,
/// buildings in large ones. So a box reaches no further than half a square out of its own, and a ray walks the squares
/// as if each were as much wider as the farthest that a box of the grid reaches from its middle. Most boxes stand
/// still: a look at the version of each pose is all that they cost a ray. A box whose pose, size or centre has changed
/// since the last ray leaves its square for the list of moving boxes, which every ray tries on their own, as crates on
/// a belt move between any two frames; it is placed in a square again once a ray finds that it has stood still since a
/// ray of an earlier frame.
class ColliderGrid final : public SceneSystem {
public:
    void Add(BoxCollider& collider) {
        std::uint32_t slot = 0;
        if (_free.empty()) {
            slot = static_cast<std::uint32_t>(_entries.size());
            _entries.emplace_back();
        } else {
            slot = _free.back();
            _free.pop_back();
        }
        _entries[slot] =
            Entry{.collider = &collider, .order = _began++, .running = static_cast<std::uint32_t>(_running.size())};
        _running.push_back({&collider.Object(), Unplaced, slot, false});
        collider._grid = this;
        collider._slot = slot;
    }

    void Remove(BoxCollider& collider) {
        Entry& entry = _entries[collider._slot];
        TakeOut(collider._slot, entry);
        const Running last = _running.back();
        _running[entry.running] = last;
        _entries[last.slot].running = entry.running;
        _running.pop_back();
        entry.collider = nullptr;
        _free.push_back(collider._slot);
        collider._grid = nullptr;
    }

    /// Its size or centre has changed: it counts as moving at the next ray.
    void Reshaped(const BoxCollider& collider) { _running[_entries[collider._slot].running].pose = Unplaced; }

    /// Calls `hit` with each running box that the ray meets within `reach`, the distance and the box's place in the
    /// order in which the boxes began to run; each once, in no order.
    template <class Hit>
    void Along(const Ray& ray, float reach, Hit&& hit) {
        PlaceMoved();
        if (++_pass == 0) {
            for (Entry& entry : _entries) {
                entry.pass = 0;
            }
            _pass = 1;
        }
        const auto test = [&](const Entry& entry) {
            const std::optional<float> distance = entry.collider->DistanceAlong(ray);
            if (distance && *distance <= reach) {
                hit(*entry.collider, *distance, entry.order);
            }
        };
        // Only the boxes themselves can tell what a ray that is not made of numbers meets.
        if (!IsFinite(ray.origin) || !IsFinite(ray.direction)) {
            for (const Running& each : _running) {
                test(_entries[each.slot]);
            }
            return;
        }
        // First against what each box took up when it was placed, which most rays pass far off.
        const float margin = Margin(Farness(ray.origin));
        const Vec3 inverse = 1.0f / ray.direction;
        const auto mayMeet = [&](const Entry& entry) {
            float enter = 0;
            float leave = reach;
            for (int axis = 0; axis < 3; ++axis) {
                const float least = entry.least[axis] - margin - ray.origin[axis];
                const float most = entry.most[axis] + margin - ray.origin[axis];
                if (ray.direction[axis] == 0) {
                    if (least > 0 || most < 0) {
                        return false;
                    }
                    continue;
                }
                const float first = least * inverse[axis];
                const float second = most * inverse[axis];
                enter = std::max(enter, std::min(first, second));
                leave = std::min(leave, std::max(first, second));
            }
            // A ray that rounding leaves in doubt of is tried against the box itself.
            return !(enter > leave);
        };
        const auto visit = [&](std::uint32_t slot) {
            Entry& entry = _entries[slot];
            if (std::exchange(entry.pass, _pass) != _pass && mayMeet(entry)) {
                test(entry);
            }
        };
        for (const std::uint32_t slot : _everywhere) {
            visit(slot);
        }
        // What moves lies in no square, and took up no place that a ray could be tried against.
        for (const std::uint32_t slot : _moving) {
            test(_entries[slot]);
        }
        for (int level = 0; level < Levels; ++level) {
            WalkSquares(level, ray, reach, visit);
        }
    }

private:
    /// The boxes whose middles stand in a square, and what they take up, since it last held none.
    struct Square {
        std::vector<std::uint32_t> slots;
        Vec3 least{std::numeric_limits<float>::infinity()};
        Vec3 most{-std::numeric_limits<float>::infinity()};
    };

    struct Entry {
        BoxCollider* collider = nullptr;
        std::uint64_t order = 0;
        /// Its place in `_running`.
        std::uint32_t running = 0;
        /// A little more than what the box takes up in the world, where it was last placed.
        Vec3 least{};
        Vec3 most{};
        /// `Levels` while it lies in `_everywhere`, `Moving` while it lies in `_moving`.
        int level = 0;
        /// The square of its grid that it is kept in, and where that square lies.
        Square* in = nullptr;
        glm::ivec2 square{};
        /// Its place among the members of its grid, or in `_moving`.
        std::uint32_t member = 0;
        bool placed = false;
        /// The last ray that tried it.
        std::uint32_t pass = 0;
    };

    /// A running box's object, looked at by every ray, the version of the pose that the last ray saw, and whether the
    /// box had moved then: while the version stays, a box that had not stands where it was placed.
    struct Running {
        const SceneObject* object = nullptr;
        std::uint64_t pose = 0;
        std::uint32_t slot = 0;
        bool moving = false;
    };
    /// No pose has this version: the box counts as moving at the next ray, whether or not it lies in a square now.
    static constexpr std::uint64_t Unplaced = std::numeric_limits<std::uint64_t>::max();

    struct Grid {
        float side = 0;
        /// Squares are made as boxes come, and stay where they are.
        std::unordered_map<std::uint64_t, Square> squares;
        /// Each of its boxes once.
        std::vector<std::uint32_t> members;
        /// What its boxes take up, and the farthest that one reaches from its middle, since it last held none.
        Vec3 least{std::numeric_limits<float>::infinity()};
        Vec3 most{-std::numeric_limits<float>::infinity()};
        float spread = 0;
    };

    static std::uint64_t Key(int x, int z) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(z);
    }

    /// Far more than a ray's point and a box's reach lose to rounding, at this far from the origin.
    static float Margin(float farness) { return 1e-3f + farness * 1e-5f; }

    static float Farness(const Vec3& point) { return glm::compMax(glm::abs(point)); }

    static bool IsFinite(const Vec3& point) {
        return glm::all(glm::lessThan(glm::abs(point), Vec3(std::numeric_limits<float>::infinity())));
    }

    /// Also false of what is not a number.
    static bool IsWithinGrid(const Vec3& point) {
        return std::abs(point.x) < Farthest && std::abs(point.y) < Farthest && std::abs(point.z) < Farthest;
    }

    /// Rounded down, within the grid.
    static int SquareOf(float along, float side) {
        const float squares = along / side;
        const int whole = static_cast<int>(squares);
        return static_cast<float>(whole) > squares ? whole - 1 : whole;
    }

    /// The stretch of the ray within `reach` that lies in the space from `least` to `most`; none if it is empty.
    static std::optional<std::pair<float, float>> Stretch(const Ray& ray, float reach, const Vec3& least,
                                                          const Vec3& most) {
        float enter = 0;
        float leave = reach;
        for (int axis = 0; axis < 3; ++axis) {
            if (ray.direction[axis] == 0) {
                if (!(ray.origin[axis] >= least[axis] && ray.origin[axis] <= most[axis])) {
                    return std::nullopt;
                }
                continue;
            }
            const float first = (least[axis] - ray.origin[axis]) / ray.direction[axis];
            const float second = (most[axis] - ray.origin[axis]) / ray.direction[axis];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        }
        return enter <= leave ? std::optional(std::pair(enter, leave)) : std::nullopt;
    }

    /// A box that has moved since the last ray is tried by every ray until one in a later frame finds it still, and
    /// then placed: rays of the same frame, such as a tap's and a look's, would find every box still. Every ray works
    /// out the pose of each moving box, so that its version counts the next move.
    void PlaceMoved() {
        const int frame = Time::FrameCount();
        const bool isLater = std::exchange(_frame, frame) != frame;
        for (Running& each : _running) {
            if (const std::uint64_t pose = each.object->PoseVersion(); pose != each.pose) {
                each.pose = pose;
                if (!std::exchange(each.moving, true)) {
                    Entry& entry = _entries[each.slot];
                    TakeOut(each.slot, entry);
                    entry.placed = true;
                    entry.level = Moving;
                    entry.member = static_cast<std::uint32_t>(_moving.size());
                    _moving.push_back(each.slot);
                }
            } else if (each.moving && isLater) {
                each.moving = false;
                Place(each.slot, _entries[each.slot]);
            }
        }
    }

    void Place(std::uint32_t slot, Entry& entry) {
        // The pose is worked out here, so that its version counts the next move.
        const BoxCollider::Ball& ball = entry.collider->BallAround();
        const float farness = Farness(ball.middle);
        const float spread = ball.radius + Margin(farness + ball.radius);
        entry.least = ball.middle - spread;
        entry.most = ball.middle + spread;
        int level = 0;
        while (level < Levels && !(spread <= Sides[level] / 2)) {
            ++level;
        }
        // What reaches beyond the squares that can be numbered, or is not made of numbers, is tried by every ray.
        if (!(farness + spread < Farthest)) {
            level = Levels;
        }
        const glm::ivec2 square =
            level < Levels ? glm::ivec2(SquareOf(ball.middle.x, Sides[level]), SquareOf(ball.middle.z, Sides[level]))
                           : glm::ivec2();
        if (!entry.placed || entry.level != level) {
            TakeOut(slot, entry);
            Put(slot, entry, level, square);
        } else if (level < Levels && entry.square != square) {
            Leave(*entry.in, slot);
            PutIn(slot, entry, square);
        }
        if (level == Levels) {
            return;
        }
        Grid& grid = _grids[level];
        grid.least = glm::min(grid.least, entry.least);
        grid.most = glm::max(grid.most, entry.most);
        grid.spread = std::max(grid.spread, spread);
        entry.in->least = glm::min(entry.in->least, entry.least);
        entry.in->most = glm::max(entry.in->most, entry.most);
    }

    void Put(std::uint32_t slot, Entry& entry, int level, const glm::ivec2& square) {
        entry.placed = true;
        entry.level = level;
        if (level == Levels) {
            _everywhere.push_back(slot);
            return;
        }
        Grid& grid = _grids[level];
        entry.member = static_cast<std::uint32_t>(grid.members.size());
        grid.members.push_back(slot);
        PutIn(slot, entry, square);
    }

    /// Into a square of the box's grid.
    void PutIn(std::uint32_t slot, Entry& entry, const glm::ivec2& square) {
        Square& in = _grids[entry.level].squares[Key(square.x, square.y)];
        in.slots.push_back(slot);
        entry.in = &in;
        entry.square = square;
    }

    static void Drop(std::vector<std::uint32_t>& slots, std::uint32_t slot) {
        const auto found = std::ranges::find(slots, slot);
        *found = slots.back();
        slots.pop_back();
    }

    static void Leave(Square& square, std::uint32_t slot) {
        Drop(square.slots, slot);
        if (square.slots.empty()) {
            square.least = Vec3(std::numeric_limits<float>::infinity());
            square.most = -square.least;
        }
    }

    void TakeOut(std::uint32_t slot, Entry& entry) {
        if (!std::exchange(entry.placed, false)) {
            return;
        }
        if (entry.level == Levels) {
            Drop(_everywhere, slot);
            return;
        }
        if (entry.level == Moving) {
            const std::uint32_t last = _moving.back();
            _moving[entry.member] = last;
            _entries[last].member = entry.member;
            _moving.pop_back();
            return;
        }
        Grid& grid = _grids[entry.level];
        Leave(*entry.in, slot);
        const std::uint32_t last = grid.members.back();
        grid.members[entry.member] = last;
        _entries[last].member = entry.member;
        grid.members.pop_back();
        if (grid.members.empty()) {
            grid.least = Vec3(std::numeric_limits<float>::infinity());
            grid.most = -grid.least;
            grid.spread = 0;
        }
    }

    /// Visits the boxes of every square of a grid that the ray passes near enough to meet one of them, column by column
    /// along x, within the space that the grid's boxes take up: each square is widened by the farthest that a box of
    /// the grid reaches out of its middle, and by a margin, so that a ray along an edge sees both sides.
    template <class Visit>
    void WalkSquares(int level, const Ray& ray, float reach, const Visit& visit) {
        const Grid& grid = _grids[level];
        if (grid.members.empty()) {
            return;
        }
        const float side = grid.side;
        const float margin = Margin(Farness(ray.origin) + std::max(Farness(grid.least), Farness(grid.most)));
        const float widened = grid.spread + margin;
        const std::optional<std::pair<float, float>> stretch =
            Stretch(ray, reach, grid.least - margin, grid.most + margin);
        if (!stretch) {
            return;
        }
        const auto [enter, leave] = *stretch;
        const Vec3 from = ray.PointAt(enter);
        const Vec3 to = ray.PointAt(leave);
        // A ray across much of the grid passes near more squares than there are boxes in them, and one from far off
        // passes squares that cannot be counted: then each box is tried.
        const Vec2 crossed = glm::abs(Vec2(to.x - from.x, to.z - from.z)) / side;
        if (!IsWithinGrid(from) || !IsWithinGrid(to) ||
            (crossed.x + 2) * 3 + crossed.y > static_cast<float>(grid.members.size())) {
            for (const std::uint32_t slot : grid.members) {
                visit(slot);
            }
            return;
        }
        // The part of a stretch of the ray that lies over a row or a column of squares, widened.
        const auto over = [&](int axis, int squares, float stretchEnter, float stretchLeave) {
            if (ray.direction[axis] == 0) {
                return std::pair(stretchEnter, stretchLeave);
            }
            const float near = static_cast<float>(squares) * side - widened - ray.origin[axis];
            const float far = static_cast<float>(squares + 1) * side + widened - ray.origin[axis];
            const float first = near / ray.direction[axis];
            const float second = far / ray.direction[axis];
            return std::pair(std::max(stretchEnter, std::min(first, second)),
                             std::min(stretchLeave, std::max(first, second)));
        };
        const int firstColumn = SquareOf(std::min(from.x, to.x) - widened, side);
        const int lastColumn = SquareOf(std::max(from.x, to.x) + widened, side);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // The rows that the ray passes near over this column.
            const auto [columnEnter, columnLeave] = over(0, column, enter, leave);
            const float zFrom = ray.origin.z + ray.direction.z * columnEnter;
            const float zTo = ray.origin.z + ray.direction.z * columnLeave;
            const int lastRow = SquareOf(std::max(zFrom, zTo) + widened, side);
            for (int row = SquareOf(std::min(zFrom, zTo) - widened, side); row <= lastRow; ++row) {
                const auto found = grid.squares.find(Key(column, row));
                if (found == grid.squares.end() || found->second.slots.empty()) {
                    continue;
                }
                // It passes near most squares high above what stands there, or beside it.
                const Square& square = found->second;
                if (!Stretch(ray, reach, square.least - margin, square.most + margin)) {
                    continue;
                }
                for (const std::uint32_t slot : square.slots) {
                    visit(slot);
                }
            }
        }
    }

    /// How many grids there are, and the side of a square of each, in the world's units: the finest a few crates
    /// across, the next about two trucks in a row, then a row of buildings.
    static constexpr int Levels = 4;
    static constexpr std::array<float, Levels> Sides{8, 32, 128, 512};
    /// The level of a box in `_moving`.
    static constexpr int Moving = Levels + 1;
    /// Beyond this far from the origin a square's number would not hold: what lies there is tried by every ray.
    static constexpr float Farthest = 1e6f;

    std::vector<Entry> _entries;
    std::vector<Running> _running;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _everywhere;
    std::vector<std::uint32_t> _moving;
    std::array<Grid, Levels> _grids{Grid{.side = Sides[0]}, Grid{.side = Sides[1]}, Grid{.side = Sides[2]},
                                    Grid{.side = Sides[3]}};
    std::uint64_t _began = 0;
    std::uint32_t _pass = 0;
    /// The frame of the last ray.
    int _frame = 0;
};

void BoxCollider::Describe(Fields& fields) {
    fields("center", _center);
    fields("size", _size);
}

void BoxCollider::SetCenter(const Vec3& center) {
    if (std::exchange(_center, center) != center && _grid != nullptr) {
        _grid->Reshaped(*this);
    }
}

void BoxCollider::SetSize(const Vec3& size) {
    if (std::exchange(_size, size) != size && _grid != nullptr) {
        _grid->Reshaped(*this);
    }
}

void BoxCollider::OnEnabled() {
    Running<BoxCollider>::Add(this);
    Scene::Current().System<ColliderGrid>().Add(*this);
}

void BoxCollider::OnDisabled() {
    Running<BoxCollider>::Remove(this);
    _grid->Remove(*this);
}

const BoxCollider::Ball& BoxCollider::BallAround() const {
    const Affine& toWorld = Object().WorldAffine();
    const std::uint64_t pose = Object().PoseVersion();
    Ball& ball = _ball;
    if (ball.pose == pose && ball.center == _center && ball.size == _size) {
        return ball;
    }
    const glm::mat3 axes(toWorld);
    // Most boxes that move are carried along without turning, and keep their radius.
    if (!ball.shaped || !SameBits(ball.axes, axes) || !SameBits(ball.size, _size)) {
        ball.shaped = true;
        ball.axes = axes;
        ball.size = _size;
        ball.radius = RadiusAround(axes, _size);
    }
    ball.pose = pose;
    ball.center = _center;
    ball.middle = Vec3(toWorld[3]) + axes * _center;
    return ball;
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    // Most boxes lie well off a ray: one that passes outside the ball around the box, or that has the ball behind it,
    // misses the box, and is told so without turning it into the box's own axes.
    if (const float length = glm::length(ray.direction); length > 0) {
        const Ball& ball = BallAround();
        const Vec3 toMiddle = ball.middle - ray.origin;
        const float along = glm::dot(toMiddle, ray.direction) / length;
        // The square of the distance from the ray loses to rounding what the square of the distance to the middle is.
        const float farness = glm::dot(toMiddle, toMiddle);
        if (along < -ball.radius || farness - along * along > ball.radius * ball.radius + farness * Rounding) {
            return std::nullopt;
        }
    }
    const Affine& toWorld = Object().WorldAffine();
    const glm::mat3 axes(toWorld);
    const Vec3 half = glm::abs(_size) * 0.5f;
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    // The local direction is left at the length it gets, so that distances stay those of the world.
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 origin = toLocal * (ray.origin - Vec3(toWorld[3])) - _center;
    const Vec3 direction = toLocal * ray.direction;

    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float first = (-half[axis] - origin[axis]) / direction[axis];
        const float second = (half[axis] - origin[axis]) / direction[axis];
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    struct Found {
        RaycastHit hit;
        std::uint64_t order = 0;
    };
    std::vector<Found> found;
    Scene::Current().System<ColliderGrid>().Along(
        ray, maxDistance, [&](const BoxCollider& collider, float distance, std::uint64_t order) {
            found.push_back({{&collider.Object(), distance, ray.PointAt(distance)}, order});
        });
    std::ranges::sort(found, [](const Found& first, const Found& second) {
        return first.hit.distance < second.hit.distance ||
               (!(second.hit.distance < first.hit.distance) && first.order < second.order);
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const Found& each : found) {
        hits.push_back(each.hit);
    }
    return hits;
}

// The first of the nearest, as `RaycastAll` would put it, without keeping the others.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    const BoxCollider* nearest = nullptr;
    float nearestDistance = 0;
    std::uint64_t nearestOrder = 0;
    Scene::Current().System<ColliderGrid>().Along(
        ray, maxDistance, [&](const BoxCollider& collider, float distance, std::uint64_t order) {
            if (nearest == nullptr || distance < nearestDistance ||
                (!(nearestDistance < distance) && order < nearestOrder)) {
                nearest = &collider;
                nearestDistance = distance;
                nearestOrder = order;
            }
        });
    if (nearest == nullptr) {
        return std::nullopt;
    }
    return RaycastHit{&nearest->Object(), nearestDistance, ray.PointAt(nearestDistance)};
}

} // namespace quayvale::inline engine
