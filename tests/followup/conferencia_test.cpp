// Checks of the follow-up windows written from what the clerk sees and the rows they leave: the consignment
// settlement's search, grid and documents.
#include "ApoioAcompanhamento.h"
#include "core/uEntradasPacotes.h"
#include "core/uSessao.h"
#include "followup/uDmRelOut.h"
#include "followup/uFaturamentoRelatorioCompraVenda.h"
#include "followup/uVendasConsig.h"
#include "partners/dmParceiros.h"
#include "platform/db/db.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>

namespace conferencia {

// An item of a fiscal document of customer 00001 at branch 01, series "1".
QString ItemDoc(int doc, int seq, int op, const char* prod, double qtd, double valor, double desconto,
                const QString& extra = {}, const QString& valores = {})
{
    return QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                   "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO%1) values (%2, '1', '00001', %3, %4, "
                   "'01', '%5', '2024-03-10', %6, %7, %8%9)")
        .arg(extra)
        .arg(doc)
        .arg(op)
        .arg(seq)
        .arg(prod)
        .arg(qtd)
        .arg(valor)
        .arg(desconto)
        .arg(valores);
}

// A later item that settles consignment item `seq` of document 100.
QString Acerto(int doc, int seqProprio, int op, const char* prod, int seq, double qtd)
{
    return ItemDoc(doc, seqProprio, op, prod, qtd, 0, 0,
                   ", MEITREFERENCIACLCODIGO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
                   "MEITREFERENCIAOFCODIGO, MEITREFERENCIASEQUENCIA",
                   QString(", '00001', '000100', '1', '01', '00010', %1").arg(seq));
}

// Consignment exit 100 (operation 10, kind "B"): item 1 P1 10 × 5,00; item 2 P2 4 × 2,50 with 10 %; item 3 P1
// cancelled; item 4 P2 1 unit, sold whole; item 5 COL01 (a collection). Item 1: 3 sold by document 200 (kind "1"),
// 2 returned by document 300 (kind "D"); balance 10 − 3 − 2 = 5.
QStringList FixtureConsignacao()
{
    return {
        "update EA set UGESPECIFICOEMPRESA = 0, UGNSESPECIFICO = '', NFOBRIGARLOCAL = 'N', PVCONTACOMISSAO = '' "
        "where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'MARIA CONSIGNADA')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'JOSE SEM CONSIGNACAO')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00005', 'VENDEDOR UM', 'V')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00010', 'B', 'SAIDA CONSIGNACAO')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00011', '1', 'VENDA')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00012', 'D', 'DEVOLUCAO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'CANETA')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'LAPIS')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('COL01', 'COLECAO VERAO')",
        "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, VENDEDOR_DOC, TAB_VENC) "
        "values (100, '1', '01', '00001', 10, '2024-03-10', '00005', '01')",
        ItemDoc(100, 1, 10, "P1", 10, 5, 0),
        ItemDoc(100, 2, 10, "P2", 4, 2.5, 10),
        ItemDoc(100, 3, 10, "P1", 99, 1, 0, ", BAIXA", ", 'C'"),
        ItemDoc(100, 4, 10, "P2", 1, 2.5, 0),
        ItemDoc(100, 5, 10, "COL01", 2, 8, 0),
        Acerto(200, 1, 11, "P1", 1, 3),
        Acerto(200, 2, 11, "P2", 4, 1),
        Acerto(300, 1, 12, "P1", 1, 2),
    };
}

