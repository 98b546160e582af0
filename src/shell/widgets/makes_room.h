#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace quayvale::inline engine {
class Canvas;
class ScrollView;
} // namespace quayvale::inline engine

namespace quayvale::shell {

/// Makes room above its list for a placed element of a kind that is given room, the tutorial's guide, where it finds no
/// place over the screen that covers nothing, as on a screen whose list fills it from its title to its foot: the view
/// onto the list then begins below the guide. The room grows with what the guide says and stays until the guide has
/// gone, speaks from beside the list, or the screen changes its shape.
class MakesRoom final : public Component {
public:
    /// Asked by the stand at the start of each frame, before anything follows what lies in the list: from where the
    /// guide found its place in the frame before.
    void Decide();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    ScrollView* _list = nullptr;
    const Canvas* _canvas = nullptr;
    std::uint64_t _shapes = 0;
};

} // namespace quayvale::shell
