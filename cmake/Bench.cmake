# Benchmarks: tools/build release qelt-bench && build/release/qelt-bench
find_package(benchmark QUIET)
if(NOT benchmark_FOUND)
    return()
endif()

file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
add_executable(qelt-bench ${sources})
target_link_libraries(qelt-bench PRIVATE engine benchmark::benchmark_main)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    set_target_properties(qelt-bench PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
