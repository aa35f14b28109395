// A new cash-flow account's defaults (a bank account under CXBANCODEFAULT "S") and the shown texts of its codes,
// checked from a clerk's side.
#include "BancoFinanceiro.h"
#include "support/TextoNoTeste.h"
#include <QString>

namespace {

class ConferenciaContas : public BancoFinanceiro {
protected:
    db::Query& C() { return F().quCXContas; }
};

TEST_F(ConferenciaContas, ContaNovaEOsTextosDosSeusCodigos)
{
    Empresa("CXBANCODEFAULT = 'N'");
    F().CarregaCXConta({});
    C().Insert();
    for (const char* c : {"CONTA_DE_BANCO", "CONTA_DE_DESPESA", "TRANSFERE_SALDO", "SEPARAR_CONTA"})
        EXPECT_EQ(C().FieldByName(c).AsString(), "N") << c;
    EXPECT_EQ(C().FieldByName("XCATIVO").AsString(), "S");
    EXPECT_EQ(C().FieldByName("ULTIMO_CHEQUE").AsFloat(), 0.0);
    struct Caso { const char* campo; const char* codigo; const char* texto; };
    const Caso casos[] = {
        {"TIPO_CONTA", "D", "D - Descontos Concedidos"}, {"TIPO_CONTA", "Q", "Q"},
        {"CONTA_DE_DESPESA", "C", "C - Combustível"}, {"XCMODO", "A", "Analítico"}, {"XCMODO", "S", "Sintético"},
    };
    for (const Caso& c : casos) {
        C().FieldByName(c.campo).SetAsString(c.codigo);
        EXPECT_EQ(C().FieldByName(c.campo).DisplayText(), QString::fromUtf8(c.texto)) << c.campo << " " << c.codigo;
    }
    // a text not in the list leaves the expense kind as it was
    C().FieldByName("CONTA_DE_DESPESA").SetText("Z - Outra");
    EXPECT_EQ(C().FieldByName("CONTA_DE_DESPESA").AsString(), "C");
    C().Cancel();
    // with CXBANCODEFAULT "S" new accounts are bank accounts
    Empresa("CXBANCODEFAULT = 'S'");
    F().CarregaCXConta({});
    C().Insert();
    EXPECT_EQ(C().FieldByName("CONTA_DE_BANCO").AsString(), "S");
    C().Cancel();
}

} // namespace
