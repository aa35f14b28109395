// A document item typed on a new database: what choosing a product fills in (prices by the header, location,
// quantity by the document, the payment term, the bar code, the fiscal rules, the operation by product and
// state, the multi-location entry), how discount value, discount and total follow one another, the stock an
// exit needs, the key columns and the edit lock, the measure total, and the revision of every item.
#include "BancoRegistrosFiscais.h"
#include "core/uDataModProdutos.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Form.h"
#include "support/RegrasFiscais.h"
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Fixture for typing one item into document 123. A test changes rows and company settings by SQL,
// calls Documento to write and load the header, types a product through Digita and reads quMovItem
// back, while tela supplies the answers and records the messages. Settings go in before Documento,
// so that load and typing both run under them.
class ItemRegras : public BancoRegistrosFiscais {
protected:
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        for (const QString& c : test::ComandosRegrasFiscais())
            Executa(c);
        // The three prices differ, so an expected 100, 80 or 60 tells which column was used. The
        // product's own location L02 belongs to branch 02 and the document to branch 01, so an
        // item showing L01 took the branch's location.
        Executa("update ACEC1101 set PCO_VENDA = 100, PCO_VDA_ANTERIOR = 80, PCO_CUSTO = 60, ESTOQUE = 5,"
                " LOCALIZACAO = 'L02', UNIDADE_MEDIDA = 'UN' where CODIGO = 'P1'");
        Executa("insert into ACEC1401 (CODIGO, LEFILIAL) values ('L01', '01')");
        Executa("insert into ACEC1401 (CODIGO, LEFILIAL) values ('L02', '02')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, DESCONTO, ACRESCIMO) values ('01', '30 DIAS', 10, 10)");
        Operacao(300, "5");
        // Baseline that tests override where they need to: stock may go negative, a repeated
        // product raises no question and the payment term leaves the price alone.
        Empresa("ESTADO = 'SP', UGCRT = '3', LOCALESTOQUE = 'S', PRODUTOREPETIDO = 'N', PVDESCACRESCTV = 'N',"
                " I_CC = '0', ACEITA_NEGATIVO = 'S', NFBLOQUEARUFOPERACAO = null");
    }
    void TearDown() override
    {
        // Window and sibling registrations go before the base is torn down, so neither reaches the
        // next test.
        janela.reset();
        siblings::UnregisterAll();
        BancoRegistrosFiscais::TearDown();
    }
    // Document 123 of customer C1 (an exit of operation 100 unless told), loaded with its items.
    void Documento(int operacao = 100, const QString& entradaSaida = "S", const QString& serie = "01",
                   const QString& extra = {})
    {
        // Lets a loop call this again with the same number. The items in ACEM14IT are left alone,
        // so a test that needs an empty document has to delete them itself.
        Executa("delete from ACEM1401");
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MECHAVE,"
                        " MECALCULOAUTOMATICO, HORA_SAIDA, ENTRADA_SAIDA, TAB_VENC, ORDEM_COMPRA, ORCTCODIGO) values"
                        " (123, '%1', '01', 'C1', %2, current_date, 77, 'S', '10:00', '%3', '01', 0, 0)")
                    .arg(serie)
                    .arg(operacao)
                    .arg(entradaSaida));
        // There is no where clause: this relies on the delete above having left 123 as the one
        // header.
        if (!extra.isEmpty())
            Executa("update ACEM1401 set " + extra);
        Recarrega();
    }
    // Loads the header and then its items after SQL has changed them. Operation and series are
    // read back from the stored header because a test may have changed them there; customer C1 and
    // branch 01 are fixed.
    void Recarrega()
    {
        const QVariantMap m = Fiscal().Ler("select OPERACAO_DOC, SERIE_DOC from ACEM1401 where DOCUMENTO = 123");
        const QString op = m.value("OPERACAO_DOC").toString(), serie = m.value("SERIE_DOC").toString();
        Fiscal().CarregarDocumento("123", "C1", serie, op, "01");
        Fiscal().CarregaDocumentoItem("123", "C1", serie, op, "01", false);
    }
    // A new item with the text typed into its product.
    void Digita(const QString& texto)
    {
        I().Append();
        // SetText goes the way of typed text, so a refused product raises EAbort out of Digita and
        // the caller has to expect it.
        C("CODIGOPRODUTO").SetText(texto);
    }
    // A stored item of the document (quantity, unit value), for the rules of an edited row.
    void ItemGravado(double quantidade, double unitario = 10)
    {
        // Written by SQL, so the total is worked out here: 3 at 10 gives 30. Sequence 1 and
        // operation 100 are fixed, so it serves for one stored item under a header of operation
        // 100.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                        " QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DATA) values (123, '01', 'C1', 100,"
                        " '01', 1, 'P1', %1, %2, %3, current_date)")
                    .arg(quantidade)
                    .arg(unitario)
                    .arg(quantidade * unitario));
        Recarrega();
    }
    void Janela(const QString& nome)
    {
        janela = std::make_unique<ui::Form>(nome);
        janela->show();
        QApplication::setActiveWindow(janela.get());
    }
    db::Query& I() { return Fiscal().quMovItem; }
    db::Query& M() { return Fiscal().quMov; }
    db::Field& C(const char* c) { return I().FieldByName(c); }
    double N(const char* c) { return I().FieldByName(c).AsFloat(); }
    QString T(const char* c) { return I().FieldByName(c).AsString(); }
    std::unique_ptr<ui::Form> janela;
};

