#pragma once
// The data layer in one include.
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Field.h"
#include "MemTable.h"
#include "Query.h"
#include "Script.h"
#include "Services.h"
#include "Transaction.h"
