/*
 * Lists one product's serial numbers, optionally after registering new ones, and hands back how
 * many were selected and their numbers as quoted SQL text. Calls arrive through the registered
 * sibling entry or the C export; both pack their arguments into ParametrosNumerosSerie and end in
 * the one-argument SelecionaNumerosSerie. That routine fills the shared ContextoNS first, because
 * registration, listing and the defaults of new rows read the product from there and not from
 * arguments. The window lives for one call, so its result has to be copied out before it is freed.
 */
#include "catalogue/uNumeroSerie.h"
#include "core/uChaves.h"
#include "ui_uNumeroSerie.h"
#include "auxiliary/uDataOut.h"
#include "catalogue/uNumeroSerieMvto.h"
#include "core/uContextoNS.h"
#include "core/uDataMod.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "products/dmProdutos.h"
#include "search/uPopupPesquisa.h"
#include <QKeyEvent>
#include <QPalette>
#include <cstring>

TfmNumeroSerie* fmNumeroSerie = nullptr;

namespace {

// The key is drawn from the generator inside the statement and the status is fixed at 'D', so the
// registering loop binds neither. nsInsere below serves rows typed in the grid and gets its key
// from BeforePost instead.
const char* const nsInsereRegistro =
    "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO, MEDOCUMENTO, CLCODIGO, OFCODIGO, "
    "MESERIE, MELOCAL) values (gen_id(GEN_NSCODIGO, 1), :PRCODIGO, :NSNUMERO, 'D', :LECODIGO, :MEDOCUMENTO, "
    ":CLCODIGO, :OFCODIGO, :MESERIE, :MELOCAL)";
// :OLD_NSCODIGO carries the key as the row was read, which is how an edited row is found again in
// the table.
const char* const nsModifica =
    "update AUGC50NS set PRCODIGO = :PRCODIGO, NSNUMERO = :NSNUMERO, NSSTATUS = :NSSTATUS, LECODIGO = :LECODIGO, "
    "NSPOSICIONAMENTO = :NSPOSICIONAMENTO, NSNUMEROFABRICANTE = :NSNUMEROFABRICANTE where NSCODIGO = :OLD_NSCODIGO";
const char* const nsInsere =
    "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO, NSPOSICIONAMENTO, NSNUMEROFABRICANTE) "
    "values (:NSCODIGO, :PRCODIGO, :NSNUMERO, :NSSTATUS, :LECODIGO, :NSPOSICIONAMENTO, :NSNUMEROFABRICANTE)";
const char* const nsExclui = "delete from AUGC50NS where NSCODIGO = :OLD_NSCODIGO";
const char* const nsLocalizacao = "select LOCALIZACAO from ACEC1101 where CODIGO = :CODIGO";

const RegistroInstrucoes nsInstrucoes{"TfmNumeroSerie", [] {
    return QStringList{nsInsereRegistro, nsModifica, nsInsere, nsExclui, nsLocalizacao};
}};

const bool nsRegistrada = [] {
    RegistrarJanelaModulo("TfmNumeroSerie", fmNumeroSerie);
    // the callers reach the picker through the auxiliary package's entry, answered here
    siblings::RegisterOwnCopy("Mor3Out70", "SelecionaNumerosSerie", [](QVariantList& args) -> QVariant {
        // The answer is written to args[9], so a shorter list has to be padded first: a caller
        // that sent 3 values gets 18 back, the tenth holding the numbers.
        while (args.size() < 18)
            args << QVariant();
        ParametrosNumerosSerie p = ParametrosNumerosSerie::DeLista(args);
        const int r = SelecionaNumerosSerie(p);
        args[9] = p.lista;
        return r;
    });
    return true;
}();

// The product's LOCALIZACAO: the product dataset's only while it holds that product.
QString nsLocalProduto(const QString& produto)
{
    if (dmProdutos()) {
        db::Query& p = dmProdutos()->quProdutos;
        // Both codes are compared trimmed, so padding on either side does not cost the extra query
        // below.
        if (p.Active() && !p.IsEmpty() && p.FieldByName("CODIGO").AsString().trimmed() == produto.trimmed())
            return p.FieldByName("LOCALIZACAO").AsString();
    }
    // Reached when the product dataset is closed, empty or on another product. A code with no row
    // gives an empty place, not an error.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLocalizacao");
    q.SetSQLText(nsLocalizacao);
    q.ParamByName("CODIGO").SetAsString(produto);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

} // namespace

ParametrosNumerosSerie ParametrosNumerosSerie::DeLista(const QVariantList& a)
{
    // QList's value() answers an invalid QVariant past the end, which converts to an empty text, 0
    // or false, so a short list is accepted. The indexes are one less than the parameter numbers
    // in the header.
    ParametrosNumerosSerie p;
    p.status = a.value(0).toString();
    p.produto = a.value(1).toString();
    p.condicao = a.value(2).toString();
    p.pedido = a.value(3).toString();
    p.ordemCompra = a.value(4).toString();
    p.ordemProducao = a.value(5).toString();
    p.textoExtra = a.value(6).toString();
    p.ordemServico = a.value(7).toInt();
    p.numeroExtra = a.value(8).toInt();
    p.lista = a.value(9).toString();
    p.qualquerStatus = a.value(10).toBool();
    p.registrar = a.value(11).toInt();
    p.documento = a.value(12).toString();
    p.cliente = a.value(13).toString();
    p.operacao = a.value(14).toString();
    p.serie = a.value(15).toString();
    p.filial = a.value(16).toString();
    p.automatico = a.value(17).toBool();
    return p;
}

void InserirNumerosSerie(int quantidade)
{
    TraceScope t("[TfmNumeroSerie.InserirNumerosSerie]");
    TContextoNS& c = ContextoNS();
    // Read once before the loop, since the new rows all belong to the context's product.
    const QString local = nsLocalProduto(c.PRCODIGO);
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quInsereNS");
    try {
        for (int i = 0; i < quantidade; ++i) {
            q.SetSQLText(nsInsereRegistro);
            q.ParamByName("PRCODIGO").SetAsString(c.PRCODIGO);
            // Asked again for each row, after the row before it has been confirmed.
            q.ParamByName("NSNUMERO").SetAsString(RetornaProxNSDisponivel());
            q.ParamByName("LECODIGO").SetAsString(local);
            q.ParamByName("MEDOCUMENTO").SetAsString(c.MEDOCUMENTO);
            q.ParamByName("CLCODIGO").SetAsString(c.CLCODIGO);
            q.ParamByName("OFCODIGO").SetAsString(c.OFCODIGO);
            q.ParamByName("MESERIE").SetAsString(c.MESERIE);
            q.ParamByName("MELOCAL").SetAsString(c.MELOCAL);
            if (!dmGlobal->IBTransaction1.InTransaction())
                dmGlobal->IBTransaction1.StartTransaction();
            q.ExecSQL();
            // Each row is confirmed on its own: if the third of five fails, the first two stay
            // registered and the loop ends there.
            dmGlobal->ConfirmaRetendo();
        }
    } catch (const db::EAbort&) {
        // An abort passes on without log or message; other failures are logged with their
        // statement and shown.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNumeroSerie.InserirNumerosSerie", e, q.SQLText());
        MostraErro("Erro: " + TratarExcecao(e));
    }
}

int SelecionaNumerosSerie(ParametrosNumerosSerie& p)
{
    TraceScope t("[SelecionaNumerosSerie]");
    CriarDataOut();
    // Checked before the window and the context are touched, so a blank product returns 0 and
    // leaves p.lista as it came.
    if (p.produto.trimmed().isEmpty()) {
        MostraAviso("Código do Produto inválido!");
        return 0;
    }
    if (!fmNumeroSerie)
        fmNumeroSerie = new TfmNumeroSerie();
    // Frees the window on each way out, exceptions included, and clears the global, so the next
    // call starts with a fresh window whose result is not yet built.
    struct Libera {
        ~Libera()
        {
            delete fmNumeroSerie;
            fmNumeroSerie = nullptr;
        }
    } libera;
    TContextoNS& c = ContextoNS();
    // The context must be complete before InserirNumerosSerie and Carrega run, as both take the
    // product from it.
    c.PRCODIGO = p.produto;
    c.VECODIGO = p.pedido;
    c.OCCODIGO = p.ordemCompra;
    c.OPCODIGO = p.ordemProducao;
    c.AOCODIGO = QString::number(p.ordemServico);
    c.MEDOCUMENTO = chaves::TextoDocumento(p.documento);   // new lot rows keep the six digits
    c.CLCODIGO = p.cliente;
    c.OFCODIGO = p.operacao;
    c.MESERIE = p.serie;
    c.MELOCAL = p.filial;
    ContextoNSExtra() = {p.textoExtra, QString::number(p.numeroExtra)};
    TfmNumeroSerie& f = *fmNumeroSerie;
    f.status = p.status;
    f.condicao = p.condicao;
    f.qualquerStatus = p.qualquerStatus;
    // Registration comes before the listing so that the new numbers can appear in it. Zero or a
    // negative count registers nothing.
    if (p.registrar > 0)
        InserirNumerosSerie(p.registrar);
    if (p.automatico) {
        // With rows 101, 102 and 103, all "D", the second is selected, the list becomes '102' and
        // the count 1. With no rows the automatic way answers 0 and an empty list, not the -1 of
        // the window.
        if (f.Carrega() > 0) {
            db::Query& q = f.Consulta();
            q.First();
            q.Next();   // one row forward: the callers expect the second row of the listing
            f.Grade().SelectRow(q.GetBookmark(), true);
        }
        f.ConstroiResultado();
    } else {
        // nothing to list: the window closes at once with OK and a count of -1
        if (f.Carrega() <= 0) {
            p.lista.clear();
            return -1;
        }
        const int r = f.ShowModal();
        // Cancel counts like OK: either way the selected rows are handed back. Another result
        // returns 0 and leaves p.lista unchanged.
        if (r != ui::mrOk && r != ui::mrCancel)
            return 0;
        // Does nothing when FormClose has already built the result.
        f.ConstroiResultado();
    }
    // Copied while the window exists; the count returned below is also read before libera deletes
    // it.
    p.lista = f.lista;
    return f.quantidade;
}

QPair<QString, QString>& ContextoNSExtra()
{
    // One pair for the whole process, created at the first call and handed out by reference, so
    // its values last until the next picker call replaces them.
    static QPair<QString, QString> extra;
    return extra;
}

// Makes the grid edit AUGC50NS: changes go out through usConsulta's three statements, while the
// query's events fill, check, number and confirm each row. Nothing is loaded here; Carrega does
// that once the context and the filter fields are set.
TfmNumeroSerie::TfmNumeroSerie(QWidget* parent)
    : ui::Form("fmNumeroSerie", parent), ui_(std::make_unique<Ui::TfmNumeroSerie>()),
      quConsulta(std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConsulta")),
      usConsulta(std::make_unique<db::UpdateSQL>())
{
    (void)nsRegistrada;
    ui_->setupUi(this);
    setObjectName("fmNumeroSerie");
    SetCaption("Números de Série do Produto");
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    usConsulta->ModifySQL = {nsModifica};
    usConsulta->InsertSQL = {nsInsere};
    usConsulta->DeleteSQL = {nsExclui};
    quConsulta->UpdateObject = usConsulta.get();
    BindFields({quConsulta.get()});
    ui::DBGrid& g = *ui_->dbgdNumeroSerie;
    g.SetMultiSelect(true);
    {
        ui::ColumnsUpdate lote(g);
        g.AddColumn("NSNUMERO", "Nº Série");
        g.AddColumn("NSNUMEROFABRICANTE", "Nº Série Fabricante");
        g.AddColumn("NSPOSICIONAMENTO", "Posicionamento");
        ui::GridColumn& st = g.AddColumn("NSSTATUS", "Status");
        // The numbers and the position can be edited in the grid, but not the status.
        st.ReadOnly = true;
        st.Color = QColor(Qt::lightGray);
    }
    g.OnCellColor = [this, &g](int linha, ui::GridColumn&, ui::CellStyle& s) {
        CoresStatusNS(quConsulta->FieldByName("NSSTATUS").AsString(), GradeNS::Selecao,
                      g.IsSelected(quConsulta->BookmarkAt(linha)), s);
    };
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this, [&g](const QPoint& pt) { MostraPopupGeral(g, pt); });
    ui::StatusPanels& st = *ui_->stbNumeroSerie;
    st.AddPanel(200, "Total de Registros: ");
    st.AddPanel(200, "F10 - Abrir Mvto. Número Série");

    db::Query& q = *quConsulta;
    // A row added in the grid starts as the next free number of the context's product, available
    // and at the product's LOCALIZACAO.
    q.OnNewRecord = [](db::DataSet& ds) {
        ds.FieldByName("PRCODIGO").SetAsString(ContextoNS().PRCODIGO);
        ds.FieldByName("NSNUMERO").SetAsString(RetornaProxNSDisponivel());
        ds.FieldByName("NSSTATUS").SetAsString("D");
        ds.FieldByName("LECODIGO").SetAsString(nsLocalProduto(ContextoNS().PRCODIGO));
    };
    q.BeforePost = [](db::DataSet& ds) {
        if (ds.FieldByName("NSNUMERO").AsString().trimmed().isEmpty())
            MostraErro("Número de Série é inválido!");
        if (dmGlobal->ParamEmpresa("PRAPLICACAO") == "C") {
            const QString m = RetornaRegrasValidacaoNumeroSerie(ds.FieldByName("LECODIGO").AsString(),
                                                                ds.FieldByName("NSSTATUS").AsString(), &ds);
            if (!m.isEmpty())
                MostraErro("Aviso: operação abortada.\r" + m);
        }
        // nsInsere takes the key as a parameter, so it is drawn here, for new rows without one.
        // RDB$DATABASE is Firebird's one-row table, so the generator is stepped once.
        if (ds.State() == db::DataSetState::dsInsert && ds.FieldByName("NSCODIGO").IsNull())
            ds.FieldByName("NSCODIGO").SetAsInteger(
                dmGlobal->CarregaNumeroInteiro("gen_id(GEN_NSCODIGO, 1)", "RDB$DATABASE", {}));
    };
    // Posts and deletions are confirmed one by one, so leaving the picker with Cancel does not
    // take them back.
    q.AfterPost = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    q.AfterDelete = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
}

// Defined here because the header only forward-declares the types the unique_ptrs own, and
// deleting them needs the full types.
TfmNumeroSerie::~TfmNumeroSerie() = default;

ui::DBGrid& TfmNumeroSerie::Grade() { return *ui_->dbgdNumeroSerie; }
db::Query& TfmNumeroSerie::Consulta() { return *quConsulta; }

int TfmNumeroSerie::Carrega()
{
    // status and condicao must be set before this call. The count returned is the loader's, and
    // the picker decides by it whether there is anything to show.
    const int n = CarregaNumerosSerieProduto(ContextoNS().PRCODIGO, status, condicao, *quConsulta);
    if (quConsulta->Active()) {
        // All rows are fetched so that the record count in the status panel covers the whole
        // listing.
        quConsulta->FetchAll();
        // Changes only the text displayed; AsString still gives the code, which ConstroiResultado
        // compares with "D".
        quConsulta->FieldByName("NSSTATUS").OnGetText = [](db::Field& f, QString& texto, bool) {
            texto = TextoStatusNS(f.AsString(), GradeNS::Selecao);
        };
        ui_->dbgdNumeroSerie->SetDataSet(quConsulta.get());
    }
    ui_->stbNumeroSerie->Panels(0).SetText("Total de Registros: " + QString::number(quConsulta->Active() ? quConsulta->RecordCount() : 0));
    return n;
}

void TfmNumeroSerie::FormShow()
{
    // The picker has already loaded the list before ShowModal, so this loads only a window shown
    // with its query still closed.
    if (!quConsulta->Active())
        Carrega();
}

void TfmNumeroSerie::ConstroiResultado()
{
    // The result is built once per window: FormClose and SelecionaNumerosSerie both call this, and
    // the second call must not count again.
    if (resultadoFeito_)
        return;
    resultadoFeito_ = true;
    db::Query& q = *quConsulta;
    quantidade = 0;
    QStringList numeros;
    if (q.Active()) {
        // A row still being edited is posted before the cursor moves, so its number is read as
        // saved.
        if (q.State() != db::DataSetState::dsBrowse)
            q.Post();
        // Rows are taken in listing order. With 101 "D", 102 "I" and 103 "D" selected, the count
        // is 2 and the list '101', '103'; with qualquerStatus 102 joins them and the count is 3.
        for (q.First(); !q.Eof(); q.Next())
            if (ui_->dbgdNumeroSerie->IsSelected(q.GetBookmark()) &&
                (q.FieldByName("NSSTATUS").AsString() == "D" || qualquerStatus)) {
                ++quantidade;
                numeros << StrToSQL(q.FieldByName("NSNUMERO").AsString());
            }
    }
    lista = numeros.join(", ");
}

void TfmNumeroSerie::FormClose(ui::CloseAction&)
{
    // Built at closing, while the query and the grid's selection still exist.
    ConstroiResultado();
}

bool TfmNumeroSerie::FormKeyDown(QKeyEvent* event)
{
    // KeyPreview lets the window see F10 before the grid does; other keys are left to the focused
    // control.
    if (event->key() != Qt::Key_F10)
        return false;
    AbreNumeroSerieMvto();
    return true;
}

extern "C" int SelecionaNumerosSerie(const char* status, const char* produto, const char* condicao,
                                     const char* pedido, const char* ordemCompra, const char* ordemProducao,
                                     const char* textoExtra, int ordemServico, int numeroExtra, char* lista,
                                     int capacidade, bool qualquerStatus, int registrar, const char* documento,
                                     const char* cliente, const char* operacao, const char* serie,
                                     const char* filial, bool automatico, int* necessaria)
{
    // A null text pointer is accepted and read as an empty text.
    auto texto = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
    // Stays 0 unless the picker inside the guard returns a count.
    int r = 0;
    ui::Guard([&] {
        ParametrosNumerosSerie p;
        p.status = texto(status);
        p.produto = texto(produto);
        p.condicao = texto(condicao);
        p.pedido = texto(pedido);
        p.ordemCompra = texto(ordemCompra);
        p.ordemProducao = texto(ordemProducao);
        p.textoExtra = texto(textoExtra);
        p.ordemServico = ordemServico;
        p.numeroExtra = numeroExtra;
        // strnlen stops at the buffer's size, so a list without a terminating zero is not read
        // past its end.
        p.lista = lista && capacidade > 0 ? QString::fromUtf8(lista, int(strnlen(lista, size_t(capacidade)))) : QString();
        p.qualquerStatus = qualquerStatus;
        p.registrar = registrar;
        p.documento = texto(documento);
        p.cliente = texto(cliente);
        p.operacao = texto(operacao);
        p.serie = texto(serie);
        p.filial = texto(filial);
        p.automatico = automatico;
        r = SelecionaNumerosSerie(p);
        const QByteArray saida = p.lista.toUtf8();
        // Counted in UTF-8 bytes, not characters, plus the terminating zero: the list '101', '103'
        // has 12 bytes and needs 13, an empty one needs 1.
        const int precisa = int(saida.size()) + 1;
        if (necessaria)
            *necessaria = precisa;
        // QByteArray keeps a zero after its data, so copying one byte more than its size also
        // writes the terminator.
        if (lista && capacidade >= precisa)
            std::memcpy(lista, saida.constData(), size_t(precisa));
    });
    return r;
}
