// What the grid window's column buttons, keys and serial-number handlers write, and the lots and serial
// numbers of document lines, on the real tables (the routines of later subsystems as small registered
// entries).
#include "support/ApoioBusca.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaInterno.h"
#include "search/uPesquisaNumeroSerie.h"
#include "search/uServicosPesquisa.h"
#include "support/PedidoAbertoTeste.h"
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QMap>
#include <QApplication>
#include <memory>
#include <stdexcept>
#include <QList>
#include <QWidget>
#include <vector>
#include <utility>

namespace {

using teste::Filho;
using teste::Roteiro;

class AcoesGrade : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        iPausaGradeLayout = 1;
        salvos = ServicosPesquisa();
        dataSetsSalvos = DataSetsPesquisa();
        fmPesquisa = nullptr;
    }
    void TearDown() override
    {
        ServicosPesquisa() = salvos;
        DataSetsPesquisa() = dataSetsSalvos;
        while (!abertos.empty())   // the last installed puts back what the one before installed
            abertos.pop_back();
        for (db::MemTable* m : registrados)
            dm->RemoverDataSet(*m);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    // A memory dataset of the data module, by name, with text fields and one row.
    db::MemTable& Registra(const QString& nome, const QStringList& campos, const QStringList& valores = {})
    {
        auto m = std::make_unique<db::MemTable>(nome);
        for (const QString& c : campos)
            m->AddField(c, db::FieldType::ftString, 60);
        m->CreateDataSet();
        m->Append();
        for (int i = 0; i < valores.size(); ++i)
            m->Fields(i).SetAsString(valores[i]);
        m->Post();
        dm->RegistrarDataSet(*m);
        // the open order's header or items reach the lower floors as the sales part hands them down
        if (nome == "quVenda" || nome == "quVendaItem")
            abertos.push_back(std::make_unique<PedidoAbertoTeste>(nome == "quVenda" ? m.get() : nullptr,
                                                                  nome == "quVendaItem" ? m.get() : nullptr));
        registrados << m.get();
        tabelas.push_back(std::move(m));
        return *registrados.last();
    }
    // The button of the column of that field (or index) in a window of the kind over the dataset.
    int Botao(TfmPesquisa& f, int coluna)
    {
        f.dbgdPesquisa->setCurrentIndex(f.dbgdPesquisa->model()->index(0, coluna));
        return ExecutaBotaoColunaPesquisa(f);
    }
    TServicosPesquisa salvos;
    TDataSetsPesquisa dataSetsSalvos;   // the parts' own datasets, back in place after the stand-ins
    QList<db::MemTable*> registrados;
    std::vector<std::unique_ptr<db::MemTable>> tabelas;
    std::vector<std::unique_ptr<PedidoAbertoTeste>> abertos;
};

// ---------------------------------------------------------------- column buttons

TEST_F(AcoesGrade, BotaoDaColunaPorRegra)
{
    ui::ScriptedInteraction it;
    ServicosPesquisa().SelecionaCliente = [](QString& c) { c = "00077"; return true; };
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00020', 'T', 'TRANSPORTES')");
    // FOCODIGO of the city-by-carrier grid writes into quCidXTransp, not into the grid's dataset
    db::MemTable& cid = Registra("quCidXTransp", {"FOCODIGO", "RCCODIGO"});
    DataSetsPesquisa().quCidXTransp = &cid;
    db::MemTable grade("quGrade");
    grade.AddField("FOCODIGO", db::FieldType::ftString, 5);
    grade.AddField("OUTRA", db::FieldType::ftString, 5);
    grade.CreateDataSet();
    grade.Append();
    grade.Post();
    {
        TfmPesquisa f;
        f.tpdTipoCorrente = tpdCidadesXTransportadoras;
        f.SetDataSet(&grade);
        Roteiro r;
        r.Depois([](QWidget* d) {
            Filho<QLineEdit>(d, "edTexto")->setText("TRANSPORTES");
            teste::Tecla(d, Qt::Key_F3);
        });
        EXPECT_EQ(Botao(f, 0), 9);
        EXPECT_EQ(cid.FieldByName("FOCODIGO").AsString(), "00020");
        EXPECT_TRUE(grade.FieldByName("FOCODIGO").AsString().isEmpty());
    }
    // every column of the seller's agenda opens the customer picker into quAgenda
    db::MemTable& agenda = Registra("quAgenda", {"CLCODIGO", "AGDATA"});
    DataSetsPesquisa().quAgenda = &agenda;
    db::MemTable dias("quDias");
    dias.AddField("AGDIASEMANA", db::FieldType::ftString, 1);
    dias.AddField("AGHORA", db::FieldType::ftString, 5);
    dias.CreateDataSet();
    dias.Append();
    dias.Post();
    for (int coluna : {0, 1}) {
        TfmPesquisa f;
        f.tpdTipoCorrente = tpdAgendaVendedor;
        f.SetDataSet(&dias);
        EXPECT_EQ(Botao(f, coluna), 19);
        EXPECT_EQ(agenda.FieldByName("CLCODIGO").AsString(), "00077");
        agenda.Cancel();
    }
    // the forecast instead of the account search when CRPREVISAOCX is "S"
    Parametro("CRPREVISAOCX", "S");
    db::MemTable& fixo = Registra("quFixo", {"XCCODIGO", "CODIGO_FORNECEDOR", "SEQUENCIA"}, {"000123", "00007", "3"});
    DataSetsPesquisa().quFixo = &fixo;
    DataSetsPesquisa().quCXPrev =
        &Registra("quCXPrev", {"XCCODIGO", "DESCRICAO", "XPVALOR", "XPOBSERVACAO", "EVCODIGO", "IVCODIGO"});
    // the forecast of the fixed payment, confirmed: its rows are the finance part's
    QString tipoPrevisao, emitente, sequencia;
    ServicosPesquisa().CarregaCXPrevisao = [&](const QString&, const QString& e, const QString& q, const QString& t,
                                               const QString&, const QString&, const QString&, const QString&) {
        tipoPrevisao = t;
        emitente = e;
        sequencia = q;
    };
    QTimer::singleShot(0, [] {
        if (auto* w = dynamic_cast<ui::Form*>(QApplication::activeModalWidget()))
            w->SetModalResult(ui::mrOk);
    });
    {
        db::MemTable g("quFixoGrade");
        g.AddField("XCCODIGO", db::FieldType::ftString, 6);
        g.CreateDataSet();
        g.Append();
        g.Post();
        TfmPesquisa f;
        f.tpdTipoCorrente = tpdCPPagamentoFixo;
        f.SetDataSet(&g);
        EXPECT_EQ(Botao(f, 0), 4);
        EXPECT_EQ(tipoPrevisao, "X");
        EXPECT_EQ(emitente + "/" + sequencia, "00007/3");
        EXPECT_EQ(fixo.State(), db::DataSetState::dsEdit);
        EXPECT_EQ(fixo.FieldByName("XCCODIGO").AsString(), "000123") << "the forecast has no single account";
    }
}

