// The product and supplier relation on a real database: a relation typed, saved and found again, the
// duplicate and enabling checks, the defaults from the product, and the update from an entry document.
#include "BancoRegrasProdutos.h"
#include <QString>
#include <QStringList>
#include <QDate>
#include <string>

namespace {

// Exercises the relation between products and suppliers, typed through its dataset or updated from
// an entry document. The fixture stores one product and two suppliers, one of them barred from
// relations. Typed tests first load a product and open the relation by product or by supplier,
// because a new row takes its missing half from what is in view. The entry tests call the update
// directly and vary the company's mode.
class FornecedorProduto : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, PRICMSENTRADA, PERCENTUAL_ICMS, AIQ_IPI) "
                "values ('P1', 'PARAFUSO', 4.5, 0, 18, 5)");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FCIDADE, OFCODIGO) values ('00007', 'F', 'ACME', "
                "'CURITIBA', '510')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FORELACAOPRODUTO) values ('00008', 'F', 'BLOQ', 'N')");
    }
    // A relation typed on the product window: the product in view, the supplier code typed.
    void Digita(const QString& fornecedor)
    {
        db::Query& q = P().quProdXForn;
        q.Append();
        // SetText enters the code as typed text, so the supplier lookup runs. The row is left in
        // insert for the caller to post.
        q.FieldByName("FORNECEDOR").SetText(fornecedor);
    }
};

TEST_F(FornecedorProduto, UmaRelacaoDigitadaESalvaEAchadaDeNovo)
{
    P().CarregarProduto("P1");
    P().CarregaProdutoXFornecedor("p1", "", "");
    // Tag tells how the relation was opened: 0 by product, 1 by supplier.
    EXPECT_EQ(P().quProdXForn.Tag, 0);
    Digita("00007");
    db::Query& q = P().quProdXForn;
    EXPECT_EQ(q.FieldByName("PRODUTO").AsString(), "P1");
    // The relation's price starts from the product's cost, 4.5, and its IPI from the product's 5.
    // The name and operation 510 come from the supplier's row.
    EXPECT_DOUBLE_EQ(q.FieldByName("PCO_VENDA").AsFloat(), 4.5);
    EXPECT_DOUBLE_EQ(q.FieldByName("FIPRODUTOICMS").AsFloat(), 18) << "no entry rate: the sale rate";
    EXPECT_DOUBLE_EQ(q.FieldByName("FIPRODUTOIPI").AsFloat(), 5);
    EXPECT_EQ(q.FieldByName("FNOME").AsString(), "ACME");
    EXPECT_EQ(q.FieldByName("FICOD_OP").AsString(), "510");
    q.Post();
    EXPECT_EQ(Valor("select FICODIGOFORNECEDOR || '|' || FIUSUARIO from AUGM2101").toString(), "P1|SYSDBA")
        << "an empty code at the supplier takes the product's";

    P().CarregaProdutoXFornecedor("", "00007", "");
    EXPECT_EQ(P().quProdXForn.Tag, 1);
    ASSERT_EQ(P().quProdXForn.RecordCount(), 1);
    EXPECT_EQ(P().quProdXForn.FieldByName("DESCRICAO").AsString(), "PARAFUSO");
    // Opening the relation again by supplier adds no events; these three belong to the one insert.
    EXPECT_EQ(Eventos("quProdXForn"), (QStringList{"ONNEWRECORD", "BEFOREPOST", "AFTERPOST"}));
}

TEST_F(FornecedorProduto, EditarAUnicaPassaInserirOutraIgualERecusado)
{
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR, PCO_VENDA) values ('P1', '00007', 3)");
    P().CarregarProduto("P1");
    P().CarregaProdutoXFornecedor("P1", "", "");
    db::Query& q = P().quProdXForn;
    q.Edit();
    q.FieldByName("PCO_VENDA").SetAsFloat(3.5);
    // The pair already exists once, as the very row being edited, so the duplicate check must not
    // count it.
    EXPECT_NO_THROW(q.Post());
    // The same pair as a new row is a real duplicate and is refused at the post.
    Digita("00007");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Relação Produto X Fornecedor já cadastrada");
    EXPECT_EQ(Conta("AUGM2101"), 1);
}

