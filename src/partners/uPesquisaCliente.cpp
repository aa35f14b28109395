// The customer picker and its search statement.
#include "partners/uPesquisaCliente.h"
#include "partners/dmParceiros.h"
#include "core/uJanelasModulo.h"
#include "admin/uPermissaoMenu.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Query.h"
#include "platform/os/Station.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "reports/uRelatorio.h"
#include "partners/uServicosParceiros.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "search/uServicosPesquisa.h"
#include "shared/uXls.h"
#include "ui_uPesquisaCliente.h"
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaType>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <vector>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <memory>

// Lets the user search customers and hands the chosen one to the caller. Both SelecionaCliente
// overloads end in the template Pesquisar, which creates the form, shows it modally and passes the
// confirmed row to a reader that fills the caller's strings. In the window, the radio buttons and
// texts become a criterion, MontaSQLPesquisaCliente turns that into a statement with its parameter
// values, and Aplica sets these on the query before it opens. The last searched text is kept in a
// global, so a later window can start with it. The form works on the global connection and
// transaction, so dmGlobal must exist before it is created.
QString sTrechoPesquisaCliente;
TfmPesquisaCliente* fmPesquisaCliente = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma operator yields true after the registration, which gives the constant an initialiser
// and makes the call run at static initialisation.
const bool fmPesquisaClienteRegistrada = (RegistrarJanelaModulo("TfmPesquisaCliente", fmPesquisaCliente), true);
} // namespace

