#include "shell/widgets/placement.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "shell/widgets/makes_room.h"
#include "shell/widgets/scratch_list.h"

namespace quayvale::shell {
namespace {

const ComponentType<KeepClear> keepClearType;

bool SameObstacles(std::span<const Obstacle> a, std::span<const Obstacle> b) {
    return std::ranges::equal(a, b, [](const Obstacle& x, const Obstacle& y) {
        return x.role == y.role && x.standing == y.standing && x.isCovered == y.isCovered &&
               IsSamePlace(x.rect, y.rect);
    });
}

/// Whether a search for one would be made for the other, to the bit.
bool IsBitForBit(const PlaceQuery& a, const PlaceQuery& b, std::span<const Obstacle> alsoA,
                 std::span<const Obstacle> alsoB) {
    const auto sameOwner = [](const std::optional<Rect>& x, const std::optional<Rect>& y) {
        return x.has_value() == y.has_value() && (!x || SameBits(*x, *y));
    };
    return SameBits(a.element, b.element) && SameBits(a.area, b.area) && sameOwner(a.owner, b.owner) &&
           SameBits(a.screen, b.screen) && SameBits(a.reach, b.reach) && SameBits(a.gap, b.gap) &&
           std::ranges::equal(alsoA, alsoB, [](const Obstacle& x, const Obstacle& y) {
               return x.role == y.role && x.standing == y.standing && x.isCovered == y.isCovered &&
                      SameBits(x.rect, y.rect);
           });
}

bool SameQuery(const PlaceQuery& a, const PlaceQuery& b) {
    const auto sameOwner = [](const std::optional<Rect>& x, const std::optional<Rect>& y) {
        return x.has_value() == y.has_value() && (!x || IsSamePlace(*x, *y));
    };
    return IsSamePlace(a.element, b.element) && a.moves == b.moves && IsSamePlace(a.area, b.area) &&
           sameOwner(a.owner, b.owner) && IsSamePlace(a.screen, b.screen) && a.reach == b.reach && a.gap == b.gap &&
           a.upFirst == b.upFirst;
}

/// Canvas units a second.
constexpr float GlideSpeed = 1400;
/// Opacity a second, as an element fades out where it stands and in at its new place.
constexpr float FadeSpeed = 7;

} // namespace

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
    fields("except", _kinds);
    fields("fit", _fit);
}

Kinds KeepClear::KeptClearOfBy() const {
    return AllKinds & ~_except;
}

void KeepClear::OnCreated() {
    _element = &Object().RequireComponent<RectTransform>();
    for (const Placed kind : _kinds) {
        _except |= Bit(kind);
    }
}

void KeepClear::OnEnabled() {
    _canvas = Object().GetComponentInParents<Canvas>();
    // What can fade it out, looked up once, since it is asked in every frame.
    _fades.clear();
    _isInList = false;
    for (const SceneObject* above = &Object(); above != nullptr; above = above->Parent()) {
        const auto* element = above->GetComponent<RectTransform>();
        const auto* group = above->GetComponent<CanvasGroup>();
        if (element != nullptr || group != nullptr) {
            _fades.emplace_back(element, group);
        }
        _isInList = _isInList || (element != nullptr && element != _element && element->ClipsChildren());
    }
    Running<KeepClear>::Add(this);
    Stand::Current().Moved();
}

void KeepClear::OnDisabled() {
    Running<KeepClear>::Remove(this);
    Stand::Current().Moved();
}

std::optional<Rect> KeepClear::ShownRect() const {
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
    // Most are marked whole and lie in no list.
    const std::optional<Rect> shown =
        _fit.empty() ? std::optional(_element->ScreenRect()) : ShownExtent(*_element, _fit);
    if (!shown || shown->Size().x <= 0 || shown->Size().y <= 0) {
        return std::nullopt;
    }
    return _isInList ? _element->ShownPart(*shown) : shown;
}

