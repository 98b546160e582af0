#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "shell/widgets/place_search.h"
#include "shell/widgets/scratch_list.h"

#include <array>
#include <vector>

namespace quayvale::inline engine {
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace quayvale::inline engine

namespace quayvale::shell {

class MakesRoom;
class Stand;

/// How far, in pixels, an element must move sideways to lie wholly within the sides of the safe area, keeping this
/// margin. One that is too wide for that is moved to the left side, where its text starts.
float SidewaysIntoSafeArea(const Rect& element, float margin);

/// Where an element that is made of `parts` is shown, in pixels: around those of them that are active, or, if it names
/// none, the element's own rectangle. Nothing when no part is active.
std::optional<Rect> ShownExtent(RectTransform& element, std::span<const Handle<RectTransform>> parts);

/// What the picture of the world on screen depends on: while it is the same, every point of the world is drawn where
/// it was.
struct WorldView {
    Mat4 viewProjection{0};
    Vec2 screen{};

    /// The view of the main camera on the screen as it is now.
    static WorldView OnScreen();

    bool operator==(const WorldView&) const = default;
};

/// Something drawn in the world under the interface that labels and banners keep clear of, such as the number painted
/// on a lane. It adds itself to `Running<WorldMark>` while it is enabled.
class WorldMark {
public:
    virtual ~WorldMark() = default;
    /// In pixels, as the view that the screen shows draws it; nothing while it is hidden. All the marks are asked in
    /// one go, with the same view, which moves far less often than they are asked.
    virtual std::optional<Rect> MarkOnScreen(const WorldView& view) const = 0;
};

/// Marks what a player must read or tap, and that every element placed over the game therefore keeps clear of, as
/// its role says: a button or a row of the HUD, a reward card, a price, a marker, a goal. `except` names the kinds of
/// element that may stand over it all the same, where that is meant. With `fit`, what is kept clear is those
/// elements, the shown ones among them, in place of its own.
class KeepClear final : public Component {
public:
    void Describe(Fields& fields) override;

    ClearRole Role() const { return _role; }
    /// The screen that it is shown on.
    const Canvas* OnCanvas() const { return _canvas; }
    bool Concerns(Placed kind) const { return (_except & Bit(kind)) == 0; }
    /// The kinds of placed element that keep clear of it.
    Kinds KeptClearOfBy() const;
    /// In pixels, where it is shown now; nothing while it cannot be seen.
    std::optional<Rect> ShownRect() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    ClearRole _role = ClearRole::Never;
    std::vector<Placed> _kinds;
    Kinds _except = 0;
    std::vector<Handle<RectTransform>> _fit;
    RectTransform* _element = nullptr;
    const Canvas* _canvas = nullptr;
    std::vector<std::pair<const RectTransform*, const CanvasGroup*>> _fades;
    /// It lies in something that clips what it holds, such as a list, which shows only a part of it.
    bool _isInList = false;
};

/// An element whose own code puts it anew in every frame, such as a payout that rises over its point, and that keeps
/// what the stand moves it by: it is asked to put itself again once the stand has moved it.
class HangsItself {
public:
    virtual void HangAgain() = 0;

protected:
    ~HangsItself() = default;
};

/// One element placed over the playfield, such as the guide, a row of offers, a notice, a price or a payout, as the
/// stand holds it. The element says what it is and where it would stand; the stand moves the element it holds there,
/// and shows or hides it. It remembers what it last searched for, so that it searches again only when that or what it
/// keeps clear of changes, and, for an element that is kept in every frame such as a label, what that was last placed
/// from, so that it is placed again only when something of that changes. It glides to a new place where its kind does,
/// or fades out and in at the new place where the glide would cross what it keeps clear of.
class Standing final {
public:
    explicit Standing(Placed kind) : _kind(kind), _rules(&RulesFor(kind)) {}
    Standing(const Standing&) = delete;
    Standing& operator=(const Standing&) = delete;
    ~Standing() { Leave(); }

