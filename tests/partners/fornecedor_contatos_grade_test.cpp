// The contact grids of the partner window offscreen: the note buttons of a business contact and their
// refusal without a partner, the link a new personal contact takes from the partner, and the title click
// that offers a new contact type.
#include "BancoParceiros.h"
#include "admin/uJanelasModulo.h"
#include "partners/uFornecedor.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTabWidget>
#include <initializer_list>

namespace {

class GradesContato : public BancoParceiros {
protected:
    void TearDown() override
    {
        delete fmFornecedor;
        fmFornecedor = nullptr;
        BancoParceiros::TearDown();
    }
    TfmFornecedorCadastro& Abre(const QString& codigo)
    {
        AbrirJanelaModulo("TfmFornecedor", ModoJanela::PrimeiroUso, "Fornecedores");
        EXPECT_NE(fmFornecedor, nullptr);
        P().CarregaPrestador(codigo);
        return *fmFornecedor;
    }
    void Aba(TfmFornecedorCadastro& f, const char* nome)
    {
        QWidget* aba = f.findChild<QWidget*>(nome);
        f.Abas().setTabVisible(f.Abas().indexOf(aba), true);
        f.Abas().setCurrentWidget(aba);
        f.pcFornecedorChange();
    }
    ui::DBGrid& Grade(TfmFornecedorCadastro& f, const char* nome) { return *f.findChild<ui::DBGrid*>(nome); }
};

TEST_F(GradesContato, ObservacaoDeContatoSemFornecedorERecusada)
{
    TfmFornecedorCadastro& f = Abre("00000");
    EXPECT_THROW(f.dbgdFornecedorContatoNegocioEditButtonClick("OBSERVACAO"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor inválido");
}

TEST_F(GradesContato, AsNotasDoContatoDeNegocioTemBotao)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    TfmFornecedorCadastro& f = Abre("00007");
    Aba(f, "tsContatoNegocio");
    ui::DBGrid& g = Grade(f, "dbgdFornecedorContatoNegocio");
    for (const char* campo : {"OBSERVACAO", "CTOBSADICIONAL"}) {
        ui::GridColumn* c = g.FindColumn(campo);
        ASSERT_NE(c, nullptr) << campo;
        EXPECT_TRUE(c->EllipsisButton) << campo;
    }
}

TEST_F(GradesContato, UmContatoPessoalNovoTomaOVinculoDoFornecedor)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    TfmFornecedorCadastro& f = Abre("00007");
    Aba(f, "tsContatoPessoal");
    db::Query& c = P().quAniversariante;
    ASSERT_TRUE(c.Active());
    c.Append();
    c.FieldByName("ANNOME").SetAsString("JOSE");
    EXPECT_EQ(c.FieldByName("ANVINCULOCODIGO").AsString(), "00007");
    EXPECT_EQ(c.FieldByName("ANVINCULOCATEGORIA").AsString(), "F");
    c.Cancel();
}

TEST_F(GradesContato, OTituloDoTipoOfereceUmTipoNovo)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    siblings::Recorder gravador;
    TfmFornecedorCadastro& f = Abre("00007");
    Aba(f, "tsContatoPessoal");
    ui::DBGrid& g = Grade(f, "dbgdFornecedorContatoPessoal");
    ui::GridColumn* tipo = g.FindColumn("ANTIPO");
    ASSERT_NE(tipo, nullptr);
    tela->AnswerQuestion("Sim", "Deseja cadastrar um novo tipo?");
    g.OnTitleClick(*tipo);
    ASSERT_EQ(gravador.CallsOf("Mor3Out70", "AbreCadastroIdentificador").size(), 1u);
    EXPECT_EQ(gravador.CallsOf("Mor3Out70", "AbreCadastroIdentificador")[0].args.value(0).toString(), "T");
}

TEST_F(GradesContato, AsOutrasReferenciasDoContatoPessoalVaoParaAPesquisaDeCompras)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    siblings::Recorder gravador;
    TfmFornecedorCadastro& f = Abre("00007");
    Aba(f, "tsContatoPessoal");
    f.dbgdFornecedorContatoPessoalEditButtonClick("ANCIDADE");
    const auto chamadas = gravador.CallsOf("Mor3Cpr70", "AbrirPesquisaReferentePelaGrid");
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "dbgdFornecedorContatoPessoal");
    EXPECT_EQ(chamadas[0].args.value(1).toString(), "ANCIDADE");
    ui::DBGrid& g = Grade(f, "dbgdFornecedorContatoPessoal");
    for (const char* campo : {"FOCODIGO", "RACODIGO"}) {
        ui::GridColumn* c = g.FindColumn(campo);
        ASSERT_NE(c, nullptr) << campo;
        EXPECT_TRUE(c->EllipsisButton) << campo;
    }
}

} // namespace
