/*
 * Opens modal list windows over shared datasets and hands the chosen record back to the caller.
 * Window layouts and customer queries are held as constant tables, so the code that runs them is
 * shared: AbreAgenda for the two agendas, EscolheDoCliente for the customer pickers,
 * ContatosPessoais for personal contacts. The usual path is to check the input and the loading
 * service, load the dataset, build the grid, show the window and then read the result. The
 * datasets and the temporary query outlive the call, so small guard objects close them in their
 * destructors. Those guards are declared before the window, which is therefore destroyed first,
 * while its dataset is still open.
 */
#include "search/uPesquisaContatos.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uPopupPesquisa.h"
#include "search/uServicosPesquisa.h"
#include <QColor>
#include <QMenu>
#include <QString>
#include <QVariant>
#include <optional>
#include <exception>
#include <vector>

namespace {

// A column row gives the field name, title, width, then optional flags and a fixed list of values,
// as DiasDaSemana() does for the weekday.
const TJanelaGrade janelaFeriados{
    tpdAgendaFeriado, "Agenda de Feriados", 0, janPopupGeral,
    {{"", "", -1, colOculta},
     {"AGDATA", "Data", 50},
     {"COMPROMISSO", "Feriado", 250},
     {"AGDIASEMANA", "Dia da Semana", 150, 0, DiasDaSemana()}},
    {{200, "F8 - Para inserir sábados e domingos"}, {-1, "F9 - Para inserir Dias"}}};

const TJanelaGrade janelaVisitas{
    tpdAgendaVendedor, "Agenda do Vendedor", 0, 0,
    {{"AGDIASEMANA", "Dia", 70, 0, DiasDaSemana()},
     {"AGHORA", "Hora", 50},
     {"CLCODIGO", "Código", 50, colBotao},
     {"NOMECLIENTE", "Cliente", 250}},
    {}};

// quAgenda is shared with the other agenda users: its kind tag and its state go back however the window ends.
class AgendaDoTipo {
public:
    // Takes the tag at construction, but the destructor puts back 0, not the value found here.
    // Nesting two of these on one dataset would lose the outer tag.
    AgendaDoTipo(db::DataSet& agenda, int tag) : agenda_(agenda) { agenda_.Tag = tag; }
    ~AgendaDoTipo()
    {
        // Reset before Close, so the tag is back at 0 even when closing fails.
        agenda_.Tag = 0;
        try {
            // The exception is caught and logged here because one that leaves a destructor ends
            // the program.
            agenda_.Close();
        } catch (const std::exception& e) {
            Log("[quAgenda]", QString("Falha ao fechar: ") + e.what());
        }
    }

private:
    db::DataSet& agenda_;
};

// Runs one agenda window from start to end: tipo and vendedor choose the rows to load, tag marks
// the dataset while the window is open. Holidays pass "F" with tag 2 and no seller, seller visits
// pass "V" with tag 1.
void AbreAgenda(const TJanelaGrade& janela, const QString& vendedor, const QString& tipo, int tag)
{
    // Both the dataset and the loader are checked before anything is touched, so an unavailable
    // agenda costs only a log line and a notice.
    db::DataSet* agenda = DataSetsPesquisa().quAgenda;
    if (!agenda || !ServicosPesquisa().CarregaAgenda) {
        Log("[TfmPesquisa]", "Rotina não disponível: CarregaAgenda");
        MostrarJanelaIndisponivel(janela.titulo);
        return;
    }
    // The tag stays 0 while CarregaAgenda runs and takes the real kind only after the load, before
    // the grid is built. Keep that order when adding steps.
    AgendaDoTipo tipoAgenda(*agenda, 0);
    // Declared after tipoAgenda, so the window is gone before the agenda is closed under it.
    JanelaDaLista f;
    ServicosPesquisa().CarregaAgenda(vendedor, tipo, QString());
    agenda->Tag = tag;
    MontaJanelaGrade(*f, janela, agenda);
    f->ShowModal();
}

// ---- the pickers of one customer: one row each, the sequence shared

const std::vector<TColunaJanela> colunasLocais{
    {"anCODIGO", "Código", 50}, {"anNome", "Nome", 200}, {"ANENDERECO", "Endereço", 200}, {"ANBAIRRO", "Bairro", 150},
    {"ANCIDADE", "Cidade", 150}, {"ANUF", "UF", 50},    {"ANTELEFONE", "Telefone", 100}};

// One row describes a complete picker, so a new one needs a table row and a short public function.
// The chave field must be among the columns that selecao returns, as it is read from the chosen
// record.
struct TPickerCliente {
    const char* rotina;
    bool apara;              // the code is tested for emptiness after trimming
    const char* selecao;     // the statement up to the quoted code
    TJanelaGrade janela;
    bool guardaLayout;       // the layout is also saved after the window
    const char* chave;
};

const TPickerCliente pickerComprador{
    "[SelecionaContatoCliente]", false,
    "Select anCodigo, anNome from AUGC3701 where anTipo = 'C' and anVinculoCategoria = 'C' and anVinculoCodigo = ",
    {tpdComposicaoGenerica, "Seleção de Compradores", 0, janSomenteLeitura, {{"anCODIGO", "Código", 50}, {"anNome", "Nome", 250}}},
    false, "ANCODIGO"};
// Has the same shape as the billing picker below and differs in anTipo ('L' here, '1' there), the
// title and the layout name. Separate layout names keep the two saved grids apart.
const TPickerCliente pickerEntrega{
    "[SelecionaContatoClienteEntrega]", true,
    "Select * from AUGC3701 where anTipo = 'L' and anVinculoCategoria = 'C' and anVinculoCodigo = ",
    {tpdComposicaoGenerica, "Seleção de Locais de Entrega", 0, janSomenteLeitura, colunasLocais, {},
     "fmPesquisa_ContatoClienteEntrega"},
    true, "ANCODIGO"};
const TPickerCliente pickerCobranca{
    "[SelecionaContatoClienteCobranca]", true,
    "Select * from AUGC3701 where anTipo = '1' and anVinculoCategoria = 'C' and anVinculoCodigo = ",
    {tpdComposicaoGenerica, "Seleção de Locais de Cobrança", 0, janSomenteLeitura, colunasLocais, {},
     "fmPesquisa_ContatoClienteCobranca"},
    true, "ANCODIGO"};
// Searches customers by their main customer, not contacts, and its key is returned as text, unlike
// the contact codes, which become integers.
const TPickerCliente pickerVinculado{
    "[SelecionaClienteVinculado]", false,
    "Select CODIGO_CLIENTE, CLWEBUSUARIO, NOME, ENDERECO, CIDADE, ESTADO from AUGC0301 where CLCLIENTEPRINCIPAL = ",
    {tpdComposicaoGenerica, "Seleção de Clientes Vinculados", 580, janSomenteLeitura,
     {{"codigo_cliente", "Código", 50}, {"CLWEBUSUARIO", "Agência", 50}, {"nome", "Nome", 250},
      {"endereco", "Endereço", 250}, {"cidade", "Cidade", 250}, {"estado", "estado", 50}}},
    false, "CODIGO_CLIENTE"};

// The chosen row's key, or a null value when the window was closed without confirming.
QVariant EscolheDoCliente(const TPickerCliente& p, const QString& cliente)
{
    // The routine name from the picker row goes to the trace, so the pickers can be told apart in
    // it although they share this code.
    TraceScope t(p.rotina);
    // With apara set, a code of three blanks is refused; without it, only a zero-length code is.
    // The trimming serves this test alone, and the statement below receives the code as it came.
    if ((p.apara ? cliente.trimmed() : cliente).isEmpty()) {
        MostraAviso("Código do Cliente Inválido");
        // The warning has already been shown, so callers get an exception here, not the null value
        // that means nothing was chosen.
        throw db::EAbort();
    }
    // quTmp is a shared query, so its SQL and rows must not be relied on after this function
    // returns.
    db::Query& q = dmGlobal->quTmp;
    // Closes the query on normal return and also when Open or the window throws. Failures are
    // logged, since the destructor must not throw.
    struct Fecha {
        db::Query& q;
        ~Fecha()
        {
            try {
                q.Close();
            } catch (const std::exception& e) {
                Log("[quTmp]", QString("Falha ao fechar: ") + e.what());
            }
        }
    } fecha{q};
    JanelaDaLista f;
    // An earlier user may have left the query open, so it is closed before its statement is
    // replaced.
    q.Close();
    // The text in selecao ends in "= " and StrToSQL supplies the quoted value: customer 123 in the
    // delivery picker gives a condition ending in anVinculoCodigo = '123'. A new row must end its
    // statement the same way.
    q.SetSQLText(QString::fromUtf8(p.selecao) + StrToSQL(cliente));
    q.Open();
    MontaJanelaGrade(*f, p.janela, &q);
    const bool escolhido = f->ShowModal() == ui::mrOk;
    // The grid belongs to the window, so the layout is saved only if the window still exists after
    // ShowModal. It is saved on cancel as well, as the test does not look at escolhido.
    if (p.guardaLayout && f.Viva())
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, QString::fromUtf8(p.janela.layout));
    // The key is copied out before fecha closes the query. A query no longer active gives the same
    // null value as a cancelled window.
    return escolhido && q.Active() ? q.FieldByName(QString::fromLatin1(p.chave)).AsVariant() : QVariant();
}

