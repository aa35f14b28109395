// The sales rules the quotation window calls on its own item, with a sales order of the same number loaded
// beside it: the manual composition of the total, the variable composition of "Abrir Composição do Item", the
// measures of the printed quantity, Ctrl+F's price band with the payment-term adjustment, the warranty
// document and the serial check of the stock update. Each acts on the quotation and leaves the order alone.
#include "JanelaOrcamentoTeste.h"
#include "core/uEntradasPacotes.h"
#include "invoicing/uPesqDocEnt.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "quotations/uOrcamento.h"
#include "quotations/uOrcamentoEstoque.h"
#include "quotations/uPesquisaOrcamento.h"
#include "sales/dmVendas.h"
#include "sales/uVendasEstoque.h"
#include "search/uPesquisa.h"
#include "support/ApoioBusca.h"
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

class ServicosDoItem : public JanelaOrcamentoTeste {
public:
    void SetUp() override
    {
        JanelaOrcamentoTeste::SetUp();
        if (HasFatalFailure())
            return;
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00009', '2', 'OUTRA VENDA')");
    }
    // A sales order of the same number (another operation, one item of P2 at 5.00) loaded in the sales datasets.
    void PedidoDeMesmoNumero(const QString& numero)
    {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO, AUX2, VALOR_TOTAL) "
                        "values ('%1', '00001', '01', '00009', '0', 5)")
                    .arg(numero));
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                        "('%1', 1, 'P2', 1, 5, 5)")
                    .arg(numero));
        pedido_ = numero;
        dmVendas()->CarregaPedidoVenda(numero);
        dmVendas()->CarregaPedidoVendaItem(numero, {}, {}, false);
    }
    // The order's rows and datasets as PedidoDeMesmoNumero left them.
    void PedidoIntacto()
    {
        TdmVendas& v = *dmVendas();
        EXPECT_EQ(Conta("AVEC85IT"), 1);
        EXPECT_EQ(Valor("select cast(VALOR as numeric(9,2)) || '/' || cast(QUANTIDADE as numeric(9,2)) || '/' || "
                        "coalesce(OBS, '') || '/' || coalesce(VEITGARANTIADOCUMENTO, '') from AVEC85IT")
                      .toString(),
                  "5.00/1.00//");
        ASSERT_TRUE(v.quVenda.Active());
        EXPECT_EQ(v.quVenda.FieldByName("NUMERO_PEDIDO").AsString(), pedido_);
        EXPECT_EQ(v.quVenda.State(), db::DataSetState::dsBrowse);
        ASSERT_TRUE(v.quVendaItem.Active());
        EXPECT_EQ(v.quVendaItem.State(), db::DataSetState::dsBrowse);
        EXPECT_DOUBLE_EQ(v.quVendaItem.FieldByName("VALOR").AsFloat(), 5);
    }
    // The item grid's cursor on the column of that field (added to the layout when the grid lacks it), coming
    // from a column other than the code's (leaving the code column sends the cursor to the quantity).
    void NaColuna(TfmOrcamento& f, const QString& campo)
    {
        ui::DBGrid& g = f.Itens();
        bool existe = false;
        for (int i = 0; i < g.ColumnCount(); ++i)
            existe = existe || g.Columns(i).FieldName.compare(campo, Qt::CaseInsensitive) == 0;
        if (!existe)
            g.AddColumn(campo, campo);
        g.setCurrentIndex(g.model()->index(0, 1));
        for (int j = 0; j < g.model()->columnCount(); ++j) {
            g.setCurrentIndex(g.model()->index(0, j));
            if (g.CurrentColumn() && g.CurrentColumn()->FieldName.compare(campo, Qt::CaseInsensitive) == 0)
                return;
        }
        ADD_FAILURE() << "no column " << campo.toStdString();
    }
    QVariant DoItem(const QString& coluna, const QString& numero, int cod = 1)
    {
        return Valor("select " + coluna + " from AVEC85ORIT where NUMERO_PEDIDO = '" + numero + "' and COD = " +
                     QString::number(cod));
    }
    siblings::Recorder pacotes;
    QString pedido_;
};

