// Business contacts, personal contacts, lines of business, the agenda and the additional notes, case by case.
#include "BancoParceiros.h"
#include "platform/db/db.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Drives the partner datasets reached through P() the way a screen would: rows are seeded with
// plain SQL, a load method opens the dataset, fields are assigned, and the record is posted. The
// checks then read three places: the fields, for defaults and handlers that run on assignment; the
// tables, for what was stored; and tela, for the messages shown. Company options and scripted
// answers have to be in place before the step that consults them, since questions come up inside
// Post. A refused save arrives as db::EAbort, which Salva turns into false, and the record stays
// open for correction and another try.
class CasosContato : public BancoParceiros {
public:
    db::Query& c() { return P().quContato; }
    db::Field& F(const char* nome) { return c().FieldByName(nome); }
    // False stands for a refusal by the dataset's own rules. Another kind of exception, such as a
    // database error, is not caught here and fails the test instead of passing for a refusal.
    bool Salva(db::DataSet& ds)
    {
        try {
            ds.Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
};

// ---------------------------------------------------------------- business contacts

TEST_F(CasosContato, ContatoDeClienteComecaNoClienteSemDataPedida)
{
    GravaCliente("00001", "CLIENTE", "TELEFONE1", "'4333334444'");
    P().CarregaCliente("00001");
    P().CarregaContato("00001", "C");
    c().Append();
    EXPECT_EQ(F("COD_CLI").AsString(), "00001");
    // The requested date stays null for kind C, while the supplier contact in the next test starts
    // with today's date in the same field.
    EXPECT_TRUE(F("DATA_SOLICITADA").IsNull());
    EXPECT_EQ(F("DATA_VISITA").AsDate(), QDate::currentDate());
    EXPECT_EQ(F("CTUSUARIOINSERCAO").AsString(), "SYSDBA");
    ASSERT_TRUE(Salva(c())) << tela->MessageTexts().join("\n").toStdString();
    // Joining the columns checks them in one read. In SQL a null part makes the whole text null,
    // so a match also proves that none of the three was left empty. The table was empty before,
    // hence sequence 1.
    EXPECT_EQ(Valor("select IDORIGEM || '|' || SEQUENCIA || '|' || CTUSUARIO from CADCOM").toString(), "C|1|SYSDBA");
}

TEST_F(CasosContato, ContatoDeFornecedorGuardaADataPedidaEAOrigem)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00005', 'FORNECE', 'F')");
    // Starting at 4 rather than 1 tells the rules apart: numbering by row count would give 2,
    // highest plus one gives 5.
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM) values ('00005', 4, 'F')");
    P().CarregaPrestador("00005");
    P().CarregaContato("00005", "F");
    c().Append();
    EXPECT_EQ(F("COD_CLI").AsString(), "00005");
    EXPECT_EQ(F("DATA_SOLICITADA").AsDate(), QDate::currentDate());
    ASSERT_TRUE(Salva(c())) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select IDORIGEM from CADCOM where SEQUENCIA = 5").toString(), "F");   // highest 4 plus 1
}

TEST_F(CasosContato, SemClienteOuSemDataNaoGrava)
{
    P().CarregaCliente("");
    P().CarregaContato("00000", "C");
    c().Append();
    // Emptied explicitly, so that the refusal does not depend on what Append put into the field.
    // The visit date still has its default, which leaves the partner code as the one thing
    // missing.
    F("COD_CLI").Clear();
    EXPECT_FALSE(Salva(c()));
    EXPECT_EQ(tela->LastMessage(), "Cliente/Fornecedor não informada. Gravação abortada!");
    // The refused record is still being inserted, so the test goes on with it: the code is now
    // filled and the date emptied, which lets the second message come from the date check.
    F("COD_CLI").SetAsString("00001");
    F("DATA_VISITA").Clear();
    EXPECT_FALSE(Salva(c()));
    EXPECT_EQ(tela->LastMessage(), "Data do Contato não informada. Gravação abortada!");
    EXPECT_EQ(Conta("CADCOM"), 0);
}

