# One library per folder of src/, lowest first. A floor may use only the floors before it.
set(VORN_FLOORS engine platform framework data sdk gameplay server activities ui app)

set(VORN_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <vector>
    <fmt/core.h> <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>)

# Sets OUT to the sources in and below the folders that follow.
function(vorn_sources OUT)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${OUT} ${sources} PARENT_SCOPE)
endfunction()

# Links TARGET with the floor TOP and those below it. The archives go in whole, because components
# register themselves; so a call that runs up a floor fails to link that floor's tests.
function(vorn_link_floors TARGET TOP)
    list(FIND VORN_FLOORS ${TOP} last)
    foreach(index RANGE ${last})
        list(GET VORN_FLOORS ${index} floor)
        if(TARGET vorn_${floor})
            target_link_libraries(${TARGET} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,vorn_${floor}>")
        endif()
    endforeach()
    target_link_libraries(${TARGET} PRIVATE vorn_dependencies)
endfunction()
