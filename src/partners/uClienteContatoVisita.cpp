// The sellers' visits window, the visited person kept as a personal contact, the customer registered on the
// spot, and the detailed visit report the generic search prints.
#include "partners/uClienteContatoVisita.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "core/uJanelasModulo.h"
#include "partners/uServicosParceiros.h"
#include "core/uDataSetAcima.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "reports/uRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uClienteContatoVisita.h"
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// Runs the sellers' visits window over a visit dataset owned by another module, with a grid of one
// seller's visits beside the visit being edited. Both new-customer paths put a fresh code in the
// visit's COD_CLI, post the customer first, then insert its business lines and commit. The contact
// fields on screen are written to AUGC3701 by a free function that updates or inserts. The visits
// report is reached through an entry registered at program start and takes the caller's dataset as
// it stands. The handlers share the visit dataset, the dmParceiros lookup lists and the remembered
// week, so the lists must be open before a handler relies on them.
TfmClienteContatoVisita* fmClienteContatoVisita = nullptr;

namespace visitas {

// The two lines of a new customer: plain lists of the open lines (nothing bound), none chosen.
void EncheRamos(QComboBox& lista, db::Query& ramos)
{
    // The dataset is rewound before and after the walk, so the same open query can fill two combo
    // boxes in a row. A closed dataset just leaves the list empty.
    lista.clear();
    if (ramos.Active()) {
        ramos.First();
        while (!ramos.Eof()) {
            // The trimmed code is kept as the item's data. Later lookups with findData also pass a
            // trimmed code, so padding left on either side would stop them from matching.
            lista.addItem(ramos.FieldByName("DESC_RAMO").AsString(), ramos.FieldByName("COD_RAMO").AsString().trimmed());
            ramos.Next();
        }
        ramos.First();
    }
    // With index -1 currentData() is an invalid value that converts to an empty text, which is how
    // GravaNovoClienteCorrente recognises a line that was not chosen.
    lista.setCurrentIndex(-1);
}

// The initializer runs during static initialization, before a window exists, so the registrations
// are in place by the time the program asks for them. The constructor mentions the constant just
// to count as a use of it.
const bool visitaRegistrada = [] {
    RegistrarJanelaModulo("TfmClienteContatoVisita", fmClienteContatoVisita);
    RegistrarJanelaTeste("TfmClienteContatoVisita", fmClienteContatoVisita);
    // the generic search prints its visits through the auxiliary package's entry, answered here
    siblings::RegisterOwnCopy("Mor3Out70", "AbreRelatorioVisitaDetalhado", [](QVariantList& args) -> QVariant {
        // The first argument travels as a bare void pointer, so the caller must have converted it
        // from a db::DataSet pointer; a pointer to a derived class stored directly could come back
        // wrong. Without a dataset the entry returns an empty value and no report opens.
        auto* dados = static_cast<db::DataSet*>(args.value(0).value<void*>());
        if (!dados)
            return {};
        QObject* janela = args.value(1).value<QObject*>();
        // The order is read from the calling window by object name: a checked rgOrdem1 means
        // grouped by customer. No window, or no such button, gives the ungrouped layout.
        auto* segunda = janela ? janela->findChild<QRadioButton*>("rgOrdem1") : nullptr;
        AbreRelatorioVisitaDetalhado(*dados, segunda && segunda->isChecked());
        return {};
    });
    return true;
}();

const char* const estados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO", ""};

// The visits are a dataset of the auxiliary module, above this floor: handed down through this floor's table.
db::Query* VisitaDoModulo() { return DataSetAcima(ServicosParceiros().Visitas); }
// Dereferences without a check, so VisitaDoModulo() must be known to be non-null first. The
// constructor ensures this for the buttons by returning before it connects them when the dataset
// is absent.
db::Query& Visita() { return *VisitaDoModulo(); }

QString ParamVisita(const char* nome) { return dmGlobal->ParamEmpresa(nome).trimmed(); }

QString ProximoCliente()
{
    return dmGlobal->CodigoCadastralDisponivel("codigo_cliente", "Augc0301", "00000", 99999, {},
                                               ParamVisita("CLCODIGOLACUNA") == "S");
}

void CommitRetem()
{
    // Does nothing outside a transaction. The retaining commit makes the work permanent but keeps
    // the transaction context, so datasets open on it need not be reopened.
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
}

} // namespace visitas