// On false, contato keeps the value the caller had. A null key in the chosen row also counts as no
// choice.
bool ContatoEscolhido(const TPickerCliente& p, const QString& cliente, int& contato)
{
    const QVariant v = EscolheDoCliente(p, cliente);
    if (v.isNull())
        return false;
    contato = v.toInt();
    return true;
}

const TJanelaGrade janelaClienteTabela{
    tpdClientesXTabelasVencimento, "Cliente X Tabela de Vencimento", 460, janPopupGeral,
    {{"TVCODIGO", "Código da Tabela", 90, colBotao}, {"DESCRICAO", "Desc. Tabela", 350, colSomenteLeitura}},
    {}, "dbgdPesquisa_ClienteXTab"};

const TJanelaGrade janelaRamosContato{
    tpdRamoContato, "Ramos do Contato", 0, janPopupGeral,
    {{"raCodigo", "Código", 70, colBotao}, {"desc_ramo", "Descrição", 300}}, {}};

} // namespace

// Returns true only when the window ends with OK. Edits are saved in either case, by the guard's
// destructor after the result has been worked out, so the result says nothing about the save.
bool SelecionaRamoContato(int contato)
{
    TraceScope t("[SelecionaRamoContato]");
    // Zero and negative codes are refused before the dataset is loaded.
    if (contato <= 0) {
        MostraAviso("Código do Contato");
        throw db::EAbort();
    }
    db::DataSet* ramos = DataSetsPesquisa().quRamoRel;
    if (!ramos || !ServicosPesquisa().CarregaRelacaoRamos) {
        Log("[TfmPesquisa]", "Rotina não disponível: CarregaRelacaoRamos");
        MostrarJanelaIndisponivel(janelaRamosContato.titulo);
        return false;
    }
    // a pending edit is kept and the list closed however the window ends
    struct Grava {
        db::DataSet& ds;
        ~Grava()
        {
            try {
                dmGlobal->SalvarAlteracoes(ds);
                ds.Close();
            } catch (const std::exception& e) {
                Log("[quRamoRel]", QString("Falha ao gravar: ") + e.what());
            }
        }
    } grava{*ramos};
    // Placed after grava, so the window is destroyed first and the save then runs on a dataset
    // with no window over it.
    JanelaDaLista f;
    f->tpdTipoCorrente = tpdRamoContato;
    ServicosPesquisa().CarregaRelacaoRamos(QString(), contato);
    MontaJanelaGrade(*f, janelaRamosContato, ramos);
    return f->ShowModal() == ui::mrOk;
}

