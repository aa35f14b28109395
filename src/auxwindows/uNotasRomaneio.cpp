/*
 * Searches exit documents, collects the chosen ones in an in-memory selection and turns them into
 * notes of the current manifest. Filtro reads the window into a plain filter, SQLNotasRomaneio
 * makes the statement and its values from it, and ConsultaNotasRomaneio opens quNotas with both. A
 * double click copies the current row into jvNotasSelecionadas with a number from iOrdenacao, and
 * EnviaNotasRomaneio later writes those rows to quNotas_Romaneio. The lists live in dmOut, not in
 * the window, so the free functions work on shared data that must already exist.
 */
#include "auxwindows/uNotasRomaneio.h"
#include "core/uChaves.h"
#include "ui_uNotasRomaneio.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uCadRomaneio.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

TfmNotasRomaneio* fmNotasRomaneio = nullptr;
// Holds the last number given out; the next pick gets this plus one.
int iOrdenacao = 0;

namespace {

// Runs during static initialisation, which registers the window without an explicit call.
const bool registradaNotasRomaneio = [] {
    RegistrarJanelaModulo("TfmNotasRomaneio", fmNotasRomaneio);
    return true;
}();

// The closing "where 1=1" lets every filter condition be appended with a plain "and", whether or
// not another came before it.
const QString kSelecaoNotas =
    "select " + chaves::SQLTextoDocumento("doc.DOCUMENTO") + " as DOCUMENTO, doc.COD_CLI, doc.OPERACAO_DOC, cli.NOME, doc.SERIE_DOC, op.DESC_OP_NF, doc.DATA,\n"
    "  doc.LOCAL_DOC, doc.TOTAL_DOC\nfrom ACEM1401 doc\n"
    "left join AUGC0301 cli on cli.CODIGO_CLIENTE = doc.COD_CLI\n"
    "left join AFVC0901 op on op.COD_OP = doc.OPERACAO_DOC\nwhere 1=1";

// "Onde": the pattern around the typed text.
const std::pair<const char*, const char*> kOndeNotas[] = {
    {"Começando com", "%1%"}, {"Contendo", "%%1%"}, {"Terminando com", "%%1"}};
// "Ordenar por ": the column.
const std::pair<const char*, const char*> kOrdemNotas[] = {
    {"Documento", "doc.DOCUMENTO"}, {"Série", "doc.SERIE_DOC"}, {"Operação", "op.DESC_OP_NF"},
    {"Cliente", "cli.NOME"},        {"Data", "doc.DATA"}};

// The document's first manifest note (the lowest code of the same six keys) with a delivered situation.
const char* const kEntregue =
    "not exists (select 1 from ACVC04ROIT ri join AATC01AS sit on sit.ASCODIGO = ri.ASCODIGO\n"
    "  where sit.ASTIPO = 'I' and ri.ROITCODIGO = (select min(r2.ROITCODIGO) from ACVC04ROIT r2\n"
    "    where r2.DOCUMENTO = doc.DOCUMENTO and r2.SERIE_DOC = doc.SERIE_DOC and r2.LOCAL_DOC = doc.LOCAL_DOC\n"
    "      and r2.COD_CLI = doc.COD_CLI and r2.OPERACAO_DOC = doc.OPERACAO_DOC and r2.DATA = doc.DATA))";

const RegistroInstrucoes instrucoesNotasRomaneio{"TfmNotasRomaneio", [] {
    FiltroNotasRomaneio todos{QDate(2024, 1, 1), QDate(2024, 12, 31), "1", "Começando com", "1", "VENDA", "CLIENTE",
                              "01", "00001", true, true, "Cliente"};
    return QStringList{SQLNotasRomaneio({}, nullptr), SQLNotasRomaneio(todos, nullptr)};
}};

// Returns an invalid date for a blank entry, which SQLNotasRomaneio takes as no limit on that
// side. An impossible date such as 31/02/2024 raises the notice and aborts.
QDate DataDigitada(const QLineEdit& e)
{
    const QString t = e.text().trimmed();
    // The edit mask can leave its slashes in the text, so an entry of only slashes and spaces
    // counts as blank.
    if (QString(t).remove(QChar('/')).trimmed().isEmpty())
        return {};
    QDate d = QDate::fromString(t, "dd/MM/yyyy");
    if (!d.isValid())
        MostraAviso("Data informada inválida.", true);
    return d;
}

db::MemTable& Selecao() { return dmOut->jvNotasSelecionadas; }

} // namespace

