// A product's side tables on a real database: categories and their links, banners, the check list, the values
// per kind, the quoted-but-not-sold items and the commission rules' code texts.
#include "BancoOut.h"
#include "auxiliary/uDataOutRegistros.h"

namespace {

// Its helpers only prepare rows or check a refusal. The Post under test stays visible in each case
// or goes through Recusa.
class TabelasProduto : public BancoOut {
protected:
    // After the refusal the dataset is left as its events left it. Most registers keep the row
    // pending, so a test can correct one field and post again.
    void Recusa(db::DataSet& ds, const QString& texto)
    {
        EXPECT_THROW(ds.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), texto);
    }
    // Goes past the dataset's checks, so a parent can be given freely; 0 means a category at the
    // top.
    void Categoria(int codigo, const QString& descricao, int pai)
    {
        Executa(QString("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO, CATCODIGOPAI) values (%1, '%2', %3)")
                    .arg(codigo)
                    .arg(descricao)
                    .arg(pai));
    }
    // Fills the link without posting it, so the caller can expect either success or refusal.
    // QuProdXCat must already be open.
    void Liga(int categoria)
    {
        db::Query& l = O().QuProdXCat;
        l.Insert();
        l.FieldByName("PRCODIGO").SetAsString("P1");
        l.FieldByName("CATCODIGO").SetAsInteger(categoria);
    }
};

// One pending row is corrected step by step: a blank description, then an unknown parent, then
// valid values. The category's number, 1 + 1 = 2, is there from the Insert.
TEST_F(TabelasProduto, CategoriasEPais)
{
    Categoria(1, "FERRAMENTAS", 0);
    db::Query& c = O().QuProdCat;
    c.Open();
    c.Insert();
    EXPECT_EQ(c.FieldByName("CATCODIGO").AsInteger(), 2);
    // Blanks alone count as no description.
    c.FieldByName("CATDESCRICAO").SetAsString("  ");
    Recusa(c, "Você deve informar a descrição.");
    c.FieldByName("CATDESCRICAO").SetAsString("MARTELOS");
    c.FieldByName("CATCODIGOPAI").SetAsInteger(9);
    Recusa(c, "Categoria Pai Inválida.");
    c.FieldByName("CATCODIGOPAI").SetAsInteger(1);
    // The parent's name is filled in as soon as its code is set, before the Post.
    EXPECT_EQ(c.FieldByName("DESC_PAI").AsString(), "FERRAMENTAS");
    c.FieldByName("CATDISPINTERNET").SetAsString("S");
    c.Post();
    EXPECT_EQ(c.FieldByName("Descricao_Completa").AsString(), "2 - MARTELOS");
    EXPECT_EQ(c.FieldByName("CATDISPINTERNET").DisplayText(), "Sim");
    EXPECT_EQ(Conta("ACEC11CAT", "where CATCODIGOPAI = 1"), 1);
}

// Category 1 is the parent of 2 and so cannot be linked; 2 has no children and can. Category 7
// does not exist, and a second link to 2 is a duplicate.
TEST_F(TabelasProduto, OProdutoSoSeLigaAUmaCategoriaDeUltimoNivel)
{
    Categoria(1, "FERRAMENTAS", 0);
    Categoria(2, "MARTELOS", 1);
    db::Query& l = O().QuProdXCat;
    l.ParamByName("prcodigo").SetAsString("P1");
    l.Open();
    Liga(1);
    Recusa(l, "Categoria Inválida. Apenas uma categoria de último nivel pode ser vinculada ao produto");
    // Unlike the other registers here, this one drops the refused row by itself, so each attempt
    // begins with a fresh Liga and no Cancel.
    EXPECT_EQ(l.State(), db::DataSetState::dsBrowse) << "the refused link is cancelled";
    EXPECT_TRUE(l.IsEmpty());
    Liga(7);
    Recusa(l, "Categoria Inválida.");
    Liga(2);
    EXPECT_EQ(l.FieldByName("DESC_CAT").AsString(), "MARTELOS");
    l.Post();
    Liga(2);
    Recusa(l, "Categoria já informada para este produto.");
    // The single link has number 1, so the two attempts refused before it used up no number.
    EXPECT_EQ(Coluna("select CODIGO || ':' || CATCODIGO from ACEC11CATPR"), QStringList{"1:2"});
}

