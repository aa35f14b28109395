// Purchase order services held against hand computations: the receipts taken from entry items.
#include "BancoRegrasProdutos.h"
#include "products/dmCompras.h"
#include "products/dmProdutos.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <tuple>

namespace conferencia_compras {

class ConfCompras : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Empresa("OCOPCAO = 'N', OCTOTALITEM = 'N'");
        for (const auto& [cod, tipo, baixa] : {std::tuple{5, "5", ""}, {10, "0", ""}, {11, "0", "N"}, {12, "5", "N"},
                                               {13, "1", ""}, {14, "D", "S"}})
            Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP, OFBAIXAROC) values (%1, '%2', %3)")
                        .arg(cod)
                        .arg(tipo, QString(baixa).isEmpty() ? QString("null") : QString("'%1'").arg(baixa)));
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'P1')");
        Executa("insert into ACOC8001 (NUMERO_PEDIDO) values (7)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXA) values (7, 1, 'P1', 10, 'S')");
    }
    void Entrada(int doc, int op, double qtd, double total, const QString& data, const QString& extra = {})
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, OCCODIGO, BAIXA) values (%1, '00001', %2, '01', 1, "
                        "'01', 'P1', '%3', %4, %5, 7, 'S')")
                    .arg(doc)
                    .arg(op)
                    .arg(data)
                    .arg(qtd)
                    .arg(total));
        if (!extra.isEmpty())
            Executa(QString("update ACEM14IT set %1 where DOCUMENTO = %2").arg(extra).arg(doc));
    }
    double Item(const QString& coluna) { return Valor("select " + coluna + " from ACOC80IT where NUMERO_PEDIDO = 7").toDouble(); }
};

TEST_F(ConfCompras, RecebidoDasEntradas)
{
    Entrada(101, 5, 4, 40, "2026-03-05");
    Entrada(102, 10, 1, 10, "2026-03-09");                   // entry without stock, OFBAIXAROC empty: counts
    Entrada(103, 11, 2, 20, "2026-03-10");                   // entry without stock, OFBAIXAROC "N"
    Entrada(104, 12, 3, 30, "2026-03-11");                   // OFBAIXAROC "N"
    Entrada(105, 13, 5, 50, "2026-03-12");                   // an exit
    Entrada(106, 5, 6, 60, "2026-03-13", "BAIXA = 'C'");     // cancelled
    Entrada(107, 14, 1, 12, "2026-03-08");                   // a return entry
    dmCompras()->AtualizaQuantidadeRecebidaOC("", "", "", "", "", "P1", 7);
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 6);
    EXPECT_DOUBLE_EQ(Item("OCITVALORTOTALRECEBIDO"), 62);
    EXPECT_EQ(Valor("select cast(DATA_RECEBIMENTO as date) from ACOC80IT where NUMERO_PEDIDO = 7").toDate(),
              QDate(2026, 3, 9));
    EXPECT_DOUBLE_EQ(Item("NO_DOCUMENTO_RECEBIDO"), 102);
    // neither a document nor a product and order: nothing changes
    Executa("update ACEM14IT set QUNATIDADEPRODUTO = 9 where DOCUMENTO = 101");
    dmCompras()->AtualizaQuantidadeRecebidaOC("", "", "", "", "", "", 0);
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 6);
    // through the document that references the order
    dmCompras()->AtualizaQuantidadeRecebidaOC("101", "01", "5", "00001", "01", "", 0);
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 11);
}

// ---------------------------------------------------------------- multiples
TEST_F(ConfCompras, QuantidadeMultiplaDoProduto)
{
    Executa("update ACEC1101 set PRMULTIPLACOMPRA = 6, PRMULTIPLAVENDA = 0.25 where CODIGO = 'P1'");
    auto& p = *dmProdutos();
    // purchases by 6: 13 -> 18, 12 stays, 0.5 -> 6
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, true, false, false), 18);
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 12, true, false, false), 12);
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 0.5, true, false, false), 6);
    // sales win when both are asked: by 0.25, 1.1 -> 1.25
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 1.1, true, true, false), 1.25);
    // no multiple: unchanged
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, false, false, false), 13);
    // asked: the multiple kept
    tela->AnswerQuestion("Múltipla", "Deseja manter a quantidade múltipla ou a quantidade digitada?");
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, true, false, true), 18);
    EXPECT_TRUE(tela->MessageTexts().join("|").contains(
        "Quantidade alterada devido a quantidade múltipla cadastrada do produto: 6"))
        << tela->MessageTexts().join("|").toStdString();
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace conferencia_compras