TEST_F(AcoesGrade, BotoesQueEscreviamSemEdicaoEditamALinha)
{
    ui::ScriptedInteraction it;
    ServicosPesquisa().SelecionaCliente = [](QString& c) { c = "00077"; return true; };
    // rule 32: column 4 of the service-tax entries writes EMITENTE into a browsing row
    db::MemTable g("quISS");
    for (const char* c : {"C0", "C1", "C2", "C3", "EMITENTE", "DACODIGOEMITENTE"})
        g.AddField(c, db::FieldType::ftString, 10);
    g.CreateDataSet();
    g.Append();
    g.Post();
    TfmPesquisa f;
    f.bLancamentosISS = true;
    f.SetDataSet(&g);
    ASSERT_EQ(g.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Botao(f, 4), 32);
    EXPECT_EQ(g.FieldByName("EMITENTE").AsString(), "00077");
    g.Post();
    // rule 31: the customer-or-supplier question, then the discount emitter
    f.bLancamentosISS = false;
    f.bDescontoEmitente = true;
    it.AnswerQuestion("Clientes", "Deseja efetuar pesquisa de clientes ou fornecedores?");
    EXPECT_EQ(Botao(f, 1), 31);
    EXPECT_EQ(g.FieldByName("DACODIGOEMITENTE").AsString(), "00077");
}

TEST_F(AcoesGrade, RamoDoContatoMantemOTipo)
{
    ui::ScriptedInteraction it;
    DataSetsPesquisa().quAniversariante = &Registra("quAniversariante", {"ANCODIGO"}, {"12"});
    DataSetsPesquisa().quRamoRel = &Registra("quRamoRel", {"RACODIGO", "DESC_RAMO"});
    QString contato;
    TfmPesquisa f;
    // the contact's branches are the partners part's; the branch list opens in a window of its own
    ServicosPesquisa().CarregaRelacaoRamos = [&](const QString&, int c) { contato = QString::number(c); };
    QTimer::singleShot(0, [] {
        if (auto* w = dynamic_cast<ui::Form*>(QApplication::activeModalWidget()))
            w->SetModalResult(ui::mrCancel);
    });
    db::MemTable g("quContatos");
    g.AddField("RACODIGO", db::FieldType::ftString, 5);
    g.CreateDataSet();
    g.Append();
    g.Post();
    f.tpdTipoCorrente = tpdAbreContato;
    f.SetDataSet(&g);
    EXPECT_EQ(Botao(f, 0), 41);
    EXPECT_EQ(contato, "12");
    EXPECT_EQ(f.tpdTipoCorrente, tpdAbreContato);
}

TEST_F(AcoesGrade, PickerCanceladoNaoEscreve)
{
    ui::ScriptedInteraction it;
    ServicosPesquisa().SelecionaCliente = [](QString&) { return false; };
    db::MemTable g("quCli");
    g.AddField("CLCODIGO", db::FieldType::ftString, 5);
    g.CreateDataSet();
    g.Append();
    g.FieldByName("CLCODIGO").SetAsString("00001");
    g.Post();
    TfmPesquisa f;
    f.SetDataSet(&g);
    EXPECT_EQ(Botao(f, 0), 13);
    EXPECT_EQ(g.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(g.FieldByName("CLCODIGO").AsString(), "00001");
}

// ---------------------------------------------------------------- keys of sales and products

TEST_F(AcoesGrade, CopiaPrecosDoClienteEntreProdutos)
{
    ui::ScriptedInteraction it;
    const QString colunas = dm->RetornarCamposVariosExceto("ACEC11PD", ",", {"PRCODIGO", "PDSEQUENCIA"});
    EXPECT_EQ(InstrucaoCopiaPrecosCliente("O'1", "D1", "PXCODIGO"),
              " Insert Into Acec11pd (PRCODIGO, PXCODIGO, PDSEQUENCIA)  Select 'D1', PXCODIGO,  Coalesce( (select "
              "max(ss.PDSEQUENCIA)+1 from Acec11pd ss where ss.prCodigo='D1') , 1) from Acec11pd  pd  Where prCodigo = "
              "'O''1' and (select count(*) from acec11pd ss where ss.PXCODIGO = pd.PXCODIGO and ss.prCodigo='D1') = 0");
    ASSERT_TRUE(colunas.contains("PXCODIGO")) << colunas.toStdString();
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('ORIG', 'ORIGEM')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('DEST', 'DESTINO')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO) values ('ORIG', 101, 10)");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO) values ('ORIG', 102, 20)");
    DataSetsPesquisa().quProdutos = &Registra("quProdutos", {"CODIGO"}, {"DEST"});
    db::Query prodCli(&dm->Database1, &dm->IBTransaction1, "quProdCli");
    prodCli.SetSQLText("select PRCODIGO, PXCODIGO from ACEC11PD where PRCODIGO = 'DEST'");
    dm->RegistrarDataSet(prodCli);
    DataSetsPesquisa().quProdCli = &prodCli;
    ServicosPesquisa().SelecionaProduto = [](QString& c, QString&) { c = "ORIG"; return true; };
    std::unique_ptr<TfmPesquisa> f(new TfmPesquisa());
    f->tpdTipoCorrente = tpdClienteXProduto;
    ASSERT_TRUE(f->ExecutaTecla(Qt::Key_F8, Qt::NoModifier));
    EXPECT_EQ(it.LastMessage(), "Operação efetuada com sucesso!");
    // two copied rows, two sequences (the statement numbers them as it inserts on Firebird 3)
    EXPECT_EQ(Linhas("select PDSEQUENCIA, PXCODIGO from ACEC11PD where PRCODIGO = 'DEST' order by PXCODIGO"),
              (QStringList{"1|10", "2|20"}));
    // every band already there: nothing inserted, still the message
    it.Clear();
    ASSERT_TRUE(f->ExecutaTecla(Qt::Key_F8, Qt::NoModifier));
    EXPECT_EQ(it.LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Linhas("select count(*) from ACEC11PD where PRCODIGO = 'DEST'"), QStringList{"2"});
    dm->RemoverDataSet(prodCli);
}

// ---------------------------------------------------------------- fixed payments

