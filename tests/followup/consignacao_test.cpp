// The consignment settlement: the work rows of the user rebuilt from the consignment exits and their settling
// items, the grid with its settlement rows, the "Novo Acerto" rule, the filter texts and the print.
#include "ApoioAcompanhamento.h"
#include "auxiliary/uDataOut.h"
#include "core/uSessao.h"
#include "followup/uVendasConsig.h"
#include "partners/dmParceiros.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "support/ApoioBusca.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>

namespace {

QString Item(int documento, int operacao, int sequencia, const char* produto, double qtd, double valor,
             double desconto = 0, const char* obs = "", int refDocumento = 0, int refSequencia = 0)
{
    QString colunas = "DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, QUNATIDADEPRODUTO, "
                      "VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO, OBSERVACAO_PRODUTO";
    QString valores = QString("%1, '00001', %2, '1', %3, '01', '%4', '2024-03-10', %5, %6, %7, %8")
                          .arg(documento).arg(operacao).arg(sequencia).arg(produto).arg(qtd).arg(valor).arg(desconto)
                          .arg(*obs ? QString("'%1'").arg(obs) : QString("null"));
    if (refDocumento) {
        colunas += ", MEITREFERENCIACLCODIGO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
                   "MEITREFERENCIAOFCODIGO, MEITREFERENCIASEQUENCIA";
        valores += QString(", '00001', '%1', '1', '01', '00050', %2").arg(refDocumento, 6, 10, QChar('0')).arg(refSequencia);
    }
    return "insert into ACEM14IT (" + colunas + ") values (" + valores + ")";
}

QString Documento(int documento, int operacao)
{
    return QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (%1, '1', "
                   "'01', '00001', %2, '2024-03-10')")
        .arg(documento).arg(operacao);
}

QStringList FixtureConsignacao()
{
    return {
        "update EA set NOME = 'Loja Teste', CICCGC = '12.345.678/0001-90', PVCONTACOMISSAO = 'G', "
        "UGESPECIFICOEMPRESA = 0 where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00010', 'JOAO VENDEDOR', 'V')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (50, 'B')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (10, '1')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (70, 'A')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (80, 'C')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('COL001', 'COLECAO UM')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('COL002', 'COLECAO DOIS')",
        Documento(100, 50), Documento(200, 10), Documento(300, 70),
        "update ACEM1401 set VENDEDOR_DOC = '00010', TAB_VENC = '01' where DOCUMENTO = 100",
        Item(100, 50, 1, "P1", 10, 5, 10), Item(100, 50, 2, "P2", 4, 8), Item(100, 50, 3, "COL001", 1, 1, 0, "COLECAO FECHADA"),
        Item(100, 50, 4, "COL002", 1, 1),
        Item(200, 10, 1, "P1", 2, 5, 0, "", 100, 1), Item(200, 10, 2, "P1", 2, 5, 0, "", 100, 1),
        Item(200, 10, 3, "P2", 4, 8, 0, "", 100, 2),
        Item(300, 70, 1, "P1", 1, 5, 0, "", 100, 1),
        "insert into ACEM14MT (MEDOCUMENTO, MESERIE, MELOCAL, PRCODIGO, MISEQUENCIA, MTUSUARIO, MIQUANTIDADE) values "
        "('000999', '1', '01', 'P1', 1, 'ANA', 3)",
        "insert into ACEM14MTIT (MTITCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, PRCODIGO, MISEQUENCIA, MTUSUARIO, "
        "MTITQUANTIDADE) values (50, '000999', '1', '01', 'P1', 1, 'ANA', 1)",
    };
}

class Consignacao : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override { Abre(FixtureConsignacao()); }
    void TearDown() override
    {
        if (fmVendasConsignacao) fmVendasConsignacao->Close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    TfmVendasConsignacao& Janela()
    {
        if (!fmVendasConsignacao) ShowJanelaOut("fmVendasConsignacao");
        EXPECT_NE(fmVendasConsignacao, nullptr);
        return *fmVendasConsignacao;
    }
    void Pesquisa(const QString& de = {}, const QString& ate = {})
    {
        ui::Guard([&] { Janela().PesquisarAcertoConsignacao("00001", de, ate, "  /  /  ", "  /  /  "); });
    }
    QStringList Grade()
    {
        QStringList r;
        db::DataSet& g = Janela().JvAcerto;
        for (g.First(); !g.Eof(); g.Next())
            r << QString("%1 %2 %3 %4 %5")
                     .arg(g.FieldByName("medocumento").AsString(), g.FieldByName("prcodigo").AsString(),
                          g.FieldByName("descricao").AsString())
                     .arg(g.FieldByName("miquantidade").AsFloat())
                     .arg(g.FieldByName("saldo").AsFloat());
        return r;
    }
    void EscolheCliente()
    {
        dmParceiros->AbrequClienteConsulta();
        auto* c = Janela().findChild<ui::DBLookupComboBox*>("dbcbCliente");
        c->ReloadList();
        c->SetKeyValue("00001");
        ASSERT_EQ(c->currentText(), "Maria");
    }
    QString NovoAcerto(double valor)
    {
        db::DataSet& g = Janela().JvAcerto;
        ui.Clear();
        ui::Guard([&] {
            g.Edit();
            g.FieldByName("mtacerto").SetAsFloat(valor);
            g.Post();
        });
        if (g.State() != db::DataSetState::dsBrowse) g.Cancel();
        return ui.LastMessage();
    }
};

TEST_F(Consignacao, PesquisaMontaAsLinhasDoUsuarioComOsAcertosSomadosPorDocumento)
{
    EXPECT_EQ(Janela().findChild<QLabel*>("laStatus")->text(),
              QString::fromUtf8("Parâmetro ativo para acerto completos, use clique inverso para realizar acerto do documento"));
    Pesquisa();
    EXPECT_EQ(Grade(), (QStringList{"000100 P1 PARAFUSO 10 5", QString::fromUtf8("000200 P1 ACERTO - Saída 4 4"),
                                    "000300 P1 ACERTO - Entrada 1 1", "000100 P2 PORCA 4 0",
                                    QString::fromUtf8("000200 P2 ACERTO - Saída 4 4")}));
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'SYSDBA'").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from ACEM14MTIT where MTUSUARIO = 'SYSDBA'").toInt(), 3);
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'ANA'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACEM14MTIT where MTUSUARIO = 'ANA'").toInt(), 1);

    Janela().findChild<QRadioButton*>("rbApenasComSaldo")->setChecked(true);
    Pesquisa();
    EXPECT_EQ(Grade().size(), 3);
    Janela().findChild<QRadioButton*>("rbTodosProdutos")->setChecked(true);
    Janela().findChild<QCheckBox*>("cbAbreColecao")->setChecked(false);
    Pesquisa();
    const QString g = Grade().join("|");
    EXPECT_TRUE(g.contains("COL002")) << g.toStdString();
    EXPECT_FALSE(g.contains("COL001")) << g.toStdString();

    Janela().Close();
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'SYSDBA'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14MTIT where MTUSUARIO = 'SYSDBA'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'ANA'").toInt(), 1);
}