class ConfereConsignacao : public teste::SessaoAcompanhamento {
protected:
    void Executa(const QString& sql) { ASSERT_TRUE(dm->ExecutaSQLComita(sql)) << sql.toStdString(); }
    void SetUp() override { Abre(FixtureConsignacao()); }
    void TearDown() override
    {
        if (fmVendasConsignacao) fmVendasConsignacao->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    TfmVendasConsignacao& Janela()
    {
        if (!fmVendasConsignacao) pacotes::ShowJanela("Out", "fmVendasConsignacao");
        EXPECT_NE(fmVendasConsignacao, nullptr);
        return *fmVendasConsignacao;
    }
    template <class T> T* Controle(const char* nome) { return Janela().findChild<T*>(nome); }
    void Pesquisa(const QString& ini = {}, const QString& fim = {})
    {
        Janela().PesquisarAcertoConsignacao("00001", ini, fim, "  /  /  ", "  /  /  ");
    }
    // The grid's rows as "flag documento prcodigo misequencia miquantidade saldo descricao".
    QStringList Grade()
    {
        QStringList linhas;
        auto& g = Janela().JvAcerto;
        g.First();
        while (!g.Eof()) {
            linhas << QString("%1 %2 %3 %4 %5 %6 %7")
                          .arg(g.FieldByName("flag").AsString(), g.FieldByName("medocumento").AsString().trimmed(),
                               g.FieldByName("prcodigo").AsString().trimmed())
                          .arg(g.FieldByName("misequencia").AsInteger())
                          .arg(g.FieldByName("miquantidade").AsFloat())
                          .arg(g.FieldByName("saldo").AsFloat())
                          .arg(g.FieldByName("descricao").AsString().trimmed());
            g.Next();
        }
        return linhas;
    }
    bool VaiParaLinha(const QString& flag, int sequencia, const QString& documento = {})
    {
        auto& g = Janela().JvAcerto;
        g.First();
        while (!g.Eof()) {
            // a settlement row is found by its document alone (what it shows in "Sequência" is not told)
            if (g.FieldByName("flag").AsString() == flag &&
                (flag == "2" || g.FieldByName("misequencia").AsInteger() == sequencia) &&
                (documento.isEmpty() || g.FieldByName("medocumento").AsString().trimmed() == documento))
                return true;
            g.Next();
        }
        return false;
    }
    void Cliente(const QString& codigo)
    {
        auto* lista = Controle<ui::DBLookupComboBox>("dbcbCliente");
        ASSERT_NE(lista, nullptr);
        // the window's activation opens the list; offscreen it is not activated
        dmParceiros->AbrequClienteConsulta();
        lista->SetKeyValue(codigo.isEmpty() ? QVariant() : QVariant(codigo));
    }
};

// The search without a customer code is refused before anything is searched; from the button the text differs.
TEST_F(ConfereConsignacao, SemClienteNadaEPesquisado)
{
    Executa("insert into ACEM14MT (MEDOCUMENTO, MESERIE, MELOCAL, MISEQUENCIA, MTUSUARIO, PRCODIGO) values ('000999', '1', "
            "'01', 1, 'SYSDBA', 'P1')");
    EXPECT_FALSE(ui::Guard([&] { Janela().PesquisarAcertoConsignacao("  ", "", "", "  /  /  ", "  /  /  "); }));
    EXPECT_EQ(ui.LastMessage(), "Informe um cliente válido");
    // nothing was rebuilt: the user's old work row is still there
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'SYSDBA'").toInt(), 1);
    ui.Clear();
    auto* pesquisar = Janela().findChild<QWidget*>("bbPesquisar");
    ASSERT_NE(pesquisar, nullptr);
    ui::Guard([&] { Janela().bbPesquisarClick(); });
    EXPECT_EQ(ui.LastMessage(), "Selecionar cliente para a consulta");
}

// The user's work rows: the cancelled item 3 is left out; the unit value and discount of the item, and a settlement
// now of 0, are written; the return by document 300 goes in with its 2 units.
TEST_F(ConfereConsignacao, PesquisaMontaTrabalho)
{
    Controle<QCheckBox>("cbAbreColecao")->setChecked(false);
    Pesquisa();
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'SYSDBA'").toInt(), 4);
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MISEQUENCIA = 3").toInt(), 0);
    EXPECT_EQ(Valor("select sum(MTACERTO) from ACEM14MT").toDouble(), 0.0);
    EXPECT_EQ(Valor("select MIVALORUNITARIO from ACEM14MT where MISEQUENCIA = 2").toDouble(), 2.5);
    EXPECT_EQ(Valor("select MIDESCONTO from ACEM14MT where MISEQUENCIA = 2").toDouble(), 10.0);
    EXPECT_EQ(Valor("select MTITQUANTIDADE from ACEM14MTIT where MISEQUENCIA = 1 and MTITDOCREFERENTE = '000300'")
                  .toDouble(),
              2.0);
    EXPECT_TRUE(Grade().filter(" P1 3 ").isEmpty());
}

// Document bounds (text comparison) and a customer without consignments.
TEST_F(ConfereConsignacao, LimitesDeDocumentoEClienteSemConsignacao)
{
    Pesquisa("000101", "");
    EXPECT_TRUE(Grade().isEmpty());
    Pesquisa("000100", "000100");
    EXPECT_EQ(Grade().filter(QRegularExpression("^1 ")).size(), 3);   // items 1, 2 and 4; the collection is shut
    Janela().PesquisarAcertoConsignacao("00002", "", "", "  /  /  ", "  /  /  ");
    EXPECT_TRUE(Grade().isEmpty());
    EXPECT_EQ(Valor("select count(*) from ACEM14MT").toInt(), 0);
}

// "Abrir Coleções" unchecked: a "COL" product shows unless its remark is "COLECAO FECHADA"; checked, never.
TEST_F(ConfereConsignacao, AbrirColecoes)
{
    Controle<QCheckBox>("cbAbreColecao")->setChecked(true);
    Pesquisa();
    EXPECT_EQ(Grade().filter(" COL01 ").size(), 0);
    Controle<QCheckBox>("cbAbreColecao")->setChecked(false);
    Pesquisa();
    EXPECT_EQ(Grade().filter(" COL01 ").size(), 1);
    Executa("update ACEM14IT set OBSERVACAO_PRODUTO = 'colecao fechada' where DOCUMENTO = 100 and SEQUENCIA = 5");
    Pesquisa();
    EXPECT_EQ(Grade().filter(" COL01 ").size(), 0);
}

// Another user's work rows are left alone by a search and by closing; closing clears the user's own.
TEST_F(ConfereConsignacao, TrabalhoPorUsuario)
{
    Executa("insert into ACEM14MT (MEDOCUMENTO, MESERIE, MELOCAL, MISEQUENCIA, MTUSUARIO, PRCODIGO) values ('000100', '1', "
            "'01', 1, 'OUTRO', 'P1')");
    Executa("insert into ACEM14MTIT (MTITCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, MISEQUENCIA, MTUSUARIO, PRCODIGO, "
            "MTITQUANTIDADE) values (50, '000100', '1', '01', 1, 'OUTRO', 'P1', 9)");
    Pesquisa();
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'OUTRO'").toInt(), 1);
    // the new settlement rows are numbered after the highest code of the table
    EXPECT_EQ(Valor("select min(MTITCODIGO) from ACEM14MTIT where MTUSUARIO = 'SYSDBA'").toInt(), 51);
    // the other user's settlement does not count in this user's balance: item 1 still 5
    EXPECT_TRUE(Grade()[0].startsWith("1 000100 P1 1 10 5 ")) << Grade()[0].toStdString();
    Janela().close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmVendasConsignacao, nullptr);
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'SYSDBA'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14MTIT where MTUSUARIO = 'SYSDBA'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14MT where MTUSUARIO = 'OUTRO'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACEM14MTIT where MTUSUARIO = 'OUTRO'").toInt(), 1);
}

