#pragma once

#include <string>

namespace quayvale::state {

class Columns;

/// A record that is filled from one sheet. `state/config/columns.h` shows how to declare one.
struct IConfiguration {
    virtual ~IConfiguration() = default;

    /// Lists the columns and the members that they fill.
    virtual void Describe(Columns& columns) = 0;

    std::string FileName;
};

/// A record that is bound for all contexts once it is loaded. Of several sheets of one class, the last is bound.
struct IConfigurationSingleton : IConfiguration {};

} // namespace quayvale::state
