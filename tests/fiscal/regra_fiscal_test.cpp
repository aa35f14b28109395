// The fiscal rule lookup on a new database: the branches the header operation's switch and the buyer choose,
// classification rules before product rules and exceptions, the tax condition's and the natural person's
// columns, the origin by state or branch, the first rule by its code, the notices; the same through the
// sibling packages' entry; and the CFOP checks of a sale and a purchase against the states.
#include "BancoRegistrosFiscais.h"
#include "platform/os/Station.h"
#include "support/RegrasFiscais.h"
#include <QString>
#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Looks up the operation and message code of an item by the fiscal rules, and checks CFOPs against
// the partner's state. SetUp loads a shared set of rules and fixes the company in SP, so an
// expected code such as 101 or 105 tells which rule answered. Operation 100 is the header
// operation: Regra sets its switch, and it is also the default handed back when nothing is found.
// The table tests run their cases on one database, with company options and rules changed between
// lookups.
class RegraFiscal : public BancoRegistrosFiscais {
protected:
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        for (const QString& c : test::ComandosRegrasFiscais())
            Executa(c);
        // Company options are part of the lookup's input. Here they take the values from which the
        // cases depart.
        Empresa("ESTADO = 'SP', UGCRT = '3', NFBLOQUEARUFOPERACAO = 'R', NFTRANSACAO = null");
    }
    void TearDown() override
    {
        // The executable name is set outside the fixture's own data, so it is cleared here;
        // otherwise the name given by one test would still hold in the next.
        os::SetExecutableName({});
        BancoRegistrosFiscais::TearDown();
    }
    // Acts on operation 100 alone, so the lookups must pass "100" as the header operation for the
    // switch to count.
    void Regra(const char* regra) { Executa(QString("update AFVC0901 set OFREGRAFISCAL = '%1' where COD_OP = 100").arg(regra)); }
};

// One lookup with its surroundings. The partner is a customer when saida is true and a supplier
// when it is false.
struct CasoRegra {
    const char* nome;
    const char* regra;          // OFREGRAFISCAL of operation 100
    const char* parceiro;
    bool saida;
    int condicao;
    const char* empresa;        // further company options ("" none)
    const char* filial;
    QStringList preparo;        // statements before the lookup
    const char* resultado;
    const char* mensagem;       // the message code after the call (it enters as "X")
    QStringList avisos;
};