// ---------------------------------------------------------------- the visited person as a contact
void GravaContatoVisita(const QString& cliente, const QString& vendedor, const DadosContatoVisita& d)
{
    using namespace visitas;
    TraceScope t("[TfmClienteContatoVisita.GravaContatoVisita]");
    const QString mascaraData = "  /  /  ";
    // (column, value, is a date); a blank control is left out
    std::vector<std::pair<QString, QVariant>> valores;
    // The column name is also used as the parameter name in the statements below, so a column may
    // be added once, and it must not be called C_, V_, N_ or A_.
    auto texto = [&](const char* coluna, const QString& v) {
        if (!v.trimmed().isEmpty())
            valores.emplace_back(coluna, v.trimmed());
    };
    auto data = [&](const char* coluna, const QString& v) {
        // An untouched date mask is not blank after trimming, because its slashes remain, so it is
        // compared with the whole mask as well.
        if (v.trimmed().isEmpty() || v == mascaraData)
            return;
        // Both year widths are tried and the four-digit reading wins. Qt places a two-digit year
        // in the 1900s, so years before 1950 are moved up a century: 15/03/24 is read as 1924 and
        // stored as 2024, while 15/03/72 stays 1972. A typed 15/03/1924 is left alone. A text that
        // is no valid date is dropped without a message.
        const QDate dt = QDate::fromString(v.trimmed(), "dd/MM/yy");
        const QDate d4 = QDate::fromString(v.trimmed(), "dd/MM/yyyy");
        QDate r = d4.isValid() ? d4 : dt;
        if (r.isValid() && r.year() < 1950 && !d4.isValid())
            r = r.addYears(100);
        if (r.isValid())
            valores.emplace_back(coluna, r.startOfDay());
    };
    texto("ANNOME", d.nome);
    texto("ANEMAIL", d.email);
    texto("ANTELEFONE", d.telefone);
    // A period of "0" counts as not filled in, so it neither overwrites a stored period nor goes
    // into a new contact.
    if (d.periodo.trimmed() != "0")
        texto("ANPERIODO", d.periodo);
    data("ANDATA", d.nascimento);
    texto("ANCIDADE", d.cidade);
    texto("ANUF", d.uf);
    texto("ANCONTATO", d.contatoAuxiliar);
    data("ANDATAVISITA", d.dataVisita);

    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContatoVisita");
    // A contact is identified by customer, seller and name regardless of case. "Maria Souza" and "
    // maria souza " are one contact under the same seller, but the same person visited by another
    // seller gets a separate row.
    q.SetSQLText("select count(*) from AUGC3701 where ANVINCULOCODIGO = :C and ANVINCULOCATEGORIA = 'C' and "
                 "FOCODIGO = :V and upper(ANNOME) = :N");
    q.ParamByName("C").SetAsString(cliente);
    q.ParamByName("V").SetAsString(vendedor);
    q.ParamByName("N").SetAsString(d.nome.trimmed().toUpper());
    q.Open();
    const bool existe = q.Fields(0).AsInteger() > 0;
    q.Close();
    QStringList colunas, parametros, atribuicoes;
    // The three lists are built in the same pass so that columns, parameters and assignments keep
    // the same order; the insert pairs columns with values by position.
    for (const auto& [c, v] : valores) {
        colunas << c;
        parametros << ":" + c;
        atribuicoes << c + " = :" + c;
    }
    if (existe) {
        // a control left blank keeps what the contact already holds
        if (atribuicoes.isEmpty())
            return;
        // With a name and a state filled in, the set part becomes "ANNOME = :ANNOME, ANUF =
        // :ANUF". The key parameters end in an underscore to stay apart from those named after
        // columns. The new spelling of the name may replace the old one, since the match ignores
        // case.
        q.SetSQLText("update AUGC3701 set " + atribuicoes.join(", ") +
                     " where ANVINCULOCODIGO = :C_ and ANVINCULOCATEGORIA = 'C' and FOCODIGO = :V_ and upper(ANNOME) = :N_");
        q.ParamByName("N_").SetAsString(d.nome.trimmed().toUpper());
    } else {
        // RDB$DATABASE holds a single row, so the generator advances once per call. Generators
        // stand outside transactions: a failed insert leaves a gap in the codes rather than giving
        // the number out again.
        const int codigo = dmGlobal->CarregaNumeroInteiro("gen_id(Gen_anCodigo, 1)", "RDB$DATABASE", {});
        // The comma goes in together with the optional columns, so the statement stays valid when
        // there are none. With a name alone it ends in "ANVINCULOCATEGORIA, ANNOME) values (:C_,
        // :A_, :V_, 'C', :ANNOME)".
        q.SetSQLText("insert into AUGC3701 (ANVINCULOCODIGO, ANCODIGO, FOCODIGO, ANVINCULOCATEGORIA" +
                     QString(colunas.isEmpty() ? "" : ", " + colunas.join(", ")) + ") values (:C_, :A_, :V_, 'C'" +
                     QString(parametros.isEmpty() ? "" : ", " + parametros.join(", ")) + ")");
        q.ParamByName("A_").SetAsInteger(codigo);
    }
    q.ParamByName("C_").SetAsString(cliente);
    q.ParamByName("V_").SetAsString(vendedor);
    // Values go in as variants, so the dates reach the database as dates and not as text in the
    // screen's format.
    for (const auto& [c, v] : valores)
        q.ParamByName(c).SetValue(v);
    q.ExecSQL();
    CommitRetem();
}

