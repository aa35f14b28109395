// The cheque search window and its picker.
#include "treasury/uPesquisaCheque.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "shared/uGlobal.h"
#include "ui_uPesquisaCheque.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

// Finds cheques of ARQCHE01, lists them in a grid and marks the selected ones as paid. The boxes
// of the window become a FiltroCheque, from which MontaPesquisaCheque builds a row statement and a
// count statement that share the same conditions and values. Pesquisar runs both and leaves the
// rows open in quConsulta, which feeds the grid. Paying and picking read those rows, so a search
// has to be run first. SelecionaCheque shows the window modally and copies the key of the current
// row to its caller.
TfmPesquisaCheque* fmPesquisaCheque = nullptr;

namespace {

// Registers the window's statements under its name. The update is written out again here, so a
// change to the one in ChequePagarSelecaoCorrente has to be made in both places.
const RegistroInstrucoes instrucoesPesquisaCheque{"TfmPesquisaCheque", [] {
    FiltroCheque f;
    // Each optional condition is added only for a filled filter, so the sample fills them to get
    // the longest statement; only the free column stays out.
    f.banco = f.cheque = f.nome = "1";
    f.tipo = "C - Cliente";
    f.situacao = "A - Aberto";
    f.vencimentoInicial = f.vencimentoFinal = QDate::currentDate();
    const PesquisaCheque p = MontaPesquisaCheque(f);
    return QStringList{p.sql, p.sqlConta,
                       "update ARQCHE01 set CHSITUACAO = 'P' where AGENCIA = :A and NUMERO_CHEQUE = :N and "
                       "NUMERO_BANCO = :B and CHSEQUENCIA = :S"};
}};

// The issuer code is looked up among both clients and suppliers, and both names are fetched; the
// calculated field ClienteFornecedor later picks one by TIPO_LANCAMENTO.
const char* const selectCheque =
    "select Cheq.AGENCIA, Cheq.CHSEQUENCIA, Cheq.CODIGO_EMITENTE, Cheq.CODIGODESTINO, Cheq.CONTA_CORRENTE, "
    "Cheq.DATA_EMISSAO, Cheq.DATA_VCTO, Cheq.DUPLICATA_CONTRATO, Cheq.DUPLICATA_SEQUENCIA, Cheq.FILIAL, "
    "Cheq.IMPRESSO, Cheq.NOMEDESTINO, Cheq.NUMERO_BANCO, Cheq.NUMERO_CHEQUE, Cheq.OBSERVACAO, Cheq.CHSITUACAO, "
    "Cheq.TIPO_LANCAMENTO, Cheq.VALOR, Cli.NOME as NOMECLIENTE, Forn.FNOME as NOMEFORNECEDOR, "
    "Dest.FNOME as DESTINOFORNECEDOR\n";
// Outer joins keep a cheque whose codes match no client or supplier. The closing condition
// guarantees a where clause, so every filter can simply be appended with " and ".
const char* const deCheque =
    "from ARQCHE01 Cheq\n"
    "left outer join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Cheq.CODIGO_EMITENTE\n"
    "left outer join AUGC0501 Forn on Forn.FCOD = Cheq.CODIGO_EMITENTE\n"
    "left outer join AUGC0501 Dest on Dest.FCOD = Cheq.CODIGODESTINO\n"
    "where Cheq.NUMERO_CHEQUE is not null";
// Indexed by FiltroCheque::ordem, in the order of the rgOrdem0 to rgOrdem3 buttons; a new entry
// also needs its button in Filtro and a higher limit in MontaPesquisaCheque.
const QStringList ordensCheque[] = {
    {"Cheq.NUMERO_BANCO", "Cheq.AGENCIA"}, {"Cheq.CODIGO_EMITENTE"}, {"Cheq.DATA_EMISSAO"}, {"Cheq.DATA_VCTO"}};

const struct { const char* campo; const char* titulo; int largura; } colunasCheque[] = {
    {"NUMERO_BANCO", "Banco", -1},     {"AGENCIA", "Agência", 72},          {"NUMERO_CHEQUE", "Cheque", 69},
    {"TIPO_LANCAMENTO", "Lançamento", 79}, {"CHSITUACAO", "Situação", 73},  {"DATA_EMISSAO", "Emissão", 68},
    {"DATA_VCTO", "Vencimento", 83},   {"VALOR", "Valor", 82},              {"NOMEDESTINO", "Destino", -1},
    {"ClienteFornecedor", "Cliente/Fornecedor", -1}, {"CONTA_CORRENTE", "Conta Corrente", 109},
    {"DUPLICATA_CONTRATO", "Duplicata/Contrato", 133}, {"DUPLICATA_SEQUENCIA", "Sequencia", -1},
    {"FILIAL", "Filial", 49},          {"OBSERVACAO", "Observação", 221}};

// Upper case is needed because the conditions compare with upper(column). For "ab", onde 0 gives
// "AB%", 2 gives "%AB" and any other value "%AB%".
QString PadraoCheque(const QString& texto, int onde)
{
    const QString t = texto.toUpper();
    return onde == 0 ? t + "%" : onde == 2 ? "%" + t : "%" + t + "%";
}

// An untouched mask such as "__/__/____" counts as empty: separators and underscores are removed
// only for that test, while the conversion gets the text as typed. A null date means no limit on
// that side.
QDate DataCheque(const QString& texto)
{
    QString s = texto;
    s.remove('/').remove('_');
    return s.trimmed().isEmpty() ? QDate() : TextoParaData(texto.trimmed());
}

} // namespace