TEST_F(Consignacao, NovoAcertoComparadoComOQueAindaEstaEmAberto)
{
    Pesquisa();
    db::DataSet& g = Janela().JvAcerto;
    g.First();
    EXPECT_EQ(NovoAcerto(3), "");
    EXPECT_DOUBLE_EQ(g.FieldByName("saldo").AsFloat(), 2);
    EXPECT_EQ(NovoAcerto(4), "") << "compared with 5, not with the balance that already deducts 3";
    EXPECT_DOUBLE_EQ(g.FieldByName("saldo").AsFloat(), 1);
    EXPECT_EQ(NovoAcerto(6), QString::fromUtf8("Quantidade do acerto não pode ser maior que o saldo."));
    EXPECT_DOUBLE_EQ(g.FieldByName("mtacerto").AsFloat(), 4);
    g.Next();
    EXPECT_EQ(NovoAcerto(1), QString::fromUtf8("Não é permitido editar nessa linha."));
    EXPECT_DOUBLE_EQ(g.FieldByName("mtacerto").AsFloat(), 0);
}

TEST_F(Consignacao, DocumentosVaoComoParametrosEClienteObrigatorio)
{
    Pesquisa("000100' or '1'='1", "000100' or '1'='1");
    EXPECT_TRUE(Grade().isEmpty());
    Pesquisa("000100", "000100");
    EXPECT_EQ(Grade().size(), 5);
    ui.Clear();
    ui::Guard([this] { Janela().bbPesquisarClick(); });
    EXPECT_EQ(ui.LastMessage(), "Selecionar cliente para a consulta");
}

