#include "shell/world/world_map_menu.h"

#include "engine/assets/registry.h"
#include "engine/binding/context_holder.h"
#include "engine/core/log.h"

namespace quayvale::shell {

const ComponentType<WorldMapMenuMV> worldMapMenuType;

void WorldMapMenuMV::Describe(Fields& fields) {
    fields.Required("locationContainer", _locationContainer);
}

void WorldMapMenuMV::Initialize(const ContextPtr& context) {
    MenuMV::Initialize(context);
    const auto map = std::dynamic_pointer_cast<WorldMapContext>(context);
    if (!map) {
        return;
    }
    const int slots = _locationContainer->ChildCount();
    const int cards = static_cast<int>(map->LocationContexts.size());
    if (slots != cards) {
        Log::Error("WorldMapMenuMV: Can implement {0} locations, but receive {1} contexts.", slots, cards);
    }
    for (int index = 0; index < std::min(slots, cards); ++index) {
        _locationContainer->Child(index).RequireComponent<ContextHolder>().SetContext(map->LocationContexts[index]);
    }
}

} // namespace quayvale::shell