    /// Where code put an element, in its parent's units, and how many pixels make one of those units.
    struct Hung {
        Vec2 at{};
        float pixelsPerUnit = 1;
    };
    /// Where the element would stand and what it asks of its place.
    struct Wish {
        /// Which way it moves, and whether up first, are its kind's rules.
        PlaceQuery query;
        /// How far, in pixels, `query.element` stands already from where the element would stand.
        Vec2 lifted{};
        /// What it is drawn as, for telling what it covers from what is drawn in it: the held element, unless this
        /// names its parts.
        std::span<const SceneObject* const> drawn = {};
        /// What it keeps clear of besides, such as what a tutorial's step points at.
        std::span<const Obstacle> also = {};
        /// Where code put the held element in this frame, for one that code places anew in every frame.
        std::optional<Hung> hung;
        /// It waits for the player, who plays on meanwhile, as a hint that stays until a tap: where it finds no place
        /// clear of all that it keeps clear of, it waits unseen, whatever its kind's rule.
        bool waitsOnPlayer = false;
    };
    /// How far, in pixels, it stands from where it would, and whether it is seen.
    struct Place {
        Vec2 shift{};
        bool isShown = false;
    };

    /// Moves and fades the element of this object from now on, from where it stands now, in its parent's units, unless
    /// the wish says where code put it. One whose kind keeps its moves is hung by `hangs`, and starts with none kept.
    RectTransform& Hold(SceneObject& object, HangsItself* hangs = nullptr);
    /// For a kind that keeps its moves: moves the held element, which its own code has just put where it would stand,
    /// by what the stand has moved it by so far.
    void Hang();
    /// How far the held element stands from where it would without the stand, in its parent's units.
    Vec2 Moved() const { return _moved; }
    /// Where something of the held element drawn on its canvas at `rect`, in pixels, would stand without the stand.
    Rect Unmoved(const Rect& rect) const;

    /// Where the room above `line`, across the width of `across`, ends at the top for the element, in pixels: `gap`
    /// below the lowest of what it may not cover there of what its kind keeps clear of, or below the top of the safe
    /// area where nothing is. For an element that may be given room above something, such as the guide above a
    /// dialog's title bar, before it says what it wishes.
    float TopOfRoomAbove(const Rect& across, float line, float gap) const;
    /// Finds its place and puts the held element there.
    const Place& StandAt(const Wish& wish);
    /// Puts the held element where another part of the same element stands, which found the place for both.
    void StandAs(const Standing& lead);
    /// The element is not placed in this frame, such as one that is off screen: it is no longer in others' way, and
    /// stands where it should at once when it is back. The held element stays as it is.
    void Leave();
    /// Off the stand, the held element stands where code put it, shown or not as asked.
    void Leave(const Hung& hung, bool isShown);
    /// The element is put away: off the stand, the held element is back where it would stand, and seen.
    void Release();

    /// One of the parts that make up what must be whole, as it was laid out when the element was last placed.
    struct Part {
        bool isActive = false;
        Rect local{};
        std::uint64_t pose = 0;
    };
    /// What an element whose code hangs it anew in every frame, or that stays where the stand put it, was last placed
    /// from: while all of it is as it was, placing it again would come to the same (`IsAsPlaced`).
    struct PlacedFrom {
        /// Where it was hung, in its parent's frame, and whether that was where the stand had left it, moved by
        /// `movedBefore`: where it would stand was then that, less the move.
        Vec3 hung{};
        Vec2 origin{};
        bool wasWhereLeft = false;
        Vec2 movedBefore{};
        /// The parts that make up what must be whole, or the held element alone where it names none.
        std::vector<Part> parts;
        /// What it asked of its place: the area it was to lie in as `screen`, and what it belongs to as `owner`,
        /// whether that was said by its code (`isOwnerGiven`) or was its own point. Nothing where what must be whole
        /// was not laid out; where it was seen to have no place, it asked no search (`isStood`).
        std::optional<PlaceQuery> asked;
        bool isStood = false;
        bool isOwnerGiven = false;
        /// Where the stand left the held element, as looked at then.
        Vec3 local{};
        std::uint64_t pose = 0;
        std::uint64_t quietPoseChanges = 0;
    };
    /// The parts that make up what must be whole as they are laid out now: these, or the held element alone.
    std::vector<Part> LaidOut(std::span<const Handle<RectTransform>> parts) const;
    /// Keeps what the held element was placed from in this frame, made of those parts. It looks at where the element
    /// and its parts stand now, so that any move from here counts.
    void Remember(PlacedFrom placed, std::span<const Handle<RectTransform>> parts);
    /// Forgets it: the element was placed from what would not be found again, such as where code put it elsewhere.
    void Forget() { _placedFrom.reset(); }
    /// Whether the held element stands where the stand last put it, but for a rounding; not before it has put it.
    bool StandsWherePut() const;
    /// Puts the held element, which stands where the stand put it, where it would stand without the stand, and tells
    /// where that is, in its parent's units. It stays on the stand: for an element that measures itself there before
    /// it asks for its place again.
    Vec2 TakeBack();
    /// Whether it was last placed from having been hung here, in its parent's frame.
    bool WasHungAt(const Vec3& hung) const { return _placedFrom && SameBits(hung, _placedFrom->hung); }
    /// Whether no code has put the held element elsewhere since it was last placed.
    bool IsWhereItWasLeft() const;
    /// Whether nothing has moved the held element, nor anything above it or in it, since it was last placed.
    bool IsUntouched() const;
    /// Whether placing the held element again, from where it was hung as it was last placed from, made of those parts,
    /// to lie within `screen`, and belonging to what its code says in this frame (`owner`, where it says) or else to
    /// its own point, would work from all that it worked from then and find the same place. Asked in the order and on
    /// the conditions that placing it would ask, so that what it looks up is looked up when it would have been.
    bool IsAsPlaced(std::span<const Handle<RectTransform>> parts, const Rect& screen, const std::optional<Rect>* owner);