TEST_F(Consignacao, FiltrosDaImpressaoEAVisualizacao)
{
    struct Caso {
        const char *dataIni, *dataFim, *docIni, *docFim, *esperado;
    };
    for (const Caso& c : {Caso{"01/03/24", "31/03/24", "000100", "000100", " Data de 01/03/24 Até 31/03/24 Código do Documento: 000100"},
                          Caso{"  /  /  ", "  /  /  ", "000100", "000150", " Código do Documento de 000100 Até 000150"},
                          Caso{"  /  /  ", "  /  /  ", "000100", "", ""}}) {
        Janela().MontaFiltros(c.dataIni, c.dataFim, c.docIni, c.docFim);
        EXPECT_EQ(Janela().JvMDFiltros.FieldByName("FILTROGERAL").AsString(), QString::fromUtf8(c.esperado));
    }
    Pesquisa();
    Janela().findChild<QLineEdit*>("edNFInicio")->setText("000100");
    Janela().findChild<QLineEdit*>("edNFFim")->setText("000100");
    const QString pdf = PdfDoVisualizadorFR([this] { Janela().bbVisualizarClick(false); }, "acerto");
    ASSERT_FALSE(pdf.isEmpty());
    const QString t = apoio::Texto(pdf).simplified();
    for (const char* s : {"Acerto de Consignação", "Código do Documento: 000100", "000100 PARAFUSO 10,00 5,00 5,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

TEST_F(Consignacao, GerarSaidaParcialFazUmPedidoComOsItensAcertados)
{
    Pesquisa();
    db::DataSet& g = Janela().JvAcerto;
    g.First();
    ASSERT_EQ(NovoAcerto(4), "");
    EscolheCliente();
    ui.Clear();
    ui.AnswerQuestion("Sim");
    ui.AnswerQuestion(QString::fromUtf8("Não"));
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    ASSERT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1);
    const QString numero = Valor("select NUMERO_PEDIDO from AVEC8501").toString();
    EXPECT_TRUE(ui.MessageTexts().contains(QString::fromUtf8("Operação efetuada com sucesso!. Número do pedido inserido ") + numero))
        << ui.MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select CODIGO_CLIENTE || '|' || OPERACAO || '|' || coalesce(CODIGO_VENDEDOR, '') || '|' || "
                    "coalesce(TABELA_VENCIMENTO, '') || '|' || BAIXA || '|' || VEREFERENCIADOCUMENTO || '|' || IMPRESSO_NF "
                    "from AVEC8501").toString(),
              "00001|00080|00010|01|C|000100|N");
    ASSERT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1);
    EXPECT_EQ(Valor("select CODIGO || '|' || cast(QUANTIDADE as integer) || '|' || cast(VALOR as integer) || '|' || "
                    "cast(DESCONTO as integer) || '|' || OBS || '|' || cast(AUX3 as integer) || '|' || "
                    "VEITREFERENCIADOCUMENTO || '|' || VEITREFERENCIASERIE || '|' || VEITREFERENCIALOCAL || '|' || "
                    "VEITREFERENCIAOFCODIGO || '|' || VEITREFERENCIACLCODIGO || '|' || VEITREFERENCIASEQUENCIA from AVEC85IT")
                  .toString(),
              QString::fromUtf8("P1|4|5|10|Acerto Consignação|100|000100|1|01|00050|00001|1"));
    EXPECT_NEAR(Valor("select TOTAL_UNIT from AVEC85IT").toDouble(), 18, 1e-6);
}

TEST_F(Consignacao, GerarSaidaComClienteInformadoEOperacaoDoPedido)
{
    Pesquisa();
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(2), "");
    EscolheCliente();
    Janela().findChild<QLineEdit*>("edOperacaoPedido")->setText("00010");
    Janela().findChild<QCheckBox*>("ckInformarCliente")->setChecked(true);
    ui.Clear();
    ui.AnswerQuestion("Cliente Atual");
    ui.AnswerQuestion(QString::fromUtf8("Não"), "fila de impressão");
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    EXPECT_EQ(Valor("select OPERACAO || '|' || CODIGO_CLIENTE from AVEC8501").toString(), "00010|00001");
    EXPECT_EQ(ui.Pending(), 0);
}

TEST_F(Consignacao, GerarSaidaCopiaOPedidoDeOrigemSobLoteConsignado)
{
    Executa("update EA set UGNSESPECIFICO = 'C'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL) values "
            "('000050', '0', '00010', '00001', '00010', '01')");
    Executa("update ACEM1401 set COD_PEDIDO = '000050' where DOCUMENTO = 100");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Pesquisa();
    Janela().JvAcerto.First();
    ASSERT_EQ(NovoAcerto(1), "");
    EscolheCliente();
    ui.Clear();
    ui.AnswerQuestion("Sim");
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    ASSERT_EQ(Valor("select count(*) from AVEC8501").toInt(), 2) << ui.MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO <> '000050'").toString(), "00010")
        << "the copy keeps the originating order's operation";
    EXPECT_EQ(Valor("select count(*) from AVEC85IT it join AVEC8501 v on v.NUMERO_PEDIDO = it.NUMERO_PEDIDO where "
                    "v.NUMERO_PEDIDO <> '000050'").toInt(),
              1);
    EXPECT_EQ(ui.Pending(), 0) << "no invoicing question under lot option C";
}

TEST_F(Consignacao, GerarSaidaTotalTomaOSaldoESemQuantidadeNadaEscreve)
{
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(false);
    Pesquisa();
    EscolheCliente();
    ui.AnswerQuestion("Sim");
    ui.AnswerQuestion(QString::fromUtf8("Não"));
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    ASSERT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1) << "P2 has no balance";
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT").toDouble(), 5);
    // partial with no "Novo Acerto" typed: nothing to settle, no header written
    Executa("delete from AVEC85IT");
    Executa("delete from AVEC8501");
    Janela().findChild<QCheckBox*>("ckDevolParcial")->setChecked(true);
    Pesquisa();
    ui.Clear();
    ui.AnswerQuestion("Sim");
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não há itens com quantidade para o acerto."));
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
    // on a settlement row
    Janela().JvAcerto.First();
    Janela().JvAcerto.Next();
    ui.Clear();
    ui::Guard([this] { Janela().bbGerarSaidaClick(); });
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não é permitido gerar saída a partir de um acerto."));
}

} // namespace
