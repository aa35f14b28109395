/*
 * Builds the SQL shared by the vehicle reports and lays out the complete and summarised print.
 * SQLRelatorioVeiculo joins vehicles to their cash movements and appends one condition per filter
 * in use; its final ordering is what the report's groups by vehicle and account depend on. Prepara
 * must run before printing, since it opens the query and keeps the filter that the vehicle header
 * later uses for its dates. That header is filled just before it prints, with further queries for
 * consumption, distance, links and check items. The location lookup for a single vehicle is also
 * here.
 */
#include "auxwindows/uVeiculoRelatorioImp.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uTituloRelatorioOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "reports/uVisualizadorRelatorio.h"

namespace {

// The left joins keep vehicles that have no movement, driver or account. The closing `where`, true
// for every vehicle with a code, lets each later condition be appended with a plain "and".
const char* const kSQLBaseVeiculo =
    "select ev.*, mo.FNOME as MOTNOME, cx.*, c1.DESCRICAO as ContaDescricao, c2.DESCRICAO as ContaDestinoDesc, cc.*\n"
    "from AUGC20EV ev\nleft join AUGC0501 mo on mo.FCOD = ev.FOMOTORISTA\n"
    "left join ACXM9201 cx on cx.EVCODIGO = ev.EVCODIGO\nleft join ACXC9001 c1 on c1.CONTA = cx.CONTA\n"
    "left join ACXC9001 c2 on c2.CONTA = cx.CODIGO_BANCO\nleft join AUGC19CC cc on cc.CCCODIGO = cx.CCCODIGO\n"
    "where ev.EVCODIGO is not null";

// Registers two sample statements, one with no filters and one with code, account and date ranges
// plus a status. Both leave `campo` at -1, so building them does not reach for the field list of
// `quVeiculo`. The lambda delays the work because SQLRelatorioVeiculo needs `dmGlobal`.
const RegistroInstrucoes instrucoesVeiculoRelatorio{"TqrVeiculoRelatorioImp", [] {
    FiltroVeiculoRelatorio todos;
    todos.somenteContasVinculadas = false;
    FiltroVeiculoRelatorio cheio{"1", "9", "1", "9", "000001", "999999", QDate(2024, 3, 1), QDate(2024, 3, 31),
                                 -1, {}, "Exceto Vendido", true};
    return QStringList{SQLRelatorioVeiculo(todos), SQLRelatorioVeiculo(cheio)};
}};

QString Data(const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); }
// Pads on the left without ever cutting: 42 with width 5 gives "00042", while 123456 stays whole.
QString Zeros(int n, int largura) { return QString("%1").arg(n, largura, 10, QChar('0')); }
TdmOut& OutDoRelatorioVeiculo()
{
    CriarDataOut();
    return *dmOut;
}

} // namespace

const QStringList& StatusRelatorioVeiculo()
{
    static const QStringList s{"Disponível", "Reservado", "Locado", "Sublocado", "Em Uso", "Vendido", "Exceto Vendido",
                               "Todos"};
    return s;
}

