// The small fiscal registers: document messages (quMensagem), fiscal classifications (quClasFisc) and the
// monophasic PIS/COFINS classes (quClasMonofasico), each a table of field rows; their codes, defaults, checks
// before a save and audit rows. The generic search finds them by name.
#include "fiscal/dmFiscal.h"
#include "dmFiscalCamposInterno.h"
#include "core/uDrvDev.h"
#include "core/uSessao.h"
#include "fiscal/uOperacoesListas.h"
#include "platform/db/Errors.h"
#include "shared/uGlobal.h"
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <exception>
#include <vector>

namespace {

using fiscal::CampoCadastro;
using fiscal::DeclaraCampos;
using db::FieldType;

// Each row gives name, kind, width, caption, display format and required flag by position, which
// is why a required field without a format needs the nullptr before true. CODIGO is text of width
// 3, and its OnSetText handler pads to exactly that width.
const std::vector<CampoCadastro>& CamposMensagem()
{
    static const std::vector<CampoCadastro> t{
        {"CODIGO", FieldType::ftString, 3, "Código ", nullptr, true},
        {"DESCRICAO", FieldType::ftString, 60, "Descrição"},
        {"MENSAGEM_1", FieldType::ftString, 60, "Mensagem 1"},
        {"MENSAGEM_2", FieldType::ftString, 60, "Mensagem 2"},
        {"MENSAGEM_3", FieldType::ftString, 30, "Mensagem 3"},
        {"MGTEXTO", FieldType::ftMemo, 0, ""},
    };
    return t;
}

// CODIGO is a float here, unlike the text key of the messages, so the duplicate check binds its
// value as a float. It is the only field flagged required; DESCRICAO_CF and NUMERO_CF are checked
// in quClasFiscBeforePost instead.
const std::vector<CampoCadastro>& CamposClasFisc()
{
    static const std::vector<CampoCadastro> t{
        {"CODIGO", FieldType::ftFloat, 0, "Código", nullptr, true},
        {"NUMERO_CF", FieldType::ftString, 11, "Nº Classificação Fiscal"},
        {"DESCRICAO_CF", FieldType::ftString, 40, "Descrição"},
        {"FLPIS", FieldType::ftFloat, 0, "% PIS"},
        {"FLCOFINS", FieldType::ftFloat, 0, "% COFINS"},
        {"FLLEGENDATEXTO", FieldType::ftString, 20, "Texto da Legenda"},
        {"FLLEGENDA", FieldType::ftString, 5, "Legenda"},
        {"FLIPICOMPRA", FieldType::ftFloat, 0, "% IPI Compra"},
        {"FLCSTPIS", FieldType::ftString, 2, "CST PIS"},
        {"FLCSTCOFINS", FieldType::ftString, 2, "CST COFINS"},
        {"NCNTCODIGO", FieldType::ftInteger, 0, "Classificação Monofásica"},
        {"FLALIQIMPOSTONAC", FieldType::ftFloat, 0, "% Imposto Nacional"},
        {"FLALIQIMPOSTOIMP", FieldType::ftFloat, 0, "% Imposto Importação"},
        {"FLINCIDENCIAPREV", FieldType::ftString, 1, "Incidência Previdenciária (S/N)"},
        {"FLPERCINCIDENCIAPREV", FieldType::ftFloat, 0, "Percentual de Incidência Previdenciária", "#,##0.00"},
        {"FLDESCNCM", FieldType::ftString, 1000, "Descrição do NCM"},
        {"FLNVE", FieldType::ftString, 6, "Codificação NVE - Nomenclatura de Valor Aduaneiro e Estatística"},
        {"FLEXTIPI", FieldType::ftString, 3, "Código EX da TIPI"},
        {"FLCONVENIO", FieldType::ftString, 30, "Convênio GNRE"},
    };
    return t;
}

// Two required codes: NCNTCODIGO gets a suggested number in quClasMonofasicoNewRecord, while
// NCNTCODIGOSPED gets none there and has to be filled in. As in the other two tables, no row is
// marked as coming from a join, so all its columns go to the update object.
const std::vector<CampoCadastro>& CamposClasMonofasico()
{
    static const std::vector<CampoCadastro> t{
        {"NCNTCODIGO", FieldType::ftInteger, 0, "Código", nullptr, true},
        {"NCNTCODIGOSPED", FieldType::ftInteger, 0, "Código SPED", nullptr, true},
        {"NCNTDESCRICAO", FieldType::ftString, 500, "Descrição"},
        {"NCNTNCM", FieldType::ftString, 1000, "NCMs"},
        {"NCNTNCMEX", FieldType::ftString, 1000, "NCMs de Exceção"},
        {"NCNTALQPIS", FieldType::ftFloat, 0, "% PIS"},
        {"NCNTALQCOFINS", FieldType::ftFloat, 0, "% COFINS"},
        {"FLNUMEROCFISCAL", FieldType::ftString, 11, "Nº Classificação Fiscal"},
    };
    return t;
}

QString TextoCadastro(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString(); }

// Stamps the entry with the current user and this machine's date and time.
void Audita(TdmGlobal& dm, const QString& acao, const QString& observacao, const QString& tabela)
{
    dm.GravaLog(IbUserName, acao, observacao, tabela, QDate::currentDate(), QTime::currentTime());
}

} // namespace

