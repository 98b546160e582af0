#pragma once

#include <filesystem>
#include <string>

namespace quayvale::inline engine {

/// A picture: an SVG file, rasterised at the size it is shown. Pass it around as `const Sprite*`.
class Sprite {
public:
    explicit Sprite(std::filesystem::path file) : _file(std::move(file)), _name(_file.stem().string()) {}

    /// The file's name without folder and extension.
    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::string _name;
};

} // namespace quayvale::inline engine