TEST_F(ItemRegras, ProdutoPreencheOItem)
{
    Documento();
    Digita("p1");
    EXPECT_EQ(T("CODIGOPRODUTO"), "P1");
    // An exit starts at 0, leaving the quantity to be typed; an entry starts at 1.
    EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), 0);
    EXPECT_DOUBLE_EQ(N("VALOR_UNITARIOPRODUTO"), 100);
    EXPECT_DOUBLE_EQ(N("PCO_CUSTO"), 60);
    EXPECT_DOUBLE_EQ(N("PCO_VENDA"), 100);
    EXPECT_EQ(T("LECODIGO"), "L01");
    EXPECT_EQ(T("DESCRICAOPRODUTO"), "PRODUTO P1");
    EXPECT_EQ(T("UNIDADE_MEDIDA"), "UN");
    EXPECT_EQ(T("NUMERO_CF"), "84713012");
    EXPECT_DOUBLE_EQ(N("POSICAOESTOQUE"), 5);

    // an emptied code changes nothing else
    QVariantList antes;
    for (int i = 0; i < I().FieldCount(); ++i)
        antes << I().Fields(i).Value();
    C("CODIGOPRODUTO").SetText("");
    for (int i = 0; i < I().FieldCount(); ++i)
        if (I().Fields(i).FieldName != "CODIGOPRODUTO") {
            EXPECT_EQ(I().Fields(i).Value(), antes[i]) << I().Fields(i).FieldName.toStdString();
        }
}

TEST_F(ItemRegras, QuantidadeEPrecoPeloDocumento)
{
    struct Caso {
        const char* nome;
        int operacao;
        const char* es;
        const char* serie;
        const char* extra;
        double quantidade, unitario;
        const char* local;
    };
    // The rows depart from the plain exit one choice at a time. An entry takes quantity 1 and the
    // cost 60; series AC takes the stock 5 as quantity and leaves the location empty; ORDEM_COMPRA
    // 1 takes the previous price 80, while 2 keeps the sale price 100.
    const std::vector<Caso> casos{
        {"saída", 100, "S", "01", "", 0, 100, "L01"},
        {"entrada pelo custo", 300, "E", "01", "", 1, 60, "L01"},
        {"contagem: o estoque, sem local da filial", 100, "S", "AC", "", 5, 100, ""},
        {"preço anterior", 100, "S", "01", "ORDEM_COMPRA = 1", 0, 80, "L01"},
        {"ordem 2", 100, "S", "01", "ORDEM_COMPRA = 2", 0, 100, "L01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Documento(c.operacao, c.es, c.serie, c.extra);
        Digita("P1");
        EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), c.quantidade);
        EXPECT_DOUBLE_EQ(N("VALOR_UNITARIOPRODUTO"), c.unitario);
        EXPECT_EQ(T("LECODIGO"), c.local);
        // Drops the unsaved insert, so the next case loads its document without a pending row.
        I().Cancel();
    }
}

// The term holds a discount of 10 and an increase of 10, applied one on the other: 100 less 10 %
// is 90, plus 10 % is 99. Setting them off against each other would give 100 and fail.
TEST_F(ItemRegras, DescontoEAcrescimoDaCondicaoDePagamento)
{
    Empresa("PVDESCACRESCTV = 'S'");
    Documento();
    Digita("P1");
    EXPECT_NEAR(N("VALOR_UNITARIOPRODUTO"), 99, 1e-9);
}

