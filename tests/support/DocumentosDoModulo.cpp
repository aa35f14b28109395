/*
 * Drives the module's own sales, invoicing and quotation routines so that tests read rows those
 * routines wrote. The document helpers work on the session held in `dmGlobal` and pass their work
 * as a lambda to Roda, which turns a prompt failure, an exception or a new error-log row into one
 * std::runtime_error. A sale flows from GravaPedido, which returns the order number, to
 * FaturaPedido, which searches for that number, generates, and reads the invoices back from
 * ACEM1401. The two session classes open and close the station session around this, and their
 * teardown order matters.
 */
#include "support/DocumentosDoModulo.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "quotations/dmOrcamento.h"
#include "sales/dmVendas.h"
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <exception>
#include <functional>
#include <stdexcept>

namespace fixtures {

namespace {

TdmGlobal& Sessao()
{
    // A missing or closed session is a mistake in the test's setup, so it raises std::logic_error,
    // while a routine that fails raises std::runtime_error through Roda.
    if (!dmGlobal || !dmGlobal->Database1.Connected())
        throw std::logic_error("fixtures: no station session is open");
    return *dmGlobal;
}

QString Arquivo() { return Sessao().Database1.DatabaseName; }

int ErrosGravados() { return test::ScalarOn(Arquivo(), "select count(*) from ARQLOGEXCEPT").toInt(); }

// Runs one of the module's routines under an interaction of its own that answers as told; what the routine
// showed, a prompt it was not told to expect, an abort or a new error-log row fail with what it showed.
void Roda(const QString& oque, const std::function<void(ui::ScriptedInteraction&)>& roteiro,
          const std::function<void()>& rotina)
{
    // The log is counted before and after, and only the difference matters: with 2 rows before and
    // 3 after, novos is 1 and the run fails; the 2 old rows alone would not fail it.
    const int erros = ErrosGravados();
    ui::ScriptedInteraction tela;
    QStringList falhas;
    tela.OnFailure = [&falhas](const QString& f) { falhas << f; };
    if (roteiro)
        roteiro(tela);
    QString parou;
    try {
        rotina();
    } catch (const db::EAbort&) {
        parou = "stopped";
    } catch (const std::exception& e) {
        parou = QString::fromUtf8(e.what());
    }
    const int novos = ErrosGravados() - erros;
    // Unused answers fail the run too: a routine that never asked the expected question took
    // another path, even if it ended quietly.
    if (parou.isEmpty() && falhas.isEmpty() && novos == 0 && tela.Pending() == 0)
        return;
    QStringList vistos;
    for (const ui::Shown& s : tela.History())
        vistos << s.text;
    QString log;
    // The text lists the whole log table, so rows from before this run can appear beside the new
    // ones.
    if (novos > 0)
        log = test::ScalarOn(Arquivo(), "select list(EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 200) "
                                        "as varchar(200)), ' / ') from ARQLOGEXCEPT")
                  .toString();
    // All six texts go into one arg call, which replaces the markers in a single pass; a "%1"
    // inside an error message or a shown text is therefore left as it is.
    throw std::runtime_error(QString("fixtures: %1: %2%3%4 | shown: %5 | error log: %6")
                                 .arg(oque, parou, falhas.isEmpty() ? QString() : " " + falhas.join("; "),
                                      tela.Pending() ? QString(" (%1 answers unused)").arg(tela.Pending()) : QString(),
                                      vistos.join(" / "), log)
                                 .toStdString());
}

TdmVendas& Vendas()
{
    Sessao();
    if (!dmVendas())
        throw std::logic_error("fixtures: the session has no sales part");
    return *dmVendas();
}

} // namespace

QStringList CadastrosVenda()
{
    QStringList l{
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CLIE, CGC_CNPJ, ESTADO, CIDADE, "
        "TIPO_CLIENTE) values ('00001', 'Ana Lima', 'J', '123456789', '12.345.678/0001-95', 'SP', 'SAO PAULO', '1')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, DESC_NATUREZA, COD_TRIB, ICMS, OFICMSSUBST, "
        "OFCUPOMFISCAL, SERVICO, OFSOMARFRETE, OFCREDITO, BASE_CALC_IPI) values (2, '2', 'VENDA', '5102', "
        "'VENDA DE MERCADORIA', '00', 18, 0, 'N', 'N', 'S', 'N', 'N')",
        "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, "
        "TVQUITARPARCELA) values ('01', '30/60/90', 'I', 3, '30', '30', 'A')",
    };
    // The single arg fills both markers, so P1 gives code 'P1' and description 'Produto P1'.
    for (const char* p : {"P1", "P2", "P3"})
        l << QString("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, PERCENTUAL_ICMS, "
                     "AIQ_IPI, UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES, PCO_VENDA) values ('%1', 'Produto %1', '1', 'T', 'N', "
                     "18, 0, 'UN', 100, 0, 10)")
                 .arg(p);
    return l;
}

QString GravaPedido(const PedidoVenda& p)
{
    // Fetched outside Roda, so a session without its sales part surfaces as the logic_error itself
    // and not as a failed order.
    TdmVendas& v = Vendas();
    QString numero;
    Roda("the order rules", {}, [&] {
        PedidoNovo n;
        n.cliente = p.cliente;
        n.operacao = p.operacao;
        n.tabela = p.tabela;
        n.filial = p.filial;
        n.vendedor = p.vendedor;
        n.representante = "00000";
        n.baixa = "S";
        n.operador = IbUserName;
        numero = v.InserirPedidoVenda(n);
        for (const ItemVenda& i : p.itens) {
            ItemNovo it;
            it.pedido = numero;
            it.produto = i.produto;
            it.quantidade = i.quantidade;
            it.preco = i.valor;
            // A value of 0 raises this flag along with the zero price; a value of 12.5 is sent as
            // the price with the flag down.
            it.precoProduto = i.valor == 0;
            it.desconto = i.desconto;
            it.colunasExtras = i.colunas;
            it.valoresExtras = i.valores;
            v.InserirPedidoVendaItem(it);
        }
        v.CarregaPedidoVenda(numero);
        // One non-zero amount writes all three: freight 15 alone stores 15, 0 and 0. With all
        // three at zero the header stays as the order rules left it.
        if (p.frete != 0 || p.despesas != 0 || p.desconto != 0) {
            v.quVenda.Edit();
            v.quVenda.FieldByName("AUX1").SetAsFloat(p.frete);
            v.quVenda.FieldByName("VEVALORDESPESA").SetAsFloat(p.despesas);
            v.quVenda.FieldByName("DESCONTO_GERAL").SetAsFloat(p.desconto);
            v.quVenda.Post();
            Sessao().ConfirmaRetendo();
        }
        // Thrown inside the lambda, so Roda catches it and reports it together with what the
        // routine showed.
        if (p.fila && !v.EnviaPedidoFilaAbreNota(numero))
            throw std::runtime_error("the order did not reach the queue");
    });
    return numero;
}

QList<NotaGerada> FaturaPedido(const QString& pedido)
{
    // Checked before the rules object is built, so a missing session is reported first.
    Vendas();
    TRegrasNotaFiscal regras;
    return FaturaPedido(pedido, regras);
}

QList<NotaGerada> FaturaPedido(const QString& pedido, TRegrasNotaFiscal& regras)
{
    Vendas();
    // the run's item retries wait between attempts; a fixture's run does not
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\PausaTentativaItem", 0);
    // Exactly one answer is queued. If the question never comes, it stays pending and Roda fails
    // with "(1 answers unused)".
    Roda("the invoicing run of order " + pedido,
         [&](ui::ScriptedInteraction& t) { t.AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda"); },
         [&] {
             regras.rgTipo = 0;
             regras.rgCampo = 0;
             regras.edTexto = pedido;
             regras.bbPesquisarClick();
             regras.bbGeraNotaClick();
         });
    QList<NotaGerada> notas;
    // Fields are read by position into NotaGerada's members in declaration order, so the select
    // list, the Fields indexes and the struct must change together.
    auto q = Sessao().CriarIbQuery();
    q->SetSQLText("select DOCUMENTO, SERIE_DOC, COD_CLI, LOCAL_DOC, OPERACAO_DOC, TOTAL_DOC from ACEM1401 "
                  "where COD_PEDIDO = :P order by DOCUMENTO, SERIE_DOC");
    q->ParamByName("P").SetAsString(pedido);
    q->Open();
    for (; !q->Eof(); q->Next())
        notas << NotaGerada{q->Fields(0).AsInteger(), q->Fields(1).AsString(), q->Fields(2).AsString(),
                            q->Fields(3).AsString(), q->Fields(4).AsInteger(), q->Fields(5).AsFloat()};
    q->Close();
    // A run that ends without complaint but writes nothing still fails here, so callers always get
    // at least one invoice.
    if (notas.isEmpty())
        throw std::runtime_error(("fixtures: the run wrote no invoice of order " + pedido).toStdString());
    return notas;
}

QList<NotaGerada> VendaFaturada(const PedidoVenda& pedido) { return FaturaPedido(GravaPedido(pedido)); }

QString GravaOrcamento(const Orcamento& o)
{
    Sessao();
    if (!dmOrcamento())
        throw std::logic_error("fixtures: the session has no quotation part");
    TdmOrcamento& q = *dmOrcamento();
    QString numero;
    Roda("the quotation rules", {}, [&] {
        q.CarregaOrcamento({});
        q.quOrcamento.Insert();
        q.quOrcamento.FieldByName("CODIGO_CLIENTE").SetAsString(o.cliente);
        q.quOrcamento.FieldByName("OPERACAO").SetAsString(o.operacao);
        // Only product, quantity and value are taken from each ItemVenda; its discount and extra
        // columns play no part in a quotation.
        for (const ItemVenda& i : o.itens) {
            q.quOrcamentoItem.Append();
            q.quOrcamentoItem.FieldByName("CODIGO").SetAsString(i.produto);
            q.quOrcamentoItem.FieldByName("QUANTIDADE").SetAsFloat(i.quantidade);
            if (i.valor != 0)
                q.quOrcamentoItem.FieldByName("VALOR").SetAsFloat(i.valor);
            q.quOrcamentoItem.Post();
        }
        // The header may already be back in dsBrowse after the items are posted; it is posted here
        // only if it is not.
        if (q.quOrcamento.State() != db::DataSetState::dsBrowse)
            q.quOrcamento.Post();
        Sessao().ConfirmaRetendo();
        numero = q.quOrcamento.FieldByName("NUMERO_PEDIDO").AsString();
    });
    return numero;
}

SessaoDoModulo::SessaoDoModulo(const QString& pastaSistema, const QString& arquivo)
    : dm_(test::AbreSessaoSysdba(pastaSistema, arquivo))
{
    if (!dm_->Database1.Connected())
        throw std::runtime_error("fixtures: the station session did not connect");
}

SessaoDoModulo::~SessaoDoModulo()
{
    // Released by hand because a member would otherwise be destroyed after this body, when the
    // login is cleared and the connections are already closed.
    dm_.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    test::FechaConexoes();
}

void BancoDoModulo::SetUp()
{
    pasta_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(pasta_->isValid());
    caminhoBanco = pasta_->filePath("teste.fdb");
    // The case's own rows come after the registers, so they can refer to customer 00001 or product
    // P1.
    ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, CadastrosVenda() + Linhas()));
    // The interaction exists before the session opens, and its failures are non-fatal: the case
    // goes on and can report several.
    tela = std::make_unique<ui::ScriptedInteraction>();
    tela->OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    dm = test::AbreSessaoSysdba(pasta_->path(), caminhoBanco);
    ASSERT_TRUE(dm->Database1.Connected());
}