// ---------------------------------------------------------------- compositions
// The TOTAL_UNIT button under GPITEMGENERICO "M": the manual composition of the quotation's item, its value
// the item's VALOR; the order of the same number is not read nor written. Another option sends the button
// to the referenced-record search.
TEST_F(ServicosDoItem, ComposicaoManualNoTotalDoProprioItem)
{
    Empresa("GPITEMGENERICO = 'M'");
    Revisao("00210", 1, "AUX2 = '0'");
    Item("00210", 1, 1, "P1", 2, 10);
    TfmOrcamento& f = Abre("00210");
    PedidoDeMesmoNumero("00210");
    const bool tinhaDepois = bool(I().AfterPost);
    bool depoisLigado = false;
    pacotes.Answer("Mor3Pro70", "SelecionaComposicaoManual", [&](QVariantList& a) {
        depoisLigado = bool(I().AfterPost);
        a[3] = 33.0;
        return QVariant(true);
    });
    NaColuna(f, "TOTAL_UNIT");
    f.dbgdOrcamentoItensEditButtonClick();
    const auto chamadas = pacotes.CallsOf("Mor3Pro70", "SelecionaComposicaoManual");
    ASSERT_EQ(chamadas.size(), 1);
    const QVariantList& a = chamadas[0].args;
    EXPECT_EQ(a[0].toString(), "P1");
    EXPECT_EQ(a[1].toString(), "00210");
    EXPECT_EQ(a[2].toString(), "0");
    EXPECT_EQ(a[4].value<void*>(), static_cast<void*>(&I())) << "the quotation's item dataset";
    EXPECT_FALSE(a[5].toBool());
    if (tinhaDepois) {
        EXPECT_FALSE(depoisLigado) << "the item's after-post rule is off while the window is open";
        EXPECT_TRUE(bool(I().AfterPost));
    }
    EXPECT_DOUBLE_EQ(I().FieldByName("VALOR").AsFloat(), 33);
    dmGlobal->SalvarAlteracoes(I());
    EXPECT_DOUBLE_EQ(DoItem("VALOR", "00210").toDouble(), 33);
    EXPECT_DOUBLE_EQ(DoItem("TOTAL_UNIT", "00210").toDouble(), 66);
    PedidoIntacto();

    // without "M" the manual composition is not offered
    Empresa("GPITEMGENERICO = ''");
    pacotes.Clear();
    NaColuna(f, "TOTAL_UNIT");
    f.dbgdOrcamentoItensEditButtonClick();
    EXPECT_TRUE(pacotes.CallsOf("Mor3Pro70", "SelecionaComposicaoManual").isEmpty());
}

