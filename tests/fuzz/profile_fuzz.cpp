// Any text as the profile file: it is read as a saved game, or it is refused with an error. Whatever is read must
// survive the next save, for that is the file that the player's next start depends on.

#include "fuzz_engine.h"
#include "state/model/game_state.h"
#include "state/profile/base64.h"
#include "state/profile/profile_repository.h"
#include "state/profile/profile_serializer.h"

#include <cstdio>
#include <cstdlib>

namespace quayvale::fuzz {
namespace {

const state::ProfileSerializerXml serializer;

std::shared_ptr<state::GameState> Read(std::string_view fileText) {
    try {
        const std::optional<std::string> xml = state::ProfileXmlOf(serializer, fileText);
        return xml ? serializer.Deserialize(*xml) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

[[noreturn]] void Fail(const char* problem, const std::string& text) {
    std::fprintf(stderr, "%s\n%s\n", problem, text.c_str());
    std::abort();
}

} // namespace
} // namespace quayvale::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quayvale;
    fuzz::FuzzEngine::Get();
    const std::shared_ptr<state::GameState> loaded = fuzz::Read(fuzz::TextOf(data, size));
    if (!loaded) {
        return 0;
    }
    const std::string saved = fuzz::serializer.Serialize(*loaded);
    const std::shared_ptr<state::GameState> reloaded = fuzz::Read(state::EncodeBase64(saved));
    if (!reloaded) {
        fuzz::Fail("A profile that was read cannot be read again once saved:", saved);
    }
    if (fuzz::serializer.Serialize(*reloaded) != saved) {
        fuzz::Fail("A profile changes when it is saved and read again:", saved);
    }
    return 0;
}
