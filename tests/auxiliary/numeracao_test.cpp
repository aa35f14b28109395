// Keys numbered as the highest + 1 are drawn when the row is saved: a row another station saved after this one was
// opened does not make the save fail, the new row takes the next number.
#include "BancoOut.h"
#include <functional>

namespace {

struct CasoNumeracao {
    const char* nome;
    std::function<db::Query&(TdmOut&)> abre;   // opens the dataset and inserts a row ready to save
    const char* campo;
    const char* outraEstacao;                  // the row the other station saves meanwhile, with the provisional key
};

class Numeracao : public BancoOut {};

TEST_F(Numeracao, OutraEstacaoTomouONumeroProvisorio)
{
    const std::vector<CasoNumeracao> casos = {
        {"regra de comissao",
         [](TdmOut& o) -> db::Query& {
             o.quComissao.Open();
             o.quComissao.Insert();
             o.quComissao.FieldByName("CVDESCRICAO").SetAsString("REGRA");
             return o.quComissao;
         },
         "CVCODIGO", "insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVDESCRICAO) values (1, 0, 'OUTRA')"},
        {"requisicao de informacao",
         [](TdmOut& o) -> db::Query& {
             o.CarregaRequisicaoInformacao(0);
             o.quInfo.Insert();
             o.quInfo.FieldByName("INASSUNTO").SetAsString("PRAZO");
             return o.quInfo;
         },
         "INCODIGO", "insert into ACEC11IN (INCODIGO, INID, INASSUNTO) values (1, 'P', 'OUTRA')"},
        {"categoria",
         [](TdmOut& o) -> db::Query& {
             o.QuProdCat.Open();
             o.QuProdCat.Insert();
             o.QuProdCat.FieldByName("CATDESCRICAO").SetAsString("FERRAMENTAS");
             return o.QuProdCat;
         },
         "CATCODIGO", "insert into ACEC11CAT (CATCODIGO, CATDESCRICAO) values (1, 'OUTRA')"},
        {"formula",
         [](TdmOut& o) -> db::Query& {
             o.quFormula.Open();
             o.quFormula.Insert();
             o.quFormula.FieldByName("CFDESCRICAO").SetAsString("AREA");
             return o.quFormula;
         },
         "CFCODIGO", "insert into AUGC55CF (CFCODIGO, CFDESCRICAO) values (1, 'OUTRA')"},
    };
    for (const CasoNumeracao& c : casos) {
        SCOPED_TRACE(c.nome);
        db::Query& q = c.abre(O());
        EXPECT_EQ(q.FieldByName(c.campo).AsInteger(), 1) << "the provisional number";
        Executa(c.outraEstacao);
        q.Post();
        EXPECT_EQ(q.FieldByName(c.campo).AsInteger(), 2);
        q.Close();
    }
}

// The seller's commission per product draws its number in its own before-post: a station that saves the same number
// right after the draw makes the insert fail once, and the row is saved with the next number.
TEST_F(Numeracao, ComissaoProdutoTomadaEntreSorteioEGravacao)
{
    db::Query& q = O().quProdVend;
    O().CarregaVendedorProduto("P1", "");
    auto antes = q.BeforePost;
    bool feito = false;
    q.BeforePost = [&](db::DataSet& ds) {
        antes(ds);
        if (!feito) {
            feito = true;
            Executa("insert into ACEC11PRFO (PRFOCODIGO, PRCODIGO, FOCODIGO, PRFOCOMISSAO) values (" +
                    QString::number(ds.FieldByName("PRFOCODIGO").AsInteger()) + ", 'P9', 'F9', 1)");
        }
    };
    q.Insert();
    q.FieldByName("PRCODIGO").SetAsString("P1");
    q.FieldByName("PRFOCOMISSAO").SetAsFloat(2.5);
    q.Post();
    q.BeforePost = antes;
    EXPECT_EQ(q.FieldByName("PRFOCODIGO").AsInteger(), 2);
    q.Close();
}

} // namespace