TEST_F(CasosContato, ContatoRestritoNaoDeixaAlterar)
{
    Empresa("CLCONTATORESTRITO = 'S'");
    GravaCliente("00001", "CLIENTE");
    // Inserted by SQL so that the dataset meets a contact that is already stored; the restriction
    // is tested on Edit, not on Append.
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM, DATA_VISITA, RESUMIDA) "
            "values ('00001', 1, 'C', current_date, 'ANTES')");
    P().CarregaContato("00001", "C");
    c().Edit();
    F("RESUMIDA").SetAsString("DEPOIS");
    EXPECT_FALSE(Salva(c()));
    EXPECT_EQ(tela->LastMessage(), "Não é possível alterar registro");
    // Read from the table, because the dataset's own record was given DEPOIS and says nothing
    // about what was stored.
    EXPECT_EQ(Valor("select RESUMIDA from CADCOM").toString(), "ANTES");
}

TEST_F(CasosContato, VendedorLogadoViraOVendedorDoContatoEAuditoria)
{
    Empresa("PVUSUARIOVENDEDOR = 'R'");
    // FOUSUARIO ties this seller to SYSDBA, the user the contacts are saved under. Through it the
    // save can put 00007 into VENDEDOT although the test never assigns a seller.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOUSUARIO) values ('00007', 'VENDEDOR', 'V', 'SYSDBA')");
    GravaCliente("00001", "CLIENTE", "CODIGO_REPRESENTACAO", "'00007'");   // in the logged-in seller's share
    P().CarregaCliente("00001");
    P().CarregaContato("00001", "C");
    c().Append();
    ASSERT_TRUE(Salva(c())) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select VENDEDOT from CADCOM").toString(), "00007");
    // A newly inserted contact is audited with the word Alterou as well, so the text does not tell
    // an insert from an edit.
    EXPECT_TRUE(Auditoria().contains("Alterou Contato nº 1 Cliente 00001|Vendedor 00007|CADCOM|"))
        << Auditoria().join("\n").toStdString();
    tela->CancelUnscripted = true;
    c().Delete();
    // The key in the deletion entry is customer, sequence and seller, joined by slashes: 00001, 1
    // and 00007.
    EXPECT_TRUE(Auditoria().contains("Deletou Contato |00001/1/00007|CADCOM|")) << Auditoria().join("\n").toStdString();
}

TEST_F(CasosContato, OutroClienteTrazNomeETelefonesENovaSequencia)
{
    GravaCliente("00001", "UM");
    GravaCliente("00002", "DOIS", "TELEFONE1, TELEFONE2", "'4311112222', '4333334444'");
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA) values ('00001', 1, current_date)");
    // The two customers get different highest numbers on purpose. After the change the contact
    // must be 7, that is 6 plus 1; going on from its former customer would give 2.
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA) values ('00002', 6, current_date)");
    P().CarregaContato("00001", "C");
    c().Edit();
    // No Post follows. Name, telephones and the new sequence are filled in by the assignment
    // itself, so code that sets this field also changes the others.
    F("COD_CLI").SetAsString("00002");
    EXPECT_EQ(F("NOME").AsString(), "DOIS");
    EXPECT_EQ(F("TELEFONE1").AsString(), "4311112222");
    EXPECT_EQ(F("TELEFONE2").AsString(), "4333334444");
    EXPECT_EQ(F("SEQUENCIA").AsInteger(), 7);
}

// ---------------------------------------------------------------- personal contacts

