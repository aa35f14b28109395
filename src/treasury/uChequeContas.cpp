// The cheques of a title window and its opener.
#include "treasury/uChequeContas.h"
#include "treasury/uCadastrosTesouraria.h"
#include "treasury/uPesquisaCheque.h"
#include "treasury/uPesquisaPagar.h"
#include "treasury/uPesquisaReceber.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "ui_uChequeContas.h"
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

// Names the window while SelecionaChequeConta runs and is null again on leaving it. It does not
// own the window; the unique_ptr there does.
TfmChequeContas* fmChequeContas = nullptr;

namespace {

// The grid's columns in display order. The constructor looks several of them up by name to set
// titles and buttons, so a name removed here must go there too.
const char* const colunasChequeContas[] = {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CONTA_CORRENTE",
                                           "DATA_EMISSAO", "DATA_VCTO", "VALOR", "CHSITUACAO", "CODIGODESTINO",
                                           "NOMEDESTINO", "OBSERVACAO", "CODIGO_EMITENTE", "NOMEEMITENTE"};
// Field captions of the list.
const std::pair<const char*, const char*> legendasChequeContas[] = {
    {"NUMERO_BANCO", "Banco"}, {"AGENCIA", "Agência"}, {"NUMERO_CHEQUE", "Nº Cheque"}, {"CHSEQUENCIA", "Sequência"},
    {"CONTA_CORRENTE", "Nº Conta corrente"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_VCTO", "Vencimento"},
    {"VALOR", "Valor"}, {"CHSITUACAO", "Situação"}, {"TIPO_LANCAMENTO", "Tipo Lançamento"},
    {"CODIGO_EMITENTE", "Código Emitente"}, {"NOMEEMITENTE", "Nome Emitente"}, {"CODIGODESTINO", "Código Destino"},
    {"NOMEDESTINO", "Nome Destino"}, {"DUPLICATA_CONTRATO", "Conta"}, {"DUPLICATA_SEQUENCIA", "Conta Seq"},
    {"FILIAL", "Filial"}, {"CLFOCODIGO", "Código Cliente/Fornecedor"}, {"OBSERVACAO", "Observação"},
    {"AUX2", "Auxiliar 3"}};
// The one source of the insert and update statements, both in the window and in the registered
// instructions. ListaDeColunasCheque splits it at a comma followed by one space, so each literal
// that continues on the next line must end in exactly that.
const char* const colunasGravadasCheque =
    "NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA, CONTA_CORRENTE, DATA_EMISSAO, DATA_VCTO, VALOR, CHSITUACAO, "
    "TIPO_LANCAMENTO, CODIGO_EMITENTE, CODIGODESTINO, NOMEDESTINO, DUPLICATA_CONTRATO, DUPLICATA_SEQUENCIA, FILIAL, "
    "CLFOCODIGO, OBSERVACAO, IMPRESSO, AUX1, AUX2, CHDATAPAGAMENTO, CHMOTIVO, UGMODIFICADO, UGORIGINADO, XCCODIGO, "
    "XMCODIGO";
// The OLD_ parameters stand for the values the row had before the edit, so a cheque whose bank,
// branch or number was changed is still found under its former key.
const char* const chaveCheque =
    " where NUMERO_BANCO = :OLD_NUMERO_BANCO and AGENCIA = :OLD_AGENCIA and NUMERO_CHEQUE = :OLD_NUMERO_CHEQUE and "
    "CHSEQUENCIA = :OLD_CHSEQUENCIA";

QStringList ListaDeColunasCheque() { return QString(colunasGravadasCheque).split(", "); }

QString NomeClienteCheque(const QString& codigo)
{
    return dmGlobal->CarregaDado("NOME", "AUGC0301", "where CODIGO_CLIENTE = " + StrToSQL(codigo));
}
QString NomeFornecedorCheque(const QString& codigo)
{
    return dmGlobal->CarregaDado("FNOME", "AUGC0501", "where FCOD = " + StrToSQL(codigo));
}

// Lists the statements of this window in their full form. For AGENCIA the insertion gets
// ":AGENCIA" and the update "AGENCIA = :AGENCIA". The select is a fixed text with each condition
// present, while CarregaLista leaves out those whose value is blank; a change to one has to be
// weighed for the other.
const RegistroInstrucoes instrucoesChequeContas{"TfmChequeContas", [] {
    QStringList insercao;
    for (const QString& c : ListaDeColunasCheque())
        insercao << ":" + c;
    QStringList alteracao;
    for (const QString& c : ListaDeColunasCheque())
        alteracao << c + " = :" + c;
    return QStringList{
        "select Cheque.* from ARQCHE01 Cheque where Cheque.DUPLICATA_CONTRATO = :DOC and Cheque.DUPLICATA_SEQUENCIA = "
        ":SEQ and (Cheque.CLFOCODIGO = :PARC or Cheque.CLFOCODIGO is null) and Cheque.FILIAL = :FIL and "
        "Cheque.TIPO_LANCAMENTO = :TIPO",
        "insert into ARQCHE01 (" + QString(colunasGravadasCheque) + ") values (" + insercao.join(", ") + ")",
        "update ARQCHE01 set " + alteracao.join(", ") + chaveCheque, QString("delete from ARQCHE01") + chaveCheque,
        "select count(*) from ARQCHE01 where NUMERO_BANCO = :B and AGENCIA = :A and NUMERO_CHEQUE = :N and "
        "CHSEQUENCIA = :S and CONTA_CORRENTE = :C"};
}};

} // namespace

// Called before each post and also before a title is settled in TituloComoCheque. The checks run
// in order and the first one that fails is reported. They count on MostraAviso with true not
// returning, as nothing else here stops the save.
void VerificaChequeContas(const ChequeParaGravar& c)
{
    if (c.valor <= 0)
        MostraAviso("Valor do Cheque não informado.", true);
    if (c.banco.trimmed().isEmpty())
        MostraAviso("Nº Banco do Cheque não informado.", true);
    if (c.agencia.trimmed().isEmpty())
        MostraAviso("Agência do Cheque não informada.", true);
    if (c.numero.trimmed().isEmpty())
        MostraAviso("Nº Cheque não informado.", true);
    static const QDate inicioDaConta = QDate::fromString("01/01/2012", "dd/MM/yyyy");
    // The comparison is strict: a cheque issued on 01/01/2012 needs no account number, one issued
    // on 02/01/2012 does. A missing or invalid date is treated like an old one.
    const bool depoisDe2012 = c.emissao.isValid() && c.emissao > inicioDaConta;
    if (depoisDe2012 && c.contaCorrente.trimmed().isEmpty())
        MostraAviso("Nº Conta corrente não informado.", true);
    // The duplicate search is for new cheques; a stored one would find itself.
    if (!c.novo)
        return;
    int outros = 0;
    try {
        db::Query& q = dmGlobal->quAux;
        q.Close();
        // For cheques after the limit date the account is part of the identity: the same bank,
        // branch, number and sequence may exist once in account 111 and once in account 222. For
        // older ones that would already be a duplicate. The parameter C exists only in the longer
        // text, so it is bound under the same condition.
        q.SetSQLText(QString("select count(*) from ARQCHE01 where NUMERO_BANCO = :B and AGENCIA = :A and NUMERO_CHEQUE = "
                             ":N and CHSEQUENCIA = :S") +
                     (depoisDe2012 ? " and CONTA_CORRENTE = :C" : ""));
        q.ParamByName("B").SetAsString(c.banco);
        q.ParamByName("A").SetAsString(c.agencia);
        q.ParamByName("N").SetAsString(c.numero);
        q.ParamByName("S").SetAsInteger(c.sequencia);
        if (depoisDe2012)
            q.ParamByName("C").SetAsString(c.contaCorrente);
        q.Open();
        outros = q.Fields(0).AsInteger();
        q.Close();
    } catch (const std::exception&) {
        // If the search fails, the save is abandoned without a message of its own, so a cheque is
        // never stored with its uniqueness unchecked.
        throw db::EAbort();
    }
    // Kept outside the try, where the catch would swallow the exception raised by the message.
    if (outros > 0)
        MostraAviso("Código do cheque já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente.", true);
}

TfmChequeContas::TfmChequeContas(bool receber, const QString& documento, int seq, const QString& fil,
                                 const QString& parc, const QDate& em, QWidget* parent)
    : ui::Form("fmChequeContas", parent),
      quLista(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quLista"),
      filial(fil), parceiro(parc), tipo(receber ? "C" : "F"), sequencia(seq), emissao(em),
      ui_(std::make_unique<Ui::TfmChequeContas>())
{
    (void)instrucoesChequeContas;
    ui_->setupUi(this);
    SetCaption("Cheques do Documento");
    KeyPreview = true;
    // A document longer than six characters loses its first one and keeps the next six: "1234567"
    // and "12345678" both give "234567", while "123456" is kept whole. The cheque table is
    // searched and written with this key; the label and the title searches use the full document.
    chave = documento.size() > 6 ? documento.mid(1, 6) : documento;
    // Looked up once and reused for the label, for new rows and when a cheque is linked.
    // Receivables take it from the clients, payables from the suppliers.
    nomeParceiro = receber ? NomeClienteCheque(parceiro) : NomeFornecedorCheque(parceiro);
    ui_->laInformacao->setText("   Documento: " + documento + "/" + QString::number(sequencia) +
                               (receber ? " Cliente: " : " Fornecedor: ") + nomeParceiro);
    ui_->gbEmitente->setTitle(receber ? "Emitente" : "Destino");

    QStringList insercao, alteracao;
    for (const QString& c : ListaDeColunasCheque()) {
        insercao << ":" + c;
        alteracao << c + " = :" + c;
    }
    usLista.InsertSQL = QStringList{"insert into ARQCHE01 (" + QString(colunasGravadasCheque) + ") values (" +
                                    insercao.join(", ") + ")"};
    usLista.ModifySQL = QStringList{"update ARQCHE01 set " + alteracao.join(", ") + chaveCheque};
    usLista.DeleteSQL = QStringList{QString("delete from ARQCHE01") + chaveCheque};
    // The query keeps a pointer to usLista, so usLista has to stay alive as long as the query may
    // write.
    quLista.UpdateObject = &usLista;
    if (dmGlobal)
        dmGlobal->LigarTrace(quLista);
    // Calculated by CalculaEmitente and absent from colunasGravadasCheque, so it is never part of
    // a stored row.
    quLista.AddField("NOMEEMITENTE", db::FieldType::ftString, 60, db::FieldKind::fkCalculated);
    quLista.OnCalcFields = [this](db::DataSet& ds) { CalculaEmitente(ds); };
    quLista.OnNewRecord = [this](db::DataSet& ds) { NovaLinha(ds); };
    quLista.BeforePost = [this](db::DataSet& ds) { AntesDeGravar(ds); };
    // Each posted or deleted row is confirmed at once, not when the window closes; cancelling
    // later affects just the row still being edited.
    quLista.AfterPost = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    quLista.AfterDelete = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    // The capture takes the handler present before this assignment, which may have been set by
    // LigarTrace, and calls it first. LigarTrace must therefore stay above this line, or one
    // handler would replace the other.
    quLista.AfterOpen = [this, rastro = quLista.AfterOpen](db::DataSet& ds) {
        if (rastro)
            rastro(ds);
        // FindField is used because the captions may name columns the opened query does not have;
        // those are passed over.
        for (const auto& [campo, legenda] : legendasChequeContas)
            if (db::Field* f = ds.FindField(campo))
                f->DisplayLabel = legenda;
        ds.FieldByName("VALOR").DisplayFormat = "###,###,##0.00";
        for (const char* c : {"DATA_EMISSAO", "DATA_VCTO"}) {
            db::Field& f = ds.FieldByName(c);
            f.EditMask = "!99/99/00;1;_";
            f.OnSetText = [](db::Field& campo, const QString& texto) {
                QString s = texto;
                // The separators and blanks of the mask are removed just to see whether anything
                // was typed: "__/__/__" becomes empty and clears the field to null. A text such as
                // "15/03/24" is parsed with its slashes, and an invalid date must not reach
                // SetAsDate.
                s.remove('/').remove('_');
                if (s.trimmed().isEmpty()) {
                    campo.Clear();
                    return;
                }
                const QDate d = TextoParaData(texto.trimmed());
                if (!d.isValid())
                    MostraErro("Data informada inválida.");
                campo.SetAsDate(d);
            };
        }
        // Borrows the display handlers of the finance module's cheque query, so that both lists
        // show these codes the same way. Without the module the fields keep their own display.
        if (dmFinanceiro())
            for (const char* c : {"TIPO_LANCAMENTO", "CHSITUACAO"})
                if (const db::Field* origem = dmFinanceiro()->quCheque.FindField(c))
                    ds.FieldByName(c).OnGetText = origem->OnGetText;
        // Attached at each opening, when the field is sure to exist. It also fires when code sets
        // the field, which is why the writers raise destinoDoPicker_.
        ds.FieldByName("CODIGODESTINO").OnChange = [this](db::Field& f) { DestinoDigitado(f); };
    };

    ui::DBGrid& g = *ui_->dbgdCheques;
    for (const char* c : colunasChequeContas)
        g.AddColumn(c);
    g.FindColumn("NUMERO_CHEQUE")->Title = "Cheque";
    g.FindColumn("NUMERO_CHEQUE")->Width = 45;
    g.FindColumn("NOMEDESTINO")->Title = "Destino";
    g.FindColumn("CODIGODESTINO")->Title = "Cód.Dest.";
    g.FindColumn("CHSITUACAO")->PickList = QStringList{"A - Aberto", "P - Pago", "D - Devolvido", "E - Descontado", "O - Outros"};
    // The name is calculated from the issuer's code, so the code is what the user changes.
    g.FindColumn("NOMEEMITENTE")->ReadOnly = true;
    for (const char* c : {"NUMERO_CHEQUE", "CODIGO_EMITENTE", "CODIGODESTINO"})
        g.FindColumn(c)->EllipsisButton = true;
    // One handler serves the three columns given a button above; a further button column needs its
    // own branch here.
    g.OnEditButtonClick = [this](ui::GridColumn& c) {
        if (c.FieldName == "NUMERO_CHEQUE")
            TituloComoCheque();
        else if (c.FieldName == "CODIGO_EMITENTE")
            EmitenteClick();
        else if (c.FieldName == "CODIGODESTINO")
            DestinoClick();
    };
    // The event hands over the column, but the sort routine wants its index, so the column is
    // found by address and not by name.
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    auto* menu = new QMenu(this);
    ui::OnTriggered(menu->addAction("Inserir"), this, [this] { Inserir(); });
    ui::OnTriggered(menu->addAction("Salvar"), this, [this] { Salvar(); });
    ui::OnTriggered(menu->addAction("Excluir"), this, [this] { Excluir(); });
    ui::OnTriggered(menu->addAction("Sair"), this, [this] { Close(); });
    // For a scrolling widget Qt gives the point in viewport coordinates, so it is the viewport
    // that maps it to the screen.
    ui::Connect(&g, &QWidget::customContextMenuRequested, this,
                [menu, &g](const QPoint& p) { menu->popup(g.viewport()->mapToGlobal(p)); });
    // Binding and stored layout need the main data module; without it the window is built but
    // stays unbound.
    if (!dmGlobal)
        return;
    BindFields({&quLista});
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    SalvarConfiguracaoDBGrid(g, true);
}

// Closes the list while usLista and the members used by its handlers still exist.
TfmChequeContas::~TfmChequeContas() { quLista.Close(); }

ui::DBGrid& TfmChequeContas::Grade() { return *ui_->dbgdCheques; }
bool TfmChequeContas::AtualizarSaldo() const { return ui_->ckAtualizarSaldo->isChecked(); }
void TfmChequeContas::SetAtualizarSaldo(bool sim) { ui_->ckAtualizarSaldo->setChecked(sim); }
QString TfmChequeContas::Informacao() const { return ui_->laInformacao->text(); }
QString TfmChequeContas::Grupo() const { return ui_->gbEmitente->title(); }

void TfmChequeContas::CarregaLista()
{
    try {
        quLista.Close();
        QString sql = "select Cheque.* from ARQCHE01 Cheque where Cheque.DUPLICATA_CONTRATO = :DOC and "
                      "Cheque.DUPLICATA_SEQUENCIA = :SEQ";
        // Conditions are added only for values that are not blank. With CROBRIGACHEQUE at "M" just
        // the partner's own cheques appear; with another value those with no partner recorded
        // appear as well.
        if (!parceiro.trimmed().isEmpty())
            sql += dmGlobal->ParamEmpresa("CROBRIGACHEQUE") == "M"
                       ? " and Cheque.CLFOCODIGO = :PARC"
                       : " and (Cheque.CLFOCODIGO = :PARC or Cheque.CLFOCODIGO is null)";
        if (!filial.trimmed().isEmpty())
            sql += " and Cheque.FILIAL = :FIL";
        if (!tipo.trimmed().isEmpty())
            sql += " and Cheque.TIPO_LANCAMENTO = :TIPO";
        quLista.SetSQLText(sql + " order by Cheque.NUMERO_BANCO, Cheque.AGENCIA, Cheque.NUMERO_CHEQUE");
        quLista.ParamByName("DOC").SetAsString(chave);
        quLista.ParamByName("SEQ").SetAsString(QString::number(sequencia));
        // A condition left out above leaves no parameter behind, so each one is looked for before
        // it is set.
        for (const auto& [nome, valor] : {std::pair{"PARC", parceiro}, std::pair{"FIL", filial}, std::pair{"TIPO", tipo}})
            if (db::Param* p = quLista.GetParams().FindParam(nome))
                p->SetAsString(valor);
        const QString criador = dmGlobal->ParamEmpresa("UGCREATORPESQUISA");
        // The alias given here must match the one in the select, and the call has to come after
        // the text is set and before the opening.
        if (criador == "S" || criador == "D")
            dmGlobal->AdicionaFieldDraveCreatorAlias(quLista, "ARQCHE01", "Cheque");
        quLista.Open();
    } catch (const db::EAbort&) {
        // An abort goes on silently; other failures are replaced by the notice below.
        throw;
    } catch (const std::exception&) {
        MostraAviso("Não foi possivel encontrar cheques", true);
    }
}

void TfmChequeContas::NovaLinha(db::DataSet& ds)
{
    // Must come first, as it would otherwise wipe numeric values set below.
    TdmGlobal::ZerarNumericField(ds);
    ds.FieldByName("CHSITUACAO").SetAsString("A");
    ds.FieldByName("DUPLICATA_CONTRATO").SetAsString(chave);
    ds.FieldByName("DUPLICATA_SEQUENCIA").SetAsString(QString::number(sequencia));
    ds.FieldByName("TIPO_LANCAMENTO").SetAsString(tipo);
    ds.FieldByName("FILIAL").SetAsString(filial);
    ds.FieldByName("CLFOCODIGO").SetAsString(parceiro);
    // In a payable the partner is who receives the cheque, in a receivable who issued it. The flag
    // keeps DestinoDigitado from asking whether the code is a client or a supplier, which is
    // already known here.
    if (tipo != "C") {
        destinoDoPicker_ = true;
        ds.FieldByName("CODIGODESTINO").SetAsString(parceiro);
        destinoDoPicker_ = false;
        ds.FieldByName("NOMEDESTINO").SetAsString(nomeParceiro);
    } else {
        ds.FieldByName("CODIGO_EMITENTE").SetAsString(parceiro);
    }
    ds.FieldByName("DATA_EMISSAO").SetAsDate(emissao);
    // A starting value that VerificaChequeContas refuses, so the row cannot be posted until an
    // amount is typed.
    ds.FieldByName("VALOR").SetAsFloat(0);
}

void TfmChequeContas::AntesDeGravar(db::DataSet& ds)
{
    ChequeParaGravar c;
    c.valor = ds.FieldByName("VALOR").AsFloat();
    c.banco = ds.FieldByName("NUMERO_BANCO").AsString();
    c.agencia = ds.FieldByName("AGENCIA").AsString();
    c.numero = ds.FieldByName("NUMERO_CHEQUE").AsString();
    c.contaCorrente = ds.FieldByName("CONTA_CORRENTE").AsString();
    c.sequencia = ds.FieldByName("CHSEQUENCIA").AsInteger();
    c.emissao = ds.FieldByName("DATA_EMISSAO").AsDate();
    // Before the post the row is still in insert state, which is what tells a new cheque from a
    // changed one. An exception from the check below stops the post.
    c.novo = ds.State() == db::DataSetState::dsInsert;
    VerificaChequeContas(c);
}

void TfmChequeContas::CalculaEmitente(db::DataSet& ds)
{
    const QString codigo = ds.FieldByName("CODIGO_EMITENTE").AsString().trimmed();
    const QString t = ds.FieldByName("TIPO_LANCAMENTO").AsString();
    QString nome;
    // The row's own type picks the table to search; a blank code or another type leaves the name
    // empty. Each calculation with a code makes one lookup.
    if (!codigo.isEmpty() && t == "C")
        nome = NomeClienteCheque(codigo);
    else if (!codigo.isEmpty() && t == "F")
        nome = NomeFornecedorCheque(codigo);
    ds.FieldByName("NOMEEMITENTE").SetAsString(nome);
}

void TfmChequeContas::DestinoDigitado(db::Field& f)
{
    // A typed code does not say which table it belongs to, so the user is asked. Nothing is asked
    // when code has set the field with the flag raised, or when the code was cleared.
    if (destinoDoPicker_ || f.AsString().trimmed().isEmpty())
        return;
    const QString r = MostraPergunta("Selecione o tipo de destino:", {"Cliente", "Fornecedor"});
    quLista.FieldByName("NOMEDESTINO")
        .SetAsString(r == "Cliente" ? NomeClienteCheque(f.AsString()) : NomeFornecedorCheque(f.AsString()));
}

void TfmChequeContas::Inserir()
{
    if (!quLista.Active())
        return;
    // Triggers NovaLinha, which ties the new row to the title.
    quLista.Append();
}

void TfmChequeContas::Salvar()
{
    // Post passes through AntesDeGravar, so a refused cheque stays in edit and can be corrected.
    if (tesouraria::Editando(quLista))
        quLista.Post();
}

void TfmChequeContas::Excluir()
{
    if (quLista.Active() && !quLista.IsEmpty())
        quLista.Delete();
}

// Links a cheque that already exists by writing this title's key into it through the finance
// module's query, not through the list, which may not contain it. With porParceiro the partner
// goes to CLFOCODIGO; otherwise it goes to the issuer in a receivable, or to the destination code
// and name in a payable.
void TfmChequeContas::VincularCheque(bool porParceiro)
{
    QString banco, agencia, numero;
    int seq = 0;
    if (!SelecionaCheque(banco, agencia, numero, seq))
        return;
    db::Query& c = dmFinanceiro()->quCheque;
    dmFinanceiro()->CarregaCheque(banco, agencia, numero, seq);
    try {
        c.Edit();
        c.FieldByName("DUPLICATA_CONTRATO").SetAsString(chave);
        c.FieldByName("DUPLICATA_SEQUENCIA").SetAsString(QString::number(sequencia));
        c.FieldByName("TIPO_LANCAMENTO").SetAsString(tipo);
        c.FieldByName("FILIAL").SetAsString(filial);
        if (porParceiro) {
            c.FieldByName("CLFOCODIGO").SetAsString(parceiro);
        } else if (tipo == "C") {
            c.FieldByName("CODIGO_EMITENTE").SetAsString(parceiro);
        } else {
            c.FieldByName("CODIGODESTINO").SetAsString(parceiro);
            c.FieldByName("NOMEDESTINO").SetAsString(nomeParceiro);
        }
        dmGlobal->SalvarAlteracoes(c);
    } catch (...) {
        // A change half made is cancelled before the close, then the list is reloaded, so that the
        // window shows the stored state when the error reaches the user.
        if (c.Active() && c.State() != db::DataSetState::dsBrowse)
            c.Cancel();
        c.Close();
        CarregaLista();
        throw;
    }
    c.Close();
    CarregaLista();
}

void TfmChequeContas::DesvincularCheque()
{
    if (!quLista.Active() || quLista.IsEmpty() || quLista.FieldByName("DUPLICATA_CONTRATO").AsString().trimmed().isEmpty())
        return;
    if (MostraPergunta("Desvincular Cheque?", {"Sim", "Não"}) != "Sim")
        return;
    tesouraria::EmEdicao(quLista);
    // The cheque is not deleted: it loses its link to the title, and then drops out of the list
    // because the select asks for this DUPLICATA_CONTRATO. TIPO_LANCAMENTO is kept.
    for (const char* c : {"DUPLICATA_CONTRATO", "DUPLICATA_SEQUENCIA", "FILIAL", "CLFOCODIGO"})
        quLista.FieldByName(c).Clear();
    try {
        dmGlobal->SalvarAlteracoes(quLista);
    } catch (...) {
        // The reload throws away the cleared fields still pending in the row, so a failed save
        // shows the cheque as linked again.
        CarregaLista();
        throw;
    }
    CarregaLista();
}

void TfmChequeContas::EmitenteClick()
{
    QString nome, codigo, t;
    if (!SelecionaCliente(nome, codigo, t, false) || codigo.isEmpty())
        return;
    tesouraria::EmEdicao(quLista);
    // The name needs no assignment; CalculaEmitente derives it from the code.
    quLista.FieldByName("CODIGO_EMITENTE").SetAsString(codigo);
}

void TfmChequeContas::DestinoClick()
{
    QString codigo, nome;
    if (MostraPergunta("Deseja efetuar pesquisa de cliente ou fornecedor?", {"Cliente", "Fornecedor"}) == "Cliente") {
        QString t;
        if (!SelecionaCliente(nome, codigo, t, false) || codigo.isEmpty())
            return;
        // The name is read again by code, so it comes from the same lookup as for a typed
        // destination.
        nome = NomeClienteCheque(codigo);
    } else {
        QString t;
        if (!SelecionaFornecedor(codigo, t, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N") || codigo.isEmpty())
            return;
        nome = NomeFornecedorCheque(codigo);
    }
    tesouraria::EmEdicao(quLista);
    // The user has already chosen between client and supplier, so the change handler must not ask
    // again. The flag is lowered straight after, or later typed codes would get no name.
    destinoDoPicker_ = true;
    quLista.FieldByName("CODIGODESTINO").SetAsString(codigo);
    destinoDoPicker_ = false;
    quLista.FieldByName("NOMEDESTINO").SetAsString(nome);
}

// Another title used as the cheque: the row's checks run on the values it will get before the title is
// settled, so that a refused cheque leaves the title open.
void TfmChequeContas::TituloComoCheque()
{
    if (!quLista.Active())
        return;
    // Taken before EmEdicao changes the state. An empty list counts as new too, as there is no
    // stored cheque to change.
    const bool novo = quLista.State() == db::DataSetState::dsInsert || quLista.IsEmpty();
    // The titles cross over: a payable is paid with a receivable, and a receivable with a payable.
    if (tipo != "C") {
        QString documento, cliente, fil;
        int seq = 0;
        if (!SelecionaReceber(documento, cliente, seq, fil))
            return;
        db::Query& r = dmFinanceiro()->quReceber;
        dmFinanceiro()->CarregaParcelasReceber(cliente, documento, {}, {});
        // The load may bring several instalments of the document; without the exact sequence and
        // branch nothing is changed.
        if (!r.Locate("SEQUENCIA;CODIGO_FILIAL", QVariantList{seq, fil}))
            return;
        const bool baixar = MostraPergunta("Deseja baixar documento?", {"Sim", "Não"}) == "Sim";
        ChequeParaGravar c;
        c.valor = r.FieldByName("VALOR_DOCUMENTO").AsFloat();
        c.banco = r.FieldByName("NUMERO_DO_BANCO").AsString();
        c.agencia = r.FieldByName("CODIGO_PORTADOR_BANCO").AsString();
        c.numero = r.FieldByName("NUMERO_DOCUMENTO").AsString();
        // The account and sequence come from the row being filled; on an empty list they are blank
        // and 0. The remaining values come from the title.
        c.contaCorrente = quLista.IsEmpty() ? QString() : quLista.FieldByName("CONTA_CORRENTE").AsString();
        c.sequencia = quLista.IsEmpty() ? 0 : quLista.FieldByName("CHSEQUENCIA").AsInteger();
        c.emissao = r.FieldByName("DATA_EMISSAO").AsDate();
        c.novo = novo;
        if (baixar) {
            if (dmGlobal->ParamEmpresa("CRBANCOOBRIGATORIO") == "S" && c.banco.trimmed().isEmpty())
                MostraAviso("Não é possível baixar conta a receber sem banco!", true);
            // Run here only when the title is to be settled. If the user answers no, the same
            // check still happens at the post of the cheque row, through AntesDeGravar.
            VerificaChequeContas(c);
            r.Edit();
            r.FieldByName("SITUACAO_DOCUMENTO").SetAsString("*");
            // Settled in full with today's date: a title of 150.00 gets 150.00 as paid, whatever
            // was recorded there before.
            r.FieldByName("VALOR_PAGO").SetAsFloat(r.FieldByName("VALOR_DOCUMENTO").AsFloat());
            r.FieldByName("DATA_PAGAMENTO").SetAsDate(QDate::currentDate());
            r.Post();
        }
        tesouraria::EmEdicao(quLista);
        quLista.FieldByName("NUMERO_BANCO").SetAsString(c.banco);
        quLista.FieldByName("AGENCIA").SetAsString(c.agencia);
        quLista.FieldByName("NUMERO_CHEQUE").SetAsString(c.numero);
        quLista.FieldByName("DATA_VCTO").SetAsDateTime(r.FieldByName("DATA_VENCIMENTO").AsDateTime());
        quLista.FieldByName("DATA_EMISSAO").SetAsDate(c.emissao);
        quLista.FieldByName("VALOR").SetAsFloat(c.valor);
        quLista.FieldByName("FILIAL").SetAsString(r.FieldByName("CODIGO_FILIAL").AsString());
        // Raised so that the client's code, taken from the title, does not bring up the question
        // about the kind of destination.
        destinoDoPicker_ = true;
        quLista.FieldByName("CODIGODESTINO").SetAsString(r.FieldByName("CODIGO_CLIENTE").AsString());
        destinoDoPicker_ = false;
        quLista.FieldByName("OBSERVACAO").SetAsString(r.FieldByName("OBSERVACAO").AsString());
        quLista.Post();
        return;
    }
    QString documento, fornecedor, seq, fil;
    if (!SelecionaPagar(documento, fornecedor, seq, fil))
        return;
    db::Query& p = dmFinanceiro()->quPagar;
    dmFinanceiro()->CarregaParcelasPagar(fornecedor, documento, {}, {});
    if (!p.Locate("SEQUENCIA_DOCUMENTO;PGLOCAL", QVariantList{seq, fil}))
        return;
    const bool baixar = MostraPergunta("Deseja baixar documento?", {"Sim", "Não"}) == "Sim";
    ChequeParaGravar c;
    c.valor = p.FieldByName("VALOR_DCTO").AsFloat();
    c.banco = p.FieldByName("CODIGO_BANCO").AsString();
    // Unlike in the receivable case the branch comes from the current row, along with account and
    // sequence. On an empty list it is blank, and the check then refuses the cheque before the
    // title is touched.
    c.agencia = quLista.IsEmpty() ? QString() : quLista.FieldByName("AGENCIA").AsString();
    c.numero = p.FieldByName("NUMERO_DOCUMENTO").AsString();
    c.contaCorrente = quLista.IsEmpty() ? QString() : quLista.FieldByName("CONTA_CORRENTE").AsString();
    c.sequencia = quLista.IsEmpty() ? 0 : quLista.FieldByName("CHSEQUENCIA").AsInteger();
    c.emissao = p.FieldByName("DATA_EMISSAO").AsDate();
    c.novo = novo;
    if (baixar) {
        // Same order as above: check first, then settle, then fill the row.
        VerificaChequeContas(c);
        p.Edit();
        p.FieldByName("SITUACAO").SetAsString("*");
        p.FieldByName("VALOR_PAGO").SetAsFloat(c.valor);
        p.FieldByName("DATA_PGTO").SetAsDate(QDate::currentDate());
        p.Post();
    }
    tesouraria::EmEdicao(quLista);
    quLista.FieldByName("NUMERO_BANCO").SetAsString(c.banco);
    quLista.FieldByName("NUMERO_CHEQUE").SetAsString(c.numero);
    quLista.FieldByName("DATA_VCTO").SetAsDateTime(p.FieldByName("DATA_VCTO").AsDateTime());
    quLista.FieldByName("DATA_EMISSAO").SetAsDate(c.emissao);
    quLista.FieldByName("VALOR").SetAsFloat(c.valor);
    quLista.FieldByName("FILIAL").SetAsString(p.FieldByName("PGLOCAL").AsString());
    destinoDoPicker_ = true;
    quLista.FieldByName("CODIGODESTINO").SetAsString(fornecedor);
    destinoDoPicker_ = false;
    quLista.FieldByName("OBSERVACAO").SetAsString(p.FieldByName("OBSERVACAO").AsString());
    // AntesDeGravar checks the row once more with the values now in it, which also covers the case
    // where the title was not settled.
    quLista.Post();
}

bool TfmChequeContas::FormKeyDown(QKeyEvent* e)
{
    // True marks the key as handled; other keys return false and go on to the focused control.
    switch (e->key()) {
    case Qt::Key_F8:
        VincularCheque(false);
        return true;
    case Qt::Key_F7:
        VincularCheque(true);
        return true;
    case Qt::Key_F6:
        DesvincularCheque();
        return true;
    default:
        return false;
    }
}

bool TfmChequeContas::FormCloseQuery()
{
    // On yes, a cheque refused by the checks raises an exception, so the true below is not
    // returned. On no, the second branch cancels the row; with nothing being edited neither branch
    // does anything.
    if (tesouraria::Editando(quLista) &&
        MostraPergunta("Deseja salvar as alterações ?", {"Sim", "Não"}) == "Sim")
        quLista.Post();
    else if (tesouraria::Editando(quLista))
        quLista.Cancel();
    return true;
}

void TfmChequeContas::FormClose(ui::CloseAction& action)
{
    (void)action;
    if (!dmGlobal)
        return;
    SalvarConfiguracaoDBGrid(*ui_->dbgdCheques, false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

bool SelecionaChequeConta(bool receber, const QString& documento, int sequencia, const QString& filial,
                          const QString& parceiro, double valor, const QDate& emissao)
{
    TraceScope t("[SelecionaChequeConta]");
    if (documento.trimmed().isEmpty())
        MostraAviso("Nenhum Documento Selecionado!", true);
    // The global is set before the load so that it already names the window while the list opens,
    // and the unique_ptr takes ownership at once.
    fmChequeContas = new TfmChequeContas(receber, documento, sequencia, filial, parceiro, emissao);
    std::unique_ptr<TfmChequeContas> janela(fmChequeContas);
    TfmChequeContas& f = *janela;
    bool ok = false;
    try {
        f.CarregaLista();
        // The result says how the window was closed and goes back to the caller; the sum and the
        // update below run either way, as cheques are stored row by row.
        ok = f.ShowModal() == ui::mrOk;
        const QString parceiroColuna = receber ? "CODIGO_EMITENTE" : "CODIGODESTINO";
        // Adds up the paid cheques only: 100 and 50 with situation P and 30 with A give 150. The
        // partner is compared with the issuer in a receivable and with the destination in a
        // payable, matching what NovaLinha fills in.
        const double total = dmGlobal->CarregaNumero(
            "sum(VALOR)", "ARQCHE01",
            "where CHSITUACAO = 'P' and DUPLICATA_CONTRATO = " + StrToSQL(f.chave) + " and DUPLICATA_SEQUENCIA = " +
                StrToSQL(QString::number(sequencia)) + " and FILIAL = " + StrToSQL(filial) + " and " + parceiroColuna +
                " = " + StrToSQL(parceiro));
        // With a total of 0 and valor of 0 there is nothing to do. A total of 0 against valor 80
        // goes on and sets the paid amount to 0; a total of 150 goes on even when valor is 150.
        // The user's tick box has to be set as well.
        if ((total > 0 || total != valor) && f.AtualizarSaldo() && dmFinanceiro()) {
            db::Query& titulo = receber ? dmFinanceiro()->quReceber : dmFinanceiro()->quPagar;
            // The extra conditions narrow the load to this instalment and branch. The sequence is
            // compared as a number in receivables and as quoted text in payables.
            if (receber)
                dmFinanceiro()->CarregaParcelasReceber(parceiro, documento,
                                                       " and Rec.CODIGO_FILIAL = " + StrToSQL(filial) +
                                                           " and Rec.SEQUENCIA = " + QString::number(sequencia),
                                                       {});
            else
                dmFinanceiro()->CarregaParcelasPagar(parceiro, documento,
                                                     " and Pag.PGLOCAL = " + StrToSQL(filial) +
                                                         " and Pag.SEQUENCIA_DOCUMENTO = " +
                                                         StrToSQL(QString::number(sequencia)),
                                                     {});
            if (titulo.Active() && !titulo.IsEmpty()) {
                titulo.Edit();
                // The sum replaces the paid amount and is not added to it, so running this twice
                // gives the same value.
                titulo.FieldByName("VALOR_PAGO").SetAsFloat(total);
            }
        }
    } catch (...) {
        // The window is destroyed when this function is left, so the global is cleared on the
        // failing path too, or it would point at a deleted window.
        fmChequeContas = nullptr;
        throw;
    }
    fmChequeContas = nullptr;
    return ok;
}