// Typed values never enter the statement text; they travel as named parameters in valores. The
// caller must set them all before opening the query. Passing null for valores gives the text
// alone.
QString SQLNotasRomaneio(const FiltroNotasRomaneio& f, std::vector<std::pair<QString, QVariant>>* valores)
{
    QString sql = kSelecaoNotas;
    std::vector<std::pair<QString, QVariant>> v;
    // Adds the condition and its value together, so each parameter in the text has exactly one
    // entry in the list.
    const auto liga = [&](const QString& condicao, const QString& nome, const QVariant& valor) {
        sql += "\n  and " + condicao;
        v.emplace_back(nome, valor);
    };
    if (f.de.isValid())
        liga("doc.DATA >= :PDATAINICIAL", "PDATAINICIAL", QDateTime(f.de, QTime(0, 0)));
    // The upper limit reaches 23:59:59 so that documents with a time on the last day are included:
    // 31/12/2024 becomes 2024-12-31 23:59:59.
    if (f.ate.isValid())
        liga("doc.DATA <= :PDATAFINAL", "PDATAFINAL", QDateTime(f.ate, QTime(23, 59, 59)));
    if (!f.documento.trimmed().isEmpty()) {
        // "Contendo" is the fallback when f.onde matches no entry. For the typed text 45 the three
        // patterns give 45%, %45% and %45.
        QString padrao = "%%1%";
        for (const auto& [onde, p] : kOndeNotas)
            if (f.onde == QString::fromUtf8(onde))
                padrao = QString::fromLatin1(p);
        // Both sides are in upper case, so the search ignores case; the cast gives the text a
        // character set that fits the PT_PT collation.
        liga("upper(cast(" + chaves::SQLTextoDocumento("doc.DOCUMENTO") + " as varchar(60) character set ISO8859_1)"
             " collate PT_PT) like :PDOCUMENTO",
             "PDOCUMENTO",
             padrao.arg(f.documento.trimmed().toUpper()));
    }
    if (!f.serie.trimmed().isEmpty())
        liga("doc.SERIE_DOC = :PSERIE", "PSERIE", f.serie.trimmed());
    if (!f.operacao.trimmed().isEmpty())
        liga("op.DESC_OP_NF = :POPERACAO", "POPERACAO", f.operacao.trimmed());
    if (!f.cliente.trimmed().isEmpty())
        liga("cli.NOME = :PCLIENTE", "PCLIENTE", f.cliente.trimmed());
    if (!f.filial.trimmed().isEmpty())
        liga("doc.LOCAL_DOC = :PFILIAL", "PFILIAL", f.filial.trimmed());
    if (!f.transportador.trimmed().isEmpty())
        liga("doc.TRANSPORTADORA = :PTRANSPORTADOR", "PTRANSPORTADOR", f.transportador.trimmed());
    // The null test is needed because null <> 'CA' is not true in SQL, and documents without an
    // OPERACAOP would otherwise vanish from the list.
    if (f.ocultarCancelados)
        sql += "\n  and (doc.OPERACAOP is null or doc.OPERACAOP = '' or doc.OPERACAOP <> 'CA')";
    // Documents that have no manifest note stay in the list: the inner min is then null, no row
    // matches, and "not exists" holds. Later notes of the same document are not looked at, only
    // the one with the lowest code.
    if (f.ocultarEntregues)
        sql += QString("\n  and ") + kEntregue;
    // A column name cannot be a parameter, so the order is picked from kOrdemNotas and the text in
    // f.ordem is never copied into the statement. An unknown text sorts by document.
    QString ordem = "doc.DOCUMENTO";
    for (const auto& [texto, coluna] : kOrdemNotas)
        if (f.ordem == QString::fromUtf8(texto))
            ordem = QString::fromLatin1(coluna);
    if (valores)
        *valores = std::move(v);
    return sql + "\norder by " + ordem;
}

// The order matters: close, replace the text, fill the parameters that the new text declares, then
// open. Text and values come from one call, so every name looked up exists in the statement.
void ConsultaNotasRomaneio(const FiltroNotasRomaneio& f)
{
    TraceScope t("[consultaNotas]");
    std::vector<std::pair<QString, QVariant>> valores;
    db::Query& q = dmOut->quNotas;
    q.Close();
    q.SetSQLText(SQLNotasRomaneio(f, &valores));
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).Value = valor;
    q.Open();
}

