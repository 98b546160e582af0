// Any text as a sheet of the given name, "Segment_Harbor_Config" on the first line and the sheet below it: the record
// is filled, with faulty values mended, or the sheet is rejected with an error.

#include "framework/mvc/context.h"
#include "fuzz_engine.h"
#include "state/config/configuration_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quayvale;
    static const std::shared_ptr<state::ConfigurationParser> parser =
        fuzz::FuzzEngine::Get().Context().Binder().Make<state::ConfigurationParser>();
    const std::string_view input = fuzz::TextOf(data, size);
    const std::size_t nameEnd = std::min(input.find('\n'), input.size());
    try {
        parser->ResolveAllConfigurationTypes(
            {{std::string(input.substr(0, nameEnd)), std::string(input.substr(std::min(nameEnd + 1, size)))}});
    } catch (const std::exception&) {
        // A fault in the sheet's structure rejects it.
    }
    return 0;
}
