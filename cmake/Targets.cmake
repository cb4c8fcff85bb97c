# The build tree is laid out like an installation, so the game finds its files the same way in both.
set(SPELLBOUGH_SHARE_DIR ${PROJECT_BINARY_DIR}/share/spellbough)
set(SPELLBOUGH_GENERATED_DIR ${SPELLBOUGH_SHARE_DIR}/generated)
file(MAKE_DIRECTORY ${SPELLBOUGH_GENERATED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${SPELLBOUGH_SHARE_DIR}/assets SYMBOLIC)

# Each generator under tools/ hangs its output on this target.
add_custom_target(generated_assets ALL)

# One precompiled header of library includes, shared by every target. The compiler only accepts it where the same
# library macros are defined, so every target gets those of SDL and fmt.
add_compile_options(${SDL_CFLAGS_OTHER})
add_compile_definitions($<TARGET_PROPERTY:fmt::fmt,INTERFACE_COMPILE_DEFINITIONS>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <set> <span> <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/core.h> <glm/glm.hpp> <nlohmann/json.hpp>)

# Gives `target` every source file below `folder`.
function(spellbough_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A folder of src/ as a library. The arguments after its name are the folders that it may include.
function(spellbough_library name)
  add_library(${name} STATIC)
  spellbough_sources(${name} ${PROJECT_SOURCE_DIR}/src/${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

file(CREATE_LINK ${SPELLBOUGH_FONT} ${SPELLBOUGH_GENERATED_DIR}/font.ttf SYMBOLIC)
file(CREATE_LINK ${SPELLBOUGH_WORDNET} ${SPELLBOUGH_GENERATED_DIR}/wordnet SYMBOLIC)