// "Abrir Composição do Item": the variable composition of the quotation's item with the quotation's number,
// kind and operation; the composed value and text go into the item, which the save that follows stores with
// its total. Under "P" the current-item composition saves the item and the items are reloaded.
TEST_F(ServicosDoItem, ComposicaoVariavelDoProprioItem)
{
    struct Caso {
        const char* generico;
        const char* entrada;
        int indiceValor, indiceTexto;
        double valor;
    };
    const Caso casos[] = {{"2", "SelecionaVendaItemComposicao", 7, 14, 12.5},
                          {"P", "SelecionaVendaItemComposicaoCorrente", 4, 5, 7}};
    Revisao("00220", 1, "AUX2 = '0'");
    Item("00220", 1, 1, "P1", 2, 10, "OBS = 'anterior'");
    TfmOrcamento& f = Abre("00220");
    PedidoDeMesmoNumero("00220");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.generico);
        Empresa(QString("GPITEMGENERICO = '%1'").arg(c.generico));
        pacotes.Clear();
        pacotes.AnswerWith("Mor3Fat70", c.entrada, {},
                           {{c.indiceValor, c.valor}, {c.indiceTexto, QString("Composto ") + c.generico}});
        O().CarregaOrcamento("00220");
        ASSERT_FALSE(I().IsEmpty());
        f.Legenda("laAbrirComposicao");
        const auto chamadas = pacotes.CallsOf("Mor3Fat70", c.entrada);
        ASSERT_EQ(chamadas.size(), 1);
        const QVariantList& a = chamadas[0].args;
        EXPECT_EQ(a[0].toString(), "P1");
        EXPECT_EQ(a[1].toString(), "00220");
        EXPECT_EQ(a[2].toString(), "0");
        if (QString(c.generico) == "2") {
            EXPECT_EQ(a[3].toString(), "00001") << "the quotation's operation, not the order's";
            EXPECT_EQ(a[4].toInt(), 1);
            EXPECT_DOUBLE_EQ(a[6].toDouble(), 2);
        } else {
            EXPECT_EQ(a[3].toInt(), 1);
        }
        EXPECT_EQ(a.last().value<void*>(), static_cast<void*>(&I()));
        EXPECT_DOUBLE_EQ(DoItem("VALOR", "00220").toDouble(), c.valor);
        EXPECT_DOUBLE_EQ(DoItem("TOTAL_UNIT", "00220").toDouble(), c.valor * 2);
        EXPECT_EQ(DoItem("OBS", "00220").toString(), QString("Composto ") + c.generico);
        EXPECT_EQ(I().State(), db::DataSetState::dsBrowse);
        PedidoIntacto();
    }
}

// The TOTAL_UNIT button under "V" and "Z" (the billing package's variable composition with the quotation's values:
// "V" writes the unit value and the remark, "Z" the item's information and its three components) and the ORIGEM
// button (the manual composition picker, its flag true under "E").
TEST_F(ServicosDoItem, ComposicaoDoTotalEDaOrigem)
{
    Revisao("00270", 1, "AUX2 = '0'");
    Item("00270", 1, 1, "P1", 2, 10, "VEITCOMPRIMENTO = 1.5");
    TfmOrcamento& f = Abre("00270");
    PedidoDeMesmoNumero("00270");
    const QList<QPair<int, QVariant>> composto{{7, 12.5}, {8, 1.0}, {9, 2.0}, {10, 3.0}, {11, 4.0}, {12, 5.0},
                                               {13, 6.0}, {14, QString(" composto")}};
    auto item = [this](const char* c) { return I().FieldByName(c).AsString(); };

    Empresa("GPITEMGENERICO = 'V'");
    pacotes.AnswerWith("Mor3Fat70", "SelecionaVendaItemComposicao", {}, composto);
    NaColuna(f, "TOTAL_UNIT");
    f.dbgdOrcamentoItensEditButtonClick();
    auto chamadas = pacotes.CallsOf("Mor3Fat70", "SelecionaVendaItemComposicao");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.mid(0, 7),
              (QVariantList{"P1", "00270", "0", "00001", 1, 1.5, 2.0}));
    EXPECT_EQ(chamadas[0].args[15].value<void*>(), static_cast<void*>(&I()));
    EXPECT_EQ(item("VALOR").toDouble(), 12.5);
    EXPECT_EQ(item("OBS"), " composto");
    dmGlobal->CancelarAlteracoes(I());

    Empresa("GPITEMGENERICO = 'Z'");
    NaColuna(f, "TOTAL_UNIT");
    f.dbgdOrcamentoItensEditButtonClick();
    EXPECT_EQ(item("VEITINFORMACAO"), "Parafuso composto");
    EXPECT_EQ(item("VALOR").toDouble(), 10);
    QStringList componentes;
    for (const char* c : {"VEITCOMP1VALORUNIT", "VEITCOMP1VALORTOTAL", "VEITCOMP2VALORUNIT", "VEITCOMP2VALORTOTAL",
                          "VEITCOMP3VALORUNIT", "VEITCOMP3VALORTOTAL"})
        componentes << item(c);
    EXPECT_EQ(componentes, (QStringList{"1", "2", "3", "4", "5", "6"}));
    dmGlobal->CancelarAlteracoes(I());

    // nothing composed: the item is left as it was
    pacotes.Clear();
    pacotes.AnswerWith("Mor3Fat70", "SelecionaVendaItemComposicao", {}, {{7, 0.0}});
    NaColuna(f, "TOTAL_UNIT");
    f.dbgdOrcamentoItensEditButtonClick();
    EXPECT_EQ(pacotes.CallsOf("Mor3Fat70", "SelecionaVendaItemComposicao").size(), 1);
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse);

    Empresa("GPITEMGENERICO = 'E'");
    pacotes.AnswerWith("Mor3Pro70", "SelecionaComposicaoManual", true, {{3, 44.0}});
    NaColuna(f, "ORIGEM");
    f.dbgdOrcamentoItensEditButtonClick();
    chamadas = pacotes.CallsOf("Mor3Pro70", "SelecionaComposicaoManual");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args[5].toInt(), 0);
    EXPECT_TRUE(chamadas[0].args[6].toBool());
    EXPECT_EQ(item("VALOR").toDouble(), 44);
    dmGlobal->SalvarAlteracoes(I());
    EXPECT_DOUBLE_EQ(DoItem("VALOR", "00270").toDouble(), 44);
    PedidoIntacto();
}

