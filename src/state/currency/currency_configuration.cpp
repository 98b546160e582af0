/*
 * Reads the currency sheet into parallel lists, then drops repeated currencies from them.
 */
#include "state/currency/currency_configuration.h"

#include "state/config/columns.h"

namespace quayvale::state {

const ConfigurationType<ICurrencyConfigurationCollection> currencySheet("Currency_Config");

void ICurrencyConfigurationCollection::Describe(Columns& columns) {
    columns("CurrencyCode", CurrencyCode);
    columns("CurrencyName", CurrencyName);
    columns("CurrencyStartMoney", CurrencyStartMoney, NotNegative<int>);
    columns("CurrencyIconId", CurrencyIconId);
    columns("CurrencyIconIdBoosted", CurrencyIconIdBoosted);
    columns("CurrencyIsReputation", CurrencyIsReputation);
    // Comes last because it works on the lists that the calls above fill. All six are passed
    // together, so that one index still describes the same currency in each of them afterwards.
    columns.KeepFirstOfEachId("CurrencyCode", CurrencyCode, CurrencyName, CurrencyStartMoney, CurrencyIconId,
                              CurrencyIconIdBoosted, CurrencyIsReputation);
}

} // namespace quayvale::state
