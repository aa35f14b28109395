// The finance editors and lists on the grid window, over loaders registered here on the real tables: the
// forecast windows by kind (captions, branch "01" of fixed payments, the cost-centre insistence), the titles
// of a forecast account, the bank options by company, the fixed due days and the items of a receivable.
#include "support/ApoioBusca.h"
#include "core/uSQL.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uPesquisaTipos.h"
#include "search/uServicosPesquisa.h"
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

namespace {

using teste::Roteiro;

// Runs the finance windows against queries and loader callbacks that the tests put in the shared
// service and dataset registries. Registra creates a query, registers it and places it in a
// registry slot; a test may add a loader that fills it, then queues window steps and calls the
// function that opens the window. SetUp keeps copies of both registries and TearDown puts them
// back, so replacements last for one test. Titles, visible columns, return values and stored rows
// are what the tests compare.
class Financeiro : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        fmPesquisa = nullptr;
        // Both registries are copied whole, so a test may overwrite any callback or slot without
        // having to undo it.
        guardados = ServicosPesquisa();
        dataSetsGuardados = DataSetsPesquisa();
    }
    void TearDown() override
    {
        // The callbacks set by the tests hold references to locals that ended with the test body.
        // Putting the saved registries back first keeps later code from reaching them or the
        // test's queries.
        ServicosPesquisa() = guardados;
        DataSetsPesquisa() = dataSetsGuardados;
        // The queries are destroyed only with the fixture, after this method. They are taken out
        // of `dm` first so that it does not keep pointers to destroyed datasets.
        for (db::DataSet* ds : registrados)
            dm->RemoverDataSet(*ds);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    // A stand-in for the owner's dataset, in its place for the search windows and under its name for the test.
    db::Query& Registra(db::DataSet* TDataSetsPesquisa::*membro, const char* nome)
    {
        // `consultas` owns the query through a unique_ptr, so the returned reference stays valid
        // when the vector grows and until the fixture is destroyed.
        consultas.push_back(std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, nome));
        dm->RegistrarDataSet(*consultas.back());
        // The pointer to member picks the slot to replace; with &TDataSetsPesquisa::quCXPrev the
        // search code finds this query wherever it reads quCXPrev.
        DataSetsPesquisa().*membro = consultas.back().get();
        registrados.push_back(consultas.back().get());
        return *consultas.back();
    }
    static QStringList Colunas(QWidget* w)
    {
        auto* f = static_cast<TfmPesquisa*>(w);
        QStringList l;
        // Only visible columns are listed, in grid order, so a comparison covers both the choice
        // of columns and their sequence.
        for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i)
            if (f->dbgdPesquisa->Columns(i).Visible)
                l << f->dbgdPesquisa->Columns(i).FieldName;
        return l;
    }
    TServicosPesquisa guardados;
    TDataSetsPesquisa dataSetsGuardados;
    std::vector<std::unique_ptr<db::Query>> consultas;
    std::vector<db::DataSet*> registrados;
};

