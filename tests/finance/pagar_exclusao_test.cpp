// The deletion of a payable title: refused while it has accounting entries, the commission marks and links
// it loosens, its forecasts, the audit row and the agenda notice; a deletion refused by its password leaves
// every mark as it was.
#include "BancoPagar.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include <vector>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace {

// The tests delete or settle a title through the payable dataset P() and then look at the other
// tables that mention it. Comissao prepares the marks and Exclui performs the deletion; tests that
// expect a refusal call Delete themselves so they can catch the exception.
class PagarExclusao : public BancoPagar {
protected:
    // The commission title CM0001/01 of 00007 with an exit document, a receivable and a link marked by it.
    void Comissao()
    {
        Pagar("00007", "CM0001", "01", "TIPO_DCTO = 'O'");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, OPERACAO_DOC, COD_CLI, MECOMISSAODOCUMENTO) "
                "values (900, '1', '01', 520, '00001', 'CM0001')");
        // This receivable carries the title's number directly in its commission mark.
        Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 50, CRCOMISSAODOCUMENTO = 'CM0001'");
        // The auxiliary mark names CM0009, a different title. The receivable is tied to CM0001
        // through the ACEM14REF row alone, so seeing this mark cleared proves that the deletion
        // follows the link.
        Titulo("00001", "000101", 1, "01", "VALOR_DOCUMENTO = 50, CRCOMISSAODOCUMENTOAUX = 'CM0009'");
        Executa("insert into ACEM14REF (REFCODIGO, REFTIPO, REFPAGSEQUENCIA_DOCUMENTO, REFPAGNUMERO_DOCUMENTO, "
                "REFPAGCODIGO_FORNECEDOR, REFPAGLOCAL, REFPAGPGLOCAL, REFRECCODIGO_CLIENTE, REFRECNUMERO_DOCUMENTO, "
                "REFRECSEQUENCIA, REFRECCODIGO_FILIAL) values (1, 'A', '01', 'CM0001', '00007', '1', '01', '00001', "
                "'000101', 1, '01')");
        Executa("insert into ACXC94XP (XPID, XPCODIGO, XPDOCUMENTO, XPEMITENTE, XPLOCAL, CPSEQUENCIA, XPVALOR) values "
                "('P', 1, 'CM0001', '00007', '01', '01', 100)");
    }
    // The document has a single instalment, so the row that is current after loading is the one to
    // delete.
    void Exclui()
    {
        F().CarregaParcelasPagar("00007", "CM0001", {}, {});
        P().Delete();
        Confirma();
    }
};

TEST_F(PagarExclusao, ComissaoSoltaSuasMarcasEAvisa)
{
    Comissao();
    // An earlier agenda row works as the model: the notice takes the next code, 6, and copies the
    // hour and telephone from it.
    Executa("insert into AUGC34MA (MACODIGO, MAID, MAMSGCODIGO, MAHORA, MAFONES) values (5, 'M', 42, "
            "'2024-01-01 08:00:00', '51999990000')");
    // The clock is read on both sides of the deletion, because the notice is stamped somewhere in
    // between and the date may turn meanwhile.
    const QString antes = QDateTime::currentDateTime().toString("dd/MM/yy hh:mm");
    Exclui();
    const QString depois = QDateTime::currentDateTime().toString("dd/MM/yy hh:mm");
    EXPECT_EQ(Pagaveis(), 0);
    EXPECT_TRUE(Valor("select MECOMISSAODOCUMENTO from ACEM1401").isNull());
    EXPECT_TRUE(Valor("select CRCOMISSAODOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '000100'").isNull());
    EXPECT_TRUE(Valor("select CRCOMISSAODOCUMENTOAUX from ACRC5001 where NUMERO_DOCUMENTO = '000101'").isNull());
    EXPECT_EQ(Valor("select count(*) from ACEM14REF").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 0);
    // The audit row names document, sequence and supplier, the last trace of the title once it is
    // gone.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Dcto. à Pagar' and OBSERVACAO = "
                    "'Doc/Seq/For:CM0001/01/00007'")
                  .toInt(),
              1);
    const QString texto = Valor("select MATEXTO from AUGC34MA where MACODIGO = 6").toString();
    const QString inicio = "ANA Excluiu Pag. N/S/Forn:CM0001/01/00007. ";
    // The notice is cut at 50 characters. The opening text takes 43, so seven of the stamp remain:
    // day, month and the first digit of the year.
    EXPECT_TRUE(texto == (inicio + antes).left(50) || texto == (inicio + depois).left(50)) << texto.toStdString();
    EXPECT_EQ(Valor("select MAID || MAFREQUENCIA from AUGC34MA where MACODIGO = 6").toString(),
              QString::fromUtf8("MÚ"));
    // The notice is scheduled for the following day, not for the day of the deletion.
    EXPECT_EQ(Valor("select MADATA from AUGC34MA where MACODIGO = 6").toDateTime().date(),
              QDate::currentDate().addDays(1));
    EXPECT_EQ(Valor("select MAHORA from AUGC34MA where MACODIGO = 6").toDateTime().time().hour(), 8);
    EXPECT_EQ(Valor("select MAFONES from AUGC34MA where MACODIGO = 6").toString(), "51999990000");
}

