// The demo database scripts/run makes (newdb --demo): its rows pass the rules of their own registers as a clerk
// saving them would meet them, the company's identity has valid check digits, and the plain new database (and
// so every test template) stays without them.
#include "auxwindows/uProdutoContagemBal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uInscricaoEstadual.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include "products/dmProdutos.h"
#include "sales/dmVendas.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class BancoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        arquivo = pasta.filePath("demo.fdb");
        ASSERT_TRUE(test::CopiaModeloDemo(arquivo));
    }
    void TearDown() override
    {
        dm.reset();
        dmGlobal = nullptr;
        RegistrarLogin({});
        SetFuncaoEncerramento(nullptr);
    }
    void AbreSessao()
    {
        dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
        dmGlobal = dm.get();
        ASSERT_TRUE(dm->Database1.Connected());
    }
    QVariant Valor(const QString& sql) { return test::ScalarOn(arquivo, sql); }

    QTemporaryDir pasta;
    QString arquivo;
    std::unique_ptr<TdmGlobal> dm;
};

// Each register's rows saved again through the register's own dataset, unchanged: no rule refuses, asks or
// warns, and nothing lands in the error log. The cities pass the electronic-invoice checks of their IBGE codes.
TEST_F(BancoDemo, CadaLinhaPassaNasRegrasDoSeuCadastro)
{
    test::ExecOn(arquivo, "update EA set NFE = 'S'");
    AbreSessao();
    ui::ScriptedInteraction tela;
    struct Cadastro {
        const char* nome;
        std::function<db::DataSet*()> abre;
        int linhas;
    };
    const Cadastro cadastros[] = {
        {"unidades", [] { dmProdutos()->quUnMed.Close(); dmProdutos()->quUnMed.Open(); return &dmProdutos()->quUnMed; }, 6},
        {"operações", [] { dmFiscal()->quOperacao.Close(); dmFiscal()->quOperacao.Open(); return &dmFiscal()->quOperacao; }, 7},
        {"tabelas de vencimento", [] { dmVendas()->CarregaTabelaVencimento({}); return &dmVendas()->quTabVenc; }, 4},
        {"cidades", [] { dmParceiros->CarregaCidade({}, "C"); return &dmParceiros->quCidades; }, 7},
    };
    for (const Cadastro& c : cadastros) {
        SCOPED_TRACE(c.nome);
        db::DataSet* ds = c.abre();
        ASSERT_NE(ds, nullptr);
        int vistas = 0;
        for (ds->First(); !ds->Eof(); ds->Next(), ++vistas) {
            ds->Edit();
            EXPECT_NO_THROW(ds->Post());
            if (ds->State() != db::DataSetState::dsBrowse) {
                ADD_FAILURE() << "row " << vistas << " was not saved";
                ds->Cancel();
            }
        }
        EXPECT_EQ(vistas, c.linhas);
        EXPECT_EQ(tela.History().size(), 0) << tela.MessageTexts().join(" | ").toStdString();
        tela.Clear();
    }
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), 0);
}

// Every operation's CFOP is in the fiscal book, every city has its IBGE code, and the company of branch "01"
// carries a CNPJ and a state registration whose check digits hold, in a city the register knows.
TEST_F(BancoDemo, AEmpresaEASOperacoesTemIdentidadeValida)
{
    AbreSessao();
    ui::ScriptedInteraction tela;
    EXPECT_EQ(Valor("select count(*) from AFVC0901 o where not exists (select 1 from ALFC2101 c where "
                    "c.CODIGO_OPERACAO = o.COD_NATUREZA)")
                  .toInt(),
              0);
    EXPECT_EQ(Valor("select count(*) from AUGC1601 where RCIBGECIDADE is null or RCIBGEESTADO is null or "
                    "RCIBGEPAIS <> 1058")
                  .toInt(),
              0);
    const QString cnpj = dm->ParamEmpresa("CICCGC"), ie = dm->ParamEmpresa("INSC_EST"), uf = dm->ParamEmpresa("ESTADO");
    EXPECT_FALSE(dm->ParamEmpresa("NOME").trimmed().isEmpty());
    EXPECT_EQ(TiraPontoBarra(cnpj).size(), 14);
    EXPECT_TRUE(dm->VerCgc(cnpj)) << cnpj.toStdString();
    EXPECT_EQ(ConsisteInscricaoEstadual(TiraPontoBarra(ie), uf), 0) << ie.toStdString() << " " << uf.toStdString();
    EXPECT_EQ(Valor("select count(*) from AUGC1601 where NOME = (select CIDADE from EA where CODIGO = '01') and "
                    "ESTADO = (select ESTADO from EA where CODIGO = '01')")
                  .toInt(),
              1);
    for (const char* campo : {"ENDERECO", "BAIRRO", "CEP", "CIDADE"})
        EXPECT_FALSE(dm->ParamEmpresa(campo).trimmed().isEmpty()) << campo;
    EXPECT_TRUE(tela.History().isEmpty()) << tela.MessageTexts().join(" | ").toStdString();
}

