// Lines of business, their relation rows, the agenda, notes and pictures on a real database.
#include "BancoParceiros.h"
#include "platform/db/db.h"
#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Exercises the line-of-business, relation, agenda, note and picture datasets reached through P().
// Rows are seeded with Executa, the load and open methods of P() prepare a dataset, and field
// changes and Post then set off the rules under test. A refusal arrives as db::EAbort, while tela
// keeps the message shown for it, if there was one. Valor and Conta read the database afterwards
// to tell what was really stored.
class Ramos : public BancoParceiros {
protected:
    db::Query& r() { return P().quRamo; }
};

TEST_F(Ramos, CodigoNumericoDuplicadoETextos)
{
    P().AbrequRamo();
    r().Append();
    // The setter pads the code to three digits, so "12" becomes "012". The second row typed as
    // "012" therefore collides with this one.
    r().FieldByName("COD_RAMO").SetText("12");
    EXPECT_EQ(r().FieldByName("COD_RAMO").AsString(), "012");
    EXPECT_THROW(r().FieldByName("COD_RAMO").SetText("1a"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código do ramo deve ser numérico.");
    r().FieldByName("DESC_RAMO").SetAsString("VAREJO");
    EXPECT_EQ(r().FieldByName("RAID").DisplayText(), "C - Cliente");
    r().Post();
    r().Append();
    r().FieldByName("COD_RAMO").SetText("012");
    // The duplicate is refused at Post, not when the code is typed. The row is still pending, so
    // Cancel has to drop it before Edit can reach the stored one.
    EXPECT_THROW(r().Post(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Código do ramo já cadastrado."));
    r().Cancel();
    // Saving a row with its own code unchanged must not count as a duplicate of itself.
    r().Edit();
    r().FieldByName("DESC_RAMO").SetAsString("VAREJO 2");
    r().Post();
    EXPECT_EQ(Valor("select DESC_RAMO from RAMO").toString(), "VAREJO 2");
}

TEST_F(Ramos, DeclaracaoDaJanelaDeClienteNaoVazaParaOutras)
{
    // Code 002 goes in first and also has the earlier description, so finding 001 first at the end
    // shows an ordering by code.
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('002', 'FORNECEDORES', 'F')");
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('001', 'LOJAS', 'J')");
    QWidget juridica;
    juridica.setObjectName("fmClienteJuridica");
    juridica.show();
    QApplication::setActiveWindow(&juridica);
    if (QApplication::activeWindow() != &juridica)
        GTEST_SKIP() << "the platform activates no window";
    // AbrequRamo looks at the active window: under fmClienteJuridica one of the two rows comes
    // back. Reopening under another window must give both, so the narrowing may not stay behind in
    // the dataset.
    P().AbrequRamo();
    EXPECT_EQ(r().RecordCount(), 1);
    juridica.hide();
    QWidget outra;
    outra.setObjectName("fmAniversariantes");
    outra.show();
    QApplication::setActiveWindow(&outra);
    P().AbrequRamo();
    EXPECT_EQ(r().RecordCount(), 2);
    r().First();
    EXPECT_EQ(r().FieldByName("COD_RAMO").AsString(), "001");
}

TEST_F(Ramos, RelacaoDuplicadaInformaEGrava)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO) values ('001', 'LOJAS')");
    GravaCliente("00001", "A");
    P().CarregaCliente("00001");
    P().CarregaRelacaoRamos("00001", 0);
    db::Query& rr = P().quRamoRel;
    for (int i = 0; i < 2; ++i) {
        rr.Append();
        rr.FieldByName("RACODIGO").SetAsString("001");
        EXPECT_EQ(rr.FieldByName("DESC_RAMO").AsString(), "LOJAS");
        rr.Post();
    }
    // Comparing the whole message list shows that the first Post was silent. The second one
    // informs but does not abort, hence two stored rows.
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Informação: Ramo já cadastrado para o Cliente e/ou Contato."});
    EXPECT_EQ(Conta("AUGC03RR", "where CLCODIGO = '00001'"), 2);
    rr.Append();
    // An unknown code, unlike a repeated one, is refused as soon as it is set.
    EXPECT_THROW(rr.FieldByName("RACODIGO").SetAsString("999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Ramo não cadastrado!");
    rr.Cancel();
    P().CarregarSubRamos(" ");
    EXPECT_FALSE(P().quSubRamo.Active());
}

TEST_F(Ramos, SemClienteAbertoNaoInsereRelacao)
{
    P().CarregaCliente("");
    P().CarregaRelacaoRamos("00009", 0);
    EXPECT_THROW(P().quRamoRel.Append(), db::EAbort);
    // The refusal is silent: the caller gets the exception and no message is shown.
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Ramos, AgendaNotasEFotos)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'VENDEDOR', 'V')");
    P().CarregaPrestador("00007");
    db::Query& a = P().quAgenda;
    P().CarregaAgenda("", "", "");
    // Tag selects the kind of entry and must be set before Append, which fills the defaults from
    // it: 1 gives AGID "V" and the loaded seller, 2 gives "F".
    a.Tag = 1;
    a.Append();
    EXPECT_EQ(a.FieldByName("AGID").AsString(), "V");
    EXPECT_EQ(a.FieldByName("AGDIASEMANA").AsString(), "2");
    EXPECT_EQ(a.FieldByName("FOCODIGOVENDEDOR").AsString(), "00007");
    a.FieldByName("AGDATA").SetAsDate(QDate(2024, 1, 10));
    a.Post();
    a.Tag = 2;
    a.Append();
    a.FieldByName("AGDATA").SetAsDate(QDate(2024, 12, 25));
    a.FieldByName("AGDIASEMANA").SetAsString("8");
    EXPECT_EQ(a.FieldByName("AGDIASEMANA").DisplayText(), "");
    a.Post();
    a.Tag = 0;
    P().CarregaAgenda("", "", "");
    EXPECT_EQ(a.FieldByName("AGCODIGO").AsInteger(), 2);   // newest date first
    EXPECT_EQ(a.FieldByName("AGID").AsString(), "F");
    a.Last();
    EXPECT_EQ(a.FieldByName("AGCODIGO").AsInteger(), 1);

    db::Query& o = P().quObsGeral;
    o.ParamByName("ObCodigo").SetAsString("00001");
    o.ParamByName("obId").SetAsString("C");
    o.ParamByName("obSequencia").SetAsInteger(1);
    o.Open();
    o.Append();
    o.FieldByName("OBCODIGO").SetAsString("00001");
    o.FieldByName("OBID").SetAsString("C");
    o.FieldByName("OBSEQUENCIA").SetAsInteger(1);
    o.FieldByName("OBTEXTO").SetAsString("nota");
    o.Post();
    // Post already leaves the audit line, although Conta finds no row until CommitRetaining.
    EXPECT_EQ(Auditoria().last(), "Alterou Observação Adicional ID: C|Chave:00001 Seq 1|AUGC70OB|");
    EXPECT_EQ(Conta("AUGC70OB"), 0);   // the commit is the caller's
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("AUGC70OB"), 1);

    db::Query& f = P().quFoto;
    // This text has no parameter, so finding :ftSequencia after Open shows that opening puts the
    // dataset's own statement back.
    f.SetSQLText("select * from AUGC70FT where 1 = 0");
    f.Open();
    EXPECT_TRUE(f.SQLText().contains(":ftSequencia"));
}

} // namespace