// Without an earlier agenda row to copy from, the deletion goes through and no notice is created.
TEST_F(PagarExclusao, SemPadraoNenhumAviso)
{
    Comissao();
    Exclui();
    EXPECT_EQ(Valor("select count(*) from AUGC34MA").toInt(), 0);
}

// The wrong password must stop the deletion before its side effects last. Confirma follows the
// exception, so a mark cleared too early would be kept and show up here.
TEST_F(PagarExclusao, RecusadaPelaSenhaNadaMuda)
{
    Comissao();
    Empresa("SENHAEXCLUSAOPAGAR = '" + os::HashPassword("apaga") + "'");
    F().CarregaParcelasPagar("00007", "CM0001", {}, {});
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(P().Delete());
    Confirma();
    EXPECT_EQ(Pagaveis(), 1);
    EXPECT_EQ(Valor("select MECOMISSAODOCUMENTO from ACEM1401").toString(), "CM0001");
    EXPECT_EQ(Valor("select count(*) from ACEM14REF").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 1);
}

// The accounting row repeats the title's supplier, document and sequence. That match is enough to
// refuse the deletion, and the title must still be there afterwards.
TEST_F(PagarExclusao, LancamentosContabeisImpedem)
{
    Empresa("CBLOTEDIARIO = 'R'");
    Pagar("00007", "CM0001", "01");
    Executa("insert into ACBM19LC (LCSEQUENCIA, PCCODIGO, LCLOCAL, LCEMITENTE, PGSEQUENCIA, LCDOCUMENTO) values (1, 1, '01', "
            "'00007', '01', 'CM0001')");
    F().CarregaParcelasPagar("00007", "CM0001", {}, {});
    EXPECT_THROW(P().Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Operação Abortada!\rO Documento possui Lançamentos Contábeis Referentes!"));
    Confirma();
    EXPECT_EQ(Pagaveis(), 1);
}

TEST_F(PagarExclusao, RetencoesLiberadasAoPagar)
{
    struct Darf {
        QVariantList args;
    };
    std::vector<Darf> darfs;
    // Replaces the sibling's printing with a recorder, so the test can count the forms and inspect
    // their arguments.
    siblings::Register("Mor3Ctb70", "ImprimirDARF", [&](QVariantList& a) {
        darfs.push_back({a});
        return QVariant();
    });
    Empresa("CBLOTEDIARIO = 'R'");
    Executa("update AUGC0501 set FCNPJ_CIC = '12.345.678/0001-90' where FCOD = '00007'");
    Executa("insert into ALFC30IM (IMCODIGO, IMDESCRICAO, IMAPURACAOID, IMVENCIMENTOID, IMCODIGORECEITA) values (1, "
            "'IR', '2', '1', '1708')");
    Executa("insert into ALFC30IM (IMCODIGO, IMDESCRICAO, IMAPURACAOID, IMVENCIMENTOID, IMCODIGORECEITA) values (2, "
            "'CSLL', '1', '1', '5952')");
    // Withholding 7, and 8 below, belong to the title NF123. The payables IR7 and CS8 point back
    // to them through ICCODIGO and wait with SITUACAO 'V'.
    Executa("insert into ALFM40IC (ICCODIGO, PGEMITENTE, PGDOCUMENTO, PGLOCAL, PGSEQUENCIA, IMCODIGO, ICVALOR, "
            "ICCONTABILIZAR) values (7, '00007', 'NF123', '01', '01', 1, 15, 'N')");
    Executa("insert into ALFM40IC (ICCODIGO, PGEMITENTE, PGDOCUMENTO, PGLOCAL, PGSEQUENCIA, IMCODIGO, ICVALOR, "
            "ICCONTABILIZAR) values (8, '00007', 'NF123', '01', '01', 2, 10, 'N')");
    Pagar("00007", "NF123", "01", "OBSERVACAO = 'Serviço', ICCODIGO = 0, DATA_EMISSAO = '2024-01-10'");
    Pagar("00008", "IR7", "01", "ICCODIGO = 7, SITUACAO = 'V'");
    Pagar("00008", "CS8", "01", "ICCODIGO = 8, SITUACAO = 'V'");
    // saved open: nothing
    F().CarregaParcelasPagar("00007", "NF123", {}, {});
    // Saving is not enough to release the taxes: the title is still open, so no form is printed.
    P().Edit();
    P().Post();
    EXPECT_TRUE(darfs.empty());
    P().Edit();
    // Settling NF123 is the trigger. Both held payables turn to open, and a form is printed for
    // each withholding.
    P().FieldByName("SITUACAO").SetAsString("*");
    P().Post();
    Confirma();
    EXPECT_EQ(Pagaveis("ICCODIGO in (7, 8) and SITUACAO = ' '"), 2);
    ASSERT_EQ(darfs.size(), 2u);
    // The first form is the one for withholding 7, with its revenue code and value of 15. The
    // supplier's name and tax number are those of NF123's supplier, not of 00008, to whom the tax
    // is payable.
    const QVariantList& ir = darfs[0].args;
    EXPECT_EQ(ir.value(0).toString(), "1708");
    EXPECT_EQ(ir.value(1).toString(), "NF123");
    EXPECT_EQ(ir.value(2).toString(), "Papelaria Sul");
    EXPECT_DOUBLE_EQ(ir.value(3).toDouble(), 15.0);
    EXPECT_EQ(ir.value(4).toDate(), QDate(2024, 1, 10));   // form due: the issue date
    EXPECT_EQ(ir.value(5).toDate(), QDate(2024, 3, 1));    // assessment: the due date
    EXPECT_EQ(ir.value(6).toString(), "12.345.678/0001-90");
    EXPECT_EQ(ir.value(7).toString(), "2");
    EXPECT_EQ(ir.value(8).toString(), "1");
    // a tax payable itself saved paid releases nothing
    darfs.clear();
    F().CarregaParcelasPagar("00008", "IR7", {}, {});
    P().Edit();
    P().FieldByName("OBSERVACAO").SetAsString("IR");
    // IR7 has a withholding code of its own, so settling it must not start another round of
    // releases and forms.
    P().FieldByName("SITUACAO").SetAsString("*");
    P().Post();
    EXPECT_TRUE(darfs.empty());
}

// The exit document points at this title as its freight payment. Answering yes empties both
// references and turns MEFRETEPAGO from 'S' to 'A'.
TEST_F(PagarExclusao, FreteSoltaASaidaQuandoPedido)
{
    Pagar("00007", "FR0001", "01");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, OPERACAO_DOC, COD_CLI, PGFRETE, PGFRETELOCAL, "
            "TRANSPORTADORA, MEFRETEPAGO) values (901, '1', '01', 520, '00001', 'FR0001', '01', '00007', 'S')");
    F().CarregaParcelasPagar("00007", "FR0001", {}, {});
    tela->AnswerQuestion("Sim", "pagamento de frete");
    P().Delete();
    Confirma();
    // In SQL a null makes the whole concatenation null, so coalesce turns the emptied columns into
    // dashes and the expected text is --A.
    EXPECT_EQ(Valor("select coalesce(PGFRETE, '-') || coalesce(PGFRETELOCAL, '-') || MEFRETEPAGO from ACEM1401")
                  .toString(),
              "--A");
}

} // namespace
