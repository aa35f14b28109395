// The frame of the document searches: lists, grids, pickers, keys, the online mode and closing.
#include "invoicing/uPesqDoc.h"
#include "invoicing/uPesqDocInterno.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <exception>

using namespace pesqdoc;

// Gives the document searches their common window: two lists that read on one transaction, a grid
// for each, the filter pickers, the keys and the close. A derived form runs its setupUi and hands
// the controls to Monta, which must come before any other method here, since they reach the screen
// through tela_. Searches go through Pesquisa, which turns a failure into a logged message and an
// empty result, and Contagem supplies the count text. DocumentoDoItem and ItensDoDocumento carry
// the key of the current row from one list to the other. Scrolling the document list drives
// CarregaOnLine, which acts in the online mode alone.
TfmPesquisaDocumentos::TfmPesquisaDocumentos(const QString& nome, const QString& transacao, const QString& contagem,
                                             QWidget* parent)
    : ui::Form(nome, parent),
      trConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, transacao),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, &trConsulta, "quConsulta"),
      quAux(dmGlobal ? &dmGlobal->Database1 : nullptr, &trConsulta, "quAux"),
      quContagem(dmGlobal ? &dmGlobal->Database1 : nullptr, &trConsulta, contagem)
{
    // Reads take the last committed version of a record, and a lock conflict fails at once instead
    // of waiting. The transaction cannot write, so a search window left open changes no data.
    trConsulta.Params = {"read_committed", "rec_version", "nowait", "read"};
    if (dmGlobal)
        for (db::Query* q : {&quConsulta, &quAux, &quContagem})
            dmGlobal->LigarTrace(*q);
}

// The lists are closed before the commit because they read on this transaction. quContagem needs
// no close here: Contagem closes it on success and on failure.
TfmPesquisaDocumentos::~TfmPesquisaDocumentos()
{
    quConsulta.Close();
    quAux.Close();
    if (trConsulta.InTransaction())
        trConsulta.Commit();
}

void TfmPesquisaDocumentos::Monta(const TelaPesquisaDocumentos& tela, const QString& titulo, Colunas documentos,
                                  Colunas itens, std::initializer_list<Rotulo> rotulos)
{
    tela_ = tela;
    SetCaption(titulo);
    KeyPreview = true;
    DefaultButton = tela_.bbOk;
    // Fires on each move in the document list, in a plain search too; CarregaOnLine itself returns
    // when bOnLine is false.
    quConsulta.AfterScroll = [this](db::DataSet&) { CarregaOnLine(); };
    for (auto [grade, colunas] : {std::pair{tela_.dbgdConsulta, documentos}, std::pair{tela_.dbgdItens, itens}}) {
        grade->ReadOnly = true;
        grade->SetRowSelect(true);
        for (const auto& [campo, legenda] : colunas)
            grade->AddColumn(campo, QString::fromUtf8(legenda));
    }
    BindFields({&quConsulta, &quAux});
    for (ui::DBGrid* grade : {tela_.dbgdConsulta, tela_.dbgdItens}) {
        // The grid reports the clicked column as an object, while dbgdGeralTitleClick wants its
        // index, so the column is looked up by address.
        grade->OnTitleClick = [grade](ui::GridColumn& c) {
            for (int i = 0; i < grade->ColumnCount(); ++i)
                if (&grade->Columns(i) == &c)
                    dbgdGeralTitleClick(*grade, i);
        };
        // the popup's items follow the state as the menu opens
        grade->installEventFilter(this);
    }
    ui::OnClick(tela_.bbOk, this, [this] { bbOkClick(); });
    // The lambda copies the pointer to the caption list and not the list, so the lists a form
    // passes must outlive the window.
    for (const auto& [rotulo, legendas] : rotulos)
        ui::OnClick(rotulo, this, [r = rotulo, l = legendas] { CiclaRotulo(r, *l); });
    ui::OnClick(tela_.ckPesquisarPorItem, this, [this] { PesquisarPorItemClick(); });
    // The edit receives the operation's description, not its code, and the search filters by that
    // text. A cancelled picker leaves the edit as it was.
    ui::OnClick(tela_.sbOperacao, this, [this] {
        QString codigo, descricao, naoUsado;
        if (SelecionaPesquisaGeral(tpOperacao, codigo, descricao, naoUsado, "cod_op", "desc_op_nf"))
            tela_.edOperacao->setText(descricao);
    });
    // The picker also returns cost, sale price, taxes and discount; a filter needs the code alone,
    // so the rest is dropped.
    ui::OnClick(tela_.sbProduto, this, [this] {
        QString codigo, descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
            tela_.edProduto->setText(codigo);
    });
    // a bar code, alternative or supplier's code typed becomes the product's code
    ui::Connect(tela_.edProduto, &QLineEdit::editingFinished, this, [this] {
        // Text that resolves to no product stays as typed and is searched as it stands. Calling
        // setText does not emit editingFinished, so replacing the text does not run this handler
        // again.
        const QString digitado = tela_.edProduto->text().trimmed();
        if (digitado.isEmpty() || !dmGlobal)
            return;
        QString produto;
        double quantidade = 0;
        const QString codigo = RetornaCodigoProduto(digitado, {}, produto, quantidade);
        if (!codigo.isEmpty() && codigo != digitado)
            tela_.edProduto->setText(codigo);
    });
    // These become panels 0 and 1, the total and the count of the last search. Panels a form adds
    // after Monta start at index 2.
    tela_.stbStatus->AddPanel(250);
    tela_.stbStatus->AddPanel(250, "Registros Encontrados:");
    MostraGrade(false);
}

