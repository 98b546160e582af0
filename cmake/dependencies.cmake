find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(Rasterisers REQUIRED IMPORTED_TARGET pangocairo librsvg-2.0 fontconfig)

# The feature macros that these packages suggest would keep the precompiled header from being used.
set_target_properties(PkgConfig::Sdl PkgConfig::Gles PkgConfig::Rasterisers PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# The web client opens the web library when it sends its first request, so only the library's header is built against.
add_library(quayvale_web_header INTERFACE)
target_include_directories(quayvale_web_header INTERFACE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(quayvale_web_header INTERFACE ${CMAKE_DL_LIBS})