TEST_F(CasosContato, CpfRepetidoPerguntaComALista)
{
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANCPF, ANVINCULOCODIGO) values (1001, 'ANA', '111.444.777-35', '00009')");
    P().CarregaAniversariantesDoMes(0);
    db::Query& a = P().quAniversariante;
    a.Append();
    EXPECT_EQ(a.FieldByName("ANTIPOENDERECO").AsString(), "Rua");
    a.FieldByName("ANNOME").SetAsString("ANA OUTRA");
    // Check digits of 111444777: weights 10 down to 2 sum to 162, remainder 8 by 11, and 11 minus
    // 8 is 3; with that 3 appended, weights 11 down to 2 sum to 204, remainder 6, giving 5. So 35
    // is right and 36 is not.
    a.FieldByName("ANCPF").SetText("111.444.777-36");   // wrong check digits: not stored
    EXPECT_TRUE(a.FieldByName("ANCPF").IsNull());
    a.FieldByName("ANCPF").SetText("111.444.777-35");
    // Queued before the save because the question is asked during Post. Não makes Post abort, and
    // the count below stays at 1.
    tela->AnswerQuestion("Não");
    EXPECT_FALSE(Salva(a));
    ASSERT_FALSE(tela->History().isEmpty());
    const QString pergunta = tela->History().last().text;
    EXPECT_TRUE(pergunta.startsWith("Contato Pessoal já cadastrado. Tem certeza de que deseja continuar?"))
        << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("Cadastros:")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("1001  -  ANA - Código Cliente:00009")) << pergunta.toStdString();
    EXPECT_EQ(Conta("AUGC3701"), 1);
    // A repeated CPF is a matter for the user, not a ban: the same record, posted again with Sim,
    // becomes a second row with the same number.
    tela->AnswerQuestion("Sim");
    ASSERT_TRUE(Salva(a)) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Conta("AUGC3701"), 2);
    // The entries are joined into one text so that a part of an entry is enough; contains on the
    // list itself would need a whole entry. Nothing follows "Data Nasc.:" because no birth date
    // was entered.
    EXPECT_TRUE(Auditoria().join("\n").contains("Alterou Aniversariante ANA OUTRA|Data Nasc.:|AUGC3701|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosContato, EnderecoCalculadoPelaCategoria)
{
    // Customer and supplier share the code 00001 but have different streets, so the category
    // letter alone decides which address appears.
    GravaCliente("00001", "CLIENTE", "ENDERECO, CIDADE, ESTADO", "'RUA DO CLIENTE', 'LONDRINA', 'PR'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FENDERECO, FCIDADE) values ('00001', 'F', 'F', 'RUA DO "
            "FORNECEDOR', 'MARINGA')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1001, 'A', 'C', '00001')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1002, 'B', 'F', '00001')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1003, 'C', 'X', '00001')");
    // The rows above were inserted without a birth date and must still be found below, so the
    // argument 0 may not leave such people out.
    P().CarregaAniversariantesDoMes(0);
    db::Query& a = P().quAniversariante;
    ASSERT_TRUE(a.Locate("ANCODIGO", 1001));
    EXPECT_EQ(a.FieldByName("VIENDERECO").AsString(), "RUA DO CLIENTE");
    EXPECT_EQ(a.FieldByName("VICIDADE").AsString(), "LONDRINA");
    ASSERT_TRUE(a.Locate("ANCODIGO", 1002));
    EXPECT_EQ(a.FieldByName("VIENDERECO").AsString(), "RUA DO FORNECEDOR");
    EXPECT_EQ(a.FieldByName("VICIDADE").AsString(), "MARINGA");
    ASSERT_TRUE(a.Locate("ANCODIGO", 1003));
    // A category that is neither C nor F gives an empty street, and nothing carries over from the
    // supplier's row visited just before.
    EXPECT_EQ(a.FieldByName("VIENDERECO").AsString(), "");
}

// ---------------------------------------------------------------- lines of business

TEST_F(CasosContato, CodigoDoRamoComTresDigitosEUnico)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('012', 'MERCADO', 'C')");
    P().AbrequRamo();
    db::Query& r = P().quRamo;
    r.Append();
    r.FieldByName("COD_RAMO").SetText("12");
    EXPECT_EQ(r.FieldByName("COD_RAMO").AsString(), "012");
    // The refused text must not disturb the field: the save below is turned down as a duplicate,
    // which needs the earlier 012 to be still there.
    EXPECT_THROW(r.FieldByName("COD_RAMO").SetText("1a"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código do ramo deve ser numérico.");
    r.FieldByName("DESC_RAMO").SetAsString("OUTRO");
    r.FieldByName("RAID").SetAsString("C");
    EXPECT_FALSE(Salva(r));
    EXPECT_EQ(tela->LastMessage(), "Código do ramo já cadastrado. Gravação abortada, para continuar selecione outro "
                                   "código e tente novamente.");
    // Drops the refused insert before the stored row is looked up and edited.
    r.Cancel();
    ASSERT_TRUE(r.Locate("COD_RAMO", "012"));
    r.Edit();
    // The duplicate check has to leave out the record being saved; otherwise 012 would collide
    // with itself and no line of business could be edited.
    EXPECT_TRUE(Salva(r)) << tela->MessageTexts().join("\n").toStdString();   // editing it unchanged passes
}

TEST_F(CasosContato, RamoRepetidoDoClienteAvisaEGravaMesmoAssim)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('012', 'MERCADO', 'C')");
    GravaCliente("00001", "CLIENTE");
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (1, 0, '00001', '012')");
    P().CarregaCliente("00001");
    P().CarregaRelacaoRamos("00001", 0);
    db::Query& rr = P().quRamoRel;
    rr.Append();
    EXPECT_EQ(rr.FieldByName("CLCODIGO").AsString(), "00001");
    EXPECT_EQ(rr.FieldByName("RRCONTATO").AsString(), "SYSDBA");
    // An unknown code is refused on assignment, before any Post, and the record stays open for
    // another value.
    EXPECT_THROW(rr.FieldByName("RACODIGO").SetAsString("999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Ramo não cadastrado!");
    rr.FieldByName("RACODIGO").SetAsString("012");
    EXPECT_EQ(rr.FieldByName("DESC_RAMO").AsString(), "MERCADO");
    EXPECT_THROW(rr.FieldByName("FOCODIGO").SetAsString("00099"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Vendedor não cadastrado");
    // The seller is optional: with the field empty after the refused 00099, the save goes through.
    rr.FieldByName("FOCODIGO").Clear();
    ASSERT_TRUE(Salva(rr)) << tela->MessageTexts().join("\n").toStdString();
    // This message informs without stopping the save, unlike the duplicate code in RAMO, so the
    // count below goes from 1 to 2.
    EXPECT_TRUE(tela->MessageTexts().contains("Informação: Ramo já cadastrado para o Cliente e/ou Contato."));
    EXPECT_EQ(Conta("AUGC03RR", "where CLCODIGO = '00001' and RACODIGO = '012'"), 2);
}

TEST_F(CasosContato, SubRamosDoRamo)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RAID) values ('010', 'PAI', 'C')");
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RAID, RACODRAMOPAI) values ('011', 'FILHO', 'C', '010')");
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RAID, RACODRAMOPAI) values ('021', 'OUTRO', 'C', '020')");
    // A blank code leaves the dataset closed instead of opening it empty, so callers must check
    // Active before reading records.
    P().CarregarSubRamos(" ");
    EXPECT_FALSE(P().quSubRamo.Active());
    P().CarregarSubRamos("010");
    ASSERT_TRUE(P().quSubRamo.Active());
    // One record means that neither the parent 010 itself nor 021, which hangs under 020, is in
    // the list.
    EXPECT_EQ(P().quSubRamo.RecordCount(), 1);
    EXPECT_EQ(P().quSubRamo.FieldByName("COD_RAMO").AsString(), "011");
}

// ---------------------------------------------------------------- agenda and notes

TEST_F(CasosContato, AgendaNumeraEListaDaMaisNova)
{
    P().CarregaAgenda("", "", "");
    db::Query& g = P().quAgenda;
    g.Append();
    EXPECT_EQ(g.FieldByName("AGID").AsString(), "A");
    g.FieldByName("AGDATA").SetAsDate(QDate(2026, 3, 1));
    g.Post();
    EXPECT_EQ(Valor("select AGCODIGO from AUGC3301").toInt(), 1);   // the first entry
    // Whether read as month/day or day/month, 03/05/2026 falls after 1 March 2026, so entry 9 is
    // the newer one either way.
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (9, 'F', '03/05/2026')");
    P().CarregaAgenda("", "", "");
    ASSERT_EQ(g.RecordCount(), 2);
    EXPECT_EQ(g.FieldByName("AGCODIGO").AsInteger(), 9);    // newest date first
    // The second argument filters on AGID: of the entries A and F one remains. Empty arguments, as
    // in the calls above, set no filter.
    P().CarregaAgenda("", "F", "");
    EXPECT_EQ(g.RecordCount(), 1);
    // A text that is no date is warned about; the shared filter builder then leaves the date out.
    P().CarregaAgenda("", "", "31/31/2026");
    EXPECT_EQ(tela->LastMessage(), "Valor não trata-se de um tipo data");
}

TEST_F(CasosContato, AgendaDoVendedorComecaNaSegunda)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'VENDEDOR', 'V')");
    GravaCliente("00001", "VISITADO");
    P().CarregaPrestador("00007");
    P().CarregaAgenda("00007", "V", "");
    db::Query& g = P().quAgenda;
    // Set ahead of Append, whose default values are what the next checks read, and put back to 0
    // at the end.
    g.Tag = 1;
    g.Append();
    EXPECT_EQ(g.FieldByName("AGID").AsString(), "V");
    EXPECT_EQ(g.FieldByName("AGDIASEMANA").AsString(), "2");
    EXPECT_EQ(g.FieldByName("FOCODIGOVENDEDOR").AsString(), "00007");
    g.FieldByName("CLCODIGO").SetAsString("00001");
    EXPECT_EQ(g.FieldByName("NOMECLIENTE").AsString(), "VISITADO");
    // Nothing is posted; the test is about the defaults and the customer name that follows the
    // code.
    g.Cancel();
    g.Tag = 0;
}