const Standing::Place& Standing::StandAt(const Wish& wish) {
    // On the stand, it asks the stand it stands on.
    if (_stand == nullptr) {
        _stand = &Stand::Current();
        _joined = _stand->Join(*this);
    }
    Stand& stand = *_stand;
    const std::span<const SceneObject* const> drawn =
        wish.drawn.empty() && _heldObject != nullptr ? std::span(&_heldObject, 1) : wish.drawn;
    if (!std::ranges::equal(_drawn, drawn)) {
        _drawn.assign(drawn.begin(), drawn.end());
        _canvas = _drawn.empty() ? nullptr : _drawn.front()->GetComponentInParents<Canvas>();
    }
    const std::uint64_t among = stand.Version(_kind);
    if (std::exchange(_waitsOnPlayer, wish.waitsOnPlayer) != wish.waitsOnPlayer || !IsSearchedFor(wish, among)) {
        Search(wish, among);
    }
    const std::uint64_t shapes = stand.Shapes();
    const bool isShown = !_waits;
    const Vec2 found = _found.value_or(Vec2());
    const Vec2 target = wish.lifted + found;
    _target = target;
    // An element that comes on screen, or whose screen changes its shape, stands where it should at once, and so it
    // does for the frames in which what it keeps clear of lays itself out anew; one that is there already glides.
    const KindRules& rules = *_rules;
    const bool isSettled = _shapes == shapes && stand.IsSettled();
    const bool wasShown = std::exchange(_wasShown, isShown);
    const bool glides = rules.glides && isShown && wasShown && isSettled;
    _shapes = shapes;
    _place.isShown = isShown;
    // What waits for the player fades as it goes unseen and comes back, where its kind glides.
    const bool fadesAway = rules.glides && isSettled && wish.waitsOnPlayer;
    const float fade = FadeSpeed * Time::UnscaledDelta();
    if (!isShown) {
        _opacity = fadesAway && (wasShown || _opacity < 1) ? std::max(_opacity - fade, 0.0f) : 0.0f;
        if (_opacity == 0) {
            _place.shift = target;
        }
    } else if (glides && _fadesAcross && _place.shift != target) {
        // Its way would cross what it keeps clear of: it fades out where it stands, and comes in at its new place.
        _opacity = std::max(_opacity - fade, 0.0f);
        if (_opacity == 0) {
            _place.shift = target;
        }
    } else {
        _opacity = glides || fadesAway ? std::min(_opacity + fade, 1.0f) : 1.0f;
        _place.shift = glides ? Vec2(MoveTowards(Vec3(_place.shift, 0), Vec3(target, 0),
                                                 GlideSpeed * Canvas::ScaleFactor() * Time::UnscaledDelta()))
                              : target;
    }
    Rest(isShown ? std::optional(wish.query.element.Moved(found)) : std::nullopt);
    if (rules.keepsMoves) {
        PutKept(wish.query.element);
    } else {
        Put(_place.shift, _opacity > 0, wish.hung);
    }
    return _place;
}

RectTransform& Standing::Hold(SceneObject& object, HangsItself* hangs) {
    _held = &object.RequireComponent<RectTransform>();
    _heldObject = &object;
    _hangs = hangs;
    _from = _held->AnchoredPosition();
    _moved = {};
    _placing = Placing::None;
    _placedFrom.reset();
    _keptUp = 0;
    return *_held;
}

void Standing::Hang() {
    if (_held != nullptr) {
        SceneObject& object = _held->Object();
        object.SetPosition(object.Position() + Vec3(0, _keptUp, 0));
    }
}

Rect Standing::Unmoved(const Rect& rect) const {
    return rect.Moved(-_moved * Canvas::ScaleFactor());
}

void Standing::StandAs(const Standing& lead) {
    Leave();
    _opacity = lead._drawnOpacity;
    Put(lead._place.shift, _opacity > 0, std::nullopt);
}

void Standing::Put(const Vec2& shift, bool isShown, const std::optional<Hung>& hung) {
    if (_held == nullptr) {
        return;
    }
    _placing = Placing::Placed;
    if (hung) {
        // Placed anew by code, it is moved on from there in every frame.
        _from = hung->at;
        _moved = shift / hung->pixelsPerUnit;
        _held->SetAnchoredPosition(_from + _moved);
    } else if (const Vec2 moved = shift / Canvas::ScaleFactor(); moved != _moved) {
        _moved = moved;
        _held->SetAnchoredPosition(_from + _moved);
    }
    Show(isShown);
}

void Standing::PutKept(const Rect& element) {
    if (_held == nullptr) {
        return;
    }
    if (_place.isShown && _place.shift.y != 0 && _hangs != nullptr) {
        // Held at the edge of where it may stand, it keeps there some of what it is moved by.
        _keptUp += _place.shift.y;
        _hangs->HangAgain();
        _keptUp += element.min.y + _place.shift.y - _held->ScreenRect().min.y;
        _hangs->HangAgain();
    }
    Show(_place.isShown);
}