    Placed Kind() const { return _kind; }
    const KindRules& Rules() const { return *_rules; }
    /// When it came on the stand, counted up from the first: of its own kind, it keeps clear of those that came before.
    std::uint64_t Joined() const { return _joined; }
    const Place& Now() const { return _place; }
    /// Where it comes to rest, in pixels: where it is seen, or will be once it has glided there. Nothing while unseen,
    /// or while its screen is hidden.
    std::optional<Rect> Rest() const;
    /// How far, in pixels, it has still to glide to come to rest.
    Vec2 ToRest() const { return _target - _place.shift; }
    /// Whether where it stands covers nothing, not even of what is to be covered least.
    bool IsClear() const { return _isClear; }
    /// Whether it was last placed as one that waits for the player.
    bool WaitsOnPlayer() const { return _waitsOnPlayer; }
    /// What it asked of its place when it last searched.
    const PlaceQuery& SearchedFor() const { return _searchedFor; }
    std::span<const SceneObject* const> Drawn() const { return _drawn; }
    /// The screen that it is drawn on; nothing until it says what it is drawn as.
    const Canvas* OnCanvas() const { return _canvas; }

private:
    /// Whether a search now would be made for what the last one was, so that its place holds.
    bool IsAsSearched(const Wish& wish);
    /// Whether an element at `at`, in its parent's units, stands where the stand last put the held element.
    bool IsWherePut(const Vec2& at) const {
        return _placing != Placing::None &&
               glm::distance(at, _placing == Placing::PutBack ? _putBeforeRelease : _from + _moved) < 0.01f;
    }
    /// Whether a search now, among what the stand holds at `among`, would be made for what the last one was, or for
    /// what differs from it only in what lies out of the element's way.
    bool IsSearchedFor(const Wish& wish, std::uint64_t among);
    /// Whether its last search found it a place where it would stand, covering nothing, which it stands at already
    /// if it glides: the nearest of all, found again whatever moves that does not come over it.
    bool IsWhereItWould(const Wish& wish) const;
    void Search(const Wish& wish, std::uint64_t among);
    /// Whether an element of a kind that it gives way to takes the room it needs: without those, it would find a place
    /// that covers less of what every placed element keeps clear of, the first `gathered` of the obstacles.
    bool IsCrowdedOut(const PlaceQuery& query, std::span<const Obstacle> obstacles, std::size_t gathered) const;
    /// Whether a glide from where it is seen now to the place it found would pass over something of these that it
    /// covers at neither end.
    bool IsAcross(const Wish& wish, std::span<const Obstacle> obstacles) const;
    void Rest(const std::optional<Rect>& rest);
    /// Moves the held element by `shift`, in pixels, from where it would stand, and shows or hides it.
    void Put(const Vec2& shift, bool isShown, const std::optional<Hung>& hung);
    /// For a kind that keeps its moves: keeps the shift found for the held element, which stood at `element`, and has
    /// it hung again; then shows or hides it.
    void PutKept(const Rect& element);
    void Show(bool isShown);