// ---------------------------------------------------------------- the detailed report
TqrClienteContatoVisitaImp::TqrClienteContatoVisitaImp(db::DataSet& dados)
    : report::Report("qrClienteContatoVisitaImp"), dados_(dados)
{
    using namespace visitas;
    // The data texts below find their fields through the name "quConsulta", whatever the dataset
    // is called where it came from. The report keeps a reference to it, so the dataset must
    // outlive the report.
    SetDataSet("quConsulta", &dados);
    Page.SetPaper("Legal");
    Page.Landscape = false;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    const double w = Page.Width - Page.LeftMargin - Page.RightMargin;
    using report::BandKind;
    using report::ObjectKind;
    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 26);
    report::ReportObject& titulo = ti.AddLabel("qrlaTitulo", 0, 1, QString::fromUtf8("Relatório de Visitas"), w);
    titulo.Alignment = report::HAlign::Center;
    titulo.Font.Size = 12;
    titulo.Font.Bold = true;
    ti.AddLabel("qrlaEmpresaTitulo", 0, 8, "Empresa:", 18);
    ti.AddDataText("qrteNomeRep", 18, 8, 110, "quConsulta", "NomeRep");
    ti.AddLabel("qrlaCNPJTitulo", 0, 13, "CNPJ:", 18);
    ti.AddDataText("qrteCGC", 18, 13, 60, "quConsulta", "CGC");
    ti.AddLabel("qrlaSistemaTitulo", 0, 18, "Sistema:  ", 18);
    ti.AddLabel("qrlaNomeSistema", 18, 18, "Dravento Morvanto 3", 50);
    ti.AddLabel("qrlaPrograma", 70, 18, "Rel. Visitas", 30);
    ti.AddLabel("qrlaDataTitulo", w - 54, 8, QString::fromUtf8("Data Emissão"), 25);
    ti.Add(ObjectKind::SystemData, "qrsdData", w - 28, 8, 28, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraTitulo", w - 54, 13, QString::fromUtf8("Hora Emissão"), 25);
    ti.Add(ObjectKind::SystemData, "qrsdHora", w - 28, 13, 28, 5).System = report::SystemKind::Time;

    report::Band& grupo = AddBand(BandKind::GroupHeader, "qrgrCliente", 6);
    // Nothing here sorts the records, so the groups follow the order in which the dataset arrives.
    // Records of one customer should be adjacent for that customer to have a single heading.
    grupo.GroupKey = "quConsulta.NomeCli";
    grupo.AddLabel("qrlaGrupoEmpresa", 0, 0, "Empresa:", 18).Font.Bold = true;
    grupo.AddDataText("qrteGrupoNomeCli", 18, 0, 120, "quConsulta", "NomeCli");
    report::Band& de = AddBand(BandKind::Detail, "qrbnDetalhe", 22);
    de.DataSet = &dados;
    de.AddLabel("qrlaEmpresa", 0, 0, "Empresa:", 18);
    de.AddDataText("qrteNomeCli", 18, 0, 80, "quConsulta", "NomeCli");
    de.AddLabel("qrlaCidade", 100, 0, "Cidade:", 15);
    de.AddDataText("qrteCidade", 115, 0, 60, "quConsulta", "ctCidade");
    de.AddLabel("qrlaUF", 175, 0, "UF:", 6);
    de.AddDataText("qrteUF", 181, 0, 10, "quConsulta", "Estado");
    de.AddLabel("qrlaContato", 0, 5, "Contato:", 18);
    de.AddDataText("qrteContato", 18, 5, 70, "quConsulta", "pessoa_contato");
    de.AddLabel("qrlaSemana", 90, 5, "Semana:", 15);
    de.AddDataText("qrteSemana", 105, 5, 10, "quConsulta", "CTSEMANA");
    de.AddLabel("qrlaAnoTitulo", 117, 5, "Ano:", 9);
    // Created empty because the dataset is not bound to it: qrbnDetalheBeforePrint fills the year
    // for each record, finding the object by this name.
    de.AddLabel("qrlaAno", 126, 5, {}, 12);
    de.AddLabel("qrlaDataVisitaTitulo", 140, 5, "Data Visita:", 20);
    report::ReportObject& data = de.AddDataText("qrteDataVisita", 160, 5, 20, "quConsulta", "DATA_SOLICITADA");
    // Shortens the year at print time: "05/03/2024 00:00:00" is cut to its first ten characters
    // and printed as "05/03/24". A text that does not start with such a date, a blank one
    // included, is printed unchanged.
    data.OnPrint = [](QString& texto) {
        const QDateTime d = QDateTime::fromString(texto.left(10), "dd/MM/yyyy");
        if (d.isValid())
            texto = d.toString("dd/MM/yy");
    };
    de.AddLabel("qrlaVendedor", 0, 10, "Vendedor:", 18);
    de.AddDataText("qrteVendedor", 18, 10, 80, "quConsulta", "V_NomeVend");
    de.AddLabel("qrlaHistorico", 0, 15, QString::fromUtf8("Histórico:"), 18);
    // The memo starts one line high and may stretch with its text. It comes last in the band so
    // that it grows downwards without running into the other fields.
    report::ReportObject& historico = de.Add(ObjectKind::Memo, "qrmeHistorico", 18, 15, w - 18, 5);
    historico.WordWrap = true;
    historico.AutoStretch = true;
    de.BeforePrint = [this](report::Band& b, bool& imprime) { qrbnDetalheBeforePrint(b, imprime); };
    report::Band& separador = AddBand(BandKind::Child, "qrbnSeparador", 4);
    separador.Master = &de;
    report::Band& rodapeGrupo = AddBand(BandKind::GroupFooter, "qrbnRodapeCliente", 4);
    grupo.Footer = &rodapeGrupo;
    report::Band& resumo = AddBand(BandKind::Summary, "qrbnResumo", 8);
    resumo.AddLabel("qrlaNumeroVisitas", 0, 1, QString::fromUtf8("Nº de Visitas:"), 25);
    resumo.Add(ObjectKind::SystemData, "qrsdNumeroVisitas", 25, 1, 20, 5).System = report::SystemKind::RecordCount;
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
    // Has to come after the bands and objects have been added, since it finds them by name. It
    // also replaces the provisional positions given above to the city and state fields.
    AgruparPorCliente(false);
}

// Switches one layout between two forms. Grouped, the customer's name moves to the group heading,
// is hidden in the detail, and city and state slide left into the room it leaves. It can be called
// repeatedly, because positions are set from the table and not shifted from their current value.
void TqrClienteContatoVisitaImp::AgruparPorCliente(bool agrupar)
{
    using namespace visitas;
    for (auto& b : Bands()) {
        if (b->Name == "qrgrCliente" || b->Name == "qrbnRodapeCliente")
            b->Enabled = agrupar;
        if (b->Name != "qrbnDetalhe")
            continue;
        for (auto& o : b->Objects()) {
            if (o->Name == "qrlaEmpresa" || o->Name == "qrteNomeCli")
                o->Enabled = !agrupar;
            // report units of the original layout (1/96 in) turned into millimetres
            const std::pair<const char*, std::pair<double, double>> lugares[] = {
                {"qrlaCidade", {8, 392}}, {"qrteCidade", {70, 450}}, {"qrlaUF", {392, 672}}, {"qrteUF", {420, 696}}};
            // Each pair holds the grouped and then the ungrouped position. For qrlaCidade, 8 gives
            // 8 * 25.4 / 96 = 2.1 mm when grouped, and 392 gives 103.7 mm when not.
            for (const auto& [nome, x] : lugares)
                if (o->Name == nome)
                    o->Left = (agrupar ? x.first : x.second) * 25.4 / 96.0;
        }
    }
}