TEST_F(TabelasProduto, OPrimeiroBannerEhOUm)
{
    // Another picture with the same FTID already has sequence 5. The banner must still get 1,
    // which shows that the sequence is counted per FTCODIGO and not over the table.
    Executa("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA) values ('P1', 'N', 5)");
    db::Query& b = O().quBanner;
    b.Open();
    b.Insert();
    b.FieldByName("FTLINK").SetAsString("https://loja.exemplo/");
    b.Post();
    EXPECT_EQ(Valor("select FTID || ':' || FTSEQUENCIA from AUGC70FT where FTCODIGO = 'BANNER'").toString(), "N:1");
}

TEST_F(TabelasProduto, CheckListEValoresPorTipo)
{
    CarregaCheckListProduto("P1");
    O().QuProdCK.Insert();
    EXPECT_DOUBLE_EQ(O().QuProdCK.FieldByName("CKQUANTIDADE").AsFloat(), 1);
    O().QuProdCK.FieldByName("PRCODIGO").SetAsString("P1");
    Recusa(O().QuProdCK, "Você deve informar a descrição");
    O().QuProdCK.FieldByName("CKDESCRICAO").SetAsString("MANUAL");
    O().QuProdCK.Post();
    EXPECT_EQ(Valor("select CKCODIGO || ':' || CKDESCRICAO from ACEC11CK").toString(), "1:MANUAL");

    // One dataset serves several kinds of value. The load called before the Insert decides which
    // kind a new row gets and which field is required.
    db::Query& pf = O().QuProdPF;
    CarregaPautaFiscalProduto("P1");
    pf.Insert();
    EXPECT_EQ(pf.FieldByName("PFID").AsString(), "PF");
    pf.FieldByName("PRCODIGO").SetAsString("P1");
    // Typed in small letters and stored as SP.
    pf.FieldByName("PFUF").SetAsString("sp");
    Recusa(pf, "Você deve informar o Valor");
    pf.FieldByName("PFVALOR").SetAsFloat(12.5);
    pf.Post();
    CarregaDescontoXProdutoXTipoVendedorXFilial("P1");
    pf.Insert();
    pf.FieldByName("PRCODIGO").SetAsString("P1");
    pf.FieldByName("PFFILIAL").SetAsString("01");
    // The user picks the word and the column keeps the code G; DisplayText turns it back into the
    // word.
    pf.FieldByName("PFTIPOVENDEDOR").SetText("Gerente");
    Recusa(pf, "Você deve informar o Desconto");
    pf.FieldByName("PFDESCONTOPERC").SetAsFloat(5);
    pf.Post();
    EXPECT_EQ(pf.FieldByName("PFTIPOVENDEDOR").DisplayText(), "Gerente");
    // In SQL, joining text with a null gives null, so coalesce keeps the columns that a kind
    // leaves empty from wiping out the whole line.
    EXPECT_EQ(Coluna("select PFCODIGO || ':' || PFID || ':' || coalesce(PFUF, '') || ':' || coalesce(PFTIPOVENDEDOR, '') "
                     "from ACEC11PF order by PFCODIGO"),
              QStringList({"1:PF:SP:", "2:DV::G"}))
        << "one number series for every kind";
    CarregaGradeProduto("");
    pf.Insert();
    Recusa(pf, "Você deve informar a grade");
    // The refused row is still pending and has to go before the same dataset is loaded with
    // another kind.
    pf.Cancel();
    CarregaPautaFiscalProduto("");
    EXPECT_EQ(pf.RecordCount(), 1) << "an empty product lists every product's rows of the kind";
}

