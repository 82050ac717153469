# Warnings as errors for everything we write; sanitizers as an option.
add_library(hagiro_options INTERFACE)
target_compile_options(hagiro_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 at -O3 reports libstdc++'s own string and vector copies as overlapping or out of
  # bounds (GCC bugs 105329, 105651).
  target_compile_options(hagiro_options INTERFACE -Wno-restrict -Wno-array-bounds -Wno-stringop-overread
                                                  -Wno-stringop-overflow)
endif()
if(HAGIRO_SANITIZE)
  target_compile_options(hagiro_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(hagiro_options INTERFACE -fsanitize=address,undefined)
endif()

if(HAGIRO_FUZZ)
  # Coverage feedback from the parsers themselves, not only from the fuzz entry points.
  target_compile_options(hagiro_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# One object library per folder of sources, named hagiro_<folder>, from every .cpp in it.
function(hagiro_module folder)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    # A folder whose first file has not been written yet still makes a valid target.
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${folder}_placeholder.cpp")
    file(WRITE "${placeholder}" "// no sources yet\n")
    set(sources "${placeholder}")
  endif()
  add_library(hagiro_${folder} OBJECT ${sources})
  target_include_directories(hagiro_${folder} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(hagiro_${folder} PUBLIC hagiro_options)
endfunction()