// ================================================================ order header rules
namespace conferencia_ordem {

class ConfOrdem : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Empresa("OCOPCAO = 'N', OCTOTALITEM = 'B', PRPROJECAO = 'N', OCCOTACAORESTRITA = 'N', OCNUMMAX = 0, "
                "NFVERESTADO = 'N', SENHAMORREL = '" + os::HashPassword("1234", 1000) + "'");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'FORNECEDOR UM', 'F')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'P1')");
    }
    TdmCompras& C() { return *dmCompras(); }
    db::DataSet& Nova()
    {
        C().CarregarCompras(0);
        C().quCompra.Append();
        C().quCompra.FieldByName("CODIGO_FORNECEDOR").SetAsString("00001");
        return C().quCompra;
    }
    QString Mensagens() const { return tela->MessageTexts().join("|"); }
};

TEST_F(ConfOrdem, NumeraAbaixoDoTetoDaFilial)
{
    struct Caso { int teto; QList<int> gravados; int esperado; };
    const Caso casos[] = {
        {0, {}, 1},                   // empty table: 1
        {0, {12, 600001}, 600002},    // plain: highest + 1
        {500000, {12, 600001}, 13},   // highest below 500000 is 12: 13
    };
    for (const Caso& c : casos) {
        C().quCompra.Close();
        Executa("delete from ACOC8001");
        for (int n : c.gravados)
            Executa(QString("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO) values (%1, '01')").arg(n));
        Empresa(QString("OCNUMMAX = %1").arg(c.teto));
        db::DataSet& q = Nova();
        q.Post();
        EXPECT_EQ(q.FieldByName("NUMERO_PEDIDO").AsInteger(), c.esperado) << c.teto;
        EXPECT_EQ(Valor(QString("select BAIXADO || '/' || OCAPROVADO || '/' || LOCAL_PEDIDO from ACOC8001 where "
                                "NUMERO_PEDIDO = %1").arg(c.esperado)).toString(),
                  "O/N/" + dm->quEmpresa.FieldByName("CODIGO").AsString());
    }
}

TEST_F(ConfOrdem, GravacaoRecusada)
{
    // no supplier
    C().CarregarCompras(0);
    C().quCompra.Append();
    EXPECT_THROW(C().quCompra.Post(), db::EAbort);
    EXPECT_TRUE(Mensagens().contains("Fornecedor inválido")) << Mensagens().toStdString();
    C().quCompra.Cancel();
    // delivery date required
    Empresa("PRPROJECAO = 'S'");
    Nova();
    EXPECT_THROW(C().quCompra.Post(), db::EAbort);
    EXPECT_TRUE(Mensagens().contains("Você deve informar a data de previsão de entrega.")) << Mensagens().toStdString();
    C().quCompra.Cancel();
    // an ordinary user may save a quotation but not an order
    Empresa("PRPROJECAO = 'N', OCCOTACAORESTRITA = 'S'");
    IbUserName = "COMUM";   // SYSDBA is a master user
    Nova();
    EXPECT_THROW(C().quCompra.Post(), db::EAbort);
    EXPECT_TRUE(Mensagens().contains("O sistema está configurado para impedir emissão de ordem de compras por usuários "
                                     "comuns, apenas cotações de preços. Operação Abortada!"));
    C().quCompra.Cancel();
    Nova().FieldByName("BAIXADO").SetAsString("C");
    C().quCompra.Post();
    IbUserName = "SYSDBA";
    EXPECT_EQ(Conta("ACOC8001"), 1);
}

