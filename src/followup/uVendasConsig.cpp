/*
 * Lists what a client still holds on consignment and how much of it was settled by sale or return.
 * A search copies the client's consigned items and the documents that settle them into two work
 * tables, ACEM14MT and ACEM14MTIT, whose rows are kept per user name. It then fills the in-memory
 * table JvAcerto from them, each item followed by its settling rows. The grid edits that table and
 * the report prints it. The work rows must be cleared before each search and the query
 * quPesqAcerto opened before CarregarConsulta, because settled quantities are added up and
 * balances are summed from ACEM14MTIT.
 */
#include "followup/uVendasConsig.h"
#include "core/uChaves.h"
#include "followup/uDmRelOut.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "invoicing/uPesqDocSai.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaGeralTipos.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uVendasConsig.h"
#include <QCheckBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <exception>

// Null until the constructor hands its address to BindGlobal. It is defined above the registration
// that follows, which passes it on.
TfmVendasConsignacao* fmVendasConsignacao = nullptr;

namespace {

// A lambda run while the program initialises its globals, so the window is registered by name
// before an instance exists. The bool only gives the lambda something to initialise.
const bool consignacaoRegistrada = [] {
    RegistrarJanelaModulo("TfmVendasConsignacao", fmVendasConsignacao);
    RegistrarJanelaTeste("TfmVendasConsignacao", fmVendasConsignacao);
    return true;
}();

// The settling kinds: the operation kinds (TIPO_OP) and the text the grid shows for their rows.
struct TipoAcerto {
    // One character per operation kind, not a word: ListaTipos splits it for SQL and TextoTipo
    // searches it for a single kind.
    const char* tipos;
    const char* texto;
};
// The two lists share no character, so a kind leads to one text at most. The texts are also
// compared in OnCellColor to choose the colour, so the grid and TextoTipo must keep using these
// same constants.
const TipoAcerto vendido{"C1246789B", "ACERTO - Saída"};
const TipoAcerto devolvido{"5AD", "ACERTO - Entrada"};

// Turns the characters into a quoted list for an SQL "in": "5AD" gives '5', 'A', 'D'. The result
// is placed straight into the statement, so it is meant for the constants above and not for typed
// text.
QString ListaTipos(const TipoAcerto& t)
{
    QStringList r;
    for (QChar c : QString::fromLatin1(t.tipos))
        if (c != ' ') r << "'" + QString(c) + "'";
    return r.join(", ");
}

// The reverse of ListaTipos: kind "5" gives "ACERTO - Entrada", and a kind in neither list gives
// an empty text. The isEmpty test is needed because contains() is true for an empty string, which
// would label a row without a kind as a sale.
QString TextoTipo(const QString& tipo)
{
    for (const TipoAcerto* t : {&vendido, &devolvido})
        if (!tipo.isEmpty() && QString::fromLatin1(t->tipos).contains(tipo)) return QString::fromUtf8(t->texto);
    return {};
}

// A document number as the work tables keep it (six digits) and an operation code (five).
QString Doc(const QVariant& v) { return QString("%1").arg(v.toString().trimmed(), 6, QChar('0')); }
// The width in arg() is a minimum: "45" becomes "00045", while a longer code stays whole. Both
// sides of a comparison in the work tables must pass through the same padding, or the same
// operation would count as two.
QString Op(const QVariant& v) { return QString("%1").arg(v.toString().trimmed(), 5, QChar('0')); }

// Finds the items that settle one consigned item through their reference fields: client, document,
// series, branch, operation, sequence and product must all agree. The document may stand in either
// MEITREFERENCIADOCUMENTO or AUX1. Items with BAIXA 'C' and products starting with "COL" are left
// out. The operation kind is taken from the settling item, which is how one text serves both sales
// and returns.
QString SQLAcertos(const TipoAcerto& t)
{
    // the settled quantity summed per settling document and operation: two items of one document count both
    return "select s.DOCUMENTO, s.COD_OP, sum(coalesce(s.QUNATIDADEPRODUTO, 0)) as QUANTIDADE\n"
           "from ACEM14IT s join AFVC0901 op on op.COD_OP = s.COD_OP\n"
           "where s.MEITREFERENCIACLCODIGO = :CLIENTE and (s.MEITREFERENCIADOCUMENTO = :DOCUMENTO or s.AUX1 = "
           ":DOCUMENTO) and s.MEITREFERENCIASERIE = :SERIE and s.MEITREFERENCIALOCAL = :FILIAL and "
           "s.MEITREFERENCIAOFCODIGO = :OPERACAO and s.MEITREFERENCIASEQUENCIA = :SEQUENCIA and s.CODIGOPRODUTO = "
           ":PRODUTO and coalesce(s.BAIXA, '') <> 'C' and upper(coalesce(s.CODIGOPRODUTO, '')) not like 'COL%' and "
           "op.TIPO_OP in (" + ListaTipos(t) + ")\n"
           "group by s.DOCUMENTO, s.COD_OP";
}

// The base of the search, ending in an open "where" so that PesquisarAcertoConsignacao can append
// further " and ..." conditions. The coalesce keeps items whose BAIXA is null, since null <> 'C'
// is not true in SQL.
const char* const sqlConsignados =
    "select it.CODIGOPRODUTO, it.SERIE, it.DOCUMENTO, it.COD_CLI, it.COD_OP, it.QUNATIDADEPRODUTO, "
    "it.VALOR_UNITARIOPRODUTO, it.DESCONTOPRODUTO, it.SEQUENCIA, it.MELOCAL\n"
    "from ACEM14IT it join AFVC0901 op on op.COD_OP = it.COD_OP\n"
    "where it.COD_CLI = :CLIENTE and op.TIPO_OP = 'B' and coalesce(it.BAIXA, '') <> 'C'";
// The left join keeps an item whose product is not in ACEC1101; it then simply has no description.
// The order decides the order of the grid and of the report.
const char* const sqlPesqAcerto =
    "select mt.*, pr.DESCRICAO, pr.OUTRO_CODIGO from ACEM14MT mt left join ACEC1101 pr on pr.CODIGO = mt.PRCODIGO "
    "where mt.MTUSUARIO = :MTUSUARIO and mt.MISEQUENCIA is not null order by mt.MEDOCUMENTO, mt.MISEQUENCIA";
// The six columns that tie a row of ACEM14MTIT to its item in ACEM14MT. The user is one of them,
// so two users searching the same client do not see each other's rows. The sequence separates the
// same product appearing twice in one document.
const char* const chaveItem =
    "MEDOCUMENTO = :MEDOCUMENTO and MESERIE = :MESERIE and MELOCAL = :MELOCAL and MTUSUARIO = :MTUSUARIO and "
    "PRCODIGO = :PRCODIGO and MISEQUENCIA = :MISEQUENCIA";
// The replace puts "it." before every column after the first, which gets it from " where it.", so
// none is ambiguous in the join. This relies on chaveItem using exactly " and " between
// conditions. The work table holds operation codes as Op padded them, so the join goes through
// chaves::SQLOperacao.
const QString sqlMTIT = QString("select it.*, op.TIPO_OP from ACEM14MTIT it left join AFVC0901 op on "
                                "op.COD_OP = ") + chaves::SQLOperacao("it.COD_OP") + " where it." +
                        QString(chaveItem).replace(" and ", " and it.") + " order by it.MTITCODIGO";
// Without a "group by" the statement returns one row even when nothing was settled, so
// RetornaQuantidadeAcertada can read field 0 without testing for an empty result.
const QString sqlSomaAcertada = QString("select sum(coalesce(MTITQUANTIDADE, 0)) from ACEM14MTIT where ") + chaveItem;
const char* const sqlInsereMT =
    "insert into ACEM14MT (MEDOCUMENTO, MIQUANTIDADE, MISEQUENCIA, PRCODIGO, MIVALORUNITARIO, MIDESCONTO, MESERIE, "
    "MTUSUARIO, MTACERTO, MELOCAL, CLCODIGO, OFCODIGO, MTOBS) values (:MEDOCUMENTO, :MIQUANTIDADE, :MISEQUENCIA, "
    ":PRCODIGO, :MIVALORUNITARIO, :MIDESCONTO, :MESERIE, :MTUSUARIO, 0, :MELOCAL, :CLCODIGO, :OFCODIGO, :MTOBS)";
// The item key plus the settling document, operation and client: a row of ACEM14MTIT stands for
// one settling document and operation of one item.
const char* const sqlAchaMTIT =
    "select MTITCODIGO, MTITQUANTIDADE from ACEM14MTIT where MEDOCUMENTO = :MEDOCUMENTO and MTITDOCREFERENTE = "
    ":MTITDOCREFERENTE and MESERIE = :MESERIE and MELOCAL = :MELOCAL and MTUSUARIO = :MTUSUARIO and PRCODIGO = "
    ":PRCODIGO and MISEQUENCIA = :MISEQUENCIA and COD_OP = :COD_OP and COD_CLI = :COD_CLI";
const char* const sqlInsereMTIT =
    "insert into ACEM14MTIT (MTITCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, PRCODIGO, MISEQUENCIA, MTUSUARIO, "
    "MTITDOCREFERENTE, COD_OP, COD_CLI, MTITQUANTIDADE) values (:MTITCODIGO, :MEDOCUMENTO, :MESERIE, :MELOCAL, "
    ":PRCODIGO, :MISEQUENCIA, :MTUSUARIO, :MTITDOCREFERENTE, :COD_OP, :COD_CLI, :MTITQUANTIDADE)";

const RegistroInstrucoes instrucoesConsignacao{"TfmVendasConsignacao", [] {
    return QStringList{QString(sqlConsignados), SQLAcertos(vendido), SQLAcertos(devolvido), sqlPesqAcerto, sqlMTIT,
                       sqlSomaAcertada, sqlInsereMT, sqlAchaMTIT, sqlInsereMTIT};
}};

// Treats a date mask with nothing typed as empty: "  /  /  " loses its bars and then its blanks.
// The parameter is a copy because remove() changes the string in place.
bool DataVazia(QString d) { return d.trimmed().isEmpty() || d == "  /  /  " || d.remove('/').trimmed().isEmpty(); }

// Sets the parameters that the statement really has and skips the other names. The search depends
// on this: DOCINI and DOCFIM are passed each time but exist in the SQL only when that end of the
// range was typed.
void Liga(db::Query& q, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    for (const auto& [nome, valor] : valores)
        if (db::Param* p = q.GetParams().FindParam(nome)) p->SetValue(valor);
}

} // namespace

