# The config database, built from the table and text files (docs/config.md).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB config_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/config/*.txt ${CMAKE_SOURCE_DIR}/assets/texts/*.txt
    ${CMAKE_SOURCE_DIR}/tools/config/*.py)
set(QELT_CONFIG_JSON ${QELT_DATA_DIR}/config.json)

# Rewritten only when the list changes, so that removing a file rebuilds the database too.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/config-sources.txt CONTENT "${config_sources}")

add_custom_command(
    OUTPUT ${QELT_DATA_DIR}/data.db
    BYPRODUCTS ${QELT_DATA_DIR}/data.version ${QELT_CONFIG_JSON}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/build-config ${CMAKE_SOURCE_DIR}/assets ${QELT_DATA_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/build-config ${config_sources} ${CMAKE_BINARY_DIR}/config-sources.txt
    COMMENT "Building the config database"
    VERBATIM)
add_custom_target(config_data DEPENDS ${QELT_DATA_DIR}/data.db)
add_dependencies(data config_data)

enable_testing()
add_test(NAME build-config COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/tools/build_config_test.py)
