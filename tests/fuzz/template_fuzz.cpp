// Any text as a template or data asset of its own file, which may include the shipped ones: it is built, or it is
// refused with a `TemplateError` that names the file and line.

#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/assets/xml_reader.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quayvale;
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::Get();
    try {
        const Element written = ReadXml(fuzz::TextOf(data, size), "Fuzz/Input.xml");
        const Element expanded = Resources::Expand(written);
        if (const TypeRegistry::AssetFactory makeAsset = TypeRegistry::FindAsset(expanded.tag)) {
            const std::unique_ptr<Asset> asset = makeAsset();
            Fields(expanded).ReadRecord(expanded, *asset);
        } else {
            Template("Fuzz/Input", expanded).Validate();
        }
    } catch (const TemplateError&) {
        // The mistake is reported where it was made.
    }
    engine.RunFrame();
    return 0;
}
