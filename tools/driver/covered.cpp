#include "driver/covered.h"

#include "engine/platform/application.h"
#include "engine/scene/running.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_queries.h"
#include "playfield/interaction/play_marks.h"
#include "shell/widgets/placement.h"

#include <boost/describe/enum_to_string.hpp>

namespace quayvale::driver {
namespace {

using Json = nlohmann::ordered_json;

struct Thing {
    std::string name;
    Rect rect;
    /// Where it is drawn; nothing for what is painted on the site, behind every screen.
    const Canvas* canvas = nullptr;
    const SceneObject* object = nullptr;
    const shell::Standing* standing = nullptr;
    /// It lies behind the frontmost screen that covers the whole of the screen.
    bool isBehindModal = false;
};

const Canvas* CanvasOf(const SceneObject* object) {
    return object != nullptr ? object->GetComponentInParents<Canvas>() : nullptr;
}

struct Part {
    const SceneObject* object;
    Rect rect;
};

/// Where each part of the placed element will be seen once it has come to rest, such as the guide's portrait and its
/// bubble.
std::vector<Part> PartsAtRest(const shell::Standing& standing) {
    const std::span<const SceneObject* const> drawn = standing.Drawn();
    if (drawn.size() <= 1) {
        return {{drawn.front(), *standing.Rest()}};
    }
    std::vector<Part> parts;
    for (const SceneObject* part : drawn) {
        if (auto* element = part->GetComponent<RectTransform>(); element != nullptr && part->IsActiveInHierarchy()) {
            parts.push_back({part, element->ScreenRect().Moved(standing.ToRest())});
        }
    }
    return parts;
}

bool IsPartOf(const SceneObject* object, const shell::Standing& standing) {
    return object != nullptr && std::ranges::any_of(standing.Drawn(), [&](const SceneObject* drawn) {
               return object == drawn || object->IsWithin(*drawn);
           });
}

/// Whether a mark that the thing lies in lets this kind of element stand over it, or, for a number painted on the site,
/// the rule for such numbers: a notice, which goes within seconds, stands over them.
bool IsLetCover(const Thing& thing, shell::Placed kind) {
    if (thing.object == nullptr) {
        return thing.standing == nullptr && !shell::RulesFor(kind).worldMarks;
    }
    return std::ranges::any_of(Running<shell::KeepClear>::All(), [&](const shell::KeepClear* mark) {
        return !mark->Concerns(kind) && (thing.object == &mark->Object() || thing.object->IsWithin(mark->Object()));
    });
}

/// What is read or tapped, and the frontmost screen that covers the whole of the screen, with a dim or a page, if one
/// is shown: what lies behind it is neither read nor tapped while it is open, but a notice tells of what may be seen
/// through a dim.
struct Shown {
    std::vector<Thing> things;
    const Canvas* modal = nullptr;
    /// The modal screen is a dim, which lets what lies behind it be seen.
    bool isSeeThrough = false;

    bool IsBehindModal(const Canvas* canvas) const {
        return modal != nullptr && (canvas == nullptr || canvas->IsBehind(*modal));
    }
};

Shown ThingsToReadOrTap(const shell::Stand& stand) {
    Shown shown{.modal = Canvas::FrontmostCover()};
    std::vector<Thing>& things = shown.things;
    const Vec2 screen = Application::Current().ScreenSize();
    for (const Readable& readable : ReadablesShown()) {
        const SceneObject* object = &readable.element->Object();
        // A control that fills the screen is the dim behind a modal screen, which a tap anywhere closes: the cover
        // itself, not what is read or tapped on it.
        if (Canvas::CoversScreen(readable.shown, screen)) {
            continue;
        }
        things.push_back({readable.name, readable.shown, CanvasOf(object), object});
    }
    const shell::WorldView view = shell::WorldView::OnScreen();
    for (const shell::WorldMark* mark : Running<shell::WorldMark>::All()) {
        if (const std::optional<Rect> rect = mark->MarkOnScreen(view)) {
            things.push_back({"a number on the site", *rect});
        }
    }
    for (const shell::Standing* standing : stand.Standings()) {
        if (standing->Rest() && !standing->Drawn().empty()) {
            for (const auto& [part, rect] : PartsAtRest(*standing)) {
                things.push_back({part->Name(), rect, CanvasOf(part), part, standing});
            }
        }
    }
    for (Thing& thing : things) {
        thing.isBehindModal = shown.IsBehindModal(thing.canvas);
    }
    shown.isSeeThrough = shown.modal != nullptr && shown.modal->IsCoverSeeThrough();
    return shown;
}

} // namespace

float CoveredPixels(const Rect& a, const Rect& b) {
    // A pixel's rounding, or two edges that meet, is no cover.
    constexpr float Tolerance = 0.5f;
    return shell::CoveredArea(a, b, Tolerance);
}

Json Covered() {
    Json covered = Json::array();
    shell::Stand& stand = shell::Stand::Current();
    const Shown shown = ThingsToReadOrTap(stand);
    const std::vector<playfield::PlayMark> play =
        shown.modal == nullptr ? playfield::PlayMarksOnScreen() : std::vector<playfield::PlayMark>{};
    for (const shell::Standing* standing : stand.Standings()) {
        if (!standing->Rest() || standing->Drawn().empty()) {
            continue;
        }
        const SceneObject* drawn = standing->Drawn().front();
        const Canvas* canvas = CanvasOf(drawn);
        if (shown.IsBehindModal(canvas)) {
            continue;
        }
        const shell::Placed kind = standing->Kind();
        for (const auto& [part, rect] : PartsAtRest(*standing)) {
            for (const Thing& thing : shown.things) {
                // Its own words, what stands in front of it, and a placed element that gives way to this one are not
                // what it covers; a label hangs over its own point, as near as it can, beside other labels.
                if (IsPartOf(thing.object, *standing) ||
                    (thing.isBehindModal && !(shell::RulesFor(kind).seesThroughDim && shown.isSeeThrough)) ||
                    (thing.canvas != nullptr && canvas != nullptr && canvas->IsBehind(*thing.canvas)) ||
                    (thing.standing != nullptr &&
                     (thing.standing == standing ||
                      (shell::RulesFor(kind).keepsClearOf & shell::Bit(thing.standing->Kind())) == 0))) {
                    continue;
                }
                const float pixels = CoveredPixels(rect, thing.rect);
                if (pixels <= 0 || IsLetCover(thing, kind)) {
                    continue;
                }
                covered.push_back({{"element", part->Name()},
                                   {"kind", boost::describe::enum_to_string(kind, "")},
                                   {"covers", thing.name},
                                   {"pixels", std::round(pixels)}});
            }
            // What waits for the player while they play on covers none of the play.
            for (const playfield::PlayMark& mark :
                 standing->WaitsOnPlayer() ? play : std::vector<playfield::PlayMark>{}) {
                if (const float pixels = CoveredPixels(rect, mark.rect); pixels > 0) {
                    covered.push_back(
                        {{"element", part->Name()},
                         {"kind", boost::describe::enum_to_string(kind, "")},
                         {"covers", mark.isCargo ? "cargo that the player drags" : "where cargo is dropped"},
                         {"pixels", std::round(pixels)}});
                }
            }
        }
    }
    return covered;
}

} // namespace quayvale::driver
