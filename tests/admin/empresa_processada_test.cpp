// The processing companies: which row quEmpProc opens in each activation mode, the station file, the
// defaults of a new row, the key check, the audit rows and the coded-field texts.
#include "support/BancoAdmin.h"
#include "admin/dmAdmin.h"
#include <QFile>
#include <ostream>
#include <string>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// One row of the table below. In the two file columns a null pointer and an empty string mean
// different things: nullptr stands for no file or no writing, "" for a blank second line.
struct CasoModo {
    const char* nome;
    const char* modo;            // EA.UGEMPATIVALOCAL
    const char* arquivo;         // line 2 of EmpProcA.ini; nullptr = no file
    int abre;                    // PACODIGO opened; 0 = closed
    const char* gravado;         // line 2 written by the opening; nullptr = the file is not written
    bool aviso = false;          // the per-branch notice
};

// GoogleTest finds this overload by the parameter's type and shows the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const CasoModo& c, std::ostream* os) { *os << c.nome; }

class ModosDaEmpresaProcessada : public BancoAdmin, public ::testing::WithParamInterface<CasoModo> {};

// The mode, the rows and the station file are all put in place before connecting, because the
// connection is what opens quEmpProc.
TEST_P(ModosDaEmpresaProcessada, AbreAEmpresaDoModo)
{
    const CasoModo& c = GetParam();
    // Company 1 is the active one and 3 is not, and both belong to branch 02. Neither may satisfy
    // the per-branch mode, which looks for companies of branch 01.
    Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PAEMPLOCAL) values (1, 'S', '02')");
    Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PAEMPLOCAL) values (3, 'N', '02')");
    // The prefix of the case name decides whether branch 01 gets companies, so renaming a case can
    // change its data. Both are inactive, which shows that the per-branch mode goes by branch and
    // highest code, not by the active flag.
    if (QString(c.nome).startsWith("filial_com"))
        for (int codigo : {2, 5})
            Executa(QString("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PAEMPLOCAL) values (%1, 'N', '01')").arg(codigo));
    Executa(QString("update EA set UGEMPATIVALOCAL = '%1'").arg(c.modo));
    if (c.arquivo)
        GravaArquivo("EmpProcA.ini", {QString::fromUtf8("[Empresa_Processada_Ativa_Estação_Local]"), c.arquivo});
    ASSERT_TRUE(Conectar());
    if (c.abre) {
        ASSERT_TRUE(dm->quEmpProc.Active());
        EXPECT_EQ(dm->quEmpProc.FieldByName("PACODIGO").AsInteger(), c.abre);
        EXPECT_EQ(dm->quEmpProc.RecordCount(), 1);
    } else {
        EXPECT_FALSE(dm->quEmpProc.Active());
    }
    // Read after the connection, since the opening may have rewritten the file.
    const QStringList linhas = LerLinhasArquivo(Pasta() + "EmpProcA.ini");
    // Tests the pointer and not the text: the case without a company has "" here and so expects a
    // file that was written, with its second line blank.
    if (c.gravado) {
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_EQ(linhas[0], QString::fromUtf8("[Empresa_Processada_Ativa_Estação_Local]"));
        EXPECT_EQ(linhas[1], c.gravado);
    } else {
        // value(1) gives an empty string when the line or the whole file is missing, so the case
        // without a file passes through the same comparison.
        EXPECT_EQ(linhas.value(1), c.arquivo ? c.arquivo : "") << "the station file is left as it was";
    }
    const bool avisou = tela->MessageTexts().join('\n').contains(
        QString::fromUtf8("O parâmetro (UGEMPATIVALOCAL) de empresa processada por filial está ligado mas não existe "
                          "empresa ativada na contabilidade."));
    // Compared in both directions, so the cases that expect no notice fail if it appears.
    EXPECT_EQ(avisou, c.aviso);
}

// In station mode, code 3 opens although it is not the active company, while a second line that is
// not a plain number, such as "3 or 1=1", falls back to company 1. In branch mode the 3 in the
// file is ignored and replaced by 5, or by a blank line when the branch has no company. The names
// become test names, so they must stay unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ModosDaEmpresaProcessada, ::testing::Values(
    CasoModo{"global_ignora_o_arquivo", "N", "3", 1, nullptr},
    CasoModo{"estacao_pelo_arquivo", "S", "3", 3, nullptr},
    CasoModo{"estacao_sem_arquivo_usa_a_ativa", "S", nullptr, 1, nullptr},
    CasoModo{"estacao_com_texto_invalido_usa_a_ativa", "S", "3 or 1=1", 1, nullptr},
    CasoModo{"filial_com_empresas_abre_a_maior", "P", "3", 5, "5"},
    CasoModo{"filial_sem_empresa_avisa_e_fica_fechada", "P", "3", 0, "", true}),
    [](const auto& i) { return std::string(i.param.nome); });