TEST_F(AcoesGrade, PagamentosFixosChamamOGerador)
{
    ui::ScriptedInteraction it;
    QStringList chamadas;
    ServicosPesquisa().GerarContaAutomatica = [&](const QString& p, const QString& t, const QString& fr, const QString& i) {
        chamadas << QStringList{p, t, fr, i}.join("|");
    };
    ServicosPesquisa().GerarContaAutomaticaUnica = [&](const QString& p, const QString& t, const QString& fr, const QString& i,
                                                      ui::DBGrid&) { chamadas << "U|" + QStringList{p, t, fr, i}.join("|"); };
    TfmPesquisa f;
    f.tpdTipoCorrente = tpdCPPagamentoFixo;
    f.JvMdGeral.Append();
    f.JvMdGeral.Post();
    f.SetDataSet(&f.JvMdGeral);
    it.AnswerQuestion("Individual").AnswerText("01/05");
    f.ExecutaTecla(Qt::Key_F8, Qt::NoModifier);
    it.AnswerQuestion("Período").AnswerText("01/05").AnswerText("03/05");
    f.ExecutaTecla(Qt::Key_F8, Qt::NoModifier);
    it.AnswerDate(QDate(2026, 1, 10)).AnswerDate(QDate(2026, 3, 10));
    f.ExecutaTecla(Qt::Key_F2, Qt::NoModifier);
    it.AnswerDate(QDate(2026, 1, 10)).Cancel(ui::PromptKind::Date);
    f.ExecutaTecla(Qt::Key_F9, Qt::NoModifier);   // cancelled: nothing
    it.AnswerDate(QDate(2026, 1, 10)).AnswerDate(QDate(2026, 3, 10));
    f.ExecutaTecla(Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(chamadas, (QStringList{"01/05|P|P|", "03/05|P|M|01/05", "10/03/2026|P|I|10/01/2026",
                                     "U|10/03/2026|P|S|10/01/2026"}));
    EXPECT_TRUE(f.dbgdPesquisa->CurrentRowSelected()) << "F12 marks the current row";
    for (const ui::Shown& s : it.History())
        if (s.kind == ui::PromptKind::Date || s.kind == ui::PromptKind::Text) {
            EXPECT_EQ(s.title, "Geração automática de contas");
        }
}

// ---------------------------------------------------------------- serial-number handlers

class NumeroSerieGrade : public AcoesGrade {
protected:
    void LinhasDeTodoCaso() override
    {
        for (const char* sql : {
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PRGERANS) values ('PNS', 'PRODUTO NS', 'O')",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSQUANTIDADE) values (1, 'S1', 'PNS', 'D', 1)",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSQUANTIDADE) values (2, 'S1', 'PNS', 'D', 1)",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, VECODIGO) values (3, 'S2', 'PNS', 'D', '00009')",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS) values (4, 'S3', 'PNS', 'I')"})
            Executa(QString::fromUtf8(sql));
        Executa(test::GeradorEm("GEN_NSCODIGO", 100));
    }
    void SetUp() override
    {
        AcoesGrade::SetUp();
        consulta = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quNumSer");
        consulta->SetSQLText("select ns.NSCODIGO, ns.NSNUMERO, ns.PRCODIGO, ns.VECODIGO from AUGC50NS ns where ns.NSCODIGO = 1");
        us.ModifySQL = QStringList{"update AUGC50NS set VECODIGO = :VECODIGO where NSCODIGO = :OLD_NSCODIGO"};
        consulta->UpdateObject = &us;
    }
    void TearDown() override
    {
        consulta.reset();
        AcoesGrade::TearDown();
    }
    db::UpdateSQL us;
    std::unique_ptr<db::Query> consulta;
};

TEST_F(NumeroSerieGrade, PedidoAnexaEDepoisRetira)
{
    ui::ScriptedInteraction it;
    Registra("quVenda", {"NUMERO_PEDIDO"}, {"00042"});
    ServicosPesquisa().AtualizarNumeroSerieTabela = [&](int codigo, const QString&, const QStringList& c, const QStringList& v) {
        dm->ExecutaSQL("update AUGC50NS set " + c[0] + " = " + StrToSQL(v[0]) + " where NSCODIGO = " + QString::number(codigo));
    };
    db::Query& ns = *consulta;
    ns.Open();
    TfmPesquisa f;
    f.tpdTipoCorrente = tpdNumeroSerie;
    f.SetDataSet(&ns);
    f.UsarDuploClique(&TfmPesquisa::dbgdPesquisaDblClickSelecaoNS);
    f.dbgdPesquisa->OnDblClick();
    EXPECT_EQ(it.LastMessage(), "Número de Série S1 inserido no pedido de venda.");
    EXPECT_EQ(ns.FieldByName("VECODIGO").AsString(), "00042");
    ns.Post();
    f.dbgdPesquisa->OnDblClick();
    EXPECT_EQ(it.LastMessage(), "Número de Série S1 retirado do pedido de venda.");
    ns.Post();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Linhas("select VECODIGO from AUGC50NS where NSCODIGO = 1"), QStringList{""});
}

TEST_F(NumeroSerieGrade, OrdemDeServicoCopiaCadaLinhaContratoUmaVez)
{
    ui::ScriptedInteraction it;
    ContextoNumeroSerie() = {"000123", "1", "00005", "01"};
    Executa("insert into AATC05AC (ACCODIGO, ACCONTRATANTE, ACLOCAL) values (3, '00005', '02')");
    db::Query& ns = *consulta;
    ns.Open();
    TfmPesquisa f;
    f.SetDataSet(&ns);
    f.OrdemServicoNS = 7;
    f.ContratoNS = 3;
    f.ItemNS = 1;
    f.dbgdPesquisaDblClickSelecaoNSOrdemServico();
    EXPECT_EQ(it.LastMessage(), "Número de Série S1 inserido na Ordem de Serviço.");
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Linhas("select NSSTATUS, AOCODIGO, MEDOCUMENTO, CLCODIGO from AUGC50NS where AOCODIGO = 7"),
              (QStringList{"R|7|000123|00005", "R|7|000123|00005"}));
    f.dbgdPesquisaDblClickSelecaoNSContrato();
    EXPECT_EQ(it.LastMessage(), "Número de Série S1 inserido no Contrado.");
    EXPECT_EQ(Linhas("select NSSTATUS, CLCODIGO, MELOCAL from AUGC50NS where ACCODIGO = 3 and AOCODIGO is null"),
              QStringList{"I|00005|02"});
    EXPECT_EQ(Linhas("select NSSTATUS from AUGC50NS where NSCODIGO in (1, 2)"), (QStringList{"I", "I"}));
}

TEST_F(NumeroSerieGrade, DevolucaoSemNumeroNaoMudaNada)
{
    ui::ScriptedInteraction it;
    for (const char* numero : {"12A", ""}) {
        EXPECT_THROW(MostrarNSDocumentoCompraDevolucao("PNS", numero, "01", true), db::EAbort);
        EXPECT_EQ(it.LastMessage(), "Não é possível realizar a pesquisa, pois número da devolução não foi informado");
    }
}

// ---------------------------------------------------------------- lots and serial numbers of order lines