namespace {

// "Pelo Campo", in its order: the compared expression and the longest text the field takes (0: no limit).
struct CampoPesquisaCliente {
    const char* expressao;
    int tamanho;
};
// The position is the number of the rg1 button and the value of the enum below, so entries, enum
// and buttons must be changed together. The static_assert checks just the count, not the order.
const CampoPesquisaCliente camposPesquisaCliente[] = {
    {"(nome  COLLATE PT_PT)", 60},      {"codigo_cliente", 5},          {"(endereco  COLLATE PT_PT)", 60},
    {"(bairro  COLLATE PT_PT)", 30},    {"(cidade  COLLATE PT_PT)", 30}, {"estado", 2},
    {"telefone1", 13},                  {"tipo_cliente", 1},            {"data_cadastro", 0},
    {"cgc_cnpj", 0},                    {"(observacao  COLLATE PT_PT)", 0},
    {"(Nome_fantasia  COLLATE PT_PT)", 40}, {"CODIGO_MATRIZ", 5},
};
enum { cpNome, cpCodigo, cpEndereco, cpBairro, cpCidade, cpEstado, cpTelefone, cpTipo, cpData, cpCNPJ,
       cpObservacao, cpFantasia, cpMatriz, nCampos };
static_assert(std::size(camposPesquisaCliente) == nCampos);
// Positions follow the rg2 buttons and do not fully mirror the search fields: position 8 sorts by
// the modification column, whereas field 8 is the registration date. There are 12 entries, which
// the clamp to 0..11 relies on.
const char* const ordensPesquisaCliente[] = {"nome",      "codigo_cliente",   "endereco",  "bairro",
                                              "cidade",    "estado",           "telefone1", "tipo_cliente",
                                              "cli.ugmodificado", "cgc_cnpj", "observacao", "Nome_fantasia"};
// The values are the numbers of the rg3 buttons, which Criterio passes on unchanged.
enum { ondeComecando, ondeContendo, ondeTerminando, ondeIgual };

// The grid's columns in order (an empty title shows the field's caption).
const std::pair<const char*, const char*> colunasPesquisaCliente[] = {
    {"CODIGO_CLIENTE", "Código"}, {"NOME", "Nome"}, {"CLENDERECO", "Endereço"}, {"BAIRRO", "Bairro"},
    {"CIDADE", "Cidade"}, {"ESTADO", "UF"}, {"TIPO_PAGAMENTO", "Tipo Pagamento"}, {"ESTRUTURA", "Estrutura"},
    {"RAMO", "Ramo"}, {"CEP", ""}, {"TELEFONE1", "Tel. 1"}, {"TELEFONE2", "Tel. 2"}, {"RAMAL", "Ramal"},
    {"FAX", ""}, {"DATA_CADASTRO", "Data Cadastro"}, {"PESSOA_FISICAOUJURIDICA", "Física/Jurídica"},
    {"CGC_CNPJ", "CGC/CNPJ"}, {"CLIE", "Inscrição Estadual"}, {"INSCRICAO_MUNICIPAL", "Inscrição Municipal"},
    {"CONTATO", "Contato"}, {"CODIGO_AGENCIA", "Código Agência"}, {"ENDERECO_ENTREGA", "Endereço Entrega"},
    {"CIDADE_ENTREGA", "Cidade Entrega"}, {"CEP_ENTREGA", "CEP Entrega"}, {"BAIRRO_ENTREGA", "Bairro Entrega"},
    {"ESTADO_ENTREGA", "Estado Entrega"}, {"NOME_FANTASIA", "Nome Fantasia"}, {"TIPO_CLIENTE", "Tipo Cliente"},
    {"LOCAL_EMPRESA", "Local Empresa"}, {"LIMITE_CREDITO", "Limite Crédito"},
    {"DATA_NASCIMENTO", "Data Nascimento"}, {"TABELA_VENCIMENTO", "Tabela Vencimento"},
    {"TRANSPORTADORA", "Transportador"}, {"CONTA_CONTABIL", "Conta Contábil"},
    {"ENDERECO_COBRANCA", "Endereço  Cobrança"}, {"BAIRRO_COBRANCA", "Bairro Cobrança"},
    {"CIDADE_COBRANCA", "Cidade Cobrança"}, {"CEP_COBRANCA", "CEP Cobrança"},
    {"ESTADO_COBRANCA", "Estado Cobrança"}, {"TELEFONE_COBRANCA", "Telefone Cobrança"}, {"EMAIL", "Email"},
    {"OBSERVACAO", "Observação"}, {"NUMERO_IDENTIDADE", "Numero Identidade"}, {"REFERENCIA", "Referência"},
    {"UGMODIFICADO", "Alteração"}, {"LOCAL_EMPRESA", "Filial"},
};

// The printed list's columns: caption, field, width in mm.
const std::vector<ColunaRelatorio> colunasImpressas = {
    {"Código", "codigo_cliente", 15}, {"Nome", "nome", 60}, {"Endereço", "endereco", 50},
    {"Bairro", "bairro", 25 + 10}, {"Telefone", "telefone1", 25},
};

QString ParamCli(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }
// An empty or non-numeric parameter gives 0, which selects none of the special cases 5, 13 and 15
// tested here.
int Especifico() { return ParamCli("UGESPECIFICOEMPRESA").toInt(); }

// Buttons are looked up as group name plus index, so the tax-number field, index 9 of group "rg1",
// is the button "rg19". With none found or checked the answer is 0.
int Marcado(const QWidget* janela, const QString& grupo, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        if (auto* r = janela->findChild<QRadioButton*>(grupo + QString::number(i)); r && r->isChecked())
            return i;
    return 0;
}

// Builds the LIKE pattern: "ANA" becomes "ANA%", "%ANA" or "%ANA%" by position. An equality keeps
// the text as it is.
QString Curinga(const QString& texto, int onde)
{
    switch (onde) {
    case ondeComecando: return texto + "%";
    case ondeTerminando: return "%" + texto;
    case ondeContendo: return "%" + texto + "%";
    default: return texto;
    }
}

// The column that counts the customer's overdue open receivables; today is written with a four-digit year. The
// due date is compared as a value ("+ 0"): a customer's titles are few, and read by the customer's index, never by
// the due date's, which would walk every title due before today once per customer listed.
QString ColunaAtraso()
{
    // The comparison is strict, so a title due today is not counted. The null tests beside the
    // value tests are needed because in SQL a comparison with null is never true.
    return ", (select count(*) from acrc5001 Rec where Rec.data_vencimento + 0 < " + DateToSQL(QDate::currentDate()) +
           " and (Rec.situacao_documento is null or Rec.situacao_documento = " + StrToSQL(" ") + " or Rec.CRIRRECUPERAVEL = " +
           StrToSQL("S") + ") and Rec.codigo_cliente = Cli.codigo_cliente and Rec.data_pagamento is null"
           " and (Rec.valor_pago = 0 or Rec.valor_pago is null)) as Atraso ";
}

QString ColunasUltimaCompra()
{
    // The three subselects share this filter and ordering, so that number, date and total all
    // describe the newest matching document. The "is null" alternatives keep documents without
    // Operacaop or serie, which "<>" alone would drop.
    const QString ultimo =
        " from acem1401 Doc join Afvc0901 Op on (Doc.operacao_doc = Op.cod_op) where Doc.codigo_cliente = "
        "Cli.codigo_cliente and Op.tipo_op in ('1', '2', '4', 'B', 'C') and (Doc.Operacaop <> 'CA' or "
        "Doc.Operacaop is null) and (Doc.serie <> 'AC' or Doc.serie is null) order by Doc.data desc, "
        "Doc.documento desc rows 1) ";
    return ", (select Doc.documento" + ultimo + "as DocumentoUltimaCompra, (select Doc.data" + ultimo +
           "as DataUltimaCompra, (select Doc.total_doc" + ultimo + "as ValorUltimaCompra ";
}

} // namespace

