// The demo database scripts/run makes (newdb --demo): its rows pass the rules of their own registers as a clerk
// saving them would meet them, the company's identity has valid check digits, and the plain new database (and
// so every test template) stays without them.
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

} // namespace