bool SelecionaContatoCliente(const QString& cliente, int& contato) { return ContatoEscolhido(pickerComprador, cliente, contato); }
bool SelecionaContatoClienteEntrega(const QString& cliente, int& contato)
{
    return ContatoEscolhido(pickerEntrega, cliente, contato);
}
bool SelecionaContatoClienteCobranca(const QString& cliente, int& contato)
{
    return ContatoEscolhido(pickerCobranca, cliente, contato);
}
// On false, vinculado is left as it was.
bool SelecionaClienteVinculado(const QString& principal, QString& vinculado)
{
    const QVariant v = EscolheDoCliente(pickerVinculado, principal);
    if (v.isNull())
        return false;
    vinculado = v.toString();
    return true;
}

void MostraClientesXTabelasVencimento(const QString& id, const QString& codigo, const QString& tipo)
{
    TraceScope t("[MostraClientesXTabelasVencimento]");
    db::DataSet* tabelas = DataSetsPesquisa().QuCliTab;
    if (!tabelas || !ServicosPesquisa().CarregaClientesTabelasVencimento) {
        Log("[TfmPesquisa]", "Rotina não disponível: CarregaClientesTabelasVencimento");
        MostrarJanelaIndisponivel(janelaClienteTabela.titulo);
        return;
    }
    JanelaDaLista f;
    ServicosPesquisa().CarregaClientesTabelasVencimento(id, codigo, tipo);
    MontaJanelaGrade(*f, janelaClienteTabela, tabelas);
    f->ShowModal();
}