// The bar code row carries 6 units of P1, so the item gets the product's own code in place of the
// typed one, and quantity 6 where a plain exit starts at 0.
TEST_F(ItemRegras, CodigoDeBarrasComQuantidade)
{
    Empresa("PRMULTCODBARRAS = 'S', I_ITENS_NF = '1'");
    Executa("insert into ACEC11CBQ (CBQCODIGO, PRCODIGO, CBQEAN, CBQQUANTIDADE) values (1, 'P1', '7890000000017', 6)");
    Documento();
    Digita("7890000000017");
    EXPECT_EQ(T("CODIGOPRODUTO"), "P1");
    EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), 6);
}

// P9 has no row and P3 is stored with PRATIVO 'N'. Both raise EAbort after the message, and the
// field must still hold P1, the last accepted code.
TEST_F(ItemRegras, ProdutoRecusadoDeixaOAnterior)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRATIVO) values ('P3', 'INATIVO', 'N')");
    Documento();
    Digita("P1");
    struct {
        const char* digitado;
        const char* aviso;
    } casos[] = {{"P9", "Produto não cadastrado"}, {"P3", "Produto está inativo."}};
    for (const auto& c : casos) {
        tela->Clear();
        EXPECT_THROW(C("CODIGOPRODUTO").SetText(c.digitado), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.aviso));
        EXPECT_EQ(T("CODIGOPRODUTO"), "P1");
    }
}

// Percentage and value of the discount drive each other through the gross, quantity times unit
// value. A typed value becomes a percentage when neither it nor the gross is zero; otherwise the
// earlier percentage stays.
TEST_F(ItemRegras, DescontoValorPercentualETotal)
{
    struct Caso {
        const char* nome;
        double quantidade, unitario, descontoValor;
        double percentual, total;   // expected
    };
    // With 2 at 50 the gross is 100: a value of 10 gives 10 % and a total of 90, and a value of 0
    // leaves 4 % and 96. With quantity or unit value 0 there is no gross to divide by, so 4 %
    // stays and the total is 0.
    const std::vector<Caso> casos{
        {"valor vira percentual", 2, 50, 10, 10, 90},
        {"valor zero nada muda", 2, 50, 0, 4, 96},
        {"sem quantidade nada muda", 0, 50, 10, 4, 0},
        {"sem valor unitário nada muda", 2, 0, 10, 4, 0},
    };
    Documento();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Digita("P1");
        // Quantity and unit value come first because the percentage needs a gross to act on: 4 %
        // of 100 gives a value of 4.
        C("QUNATIDADEPRODUTO").SetAsFloat(c.quantidade);
        C("VALOR_UNITARIOPRODUTO").SetAsFloat(c.unitario);
        C("DESCONTOPRODUTO").SetAsFloat(4);   // the value follows the percentage: gross less total
        EXPECT_NEAR(N("MEITVALORDESCONTO"), c.quantidade * c.unitario * 0.04, 1e-9);
        C("MEITVALORDESCONTO").SetAsFloat(c.descontoValor);
        EXPECT_NEAR(N("DESCONTOPRODUTO"), c.percentual, 1e-9);
        EXPECT_NEAR(N("VALOR_TOTAL_UNIT"), c.total, 1e-9);
        EXPECT_TRUE(std::isfinite(N("DESCONTOPRODUTO")) && std::isfinite(N("VALOR_TOTAL_UNIT")));
        EXPECT_DOUBLE_EQ(N("MEITVALORDESCONTO"), c.descontoValor);
        I().Cancel();
    }
}

// S1 differs from P1 by COM_FAB_S_FS '7', which sends the gross 2 x 50 = 100 to the service column
// and leaves the item's column at 0.
TEST_F(ItemRegras, ValorBrutoDoServicoEOpcaoManual)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, PCO_VENDA) values ('S1', 'SERVICO', '7', 50)");
    Documento();
    Digita("S1");
    C("QUNATIDADEPRODUTO").SetAsFloat(2);
    EXPECT_DOUBLE_EQ(N("MEITVALORBRUTOSERVICO"), 100);
    EXPECT_DOUBLE_EQ(N("MEITVALORBRUTOITEM"), 0);
    I().Cancel();
    Digita("P1");
    C("QUNATIDADEPRODUTO").SetAsFloat(2);
    C("VALOR_UNITARIOPRODUTO").SetAsFloat(50);
    C("DESCONTOPRODUTO").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(N("MEITVALORUNITARIOCOMDESCONTO"), 45);
    C("MEITOPCAOMANUAL").SetAsString("I");
    C("VALOR_UNITARIOPRODUTO").SetAsFloat(50);   // its rule treats the gross values again
    EXPECT_DOUBLE_EQ(N("MEITVALORBRUTOITEM"), 90);
    EXPECT_DOUBLE_EQ(N("MEITVALORDESCONTO"), 0);
}

