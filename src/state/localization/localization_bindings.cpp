#include "engine/assets/registry.h"
#include "engine/binding/binding_function.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "framework/mvc/view.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "state/localization/localized_text_provider.h"

// The two ways in which a template shows a translated text.

namespace quayvale::state {

namespace {

const BindingFunction locFunction("loc", [](const BindingCall& call) -> Value {
    LocalizedTextProvider& texts = LocalizedTextProvider::Current();
    call.Watch(texts.LanguageChanged);
    return call.Format(texts.GetLocalizedText(call[0].ToText()), 1);
});

/// `withUnit(amount, unit)`: "+4 h", or "+4時間" in a language that sets no blank before a unit.
const BindingFunction withUnitFunction("withUnit", [](const BindingCall& call) -> Value {
    LocalizedTextProvider& texts = LocalizedTextProvider::Current();
    call.Watch(texts.LanguageChanged);
    return WithUnit(texts.ShownLanguage(), ShownNumbers::Culture(), call[0].ToFormatArgument(), call[1].ToText());
});

BOOST_DEFINE_ENUM_CLASS(DataProviderType, ComponentText, Constant)

/// Translates a text in place, without a binding. The key is what the text says at first, or else a constant.
class UILocalizator final : public View {
public:
    void Describe(Fields& fields) override {
        fields("target", _target);
        fields("dataProvider", _dataProvider);
        fields("localizationKey", _key);
    }

    Event<> LanguageChanged;

private:
    void OnFirstFrame() override {
        _text = (_target ? *_target : Object()).GetComponent<Text>();
        if (!_text) {
            Log::Error("UILocalizator: Unable to locate text components.");
        } else if (_dataProvider == DataProviderType::ComponentText) {
            _key = _text->GetText();
        }
        _languageChanged->AddListener(this, &UILocalizator::Translate);
        Translate();
    }

    void Translate() {
        if (!_text) {
            Log::Error("UILocalizator: Can't process new language, binding is not valid.");
            return;
        }
        _text->SetText(_localization->GetText(_key));
        LanguageChanged.Raise();
    }

    Inject<ILocalizationController> _localization{this};
    Inject<LanguageChangedSignal> _languageChanged{this};
    Handle<SceneObject> _target;
    Handle<Text> _text;
    DataProviderType _dataProvider = DataProviderType::ComponentText;
    std::string _key;
};

const ComponentType<UILocalizator> localizatorType;

} // namespace

} // namespace quayvale::state
