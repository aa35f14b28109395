// The generators of the numbers several stations draw (core/uNumeracao.h): the cash movements' control number,
// the quotations' number, the documents' single-column key, the number of a title that bills orders and the
// accounting entries' link group. A database upgraded from one without them gets them at 0; the first draw moves
// each past the highest number its table holds.
#include "Base.h"

namespace schema::base {
namespace {

const Registro registroNumeracao{{}, {}, {}, {}, {}, {"GEN_XMCONTROLE", "GEN_ORNUMERO", "GEN_MECHAVE", "GEN_CRFATURA",
                                                    "GEN_LCRECODIGO"}};

} // namespace
} // namespace schema::base
