#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/mvc/view.h"
#include "playfield/camera/camera.h"
#include "shell/widgets/placement.h"
#include "state/model/currency.h"

namespace quayvale::location_ui {

/// The share of a train that was loaded before a piece of cargo came, and after.
struct FloatingMessageProgressionRange {
    float Start = 0;
    float End = 0;
};

/// A payout as it is shown.
struct FloatingMessage {
    Vec3 worldPosition{};
    std::string text;
    const Sprite* icon = nullptr;
    std::optional<FloatingMessageProgressionRange> progression;
};

/// An amount with its icon that stays over a point of the playfield for a while. It hangs itself over that point in
/// every frame; the stand moves it up or down from there and shows or hides it, and what it moved it by stays with it.
class FloatingMessageViewBase : public View, public shell::HangsItself {
public:
    void Describe(Fields& fields) override;
    virtual void Initialize(const FloatingMessage& message);

    /// Whether its text says this already.
    bool Shows(std::string_view text) const;
    /// Where it is drawn now, in pixels.
    Rect ScreenRect();
    /// Where it stands over the playfield. A message that finds no room waits unseen.
    shell::Standing& OnStand() { return _standing; }
    /// Where the point that pays it is on screen, in pixels, in the view that the camera has now.
    Vec2 PointOnScreen(const std::optional<playfield::CameraView>& view) const;
    /// How far, in pixels, it keeps from an edge of the screen or of its band.
    static float ScreenMargin();
    /// Keeps it, from now on, between the top and the bottom of this part of the screen, in pixels, however far it is
    /// lifted or rises; until this is first given, between those of the safe area. Shown again, it keeps within the
    /// band that it was last given until it is given another. It keeps within the sides of the safe area in any case.
    void KeepWithin(const Rect& band, const std::optional<playfield::CameraView>& view);

    /// Raised in every frame once its time is up.
    Event<> ReadyToDestroy;

protected:
    explicit FloatingMessageViewBase(float duration) : _duration(duration) {}

    /// The share of its time that has passed, which goes beyond 1.
    float Progress() const { return _time / _duration; }
    virtual void Animate() {}
    virtual float Rise() const { return 0; }

    Handle<Text> _text;
    Handle<Image> _icon;
    float _duration;

private:
    void OnFrame() final;
    void OnLateFrame() final;
    void OnDisabled() final { _standing.Release(); }
    void HangAgain() final { OnLateFrame(); }
    Vec3 RisenOrigin() const;

    Inject<playfield::ICameraTransformationProvider> _camera{this};
    Vec3 _originOffset{0, 0.5f, 0};
    Vec3 _origin{};
    RectTransform* _rect = nullptr;
    std::optional<Rect> _band;
    /// In pixels, where the point that it rises from was on screen when it was last placed.
    Vec2 _placedOver{std::numeric_limits<float>::quiet_NaN()};
    /// A point of the world, where it was seen on screen, and in what view.
    struct Projected {
        playfield::CameraView view;
        Vec3 world{};
        Vec2 point{};
    };
    /// What `_placedOver` was worked out from.
    std::optional<Projected> _placedFrom;
    /// Where the point that pays it was last seen.
    mutable std::optional<Projected> _point;
    float _time = 0;
    shell::Standing _standing{shell::Placed::Payouts};
};

/// One message with a look for each source of a payout, of which it shows one. Once it is ready to go it may be shown
/// again, for another payout.
class FloatingMessageViewComposite final : public View {
public:
    void Describe(Fields& fields) override;
    /// Shows the look for this source, and only that one, from its start.
    void Initialize(const FloatingMessage& message, state::CurrencySourceContext source, bool isBoosted);
    bool ReadyForDestroy() const { return _readyForDestroy; }
    /// The look that the source chose; none if it has none.
    FloatingMessageViewBase* ShownView() const;
    /// Whether the look that this source chooses is the one that it showed last, with the same amount: shown again for
    /// this payout, its text keeps the shape that it was given.
    bool ShowedLast(const FloatingMessage& message, state::CurrencySourceContext source, bool isBoosted) const;

private:
    enum Slot {
        Manual,
        ManualBoosted,
        Automatic,
        AutomaticBoosted,
        Special,
        SpecialBoosted,
        SpecialAdBoosted,
        SlotCount
    };

    static std::optional<Slot> SlotFor(state::CurrencySourceContext source, bool isBoosted);

    std::array<Handle<FloatingMessageViewBase>, SlotCount> _views;
    /// The looks that tell this one when their time is up.
    std::array<bool, SlotCount> _listens{};
    std::optional<Slot> _shown;
    bool _readyForDestroy = false;
};

} // namespace quayvale::location_ui