// No new row can be appended to the grid.
TEST_F(ConfereConsignacao, GradeNaoAceitaLinhaNova)
{
    Pesquisa();
    const int antes = Janela().JvAcerto.RecordCount();
    ui::Guard([&] { Janela().JvAcerto.Append(); });
    if (Janela().JvAcerto.State() != db::DataSetState::dsBrowse) Janela().JvAcerto.Cancel();
    EXPECT_EQ(Janela().JvAcerto.RecordCount(), antes);
}

// The print's filter texts: an end date alone, a first document alone.
TEST_F(ConfereConsignacao, TextosDosFiltros)
{
    struct Caso { const char* ini; const char* fim; const char* dIni; const char* dFim; const char* geral; };
    const Caso casos[] = {
        {"", "", "  /  /  ", "31/03/24", " Até 31/03/24"},
        {"000100", "", "01/03/24", "  /  /  ", " Data de 01/03/24"},
        {"", "000100", "  /  /  ", "  /  /  ", ""},
    };
    for (const Caso& c : casos) {
        Janela().MontaFiltros(c.dIni, c.dFim, c.ini, c.fim);
        auto& f = Janela().JvMDFiltros;
        EXPECT_EQ(f.RecordCount(), 1);
        EXPECT_EQ(f.FieldByName("FILTROGERAL").AsString(), QString::fromUtf8(c.geral)) << c.ini << "-" << c.fim;
    }
}

// ---- the documents the settlement makes

