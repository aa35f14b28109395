// The generators of the numbers several stations draw (core/uNumeracao.h): the cash movements' control number,
// the quotations' number, the documents' single-column key and the number of a title that bills orders. A database upgraded from one without them gets them at 0; the first draw moves
// each past the highest number its table holds.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroNumeracao{{}, {}, {}, {}, {}, {"GEN_XMCONTROLE", "GEN_ORNUMERO", "GEN_MECHAVE", "GEN_CRFATURA"}};

} // namespace
} // namespace schema::base
