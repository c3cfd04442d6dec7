# Every library is a Debian package; packages.txt names them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(GAME_LIBS REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer SDL2_ttf fontconfig libunibreak libzip)

add_library(vorn_dependencies INTERFACE)
target_include_directories(vorn_dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(vorn_dependencies INTERFACE VORN_VERSION="${PROJECT_VERSION}")
target_link_libraries(vorn_dependencies INTERFACE
    PkgConfig::GAME_LIBS box2d::box2d fmt::fmt glm::glm nlohmann_json::nlohmann_json OpenSSL::Crypto
    spdlog::spdlog SQLiteCpp Threads::Threads ${CMAKE_DL_LIBS})