void SelecionaAgendaFeriado()
{
    TraceScope t("[SelecionaAgendaFeriado]");
    AbreAgenda(janelaFeriados, QString(), "F", 2);
}

void SelecionaAgendaVendedor(const QString& vendedor)
{
    TraceScope t("[SelecionaAgendaVendedor]");
    // A code made only of blanks is refused, though an accepted one is passed on untrimmed.
    if (vendedor.trimmed().isEmpty()) {
        MostraAviso("Código do Vendedor Inválido");
        throw db::EAbort();
    }
    AbreAgenda(janelaVisitas, vendedor, "V", 1);
}

// ---- personal and business contacts

namespace {

// With no data module the answer is an empty string, which callers treat as a parameter that is
// not set: no e-mail mode, and the default phone mask.
QString ParamContato(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

const QStringList& TiposContato()
{
    static const QStringList tipos{"F - Funcionário", "C - Comprador", "P - Pessoal", "G - Gerência",
                                   "D - Direção", "E - Empresa", "S - Sócio", "O - Outros",
                                   "V - Vendedor", "N - Financeiro", "L - Local de Entrega", "W - Newsletter",
                                   "R - Retirada de Equipamentos", "1 - Local de Cobrança"};
    return tipos;
}

// The list is built on the first call and reused. ANFUNCAO appears twice, once visible and once
// hidden, so a search by field name alone can meet either column.
const std::vector<TColunaJanela>& ColunasContato()
{
    static const std::vector<TColunaJanela> colunas{
        {"anNome", "", 200},          {"anTelefone", "", 70},
        {"anRamal", "Ramal", 100},    {"anEmail", "Email", 150},
        {"ANFUNCAO", "Cargo/Função", 100},
        {"ANFUNCAO", "Função", 100, colOculta},
        {"ANDATA", "Nasc./Aniversário", 110},
        {"FOCODIGO", "Vendedor", 50, colBotao},
        {"FNOME", "Nome", 200},       {"anPeriodo", "Periodicidade", 70},
        {"anObservacao", "Observação", 200, colBotao},
        {"anCPF", "CPF", 110},        {"anSETOR", "Setor", 200},
        {"ancelular", "", 70},        {"raCodigo", "Ramo", 70, colBotao},
        {"", "", -1, colOculta},      {"ANTIPO", "Tipo", 200, 0, TiposContato()}};
    return colunas;
}

const std::vector<TColunaJanela> colunasContatoNegocio{
    {"DATA_VISITA", "Data", 70},          {"HORA_VISITA", "Hora", 70},
    {"RESUMIDA", "Assunto", 300, colBotao}, {"CTUSUARIO", "Usuário", 100, colSomenteLeitura},
    {"OBSERVACAO", "Observação", 300, colBotao}, {"", "", -1, colOculta}};

// The author column is drawn in the scroll-bar colour of the classic palette.
const QColor corBarraRolagem(200, 200, 200);

// A caller's grid shows the general popup (or the screen-customisation one while that mode is on); the
// connection is made once per grid.
void PopupGradeChamador(ui::DBGrid& g, bool desenho)
{
    // The mode is stored before the early return, so a later call can change the menu of a grid
    // already connected. The handler reads it at click time: a call with false, then one with
    // true, gives the customisation menu without a second connection.
    g.setProperty("mor3PopupDesenho", desenho);
    // A second connection would open two menus for one click.
    if (g.property("mor3PopupLigado").toBool())
        return;
    g.setProperty("mor3PopupLigado", true);
    // Qt emits customContextMenuRequested only under this policy.
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid is also the context object, so the connection ends with it and the captured
    // reference is not used after its destruction.
    QObject::connect(&g, &QWidget::customContextMenuRequested, &g, [&g](const QPoint& p) {
        if (g.property("mor3PopupDesenho").toBool())
            puDraveControl()->popup(g.viewport()->mapToGlobal(p));
        else
            MostraPopupGeral(g, p);
    });
}

// Swallows and logs standard exceptions, which lets FechaAoSair call it from a destructor.
void FechaContatos(db::DataSet& ds, const char* nome)
{
    try {
        ds.Close();
    } catch (const std::exception& e) {
        Log(QString("[") + nome + "]", QString("Falha ao fechar: ") + e.what());
    }
}

// quAniversariante closed when the window returns, however it returns.
struct FechaAoSair {
    db::DataSet* ds;
    const char* nome;
    ~FechaAoSair()
    {
        if (ds)
            FechaContatos(*ds, nome);
    }
};

// Loads the contacts, adjusts the phone masks, fills the grid and, if asked, shows the window. The
// result is empty unless mostrarJanela and escolher are both set; it is then one contact code, or
// a list of e-mails when UGENVIOEMAIL is "S".
QString ContatosPessoais(const QString& categoria, const QString& codigo, ui::DBGrid* grade, bool mostrarJanela,
                         bool escolher, bool selecao)
{
    const char* rotina = selecao ? "[AbreContatoSelecao]" : "[AbreContato]";
    TraceScope t(rotina);
    // only an empty code: the partner register passes five blanks for a partner not saved yet
    if (codigo.isEmpty())
        MostraErro("Código inválido");
    db::DataSet* contatos = DataSetsPesquisa().quAniversariante;
    if (!contatos || !ServicosPesquisa().CarregaContatoEmpresa) {
        Log("[TfmPesquisa]", "Rotina não disponível: CarregaContatoEmpresa");
        MostrarJanelaIndisponivel("Cadastro de Contatos");
        return {};
    }
    ServicosPesquisa().CarregaContatoEmpresa(codigo, categoria);

    // an international supplier's phones are typed as they come
    QString mascara;
    // Category "FI" gets an empty mask whatever the parameter says. Otherwise only the selection
    // variant changes masks: "S" leaves them alone, "F" sets the one with five digits before the
    // dash, and other values, including empty, set the one with four.
    bool trocaMascara = categoria == "FI";
    if (!trocaMascara && selecao) {
        const QString tira = ParamContato("UGTIRAMASCARA");
        trocaMascara = tira != "S";
        mascara = tira == "F" ? "(99)99999-9999;0;_" : "(99)9999-9999;1;_";
    }
    // A separate flag is needed because an empty mascara is a real setting, the one that removes
    // the mask, and cannot stand for no change.
    if (trocaMascara)
        for (const char* campo : {"ANTELEFONE", "ANCELULAR"})
            if (db::Field* f = contatos->FindField(campo))
                f->EditMask = mascara;

    const bool porEmail = ParamContato("UGENVIOEMAIL") == "S";
    // Both stay empty when only the caller's grid is filled, so the dataset remains open for that
    // grid. When filled, janela is destroyed before fecha closes the dataset.
    std::optional<FechaAoSair> fecha;
    std::optional<JanelaDaLista> janela;
    ui::DBGrid* g = grade;
    if (mostrarJanela) {
        fecha.emplace(contatos, "quAniversariante");
        janela.emplace();
        TfmPesquisa& f = **janela;
        f.tpdTipoCorrente = tpdAbreContato;
        f.SetCaption("Cadastro de Contatos");
        f.SetDataSet(contatos);
        f.VinculoCategoria = categoria;
        f.VinculoCodigo = codigo;
        f.SetClientSize(700, f.height());
        g = f.dbgdPesquisa;
        // Several rows can be marked only in this mode, where the result is built from the marked
        // rows; otherwise the current row alone counts.
        if (porEmail && escolher) {
            g->ReadOnly = true;
            g->SetRowSelect(true);
            g->SetMultiSelect(true);
            if (selecao)
                g->ConfirmDelete = true;
        }
    }
    if (g) {
        // Also applies to a caller's grid. With escolher false the property is not touched, so a
        // grid made read-only earlier stays so.
        if (escolher)
            g->ReadOnly = true;
        // Old columns go first, so filling the same grid again does not double them.
        g->ClearColumns();
        if (janela)
            (*janela)->PopupGeral = true;
        else
            PopupGradeChamador(*g, false);
        AcrescentaColunasGrade(*g, ColunasContato());
        SalvarConfiguracaoDBGridComNome(*g, true, "dbgdPesquisa_ContatoPessoal");
    }
    // the caller's grid keeps the rows it was given
    if (!mostrarJanela)
        return {};

    (*janela)->ShowModal();
    QString resultado;
    // How the window was closed is not consulted: the row current at that moment supplies the
    // code.
    if (escolher && contatos->Active() && !contatos->IsEmpty()) {
        if (!porEmail) {
            // The selection lives in the window's grid, so it can be read only while the window
            // exists; if it is gone, the result stays empty.
            resultado = contatos->FieldByName("ANCODIGO").AsString();
        } else if (janela->Viva()) {
            ui::DBGrid& sel = *(*janela)->dbgdPesquisa;
            if (selecao)
                Log(rotina, "Nº de Registro selecionados:" + QString::number(sel.SelectedCount()));
            QStringList enderecos;
            // Keeps the attached controls from following the cursor while the loop walks all the
            // rows.
            contatos->DisableControls();
            contatos->First();
            while (!contatos->Eof()) {
                if (sel.IsSelected(contatos->GetBookmark())) {
                    // The two variants join differently. For marked rows holding x, a blank and y,
                    // the selection variant returns "x;;y;" and the other "x;y", trimmed and
                    // without the empty entry.
                    const QString email = contatos->FieldByName("ANEMAIL").AsString();
                    if (selecao)
                        resultado += email + ";";
                    else if (!email.trimmed().isEmpty())
                        enderecos << email.trimmed();
                }
                contatos->Next();
            }
            contatos->EnableControls();
            if (!selecao)
                resultado = enderecos.join(";");
        }
    }
    if (selecao)
        Log(rotina, "Resultado:" + resultado);
    return resultado;
}

} // namespace

QString AbreContato(const QString& categoria, const QString& codigo, ui::DBGrid* grade, bool mostrarJanela,
                    bool escolher)
{
    return ContatosPessoais(categoria, codigo, grade, mostrarJanela, escolher, false);
}

// Differs from AbreContato in the phone masks, the extra log lines, the delete confirmation in
// e-mail mode and the form of the e-mail list, which ends in a semicolon and keeps blanks.
QString AbreContatoSelecao(const QString& categoria, const QString& codigo, ui::DBGrid* grade, bool mostrarJanela,
                           bool escolher)
{
    return ContatosPessoais(categoria, codigo, grade, mostrarJanela, escolher, true);
}

// With mostrarJanela false, the caller's grid is filled and the dataset stays open for it. With it
// true, the grid passed in is ignored and the window's own is used.
void AbreContatoNegocio(const QString& origem, const QString& codigo, ui::DBGrid* grade, bool mostrarJanela)
{
    TraceScope t("[AbreContatoNegocio]");
    db::DataSet* contatos = DataSetsPesquisa().quContato;
    if (!contatos || !ServicosPesquisa().CarregaContato) {
        Log("[TfmPesquisa]", "Rotina não disponível: CarregaContato");
        MostrarJanelaIndisponivel("Cadastro de Contatos de Negócio");
        return;
    }
    ServicosPesquisa().CarregaContato(codigo, origem);
    std::optional<FechaAoSair> fecha;
    std::optional<JanelaDaLista> janela;
    ui::DBGrid* g = grade;
    if (mostrarJanela) {
        fecha.emplace(contatos, "quContato");
        janela.emplace();
        TfmPesquisa& f = **janela;
        f.tpdTipoCorrente = tpdAbreContatoNegocio;
        f.SetCaption("Cadastro de Contatos de Negócio");
        f.SetDataSet(contatos);
        f.SetClientSize(700, f.height());
        g = f.dbgdPesquisa;
    }
    if (g) {
        g->ClearColumns();
        AcrescentaColunasGrade(*g, colunasContatoNegocio);
        // The column is looked up by field name, so moving it in the table does no harm, and a
        // grid without it is left as it is.
        if (ui::GridColumn* autor = g->FindColumn("CTUSUARIO"))
            autor->Color = corBarraRolagem;
        if (janela) {
            if (bModoDraveControlAtivo)
                (*janela)->PopupMenu = puDraveControl();
            else
                (*janela)->PopupGeral = true;
        } else {
            PopupGradeChamador(*g, bModoDraveControlAtivo);
        }
    }
    if (!mostrarJanela)
        return;
    // The pointer cannot be the caller's null grid here, since mostrarJanela has replaced it with
    // the window's own. Layouts of caller grids are not handled by this function, unlike in
    // ContatosPessoais.
    SalvarConfiguracaoDBGridComNome(*g, true, "dbgdPesquisa_ContatoNegocio");
    (*janela)->ShowModal();
}

