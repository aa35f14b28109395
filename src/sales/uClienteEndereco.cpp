// The address window: the kind decides the dataset, the columns and the captions.
#include "sales/uClienteEndereco.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "ui_uClienteEndereco.h"
#include <QPushButton>
#include <QStringList>

// Edits one address of a customer or a supplier in a modal window. SelecionaEndereco loads
// quCliente or quPrestador for the code and hands that dataset to the window by reference; the
// constructor then points the same five controls at the columns of the chosen kind. OK saves and
// commits, Cancel discards, and FormClose closes the dataset. Both datasets belong to the shared
// dmParceiros, so the supplier query gets its former SQL back afterwards.
TfmClienteEndereco* fmClienteEndereco = nullptr;

namespace enderecovendas {

// Per kind: the address, district, city, postal code and state columns, the window and the group captions.
struct TipoEndereco {
    const char* colunas[5];
    const char* janela;
    const char* grupo;
};
// Indexed by int(tipo), so the rows must stay in the order of TTipoJanelaEndereco: tjeFornecedor
// is 3 and takes the fourth row, with the columns that start with f.
const TipoEndereco tiposEndereco[] = {
    {{"ENDERECO", "bairro", "cidade", "cep", "ESTADO"}, "Dados", "Endereço"},
    {{"ENDERECO_ENTREGA", "bairro_entrega", "cidade_entrega", "cep_entrega", "ESTADO_ENTREGA"}, "Dados de Entrega",
     "Endereço de Entrega"},
    {{"ENDERECO_COBRANCA", "BAIRRO_COBRANCA", "CIDADE_COBRANCA", "CEP_COBRANCA", "ESTADO_COBRANCA"},
     "Dados de Cobrança", "Endereço de Cobrança"},
    {{"fendereco", "fbairro", "fcidade", "fcep", "fuf"}, "Dados de Entrega", "Endereço de Redespacho"},
};
const char* const estadosEndereco[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                       "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

} // namespace enderecovendas

using namespace enderecovendas;

TfmClienteEndereco::TfmClienteEndereco(TTipoJanelaEndereco tipo, db::Query& dados, QWidget* parent)
    : ui::Form("fmClienteEndereco", parent), dados_(dados), ui_(std::make_unique<Ui::TfmClienteEndereco>())
{
    ui_->setupUi(this);
    SetStayOnTop(true);
    const TipoEndereco& t = tiposEndereco[int(tipo)];
    SetCaption(QString::fromUtf8(t.janela));
    ui_->gbEndereco->setTitle(QString::fromUtf8(t.grupo));
    QWidget* controles[] = {ui_->dbedEndereco, ui_->dbedBairro, ui_->dbedCidade, ui_->dbedCEP, ui_->dbcbEstado};
    // Position i pairs a control with a column, so controles and colunas must keep the same order.
    // For tjeClienteEntrega, i = 2 gives dbedCidade the field CIDADE_ENTREGA.
    for (int i = 0; i < 5; ++i)
        controles[i]->setProperty("dataField", QString::fromLatin1(t.colunas[i]).toUpper());
    // The empty first entry lets the state be left blank; the same list serves as captions and as
    // stored values.
    QStringList ufs{QString()};
    for (const char* uf : estadosEndereco)
        ufs << uf;
    ui_->dbcbEstado->SetItems(ufs, ufs);
    BindFields({&dados_});
    DefaultButton = ui_->bbOk;
    ui::OnClick(ui_->bbOk, this, [this] { bbOkClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
}

TfmClienteEndereco::~TfmClienteEndereco() = default;

void TfmClienteEndereco::bbOkClick()
{
    // The modal result comes last: if saving or committing throws, mrOk is not set.
    dmGlobal->SalvarAlteracoes(dados_);
    dmGlobal->ConfirmaRetendo();
    SetModalResult(ui::mrOk);
}

void TfmClienteEndereco::bbCancelarClick()
{
    dmGlobal->CancelarAlteracoes(dados_);
    SetModalResult(ui::mrCancel);
}

void TfmClienteEndereco::FormClose(ui::CloseAction& action)
{
    // An edit still pending here is dropped, not saved, so closing without OK leaves the row as it
    // was.
    if (dados_.Active() && dados_.State() != db::DataSetState::dsBrowse)
        dados_.Cancel();
    dados_.Close();
    action = ui::CloseAction::caFree;
}

void SelecionaEndereco(TTipoJanelaEndereco tipo, const QString& codigo)
{
    TraceScope t("[SelecionaEndereco]");
    if (codigo.trimmed().isEmpty())
        MostraAviso(QString::fromUtf8("Código inválido"), true);
    TdmParceiros& p = *dmParceiros;
    db::Query& dados = tipo == tjeFornecedor ? p.quPrestador : p.quCliente;
    // Copied before the text is replaced below, because repoe needs the former SQL to restore the
    // shared query.
    const QStringList sqlFornecedor = p.quPrestador.SQL;
    if (tipo == tjeFornecedor) {
        dados.Close();
        dados.SetSQLText("Select * from Augc0501 Where fCod = " + StrToSQL(codigo));
        dados.Open();
    } else {
        p.CarregaCliente(codigo);
    }
    // Does nothing for the customer kinds, whose query text is not replaced here. It runs after
    // the window and also on an exception, so that quPrestador does not stay narrowed to one
    // supplier.
    auto repoe = [&] {
        if (tipo == tjeFornecedor) {
            p.quPrestador.Close();
            p.quPrestador.SQL = sqlFornecedor;
        }
    };
    try {
        auto* janela = new TfmClienteEndereco(tipo, dados);
        janela->BindGlobal(&fmClienteEndereco);
        fmClienteEndereco = janela;
        janela->DefaultCloseAction = ui::CloseAction::caFree;
        janela->ShowModal();
        delete fmClienteEndereco;
    } catch (...) {
        repoe();
        throw;
    }
    repoe();
}