void Standing::Show(bool isShown) {
    _drawnOpacity = isShown ? _opacity : 0.0f;
    if (const float opacity = _drawnOpacity; _held->Opacity() != opacity) {
        _held->SetOpacity(opacity);
    }
}

void Standing::Leave(const Hung& hung, bool isShown) {
    Leave();
    Put({}, isShown, hung);
}

void Standing::Release() {
    Leave();
    if (_held != nullptr) {
        // Put back, it was not placed there: where it was placed before counts.
        if (_placing == Placing::Placed) {
            _putBeforeRelease = _from + _moved;
            _placing = Placing::PutBack;
        }
        _moved = {};
        _held->SetAnchoredPosition(_from);
        _held->SetOpacity(1);
    }
}

std::optional<Rect> Standing::Rest() const {
    // A location that is not on screen keeps its screens hidden, and their elements running.
    if (_canvas != nullptr && !_canvas->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return _rest;
}

float Standing::TopOfRoomAbove(const Rect& across, float line, float gap) const {
    float top = Application::Current().SafeArea().max.y - gap;
    for (const Obstacle& obstacle : Stand::Current().ObstaclesFor(_kind)) {
        const Rect& rect = obstacle.rect;
        if (obstacle.role != ClearRole::Least && rect.min.y >= line && rect.min.x < across.max.x &&
            across.min.x < rect.max.x) {
            top = std::min(top, rect.min.y - gap);
        }
    }
    return top;
}

std::vector<Standing::Part> Standing::LaidOut(std::span<const Handle<RectTransform>> parts) const {
    std::vector<Part> laidOut;
    if (parts.empty()) {
        laidOut.push_back({true, _held->LocalRect()});
    }
    for (const Handle<RectTransform>& part : parts) {
        const bool isActive = part->Object().IsActiveInHierarchy();
        laidOut.push_back({isActive, isActive ? part->LocalRect() : Rect{}});
    }
    return laidOut;
}

void Standing::Remember(PlacedFrom placed, std::span<const Handle<RectTransform>> parts) {
    // Looked at where they stand, so that any move from here counts.
    for (const Handle<RectTransform>& part : parts) {
        if (part->Object().IsActiveInHierarchy()) {
            part->Object().WorldMatrix();
        }
    }
    const SceneObject& object = _held->Object();
    object.WorldMatrix();
    placed.local = object.LocalPosition();
    placed.pose = object.PoseVersion();
    placed.quietPoseChanges = SceneObject::QuietPoseChanges();
    for (std::size_t index = 0; index < parts.size(); ++index) {
        placed.parts[index].pose = parts[index]->Object().PoseVersion();
    }
    _placedFrom = std::move(placed);
}

bool Standing::StandsWherePut() const {
    return IsWherePut(_held->AnchoredPosition());
}

Vec2 Standing::TakeBack() {
    const Vec2 unmoved = _held->AnchoredPosition() - _moved;
    _held->SetAnchoredPosition(unmoved);
    return unmoved;
}

bool Standing::IsWhereItWasLeft() const {
    return _placedFrom && SameBits(_held->Object().LocalPosition(), _placedFrom->local) &&
           SameBits(_held->Origin(), _placedFrom->origin);
}

bool Standing::IsUntouched() const {
    return IsWhereItWasLeft() && _held->Object().PoseVersion() == _placedFrom->pose &&
           SceneObject::QuietPoseChanges() == _placedFrom->quietPoseChanges;
}

bool Standing::IsAsPlaced(std::span<const Handle<RectTransform>> parts, const Rect& screen,
                          const std::optional<Rect>* owner) {
    const PlacedFrom& placed = *_placedFrom;
    const bool wasWhereLeft = IsWherePut(Vec2(placed.hung) - placed.origin);
    if (wasWhereLeft != placed.wasWhereLeft || (wasWhereLeft && !SameBits(_moved, placed.movedBefore))) {
        return false;
    }
    if (parts.empty() && !SameBits(_held->LocalRect(), placed.parts.front().local)) {
        return false;
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Part& was = placed.parts[index];
        RectTransform& part = *parts[index];
        if (part.Object().IsActiveInHierarchy() != was.isActive ||
            (was.isActive && (part.Object().PoseVersion() != was.pose || !SameBits(part.LocalRect(), was.local)))) {
            return false;
        }
    }
    // What its parts were laid out to has not moved it either.
    if (!IsUntouched()) {
        return false;
    }
    if (!placed.asked) {
        return true;
    }
    const PlaceQuery& asked = *placed.asked;
    if (!SameBits(screen, asked.screen)) {
        return false;
    }
    // Untouched, it stands over the same point of its own as it did.
    const bool isSameOwner =
        owner != nullptr ? owner->has_value() == asked.owner.has_value() && (!*owner || SameBits(**owner, *asked.owner))
                         : !placed.isOwnerGiven;
    return isSameOwner && (!placed.isStood || IsAsSearched({.query = asked}));
}

bool Standing::IsAsSearched(const Wish& wish) {
    return _stand != nullptr && IsSearchedFor(wish, _stand->Version(_kind));
}

bool Standing::IsSearchedFor(const Wish& wish, std::uint64_t among) {
    if (!_isSearched || !SameQuery(wish.query, _searchedFor)) {
        return false;
    }
    const bool isSameAlso = SameObstacles(wish.also, _searchedAlso);
    if (isSameAlso && among == _searchedAmong) {
        return true;
    }
    // Asked to the bit what it searched for, it would come to the same again whatever else moved, and whatever else it
    // asks to keep clear of: without a place while what it belongs to is out of sight, and where it would stand while
    // nothing has come over that place since, as no place is nearer or covers less. As a search would, it keeps what
    // it was asked.
    const bool isOutOfSight = _isOutOfSight && _waits == (_rules->waitsUnseen || wish.waitsOnPlayer);
    if (isOutOfSight || IsWhereItWould(wish)) {
        const auto isOver = [&](const Obstacle& obstacle) {
            return StandsOver(obstacle.rect, wish.query.element, wish.query.gap);
        };
        if (!IsBitForBit(wish.query, _searchedFor, {}, {}) ||
            (!isOutOfSight && (std::ranges::any_of(wish.also, isOver) ||
                               _stand->IsAnyInWaySince(_searchedAmong, *this, wish.query, true)))) {
            return false;
        }
        // The query is the same to the bit already.
        if (!wish.also.empty() || !_searchedAlso.empty()) {
            _searchedAlso.assign(wish.also.begin(), wish.also.end());
        }
        _searchedAmong = among;
        return true;
    }
    // Asked to the bit what it searched for, it would find the same place again while nothing that moved, not even by
    // a rounding, lies across its way.
    if (!isSameAlso || !IsBitForBit(wish.query, _searchedFor, wish.also, _searchedAlso) ||
        _stand->IsAnyInWaySince(_searchedAmong, *this, wish.query, false)) {
        return false;
    }
    _searchedAmong = among;
    return true;
}

bool Standing::IsWhereItWould(const Wish& wish) const {
    // One that glides and is seen on its way there would be told anew whether its way crosses something.
    return _found && *_found == Vec2(0) && _isClear && !_waits && !_fadesAcross &&
           (!_rules->glides || _place.shift == wish.lifted);
}

void Standing::Search(const Wish& wish, std::uint64_t among) {
    const std::span<const Obstacle> marked = _stand->ObstaclesFor(_kind);
    // What a screen covers is neither read nor tapped while it is open: an element shown in front of that screen keeps
    // clear only of what is shown there too.
    const bool isInFront = _stand->IsInFrontOfCover(_canvas, _rules->seesThroughDim);
    // Searched for many times a frame, one element at a time: the list keeps its room from one search to the next.
    ScratchList<Obstacle>& room = _stand->ForOneSearch().obstacles;
    room.Start(marked.size() + wish.also.size());
    const KindRules& rules = *_rules;
    PlaceQuery query = wish.query;
    query.moves = rules.moves;
    query.upFirst = rules.upFirst;
    if (rules.keepsToBand) {
        const Rect band = _stand->Band();
        query.area.min.y = std::max(query.area.min.y, band.min.y);
        query.area.max.y = std::min(query.area.max.y, band.max.y);
    }
    for (const Obstacle& obstacle : marked) {
        if (isInFront && obstacle.isCovered) {
            continue;
        }
        // Of its own kind, it keeps clear only of those that came before it.
        if (obstacle.standing != nullptr && obstacle.standing->_kind == _kind &&
            obstacle.standing->_joined >= _joined) {
            continue;
        }
        // Stacked past the rows of the HUD, it would be pushed far down the screen, and would leap as they come and go;
        // held within the band between them, it stays put and passes under none.
        if (rules.keepsToBand && obstacle.role == ClearRole::Frame) {
            continue;
        }
        room.Add(obstacle);
    }
    const std::size_t gathered = room.Size();
    for (const Obstacle& obstacle : wish.also) {
        room.Add(obstacle);
    }
    const std::span<Obstacle> obstacles = room.Items();
    const bool waitsUnseen = rules.waitsUnseen || wish.waitsOnPlayer;
    float covered = 0;
    _found = FindPlace(query, obstacles, &covered);
    _isOutOfSight = !_found && IsOwnerOutOfSight(query);
    // Kept clear of what is seen through a card's dim, it would be pushed down over the card that the player reads:
    // it waits unseen until the card is closed instead.
    if (_found && rules.seesThroughDim && covered > CoveredLeast(query, {}, obstacles) + 1) {
        _found.reset();
    }
    _waits = !_found && waitsUnseen;
    if (!waitsUnseen && IsCrowdedOut(query, obstacles, gathered)) {
        _found.reset();
        _waits = true;
    } else if (!_found && !waitsUnseen) {
        // What must be heard stands where it covers as little as can be of what every placed element keeps clear of,
        // but never of what it asks to keep clear of itself.
        for (std::size_t index = 0; index < gathered; ++index) {
            obstacles[index].role = ClearRole::Least;
        }
        _found = FindPlace(query, obstacles, &covered);
    }
    _isClear = _found && covered == 0;
    _fadesAcross = _found && rules.glides && IsAcross(wish, obstacles);
    _isSearched = true;
    _searchedFor = wish.query;
    _searchedAlso.assign(wish.also.begin(), wish.also.end());
    _searchedAmong = among;
}

bool Standing::IsAcross(const Wish& wish, std::span<const Obstacle> obstacles) const {
    // From where it is seen now, in the units of the search, to where it found its place.
    const Rect from = wish.query.element.Moved(_place.shift - wish.lifted);
    const Rect to = wish.query.element.Moved(*_found);
    const Vec2 way = glm::abs(to.min - from.min);
    // A short way, as the view moves under it, passes over nothing for long.
    if (glm::max(way.x, way.y) <= 0.5f * glm::min(to.Size().x, to.Size().y)) {
        return false;
    }
    const Rect swept = from.Union(to);
    return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
        const Rect kept{obstacle.rect.min - wish.query.gap, obstacle.rect.max + wish.query.gap};
        return CoveredArea(swept, kept, 0.5f) > 0 && CoveredArea(from, kept, 0.5f) == 0 &&
               CoveredArea(to, kept, 0.5f) == 0;
    });
}

