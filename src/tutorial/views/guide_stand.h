#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace quayvale::inline engine {
class Canvas;
class RectTransform;
} // namespace quayvale::inline engine

namespace quayvale::tutorial {

/// Moves one part of the tutorial's guide, a portrait or a speech bubble, so that the guide covers no title bar of the
/// screen behind it. Where the guide would, it stands above the bar, and a dialog moves down to give it the room; where
/// there is no such room, it stands below the bar. Nor does the guide cover what its step points at or talks about: it
/// moves to the nearest place clear of all of these, if there is one on screen. Among such places it takes one that
/// covers nothing marked `GuideKeepsClear`, or as little of it as there is. The parts move as one: each of them reckons
/// from all of them.
class GuideStand final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    Canvas* OwnCanvas() const;
    /// All parts of the guide that are on screen, where they would stand if no stand had moved them: in pixels.
    static std::optional<Rect> GuideAtRest();
    /// How far the guide is to move, in pixels.
    Vec2 ShiftFor(const Rect& guide) const;
    float LiftClearOfTitle(const Rect& guide) const;
    void Place(const Vec2& shift);

    /// What is drawn of this part, in the order of the template.
    std::vector<Handle<RectTransform>> _parts;
    Vec2 _place{};
    /// In canvas units.
    Vec2 _shift{};
    bool _wasShown = false;
};

/// Marks an element that the player may want to see or tap while the guide speaks, such as a button of the HUD or a
/// reward card. Where the screen leaves room, the guide stands clear of all of them. One kept clear `strictly` is
/// covered only where the guide finds no other place on screen; the others as little as can be.
class GuideKeepsClear final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In pixels, where it is shown in this frame; nothing while it cannot be seen.
    std::optional<Rect> ShownRect() const;
    bool IsStrict() const { return _strictly; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool _strictly = false;
};

} // namespace quayvale::tutorial