// Builds the statement from the pieces in c without touching the database's customer table. Each
// variant of the condition contains a where clause, so the later filters can simply be appended
// with "and". Values that are not written as quoted literals are returned as pcod and pini for
// Aplica to set.
SQLPesquisaCliente MontaSQLPesquisaCliente(const CriterioPesquisaCliente& c)
{
    SQLPesquisaCliente r;
    // The clamps keep numbers outside the lists from indexing past the tables.
    const int campo = std::clamp(c.campo, 0, nCampos - 1);
    const int onde = std::clamp(c.onde, 0, 3);
    const QString texto = c.texto;
    const bool vazio = texto.trimmed().isEmpty();
    QString expressao = camposPesquisaCliente[campo].expressao;
    // For this configuration the code is compared as a number, so "12" also finds a customer
    // stored as "00012". The word "integer" in the expression is what later steps test to
    // recognise this case.
    if (campo == cpCodigo && Especifico() == 5 && onde == ondeIgual)
        expressao = "cast(codigo_cliente as integer)";
    QString pessoa;
    if (c.pessoa == 1)
        pessoa = " and pessoa_fisicaoujuridica = " + StrToSQL("J");
    else if (c.pessoa == 2)
        pessoa = " and pessoa_fisicaoujuridica = " + StrToSQL("F");
    QString extras;
    if (ParamCli("CROPCAO") != "1")
        extras += ColunaAtraso();
    if (Especifico() == 13)
        extras += ColunasUltimaCompra();
    const QString inicio = "select Cli.* " + extras;
    const QString comparada = "upper(" + expressao + " COLLATE PT_PT)";

    // the parameter: the text as the field and the mode take it (unset for a blank phone: nothing is found)
    QString condicao;
    bool comParametro = true;
    // A phone is looked for in three columns at once, with the pattern written as a quoted
    // literal; the statement then has no parameter.
    if (campo == cpTelefone && !vazio) {
        const QString padrao = StrToSQL(Curinga(texto.toUpper(), onde));
        condicao = " from augc0301 Cli where (Cli.TELEFONE1 like " + padrao + " or Cli.TELEFONE2 like " + padrao +
                   " or Cli.FAX like " + padrao + ") ";
        comParametro = false;
    } else if (onde == ondeIgual) {
        // An equality with a blank text lists all customers; "1=1" keeps the where clause for the
        // filters appended below.
        if (vazio)
            condicao = " from augc0301 Cli where 1=1 ";
        else if (expressao.contains("integer"))
            condicao = " from augc0301 Cli where " + expressao + " = :pcod ";
        else
            condicao = " from augc0301 Cli where " + comparada + " = :pcod ";
    } else if (onde == ondeContendo) {
        condicao = " from augc0301 Cli where " + comparada + " Containing :pcod ";
    } else {
        condicao = " from augc0301 Cli where " + comparada + " like :pcod ";
    }
    r.comParametro = comParametro && condicao.contains(":pcod") && !(campo == cpTelefone && vazio);
    if (r.comParametro) {
        if (expressao.contains("integer")) {
            // Text that is not a number searches for code 0 instead of failing.
            bool ok = false;
            const int n = texto.trimmed().toInt(&ok);
            // State and type, and codes long enough to be taken as complete, get no wildcard. In
            // the starting mode the code "0012" is compared as it is, while "12" becomes "12%". A
            // formatted CNPJ has 18 characters and is compared whole; a CPF has 14 and still gets
            // the wildcard.
            r.pcod = ok ? n : 0;
        } else if ((campo == cpCodigo && texto.size() > 3) || campo == cpEstado || campo == cpTipo ||
                   (campo == cpCNPJ && texto.size() > 16) || (campo == cpMatriz && texto.size() > 3)) {
            r.pcod = texto.toUpper();
        } else if (onde == ondeContendo) {
            // CONTAINING takes a "%" literally: the plain text is what it looks for
            r.pcod = texto.toUpper();
        } else {
            r.pcod = Curinga(texto.toUpper(), onde);
        }
    }
    // The same comparison in the form the index of the expression takes, beside the one above: an equality as
    // it is, a like by the text it begins with. The rows are the same; the index finds them.
    if (r.comParametro && r.pcod.typeId() == QMetaType::QString) {
        const QString indexavel = ExpressaoIndexavel(comparada);
        const QString valor = r.pcod.toString();
        if (!indexavel.isEmpty() && onde == ondeIgual) {
            condicao += "and " + indexavel + " = :pini ";
            r.pini = valor;
        } else if (!indexavel.isEmpty() && onde == ondeComecando && !PrefixoDoPadrao(valor).isEmpty()) {
            condicao += "and " + indexavel + " starting with :pini ";
            r.pini = PrefixoDoPadrao(valor);
        }
    }

    QStringList sql;
    // The person filter begins with " and", so it must follow the condition, never precede it.
    sql << inicio + condicao + pessoa;
    if (dmGlobal)
        sql << dmGlobal->SQLFiltroFilial("AUGC0301", "CLI");
    // This option hides types 5 and Z, the next one type 5 alone. The null test keeps customers
    // without a type, which "<>" would exclude.
    if (c.ocultarInativo)
        sql << "and ((tipo_Cliente<>" + StrToSQL("5") + " and tipo_Cliente<>" + StrToSQL("Z") +
                   " )or tipo_cliente is null)";
    if (c.ocultarApenasInativo)
        sql << "and ((tipo_Cliente<>" + StrToSQL("5") + " )or tipo_cliente is null)";
    if (!c.filial.trimmed().isEmpty())
        sql << " and local_empresa  = " + StrToSQL(c.filial.trimmed());
    // The restriction is added only when a function has been installed for it; calling an empty
    // std::function would throw.
    if (ServicosPesquisa().VerificaRestricaoVendedor)
        sql << ServicosPesquisa().VerificaRestricaoVendedor("CODIGO_REPRESENTACAO", "tipo_Cliente");
    const QString ordem = ordensPesquisaCliente[std::clamp(c.ordem, 0, 11)];
    sql << " order by " + (r.pini.isNull() ? ordem : OrdemPorOrdenacao(ordem));
    r.sql = sql.join("\n");
    return r;
}

