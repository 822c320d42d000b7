# Sets `variable` to every source below the given folders, less any program's Main.cpp.
function(kerbside_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(KERBSIDE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of everything below FOLDERS. What it USES is passed on to its users; what it HIDES is not.
function(kerbside_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;HIDES")
    kerbside_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    target_precompile_headers(${name} PRIVATE ${KERBSIDE_COMMON_HEADERS})
endfunction()

# For code that is never hot: -O1 compiles it in about half the time.
function(kerbside_favour_build_speed target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
endfunction()