// ---------------------------------------------------------------- measures
// The printed-quantity button: the measures window for the quotation's item, then QUANTIDADE = printed
// quantity x its measures, and the item saved.
TEST_F(ServicosDoItem, MedidasDaQuantidadeImpressaGravamOItem)
{
    Empresa("PVMEDIDAITEM = 'S'");
    Revisao("00230", 1, "AUX2 = '0'");
    Item("00230", 1, 1, "P1", 1, 10, "VEQUANTIDADEIMPRESSA = 3");
    TfmOrcamento& f = Abre("00230");
    PedidoDeMesmoNumero("00230");
    pacotes.Answer("Mor3Out70", "AbreVendaItemMedida", [this](QVariantList& a) {
        // the measures window stores the user's rows on the program's transaction
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quTeste");
        q.SetSQLText("insert into AVEC85VEME (VEMECODIGO, VEITCODIGO, VECODIGO, PRCODIGO, VEMEMEDIDA1, VEMEMEDIDA2, "
                     "VEMEMEDIDA3, NUMERO_PEDIDO, COD) values (1, :S, :N, :P, 2, 1.5, 0, :N, :S)");
        q.ParamByName("S").SetAsInteger(a[2].toInt());
        q.ParamByName("N").SetAsString(a[0].toString());
        q.ParamByName("P").SetAsString(a[1].toString());
        q.ExecSQL();
        return QVariant();
    });
    NaColuna(f, "VEQUANTIDADEIMPRESSA");
    f.dbgdOrcamentoItensEditButtonClick();
    const auto chamadas = pacotes.CallsOf("Mor3Out70", "AbreVendaItemMedida");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args, (QVariantList{"00230", "P1", 1}));
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse) << "the item is saved";
    EXPECT_DOUBLE_EQ(DoItem("QUANTIDADE", "00230").toDouble(), 9);   // 3 x 2 x 1.5
    EXPECT_DOUBLE_EQ(DoItem("TOTAL_UNIT", "00230").toDouble(), 90);
    PedidoIntacto();
}

