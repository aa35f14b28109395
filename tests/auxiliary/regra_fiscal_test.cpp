// Fiscal rules on a real database: the rule header's defaults and refusals (a classification has one rule per
// origin), the items with the operation made from their rates, the tax conditions, the rules by classification,
// the operations by state and by product and the operation of a product per branch.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisa.h"
#include <functional>

namespace {

// Drives the fiscal-rule datasets reached through O() the way a form does: load, insert or edit,
// set fields, post. A refused post raises db::EAbort and leaves its text on tela, which Recusa
// checks before it cancels the row. Accepted work is read back by SQL through Conta, Valor and
// Coluna, and the counts see committed rows only, so they also show which saves commit by
// themselves. Empresa changes the company settings that the defaults and refusals depend on, so it
// runs before the step that reads them.
class RegrasFiscais : public BancoOut {
protected:
    db::Query& R() { return O().quOpReg; }
    // Leaves the new rule in insert state, not posted, so that a test can still change a field
    // before it calls Post or Recusa. A classificacao of zero or less leaves FLCODIGO unset.
    void NovaRegra(const QString& id, double classificacao, const QString& filial = {})
    {
        O().CarregaOperacaoRegra(0);
        R().Insert();
        R().FieldByName("ORDESCRICAO").SetAsString("REGRA");
        R().FieldByName("ORID").SetAsString(id);
        if (classificacao > 0)
            R().FieldByName("FLCODIGO").SetAsFloat(classificacao);
        // The test is isNull, not isEmpty: the default argument keeps whatever branch the insert
        // proposed, while a non-null text such as " " is written over it.
        if (!filial.isNull())
            R().FieldByName("ORFILIALORIGEM").SetAsString(filial);
    }
    // Needs a dataset already in insert or edit state. It ends with Cancel, because the refused
    // row is still pending and would get in the way of the next Insert.
    void Recusa(db::DataSet& ds, const QString& texto)
    {
        EXPECT_THROW(ds.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), texto);
        // A refusal keeps the typed row open for correction; dsBrowse here would mean the row had
        // been stored or dropped.
        EXPECT_NE(ds.State(), db::DataSetState::dsBrowse);
        ds.Cancel();
    }
};

// One case: nome becomes the suffix of the test name, empresa holds the column assignments for
// Empresa, and id and filial are the values expected in the new rule.
struct CasoNovaRegra {
    const char* nome;
    const char* empresa;
    const char* id;
    const char* filial;
};
// WithParamInterface adds the parameter to the existing fixture, so the cases use the same helpers
// as the TEST_F tests.
class NovaRegraCaso : public RegrasFiscais, public ::testing::WithParamInterface<CasoNovaRegra> {};

TEST_P(NovaRegraCaso, UmaRegraNovaTomaOsValoresDaEmpresa)
{
    // The settings come before the insert because the defaults are filled at that moment; nothing
    // is posted here.
    Empresa(GetParam().empresa);
    O().CarregaOperacaoRegra(0);
    R().Insert();
    EXPECT_EQ(R().FieldByName("ORID").AsString(), GetParam().id);
    EXPECT_EQ(R().FieldByName("ORUFORIGEM").AsString(), "SP");
    EXPECT_EQ(R().FieldByName("ORFILIALORIGEM").AsString(), GetParam().filial);
    R().Cancel();
}

