// Quotation records: the first save, numbering, the coded header texts, revisions and freezing, deletion.
#include "BancoOrcamento.h"
#include "core/uSessao.h"
#include "support/OutraEstacao.h"
#include "support/TestDatabase.h"
#include <QDate>

namespace {

// Saves, revises, turns into orders and deletes quotations, then reads the tables back by SQL, so
// the checks cover what was stored as well as what the datasets show. Revisao and Item prepare the
// rows, CarregaOrcamento loads them, and the operation under test runs on the loaded quotation.
// Some refusals throw EAbort and others just leave a message on tela, so the tests look at the
// message, the exception where there is one, and the rows left behind. ConfirmaRetendo often
// stands between an operation and its checks, so that what is read has been through a commit.
class Registros : public BancoOrcamento {
public:
    // A new header for customer 00001, saved and committed.
    void GravaNovo()
    {
        O().CarregaOrcamento({});
        O().quOrcamento.Insert();
        O().quOrcamento.FieldByName("CODIGO_CLIENTE").SetAsString("00001");
        // Just the customer was filled in; the number, the revision and the other defaults appear
        // while the row is being saved.
        O().quOrcamento.Post();
        dm->ConfirmaRetendo();
    }
    // Quotation 00042 revision 1 with items 1 (P1, 2 x 10) and 2 (P2, 1 x 5).
    void Orcamento42()
    {
        Revisao("00042", 1);
        Item("00042", 1, 1, "P1", 2, 10);
        Item("00042", 1, 2, "P2", 1, 5);
    }
};

TEST_F(Registros, PrimeiroOrcamentoRecebeNumeroRevisaoEPadroes)
{
    GravaNovo();
    EXPECT_EQ(Valor("select NUMERO_PEDIDO from AVEC85OR").toString(), "00001");
    EXPECT_EQ(Valor("select NUMERO_REVISAO from AVEC85OR").toInt(), 1);
    EXPECT_EQ(Valor("select AUX2 from AVEC85OR").toString(), "1");
    EXPECT_EQ(Valor("select VELOCAL from AVEC85OR").toString(), "01");
    EXPECT_EQ(Valor("select cast(DATA_EMISSAO as date) from AVEC85OR").toDate(), QDate::currentDate());
    // DATA_EMISSAO can hold a time, but a new quotation stores the day alone. Neither part can be
    // negative, so a sum of 0 means that both hour and minute are 0.
    EXPECT_EQ(Valor("select extract(hour from DATA_EMISSAO) + extract(minute from DATA_EMISSAO) from AVEC85OR").toInt(), 0);
    EXPECT_EQ(Valor("select DESCONTO_GERAL from AVEC85OR").toDouble(), 0);
    EXPECT_EQ(Valor("select VALOR_TOTAL from AVEC85OR").toDouble(), 0);
}

// One numbering case: the numbers already stored and the one the next save must get. The name
// becomes part of the test's name, so it may hold just letters, digits and underscores.
struct CasoNumero {
    const char* nome;
    QStringList existentes;
    const char* esperado;
};

// Adds the parameter to the existing fixture, so GravaNovo and the other helpers stay at hand in
// the parameterized test.
class Numeracao : public Registros, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(Numeracao, ProximoNumeroPeloMaiorNumerico)
{
    for (const QString& n : GetParam().existentes)
        Revisao(n, 1);
    GravaNovo();
    // Leaving out the prepared numbers leaves the new one. Comparing a whole list also catches a
    // save that stored more than one row.
    EXPECT_EQ(Coluna("select NUMERO_PEDIDO from AVEC85OR where NUMERO_PEDIDO not in ('" +
                     GetParam().existentes.join("','") + "')"),
              QStringList{GetParam().esperado});
    EXPECT_EQ(Valor(QString("select NUMERO_REVISAO from AVEC85OR where NUMERO_PEDIDO = '%1'").arg(GetParam().esperado))
                  .toInt(),
              1);
}

// ABC12 sorts above 00041 as text but is no number, so 00042 still follows. With 9 and 00010, text
// order would put 9 on top and give 00010 again; by value 10 is the highest, so the next is 00011,
// padded to five digits.
INSTANTIATE_TEST_SUITE_P(Casos, Numeracao,
                         ::testing::Values(CasoNumero{"seguinte", {"00041"}, "00042"},
                                           CasoNumero{"ignora_letras", {"00041", "ABC12"}, "00042"},
                                           CasoNumero{"numerico_nao_texto", {"9", "00010"}, "00011"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Registros, NumeroTomadoPorOutraEstacaoPassaAoSeguinte)
{
    Revisao("00041", 1);
    O().CarregaOrcamento({});
    O().quOrcamento.Insert();
    O().quOrcamento.FieldByName("CODIGO_CLIENTE").SetAsString("00001");
    // another station saves 00042 after this one looked the number up
    auto antes = O().quOrcamento.BeforePost;
    // The original handler runs first, then the wrapper stores 00042 before the post itself goes
    // out. The save therefore meets a taken number and has to move on to 00043.
    O().quOrcamento.BeforePost = [&](db::DataSet& ds) {
        antes(ds);
        Revisao("00042", 1);
    };
    O().quOrcamento.Post();
    // The wrapper refers to this test's local variables, so it must not stay on the dataset after
    // the test ends.
    O().quOrcamento.BeforePost = antes;
    dm->ConfirmaRetendo();
    EXPECT_EQ(Coluna("select NUMERO_PEDIDO from AVEC85OR order by NUMERO_PEDIDO"),
              (QStringList{"00041", "00042", "00043"}));
}

TEST_F(Registros, NovoDeOutraEstacaoAindaSemConfirmarNaoRecusaAGravacao)
{
    // the other station numbered its new quotation as the highest plus one and has not committed it yet
    Revisao("00041", 1);
    // A second connection to the same database file: its insert stays invisible to this station
    // until Confirma, though the number is already taken.
    test::OutraEstacao outra(caminhoBanco);
    outra.Executa("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, CODIGO_CLIENTE) values ('00042', 1, '00001')");
    O().CarregaOrcamento({});
    O().quOrcamento.Insert();
    O().quOrcamento.FieldByName("CODIGO_CLIENTE").SetAsString("00001");
    dm->SalvarAlteracoes(O().quOrcamento);
    // No message and a dataset back in browse show that the clash was settled within the save,
    // without bothering the user.
    EXPECT_EQ(tela->LastMessage(), "");
    EXPECT_EQ(O().quOrcamento.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(O().quOrcamento.FieldByName("NUMERO_PEDIDO").AsString(), "00043");
    outra.Confirma();
    // Now that the other station's row is committed, numbering simply continues after the highest,
    // 00043.
    GravaNovo();
    EXPECT_EQ(Coluna("select NUMERO_PEDIDO from AVEC85OR order by NUMERO_PEDIDO"),
              (QStringList{"00041", "00042", "00043", "00044"}));
}

TEST_F(Registros, TextosDosCamposCodificados)
{
    Revisao("00042", 1, "AUX2 = '3', VECONSUMIDORFINAL = 'N'");
    O().CarregaOrcamento("00042");
    db::Query& q = O().quOrcamento;
    EXPECT_EQ(q.FieldByName("AUX2").DisplayText(), "Amostras");
    EXPECT_EQ(q.FieldByName("VECONSUMIDORFINAL").DisplayText(), "Não");
    q.Edit();
    // SetText turns the shown text back into its code, so "Fornecimento" is stored as 2.
    q.FieldByName("AUX2").SetText("Fornecimento");
    EXPECT_EQ(q.FieldByName("AUX2").AsString(), "2");
    // This text is not accepted for the field, and the code already there stays.
    q.FieldByName("AUX2").SetText("Lista de Presente");
    EXPECT_EQ(q.FieldByName("AUX2").AsString(), "2");
    q.FieldByName("VENDEDOR_EMPRESA").SetText("Pela Internet");
    EXPECT_EQ(q.FieldByName("VENDEDOR_EMPRESA").AsString(), "I");
    q.FieldByName("FRETE").SetText("2 - Contratação do Frete por Conta do Destinatário (FOB)");
    EXPECT_EQ(q.FieldByName("FRETE").AsString(), "2");
    q.FieldByName("VEINDPRES").SetText("4 - NFC-e em operação com entrega em domicílio");
    EXPECT_EQ(q.FieldByName("VEINDPRES").AsInteger(), 4);
    EXPECT_EQ(q.FieldByName("VEINDPRES").DisplayText(), "4 - NFC-e em operação com entrega em domicílio");
    // VEINDPRES is a number, and text without a leading one gives 0; AUX2 above keeps its old code
    // instead.
    q.FieldByName("VEINDPRES").SetText("abc");
    EXPECT_EQ(q.FieldByName("VEINDPRES").AsInteger(), 0);
    q.Cancel();
}

TEST_F(Registros, GravarMantemColunasCarregadas)
{
    // The test never touches these two columns through the dataset. Saving a change to another
    // column must write them back as they were loaded, or they would be lost.
    Revisao("00042", 1, "VEPROJETO = 'X1', CODIGODOVURI = 'Q-77'");
    O().CarregaOrcamento("00042");
    O().quOrcamento.Edit();
    O().quOrcamento.FieldByName("NUMERO_O_COM").SetAsString("OC1");
    O().quOrcamento.Post();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select VEPROJETO from AVEC85OR").toString(), "X1");
    EXPECT_EQ(Valor("select CODIGODOVURI from AVEC85OR").toString(), "Q-77");
    EXPECT_EQ(Valor("select NUMERO_O_COM from AVEC85OR").toString(), "OC1");
}

TEST_F(Registros, NovaRevisaoCopiaCabecalhoEItens)
{
    Orcamento42();
    O().CarregaOrcamento("00042");
    O().OrcamentoNovaRevisao();
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00042'"), 2);
    // Each item becomes one line of text, such as 1:P1:2:10 if the numbers print without decimals,
    // so two revisions compare as plain lists. The revision number is left open as %1.
    const QString itens = "select COD || ':' || CODIGO || ':' || QUANTIDADE || ':' || VALOR from AVEC85ORIT "
                          "where NUMERO_REVISAO = %1 order by COD";
    EXPECT_EQ(Coluna(itens.arg(2)), Coluna(itens.arg(1)));
    // Two empty lists would also be equal, so the count proves that there was something to copy.
    EXPECT_EQ(Coluna(itens.arg(2)).size(), 2);
    EXPECT_EQ(O().quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger(), 2);
    EXPECT_EQ(O().quOrcamentoItem.RecordCount(), 2);
}

TEST_F(Registros, SoAUltimaRevisaoAceitaAlteracoes)
{
    Orcamento42();
    Revisao("00042", 2);
    Item("00042", 2, 1, "P1", 2, 10);
    O().CarregaOrcamento("00042");
    // The newest revision comes first, so the last record is revision 1; the assertion below
    // confirms it before the refusals are tried.
    O().quOrcamento.Last();
    ASSERT_EQ(O().quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger(), 1);
    EXPECT_THROW(O().quOrcamento.Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Alterações permitidas apenas na última revisão");
    tela->Clear();
    EXPECT_THROW(O().quOrcamentoItem.Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Alterações permitidas apenas na última revisão");
    tela->Clear();
    // Inserting is tried as well as editing: a new item would change the old revision just as
    // much.
    EXPECT_THROW(O().quOrcamentoItem.Insert(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Alterações permitidas apenas na última revisão");
    tela->Clear();
    O().ExcluirOrcamento("00042", 1);
    // Deletion refuses with a message and no exception, and its text ends with a full stop, unlike
    // the three above.
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Alterações permitidas apenas na última revisão."});
    EXPECT_EQ(Conta("AVEC85OR"), 2);
}

TEST_F(Registros, RevisaoSemItensNaoEscapaDaRegra)
{
    Revisao("00043", 1);
    Revisao("00043", 2);
    Item("00043", 2, 1, "P1", 1, 10);
    O().CarregaOrcamento("00043");
    O().quOrcamento.Last();
    // The revision shown has no items while the newest one has. The rule must hold from the header
    // alone, whatever the item dataset contains.
    ASSERT_TRUE(O().quOrcamentoItem.IsEmpty());
    EXPECT_THROW(O().quOrcamento.Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Alterações permitidas apenas na última revisão");
}

TEST_F(Registros, PedidoGeradoCongelaOrcamento)
{
    Orcamento42();
    Revisao("00042", 2);
    Item("00042", 2, 1, "P1", 2, 10);
    // The second item has an operation and a discount and the first has no operation, so the copy
    // is checked with both filled and null columns.
    Item("00042", 2, 2, "P2", 1, 5, "VEITCFOP = '00001', DESCONTO = 2.5");
    // An order already exists, so the generated one must be 00008 and the counts of orders below
    // include this one.
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('00007', '00001', '01')");
    Executa("update AVEC85OR set DESCONTO_GERAL = 3, VALOR_TOTAL = 22 where NUMERO_REVISAO = 2");
    O().GeraPedido("00042", 2);
    EXPECT_EQ(tela->LastMessage(), "Pedido nº: 00008 gerado com sucesso");
    EXPECT_EQ(Valor("select AUX2 from AVEC8501 where NUMERO_PEDIDO = '00008'").toString(), "0");
    EXPECT_EQ(Valor("select VEUSUARIO from AVEC8501 where NUMERO_PEDIDO = '00008'").toString(), IbUserName);
    EXPECT_EQ(Valor("select DESCONTO_GERAL from AVEC8501 where NUMERO_PEDIDO = '00008'").toDouble(), 3);
    EXPECT_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00008'").toDouble(), 22);
    EXPECT_TRUE(Valor("select VETELEENTREGA from AVEC8501 where NUMERO_PEDIDO = '00008'").isNull());
    // In SQL a null joined to text makes the whole text null, so coalesce turns a missing VEITCFOP
    // into "-" and keeps the rest of the line comparable.
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || VALOR || ':' || DESCONTO || ':' || coalesce(VEITCFOP, '-') "
                     "from AVEC85IT where NUMERO_PEDIDO = '00008' order by COD"),
              Coluna("select COD || ':' || CODIGO || ':' || VALOR || ':' || DESCONTO || ':' || coalesce(VEITCFOP, '-') "
                     "from AVEC85ORIT where NUMERO_REVISAO = 2 order by COD"));
    EXPECT_EQ(Conta("AVEC85IT", "where NUMERO_PEDIDO = '00008'"), 2);
    EXPECT_EQ(Valor("select PDNUMERO_PEDIDO from AVEC85OR where NUMERO_REVISAO = 2").toString(), "00008");
    // Just the revision the order was made from receives its number; the older one stays unmarked.
    EXPECT_TRUE(Valor("select PDNUMERO_PEDIDO from AVEC85OR where NUMERO_REVISAO = 1").isNull());

    // frozen: the header, an item, the deletion; a new revision carries the order and is frozen too
    tela->Clear();
    O().CarregaOrcamento("00042");
    // Edit itself is accepted here because this is the newest revision. The order's block comes at
    // Post, which also takes the typed value back, as the empty NUMERO_O_COM shows.
    O().quOrcamento.Edit();
    O().quOrcamento.FieldByName("NUMERO_O_COM").SetAsString("X");
    EXPECT_THROW(O().quOrcamento.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Este orçamento gerou pedido nº00008 e não pode ser alterado.");
    EXPECT_EQ(O().quOrcamento.FieldByName("NUMERO_O_COM").AsString(), "");
    tela->Clear();
    O().quOrcamentoItem.Edit();
    O().quOrcamentoItem.FieldByName("QUANTIDADE").SetAsFloat(7);
    EXPECT_THROW(O().quOrcamentoItem.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Este orçamento gerou pedido nº00008 e não pode ser alterado.");
    tela->Clear();
    O().ExcluirOrcamento("00042", 2);
    EXPECT_EQ(tela->LastMessage(), "Esse orçamento gerou pedido de venda e não pode ser excluido");
    tela->Clear();
    O().CarregaOrcamento("00042");
    O().OrcamentoNovaRevisao();
    // The copy keeps the order's number, so making a new revision is no way round the freeze.
    EXPECT_EQ(Valor("select PDNUMERO_PEDIDO from AVEC85OR where NUMERO_REVISAO = 3").toString(), "00008");
    O().quOrcamento.Edit();
    O().quOrcamento.FieldByName("NUMERO_O_COM").SetAsString("X");
    EXPECT_THROW(O().quOrcamento.Post(), db::EAbort);
    EXPECT_EQ(Conta("AVEC8501"), 2);
}

// The number follows the branch and seller of the newest revision (PVNUMERO "F": branch, "-", the branch's
// count); the order copies the older revision it is made from, branch and seller included.
TEST_F(Registros, PedidoNumeradoPelaUltimaRevisaoComOsDadosDaCopiada)
{
    Empresa("PVNUMERO = 'F'");
    // The two revisions differ in both branch and seller, so the result shows where each part came
    // from: 01 in the number is from revision 2, while 02 and 00004 are from revision 1.
    Revisao("00042", 1, "VELOCAL = '02', CODIGO_VENDEDOR = '00004'");
    Revisao("00042", 2, "VELOCAL = '01', CODIGO_VENDEDOR = '00003'");
    Item("00042", 1, 1, "P1", 1, 10);
    O().GeraPedido("00042", 1);
    EXPECT_EQ(Valor("select NUMERO_PEDIDO || ' ' || VELOCAL || ' ' || CODIGO_VENDEDOR from AVEC8501").toString(),
              "01-00000000000000001 02 00004");
    // The order's number goes to revision 1, the one copied, even though revision 2 decided how it
    // was numbered. Without coalesce the unmarked revision would drop out of the list, since list
    // skips nulls.
    EXPECT_EQ(Valor("select list(NUMERO_REVISAO || ':' || coalesce(PDNUMERO_PEDIDO, '-')) from "
                    "(select NUMERO_REVISAO, PDNUMERO_PEDIDO from AVEC85OR order by NUMERO_REVISAO)").toString(),
              "1:01-00000000000000001,2:-");
}

TEST_F(Registros, FalhaNoSegundoItemNaoDeixaNada)
{
    // the order's items are keyed by sequence: two products under one sequence stop at the second
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 1, 10);
    Item("00042", 1, 1, "P2", 1, 5);
    EXPECT_THROW(O().GeraPedido("00042", 1), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Erro ao gerar pedido: ")) << tela->LastMessage().toStdString();
    // Committing after the failure would make permanent anything it had left pending, so the zero
    // counts below show that the order header and first item were really undone.
    dm->ConfirmaRetendo();
    EXPECT_EQ(Conta("AVEC8501"), 0);
    EXPECT_EQ(Conta("AVEC85IT"), 0);
    EXPECT_TRUE(Valor("select PDNUMERO_PEDIDO from AVEC85OR").isNull());

    // a revision whose second item is already stored under the new revision
    tela->Clear();
    // Giving P2 its own sequence removes the first clash, so copying this revision can fail just
    // on the row planted next.
    Executa("update AVEC85ORIT set COD = 2 where CODIGO = 'P2'");
    Item("00042", 2, 2, "P2", 9, 9);
    O().CarregaOrcamento("00042");
    O().OrcamentoNovaRevisao();
    EXPECT_TRUE(tela->LastMessage().startsWith("Não foi possível concluir a operação: ")) << tela->LastMessage().toStdString();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_REVISAO = 2"), 0);
    // The P2 found is the row planted above. P1, copied before the clash, must be gone together
    // with the new header.
    EXPECT_EQ(Coluna("select CODIGO from AVEC85ORIT where NUMERO_REVISAO = 2"), QStringList{"P2"});
}

TEST_F(Registros, ExclusaoPorRevisaoOuOrcamento)
{
    // Each answer starts from the same two revisions, rebuilt after the previous round's rows are
    // deleted, items before headers.
    for (const char* resposta : {"Cancela", "Revisão", "Orçamento"}) {
        SCOPED_TRACE(resposta);
        Executa("delete from AVEC85ORIT");
        Executa("delete from AVEC85OR");
        Revisao("00044", 1);
        Item("00044", 1, 1, "P1", 1, 10);
        Revisao("00044", 2);
        Item("00044", 2, 1, "P1", 1, 10);
        O().CarregaOrcamento("00044");
        tela->AnswerQuestion(resposta, "Deseja excluir: ");
        O().ExcluirOrcamento("00044", 2);
        // As a QString the answer is compared by its text; comparing two char pointers would
        // compare addresses.
        const QString r = resposta;
        if (r == "Cancela") {
            EXPECT_EQ(Conta("AVEC85OR"), 2);
            EXPECT_TRUE(O().quOrcamento.Active());
            EXPECT_EQ(O().quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger(), 2);
        } else if (r == "Revisão") {
            EXPECT_EQ(Coluna("select NUMERO_REVISAO from AVEC85OR"), QStringList{"1"});
            EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_REVISAO = 2"), 0);
            // After the newest revision is deleted, the dataset shows the one that remains instead
            // of an empty record.
            EXPECT_EQ(O().quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger(), 1);
        } else {
            EXPECT_EQ(Conta("AVEC85OR"), 0);
            EXPECT_EQ(Conta("AVEC85ORIT"), 0);
            EXPECT_TRUE(O().quOrcamento.IsEmpty());
            EXPECT_TRUE(O().quOrcamentoItem.IsEmpty());
        }
        EXPECT_EQ(tela->Pending(), 0);
    }
}

TEST_F(Registros, ExclusaoQueFalhaNoCabecalhoNaoApagaOsItens)
{
    Revisao("00044", 1);
    Item("00044", 1, 1, "P1", 1, 10);
    Item("00044", 1, 2, "P2", 1, 5);
    O().CarregaOrcamento("00044");
    // another station holds the header row: the items go first, then the header delete meets the lock
    db::Database outra;
    outra.DatabaseName = caminhoBanco;
    outra.Params = test::EmbeddedParams();
    outra.Open();
    db::Transaction tr(&outra);
    // This transaction belongs to the second connection. With nowait, a row already held would
    // fail at once here instead of leaving the test waiting.
    tr.Params = QStringList{"read_committed", "rec_version", "nowait"};
    tr.StartTransaction();
    db::Query trava(&outra, &tr);
    trava.SetSQLText("update AVEC85OR set NUMERO_O_COM = 'X' where NUMERO_PEDIDO = '00044'");
    // The update is left uncommitted on purpose: it keeps the header row locked until the
    // rollback, while the items stay free to be deleted.
    trava.ExecSQL();
    tela->AnswerQuestion("Orçamento", "Deseja excluir: ");
    O().ExcluirOrcamento("00044", 1);
    EXPECT_TRUE(tela->LastMessage().startsWith("Não foi possível concluir a operação: ")) << tela->LastMessage().toStdString();
    tr.Rollback();
    outra.Close();
    // The lock is gone by now, so a commit would make permanent an items' delete left pending by
    // the failure.
    dm->ConfirmaRetendo();
    EXPECT_EQ(Conta("AVEC85OR"), 1);
    EXPECT_EQ(Conta("AVEC85ORIT"), 2) << "the unit undoes the items' delete";
}

TEST_F(Registros, ExclusaoDeItemDeixaAuditoria)
{
    Empresa("UGUTILIZAINTEGRA = 'S'");
    Revisao("00044", 1);
    Item("00044", 1, 1, "P1", 1, 10);
    Item("00044", 1, 2, "P2", 1, 5);
    O().CarregaOrcamento("00044");
    // Moves to item 2, product P2, which the log texts below must name.
    O().quOrcamentoItem.Last();
    O().quOrcamentoItem.Delete();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Conta("AVEC85ORIT"), 1);
    // Rows of the log without an action text are left out, so this finds the entry written for the
    // user to read.
    EXPECT_EQ(Coluna("select ACAO from ARQLOG where TABELA = 'AVEC85ORIT' and ACAO is not null"),
              QStringList{"Deletou item do orçamento 00044"});
    // The deleted row can no longer be looked up, so the note itself has to carry the quotation,
    // revision, item and product.
    EXPECT_EQ(Coluna("select OBSERVACAO from ARQLOG where TABELA = 'AVEC85ORIT' and ACAO is not null"),
              QStringList{"Nº 00044 Rev. 1 Item 2 Produto P2"});
    // The SQL statement is logged too, and exactly one entry for this table mentions P2.
    EXPECT_EQ(Conta("ARQLOG", "where TABELA = 'AVEC85ORIT' and INSTRUCAOSQL containing 'P2'"), 1);
}

} // namespace
