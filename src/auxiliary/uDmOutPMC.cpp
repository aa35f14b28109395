// The cargo-movement protocol: trips, check-item maintenance and refuellings of the company's vehicles in one
// table, with the odometer and time figures of each entry; and the containers the trucks carry, whose last
// location comes from the protocol.
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uDrvDev.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uVeiculoStatus.h"
#include <QDate>
#include <QDateTime>

namespace {

using F = db::FieldType;

// Stored columns of ACOC81PM, in the order field, type, size, label and display format. The names
// returned from declaring this table in LigaPMC also become the list of written columns, so a
// column added here must exist in ACOC81PM. Fields that come from joins are declared separately
// for that reason.
const std::vector<CampoOut> pmcCampos = {
    {"PMCODIGO", F::ftInteger, 0, "Código"},
    {"PMDATA", F::ftDateTime, 0, "Data de Saída", "dd/mm/yy"},
    {"FOCODIGO", F::ftString, 5, "Fornecedor"},
    {"PMPESO", F::ftFloat, 0, "Peso"},
    {"PMDESTINO", F::ftString, 5, "Destino"},
    {"PMTIPOCOLETADO", F::ftString, 50, "Tipo Coletado"},
    {"PMOBSERVACAO", F::ftString, 100, "Observação"},
    {"PMPLACA", F::ftString, 10, "Placa"},
    {"PMTIQUETE", F::ftString, 50, "Tiquete"},
    {"PMHORAENTRADA", F::ftDateTime, 0, "Hora Ent."},
    {"PMHORASAIDA", F::ftDateTime, 0, "Hora Saida"},
    {"PMODOMETRO", F::ftFloat, 0, "Odômetro", "###,###,##0.##"},
    {"PMCONTAINERRETIRA", F::ftString, 30, "Container Retirado"},
    {"PMCONTAINERCOLOCA", F::ftString, 30, "Container Colocado"},
    {"EVCODIGO", F::ftInteger, 0, "Veículo"},
    {"OCCODIGO", F::ftInteger, 0, "Ordem de Compra"},
    {"PMDESTINOTIPO", F::ftString, 1, "Tipo do Destino"},
    {"PMDESTINOSAIDA", F::ftDateTime, 0, "Saída do Destino"},
    {"PMDESTINOODOMETRO", F::ftFloat, 0, "Odometro no Destino"},
    {"ACCODIGO", F::ftInteger, 0, "Contrato"},
    {"PMDATAENTRADA", F::ftDateTime, 0, "Data de Entrada", "dd/mm/yy"},
    {"FOCODIGOMOTORISTA", F::ftString, 5, "Motorista"},
    {"PMLITROS", F::ftFloat, 0, "Litros / Qtde.", "###,###,##0.00##"},
    {"HCCODIGO", F::ftInteger, 0, "Histórico"},
    {"IVCODIGO", F::ftSmallint, 0, "Item de Verificação"},
    {"PMID", F::ftString, 1, "Identificador (M-Movimento/I-Item de Verificação/A-Abastecimento)"},
    {"PMVALORTOTAL", F::ftFloat, 0, "Valor Total"},
    {"PMVALORUNITARIO", F::ftFloat, 0, "Valor Unitário"},
    {"PMDESTINOLITROS", F::ftFloat, 0, "Litros no Destino"},
};

// Texts shown in place of stored letters. The PMID row with nullptr carries the text for
// movements, and CarregaPMC likewise counts a null PMID as a movement.
const std::vector<TextoColunaOut> pmcTextos = {
    {"PMID", "A", "Abastecimento"},   {"PMID", "I", "Item de Verificação"}, {"PMID", nullptr, "Movimentação"},
    {"PMDESTINOTIPO", "C", "Cliente"}, {"PMDESTINOTIPO", "F", "Fornecedor"},
};
const std::vector<TextoColunaOut> pmcTextosContainer = {
    {"PMITTIPO", "P", "Poliguindaste"},
    {"PMITTIPO", "G", "G25"},
};

// Base select of the protocol, left without a where clause so that opening, loading and refreshing
// can each append their own. The left joins keep an entry whose check item, driver or supplier has
// no matching row. AUGC0501 is joined twice, once for the driver and once for the supplier.
const char* const pmcSQL =
    "select pm.*, iv.IVDESCRICAO, mo.FNOME as NOMEMOTORISTA, mo.FNOME_FANTASIA as NOMEFANTASIAMOTORISTA,\n"
    "  fo.FNOME as NOMEFORNECEDOR\nfrom ACOC81PM pm\nleft join AUGC20IV iv on iv.IVCODIGO = pm.IVCODIGO\n"
    "left join AUGC0501 mo on mo.FCOD = pm.FOCODIGOMOTORISTA\nleft join AUGC0501 fo on fo.FCOD = pm.FOCODIGO";
// The date comparison is strict, so an entry being edited does not find itself, and neither do
// entries with the same PMDATA. Among entries of the latest earlier date the highest odometer
// comes first: with 1200 and 1250 on the 3rd, a query for the 4th yields 1250.
const char* const pmcSQLOdometro =
    "select first 1 PMDESTINOODOMETRO from ACOC81PM where EVCODIGO = :EVCODIGO and PMDATA < :PMDATA\n"
    "order by PMDATA desc, PMDESTINOODOMETRO desc";
// Finds the latest entry that either took or placed the container. PMDESTINO may hold a supplier
// code or a client code, so both tables are joined and the reader picks the name by PMDESTINOTIPO.
// PMHORASAIDA orders entries that share a date.
const char* const pmcSQLLocal =
    "select first 1 pm.PMCONTAINERRETIRA, pm.PMDESTINOTIPO, fo.FNOME as FORNECEDOR, de.FNOME as DESTINOFORNECEDOR,\n"
    "  cl.NOME as DESTINOCLIENTE\nfrom ACOC81PM pm\nleft join AUGC0501 fo on fo.FCOD = pm.FOCODIGO\n"
    "left join AUGC0501 de on de.FCOD = pm.PMDESTINO\nleft join AUGC0301 cl on cl.CODIGO_CLIENTE = pm.PMDESTINO\n"
    "where pm.PMCONTAINERRETIRA = :PMITCODIGO or pm.PMCONTAINERCOLOCA = :PMITCODIGO\n"
    "order by pm.PMDATA desc, pm.PMHORASAIDA desc";
// Takes a contract in situation 'A' linked to the vehicle whose start date is on or before the
// entry date.
const char* const pmcSQLContrato =
    "select first 1 ACCODIGO from AATC05ACEV where EVCODIGO = :EVCODIGO and ACEVDATAINICIO <= :PMDATA\n"
    "  and ACEVSITUACAO = 'A'";
// The pattern keeps codes made wholly of digits, because the cast would fail on a code with
// letters. The code column holds up to 30 characters, more digits than an integer type could take,
// hence the double.
const char* const pmcSQLProximoContainer =
    "select max(cast(PMITCODIGO as double precision)) from ACOC81PMIT where PMITCODIGO similar to '[0-9]+'";

const char* const pmcSQLItem = "select IVDESCRICAO from AUGC20IV where IVCODIGO = :IVCODIGO";
const char* const pmcSQLHistorico = "select hcDescricao from ACBC16HC where HCCODIGO = :HCCODIGO";
const char* const pmcSQLContainer = "select count(*) from ACOC81PMIT where PMITCODIGO = :PMITCODIGO";

// Lists the lookup statements used here. The last two repeat the text PmcNomeParceiro assembles
// for its two columns, so they have to change together with it.
const RegistroInstrucoes pmcInstrucoes{"TdmOut.PMC", [] {
    return QStringList{pmcSQLOdometro, pmcSQLLocal, pmcSQLContrato, pmcSQLProximoContainer, pmcSQLItem, pmcSQLHistorico,
                       pmcSQLContainer, "select FNOME from AUGC0501 where FCOD = :FCOD",
                       "select FNOME_FANTASIA from AUGC0501 where FCOD = :FCOD"};
}};

// What the deleted entry leaves to recompute.
struct PmcExcluido {
    // Filled in BeforeDelete and read after the delete, when the dataset no longer stands on the
    // removed row. It is a single slot that the next delete overwrites.
    int veiculo = 0, item = 0;
} pmcExcluido;

// Day zero of the TDateTime convention. Time-only values are stored on this date, so that the two
// hour fields differ in their time part alone.
const QDate pmcDiaDaHora(1899, 12, 30);

// Shared by saving and deleting, since both can change the vehicle's status. The last-check update
// and the ConfirmaRetendo that follows it run only when the entry names a check item; an item of 0
// stops after the status.
void PmcAtualizaVeiculo(int veiculo, int item)
{
    AtualizaStatusVeiculo(veiculo);
    if (item > 0) {
        AtualizarUltimaVerificacaoVeiculo(veiculo, item);
        dmGlobal->ConfirmaRetendo();
    }
}

void PmcHoraSetText(db::Field& f, const QString& texto)
{
    // An untouched edit mask arrives as two blanks, a colon and two blanks, which trimming would
    // turn into ":" and not into an empty text, so it is compared untrimmed. Both forms clear the
    // field to null instead of storing midnight.
    if (texto.trimmed().isEmpty() || texto == "  :  ") {
        f.Clear();
        return;
    }
    // The formats are tried in turn: "07:05" fits the first, "07:05:30" the second, and "7:05",
    // without its leading zero, the last. Text that fits none is reported as an invalid hour.
    QTime h = QTime::fromString(texto.trimmed(), "hh:mm");
    if (!h.isValid())
        h = QTime::fromString(texto.trimmed(), "hh:mm:ss");
    if (!h.isValid())
        h = QTime::fromString(texto.trimmed(), "h:mm");
    if (!h.isValid())
        MostraErro(QStringLiteral("Hora Inválida"));
    f.SetAsDateTime(QDateTime(pmcDiaDaHora, h));
}

void PmcHoraGetText(db::Field& f, QString& texto, bool)
{
    // Seconds may be stored but are not shown. The null test keeps an unfilled hour blank rather
    // than showing it as 00:00.
    const QDateTime d = f.AsDateTime();
    texto = f.IsNull() || !d.isValid() ? QString() : d.time().toString("hh:mm");
}

QString PmcNomeParceiro(const QString& coluna, const QString& codigo)
{
    // A column name cannot be a bound parameter, so it is joined into the text; callers pass fixed
    // names. The partner code itself is bound.
    return ConsultaOut("select " + coluna + " from AUGC0501 where FCOD = :FCOD", {{"FCOD", codigo}}).toString();
}

// The entries the purchase-order window reaches through Mor3Out70.
const bool pmcEntradas = [] {
    // The initialiser of this constant performs the registration while the program's static
    // objects are set up; the bool exists to give it a place to run. Arguments arrive by position,
    // so the name list and the a.value indexes must keep the same order.
    AcrescentarEntradaOut({"CarregaPMC",
                           {"pmc:inteiro", "contrato:inteiro", "veiculo:inteiro", "tipo:texto", "ordem:texto",
                            "condicao:texto"},
                           [](QVariantList& a) {
                               // The data module is looked up at the time of the call, not at
                               // registration, and the call does nothing while it does not exist.
                               if (dmOut)
                                   dmOut->CarregaPMC(a.value(0).toInt(), a.value(1).toInt(), a.value(2).toInt(),
                                                     a.value(3).toString(), a.value(4).toString(), a.value(5).toString());
                               return QVariant();
                           }});
    AcrescentarEntradaOut({"InserirPMCOrdemCompra", {"fornecedor:texto", "pedido:inteiro", "peso:real"},
                           [](QVariantList& a) {
                               if (dmOut)
                                   dmOut->InserirPMCOrdemCompra(a.value(0).toString(), a.value(1).toInt(),
                                                                a.value(2).toDouble());
                               return QVariant();
                           }});
    return true;
}();

} // namespace