TEST_F(ItemRegras, QuantidadeImpressaPorVolume)
{
    Empresa("NFDIVIDEVOLUME = 'S'");
    Executa("update ACEC1101 set NO_VOLUMES = 12 where CODIGO = 'P1'");
    Documento(300, "E");
    Digita("P1");
    // The item's quantity is the printed one divided by the product's NO_VOLUMES: 24 / 12 = 2.
    C("MEITQUANTIDADEIMPRESSA").SetAsFloat(24);
    EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), 2);
}

TEST_F(ItemRegras, ProdutoRepetidoSoNaSaida)
{
    Empresa("PRODUTOREPETIDO = 'T'");
    Documento();
    ItemGravado(1);
    // the sales rule asks; "Não" drops the typed item
    tela->AnswerQuestion("Não", "Produto já inserido!");
    EXPECT_THROW(Digita("P1"), db::EAbort);
    // Nothing pending means the question was really asked and used up the answer.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse);
    // Item and header change operation together, because the reload looks for items under the
    // header's operation.
    Executa("update ACEM14IT set COD_OP = 300");
    Executa("update ACEM1401 set OPERACAO_DOC = 300, ENTRADA_SAIDA = 'E'");
    Recarrega();
    tela->Clear();
    Digita("P1");
    EXPECT_TRUE(tela->History().isEmpty());
}

// One attempt to set a quantity. aceita is the company setting, while aceita_quantidade is the
// expected outcome.
struct CasoEstoque {
    const char* nome;
    const char* aceita;       // ACEITA_NEGATIVO
    double estoque;
    double gravada;           // a stored item's quantity (0: a new item)
    double nova;
    bool aceita_quantidade;
    const char* senha;        // typed at the release ("" none asked)
};

// A new item may use up to the stock; a stored one may use the stock plus its own quantity. Stock
// 5 with 3 stored allows 8 and refuses 9; stock -2 with 3 stored allows 1 and refuses 2. Setting N
// refuses the excess outright, while C lets a password release it.
TEST_F(ItemRegras, EstoqueSuficienteParaSaida)
{
    Executa(QString("update EA set SENHAMORREL = '%1'").arg(os::HashPassword("segredo", 1000)));
    const QString aviso = "Quantidade requerida não possui estoque suficiente. Saldo em estoque: ";
    const std::vector<CasoEstoque> casos{
        {"novo acima", "N", 5, 0, 6, false, ""},
        {"novo até o estoque", "N", 5, 0, 5, true, ""},
        {"gravado até estoque mais gravado", "N", 5, 3, 8, true, ""},
        {"gravado acima", "N", 5, 3, 9, false, ""},
        {"estoque negativo dentro", "N", -2, 3, 1, true, ""},
        {"estoque negativo acima", "N", -2, 3, 2, false, ""},
        {"liberado pela senha", "C", 5, 3, 9, true, "segredo"},
        {"senha errada zera", "C", 5, 3, 9, false, "errada"},
    };
    for (const CasoEstoque& c : casos) {
        SCOPED_TRACE(c.nome);
        Empresa(QString("ACEITA_NEGATIVO = '%1'").arg(c.aceita));
        Executa(QString("update ACEC1101 set ESTOQUE = %1 where CODIGO = 'P1'").arg(c.estoque));
        // Documento does not remove items, and a leftover one would clash with the next stored
        // item, which also has sequence 1.
        Executa("delete from ACEM14IT");
        Documento();
        if (c.gravada > 0) {
            ItemGravado(c.gravada);
            I().Edit();
        } else {
            Digita("P1");
        }
        tela->Clear();
        if (*c.senha)
            tela->AnswerPassword(c.senha);
        const double antes = N("QUNATIDADEPRODUTO");
        if (c.aceita_quantidade) {
            C("QUNATIDADEPRODUTO").SetText(QString::number(c.nova));
            EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), c.nova);
        } else {
            EXPECT_THROW(C("QUNATIDADEPRODUTO").SetText(QString::number(c.nova)), db::EAbort);
            // The message quotes the bare stock with two decimals and a comma, 5,00 or -2,00,
            // without the stored quantity that the limit adds.
            const QString saldo = aviso + QString::number(c.estoque, 'f', 2).replace('.', ',');
            // A wrong password costs more than a plain refusal: a second message follows and the
            // quantity drops to 0 instead of keeping its old value.
            if (*c.senha) {
                EXPECT_EQ(tela->MessageTexts(), (QStringList{saldo, "Senha inválida."}));
                EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), 0);
            } else {
                EXPECT_EQ(tela->MessageTexts(), QStringList{saldo});
                EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), antes);
            }
        }
        EXPECT_EQ(tela->Pending(), 0);
        I().Cancel();
    }
    tela->Clear();
    // The item stored by the last case is still in the document; PRODUTOREPETIDO 'N' lets P1 be
    // typed beside it without a question.
    Documento();
    Digita("P1");
    EXPECT_THROW(C("QUNATIDADEPRODUTO").SetText("abc"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Quantidade Inválida");
    EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), 0);
}

