/*
 * Registers the material as a type of asset and names the fields that are read for it.
 */
#include "engine/render/material.h"

namespace quayvale::inline engine {
namespace {

const AssetType<Material> materialType;

} // namespace

void Material::Describe(Fields& fields) {
    fields("name", name);
    fields("color", color);
    fields("gain", gain);
    fields("alpha", alpha);
    fields("transparent", transparent);
    fields("effect", effect);
}

} // namespace quayvale::inline engine
