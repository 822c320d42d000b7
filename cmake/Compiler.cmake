option(KERBSIDE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

add_compile_options(
    -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers # designated initializers leave defaults out on purpose
    -Wno-restrict -Wno-maybe-uninitialized # false alarms from g++ 12 inside std::string and std::optional
    -ffp-contract=off # the same seed gives the same run, bit for bit
)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _GLIBCXX_ASSERTIONS)

# Sources in which g++ 12 reports an overrun that cannot happen (-Warray-bounds, -Wstringop-overflow) inside
# std::string, where a temporary string or an aggregate of strings is joined, copied or moved. Only these are spared
# the two checks; add a file here only for that false alarm.
set(KERBSIDE_STRING_FALSE_ALARMS src/engine/platform/BundleManifest.cpp src/game/catalogue/CarDynamicData.cpp
    src/game/shell/Intro.cpp src/game/play/TazuPauseWindow.cpp tools/bake/CarCatalogue.cpp
    tools/bake/cartemplates/CarTemplates.cpp)

# Runs once every folder is known, since a source's options belong to the folder whose target builds it.
function(kerbside_spare_false_alarms)
    list(TRANSFORM KERBSIDE_STRING_FALSE_ALARMS PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
    set_source_files_properties(${sources} DIRECTORY ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools
        PROPERTIES COMPILE_OPTIONS "-Wno-array-bounds;-Wno-stringop-overflow")
endfunction()
cmake_language(DEFER CALL kerbside_spare_false_alarms)

if(KERBSIDE_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Paths are made relative, so that every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