bool Standing::IsCrowdedOut(const PlaceQuery& query, std::span<const Obstacle> obstacles, std::size_t gathered) const {
    const Kinds givesWayTo = _rules->givesWayTo;
    const auto isGivenWay = [&](const Obstacle& obstacle) {
        return obstacle.standing != nullptr && (givesWayTo & Bit(obstacle.standing->_kind)) != 0;
    };
    if (std::ranges::none_of(obstacles, isGivenWay)) {
        return false;
    }
    // Without those that it gives way to, as a search would have them.
    ScratchList<Obstacle>& lastingList = _stand->ForOneSearch().lasting;
    lastingList.Start(obstacles.size());
    std::size_t givenWay = 0;
    for (const Obstacle& obstacle : obstacles) {
        if (isGivenWay(obstacle)) {
            ++givenWay;
        } else {
            lastingList.Add(obstacle);
        }
    }
    const std::span<const Obstacle> lasting = lastingList.Items();
    const std::optional<Vec2> alone = FindPlace(query, lasting);
    if (!alone) {
        return false;
    }
    // Only what every placed element keeps clear of counts, not what the element asks to keep clear of besides: beside
    // a notice, the guide may cover a little more of the hand that its step shows. A pixel more is a rounding.
    return !_found || CoveredLeast(query, *_found, obstacles.first(gathered)) >
                          CoveredLeast(query, *alone, lasting.first(gathered - givenWay)) + 1;
}