// Conditions and values are gathered side by side, and the values travel with the statements
// because the caller must apply them to both queries.
PesquisaCheque MontaPesquisaCheque(const FiltroCheque& f)
{
    tesouraria::ValoresSQL v;
    QString w;
    if (!f.banco.trimmed().isEmpty())
        // the pattern is longer than the three-character column it matches
        w += " and upper(Cheq.NUMERO_BANCO) like cast(" + v.Valor(PadraoCheque(f.banco.trimmed(), f.onde)) +
             " as varchar(20))";
    if (!f.cheque.trimmed().isEmpty())
        w += " and upper(Cheq.NUMERO_CHEQUE) like cast(" + v.Valor(PadraoCheque(f.cheque.trimmed(), f.onde)) +
             " as varchar(20))";
    // The same pattern serves both names, since the issuer may be a client or a supplier. Without
    // the parentheses the "or" would let rows past the other conditions.
    if (!f.nome.trimmed().isEmpty()) {
        const QString p = v.Valor(PadraoCheque(f.nome.trimmed(), f.onde));
        w += " and (upper(Cli.NOME) like " + p + " or upper(Forn.FNOME) like " + p + ")";
    }
    // Only the leading letter is compared: "C - Cliente" becomes "C". The blank item adds no
    // condition, and the situation below works the same way.
    if (!f.tipo.trimmed().isEmpty())
        w += " and Cheq.TIPO_LANCAMENTO like " + v.Valor(f.tipo.trimmed().left(1));
    if (!f.situacao.trimmed().isEmpty())
        w += " and Cheq.CHSITUACAO like " + v.Valor(f.situacao.trimmed().left(1));
    // Both limits are inclusive and independent, so a single date gives an open range. Once either
    // is set, cheques without a due date drop out, as a comparison with null is not true.
    if (f.vencimentoInicial.isValid())
        w += " and Cheq.DATA_VCTO >= " + v.Valor(f.vencimentoInicial);
    if (f.vencimentoFinal.isValid())
        w += " and Cheq.DATA_VCTO <= " + v.Valor(f.vencimentoFinal);
    // The column name goes into the statement as text, so it has to be a real column of ARQCHE01;
    // Filtro takes it from camposLivres_, which holds no others.
    if (!f.campoLivre.isEmpty() && dmGlobal)
        w += dmGlobal->AdicionaFiltro("Cheq." + f.campoLivre, f.valorLivre, {}, f.tipoCampoLivre, "C");
    PesquisaCheque p;
    // An order outside the array is pulled to its nearest end: -1 uses entry 0 and 9 uses entry 3.
    p.sql = QString(selectCheque) + deCheque + w + "\norder by " + ordensCheque[qBound(0, f.ordem, 3)].join(", ");
    p.sqlConta = "select count(*) as TotReg\n" + QString(deCheque) + w;
    p.valores = std::move(v);
    return p;
}