// Fixed payments always read branch "01"; the accounts of a cash-flow account carry the "  Contas " suffix;
// the kind's layout decides the columns.
TEST_F(Financeiro, PrevisaoPorTipoComSeuTituloEColunas)
{
    db::Query& prev = Registra(&TDataSetsPesquisa::quCXPrev, "quCXPrev");
    QStringList chamadas;
    ServicosPesquisa().CarregaCXPrevisao = [&](const QString& d, const QString& e, const QString& s, const QString& k,
                                               const QString& b, const QString& c, const QString& conta,
                                               const QString& cond) {
        // Joins the eight arguments into one text. "|00007|3|X|01|||" reads as an empty first
        // argument, then 00007, 3, kind X and branch 01, followed by three empty ones.
        chamadas << QStringList{d, e, s, k, b, c, conta, cond}.join('|');
        prev.SetSQLText("select xp.*, cx.DESCRICAO from ACXC94XP xp left join ACXC9001 cx on cx.CONTA = xp.XCCODIGO "
                        "where xp.XPID = " + StrToSQL(k));
        prev.Open();
    };
    db::MemTable fixo("quFixo");
    fixo.AddField("Codigo_Fornecedor", db::FieldType::ftString, 5);
    fixo.AddField("Sequencia", db::FieldType::ftString, 5);
    fixo.AddField("CONTA", db::FieldType::ftString, 10);
    fixo.AddField("PGLOCAL", db::FieldType::ftString, 2);
    fixo.CreateDataSet();
    fixo.Append();
    fixo.FieldByName("Codigo_Fornecedor").SetAsString("00007");
    fixo.FieldByName("Sequencia").SetAsString("3");
    fixo.FieldByName("CONTA").SetAsString("1.1");
    // Deliberately different from the "01" expected in the X call: if the branch were taken from
    // this row, the recorded call would show 02.
    fixo.FieldByName("PGLOCAL").SetAsString("02");
    fixo.Post();
    ui::ScriptedInteraction it;
    // One expected result per kind: the recorded loader call, the window title, the visible
    // columns and the number left in the dataset's Tag.
    struct Caso {
        const char* tipo;
        const char* chamada;
        const char* titulo;
        QStringList colunas;
        int marca;
    };
    const Caso casos[] = {
        {"X", "|00007|3|X|01|||", "Previsão do Fluxo de Caixa ",
         {"xcCodigo", "descricao", "xpValor", "xpObservacao", "evCodigo", "ivCodigo"}, 3},
        {"F", "|||F|||1.1|", "Previsão do Fluxo de Caixa  Contas ", {"xpLocal", "PCCODIGOCREDITO", "PCCODIGODEBITO"}, 4},
        {"I", "|||I||||", "Previsão do Fluxo de Caixa ",
         {"xpLocal", "XPOBSERVACAO", "PCCODIGOCREDITO", "PCCODIGODEBITO", "PCCODIGODEBITOESTOQUE",
          "PCCODIGOCREDITOESTOQUE", "PCCODIGODEBITODEVOLUCAO", "PCCODIGOCREDITODEVOLUCAO"},
         9},
    };
    for (const Caso& c : casos) {
        // Emptied for each kind, so the comparison below also proves that the loader ran exactly
        // once for it.
        chamadas.clear();
        Roteiro r;
        QString titulo;
        QStringList colunas;
        r.Depois([&](QWidget* w) {
            titulo = w->windowTitle();
            colunas = Colunas(w);
            w->close();
        });
        // The step closes the window without accepting it, which gives false for every kind.
        EXPECT_FALSE(SelecionaCXPrevisao(c.tipo, &fixo)) << c.tipo;
        EXPECT_EQ(chamadas, QStringList{c.chamada}) << c.tipo;
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo)) << c.tipo;
        EXPECT_EQ(colunas, c.colunas) << c.tipo;
        EXPECT_EQ(prev.Tag, c.marca) << c.tipo;
        EXPECT_FALSE(prev.Active()) << "the forecast is closed when its window is done";
        // Destroys the window of this pass before the next kind opens its own; without a running
        // event loop the deletion could otherwise stay pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With the company requiring cost centres, a receivable's forecast row in an account that requires one comes
// back with the warning until it has one.
TEST_F(Financeiro, CentroDeCustoObrigatorioReabreAJanela)
{
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, XCCCUSTOOBRIG) values ('9', 'VENDAS', 'S')");
    // CCCODIGO is left out and so starts as null, which together with the 'S' on account 9 is the
    // condition that triggers the warning.
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPVALOR) values (1, 'R', '9', 10)");
    Parametro("CXOBRIGACENTROCUSTO", "S");
    db::Query& prev = Registra(&TDataSetsPesquisa::quCXPrev, "quCXPrev");
    prev.SetSQLText("select * from ACXC94XP where XPID = 'R'");
    db::UpdateSQL us;
    // Writes the cost centre alone. :OLD_XPCODIGO is the key as it was read, so the update reaches
    // the right row whatever was edited.
    us.ModifySQL = QStringList{"update ACXC94XP set CCCODIGO = :CCCODIGO where XPCODIGO = :OLD_XPCODIGO"};
    prev.UpdateObject = &us;
    // No loader is set in this test and the window function is called directly, so the query has
    // to be open beforehand.
    prev.Open();
    ui::ScriptedInteraction it;
    Roteiro r;
    // The first window is accepted with the cost centre still missing, which makes it open again;
    // the second step enters 4 and closes it.
    r.Depois([](QWidget* w) { static_cast<TfmPesquisa*>(w)->SetModalResult(ui::mrOk); });
    r.Depois([](QWidget* w) {
        db::DataSet* ds = static_cast<TfmPesquisa*>(w)->DataSet();
        ds->First();
        ds->Edit();
        ds->FieldByName("CCCODIGO").SetAsInteger(4);
        ds->Post();
        w->close();
    });
    // False although the row is now complete, because the last window was closed rather than
    // accepted.
    EXPECT_FALSE(CXPrevMostraJanelaPrevisao("R", " - Vencimento 10/03/2026"));
    // Commits the posted edit but keeps the transaction usable, before the row is read back with
    // SQL.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Você deve informar o centro de custo em todos os lançamentos."));
    EXPECT_EQ(Linhas("select CCCODIGO from ACXC94XP"), QStringList{"4"});
}

