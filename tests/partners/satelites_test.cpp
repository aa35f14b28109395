// Linked customers, customer groups, the consultation and listing datasets and the customer services.
#include "BancoParceiros.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBText.h"
#include <QWidget>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <gtest/gtest.h>

namespace {

// Checks what surrounds a customer record: linked customers, consumer codes, quick registration,
// contact e-mails, groups, due-date tables and the consultation and listing datasets. Tests seed
// rows with GravaCliente or Executa, load a customer where the dataset depends on one, and call
// the service or post the row. Answers for dialogs are queued in tela before the call that asks,
// because the question is answered while that call runs.
class Satelites : public BancoParceiros {};

TEST_F(Satelites, VinculadoComMesmaRaizAceitoOutraRaizRecusada)
{
    // The last two arguments are a column list and its SQL literals, so text values carry their
    // own quotes.
    GravaCliente("00001", "MATRIZ", "CGC_CNPJ, PESSOA_FISICAOUJURIDICA", "'11.222.333/0001-81', 'J'");
    P().CarregaCliente("00001");
    db::Query& v = P().quClientesVinculados;
    v.Open();
    v.Append();
    // Append takes the principal's code from the loaded customer, which is why CarregaCliente
    // comes first.
    EXPECT_EQ(v.FieldByName("CLCLIENTEPRINCIPAL").AsString(), "00001");
    EXPECT_EQ(v.FieldByName("TIPO_CLIENTE").AsString(), "5");
    v.FieldByName("NOME").SetAsString("FILIAL");
    // The part before the slash, 11.222.333, equals the principal's, and the branch number may
    // differ. The later 99.222.333 fails on that part at Post.
    v.FieldByName("CGC_CNPJ").SetAsString("11.222.333/0002-62");
    v.Post();
    EXPECT_EQ(Conta("AUGC0301", "where CLCLIENTEPRINCIPAL = '00001'"), 1);
    v.Append();
    v.FieldByName("CGC_CNPJ").SetAsString("99.222.333/0001-81");
    EXPECT_THROW(v.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "O Cnpj deve iniciar com 11.222.333. Verifique e tente novamente.");
    // Dropping the refused row puts the dataset back on FILIAL, the row that Delete then removes
    // and the audit names.
    v.Cancel();
    v.Delete();
    EXPECT_TRUE(Auditoria().last().startsWith("Deletou Cliente Vinculado|Cód./Nome: 00002/FILIAL"));
}

TEST_F(Satelites, ConsumidorRecebeOProximoCodigoNegativo)
{
    // Fills -0001 to -0007. The next code moves away from zero to -0008; adding one to -0007 would
    // give -0006, which is taken.
    for (int i = 1; i <= 7; ++i)
        GravaCliente(QString("-000%1").arg(i), "CONSUMIDOR");
    P().CarregaCliente("");
    tela->AnswerQuestion("Consumidor", "Selecione o tipo de cliente:");
    P().ClienteVerificaTipoNormalConsumidor(true);
    EXPECT_EQ(P().quCliente.FieldByName("CODIGO_CLIENTE").AsString(), "-0008");
    EXPECT_EQ(P().quCliente.FieldByName("TIPO_CLIENTE").AsString(), "5");
}

TEST_F(Satelites, PrimeiroConsumidor)
{
    P().CarregaCliente("");
    tela->AnswerQuestion("Consumidor");
    P().ClienteVerificaTipoNormalConsumidor(true);
    EXPECT_EQ(P().quCliente.FieldByName("CODIGO_CLIENTE").AsString(), "-0001");
}

TEST_F(Satelites, CadastroRapido)
{
    QString codigo;
    // A name of blanks returns false before anything is written, and the code stays unset.
    EXPECT_FALSE(P().ClienteCadastroRapido("   ", codigo));
    EXPECT_EQ(Conta("AUGC0301"), 0);
    Empresa("UGCNPJOBRIGATORIO = 'E'");
    ASSERT_TRUE(P().ClienteCadastroRapido("BALCAO", codigo));
    EXPECT_EQ(codigo, "00001");
    // Two columns are joined here: type "5" followed by the zero-filled number
    // "00.000.000/0000-00".
    EXPECT_EQ(Valor("select TIPO_CLIENTE || CGC_CNPJ from AUGC0301").toString(), "500.000.000/0000-00");
}

// The customer box of a window that hides the customer list: a caption of the chosen field takes its place.
struct CasoListagem {
    // Becomes the test's name suffix, so it has to be unique and made of letters, digits and
    // underscores.
    const char* nome;
    bool ocultar;
    // Field of the customer dataset that the caption shows. When it is empty and the list is
    // hidden, the box goes and no caption replaces it.
    const char* campo;
    bool legenda;       // a caption is made
    bool caixaVisivel;  // the box stays visible and bound
};
class ListagemCliente : public BancoParceiros, public ::testing::WithParamInterface<CasoListagem> {};

TEST_P(ListagemCliente, CaixaDaLugarALegenda)
{
    const CasoListagem& c = GetParam();
    GravaCliente("00001", "ALFA");
    P().CarregaCliente("00001");
    P().AbrequClienteConsulta();
    QWidget janela;
    // The box sits in a panel rather than directly in the window, to prove that the caption is
    // created in the box's own parent.
    QWidget painel(&janela);
    janela.show();
    auto* caixa = new ui::DBLookupComboBox(&P().quCliente, "CODIGO_CLIENTE", &P().quClienteConsulta,
                                           "CODIGO_CLIENTE", "NOME", &painel);
    caixa->setObjectName("dblcCliente");
    caixa->setGeometry(40, 20, 180, 22);
    caixa->show();
    ui::DBText* legenda = P().VerificaListagemCliente(c.ocultar, caixa, &janela, c.campo);
    ASSERT_EQ(legenda != nullptr, c.legenda);
    EXPECT_EQ(caixa->isVisible(), c.caixaVisivel);
    // A replaced box is not just hidden: its dataset link is cut and its items are emptied, so the
    // customer list cannot be read from it.
    EXPECT_EQ(caixa->Link().DataSet() != nullptr, c.caixaVisivel);
    if (!c.caixaVisivel) {
        EXPECT_EQ(caixa->count(), 0);
    }
    if (legenda) {
        EXPECT_EQ(legenda->parentWidget(), &painel);
        // The caption keeps the box's left edge and width but sits 5 pixels lower: y 20 becomes
        // 25.
        EXPECT_EQ(legenda->geometry().topLeft(), QPoint(40, 25));
        EXPECT_EQ(legenda->width(), 180);
        EXPECT_TRUE(legenda->isVisible());
        EXPECT_EQ(legenda->text(), "ALFA");
        // The caption follows the field itself, so it changes while the edit is still unposted.
        // Cancel then leaves the stored name alone.
        P().quCliente.Edit();
        P().quCliente.FieldByName("NOME").SetAsString("BETA");
        EXPECT_EQ(legenda->text(), "BETA");
        P().quCliente.Cancel();
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ListagemCliente,
                         ::testing::Values(CasoListagem{"lista_mostrada", false, "NOME", false, true},
                                           CasoListagem{"legenda_do_nome", true, "NOME", true, false},
                                           CasoListagem{"sem_campo", true, "", false, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Satelites, EmailsDosContatosDoSetor)
{
    GravaCliente("00001", "A");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO, ANSETOR, ANEMAIL) "
            "values (1, 'X', 'C', '00001', 'COMPRAS', 'x@a.com')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO, ANSETOR, ANEMAIL) "
            "values (2, 'Y', 'C', '00001', 'COMPRAS 2', 'y@a.com')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO, ANSETOR, ANEMAIL) "
            "values (3, 'Z', 'C', '00001', 'D''AGUA', 'z@a.com')");
    // The sector is matched in part: "COMPRAS" also finds "COMPRAS 2". A semicolon follows each
    // address, the last one included.
    EXPECT_EQ(GetEmailClienteContato("00001", "COMPRAS", false), "x@a.com;y@a.com;");
    // No match gives a single space, not an empty string, so callers cannot test the result with
    // isEmpty.
    EXPECT_EQ(GetEmailClienteContato("00001", "FINANCEIRO", false), " ");
    EXPECT_EQ(GetEmailClienteContato("00001", "D'AGUA", false), "z@a.com;");
    // The text is compared as a value. Read as part of the statement, its "or 1=1" would have
    // matched the contacts seeded above.
    EXPECT_EQ(GetEmailClienteContato("00001", "' or 1=1 --", false), " ");
    QVariantList chamada;
    // The handler captures chamada by reference, so it must be unregistered before this test ends
    // and the variable is gone.
    siblings::Register("Mor3Out70", "VincularEmail", [&](QVariantList& a) {
        chamada = a;
        return QVariant();
    });
    // With the last argument true and no contact found, the sibling module is asked to link an
    // e-mail, receiving the customer, category "C" and the sector.
    EXPECT_EQ(GetEmailClienteContato("00001", "VENDAS", true), " ");
    siblings::Unregister("Mor3Out70", "VincularEmail");
    EXPECT_EQ(chamada, (QVariantList{QString("00001"), QString("C"), QString("VENDAS")}));
}

TEST_F(Satelites, ConsultaUmaLinhaPorRamoEListagem)
{
    GravaCliente("00001", "BETA", "RAMO", "'001'");
    GravaCliente("00002", "ALFA");
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO) values ('001', 'LOJAS')");
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (1, 0, '00001', '001')");
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (2, 0, '00001', '002')");
    P().AbrequClienteConsulta();
    // BETA gives two rows, one for each relation, and ALFA gives one without any: 3 in all.
    // Relation '002' counts although RAMO has no such code.
    EXPECT_EQ(P().quClienteConsulta.RecordCount(), 3);
    EXPECT_EQ(P().quClienteConsulta.FieldByName("NOME").AsString(), "ALFA");
    P().CarregarListagemCliente("00001", "", "");
    // The listing keeps BETA on one row despite its two relations.
    ASSERT_EQ(P().quClienteListagem.RecordCount(), 1);
    EXPECT_EQ(P().quClienteListagem.FieldByName("DESC_RAMO").AsString(), "LOJAS");
}

TEST_F(Satelites, ObservacaoSoQuandoHa)
{
    GravaCliente("00001", "A");
    GravaCliente("00002", "B", "OBSERVACAO", "'paga em dia'");
    P().ClienteMostraObservacao("00001");
    EXPECT_TRUE(tela->History().isEmpty());
    P().ClienteMostraObservacao("00002");
    EXPECT_TRUE(tela->LastMessage().startsWith("Observações do Cliente \n00002 - B\n\npaga em dia"));
}

TEST_F(Satelites, GrupoNumeradoMaisUm)
{
    db::Query& g = P().quClienteGrupo;
    g.Open();
    g.Append();
    EXPECT_EQ(g.FieldByName("CLLCCODIGO").AsInteger(), 1);
    g.FieldByName("CLLCNOME").SetAsString("REDE");
    g.Post();
    g.Append();
    // The first group had to be posted for this one to get 2; numbering starts at 1 on the empty
    // table.
    EXPECT_EQ(g.FieldByName("CLLCCODIGO").AsInteger(), 2);
}

} // namespace