void Standing::Rest(const std::optional<Rect>& rest) {
    const bool isSame = rest.has_value() == _rest.has_value() && (!rest || IsSamePlace(*rest, *_rest));
    _rest = rest;
    if (!isSame && _stand != nullptr) {
        _stand->Rested(*this);
    }
}

void Standing::Leave() {
    if (_stand != nullptr) {
        _stand->Leave(*this);
        _stand = nullptr;
    }
    _isSearched = false;
    _isClear = false;
    _waitsOnPlayer = false;
    _fadesAcross = false;
    _opacity = 1;
    _wasShown = false;
    _rest.reset();
    _place = {};
    _target = {};
}

Stand& Stand::Current() {
    return Scene::Current().System<Stand>();
}

void Stand::BeforeFrame() {
    _stale = true;
    LookAtScreen();
    // The lists that make room for the guide, before anything follows what lies in them.
    for (MakesRoom* list : _rooms) {
        list->Decide();
    }
}

std::uint64_t Stand::Join(Standing& standing) {
    _standings.push_back(&standing);
    _isListChanged = true;
    return ++_joins;
}

void Stand::Leave(Standing& standing) {
    std::erase(_standings, &standing);
    std::erase(_rested, &standing);
    _isListChanged = true;
}

std::span<const Obstacle> Stand::ObstaclesFor(Placed kind) {
    Refresh();
    const auto index = static_cast<std::size_t>(kind);
    const Kinds bit = Bit(kind);
    ScratchList<Obstacle>& list = _byKind[index];
    if ((_sorted & bit) == 0) {
        list.Start(_all.size());
        for (const Gathered& gathered : _all) {
            if ((gathered.kinds & bit) != 0) {
                list.Add(gathered.obstacle);
            }
        }
        _sorted |= bit;
    }
    return list.Items();
}