TfmVendasConsignacao::TfmVendasConsignacao(QWidget* parent)
    : ui::Form("fmVendasConsignacao", parent),
      quPesqAcerto(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesqAcerto"),
      quConsigAcerto(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConsigAcerto"),
      quConsigDev(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConsigDev"),
      quMTIT(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMTIT"), ui_(std::make_unique<Ui::fmVendasConsignacao>())
{
    (void)consignacaoRegistrada;
    ui_->setupUi(this);
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    BindGlobal(&fmVendasConsignacao);
    for (db::Query* q : {&quPesqAcerto, &quConsigAcerto, &quConsigDev}) dmGlobal->LigarTrace(*q);
    quMTIT.AfterOpen = [](db::DataSet&) { Log("[quMTITOpen]", "***FIM"); };
    // quMTIT is opened again for each item listed, so with bDetectarErroSQL on this notice comes
    // up once per item.
    quMTIT.BeforeOpen = [](db::DataSet& ds) {
        if (bDetectarErroSQL) MostraAviso(ds.Name + "\r" + static_cast<db::Query&>(ds).SQLText());
    };
    quPesqAcerto.SetSQLText(sqlPesqAcerto);
    quConsigAcerto.SetSQLText(SQLAcertos(vendido));
    quConsigDev.SetSQLText(SQLAcertos(devolvido));
    quMTIT.SetSQLText(sqlMTIT);
    // Must run before BindFields and before the grid columns are used, since it creates the fields
    // they refer to by name.
    DeclaraTabelas();

    ui::DBGrid& g = *ui_->dbgProdutos;
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
        bool leitura;
    };
    // Only "mtacerto" can be edited. The hidden "flag" column tells the two kinds of row apart:
    // "1" for a consigned item, "2" for a document that settles it.
    for (const Coluna& c : {Coluna{"medocumento", "Documento", -1, true}, {"misequencia", "Sequência", -1, true},
                            {"prcodigo", "Código", -1, true}, {"descricao", "Descrição", 200, true},
                            {"miquantidade", "Qtde.", -1, true}, {"mtacerto", "Novo Acerto", 70, false},
                            {"saldo", "Saldo", -1, true}, {"flag", "", -1, true}}) {
        ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
        col.ReadOnly = c.leitura;
        if (QString(c.campo) == "mtacerto") col.TitleAlignment = Qt::AlignHCenter;
        if (QString(c.campo) == "flag") col.Visible = false;
    }
    // Runs while the grid paints, for a row that need not be the current one. The table is moved
    // to that row, read and moved back with the controls disabled, so that painting does not make
    // the grid follow the move or lose the user's place.
    g.OnCellColor = [this](int linha, ui::GridColumn&, ui::CellStyle& estilo) {
        if (linha < 0 || linha >= JvAcerto.RecordCount()) return;
        const int atual = JvAcerto.RecNo();
        JvAcerto.DisableControls();
        // Grid rows count from 0 and record numbers from 1, so grid row 0 is record 1.
        JvAcerto.SetRecNo(linha + 1);
        const QString flag = JvAcerto.FieldByName("flag").AsString();
        const QString descricao = JvAcerto.FieldByName("descricao").AsString();
        JvAcerto.SetRecNo(atual);
        JvAcerto.EnableControls();
        // Items get a grey background. Settling rows carry their kind in the description, which
        // colours returns green and sales red.
        if (flag == "1") estilo.Background = QColor(0xDB, 0xDB, 0xDB);
        if (descricao == QString::fromUtf8(devolvido.texto)) estilo.Foreground = Qt::darkGreen;
        if (descricao == QString::fromUtf8(vendido.texto)) estilo.Foreground = Qt::red;
    };
    // The event brings the column object while dbgdGeralTitleClick wants its index, so the column
    // is found by comparing addresses.
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c) dbgdGeralTitleClick(g, i);
    };
    BindFields({&JvAcerto});
    dmGlobal->CarregarConfiguracaoJanela(this);
    ui_->pcOpcoes->setCurrentIndex(0);
    // This parameter only changes the status text here; the search and the balance do not depend
    // on it.
    if (dmGlobal->ParamEmpresa("PVCONTACOMISSAO") == "G")
        ui_->laStatus->setText(QString::fromUtf8(
            "Parâmetro ativo para acerto completos, use clique inverso para realizar acerto do documento"));

    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbVisualizarClick(false); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbVisualizarClick(true); });
    ui::OnClick(ui_->bbGerarSaida, this, [this] { bbGerarSaidaClick(); });
    ui::OnClick(ui_->bbGerarDevolucao, this, [this] { bbGerarDevolucaoClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesqCliente, this, [this] { sbPesqClienteClick(); });
    ui::OnClick(ui_->sbPesqDocumento, this, [this] { sbPesqDocumentoClick(); });
    // Of the three results of the general search only the first, the code, is used; a cancelled
    // search leaves the field as it was.
    ui::OnClick(ui_->sbPesqTabelaVencimento, this, [this] {
        QString r1, r2, r3;
        if (SelecionaPesquisaGeral(tpTabVenc, r1, r2, r3, "Codigo")) ui_->edTabelaVencimentoPedido->setText(r1);
    });
    ui::OnClick(ui_->sbPesqOperacao, this, [this] {
        QString r1, r2, r3;
        if (SelecionaPesquisaGeral(tpOperacao, r1, r2, r3, "cod_op")) ui_->edOperacaoPedido->setText(r1);
    });
    // The list uses the client query of dmParceiros, which the event handler opens on activation;
    // without that module the combo has no source.
    if (dmParceiros) ui_->dbcbCliente->SetListSource(&dmParceiros->quClienteConsulta, "CODIGO_CLIENTE", "NOME");
}