TEST_F(NumeroSerieGrade, SerieAnexaRecusaOcupadoEReanexaDepoisDeLimpar)
{
    ui::ScriptedInteraction it;
    it.AnswerText("S2").AnswerText("S3").AnswerText("S1");   // S1 has two rows: both attached
    InformaNumeroSerieNF("PNS", "00042", 1, 2);
    EXPECT_TRUE(it.MessageTexts().contains("Número de Série não disponível no sistema!"));
    EXPECT_EQ(Linhas("select VECODIGO from AUGC50NS where NSNUMERO = 'S1' order by NSCODIGO"), (QStringList{"00042", "00042"}));
    EXPECT_EQ(Linhas("select VECODIGO from AUGC50NS where NSNUMERO = 'S2'"), QStringList{"00009"});
    // the line is complete: "Limpar" detaches, the final check offers to start again, and the number is free
    it.Clear();
    it.AnswerQuestion("Limpar", "já conferido. Deseja continuar?")
        .AnswerQuestion("OK", "informado é diferente da quantidade de produto movimentada!")
        .AnswerText("S1");
    InformaNumeroSerieNF("PNS", "00042", 1, 2);
    EXPECT_EQ(Linhas("select VECODIGO from AUGC50NS where NSNUMERO = 'S1' order by NSCODIGO"), (QStringList{"00042", "00042"}));
    EXPECT_EQ(it.Pending(), 0);
    EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::General);
}

TEST_F(NumeroSerieGrade, AbortarDeixaOQueFoiGravadoSemJanelaEComGanchoGeral)
{
    ui::ScriptedInteraction it;
    it.Cancel(ui::PromptKind::Text);
    EXPECT_THROW(InformaNumeroSerieNF("PNS", "00042", 1, 1), db::EAbort);
    EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::General);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "fmPesquisa" && w->isVisible());
    // nothing to do for a product without the obligation or without quantity
    InformaNumeroSerieNF("PNS", "00042", 1, 0);
    Executa("update ACEC1101 set PRGERANS = 'N' where CODIGO = 'PNS'");
    InformaNumeroSerieNF("PNS", "00042", 1, 1);
}

class LotesGrade : public AcoesGrade {
protected:
    void SetUp() override
    {
        AcoesGrade::SetUp();
        for (const char* sql : {
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PRGERANS) values ('PL', 'PRODUTO LOTE', 'O')",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO, "
                 "NSFABRICACAO) values (1, 'L2', 'PL', 'D', 'E', 1, '2026-06-30', '2026-01-01')",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO, "
                 "NSFABRICACAO) values (2, 'L1', 'PL', 'D', 'E', 5, '2025-12-31', '2025-01-01')",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO, "
                 "NSFABRICACAO) values (3, 'L1', 'PL', 'D', 'S', 2, '2025-12-31', '2025-01-01')",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE) values "
                 "(4, 'L3', 'PL', 'D', 'E', 4)",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO) values "
                 "(5, 'L4', 'PL', 'D', 'E', 1, '2027-01-01')",
                 "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO) values "
                 "(6, 'L4', 'PL', 'D', 'S', 1, '2027-01-01')"})
            Executa(QString::fromUtf8(sql));
    }
    // Fills "Utilizar" of each listed lot (by Coluna1) and closes the window.
    static Roteiro::Passo Utiliza(QMap<QString, double> quantidades)
    {
        return [quantidades](QWidget* d) {
            auto* f = static_cast<TfmPesquisa*>(d);
            db::MemTable& m = f->JvMdGeral;
            for (m.First(); !m.Eof(); m.Next()) {
                m.Edit();
                m.FieldByName("nColuna2").SetAsFloat(quantidades.value(m.FieldByName("Coluna1").AsString()));
                m.Post();
            }
            f->Close();
        };
    }
};

TEST_F(LotesGrade, LotesDisponiveisEscolhidos)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList listados;
    r.Depois([&](QWidget* d) {
        db::MemTable& m = static_cast<TfmPesquisa*>(d)->JvMdGeral;
        for (m.First(); !m.Eof(); m.Next())
            listados << m.FieldByName("Coluna1").AsString() + "=" + m.FieldByName("nColuna1").AsString();
        Utiliza({{"L1", 2.5}, {"L2", 1}, {"L3", 0}})(d);
    });
    EXPECT_EQ(RetornaNumeroSerieDisponivel("PL", 3.5), "L1#2,50#31/12/2025#01/01/2025;L2#1,00#30/06/2026#01/01/2026");
    EXPECT_EQ(listados, (QStringList{"L3=4", "L1=3", "L2=1"})) << "by expiry, no date first; L4 has nothing left";
    // a lot without dates gives the zero date; a cancelled choice gives ""
    r.Depois(Utiliza({{"L3", 1}}));
    EXPECT_EQ(RetornaNumeroSerieDisponivel("PL", 1), "L3#1,00#30/12/1899#30/12/1899");
    r.Depois(Utiliza({}));
    it.AnswerQuestion("Cancelar", "Quantidade informada diferente da quantidade requisitada.");
    EXPECT_EQ(RetornaNumeroSerieDisponivel("PL", 1), "");
    EXPECT_EQ(RetornaNumeroSerieDisponivel("PL", 0), "");
}

TEST_F(LotesGrade, ConsignacaoRecusaDiferencaECancelarNaoGrava)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList saldos;
    r.Depois([&](QWidget* d) {
        db::MemTable& m = static_cast<TfmPesquisa*>(d)->JvMdGeral;
        const QMap<QString, double> usar{{"L1", 5}, {"L3", 4}, {"L2", 0.999}};
        for (m.First(); !m.Eof(); m.Next()) {
            saldos << m.FieldByName("Coluna1").AsString() + "=" + m.FieldByName("nColuna3").AsString();
            m.Edit();
            m.FieldByName("nColuna1").SetAsFloat(usar.value(m.FieldByName("Coluna1").AsString()));
            m.Post();
        }
        m.First();
        m.Edit();
        m.FieldByName("nColuna1").SetAsFloat(99);   // above its balance: refused when the window closes
        static_cast<TfmPesquisa*>(d)->Close();
    });
    r.Depois([](QWidget* d) { static_cast<TfmPesquisa*>(d)->Close(); });
    // 9.999 against 10 is refused though both read 10,00 in the message; then "Cancelar"
    it.AnswerQuestion("OK", "Quantidade informada diferente da quantidade requisitada.")
        .AnswerQuestion("Cancelar", "Quantidade informada diferente da quantidade requisitada.");
    EXPECT_THROW(InformaNSLoteAcertoConsignacao("PL", "", "00050", -1, 1, 10, " and NSMOVIMENTO = 'E'"), db::EAbort);
    EXPECT_EQ(saldos, (QStringList{"L2=1", "L1=5", "L3=4", "L4=1"}));
    EXPECT_TRUE(it.MessageTexts().contains("A quantidade deve ser menor que o saldo."));
    EXPECT_EQ(Linhas("select count(*) from AUGC50NS where VECODIGO = '00050'"), QStringList{"0"});
}