// These rows can be edited and deleted here but not added, and each step is reported to the
// purchasing package through its event entry.
TEST_F(TabelasProduto, ItensCotadosNaoVendidos)
{
    Executa("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, LXID, QUANTIDADE, VALOR) values ('P1', 1, '00000', 'C', "
            "1, 1)");
    db::Query& q = O().quVendasCotado;
    // The order and seller columns come as typed nulls, so the dataset finds all its fields
    // although no such rows exist.
    q.SetSQLText("select lx.*, cast(null as timestamp) as DATA_EMISSAO_1, cast(null as varchar(5)) as CODIGO_VENDEDOR, "
                 "cast(null as varchar(60)) as NOME, pr.DESCRICAO, pr.COD_CURVA_ABC from AVEC85LX lx left join ACEC1101 "
                 "pr on pr.CODIGO = lx.CODIGO");
    q.Open();
    q.Edit();
    q.FieldByName("QUANTIDADE").SetAsFloat(2);
    q.FieldByName("VALOR").SetAsFloat(10.005);
    // 2 × 10.005 = 20.01, shown with a decimal comma. Rounding the unit value to 10.01 first would
    // give 20.02.
    EXPECT_EQ(q.FieldByName("TOTAL_UNIT").DisplayText(), "20,01");
    q.FieldByName("OBS").SetAsString(JustificativasVendasCotado().value(0));
    q.Post();
    EXPECT_EQ(Valor("select OBS from AVEC85LX").toString(), "Preço");
    // The new row is cancelled during Append itself, so the dataset is back in browse state when
    // the call returns.
    q.Append();
    EXPECT_EQ(q.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Conta("AVEC85LX"), 1) << "rows are never created here";

    q.Delete();
    EXPECT_EQ(Conta("AVEC85LX"), 1) << "the delete is left to the caller's commit";
    QStringList ganchos;
    // The recorded calls carry the dataset's name first and the event's name third. Closings are
    // left out, and so are the events of other datasets.
    for (const siblings::CallRecord& r : Chamadas("Mor3Cpr70", "DrvDevVerificarEvento"))
        if (r.args.value(0).toString() == "quVendasCotado" && r.args.value(2).toString() != "BEFORECLOSE")
            ganchos << r.args.value(2).toString();
    // The first pair comes from the edited row and the last from the delete. ONNEWRECORD stands
    // alone because the appended row was cancelled before any Post.
    EXPECT_EQ(ganchos, QStringList({"BEFOREPOST", "AFTERPOST", "ONNEWRECORD", "BEFOREDELETE", "AFTERDELETE"}));
}

// The partner register lists a seller's commissions through the package entry, which the module answers.
TEST_F(TabelasProduto, ComissoesDoVendedorPelaEntradaDoPacote)
{
    Executa("insert into ACEC11PRFO (PRFOCODIGO, PRCODIGO, FOCODIGO, PRFOCOMISSAO) values (1, 'P1', 'V0001', 3)");
    Executa("insert into ACEC11PRFO (PRFOCODIGO, PRCODIGO, FOCODIGO, PRFOCOMISSAO) values (2, 'P1', 'V0002', 4)");
    // The product is empty and the seller is given, so the list is filtered by seller only: of the
    // two rows of P1, just number 2 belongs to V0002.
    siblings::Call("Mor3Out70", "CarregaVendedorProduto", {QString(), QString("V0002")});
    ASSERT_TRUE(O().quProdVend.Active());
    EXPECT_EQ(O().quProdVend.RecordCount(), 1);
    EXPECT_EQ(O().quProdVend.FieldByName("PRFOCODIGO").AsInteger(), 2);
}

// The same code can mean different things in different columns, so a case is a column and a code
// together with the expected text.
struct CasoTexto {
    const char* coluna;
    const char* codigo;
    const char* texto;
};
class TextoComissao : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextoComissao, TextoDoCodigo)
{
    EXPECT_EQ(TextoCodigoComissao(GetParam().coluna, GetParam().codigo), QString::fromUtf8(GetParam().texto));
}

// An empty code has a text of its own: Bruto, the same as B, for the payment value, and another
// for CVVARTIPO. A code that the column does not know, as X in the last case, gives an empty text
// and no error.
INSTANTIATE_TEST_SUITE_P(Casos, TextoComissao,
                         ::testing::Values(CasoTexto{"CVPAGAMENTOVALOR", "B", "Bruto"},
                                           CasoTexto{"CVPAGAMENTOVALOR", "", "Bruto"},
                                           CasoTexto{"CVPAGAMENTOVALOR", "S", "Sem Impostos 1º Parcela"},
                                           CasoTexto{"CVVARTIPO", "", "Desconto e Percentual"},
                                           CasoTexto{"CVVARTIPO", "U", "Utilizar Markup"},
                                           CasoTexto{"CVMONTIPO", "V", "V - Vendido Pelo Vendedor"},
                                           CasoTexto{"CVALIQUOTAMANUAL", "N", "Não"},
                                           CasoTexto{"CVALIQUOTAMANUAL", "M", "Menor Vendedor/SubGrupo/Produto"},
                                           CasoTexto{"CVSERVICO", "X", ""}));

TEST(ListaComissao, AsOpcoesDaColuna)
{
    // The whole list is compared, so the order of the options is fixed too.
    EXPECT_EQ(ListaCodigoComissao("CVALIQUOTAMANUAL"),
              QStringList({"Sim", "Não", "Produto > Pedido > Cliente", "Menor Vendedor/SubGrupo/Produto"}));
    EXPECT_EQ(ListaCodigoComissao("CVPAGAMENTOVALOR").last(), "Bruto");
}

} // namespace