void BancoDoModulo::TearDown()
{
    if (HasFailure() && tela)
        for (const ui::Shown& s : tela->History())
            ADD_FAILURE() << "shown: " << s.title.toStdString() << " | " << s.text.toStdString();
    // TearDown also runs when an ASSERT cut SetUp short, so tela and dm may still be null here.
    if (dm && dm->Database1.Connected()) {
        // The count must match exactly: with errosEsperados at 1, a case that logs nothing fails
        // as well as one that logs two rows.
        EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as varchar(300)), "
                     "' / ') from ARQLOGEXCEPT").toString().toStdString();
    }
    // The session goes while the interaction still exists, and the folder goes last because it
    // holds the database file.
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    test::FechaConexoes();
    // These are globals shared by the whole process; clearing them keeps one case's settings out
    // of the next.
    bGravaLog = bDesligarMensagens = false;
    pasta_.reset();
}

void BancoDoModulo::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoDoModulo::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

void BancoDoModulo::Empresa(const QString& atribuicao)
{
    // The record is closed around the update so that reopening reads the new values. The text is
    // pasted after "set", so it may hold several assignments separated by commas.
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

// Ends in a slash, so a file name can be appended directly.
QString BancoDoModulo::Pasta() const { return pasta_->path() + "/"; }

} // namespace fixtures