// Lot mode of an order line: each pass picks a lot in the generic search and asks its quantity.
class LotesDaLinha : public LotesGrade {
protected:
    void SetUp() override
    {
        LotesGrade::SetUp();
        Parametro("UGNSPORUNIDADE", "L");
        Parametro("UGNSESPECIFICO", "N");
        Executa(test::GeradorEm("GEN_NSCODIGO", 100));
        siblings::Register("Mor3Out70", "RetornaLoteEmEstoque", [](QVariantList&) -> QVariant { return 100.0; });
    }
    void TearDown() override
    {
        siblings::Unregister("Mor3Out70", "RetornaLoteEmEstoque");
        LotesGrade::TearDown();
    }
    // The step of the generic search: search, then choose the lot by its number.
    static Roteiro::Passo Escolhe(const QString& lote)
    {
        return [lote](QWidget* janela) {
            ASSERT_EQ(janela->objectName(), "fmPesquisaGeral");
            Filho<QPushButton>(janela, "bbPesquisa")->click();
            auto* grade = Filho<ui::DBGrid>(janela, "dbgdPesquisaGeral");
            ASSERT_TRUE(grade->DataSet() && grade->DataSet()->Locate("NSNUMERO", lote)) << lote.toStdString();
            grade->OnDblClick();
        };
    }
    // The lot window of the line shows first and stays while the passes run.
    static void JanelaDaLinha(QWidget* janela) { EXPECT_EQ(janela->objectName(), "fmPesquisa"); }
    QStringList Registrados()
    {
        return Linhas("select NSNUMERO, NSQUANTIDADE, NSMOVIMENTO from AUGC50NS where VECODIGO = '00042' order by NSCODIGO");
    }
};

// A quantity above what remains of the line is refused even when it is within the whole quantity;
// 0 records nothing; the loop ends when the line is complete.
TEST_F(LotesDaLinha, LoteAcimaDoQueFaltaRecusadoZeroNaoGrava)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    r.Depois(JanelaDaLinha);
    for (const char* lote : {"L1", "L1", "L3", "L3"})
        r.Depois(Escolhe(lote));
    it.AnswerNumber(0)                                    // nothing recorded, asked again
        .AnswerNumber(2)                                  // 2 of 3
        .AnswerNumber(1.5)                                // within 3 but above the 1 left
        .AnswerQuestion("OK", "Quantidade do Lote disponível é insuficiente ou é maior que a quantidade requisitada!")
        .AnswerNumber(1);
    InformaNumeroSerieNF("PL", "00042", 1, 3);
    EXPECT_EQ(Registrados(), (QStringList{"L1|2|N", "L3|1|N"}));
    EXPECT_EQ(it.Pending(), 0);
    EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::General);
}

// Quantities compared at four decimals: in the loop (0.1 + 0.2 completes 0.3) and in the last check
// (2.00004 completes 2).
TEST_F(LotesDaLinha, QuantidadesComparadasEmQuatroCasas)
{
    const struct {
        double linha;
        QList<double> lotes;
    } casos[] = {{0.3, {0.1, 0.2}}, {2, {2.00004}}};
    for (const auto& c : casos) {
        Executa("delete from AUGC50NS where VECODIGO = '00042'");
        ui::ScriptedInteraction it;
        Roteiro r;
        r.Depois(JanelaDaLinha);
        for (double q : c.lotes) {
            r.Depois(Escolhe("L1"));
            it.AnswerNumber(q);
        }
        InformaNumeroSerieNF("PL", "00042", 1, c.linha);
        EXPECT_EQ(it.Pending(), 0) << c.linha;
        EXPECT_EQ(Registrados().size(), c.lotes.size()) << c.linha;
        EXPECT_FALSE(it.MessageTexts().join("|").contains("diferente")) << c.linha;
    }
}

// ---------------------------------------------------------------- serial-number range

// The range generation runs under the search hook, and the general hook is back even when it fails.
TEST_F(AcoesGrade, FaixaDeNumerosDevolveOGanchoGeralMesmoComFalha)
{
    ui::ScriptedInteraction it;
    ui::HookMode durante = ui::HookMode::General;
    QVariantList recebidos;
    siblings::Register("Mor3Out70", "NSGerarNumeroPorFaixaCorrente", [&](QVariantList& a) -> QVariant {
        durante = ui::CurrentHookMode();
        recebidos = a;
        throw std::runtime_error("faixa recusada");
    });
    TfmPesquisa f;
    f.tpdTipoCorrente = tpdNumeroSerie;
    DefineTextoPainel(f, 0, "F6 - Gerar Números de Série");
    it.AnswerText("100").AnswerText("110");
    try {
        f.ExecutaTecla(Qt::Key_F6, Qt::NoModifier);
    } catch (const std::exception&) {
    }
    siblings::Unregister("Mor3Out70", "NSGerarNumeroPorFaixaCorrente");
    EXPECT_EQ(durante, ui::HookMode::Search);
    EXPECT_EQ(recebidos, (QVariantList{"100", "110"}));
    EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::General);
}

// ---------------------------------------------------------------- operation by state