QString SQLRelatorioVeiculo(const FiltroVeiculoRelatorio& f)
{
    TdmGlobal& g = *dmGlobal;
    using F = db::FieldType;
    QString sql = kSQLBaseVeiculo;
    // Besides limiting the accounts, this drops vehicles without movements: their `cx.Conta` is
    // null, and a comparison with null is never true.
    if (f.somenteContasVinculadas)
        sql += "\n and cx.Conta > '000100'";
    sql += g.AdicionaFiltro("ev.evCodigo", f.veiculoDe.trimmed(), f.veiculoAte.trimmed(), F::ftInteger, "F");
    sql += g.AdicionaFiltro("ev.ccCodigo", f.centroDe.trimmed(), f.centroAte.trimmed(), F::ftInteger, "F");
    sql += g.AdicionaFiltro("cx.Conta", f.contaDe.trimmed(), f.contaAte.trimmed(), F::ftString, "F");
    if (f.inicio.isValid() || f.fim.isValid())
        sql += g.AdicionaFiltro("cx.DATA_MVTO", Data(f.inicio), Data(f.fim), F::ftDate, "F");
    // A null status is not matched by `<> 'V'`, so the coalesce brings back vehicles whose status
    // was never filled in.
    if (f.status == "Exceto Vendido")
        sql += "\n and (ev.EVSTATUS <> 'V' or coalesce(ev.EVSTATUS, '') = '')";
    else if (!f.status.isEmpty() && f.status != "Todos")
        sql += "\n and Ev.EVSTATUS = " + StrToSQL(f.status.left(1));
    if (f.campo >= 0 && !f.valor.trimmed().isEmpty()) {
        // the field by its position in the register's own list, never a typed name
        db::Query& v = OutDoRelatorioVeiculo().quVeiculo;
        // An index beyond the current field list adds no condition.
        if (f.campo < v.FieldCount()) {
            db::Field& campo = v.Fields(f.campo);
            // A calculated field is no column of AUGC20EV, so "ev." plus its name could not be
            // queried.
            if (campo.Kind != db::FieldKind::fkData)
                MostraAviso("Campo calculado não pode ser usado como filtro.", true);
            sql += g.AdicionaFiltro("ev." + campo.FieldName, f.valor.trimmed(), {}, campo.DataType, "I");
        }
    }
    // Vehicle first, then account, matches the nesting of the report's groups. Another order would
    // break a vehicle or an account into several groups, each with its own partial total.
    return sql + "\norder by ev.EVCODIGO, cx.Conta, cx.DATA_MVTO";
}

// Takes the difference between extreme readings, not a sum of trips: readings of 1000, 1500 and
// 1800 give 800, and a single reading gives 0.
double TotalPercorridoVeiculo(int veiculo, const QDate& inicio, const QDate& fim)
{
    QString condicao = "where EVCODIGO = " + QString::number(veiculo);
    if (inicio.isValid() && fim.isValid())
        condicao += " and DATA_MVTO between " + DateToSQL(inicio) + " and " + DateToSQL(fim);
    return dmGlobal->CarregaNumero("max(XMTRAKMFINAL) - min(XMTRAKMFINAL)", "ACXM9201", condicao);
}

// Looks up the latest contract link without an end date and the latest protocol entry without an
// entry date, then lets the protocol entry decide. With contract 12 and protocol 7 both open, the
// result is "Em Uso" with the protocol's date, and `contrato` still carries 12.
LocalizacaoVeiculo LinhaLocalizacaoVeiculo(int veiculo)
{
    LocalizacaoVeiculo l;
    const QString v = QString::number(veiculo);
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLocalizacaoVeiculo");
    q.SetSQLText("select first 1 ACCODIGO, ACEVDATAINICIO from AATC05ACEV where EVCODIGO = " + v +
                 " and ACEVDATAFIM is null order by ACEVDATAINICIO desc");
    q.Open();
    // Kept aside because the query is reused for the protocol entry, and this date counts only if
    // no such entry is open.
    QDate inicioContrato;
    if (!q.Eof()) {
        l.contrato = q.Fields(0).AsInteger();
        inicioContrato = q.Fields(1).AsDate();
    }
    q.Close();
    q.SetSQLText("select first 1 PMCODIGO, PMDATA from ACOC81PM where EVCODIGO = " + v +
                 " and PMDATAENTRADA is null order by PMDATA desc");
    q.Open();
    if (!q.Eof()) {
        l.pmc = q.Fields(0).AsInteger();
        l.saida = q.Fields(1).AsDate();
    }
    if (l.pmc > 0)
        l.situacao = "Em Uso";
    else if (l.contrato > 0) {
        l.situacao = "Locado";
        l.saida = inicioContrato;
    } else
        l.situacao = "Disponível";
    return l;
}

