/*
 * Gives each finance test a private Firebird file and a connected data module, and takes both down
 * afterwards. SetUp copies a template built from the fixed rows, lets Documentos add documents,
 * and then opens the module on the same file. Two paths reach that file: the row helpers write
 * through separate connections by caminhoBanco, while the code under test works in the module's
 * own transaction. Empresa and Confirma bring the two together by ending or committing that
 * transaction.
 */
#include "BancoFinanceiro.h"
#include "support/ModeloFinanceiro.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

QString BancoFinanceiro::Modelo() const { return test::ModeloFinanceiro(); }

// Every case's rows, made once per build into a template of their own.
QStringList BancoFinanceiro::LinhasFixas()
{
    // The order counts, because an update only touches rows inserted before it. The list ends up
    // with 18 statements: these 6, then 7 account inserts and 5 account updates.
    QStringList linhas{
        "update EA set CXESTORNO = 'N', CROPCAO = 'N', NFVIOLACAOCHAVE = 'N', CXIMPEDERETROATIVO = 'N', "
        "XMNUMMAX = 0, CXABREVEICAUTOMATICO = 'N', CXCONVERTEMOEDA = 'N', CXBANCODEFAULT = 'N', "
        "CXCONTAAVORIGEM = '000010', CXCONTAAVDESTINO = '000200' where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Comercial Norte Ltda')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, FCTACTB) values ('00007', 'F', 'Papelaria Sul', '000400')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00008', 'F', 'Gráfica Leste')",
        "insert into AFVC0901 (COD_OP, OFGERACAIXA, XCCODIGO) values (510, 'S', '000250')",
        "insert into AFVC0901 (COD_OP, OFGERACAIXA) values (520, 'N')"};
    // Captures linhas by reference and appends one statement for an account without atribuicao, as
    // for 000010, or two for one with it, as for 000200.
    const auto conta = [&linhas](const QString& c, const QString& descricao, const QString& atribuicao = {}) {
        linhas << "insert into ACXC9001 (CONTA, DESCRICAO) values ('" + c + "', '" + descricao + "')";
        if (!atribuicao.isEmpty())
            linhas << "update ACXC9001 set " + atribuicao + " where CONTA = '" + c + "'";
    };
    conta("000010", "Banco A");
    conta("000020", "Banco B");
    conta("000200", "Caixa Vendas", "CONTA_DE_BANCO = 'N', CONTA_DE_DESPESA = 'N'");
    conta("000250", "Caixa Compras", "CONTA_DE_BANCO = 'N', CONTA_DE_DESPESA = 'N'");
    conta("000300", "Despesas",
          "CONTA_DE_BANCO = 'N', CONTA_DE_DESPESA = 'N', CXHISTORICOPADRAO = 'Pagto #NRONOTA# - #NOMECLIENTE/FORNECEDOR#'");
    conta("000400", "Fornecedores", "CONTA_DE_BANCO = 'N', CONTA_DE_DESPESA = 'N'");
    conta("000600", "Tarifas", "CONTA_DE_BANCO = 'N', CONTA_DE_DESPESA = 'T'");
    return linhas;
}

void BancoFinanceiro::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("financeiro.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloDasLinhas(LinhasFixas()), caminhoBanco));
    test::PreparaSessao(pasta.path());
    iVersaoFB = 30;
    iNivelLog = 0;
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([](int) {});
    siblings::UnregisterAll();
    // Runs while dm is still null, so an override can use Executa, Valor, Titulo or VendaFaturada
    // but not Empresa, Confirma or F.
    Documentos();
    // A failed ASSERT inside Documentos returns only from that function, so SetUp has to check for
    // it and stop here.
    if (HasFatalFailure())
        return;
    // Documentos may have opened a station session of its own, so the session state is set up
    // again before the finance module is created.
    test::PreparaSessao(pasta.path());
    SetFuncaoEncerramento([](int) {});
    siblings::UnregisterAll();
    dm = std::make_unique<TdmGlobal>();
    dmGlobal = dm.get();
    dm->AdicionarParte("Financeiro", std::make_unique<TdmFinanceiro>(*dm));
    // The connect handlers are removed before Open, so the file name and parameters set below are
    // the ones used.
    dm->Database1.BeforeConnect = nullptr;
    dm->Database1.AfterConnect = nullptr;
    dm->Database1.DatabaseName = caminhoBanco;
    dm->Database1.Params = test::EmbeddedParams();
    dm->Database1.Open();
    IbUserName = "SYSDBA";
    dm->quEmpresa.Open();
}

void BancoFinanceiro::TearDown()
{
    // The history has to be read before tela is released. The null check covers a SetUp that
    // stopped before creating it.
    if (HasFailure() && tela)
        for (const ui::Shown& s : tela->History())
            ADD_FAILURE() << "shown: " << s.title.toStdString() << " | " << s.text.toStdString();
    SetFuncaoEncerramento(nullptr);
    siblings::UnregisterAll();
    // The global does not own the module, so it is cleared before dm frees the object, and only if
    // it still points to this one.
    if (dmGlobal == dm.get())
        dmGlobal = nullptr;
    dm.reset();
    tela.reset();
    bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
}

