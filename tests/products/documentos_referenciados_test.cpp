// The documents an exit document refers to: the checks by kind, the exit document's six values, the codes
// and the kind's texts.
#include "BancoProdutos.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <QChar>
#include <QStringList>

namespace {

// Midnight leaves no time part, so the later equality check on DFRDATA compares the date alone and
// does not depend on the clock.
const QDateTime dataDocumento(QDate(2026, 3, 4), QTime(0, 0));

// Fixture for references hanging from one current document. MovimentoAtual fills quMov with that
// document, and a new row in quSaidaDocsRef picks up its key fields from there, so the movement
// has to exist before Referencia runs.
class DocumentosReferenciados : public BancoProdutos {
protected:
    void SetUp() override
    {
        // The base set-up comes first because MovimentoAtual works on quMov straight away.
        BancoProdutos::SetUp();
        MovimentoAtual("000123");
    }
    // Empties quMov and appends a single row, so the current document is unambiguous. Only
    // DOCUMENTO varies between calls. The references already open are not reloaded here: a test
    // that switches document calls AbreSaidaDocsRef itself.
    void MovimentoAtual(const QString& documento)
    {
        quMov->EmptyTable();
        quMov->Append();
        quMov->FieldByName("DOCUMENTO").SetAsString(documento);
        quMov->FieldByName("DATA").SetAsDateTime(dataDocumento);
        quMov->FieldByName("LOCAL_DOC").SetAsString("01");
        quMov->FieldByName("OPERACAO_DOC").SetAsString("5102");
        quMov->FieldByName("SERIE_DOC").SetAsString("1");
        quMov->FieldByName("COD_CLI").SetAsString("00042");
        quMov->Post();
    }
    // A new reference of the current document with these fields, posted.
    void Referencia(const std::vector<std::pair<const char*, QString>>& campos)
    {
        // The query is shared by the whole test and opened just when closed, so a second call adds
        // to the references already held instead of reloading them.
        db::Query& q = Ug().quSaidaDocsRef;
        if (!q.Active())
            Ug().AbreSaidaDocsRef();
        q.Insert();
        for (const auto& [campo, valor] : campos)
            q.FieldByName(campo).SetAsString(valor);
        // A refusal by the checks leaves as db::EAbort with the row still in insert state. Success
        // only posts; writing to the table is left to the commit made by the test.
        q.Post();
    }
};

// One reference to try. DFRTIPO has to be the first pair of campos, because the test reads the
// expected kind from campos.front().
struct CasoReferencia {
    const char* nome;
    std::vector<std::pair<const char*, QString>> campos;
    const char* mensagem;   // "" = stored
};

class ChecagensPorTipo : public DocumentosReferenciados, public ::testing::WithParamInterface<CasoReferencia> {};

TEST_P(ChecagensPorTipo, MensagemDoTipo)
{
    const CasoReferencia& c = GetParam();
    // The abort is swallowed because the message, the state and the row counts below tell a
    // refusal from a success, in both directions.
    try {
        Referencia(c.campos);
    } catch (const db::EAbort&) {
    }
    const QString esperada = QString::fromUtf8(c.mensagem);
    // An accepted case expects an empty last message, so it also fails if the post succeeds but
    // shows something.
    EXPECT_EQ(tela->LastMessage(), esperada);
    // refused: the reference stays in edit with what was typed; accepted: it waits for the next commit
    db::Query& q = Ug().quSaidaDocsRef;
    EXPECT_EQ(q.State(), esperada.isEmpty() ? db::DataSetState::dsBrowse : db::DataSetState::dsInsert);
    EXPECT_EQ(q.FieldByName("DFRTIPO").AsString(), c.campos.front().second);
    // Zero holds for accepted cases too: a posted row reaches ACEM14DFR only with the commit
    // below, which then gives 1 for an accepted reference and 0 for a refused one.
    EXPECT_EQ(Conta("ACEM14DFR"), 0);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEM14DFR"), esperada.isEmpty() ? 1 : 0);
}

// Only the length matters here: all 44 characters are the digit 3, and left(43) gives a key one
// short.
const QString chave44(44, QChar('3'));

// Messages are compared whole, so the double space after the colon and the trailing comma belong
// to the expectation. The list names just the missing fields: with DFRUF and DFRMOD filled, kind 2
// still lacks CPF / CNPJ, Série and Número NF.
INSTANTIATE_TEST_SUITE_P(Casos, ChecagensPorTipo, ::testing::Values(
    CasoReferencia{"nfe_com_44", {{"DFRTIPO", "1"}, {"DFRNFEIDNOTA", chave44}}, ""},
    CasoReferencia{"nfe_com_43", {{"DFRTIPO", "1"}, {"DFRNFEIDNOTA", chave44.left(43)}}, "Informar Chave da NFe correto."},
    CasoReferencia{"nfe_sem_chave", {{"DFRTIPO", "1"}}, "Informar Chave da NFe correto."},
    CasoReferencia{"nota_so_com_uf_e_modelo", {{"DFRTIPO", "2"}, {"DFRUF", "SP"}, {"DFRMOD", "01"}},
                   "Verificar se os campos informados estão preenchidos corretamente:  CPF / CNPJ, Série, Número NF,"},
    CasoReferencia{"nota_completa",
                   {{"DFRTIPO", "2"}, {"DFRUF", "SP"}, {"DFRCPFCNPJ", "12345678000190"}, {"DFRSERIE", "1"},
                    {"DFRNF", "55"}, {"DFRMOD", "01"}},
                   ""},
    CasoReferencia{"produtor_rural_vazio", {{"DFRTIPO", "3"}},
                   "Verificar se os campos informados estão preenchidos corretamente:  UF, IE, Série, Número NF, "
                   "CPF / CNPJ, Ano/Mês, Modelo,"},
    CasoReferencia{"cte_curto", {{"DFRTIPO", "4"}, {"DFRREFCTE", "123"}},
                   "Verificar se o campo informado está preenchido corretamente: Chave CTe"},
    CasoReferencia{"cte_com_44", {{"DFRTIPO", "4"}, {"DFRREFCTE", chave44}}, ""},
    CasoReferencia{"cupom_sem_coo", {{"DFRTIPO", "5"}, {"DFRECF", "1"}, {"DFRMOD", "2D"}},
                   "Verificar se os campos informados estão preenchidos corretamente:  COO,"},
    CasoReferencia{"cupom_completo", {{"DFRTIPO", "5"}, {"DFRECF", "1"}, {"DFRCOO", "123"}, {"DFRMOD", "2D"}}, ""},
    CasoReferencia{"outro_numero_sem_checagem", {{"DFRTIPO", "9"}}, ""},
    CasoReferencia{"tipo_vazio", {{"DFRTIPO", ""}, {"DFRUF", "SP"}}, "Tipo do documento referenciado inválido."},
    CasoReferencia{"tipo_nao_numerico", {{"DFRTIPO", "X"}}, "Tipo do documento referenciado inválido."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(DocumentosReferenciados, NovaReferenciaLevaODocumentoAtualECodigosSeguidos)
{
    // Kind 9 has no check of its own, so a reference holding nothing but its kind can be stored.
    Referencia({{"DFRTIPO", "9"}});
    Referencia({{"DFRTIPO", "9"}});
    db::Query& q = Ug().quSaidaDocsRef;
    // The codes are sorted as text to make the comparison independent of row order; that works
    // while they have one digit.
    QStringList codigos = Coluna(q, "DFRCODIGO");
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"1", "2"}));
    EXPECT_EQ(q.FieldByName("DFRDOCUMENTO").AsString(), "000123");
    EXPECT_EQ(q.FieldByName("DFRDATA").AsDateTime(), dataDocumento);
    EXPECT_EQ(q.FieldByName("DFRLOCAL").AsString(), "01");
    EXPECT_EQ(q.FieldByName("DFROPERACAO").AsString(), "5102");
    EXPECT_EQ(q.FieldByName("DFRSERIE_DOC").AsString(), "1");
    EXPECT_EQ(q.FieldByName("DFRCODCLI").AsString(), "00042");
    // The two references are put in the table before the query is reopened for another document,
    // since the count of 2 further down reads them back.
    dm->IBTransaction1.CommitRetaining();
    // another document lists only its own references
    MovimentoAtual("000124");
    Ug().AbreSaidaDocsRef();
    EXPECT_TRUE(q.IsEmpty());
    Referencia({{"DFRTIPO", "9"}});
    // The code sequence runs across documents: after 1 and 2 for 000123, the first reference of
    // 000124 gets 3, not 1.
    EXPECT_EQ(q.FieldByName("DFRCODIGO").AsInteger(), 3);
    MovimentoAtual("000123");
    Ug().AbreSaidaDocsRef();
    EXPECT_EQ(q.RecordCount(), 2);
    // no current document: nothing listed
    quMov->EmptyTable();
    Ug().AbreSaidaDocsRef();
    EXPECT_TRUE(q.IsEmpty());
    // Adding references leaves no audit entry.
    EXPECT_TRUE(Auditoria().isEmpty());
}

// Changing the kind must work whether or not the grid window exists, so the first loop runs
// without it and the last part creates it.
TEST_F(DocumentosReferenciados, TextoDoTipoETrocaSemAJanelaDaGrade)
{
    Ug().AbreSaidaDocsRef();
    db::Query& q = Ug().quSaidaDocsRef;
    q.Insert();
    db::Field& tipo = q.FieldByName("DFRTIPO");
    // Kinds 1 to 5 have a text; another number, a letter and an empty value all show as blank
    // instead of failing.
    const std::pair<const char*, const char*> textos[] = {{"1", "1-NF-e"}, {"2", "2-NF"}, {"3", "3-Produtor Rural"},
                                                         {"4", "4-CT-e"}, {"5", "5-Cupom Fiscal"}, {"6", ""},
                                                         {"X", ""}, {"", ""}};
    // The same unposted row takes each value in turn, so no kind check on posting gets in the way.
    for (const auto& [valor, texto] : textos) {
        EXPECT_NO_THROW(tipo.SetAsString(valor));
        EXPECT_EQ(tipo.DisplayText(), QString::fromUtf8(texto)) << valor;
    }
    // with the generic grid window open its grid is repainted
    auto janela = std::make_unique<QWidget>();
    janela->setObjectName("fmPesquisa");
    auto* grade = new QWidget(janela.get());
    // A plain QWidget carries the grid's name, so the kind change has to cope with a widget that
    // is no real grid. The window is its parent and frees it.
    grade->setObjectName("dbgdPesquisa");
    janela->show();
    EXPECT_NO_THROW(tipo.SetAsString("1"));
    EXPECT_EQ(tipo.Text(), "1");
}

} // namespace