TEST_F(FornecedorProduto, FornecedorNaoHabilitadoOuDesconhecido)
{
    P().CarregarProduto("P1");
    P().CarregaProdutoXFornecedor("P1", "", "");
    Digita("00008");
    // A barred supplier can be typed and is refused only at the post, which also cancels the row.
    // An unknown code fails as soon as it is typed.
    EXPECT_THROW(P().quProdXForn.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "O fornecedor \"BLOQ\" não está habilitado para inclusão na relação do produto!\r"
              "Para habilitar este Fornecedor vá para o \"Cadastro de Fornecedor\", na aba \"Outras Informações\" e "
              "procure pelo Campo \"Relação do Produto\", escolha a opção \"Sim\"");
    EXPECT_EQ(P().quProdXForn.State(), db::DataSetState::dsBrowse) << "the edit is cancelled";
    P().quProdXForn.Append();
    EXPECT_THROW(P().quProdXForn.FieldByName("FORNECEDOR").SetText("99999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi possível encontrar fornecedor.");
    EXPECT_EQ(Conta("AUGM2101"), 0);
}

TEST_F(FornecedorProduto, NovaLinhaSemProdutoOuFornecedorEmVista)
{
    // The empty code leaves no product in view, so a new row has no product to take even though
    // the relation was opened for P1.
    P().CarregarProduto("");
    P().CarregaProdutoXFornecedor("P1", "", "");
    EXPECT_THROW(P().quProdXForn.Append(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione um produto válido");
    P().CarregaProdutoXFornecedor("", "00007", "");
    EXPECT_THROW(P().quProdXForn.Append(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione um fornecedor válido") << "no supplier dataset in view";
}

// One entry from a document: the company's mode, the starting state, the scripted answers and the
// expected outcome. A case with no rows expected does not read its price.
struct CasoEntrada {
    const char* nome;
    const char* modo;           // NFATUALIZAPRODFORN
    bool existe;                // a relation already there (price 3)
    const char* resposta;       // to the inclusion question; nullptr: none asked
    const char* codigo;         // typed as the code at the supplier; nullptr: not asked
    int linhas;
    double preco;
};

class EntradaFornecedor : public FornecedorProduto, public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(EntradaFornecedor, AEntradaAtualizaOuIncluiARelacao)
{
    const CasoEntrada& c = GetParam();
    Empresa(QString("NFATUALIZAPRODFORN = '%1'").arg(c.modo));
    if (c.existe)
        Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR, PCO_VENDA) values ('P1', '00007', 3)");
    // The question is queued only where the case expects it.
    if (c.resposta)
        tela->AnswerQuestion(c.resposta, "Deseja incluir esse produto na relação Produto X Fornecedores?");
    if (c.codigo)
        tela->AnswerText(c.codigo);
    P().VerificaRelacaoProdutoFornecedor("P1", "00007", 12.346, 18, 5, 2);
    // Nothing pending means that each scripted prompt was really shown.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Conta("AUGM2101"), c.linhas);
    if (c.linhas) {
        EXPECT_DOUBLE_EQ(Valor("select PCO_VENDA from AUGM2101").toDouble(), c.preco);
    }
}

// In mode S an existing relation takes the price rounded to cents, 12.346 to 12.35, while a new
// one keeps 12.346. Mode E leaves an existing price at 3 and only offers the inclusion; mode T
// includes without asking.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaFornecedor,
    ::testing::Values(CasoEntrada{"existente_S_em_centesimos", "S", true, nullptr, nullptr, 1, 12.35},
                      CasoEntrada{"nova_S_sim_com_codigo", "S", false, "Sim", "ABC-1", 1, 12.346},
                      CasoEntrada{"existente_E_inalterada", "E", true, nullptr, nullptr, 1, 3},
                      CasoEntrada{"nova_E_oferecida_nao", "E", false, "Não", nullptr, 0, 0},
                      CasoEntrada{"nova_T_sem_pergunta", "T", false, nullptr, nullptr, 1, 12.346}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(FornecedorProduto, ACodigoNoFornecedorDigitadoGuardaTrintaCaracteres)
{
    Empresa("NFATUALIZAPRODFORN = 'S'");
    // Forty characters are typed and the first thirty are stored, without an error.
    tela->AnswerQuestion("Sim").AnswerText(QString(40, 'X'));
    P().VerificaRelacaoProdutoFornecedor("P1", "00007", 1, 0, 0, 0);
    EXPECT_EQ(Valor("select FICODIGOFORNECEDOR from AUGM2101").toString(), QString(30, 'X'));
    // Clearing the date shows that the second call, which now finds the relation and asks nothing,
    // stamps it with today.
    Executa("update AUGM2101 set FIDATAALTERACAO = null");
    P().VerificaRelacaoProdutoFornecedor("P1", "00007", 2, 0, 0, 0);
    EXPECT_TRUE(Valor("select FIDATAALTERACAO from AUGM2101").toDate() == QDate::currentDate());
}

} // namespace
