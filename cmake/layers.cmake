# velzar_layer(NAME [OBJECT] [USES layer...] [PUBLIC library...] [PRIVATE library...])
#
# Makes the library velzar_NAME from src/NAME. A layer sees only its own folder and those of the layers that it uses,
# each through a link under the build folder, so an upward include fails to compile.
function(velzar_layer name)
    cmake_parse_arguments(layer "OBJECT" "" "USES;PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    if(layer_OBJECT)
        add_library(velzar_${name} OBJECT ${sources})
    else()
        add_library(velzar_${name} STATIC ${sources})
    endif()

    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)
    target_include_directories(velzar_${name} PUBLIC ${view})

    list(TRANSFORM layer_USES PREPEND velzar_)
    target_link_libraries(velzar_${name} PUBLIC ${layer_USES} ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()