class ConfereConsignacaoDocs : public ConfereConsignacao {
protected:
    void SetUp() override
    {
        ConfereConsignacao::SetUp();
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00020', 'C', 'VENDA SEM BAIXA')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00021', 'A', 'ENTRADA CONSIGNACAO')");
    }
    void Prepara(bool parcial)
    {
        Cliente("00001");
        Controle<QCheckBox>("ckDevolParcial")->setChecked(parcial);
        Controle<QCheckBox>("ckAbrePV")->setChecked(false);
        Controle<QCheckBox>("ckInformarCliente")->setChecked(false);
        Controle<QCheckBox>("ckDevolucaoAutomatica")->setChecked(false);
        Controle<QCheckBox>("cbAbreColecao")->setChecked(true);
        Pesquisa();
    }
    void Digita(int sequencia, double quantidade)
    {
        ASSERT_TRUE(VaiParaLinha("1", sequencia));
        auto& g = Janela().JvAcerto;
        g.Edit();
        g.FieldByName("mtacerto").SetAsFloat(quantidade);
        g.Post();
    }
};

// "Gerar Saída" without a customer in the list.
TEST_F(ConfereConsignacaoDocs, GerarSaidaSemCliente)
{
    Prepara(true);
    Cliente("");
    ASSERT_TRUE(VaiParaLinha("1", 1));
    ui.Clear();
    ui::Guard([&] { Janela().bbGerarSaidaClick(); });
    EXPECT_EQ(ui.LastMessage(), "Cliente Inválido!");
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
}

