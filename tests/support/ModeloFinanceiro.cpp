/*
 * Gives the path of the dialect 3 new-database template, looked up once.
 */
#include "support/ModeloFinanceiro.h"
#include "support/ModeloNovoBanco.h"

namespace test {

QString ModeloFinanceiro()
{
    static const QString arquivo = ModeloNovoBanco(3).arquivo;
    return arquivo;
}

} // namespace test