TfmVendasConsignacao::~TfmVendasConsignacao() = default;

// Creates the two in-memory tables and attaches the rules that keep the balance: saldo =
// miquantidade - QtdAcertada - mtacerto. The hooks are found by field name, so the fields must
// exist before they are attached.
void TfmVendasConsignacao::DeclaraTabelas()
{
    using F = db::FieldType;
    struct Campo {
        const char* nome;
        F tipo;
        int tamanho;
    };
    for (const Campo& c : {Campo{"medocumento", F::ftString, 20}, {"meserie", F::ftString, 20},
                           {"prcodigo", F::ftString, 20}, {"misequencia", F::ftFloat, 0}, {"miquantidade", F::ftFloat, 0},
                           {"mivalorunitario", F::ftFloat, 0}, {"clcodigo", F::ftString, 20},
                           {"descricao", F::ftString, 200}, {"mtitdocreferente", F::ftString, 20}, {"saldo", F::ftFloat, 0},
                           {"mtacerto", F::ftFloat, 0}, {"melocal", F::ftString, 2}, {"mtusuario", F::ftString, 20},
                           {"ofcodigo", F::ftString, 20}, {"midesconto", F::ftFloat, 0}, {"flag", F::ftString, 1},
                           {"QtdAcertada", F::ftFloat, 0}})
        JvAcerto.AddField(c.nome, c.tipo, c.tamanho);
    JvAcerto.Name = "JvAcerto";
    JvAcerto.CreateDataSet();
    for (const char* c : {"DATA", "DOCUMENTO", "PRODUTO"}) JvMDFiltros.AddField(c, F::ftString, 100);
    JvMDFiltros.AddField("FILTROGERAL", F::ftString, 200);
    JvMDFiltros.Name = "JvMDFiltros";
    JvMDFiltros.CreateDataSet();

    // Recomputes the balance from the work table at each post, whatever the row held before. With
    // 10 consigned, 4 already settled and 3 typed as new, QtdAcertada becomes 4 and saldo 3.
    JvAcerto.BeforePost = [this](db::DataSet& ds) {
        ds.FieldByName("QtdAcertada").SetAsFloat(RetornaQuantidadeAcertada());
        ds.FieldByName("saldo").SetAsFloat(ds.FieldByName("miquantidade").AsFloat() - ds.FieldByName("QtdAcertada").AsFloat() -
                                           ds.FieldByName("mtacerto").AsFloat());
    };
    // Checks a typed quantity before it is accepted. The test is skipped while CarregarConsulta
    // fills the table, since it writes zeros to settling rows too and those would raise the first
    // message.
    JvAcerto.FieldByName("mtacerto").OnValidate = [this](db::Field& f) {
        if (carregando_) return;
        db::DataSet& ds = f.Owner();
        if (ds.FieldByName("flag").AsString() == "2")
            MostraAviso(QString::fromUtf8("Não é permitido editar nessa linha."), true);
        // against what is still open before this row's own pending value
        const double livre = ds.FieldByName("miquantidade").AsFloat() - RetornaQuantidadeAcertada();
        // The small margin absorbs rounding in floating-point subtraction, so settling exactly
        // what is left passes. With 10 consigned and 4 settled, 6 is accepted and 6.01 is refused.
        if (f.AsFloat() > livre + 1e-9)
            MostraAviso(QString::fromUtf8("Quantidade do acerto não pode ser maior que o saldo."), true);
    };
    // Shows the new balance as soon as the quantity changes, before the row is posted. BeforePost
    // applies the same formula again, so a change to one must be made in both.
    JvAcerto.FieldByName("mtacerto").OnChange = [this](db::Field& f) {
        if (carregando_) return;
        db::DataSet& ds = f.Owner();
        ds.FieldByName("saldo").SetAsFloat(ds.FieldByName("miquantidade").AsFloat() - RetornaQuantidadeAcertada() - f.AsFloat());
    };
}

