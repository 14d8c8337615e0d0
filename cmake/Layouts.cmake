# Layouts need no building: the data folder links to them, so an edit shows at the next start.
file(MAKE_DIRECTORY ${QELT_DATA_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/layouts ${QELT_DATA_DIR}/layouts SYMBOLIC)
