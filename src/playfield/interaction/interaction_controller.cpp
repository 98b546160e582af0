#include "playfield/interaction/interaction_controller.h"

#include "cargo/core/cargo_signals.h"
#include "cargo/core/cargo_view.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "framework/input/input_state.h"
#include "playfield/camera/camera.h"
#include "playfield/interaction/cargo_receiver_view.h"
#include "playfield/interaction/interactable.h"
#include "playfield/interaction/interaction_composition.h"
#include "playfield/interaction/interaction_signals.h"
#include "state/model/enumerations.h"

namespace quayvale::playfield {
namespace {

using state::DragType;

/// How far short of the ground, along the line of sight, the finger holds what it drags.
constexpr float HoverDistance = 7;
/// How far below the ground a touch still finds what stands on it, such as a flat marker laid on the ground.
constexpr float BelowTheGround = 1;

/// What lies under a finger: whatever the camera shows there, down to the ground, from wherever the camera stands.
class Probe {
public:
    explicit Probe(const Ray& ray)
        : _ray(ray), _groundDistance(ray.DistanceToPlane({}, UpAxis)),
          _hits(Physics::RaycastAll(ray, _groundDistance ? *_groundDistance + BelowTheGround
                                                         : std::numeric_limits<float>::infinity())) {}

    /// The one nearest to the camera.
    template <class T>
    T* First() const {
        for (const RaycastHit& hit : _hits) {
            if (T* component = hit.object->GetComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }

    /// The one that stands nearest to the spot of ground under the finger.
    template <class T>
    T* Nearest() const {
        const Vec3 ground = _ray.PointAt(_groundDistance.value_or(0));
        T* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::infinity();
        for (const RaycastHit& hit : _hits) {
            const Vec3 offset = hit.object->Position() - ground;
            const float distance = glm::length(Vec2(offset.x, offset.z));
            if (T* component = hit.object->GetComponent<T>(); component != nullptr && distance < nearestDistance) {
                nearest = component;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    /// Only if nothing else lies in front of it.
    template <class T>
    T* Foremost() const {
        return _hits.empty() ? nullptr : _hits.front().object->GetComponent<T>();
    }

    /// None for a finger on or above the horizon.
    std::optional<Vec3> DragPoint() const {
        return _groundDistance ? std::optional(_ray.PointAt(*_groundDistance - HoverDistance)) : std::nullopt;
    }

private:
    Ray _ray;
    std::optional<float> _groundDistance;
    std::vector<RaycastHit> _hits;
};

/// Passes a tap to what it lands on.
class SelectionProcessor final : public Injectable {
public:
    void UpdateInput(const IInputState& input) const {
        if (input.IsConsumed() || !input.HasAction(InterpretedAction::Type::Click)) {
            return;
        }
        if (auto* tapped = Probe(_camera->ScreenPointToRay(input.Touch().position)).First<IInteractable>()) {
            tapped->Interact();
        }
    }

private:
    Inject<ICameraTransformationProvider> _camera{this};
};

/// Picks cargo up, carries it under the finger and offers it to whatever it is dropped on.
/// Only a touch that ends lets go; one that is cancelled keeps the drag going.
class DragProcessor final : public Injectable {
public:
    void UpdateInput(IInputState& input) {
        if (_isDragActive) {
            UpdateDrag(input);
        } else if (!input.IsConsumed() && input.Touch().phase == TouchPhase::Began) {
            TryBeginDrag(input);
        }
    }

private:
    Probe ProbeUnder(const IInputState& input) const {
        return Probe(_camera->ScreenPointToRay(input.Touch().position));
    }

    void TryBeginDrag(IInputState& input) {
        const Probe probe = ProbeUnder(input);
        const std::optional<Vec3> point = probe.DragPoint();
        if (!point) {
            return;
        }
        const auto pickUp = [&](IDraggableObject* draggable) {
            SetDraggable(draggable);
            draggable->SetDragPosition(*point);
            input.SetAsConsumed();
        };
        if (auto* touched = probe.Nearest<IDraggableObject>(); touched != nullptr && touched->CanBeDragged()) {
            pickUp(touched);
        }
        auto* pile = probe.Nearest<IDraggableObjectProvider>();
        if (auto* chosen = pile != nullptr ? pile->ProvideDraggable(*point) : nullptr) {
            pickUp(chosen);
        }
    }

    void UpdateDrag(IInputState& input) {
        input.SetAsConsumed();
        IDraggableObject* held = _draggable.Get();
        if (held == nullptr) {
            SetDraggable(nullptr);
        } else if (input.Touch().phase == TouchPhase::Ended) {
            SetDraggable(nullptr);
            Drop(*held, ProbeUnder(input));
        } else {
            Carry(*held, ProbeUnder(input));
        }
    }

    static void Carry(IDraggableObject& held, const Probe& probe) {
        held.SetDragPosition(probe.DragPoint().value_or(held.DragPosition()));
        if (auto* hovered = probe.Nearest<IDraggableObjectHoverProcessor>()) {
            hovered->OnHover(held);
        }
        auto* cargoView = dynamic_cast<cargo::CargoView*>(&held);
        auto* target = probe.Nearest<ICargoReceiverView>();
        if (cargoView != nullptr && target != nullptr && target->CanReceiveCargo(*cargoView, cargoView->DragType())) {
            cargoView->IndicateValidForDrop();
        }
    }

    void Drop(IDraggableObject& dropped, const Probe& probe) {
        auto* target = probe.Nearest<ICargoReceiverView>();
        if (target == nullptr) {
            return;
        }
        if (const auto* cargoView = dynamic_cast<cargo::CargoView*>(&dropped)) {
            const bool isAccepted = target->CanReceiveCargo(*cargoView, cargoView->DragType());
            cargo::ICargoReceiver* receiver = target->GetReceiver(*cargoView, cargoView->DragType());
            if (isAccepted) {
                _attemptTransfer->Dispatch(cargoView->Model(), receiver, DragType::Manual);
                return;
            }
            _receiveFailed->Dispatch(cargoView->Model(), receiver);
        }
        if (auto* taker = probe.Foremost<IDraggableObjectReceiver>()) {
            taker->TryReceive(dropped, DragType::Manual);
        }
    }

    void SetDraggable(IDraggableObject* draggable) {
        if (_draggable == draggable && _isDragActive == (draggable != nullptr)) {
            return;
        }
        if (_draggable) {
            _draggable->OnDragEnded();
            _draggable->ForceBreakDrag().Unsubscribe(this, &DragProcessor::OnForceBreakDrag);
        }
        _draggable = draggable;
        _isDragActive = draggable != nullptr;
        if (_isDragActive) {
            draggable->OnDragStarted(DragType::Manual);
            draggable->ForceBreakDrag().Subscribe(this, &DragProcessor::OnForceBreakDrag);
        }
        _dragStateChanged->Dispatch(draggable);
    }

    void OnForceBreakDrag(IDraggableObject* draggable) {
        if (_draggable != draggable) {
            Log::Error("DragProcessor: Subscribed draggable tries to force break, but its not the tracked Draggable. "
                       "This is not an expected behaviour");
        }
        SetDraggable(nullptr);
    }

    Inject<ICameraTransformationProvider> _camera{this};
    Inject<DragStateChangedSignal> _dragStateChanged{this};
    Inject<cargo::AttemptCargoTransferSignal> _attemptTransfer{this};
    Inject<cargo::CargoReceiveFailedSignal> _receiveFailed{this};

    Handle<IDraggableObject> _draggable;
    /// Outlasts the handle if the cargo is destroyed in the player's hand, so that the drag's end is still announced.
    bool _isDragActive = false;
};

class InteractionController final : public IInteractionController, public Injectable {
public:
    void UpdateInput(IInputState& inputState) override {
        _selection->UpdateInput(inputState);
        _drag->UpdateInput(inputState);
        _cameraMovement->UpdateInput(inputState);
    }

private:
    Inject<SelectionProcessor> _selection{this};
    Inject<DragProcessor> _drag{this};
    Inject<ICameraMovementHandler> _cameraMovement{this};
};

} // namespace

void InteractionComposition::Compose() {
    Bind<IInteractionController>().To<InteractionController>().ToSingleton();
    Bind<SelectionProcessor>();
    Bind<DragProcessor>();
}

} // namespace quayvale::playfield
