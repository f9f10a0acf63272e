# The libraries, all from the system. scripts/packages.txt names their Debian packages.

find_package(Boost 1.81 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(yaml-cpp REQUIRED)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(devices REQUIRED IMPORTED_TARGET sdl2 glesv2 openal vorbisfile)
# The asset loader checks sound files without a device.
pkg_check_modules(codecs REQUIRED IMPORTED_TARGET ogg vorbis vorbisfile)
