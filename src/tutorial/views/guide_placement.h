#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/found_in_parents.h"
#include "playfield/interaction/play_marks.h"
#include "shell/widgets/placement.h"

namespace quayvale::inline engine {
class Canvas;
class RectTransform;
} // namespace quayvale::inline engine

namespace quayvale::tutorial {

/// Moves one part of the tutorial's guide, a portrait or a speech bubble, so that the guide covers no title bar of the
/// screen behind it. Where the guide would, it stands above the bar, and a dialog moves down to give it the room; where
/// there is no such room, it stands below the bar. Nor does the guide cover what its step points at or talks about, or
/// what is marked `KeepClear` for it: it moves to the nearest place clear of all of these, if there is one on screen,
/// and among such places it takes one that covers as little as there is of what is to be covered least, such as the
/// hand that taps over the whole of its stroke. Where a notice takes the room it needs, it waits unseen until the
/// notice has gone; where there is no place at all, it speaks from where it covers least: the player must hear it, and
/// a list beneath it that makes room (`MakesRoom`) then gives it room above itself. Once heard, what it says of a hand
/// that waits while the player plays on, as at the map's button, keeps clear of the play too, or waits unseen where the
/// view leaves no room. The parts move as one: the first of them on screen places them all.
class GuidePlacement final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    Canvas* OwnCanvas() const;
    /// The first part of the guide on screen, which places them all.
    static GuidePlacement* Lead();
    /// All parts of the guide that are on screen, where they would stand if no stand had moved them: in pixels.
    static std::optional<Rect> GuideAtRest();
    /// What the guide, standing at `guide` in pixels, asks of its place: lifted clear of the title bar behind it, and
    /// kept clear besides of what its step points at and of that bar; once a line that waits on the player has been
    /// heard, of the play too. Asked once a frame, it counts how long such a line has been seen.
    shell::Standing::Wish WishFor(const Rect& guide);
    float LiftClearOfTitle(const Rect& guide) const;

    /// What is drawn of this part, in the order of the template.
    std::vector<Handle<RectTransform>> _parts;
    shell::Standing _standing{shell::Placed::Guide};
    /// What the lead keeps clear of besides, and what the guide is drawn as, kept for their room.
    std::vector<shell::Obstacle> _also;
    std::vector<const SceneObject*> _drawn;
    /// It is asked for every stand in every frame.
    FoundInParents<Canvas> _canvas;
    /// How long the lead has been seen while a hand waits for the player, who plays on meanwhile.
    float _heardFor = 0;
    /// Finds the play that it keeps clear of while it waits, and what it keeps clear of as it looked last, in which
    /// view and frame.
    playfield::PlayFinder _finder;
    std::vector<Rect> _play;
    shell::WorldView _playView;
    int _playFrame = 0;
};

} // namespace quayvale::tutorial