    Placed _kind;
    const KindRules* _rules;
    RectTransform* _held = nullptr;
    const SceneObject* _heldObject = nullptr;
    HangsItself* _hangs = nullptr;
    /// What the stand has moved a held element of a kind that keeps its moves by, up or down, in pixels.
    float _keptUp = 0;
    /// Where the held element stands without the stand, in its parent's units, and how far it is moved from there.
    Vec2 _from{};
    Vec2 _moved{};
    /// Whether the stand has put the held element since it took hold of it, and where it last put it, in its parent's
    /// units: `_from` moved by `_moved`, but once it has been put back on release, where it stood before.
    enum class Placing : std::uint8_t { None, Placed, PutBack };
    Placing _placing = Placing::None;
    Vec2 _putBeforeRelease{};
    std::optional<PlacedFrom> _placedFrom;
    std::vector<const SceneObject*> _drawn;
    const Canvas* _canvas = nullptr;
    Stand* _stand = nullptr;
    std::uint64_t _joined = 0;
    bool _isSearched = false;
    PlaceQuery _searchedFor;
    std::vector<Obstacle> _searchedAlso;
    std::uint64_t _searchedAmong = 0;
    std::optional<Vec2> _found;
    /// It found no place because what it belongs to was out of sight: it has none then wherever anything stands.
    bool _isOutOfSight = false;
    /// It has no place, and waits unseen.
    bool _waits = false;
    bool _waitsOnPlayer = false;
    /// Where its kind glides, a way to its new place that crosses what it keeps clear of is faded instead: out where
    /// it stands, and in at the new place.
    bool _fadesAcross = false;
    float _opacity = 1;
    float _drawnOpacity = 1;
    bool _isClear = false;
    Vec2 _target{};
    Place _place;
    std::optional<Rect> _rest;
    bool _wasShown = false;
    std::uint64_t _shapes = 0;
};

/// The one stand for all that is placed over the playfield. It knows what must stay clear in this frame: what is
/// marked `KeepClear`, the marks of the world, and where the placed elements rest. It finds them once a frame, and
/// again only when one of them moves, for all that ask.
class Stand final : public SceneSystem {
public:
    static Stand& Current();

    /// What this kind of element keeps clear of now: the marked, the marks of the world, the placed elements of the
    /// kinds before it, and all of its own kind, each of which keeps clear of those that came before it.
    std::span<const Obstacle> ObstaclesFor(Placed kind);
    /// Counts up whenever what this kind keeps clear of changes by more than a rounding, so that an element whose own
    /// rest has not changed either need not search again.
    std::uint64_t Version(Placed kind);
    /// A marked or placed element moved after it was looked at in this frame.
    void Moved();
    /// The band across the safe area that the rows of the HUD at the top and the bottom leave free, in pixels.
    Rect Band();
    /// The placed elements now on the stand, in the order in which they came.
    std::span<Standing* const> Standings() const { return _standings; }
    /// Counts up whenever the screen changes its shape, as it is first seen in a frame.
    std::uint64_t Shapes() const { return _shapes; }
    /// A list that makes room for the guide is asked at the start of each frame.
    void AddRoom(MakesRoom& list) { _rooms.push_back(&list); }
    void RemoveRoom(MakesRoom& list) { std::erase(_rooms, &list); }

    /// A placed element comes on the stand: it is counted in, from the first, and told when it came.
    std::uint64_t Join(Standing& standing);
    void Leave(Standing& standing);
    /// A placed element has come to rest elsewhere.
    void Rested(const Standing& standing);
    /// Whether the frames have passed in which what is placed lays itself out anew after the screen changed its shape.
    bool IsSettled() const;
    /// Whether what is shown on this screen stands in front of a screen that covers the whole of the screen, such as a
    /// page or a dialog's dim, as gathered: what that one covers is then neither read nor tapped, unless it is a dim
    /// and what is in front sees through it.
    bool IsInFrontOfCover(const Canvas* canvas, bool seesThroughDim) const {
        // Most frames have no such screen.
        return _cover != nullptr && canvas != nullptr && IsInFrontOfShownCover(*canvas, seesThroughDim);
    }
    /// Whether anything changed after the count of changes `since` that can lie in the way of this element, asking
    /// this. For one that stood where it would and covered nothing (`isWhereItWould`), only what came over it or left
    /// it can: a search could find no nearer place.
    bool IsAnyInWaySince(std::uint64_t since, const Standing& standing, const PlaceQuery& query,
                         bool isWhereItWould) const;
    /// The lists that the search for one element's place fills anew, one element at a time: what it keeps clear of, and
    /// that without what it gives way to.
    struct Scratch {
        ScratchList<Obstacle> obstacles;
        ScratchList<Obstacle> lasting;
    };
    Scratch& ForOneSearch() { return _scratch; }