std::uint64_t Stand::Version(Placed kind) {
    Refresh();
    return _versions[static_cast<std::size_t>(kind)];
}

void Stand::Moved() {
    _stale = true;
}

void Stand::Rested(const Standing& standing) {
    if (std::ranges::find(_rested, &standing) == _rested.end()) {
        _rested.push_back(&standing);
    }
    _restsStale = true;
}

bool Stand::RestAgain() {
    // Each that came to rest elsewhere is found where it rested before; where one came or went, the list changes.
    const std::span<Gathered> rests = std::span(_all).subspan(std::min(_restsFrom, _all.size()));
    const auto entryOf = [&](const Standing* standing) {
        return std::ranges::find(rests, standing, [](const Gathered& gathered) { return gathered.obstacle.standing; });
    };
    const bool isEachThere = std::ranges::all_of(
        _rested, [&](const Standing* standing) { return standing->Rest() && entryOf(standing) != rests.end(); });
    if (!isEachThere) {
        return false;
    }
    Kinds changed = 0;
    _restedBefore.Start(_rested.size());
    _restedNow.Start(_rested.size());
    for (const Standing* standing : _rested) {
        Gathered& entry = *entryOf(standing);
        _restedBefore.Add(entry);
        entry.obstacle.rect = *standing->Rest();
        entry.obstacle.isCovered = IsBehindCover(standing->OnCanvas());
        _restedNow.Add(entry);
        changed |= entry.kinds;
    }
    _versions.resize(KindCount);
    Count(changed);
    Log(_restedNow.Items(), _restedBefore.Items(), changed);
    return true;
}

void Stand::RefreshNow() {
    if (_stale) {
        Gather();
        return;
    }
    // One that comes or goes changes only the rests, and what is marked was gathered in this frame: the rests are
    // gathered anew, with the marks of the world if the view has moved since.
    if (std::exchange(_isListChanged, false)) {
        _isViewToCheck = false;
        GatherAgainFrom(WorldView::OnScreen() != _worldView ? _worldFrom : _restsFrom);
        return;
    }
    // What is marked is gathered once a frame. The view of the site may have moved since, as the camera follows the
    // player late in the frame: the numbers painted on it are then gathered anew, with what follows them.
    if (std::exchange(_isViewToCheck, false) && WorldView::OnScreen() != _worldView) {
        GatherAgainFrom(_worldFrom);
    } else if (_restsStale) {
        // Only where the placed elements rest has changed, as a payout's does while it rises: those alone, where they
        // are told.
        if (_rested.empty() || !RestAgain()) {
            GatherAgainFrom(_restsFrom);
        }
        _rested.clear();
        _restsStale = false;
    }
}

void Stand::GatherAgainFrom(std::size_t from) {
    _gathered.clear();
    if (from == _worldFrom) {
        GatherWorldMarks();
    }
    GatherRests();
    Compare(from);
    _all.resize(from);
    _all.insert(_all.end(), _gathered.begin(), _gathered.end());
    if (from == _worldFrom) {
        _restsFrom = _worldFrom + _worldMarksGathered;
    }
    _restsStale = false;
    _rested.clear();
}