TEST_F(ConfOrdem, AprovacaoPedeSenha)
{
    // wrong password: refused; cancelled: aborted; right: saved approved
    Nova().FieldByName("OCAPROVADO").SetAsString("S");
    tela->AnswerPassword("9999");
    EXPECT_ANY_THROW(C().quCompra.Post());
    EXPECT_TRUE(Mensagens().contains("Senha inválida.")) << Mensagens().toStdString();
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(C().quCompra.Post(), db::EAbort);
    EXPECT_EQ(Conta("ACOC8001"), 0);
    tela->AnswerPassword("1234");
    C().quCompra.Post();
    EXPECT_EQ(Conta("ACOC8001", "where OCAPROVADO = 'S'"), 1);
    // saving it again asks nothing; with the lock after approval it is refused
    C().quCompra.Edit();
    C().quCompra.FieldByName("OBSERVACAO").SetAsString("X");
    C().quCompra.Post();
    EXPECT_EQ(tela->Pending(), 0);
    Empresa("OCOPCAO = 'I'");
    C().quCompra.Edit();
    C().quCompra.FieldByName("OBSERVACAO").SetAsString("Y");
    EXPECT_THROW(C().quCompra.Post(), db::EAbort);
    EXPECT_TRUE(Mensagens().contains(
        "O sistema está configurado para não permitir alteração na ordem de compra após a mesma ter sido aprovada!"));
    C().quCompra.Cancel();
    EXPECT_EQ(Conta("ACOC8001", "where OBSERVACAO = 'X'"), 1);
    EXPECT_TRUE(tela->Failures().isEmpty()) << tela->Failures().join("|").toStdString();
}

TEST_F(ConfOrdem, TipoPassaAosItensEStatus)
{
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO, OCAPROVADO) values "
            "(45, '01', '00001', 'C', 'N')");
    for (int s : {1, 2})
        Executa(QString("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXADO, OCITBAIXA) "
                        "values (45, %1, 'P1', 2, 'C', 'S')").arg(s));
    C().CarregarCompras(45);
    // a quotation has no status
    EXPECT_EQ(C().quCompra.FieldByName("Status").AsString(), "");
    C().quCompra.Edit();
    C().quCompra.FieldByName("BAIXADO").SetAsString("O");
    C().quCompra.Post();
    EXPECT_EQ(Conta("ACOC80IT", "where NUMERO_PEDIDO = 45 and OCITBAIXADO = 'O'"), 2);
    // every item cancelled, nothing received
    C().CarregarCompras(45);
    EXPECT_EQ(C().quCompra.FieldByName("Status").AsString(), "Ordem de Compra Cancelada");
    EXPECT_EQ(C().iOCImpressaoCorrente, 45);
    // one live item, one of two received: partly delivered
    Executa("update ACOC80IT set OCITBAIXA = 'N', QUANTIDADE_RECEBIDA = 1 where SEQ = 1");
    C().CarregarCompras(45);
    EXPECT_EQ(C().quCompra.FieldByName("Status").AsString(), "Ordem de Compra Parcialmente Entregue");
}

TEST_F(ConfOrdem, ExclusaoComPrevisoesPergunta)
{
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO, OCAPROVADO) values "
            "(8, '01', '00001', 'O', 'N')");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE) values (8, 1, 'P1', 2)");
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, OCCODIGO) "
            "values ('00001', '1000008', 1, '1', '01', 8)");
    C().CarregarCompras(8);
    tela->AnswerQuestion("Não", "Existem contas a pagar (previsões) para essa Ordem de Compra");
    EXPECT_THROW(C().quCompra.Delete(), db::EAbort);
    EXPECT_EQ(Conta("ACOC8001") + Conta("ACOC80IT") + Conta("ACPC6001"), 3);
    tela->AnswerQuestion("Sim", "Existem contas a pagar (previsões) para essa Ordem de Compra");
    C().quCompra.Delete();
    EXPECT_EQ(Conta("ACOC8001") + Conta("ACOC80IT") + Conta("ACPC6001"), 0);
    const QString log = Auditoria().join("\n");
    EXPECT_TRUE(log.contains("Deletou Previsão de Contas à Pagar|O.C.:8|ACPC6001")) << log.toStdString();
    EXPECT_TRUE(log.contains("Deletou Ordem de Compra|Num./Data/Fornec./Valor")) << log.toStdString();
}

} // namespace conferencia_ordem

