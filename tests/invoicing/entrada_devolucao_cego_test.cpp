// The entry invoices of a queued return: as many as the lines per invoice ask, the freight on the first only,
// the gross value and discount of each line, the return mode by the CFOP, the serials carried over; and the
// merge of returns into the first one selected.
#include "BancoDevolucao.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QString>

namespace entrada_devolucao_cego {

class EntradaDaDevolucao : public BancoDevolucao {
protected:
    void SetUp() override
    {
        BancoDevolucao::SetUp();
        Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 7");
    }
    QStringList Documentos(const QString& coluna)
    {
        return Coluna("select " + coluna + " from ACEM1401 where COD_PEDIDO = '7' and ENTRADA_SAIDA = 'E' order by "
                      "DOCUMENTO");
    }
};

// One line per invoice: two invoices, the freight on the first.
TEST_F(EntradaDaDevolucao, DuasNotasFreteNaPrimeira)
{
    ASSERT_TRUE(GeraEntrada(7)) << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Documentos("cast(FRETE * 100 as integer)"), (QStringList{"500", "0"}));
    EXPECT_EQ(Documentos("MEMODO"), (QStringList{"D", "D"}));   // CFOP 1202: a return
    EXPECT_EQ(Documentos("FRETE1_2"), (QStringList{"1", "1"}));   // no freight kind: "1"
    EXPECT_EQ(Documentos("cast(QTDE_ANTERIOR_BALANCO as integer)"), (QStringList{"123", "123"}));
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "S");
    EXPECT_EQ(Conta("select count(*) from ACEM14IT i join ACEM1401 d on d.DOCUMENTO = i.DOCUMENTO and d.SERIE_DOC = "
                    "i.SERIE and d.COD_CLI = i.COD_CLI where d.COD_PEDIDO = '7' and i.SEQUENCIA = 0"),
              2);   // each invoice's first line is 0
}

// 2 x 50 less 10 %: gross 100 and discount 10 on the line and its invoice.
TEST_F(EntradaDaDevolucao, BrutoEDescontoDaLinha)
{
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORBRUTOITEM from ACEM14IT where CODIGOPRODUTO = 'P2' and COD_OP = 11")
                         .toDouble(),
                     100);
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORDESCONTO from ACEM14IT where CODIGOPRODUTO = 'P2' and COD_OP = 11")
                         .toDouble(),
                     10);
    EXPECT_EQ(Documentos("cast(MEVALORTOTALBRUTOITEM * 100 as integer)"), (QStringList{"2000", "10000"}));
    EXPECT_EQ(Documentos("cast(MEVALORTOTALDESCONTO * 100 as integer)"), (QStringList{"0", "1000"}));
}

TEST_F(EntradaDaDevolucao, ValorUnitario5SemDescontoNaLinha)
{
    Empresa("VALORUNITARIONF = 5");
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORBRUTOITEM from ACEM14IT where CODIGOPRODUTO = 'P2' and COD_OP = 11")
                         .toDouble(),
                     90);
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORDESCONTO from ACEM14IT where CODIGOPRODUTO = 'P2' and COD_OP = 11")
                         .toDouble(),
                     0);
}

TEST_F(EntradaDaDevolucao, CfopDeCompraModoNormalEReferenciaComLetras)
{
    Executa("update ADEC01DE set OFCODIGO = '12', DEREFERENCIADOCUMENTO = '12A' where DECODIGO = 7");
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_EQ(Documentos("MEMODO"), (QStringList{"N", "N"}));
    EXPECT_EQ(Documentos("coalesce(cast(QTDE_ANTERIOR_BALANCO as integer), 0)"), (QStringList{"0", "0"}));
    EXPECT_EQ(Documentos("DATA_SAIDA"), (QStringList(2, QDate::currentDate().toString("dd/MM/yyyy"))));
}

// Serial mode "S": the return's serials copied to the last invoice, and every row of the return "I".
TEST_F(EntradaDaDevolucao, SeriaisDaDevolucao)
{
    Empresa("UGNSPORUNIDADE = 'S'");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, DECODIGO, DEITSEQUENCIA, NSMOVIMENTO, NSSTATUS, "
            "NSQUANTIDADE) values (900, 'SN-9', 'P1', 7, 1, 'N', 'D', 1)");
    ASSERT_TRUE(GeraEntrada(7)) << tela->MessageTexts().join(" | ").toStdString();
    const QString ultimo = Documentos("DOCUMENTO").last();
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where NSNUMERO = 'SN-9' and NSCODIGO <> 900 and CLCODIGO = '00007' "
                    "and OFCODIGO = '11' and MELOCAL = '01' and cast(MEDOCUMENTO as integer) = " + ultimo),
              1);
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where DECODIGO = 7 and NSSTATUS <> 'I'"), 0);
}

// ---- merging returns into the first one selected
TEST_F(EntradaDaDevolucao, UniaoNaPrimeiraDevolucao)
{
    Devolucao(8, ", DEOBSERVACAO", ", 'SEGUNDA'");
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 8");
    ItemDevolucao(8, 1, "P3", 1, 7, 0, 7);
    regras->rgTipo = 1;
    regras->edTexto.clear();
    regras->bbPesquisarClick();
    regras->LinhasSelecionadas = [this] {
        QList<db::Bookmark> todas;
        for (regras->quPedido.First(); !regras->quPedido.Eof(); regras->quPedido.Next())
            todas << regras->quPedido.GetBookmark();
        return todas;
    };
    tela->AnswerQuestion("1)Unir na 1º", "Para unir as Devoluções selecione a opção desejada:");
    tela->AnswerQuestion("Não", "Deseja selecionar fornecedor (cliente) para o pedido de devolução?");
    regras->UnirDevolucao();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Conta("select count(*) from ADEC01DE where DECODIGO = 8"), 0);
    EXPECT_EQ(Valor("select list(DEITSEQUENCIA || ':' || PRCODIGO) from (select DEITSEQUENCIA, PRCODIGO from "
                    "ADEC01DEIT where DECODIGO = 7 order by DEITSEQUENCIA)")
                  .toString(),
              "1:P1,2:P2,3:P3");
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE where DECODIGO = 7").toDouble(), 117);   // 20 + 90 + 7
    EXPECT_TRUE(Valor("select DEOBSERVACAO from ADEC01DE where DECODIGO = 7").toString().contains("SEGUNDA"));
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO = 'Uniu Devoluções 7' and OBSERVACAO = 'Números:8'"), 1)
        << Valor("select list(ACAO || '|' || OBSERVACAO) from ARQLOG").toString().toStdString();
}

TEST_F(EntradaDaDevolucao, UniaoCanceladaAvisa)
{
    Devolucao(8);
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 8");
    regras->rgTipo = 1;
    regras->bbPesquisarClick();
    regras->LinhasSelecionadas = [this] {
        QList<db::Bookmark> todas;
        for (regras->quPedido.First(); !regras->quPedido.Eof(); regras->quPedido.Next())
            todas << regras->quPedido.GetBookmark();
        return todas;
    };
    tela->AnswerQuestion("3)Cancelar", "Para unir as Devoluções selecione a opção desejada:");
    try {
        regras->UnirDevolucao();
    } catch (const db::EAbort&) {
    }
    EXPECT_EQ(tela->LastMessage(), "Não foi possível unir devoluções. Operação Abortada!");
    EXPECT_EQ(Conta("select count(*) from ADEC01DE where DECODIGO = 8"), 1);
}

} // namespace entrada_devolucao_cego
