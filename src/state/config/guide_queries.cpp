/*
 * Returns the rows unconverted and in no promised order.
 */
#include "state/config/guide_queries.h"

#include "native/database.h"

namespace qelt {

NetTable guideStepRows(const Database& database) {
    return database.sql_fetch_rows("select * from client_guide");
}

}  // namespace qelt