// ================================================================ order items, requests, quotations, relations
namespace conferencia_itens_compra {

class ConfItens : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Empresa("OCOPCAO = 'N', OCTOTALITEM = 'B', I_CC = '0', OCPRECOFORNECEDOR = 'N', OCIMPORTAOBSITEM = 'N', "
                "NFBLOQUEARUFOPERACAO = 'N', PRMULTIPLA = 'N', PRGRADE = 'N', NFDIVIDEVOLUME = 'N', "
                "OCVALORMAXIMO = 0, LOCALESTOQUE = 'N', UGCONTROLEFRACAO = 'N', PRDESCONTOCOMPRA = 'N', "
                "NFATUALIZAPRODFORN = 'S', UGESPECIFICOEMPRESA = 0");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'FORNECEDOR UM', 'F')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, PCO_VENDA) values ('P1', 'P1', 7, 9)");
    }
    TdmCompras& C() { return *dmCompras(); }
    QString Mensagens() const { return tela->MessageTexts().join("|"); }
    // A new order item of P1 with the values given, posted.
    void ItemOrdem(double q, double u, double d, double ipi, double icms = 0, double cf = 0)
    {
        db::DataSet& i = C().quCompraItem;
        i.Append();
        i.FieldByName("CODIGO").SetAsString("P1");
        i.FieldByName("QUANTIDADE").SetAsFloat(q);
        i.FieldByName("VALOR_UNITARIO").SetAsFloat(u);
        i.FieldByName("DESCONTO").SetAsFloat(d);
        i.FieldByName("IPI").SetAsFloat(ipi);
        i.FieldByName("ICMS").SetAsFloat(icms);
        i.FieldByName("CUSTO_FINANCEIRO").SetAsFloat(cf);
        i.Post();
    }
    void Ordem(int n, double total = 0)
    {
        Executa(QString("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO, OCAPROVADO, "
                        "TOTAL_DOCUMENTO) values (%1, '01', '00001', 'O', 'N', %2)").arg(n).arg(total));
        C().CarregarCompras(n);
        C().CarregaCompraItem(n, false);
    }
};

TEST_F(ConfItens, TotalDoItemDaOrdemPorModo)
{
    struct Caso { const char* modo; double q, u, d, ipi, icms, cf, total; };
    const Caso casos[] = {
        {"B", 3, 10, 10, 5, 0, 0, 28.50},       // 30 - 3 + 1.5 (IPI on the gross value)
        {"", 3, 10, 10, 5, 0, 0, 28.50},
        {"L", 3, 10, 10, 5, 0, 0, 28.35},       // 30 x 0.9 x 1.05
        {"D", 2, 10, 10, 10, 12, 1, 27.50},     // 2 x (11 / 0.88) x 1.1; the discount is not applied
        {"E", 2, 10, 0, 10, 0, 0, 22.00},       // the last row: 20 + 2
        {"S", 3, 3.3333, 0, 0, 0, 0, 10.00},    // 9.9999 rounded
        {"S", 3, 3.3316, 0, 0, 0, 0, 9.99},     // 9.9948 rounded
    };
    int n = 100;
    for (const Caso& c : casos) {
        Empresa(QString("OCTOTALITEM = '%1'").arg(c.modo));
        Ordem(++n);
        ItemOrdem(c.q, c.u, c.d, c.ipi, c.icms, c.cf);
        EXPECT_NEAR(Valor(QString("select VALOR_TOTAL from ACOC80IT where NUMERO_PEDIDO = %1").arg(n)).toDouble(),
                    c.total, 1e-9) << c.modo << " " << c.u;
        EXPECT_EQ(Valor(QString("select SEQ from ACOC80IT where NUMERO_PEDIDO = %1").arg(n)).toInt(), 1);
    }
}