// Does nothing when the search is closed or empty. The selection table is created on demand,
// because EnviaNotasRomaneio closes it after sending.
void SelecionaNotaRomaneio()
{
    db::Query& n = dmOut->quNotas;
    if (!n.Active() || n.IsEmpty())
        return;
    db::MemTable& s = Selecao();
    if (!s.Active())
        s.CreateDataSet();
    // These six fields together identify a document, the same six that kEntregue compares. The
    // number alone is not enough, as it may repeat in another series or branch.
    static const char* const chave[] = {"DOCUMENTO", "SERIE_DOC", "LOCAL_DOC", "COD_CLI", "OPERACAO_DOC", "DATA"};
    for (s.First(); !s.Eof(); s.Next()) {
        bool igual = true;
        for (const char* c : chave)
            igual = igual && s.FieldByName(c).AsVariant() == n.FieldByName(c).AsVariant();
        // The notice aborts, so neither the counter nor the table changes for a repeated document.
        if (igual)
            MostraAviso("Essa nota já foi selecionada neste romaneio. ", true);
    }
    // Advanced only after the duplicate check, so a refused pick uses up no number: two picks get
    // 1 and 2, a repeat is refused, and the next new document gets 3.
    ++iOrdenacao;
    s.Append();
    for (const char* c : {"DOCUMENTO", "NOME", "SERIE_DOC", "DESC_OP_NF", "DATA", "TOTAL_DOC", "COD_CLI", "LOCAL_DOC",
                          "OPERACAO_DOC"})
        s.FieldByName(c).SetValue(n.FieldByName(c).AsVariant());
    s.FieldByName("ORDENACAO").SetAsInteger(iOrdenacao);
    s.Post();
}

