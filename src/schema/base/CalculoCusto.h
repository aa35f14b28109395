#pragma once
// The work rows of the acquisition-cost and sale-price calculation (ACEM14MC, one row per user, product and
// price band) and the last saved calculation of each product (ACEM14MCRC). A new database gets both from the
// base; the calculation window applies the same lists to an older database, adding only what is missing.
#include "schema/base/Base.h"
#include <vector>

namespace schema::base {

extern const std::vector<ColunaBase> kColunasACEM14MC;
extern const TableDef ACEM14MCRC;

} // namespace schema::base