void Stand::LookAtScreen() {
    if (const Vec2 screen = Application::Current().ScreenSize(); screen != _screen) {
        _screen = screen;
        ++_shapes;
        _settledFrom = Time::FrameCount() + Canvas::SettlingFrames;
    }
}

bool Stand::IsSettled() const {
    return Time::FrameCount() >= _settledFrom;
}

bool Stand::IsInFrontOfShownCover(const Canvas& canvas, bool seesThroughDim) const {
    return !IsBehindCover(&canvas) && !(seesThroughDim && _cover->IsCoverSeeThrough());
}

bool Stand::IsBehindCover(const Canvas* canvas) const {
    return _cover != nullptr && (canvas == nullptr || canvas->IsBehind(*_cover));
}

Rect Stand::Band() {
    Refresh();
    return _band;
}

void Stand::Gather() {
    // Gathered into the list of the time before last, which keeps its room.
    _gathered.clear();
    LookAtScreen();
    const Rect safe = Application::Current().SafeArea();
    _band = safe;
    _cover = Canvas::FrontmostCover();
    for (const KeepClear* marked : Running<KeepClear>::All()) {
        if (const std::optional<Rect> rect = marked->ShownRect()) {
            if (marked->Role() == ClearRole::Frame) {
                if (rect->Centre().y > safe.Centre().y) {
                    _band.max.y = std::min(_band.max.y, rect->min.y);
                } else {
                    _band.min.y = std::max(_band.min.y, rect->max.y);
                }
            }
            _gathered.push_back({{*rect, marked->Role(), IsBehindCover(marked->OnCanvas())}, marked->KeptClearOfBy()});
        }
    }
    _worldFrom = _gathered.size();
    GatherWorldMarks();
    _restsFrom = _gathered.size();
    GatherRests();
    Compare(0);
    std::swap(_all, _gathered);
    _stale = false;
    _restsStale = false;
    _isListChanged = false;
    _rested.clear();
    _isViewToCheck = false;
}

void Stand::GatherWorldMarks() {
    const std::size_t before = _gathered.size();
    const std::span<const Rect> world = WorldMarks();
    for (const ClearRole role : {ClearRole::Never, ClearRole::Least}) {
        const Kinds kinds = SeeWorldMarksAs(role);
        for (const Rect& mark : world) {
            _gathered.push_back({{mark, role, IsBehindCover(nullptr)}, kinds});
        }
    }
    _worldMarksGathered = _gathered.size() - before;
}

void Stand::GatherRests() {
    for (const Standing* standing : _standings) {
        if (const std::optional<Rect> rest = standing->Rest()) {
            _gathered.push_back({{*rest, ClearRole::Never, IsBehindCover(standing->OnCanvas()), standing},
                                 KeptClearOfBy(standing->Kind()),
                                 standing->Kind(),
                                 standing->Joined()});
        }
    }
}

void Stand::Compare(std::size_t from) {
    // A rounding's difference is none: what is placed around it would move by as much, and on again. What differs
    // counts up the versions of the kinds that keep clear of it, before and after.
    const auto same = [](const Gathered& a, const Gathered& b) {
        return a.kinds == b.kinds && a.obstacle.role == b.obstacle.role && a.obstacle.standing == b.obstacle.standing &&
               a.obstacle.isCovered == b.obstacle.isCovered && IsSamePlace(a.obstacle.rect, b.obstacle.rect);
    };
    const std::span<const Gathered> before = std::span(_all).subspan(std::min(from, _all.size()));
    const std::span<const Gathered> now = _gathered;
    const std::size_t shorter = std::min(now.size(), before.size());
    std::size_t front = 0;
    while (front < shorter && same(now[front], before[front])) {
        ++front;
    }
    std::size_t back = 0;
    while (back < shorter - front && same(now[now.size() - 1 - back], before[before.size() - 1 - back])) {
        ++back;
    }
    Kinds changed = 0;
    for (const std::span<const Gathered> side : {now, before}) {
        for (const Gathered& gathered : side.subspan(front, side.size() - front - back)) {
            changed |= gathered.kinds;
        }
    }
    // What moved by a rounding is no change, but an element that searches for another reason finds it where it is now:
    // one that does not search again must know that it moved.
    // Each of those before and after, and those that changed, after.
    _rounded.Start(2 * now.size());
    Kinds rounded = 0;
    const auto round = [&](std::span<const Gathered> a, std::span<const Gathered> b) {
        for (std::size_t index = 0; index < a.size(); ++index) {
            if (!SameBits(a[index].obstacle.rect, b[index].obstacle.rect)) {
                _rounded.Add(a[index]);
                _rounded.Add(b[index]);
                rounded |= a[index].kinds;
            }
        }
    };
    round(now.first(front), before.first(front));
    round(now.last(back), before.last(back));
    _versions.resize(KindCount);
    if (changed != 0 || rounded != 0) {
        Count(changed);
        for (const Gathered& gathered : now.subspan(front, now.size() - front - back)) {
            _rounded.Add(gathered);
        }
        Log(_rounded.Items(), before.subspan(front, before.size() - front - back), changed | rounded);
    }
}