// Works on the whole table instead of the single row the session opens, so the tests can append,
// locate and delete.
class EmpresaProcessada : public BancoAdmin {
protected:
    void SetUp() override
    {
        // Must come first, because the insert below needs the database the base class prepares.
        BancoAdmin::SetUp();
        Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PAEMPRAZAO) values (5, 'S', 'CONTABIL LTDA')");
        ASSERT_TRUE(Conectar());
        // The SQL is replaced while the dataset is closed; the connection had opened it with its
        // own selection of one row.
        dm->quEmpProc.Close();
        dm->quEmpProc.SetSQLText("select * from AUGC01PA");
        dm->quEmpProc.Open();
    }
    // Looks the field up on each call, so it follows the current row as the tests move between
    // records.
    db::Field& F(const char* nome) { return dm->quEmpProc.FieldByName(nome); }
};

TEST_F(EmpresaProcessada, NovaLinhaTemOsPadroes)
{
    // The defaults are filled in by Append itself, before any field is touched or the row is
    // posted.
    dm->quEmpProc.Append();
    EXPECT_EQ(F("PAJUNTAUF").AsString(), "RS");
    EXPECT_EQ(F("PAJUNTADATA").AsDate(), QDate::currentDate());
    EXPECT_EQ(F("PADATAPROCESSO").AsDate(), QDate::currentDate());
    EXPECT_EQ(F("PACONTAMASCARA").AsString(), "##,##,##,#");
    for (const char* c : {"PALIVROREC", "PALIVROEPP", "PAPAGINACXA", "PAFOLHATIPO", "PAFOLHASEQRE"}) {
        // Null is excluded on its own, so that a field left blank cannot pass as a zero.
        EXPECT_FALSE(F(c).IsNull()) << c;
        EXPECT_EQ(F(c).AsInteger(), 0) << c;
    }
    for (const char* c : {"PASALDOPAG", "PAIR08ALIQUOTA", "PAINSSMINIMOIR"})
        EXPECT_EQ(F(c).Value(), QVariant(0.0)) << c;
    // These codes have to stay null: an unfilled code is different from code 0.
    for (const char* c : {"PAFOLHACODSIMPLES", "PAFOLHAINDFGTS", "PAINSSMESFGTS", "PACODIGOCTARESDRE",
                          "PCCODIGOCREDITOCUSTO"})
        EXPECT_TRUE(F(c).IsNull()) << c;
    dm->quEmpProc.Cancel();
}

TEST_F(EmpresaProcessada, CodigoRepetidoEhRecusadoEAlteracaoEExclusaoGravamAuditoria)
{
    dm->quEmpProc.Append();
    F("PACODIGO").SetAsInteger(5);
    // The row with code 5 comes from SetUp. The refusal leaves the new row open, which is why the
    // code can simply be corrected to 7 and saved below.
    EXPECT_THROW(dm->quEmpProc.Post(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Código já cadastrado.")));
    F("PACODIGO").SetAsInteger(7);
    F("PAEMPRAZAO").SetAsString("NOVA");
    dm->SalvarAlteracoes(dm->quEmpProc);
    // A newly inserted company is logged with the same "Alterou" action as an edited one.
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Alterou Empresa Processada 7'").toString(),
              QString::fromUtf8("Razão:NOVA"));
    ASSERT_TRUE(dm->quEmpProc.Locate("PACODIGO", 5));
    dm->quEmpProc.Delete();
    // Delete doesn't go through SalvarAlteracoes, so the test commits by itself. The retaining
    // form keeps the transaction, and with it the open dataset, alive.
    dm->IBTransaction1.CommitRetaining();
    // The action text doesn't name the company, so its code and name go into the observation.
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Deletou Empresa Processada'").toString(),
              "5/CONTABIL LTDA");
    EXPECT_EQ(Valor("select TABELA from ARQLOG where ACAO = 'Deletou Empresa Processada'").toString(), "AUGC01PA");
    // Company 5 is gone and 7 remains, so the refused duplicate left no row either.
    EXPECT_EQ(Valor("select count(*) from AUGC01PA").toInt(), 1);
}

