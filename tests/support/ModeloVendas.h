#pragma once
// The new-database template with the sales order's columns that this round's upgrade steps add (until they
// all land): the order and item columns of the sales datasets with the quotation catalogue's types, the
// joined columns of their lookups, the payment-term table and the company options the sales rules read.
// Made once per process; copy it, never open it.
#include <QString>

namespace test {

QString ModeloVendas();

} // namespace test