// Must run after the statement is set on the query, since the parameters come from its text. Each
// is touched just when the statement contains it.
void SQLPesquisaCliente::Aplica(db::Query& q) const
{
    if (comParametro)
        q.ParamByName("pcod").SetValue(pcod);
    if (!pini.isNull())
        q.ParamByName("pini").SetValue(pini);
}

struct TfmPesquisaCliente::Impl {
    // The query is bound to the shared connection and transaction, so closing it is enough and the
    // window has no connection of its own to end.
    db::Query quConsulta{&dmGlobal->Database1, &dmGlobal->IBTransaction1};
    std::unique_ptr<ui::HookModeScope> gancho;
    QMenu* puImpressao = nullptr;
};

TfmPesquisaCliente::TfmPesquisaCliente(QWidget* parent)
    : ui::Form("fmPesquisaCliente", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmPesquisaCliente>())
{
    db::Query& q = d->quConsulta;
    q.Name = "quConsulta";
    q.SetSQLText("select * from augc0301");
    ui_->setupUi(this);
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    SaveLayoutOnClose = false;
    BindFields({&q});
    DefaultButton = ui_->bbOk;
    ui::DBGrid& g = *ui_->dbgdPesquisaCliente;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    // Columns are added by field name before any search, so fields absent from a given result do
    // not change the list.
    for (const auto& [campo, titulo] : colunasPesquisaCliente)
        g.AddColumn(campo, QString::fromUtf8(titulo));
    StatusBar()->AddPanel(200);
    StatusBar()->AddPanel(200);

    ui::OnClick(ui_->bbOk, this, [this] { bbOkClick(); });
    g.OnDblClick = [this] { SetModalResult(ui::mrOk); };
    // The event delivers the column itself while the sorting routine takes an index, so the column
    // is found by address. The layout is then saved right after the click.
    g.OnTitleClick = [this](ui::GridColumn& coluna) {
        ui::DBGrid& gr = *ui_->dbgdPesquisaCliente;
        for (int i = 0; i < gr.ColumnCount(); ++i)
            if (&gr.Columns(i) == &coluna)
                dbgdGeralTitleClick(gr, i);
        SalvarConfiguracaoDBGrid(gr, false);
    };
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) {
        db::Query& c = d->quConsulta;
        // ATRASO is in the result only when CROPCAO is not "1", hence the lookup that may return
        // null.
        const db::Field* atraso = c.FindField("ATRASO");
        const bool emAtraso = atraso && atraso->AsInteger() > 0;
        // In this configuration the customer type comes before the delay: type 1 is green and type
        // 3 red even when titles are overdue, and yellow marks the overdue customers of the other
        // types. Elsewhere overdue customers are red.
        if (Especifico() == 15) {
            const QString tipo = c.FieldByName("TIPO_CLIENTE").AsString();
            if (tipo == "1") {
                estilo.Background = Qt::green;
                estilo.Foreground = Qt::white;
            } else if (tipo == "3") {
                estilo.Background = Qt::red;
                estilo.Foreground = Qt::white;
            } else if (emAtraso) {
                estilo.Background = Qt::yellow;
                estilo.Foreground = Qt::black;
            }
        } else if (ParamCli("CROPCAO") != "1" && emAtraso) {
            estilo.Background = Qt::red;
            estilo.Foreground = Qt::white;
        }
    };
    // Both groups call EscolheCampo because the mask depends on the field and, for the tax number,
    // on the kind of person.
    for (int i = 0; i < nCampos; ++i)
        if (auto* r = findChild<QRadioButton*>("rg1" + QString::number(i)))
            ui::Connect(r, &QRadioButton::clicked, this, [this](bool) { EscolheCampo(); });
    for (int i = 0; i < 3; ++i)
        if (auto* r = findChild<QRadioButton*>("rg4" + QString::number(i)))
            ui::Connect(r, &QRadioButton::clicked, this, [this](bool) { EscolheCampo(); });

    d->puImpressao = new QMenu(this);
    d->puImpressao->setObjectName("puImpressao");
    // Each entry is parented to the menu's action and gets an object name; the callback is copied
    // into the connection, so the local std::function may go out of scope.
    auto item = [this](const QString& texto, const char* nome, std::function<void()> fn) {
        QAction* a = d->puImpressao->addAction(texto);
        a->setObjectName(nome);
        ui::Connect(a, &QAction::triggered, this, [fn](bool) { fn(); });
    };
    item("&Imprimir", "miImprimir", [this] { Imprimir(false); });
    item("&Visualizar Impressão", "miVisualizar", [this] { Imprimir(true); });
    item("Exportar para Excel", "miExportarExcel", [this] { ExportarExcel(); });
    item("Inserir &Pedido de Venda", "miInserirPedidoVenda", [this] { InserirPedidoVenda(); });
    d->puImpressao->addSeparator();
    item("Abrir Contato com o Cliente Selecionado", "miAbrirContato", [this] { AbrirContato(); });
    ui::Connect(&g, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { d->puImpressao->popup(ui_->dbgdPesquisaCliente->viewport()->mapToGlobal(p)); });

    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // The count is read once, when the window is created, and does not follow later searches. With
    // the option at "S" this extra query is not run.
    if (ParamCli("UGCONTAREGISTROPESQ") != "S")
        StatusBar()->Panels(0).SetText("Total de Registros: " +
                                       dmGlobal->CarregaDado("count(*) as Tot", "augc0301", ""));
    // Set after the window's configuration is loaded, so the current branch is what the field
    // holds afterwards.
    if (ParamCli("UGFILTRAFILIAL") == "T")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
}