TEST_F(RegraFiscal, OperacaoPelasRegras)
{
    // The lines are joined by a carriage return alone. The last one ends after "CT: " because the
    // case runs with condition 0.
    const QString naoEncontrada =
        QStringList{"Não foi possível encontrar a operação através da Regra Fiscal para o produto P1.",
                    " ->Verifique seu cadastro de regra fiscal.", "   - NCM: 84713012", "   - UF de Origem: SP",
                    "   - UF de Destino: RJ", "   - CT: "}
            .join("\r");
    // in order: the cases that add a rule take it away again; the removals come last
    const std::vector<CasoRegra> casos{
        {"regra N: a operação padrão, mensagem intocada", "N", "C1", true, 0, "", "", {}, "100", "X", {}},
        {"classificação", "S", "C1", true, 0, "", "", {}, "101", "007", {}},
        {"condição 3", "S", "C1", true, 3, "", "", {}, "104", "007", {}},
        {"condição 7 sem coluna", "S", "C1", true, 7, "", "", {}, "101", "007", {}},
        {"condição 51", "S", "C1", true, 51, "", "", {}, "101", "007", {}},
        {"consumidor: só regras do produto", "S", "C2", true, 0, "", "", {}, "107", "009", {}},
        {"consumidor com NFTRANSACAO C", "S", "C2", true, 0, "NFTRANSACAO = 'C'", "", {}, "102", "007", {}},
        {"C sem consumidor: aviso", "C", "C1", true, 0, "", "", {}, "", "X", {naoEncontrada}},
        {"bloqueio V", "S", "C2", true, 0, "NFBLOQUEARUFOPERACAO = 'V'", "", {}, "102", "007", {}},
        {"entrada pelo estado do fornecedor", "S", "F1", false, 0, "", "", {}, "103", "007", {}},
        {"duas regras: a de menor código",
         "S",
         "C1",
         true,
         0,
         "",
         "",
         {"insert into AFVC10OR (ORCODIGO, ORID, FLCODIGO, ORUFORIGEM) values (9, 'C', 7, 'SP')",
          "insert into AFVC10ORCF (ORCFCODIGO, ORCODIGO, CFCODIGO) values (1, 9, 5)",
          "insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, MGCODIGO) values (9, 9, 'RJ', '108', '010')"},
         "101",
         "007",
         {"Classificação fiscal código 5 possui mais de uma regra fiscal para essa origem/destino. Será usada a "
          "primeira regra encontrada!\rRegras vinculadas à Classificação: 101, 108"}},
        {"filial de origem de outra filial",
         "S",
         "C1",
         true,
         0,
         "NFTRANSACAO = 'F'",
         "01",
         {"delete from AFVC10ORIT where ORCODIGO = 9", "delete from AFVC10ORCF", "delete from AFVC10OR where ORCODIGO = 9",
          "update AFVC10OR set ORFILIALORIGEM = '02' where ORCODIGO = 1"},
         "100",
         "",
         {}},
        {"filial de origem da filial", "S", "C1", true, 0, "NFTRANSACAO = 'F'", "02", {}, "101", "007", {}},
        {"sem a regra da classificação: a exceção",
         "S",
         "C1",
         true,
         0,
         "",
         "",
         {"update AFVC10OR set ORFILIALORIGEM = null where ORCODIGO = 1", "delete from AFVC10ORIT where ORCODIGO = 1",
          "delete from AFVC10OR where ORCODIGO = 1"},
         "105",
         "008",
         {}},
        {"sem a exceção: a regra do produto",
         "S",
         "C1",
         true,
         0,
         "",
         "",
         {"delete from AFVC10ORIT where ORCODIGO = 2", "delete from AFVC09OU where ORCODIGO = 2",
          "delete from AFVC10OR where ORCODIGO = 2"},
         "107",
         "009",
         {}},
        {"A sem regra nenhuma: a padrão",
         "A",
         "C1",
         true,
         0,
         "",
         "",
         {"delete from AFVC10ORIT where ORCODIGO = 3", "delete from AFVC09OU where ORCODIGO = 3",
          "delete from AFVC10OR where ORCODIGO = 3"},
         "100",
         "",
         {}},
    };
    // The last cases walk down the chain by taking away what answered before: the classification's
    // rule gives 101, without it the exception gives 105, without that the product's rule gives
    // 107, and with nothing left the default 100 returns. Moving a case changes the rules that
    // later ones find.
    for (const CasoRegra& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& s : c.preparo)
            Executa(s);
        Regra(c.regra);
        // Puts both options back before each case, so that a V, C or F set by one does not reach
        // the next.
        Empresa("NFBLOQUEARUFOPERACAO = 'R', NFTRANSACAO = null");
        // An empty text means no further option and must not be turned into an update.
        if (*c.empresa)
            Empresa(c.empresa);
        tela->Clear();
        QString mensagem = "X";
        // Condition 3 has a column of its own and gives 104, while 7 and 51 fall back to 101. With
        // the origin taken by branch, the rule bound to 02 answers for branch 02, and branch 01
        // gets the default.
        EXPECT_EQ(Fiscal().RetornaOperacaoRegraFiscal("SP", c.parceiro, "100", "P1", mensagem, c.saida, c.filial,
                                                      c.condicao),
                  c.resultado);
        // The entry value tells two outcomes apart. Under N, and under C when the rule is missing,
        // the message stays "X"; a lookup under S or A that finds nothing empties it.
        EXPECT_EQ(mensagem, c.mensagem);
        // Compares the whole list, so a case with no expected notices also proves that the lookup
        // was silent.
        EXPECT_EQ(tela->MessageTexts(), c.avisos);
    }
}