// Sets up each register in the same order: query text, fields together with the update object,
// then events. The fields have to be declared before FieldByName can hang a handler on them.
// DeclaraCampos reuses a field that already exists, so a second run on the same datasets does not
// add it twice.
void TdmFiscal::PreparaCadastros()
{
    // messages
    quMensagem.SetSQLText("select msg.* from ALFC2601 msg");
    // DeclaraCampos does two jobs inside this call: it creates the fields on the dataset and
    // returns the names of the table's own columns for the update object. Without it the
    // FieldByName below would have no CODIGO to find.
    MontaGravacao(usMensagem, "ALFC2601", DeclaraCampos(quMensagem, CamposMensagem()), {"CODIGO"});
    quMensagem.UpdateObject = &usMensagem;
    quMensagem.FieldByName("CODIGO").OnSetText = [this](db::Field& f, const QString& t) { quMensagemCODIGOSetText(f, t); };
    quMensagem.BeforePost = [this](db::DataSet& ds) { quMensagemBeforePost(ds); };
    quMensagem.AfterPost = [this](db::DataSet& ds) { quMensagemAfterPost(ds); };
    quMensagem.BeforeDelete = [this](db::DataSet& ds) { quMensagemBeforeDelete(ds); };
    quMensagem.AfterDelete = [this](db::DataSet& ds) { quMensagemAfterDelete(ds); };
    // fiscal classifications
    quClasFisc.SetSQLText("select * from AFVC1201 order by NUMERO_CF");
    MontaGravacao(usClasFisc, "AFVC1201", DeclaraCampos(quClasFisc, CamposClasFisc()), {"CODIGO"});
    quClasFisc.UpdateObject = &usClasFisc;
    // Translates for display only; no matching OnSetText is installed here, so what is written to
    // the field is not turned back from the text into a code.
    quClasFisc.FieldByName("FLINCIDENCIAPREV").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = RetornaSituacaoEquivalente(f.AsString(), "SIMNAO");
    };
    LigarListaCSTPisCofins(quClasFisc, {"FLCSTPIS", "FLCSTCOFINS"});
    quClasFisc.OnNewRecord = [this](db::DataSet& ds) { quClasFiscNewRecord(ds); };
    quClasFisc.BeforePost = [this](db::DataSet& ds) { quClasFiscBeforePost(ds); };
    quClasFisc.AfterPost = [this](db::DataSet& ds) { quClasFiscAfterPost(ds); };
    quClasFisc.BeforeDelete = [this](db::DataSet& ds) { quClasFiscBeforeDelete(ds); };
    quClasFisc.AfterDelete = [this](db::DataSet& ds) { quClasFiscAfterDelete(ds); };
    // monophasic classes
    quClasMonofasico.SetSQLText("select cfmon.* from ACEC16NCNT cfmon");
    // The class table's own code, NCNTCODIGO, identifies the row; the SPED code is an ordinary
    // column here, though required.
    MontaGravacao(usClasMonofasico, "ACEC16NCNT", DeclaraCampos(quClasMonofasico, CamposClasMonofasico()),
                  {"NCNTCODIGO"});
    quClasMonofasico.UpdateObject = &usClasMonofasico;
    // This register has no BeforePost handler and writes no audit rows; its only checks in this
    // setup are the required flags of its two codes.
    quClasMonofasico.OnNewRecord = [this](db::DataSet& ds) { quClasMonofasicoNewRecord(ds); };
    // as every register of the data module keeps its changes
    quClasMonofasico.AfterPost = [this](db::DataSet&) { dm_.ConfirmaRetendo(); };
    quClasMonofasico.AfterDelete = [this](db::DataSet&) { dm_.ConfirmaRetendo(); };
    // A new register must be added to this list too, or it stays out of the data module's SQL
    // trace and its set of registered datasets.
    for (db::Query* q : {&quMensagem, &quClasFisc, &quClasMonofasico}) {
        dm_.LigarTrace(*q);
        dm_.RegistrarDataSet(*q);
    }
}