// The window can be built without dmGlobal: the queries then get no database, and the constructor
// returns before the saved settings and the list of free columns.
TfmPesquisaCheque::TfmPesquisaCheque(QWidget* parent)
    : ui::Form("fmPesquisaCheque", parent),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quConsulta"),
      quAux(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quAux"),
      ui_(std::make_unique<Ui::TfmPesquisaCheque>())
{
    (void)instrucoesPesquisaCheque;
    ui_->setupUi(this);
    SetCaption("Pesquisa Cheques");
    KeyPreview = true;
    CloseOnEscape = true;
    DefaultButton = ui_->bbOk;
    ui_->cbTipo->addItems({"", "F - Fornecedor", "C - Cliente", "O - Outros"});
    ui_->cbSit->addItems({"A - Aberto", "P - Pago", "D - Devolvido", "E - Descontado", "O - Outros", ""});
    // Item 5 is the blank one, so the window opens without a condition on the situation.
    ui_->cbSit->setCurrentIndex(5);
    // Panel 0 takes the total of the table, panel 1 the number of rows found and panel 2 the key
    // hint; bbOkClick addresses the first two by index.
    ui_->stbPesquisa->AddPanel(250);
    ui_->stbPesquisa->AddPanel(250);
    ui_->stbPesquisa->AddPanel(200, "F2 - Pagar Seleção");
    if (dmGlobal) {
        dmGlobal->LigarTrace(quConsulta);
        dmGlobal->LigarTrace(quAux);
    }
    quConsulta.AddField("ClienteFornecedor", db::FieldType::ftString, 50, db::FieldKind::fkCalculated);
    quConsulta.OnCalcFields = [](db::DataSet& ds) {
        // Kinds C, E and D show the client's name and F the supplier's. Any other kind, such as O,
        // stays blank even when the issuer code matches someone.
        const QString tipo = ds.FieldByName("TIPO_LANCAMENTO").AsString();
        ds.FieldByName("ClienteFornecedor")
            .SetAsString(tipo == "C" || tipo == "E" || tipo == "D" ? ds.FieldByName("NOMECLIENTE").AsString()
                         : tipo == "F"                            ? ds.FieldByName("NOMEFORNECEDOR").AsString()
                                                                  : QString());
    };
    // Assigning AfterOpen replaces the handler already there, so the old one is captured first and
    // called before the new work.
    quConsulta.AfterOpen = [rastro = quConsulta.AfterOpen](db::DataSet& ds) {
        if (rastro)
            rastro(ds);
        ds.FieldByName("VALOR").DisplayFormat = "###,###,##0.00";
        if (!dmFinanceiro())
            return;
        // The display texts of these two codes are borrowed from quCheque of dmFinanceiro; if it
        // lacks the field, the stored letter is shown.
        for (const char* c : {"TIPO_LANCAMENTO", "CHSITUACAO"})
            if (const db::Field* origem = dmFinanceiro()->quCheque.FindField(c))
                ds.FieldByName(c).OnGetText = origem->OnGetText;
    };
    BindFields({&quConsulta});
    ui::DBGrid& g = *ui_->dbgdPesquisa;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    g.SetMultiSelect(true);
    for (const auto& c : colunasCheque)
        g.AddColumn(c.campo, c.titulo, c.largura);
    // A double click closes with mrOk, which SelecionaCheque takes as the choice. The bbOk button
    // does not close the window; it runs the search.
    g.OnDblClick = [this] { SetModalResult(ui::mrOk); };
    // The grid passes the column itself while the sorting routine wants its index, so the column
    // is found by comparing addresses.
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    ui::OnClick(ui_->bbOk, this, [this] { bbOkClick(); });
    if (!dmGlobal)
        return;
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    if (dmFinanceiro()) {
        // quCheque may hold fields that are not columns of the table. They are left out because
        // the chosen name is later prefixed with "Cheq.".
        const QSet<QString> colunas = dmGlobal->ColunasDasTabelas({{"T", "ARQCHE01"}}, true);
        // The blank entry means no free column and shifts the positions by one: item 1 of the box
        // is element 0 of camposLivres_ and tiposLivres_. All three must be filled together.
        ui_->cbCampos->addItem(QString());
        for (const QString& n : dmFinanceiro()->quCheque.FieldNames()) {
            const db::Field& f = dmFinanceiro()->quCheque.FieldByName(n);
            if (f.Kind != db::FieldKind::fkData || !colunas.contains(n.toUpper()))
                continue;
            camposLivres_ << n.toUpper();
            tiposLivres_ << f.DataType;
            ui_->cbCampos->addItem(f.Caption());
        }
    }
}

// The grid is a child widget destroyed by the base class, after the query members, so the queries
// are closed while everything still exists.
TfmPesquisaCheque::~TfmPesquisaCheque()
{
    quConsulta.Close();
    quAux.Close();
}

ui::DBGrid& TfmPesquisaCheque::Grade() { return *ui_->dbgdPesquisa; }

void TfmPesquisaCheque::FormShow()
{
    if (dmGlobal)
        SalvarConfiguracaoDBGrid(*ui_->dbgdPesquisa, true);
}

void TfmPesquisaCheque::FormClose(ui::CloseAction& action)
{
    (void)action;
    if (!dmGlobal)
        return;
    SalvarConfiguracaoDBGrid(*ui_->dbgdPesquisa, false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

// Only F2 is reported as handled. When the payment is declined or fails, an exception leaves
// before the return.
bool TfmPesquisaCheque::FormKeyDown(QKeyEvent* e)
{
    if (e->key() != Qt::Key_F2)
        return false;
    ChequePagarSelecaoCorrente();
    return true;
}

FiltroCheque TfmPesquisaCheque::Filtro() const
{
    FiltroCheque f;
    // The widget names do not tell which value they hold: edDoc supplies the bank, edBco the
    // cheque number and edObs the name.
    f.banco = ui_->edDoc->text();
    f.cheque = ui_->edBco->text();
    f.nome = ui_->edObs->text();
    f.tipo = ui_->cbTipo->currentText();
    f.situacao = ui_->cbSit->currentText();
    f.vencimentoInicial = DataCheque(ui_->mdDataInicio->Text());
    f.vencimentoFinal = DataCheque(ui_->mdDataFinal->Text());
    // With neither button checked the search is by "contains", the same default as in
    // FiltroCheque.
    f.onde = ui_->rgOnde0->isChecked() ? 0 : ui_->rgOnde2->isChecked() ? 2 : 1;
    const QList<QRadioButton*> ordens = {ui_->rgOrdem0, ui_->rgOrdem1, ui_->rgOrdem2, ui_->rgOrdem3};
    for (int i = 0; i < ordens.size(); ++i)
        if (ordens[i]->isChecked())
            f.ordem = i;
    // The blank item gives -1 and an empty selection -2; both fail the test and leave the free
    // column out.
    const int campo = ui_->cbCampos->currentIndex() - 1;
    if (campo >= 0 && campo < camposLivres_.size()) {
        f.campoLivre = camposLivres_[campo];
        f.tipoCampoLivre = tiposLivres_[campo];
    }
    f.valorLivre = ui_->edAlternativo->text();
    return f;
}

QString TfmPesquisaCheque::Pesquisar(const QString& banco, const QString& cheque, const QString& nome,
                                     const QString& tipo, const QString& situacao, const QString& vencimentoInicial,
                                     const QString& vencimentoFinal)
{
    // The window's filter is the starting point, so the match position, the order and the free
    // column still come from the screen; only the seven texts are replaced.
    FiltroCheque f = Filtro();
    f.banco = banco;
    f.cheque = cheque;
    f.nome = nome;
    f.tipo = tipo;
    f.situacao = situacao;
    f.vencimentoInicial = DataCheque(vencimentoInicial);
    f.vencimentoFinal = DataCheque(vencimentoFinal);
    return Pesquisar(f);
}

// Errors go to the application's handler, as every other failure of a window does.
QString TfmPesquisaCheque::Pesquisar(const FiltroCheque& f)
{
    TraceScope t("[TfmPesquisaCheque.Pesquisar]");
    // The statements are built before the open result is closed, so a failure here leaves the rows
    // on screen.
    PesquisaCheque p = MontaPesquisaCheque(f);
    const QString criador = dmGlobal->ParamEmpresa("UGCREATORPESQUISA");
    quConsulta.Close();
    quConsulta.SetSQLText(p.sql);
    p.valores.Aplica(quConsulta);
    // This has to come after the text is set and before the query opens; "Cheq" is the alias used
    // in deCheque.
    if (criador == "S" || criador == "D")
        dmGlobal->AdicionaFieldDraveCreatorAlias(quConsulta, "ARQCHE01", "Cheq");
    quConsulta.Open();
    // The count repeats the same conditions with the same values, so it covers the whole result
    // without fetching it. quConsulta stays open for the grid, quAux only for this reading.
    quAux.Close();
    quAux.SetSQLText(p.sqlConta);
    p.valores.Aplica(quAux);
    quAux.Open();
    const QString r = "Registros Encontrados: " + QString::number(quAux.FieldByName("TotReg").AsInteger());
    quAux.Close();
    return r;
}

void TfmPesquisaCheque::bbOkClick()
{
    ui_->stbPesquisa->Panels(1).SetText(Pesquisar(Filtro()));
    // The whole table is counted once per window, and not at all when the parameter is "S". The
    // flag is set after the count, so a failed count is tried again on the next search.
    if (!totalMostrado_ && dmGlobal->ParamEmpresa("UGCONTAREGISTROPESQ") != "S") {
        ui_->stbPesquisa->Panels(0).SetText("Total de Registros: " + QString::number(TotalRegistros("arqche01")));
        totalMostrado_ = true;
    }
}

void TfmPesquisaCheque::ChequePagarSelecaoCorrente()
{
    ui::DBGrid& g = *ui_->dbgdPesquisa;
    if (!quConsulta.Active() || g.SelectedCount() == 0)
        dmGlobal->MostraAviso("Selecione um cheque com a tecla CTRL pressionada.", true);
    // Any answer other than "Sim" aborts here, before the cursor, the grid or a row has been
    // touched.
    if (MostraPergunta("Tem certeza de que deseja pagar todos cheques selecionados?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // The bookmarks go into a set for quick lookup, because the loop walks the result and not the
    // selection; cheques are paid in the order of the result.
    QSet<db::Bookmark> marcados;
    for (db::Bookmark b : g.SelectedRows())
        marcados.insert(b);
    ui::BusyCursor ampulheta;
    g.setEnabled(false);
    // The walk moves the current row, so its place is kept and the controls are detached until it
    // ends.
    const db::Bookmark atual = quConsulta.GetBookmark();
    quConsulta.DisableControls();
    try {
        for (quConsulta.First(); !quConsulta.Eof(); quConsulta.Next()) {
            if (!marcados.contains(quConsulta.GetBookmark()))
                continue;
            dmGlobal->ExecutaNaQuery("TfmPesquisaCheque.ChequePagarSelecaoCorrente",
                                     "update ARQCHE01 set CHSITUACAO = 'P' where AGENCIA = :A and NUMERO_CHEQUE = :N "
                                     "and NUMERO_BANCO = :B and CHSEQUENCIA = :S",
                                     dmGlobal->quExec,
                                     {quConsulta.FieldByName("AGENCIA").AsString(),
                                      quConsulta.FieldByName("NUMERO_CHEQUE").AsString(),
                                      quConsulta.FieldByName("NUMERO_BANCO").AsString(),
                                      quConsulta.FieldByName("CHSEQUENCIA").AsInteger()});
            // Each payment is confirmed on its own: if the third of five fails, the first two stay
            // paid.
            dmGlobal->ConfirmaRetendo();
        }
    } catch (...) {
        // The same three steps as after a normal end, so the window is usable again before the
        // error goes on. The busy cursor needs no step, as its object ends with the scope.
        quConsulta.GotoBookmark(atual);
        quConsulta.EnableControls();
        g.setEnabled(true);
        throw;
    }
    quConsulta.GotoBookmark(atual);
    quConsulta.EnableControls();
    g.setEnabled(true);
    dmGlobal->MostraAviso("Operação efetuada com sucesso!");
}

bool SelecionaCheque(QString& banco, QString& agencia, QString& numero, int& sequencia)
{
    // The global only points to the window; janela owns it and destroys it on every way out.
    fmPesquisaCheque = new TfmPesquisaCheque();
    std::unique_ptr<TfmPesquisaCheque> janela(fmPesquisaCheque);
    TfmPesquisaCheque& f = *janela;
    bool ok = false;
    try {
        // The window can close with mrOk before a search or with no rows found, so an open,
        // non-empty result is required too. Otherwise the four outputs keep their values.
        ok = f.ShowModal() == ui::mrOk && f.quConsulta.Active() && !f.quConsulta.IsEmpty();
        if (ok) {
            banco = f.quConsulta.FieldByName("NUMERO_BANCO").AsString();
            agencia = f.quConsulta.FieldByName("AGENCIA").AsString();
            numero = f.quConsulta.FieldByName("NUMERO_CHEQUE").AsString();
            sequencia = f.quConsulta.FieldByName("CHSEQUENCIA").AsInteger();
        }
    } catch (...) {
        // janela destroys the window as the exception leaves, so the global is cleared first and
        // does not point to a dead object.
        fmPesquisaCheque = nullptr;
        throw;
    }
    f.quConsulta.Close();
    f.quAux.Close();
    fmPesquisaCheque = nullptr;
    return ok;
}
