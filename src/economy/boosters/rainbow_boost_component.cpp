/*
 * Puts a slightly larger copy of the object's mesh, drawn with the rainbow material, around the
 * object and switches its renderer on and off. On the first frame the component builds this shell
 * as a child object, listens for boosters starting and ending, and sets the initial state. Without
 * a mesh renderer or the material it stops before subscribing, so `Refresh` never runs without a
 * shell.
 */
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "framework/mvc/view.h"
#include "state/boosters/booster_controller.h"
#include "state/boosters/booster_signals.h"

namespace quayvale::economy {

namespace {

constexpr std::string_view RainbowMaterialPath = "Playfield/VFX/Rainbow Material";
constexpr Vec3 ShellOffset{0, -0.015f, 0};
// With the offset, a mesh from height 0 to 1 gets a shell from -0.015 to 1.015, which overhangs
// equally at both ends.
constexpr Vec3 ShellScale{1.03f};

/// Wraps the mesh on its own object in a rainbow for as long as the player has a rainbow booster, running or queued.
class RainbowBoostComponent final : public View {
private:
    void OnFirstFrame() override {
        const auto* body = Object().GetComponent<MeshRenderer>();
        if (body == nullptr) {
            return;
        }
        const auto* material = Resources::Load<Material>(RainbowMaterialPath);
        if (material == nullptr) {
            Log::Error("RainbowBoostComponent: Unable to load rainbow boost material at {}. RainbowBoost effect "
                       "initialization failed.",
                       RainbowMaterialPath);
            return;
        }
        CreateShell(*body, *material);
        _boosterActivated->AddListener(this, &RainbowBoostComponent::Refresh);
        _boosterDeactivated->AddListener(this, &RainbowBoostComponent::Refresh);
        // A booster that was active before the listeners were added sends them nothing, so the
        // state is read once here.
        Refresh();
    }

    void CreateShell(const MeshRenderer& body, const Material& material) {
        SceneObject& shell = SceneObject::Create("Rainbow Effect", &Object());
        shell.SetLocalPosition(ShellOffset);
        shell.SetLocalScale(ShellScale);
        _shell = &shell.AddComponent<MeshRenderer>();
        _shell->SetMesh(body.SharedMesh(), material);
        _shell->castShadows = false;
        _shell->receiveShadows = false;
    }

    void Refresh() {
        // Asks the controller again whichever signal came, so the shell stays on while another
        // rainbow booster remains.
        _shell->SetEnabled(state::FirstActiveBooster(*_boosters, state::BoosterType::RainbowBooster) != nullptr);
    }

    Inject<state::IBoosterController> _boosters{this};
    Inject<state::BoosterActivatedSignal> _boosterActivated{this};
    Inject<state::BoosterDeativatedSignal> _boosterDeactivated{this};
    Handle<MeshRenderer> _shell;
};

const ComponentType<RainbowBoostComponent> rainbowBoostType;

} // namespace

} // namespace quayvale::economy
