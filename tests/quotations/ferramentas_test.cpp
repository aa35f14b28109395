// The quotation window's item tools on a real database: the quantity discount (option 22, through Ctrl+Q), the
// item discounts moved to the general discount, the manual value from the printed value, the summary per stock
// location, the customer's points label and the discount column's title click.
#include "JanelaOrcamentoTeste.h"
#include "core/uEntradasPacotes.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "quotations/uOrcamento.h"
#include <QCoreApplication>
#include <QLabel>

namespace {

class FerramentasOrcamento : public JanelaOrcamentoTeste {};

// Option 22: Ctrl+Q takes the discount out of the quantity (U = Q × (1 − P/100) + 0.49 as a whole number).
TEST_F(FerramentasOrcamento, DescontoNaQuantidadePelaOpcao22)
{
    Empresa("UGESPECIFICOEMPRESA = 22");
    struct Caso {
        double percentual, quantidade;
        double quantidadeFinal, aux2;
    };
    const Caso casos[] = {
        {10, 10, 1, 9}, {50, 3, 1, 2}, {1, 2, 1, 1}, {100, 2, 2, 0}, {30, 1, 1, 0},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString numero = QString("%1").arg(700 + ++n, 5, 10, QChar('0'));
        Revisao(numero, 1);
        Item(numero, 1, 1, "P1", c.quantidade, 10);
    }
    n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.percentual);
        const QString numero = QString("%1").arg(700 + ++n, 5, 10, QChar('0'));
        TfmOrcamento& f = Abre(numero);
        tela->AnswerNumber(c.percentual);
        ui::SendKey(f.findChild<QWidget*>("dbedEntregues"), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(tela->Pending(), 0);
        EXPECT_DOUBLE_EQ(I().FieldByName("QUANTIDADE").AsFloat(), c.quantidadeFinal);
        EXPECT_DOUBLE_EQ(I().FieldByName("AUX2").AsFloat(), c.aux2);
    }
}