// Defined here, where Impl and the generated form class are complete types, as unique_ptr needs to
// delete them.
TfmPesquisaCliente::~TfmPesquisaCliente() = default;

ui::DBGrid& TfmPesquisaCliente::Grade() { return *ui_->dbgdPesquisaCliente; }
ui::MaskEdit& TfmPesquisaCliente::Texto() { return *ui_->edTexto; }
db::Query& TfmPesquisaCliente::Consulta() { return d->quConsulta; }

// The counts passed must equal the number of buttons in each group; a button beyond the count
// would never be seen and the result would fall back to 0.
CriterioPesquisaCliente TfmPesquisaCliente::Criterio() const
{
    CriterioPesquisaCliente c;
    c.campo = Marcado(this, "rg1", nCampos);
    c.ordem = Marcado(this, "rg2", 12);
    c.onde = Marcado(this, "rg3", 4);
    c.pessoa = Marcado(this, "rg4", 3);
    c.texto = ui_->edTexto->Text();
    c.filial = ui_->edFilial->text();
    c.ocultarInativo = ui_->ckOcultarInativo->isChecked();
    c.ocultarApenasInativo = ui_->ckOcultarApenasInativo->isChecked();
    return c;
}

// Fits the text box to the chosen field. Tax numbers are masked as CNPJ for person 1 and CPF for
// person 2; for person 0 no mask is set, as either form may be typed.
void TfmPesquisaCliente::EscolheCampo()
{
    const int campo = Marcado(this, "rg1", nCampos);
    const int pessoa = Marcado(this, "rg4", 3);
    ui::MaskEdit& t = *ui_->edTexto;
    QString mascara;
    if (campo == cpData)
        mascara = "!99/99/99;1;_";
    else if (campo == cpCNPJ && pessoa == 1)
        mascara = "99.999.999/9999-99;1;_";
    else if (campo == cpCNPJ && pessoa == 2)
        mascara = "999.999.999-99;1;_";
    // Read before the mask changes, because the old text is put back only when the new field has
    // no mask. Going from the name to the state cuts "MARIA" to "MA", the two characters that
    // field takes.
    const QString texto = t.Text();
    t.SetEditMask(mascara);
    const int tamanho = camposPesquisaCliente[campo].tamanho;
    // 32767 is QLineEdit's default maximum and stands for a field without a limit.
    t.setMaxLength(tamanho > 0 ? tamanho : 32767);
    if (mascara.isEmpty())
        t.SetText(tamanho > 0 ? texto.left(tamanho) : texto);
}