    void BeforeFrame() override;
    void AfterLateFrame() override { _isViewToCheck = true; }

private:
    bool IsInFrontOfShownCover(const Canvas& canvas, bool seesThroughDim) const;
    /// Moves those that came to rest elsewhere in the list, where it can: not where one came or went.
    bool RestAgain();
    /// Counts up the versions of these kinds.
    void Count(Kinds changed);
    /// Gathers anew what has changed since it was gathered, if anything has.
    void Refresh() {
        if (_stale || _isListChanged || _isViewToCheck || _restsStale) {
            RefreshNow();
        }
    }
    void RefreshNow();
    void LookAtScreen();
    /// Whether what is shown on this screen lies behind the one that covers the whole of the screen, as gathered; the
    /// site, which is nothing, lies behind every screen.
    bool IsBehindCover(const Canvas* canvas) const;
    void Gather();
    void GatherWorldMarks();
    void GatherRests();
    /// Gathers anew from this place in the list on: the marks of the world and the rests, or the rests alone.
    void GatherAgainFrom(std::size_t from);
    /// Counts up the versions of the kinds for which what was gathered differs from all that is kept clear of from
    /// here.
    void Compare(std::size_t from);
    std::span<const Rect> WorldMarks();

    std::vector<Standing*> _standings;
    std::vector<MakesRoom*> _rooms;
    std::uint64_t _joins = 0;
    /// Something kept clear of, and the kinds of element that keep clear of it, one bit for each.
    struct Gathered {
        Obstacle obstacle;
        Kinds kinds = 0;
        /// For a placed element: its kind, and when it came on the stand.
        Placed kind{};
        std::uint64_t joined = 0;
    };
    /// Something kept clear of that changed, as of the count of changes, for the kinds that keep clear of it; or, where
    /// too much changed at once to tell, everything.
    struct Change {
        std::uint64_t serial = 0;
        Kinds kinds = 0;
        bool isEverything = false;
        Rect rect{};
        ClearRole role = ClearRole::Never;
        Placed kind{};
        std::uint64_t joined = 0;
    };
    /// Keeps what changed, for the elements that ask whether anything in their way did.
    void Log(std::span<const Gathered> now, std::span<const Gathered> before, Kinds changed);
    std::vector<Change> _changes;
    std::uint64_t _serial = 0;
    /// The first count of changes whose changes are all still kept.
    std::uint64_t _keptFrom = 1;
    std::vector<Gathered> _all;
    std::vector<Gathered> _gathered;
    /// Where the marks of the world begin in the list, after the marked, and where the placed elements begin, after
    /// them; how many marks of the world were gathered last.
    std::size_t _worldFrom = 0;
    std::size_t _restsFrom = 0;
    std::size_t _worldMarksGathered = 0;
    /// Late in the frame, whether the view of the site has moved since it was gathered is yet to be seen.
    bool _isViewToCheck = false;
    bool _restsStale = false;
    /// A placed element has come on the stand or left it since the rests were gathered.
    bool _isListChanged = false;
    /// Those that came to rest elsewhere since the rests were gathered, while they are all that changed.
    std::vector<const Standing*> _rested;
    /// Where those that came to rest elsewhere rested before and rest now, and what moved by a rounding, before and
    /// after, with what changed.
    ScratchList<Gathered> _restedBefore;
    ScratchList<Gathered> _restedNow;
    ScratchList<Gathered> _rounded;
    Rect _band{};
    /// The frontmost screen that covers the whole of the screen, when gathered.
    const Canvas* _cover = nullptr;
    /// The screen's size when last looked at, how many shapes it has had, and the frame from which what is placed
    /// glides again after it changed.
    Vec2 _screen{};
    std::uint64_t _shapes = 0;
    int _settledFrom = 0;
    /// Sorted out of all of them by kind when first asked for after a change; `_sorted` has a bit for each such list.
    std::array<ScratchList<Obstacle>, KindCount> _byKind;
    Kinds _sorted = 0;
    std::vector<std::uint64_t> _versions;
    Scratch _scratch;
    bool _stale = true;

    std::vector<Rect> _worldMarks;
    int _worldFrame = -1;
    WorldView _worldView;
};

} // namespace quayvale::shell