// Partial mode: the typed quantities become items of an order under the kind-"C" operation, seller and payment
// table of the consignment document, referring back to it; the order joins the invoicing queue, numbered by the
// company's default numbering (highest number + 1, five digits: 00041 → 00042).
TEST_F(ConfereConsignacaoDocs, GerarSaidaParcial)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('00041', '01', '0')");
    Prepara(true);
    Digita(1, 2);
    Digita(2, 3);
    ASSERT_TRUE(VaiParaLinha("1", 1));
    ui.AnswerQuestion("Sim", "efetuar venda sem baixa de estoque das quantidades inseridas no \"Novo Acerto\", para "
                             "cliente 00001 - MARIA CONSIGNADA?");
    ui.AnswerQuestion("Não", "deseja emitir nota fiscal?");
    ui::Guard([&] { Janela().bbGerarSaidaClick(); });
    ASSERT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00042'").toInt(), 1)
        << ui.MessageTexts().join("\n").toStdString();
    const QString numero = "00042";
    EXPECT_TRUE(ui.MessageTexts().contains("Operação efetuada com sucesso!. Número do pedido inserido " + numero))
        << ui.MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "00020");
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "00001");
    EXPECT_EQ(Valor("select CODIGO_VENDEDOR from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "00005");
    EXPECT_EQ(Valor("select trim(TABELA_VENCIMENTO) from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "01");
    EXPECT_EQ(Valor("select BAIXA from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "C");
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
    EXPECT_EQ(Valor("select VEREFERENCIADOCUMENTO from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "000100");
    EXPECT_EQ(Valor("select AUX2 from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "0");
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 2);
    // the consignment's own prices and discount, not the product's
    EXPECT_EQ(Valor("select QUANTIDADE from AVEC85IT where CODIGO = 'P1'").toDouble(), 2.0);
    EXPECT_EQ(Valor("select VALOR from AVEC85IT where CODIGO = 'P1'").toDouble(), 5.0);
    EXPECT_EQ(Valor("select QUANTIDADE from AVEC85IT where CODIGO = 'P2'").toDouble(), 3.0);
    EXPECT_EQ(Valor("select VALOR from AVEC85IT where CODIGO = 'P2'").toDouble(), 2.5);
    EXPECT_EQ(Valor("select DESCONTO from AVEC85IT where CODIGO = 'P2'").toDouble(), 10.0);
    EXPECT_EQ(Valor("select OBS from AVEC85IT where CODIGO = 'P1'").toString().trimmed(), "Acerto Consignação");
    EXPECT_EQ(Valor("select cast(AUX3 as integer) from AVEC85IT where CODIGO = 'P1'").toInt(), 100);
    EXPECT_EQ(Valor("select VEITREFERENCIADOCUMENTO || '|' || VEITREFERENCIASERIE || '|' || VEITREFERENCIALOCAL || "
                    "'|' || VEITREFERENCIACLCODIGO || '|' || VEITREFERENCIASEQUENCIA from AVEC85IT where CODIGO = 'P2'")
                  .toString()
                  .remove(' '),
              "000100|1|01|00001|2");
    // the next search counts the sale once it is a document; the order alone changes no balance
    Pesquisa();
    EXPECT_TRUE(Grade()[0].startsWith("1 000100 P1 1 10 5 ")) << Grade()[0].toStdString();
}

// "Não" to the confirmation writes nothing; "Informar Cliente" asks no yes/no and "Cancelar" stops.
TEST_F(ConfereConsignacaoDocs, GerarSaidaConfirmacaoEInformarCliente)
{
    Prepara(false);
    ASSERT_TRUE(VaiParaLinha("1", 1));
    ui.AnswerQuestion("Não", "efetuar venda sem baixa de estoque");
    Janela().bbGerarSaidaClick();
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);

    Controle<QCheckBox>("ckInformarCliente")->setChecked(true);
    ui.AnswerQuestion("Cancelar", "Deseja usar o Cliente Atual ou Escolher outro Cliente?");
    ui::Guard([&] { Janela().bbGerarSaidaClick(); });
    EXPECT_EQ(ui.LastMessage(), "Operação Cancelada.");
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);

    ui.AnswerQuestion("Cliente Atual", "Deseja usar o Cliente Atual ou Escolher outro Cliente?");
    ui.AnswerQuestion("Não", "deseja emitir nota fiscal?");
    Janela().bbGerarSaidaClick();
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1);
    EXPECT_EQ(ui.Pending(), 0);
}

// A payment table and an operation typed on "Outras Opções" replace the document's.
TEST_F(ConfereConsignacaoDocs, GerarSaidaTabelaEOperacaoDigitadas)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00030', '1', 'OUTRA VENDA')");
    Prepara(true);
    Digita(1, 1);
    Controle<QLineEdit>("edTabelaVencimentoPedido")->setText("07");
    Controle<QLineEdit>("edOperacaoPedido")->setText("00030");
    ui.AnswerQuestion("Não", "deseja emitir nota fiscal?");
    ASSERT_TRUE(ui::Guard([&] { Janela().EmitirVendaAcerto("00001"); }));
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501").toString(), "00030");
    EXPECT_EQ(Valor("select trim(TABELA_VENCIMENTO) from AVEC8501").toString(), "07");
}

// The copy of the originating order (lots "C", "2" or "3"): a new number, every other header column copied.
TEST_F(ConfereConsignacaoDocs, CopiaDoPedidoDeOrigem)
{
    Executa("update EA set UGNSESPECIFICO = 'C' where CODIGO = '01'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, CODIGO_VENDEDOR, OPERACAO, AUX2, VELOCAL, "
            "DATA_EMISSAO, TABELA_VENCIMENTO) values ('00007', '00002', '00005', '00011', '0', '01', '2024-03-01', "
            "'03')");
    Executa("update ACEM1401 set COD_PEDIDO = '00007' where DOCUMENTO = 100");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    const QString novo = Janela().InserirPedidoConsignadoReferente("00007");
    EXPECT_EQ(novo, "00008");   // the default numbering: highest number + 1, five digits
    EXPECT_EQ(Valor("select CODIGO_CLIENTE || '|' || CODIGO_VENDEDOR || '|' || OPERACAO || '|' || "
                    "trim(TABELA_VENCIMENTO) from AVEC8501 where NUMERO_PEDIDO = '00008'")
                  .toString(),
              "00002|00005|00011|03");
}

// Partial return: header for the supplier of the same name, items numbered from 0 with the total net of the
// discount: item 2, 3 × 2,50 × (1 − 10/100) = 6,75; item 1, 2 × 5,00 = 10,00.
TEST_F(ConfereConsignacaoDocs, GerarDevolucaoParcial)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00009', 'Maria Consignada', 'F')");
    Prepara(true);
    Digita(1, 2);
    Digita(2, 3);
    ASSERT_TRUE(VaiParaLinha("1", 1));
    ui.AnswerQuestion("Sim", "efetuar nota de devolução parcial das quantidades informadas na coluna \"Novo "
                             "Acerto\", para cliente 00001 - MARIA CONSIGNADA?");
    ui.AnswerQuestion("Não", "deseja abrir pedido de devolução?");
    ui::Guard([&] { Janela().bbGerarDevolucaoClick(); });
    ASSERT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 1) << ui.MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select FNCODIGO from ADEC01DE").toString(), "00009");
    EXPECT_EQ(Valor("select OFCODIGO from ADEC01DE").toString().trimmed(), "00021");
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE").toString(), "N");
    EXPECT_EQ(Valor("select DEREFERENCIADOCUMENTO from ADEC01DE").toString(), "000100");
    EXPECT_EQ(Valor("select DELOCAL from ADEC01DE").toString(), "01");
    EXPECT_EQ(Valor("select count(*) from ADEC01DEIT").toInt(), 2);
    EXPECT_EQ(Valor("select min(DEITSEQUENCIA) from ADEC01DEIT").toInt(), 0);
    EXPECT_EQ(Valor("select DEITQUANTIDADE from ADEC01DEIT where PRCODIGO = 'P1'").toDouble(), 2.0);
    EXPECT_EQ(Valor("select DEITVALORTOTAL from ADEC01DEIT where PRCODIGO = 'P1'").toDouble(), 10.0);
    EXPECT_NEAR(Valor("select DEITVALORTOTAL from ADEC01DEIT where PRCODIGO = 'P2'").toDouble(), 6.75, 0.001);
    EXPECT_EQ(Valor("select DEITQUANTIDADEVENDIDA from ADEC01DEIT where PRCODIGO = 'P2'").toDouble(), 0.0);
    EXPECT_EQ(Valor("select DEITREFERENCIADOCUMENTO || '|' || DEITREFERENCIASERIE || '|' || DEITREFERENCIALOCAL || "
                    "'|' || DEITREFERENCIACLCODIGO || '|' || DEITREFERENCIASEQUENCIA from ADEC01DEIT where PRCODIGO = "
                    "'P2'")
                  .toString()
                  .remove(' '),
              "000100|1|01|00001|2");
    const int numero = Valor("select DECODIGO from ADEC01DE").toInt();
    bool perguntou = false;
    for (const auto& s : ui.History())
        if (s.text.startsWith("Operação efetuada com sucesso! Número do pedido inserido " + QString::number(numero) +
                              ". Pedido foi enviando para fila de impressão"))
            perguntou = true;
    EXPECT_TRUE(perguntou);
}


// ---- the purchase-versus-sale analysis

// An item of customer 00001 at branch 01, series "1", seller 00010.
QString ItemCV(int doc, int seq, int op, const char* prod, const char* data, double valor, const QString& extra = {},
               const QString& valores = {})
{
    return QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                   "VALOR_TOTAL_UNIT, VENDEDOR%1) values (%2, '00001', %3, '1', %4, '01', '%5', '%6', %7, '00010'%8)")
        .arg(extra)
        .arg(doc)
        .arg(op)
        .arg(seq)
        .arg(prod)
        .arg(data)
        .arg(valor)
        .arg(valores);
}

// P1 counter product, PI internet product (both of an inventory group); operations 10 and 50 sales, 20 return,
// 30 purchase.
//   1  15/01/24 sale P1 counter 100 (op 10)       5  06/03/24 return PI counter 10
//   2  05/03/24 sale P1 counter 200 (op 50)       6  06/03/24 return PI workshop 5
//   3  05/03/24 sale PI counter 40                7  07/03/24 purchase P1, doc 3001: items 300 and 100, total 450
//   4  05/03/24 sale PI workshop 60               8  01/02/25 sale P1 counter 1000
QStringList FixtureCV()
{
    return {
        "update EA set UGOUTROSRELATORIOS = 'N', UGRECUPERAPESQ = 'N'",
        "insert into ACEC1201 (CODIGO, DESCRICAO, GRINVENTARIO) values ('001', 'GERAL', 'S')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO) values ('P1', 'PARAFUSO', '1', '001')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO, PRINTERNET) values ('PI', 'LOJA', '1', '001', 'S')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (10, '1')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (50, '2')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (20, 'D')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (30, '5')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
        ItemCV(1001, 1, 10, "P1", "2024-01-15", 100),
        ItemCV(1002, 1, 50, "P1", "2024-03-05", 200),
        ItemCV(1002, 2, 10, "PI", "2024-03-05", 40),
        ItemCV(1002, 3, 10, "PI", "2024-03-05", 60, ", AOCODIGO", ", 3"),
        ItemCV(2001, 1, 20, "PI", "2024-03-06", 10),
        ItemCV(2001, 2, 20, "PI", "2024-03-06", 5, ", AOCODIGO", ", 4"),
        ItemCV(3001, 1, 30, "P1", "2024-03-07", 300),
        ItemCV(3001, 2, 30, "P1", "2024-03-07", 100),
        ItemCV(1003, 1, 10, "P1", "2025-02-01", 1000),
        "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
        "values (3001, '1', '01', '00001', 30, '2024-03-07', 450)",
    };
}

class ConfereCompraVenda : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override { Abre(FixtureCV()); }
    static FiltroCompraVenda Marco(bool internet)
    {
        FiltroCompraVenda f;
        f.dataIni = "01/03/24";
        f.dataFim = "31/03/24";
        f.internet = internet;
        return f;
    }
    std::unique_ptr<TqrFaturamentoRelatorioCompraVenda> Blocos(const FiltroCompraVenda& f)
    {
        auto r = std::make_unique<TqrFaturamentoRelatorioCompraVenda>();
        r->GerarRelatorio(f);
        r->QuickRepBeforePrint();
        return r;
    }
};

