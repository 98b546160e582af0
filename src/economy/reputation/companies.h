#pragma once

#include "engine/core/color.h"
#include "state/config/configuration.h"

#include <string>
#include <string_view>
#include <vector>

namespace quayvale::inline engine {
class Fields;
class Sprite;
class Template;
} // namespace quayvale::inline engine

namespace quayvale::state {
class ICurrencyController;
} // namespace quayvale::state

namespace quayvale::shell {
class IAnalyticsErrorConsumer;
} // namespace quayvale::shell

namespace quayvale::economy {

/// The columns of "Company_Config". A company's index, everywhere, is its place here; a row that lacks a value that
/// trains need is left out, so all columns are of one length.
struct ICompanyConfigurationCollection final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    std::vector<std::string> CompanyTypeCode;
    std::vector<std::string> CompanyReputationCode;
    std::vector<std::string> CompanyNameLocaKey;
    std::vector<std::string> CompanyReceivingCargo;

    int CompanyCount() const { return static_cast<int>(CompanyTypeCode.size()); }

    /// A reputation code that the currencies' sheet does not list becomes the company's type code if that one is
    /// listed, as the shipped companies have it, so that reputation is earned in a currency the game shows. The
    /// first call mends and reports; the codes that are left are accepted as they are.
    void MatchCurrencies(state::ICurrencyController& currencies, shell::IAnalyticsErrorConsumer& errors);

private:
    bool _areCurrenciesMatched = false;
};

/// A company as its trains know it.
struct CompanyConfiguration {
    std::string TypeCode;
    std::string ReputationCode;
    std::string ReceivingCargoType;

    bool operator==(const CompanyConfiguration&) const = default;
};

class ICompanyConfigurationProvider {
public:
    virtual ~ICompanyConfigurationProvider() = default;

    /// An unknown type is reported and answered with the first company, or with a blank one if there are none.
    virtual const CompanyConfiguration& GetConfiguration(std::string_view type) const = 0;
    /// In the order of the sheet.
    virtual const std::vector<CompanyConfiguration>& Companies() const = 0;
};

/// A company's look.
struct CompanyViewConfiguration {
    std::string CompanyType;
    std::string ReputationType;
    std::string LocalizationKey;
    const Template* TruckTemplate = nullptr;
    const Template* LedgeTemplate = nullptr;
    const Sprite* StickerSprite = nullptr;
    const Sprite* ReputationSprite = nullptr;
    const Sprite* ParticleSprite = nullptr;
    engine::Color Color;
    engine::Color ColorNeutral;

    void Describe(Fields& fields);
};

/// Both look-ups fall back on the first look, or on a blank one if there are none.
class ICompanyViewConfigurationProvider {
public:
    virtual ~ICompanyViewConfigurationProvider() = default;

    virtual const CompanyViewConfiguration& GetViewConfiguration(std::string_view type) const = 0;
    virtual const CompanyViewConfiguration& GetViewConfigurationByReputationType(std::string_view code) const = 0;
};

} // namespace quayvale::economy