bool TfmVendasConsignacao::event(QEvent* e)
{
    // Happens each time the window is activated. The call goes through ui::Guard because Qt does
    // not support exceptions leaving an event handler.
    if (e->type() == QEvent::WindowActivate && dmParceiros)
        ui::Guard([] { dmParceiros->AbrequClienteConsulta(); });
    return ui::Form::event(e);
}

// The work rows belong to the search on screen, so they go away with the window. The saved layout
// is what CarregarConfiguracaoJanela reads in the constructor.
void TfmVendasConsignacao::FormClose(ui::CloseAction& action)
{
    LimparTabelaTemporaria(IbUserName);
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

// Deletes only the given user's rows, so searches of other users go on undisturbed. The table name
// is put in the text because SQL takes no parameter there. One ConfirmaRetendo covers both
// deletes.
void TfmVendasConsignacao::LimparTabelaTemporaria(const QString& usuario)
{
    for (const char* t : {"ACEM14MT", "ACEM14MTIT"}) {
        db::Query& q = dmGlobal->quExec;
        q.Close();
        q.SetSQLText(QString("delete from %1 where MTUSUARIO = :MTUSUARIO").arg(t));
        q.ParamByName("MTUSUARIO").SetAsString(usuario);
        q.ExecSQL();
    }
    dmGlobal->ConfirmaRetendo();
}

void TfmVendasConsignacao::sbPesqClienteClick()
{
    QString nome, codigo, tipo;
    if (SelecionaCliente(nome, codigo, tipo, false) && !codigo.isEmpty()) ui_->dbcbCliente->SetKeyValue(codigo);
}

// Fills both ends of the range with the chosen document, which limits the next search to that one
// number. A cancelled choice returns before any field is touched.
void TfmVendasConsignacao::sbPesqDocumentoClick()
{
    QString documento, serie, operacao, cliente, filial, situacao, caixa;
    double total = 0;
    QDateTime data;
    if (!SelecionaDocumentoSaida(documento, serie, operacao, cliente, filial, situacao, total, data, caixa)) return;
    sCliente = cliente;
    ui_->dbcbCliente->SetKeyValue(cliente);
    sOperacao = operacao;
    ui_->edNFInicio->setText(documento);
    ui_->edNFFim->setText(documento);
}

// Tests the text shown in the combo, while PesquisarAcertoConsignacao tests the key it receives;
// the two can differ, so both checks are needed.
void TfmVendasConsignacao::bbPesquisarClick()
{
    if (ui_->dbcbCliente->currentText().trimmed().isEmpty())
        MostraAviso("Selecionar cliente para a consulta", true);
    PesquisarAcertoConsignacao(ui_->dbcbCliente->KeyValue().toString(), ui_->edNFInicio->text(), ui_->edNFFim->text(),
                               ui_->mePeriodoIni->text(), ui_->mePeriodoFim->text());
}

// Runs in three stages: choose the consigned items, copy each one with its settlements into the
// work tables, then load the grid from those tables. Blank document or date limits put no
// condition in the SQL.
void TfmVendasConsignacao::PesquisarAcertoConsignacao(const QString& cliente, const QString& documentoIni,
                                                      const QString& documentoFim, const QString& dataIni,
                                                      const QString& dataFim)
{
    TraceScope t("[TfmVendasConsignacao.PesquisarAcertoConsignacao]");
    if (cliente.trimmed().isEmpty()) MostraAviso(QString::fromUtf8("Informe um cliente válido"), true);
    quPesqAcerto.Close();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    JvAcerto.DisableControls();
    // A destructor does the closing work so that the cursor and the grid are restored on an
    // exception too. It is declared after the two changes it undoes.
    struct Encerra {
        TfmVendasConsignacao* f;
        ~Encerra()
        {
            dmGlobal->quAux.Close();
            dmGlobal->quTmp.Close();
            f->JvAcerto.EnableControls();
            QGuiApplication::restoreOverrideCursor();
        }
    } encerra{this};
    // Must come before the loop: VerificarInserirRegistroACEM14MTIT adds to a row it finds.
    // Without this, searching twice would turn a settled quantity of 4 into 8.
    LimparTabelaTemporaria(IbUserName);
    QString sql = sqlConsignados;
    // The box swaps one condition for another: ticked, it drops products whose code starts with
    // "COL"; unticked, it drops items marked 'COLECAO FECHADA'.
    sql += ui_->cbAbreColecao->isChecked() ? " and upper(coalesce(it.CODIGOPRODUTO, '')) not like 'COL%'"
                                           : " and upper(coalesce(it.OBSERVACAO_PRODUTO, '')) <> 'COLECAO FECHADA'";
    if (!documentoIni.trimmed().isEmpty()) sql += " and " + chaves::SQLTextoDocumento("it.DOCUMENTO") + " >= :DOCINI";
    if (!documentoFim.trimmed().isEmpty()) sql += " and " + chaves::SQLTextoDocumento("it.DOCUMENTO") + " <= :DOCFIM";
    if (!DataVazia(dataIni) || !DataVazia(dataFim))
        sql += dmGlobal->AdicionaFiltro("it.DATA", DataVazia(dataIni) ? QString() : dataIni,
                                        DataVazia(dataFim) ? QString() : dataFim, db::FieldType::ftDate, "F");
    // This query stays open during the whole loop, so the methods called inside must use other
    // query objects. It also has to survive the ConfirmaRetendo calls they make after each write.
    db::Query& laco = dmGlobal->quLaco;
    laco.Close();
    laco.SetSQLText(sql);
    Liga(laco, {{"CLIENTE", cliente.trimmed()}, {"DOCINI", documentoIni.trimmed()}, {"DOCFIM", documentoFim.trimmed()}});
    if (bDetectarErroSQL)
        MostraAvisoExtenso(QString::fromUtf8("Sql das Saídas de Consignação."), sql, false, QString::fromUtf8("Confirmação"));
    laco.Open();
    for (laco.First(); !laco.Eof(); laco.Next()) {
        // Document and operation are padded before they are stored, so the keys in both work
        // tables and later lookups have one form.
        const QString doc = Doc(laco.FieldByName("DOCUMENTO").AsVariant());
        const QString produto = laco.FieldByName("CODIGOPRODUTO").AsString();
        const double qtd = laco.FieldByName("QUNATIDADEPRODUTO").AsFloat();
        const int seq = laco.FieldByName("SEQUENCIA").AsInteger();
        const double valor = laco.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat();
        const double desconto = laco.FieldByName("DESCONTOPRODUTO").AsFloat();
        const QString serie = laco.FieldByName("SERIE").AsString();
        const QString filial = laco.FieldByName("MELOCAL").AsString();
        const QString cli = laco.FieldByName("COD_CLI").AsString();
        const QString op = Op(laco.FieldByName("COD_OP").AsVariant());
        // Each item goes through three passes: "Saida" writes the item itself, the other two its
        // sales and its returns.
        for (const char* tipo : {"Saida", "Acerto", "Devolucao"})
            InserirProdutoTabelaTemporaria(tipo, doc, produto, qtd, seq, valor, desconto, serie, filial, cli, op);
    }
    laco.Close();
    // Opened only after the loop, when all work rows are in place, and read whole before the grid
    // is filled.
    quPesqAcerto.ParamByName("MTUSUARIO").SetAsString(IbUserName);
    quPesqAcerto.Open();
    quPesqAcerto.FetchAll();
    CarregarConsulta();
}

// Chooses by `tipo`: "Saida" inserts the item and returns, "Acerto" reads its sales, and any other
// text reads its returns. The last two share one path because both statements take the same
// parameters and give the same columns.
void TfmVendasConsignacao::InserirProdutoTabelaTemporaria(const QString& tipo, const QString& documento,
                                                          const QString& produto, double quantidade, int sequencia,
                                                          double valor, double desconto, const QString& serie,
                                                          const QString& filial, const QString& cliente,
                                                          const QString& operacao)
{
    if (tipo == "Saida") {
        QString obs;
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 17) {
            auto q = dmGlobal->CriarIbQuery();
            q->SetSQLText("select OBTEXTO from AUGC70OB where OBID = 'M' and OBSEQUENCIA = :SEQ and OBCODIGO = :CHAVE");
            q->ParamByName("SEQ").SetAsInteger(sequencia);
            // The note's key is these five values joined without separators, so their order and
            // padding matter. Branch "01", document "000123", series "1", operation "00045" and
            // client "77" give "0100012310004577".
            q->ParamByName("CHAVE").SetAsString(filial + documento + serie + operacao + cliente);
            q->Open();
            obs = q->IsEmpty() ? QString() : q->Fields(0).AsString();
        }
        db::Query& q = dmGlobal->quExec;
        q.Close();
        q.SetSQLText(sqlInsereMT);
        Liga(q, {{"MEDOCUMENTO", documento}, {"MIQUANTIDADE", quantidade}, {"MISEQUENCIA", sequencia},
                 {"PRCODIGO", produto}, {"MIVALORUNITARIO", valor}, {"MIDESCONTO", desconto}, {"MESERIE", serie},
                 {"MTUSUARIO", IbUserName}, {"MELOCAL", filial}, {"CLCODIGO", cliente}, {"OFCODIGO", operacao},
                 {"MTOBS", obs.isEmpty() ? QVariant() : QVariant(obs)}});
        q.ExecSQL();
        dmGlobal->ConfirmaRetendo();
        return;
    }
    db::Query& q = tipo == "Acerto" ? quConsigAcerto : quConsigDev;
    q.Close();
    Liga(q, {{"CLIENTE", cliente}, {"DOCUMENTO", documento}, {"PRODUTO", produto}, {"SEQUENCIA", sequencia},
             {"FILIAL", filial}, {"OPERACAO", operacao}, {"SERIE", serie}});
    q.Open();
    // Each row is one settling document and operation with its summed quantity. Number and code
    // are padded here so that the lookup finds a row written earlier in the same search.
    for (q.First(); !q.Eof(); q.Next())
        VerificarInserirRegistroACEM14MTIT(filial, serie, documento, produto, IbUserName,
                                           Doc(q.FieldByName("DOCUMENTO").AsVariant()), sequencia,
                                           q.FieldByName("QUANTIDADE").AsFloat(), Op(q.FieldByName("COD_OP").AsVariant()),
                                           cliente);
    q.Close();
}