double TdmOut::UltimoOdometroPMC(int veiculo, const QDateTime& data)
{
    // With no earlier entry the empty result converts to 0, which the callers take as a vehicle
    // without a previous reading.
    return ConsultaOut(pmcSQLOdometro, {{"EVCODIGO", veiculo}, {"PMDATA", data}}).toDouble();
}

// Wires both datasets: connection, select, fields, write statements and then the events. Fields
// have to be declared before the handlers are attached, because those are reached through
// FieldByName.
void TdmOut::LigaPMC()
{
    ConectaOut({&quPMC, &quContainer});
    quPMC.SetSQLText(QString(pmcSQL) + "\nwhere pm.PMCODIGO is not null");
    // Keeps the names of the stored columns alone. The joined names declared next stay out of this
    // list and so out of the insert and update of ACOC81PM.
    QStringList colunas = DeclaraCamposOut(quPMC, pmcCampos);
    for (const char* c : {"PMCODIGO", "PMDESTINOTIPO"})
        quPMC.FieldByName(c).Required = true;
    DeclaraCamposOut(quPMC, {{"IVDESCRICAO", F::ftString, 50, "Descrição do Item"},
                             {"NOMEMOTORISTA", F::ftString, 60, "Motorista"},
                             {"NOMEFANTASIAMOTORISTA", F::ftString, 60, "Nome Fantasia Motorista"},
                             {"NOMEFORNECEDOR", F::ftString, 60, "Fornecedor"}});
    // Values worked out in OnCalcFields and not stored. The text field has size 5, exactly enough
    // for an elapsed time such as "02:25".
    for (const auto& [nome, tipo, rotulo] :
         {std::tuple{"PercorridoKM", F::ftFloat, "Km Percorrido"}, std::tuple{"PercorridoMin", F::ftString, "Tempo"},
          std::tuple{"PercorridoMedia", F::ftFloat, "Média"},
          std::tuple{"MediaDestinoLitros", F::ftFloat, "Média Litros no Destino"}})
        quPMC.AddField(nome, tipo, tipo == F::ftString ? 5 : 0, db::FieldKind::fkCalculated).DisplayLabel =
            QString::fromUtf8(rotulo);
    LigaGravacaoColunas(quPMC, usPMC, "ACOC81PM", colunas, {"PMCODIGO"});
    // Uses the same joins as the main select, so a refreshed row gets its descriptive names back
    // along with its own columns.
    usPMC.RefreshSQL = {QString(pmcSQL) + "\nwhere pm.PMCODIGO = :PMCODIGO"};
    DeclararQuery(quPMC, {.porNome = true,
                          .aposGravar = [](db::DataSet& ds) {
                              // Runs after the save with the dataset still on the saved entry, so
                              // vehicle and item can be read directly, unlike after a delete.
                              const int veiculo = ds.FieldByName("EVCODIGO").AsInteger();
                              GravaLogOut("Alterou PMC " + ds.FieldByName("PMID").DisplayText(), "AUGC20EV",
                                          "Veículo " + QString::number(veiculo));
                              PmcAtualizaVeiculo(veiculo, ds.FieldByName("IVCODIGO").AsInteger());
                          },
                          .aposExcluir = [](db::DataSet&) { PmcAtualizaVeiculo(pmcExcluido.veiculo, pmcExcluido.item); }});
    MostraTextosOut(quPMC, pmcTextos);
    for (const char* c : {"PMHORAENTRADA", "PMHORASAIDA"}) {
        quPMC.FieldByName(c).OnSetText = PmcHoraSetText;
        quPMC.FieldByName(c).OnGetText = PmcHoraGetText;
    }
    for (const char* c : {"PMDATA", "PMDATAENTRADA"})
        quPMC.FieldByName(c).OnSetText = [this](db::Field& f, const QString& t) { ValidaData(f, t); };
    MascarasAposAbrirOut(quPMC);
    // Tag holds the kind of entry being worked on, which BeforePost turns into PMID. Resetting it
    // on close makes a later plain Open mean movements again.
    quPMC.AfterClose = [](db::DataSet& ds) { ds.Tag = 0; };
    // The order matters: floats are zeroed first, the date comes next and the vehicle last. When
    // PMDATA is set there is no vehicle yet, so its handler just copies the entry date; setting
    // EVCODIGO then finds an odometer of 0 and a date to search by.
    quPMC.OnNewRecord = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("PMCODIGO").SetAsInteger(ProximoCodigoOut("PMCODIGO", "ACOC81PM"));
        // The order number is taken from the purchase dataset when it is open and on a row.
        // FindField is tested because the dataset may have been opened with a select that lacks
        // the column.
        db::DataSet* compra = dm_.DataSetPorNome("quCompra");
        if (compra && compra->Active() && !compra->IsEmpty() && compra->FindField("NUMERO_PEDIDO"))
            ds.FieldByName("OCCODIGO").SetAsInteger(compra->FieldByName("NUMERO_PEDIDO").AsInteger());
        ds.FieldByName("PMDATA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        ds.FieldByName("PMDESTINOTIPO").SetAsString("F");
        ds.FieldByName("PMDESTINO").SetAsString("00001");
        const QString agora = QTime::currentTime().toString("hh:mm");
        // SetText goes through PmcHoraSetText, which stores the hour on the base date; assigning a
        // current date and time directly would bring today's date along.
        ds.FieldByName("PMHORASAIDA").SetText(agora);
        ds.FieldByName("PMHORAENTRADA").SetText(agora);
        if (iPMCCodigoContrato > 0)
            ds.FieldByName("ACCODIGO").SetAsInteger(iPMCCodigoContrato);
        // The plate is copied into the entry together with the vehicle code, and setting EVCODIGO
        // starts the odometer lookup.
        if (iCodigoVeiculoPMC > 0) {
            ds.FieldByName("PMPLACA").SetAsString(
                dm_.CarregaDado("EVPLACA", "AUGC20EV", "where EVCODIGO = " + QString::number(iCodigoVeiculoPMC)));
            ds.FieldByName("EVCODIGO").SetAsInteger(iCodigoVeiculoPMC);
        }
    };
    // The entry date is filled only while blank, so a date already given survives. The odometer,
    // in contrast, is looked up again whenever the date changes, because an earlier or later date
    // can have a different previous reading.
    quPMC.FieldByName("PMDATA").OnChange = [this](db::Field& f) {
        db::DataSet& ds = f.Owner();
        if (ds.FieldByName("PMDATAENTRADA").IsNull())
            ds.FieldByName("PMDATAENTRADA").SetAsDateTime(f.AsDateTime());
        const int veiculo = ds.FieldByName("EVCODIGO").AsInteger();
        if (!f.IsNull() && veiculo > 0)
            ds.FieldByName("PMODOMETRO").SetAsFloat(UltimoOdometroPMC(veiculo, f.AsDateTime()));
    };
    quPMC.FieldByName("EVCODIGO").OnChange = [this](db::Field& f) {
        db::DataSet& ds = f.Owner();
        // Fills the odometer only when it is 0, so a reading already present is kept when the
        // vehicle changes.
        if (!f.IsNull() && ds.FieldByName("PMODOMETRO").AsFloat() == 0)
            ds.FieldByName("PMODOMETRO").SetAsFloat(UltimoOdometroPMC(f.AsInteger(), ds.FieldByName("PMDATA").AsDateTime()));
    };
    // The supplier name comes from a join and would otherwise stay as loaded until the row is
    // refreshed, so it is looked up as soon as the code changes. The driver and check-item
    // handlers below do the same for their names.
    quPMC.FieldByName("FOCODIGO").OnChange = [](db::Field& f) {
        if (!f.AsString().isEmpty())
            f.Owner().FieldByName("NOMEFORNECEDOR").SetAsString(PmcNomeParceiro("FNOME", f.AsString()));
    };
    quPMC.FieldByName("FOCODIGOMOTORISTA").OnChange = [](db::Field& f) {
        if (f.AsString().isEmpty())
            return;
        f.Owner().FieldByName("NOMEMOTORISTA").SetAsString(PmcNomeParceiro("FNOME", f.AsString()));
        f.Owner().FieldByName("NOMEFANTASIAMOTORISTA").SetAsString(PmcNomeParceiro("FNOME_FANTASIA", f.AsString()));
    };
    quPMC.FieldByName("IVCODIGO").OnChange = [](db::Field& f) {
        if (f.AsInteger() > 0)
            f.Owner().FieldByName("IVDESCRICAO").SetAsString(
                ConsultaOut(pmcSQLItem, {{"IVCODIGO", f.AsInteger()}})
                    .toString());
    };
    // The history text is added to the end of the observation, not put in its place, so what was
    // typed before remains. The code itself is stored as well.
    quPMC.FieldByName("HCCODIGO").OnChange = [](db::Field& f) {
        if (f.AsInteger() <= 0)
            return;
        db::Field& obs = f.Owner().FieldByName("PMOBSERVACAO");
        obs.SetAsString(obs.AsString() +
                        ConsultaOut(pmcSQLHistorico, {{"HCCODIGO", f.AsInteger()}})
                            .toString());
    };
    // Checks the typed code before the field accepts it. Blank passes, since a trip may take a
    // container without leaving one, or the reverse.
    for (const char* c : {"PMCONTAINERRETIRA", "PMCONTAINERCOLOCA"})
        quPMC.FieldByName(c).OnValidate = [](db::Field& f) {
            if (!f.AsString().isEmpty() &&
                ConsultaOut(pmcSQLContainer, {{"PMITCODIGO", f.AsString()}})
                        .toInt() == 0)
                MostraErro(QStringLiteral("Container não cadastrado!"));
        };
    quPMC.BeforePost = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREPOST");
        dm_.AvisaCamposObrigatorio(ds, true);
        const int veiculo = ds.FieldByName("EVCODIGO").AsInteger();
        // Compares the arrival reading with the last one from an earlier date and lets the user
        // decide. With 15000 on record, 14980 asks and 15000 passes without a question. Answering
        // "Não" raises EAbort, which stops the post; entries without a vehicle skip the check.
        if (veiculo > 0 &&
            ds.FieldByName("PMDESTINOODOMETRO").AsFloat() < UltimoOdometroPMC(veiculo, ds.FieldByName("PMDATA").AsDateTime()) &&
            MostraPergunta(QStringLiteral("Kilometragem é menor do que a última lançada para esse veículo. Deseja continuar?"),
                           {"Sim", "Não"}) == QStringLiteral("Não"))
            throw db::EAbort();
        // The flag keeps a total the user entered. Otherwise the total follows quantity and unit
        // price at each save: 40 litres at 5.5 give 220.
        if (!bPMCTotalInformado)
            ds.FieldByName("PMVALORTOTAL")
                .SetAsFloat(Trunc2Casas(ds.FieldByName("PMLITROS").AsFloat() * ds.FieldByName("PMVALORUNITARIO").AsFloat()));
        // The kind is written from Tag at every post, whatever the row held before: 2 is a check
        // item, 1 a refuelling and anything else a movement. Tag must therefore match the loaded
        // list when a row is saved.
        ds.FieldByName("PMID").SetAsString(ds.Tag == 2 ? "I" : ds.Tag == 1 ? "A" : "M");
        // With this option set to "P" the contract is derived from vehicle and date and replaces
        // the one already in the entry, including the one set in OnNewRecord. When none matches,
        // the conversion gives 0.
        if (dm_.ParamEmpresa("ATOPCAOCONTRATO") == "P")
            ds.FieldByName("ACCODIGO").SetAsInteger(
                ConsultaOut(pmcSQLContrato, {{"EVCODIGO", veiculo}, {"PMDATA", ds.FieldByName("PMDATA").AsDateTime()}})
                    .toInt());
    };
    NumeraNaGravacaoOut(quPMC, "PMCODIGO", "ACOC81PM");
    quPMC.BeforeDelete = [](db::DataSet& ds) {
        // Has to be read here, while the row still exists; the handler run after the delete uses
        // these two values.
        pmcExcluido = {ds.FieldByName("EVCODIGO").AsInteger(), ds.FieldByName("IVCODIGO").AsInteger()};
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
    };
    quPMC.OnCalcFields = [](db::DataSet& ds) {
        const double saida = ds.FieldByName("PMODOMETRO").AsFloat(), chegada = ds.FieldByName("PMDESTINOODOMETRO").AsFloat();
        const double litros = ds.FieldByName("PMLITROS").AsFloat();
        double km = 0;
        ds.FieldByName("PercorridoKM").SetAsFloat(0);
        ds.FieldByName("MediaDestinoLitros").SetAsFloat(0);
        // Distance counts only when the arrival reading is above the departure one. From 1000 to
        // 1120 with 40 litres gives 120 km and an average of 3; an arrival left at 0 keeps the
        // distance at 0.
        if (chegada > saida) {
            km = chegada - saida;
            ds.FieldByName("PercorridoKM").SetAsFloat(km);
            if (litros > 0 && km > 0)
                ds.FieldByName("PercorridoMedia").SetAsFloat(km / litros);
        }
        ds.FieldByName("PercorridoMin").SetAsString("0");
        const QDateTime entrada = ds.FieldByName("PMHORAENTRADA").AsDateTime(), saidaH = ds.FieldByName("PMHORASAIDA").AsDateTime();
        // Only the times of day are compared, so the return must be later than the departure on
        // the clock. Leaving at 08:15 and returning at 10:40 is 8700 seconds, shown as "02:25".
        if (entrada.isValid() && saidaH.isValid() && entrada.time() > saidaH.time()) {
            const QTime decorrido = QTime(0, 0).addSecs(saidaH.time().secsTo(entrada.time()));
            ds.FieldByName("PercorridoMin").SetAsString(decorrido.toString("hh:mm:ss").left(5));
            // the minute part of the elapsed time, as the protocol has always shown it
            if (litros > 0 && decorrido.minute() != 0)
                ds.FieldByName("PercorridoMedia").SetAsFloat(decorrido.minute() / litros);
        }
        const double destinoLitros = ds.FieldByName("PMDESTINOLITROS").AsFloat();
        // Uses the same distance with the litres taken at the destination: 120 km over 30 litres
        // gives 4. The test on km leaves 0 when no distance was found.
        if (destinoLitros > 0 && km > 0)
            ds.FieldByName("MediaDestinoLitros").SetAsFloat(km / destinoLitros);
    };

    // ---- containers
    quContainer.SetSQLText("select * from ACOC81PMIT");
    DeclaraCamposOut(quContainer, {{"PMITCODIGO", F::ftString, 30, "Código"},
                                   {"PMITTIPO", F::ftString, 1, "Tipo"},
                                   {"PMITTAMANHO", F::ftString, 10, "Tamanho"},
                                   {"PMITDATA", F::ftDateTime, 0, "Data de Fabricação", "dd/mm/yy"}});
    quContainer.AddField("PMITUltimaLocalizacao", F::ftString, 50, db::FieldKind::fkCalculated).DisplayLabel =
        QStringLiteral("Última Localização");
    // The calculated location is left out of the columns to write. A row is identified by code and
    // type together, while the protocol's own container check looks at the code alone.
    LigaGravacaoColunas(quContainer, usContainer, "ACOC81PMIT", {"PMITCODIGO", "PMITTIPO", "PMITTAMANHO", "PMITDATA"},
                        {"PMITCODIGO", "PMITTIPO"});
    DeclararQuery(quContainer, {.aposGravar = [](db::DataSet& ds) {
                                    GravaLogOut("Alterou Container " + ds.FieldByName("PMITCODIGO").AsString(),
                                                "ACOC81PMIT");
                                }});
    MostraTextosOut(quContainer, pmcTextosContainer);
    quContainer.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        ds.FieldByName("PMITTIPO").SetAsString("P");
    };
    quContainer.BeforePost = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREPOST");
        // numbered over the codes that are numbers: a text maximum puts "9" above "10"
        db::Field& codigo = ds.FieldByName("PMITCODIGO");
        // A code typed by the user is kept. With "9", "10" and "C4" on file, a blank one becomes
        // "11"; with no numeric code on file the maximum is null, converts to 0 and the first
        // number is 1.
        if (codigo.AsString().trimmed().isEmpty())
            codigo.SetAsString(QString::number(qint64(ConsultaOut(pmcSQLProximoContainer).toDouble()) + 1));
    };
    quContainer.OnCalcFields = [this](db::DataSet& ds) {
        // Borrows the shared auxiliary query, so it is closed before its text is replaced and
        // again once the name has been read. The lookup runs for each row whose fields are
        // calculated.
        db::Query& q = dm_.quLacoAux;
        q.Close();
        q.SetSQLText(pmcSQLLocal);
        const QString codigo = ds.FieldByName("PMITCODIGO").AsString();
        q.ParamByName("PMITCODIGO").SetAsString(codigo);
        q.Open();
        QString local;
        // If the latest entry placed this container, it is at that entry's supplier. If the entry
        // took it away, it is at the destination, whose name comes from the client or supplier
        // join according to PMDESTINOTIPO. When both columns carry the code, the removal decides.
        // A container with no entries gets an empty location.
        if (q.IsEmpty() || q.FieldByName("PMCONTAINERRETIRA").AsString() != codigo)
            local = q.IsEmpty() ? QString() : q.FieldByName("FORNECEDOR").AsString();
        else if (q.FieldByName("PMDESTINOTIPO").AsString() == "C")
            local = q.FieldByName("DESTINOCLIENTE").AsString();
        else if (q.FieldByName("PMDESTINOTIPO").AsString() == "F")
            local = q.FieldByName("DESTINOFORNECEDOR").AsString();
        q.Close();
        ds.FieldByName("PMITUltimaLocalizacao").SetAsString(local);
    };

}