TEST_F(CasosContato, NotaAdicionalAuditaAoGravarEAoExcluir)
{
    db::Query& o = P().quObsGeral;
    // The parameters are filled by hand here, and new values take effect with the next Open, so
    // the dataset is closed first.
    o.Close();
    o.ParamByName("OBCODIGO").SetAsString("00001");
    o.ParamByName("OBID").SetAsString("L");
    o.ParamByName("OBSEQUENCIA").SetAsInteger(-1);
    o.Open();
    o.Append();
    o.FieldByName("OBCODIGO").SetAsString("00001");
    o.FieldByName("OBID").SetAsString("L");
    o.FieldByName("OBSEQUENCIA").SetAsInteger(-1);
    o.FieldByName("OBTEXTO").SetAsString("NOTA");
    o.Post();
    // A retaining commit makes the changes permanent but keeps the transaction context, so the
    // dataset stays on the note and Delete can follow without reopening it.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_TRUE(Auditoria().contains("Alterou Observação Adicional ID: L|Chave:00001 Seq -1|AUGC70OB|"))
        << Auditoria().join("\n").toStdString();
    tela->CancelUnscripted = true;
    o.Delete();
    dm->IBTransaction1.CommitRetaining();
    // The deletion entry has its own layout, with the bar before the ID and a colon after Seq, so
    // the two texts cannot share one pattern.
    EXPECT_TRUE(Auditoria().contains("Deletou Observação Adicional |ID: L Chave: 00001 Seq: -1|AUGC70OB|"))
        << Auditoria().join("\n").toStdString();
}

} // namespace
