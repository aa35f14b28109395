// Checks of the follow-up windows written from what the clerk sees and the rows they leave: the consignment
// settlement's search, grid and documents.
#include "ApoioAcompanhamento.h"
#include "core/uEntradasPacotes.h"
#include "core/uSessao.h"
#include "followup/uDmRelOut.h"
#include "followup/uFaturamentoRelatorioCompraVenda.h"
#include "followup/uCartaCorrecao.h"
#include "followup/uCartaCorrecaoImp.h"
#include "followup/uVendasConsig.h"
#include "followup/uVendasImagemDetalhe.h"
#include "sales/dmVendas.h"
#include <QLocale>
#include "followup/uVendasCotado.h"
#include "followup/uVendasRelatorioPendencia.h"
#include <QComboBox>
#include <QLabel>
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


// ---- the follow-up's report module

// The five built-in templates of the module.
TEST(ConfereRelatorios, ModelosEmbutidos)
{
    const QStringList nomes = TDmRelOut::NomesModelos();
    for (const char* n : {"frCompraVenda", "frVendasOrcamento", "frxAcertoConsignacao", "FrxContagem", "frxContagemVinhos"})
        EXPECT_TRUE(nomes.contains(n)) << n;
}

// ---- quoted-but-not-sold items

// Quoted rows (kind "C") of sellers 00003 and 00004; one of kind "X" that never shows.
class ConfereCotados : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override
    {
        Abre({
            "update EA set PVITEMCOTADO = 'N', UGRECUPERAPESQ = 'N'",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00012', 'Joao')",
            "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00003', 'ANA VENDEDORA', 'V')",
            "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00004', 'BIA VENDEDORA', 'V')",
            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
            Lx(1, "P1", "00000", 2, 10.005, "Preço", "00001", "00003", "2024-03-04"),
            Lx(2, "P1", "00000", 3, 10.005, "", "00001", "00004", "2024-03-05"),
            Lx(3, "P2", "00045", 5, 1.5, "Estoque", "00012", "00003", "2024-03-06"),
            Lx(4, "P2", "00000", 7, 1, "Outro motivo", "00012", "00003", "2024-04-02"),
            "insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, LXID, QUANTIDADE, VALOR, DATA_EMISSAO) values "
            "('P1', 9, '00000', 'X', 50, 1, '2024-03-04')",
        });
    }
    static QString Lx(int cod, const char* prod, const char* pedido, double qtd, double valor, const char* obs,
                      const char* cliente, const char* vendedor, const char* data)
    {
        return QString("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, LXID, QUANTIDADE, VALOR, TOTAL_UNIT, OBS, "
                       "CLCODIGO, FOCODIGOVENDEDOR, DATA_EMISSAO, OPERADOR) values ('%1', %2, '%3', 'C', %4, %5, %6, "
                       "'%7', '%8', '%9', '%10', 'CAIXA1')")
            .arg(prod)
            .arg(cod)
            .arg(pedido)
            .arg(qtd)
            .arg(valor)
            .arg(qtd * valor)
            .arg(QString::fromUtf8(obs), cliente, vendedor, data);
    }
    void TearDown() override
    {
        if (fmVendasCotado) fmVendasCotado->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    TfmVendasCotado& Janela()
    {
        if (!fmVendasCotado) pacotes::ShowJanela("Out", "fmVendasCotado");
        EXPECT_NE(fmVendasCotado, nullptr);
        return *fmVendasCotado;
    }
    template <class T> T* C(const char* nome) { return Janela().findChild<T*>(nome); }
    // Every seller, March 2024, the justification given.
    void Prepara(const QString& justificativa)
    {
        auto* la = C<QLabel>("laVendedor");
        ASSERT_NE(la, nullptr);
        if (la->text().trimmed() != "Todos Vendedores") la->setText("Todos Vendedores");
        C<QLineEdit>("edDtEntIni")->setText("01/03/24");
        C<QLineEdit>("edDtEntFim")->setText("31/03/24");
        C<QComboBox>("cbJustificativa")->setEditText(justificativa);
        C<QComboBox>("cbJustificativa")->setCurrentText(justificativa);
    }
    QStringList Codigos()
    {
        QStringList r;
        db::Query& q = Janela().quVendasCotado;
        q.First();
        while (!q.Eof()) {
            r << q.FieldByName("COD").AsString();
            q.Next();
        }
        return r;
    }
};