void BancoFinanceiro::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoFinanceiro::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

fixtures::NotaGerada BancoFinanceiro::VendaFaturada(fixtures::PedidoVenda pedido, const QStringList& cadastros)
{
    Executa("update AUGC0301 set PESSOA_FISICAOUJURIDICA = 'J', CLIE = '123456789', CGC_CNPJ = '12.345.678/0001-95', "
            "ESTADO = 'SP', CIDADE = 'SAO PAULO', TIPO_CLIENTE = '1' where CODIGO_CLIENTE = '00001'");
    // Customer 00001 already exists and was completed by the update above, so register statements
    // that mention its table are left out.
    for (const QString& s : fixtures::CadastrosVenda())
        if (!s.contains("AUGC0301"))
            Executa(s);
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, "
            "TVQUITARPARCELA) values ('02', '30/60', 'I', 2, '30', '30', 'A')");
    Executa("update EA set CRDESDOBRASEMCENTAVO = 'P'");
    for (const QString& s : cadastros)
        Executa(s);
    // Opened after all the register rows are written and kept until the function returns, so the
    // invoicing run happens inside it.
    fixtures::SessaoDoModulo estacao(pasta.path(), caminhoBanco);
    // Table 01 is replaced by the two-instalment term 02 inserted above; other values pass
    // unchanged. The order is a by-value copy, so the caller's stays as it was.
    if (pedido.tabela == "01")
        pedido.tabela = "02";
    // The namespace is required: inside the class the bare name finds this method instead.
    const QList<fixtures::NotaGerada> notas = fixtures::VendaFaturada(pedido);
    if (notas.size() != 1)
        throw std::runtime_error("the run wrote " + std::to_string(notas.size()) + " invoices");
    // Pads with zeros on the left, so 123 becomes 000123; a longer number is not cut.
    documento = QString("%1").arg(notas[0].documento, 6, 10, QChar('0'));
    return notas[0];
}

void BancoFinanceiro::Empresa(const QString& atribuicao)
{
    // The query is closed and the open transaction committed first, so the reopened record is not
    // read in a transaction older than the update. This also makes permanent anything the module
    // had pending.
    dm->quEmpresa.Close();
    if (dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.Commit();
    Executa("update EA set " + atribuicao + " where CODIGO = '01'");
    dm->quEmpresa.Open();
}

void BancoFinanceiro::Conta(const QString& conta, const QString& descricao, const QString& atribuicao)
{
    Executa("insert into ACXC9001 (CONTA, DESCRICAO) values ('" + conta + "', '" + descricao + "')");
    if (!atribuicao.isEmpty())
        Executa("update ACXC9001 set " + atribuicao + " where CONTA = '" + conta + "'");
}

void BancoFinanceiro::Titulo(const QString& cliente, const QString& documento, int sequencia, const QString& filial,
                             const QString& atribuicao)
{
    // The two-argument arg fills %1 and %2 in one pass; each later call takes the lowest marker
    // left, so sequencia goes to %3 and filial to %4.
    Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL) "
                    "values ('%1', '%2', %3, '%4')")
                .arg(cliente, documento)
                .arg(sequencia)
                .arg(filial));
    // The where clause names all four columns, so another instalment of the same document is
    // untouched. atribuicao is raw SQL with its own quotes, and a percent sign followed by a digit
    // in it would be taken as a marker by the later arg calls.
    if (!atribuicao.isEmpty())
        Executa(QString("update ACRC5001 set %1 where CODIGO_CLIENTE = '%2' and NUMERO_DOCUMENTO = '%3' and "
                        "SEQUENCIA = %4 and CODIGO_FILIAL = '%5'")
                    .arg(atribuicao, cliente, documento)
                    .arg(sequencia)
                    .arg(filial));
}

void BancoFinanceiro::Movimento(const QString& conta, int controle, const QString& partida, const QString& data,
                                double entrada, double saida, const QString& filial, const QString& atribuicao)
{
    // Amounts are written with two decimals and a point, so 1234.5 becomes 1234.50 as SQL expects.
    Executa(QString("insert into ACXM9201 (CONTA, CONTROLE, CODIGO_BANCO, DATA_MVTO, VALOR_ENTRADA, VALOR_SAIDA, "
                    "LOCAL, LANCAMENTO) values ('%1', %2, '%3', '%4', %5, %6, '%7', '0')")
                .arg(conta)
                .arg(controle)
                .arg(partida, data)
                .arg(entrada, 0, 'f', 2)
                .arg(saida, 0, 'f', 2)
                .arg(filial));
    // Matches on CONTROLE alone, so use a number no other movement has, even in another account,
    // or that row changes too.
    if (!atribuicao.isEmpty())
        Executa(QString("update ACXM9201 set %1 where CONTROLE = %2").arg(atribuicao).arg(controle));
}

void BancoFinanceiro::Confirma()
{
    // CommitRetaining keeps the transaction context open after the commit, unlike the plain Commit
    // in Empresa. With no active transaction nothing happens.
    if (dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.CommitRetaining();
}