// ---------------------------------------------------------------- Ctrl+F
// The price band chosen for the quotation's item, then the payment-term table's surcharge (ACRESCIMO 10 %)
// on that value: 20.00 becomes 22.00 on the quotation item; the order's item keeps its value.
TEST_F(ServicosDoItem, FaixaDePrecoComAcrescimoDaTabela)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, ACRESCIMO, DESCONTO) values ('01', '30 DIAS', 10, 0)");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXUSUARIO) values (1, 'ATACADO', '')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, PDFAIXAVENDA, PDVALOR, PDCOMISSAO) values "
            "('P1', 1, 'P', 1, 'A1', 20, 2)");
    Revisao("00240", 1, "AUX2 = '0', TABELA_VENCIMENTO = '01'");
    Item("00240", 1, 1, "P1", 1, 10);
    TfmOrcamento& f = Abre("00240");
    PedidoDeMesmoNumero("00240");
    teste::Roteiro r;
    r.Depois([](QWidget* w) {
        auto* lista = static_cast<TfmPesquisa*>(w);
        lista->DataSet()->First();
        w->close();
    });
    ui::SendKey(f.findChild<QLineEdit*>("dbedEntregues"), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_TRUE(r.Inesperados().isEmpty()) << r.Inesperados().join(", ").toStdString();
    EXPECT_DOUBLE_EQ(I().FieldByName("VALOR").AsFloat(), 22);
    EXPECT_DOUBLE_EQ(I().FieldByName("VEITCOMISSAO").AsFloat(), 2);
    EXPECT_EQ(I().FieldByName("PXCODIGO").AsInteger(), 1);
    dmGlobal->SalvarAlteracoes(I());
    EXPECT_DOUBLE_EQ(DoItem("VALOR", "00240").toDouble(), 22);
    PedidoIntacto();
}

// Ctrl+F's band price 20.00, then the freight surcharge of the customer's city (UGFRETE "3": PORTO ALEGRE 5 %,
// 20 x 1.05 = 21.00) or of the redispatch route and carrier (UGFRETE "4": route 0001 with carrier 00030 10 %,
// 20 / 0.90 = 22.222 cut to 22.22); the price before the surcharge stays as the original.
TEST_F(ServicosDoItem, FaixaDePrecoComOFreteDaCidadeOuDaRota)
{
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXUSUARIO) values (1, 'ATACADO', '')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, PDFAIXAVENDA, PDVALOR, PDCOMISSAO) values "
            "('P1', 1, 'P', 1, 'A1', 20, 2)");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00030', 'Transportes', 'T')");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, RCFRETEPERC) values ('0001', 'PORTO ALEGRE', 'RS', 5)");
    Executa("insert into AUGC16RT (RTCODIGO, FOCODIGO, RCCODIGO, RTVALOR) values (1, '00030', '0001', 10)");
    Revisao("00245", 1, "AUX2 = '0', RCCODIGOREDESPACHO = '0001', CODIG_TRANSPORTADORA = '00030'");
    Item("00245", 1, 1, "P1", 1, 10);
    TfmOrcamento& f = Abre("00245");
    struct Caso {
        const char* frete;
        double valor;
    };
    for (const Caso& c : {Caso{"3", 21.00}, Caso{"4", 22.22}}) {
        Empresa(QString("UGFRETE = '%1'").arg(c.frete));
        teste::Roteiro r;
        r.Depois([](QWidget* w) {
            static_cast<TfmPesquisa*>(w)->DataSet()->First();
            w->close();
        });
        ui::SendKey(f.findChild<QLineEdit*>("dbedEntregues"), Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(r.Pendentes(), 0) << c.frete;
        EXPECT_DOUBLE_EQ(I().FieldByName("VALOR").AsFloat(), c.valor) << c.frete;
        EXPECT_DOUBLE_EQ(I().FieldByName("VEITVALORORIGINAL").AsFloat(), 20) << c.frete;
    }
}