// F3 copies the states of the operation picked in the search into the open one: each a new code of the
// generator, origin "O", and the grid shows them.
TEST_F(AcoesGrade, CopiaDosEstadosDaOperacao)
{
    ui::ScriptedInteraction it;
    for (const char* sql : {"insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '1', 'VENDA')",
                            "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (9, '1', 'VENDA NOVA')",
                            "insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUUF) values (1, '5', 'O', 'SP')",
                            "insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUUF) values (2, '5', 'O', 'RJ')"})
        Executa(sql);
    Executa(test::GeradorEm("GEN_OUCODIGO", 40));
    DataSetsPesquisa().quOperacao = &Registra("quOperacao", {"COD_OP"}, {"9"});
    db::Query estados(&dm->Database1, &dm->IBTransaction1, "quOperacaoUF");
    estados.SetSQLText("select OUCODIGO, OFCODIGO, OUUF from AFVC09OU where OFCODIGO = '9' order by OUCODIGO");
    estados.Open();
    TfmPesquisa f;
    f.tpdTipoCorrente = tpdOperacaoUF;
    f.SetDataSet(&estados);
    for (const char* c : {"OUCODIGO", "OFCODIGO", "OUUF"})
        f.dbgdPesquisa->AddColumn(c, c);
    Roteiro r;
    r.Depois([](QWidget* janela) {
        auto* pesquisa = static_cast<TfmPesquisaGeral*>(janela);
        try {
            pesquisa->bbPesquisaClick();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        auto* grade = Filho<ui::DBGrid>(janela, "dbgdPesquisaGeral");
        if (grade->DataSet() && grade->DataSet()->Active() && grade->DataSet()->Locate("COD_OP", 5))
            grade->OnDblClick();
        else
            pesquisa->close();
    });
    EXPECT_TRUE(f.ExecutaTecla(Qt::Key_F3, Qt::NoModifier));
    EXPECT_EQ(Linhas("select OUCODIGO, OUUF, OUID from AFVC09OU where OFCODIGO = '9' order by OUCODIGO"),
              (QStringList{"41|SP|O", "42|RJ|O"}));
    EXPECT_EQ(estados.RecordCount(), 2) << "the grid reopened";
    EXPECT_FALSE(f.dbgdPesquisa->Columns(0).Visible);
    EXPECT_FALSE(f.dbgdPesquisa->Columns(1).Visible);
    EXPECT_TRUE(f.dbgdPesquisa->Columns(2).Visible);
}

// ---------------------------------------------------------------- a customer's orders: F10, F11, F12

class PedidosDoCliente : public AcoesGrade {
protected:
    void SetUp() override
    {
        AcoesGrade::SetUp();
        for (const char* sql : {
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('PA', 'PARAFUSO')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('PB', 'PORCA')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('PC', 'ARRUELA')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('PD', 'PARAFUSO D''AGUA')",
                 "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITENTREGADATA, VEITENTREGA) values ('00001', 1, 'PA', 1, '2020-01-01', 'F')",
                 "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITENTREGADATA, VEITENTREGA) values ('00001', 2, 'PB', 1, '2020-01-01', 'F')",
                 "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITENTREGADATA, VEITENTREGA) values ('00001', 3, 'PC', 1, '2020-01-01', 'F')",
                 "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITENTREGADATA, VEITENTREGA) values "
                 "('00002', 1, 'PD', 1, '2020-01-01', 'E')"})
            Executa(sql);
        q = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quPedidosCliente");
        f->SQLOriginal = "select Ped.Numero_pedido, Ped.Cod, Ped.VEITENTREGA, Prod.Descricao from AVEC85IT Ped "
                        "join ACEC1101 Prod on (Prod.Codigo = Ped.Codigo)";
        q->SetSQLText(f->SQLOriginal);
        q->Open();
        f->tpdTipoCorrente = tpdPesquisaClientePedido;
        f->SetDataSet(q.get());
        f->dbgdPesquisa->SetMultiSelect(true);
    }
    void TearDown() override
    {
        delete f.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        q.reset();
        AcoesGrade::TearDown();
    }
    QStringList Descricoes()
    {
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName("DESCRICAO").AsString();
        return r;
    }
    std::unique_ptr<db::Query> q;
    QPointer<TfmPesquisa> f = new TfmPesquisa();   // the kind releases its window on close
};

// F11 narrows by a piece of the description (a quote stays inside the literal), F12 orders the whole
// list again, F11 with nothing typed drops the filter.
TEST_F(PedidosDoCliente, FiltroEOrdemPartemDaInstrucaoOriginal)
{
    ui::ScriptedInteraction it;
    it.AnswerText("d'agua");
    f->ExecutaTecla(Qt::Key_F11, Qt::NoModifier);
    EXPECT_EQ(Descricoes(), QStringList{"PARAFUSO D'AGUA"});
    it.AnswerQuestion(QString::fromUtf8("Descrição"));
    f->ExecutaTecla(Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(Descricoes(), (QStringList{"ARRUELA", "PARAFUSO", "PARAFUSO D'AGUA", "PORCA"})) << "the filter dropped";
    it.AnswerText("paraf");
    f->ExecutaTecla(Qt::Key_F11, Qt::NoModifier);
    EXPECT_EQ(q->RecordCount(), 2);
    it.AnswerText("");
    f->ExecutaTecla(Qt::Key_F11, Qt::NoModifier);
    EXPECT_EQ(q->RecordCount(), 4);
}

// F10 delivers the selected "F" rows and the current one when it is an "F" row, loads the order and closes.
TEST_F(PedidosDoCliente, EntregaSoAsLinhasFSelecionadasEACorrente)
{
    ui::ScriptedInteraction it;
    QStringList carregados;
    ServicosPesquisa().CarregaPedidoVenda = [&](const QString& p) { carregados << p; };
    ASSERT_TRUE(q->Locate("DESCRICAO", "PARAFUSO D'AGUA"));
    f->dbgdPesquisa->SetCurrentRowSelected(true);    // not an "F" row: left alone
    ASSERT_TRUE(q->Locate("DESCRICAO", "PARAFUSO"));
    f->dbgdPesquisa->SetCurrentRowSelected(true);
    ASSERT_TRUE(q->Locate("DESCRICAO", "ARRUELA"));   // the current row
    f->ExecutaTecla(Qt::Key_F10, Qt::NoModifier);
    EXPECT_EQ(Linhas("select NUMERO_PEDIDO, COD, VEITENTREGA, iif(cast(VEITENTREGADATA as date) = current_date, 'hoje', "
                     "'antes') from AVEC85IT order by NUMERO_PEDIDO, COD"),
              (QStringList{"00001|1|I|hoje", "00001|2|F|antes", "00001|3|I|hoje", "00002|1|E|antes"}));
    EXPECT_EQ(carregados, QStringList{"00001"});
}

// ---------------------------------------------------------------- fiscal-book entries

// F9 of the entries without a processing company keeps the rows with a code in the dates typed; a second
// F9 replaces the first filter.
TEST_F(AcoesGrade, LancamentosFiscaisPorPeriodoSemEmpresaProcessada)
{
    ui::ScriptedInteraction it;
    db::Query lf(&dm->Database1, &dm->IBTransaction1, "quLFMov");
    lf.SQL = QStringList{
        "select * from (select 1 as CODIGO, cast('2026-01-05' as timestamp) as DATA_DOC_FIS, 7 as IAUX2 from rdb$database",
        "union all select 2, cast('2026-02-05' as timestamp), 8 from rdb$database",
        "union all select 0, cast('2026-01-06' as timestamp), 7 from rdb$database) lf"};
    dm->RegistrarDataSet(lf);
    DataSetsPesquisa().quLFMov = &lf;
    TfmPesquisa f;
    f.bLancamentosEPP = true;
    const auto codigos = [&] {
        QStringList r;
        for (lf.First(); !lf.Eof(); lf.Next())
            r << lf.FieldByName("CODIGO").AsString();
        return r;
    };
    it.AnswerDate(QDate(2026, 1, 1)).AnswerDate(QDate(2026, 1, 31));
    f.ExecutaTecla(Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(codigos(), QStringList{"1"});
    EXPECT_FALSE(lf.SQLText().contains("(iAux2=", Qt::CaseInsensitive));
    it.AnswerDate(QDate(2026, 1, 1)).AnswerDate(QDate(2026, 2, 28));
    f.ExecutaTecla(Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(codigos(), (QStringList{"1", "2"}));
    it.AnswerDate(QDate(2026, 1, 1)).Cancel(ui::PromptKind::Date);
    f.ExecutaTecla(Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(codigos(), (QStringList{"1", "2"})) << "a cancelled date changes nothing";
    dm->RemoverDataSet(lf);
}

// ---------------------------------------------------------------- pending items of a customer

TEST_F(AcoesGrade, PendenteSoSaiDepoisQueOItemEntrouNoPedido)
{
    ui::ScriptedInteraction it;
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('00010', 1, 'P1', 2)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('00010', 2, 'P2', 2)");
    Registra("quVenda", {"NUMERO_PEDIDO"}, {"00042"});
    // P1 goes in, P2 is refused by the order rules
    ServicosPesquisa().InseriProdutoPendencia = [&](const QString& pedido, int item, const QString& produto, double q,
                                                    double, const QString& origem) {
        EXPECT_EQ(item, -1);
        EXPECT_EQ(origem, "Pendência");
        if (produto == "P2")
            return true;   // answers true but the item is not there
        dm->ExecutaSQL("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values (" + StrToSQL(pedido) + ", 1, " +
                       StrToSQL(produto) + ", " + QString::number(q) + ")");
        return true;
    };
    db::MemTable g("quPendentes");
    for (const char* c : {"numero_pedido", "codigo"})
        g.AddField(c, db::FieldType::ftString, 20);
    for (const char* c : {"quantidade", "Disp", "DESCONTO"})
        g.AddField(c, db::FieldType::ftFloat);
    g.CreateDataSet();
    for (const char* p : {"P1", "P2"}) {
        g.Append();
        g.FieldByName("numero_pedido").SetAsString("00010");
        g.FieldByName("codigo").SetAsString(p);
        g.FieldByName("quantidade").SetAsFloat(2);
        g.FieldByName("Disp").SetAsFloat(5);
        g.Post();
    }
    QPointer<TfmPesquisa> f = new TfmPesquisa();
    f->tpdTipoCorrente = tpdPedidoPendenteCliente;
    f->SetDataSet(&g);
    f->dbgdPesquisa->SelectAllRows();
    it.AnswerQuestion("Inserir", "Deseja  carregar pedido pendente ou inserir produtos selecionados?");
    f->Show();
    f->miSelecionarClick();
    EXPECT_EQ(Linhas("select CODIGO from AVEC85IT where NUMERO_PEDIDO = '00010'"), QStringList{"P2"});
    EXPECT_EQ(Linhas("select CODIGO from AVEC85IT where NUMERO_PEDIDO = '00042'"), QStringList{"P1"});
    // "Cancelar" still closes
    QPointer<TfmPesquisa> outra = new TfmPesquisa();
    outra->tpdTipoCorrente = tpdPedidoPendenteCliente;
    outra->SetDataSet(&g);
    outra->Show();
    it.AnswerQuestion("Cancelar");
    outra->miSelecionarClick();
    EXPECT_FALSE(outra && outra->isVisible());
}

// ---------------------------------------------------------------- remarks, quick registration, labels, suppliers

// A memory dataset with the fields given as name:type (S text, F number).
std::unique_ptr<db::MemTable> TabelaTeste(const QString& nome, const QStringList& campos)
{
    auto m = std::make_unique<db::MemTable>(nome);
    for (const QString& c : campos)
        if (c.endsWith(":F"))
            m->AddField(c.chopped(2), db::FieldType::ftFloat);
        else
            m->AddField(c.section(':', 0, 0), db::FieldType::ftString, 60);
    m->CreateDataSet();
    return m;
}

void Linha(db::MemTable& m, const QVariantList& valores)
{
    m.Append();
    for (int i = 0; i < valores.size(); ++i)
        m.Fields(i).SetValue(valores[i]);
    m.Post();
}

TEST_F(AcoesGrade, ObservacaoDoVendedorAtrasadoNaJanelaDeNotas)
{
    ui::ScriptedInteraction it;
    ASSERT_TRUE(ServicosPesquisa().InserirObservacaoAdicional) << "the partners register the notes editor";
    auto g = TabelaTeste("quReceber", {"CODIGO_FILIAL", "NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA"});
    Linha(*g, {"01", "000123", "00005", "1"});
    TfmPesquisa f;
    f.tpdTipoCorrente = tpdCRVendedorAtrasado;
    f.SetDataSet(g.get());
    Roteiro r;
    QString titulo;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        EXPECT_NE(Filho<QPlainTextEdit>(d, "dbmeObservacao"), nullptr);
        db::DataSet* notas = dm->DataSetPorNome("quObsGeral");
        ASSERT_NE(notas, nullptr);
        notas->Edit();
        notas->FieldByName("OBTEXTO").SetAsString("cobrar na sexta");
        d->close();
    });
    f.dbgdPesquisa->OnDblClick();
    EXPECT_EQ(titulo, "Observação Adicional");
    EXPECT_EQ(Linhas("select OBID, OBSEQUENCIA, OBTEXTO from AUGC70OB where OBCODIGO = '01000123000051'"),
              QStringList{"R|4|cobrar na sexta"});
    EXPECT_EQ(r.Pendentes(), 0);
}

TEST_F(AcoesGrade, CadastroRapidoNasFaltas)
{
    ui::ScriptedInteraction it;
    Executa("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, LXID) values ('PX', 4, '00000', 'X')");
    auto p = TabelaTeste("quProdutos", {"CODIGO", "PCO_VENDA:F", "PERCENTUAL_ICMS:F", "AIQ_IPI:F"});
    Linha(*p, {"P1", 10.005, 18.0, 5.0});
    Linha(*p, {"P2", 3.0, 0.0, 0.0});
    TfmPesquisa f;
    f.tpdTipoCorrente = tpdCadastroRapido;
    f.SetDataSet(p.get());
    // no open order: "00000", the next numbers after what is stored there; a cancelled quantity is 1
    it.AnswerNumber(2).Cancel(ui::PromptKind::Number);
    EXPECT_TRUE(ExecutaRegraTeclaPesquisa(f, Qt::Key_F8, Qt::NoModifier));
    EXPECT_EQ(it.LastMessage(), "Pré-Cadastro(s) inserido(s) nas faltas.");
    EXPECT_EQ(Linhas("select LXID, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS, IPI, DESCONTO, "
                     "coalesce(OBS, 'nulo'), coalesce(CLCODIGO, '') from AVEC85LX where NUMERO_PEDIDO = '00000' and "
                     "LXID = 'C' order by COD"),
              (QStringList{"C|5|P1|2|10.01|10.01|18|5|0|nulo|", "C|6|P2|1|3|3|0|0|0|nulo|"}));
    EXPECT_EQ(Linhas("select count(*) from AVEC85LX where LXHORA is not null and cast(DATA_EMISSAO as date) = current_date"),
              QStringList{"2"});
    // with an order open, its number, customer, operator and seller
    Registra("quVenda", {"NUMERO_PEDIDO", "CODIGO_CLIENTE", "OPERADOR", "CODIGO_VENDEDOR"}, {"00042", "00007", "ANA", "00003"});
    it.AnswerNumber(1).AnswerNumber(1);
    ExecutaRegraTeclaPesquisa(f, Qt::Key_F8, Qt::NoModifier);
    EXPECT_EQ(Linhas("select COD, CODIGO, CLCODIGO, OPERADOR, FOCODIGOVENDEDOR from AVEC85LX where NUMERO_PEDIDO = '00042' "
                     "order by COD"),
              (QStringList{"1|P1|00007|ANA|00003", "2|P2|00007|ANA|00003"}));
}

TEST_F(AcoesGrade, EtiquetasDoDocumentoDeEntradaEDoFornecedor)
{
    ui::ScriptedInteraction it;
    auto itens = TabelaTeste("quMovItem", {"CODIGOPRODUTO", "QUNATIDADEPRODUTO:F"});
    Linha(*itens, {"P1", 2.0});
    Linha(*itens, {"P2", 3.5});
    auto mov = TabelaTeste("quMov", {"DOCUMENTO"});
    Linha(*mov, {"000010"});
    dm->RegistrarDataSet(*itens);
    dm->RegistrarDataSet(*mov);
    DataSetsPesquisa().quMovItem = itens.get();
    DataSetsPesquisa().quMov = mov.get();
    QStringList carregado;
    ServicosPesquisa().SelecionaDocumentoEntrada = [](QStringList& c) {
        c = QStringList{"000010", "1", "00020"};
        return true;
    };
    ServicosPesquisa().CarregarDocumento = [&](const QStringList& c) { carregado = c; };
    auto etiquetas = TabelaTeste("quEtiqueta", {"Codigo", "QunatidadeProduto:F"});
    TfmPesquisa f;
    f.tpdTipoCorrente = tpdEtiquetaProduto;
    f.SetDataSet(etiquetas.get());
    EXPECT_TRUE(ExecutaRegraTeclaPesquisa(f, Qt::Key_F3, Qt::NoModifier));
    EXPECT_EQ(carregado, (QStringList{"000010", "1", "00020"}));
    QStringList linhas;
    for (etiquetas->First(); !etiquetas->Eof(); etiquetas->Next())
        linhas << etiquetas->FieldByName("Codigo").AsString() + "=" +
                      QString::number(etiquetas->FieldByName("QunatidadeProduto").AsFloat());
    EXPECT_EQ(linhas, (QStringList{"P1=2", "P2=3.5"}));
    EXPECT_FALSE(itens->Active());
    EXPECT_FALSE(mov->Active());
    dm->RemoverDataSet(*itens);
    dm->RemoverDataSet(*mov);

    // F4: the products of the supplier chosen in the partner search, one of each
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00020', 'F', 'FORNECEDOR ETIQUETA')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_FORNECEDOR) values ('E1', 'UM', '00020')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_FORNECEDOR) values ('E2', 'DOIS', '00020')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_FORNECEDOR) values ('E3', 'OUTRO', '00021')");
    auto fornecidas = TabelaTeste("quEtiqueta", {"Codigo", "QunatidadeProduto:F"});
    f.SetDataSet(fornecidas.get());
    Roteiro r;
    r.Depois([](QWidget* d) {
        Filho<QLineEdit>(d, "edTexto")->setText("FORNECEDOR ETIQUETA");
        teste::Tecla(d, Qt::Key_F3);
    });
    EXPECT_TRUE(ExecutaRegraTeclaPesquisa(f, Qt::Key_F4, Qt::NoModifier));
    linhas.clear();
    for (fornecidas->First(); !fornecidas->Eof(); fornecidas->Next())
        linhas << fornecidas->FieldByName("Codigo").AsString() + "=" +
                      QString::number(fornecidas->FieldByName("QunatidadeProduto").AsFloat());
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"E1=1", "E2=1"}));
}