// Internet total on. Period internet: sales 40 + 60 less the workshop returns only (5) = 95; year: the same sales
// less every internet return (10 + 5) = 85. Counter: period 200, year 100 + 200 = 300 (internet excluded). Period
// gross purchase = the document's total counted once (450), year = its items (300 + 100 = 400).
// Period gross sale = 0 + 0 + 200 + returns 15 + internet 95 = 310; net 310 − 15 = 295; 15 × 100 / 310 = 4,84;
// purchase / sale 450 × 100 / 310 = 145,16. Year gross sale = 300 + 15 + 85 = 400; 400 × 100 / 400 = 100,00.
TEST_F(ConfereCompraVenda, BlocosComInternetSeparada)
{
    auto r = Blocos(Marco(true));
    const struct { const char* label; const char* valor; } casos[] = {
        {"qrlaPIMesVal", "95,00"},          {"qrlaPIAnualVal", "85,00"},
        {"qrlaMovPerProdBalcao", "200,00"}, {"qrlaMovAnProdBalcao", "300,00"},
        {"qrlaMovPerProdOficina", "0,00"},  {"qrlaMovPerDevVenda", "15,00"},
        {"qrlaMovPerCompBruta", "450,00"},  {"qrlaMovAnCompBruta", "400,00"},
        {"qrlaMovPerVendaBruta", "310,00"}, {"qrlaMovPerVendaLiq", "295,00"},
        {"qrlaPercPerDev", "4,84"},         {"qrlaPerCBxVB", "145,16"},
        {"qrlaMovAnVendaBruta", "400,00"},  {"qrlaAnCBxVB", "100,00"},
        {"qrlaMovPerCompLiq", "450,00"},    {"qrlaPercPerFreteCompra", "0,00"},
    };
    for (const auto& c : casos) EXPECT_EQ(r->Texto(c.label), QString(c.valor)) << c.label;
    // no internet purchase: its ratio keeps "0,00"
    EXPECT_EQ(r->Texto("qrlaPerCLxVBInternet"), "0,00");
}

// "Exceto Op." 50 takes item 2 out of the daily line too: counter on 05/03, total off, 200 + 40 − 200 = 40.
TEST_F(ConfereCompraVenda, ExcetoOperacaoNaLinhaDiaria)
{
    FiltroCompraVenda f = Marco(false);
    f.operacao = "'50'";
    f.excetoOperacao = true;
    auto r = Blocos(f);
    r->qrbnMovimentoBeforePrint(QDate(2024, 3, 5));
    EXPECT_EQ(r->Texto("qrlaProdBalcao"), "40,00");
    EXPECT_EQ(r->Texto("qrlaVendaBruta"), "100,00");   // + the workshop PI 60
}

// Amounts and percentages as printed.
TEST(ConfereCompraVendaFormato, ValoresEPercentuais)
{
    EXPECT_EQ(ValorCompraVenda(1234567.891), "1.234.567,89");
    EXPECT_EQ(PercentualCompraVenda(1, 3), "33,33");
    EXPECT_EQ(PercentualCompraVenda(5, -10), "0,00");   // only a base above zero
}

} // namespace conferencia