TEST_F(ConfItens, ItemDaOrdemRecusado)
{
    Ordem(60, 900);
    db::DataSet& i = C().quCompraItem;
    i.Append();
    EXPECT_THROW(i.Post(), db::EAbort);
    EXPECT_TRUE(Mensagens().contains("Código Produto não informado.")) << Mensagens().toStdString();
    i.FieldByName("CODIGO").SetAsString("P1");
    i.FieldByName("QUANTIDADE").SetAsFloat(0);
    EXPECT_ANY_THROW(i.Post());
    EXPECT_TRUE(Mensagens().contains("Quantidade Inválida")) << Mensagens().toStdString();
    i.Cancel();
    // the limit of 1000.00 with 900.00 ordered: 100.01 more is refused, 100.00 accepted (mode "S": Q x U)
    Empresa("OCVALORMAXIMO = 1000, OCTOTALITEM = 'S'");
    IbUserName = "COMUM";   // SYSDBA is a master user
    EXPECT_THROW(ItemOrdem(1, 100.01, 0, 0), db::EAbort);
    EXPECT_TRUE(Mensagens().contains("Valor da Ordem de Compra Excede o Limite Permitido!")) << Mensagens().toStdString();
    i.Cancel();
    ItemOrdem(1, 100, 0, 0);
    IbUserName = "SYSDBA";
    EXPECT_EQ(Conta("ACOC80IT", "where NUMERO_PEDIDO = 60"), 1);
}

TEST_F(ConfItens, SolicitacaoItensETotais)
{
    Empresa("OCTOTALITEM = 'L'");
    C().CarregarSolicitacaoCompras(0);
    C().quSolictCompra.Append();
    C().quSolictCompra.Post();
    const int n = C().quSolictCompra.FieldByName("NUMERO_PEDIDO").AsInteger();
    EXPECT_EQ(n, 1);   // empty table
    EXPECT_EQ(Valor("select BAIXADO || LOCAL_PEDIDO || SOAPROVADO from ACOC8001SO").toString(), "P01N");
    C().CarregaCompraItemSolicitacao(n);
    db::DataSet& i = C().quSolicitCompraItem;
    auto item = [&](double q, double u, double d, double ipi) {
        i.Append();
        i.FieldByName("CODIGO").SetAsString("P1");
        i.FieldByName("QUANTIDADE").SetAsFloat(q);
        i.FieldByName("VALOR_UNITARIO").SetAsFloat(u);
        i.FieldByName("DESCONTO").SetAsFloat(d);
        i.FieldByName("IPI").SetAsFloat(ipi);
        i.FieldByName("ICMS").SetAsFloat(0);
        i.Post();
    };
    item(2, 10, 10, 10);   // mode "L": 20 x 0.9 x 1.1 = 19.80
    EXPECT_NEAR(Valor("select VALOR_TOTAL from ACOC80ITSO where SEQ = 1").toDouble(), 19.80, 1e-9);
    Empresa("OCTOTALITEM = 'S'");
    item(1, 100, 0, 3.333);   // 100.00; its IPI 3.333 cast to cents: 3.33
    EXPECT_EQ(Valor("select list(SEQ) from ACOC80ITSO").toString(), "1,2");
    // totals: IPI 19.80 x 10 % = 1.98 + 3.33 = 5.31; discount 2 x (10 x 10 %) = 2; total 119.80
    EXPECT_NEAR(Valor("select TOTAL_IPI from ACOC8001SO").toDouble(), 5.31, 1e-9);
    EXPECT_NEAR(Valor("select TOTAL_DESCONTO from ACOC8001SO").toDouble(), 2, 1e-9);
    EXPECT_NEAR(Valor("select TOTAL_DOCUMENTO from ACOC8001SO").toDouble(), 119.80, 1e-9);
    // a quantity of 0 is refused
    i.Append();
    i.FieldByName("CODIGO").SetAsString("P1");
    i.FieldByName("QUANTIDADE").SetAsFloat(0);
    EXPECT_ANY_THROW(i.Post());
    EXPECT_TRUE(Mensagens().contains("Quantidade Inválida")) << Mensagens().toStdString();
    i.Cancel();
}