void TfmPesquisaCliente::bbOkClick()
{
    TraceScope t("[TfmPesquisaCliente.bbOkClick]");
    ui::BusyCursor espera;
    db::Query& q = d->quConsulta;
    const CriterioPesquisaCliente c = Criterio();
    // Remembered before the query runs, so the text is available to the next window even if the
    // search fails.
    sTrechoPesquisaCliente = c.texto;
    q.Close();
    const SQLPesquisaCliente s = MontaSQLPesquisaCliente(c);
    // The order is fixed: the old result is closed, then the statement is set, then the
    // parameters, and only then is the query prepared and opened.
    q.SetSQLText(s.sql);
    s.Aplica(q);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Sql da Consulta:", q.SQLText(), false, "Confirmação");
    {
        TraceScope tq("[quConsultaOpen]");
        TraceSQL(tq, q);
        q.Prepare();
        q.Open();
    }
    // "F" gives the nine-digit phone mask, "S" none, and any other value the eight-digit one.
    const QString fone = ParamCli("UGTIRAMASCARA") == "F" ? "(99)99999-9999;0;_"
                         : ParamCli("UGTIRAMASCARA") == "S" ? QString() : "(99)9999-9999;0;_";
    // Done after each opening, on the fields of the current result. The lookup skips those that
    // are absent; VALORULTIMACOMPRA, for one, exists just in configuration 13.
    for (const char* f : {"TELEFONE1", "TELEFONE2", "FAX"})
        if (db::Field* campo = q.FindField(f))
            campo->EditMask = fone;
    if (db::Field* valor = q.FindField("VALORULTIMACOMPRA"))
        valor->DisplayFormat = "###,###,##0.00##";
    if (q.IsEmpty())
        MostraAviso("Nenhum registro foi encontrado.");
    else if (os::RunningAs("NFCE.EXE"))
        ui_->dbgdPesquisaCliente->setFocus();
}

void TfmPesquisaCliente::FormShow()
{
    d->gancho = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    // True is passed here and false when the window closes or a title is clicked: the layout is
    // restored on showing and stored on the other two occasions.
    SalvarConfiguracaoDBGrid(*ui_->dbgdPesquisaCliente, true);
    // Runs as the window is shown, thus after Pesquisar has put in the remembered text, which "N"
    // therefore clears too.
    if (ParamCli("UGRECUPERAPESQ") == "N")
        TdmGlobal::LimpaEdit(this, true);
    if (os::RunningAs("NFCe.exe"))
        ui_->edTexto->setFocus();
}

void TfmPesquisaCliente::FormClose(ui::CloseAction& action)
{
    (void)action;
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdPesquisaCliente, false);
    d->gancho.reset();
}