// ---------------------------------------------------------------- messages
void TdmFiscal::quMensagemCODIGOSetText(db::Field& f, const QString& texto)
{
    // toInt clears this flag for letters, for an empty text and for a number too large for an int,
    // so all three get the "numérico" message. Spaces around the digits are trimmed first and do
    // no harm.
    bool numero = false;
    const int codigo = texto.trimmed().toInt(&numero);
    if (!numero)
        MostraErro(QStringLiteral("Código da mensagem deve ser numérico."));
    // the key holds three characters
    if (codigo < 0 || codigo > 999)
        MostraErro(QStringLiteral("Código da mensagem deve ter no máximo três dígitos."));
    // Pads with zeros to three digits: 7 becomes "007" and 45 becomes "045". With one spelling for
    // each number, the duplicate count in quMensagemBeforePost can compare plain text, and text
    // order equals numeric order.
    f.SetAsString(QString("%1").arg(codigo, 3, 10, QChar('0')));
}

// Tests for a blank code first, then for a duplicate, and calls the BEFOREPOST event last.
void TdmFiscal::quMensagemBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMensagemBeforePost]");
    const QString codigo = TextoCadastro(ds, "CODIGO").trimmed();
    if (codigo.isEmpty())
        MostraAviso(QStringLiteral("Código da mensagem inválido"), true);
    // Counted only for a new record: when editing, the row itself is already in the table and
    // would be taken for its own duplicate.
    if (ds.State() == db::DataSetState::dsInsert) {
        int existentes = 0;
        try {
            existentes = Ler("select count(*) as N from ALFC2601 where CODIGO = :CODIGO", {codigo}).value("N").toInt();
        } catch (const db::EAbort&) {
            // An abort goes on unchanged. It needs its own clause ahead of the general one, which
            // would write it to the trace as if it were a database failure.
            throw;
        } catch (const std::exception& e) {
            // A failed count is traced and turned into an abort, so the record is not posted while
            // its uniqueness is unknown.
            t(QString::fromUtf8(e.what()));
            throw db::EAbort();
        }
        if (existentes > 0)
            MostraAviso(
                QStringLiteral(
                    "Código do Mensagem já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente."),
                true);
    }
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

// Runs after inserts and edits alike, so a new message is also logged as "Alterou". The change is
// confirmed first, then the audit entry is written and the AFTERPOST event is raised.
void TdmFiscal::quMensagemAfterPost(db::DataSet& ds)
{
    dm_.ConfirmaRetendo();
    Audita(dm_, "Alterou Mensagem " + TextoCadastro(ds, "CODIGO") + " Descricao :" + TextoCadastro(ds, "DESCRICAO"),
           "Mensagem:" + TextoCadastro(ds, "MENSAGEM_1"), " ALFC2601");
    DrvDevVerificarEvento(ds, "AFTERPOST");
}

void TdmFiscal::quMensagemBeforeDelete(db::DataSet& ds)
{
    // Taken now because after the delete the dataset no longer stands on this row. The member is
    // shared with the fiscal classifications: each BeforeDelete overwrites it, and the matching
    // AfterDelete reads it.
    cadastroExcluido_ = TextoCadastro(ds, "CODIGO") + "-" + TextoCadastro(ds, "DESCRICAO");
}