// Two sources for the item's operation under the same header operation 100. With R the fiscal rule
// gives 101 and fills MGCODIGO; with P the table by product and state gives 106. The results
// differ, so each shows which source was used.
TEST_F(ItemRegras, OperacaoPelaRegraFiscalOuPeloProdutoEEstado)
{
    Executa("update AFVC0901 set OFREGRAFISCAL = 'S' where COD_OP = 100");
    Empresa("NFBLOQUEARUFOPERACAO = 'R'");
    Documento();
    Digita("P1");
    EXPECT_EQ(T("MEITCFOP"), "101");
    EXPECT_EQ(T("MGCODIGO"), "007");
    I().Cancel();

    Empresa("NFBLOQUEARUFOPERACAO = 'P'");
    // This row names no customer, so it has to be found by product, state and movement.
    Executa("insert into AFVC09OU (OUCODIGO, OUID, OUMOVIMENTO, PRCODIGO, OUUF, CLCODIGO, OFCODIGO) values"
            " (10, 'P', 'S', 'P1', 'RJ', null, '106')");
    Documento();
    Digita("P1");
    EXPECT_EQ(T("MEITCFOP"), "106");
}

TEST_F(ItemRegras, EntradaEmVariosLocaisPeloFaturamento)
{
    Empresa("NFTRANSFERENCIA = 'E'");
    Documento(300, "E");
    Janela("fmEntrada");
    siblings::Recorder gravador;
    tela->AnswerQuestion("Sim", "Desejar efetuar Entrada do Produto: P1 em múltiplos Locais?");
    Digita("P1");
    ASSERT_EQ(gravador.CallsOf("Mor3Fat70", "SelecionaMultiplosLocaisEstoque").size(), 1);
    const QVariantList a = gravador.CallsOf("Mor3Fat70", "SelecionaMultiplosLocaisEstoque").first().args;
    ASSERT_EQ(a.size(), 11);
    EXPECT_EQ(a.mid(0, 6), (QVariantList{"P1", "123", "01", "300", "C1", "01"}));
    EXPECT_DOUBLE_EQ(a[6].toDouble(), 100);
    EXPECT_DOUBLE_EQ(a[7].toDouble(), 60);
    EXPECT_DOUBLE_EQ(a[8].toDouble(), 60);
    // The package is handed the item query itself by address, so it can work on the very insert
    // being typed.
    EXPECT_EQ(a[10].value<void*>(), static_cast<void*>(&I()));
    // the package not installed: the typed item stays
    EXPECT_EQ(I().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(T("CODIGOPRODUTO"), "P1");
    I().Cancel();

    // the package stored an item per location: the document's items come back and a new one waits
    gravador.Answer("Mor3Fat70", "SelecionaMultiplosLocaisEstoque", [this](QVariantList&) {
        // Writes its row past the open query, so the row shows up later only if the rule reloads
        // the items.
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                " QUNATIDADEPRODUTO, LECODIGO) values (123, '01', 'C1', 300, '01', 1, 'P1', 2, 'L01')");
        // True tells the rule that the locations were stored: it gives up the typed item, reloads
        // and appends an empty one.
        return QVariant(true);
    });
    tela->AnswerQuestion("Sim");
    Digita("P1");
    EXPECT_EQ(I().State(), db::DataSetState::dsInsert);
    EXPECT_TRUE(T("CODIGOPRODUTO").isEmpty());
    EXPECT_EQ(I().RecordCount(), 2);   // the stored item and the new one
}