// The justification filter: only justified, only not justified, a word, any other text typed, all.
TEST_F(ConfereCotados, FiltroDeJustificativa)
{
    const struct { const char* justificativa; QStringList esperado; } casos[] = {
        {"Apenas Justificado", {"1", "3"}},
        {"Preço", {"1"}},
    };
    for (const auto& c : casos) {
        Prepara(QString::fromUtf8(c.justificativa));
        Janela().PesquisaProdutoCotados();
        QStringList cods = Codigos();
        cods.sort();
        EXPECT_EQ(cods, c.esperado) << c.justificativa;
    }
    C<QLineEdit>("edDtEntFim")->setText("30/04/24");
    C<QComboBox>("cbJustificativa")->setEditText("Outro motivo");
    Janela().PesquisaProdutoCotados();
    EXPECT_EQ(Codigos(), QStringList{"4"});
}

// The order range, and the operator typed (a LIKE comparison).
TEST_F(ConfereCotados, FaixaDePedidoEOperador)
{
    Prepara("Todos");
    C<QLineEdit>("edPedidoIni")->setText("00000");
    C<QLineEdit>("edPedidoFim")->setText("00000");
    Janela().PesquisaProdutoCotados();
    QStringList cods = Codigos();
    cods.sort();
    EXPECT_EQ(cods, (QStringList{"1", "2"}));
    C<QLineEdit>("edOperador")->setText("CAIXA%");
    Janela().PesquisaProdutoCotados();
    EXPECT_EQ(Codigos().size(), 2);
    C<QLineEdit>("edOperador")->setText("OUTRO");
    Janela().PesquisaProdutoCotados();
    EXPECT_TRUE(Codigos().isEmpty());
}

// Grouped lost sales of P1 outside orders in March, every seller: 2 + 3 = 5 (kind "X" and April left out).
TEST_F(ConfereCotados, VendasPerdidasAgrupadas)
{
    Prepara("Todos");
    C<QLineEdit>("edPedidoIni")->setText("00000");
    C<QLineEdit>("edPedidoFim")->setText("00000");
    EXPECT_DOUBLE_EQ(Janela().AgruparVendasPerdidas("P1"), 5);
    EXPECT_DOUBLE_EQ(Janela().AgruparVendasPerdidas("P2"), 0);
}

// ---- pending orders

class ConferePendencias : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override
    {
        Abre({
            "update EA set PVPARCIALUNICO = 'N'",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
            Pedido("00001", "0", "00000"), Pedido("00002", "0", "00010"), Pedido("00003", "1", "00000"),
            Item("00001", 1, "P1", 10, "I", 10, 4), Item("00001", 2, "P2", 2, "E", 0, 0),
            Item("00002", 1, "P2", 6, "F", 0, 0), Item("00003", 1, "P1", 1, "F", 0, 0),
        });
    }
    static QString Pedido(const char* n, const char* aux2, const char* op)
    {
        return QString("insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, VELOCAL, DATA_EMISSAO, "
                       "VALOR_TOTAL) values ('%1', '%2', '%3', '00001', '01', '2024-03-05', 100)")
            .arg(n, aux2, op);
    }
    static QString Item(const char* n, int cod, const char* p, double q, const char* entrega, double total, double qtdEntregue)
    {
        return QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGA, "
                       "VEITENTREGATOTAL, VEITENTREGAQUANTIDADE) values ('%1', %2, '%3', %4, 1, %4, '%5', %6, %7)")
            .arg(n)
            .arg(cod)
            .arg(p)
            .arg(q)
            .arg(entrega)
            .arg(total)
            .arg(qtdEntregue);
    }
    QStringList Pedidos(TqrVendasRelatorioPendenciaImpressao& r)
    {
        QStringList l;
        r.quPedido.First();
        while (!r.quPedido.Eof()) {
            l << r.quPedido.FieldByName("NUMERO_PEDIDO").AsString().trimmed();
            r.quPedido.Next();
        }
        return l;
    }
};