// Works in a fixed order: write the notes, commit, notify the sellers, close the selection and its
// window, then save and reload the manifest. An empty selection aborts before anything is created
// or posted.
void EnviaNotasRomaneio()
{
    TraceScope t("[TfmNotasRomaneio.EnviaNotas]");
    db::MemTable& s = Selecao();
    if (!s.Active() || s.IsEmpty())
        MostraAviso("Selecione as Notas para gerar o Romaneio. ", true);
    if (!fmCadRomaneio) {
        fmCadRomaneio = new TfmCadRomaneio();
        fmCadRomaneio->BindGlobal(&fmCadRomaneio);
    }
    db::Query& ro = dmOut->quRomaneio;
    // A manifest still being inserted or edited is posted before notes are added to it.
    if (ro.Active() && ro.State() != db::DataSetState::dsBrowse)
        ro.Post();
    db::Query& notas = dmOut->quNotas_Romaneio;
    // Code 0 stands in when no manifest is current. A list that is already open is kept as it is,
    // and the new notes are appended to it.
    if (!notas.Active())
        dmOut->CarregaNotasRomaneio(ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ROCODIGO").AsInteger() : 0);
    {
        // the note's own look-up by number would fill what the selection already carries
        db::Field& documento = notas.FieldByName("DOCUMENTO");
        // Puts the saved handler back on leaving the block, even if an append or a post throws;
        // without it the field would stay without its rule for the rest of the session.
        struct Regra {
            db::Field& f;
            std::function<void(db::Field&)> guardada;
            ~Regra() { f.OnChange = guardada; }
        } regra{documento, documento.OnChange};
        // Must follow the construction of regra, which copies the handler; clearing it earlier
        // would save an empty one.
        documento.OnChange = nullptr;
        for (s.First(); !s.Eof(); s.Next()) {
            notas.Append();
            for (const char* c : {"DOCUMENTO", "COD_CLI", "SERIE_DOC", "OPERACAO_DOC", "DATA", "LOCAL_DOC"})
                notas.FieldByName(c).SetValue(s.FieldByName(c).AsVariant());
            for (const char* c : {"NOME", "DESC_OP_NF", "TOTAL_DOC"})
                notas.FieldByName(c).SetValue(s.FieldByName(c).AsVariant());
            // The number comes from the row and not from the loop position, so gaps left by
            // deleted rows are carried over.
            notas.FieldByName("ROITORDENACAO").SetAsInteger(s.FieldByName("ORDENACAO").AsInteger());
            notas.Post();
        }
    }
    dmGlobal->ConfirmaRetendo();
    // Kept in a local because the save and the reload below still need this same manifest.
    const int romaneio = ro.FieldByName("ROCODIGO").AsInteger();
    // the sellers hear only of notes already written
    for (s.First(); !s.Eof(); s.Next()) {
        // Each notice has its own try, so a failure with one seller neither stops the others nor
        // undoes the committed notes. An abort is passed over silently; other errors go to the
        // log.
        try {
            dmOut->AvisaVendedorRomaneio(s, true, romaneio);
        } catch (const db::EAbort&) {
        } catch (const std::exception& e) {
            Log("[TfmNotasRomaneio.EnviaNotas]", QString("Aviso ao vendedor não enviado: ") + e.what());
        }
    }
    // Has to wait until the notices are done, since they read the selection's rows.
    s.Close();
    // The window may be absent, as this function can be called without it. FormClose asks for the
    // form to be freed, so nothing below uses it.
    if (fmNotasRomaneio && fmNotasRomaneio->isVisible())
        fmNotasRomaneio->Close();
    fmCadRomaneio->bbSalvarClick();
    dmOut->CarregaRomaneio(romaneio);
    MostraAviso("As notas foram enviadas com sucesso.");
}

TfmNotasRomaneio::TfmNotasRomaneio(QWidget* parent)
    : ui::Form("fmNotasRomaneio", parent), ui_(std::make_unique<Ui::TfmNotasRomaneio>())
{
    ui_->setupUi(this);
    setObjectName("fmNotasRomaneio");
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbOK;
    ui_->edDataInicial->SetEditMask("!99/99/9999;1;_");
    ui_->edDataFinal->SetEditMask("!99/99/9999;1;_");
    for (const auto& [onde, p] : kOndeNotas)
        ui_->cbOnde->addItem(QString::fromUtf8(onde));
    ui_->cbOnde->setCurrentText("Contendo");
    for (const auto& [texto, coluna] : kOrdemNotas)
        ui_->cbOrdenar->addItem(QString::fromUtf8(texto));
    ui_->cbOrdenar->setCurrentText("Documento");
    db::MemTable& s = Selecao();
    if (!s.Active())
        s.CreateDataSet();
    // The selection lives in the data module and may hold rows from an earlier window, so each new
    // window starts it empty.
    s.EmptyTable();
    struct ColunaNota {
        const char* campo;
        const char* titulo;
    };
    static const ColunaNota colunas[] = {{"DOCUMENTO", "Documento"}, {"NOME", "Cliente"}, {"SERIE_DOC", "Serie"},
                                         {"DESC_OP_NF", "Operação"}, {"LOCAL_DOC", "Local"}, {"DATA", "Data"},
                                         {"TOTAL_DOC", "Total"}};
    for (ui::DBGrid* g : {ui_->dbgdNotas, ui_->dbgdSelecionadas}) {
        ui::ColumnsUpdate lote(*g);
        for (const ColunaNota& c : colunas)
            g->AddColumn(c.campo, QString::fromUtf8(c.titulo)).ReadOnly = true;
        // g is captured by value, since the loop variable is gone by the time of a click. The grid
        // passes the column itself while the sort routine wants an index, so the column is found
        // by its address; the layout is saved right after.
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c) {
                    dbgdGeralTitleClick(*g, i);
                    SalvarConfiguracaoDBGrid(*g, false);
                }
        };
    }
    {
        // Only the selection has this column, and unlike the others it is not marked read-only.
        // The value in it is what EnviaNotasRomaneio sends as ROITORDENACAO.
        ui::ColumnsUpdate lote(*ui_->dbgdSelecionadas);
        ui_->dbgdSelecionadas->AddColumn("ORDENACAO", QString::fromUtf8("Ordenação"));
    }
    ui_->dbgdNotas->ReadOnly = true;
    BindFields({&dmOut->quNotas, &Selecao()});
    // Called once all columns exist, ORDENACAO included; the title click and FormClose call it
    // again with false.
    SalvarConfiguracaoDBGrid(*ui_->dbgdNotas, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdSelecionadas, true);
    ui_->dbgdNotas->OnDblClick = [this] { dbgdNotasDblClick(); };
    auto* menu = new QMenu(this);
    ui::Connect(menu->addAction("Deletar Registro"), &QAction::triggered, this, [this](bool) { DeletarRegistro(); });
    ui_->dbgdSelecionadas->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(ui_->dbgdSelecionadas, &QWidget::customContextMenuRequested, this,
                [this, menu](const QPoint& p) { menu->popup(ui_->dbgdSelecionadas->viewport()->mapToGlobal(p)); });
    ui::OnClick(ui_->bbOK, this, [this] { bbOKClick(); });
    ui::OnClick(ui_->bbLimpar, this, [this] { bbLimparClick(); });
    ui::OnClick(ui_->bbEnviar, this, [this] { bbEnviarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbOperacao, this, [this] { sbOperacaoClick(); });
    ui::OnClick(ui_->sbCliente, this, [this] { sbClienteClick(); });
    ui::OnClick(ui_->sbTransportador, this, [this] { sbTransportadorClick(); });
}

TfmNotasRomaneio::~TfmNotasRomaneio() = default;