// The product can also be reached by its other code, in upper or lower case. SetAsString is enough
// here, as the column's rule runs on assignment and not just on typed text.
TEST_F(ItemRegras, CodigosQueLevamAoProduto)
{
    Executa("update ACEC1101 set OUTRO_CODIGO = 'ABC' where CODIGO = 'P1'");
    Documento();
    I().Append();
    C("OUTRO_CODIGO").SetAsString("abc");
    EXPECT_EQ(T("CODIGOPRODUTO"), "P1");
    tela->Clear();
    EXPECT_THROW(C("LECODIGO").SetAsString("ZZZ"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Local inválido");
}

// An item belongs to its header through these five columns, so a value unlike the header's is
// refused and the old one stays. The operation message also quotes both values.
TEST_F(ItemRegras, ChavesDoItemSaoAsDoCabecalho)
{
    Documento();
    ItemGravado(1);
    I().Edit();
    struct {
        const char* coluna;
        const char* valor;
        const char* aviso;
    } casos[] = {
        {"COD_OP", "200", "Você não pode mudar a chave de referência do item com o cabeçalho (Operação)\rCab:100\rItem:200"},
        {"SERIE", "02", "Você não pode mudar a chave de referência do item com o cabeçalho (Série)"},
        {"COD_CLI", "C2", "Você não pode mudar a chave de referência do item com o cabeçalho (Cliente)"},
        {"DOCUMENTO", "124", "Você não pode mudar a chave de referência do item com o cabeçalho (Documento)"},
        {"MELOCAL", "02", "Você não pode mudar a chave de referência do item com o cabeçalho (Local)"},
    };
    for (const auto& c : casos) {
        tela->Clear();
        const QString antes = T(c.coluna);
        EXPECT_THROW(C(c.coluna).SetAsString(c.valor), db::EAbort) << c.coluna;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.aviso));
        EXPECT_EQ(T(c.coluna), antes);
    }
    C("COD_OP").SetAsString("100");   // the header's own value is accepted
}

// The lock acts on Edit itself, before a column can change. The login name is put back afterwards,
// so the second Edit differs from the first by the user alone.
TEST_F(ItemRegras, NotaEmitidaSoOAdministradorAltera)
{
    Empresa("NFIMPEDIRALTERACAO = 'S'");
    Documento();
    ItemGravado(1);
    const QString usuario = IbUserName;
    IbUserName = "MARIA";
    EXPECT_THROW(I().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Apenas Usuário Administrador pode alterar Nota Fiscal.");
    IbUserName = usuario;
    I().Edit();
    EXPECT_EQ(I().State(), db::DataSetState::dsEdit);
}

TEST_F(ItemRegras, QuantidadeDasMedidasDoItem)
{
    // Adds one measure to item 1, numbered one above the highest stored; coalesce makes that 1 on
    // an empty table.
    auto medida = [this](double total) {
        Executa(QString("insert into ACEM14MEME (MEMECODIGO, MEITDOCUMENTO, MEITSEQUENCIA, MEITLOCAL, MEITSERIE,"
                        " MEITOPCODIGO, MEITCLCODIGO, MEITPRCODIGO, MEMEMEDIDATOTAL) values"
                        " ((select coalesce(max(MEMECODIGO), 0) + 1 from ACEM14MEME), '123', 1, '01', '01', '100',"
                        " 'C1', 'P1', %1)")
                    .arg(total));
    };
    // The sum of the item's measures, 2.5 + 1.5 = 4, serves as a factor: 3 printed give 12.
    // Without measures it is therefore 1 and not 0, which would wipe out the quantity; a negative
    // sum also gives 1.
    auto total = [this] { return Fiscal().RetornaQuantidadeMedidaNotaItem("123", "100", "C1", "01", "01", "P1", 1); };
    EXPECT_DOUBLE_EQ(total(), 1);
    medida(2.5);
    medida(1.5);
    EXPECT_DOUBLE_EQ(total(), 4);
    // the sales part's measure check: the printed quantity times the measures
    Documento();
    ItemGravado(1);
    I().Edit();
    C("MEITQUANTIDADEIMPRESSA").SetAsFloat(3);
    ASSERT_TRUE(Fiscal().NFVerificaMedidaItem);
    Fiscal().NFVerificaMedidaItem(true);
    EXPECT_DOUBLE_EQ(N("QUNATIDADEPRODUTO"), 12);
    I().Cancel();
    Executa("delete from ACEM14MEME");
    medida(-1);
    EXPECT_DOUBLE_EQ(total(), 1);
}

// The stored total 99 disagrees with 2 at 10, so a revised row is known by its 20. Counting 3
// shows that the revision saves all the items, and RecNo 3 that it ends on the last.
TEST_F(ItemRegras, RevisaoRecalculaCadaItem)
{
    Documento();
    for (int s = 1; s <= 3; ++s)
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                        " QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DATA) values (123, '01', 'C1', 100,"
                        " '01', %1, 'P1', 2, 10, 99, current_date)")
                    .arg(s));
    Recarrega();
    Fiscal().NFRevisarItens();
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where VALOR_TOTAL_UNIT = 20").toInt(), 3);
    EXPECT_EQ(I().RecNo(), 3);
    // the sibling packages' entry does the same
    Executa("update ACEM14IT set VALOR_TOTAL_UNIT = 99");
    Recarrega();
    NFRevisarItens();
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where VALOR_TOTAL_UNIT = 20").toInt(), 3);
}