// ---------------------------------------------------------------- warranty document
// The warranty button: the entry-document search for the item's product, the chosen entry item written into
// the quotation item's six warranty columns, the item left in edit.
TEST_F(ServicosDoItem, DocumentoDeGarantiaNoProprioItem)
{
    Empresa("UGFILTRAFILIAL = 'N', UGRECUPERAPESQ = 'S', UGCONTAREGISTROPESQ = 'N', UGCREATORPESQUISA = 'N'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (5, '5', 'COMPRA', '1102')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'F', 'FORNECEDOR SETE')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values "
            "(10, '01', '01', '00007', 5, current_date)");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DESCONTOPRODUTO, DATA) values "
            "(10, '01', '01', '00007', 5, 3, 'P1', 10, 2, 20, 0, current_date)");
    Revisao("00250", 1, "AUX2 = '0'");
    Item("00250", 1, 1, "P1", 1, 10);
    TfmOrcamento& f = Abre("00250");
    PedidoDeMesmoNumero("00250");
    teste::Roteiro r;
    QString produto;
    r.Depois([&produto](QWidget* w) {
        auto* j = dynamic_cast<TfmPesquisaDocumentosEntrada*>(w);
        ASSERT_NE(j, nullptr);
        produto = j->findChild<QLineEdit*>("edProduto")->text();
        j->bbOkClick();
        ASSERT_TRUE(j->quAux.Active());
        ASSERT_TRUE(j->quAux.Locate("DOCUMENTO", 10));
        j->GradeItens().OnDblClick();
    });
    NaColuna(f, "VEITGARANTIADOCUMENTO");
    f.dbgdOrcamentoItensEditButtonClick();
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(produto, "P1");
    EXPECT_EQ(I().State(), db::DataSetState::dsEdit);
    QStringList garantia;
    for (const char* c : {"VEITGARANTIADOCUMENTO", "VEITGARANTIASERIE", "VEITGARANTIALOCAL", "VEITGARANTIAOFCODIGO",
                          "VEITGARANTIAFOCODIGO", "VEITGARANTIASEQUENCIA"})
        garantia << I().FieldByName(c).AsString();
    EXPECT_EQ(garantia, (QStringList{"000010", "01", "01", "5", "00007", "3"}));
    dmGlobal->SalvarAlteracoes(I());
    EXPECT_EQ(DoItem("VEITGARANTIADOCUMENTO", "00250").toString(), "000010");
    PedidoIntacto();
}

// ---------------------------------------------------------------- the stock update's serial check
// Under UGNSPORUNIDADE "F" the stock update checks the serial numbers of the quotation's own items: the serial
// list of the quotation's P1 is offered (already complete, confirmed), the document is written and the serial
// carried over to it; the sales order of the same number stays loaded and untouched.
TEST_F(ServicosDoItem, EstoqueConfereOsNumerosDeSerieDoOrcamento)
{
    Empresa("UGNSPORUNIDADE = 'F', UGNSESPECIFICO = '', PRDESABILITAVALIDACAONS = ''");
    Executa("update ACEC1101 set PRGERANS = 'O' where CODIGO in ('P1', 'P2')");
    Revisao("00260", 1, "AUX2 = '0', TABELA_VENCIMENTO = ''");
    Item("00260", 1, 1, "P1", 1, 10);
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, VEITSEQUENCIA, NSMOVIMENTO, NSSTATUS, "
            "NSQUANTIDADE) values (gen_id(GEN_NSCODIGO, 1), 'SERIE-1', 'P1', '00260', 1, 'N', 'D', 1)");
    Abre("00260");
    PedidoDeMesmoNumero("00260");
    tela->Clear();
    tela->AnswerQuestion("Sim", QString::fromUtf8("já conferido"));
    bool feito = false;
    ui::Guard([&] { feito = orcamento::Estoque("00260", OpcoesEstoque{}); });
    EXPECT_TRUE(feito) << tela->LastMessage().toStdString();
    EXPECT_EQ(tela->Pending(), 0) << "the quotation item's serial list was offered";
    bool perguntouP1 = false;
    for (const ui::Shown& s : tela->History())
        if (s.text.contains(QString::fromUtf8("já conferido")))
            perguntouP1 = s.text.contains("P1") && !s.text.contains("P2");
    EXPECT_TRUE(perguntouP1);
    EXPECT_EQ(Conta("ACEM14IT", "where CODIGOPRODUTO = 'P1'"), 1);
    EXPECT_EQ(Conta("AUGC50NS", "where NSNUMERO = 'SERIE-1' and MEDOCUMENTO is not null"), 1);
    PedidoIntacto();
}