bool TfmPesquisaCliente::FormKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F11: ui_->dbgdPesquisaCliente->setFocus(); return true;
    case Qt::Key_F12: ui_->edTexto->setFocus(); return true;
    // Searches and confirms in one key: the first row becomes the current one and is what the
    // caller receives. If the search throws, the window is not confirmed.
    case Qt::Key_F3:
        bbOkClick();
        if (d->quConsulta.Active())
            d->quConsulta.First();
        SetModalResult(ui::mrOk);
        return true;
    // Handled here only under this executable; otherwise false leaves the key to the normal
    // processing.
    case Qt::Key_Escape:
        if (os::RunningAs("NFCE.EXE")) {
            SetModalResult(ui::mrCancel);
            return true;
        }
        return false;
    default: return false;
    }
}

void TfmPesquisaCliente::Imprimir(bool visualizar)
{
    // Comes first, so the permission check precedes any work on the report; the Excel export does
    // the same.
    BloquearPermissaoUsuarioComum();
    db::Query& q = d->quConsulta;
    std::unique_ptr<report::Report> base = RelatorioDeColunas(q, "quConsulta", "Pesquisa de Clientes", "Cli", colunasImpressas);
    MostrarRelatorio(base, !visualizar, false, true);
}

void TfmPesquisaCliente::ExportarExcel()
{
    BloquearPermissaoUsuarioComum();
    TdmGlobal::DialogoSalvar& s = dmGlobal->s_SalvarArquivo;
    // The save dialog is shared through dmGlobal, so its filter is put back before the early
    // return, on cancelling as well.
    const QString anterior = s.Filter;
    s.Filter = "Excel (*.xlsx)|*.xlsx";
    const bool escolheu = s.Execute();
    s.Filter = anterior;
    if (!escolheu)
        return;
    QString arquivo = s.FileName;
    // The test ignores case: "lista" becomes "lista.xlsx", while "lista.XLSX" is kept.
    if (!arquivo.endsWith(".xlsx", Qt::CaseInsensitive))
        arquivo += ".xlsx";
    GridToExcelFile(ui_->dbgdPesquisaCliente, arquivo);
}

void TfmPesquisaCliente::InserirPedidoVenda()
{
    db::Query& q = d->quConsulta;
    // Without a current row there is no customer to pass on, so the menu entry does nothing.
    if (!q.Active() || q.IsEmpty())
        return;
    if (ServicosParceiros().InserirPedidoVendaCliente)
        ServicosParceiros().InserirPedidoVendaCliente(q.FieldByName("CODIGO_CLIENTE").AsString(), true);
}

void TfmPesquisaCliente::AbrirContato()
{
    db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty())
        return;
    // Both codes are copied before the following calls, which open another window and load other
    // data, so they no longer depend on this query's current row.
    const QString codigo = q.FieldByName("CODIGO_CLIENTE").AsString();
    const QString vendedor = q.FieldByName("CODIGO_REPRESENTACAO").AsString();
    TdmParceiros& p = *dmParceiros;
    p.CarregarListagemCliente(codigo, {}, {});
    if (JanelaPrincipal())
        ExecutarItemPrincipal("miPrincClienteContato");
    p.CarregaContato(codigo, "C");
    // The contacts are loaded first and the new record is inserted into that dataset; the two
    // values need the record to be in insertion. It is not posted here, so the user can complete
    // it.
    dmGlobal->InserirRegistro(p.quContato);
    p.quContato.FieldByName("COD_CLI").SetValue(codigo);
    p.quContato.FieldByName("VENDEDOT").SetValue(vendedor);
}