TEST_F(AcoesGrade, ProdutosDoFornecedor)
{
    ui::ScriptedInteraction it;
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00020', 'F', 'DISTRIBUIDORA')");
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('P1', '00020')");
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('P2', '00020')");
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('P1', '00021')");
    auto g = TabelaTeste("quGradeForn", {"FICODIGOFORNECEDOR", "FIPRODUTODESCONTO:F"});
    Linha(*g, {"XY-10", 0.0});
    Linha(*g, {"AB-20", 0.0});
    Linha(*g, {"ab-30", 0.0});
    TfmPesquisa f;
    f.bProdutoXFornecedor = true;
    f.SetDataSet(g.get());
    // F8: the discount into every row; F10: the first code that begins with the text, whatever its case
    it.AnswerNumber(7.5).AnswerText("aB");
    ExecutaRegraTeclaPesquisa(f, Qt::Key_F8, Qt::NoModifier);
    double soma = 0;
    for (g->First(); !g->Eof(); g->Next())
        soma += g->FieldByName("FIPRODUTODESCONTO").AsFloat();
    EXPECT_DOUBLE_EQ(soma, 22.5);
    g->Last();
    ExecutaRegraTeclaPesquisa(f, Qt::Key_F10, Qt::NoModifier);
    EXPECT_EQ(g->FieldByName("FICODIGOFORNECEDOR").AsString(), "AB-20");
    // F9: every product of the current supplier goes after the question; the list is read again
    DataSetsPesquisa().quPrestador = &Registra("quPrestador", {"FCOD"}, {"00020"});
    db::Query pf(&dm->Database1, &dm->IBTransaction1, "quProdXForn");
    pf.SetSQLText("select PRODUTO from AUGM2101 where FORNECEDOR = '00020'");
    pf.Open();
    dm->RegistrarDataSet(pf);
    DataSetsPesquisa().quProdXForn = &pf;
    it.AnswerQuestion("Não", "Deseja excluir todos os produtos fornecidos por DISTRIBUIDORA?");
    ExecutaRegraTeclaPesquisa(f, Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(Linhas("select count(*) from AUGM2101"), QStringList{"3"});
    it.AnswerQuestion("Sim", "Deseja excluir todos os produtos fornecidos por DISTRIBUIDORA?");
    ExecutaRegraTeclaPesquisa(f, Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(Linhas("select FORNECEDOR from AUGM2101"), QStringList{"00021"});
    EXPECT_TRUE(pf.Active());
    EXPECT_TRUE(pf.IsEmpty());
    dm->RemoverDataSet(pf);
}

} // namespace