// Adds a settled quantity to the row with the same key, or inserts a new row when there is none.
// Sales and returns are both stored as positive quantities, so each reduces the item's balance.
void TfmVendasConsignacao::VerificarInserirRegistroACEM14MTIT(const QString& filial, const QString& serie,
                                                              const QString& documento, const QString& produto,
                                                              const QString& usuario, const QString& referente,
                                                              int sequencia, double quantidade, const QString& operacao,
                                                              const QString& cliente)
{
    const QString tag = "[TfmVendasConsignacao.VerificarInserirRegistroACEM14MTIT]";
    try {
        // one call per settling document of every item: the statements are prepared once for the session
        db::Query* q = &dm::ComandoDoModulo(*dmGlobal, sqlAchaMTIT, dmGlobal->IBTransaction1);
        Liga(*q, {{"MEDOCUMENTO", documento}, {"MTITDOCREFERENTE", referente}, {"MESERIE", serie}, {"MELOCAL", filial},
                  {"MTUSUARIO", usuario}, {"PRCODIGO", produto}, {"MISEQUENCIA", sequencia}, {"COD_OP", operacao},
                  {"COD_CLI", cliente}});
        q->Open();
        if (!q->IsEmpty()) {
            // an equal quantity adds up too: each call is another settling item
            const int codigo = q->FieldByName("MTITCODIGO").AsInteger();
            // Code and total are read before Close, while the row is still available. A row
            // holding 4 that receives 3 is rewritten as 7.
            const double nova = q->FieldByName("MTITQUANTIDADE").AsFloat() + quantidade;
            q->Close();
            q = &dm::ComandoDoModulo(*dmGlobal, "update ACEM14MTIT set MTITQUANTIDADE = :Q where MTITCODIGO = :C",
                                     dmGlobal->IBTransaction1);
            q->ParamByName("Q").SetAsFloat(nova);
            q->ParamByName("C").SetAsInteger(codigo);
            q->ExecSQL();
            dmGlobal->ConfirmaRetendo();
            return;
        }
        q->Close();
        // the highest code plus one, drawn just before the insert and once more when another user took it
        for (int tentativa = 0;; ++tentativa) {
            try {
                q = &dm::ComandoDoModulo(*dmGlobal, sqlInsereMTIT, dmGlobal->IBTransaction1);
                // The code is worked out inside the loop, so a second attempt reads the maximum
                // again instead of repeating the number that was just taken.
                Liga(*q, {{"MTITCODIGO", dmGlobal->MaximoDado("MTITCODIGO", "ACEM14MTIT", {}, {}) + 1},
                          {"MEDOCUMENTO", documento}, {"MESERIE", serie}, {"MELOCAL", filial}, {"PRCODIGO", produto},
                          {"MISEQUENCIA", sequencia}, {"MTUSUARIO", usuario}, {"MTITDOCREFERENTE", referente},
                          {"COD_OP", operacao}, {"COD_CLI", cliente}, {"MTITQUANTIDADE", quantidade}});
                q->ExecSQL();
                break;
            } catch (const db::EIBError& e) {
                // In Firebird and InterBase, -803 is a duplicate key and -530 a foreign key
                // violation; the text test also catches a message naming the PRIMARY key. Such an
                // error on the first attempt leads to one more try. A second failure, or another
                // error, is passed on.
                if (tentativa > 0 || (e.SQLCode() != -803 && e.SQLCode() != -530 && !QString::fromUtf8(e.what()).contains("PRIMARY")))
                    throw;
            }
        }
        dmGlobal->ConfirmaRetendo();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Log(tag, " EXCEPTION --> " + QString::fromUtf8(e.what()));
        MostraAviso("Erro: " + QString::fromUtf8(e.what()));
    }
}