void TdmFiscal::quMensagemAfterDelete(db::DataSet&)
{
    dm_.ConfirmaRetendo();
    // The description comes from cadastroExcluido_, not from the dataset, which by now is on
    // another row or empty.
    Audita(dm_, "Deletou Mensagem do Cadastro", "Cod/Desc:" + cadastroExcluido_, "alfc2601");
}

// ---------------------------------------------------------------- fiscal classifications
void TdmFiscal::quClasFiscNewRecord(db::DataSet& ds)
{
    // Must come before the code is set: CODIGO is itself a numeric field, so zeroing afterwards
    // would wipe the suggested number. With 41 as the highest code in the table, the new record
    // starts with 42.
    TdmGlobal::ZerarNumericField(ds);
    // the user sees the number before saving; a second station meets the duplicate check
    ds.FieldByName("CODIGO").SetAsInteger(dm_.MaximoDado("Codigo", "AFVC1201", {}, {}) + 1);
}

// Checks description, code and number in that order, then the duplicate, then calls the BEFOREPOST
// event. Values are trimmed for the test only: a text of spaces counts as missing, but the field
// keeps what was typed.
void TdmFiscal::quClasFiscBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quClasFiscBeforePost]");
    if (TextoCadastro(ds, "DESCRICAO_CF").trimmed().isEmpty())
        MostraAviso(QStringLiteral("Descrição não informada. Gravação abortada"), true);
    const QString codigo = TextoCadastro(ds, "CODIGO").trimmed();
    if (codigo.isEmpty())
        MostraAviso(QStringLiteral("Código não informado. Gravação abortada"), true);
    if (TextoCadastro(ds, "NUMERO_CF").trimmed().isEmpty())
        MostraAviso(QStringLiteral("Número não informado. Gravação abortada"), true);
    // The conditions run left to right, so the table is queried only for a new record that has a
    // code. An edited record is left out because it would count itself.
    if (ds.State() == db::DataSetState::dsInsert && !codigo.isEmpty() &&
        Ler("select count(*) as N from AFVC1201 where CODIGO = :CODIGO", {ds.FieldByName("CODIGO").AsFloat()})
                .value("N")
                .toInt() > 0)
        MostraAviso(
            QStringLiteral(
                "Código da Classificação Fiscal já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente."),
            true);
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

// Same sequence as for the messages: confirm, audit, event. The fields can still be read here
// because the dataset stays on the posted row.
void TdmFiscal::quClasFiscAfterPost(db::DataSet& ds)
{
    dm_.ConfirmaRetendo();
    Audita(dm_, "Alterou Clas.Fisc.:" + TextoCadastro(ds, "CODIGO"),
           "Nº/Desc:" + TextoCadastro(ds, "NUMERO_CF") + "/" + TextoCadastro(ds, "DESCRICAO_CF"), "AFVC1201");
    DrvDevVerificarEvento(ds, "AFTERPOST");
}

void TdmFiscal::quClasFiscBeforeDelete(db::DataSet& ds)
{
    // Three parts joined by hyphens, for example "12-22030000-Cervejas"; the audit entry uses the
    // text as it is.
    cadastroExcluido_ = TextoCadastro(ds, "CODIGO") + "-" + TextoCadastro(ds, "NUMERO_CF") + "-" + TextoCadastro(ds, "DESCRICAO_CF");
}

void TdmFiscal::quClasFiscAfterDelete(db::DataSet&)
{
    // Uses the text saved by quClasFiscBeforeDelete, since the deleted row's fields can no longer
    // be read.
    Audita(dm_, "Deletou Classificacao Fiscal", cadastroExcluido_, "AFVC1201");
    dm_.ConfirmaRetendo();
}

// ---------------------------------------------------------------- monophasic classes
void TdmFiscal::quClasMonofasicoNewRecord(db::DataSet& ds)
{
    // One above the highest class code, so 8 after 7. The other numeric fields are not zeroed
    // here, unlike in the classifications, and start out as the dataset leaves them.
    ds.FieldByName("NCNTCODIGO").SetAsInteger(dm_.MaximoDado("NCNTCODIGO", "ACEC16NCNT", {}, {}) + 1);
}