// The exit takes over the substitution of the product's last entry in proportion to quantity. That
// entry had 4 units and base 400, so 3 units give 300; value 40 gives 30 and FCP 8 gives 6. The
// rates 2 and 18 are copied as they stand.
TEST_F(ItemRegras, SubstituicaoDaUltimaEntradaNaSaida)
{
    Operacao(560, "1", "COD_TRIB = '60'");
    Operacao(520, "5", "COD_TRIB = '10', OFICMSSUBSTFE = 'N'");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, DATA,"
            " QUNATIDADEPRODUTO, MEITCFOP, MEITBASESUBST, MEITVALORSUBST, MEITBASEFCPST, MEITPERCFCPST, MEITVALORFCPST,"
            " MEITICMSSUBST) values (900, '01', 'F1', 300, '01', 1, 'P1', current_date - 1, 4, '520', 400, 40, 400, 2, 8,"
            " 18)");
    Documento(560);
    Digita("P1");
    // Without an operation of its own the item falls under the header's 560.
    C("MEITCFOP").Clear();
    C("QUNATIDADEPRODUTO").SetAsFloat(3);
    I().Post();
    const QString item = "select %1 from ACEM14IT where DOCUMENTO = 123";
    const std::vector<std::pair<const char*, double>> esperados{
        {"MEITBASESUBSTENT", 300}, {"MEITVALORSUBSTENT", 30}, {"MEITBASEFCPENT", 300},
        {"MEITPERCFCPSTENT", 2},   {"MEITVALORFCPSTENT", 6},  {"MEITPERCSTRET", 18}};
    for (const auto& [coluna, valor] : esperados)
        EXPECT_DOUBLE_EQ(Valor(item.arg(coluna)).toDouble(), valor) << coluna;
}

// The calculation table must end with the two items of entry 123 and nothing else. The item of 124
// has the same product, so selecting by product alone would count 3, and row 900 shows that an
// earlier calculation is cleared away.
TEST_F(ItemRegras, CustoDasEntradasDoDocumentoNaTabelaDeCalculo)
{
    Documento(300, "E");
    for (int s = 1; s <= 2; ++s)
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                        " QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DATA) values (123, '01', 'C1', 300,"
                        " '01', %1, 'P1', 1, 10, 10, current_date)")
                    .arg(s));
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
            " QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DATA) values (124, '01', 'C1', 300,"
            " '01', 1, 'P1', 1, 10, 10, current_date)");
    Executa("insert into ACEM14MCSP (SPCOD, MCUSUARIO, PRCODIGO, ITDOCUMENTO) values (900, 'SYSDBA', 'P1', '999')");
    dm->InsereSPACEM14MCSP("", "123", "01", "C1", "300", "01", 3, true, "");
    EXPECT_EQ(Valor("select count(*) from ACEM14MCSP").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from ACEM14MCSP where ITDOCUMENTO = '123' and ITSERIE = '01' and"
                    " ITCOD_OP = '300' and MCVALORCOMPRA = 10")
                  .toInt(),
              2);
}

} // namespace