// Sums what the work table holds as settled for the current row of JvAcerto, without the quantity
// being typed. The row's key fields must already be filled, so callers set those first.
double TfmVendasConsignacao::RetornaQuantidadeAcertada()
{
    db::DataSet& ds = JvAcerto;
    // asked again at every value of every row the grid shows: prepared once for the session
    db::Query* q = &dm::ComandoDoModulo(*dmGlobal, sqlSomaAcertada, dmGlobal->IBTransaction1);
    Liga(*q, {{"MEDOCUMENTO", ds.FieldByName("medocumento").AsString()}, {"MESERIE", ds.FieldByName("meserie").AsString()},
              {"MELOCAL", ds.FieldByName("melocal").AsString()}, {"MTUSUARIO", ds.FieldByName("mtusuario").AsString()},
              {"PRCODIGO", ds.FieldByName("prcodigo").AsString()},
              {"MISEQUENCIA", ds.FieldByName("misequencia").AsInteger()}});
    q->Open();
    return q->Fields(0).AsFloat();
}

// Rebuilds the grid's table from quPesqAcerto, which must be open. Rows are appended in display
// order, each item directly followed by its settlements, and nothing else links the two kinds on
// screen.
void TfmVendasConsignacao::CarregarConsulta()
{
    // Silences the validation and change rules of "mtacerto", which are meant for typing and would
    // query the work table at each assignment.
    carregando_ = true;
    // After the first load this hook cancels each inserted row, so it must be removed before the
    // Append calls below.
    JvAcerto.AfterInsert = nullptr;
    JvAcerto.EmptyTable();
    JvAcerto.DisableControls();
    struct Fim {
        TfmVendasConsignacao* f;
        // Also runs when loading fails, so the rules and the ban on new rows come back in any
        // case. The hook is attached last, after the final append.
        ~Fim()
        {
            f->JvAcerto.First();
            f->JvAcerto.EnableControls();
            f->carregando_ = false;
            // the grid takes no new rows
            f->JvAcerto.AfterInsert = [](db::DataSet& ds) { ds.Cancel(); };
        }
    } fim{this};
    const bool soComSaldo = ui_->rbApenasComSaldo->isChecked();
    db::Query& p = quPesqAcerto;
    for (p.First(); !p.Eof(); p.Next()) {
        JvAcerto.Append();
        auto s = [&](const char* destino, const char* origem) {
            JvAcerto.FieldByName(destino).SetAsString(p.FieldByName(origem).AsString());
        };
        s("medocumento", "MEDOCUMENTO");
        s("meserie", "MESERIE");
        s("prcodigo", "PRCODIGO");
        s("clcodigo", "CLCODIGO");
        s("descricao", "DESCRICAO");
        s("melocal", "MELOCAL");
        s("mtusuario", "MTUSUARIO");
        s("ofcodigo", "OFCODIGO");
        // The sequence is part of the key that RetornaQuantidadeAcertada reads, so it has to be
        // set before the balance is computed below.
        JvAcerto.FieldByName("misequencia").SetAsFloat(p.FieldByName("MISEQUENCIA").AsInteger());
        JvAcerto.FieldByName("miquantidade").SetAsFloat(p.FieldByName("MIQUANTIDADE").AsFloat());
        JvAcerto.FieldByName("mivalorunitario").SetAsFloat(p.FieldByName("MIVALORUNITARIO").AsFloat());
        JvAcerto.FieldByName("midesconto").SetAsFloat(p.FieldByName("MIDESCONTO").AsFloat());
        JvAcerto.FieldByName("mtacerto").SetAsFloat(0);
        JvAcerto.FieldByName("flag").SetAsString("1");
        const double saldo = p.FieldByName("MIQUANTIDADE").AsFloat() - RetornaQuantidadeAcertada();
        JvAcerto.FieldByName("saldo").SetAsFloat(saldo);
        // With "only with balance" chosen, 10 consigned and 6 + 4 settled leave 0 and the item is
        // dropped. The `continue` also skips its settling rows, which would otherwise stand under
        // the previous item.
        if (saldo <= 0 && soComSaldo) {
            JvAcerto.Cancel();
            continue;
        }
        // Posting triggers BeforePost, which fills QtdAcertada and computes the balance again.
        JvAcerto.Post();
        quMTIT.Close();
        Liga(quMTIT, {{"MEDOCUMENTO", p.FieldByName("MEDOCUMENTO").AsString()}, {"MESERIE", p.FieldByName("MESERIE").AsString()},
                      {"MELOCAL", p.FieldByName("MELOCAL").AsString()}, {"MTUSUARIO", p.FieldByName("MTUSUARIO").AsString()},
                      {"PRCODIGO", p.FieldByName("PRCODIGO").AsString()},
                      {"MISEQUENCIA", p.FieldByName("MISEQUENCIA").AsInteger()}});
        quMTIT.Open();
        for (quMTIT.First(); !quMTIT.Eof(); quMTIT.Next()) {
            JvAcerto.Append();
            // In a settling row the document column shows the document that settled the item, not
            // the consigned one.
            JvAcerto.FieldByName("medocumento").SetAsString(quMTIT.FieldByName("MTITDOCREFERENTE").AsString());
            JvAcerto.FieldByName("mtitdocreferente").SetAsString(quMTIT.FieldByName("MTITDOCREFERENTE").AsString());
            JvAcerto.FieldByName("meserie").SetAsString(quMTIT.FieldByName("MESERIE").AsString());
            JvAcerto.FieldByName("melocal").SetAsString(quMTIT.FieldByName("MELOCAL").AsString());
            JvAcerto.FieldByName("mtusuario").SetAsString(quMTIT.FieldByName("MTUSUARIO").AsString());
            JvAcerto.FieldByName("prcodigo").SetAsString(quMTIT.FieldByName("PRCODIGO").AsString());
            JvAcerto.FieldByName("clcodigo").SetAsString(quMTIT.FieldByName("COD_CLI").AsString());
            JvAcerto.FieldByName("ofcodigo").SetAsString(quMTIT.FieldByName("COD_OP").AsString());
            // The quantity column holds what this document settled.
            JvAcerto.FieldByName("miquantidade").SetAsFloat(quMTIT.FieldByName("MTITQUANTIDADE").AsFloat());
            JvAcerto.FieldByName("mtacerto").SetAsFloat(0);
            // The description column holds the kind of settlement instead of a product name;
            // OnCellColor compares this text to pick the colour.
            JvAcerto.FieldByName("descricao").SetAsString(TextoTipo(quMTIT.FieldByName("TIPO_OP").AsString()));
            // Makes the rule on "mtacerto" refuse typing in this row.
            JvAcerto.FieldByName("flag").SetAsString("2");
            JvAcerto.Post();
        }
        quMTIT.Close();
    }
}