// Checks the translation between stored codes and shown texts in both directions, then the input
// checks, all on one row that is cancelled at the end.
TEST_F(EmpresaProcessada, CamposCodificadosMascarasERotulos)
{
    dm->quEmpProc.Edit();
    // Zero stands for no choice and shows as blank, not as "0".
    F("PAFOLHACENTRALIZADO").SetAsInteger(0);
    EXPECT_EQ(F("PAFOLHACENTRALIZADO").DisplayText(), "");
    F("PAFOLHACENTRALIZADO").SetText("Est.Cent.");
    EXPECT_EQ(F("PAFOLHACENTRALIZADO").AsInteger(), 3);
    F("PAFOLHACENTRALIZADO").SetText("Talvez");
    EXPECT_EQ(F("PAFOLHACENTRALIZADO").AsInteger(), 3) << "an unknown text changes nothing";
    // Just the code before the dash is stored; the description belongs to the list shown to the
    // user.
    F("PADCTFPJQUALIFICA").SetText("7 - PJ em Geral");
    EXPECT_EQ(F("PADCTFPJQUALIFICA").AsString(), "7");
    F("PADCTFPJSPC").SetText("1 - Sim");
    EXPECT_EQ(F("PADCTFPJSPC").AsString(), "1");
    F("PACONTRAPARTIDA").SetText(QString::fromUtf8("Não"));
    EXPECT_EQ(F("PACONTRAPARTIDA").AsString(), "N");
    EXPECT_EQ(F("PACONTRAPARTIDA").DisplayText(), QString::fromUtf8("Não"));
    F("PALIVROEPP").SetAsInteger(4);
    EXPECT_EQ(F("PALIVROEPP").DisplayText(), "Imune");
    F("PAFOLHATIPO").SetAsInteger(2);
    EXPECT_EQ(F("PAFOLHATIPO").DisplayText(), "CEI");

    // The first number has correct check digits and the second differs from it in those digits
    // alone, so the refusal can come from nothing else. The accepted number stays in the field,
    // punctuation included.
    F("PAEMPCNPJ").SetText("11.222.333/0001-81");
    F("PAEMPCNPJ").SetText("11.222.333/0001-00");
    EXPECT_EQ(F("PAEMPCNPJ").AsString(), "11.222.333/0001-81") << "an invalid number is refused";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("CNPJ Inválido !"));
    // February has no day 31, so the text fits the mask but is not a date. Here the refusal is an
    // exception, while the CNPJ above gets a notice.
    EXPECT_THROW(F("PAJUNTADATA").SetText("31/02/24"), db::EAbort);
    // Brazilian notation, with a point for thousands and a comma for decimals; the display
    // completes the second decimal place.
    F("PASALDOPAG").SetText("1.234,5");
    EXPECT_EQ(F("PASALDOPAG").DisplayText(), "1.234,50");
    dm->quEmpProc.Cancel();

    // Read after the cancel, from the saved company 5, whose code is shown padded to three digits.
    EXPECT_EQ(F("PACODIGO").DisplayText(), "005");
    EXPECT_EQ(F("PACODIGO").DisplayLabel, QString::fromUtf8("Código"));
    EXPECT_EQ(F("PAIR03DEDUCAO").DisplayLabel, QString::fromUtf8("Dedução 3"));
    EXPECT_EQ(F("PACONFONE").EditMask, "(99)9999-9999;1;_");
    EXPECT_EQ(F("PAFOLHADATARECINSS").EditMask, "!99/99/99;1;_");
}

TEST_F(EmpresaProcessada, CarregaEmpresaProcessadaAindaSegueOArquivoDaEstacao)
{
    Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA) values (8, 'N')");
    Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA) values (9, 'N')");
    // The station mode is not on yet, so the code passed in is the one that opens.
    CarregaEmpresaProcessada("8");
    EXPECT_EQ(F("PACODIGO").AsInteger(), 8);
    // The mode is changed directly in the table, so the company record is reopened to pick it up.
    dm->quEmpresa.Close();
    Executa("update EA set UGEMPATIVALOCAL = 'S'");
    dm->quEmpresa.Open();
    // Writes 9 to the station file, deliberately different from the 8 requested next, so the
    // result shows which of the two won.
    ASSERT_TRUE(GravaEmpresaProcessadaAtiva("9"));
    CarregaEmpresaProcessada("8");
    EXPECT_EQ(F("PACODIGO").AsInteger(), 9) << "in station mode the station file decides";
}

} // namespace