// A product range picks the orders with a matching item, each listed once (order 00001 has P1 twice).
TEST_F(ConferePendencias, FaixaDeProduto)
{
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('00001', 3, 'P1', 1)");
    TqrVendasRelatorioPendenciaImpressao r;
    FiltroPendencia f;
    f.tipo = TipoPendencia::Saldos;
    f.produtoIni = f.produtoFim = "P2";
    r.GeraRelatorio(f);
    EXPECT_EQ(Pedidos(r), (QStringList{"00001", "00002"}));
    f.produtoIni = f.produtoFim = "P1";
    TqrVendasRelatorioPendenciaImpressao r2;
    r2.GeraRelatorio(f);
    EXPECT_EQ(Pedidos(r2), QStringList{"00001"});
}

// Saldos per product without PVPARCIALUNICO: an item "I" counts as to deliver (Futura 10), an item "E" as
// delivered (Entregue 2); with "S", the columns VEITENTREGATOTAL and VEITENTREGAQUANTIDADE (10 and 4).
TEST_F(ConferePendencias, SaldosFuturaEEntregue)
{
    const QString sql = TqrVendasRelatorioPendenciaImpressao::SQLItens([] {
        FiltroPendencia f;
        f.tipo = TipoPendencia::Saldos;
        return f;
    }());
    auto q = dm->CriarIbQuery();
    q->SetSQLText(sql);
    q->ParamByName("NUMERO_PEDIDO").SetAsString("00001");
    q->Open();
    QStringList l;
    while (!q->Eof()) {
        l << QString("%1 %2 %3").arg(q->FieldByName("CODIGO").AsString().trimmed())
                 .arg(q->FieldByName("Futura").AsFloat())
                 .arg(q->FieldByName("Entregue").AsFloat());
        q->Next();
    }
    EXPECT_EQ(l, (QStringList{"P1 10 0", "P2 0 2"}));
    q->Close();
    Executa("update EA set PVPARCIALUNICO = 'S'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    FiltroPendencia f;
    f.tipo = TipoPendencia::Saldos;
    q->SetSQLText(TqrVendasRelatorioPendenciaImpressao::SQLItens(f));
    q->ParamByName("NUMERO_PEDIDO").SetAsString("00001");
    q->Open();
    EXPECT_EQ(q->FieldByName("CODIGO").AsString().trimmed(), "P1");
    EXPECT_EQ(q->FieldByName("Futura").AsFloat(), 10.0);
    EXPECT_EQ(q->FieldByName("Entregue").AsFloat(), 4.0);
}


// ---- picture-sale detail

class ConfereImagem : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override
    {
        QStringList linhas{
            "insert into ACEC1201 (CODIGO, DESCRICAO, FOTO) values ('G1', 'PORTAS', '/nao/existe/porta.png')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO) values ('P1', 'PORTA', 'G1')",
            "insert into AVEC8501 (NUMERO_PEDIDO, AUX2, VELOCAL) values ('00010', '0', '01')",
            "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, GRCODIGO) values ('00010', 1, 'P1', 1, 'G1')",
        };
        // twelve measure rows: only ten fit the twenty labels
        for (int k = 1; k <= 12; ++k)
            linhas << QString("insert into AVEC85VEME (VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO, NUMERO_PEDIDO, COD, "
                              "VEMEMEDIDA1, VEMEMEDIDA2) values (%1, '00010', 1, 'P1', '00010', 1, %2, %3)")
                          .arg(k)
                          .arg(k * 10 + 1)
                          .arg(k * 10 + 2);
        Abre(linhas);
        dmVendas()->CarregaPedidoVendaComItens("00010", "");
    }
    void TearDown() override
    {
        if (fmVendasImagemDetalhe) fmVendasImagemDetalhe->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    double Medida(int n)
    {
        auto* l = fmVendasImagemDetalhe->findChild<QLabel*>(QString("laMedida%1").arg(n));
        EXPECT_NE(l, nullptr) << n;
        return l ? QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(l->text().trimmed()) : -1;
    }
};

// The k-th row's two measures in labels 2k−1 and 2k, the eleventh and twelfth rows nowhere; a later call
// refreshes the open window.
TEST_F(ConfereImagem, MedidasDoItemCorrente)
{
    MostrarVendaItemCorrente(true);
    ASSERT_NE(fmVendasImagemDetalhe, nullptr);
    EXPECT_DOUBLE_EQ(Medida(1), 11);
    EXPECT_DOUBLE_EQ(Medida(2), 12);
    EXPECT_DOUBLE_EQ(Medida(5), 31);
    EXPECT_DOUBLE_EQ(Medida(20), 102);
    EXPECT_EQ(fmVendasImagemDetalhe->findChild<QLabel*>("laMedida21"), nullptr);
    // a measure changed and the window refreshed
    Executa("update AVEC85VEME set VEMEMEDIDA1 = 99 where VEMECODIGO = 1");
    MostrarVendaItemCorrente(false);
    EXPECT_DOUBLE_EQ(Medida(1), 99);
}

// ---- correction letters

class ConfereCarta : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override
    {
        Abre({
            "update EA set CCE = 'N', CLMOSTRALISTA = 'S'",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
            "insert into AUGC39CI (CICODIGO, CLCODIGO, CITIPO) values (5, '00001', 'N')",
            "insert into AUGC39CI (CICODIGO, CLCODIGO, CITIPO) values (7, '00001', 'T')",
        });
        janela = new TfmCartaCorrecao();
        janela->show();
    }
    void TearDown() override
    {
        if (fmCartaCorrecao) fmCartaCorrecao->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    TfmCartaCorrecao* janela = nullptr;
};

// A new letter: the highest number of the table plus one (the kind-"T" letter 7 counts), today, the branch, no box;
// the codes in code order whatever order the boxes were ticked in.
TEST_F(ConfereCarta, NovaCartaGravada)
{
    janela->bbNovoClick();
    db::Query& q = janela->quCartaCorrecao;
    EXPECT_EQ(q.FieldByName("CICODIGO").AsInteger(), 8);
    EXPECT_EQ(q.FieldByName("CIDATA").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(q.FieldByName("CIFILIAL").AsString(), "01");
    for (int i = 0; i < 36; ++i) EXPECT_FALSE(janela->Caixa(i)->isChecked()) << i;
    q.FieldByName("CLCODIGO").SetAsString("00001");
    janela->Caixa(11)->setChecked(true);
    janela->Caixa(0)->setChecked(true);
    janela->Caixa(35)->setChecked(true);
    ASSERT_TRUE(ui::Guard([&] {
        q.Post();
        dm->ConfirmaRetendo();
    }));
    EXPECT_EQ(Valor("select CICODIGOCORRECAO from AUGC39CI where CICODIGO = 8").toString(), "01;12;36;");
}

// The paper letter's date: day, two blanks, "de", the month in Portuguese whatever the process locale, the year.
TEST(ConfereCartaData, DataPorExtenso)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TqrCartaCorrecaoImp::DataPorExtenso(QDate(2024, 3, 5)), QString::fromUtf8("05  de março de 2024"));
    QLocale::setDefault(antes);
}

} // namespace conferencia
