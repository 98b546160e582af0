/*
 * Reads the lighting presets from configuration and applies one at a time to a location's own
 * light and to the current sky. The controller makes the light, applies the first preset if there
 * is one, and then listens for requests to change. Each change, the first included, ends with a
 * dispatch of the changed signal.
 */
#include "playfield/location/lighting.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/render/light.h"
#include "framework/mvc/context_signals.h"
#include "playfield/location/location_compositions.h"
#include "playfield/location/location_signals.h"
#include "state/config/columns.h"

namespace quayvale::playfield {
namespace {

struct LightingConfiguration final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override {
        std::vector<std::string> names;
        // The names decide how many presets there are, so they are read before the other columns,
        // which only fill in what exists.
        columns("ControlsLightingPresetName", names);
        LightingPresets.clear();
        for (std::string& name : names) {
            LightingPresets.emplace_back().Name = std::move(name);
        }
        Fill(columns, "ControlsLightingPresetLightColor", &LightingPreset::LightColor);
        Fill(columns, "ControlsLightingPresetLightIntensity", &LightingPreset::LightIntensity);
        Fill(columns, "ControlsLightingPresetAmbientColor", &LightingPreset::AmbientColor);
        Fill(columns, "ControlsLightingPresetShadowColor", &LightingPreset::ShadowColor);
    }

    std::vector<LightingPreset> LightingPresets;

private:
    template <class T>
    void Fill(state::Columns& columns, std::string_view key, T LightingPreset::*member) {
        std::vector<T> values;
        columns(key, values);
        if (values.size() < LightingPresets.size()) {
            Log::Error("LightingConfiguration: {} is too short. Its last entry stands for the rest.", key);
        }
        // With four presets and the values a and b, the presets get a, b, b, b. An empty column
        // leaves the defaults, such as an intensity of 1, and surplus values are ignored.
        for (std::size_t i = 0; i < LightingPresets.size() && !values.empty(); ++i) {
            LightingPresets[i].*member = values[std::min(i, values.size() - 1)];
        }
    }
};

const state::ConfigurationType<LightingConfiguration> lightingSheet("Rendering_Config");

class LightingController final : public ILightingController, public Injectable {
public:
    void PostConstruct() override {
        // `Apply` writes to this light, so it must exist before the first preset is applied and
        // before requests are heard.
        _sun = &Resources::RequireTemplate("Playfield/Camera/Directional Light").Instantiate<Light>(_contextRoot.Get());
        if (!Presets().empty()) {
            Apply(&Presets().front());
        }
        _changePreset->AddListener(this, &LightingController::Apply);
    }

    const LightingPreset* ActivePreset() const override { return _activePreset; }
    std::span<const LightingPreset> Presets() const override { return _configuration->LightingPresets; }

private:
    void Apply(const LightingPreset* preset) {
        // A null request keeps the current preset, since the test comes before the exchange.
        // Presets are compared by address, and a request for the active one sends no signal.
        if (preset == nullptr || std::exchange(_activePreset, preset) == preset) {
            return;
        }
        _sun->color = preset->LightColor;
        _sun->intensity = preset->LightIntensity;
        Sky::Current().ambientColor = preset->AmbientColor;
        Sky::Current().shadowColor = preset->ShadowColor;
        // Sent last, so that a listener finds the light, the sky and `ActivePreset` already
        // changed.
        _presetChanged->Dispatch();
    }

    Inject<const LightingConfiguration> _configuration{this};
    Inject<SceneObject> _contextRoot{this, ContextKeys::CONTEXT_VIEW};
    Inject<LightingPresetChangedSignal> _presetChanged{this};
    Inject<ChangeLightingPresetSignal> _changePreset{this};

    Handle<Light> _sun;
    const LightingPreset* _activePreset = nullptr;
};

} // namespace

void RenderingComposition::Compose() {
    Bind<ILightingController>().To<LightingController>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::playfield
