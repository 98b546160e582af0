#pragma once

#include "framework/mvc/command.h"
#include "playfield/camera/camera.h"

namespace quayvale::playfield {

/// The step of a location's session start that creates its camera.
class InitializeCameraCommand final : public Command {
public:
    void Execute() override { _camera->Initialize(); }

private:
    Inject<ICameraController> _camera{this};
};

} // namespace quayvale::playfield