TEST_F(ConfItens, CotacaoSimplesItemETotal)
{
    C().CarregarCotacaoCompraSimples(0, 0);
    db::DataSet& h = C().quCotacaoSimples;
    h.Append();
    h.FieldByName("COFORNECEDOR").SetAsString("00001");
    h.Post();
    EXPECT_EQ(h.FieldByName("CONUMEROCOTACAO").AsInteger(), 1);
    EXPECT_EQ(h.FieldByName("COSEQUENCIA").AsInteger(), 1);
    EXPECT_EQ(h.FieldByName("COBAIXADO").AsString(), "1");
    C().CarregarCotacaoCompraSimplesItens(1, 1, "00001");
    db::DataSet& i = C().quCotacaoSimplesItens;
    auto item = [&](double q, double u, double d, double ipi, double icms, double parte, double original) {
        i.Append();
        i.FieldByName("PRCODIGO").SetAsString("P1");
        i.FieldByName("COITQUANTIDADE").SetAsFloat(q);
        i.FieldByName("COITVALORUNITARIO").SetAsFloat(u);
        i.FieldByName("COITDESCONTO").SetAsFloat(d);
        i.FieldByName("COITIPI").SetAsFloat(ipi);
        i.FieldByName("COITICMS").SetAsFloat(icms);
        i.FieldByName("COITICMSALIQINTDEST").SetAsFloat(icms);
        i.FieldByName("COITPERCFORNECEDOR").SetAsFloat(parte);
        i.FieldByName("COITVALORORIGINAL").SetAsFloat(original);
        i.Post();
    };
    // 10 x 5 less 10 % = 45.00; IPI 4.50 -> 49.50; ICMS 12 % of 49.50 = 5.94 -> 55.44
    item(10, 5, 10, 10, 12, 0, 5);
    auto col = [&](const QString& c, int seq) {
        return Valor(QString("select %1 from ACOC80COIT where COITSEQ = %2").arg(c).arg(seq)).toDouble();
    };
    EXPECT_NEAR(col("COITOCITVALORIPI", 1), 4.50, 1e-9);
    EXPECT_NEAR(col("COITOCITBASEICMS", 1), 49.50, 1e-9);
    EXPECT_NEAR(col("COITOCITVALORICMS", 1), 5.94, 1e-9);
    EXPECT_NEAR(col("COITVALORTOTAL", 1), 55.44, 1e-9);
    // the supplier's share of 90 % of 100: unit 90, commission 10 x 2 = 20 added: 180 + 20
    item(2, 0, 0, 0, 0, 90, 100);
    EXPECT_NEAR(col("COITVALORUNITARIO", 2), 90, 1e-9);
    EXPECT_NEAR(col("COITCOMISSAOFORNECEDOR", 2), 20, 1e-9);
    EXPECT_NEAR(col("COITVALORTOTAL", 2), 200, 1e-9);
    // the header's total: 55.44 + 200
    EXPECT_NEAR(Valor("select COTOTALDOCUMENTO from ACOC8001CO").toDouble(), 255.44, 1e-9);
    // a second supplier of the same quotation: sequence 2
    h.Append();
    h.FieldByName("CONUMEROCOTACAO").SetAsInteger(1);
    h.FieldByName("COFORNECEDOR").SetAsString("00001");
    h.Post();
    EXPECT_EQ(h.FieldByName("COSEQUENCIA").AsInteger(), 2);
    // closed: even a save that changes nothing is refused
    Executa("update ACOC8001CO set COBAIXADO = '2' where COSEQUENCIA = 1");
    C().CarregarCotacaoCompraSimples(1, 1);
    h.Edit();
    h.FieldByName("COBAIXADO").SetAsString("2");
    EXPECT_THROW(h.Post(), db::EAbort);
    EXPECT_TRUE(Mensagens().contains("Cotação de Compra com Situação = \"2 - Fechado\" não pode ser alterada."))
        << Mensagens().toStdString();
}