// Lays out the bands and wires them to `quVeiculo`, which stays closed until Prepara. Labels
// created with empty text are filled later through FindObject, so their names must match those
// used in Prepara and CabecalhoVeiculo.
TqrVeiculoRelatorioImp::TqrVeiculoRelatorioImp(bool resumido)
    : report::Report("qrVeiculoRelatorioImp"),
      quVeiculo(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVeiculo")
{
    using report::BandKind;
    using report::ObjectKind;
    Title = "Relatório de Veículos e Equipamentos";
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    SetDataSet("quVeiculo", &quVeiculo);
    report::Band& ti = BandaTituloOut(*this, 27, "Relatório de Veículos e Equipamentos", 50, 100, 140, "qrlaVeicEq", "Veíc. e Eq.");
    ti.AddLabel("qrlaSubtitulo", 50, 22, {}, 100);

    report::Band& gv = AddBand(BandKind::GroupHeader, "qrgrVeiculo", 24);
    gv.GroupKey = "quVeiculo.EVCODIGO";
    // Every vehicle starts on a new page.
    gv.NewPage = true;
    const std::pair<const char*, const char*> rotulos[] = {
        {"Placa", "EVPLACA"}, {"Modelo", "EVMODELO"}, {"Marca", "EVMARCA"}, {"Ano", "EVANO"}, {"Código", "EVCODIGO"}};
    // Five columns at a step of 38 start at 0, 38, 76, 114 and 152; the width of 36 leaves a gap
    // of 2 between them.
    double x = 0;
    for (const auto& [rotulo, campo] : rotulos) {
        gv.AddLabel(QString("qrla") + campo, x, 1, QString::fromUtf8(rotulo), 30).Font.Bold = true;
        gv.AddDataText(QString("qrte") + campo, x, 6, 36, "quVeiculo", campo);
        x += 38;
    }
    gv.AddLabel("qrlaMotorista", 0, 12, "Motorista", 20).Font.Bold = true;
    gv.AddLabel("qrteMotorista", 20, 12, {}, 80);
    gv.AddLabel("qrlaConsumo", 105, 12, "Consumo Médio", 28).Font.Bold = true;
    gv.AddLabel("qrteConsumo", 135, 12, {}, 30);
    gv.AddLabel("qrlaTotalKm", 105, 17, "Total Percorrido Km:", 34).Font.Bold = true;
    gv.AddLabel("qrteTotalKm", 140, 17, {}, 30);
    // Starts with height 1 and stretches, since the number of linked vehicles and check items
    // differs from one vehicle to the next.
    report::ReportObject& dados = gv.Add(ObjectKind::Memo, "qrmeDados", 0, 23, 190, 1);
    dados.AutoStretch = true;
    gv.BeforePrint = [this](report::Band&, bool&) { CabecalhoVeiculo(); };

    report::Band& gc = AddBand(BandKind::GroupHeader, "qrgrConta", 12);
    gc.GroupKey = "quVeiculo.CONTA";
    gc.AddLabel("qrlaConta", 0, 1, "Conta", 14).Font.Bold = true;
    gc.AddDataText("qrteConta", 15, 1, 20, "quVeiculo", "CONTA");
    gc.AddDataText("qrteContaDescricao", 36, 1, 80, "quVeiculo", "CONTADESCRICAO");
    const std::pair<const char*, double> titulos[] = {{"Data", 0}, {"Documento", 22}, {"Valor R$", 52},
                                                      {"Histórico", 80}, {"KM", 150}, {"LTS", 172}};
    for (const auto& [t, px] : titulos)
        gc.AddLabel(QString("qrlaTit") + QString::fromUtf8(t).left(4), px, 7, QString::fromUtf8(t), 28).Font.Bold = true;
    report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", 5);
    det.DataSet = &quVeiculo;
    const std::tuple<const char*, double, double, const char*> colunas[] = {
        {"DATA_MVTO", 0, 20, "dd/mm/yyyy"}, {"NUMERO_DOCUMENTO", 22, 28, nullptr}, {"VALOR_SAIDA", 52, 24, "###,###,##0.00"},
        {"HISTORICO", 80, 68, nullptr},     {"XMTRAKMFINAL", 150, 20, "###,###,##0"},  {"XMTRALITROS", 172, 18, "###,##0.00"}};
    for (const auto& [campo, px, largura, mascara] : colunas) {
        report::ReportObject& o = det.AddDataText(QString("qrte") + campo, px, 0, largura, "quVeiculo", campo);
        if (mascara)
            o.Mask = mascara;
    }
    // A vehicle kept by the left join without any movement still yields one row, with a null
    // account. Its header prints, but the empty movement line is suppressed.
    det.BeforePrint = [this](report::Band&, bool& imprime) { imprime = !quVeiculo.FieldByName("CONTA").IsNull(); };
    // All three totals use the same expression, and the reset makes the difference: the group
    // totals restart after printing. They sit at x = 52 with width 24, under the VALOR_SAIDA
    // column.
    const auto soma = [](report::Band& b, const char* nome, const char* rotulo, double px) {
        b.AddLabel(QString("qrla") + nome, px, 1, QString::fromUtf8(rotulo), 30).Font.Bold = true;
        report::ReportObject& o = b.Add(report::ObjectKind::Expression, QString("qrex") + nome, 52, 1, 24, 5);
        o.Text = "Sum(quVeiculo.VALOR_SAIDA)";
        o.Mask = "###,###,##0.00";
        o.ResetAfterPrint = true;
        return &o;
    };
    report::Band& rc = AddBand(BandKind::GroupFooter, "qrbnRodapeConta", 7);
    gc.Footer = &rc;
    soma(rc, "TotalConta", "Total da Conta :", 20);
    report::Band& rv = AddBand(BandKind::GroupFooter, "qrbnRodapeVeiculo", 7);
    gv.Footer = &rv;
    soma(rv, "TotalVeiculo", "Total do Veículo", 20);
    report::Band& so = AddBand(BandKind::Summary, "qrbnSumario", 7);
    // Turns the reset off again, as the grand total runs over all vehicles.
    soma(so, "TotalGeral", "Total Geral", 20)->ResetAfterPrint = false;
    report::Band& rod = AddBand(BandKind::PageFooter, "qrbnRodape", 6);
    report::ReportObject& pagina = rod.Add(ObjectKind::SystemData, "qrsdPagina", 160, 1, 30, 5);
    pagina.System = report::SystemKind::PageNumber;
    pagina.Text = "Página: ";
    if (resumido) {
        // one page per vehicle with its data and total: the lines print nothing and still add up
        for (report::Band* b : {&det, &gc, &rc})
            b->Height = 0;
    }
    UsaVisualizador(*this);
}

// Sets the subtitle and opens the query. A repeated call replaces the earlier selection, because
// the query is closed before its text changes.
void TqrVeiculoRelatorioImp::Prepara(const FiltroVeiculoRelatorio& f)
{
    filtro_ = f;
    // Either date may be missing. The parts are joined with nothing between them, so the spaces
    // before "Fim" do the separating: "Início: 01/03/2024  Fim: 31/03/2024".
    QStringList sub;
    if (f.inicio.isValid())
        sub << "Início: " + Data(f.inicio);
    if (f.fim.isValid())
        sub << "  Fim: " + Data(f.fim);
    FindObject("qrlaSubtitulo")->Text = sub.join(QString());
    const QString sql = SQLRelatorioVeiculo(f);
    // With this flag on, the statement is shown before it runs, so it can be read even if opening
    // it fails.
    if (bDetectarErroSQL)
        MostraAviso("Relatório com Filtro: " + sql);
    quVeiculo.Close();
    quVeiculo.SetSQLText(sql);
    quVeiculo.Open();
}

// Runs before each vehicle header prints and reads the current row of `quVeiculo`. It must not
// move that query, which the report is walking through.
void TqrVeiculoRelatorioImp::CabecalhoVeiculo()
{
    const int veiculo = quVeiculo.FieldByName("EVCODIGO").AsInteger();
    // An "E" in EVID marks equipment. It changes the captions and also the direction in which the
    // links are followed.
    const bool equipamento = quVeiculo.FieldByName("EVID").AsString() == "E";
    const QString motorista = quVeiculo.FieldByName("FOMOTORISTA").AsString();
    FindObject("qrteMotorista")->Text =
        motorista.isEmpty() ? QString() : motorista + " - " + quVeiculo.FieldByName("MOTNOME").AsString();
    FindObject("qrteConsumo")->Text =
        db::FormatFloat("###,###,###,###,##0.00", OutDoRelatorioVeiculo().RetornaMediaConsumoVeiculo(veiculo, filtro_.inicio, filtro_.fim));
    FindObject("qrteTotalKm")->Text = QString::number(TotalPercorridoVeiculo(veiculo, filtro_.inicio, filtro_.fim), 'f', 0);
    QStringList linhas{equipamento ? "Dados do Equipamento" : "Dados do Veículo",
                       quVeiculo.FieldByName("EVOBSERVACAO").AsString(),
                       equipamento ? "Veículos Associados" : "Equipamentos Associados"};
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVinculosRelatorio");
    // AUGC20EVIT holds the vehicle in EVCODIGO and the equipment in EVCODIGOVINCULADO. Equipment
    // therefore searches by the second column and lists the first, while a vehicle does the
    // reverse.
    q.SetSQLText(equipamento ? "select it.EVCODIGO, v.EVMODELO from AUGC20EVIT it join AUGC20EV v on v.EVCODIGO = "
                               "it.EVCODIGO where it.EVCODIGOVINCULADO = " + QString::number(veiculo)
                             : "select it.EVCODIGOVINCULADO, v.EVMODELO from AUGC20EVIT it join AUGC20EV v on "
                               "v.EVCODIGO = it.EVCODIGOVINCULADO where it.EVCODIGO = " + QString::number(veiculo));
    for (q.Open(); !q.Eof(); q.Next())
        linhas << Zeros(q.Fields(0).AsInteger(), 5) + "     " + q.Fields(1).AsString();
    // The highest arrival odometer over all protocol entries, not narrowed by the report's dates,
    // unlike the consumption and the distance above.
    const double ultimo = dmGlobal->CarregaNumero("max(PMDESTINOODOMETRO)", "ACOC81PM",
                                                  "where EVCODIGO = " + QString::number(veiculo));
    linhas << "Itens de Verificação"
           << "Última Kilometragem Registrada no PMC: " + QString::number(ultimo, 'f', 0) + " Km"
           << QString("Última Verific.\tPróx. Verific. \tKm Última Verific.\tKm Próx. Verific.");
    TdmOut& o = OutDoRelatorioVeiculo();
    o.CarregaVeiculoItensVerificacao(veiculo);
    // Walks the shared `quVeiculoIt` of `dmOut`, closed again after the loop. The Active test
    // skips the list if the load left the query closed.
    for (db::Query& it = o.quVeiculoIt; it.Active() && !it.Eof(); it.Next()) {
        const QString prox = it.FieldByName("evivProximaVerificacao").AsString();
        const QString descricao = it.FieldByName("IVDESCRICAO").AsString();
        // Items checked by distance print the last and next km after two empty tab stops; the
        // others print the last date and the next check directly after the description.
        if (it.FieldByName("IVFREQTIPO").AsString() == "K")
            linhas << descricao + "\t\t\t" + it.FieldByName("EVIVULTIMAKM").DisplayText() + "\t" + prox;
        else
            linhas << descricao + "\t" + it.FieldByName("EVIVULTIMADATA").DisplayText() + "\t" + prox;
    }
    o.quVeiculoIt.Close();
    FindObject("qrmeDados")->Text = linhas.join("\n");
}