// ---------------------------------------------------------------- the search's balances
// Under PVPARCIALUNICO "S" and PVCOLORIRPROMOCAO "I" each header row shows the open quantity of its quotation
// number over every revision and the count of its production lines whose items are not delivered; both are
// read again by the next search, and the production count paints the row.
TEST_F(ServicosDoItem, PesquisaMostraSaldoEProducaoDoNumero)
{
    Empresa("PVPARCIALUNICO = 'S', PVCOLORIRPROMOCAO = 'I'");
    Revisao("00310", 1);
    Item("00310", 1, 1, "P1", 5, 10, "VEITENTREGATOTAL = 5, VEITENTREGAQUANTIDADE = 2");
    Revisao("00310", 2);
    Item("00310", 2, 1, "P1", 4, 10, "VEITENTREGATOTAL = 4, VEITENTREGAQUANTIDADE = 4");
    Revisao("00320", 1);
    Item("00320", 1, 1, "P2", 1, 5, "VEITENTREGATOTAL = 1, VEITENTREGAQUANTIDADE = 0, VEITENTREGA = 'E'");
    Executa("insert into AGPC10OP (OPCODIGO, VECODIGO) values (1, '00310')");
    Executa("insert into AGPC10OP (OPCODIGO, VECODIGO) values (2, '00320')");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITVECODIGO) values "
            "(1, 1, 'P1', 1, '00310')");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITVECODIGO) values "
            "(2, 1, 'P2', 1, '00320')");
    TfmPesquisaOrcamento p;
    CriterioPesquisaOrcamento c;
    c.texto = "003";
    p.DefineCriterio(c);
    auto linhas = [&p] {
        QStringList r;
        db::Query& q = p.Consulta();
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("NUMERO_PEDIDO").AsString() + "/" + q.FieldByName("NUMERO_REVISAO").AsString() + ":" +
                     QString::number(q.FieldByName("veSaldo").AsFloat()) + "/" +
                     QString::number(q.FieldByName("SaldoProduzir").AsInteger());
        return r;
    };
    p.bbOKClick();
    // the production line joins the item of its sequence in each revision (only "not 0" paints)
    EXPECT_EQ(linhas(), (QStringList{"00320/1:1/0", "00310/1:3/2", "00310/2:3/2"}));
    ASSERT_TRUE(p.Consulta().Locate("NUMERO_PEDIDO", "00310"));
    ui::CellStyle estilo;
    p.Grade().OnCellColor(0, p.Grade().Columns(0), estilo);
    EXPECT_EQ(estilo.Background, QColor(0, 191, 139));
    ASSERT_TRUE(p.Consulta().Locate("NUMERO_PEDIDO", "00320"));
    estilo = {};
    p.Grade().OnCellColor(0, p.Grade().Columns(0), estilo);
    EXPECT_EQ(estilo.Background, QColor(226, 226, 226));

    // delivered meanwhile: the next search reads the numbers again
    Executa("update AVEC85ORIT set VEITENTREGAQUANTIDADE = VEITENTREGATOTAL");
    Executa("update AVEC85ORIT set VEITENTREGA = 'E' where NUMERO_PEDIDO = '00310'");
    p.bbOKClick();
    EXPECT_EQ(linhas(), (QStringList{"00320/1:0/0", "00310/1:0/0", "00310/2:0/0"}));
}

} // namespace