QLineEdit& TfmNotasRomaneio::DataInicial() { return *ui_->edDataInicial; }
QLineEdit& TfmNotasRomaneio::DataFinal() { return *ui_->edDataFinal; }
QLineEdit& TfmNotasRomaneio::Documento() { return *ui_->edDocumento; }
QComboBox& TfmNotasRomaneio::Onde() { return *ui_->cbOnde; }
QLineEdit& TfmNotasRomaneio::Serie() { return *ui_->edSerie; }
QLineEdit& TfmNotasRomaneio::Operacao() { return *ui_->edOperacao; }
QLineEdit& TfmNotasRomaneio::Cliente() { return *ui_->edCliente; }
QLineEdit& TfmNotasRomaneio::Filial() { return *ui_->edFilial; }
QLineEdit& TfmNotasRomaneio::Transportador() { return *ui_->edTransportador; }
QCheckBox& TfmNotasRomaneio::OcultarCancelados() { return *ui_->cbOcultarCancelados; }
QCheckBox& TfmNotasRomaneio::OcultarEntregues() { return *ui_->cbOcultarEntregues; }
QComboBox& TfmNotasRomaneio::Ordenar() { return *ui_->cbOrdenar; }
ui::DBGrid& TfmNotasRomaneio::Notas() { return *ui_->dbgdNotas; }
ui::DBGrid& TfmNotasRomaneio::Selecionadas() { return *ui_->dbgdSelecionadas; }

// Numbering starts again at 1 each time the window is shown.
void TfmNotasRomaneio::FormShow() { iOrdenacao = 0; }

void TfmNotasRomaneio::FormClose(ui::CloseAction& action)
{
    SalvarConfiguracaoDBGrid(*ui_->dbgdNotas, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdSelecionadas, false);
    action = ui::CloseAction::caFree;
}

// Stops with an abort on an invalid date. The texts are copied as typed, because SQLNotasRomaneio
// does the trimming.
FiltroNotasRomaneio TfmNotasRomaneio::Filtro() const
{
    FiltroNotasRomaneio f;
    f.de = DataDigitada(*ui_->edDataInicial);
    f.ate = DataDigitada(*ui_->edDataFinal);
    f.documento = ui_->edDocumento->text();
    f.onde = ui_->cbOnde->currentText();
    f.serie = ui_->edSerie->text();
    f.operacao = ui_->edOperacao->text();
    f.cliente = ui_->edCliente->text();
    f.filial = ui_->edFilial->text();
    f.transportador = ui_->edTransportador->text();
    f.ocultarCancelados = ui_->cbOcultarCancelados->isChecked();
    f.ocultarEntregues = ui_->cbOcultarEntregues->isChecked();
    f.ordem = ui_->cbOrdenar->currentText();
    return f;
}

// The filter is read before the query is touched, so an invalid date leaves the previous result on
// screen.
void TfmNotasRomaneio::bbOKClick() { ConsultaNotasRomaneio(Filtro()); }
void TfmNotasRomaneio::dbgdNotasDblClick() { SelecionaNotaRomaneio(); }

// The remaining rows keep their numbers: deleting 2 of 1, 2, 3 leaves 1 and 3.
void TfmNotasRomaneio::DeletarRegistro()
{
    if (Selecao().Active() && !Selecao().IsEmpty())
        Selecao().Delete();
}

// Empties the table but leaves iOrdenacao alone, so after three picks and a clear the next one
// gets 4.
void TfmNotasRomaneio::bbLimparClick()
{
    if (Selecao().Active())
        Selecao().EmptyTable();
}

// Sending closes this window, so no member should be used after the call.
void TfmNotasRomaneio::bbEnviarClick() { EnviaNotasRomaneio(); }

void TfmNotasRomaneio::sbOperacaoClick()
{
    QString codigo, descricao, r3;
    // The description goes into the box, not the code, because the filter compares it with
    // op.DESC_OP_NF.
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpOperacao, codigo, descricao, r3, "cod_op", "desc_op_nf"))
        ui_->edOperacao->setText(descricao);
}

void TfmNotasRomaneio::sbClienteClick()
{
    QString nome, codigo, tipo;
    // Any value of the company parameter other than "N", an empty one included, passes true. The
    // name is kept because the filter compares cli.NOME.
    if (SelecionaCliente(nome, codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"))
        ui_->edCliente->setText(nome);
}

void TfmNotasRomaneio::sbTransportadorClick()
{
    QString codigo, r2, r3;
    // Here the code is kept, unlike operation and customer, because the filter compares
    // doc.TRANSPORTADORA.
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpTransportador, codigo, r2, r3, "FCOD"))
        ui_->edTransportador->setText(codigo);
}