TEST_F(RegraFiscal, NaFrenteDeCaixaNadaELido)
{
    Regra("S");
    // Must be set before the lookup, which gives up at once under this name.
    os::SetExecutableName("NFCE");
    Executa("delete from AFVC10ORIT");   // nothing would be found anyway: the point is that nothing is asked
    QString mensagem = "X";
    // Under S, a lookup that finds nothing answers with the default 100. The empty result
    // therefore shows that the call ended before that point, and the untouched "X" agrees.
    EXPECT_EQ(Fiscal().RetornaOperacaoRegraFiscal("SP", "C1", "100", "P1", mensagem, true, "01", 0), "");
    EXPECT_EQ(mensagem, "X");
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(RegraFiscal, EntradaDosPacotesEscreveNosBuffers)
{
    Regra("S");
    // Filled with other text on purpose, to show that the answer replaces it, terminator included.
    char operacao[6] = "lixo";
    char mensagem[8] = "X";
    // The buffers are passed with their full sizes, terminator counted. Condition 3 is used, so
    // 104 also shows that the condition gets through this entry.
    RetornaOperacaoRegraFiscal("SP", "C1", "100", "P1", mensagem, sizeof mensagem, true, "01", 3, operacao,
                               sizeof operacao);
    EXPECT_STREQ(operacao, "104");
    EXPECT_STREQ(mensagem, "007");
    // a buffer shorter than the answer takes what fits, terminated
    char curto[3];
    char mensagemCurta[2] = "";
    // Three bytes hold two characters and the terminator, so 101 arrives as "10"; two bytes leave
    // room for just the first 0 of 007.
    RetornaOperacaoRegraFiscal("SP", "C1", "100", "P1", mensagemCurta, sizeof mensagemCurta, true, "01", 0, curto,
                               sizeof curto);
    EXPECT_STREQ(curto, "10");
    EXPECT_STREQ(mensagemCurta, "0");
}

struct CasoCFOP {
    const char* nome;
    bool venda;
    const char* estado;      // customer's or supplier's state ("" none)
    const char* cfop;
    bool aceito;
    const char* aviso;
};

TEST_F(RegraFiscal, CFOPDaOperacaoPeloEstado)
{
    // The company is in SP, so RJ is interstate. The digit after the leading zero decides: a sale
    // needs 5 inside the state and 6 outside, a purchase 1 and 2. 02353 and 02932 pass in a sale
    // to RJ although they start with 02, and a customer without a state is accepted with no
    // notice.
    const std::vector<CasoCFOP> casos{
        {"venda interestadual com 5", true, "RJ", "05102", false, "CFOP inválida para operações Interestaduais!"},
        {"venda interestadual com 6", true, "RJ", "06102", true, ""},
        {"venda estadual com 6", true, "SP", "06102", false, "CFOP inválida para operações Estaduais!"},
        {"venda estadual com 5", true, "SP", "05102", true, ""},
        {"devolução 0235 isenta", true, "RJ", "02353", true, ""},
        {"02932 isenta", true, "RJ", "02932", true, ""},
        {"cliente sem estado", true, "", "05102", true, ""},
        {"compra estadual com 2", false, "SP", "02102", false, "CFOP inválida para operações Estaduais!"},
        {"compra estadual com 1", false, "SP", "01102", true, ""},
        {"compra interestadual com 1", false, "RJ", "01102", false, "CFOP inválida para operações Interestaduais!"},
        {"compra interestadual com 2", false, "RJ", "02102", true, ""},
    };
    for (const CasoCFOP& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QString("update AFVC0901 set COD_NATUREZA = '%1' where COD_OP = 101").arg(c.cfop));
        // Null is written without quotes, so a missing state is stored as null and not as an empty
        // text.
        const QString estado = *c.estado ? QString("'%1'").arg(c.estado) : QString("null");
        // Customer and supplier both get the state, so the same preparation serves sales and
        // purchases.
        Executa("update AUGC0301 set ESTADO = " + estado + " where CODIGO_CLIENTE = 'C1'");
        Executa("update AUGC0501 set FUF = " + estado + " where FCOD = 'F1'");
        tela->Clear();
        const bool aceito = c.venda ? Fiscal().VerificaVendaEstadoCFOP("C1", "101")
                                    : Fiscal().VerificaCompraEstadoCFOP("F1", "101", "");
        EXPECT_EQ(aceito, c.aceito);
        EXPECT_EQ(tela->MessageTexts(), *c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
    }
    tela->Clear();
    // A missing operation or supplier is accepted, with a notice: true here does not mean that a
    // CFOP was compared.
    EXPECT_TRUE(Fiscal().VerificaCompraEstadoCFOP("F1", "", ""));
    EXPECT_TRUE(Fiscal().VerificaCompraEstadoCFOP("", "101", ""));
    // The messages are not cleared between the two calls, so both notices are expected, in call
    // order.
    EXPECT_EQ(tela->MessageTexts(), (QStringList{"Operação não Informada!", "Fornecedor não Informado!"}));
}

} // namespace
