#include "engine/ui/canvas.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/scene/running.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace quayvale::inline engine {
namespace {

const ObjectKind<Canvas> canvasKind("Canvas");

/// Paints the canvases whenever the screen is drawn.
class CanvasPainting final : public SceneSystem, public Trackable {
public:
    CanvasPainting() { DrawList::Painting().Subscribe(this, &CanvasPainting::Paint); }

    int NextSerial() { return ++_lastSerial; }

private:
    void Paint(DrawList& list) {
        for (Canvas* canvas : Canvas::Shown()) {
            canvas->LayOutNow();
            canvas->PaintTree(Painter(list, Canvas::ScaleFactor()));
        }
    }

    int _lastSerial = 0;
};

/// The sibling indices from the top of the scene down. These sort in the order of painting.
std::vector<int> PlaceInTree(const SceneObject& object) {
    std::vector<int> place = object.Parent() != nullptr ? PlaceInTree(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

} // namespace

float Canvas::ScaleFactor() {
    const Vec2 ratio = glm::max(Application::Current().ScreenSize(), 1.0f) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown(Running<Canvas>::All().begin(), Running<Canvas>::All().end());
    std::ranges::sort(shown, [](const Canvas* left, const Canvas* right) { return left->IsBehind(*right); });
    return shown;
}

const Canvas* Canvas::FrontmostCover() {
    const Vec2 screen = Application::Current().ScreenSize();
    const float scale = ScaleFactor();
    const Canvas* front = nullptr;
    for (Canvas* canvas : Running<Canvas>::All()) {
        if ((front == nullptr || front->IsBehind(*canvas)) && canvas->HasCover(screen, scale)) {
            front = canvas;
        }
    }
    return front;
}

bool Canvas::CoversScreen(const Rect& rect, const Vec2& screen) {
    // Half a pixel of rounding short of an edge still covers it.
    constexpr float Tolerance = 0.5f;
    return glm::all(glm::lessThanEqual(rect.min, Vec2(Tolerance))) &&
           glm::all(glm::greaterThanEqual(rect.max, screen - Tolerance));
}

bool Canvas::HasCover(const Vec2& screen, float scale) {
    return std::ranges::any_of(_raycastTargets, [&](Graphic* target) {
        // Asked in every frame, of every button on screen: the size that it was last laid out at tells the far smaller
        // ones without laying anything out.
        if (glm::any(glm::lessThan(target->LastSize() * scale, screen * 0.5f))) {
            return false;
        }
        return CoversScreen(target->ScreenRect(), screen);
    });
}

bool Canvas::IsCoverSeeThrough() const {
    const Vec2 screen = Application::Current().ScreenSize();
    const float scale = ScaleFactor();
    return std::ranges::none_of(_raycastTargets, [&](Graphic* target) {
        return target->GetColor().a >= 1 &&
               glm::all(glm::greaterThanEqual(target->LastSize() * scale, screen * 0.5f)) &&
               CoversScreen(target->ScreenRect(), screen);
    });
}

void Canvas::Describe(Fields& fields) {
    RectTransform::Describe(fields);
    fields("order", _sortingOrder);
}

bool Canvas::IsBehind(const Canvas& other) const {
    return std::pair(_sortingOrder, _serial) < std::pair(other._sortingOrder, other._serial);
}

Graphic* Canvas::Raycast(const Vec2& screenPoint) {
    if (!_raycasterEnabled || !IsActiveAndEnabled() || _raycastTargets.empty()) {
        return nullptr;
    }
    LayOutNow();
    Graphic* front = nullptr;
    for (Graphic* target : _raycastTargets) {
        if (target->Covers(screenPoint) &&
            (front == nullptr || PlaceInTree(target->Object()) > PlaceInTree(front->Object()))) {
            front = target;
        }
    }
    return front;
}

void Canvas::OnBuilt() {
    _serial = Scene::Current().System<CanvasPainting>().NextSerial();
    FitScreen();
}

void Canvas::OnEnabled() {
    Running<Canvas>::Add(this);
}

void Canvas::OnDisabled() {
    Running<Canvas>::Remove(this);
}

void Canvas::OnBeforeDraw() {
    LayOutNow();
}

void Canvas::ArrangeAsRoot() {
    if (_screenSize != Application::Current().ScreenSize()) {
        FitScreen();
    }
    Resize(_screenSize / Object().LocalScale().x);
}

void Canvas::FitScreen() {
    _screenSize = Application::Current().ScreenSize();
    Object().SetLocalScale(Vec3(ScaleFactor()));
    Object().SetLocalPosition(Vec3(_screenSize * 0.5f, 0));
    // An element below it that stands at a point of the screen is brought back there.
    KeepScreenPointsBelow();
}

} // namespace quayvale::inline engine
