# What every source file of the project is compiled with.
add_library(quayvale_common INTERFACE)
target_include_directories(quayvale_common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quayvale_common INTERFACE Boost::headers fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(quayvale_common INTERFACE _GLIBCXX_ASSERTIONS _REENTRANT)

# The one precompiled header. It holds nothing of ours, so editing the game never rebuilds it.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(quayvale_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(quayvale_precompiled PRIVATE quayvale_common)
set(quayvale_precompiled_headers
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(quayvale_precompiled PRIVATE ${quayvale_precompiled_headers})

# The whole game, for programs to link.
add_library(quayvale_game INTERFACE)

# Builds every source file below the calling folder as one module of the game. Modules are object libraries because
# components register themselves for templates, and a linker would drop an archive member that nobody names.
function(quayvale_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC quayvale_common PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM quayvale_precompiled)
    target_link_libraries(quayvale_game INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()

function(quayvale_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE quayvale_game)
endfunction()