ui::DBGrid& TfmPesquisaDocumentos::GradeDocumentos() { return *tela_.dbgdConsulta; }
ui::DBGrid& TfmPesquisaDocumentos::GradeItens() { return *tela_.dbgdItens; }
ui::StatusPanels& TfmPesquisaDocumentos::Status() { return *tela_.stbStatus; }
// isHidden tells whether the grid itself was hidden; isVisible would also be false while the
// window is not yet on screen.
bool TfmPesquisaDocumentos::ItensVisiveis() const { return !tela_.dbgdItens->isHidden(); }
bool TfmPesquisaDocumentos::ModoItem() const { return tela_.ckPesquisarPorItem->isChecked(); }

void TfmPesquisaDocumentos::MostraGrade(bool itens)
{
    tela_.dbgdConsulta->setVisible(!itens);
    tela_.dbgdItens->setVisible(itens);
}

// Closing quAux as well keeps code that tests it for being active from acting on items no longer
// shown.
void TfmPesquisaDocumentos::MostraSoDocumentos()
{
    MostraGrade(false);
    quAux.Close();
}

// The hook scope is held in gancho_ until FormClose resets it. The grid column keeps its title and
// merely reads another field; a grid without a DESCRICAO column is left alone.
void TfmPesquisaDocumentos::IniciaMostra()
{
    gancho_ = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    if (ParametroEmpresa("PRSALVARDESCCOM") == "S")
        if (ui::GridColumn* c = tela_.dbgdItens->FindColumn("DESCRICAO"))
            c->FieldName = "PRDESCRICAOCOMERCIAL";
}

// On 17/12/2024 the edits get 01/12/24 and 01/01/25: addMonths carries the year over. The
// calendars are set only on request, so a form that passes false keeps their dates.
void TfmPesquisaDocumentos::PeriodoDoMes(bool calendarios)
{
    const QDate hoje = QDate::currentDate();
    const QDate inicio(hoje.year(), hoje.month(), 1);
    tela_.edDataInicial->setText(inicio.toString("dd/MM/yy"));
    tela_.edDataFinal->setText(inicio.addMonths(1).toString("dd/MM/yy"));
    if (calendarios) {
        tela_.dtpDataInicial->setDate(inicio);
        tela_.dtpDataFinal->setDate(inicio.addMonths(1));
    }
}

void TfmPesquisaDocumentos::Confirma()
{
    if (IsModal())
        SetModalResult(ui::mrOk);
    else
        Close();
}

// Needs quAux open on the wanted item, as the five key values are read from its current row. The
// statement is completed first, user-defined fields included, and the parameters are bound last.
// The caller opens the list.
void TfmPesquisaDocumentos::DocumentoDoItem(bool entrada, bool criador)
{
    quConsulta.Close();
    quConsulta.SetSQLText(SelecaoDocumentos(entrada) +
                          " and Doc.DOCUMENTO = :DOC and Doc.SERIE_DOC = :SER and Doc.COD_CLI = :CLI and "
                          "Doc.OPERACAO_DOC = :OP and Doc.LOCAL_DOC = :LOCAL");
    if (criador) {
        const QString c = ParametroEmpresa("UGCREATORPESQUISA");
        if (c == "S" || c == "D")
            dmGlobal->AdicionaFieldDraveCreatorAlias(quConsulta, "ACEM1401", "Doc");
    }
    quConsulta.ParamByName("DOC").SetAsInteger(quAux.FieldByName("DOCUMENTO").AsInteger());
    quConsulta.ParamByName("SER").SetAsString(quAux.FieldByName("SERIE").AsString());
    quConsulta.ParamByName("CLI").SetAsString(quAux.FieldByName("COD_CLI").AsString());
    quConsulta.ParamByName("OP").SetAsString(quAux.FieldByName("COD_OP").AsString());
    quConsulta.ParamByName("LOCAL").SetAsString(quAux.FieldByName("MELOCAL").AsString());
}

// The reverse of DocumentoDoItem: the key comes from the current row of quConsulta, which must be
// open. Pass local as true only when the statement has :meLocal. The caller closes quAux
// beforehand and opens it afterwards.
void TfmPesquisaDocumentos::ItensDoDocumento(const QString& sql, bool local)
{
    quAux.SetSQLText(sql);
    const QString criador = ParametroEmpresa("UGCREATORPESQUISA");
    if (criador == "S" || criador == "D")
        dmGlobal->AdicionaFieldDraveCreatorAlias(quAux, "ACEM14IT", "It");
    quAux.ParamByName("cli").SetAsString(quConsulta.FieldByName("COD_CLI").AsString());
    quAux.ParamByName("doc").SetAsInteger(quConsulta.FieldByName("DOCUMENTO").AsInteger());
    quAux.ParamByName("ser").SetAsString(quConsulta.FieldByName("SERIE_DOC").AsString());
    quAux.ParamByName("op").SetAsString(quConsulta.FieldByName("OPERACAO_DOC").AsString());
    if (local)
        quAux.ParamByName("meLocal").SetAsString(quConsulta.FieldByName("LOCAL_DOC").AsString());
}