// Copies the year and the notes of the dataset's current record into the detail band just before
// it prints. Both texts are assigned for every record, even when blank, since the objects are
// reused and would otherwise keep the previous visit's content.
void TqrClienteContatoVisitaImp::qrbnDetalheBeforePrint(report::Band& band, bool& imprime)
{
    using namespace visitas;
    imprime = true;
    for (auto& o : band.Objects()) {
        if (o->Name == "qrlaAno") {
            const db::Field* f = dados_.FindField("DATA_SOLICITADA");
            o->Text = f && !f->IsNull() ? QString::number(f->AsDateTime().date().year()) : QString();
        } else if (o->Name == "qrmeHistorico") {
            // The field is looked up with FindField and tested, so a dataset without it prints an
            // empty history.
            const db::Field* f = dados_.FindField("v_observacao");
            o->Text = f ? f->AsString() : QString();
        }
    }
}

void AbreRelatorioVisitaDetalhado(db::DataSet& dados, bool agruparPorCliente)
{
    using namespace visitas;
    TraceScope t("[AbreRelatorioVisitaDetalhado]");
    auto r = std::make_unique<TqrClienteContatoVisitaImp>(dados);
    // The grouping has to be set before the preview, which builds its pages from the layout. The
    // preview is modal, so the report lives until it is closed and the caller's dataset stays
    // referenced for that long.
    r->AgruparPorCliente(agruparPorCliente);
    r->PreviewModal();
}

// ---------------------------------------------------------------- the window
TfmClienteContatoVisita::TfmClienteContatoVisita(QWidget* parent)
    : ui::Form("fmClienteContatoVisita", parent),
      quPesq(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesq"),
      ui_(std::make_unique<Ui::fmClienteContatoVisita>())
{
    using namespace visitas;
    (void)visitaRegistrada;
    TraceScope t("[TfmClienteContatoVisita.FormCreate]");
    ui_->setupUi(this);
    DefaultCloseAction = ui::CloseAction::caFree;
    WindowPosition = ui::Position::poScreenCenter;
    // The condition is never true, so the statement describes the grid's columns without bringing
    // a row. The selected columns are the same as in CarregaPesquisaVisita, which replaces this
    // text once a seller is known.
    quPesq.SetSQLText("select com.*, cli.NOME, cli.CIDADE, cli.ESTADO from CADCOM com "
                      "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = com.COD_CLI where 1 = 0");
    dmGlobal->LigarTrace(quPesq);
    ui::DBGrid& g = *ui_->dbgdVisitas;
    g.AddColumn("CTSEMANA", "Semana");
    g.AddColumn("DATA_SOLICITADA", "Data Visita");
    g.AddColumn("NOME", "Cliente");
    g.AddColumn("OBSERVACAO", QString::fromUtf8("Descrição"));
    g.ReadOnly = true;
    g.SetRowSelect(true);
    QStringList uf;
    for (const char* e : estados)
        uf << e;
    ui_->dbcbEstado->SetItems(uf, uf);
    // Without the visits dataset or dmParceiros the window is still built, but with no lists and
    // no button handlers. That keeps the handlers from running into a null pointer.
    if (!VisitaDoModulo() || !dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    BindFields({&Visita(), &quPesq});
    ui_->dblcVendedor->SetListSource(&p.quVendedor, "FCOD", "FNOME");
    ui_->dblcRepresentada->SetListSource(&p.quRepresentante, "FCOD", "FNOME");
    ui_->dblcCliente->SetListSource(&p.quClienteConsulta, "CODIGO_CLIENTE", "NOME");
    ui_->dblcStatus->SetListSource(&p.quStatusFornec, "CODIGO", "DESCRICAO");

    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbSalvarContato, this, [this] { bbSalvarContatoClick(); });
    ui::OnClick(ui_->bbNovoCliente, this, [this] { bbNovoClienteClick(); });
    ui::OnClick(ui_->bbSalvaNovoCliente, this, [this] { GravaNovoClienteCorrente(); });
    ui::OnClick(ui_->sbPesqRamo, this, [this] { sbPesqRamoClick(); });
    // The button's object name is copied into the handler and Pesquisar chooses the search by it,
    // so renaming one of these widgets in the form means changing the names tested there.
    for (QToolButton* b : {ui_->sbPesqCliente, ui_->sbPesqVendedor, ui_->sbPesqRepresentada, ui_->sbPesqVisita})
        ui::OnClick(b, this, [this, nome = b->objectName()] { Pesquisar(nome); });
    for (QLabel* l : {ui_->laCliente, ui_->laRamo, ui_->laRamoSecundario}) {
        l->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(l, [this] { CadastroRapido(); });
    }
    g.OnDblClick = [this] {
        // Customer code and sequence together identify a visit; the test for an empty grid comes
        // first because there would be no record to read them from.
        if (quPesq.Active() && !quPesq.IsEmpty())
            CarregaVisita(quPesq.FieldByName("COD_CLI").AsString(), quPesq.FieldByName("SEQUENCIA").AsInteger());
    };
    // Leaving the seller field reloads the grid only when the visit's seller differs from that of
    // the grid's current row. An empty grid counts as having no seller, so a filled one then
    // always triggers the search.
    ui::Connect(ui_->dbedVendedor, &QLineEdit::editingFinished, this, [this] {
        const QString vendedor = Visita().Active() ? Visita().FieldByName("VENDEDOT").AsString().trimmed() : QString();
        const QString atual = quPesq.Active() && !quPesq.IsEmpty() ? quPesq.FieldByName("VENDEDOT").AsString().trimmed()
                                                                    : QString();
        if (!vendedor.isEmpty() && vendedor != atual)
            CarregaPesquisaVisita(vendedor);
    });

    // creation: the visit panel, an empty week, the visit opened on its statement, the layouts
    ModoNovoCliente(false);
    // An empty week tells bbNovoClick that none has been used yet in this window, and makes it
    // look one up.
    semana_.clear();
    if (!Visita().Active())
        Visita().Open();
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    TfmPesquisa::SalvarConfiguracaoDBGrid(g, true);
}

// Defined here, where the generated Ui class is complete, because unique_ptr needs the full type
// to delete it.
TfmClienteContatoVisita::~TfmClienteContatoVisita() = default;

// Swaps the customer lookup and its search button for a free name field, and shows the two
// business lines with their buttons. The panel grows from 135 to 160 to make room for the extra
// row.
void TfmClienteContatoVisita::ModoNovoCliente(bool ligado)
{
    using namespace visitas;
    ui_->pnVisita->setFixedHeight(ligado ? 160 : 135);
    ui_->edNomeCliente->setVisible(ligado);
    ui_->dblcCliente->setVisible(!ligado);
    ui_->sbPesqCliente->setVisible(!ligado);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laRamo, ui_->dblcRamo, ui_->laRamoSecundario,
                                                      ui_->dblcRamoSecundario, ui_->sbPesqRamo,
                                                      ui_->bbSalvaNovoCliente})
        w->setVisible(ligado);
}

