/*
 * Asks for a contact's name and e-mail and inserts them as a row of AUGC3701 through
 * InsereVinculoEmail. Opened as an ordinary window, "OK" inserts the contact for the current
 * customer and closes. Opened by VincularEmail, "OK" only ends the modal loop, and VincularEmail
 * then inserts with the link, category and sector it was given. PelaEntrada tells the two apart
 * and must be set before the window is shown.
 */
#include "auxwindows/uVinculoEmail.h"
#include "ui_uVinculoEmail.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/ui/Events.h"
#include <QLineEdit>

TfmVinculoEmail* fmVinculoEmail = nullptr;

namespace {

// Registers the window and the "VincularEmail" entry during static initialization. The arguments
// are read by position as link, category and sector; a missing one becomes an empty string.
const bool registradaVinculoEmail = [] {
    RegistrarJanelaModulo("TfmVinculoEmail", fmVinculoEmail);
    AcrescentarEntradaOut({"VincularEmail", {"vinculo:texto", "categoria:texto", "setor:texto"},
                           [](QVariantList& a) -> QVariant {
                               return VincularEmail(a.value(0).toString(), a.value(1).toString(), a.value(2).toString());
                           }});
    return true;
}();

} // namespace

bool InsereVinculoEmail(const QString& nome, const QString& email, const QString& vinculo, const QString& categoria,
                        const QString& setor)
{
    TraceScope t("[TfmVinculoEmail.Insere]");
    bool ok = false;
    try {
        db::Query& g = dmGlobal->quTmp;
        g.Close();
        // RDB$DATABASE has a single row, so the generator advances exactly once. Generators are
        // not rolled back, so a failed insert leaves a gap in ANCODIGO.
        g.SetSQLText("select gen_id(GEN_ANCODIGO, 1) from RDB$DATABASE");
        g.Open();
        const int codigo = g.Fields(0).AsInteger();
        g.Close();
        // Values pair with columns by position, and this order differs from the function's
        // parameters: the e-mail comes after the category.
        ok = dmGlobal->InsertTable("AUGC3701",
                                   {"ANCODIGO", "ANNOME", "ANVINCULOCODIGO", "ANVINCULOCATEGORIA", "ANEMAIL", "ANSETOR"},
                                   {codigo, nome, vinculo, categoria, email, setor}, nullptr, true);
    } catch (const db::EAbort&) {
        // An abort goes on to the caller without the warning below. Other standard exceptions are
        // logged and end as a false result.
        throw;
    } catch (const std::exception& e) {
        t(QString("Falha: ") + e.what());
    }
    if (!ok)
        MostraAviso("Não foi possivel cadastrar o email. \nFavor Verificar a aba Contatos do Cliente.");
    return ok;
}

TfmVinculoEmail::TfmVinculoEmail(QWidget* parent)
    : ui::Form("fmVinculoEmail", parent), ui_(std::make_unique<Ui::TfmVinculoEmail>())
{
    ui_->setupUi(this);
    setObjectName("fmVinculoEmail");
    SetToolWindow(true);
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->edEmail->SetCharCase(ui::CharCase::Lower);
    // Takes the address of a dataset inside dmParceiros, so that module must exist before the
    // window is created.
    BindFields({&dmParceiros->quCliente});
    ui::OnClick(ui_->btOK, this, [this] { btOKClick(); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
}

TfmVinculoEmail::~TfmVinculoEmail() = default;

QLineEdit& TfmVinculoEmail::Nome() { return *ui_->edNome; }
QLineEdit& TfmVinculoEmail::Email() { return *ui_->edEmail; }

void TfmVinculoEmail::FormShow() { ui_->edNome->setFocus(); }

void TfmVinculoEmail::btOKClick()
{
    const QString nome = ui_->edNome->text().trimmed(), email = ui_->edEmail->text().trimmed().toLower();
    if (nome.isEmpty() || email.isEmpty())
        MostraAviso("Informe o nome e o e-mail.", true);
    // The caller inserts the row with its own link data; inserting here as well would store the
    // contact twice.
    if (PelaEntrada) {
        SetModalResult(ui::mrOk);
        return;
    }
    db::Query& c = dmParceiros->quCliente;
    // With the customer query closed or empty, the link code is an empty string instead of a read
    // from a missing row.
    const QString cliente = c.Active() && !c.IsEmpty() ? c.FieldByName("CODIGO_CLIENTE").AsString() : QString();
    // If the insert fails the window stays open, and the typed name and e-mail are kept.
    if (InsereVinculoEmail(nome, email, cliente, "C", "N"))
        Close();
}

bool VincularEmail(const QString& vinculo, const QString& categoria, const QString& setor)
{
    TraceScope t("[VincularEmail]");
    CriarDataOut();
    if (!fmVinculoEmail) {
        fmVinculoEmail = new TfmVinculoEmail();
        fmVinculoEmail->BindGlobal(&fmVinculoEmail);
    }
    // Deletes the window on every exit, including cancel and exceptions. The return expression
    // below reads the two fields before this destructor runs, so they are still there to read.
    struct Libera {
        ~Libera() { delete fmVinculoEmail; }
    } libera;
    fmVinculoEmail->PelaEntrada = true;
    if (fmVinculoEmail->ShowModal() != ui::mrOk)
        return false;
    // the row goes in only once the window has closed as confirmed
    return InsereVinculoEmail(fmVinculoEmail->Nome().text().trimmed(), fmVinculoEmail->Email().text().trimmed().toLower(),
                              vinculo, categoria, setor);
}