// Rebuilds the select and reopens the protocol for one kind of entry. Codes of 0 or less add no
// filter, and those given are combined: contract 12 with vehicle 7 lists the entries that have
// both.
void TdmOut::CarregaPMC(int pmc, int contrato, int veiculo, const QString& tipo, const QString& ordem,
                        const QString& condicao)
{
    TraceScope t("[TdmOut.CarregaPMC]");
    if (pmc <= 0 && contrato <= 0 && veiculo <= 0)
        MostraAviso(QStringLiteral("Código inválido"));
    QString sql = QString(pmcSQL) + "\nwhere pm.PMCODIGO is not null";
    if (pmc > 0)
        sql += "\n and pm.PMCODIGO = " + QString::number(pmc);
    if (contrato > 0)
        sql += "\n and pm.ACCODIGO = " + QString::number(contrato);
    if (veiculo > 0)
        sql += "\n and pm.EVCODIGO = " + QString::number(veiculo);
    // Entries without a PMID belong to the movements, so they need the explicit null test;
    // comparing with 'M' alone would drop them.
    sql += tipo == "M" ? QString("\n and (pm.pmID = 'M' or pm.pmID is null)") : "\n and pm.pmID = " + StrToSQL(tipo);
    // The condition is attached as it comes, so it must start with its own "and" or "or".
    if (!condicao.isEmpty())
        sql += " " + condicao;
    // The ordering is passed as bare column names, without "Order By"; a blank one falls back to
    // the departure date.
    sql += "\n" + (ordem.trimmed().isEmpty() ? QString("Order By pm.PMData") : "Order By " + ordem);
    // Close must come before Tag is set, because AfterClose puts Tag back to 0. Set the other way
    // round, new refuellings and check items would be saved as movements.
    quPMC.Close();
    quPMC.SetSQLText(sql);
    quPMC.Tag = tipo == "I" ? 2 : tipo == "A" ? 1 : 0;
    Log("[TdmOut.CarregaPMC]", sql);
    if (bDetectarErroSQL)
        MostraAviso("[CarregaPMC] Abriu seleção de Dados.\rSql da Seleção:\r" + sql);
    quPMC.Open();
}

// Starts an entry from a purchase order and leaves it in insert state, unposted, so the user can
// complete it. The BeforePost checks run when it is saved.
void TdmOut::InserirPMCOrdemCompra(const QString& fornecedor, int pedido, double peso)
{
    TraceScope t("[TdmOut.InserirPMCOrdemCompra]");
    // An open list is reused with its current Tag, which decides the kind of the new entry. If it
    // was closed, Tag is 0 and the entry becomes a movement.
    if (!quPMC.Active())
        quPMC.Open();
    quPMC.Append();
    // These values come after Append because OnNewRecord runs inside it; the order number given
    // here replaces the one it may have taken from the purchase dataset. Setting the supplier also
    // fills in its name.
    quPMC.FieldByName("OCCODIGO").SetAsInteger(pedido);
    quPMC.FieldByName("FOCODIGO").SetAsString(fornecedor);
    quPMC.FieldByName("PMPESO").SetAsFloat(peso);
}
