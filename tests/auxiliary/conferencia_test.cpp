// Checks of the auxiliary module written from what its routines answer and the rows they leave.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uVendasImg.h"
#include "core/uContextoNS.h"
#include "core/uSessao.h"
#include "quotations/dmOrcamento.h"
#include <QApplication>
#include "platform/db/Errors.h"
#include "platform/ui/Guard.h"
#include <QString>
#include <QStringList>

namespace conferencia {

class ConfereNS : public BancoOut {
protected:
    // A row of P1 with a lot number, movement, status and quantity (no operation: the movement stays as written).
    int Lote(const QString& numero, const QString& mov, const QString& status, double qtd, const QString& extra = {},
             const QString& valores = {})
    {
        return NumeroSerie("NSNUMERO, PRCODIGO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE, LECODIGO" + extra,
                           QString("'%1', 'P1', '%2', '%3', %4, '01'%5").arg(numero, mov, status).arg(qtd).arg(valores));
    }
    // The document line every new quNumSer row names: P1 on document 000123 series 1 of operation `operacao`,
    // customer 00001, branch 01, item 1.
    LinhaNS Linha(const QString& operacao)
    {
        LinhaNS l;
        l.produto = "P1";
        l.documento = "000123";
        l.serie = "1";
        l.operacao = operacao;
        l.cliente = "00001";
        l.filial = "01";
        l.itemDocumento = 1;
        TContextoNS& c = ContextoNS();
        c = TContextoNS{};
        c.PRCODIGO = "P1";
        c.MEDOCUMENTO = "000123";
        c.MESERIE = "1";
        c.OFCODIGO = operacao;
        c.CLCODIGO = "00001";
        c.MELOCAL = "01";
        c.MEITSEQUENCIA = 1;
        return l;
    }
    void AbreLinha(const QString& operacao)
    {
        O().CarregaNumeroSerie(Linha(operacao));
        ASSERT_TRUE(O().quNumSer.Active());
    }
    // Appends a row of quNumSer with the number and quantity and posts it; false when the post was refused.
    bool Grava(const QString& numero, double qtd)
    {
        db::Query& q = O().quNumSer;
        q.Append();
        q.FieldByName("NSNUMERO").SetAsString(numero);
        q.FieldByName("NSQUANTIDADE").SetAsFloat(qtd);
        q.FieldByName("LECODIGO").SetAsString("01");
        const bool ok = ui::Guard([&] { q.Post(); });
        if (!ok && q.State() != db::DataSetState::dsBrowse) q.Cancel();
        return ok;
    }
    void TearDown() override
    {
        ContextoNS() = TContextoNS{};
        BancoOut::TearDown();
    }
};

// Registering numbers: the status given is then recomputed from the location (01 holds available stock, 02 does
// not).
TEST_F(ConfereNS, RegistroRecalculaADisponibilidade)
{
    InserirRegistroNumerosSerieProduto("'A1', 'A2'", "P1", "I", "", "", "", "", "", "", "01", "Movimento de Entrada",
                                       "000123", "00001", "00007", "1", "01");
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSNUMERO = 'A1'").toString(), "D");
    InserirRegistroNumerosSerieProduto("B1", "P1", "D", "", "", "", "", "", "", "02", "", "", "", "", "", "");
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSNUMERO = 'B1'").toString(), "I");
}

// ---- the dataset of one document line

// A new row takes the line's keys from the context, status "D"; an empty number is refused by its caption word.
TEST_F(ConfereNS, LinhaNovaEValidacoes)
{
    AbreLinha("00007");
    db::Query& q = O().quNumSer;
    q.Append();
    EXPECT_EQ(q.FieldByName("PRCODIGO").AsString(), "P1");
    EXPECT_EQ(q.FieldByName("MEDOCUMENTO").AsString(), "000123");
    EXPECT_EQ(q.FieldByName("OFCODIGO").AsString(), "00007");
    EXPECT_EQ(q.FieldByName("MEITSEQUENCIA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("NSSTATUS").AsString(), "D");
    q.Cancel();
    EXPECT_FALSE(Grava("  ", 1));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Número de Série inválido!"));
    EXPECT_TRUE(Grava("N1", 1));
    EXPECT_FALSE(Grava("N1", 1));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Número de Série já cadastrado!"));
    // on another document line the same number is welcome
    LinhaNS outra = Linha("00007");
    outra.documento = "000124";
    ContextoNS().MEDOCUMENTO = "000124";
    O().CarregaNumeroSerie(outra);
    // outside lot mode the balance rule still runs: N1 has 1 in stock from the first line
    tela->AnswerQuestion("Sim", "Deseja continuar com a entrada desse lote?");
    EXPECT_TRUE(Grava("N1", 1));
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where NSNUMERO = 'N1'").toInt(), 2);
}

// "L": one unit per row, the new row starts with 1.
TEST_F(ConfereNS, LancamentoIndividual)
{
    Empresa("UGNSESPECIFICO = 'L'");
    AbreLinha("00007");
    O().quNumSer.Append();
    EXPECT_DOUBLE_EQ(O().quNumSer.FieldByName("NSQUANTIDADE").AsFloat(), 1);
    O().quNumSer.Cancel();
    EXPECT_FALSE(Grava("U1", 2));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não é permitida mais de uma quantidade por NS/lote"));
}

// ---- the module, its catalogue and families

// What AfterPost and AfterDelete of a dataset do, row by row of the family table.
TEST(ConfereFamilias, TabelaDasFamilias)
{
    using P = PadraoFamilia;
    const struct { const char* ds; P grava, exclui; } casos[] = {
        {"quVeiculo", P::SoGancho, P::Regra},        {"quContainer", P::Regra, P::SoGancho},
        {"quNumSer", P::SoConfirma, P::SoConfirma},  {"quOrcamento", P::Nenhum, P::SoGancho},
        {"quVendasCotado", P::Regra, P::SoGancho},   {"quNCM", P::Regra, P::Regra},
        {"quComissao", P::SoGancho, P::SoGancho},    {"quVerificaIt", P::Regra, P::SoGancho},
        {"quOpUF", P::SoConfirma, P::SoConfirma},    {"QuOFPR", P::SoConfirma, P::SoConfirma},
        {"quOpRegIt", P::SoGancho, P::SoGancho},
        {"QuProdXCat", P::SoConfirma, P::SoConfirma}, {"quSMSAgenda", P::Regra, P::Regra},
    };
    for (const auto& c : casos) {
        const FamiliaOut f = FamiliaDe(c.ds);
        EXPECT_EQ(int(f.aposGravar), int(c.grava)) << c.ds;
        EXPECT_EQ(int(f.aposExcluir), int(c.exclui)) << c.ds;
    }
}

// Deleting a quotation header: its own audit row, then the developer hook "AFTERDELETE" (no commit of its own).
TEST_F(ConfereNS, ExclusaoDoOrcamentoChamaOGancho)
{
    Executa("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, VELOCAL) values ('00077', 1, '01')");
    dmOrcamento()->CarregaOrcamento("00077");
    QueryOut* q = RetornaOutQuery("quOrcamento");
    ASSERT_NE(q, nullptr);
    ASSERT_FALSE(q->IsEmpty());
    q->Delete();
    int ganchos = 0;
    for (const siblings::CallRecord& r : Chamadas("Mor3Cpr70", "DrvDevVerificarEvento"))
        ganchos += r.args.value(0).toString() == "quOrcamento" && r.args.value(2).toString() == "AFTERDELETE";
    EXPECT_EQ(ganchos, 1);
    dm->IBTransaction1.Rollback();
}

// ---- the dispatcher

// The names in the order they are compared, as the module lists them; 78 classes in the window test, 4 kept.
TEST(ConfereDespachante, OrdemDosNomes)
{
    const QStringList esperado{
        "fmVinculoEmail", "fmProdutoVendedor", "fmOperacaoRegra", "fmFormula", "fmComissao", "fmFornecedorInfo",
        "fmFornecedorComissao", "fmOperacaoUF", "fmOperacaoProduto", "OperacaoXProdutoXFilial", "fmItemVerificacao",
        "fmProdutoLote", "fmVendasFatura", "fmVendasImagem", "fmVendasCotado", "fmSMSAgenda", "fmProdutoMarkup",
        "fmProdutoProjecao", "fmFaturamentoRelatorioCompraVenda", "fmProdutoNCM", "fmVeiculo", "fmPMC", "fmContainer",
        "fmProdutoContagem", "fmClienteContatoVisita", "fmEmailAutomatico", "fmVendasConsignacao",
        "fmProdutoRelatorioAnaliseLocal", "fmVendasRomaneioAjuste", "fmVeicPosicao", "fmVeicDimensao", "fmVeicMarca",
        "fmVeicModelo", "fmVeicPneu", "fmVeicConserto", "fmProdutoEmbalagem", "fmCadIntervaloCep",
        "fmCadValorServicos", "fmCadRomaneio", "fmPreReducaoZ", "fmExportaArquivos", "fmProdutoDescricoes",
        "ProdutosCategorias", "fmCadBanners", "fmPrincipalLog", "fmOrcamento"};
    QStringList nomes;
    for (const JanelaOut& j : JanelasOut()) nomes << j.nome;
    nomes.removeAll("Abre_CarregaGradeProduto");
    nomes.removeAll("AutomatizacaoDeTeste");
    EXPECT_EQ(nomes, esperado);
    EXPECT_EQ(ClassesTesteOut().size(), 78u);
    int mantidas = 0;
    for (const ClasseTesteOut& c : ClassesTesteOut()) mantidas += c.mantida ? 1 : 0;
    EXPECT_EQ(mantidas, 4);
}

// ---- the message agenda

class ConfereAgenda : public BancoOut {
protected:
    LinhaAgenda Linha(const char* id, int tipo, const QString& titulo = {}, const QString& mensagem = {})
    {
        LinhaAgenda l;
        l.codigo = 1;
        l.id = id;
        l.tipoMensagem = tipo;
        l.titulo = titulo;
        l.produto = "P1";
        l.cliente = "00001";
        l.nomeCliente = "Maria";
        l.mensagem = mensagem;
        return l;
    }
    QString Mensagem(const LinhaAgenda& l) { return O().RetornaMensagem(l, false, dm->Database1, dm->IBTransaction1); }
};

// A rule whose e-mail cannot go (no SMTP settings, and the user declines to set them) runs its negative statement
// with the row's columns in place of <COLUMN>, in any letter case; a rule that does not exist does nothing.
TEST_F(ConfereAgenda, RegraSemEnvioRodaONegativo)
{
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Deseja configurar agora?");
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMENSAGEM, MASQLSELECAO, MASQLUPDATEPOS, "
            "MASQLUPDATENEG) values (7, '@', 'Aviso', 'Ola <descricao>', 'SELECT CODIGO, DESCRICAO FROM ACEC1101 "
            "WHERE CODIGO = ''P1''', 'UPDATE ACEC1101 SET PRINFORMACAO = ''ENVIADO'' WHERE CODIGO = ''<CODIGO>''', "
            "'UPDATE ACEC1101 SET PRINFORMACAO = ''FALHOU <Descricao>'' WHERE CODIGO = ''<codigo>''')");
    O().EnviaEmailDinamico("Teste", "ninguem@exemplo.invalido", 7, dm->Database1, dm->IBTransaction1, {}, {});
    EXPECT_EQ(Valor("select PRINFORMACAO from ACEC1101 where CODIGO = 'P1'").toString(), "FALHOU Parafuso");
    O().EnviaEmailDinamico("Teste", "ninguem@exemplo.invalido", 99, dm->Database1, dm->IBTransaction1, {}, {});
}

// ---- fiscal rules

// A destination state typed in small letters is kept in capitals.
TEST_F(ConfereNS, EstadoDaOperacaoEmMaiusculas)
{
    db::Query& uf = O().quOpUF;
    uf.Tag = 1;
    O().CarregaOperacaoUF(0, "P", "", "P1");
    uf.Append();
    uf.FieldByName("OFCODIGO").SetAsString("00007");
    uf.FieldByName("OUUF").SetText("rj");   // as typed
    uf.FieldByName("PRCODIGO").SetAsString("P1");
    ASSERT_TRUE(ui::Guard([&] { uf.Post(); }));
    uf.Tag = 0;
    EXPECT_EQ(Valor("select OUUF from AFVC09OU").toString(), "RJ");
}

} // namespace conferencia