TEST_F(ConfItens, CotacaoSimplesProdutoDesconhecido)
{
    Empresa("OCOPCAO = 'Y'");
    Executa("insert into ACOC8001CO (CONUMEROCOTACAO, COSEQUENCIA, COFORNECEDOR, COBAIXADO) values (3, 1, '00001', '1')");
    C().CarregarCotacaoCompraSimples(3, 1);
    C().CarregarCotacaoCompraSimplesItens(3, 1, "00001");
    db::DataSet& i = C().quCotacaoSimplesItens;
    i.Append();
    i.FieldByName("PRCODIGO").SetAsString("NAOEXISTE");
    i.FieldByName("COITQUANTIDADE").SetAsFloat(1);
    EXPECT_ANY_THROW(i.Post());
    EXPECT_TRUE(Mensagens().contains("Este produto não consta no cadastro de produtos!")) << Mensagens().toStdString();
    i.Cancel();
    EXPECT_EQ(Conta("ACOC80COIT"), 0);
}

TEST_F(ConfItens, RelacaoAtualizadaPelaEntrada)
{
    auto& p = *dmProdutos();
    Executa("insert into AUGM2101 (FORNECEDOR, PRODUTO, PCO_VENDA) values ('00001', 'P1', 1)");
    // "S": an existing relation takes the entry's terms in hundredths
    p.VerificaRelacaoProdutoFornecedor("P1", "00001", 12.346, 17.125, 5.004, 2.5);
    auto col = [&](const QString& c, const QString& prod) {
        return Valor(QString("select %1 from AUGM2101 where PRODUTO = '%2'").arg(c, prod)).toDouble();
    };
    EXPECT_NEAR(col("PCO_VENDA", "P1"), 12.35, 1e-9);
    EXPECT_NEAR(col("FIPRODUTOICMS", "P1"), 17.13, 1e-9);   // 17.125 -> 17.13 (half away from zero)
    EXPECT_NEAR(col("FIPRODUTOIPI", "P1"), 5.00, 1e-9);
    EXPECT_NEAR(col("FIPRODUTODESCONTO", "P1"), 2.5, 1e-9);
    EXPECT_EQ(Valor("select FIDATAALTERACAO from AUGM2101").toDate(), QDate::currentDate());
    // "E": not updated
    Empresa("NFATUALIZAPRODFORN = 'E'");
    p.VerificaRelacaoProdutoFornecedor("P1", "00001", 20, 0, 0, 0);
    EXPECT_NEAR(col("PCO_VENDA", "P1"), 12.35, 1e-9);
    // a missing relation: "Não" inserts nothing; "T" inserts without asking, the price as given
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'P2')");
    tela->AnswerQuestion("Não", "Deseja incluir esse produto na relação Produto X Fornecedores?");
    p.VerificaRelacaoProdutoFornecedor("P2", "00001", 12.346, 0, 0, 0);
    EXPECT_EQ(p.ExisteRelacaoProdutoFornecedor("P2", "00001"), 0);
    Empresa("NFATUALIZAPRODFORN = 'T'");
    p.VerificaRelacaoProdutoFornecedor("P2", "00001", 12.346, 0, 0, 0);
    EXPECT_EQ(p.ExisteRelacaoProdutoFornecedor("P2", "00001"), 1);
    EXPECT_NEAR(col("PCO_VENDA", "P2"), 12.346, 1e-9);
    // a supplier not enabled for relations: nothing
    Executa("update AUGC0501 set FORELACAOPRODUTO = 'N'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P3', 'P3')");
    p.VerificaRelacaoProdutoFornecedor("P3", "00001", 5, 0, 0, 0);
    EXPECT_EQ(Conta("AUGM2101"), 2);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConfItens, RelacaoSemFornecedorEmVista)
{
    auto& p = *dmProdutos();
    p.CarregaProdutoXFornecedor("", "00001", "");   // Tag 1: from a supplier
    EXPECT_ANY_THROW(p.quProdXForn.Append());
    EXPECT_TRUE(Mensagens().contains("Selecione um fornecedor válido")) << Mensagens().toStdString();
}

} // namespace conferencia_itens_compra