TEST_F(Financeiro, OpcoesBancariasComABaseDeDescontoSoNaEmpresaSeis)
{
    db::Query& op = Registra(&TDataSetsPesquisa::QuOpBanco, "QuOpBanco");
    ServicosPesquisa().CarregaOpcoesBancariasEspecificas = [&](const QString& id, const QString& codigo) {
        op.SetSQLText("select * from AUGC09CL where ID = " + StrToSQL(id) + " and IDCODIGO = " + StrToSQL(codigo));
        op.Open();
    };
    // The same call under two company settings: company 1 shows four columns and company 6 shows
    // five.
    for (const auto& [empresa, colunas] : {std::pair<const char*, int>{"1", 4}, {"6", 5}}) {
        Parametro("UGESPECIFICOEMPRESA", empresa);
        ui::ScriptedInteraction it;
        Roteiro r;
        QStringList vistas;
        QString titulo;
        r.Depois([&](QWidget* w) {
            vistas = Colunas(w);
            titulo = w->windowTitle();
            w->close();
        });
        MostraOpcoesBancariasEspecificas("C", "00001");
        EXPECT_EQ(vistas.size(), colunas) << empresa;
        EXPECT_EQ(titulo, QString::fromUtf8("Opções Bancárias Específicas"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closed so that the next pass starts with a closed query, which its loader gives a new
        // SQL text and opens again.
        op.Close();
    }
}

TEST_F(Financeiro, DiasFixosDaTabelaPeloCarregadorDasVendas)
{
    // One due day for each of two tables; a single row in the window for "T1" shows that the
    // loader filters by table.
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (1, 'T1', 10)");
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (2, 'T2', 20)");
    ui::ScriptedInteraction it;
    Roteiro r;
    int linhas = 0;
    QStringList colunas;
    r.Depois([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Dias Fixos de Vencimento");
        colunas = Colunas(w);
        linhas = static_cast<TfmPesquisa*>(w)->DataSet()->RecordCount();
        static_cast<TfmPesquisa*>(w)->SetModalResult(ui::mrOk);
    });
    // Uses the loader already registered, not one from this test. The ASSERT stops here when there
    // is none, since calling an empty std::function throws.
    ASSERT_TRUE(static_cast<bool>(ServicosPesquisa().CarregaTabelaVencimentoDF)) << "the sales part registers it";
    // True because the step sets mrOk instead of merely closing the window.
    EXPECT_TRUE(TVAbreCadastroDiasFixos("T1"));
    EXPECT_EQ(colunas, QStringList{"TVDFDIA"});
    EXPECT_EQ(linhas, 1);
    EXPECT_FALSE(DataSetsPesquisa().quTabVencDF->Active());
}

// The items behind a receivable: the missing keys abort first; a document without series asks for it, and a
// cancelled answer lists the items whose series is empty.
TEST_F(Financeiro, ItensDaContaPedemASerieQueFalta)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    // Same document, customer and branch as the next insert; only the series and the amounts
    // differ, so the quantity tells which item was listed: 2 for the empty series, 3 for series
    // '1'.
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, CODIGOPRODUTO, QUNATIDADEPRODUTO, "
            "VALOR_TOTAL_UNIT, SEQUENCIA) values ('000050', '', '00001', 510, '01', 'P1', 2, 20, 1)");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, CODIGOPRODUTO, QUNATIDADEPRODUTO, "
            "VALOR_TOTAL_UNIT, SEQUENCIA) values ('000050', '1', '00001', 510, '01', 'P1', 3, 30, 2)");
    ui::ScriptedInteraction it;
    for (const auto& [d, c, b, mensagem] :
         {std::tuple<const char*, const char*, const char*, const char*>{"", "00001", "01", "Documento Inválido!"},
          {"000050", "", "01", "Cliente Inválido!"},
          {"000050", "00001", "", "Local Inválido!"}}) {
        // The series is given here, so no prompt comes into play and the blank key of each row is
        // the sole reason for the abort.
        EXPECT_THROW(AbreItensContaReceber(d, c, b, "1"), db::EAbort);
        EXPECT_EQ(it.LastMessage(), QString::fromUtf8(mensagem));
    }
    // Has to be set before the call below, which asks for the series while it runs.
    it.Cancel(ui::PromptKind::Text);
    Roteiro r;
    QString titulo;
    double quantidade = 0;
    r.Depois([&](QWidget* w) {
        titulo = w->windowTitle();
        db::DataSet* ds = static_cast<TfmPesquisa*>(w)->DataSet();
        // One row, not two: cancelling the prompt does not widen the list to all series of the
        // document.
        EXPECT_EQ(ds->RecordCount(), 1);
        quantidade = ds->FieldByName("QUNATIDADEPRODUTO").AsFloat();
        w->close();
    });
    AbreItensContaReceber("000050", "00001", "01", "");
    EXPECT_EQ(titulo, "Itens do Documento 000050");
    EXPECT_DOUBLE_EQ(quantidade, 2);
}

} // namespace