namespace {

// Covers the rows that tie an owner to a due-date table. They are checked at Post, and a refused
// row stays pending, so the test corrects it and posts again without another Append.
class CliTab : public BancoParceiros {};

TEST_F(CliTab, VinculoPadroesMensagensETabelaInvalida)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('30', '30 DIAS')");
    P().CarregaClientesTabelasVencimento("CT", "00001", "C");
    db::Query& q = P().QuCliTab;
    q.Append();
    // The first two arguments of the load become the defaults of a new row, so the caller does not
    // fill them.
    EXPECT_EQ(q.FieldByName("CLTVID").AsString(), "CT");
    EXPECT_EQ(q.FieldByName("CLTVCODVINCULO").AsString(), "00001");
    q.FieldByName("TVCODIGO").SetAsString("99");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Tabela De Vencimento Inválida.");
    q.FieldByName("TVCODIGO").SetAsString("30");
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "30 DIAS");
    q.FieldByName("CLTVTIPOVINCULO").Clear();
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o Tipo do Vinculo");
    q.FieldByName("CLTVTIPOVINCULO").SetAsString("C");
    q.Post();
    // The expected "130" is row number 1 joined to table code "30".
    EXPECT_EQ(Valor("select CLTVCODIGO || TVCODIGO from AUGC03CLTV").toString(), "130");
}

} // namespace