void TfmClienteContatoVisita::FormShow() { FormActivate(); }

bool TfmClienteContatoVisita::event(QEvent* e)
{
    using namespace visitas;
    // FormShow may already have run the activation, so ativo_ prevents a second run and with it a
    // second reload of the lists. Deactivation is ignored while a modal window is up: the searches
    // and questions opened from here would otherwise close the lists their handlers go on to use.
    if (e->type() == QEvent::WindowActivate && !ativo_ && VisitaDoModulo())
        ui::Guard([this] { FormActivate(); });
    else if (e->type() == QEvent::WindowDeactivate && ativo_ && VisitaDoModulo() && !QApplication::activeModalWidget())
        ui::Guard([this] { FormDeactivate(); });
    return ui::Form::event(e);
}

// Returns true when the user is tied to one seller and leaves that seller's code in the parameter.
// If the service table has no such function, nobody is restricted.
bool TfmClienteContatoVisita::VisaoRestrita(QString& vendedor) const
{
    using namespace visitas;
    return ServicosParceiros().RestricaoVendedorUsuario && !ServicosParceiros().RestricaoVendedorUsuario(vendedor).isEmpty();
}

void TfmClienteContatoVisita::FormActivate()
{
    using namespace visitas;
    if (!VisitaDoModulo() || !dmParceiros)
        return;
    ativo_ = true;
    TraceScope t("[TfmClienteContatoVisita.FormActivate]");
    TdmParceiros& p = *dmParceiros;
    // Closed before its statement is replaced, so the list comes back with representatives alone
    // whatever it held before.
    p.quRepresentante.Close();
    p.quRepresentante.SetSQLText("Select * from augc0501 where fTipo = 'R'");
    p.quRepresentante.Open();
    if (!Visita().Active())
        Visita().Open();
    if (!p.quStatusFornec.Active())
        p.quStatusFornec.Open();
    QString vendedor;
    if (VisaoRestrita(vendedor)) {
        // A restricted user gets both lists cut down to the same seller: the customers that seller
        // represents and the seller's own entry. The code goes through StrToSQL because it becomes
        // part of the statement text.
        p.AbrequClienteConsulta(" and Codigo_Representacao =  " + StrToSQL(vendedor.trimmed()));
        p.CarregaVendedores({}, "and FCod = " + StrToSQL(vendedor.trimmed()));
    } else {
        p.AbrequClienteConsulta();
        p.CarregaVendedores();
    }
    if (db::DataSet* empresas = dmGlobal->DataSetPorNome("quCadEmp"))
        if (!empresas->Active())
            empresas->Open();
}

void TfmClienteContatoVisita::FormDeactivate()
{
    using namespace visitas;
    ativo_ = false;
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    for (db::Query* q : {&p.quStatusFornec, &p.quRepresentante, &p.quVendedor, &p.quClienteConsulta})
        if (q->State() == db::DataSetState::dsBrowse)
            q->Close();
}