// The return's "Operação" list shows the entry operations by their nature: each line tells its operation apart.
TEST_F(BancoDemo, AsOperacoesDeEntradaTemNaturezasDistintas)
{
    AbreSessao();
    db::Query& lista = dmFiscal()->quOperacaoEntrada;
    lista.Close();
    lista.Open();
    QStringList vistas;
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const QString natureza = lista.FieldByName("DESC_NATUREZA").AsString().trimmed();
        EXPECT_FALSE(vistas.contains(natureza)) << "operation " << lista.FieldByName("COD_OP").AsString().toStdString()
                                                << ": " << natureza.toStdString();
        vistas << natureza;
    }
    EXPECT_EQ(vistas.size(), 2) << "the returns in and from outside the state";
}

// The plain new database, the one the test templates copy, holds none of the demo's rows.
TEST_F(BancoDemo, ONovoBancoFicaSemAsLinhasDaDemonstracao)
{
    QTemporaryDir outra;
    const QString novo = outra.filePath("novo.fdb");
    ASSERT_TRUE(test::CopiaModeloNovo(novo));
    for (const char* tabela : {"UNMED", "AFVC0901", "ALFC2101", "AFVT0101", "AUGC1601"}) {
        const QString conta = QString("select count(*) from %1").arg(tabela);
        EXPECT_EQ(test::ScalarOn(novo, conta).toInt(), 0) << tabela;
        EXPECT_GT(Valor(conta).toInt(), 0) << tabela;
    }
    EXPECT_EQ(test::ScalarOn(novo, "select coalesce(CICCGC, '') from EA where CODIGO = '01'").toString(), "");
}

// The try-it products' opening stock (newdb --exemplos) is a count synchronised with the stock as the company's count
// mode does it: the count finished ("FINALIZADO", so no second balance), one balance document of series AC with an
// item per product, and each product's stock the quantity counted, on the column and by the position that starts
// from the balance. A stock written straight into the column had no balance under it: every position computed
// from the movements (the product's history, the stock on a past date) gave nothing.
TEST_F(BancoDemo, OsExemplosAbremOEstoqueComUmaContagemSincronizada)
{
    arquivo = pasta.filePath("exemplos.fdb");
    ASSERT_TRUE(test::CopiaModeloExemplos(arquivo));
    const std::pair<const char*, double> contados[] = {
        {"00001", 120}, {"00002", 250.5}, {"00003", 80}, {"00004", 1000}, {"00005", 300}};
    EXPECT_EQ(Valor("select PRCODIGO from ACEM16CG where CGSEQUENCIA = 0").toString(), "FINALIZADO");
    EXPECT_EQ(Valor("select list(SERIE_DOC || ENTRADA_SAIDA || COD_CLI || '/' || OPERACAO_DOC) from ACEM1401")
                  .toString(), "ACA00000/0")
        << "one balance document, nothing else";
    AbreSessao();
    for (const auto& [produto, quantidade] : contados) {
        const QString p = produto;
        SCOPED_TRACE(produto);
        EXPECT_DOUBLE_EQ(Valor("select CGQUANTIDADEC1 from ACEM16CG where CGSEQUENCIA > 0 and PRCODIGO = '" + p + "'")
                             .toDouble(), quantidade);
        EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO from ACEM14IT where SERIE = 'AC' and CODIGOPRODUTO = '" + p +
                               "'").toDouble(), quantidade);
        EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = '" + p + "'").toDouble(), quantidade);
        EXPECT_DOUBLE_EQ(dmFiscal()->PosicaoEstoque(p), quantidade) << "the position from the balance";
    }
    // the count window's synchronisation finds nothing left to bring in line: 120 + 250,5 + 80 + 1000 + 300
    const EstatisticaContagem e = CalculaContagem(dmGlobal->quTmp, 1);
    EXPECT_EQ(e.contados, 5);
    EXPECT_DOUBLE_EQ(e.somaContada, 1750.5);
    EXPECT_DOUBLE_EQ(e.somaEstoque, 1750.5);
}

} // namespace