void Stand::Count(Kinds changed) {
    ++_serial;
    for (std::size_t kind = 0; kind < KindCount; ++kind) {
        if ((changed & Bit(static_cast<Placed>(kind))) != 0) {
            _versions[kind] = _serial;
        }
    }
    _sorted &= ~changed;
}

void Stand::Log(std::span<const Gathered> now, std::span<const Gathered> before, Kinds changed) {
    // Most changes are one element that moves, before and after; what moves with the view is all of the site's numbers.
    constexpr std::size_t MostToTell = 16;
    constexpr std::size_t MostKept = 256;
    if (now.size() + before.size() > MostToTell) {
        _changes.push_back({.serial = _serial, .kinds = changed, .isEverything = true});
    } else {
        for (const std::span<const Gathered> side : {now, before}) {
            for (const Gathered& gathered : side) {
                _changes.push_back({_serial, gathered.kinds, false, gathered.obstacle.rect, gathered.obstacle.role,
                                    gathered.kind, gathered.joined});
            }
        }
    }
    if (_changes.size() > MostKept) {
        // The older half is forgotten, by whole counts: an element that has not looked since then searches anew.
        auto kept = _changes.begin() + static_cast<std::ptrdiff_t>(MostKept / 2);
        const std::uint64_t from = kept->serial + 1;
        while (kept != _changes.end() && kept->serial < from) {
            ++kept;
        }
        _changes.erase(_changes.begin(), kept);
        _keptFrom = from;
    }
}

bool Stand::IsAnyInWaySince(std::uint64_t since, const Standing& standing, const PlaceQuery& query,
                            bool isWhereItWould) const {
    if (since + 1 < _keptFrom) {
        return true;
    }
    const Kinds bit = Bit(standing.Kind());
    const KindRules& rules = standing.Rules();
    for (auto change = std::ranges::upper_bound(_changes, since, {}, &Change::serial); change != _changes.end();
         ++change) {
        if ((change->kinds & bit) == 0) {
            continue;
        }
        // Of its own kind, it keeps clear only of those that came before it; the band that it keeps to is set by the
        // HUD's rows wherever they are.
        const bool isOwnOrAfter =
            change->joined != 0 && change->kind == standing.Kind() && change->joined >= standing.Joined();
        const bool isInWay = isWhereItWould ? StandsOver(change->rect, query.element, query.gap)
                                            : LiesInWay(change->rect, query.element, rules.moves, query.gap);
        if (change->isEverything || (rules.keepsToBand && change->role == ClearRole::Frame) ||
            (!isOwnOrAfter && isInWay)) {
            return true;
        }
    }
    return false;
}

std::span<const Rect> Stand::WorldMarks() {
    const WorldView view = WorldView::OnScreen();
    if (Time::FrameCount() != _worldFrame || view != _worldView) {
        _worldFrame = Time::FrameCount();
        _worldView = view;
        _worldMarks.clear();
        const Rect shown{Vec2(0), view.screen};
        for (const WorldMark* mark : Running<WorldMark>::All()) {
            if (const std::optional<Rect> rect = mark->MarkOnScreen(view); rect && rect->Overlaps(shown)) {
                _worldMarks.push_back(*rect);
            }
        }
    }
    return _worldMarks;
}

WorldView WorldView::OnScreen() {
    const Camera* camera = Camera::Main();
    return {camera != nullptr ? camera->ViewProjection() : Mat4(1), Application::Current().ScreenSize()};
}

} // namespace quayvale::shell
