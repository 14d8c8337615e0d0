# The art tool, and one run of it for each recipe file (docs/art.md).
find_package(PNG REQUIRED)

file(GLOB art_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/standin/art/*.cpp)
add_executable(qelt-art ${art_sources})
target_include_directories(qelt-art PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
target_link_libraries(qelt-art PRIVATE PkgConfig::PANGO PNG::PNG fmt::fmt nlohmann_json::nlohmann_json)
# Every build waits for this tool, so it is fast in every preset; and each file reads the JSON library, so they are
# compiled as one.
target_compile_options(qelt-art PRIVATE -O1 -g0 -fno-sanitize=all)
target_link_options(qelt-art PRIVATE -fno-sanitize=all)
set_target_properties(qelt-art PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)

file(GLOB_RECURSE art_recipes CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets/art
    ${CMAKE_SOURCE_DIR}/assets/art/*.json)
list(FILTER art_recipes EXCLUDE REGEX "(^|/)(parts|files)/")
set(art_receipts)
foreach(recipe IN LISTS art_recipes)
    set(source ${CMAKE_SOURCE_DIR}/assets/art/${recipe})
    set(receipt ${CMAKE_BINARY_DIR}/art-receipts/${recipe}.txt)
    add_custom_command(OUTPUT ${receipt}
        COMMAND qelt-art make ${source} ${QELT_DATA_DIR} ${QELT_DATA_DIR}/config.json ${receipt}
        DEPENDS qelt-art ${source}
        DEPFILE ${receipt}.d
        COMMENT "Making art from ${recipe}"
        VERBATIM)
    list(APPEND art_receipts ${receipt})
endforeach()

# Two recipe files that make one name would leave it to whichever ran last: the build stops and names both.
set(art_claims ${CMAKE_BINARY_DIR}/art-receipts/claims.stamp)
add_custom_command(OUTPUT ${art_claims}
    COMMAND qelt-art claims ${CMAKE_BINARY_DIR}/art-receipts ${art_receipts}
    DEPENDS qelt-art ${art_receipts}
    COMMENT "Checking that each picture has one recipe"
    VERBATIM)
add_custom_target(art DEPENDS ${art_receipts} ${art_claims})
if(TARGET config_data)
    add_dependencies(art config_data)
endif()
add_dependencies(data art)
