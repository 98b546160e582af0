#pragma once

namespace quayvale::inline engine {

/// An OpenGL ES 3 context that needs neither a window nor a display. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws if the machine has no driver for it.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace quayvale::inline engine