// Writes the one row of JvMDFiltros that carries the report's filter texts. It is emptied first,
// so repeated prints do not pile up rows.
void TfmVendasConsignacao::MontaFiltros(const QString& dataIni, const QString& dataFim, const QString& documentoIni,
                                        const QString& documentoFim)
{
    JvMDFiltros.EmptyTable();
    JvMDFiltros.Append();
    // A valid date is written back in the same two-digit form, so the century Qt assumes for "yy"
    // does not show. Text that is no valid date is printed as typed.
    auto data = [](const QString& t) {
        const QDate d = QDate::fromString(t, "dd/MM/yy");
        return d.isValid() ? d.toString("dd/MM/yy") : t;
    };
    QString periodo;
    if (!DataVazia(dataIni)) periodo = " Data de " + data(dataIni);
    if (!DataVazia(dataFim)) periodo += QString::fromUtf8(" Até ") + data(dataFim);
    const QString ini = documentoIni.trimmed(), fim = documentoFim.trimmed();
    QString documento;
    // Equal ends print as one number: 123 to 123 gives "Código do Documento: 123", while 123 to
    // 130 gives "de 123 Até 130".
    if (!ini.isEmpty() && ini == fim)
        documento = QString::fromUtf8(" Código do Documento: ") + ini;
    else if (!ini.isEmpty() && !fim.isEmpty())
        documento = QString::fromUtf8(" Código do Documento de ") + ini + QString::fromUtf8(" Até ") + fim;
    JvMDFiltros.FieldByName("DATA").SetAsString(periodo);
    JvMDFiltros.FieldByName("DOCUMENTO").SetAsString(documento);
    JvMDFiltros.FieldByName("FILTROGERAL").SetAsString(periodo + documento);
    JvMDFiltros.Post();
}

// Serves both buttons; only the word passed to AbreFrAcerto differs. The controls are disabled
// while the report moves through JvAcerto, so the grid does not scroll along.
void TfmVendasConsignacao::bbVisualizarClick(bool imprimir)
{
    JvAcerto.DisableControls();
    struct Retoma {
        db::DataSet& d;
        ~Retoma() { d.EnableControls(); }
    } retoma{JvAcerto};
    MontaFiltros(ui_->mePeriodoIni->text(), ui_->mePeriodoFim->text(), ui_->edNFInicio->text(), ui_->edNFFim->text());
    TDmRelOut* m = DmRelOut();
    // The tables must be linked before the report opens, and their filter row must already be
    // filled.
    m->LigaAcerto(&JvMDFiltros, &JvAcerto);
    AbreFrAcerto(imprimir ? "Imprimir" : "Visualizar");
    // The linked tables are members of this window, which is freed on closing, so the report
    // module must not keep pointers to them.
    m->LigaAcerto(nullptr, nullptr);
}