// NFBLOQUEARUFOPERACAO 'V' proposes a classification rule "C" and 'N' a product rule "R", both
// without a branch; NFTRANSACAO 'F' gives "R" with branch "01". The names must be unique and made
// of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Casos, NovaRegraCaso,
                         ::testing::Values(CasoNovaRegra{"classificacao", "NFBLOQUEARUFOPERACAO = 'V'", "C", ""},
                                           CasoNovaRegra{"produto", "NFBLOQUEARUFOPERACAO = 'N'", "R", ""},
                                           CasoNovaRegra{"filial", "NFTRANSACAO = 'F'", "R", "01"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Another station takes the drawn code between the draw and the insert: the post draws again and stores the next.
TEST_F(RegrasFiscais, CodigoTomadoPorOutraEstacaoGravaOSeguinte)
{
    int tomado = 0;
    // Plays the other station from inside the post: at BEFOREPOST of quOpReg it reads the code
    // already in the row and inserts a rule with that code. The tomado == 0 test limits this to
    // one insert, so a further firing cannot take the next code as well.
    gravador->Answer("Mor3Cpr70", "DrvDevVerificarEvento", [&](QVariantList& a) -> QVariant {
        if (tomado == 0 && a.value(0).toString() == "quOpReg" && a.value(2).toString() == "BEFOREPOST") {
            tomado = static_cast<db::DataSet*>(a.value(1).value<void*>())->FieldByName("ORCODIGO").AsInteger();
            Executa(QString("insert into AFVC10OR (ORCODIGO, ORDESCRICAO, ORUFORIGEM, ORID) values (%1, 'OUTRA', 'SP', "
                            "'R')").arg(tomado));
        }
        return {};
    });
    NovaRegra("R", 0);
    R().Post();
    // A value of 1 proves that the hook ran and that the collision took place; the rule then has
    // to end up with 2.
    EXPECT_EQ(tomado, 1);
    EXPECT_EQ(R().FieldByName("ORCODIGO").AsInteger(), 2);
    EXPECT_EQ(Coluna("select ORCODIGO || ':' || ORDESCRICAO from AFVC10OR order by ORCODIGO"),
              QStringList({"1:OUTRA", "2:REGRA"}));
}

TEST_F(RegrasFiscais, RecusasDaRegra)
{
    NovaRegra("", 0);
    Recusa(R(), "Identificador Inválido");
    NovaRegra("R", 0);
    R().FieldByName("ORUFORIGEM").SetAsString("");
    Recusa(R(), "UF Origem Inválida");
    // With no classification given, "C" is refused, whereas the same call with "R" posts in the
    // other tests.
    NovaRegra("C", 0);
    Recusa(R(), "Classificação fiscal Inválida");
    // The branch is checked under NFTRANSACAO 'F', the setting that proposes "01" on insert. The
    // single space replaces that proposal and counts as no branch.
    Empresa("NFTRANSACAO = 'F'");
    NovaRegra("R", 0, " ");
    Recusa(R(), "Filial de Origem Inválida");
}

TEST_F(RegrasFiscais, UmaClassificacaoTemUmaRegraPorOrigemMesmoSemFilial)
{
    NovaRegra("C", 123);
    R().Post();
    EXPECT_EQ(Conta("AFVC10OR"), 1) << "the rule commits";
    // Same classification, same default state and again no branch. In SQL null = null is not true,
    // so a plain comparison of two null branches would let this second rule through.
    NovaRegra("C", 123);
    Recusa(R(), "Classificação Fiscal já cadastrada para outra regra.");
    // product rules carry no classification: two of one state are both accepted
    NovaRegra("R", 0);
    R().Post();
    NovaRegra("R", 0);
    R().Post();
    EXPECT_EQ(Conta("AFVC10OR"), 3);
    // One log row for each of the three accepted posts; the refused one adds none.
    EXPECT_EQ(Coluna("select ACAO from ARQLOG where TABELA = 'AFVC10OR' order by 1").size(), 3);
}

TEST_F(RegrasFiscais, OItemDeTaxasCriaAOperacaoEAReusa)
{
    // Names the operation that serves as the model when an item has to make a new one.
    Empresa("OFCODIGOPADRAO = '00001'");
    NovaRegra("C", 123);
    R().Post();
    db::Query& it = O().quOpRegIt;
    it.Insert();
    it.FieldByName("ORITUFDESTINO").SetAsString("RS");
    it.FieldByName("ORITICMS").SetAsFloat(12);
    it.Post();
    EXPECT_EQ(it.FieldByName("OFCODIGO").AsString(), "00008");
    // Joining the columns lets one comparison cover them all, and a null in any of them makes the
    // whole text null and fails the test. The casts drop the decimals, so the rate reads as 12.
    EXPECT_EQ(Valor("select DESC_OP_NF || '|' || cast(ICMS as integer) || '|' || cast(OFICMSSUBST as integer) || '|' || "
                    "OFCODIGOALTERNATIVO from AFVC0901 where COD_OP = 8")
                  .toString(),
              "VENDA|12|0|00001")
        << "a copy of the default operation with the item's rates";
    // Another state with the same rate of 12 must find operation 00008 again instead of making
    // 00009.
    it.Insert();
    it.FieldByName("ORITUFDESTINO").SetAsString("SC");
    it.FieldByName("ORITICMS").SetAsFloat(12);
    it.Post();
    EXPECT_EQ(it.FieldByName("OFCODIGO").AsString(), "00008");
    EXPECT_EQ(Conta("AFVC0901"), 3) << "the two operations of the fixture and the one made";
    // an item without rates creates nothing
    it.Insert();
    it.FieldByName("ORITUFDESTINO").SetAsString("PR");
    it.Post();
    EXPECT_EQ(Conta("AFVC0901"), 3);
    EXPECT_EQ(Conta("AFVC10ORIT"), 0) << "the items do not commit";
    // The made operation could be counted before this commit but the items could not: they wait
    // for the caller's commit, which then shows RS, SC and PR.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("AFVC10ORIT"), 3);
}

TEST_F(RegrasFiscais, RecusasDoItem)
{
    NovaRegra("R", 0);
    db::Query& it = O().quOpRegIt;
    it.Open();
    it.Insert();
    EXPECT_EQ(Conta("AFVC10OR"), 1) << "inserting an item posts the rule first";
    // With nothing typed in the item, the destination state is the check that answers.
    Recusa(it, "UF Destino Inválida");
    // Under 'R' an operation typed by hand has to pass the rule filter, and 00001 does not.
    Empresa("NFBLOQUEARUFOPERACAO = 'R'");
    it.Insert();
    it.FieldByName("ORITUFDESTINO").SetAsString("RS");
    it.FieldByName("OFCODIGO").SetAsString("00001");
    Recusa(it, "Operação não permitida pelo filtro de regra! Verifique cadastro da operação.");
    // Lifts the filter and clears the default operation. The item below brings a rate of 7 and no
    // operation, so one would have to be made, but there is no model to copy.
    Empresa("NFBLOQUEARUFOPERACAO = 'N', OFCODIGOPADRAO = ''");
    R().Edit();
    R().FieldByName("ORID").SetAsString("C");
    R().FieldByName("FLCODIGO").SetAsFloat(5);
    R().Post();
    it.Insert();
    it.FieldByName("ORITUFDESTINO").SetAsString("RS");
    it.FieldByName("ORITICMS").SetAsFloat(7);
    Recusa(it, "Operação padrão não informada nos dados da empresa.");
}

TEST_F(RegrasFiscais, ExcluirARegraLevaOsItensEGravaUmaAuditoria)
{
    NovaRegra("R", 0);
    R().Post();
    // Read before Delete, because afterwards the dataset no longer stands on this rule and the
    // audit text needs its code.
    const QString codigo = R().FieldByName("ORCODIGO").AsString();
    for (const char* uf : {"RS", "SC"}) {
        O().quOpRegIt.Insert();
        O().quOpRegIt.FieldByName("ORITUFDESTINO").SetAsString(uf);
        // The reason for a refusal is on tela, so the catch records it with the state being
        // inserted and then rethrows to end the test.
        try {
            O().quOpRegIt.Post();
        } catch (...) {
            ADD_FAILURE() << uf << " " << tela->LastMessage().toStdString();
            throw;
        }
    }
    R().Delete();
    EXPECT_EQ(Conta("AFVC10ORIT"), 0);
    // The rule's own Post had committed it, so a count of zero means that the deletion is
    // committed too.
    EXPECT_EQ(Conta("AFVC10OR"), 0);
    // Two items go but a single audit row is written, filed under the items' table with the rule's
    // code in its text.
    EXPECT_EQ(Coluna("select ACAO || '/' || TABELA from ARQLOG where ACAO starting with 'Deletou'"),
              QStringList({"Deletou regra fiscal " + codigo + "/AFVC10ORIT"}));
}

TEST_F(RegrasFiscais, CondicoesTributarias)
{
    // Fills the table exactly to its limit of 50, so the next post is the first one over it. Both
    // %1 marks take the same number: (1, 'CT 1').
    for (int i = 1; i <= 50; ++i)
        Executa(QString("insert into AFVC10ORCT (ORCTCODIGO, ORCTDESCRICAO) values (%1, 'CT %1')").arg(i));
    db::Query& ct = O().quOpRegCT;
    ct.Open();
    ct.Insert();
    ct.FieldByName("ORCTDESCRICAO").SetAsString("CT 51");
    Recusa(ct, "Já existem 50 condições tributárias cadastradas! Não é possível cadastrar novas condições.");
    // Deleting is refused as well, and the count after it shows that no row was lost.
    EXPECT_THROW(ct.Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível excluir condição tributária!");
    EXPECT_EQ(Conta("AFVC10ORCT"), 50);
}

TEST_F(RegrasFiscais, RegraPorClassificacao)
{
    Executa("insert into AFVC10OR (ORCODIGO, ORDESCRICAO, ORUFORIGEM, ORID) values (1, 'R', 'SP', 'C')");
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (5, '12345678', 'PARAFUSOS')");
    O().CarregaOperacaoRegra(1);
    O().CarregaRegraXncm(1);
    db::Query& cf = O().quOpRegCF;
    cf.Insert();
    // Only classification 5 exists, so 9 is refused before the valid row is tried.
    cf.FieldByName("CFCODIGO").SetAsFloat(9);
    Recusa(cf, "Classificação Fiscal não Encontrada.");
    cf.Insert();
    cf.FieldByName("CFCODIGO").SetAsFloat(5);
    cf.Post();
    EXPECT_EQ(Coluna("select ACAO from ARQLOG where TABELA = 'AFVC10ORCF'"),
              QStringList({"Alterou NCM 5 da regra fiscal 1"}));
    // There is no rule 2. The classification is the valid 5 this time, which leaves the rule as
    // the only thing to refuse.
    O().CarregaOperacaoRegra(2);
    cf.Insert();
    cf.FieldByName("ORCODIGO").SetAsInteger(2);
    cf.FieldByName("CFCODIGO").SetAsFloat(5);
    Recusa(cf, "Regra Fiscal não Encontrada.");
}

// The grid windows of the tax conditions and of the rule's classifications: their titles and columns.
TEST_F(RegrasFiscais, JanelasDasCondicoesEDasClassificacoes)
{
    // The handler is registered before abre() because a modal window holds the caller until it
    // closes. It fills r while the window is open, so r is complete, title first and then the
    // columns, when abre() returns. A failed ASSERT leaves only the handler; r then stays empty
    // and the comparison fails too.
    const auto vista = [this](std::function<void()> abre) {
        QStringList r;
        NaJanelaModal([&r](QWidget* w) {
            auto* f = dynamic_cast<TfmPesquisa*>(w);
            ASSERT_NE(f, nullptr);
            r << f->windowTitle();
            for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i)
                r << f->dbgdPesquisa->Columns(i).Title;
        });
        abre();
        return r;
    };
    EXPECT_EQ(vista([] { AbreCadastroCondicaoTriburatia(); }),
              QStringList({"Condições Tributárias", "Código", "Descrição"}));
    EXPECT_FALSE(O().quOpRegCT.Active());
    // With this setting the same window shows two more columns, for the price band.
    Empresa("PVDESCONTOPRCL = 'Q'");
    EXPECT_EQ(vista([] { AbreCadastroCondicaoTriburatia(); }),
              QStringList({"Condições Tributárias", "Código", "Descrição", "Cód. Fx. Preço", "Faixa de Preço"}));
    EXPECT_EQ(vista([this] { O().CadastraRegraXncm(1); }),
              QStringList({"Cadastro de Regra X NCM", "Cód. Classif. Fiscal", "NCM", "Descrição"}));
}

TEST_F(RegrasFiscais, EstadosDaOperacao)
{
    db::Query& ou = O().quOpUF;
    ou.Tag = 0;
    O().CarregaOperacaoUF(0, "O", "00007", {});
    ou.Insert();
    // The movement follows the operation: 00007 gives "E" here and 00001 gives "S" at the end of
    // the test.
    ou.FieldByName("OFCODIGO").SetAsString("00007");
    // SetText takes the value as typed by a user, and the stored state comes out as "SP".
    ou.FieldByName("OUUF").SetText("sp");
    EXPECT_EQ(ou.FieldByName("OUMOVIMENTO").AsString(), "E");
    EXPECT_EQ(ou.FieldByName("OUMOVIMENTO").DisplayText(), "Entrada");
    ou.Post();
    EXPECT_EQ(Valor("select OUUF from AFVC09OU").toString(), "SP") << "committed, in upper case";
    ou.Insert();
    ou.FieldByName("OFCODIGO").SetAsString("00007");
    ou.FieldByName("OUUF").SetText("SP");
    Recusa(ou, "Estado já cadastrado para a operação!");
    ou.Insert();
    ou.FieldByName("OFCODIGO").SetAsString("00001");
    EXPECT_EQ(ou.FieldByName("OUMOVIMENTO").AsString(), "S");
    ou.Cancel();
}

TEST_F(RegrasFiscais, OperacaoDoProdutoPorFilial)
{
    O().CarregaOperacaoXProduto("P1");
    db::Query& pr = O().QuOFPR;
    // The insert proposes the branch and takes the product from the load call, so only the
    // operation is left to fill in.
    pr.Insert();
    EXPECT_EQ(pr.FieldByName("FILIAL").AsString(), "01");
    EXPECT_EQ(pr.FieldByName("PRCODIGO").AsString(), "P1");
    Recusa(pr, "Você deve a Operação");
    pr.Insert();
    pr.FieldByName("OFCODIGO").SetAsString("00001");
    pr.Post();
    EXPECT_EQ(Conta("AFVC09PR"), 1);
    // The new row gets branch "01" and product P1 again. A different operation does not help: a
    // product has one row per branch.
    pr.Insert();
    pr.FieldByName("OFCODIGO").SetAsString("00007");
    Recusa(pr, "Filial já cadastrada para este produto.");
}

} // namespace