namespace {

// Opens the window, runs it and reads the confirmed row; false when closed otherwise.
template <class Ler>
bool Pesquisar(QString& tipo, bool recuperar, bool maximizar, Ler ler)
{
    fmPesquisaCliente = new TfmPesquisaCliente();
    std::unique_ptr<TfmPesquisaCliente> dono(fmPesquisaCliente);
    // Declared after dono and so destroyed before it: the global pointer is cleared before the
    // form is deleted, also when an exception leaves the function.
    struct Limpa {
        ~Limpa() { fmPesquisaCliente = nullptr; }
    } limpa;
    TfmPesquisaCliente& f = *fmPesquisaCliente;
    const QString maximiza = ParamCli("UGMAXIMIZAJANELA");
    if (maximizar || maximiza == "S" || maximiza == "O")
        f.setWindowState(f.windowState() | Qt::WindowMaximized);
    if (tipo == "ATIVO")
        f.findChild<QCheckBox*>("ckOcultarInativo")->setChecked(false);
    // On entry tipo is a request, on return the kind of person. "CPF" selects button 9 of the
    // field group, the tax number. Checking a button in code does not emit clicked, so
    // EscolheCampo is called explicitly.
    if (tipo == "CPF") {
        f.findChild<QRadioButton*>("rg19")->setChecked(true);
        f.EscolheCampo();
    }
    if (recuperar)
        f.Texto().SetText(sTrechoPesquisaCliente);
    if (f.ShowModal() != ui::mrOk) {
        f.Consulta().Close();
        return false;
    }
    db::Query& q = f.Consulta();
    // The reader gets null when there is no current row and then blanks its outputs. It must run
    // before the query is closed, as it reads from the live row.
    ler(q.Active() && !q.IsEmpty() ? &q : nullptr);
    q.Close();
    return true;
}

} // namespace

bool SelecionaCliente(QString& nome, QString& codigo, QString& tipo, bool recuperar)
{
    TraceScope t("[SelecionaCliente]");
    // When the general search window is already open, this picker is used instead of opening that
    // one a second time.
    if (ParamCli("UGPESQAVANCADA") == "S" && !fmPesquisaGeral) {
        const bool r = SelecionaPesquisaGeral(tpCliente, codigo, nome, tipo, "codigo_cliente", "nome", "codigo_cliente");
        tipo = dmGlobal->CarregaDado("pessoa_fisicaoujuridica", "augc0301",
                                     "where codigo_cliente = " + StrToSQL(codigo));
        return r;
    }
    // Pesquisar reads the incoming tipo before the reader overwrites it, so the same string can
    // serve both purposes.
    return Pesquisar(tipo, recuperar, false, [&](db::Query* q) {
        nome = q ? q->FieldByName("NOME").AsString() : QString();
        codigo = q ? q->FieldByName("CODIGO_CLIENTE").AsString() : QString();
        tipo = q ? q->FieldByName("PESSOA_FISICAOUJURIDICA").AsString().toUpper() : QString();
    });
}

bool SelecionaCliente(QString& nome, QString& codigo, QString& tipo, QString& cnpj, QString& inscricao, QString& rua,
                      QString& bairro, QString& numero, QString& complemento, QString& cep, QString& uf,
                      QString& municipio, QString& telefone)
{
    TraceScope t("[SelecionaCliente]");
    // This overload always opens maximised and without the remembered text.
    return Pesquisar(tipo, false, true, [&](db::Query* q) {
        auto m = [q](const char* campo) { return q ? q->FieldByName(campo).AsString().toUpper() : QString(); };
        nome = q ? q->FieldByName("NOME").AsString() : QString();
        codigo = q ? q->FieldByName("CODIGO_CLIENTE").AsString() : QString();
        tipo = m("PESSOA_FISICAOUJURIDICA");
        cnpj = m("CGC_CNPJ");
        // Depends on tipo having been set two lines earlier: "J" takes the state registration,
        // anything else the identity number.
        inscricao = tipo == "J" ? m("CLIE") : m("NUMERO_IDENTIDADE");
        rua = m("CLENDERECO");
        bairro = m("BAIRRO");
        numero = m("CLENDNUMERO");
        complemento = m("CLENDCOMPLEMENTO");
        cep = m("CEP");
        uf = m("ESTADO");
        telefone = m("TELEFONE1");
        // The query holds just the city's key, so the municipality code is fetched with a separate
        // lookup, skipped when there is no row.
        municipio = q ? dmGlobal->CarregaDado("rcibgecidade", "AUGC1601",
                                              "where codigo = " + StrToSQL(q->FieldByName("RCCODIGO").AsString()))
                      : QString();
    });
}

namespace {

// The main window's customer searches and the search windows' customer column use this picker.
const bool pesquisaClienteRegistrada = [] {
    // Reduces the picker to a function on the code alone. The name is dropped, and the empty tipo
    // requests no preset.
    ServicosPesquisa().SelecionaCliente = [](QString& codigo) {
        QString nome, tipo;
        return SelecionaCliente(nome, codigo, tipo, ParamCli("UGRECUPERAPESQ") != "N");
    };
    return true;
}();

} // namespace
