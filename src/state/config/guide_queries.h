// The query of the tutorial's steps, `client_guide`. Its rows come as the table has them, by column name, for the
// tutorial's controller to read into its steps.
#pragma once

#include "native/net_table.h"

namespace qelt {

class Database;

NetTable guideStepRows(const Database& database);

}  // namespace qelt