QString TfmPesquisaDocumentos::Pesquisa(const QString& rotina, const QString& aviso, db::Query& query,
                                        const std::function<QString()>& busca)
{
    // EAbort has its own handler ahead of the general one, so a deliberate abort goes on to the
    // caller without a message. Any other standard exception is reported with the statement and
    // its parameter values, and the empty string tells the caller to show no count.
    try {
        return busca();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e, GetSQLtextComParametros(query));
        MostraAviso(aviso + TratarExcecao(e));
        return {};
    }
}

// The statement must return a column named TotReg. A failure closes the query and is thrown on, so
// that the surrounding Pesquisa reports it like a failure of the list itself.
QString TfmPesquisaDocumentos::Contagem(const QString& sql)
{
    quContagem.Close();
    quContagem.SetSQLText(sql);
    QString r;
    try {
        quContagem.Open();
        r = "Registros Encontrados: " + quContagem.FieldByName("TotReg").AsString();
    } catch (...) {
        quContagem.Close();
        throw;
    }
    quContagem.Close();
    return r;
}

void TfmPesquisaDocumentos::Exporta(bool excel) { ExportaGrade(tela_.dbgdConsulta, tela_.dbgdItens, excel); }
void TfmPesquisaDocumentos::miExportarTextoClick() { Exporta(false); }
void TfmPesquisaDocumentos::miExportarExcelClick() { Exporta(true); }

void TfmPesquisaDocumentos::CarregaOnLine()
{
    if (!bOnLine || !quConsulta.Active() || quConsulta.IsEmpty())
        return;
    // Number, series and partner joined, for example 120|1|45, are compared with the last document
    // loaded, so a refresh on the same row does not load the fiscal data again.
    const QString chave = quConsulta.FieldByName("DOCUMENTO").AsString() + "|" +
                          quConsulta.FieldByName("SERIE_DOC").AsString() + "|" + quConsulta.FieldByName("COD_CLI").AsString();
    if (chave == documentoOnLine_)
        return;
    // Stored before the loads, so a load that fails is not repeated by the next scroll event on
    // the same document.
    documentoOnLine_ = chave;
    if (TdmFiscal* f = dmFiscal())
        f->CarregarDocumento(NumeroDocumento(quConsulta.FieldByName("DOCUMENTO").AsString()),
                             quConsulta.FieldByName("COD_CLI").AsString(), quConsulta.FieldByName("SERIE_DOC").AsString(),
                             quConsulta.FieldByName("OPERACAO_DOC").AsString(), quConsulta.FieldByName("LOCAL_DOC").AsString());
    if (dmParceiros) {
        TdmParceiros& p = *dmParceiros;
        p.AbrequFornecedor({});
        CarregaOperacaoTransacao({}, {}, {});
        if (TdmVendas* v = dmVendas())
            v->CarregaTabelaVencimento({});
        dmGlobal->AbreComInstrucaoPropria(p.quTransportador);
        p.CarregaVendedores();
        if (clientesOnLine_ && !p.quClienteConsulta.Active())
            p.AbrequClienteConsulta();
    }
}

// Monta installs this filter on both grids. The menu is updated first and the event then passed
// on, so the popup opens with its items already matching the current row.
bool TfmPesquisaDocumentos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::ContextMenu)
        ui::Guard([this] { AtualizaMenu(); });
    return ui::Form::eventFilter(objeto, evento);
}

// F3 searches and confirms the first row, F5 switches the period's edits, F11 and F12 move to the list and the
// document number.
bool TfmPesquisaDocumentos::FormKeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F3:
        bbOkClick();
        // The search may end without an open list, hence the test before moving to the first row.
        // The confirmation follows in either case; a picker that reads the list has to check it.
        if (quConsulta.Active())
            quConsulta.First();
        ConfirmaPelaTecla();
        return true;
    case Qt::Key_F5:
        AlternaPeriodo(tela_.edDataInicial, tela_.edDataFinal, tela_.dtpDataInicial, tela_.dtpDataFinal);
        return true;
    case Qt::Key_F11:
        tela_.dbgdConsulta->setFocus();
        return true;
    case Qt::Key_F12:
        tela_.edDocumento->setFocus();
        return true;
    default:
        return false;
    }
}

// The layout is saved while the grids still exist. An online window asks to be freed when it
// closes, whereas a window opened by a picker keeps the action it was given, because the picker
// reads its lists after the close.
void TfmPesquisaDocumentos::FormClose(ui::CloseAction& action)
{
    SalvaConfiguracaoPesquisa(*this, tela_.dbgdConsulta, tela_.dbgdItens);
    gancho_.reset();
    if (bOnLine)
        action = ui::CloseAction::caFree;
}