void TfmClienteContatoVisita::FormClose(ui::CloseAction& action)
{
    using namespace visitas;
    TfmPesquisa::SalvarConfiguracaoDBGrid(*ui_->dbgdVisitas, false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    if (VisitaDoModulo())
        Visita().Close();
    quPesq.Close();
    action = ui::CloseAction::caFree;
}

// Fills the grid with one seller's visits, newest first and, within the same date, by descending
// week. IDORIGEM = 'V' keeps out the CADCOM rows of other origins.
void TfmClienteContatoVisita::CarregaPesquisaVisita(const QString& vendedor)
{
    using namespace visitas;
    TraceScope t("[TfmClienteContatoVisita.CarregaPesquisaVisita]");
    quPesq.Close();
    quPesq.SetSQLText("select com.*, cli.NOME, cli.CIDADE, cli.ESTADO from CADCOM com "
                      "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = com.COD_CLI "
                      "where com.IDORIGEM = 'V' and com.vendedot = " + StrToSQL(vendedor.trimmed()) +
                      " order by com.DATA_VISITA desc, com.ctsemana desc");
    quPesq.Open();
}

// Replaces the statement of the shared visit dataset, not just its parameters. A later Open, such
// as the one in FormActivate, therefore runs this statement with the last customer and sequence.
void TfmClienteContatoVisita::CarregaVisita(const QString& cliente, int sequencia)
{
    using namespace visitas;
    TraceScope t("[TfmClienteContatoVisita.CarregaVisita]");
    db::Query& v = Visita();
    v.Close();
    v.SetSQLText("select com.*, cli.CIDADE, cli.TELEFONE1, cli.ESTADO, ven.FNOME as NOMEVENDEDOR from CADCOM com "
                 "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = com.COD_CLI "
                 "left outer join AUGC0501 ven on ven.FCOD = com.VENDEDOT "
                 "where com.IDORIGEM = 'V' and com.Cod_Cli = :C and com.sequencia = :S");
    v.ParamByName("C").SetAsString(cliente);
    v.ParamByName("S").SetAsInteger(sequencia);
    v.Open();
}

// Starts a visit that inherits from the one on screen: status, represented company, seller, visit
// date and week. Those values are read before the insert, because afterwards the fields belong to
// the new, blank record.
void TfmClienteContatoVisita::bbNovoClick()
{
    using namespace visitas;
    TraceScope t("[TfmClienteContatoVisita.bbNovoClick]");
    db::Query& v = Visita();
    const bool temVisita = v.Active() && !v.IsEmpty();
    const int ano = QDate::currentDate().year();
    // Firebird reads dates with slashes as month/day/year, hence 12/31 for the last day. The same
    // number fills both marks, so for 2024 the range runs from 01/01/2024 to 12/31/2024 23:59:59.
    const QString intervalo = QString("Data_Visita between '01/01/%1' and '12/31/%1 23:59:59'").arg(ano);
    // Three cases: a week in use and a visit on screen take the visit's week; a week in use and no
    // visit keep it; no week yet takes the highest of the current year, or 1 when the year has
    // none.
    if (!semana_.isEmpty() && temVisita)
        semana_ = v.FieldByName("CTSEMANA").AsString();
    else if (semana_.isEmpty()) {
        const int maior = dmGlobal->CarregaNumeroInteiro("max(ctSemana)", "CADCOM", "where " + intervalo);
        semana_ = QString::number(maior == 0 ? 1 : maior);
    }
    dmGlobal->SalvarAlteracoes(v);
    const QString status = temVisita ? v.FieldByName("STCODIGO").AsString() : QString();
    const QString representada = temVisita ? v.FieldByName("FOREPRESENTADA").AsString() : QString();
    QString vendedor;
    // For a restricted user the call has already filled in the seller, which then takes precedence
    // over the seller of the visit on screen.
    if (!VisaoRestrita(vendedor))
        vendedor = temVisita ? v.FieldByName("VENDEDOT").AsString() : QString();
    if (!vendedor.trimmed().isEmpty())
        CarregaPesquisaVisita(vendedor);
    const QDateTime anoVisita =
        temVisita && !v.FieldByName("DATA_VISITA").IsNull() ? v.FieldByName("DATA_VISITA").AsDateTime()
                                                             : QDate::currentDate().startOfDay();
    // The new visit is proposed on the latest date already requested in that week. If week 12 has
    // visits on 18/03 and 20/03, it starts on 20/03; a week without dates falls back to today.
    QDateTime data = dmGlobal->CarregaData("max(Data_Solicitada)", "CADCOM",
                                           "where ctSemana = " + QString::number(semana_.toInt()) + " and " + intervalo);
    // A date of 30/12/1899 is handled like an invalid one: both mean that no visit was found.
    if (!data.isValid() || data.date() == QDate(1899, 12, 30))
        data = QDate::currentDate().startOfDay();
    dmGlobal->InserirRegistro(v);
    if (!status.isEmpty())
        v.FieldByName("STCODIGO").SetAsString(status);
    v.FieldByName("FOREPRESENTADA").SetAsString(representada);
    v.FieldByName("VENDEDOT").SetAsString(vendedor.trimmed());
    v.FieldByName("DATA_VISITA").SetAsDateTime(anoVisita);
    v.FieldByName("DATA_SOLICITADA").SetAsDateTime(data);
    v.FieldByName("CTSEMANA").SetAsInteger(semana_.toInt());
}

void TfmClienteContatoVisita::bbSalvarClick()
{
    using namespace visitas;
    db::Query& v = Visita();
    // The week is remembered before saving so that the next new visit continues in it. With no
    // visit on screen, or none with a week, it comes from the most recently requested visit in the
    // table.
    if (v.Active() && !v.IsEmpty() && !v.FieldByName("CTSEMANA").IsNull())
        semana_ = v.FieldByName("CTSEMANA").AsString();
    else
        semana_ = dmGlobal->CarregaDado("first 1 ctSemana", "CADCOM", "order by DATA_SOLICITADA desc");
    dmGlobal->SalvarAlteracoes(v);
    if (!v.IsEmpty())
        CarregaPesquisaVisita(v.FieldByName("VENDEDOT").AsString());
}

void TfmClienteContatoVisita::bbCancelarClick() { dmGlobal->CancelarAlteracoes(visitas::Visita()); }

void TfmClienteContatoVisita::bbExcluirClick()
{
    using namespace visitas;
    // Read before the deletion, since afterwards the current record is another one or none. The
    // grid is then reloaded for the same seller.
    const QString vendedor = Visita().Active() && !Visita().IsEmpty() ? Visita().FieldByName("VENDEDOT").AsString() : QString();
    dmGlobal->ExcluirRegistro(Visita());
    CarregaPesquisaVisita(vendedor);
}

void TfmClienteContatoVisita::bbRelatorioClick() { GridtoRelatorio(*ui_->dbgdVisitas, true); }

void TfmClienteContatoVisita::Pesquisar(const QString& botao)
{
    using namespace visitas;
    db::Query& v = Visita();
    // Puts the visit into edit just from browse, so an insert or edit already under way continues
    // untouched.
    auto edita = [&v] {
        if (v.State() == db::DataSetState::dsBrowse)
            v.Edit();
    };
    if (botao == "sbPesqCliente") {
        edita();
        QString nome, codigo, pessoa;
        if (SelecionaCliente(nome, codigo, pessoa, false))
            v.FieldByName("COD_CLI").SetAsString(codigo);
    } else if (botao == "sbPesqVendedor" || botao == "sbPesqRepresentada") {
        QString codigo, tipo = botao == "sbPesqVendedor" ? "V" : "R";
        if (!SelecionaFornecedor(codigo, tipo, ParamVisita("UGRECUPERAPESQ") != "N"))
            return;
        edita();
        v.FieldByName(botao == "sbPesqVendedor" ? "VENDEDOT" : "FOREPRESENTADA").SetAsString(codigo);
    } else if (botao == "sbPesqVisita") {
        QString cliente, sequencia, r3;
        // The search hands back both key parts as text; CarregaVisita wants the sequence as a
        // number.
        if (SelecionaPesquisaGeral(tpContatoVisita, cliente, sequencia, r3, "cod_cli", "sequencia"))
            CarregaVisita(cliente, sequencia.toInt());
    }
}

void TfmClienteContatoVisita::bbSalvarContatoClick()
{
    using namespace visitas;
    if (MostraPergunta("Deseja salvar dados do contato?", {"Sim", "Não"}) != "Sim")
        return;
    db::Query& v = Visita();
    DadosContatoVisita d;
    // The contact is taken from what the controls show, so typed values count even if the visit
    // has not been saved. Customer and seller come from the dataset, which must therefore have a
    // visit with both filled in.
    d.nome = ui_->dbedContato->text();
    d.email = ui_->dbedEmail->text();
    d.telefone = ui_->dbedTelefone->text();
    d.periodo = ui_->dbedPeriodo->text();
    d.nascimento = ui_->dbedNascimento->text();
    d.cidade = ui_->dbedCidade->text();
    d.uf = ui_->dbcbEstado->currentText();
    d.contatoAuxiliar = ui_->dbedContatoAuxiliar->text();
    d.dataVisita = ui_->dbedDataVisita->text();
    GravaContatoVisita(v.FieldByName("COD_CLI").AsString(), v.FieldByName("VENDEDOT").AsString(), d);
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmClienteContatoVisita::bbNovoClienteClick()
{
    using namespace visitas;
    ModoNovoCliente(true);
    dmParceiros->quRamo.Close();
    dmParceiros->quRamo.Open();
    EncheRamos(*ui_->dblcRamo, dmParceiros->quRamo);
    EncheRamos(*ui_->dblcRamoSecundario, dmParceiros->quRamo);
    db::Query& v = Visita();
    // An empty dataset needs a new record to hold the code, while a visit on screen is edited and
    // pointed at the new customer. A visit already being typed keeps its state.
    if (v.State() == db::DataSetState::dsBrowse)
        v.IsEmpty() ? v.Insert() : v.Edit();
    // The visit's own field carries the new code between the two steps: GravaNovoClienteCorrente
    // reads it back from there when the customer is saved.
    v.FieldByName("COD_CLI").SetAsString(ProximoCliente());
}

void TfmClienteContatoVisita::sbPesqRamoClick()
{
    using namespace visitas;
    QString ramo, descricao, r3;
    if (!SelecionaPesquisaGeral(tpRamo, ramo, descricao, r3, "Cod_Ramo", "Desc_Ramo"))
        return;
    dmParceiros->quRamo.Locate("COD_RAMO", ramo.trimmed());
    const QString opcao = MostraPergunta(QString::fromUtf8("Deseja lançar o Ramo selecionado em:") + "\r" +
                                             "1)Apenas Ramo Principal" + "\r" + QString::fromUtf8("2)Apenas Ramo Secundário") +
                                             "\r" + "3) Nos Dois Ramos",
                                         {"Opção 1", "Opção 2", "Opção 3"});
    if (opcao == QString::fromUtf8("Opção 1") || opcao == QString::fromUtf8("Opção 3"))
        ui_->dblcRamo->setCurrentIndex(ui_->dblcRamo->findData(ramo.trimmed()));
    if (opcao == QString::fromUtf8("Opção 2") || opcao == QString::fromUtf8("Opção 3"))
        ui_->dblcRamoSecundario->setCurrentIndex(ui_->dblcRamoSecundario->findData(ramo.trimmed()));
}

void TfmClienteContatoVisita::GravaNovoClienteCorrente()
{
    using namespace visitas;
    TraceScope t("[TfmClienteContatoVisita.GravaNovoClienteCorrente]");
    TdmParceiros& p = *dmParceiros;
    db::Query& v = Visita();
    const QString codigo = v.FieldByName("COD_CLI").AsString();
    db::Query& c = p.quCliente;
    // Append needs an open dataset, so a closed one is loaded first.
    if (!c.Active())
        p.CarregaCliente("00000");
    c.Append();
    c.FieldByName("CODIGO_CLIENTE").SetAsString(codigo);
    c.FieldByName("NOME").SetAsString(ui_->edNomeCliente->text().trimmed());
    c.FieldByName("TIPO_CLIENTE").SetAsString("8");
    try {
        c.Post();
    } catch (...) {
        // A refused post leaves the record pending; it is cancelled so that the next attempt
        // starts from browse, and the error goes on to the caller. The business lines are not
        // reached in that case.
        if (c.State() != db::DataSetState::dsBrowse)
            c.Cancel();
        throw;
    }
    const QString vendedor = v.FieldByName("VENDEDOT").AsString().trimmed();
    for (QComboBox* l : {ui_->dblcRamo, ui_->dblcRamoSecundario}) {
        const QString ramo = l->currentData().toString().trimmed();
        if (ramo.isEmpty())
            continue;
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVisitaRamo");
        q.SetSQLText("insert into AUGC03RR (ANCODIGO, CLCODIGO, RACODIGO, FOCODIGO) values (0, :C, :R, :F)");
        q.ParamByName("C").SetAsString(codigo);
        q.ParamByName("R").SetAsString(ramo);
        // A visit without a seller stores null in FOCODIGO, not a blank code.
        if (vendedor.isEmpty())
            q.ParamByName("F").Clear();
        else
            q.ParamByName("F").SetAsString(vendedor);
        q.ExecSQL();
    }
    // The lines are committed together after the loop, so an error on the second one leaves the
    // first uncommitted.
    CommitRetem();
    MostraAviso("Operação efetuada com sucesso!");
    ModoNovoCliente(false);
    p.AbrequClienteConsulta();
}

void TfmClienteContatoVisita::CadastroRapido()
{
    using namespace visitas;
    TraceScope t("[TfmClienteContatoVisita.CadastroRapido]");
    TdmParceiros& p = *dmParceiros;
    QString nome;
    if (!Seleciona1Texto("Cadastro Rápido de Cliente", "Informe o Nome/Razão Social para cadastro rápido do cliente:",
                         nome) ||
        nome.trimmed().isEmpty())
        return;
    // the name is a pattern value ("%" a wildcard, as in every search), never statement text
    db::Query& aux = dmGlobal->quAux;
    aux.Close();
    aux.SetSQLText("select NOME, CODIGO_CLIENTE from AUGC0301 where NOME like :NOME order by NOME");
    // Matches the text anywhere in the name: "Silva" is searched as "%Silva%" and finds "Comercial
    // Silva Ltda".
    aux.ParamByName("NOME").SetAsString("%" + nome.trimmed() + "%");
    aux.Open();
    if (!aux.IsEmpty()) {
        bool usada = false;
        {
            TfmPesquisa f;
            f.tpdTipoCorrente = tpdContatoVisita;
            f.SetCaption("Clientes encontrados!");
            f.SetDataSet(&aux);
            f.SetClientSize(500, f.height());
            if (f.dbgdPesquisa->ColumnCount() > 1)
                f.dbgdPesquisa->Columns(1).Visible = false;
            f.ShowModal();
            // The search window reports its result through Tag. With 1, the user is asked whether
            // to go on and may retype the name; with another value, registration continues with
            // the name first typed.
            usada = f.Tag == 1;
        }
        if (usada) {
            if (MostraPergunta("Deseja finalizar o cadastro?", {"Sim", "Não"}) == "Não") {
                aux.Close();
                p.quCliente.Close();
                // EAbort ends the action as a cancellation, before a code is taken or a record
                // appended.
                throw db::EAbort();
            }
            if (!Seleciona1Texto("Cadastro Rápido", "Informe o Nome/Razão Social a ser cadastrado oficialmente:", nome))
                return;
        }
    }
    aux.Close();
    const QString codigo = ProximoCliente();
    db::Query& c = p.quCliente;
    if (!c.Active())
        p.CarregaCliente("00000");
    c.Append();
    c.FieldByName("CODIGO_CLIENTE").SetAsString(codigo);
    c.FieldByName("NOME").SetAsString(nome.trimmed());
    c.FieldByName("TIPO_CLIENTE").SetAsString("8");
    db::Query& v = Visita();
    if (v.State() == db::DataSetState::dsBrowse)
        v.IsEmpty() ? v.Insert() : v.Edit();
    v.FieldByName("COD_CLI").SetAsString(codigo);
    // the lines are kept until the customer is stored: a refused customer leaves none behind
    QStringList ramos;
    try {
        MostraAviso("Informe o ramo do Cliente");
        for (;;) {
            // A search closed without a choice adds nothing, but the question still follows, so
            // the user can try again or finish with no line at all.
            QString ramo, descricao, r3;
            if (SelecionaPesquisaGeral(tpRamo, ramo, descricao, r3, "Cod_Ramo", "Desc_Ramo") && !ramo.trimmed().isEmpty())
                ramos << ramo.trimmed();
            if (MostraPergunta("Deseja informar outro ramo?", {"Sim", "Não"}) != "Sim")
                break;
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmClienteContatoVisita.CadastroRapido", e);
    }
    try {
        c.Post();
    } catch (...) {
        if (c.State() != db::DataSetState::dsBrowse)
            c.Cancel();
        throw;
    }
    // The seller is taken from the current record of the quVendedor list, whereas
    // GravaNovoClienteCorrente takes it from the visit. With the list closed or empty, the lines
    // are stored without a seller.
    const QString vendedor = p.quVendedor.Active() && !p.quVendedor.IsEmpty() ? p.quVendedor.FieldByName("FCOD").AsString()
                                                                              : QString();
    for (const QString& ramo : ramos) {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVisitaRamo");
        q.SetSQLText("insert into AUGC03RR (ANCODIGO, CLCODIGO, RACODIGO, FOCODIGO) values (0, :C, :R, :F)");
        q.ParamByName("C").SetAsString(codigo);
        q.ParamByName("R").SetAsString(ramo);
        if (vendedor.trimmed().isEmpty())
            q.ParamByName("F").Clear();
        else
            q.ParamByName("F").SetAsString(vendedor.trimmed());
        q.ExecSQL();
    }
    CommitRetem();
    c.Close();
    p.AbrequClienteConsulta();
    MostraAviso("Operação efetuada com sucesso!");
}