TEST_F(FerramentasOrcamento, DescontosDosItensViramDescontoGeral)
{
    Revisao("00801", 1, "DESCONTO_GERAL = 3");
    Item("00801", 1, 1, "P1", 1, 100, "DESCONTO = 10");
    Item("00801", 1, 2, "P2", 2, 50, "DESCONTO = 5");
    TfmOrcamento& f = Abre("00801");
    // the title of the discount column answered "Sim" moves them
    int coluna = -1;
    for (int i = 0; i < f.Itens().ColumnCount(); ++i)
        if (f.Itens().Columns(i).FieldName == "DESCONTO")
            coluna = i;
    ASSERT_GE(coluna, 0);
    tela->AnswerQuestion("Sim", "Deseja lançar descontos percentuais no desconto geral?");
    ui::Guard([&] { f.dbgdOrcamentoItensTitleClick(coluna); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_DOUBLE_EQ(Valor("select max(DESCONTO) from AVEC85ORIT where NUMERO_PEDIDO = '00801'").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO_GERAL from AVEC85OR where NUMERO_PEDIDO = '00801'").toDouble(), 18);
}

TEST_F(FerramentasOrcamento, ValorManualPeloImpressoCortadoEmDuasCasas)
{
    Revisao("00802", 1);
    Item("00802", 1, 1, "P1", 1, 10, "VEITVALORIMPRESSO = 10.456, VEITVALORMANUAL = 3");
    TfmOrcamento& f = Abre("00802");
    tela->AnswerQuestion("Impresso", "Deseja calcular valor manual dos itens");
    ui::Guard([&] { f.VendaItemCalculoTotal("00802"); });
    EXPECT_DOUBLE_EQ(I().FieldByName("VEITVALORMANUAL").AsFloat(), 10.45);
    tela->AnswerQuestion("Valor", "Deseja calcular valor manual dos itens");
    ui::Guard([&] { f.VendaItemCalculoTotal("00802"); });
    EXPECT_DOUBLE_EQ(I().FieldByName("VEITVALORMANUAL").AsFloat(), 0);
}

TEST_F(FerramentasOrcamento, ResumoPorLocalDeSaida)
{
    Revisao("00803", 1);
    Item("00803", 1, 1, "P1", 1, 100, "LECODIGO = '01', IPI = 10");
    Item("00803", 1, 2, "P2", 2, 25, "LECODIGO = '01'");
    Item("00803", 1, 3, "P1", 3, 10, "LECODIGO = '02'");
    Revisao("00803", 2);   // another revision's items do not count
    Item("00803", 2, 1, "P1", 9, 100, "LECODIGO = '01'");
    TfmOrcamento& f = Abre("00803");
    ASSERT_TRUE(C().Locate("NUMERO_REVISAO", 1));
    ui::Guard([&] { f.InformarTotalLocalSaida("00803"); });
    EXPECT_EQ(tela->LastMessage(),
              "Resumo do Local 01\rValor Total: 160,00\rQuantiade: 3,00\rProdutos: 2\r--------------------------\r"
              "Resumo do Local 02\rValor Total: 30,00\rQuantiade: 3,00\rProdutos: 1\r--------------------------\r");
}

TEST_F(FerramentasOrcamento, PontuacaoDoClienteNoRotuloDoVendedor)
{
    Empresa("AT_PRECO_VENDA = 'O'");
    Executa("update AUGC0301 set CLPONTUACAO = 12.5 where CODIGO_CLIENTE = '00001'");
    Revisao("00804", 1);
    TfmOrcamento& f = Abre("00804");
    f.AtualizaCreditoVendedor();
    EXPECT_EQ(f.findChild<QLabel*>("laCreditoVendedor")->text(),
              QString::fromUtf8("Pontuação Disponível para este cliente: 12,50"));
}

} // namespace

#include "fiscal/uServicosFinanceiro.h"
#include "platform/siblings/Siblings.h"
#include <QComboBox>

namespace {

// The operation link with the operation lookup closed to the user: the pending operation taken back to the
// customer's, and the destination question turning to the alternative operation.
TEST_F(FerramentasOrcamento, LigacaoDaOperacaoSemALista)
{
    Executa("update AUGC0301 set NATUREZA_OPERACAO = '00001' where CODIGO_CLIENTE = '00001'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (0, '1', 'PENDENCIA')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, CON_REV) values (20, '1', 'REVENDA', 'R')");
    Executa("update AFVC0901 set OFCODIGOALTERNATIVO = '00020', CON_REV = 'C' where COD_OP = 1");
    Revisao("00901", 1, "OPERACAO = '00000'");
    TfmOrcamento& f = Abre("00901");
    f.findChild<QComboBox*>("dblcOperacao")->setEnabled(false);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja retirar pedido da pendência?!");
    ui::Guard([&] { f.laOperacaoClick(); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select OPERACAO from AVEC85OR where NUMERO_PEDIDO = '00901'").toString(), "00001");

    // a consumption operation stays for "Consumo" and turns to its alternative for "Revenda"
    tela->AnswerQuestion("Consumo", "Qual o destino do orçamento?");
    ui::Guard([&] { f.laOperacaoClick(); });
    EXPECT_EQ(Valor("select OPERACAO from AVEC85OR where NUMERO_PEDIDO = '00901'").toString(), "00001");
    tela->AnswerQuestion("Revenda", "Qual o destino do orçamento?");
    ui::Guard([&] { f.laOperacaoClick(); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select OPERACAO from AVEC85OR where NUMERO_PEDIDO = '00901'").toString(), "00020");
}

// The payment-term link: closed to the user it offers the cash table; open, its five answers.
TEST_F(FerramentasOrcamento, LigacaoDaTabelaDeVencimento)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL) values ('30', 'Trinta', 1, '30')");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL) values ('AV', 'A vista', 1, '00')");
    Revisao("00902", 1, "TABELA_VENCIMENTO = '30'");
    TfmOrcamento& f = Abre("00902");
    auto* lista = f.findChild<QComboBox*>("dblcTabVenc");
    lista->setEnabled(false);
    tela->AnswerQuestion("Sim", "Deseja selecionar uma tabela de vencimento a vista?");
    ui::Guard([&] { f.laTabVencClick(); });
    EXPECT_EQ(C().FieldByName("TABELA_VENCIMENTO").AsString(), "AV");
    C().Cancel();
    lista->setEnabled(true);

    // "Entradas": the header saved, then the cash module's down payments for the number
    siblings::Recorder gravador;
    C().Edit();
    C().FieldByName("ENTREGUE").SetAsString("antes das entradas");
    tela->AnswerQuestion("Entradas", "Deseja abrir cadastro de tabelas de vencimento");
    ui::Guard([&] { f.laTabVencClick(); });
    EXPECT_EQ(Valor("select ENTREGUE from AVEC85OR where NUMERO_PEDIDO = '00902'").toString(), "antes das entradas");
    ASSERT_EQ(gravador.CallsOf("Mor3Cxa70", "SelecionaReceberEnt").size(), 1);
    EXPECT_EQ(gravador.CallsOf("Mor3Cxa70", "SelecionaReceberEnt")[0].args,
              (QVariantList{QString(), QString(), QString(), QString(), "00902"}));

    // "Excluir": the receivables of document "S" + the number
    QString documento, cliente;
    auto anterior = ServicosFinanceiro().DeletaContasReceberSaida;
    ServicosFinanceiro().DeletaContasReceberSaida = [&](const QString& d, const QString&, const QString& c,
                                                        const QString&, const QString&, double) {
        documento = d;
        cliente = c;
    };
    tela->AnswerQuestion("Excluir", "Deseja abrir cadastro de tabelas de vencimento");
    ui::Guard([&] { f.laTabVencClick(); });
    ServicosFinanceiro().DeletaContasReceberSaida = anterior;
    EXPECT_EQ(documento, "S00902");
    EXPECT_EQ(cliente, "00001");
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace

#include "core/uDataModProdutos.h"
#include <QCheckBox>

namespace {

// A bar-code check box shown (by a saved layout) switches the activation to the bar-code entry, whichever tab is
// shown: the product kind "BARRAS", the first title "Código Barras", the code 13 characters wide.
TEST_F(FerramentasOrcamento, AtivacaoComEntradaPorCodigoDeBarras)
{
    Revisao("00903", 1);
    TfmOrcamento& f = Abre("00903");
    const QString tipo = sTipoPesquisaRapidaProduto;
    struct Volta {
        QString tipo;
        ~Volta() { sTipoPesquisaRapidaProduto = tipo; }
    } volta{tipo};
    auto* ck = f.findChild<QCheckBox*>("ckCodigoBarras");
    ASSERT_NE(ck, nullptr);
    EXPECT_FALSE(ck->isChecked());
    ck->setVisible(true);
    EXPECT_NE(f.Paginas().currentWidget()->objectName(), "tsOutrosDados");
    f.FormDeactivate();
    f.FormActivate();
    EXPECT_TRUE(ck->isChecked());
    EXPECT_EQ(sTipoPesquisaRapidaProduto, "BARRAS");
    EXPECT_EQ(f.Itens().Columns(0).Title, QString::fromUtf8("Código Barras"));
    EXPECT_EQ(I().FieldByName("CODIGO").DisplayWidth, 13);
    EXPECT_EQ(I().FieldByName("CODIGO").Size, 13);
    EXPECT_TRUE(I().Active());
    O().CarregaOrcamentoItem();   // and after a reload
    EXPECT_EQ(I().FieldByName("CODIGO").Size, 13);
}

} // namespace

#include "platform/os/Protect.h"
#include "support/EscolhaNaPesquisa.h"

namespace {

// Ctrl+G: the quotation's price band through the band search; a band's password must be given, a wrong one ends
// the action with nothing written.
TEST_F(FerramentasOrcamento, FaixaDePrecoComSenha)
{
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXSENHA) values (7, 'Ouro', '" + os::HashPassword("segredo") + "')");
    Revisao("00904", 1);
    Item("00904", 1, 1, "P1", 1, 10);
    TfmOrcamento& f = Abre("00904");
    QWidget* obs = f.findChild<QWidget*>("dbedEntregues");
    {
        EscolhaNaPesquisa escolha("pxCodigo", "7");
        tela->AnswerPassword("errada");
        ui::SendKey(obs, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(escolha.Escolhido());
    }
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    EXPECT_TRUE(Valor("select PXCODIGO from AVEC85OR where NUMERO_PEDIDO = '00904'").isNull());
    C().Cancel();
    {
        EscolhaNaPesquisa escolha("pxCodigo", "7");
        tela->Clear();
        tela->AnswerPassword("segredo");
        ui::SendKey(obs, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(escolha.Escolhido());
    }
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
    EXPECT_EQ(Valor("select PXCODIGO from AVEC85OR where NUMERO_PEDIDO = '00904'").toString(), "7");
}

} // namespace

#include "partners/dmParceiros.h"
#include "partners/uCidade.h"

namespace {

// Showing the window opens the finance registers' payment kinds on the three kinds it uses.
TEST_F(FerramentasOrcamento, MostrarAbreOsTiposDePagamento)
{
    db::DataSet* tipos = dm->DataSetPorNome("quTipoPagamento");
    ASSERT_NE(tipos, nullptr);
    if (tipos->Active())
        tipos->Close();
    Revisao("00905", 1);
    Abre("00905");
    auto* q = dynamic_cast<db::Query*>(tipos);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(q->SQL, (QStringList{"select * ", "from AUGC72ID ", "where idtipopag in (2, 3, 7)"}));
}

// The service-city link positions the city list on the code, whatever its case, before the register opens.
TEST_F(FerramentasOrcamento, CidadeDaPrestacaoPosicionaALista)
{
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0001', 'ALVORADA', 'RS')");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('00AB', 'BAGE', 'RS')");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0003', 'CANOAS', 'RS')");
    Revisao("00906", 1, "VECIDADEPRESTSERV = '00ab'");
    TfmOrcamento& f = Abre("00906");
    ASSERT_TRUE(dmParceiros->quCidades.Active());
    dmParceiros->quCidades.First();
    EXPECT_EQ(C().FieldByName("VECIDADEPRESTSERV").AsString(), "00ab");
    EXPECT_EQ(dmParceiros->quCidades.RecordCount(), 3);
    ui::Guard([&] { f.Legenda("laCidadePrestServ"); });
    EXPECT_EQ(dmParceiros->quCidades.FieldByName("NOME").AsString(), "BAGE");   // also after the register reloaded it
    delete fmCidade;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
