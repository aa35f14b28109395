// Vehicles and equipment: the register rows, the links between a vehicle and its equipment, the check items
// with their next check, the product groups of a vehicle, and the fuel consumption of its latest refuelling.
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uDrvDev.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "platform/db/FieldFormat.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace {

using F = db::FieldType;

// Each row gives the column, type, size and label, then an optional display format and an optional
// edit mask; EVPLACA passes nullptr for the format to reach the mask. LigaVeiculo also uses the
// names declared here as the list of columns it writes, so a row added here must be a real column
// of AUGC20EV.
const std::vector<CampoOut> veicCamposVeiculo = {
    {"EVCODIGO", F::ftSmallint, 0, "Código"},
    {"EVID", F::ftFixedChar, 1, "Identificador"},
    {"EVTIPO", F::ftString, 50, "Tipo"},
    {"EVMODELO", F::ftString, 50, "Modelo"},
    {"EVMARCA", F::ftString, 50, "Marca"},
    {"EVSEGURADOR", F::ftString, 50, "Seguradora"},
    {"EVCOR", F::ftString, 20, "Cor"},
    {"EVCORRETOR", F::ftString, 50, "Corretor"},
    {"EVPLACA", F::ftString, 10, "Placa", nullptr, "AAA\\-9999;1;_"},
    {"EVCHASSI", F::ftString, 40, "Chassi"},
    {"EVCOMBUSTIVEL", F::ftString, 1, "Combustível"},
    {"EVOBSERVACAO", F::ftMemo, 0, "Observação"},
    {"EVVALORCOMPRA", F::ftFloat, 0, "Valor Compra", "R$ ##,#0.00"},
    {"EVANO", F::ftString, 4, "Ano"},
    {"EVDATACOMPRA", F::ftDateTime, 0, "Data Compra", "dd/mm/yy"},
    {"EVDATAIPVA", F::ftDateTime, 0, "Venc. IPVA", "dd/mm/yy"},
    {"EVDATASEGURO", F::ftDateTime, 0, "Data Seguro", "dd/mm/yy"},
    {"EVCODIGOVINCULADO", F::ftSmallint, 0, "Cod. Vínculo"},
    {"FOMOTORISTA", F::ftString, 5, "Motorista"},
    {"CCCODIGO", F::ftInteger, 0, "Centro de Custo"},
    {"EVSTATUS", F::ftString, 1, "Status"},
    {"EVSUBLOCADO", F::ftString, 1, "Sublocado"},
    {"EVLOCAL", F::ftString, 2, "Código da Filial"},
    {"EVCONTROLE", F::ftString, 1, "Controle"},
    {"EVPROCEDENCIA", F::ftString, 1, "Procedência"},
    {"EVKMTOTALDEPRECIADO", F::ftFloat, 0, "Km Total Depreciado", "###,###,##0.00"},
    {"PRCODIGO", F::ftString, 11, "Produto"},
    {"CLCODIGO", F::ftString, 5, "Cliente"},
    {"EVCOMPRIMENTO", F::ftFloat, 0, "Comprimento", "###,###,##0.000"},
    {"EVNSNUMERO", F::ftString, 50, "Número de Série"},
    {"EVMULTA", F::ftMemo, 0, "Multas"},
    {"EVOBSEXTENSA", F::ftMemo, 0, "Observação Geral"},
    {"EGCODIGO", F::ftInteger, 0, "EGCODIGO"},
    {"EICODIGO", F::ftInteger, 0, "EICODIGO"},
    {"EVODOMETRO", F::ftInteger, 0, "Odômetro"},
    {"EVODOMETROTROCA", F::ftInteger, 0, "Odômetro Troca"},
};

// The texts the register's codes show (EVSTATUS and EVSUBLOCADO go through their domains).
const std::vector<TextoColunaOut> veicTextos = {
    {"EVID", "E", "Equipamento"},           {"EVID", "V", "Veículo"},
    {"EVCOMBUSTIVEL", "A", "A - Alcóol"},   {"EVCOMBUSTIVEL", "D", "D - Diesel"},
    {"EVCOMBUSTIVEL", "G", "G - gasolina"}, {"EVCOMBUSTIVEL", "N", "N - Gás Natural"},
    {"EVCOMBUSTIVEL", "B", "B - Bi-Combustível"},
    {"EVCONTROLE", "H", "Hora"},            {"EVCONTROLE", nullptr, "Kilômetro"},
    {"EVPROCEDENCIA", "N", "Nacional"},     {"EVPROCEDENCIA", "I", "Importado"},
};
// Shared by the vehicle's check items and by the register of check items. The codes must stay the
// same as those tested in quVeiculoIt.OnCalcFields, "K" for distance and "P" for days.
const std::vector<TextoColunaOut> veicTextosItem = {
    {"IVFREQTIPO", "K", "Kilômetro"},
    {"IVFREQTIPO", "P", "Período"},
};

// Has no where clause, so CarregaVeiculo can append its own using the alias Veic.
const char* const veicSQLVeiculo = "select Veic.* from AUGC20EV Veic";
// The vehicle table is joined twice, once for each side of the link. The left joins keep a link
// row in the result even when one of its two codes finds no vehicle row. Callers append their
// where clause on the alias it.
const char* const veicSQLEq =
    "select it.EVCODIGO, it.EVCODIGOVINCULADO, it.EVITSEQUENCIA, v.EVMODELO as EVMODELOVEICULO,\n"
    "e.EVMODELO as EVMODELOEQUIPAMENTO\n"
    "from AUGC20EVIT it\nleft join AUGC20EV v on v.EVCODIGO = it.EVCODIGO\n"
    "left join AUGC20EV e on e.EVCODIGO = it.EVCODIGOVINCULADO";
// The description and the frequency come from the item's register through the join; the link row
// itself holds only the last kilometres and the last date.
const char* const veicSQLIt = "select it.EVCODIGO, it.IVCODIGO, it.EVIVULTIMAKM, it.EVIVULTIMADATA, iv.IVDESCRICAO,\n"
                              "  iv.IVFREQ, iv.IVFREQTIPO\nfrom AUGC20EVIV it\nleft join AUGC20IV iv on iv.IVCODIGO = it.IVCODIGO";
// Already ends in an order by, so nothing can be appended as a filter, unlike the other base
// selects here.
const char* const veicSQLVerifica = "select * from AUGC20IV order by IVCODIGO";
// Left without where and order by because CarregaVeicGrupo appends both and the RefreshSQL appends
// a where of its own.
const char* const veicSQLGru = "select gr.EVGRSEQUENCIA, gr.EVCODIGO, gr.GRCODIGO, g.DESCRICAO\nfrom AUGC20EVGR gr\n"
                               "left join ACEC1201 g on g.CODIGO = gr.GRCODIGO";
// "first 1" gives the latest refuelling only when the caller appends an order by on DATA_MVTO
// descending. The text ends inside its where clause, so date limits can be added with a plain
// "and".
const char* const veicSQLConsumo =
    "select first 1 m.XMTRAKMINICIAL, m.XMTRAKMFINAL, m.XMTRALITROS from ACXM9201 m\n"
    "join ACXC9001 c on m.CODIGO_BANCO = c.Conta\nwhere m.EVCODIGO = :EVCODIGO and c.CONTA_DE_DESPESA = 'C'";

const char* const veicSQLItem = "select IVDESCRICAO, IVFREQ, IVFREQTIPO from AUGC20IV where IVCODIGO = :IVCODIGO";

// The consumption select is listed here with both date limits, while RetornaMediaConsumoVeiculo
// puts its text together piece by piece and may leave either limit out. The second text is
// repeated in quVeiculo.OnCalcFields, so a change to one has to be made in the other.
const RegistroInstrucoes veicInstrucoes{"TdmOut.Veiculo", [] {
    return QStringList{QString(veicSQLConsumo) + "\n and m.DATA_MVTO >= :INICIO and m.DATA_MVTO <= :FIM "
                                                 "order by m.DATA_MVTO desc",
                       "select max(PMDESTINOODOMETRO) from ACOC81PM where EVCODIGO = :EVCODIGO", veicSQLItem};
}};

// Returns 0 when the register is closed or empty; the check items' OnNewRecord relies on this by
// testing for a code below 1.
int VeicCodigoAtual()
{
    db::DataSet& v = dmOut->quVeiculo;
    return v.Active() && !v.IsEmpty() ? v.FieldByName("EVCODIGO").AsInteger() : 0;
}

// The link and group rows refresh before the commit; the check items after it.
db::DataSet::Event VeicAposGravar(bool atualizaAntes)
{
    // The flag is captured by value because the handler is kept in the data set long after this
    // function has returned.
    return [atualizaAntes](db::DataSet& ds) {
        if (atualizaAntes)
            ds.Refresh();
        dmGlobal->ConfirmaRetendo();
        if (!atualizaAntes)
            ds.Refresh();
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
}

void AbreItemVerificacao()
{
    // This is the same query object that InserirTodosItensVerificacao walks through, so each user
    // closes it and sets the full select again before opening.
    db::Query& q = dmOut->quVerificaIt;
    q.Close();
    q.SetSQLText(veicSQLVerifica);
    q.Open();
    TfmPesquisa* f = NovaJanelaGrade({tpdComposicaoGenerica, "Cadastro de Itens de Verificação", 500, janPopupGeral,
                                      {{"IVCODIGO", "Código", 50, colSomenteLeitura},
                                       {"IVDESCRICAO", "Descrição", 200},
                                       {"IVFREQTIPO", "Tipo", 80, 0, {"Periodo", "Kilômetro"}},
                                       {"IVFREQ", "Frequência", 70},
                                       {"PRCODIGO", "Produto", 90, colBotao}}},
                                     &q);
    LiberaJanelaGrade libera{f, &q};
    f->SetStayOnTop(false);
    // Has to be set before ShowModal, which does not return until the window is closed.
    f->tpdTipoCorrente = tpdItemVerificacaoCad;
    f->ShowModal();
}

// The constant exists only for its initialiser, which runs during static initialisation and ties
// the name "fmItemVerificacao" to the opener, with no call needed from LigaVeiculo.
const bool veicJanelaRegistrada = [] {
    RegistrarRotinaJanelaOut("fmItemVerificacao", AbreItemVerificacao);
    return true;
}();

} // namespace

// Sets up six data sets, following one order for those that are edited: select text, declared
// fields, write binding, DeclararQuery, then the handlers. Field handlers come after the
// declaration because FieldByName needs the field to exist. Many handlers capture this, so the
// data sets must not fire events after the TdmOut object is gone.
void TdmOut::LigaVeiculo()
{
    ConectaOut({&quVeiculo, &quVeiculoEq, &quVeiculoIt, &quVerificaIt, &quVeicGru, &quVeicItem});

    // ---- the register
    quVeiculo.SetSQLText(veicSQLVeiculo);
    // The returned names become the column list for writing. The calculated evUltimoPMCKM is added
    // afterwards and so stays out of that list, as it has no column in the table.
    QStringList colunas = DeclaraCamposOut(quVeiculo, veicCamposVeiculo);
    for (const char* c : {"EVCODIGO", "EVID", "EVMODELO"})
        quVeiculo.FieldByName(c).Required = true;
    quVeiculo.AddField("evUltimoPMCKM", F::ftFloat, 0, db::FieldKind::fkCalculated).DisplayLabel =
        QStringLiteral("Última Km do PMC");
    LigaGravacaoColunas(quVeiculo, usVeiculo, "AUGC20EV", colunas, {"EVCODIGO", "EVID"});
    DeclararQuery(quVeiculo, {.porNome = true, .aposGravar = [](db::DataSet& ds) {
                                  GravaLogOut("Novo Cadastro : " + ds.FieldByName("EVMODELO").AsString(), "AUGC20EV");
                              }});
    MostraTextosOut(quVeiculo, veicTextos);
    // EVSTATUS keeps its code in the row and only the displayed text is looked up; a null shows as
    // empty text without a lookup.
    quVeiculo.FieldByName("EVSTATUS").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.IsNull() ? QString() : RetornaSituacaoEquivalente(f.AsString(), "STATUSVEICULO");
    };
    quVeiculo.FieldByName("EVSUBLOCADO").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.IsNull() ? QString() : RetornaSituacaoEquivalente(f.AsString(), "SIMNAO");
    };
    // Upper-casing on entry gives plates a single form, so "abc-1234" typed here is counted in
    // BeforePost as "ABC-1234". It covers values entered as text through the field.
    quVeiculo.FieldByName("EVPLACA").OnSetText = [](db::Field& f, const QString& texto) {
        f.SetAsString(texto.toUpper());
    };
    quVeiculo.OnNewRecord = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        // Proposes the highest code plus one, so 41 gives 42. Two users with unsaved rows can be
        // shown the same number, which is why the column is also passed to NumeraNaGravacaoOut
        // below.
        ds.FieldByName("EVCODIGO").SetAsInteger(dm_.MaximoDado("EVCODIGO", "AUGC20EV", {}, {}) + 1);
        // A parameter that is not a number converts to 0 and therefore gives "V".
        ds.FieldByName("EVID").SetAsString(dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 39 ? "E" : "V");
        ds.FieldByName("EVKMTOTALDEPRECIADO").SetAsFloat(0);
        ds.FieldByName("EVSTATUS").SetAsString("D");
        ds.FieldByName("EVLOCAL").SetAsString(dm_.ParamEmpresa("CODIGO"));
        ds.FieldByName("EVCOMPRIMENTO").SetAsFloat(0);
    };
    quVeiculo.BeforePost = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREPOST");
        dm_.AvisaCamposObrigatorio(ds, true);
        // The plate rules apply to vehicles only; a row with any other EVID can be saved without a
        // plate. The required-field check above has already run for both kinds.
        if (ds.FieldByName("EVID").AsString() != "V")
            return;
        const QString placa = ds.FieldByName("EVPLACA").AsString().trimmed();
        if (placa.isEmpty())
            MostraErro(QStringLiteral("Informe a placa do veículo"));
        // Counted only for a new row: when an existing row is edited, its own stored plate would
        // be found and the save refused.
        if (ds.State() == db::DataSetState::dsInsert && dm_.ContadorDados("EVPLACA", "AUGC20EV", placa) > 0)
            MostraErro(QStringLiteral("Placa já cadastrada!"));
    };
    NumeraNaGravacaoOut(quVeiculo, "EVCODIGO", "AUGC20EV");
    // Keeps the product groups in step with the current vehicle. An empty register passes 0, which
    // CarregaVeicGrupo treats as no vehicle filter.
    quVeiculo.AfterScroll = [this](db::DataSet& ds) { CarregaVeicGrupo(ds.IsEmpty() ? 0 : ds.FieldByName("EVCODIGO").AsInteger()); };
    // Runs a database query each time a row is calculated, so a long register list costs one query
    // per row or more. A vehicle without rows in ACOC81PM has a null maximum, which becomes 0.
    quVeiculo.OnCalcFields = [](db::DataSet& ds) {
        const int codigo = ds.FieldByName("EVCODIGO").AsInteger();
        ds.FieldByName("evUltimoPMCKM")
            .SetAsFloat(ConsultaOut("select max(PMDESTINOODOMETRO) from ACOC81PM where EVCODIGO = :EVCODIGO",
                                    {{"EVCODIGO", codigo}})
                            .toDouble());
    };

    // ---- vehicle x equipment
    quVeiculoEq.SetSQLText(veicSQLEq);
    // The two model names come from the joins and are left out of the write list below, so they
    // are shown but not saved.
    DeclaraCamposOut(quVeiculoEq, {{"EVCODIGO", F::ftSmallint, 0, "Código Veículo"},
                                   {"EVCODIGOVINCULADO", F::ftSmallint, 0, "Código Equipamento"},
                                   {"EVITSEQUENCIA", F::ftInteger, 0, "Sequência"},
                                   {"EVMODELOVEICULO", F::ftString, 50, "Modelo Veículo"},
                                   {"EVMODELOEQUIPAMENTO", F::ftString, 50, "Modelo Equipamento"}});
    // the link table's key is the vehicle and a sequence, which every new link takes when written
    LigaGravacaoColunas(quVeiculoEq, usVeiculoEq, "AUGC20EVIT", {"EVCODIGO", "EVCODIGOVINCULADO", "EVITSEQUENCIA"},
                        {"EVCODIGO", "EVCODIGOVINCULADO"});
    // Selects the single link by its two codes, with the joins included, so that the refresh in
    // AfterPost also brings back both model names.
    usVeiculoEq.RefreshSQL = {QString(veicSQLEq) +
                              "\nwhere it.EVCODIGO = :EVCODIGO and it.EVCODIGOVINCULADO = :EVCODIGOVINCULADO"};
    DeclararQuery(quVeiculoEq);
    quVeiculoEq.AfterPost = VeicAposGravar(true);
    NumeraNaGravacaoOut(quVeiculoEq, "EVITSEQUENCIA", "AUGC20EVIT");
    // The vehicle is saved before a link row is started, because the link stores the vehicle's
    // code and OnNewRecord reads it from the register just afterwards. The check items and the
    // product groups do the same.
    quVeiculoEq.BeforeInsert = [this](db::DataSet&) { dm_.SalvarAlteracoes(quVeiculo); };
    // Fills the side of the link that the current register row stands for: a vehicle goes to
    // EVCODIGO, a piece of equipment to EVCODIGOVINCULADO. The user then supplies the other side.
    quVeiculoEq.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        db::DataSet& v = dmOut->quVeiculo;
        if (!v.Active() || v.IsEmpty())
            return;
        const QString id = v.FieldByName("EVID").AsString();
        if (id == "V")
            ds.FieldByName("EVCODIGO").SetAsInteger(v.FieldByName("EVCODIGO").AsInteger());
        else if (id == "E")
            ds.FieldByName("EVCODIGOVINCULADO").SetAsInteger(v.FieldByName("EVCODIGO").AsInteger());
    };
    // Both codes get the same handler with a different target field. The target name is copied
    // into each lambda, since the loop variables are gone when the event fires. Entering 12 in
    // EVCODIGOVINCULADO, for example, puts the model of row 12 in EVMODELOEQUIPAMENTO.
    for (const auto& [codigo, modelo] : {std::pair{"EVCODIGO", "EVMODELOVEICULO"},
                                         std::pair{"EVCODIGOVINCULADO", "EVMODELOEQUIPAMENTO"}})
        quVeiculoEq.FieldByName(codigo).OnChange = [this, modelo = QString(modelo)](db::Field& f) {
            f.Owner().FieldByName(modelo).SetAsString(
                dm_.CarregaDado("EVMODELO", "AUGC20EV", "where EVCODIGO = " + QString::number(f.AsInteger())));
        };

    // ---- check items of a vehicle
    quVeiculoIt.SetSQLText(veicSQLIt);
    DeclaraCamposOut(quVeiculoIt, {{"EVCODIGO", F::ftSmallint, 0, "Código Veículo"},
                                   {"IVCODIGO", F::ftSmallint, 0, "Código Item"},
                                   {"EVIVULTIMAKM", F::ftFloat, 0, "Última Kilometragem Verificada", "###,###,##0.00"},
                                   {"EVIVULTIMADATA", F::ftDateTime, 0, "Última Data Verificado", "dd/mm/yy"},
                                   {"IVDESCRICAO", F::ftString, 50, "Descrição"},
                                   {"IVFREQ", F::ftFloat, 0, "Frequência"},
                                   {"IVFREQTIPO", F::ftString, 1, "Tipo Frequência"}});
    quVeiculoIt.AddField("evivProximaVerificacao", F::ftString, 30, db::FieldKind::fkCalculated).DisplayLabel =
        QStringLiteral("Próxima Verificação");
    // Only the link's own four columns are written; the description and frequency that OnChange
    // fills in belong to AUGC20IV and are there for display and for the calculation.
    LigaGravacaoColunas(quVeiculoIt, usVeiculoIt, "AUGC20EVIV", {"EVCODIGO", "IVCODIGO", "EVIVULTIMAKM", "EVIVULTIMADATA"},
                        {"EVCODIGO", "IVCODIGO"});
    usVeiculoIt.RefreshSQL = {QString(veicSQLIt) + "\nwhere it.EVCODIGO = :EVCODIGO and it.IVCODIGO = :IVCODIGO"};
    DeclararQuery(quVeiculoIt);
    quVeiculoIt.AfterPost = VeicAposGravar(false);
    MostraTextosOut(quVeiculoIt, veicTextosItem);
    quVeiculoIt.BeforeInsert = [this](db::DataSet&) { dm_.SalvarAlteracoes(quVeiculo); };
    quVeiculoIt.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        const int veiculo = VeicCodigoAtual();
        if (veiculo < 1)
            MostraAviso(QStringLiteral("Selecione um veículo válido"), true);
        ds.FieldByName("EVCODIGO").SetAsInteger(veiculo);
        // Zero kilometres and today's date are the starting point for the next check: an item due
        // every 10000 km first shows 10000, and one due every 30 days shows the date 30 days from
        // today.
        ds.FieldByName("EVIVULTIMAKM").SetAsFloat(0);
        ds.FieldByName("EVIVULTIMADATA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    };
    // The text is set once here; the handler below only changes the parameter.
    quVeicItem.SetSQLText(veicSQLItem);
    quVeiculoIt.FieldByName("IVCODIGO").OnChange = [this](db::Field& f) {
        // one statement for every item typed or inserted: "Todos os itens" changes it once per check item
        db::Query& q = quVeicItem;
        q.Close();
        q.ParamByName("IVCODIGO").SetAsInteger(f.AsInteger());
        q.Open();
        db::DataSet& ds = f.Owner();
        // An unknown item code sets all three fields to null, so the description and frequency of
        // the item chosen before do not remain on the row.
        for (const char* c : {"IVDESCRICAO", "IVFREQ", "IVFREQTIPO"})
            ds.FieldByName(c).SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(c).AsVariant());
        q.Close();
    };
    // Type "K" adds the frequency to the last kilometres: 45000 with a frequency of 10000 gives
    // 55000. Type "P" adds it as days to the last date, rounded to a whole number: 10 January plus
    // 30 days gives 9 February. With another type, or with "P" and no date, the handler sets
    // nothing.
    quVeiculoIt.OnCalcFields = [](db::DataSet& ds) {
        const QString tipo = ds.FieldByName("IVFREQTIPO").AsString();
        const double freq = ds.FieldByName("IVFREQ").AsFloat();
        db::Field& prox = ds.FieldByName("evivProximaVerificacao");
        if (tipo == "K")
            prox.SetAsString(db::FormatFloat("###,###,###,###,##0.00", ds.FieldByName("EVIVULTIMAKM").AsFloat() + freq));
        else if (tipo == "P" && !ds.FieldByName("EVIVULTIMADATA").IsNull())
            prox.SetAsString(ds.FieldByName("EVIVULTIMADATA").AsDate().addDays(std::llround(freq)).toString("dd/MM/yy"));
    };

    // ---- the check items' register
    quVerificaIt.SetSQLText(veicSQLVerifica);
    DeclaraCamposOut(quVerificaIt, {{"IVCODIGO", F::ftSmallint, 0, "Código"},
                                    {"IVDESCRICAO", F::ftString, 50, "Descrição"},
                                    {"IVFREQTIPO", F::ftString, 1, "Tipo"},
                                    {"IVFREQ", F::ftFloat, 0, "Frequência"},
                                    {"PRCODIGO", F::ftString, 11, "Produto"}});
    LigaGravacaoColunas(quVerificaIt, usVerificaIt, "AUGC20IV", {"IVCODIGO", "IVDESCRICAO", "IVFREQTIPO", "IVFREQ", "PRCODIGO"},
                        {"IVCODIGO"});
    DeclararQuery(quVerificaIt);
    MostraTextosOut(quVerificaIt, veicTextosItem);
    // the grid's pick list ("Periodo", "Kilômetro") stores the first letter
    quVerificaIt.FieldByName("IVFREQTIPO").OnSetText = [](db::Field& f, const QString& texto) {
        // "Periodo" is stored as "P" and a typed "k" as "K", the exact codes that the display
        // texts and the next-check calculation compare with. Blank text is stored as null rather
        // than as an empty code.
        const QString t = texto.trimmed();
        if (t.isEmpty())
            f.Clear();
        else
            f.SetAsString(t.left(1).toUpper());
    };
    quVerificaIt.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("IVCODIGO").SetAsInteger(ProximoCodigoOut("IVCODIGO", "AUGC20IV"));
    };
    quVerificaIt.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    NumeraNaGravacaoOut(quVerificaIt, "IVCODIGO", "AUGC20IV");

    // ---- the vehicle's product groups
    quVeicGru.SetSQLText(veicSQLGru);
    DeclaraCamposOut(quVeicGru, {{"EVGRSEQUENCIA", F::ftInteger, 0, "Sequência"},
                                 {"EVCODIGO", F::ftInteger, 0, "Código Veículo"},
                                 {"GRCODIGO", F::ftString, 3, "Grupo"},
                                 {"DESCRICAO", F::ftString, 50, "Descrição"}});
    // DESCRICAO belongs to the group table and is not written. The sequence alone identifies a
    // row, which is why the RefreshSQL filters on nothing else.
    LigaGravacaoColunas(quVeicGru, usVeicGru, "AUGC20EVGR", {"EVGRSEQUENCIA", "EVCODIGO", "GRCODIGO"}, {"EVGRSEQUENCIA"});
    usVeicGru.RefreshSQL = {QString(veicSQLGru) + "\nwhere gr.EVGRSEQUENCIA = :EVGRSEQUENCIA"};
    DeclararQuery(quVeicGru);
    quVeicGru.AfterPost = VeicAposGravar(true);
    quVeicGru.BeforeInsert = [this](db::DataSet&) { dm_.SalvarAlteracoes(quVeiculo); };
    quVeicGru.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        ds.FieldByName("EVGRSEQUENCIA").SetAsInteger(ProximoCodigoOut("EVGRSEQUENCIA", "AUGC20EVGR"));
        ds.FieldByName("EVCODIGO").SetAsInteger(VeicCodigoAtual());
    };
    quVeicGru.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    NumeraNaGravacaoOut(quVeicGru, "EVGRSEQUENCIA", "AUGC20EVGR");
    // The group code is text, so it goes through StrToSQL before entering the statement; the
    // vehicle lookups above append integers and need no quoting.
    quVeicGru.FieldByName("GRCODIGO").OnChange = [this](db::Field& f) {
        f.Owner().FieldByName("DESCRICAO").SetAsString(
            dm_.CarregaDado("Descricao", "ACEC1201", "where Codigo = " + StrToSQL(f.AsString())));
    };
}

// Narrows the register to one vehicle, and the data set keeps that text until another is set. A
// code that does not exist gives an empty register.
void TdmOut::CarregaVeiculo(int veiculo)
{
    TraceScope t("[tdmout.CarregaVeiculo]");
    ReabreOut(quVeiculo, QString(veicSQLVeiculo) + "\nwhere Veic.evcodigo = " + QString::number(veiculo),
              "[tdmout.CarregaVeiculo]");
}

// The select is replaced even for a code below 1, but the data set then stays closed.
// InserirTodosItensVerificacao may later open it with whatever text was set last.
void TdmOut::CarregaVeiculoItensVerificacao(int veiculo)
{
    TraceScope t("[TdmOut.CarregaVeiculoItensVerificacao]");
    quVeiculoIt.Close();
    quVeiculoIt.SetSQLText(QString(veicSQLIt) + "\nwhere it.evCodigo = " + QString::number(veiculo));
    if (veiculo >= 1)
        quVeiculoIt.Open();
}

// The vehicle takes precedence: (5, 9) lists the links of vehicle 5 and ignores 9, while (0, 9)
// lists the links of equipment 9. With neither above zero the data set is left closed.
void TdmOut::CarregaVeiculoEquipamento(int veiculo, int equipamento)
{
    TraceScope t("[TdmOut.CarregaVeiculoEquipamento]");
    quVeiculoEq.Close();
    if (veiculo > 0)
        ReabreOut(quVeiculoEq, QString(veicSQLEq) + "\nwhere it.evCodigo = " + QString::number(veiculo));
    else if (equipamento > 0)
        ReabreOut(quVeiculoEq, QString(veicSQLEq) + "\nwhere it.evCodigoVinculado = " + QString::number(equipamento));
}

// A code of zero or less drops the where clause and loads the groups of all vehicles. Runs on each
// scroll of the register through quVeiculo.AfterScroll.
void TdmOut::CarregaVeicGrupo(int veiculo)
{
    TraceScope t("[TdmOut.CarregaVeicGrupo]");
    ReabreOut(quVeicGru,
              QString(veicSQLGru) + (veiculo > 0 ? "\nwhere gr.evcodigo = " + QString::number(veiculo) : QString()) +
                  "\norder by g.DESCRICAO",
              "[TdmOut.CarregaVeicGrupo]");
}

// Adds one row to quVeiculoIt for each item in the register and lets that data set's own handlers
// fill in the defaults and the item data. Those handlers also need a current row in quVeiculo,
// since OnNewRecord checks for one before the argument is applied.
void TdmOut::InserirTodosItensVerificacao(int veiculo)
{
    TraceScope t("[TdmOut.InserirTodosItensVerificacao]");
    // The destructor runs on every way out, including an abort thrown from the loop, so the
    // controls do not stay disabled. It tests ControlsDisabled first because the normal path has
    // already enabled them.
    struct VeicLibera {
        TdmOut& o;
        ~VeicLibera()
        {
            if (o.quVeiculoIt.ControlsDisabled())
                o.quVeiculoIt.EnableControls();
            o.quVerificaIt.Close();
        }
    } libera{*this};
    quVerificaIt.Close();
    quVerificaIt.SetSQLText(veicSQLVerifica);
    // The query is shared with the item window, so any filter is cleared before opening; a
    // remaining one would leave items out of the loop.
    TdmGlobal::LimpaFiltro(quVerificaIt);
    quVerificaIt.Open();
    quVerificaIt.First();
    if (!quVeiculoIt.Active())
        quVeiculoIt.Open();
    // Keeps bound grids from following every appended row.
    quVeiculoIt.DisableControls();
    for (; !quVerificaIt.Eof(); quVerificaIt.Next()) {
        quVeiculoIt.Append();
        // Replaces the code that OnNewRecord took from the register's current row with the vehicle
        // asked for.
        quVeiculoIt.FieldByName("EVCODIGO").SetAsInteger(veiculo);
        // Triggers the OnChange that looks up the item's description and frequency. That lookup
        // uses quVeicItem, so the position of quVerificaIt in this loop is not disturbed.
        quVeiculoIt.FieldByName("IVCODIGO").SetAsInteger(quVerificaIt.FieldByName("IVCODIGO").AsInteger());
        try {
            // AfterPost commits after each row, so items added before an abort remain in the
            // database.
            quVeiculoIt.Post();
        } catch (const db::EAbort&) {
            // An abort ends the whole run, whereas the handler below drops the single row and goes
            // on to the next item.
            throw;
        } catch (const std::exception&) {
            // the vehicle has the item already: its key is taken
            quVeiculoIt.Cancel();
        }
    }
    // Enabled before the message, so the grid already shows the new rows while the message is
    // open.
    quVeiculoIt.EnableControls();
    quVerificaIt.Close();
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

// Returns kilometres per litre for the latest refuelling within the dates, not an average over the
// period. From 1000 to 1400 km on 50 litres gives 8. The result is 0 for an invalid vehicle code,
// when no row is found, or when distance or litres are not positive.
double TdmOut::RetornaMediaConsumoVeiculo(int veiculo, const QDate& inicio, const QDate& fim)
{
    TraceScope t("[TdmOut.RetornaMediaConsumoVeiculo]");
    if (veiculo <= 0)
        return 0;
    // A scratch query shared through dm_, so it is closed before use and again once the values
    // have been read.
    db::Query& q = dm_.quTmp;
    q.Close();
    QString sql = veicSQLConsumo;
    // An invalid date means no limit on that side. The same test is repeated when the parameters
    // are filled, and the two must agree, because a parameter exists only if its condition is in
    // the text.
    if (inicio.isValid())
        sql += "\n and m.DATA_MVTO >= :INICIO";
    if (fim.isValid())
        sql += "\n and m.DATA_MVTO <= :FIM";
    q.SetSQLText(sql + "\norder by m.DATA_MVTO desc");
    q.ParamByName("EVCODIGO").SetAsInteger(veiculo);
    if (inicio.isValid())
        q.ParamByName("INICIO").SetAsDateTime(QDateTime(inicio, QTime(0, 0)));
    if (fim.isValid())
        q.ParamByName("FIM").SetAsDateTime(QDateTime(fim, QTime(23, 59, 59)));
    q.Open();
    double r = 0;
    if (!q.IsEmpty()) {
        const double km = q.FieldByName("XMTRAKMFINAL").AsFloat() - q.FieldByName("XMTRAKMINICIAL").AsFloat();
        const double litros = q.FieldByName("XMTRALITROS").AsFloat();
        // no litres typed: no consumption rather than a division by zero
        if (km > 0 && litros > 0)
            r = km / litros;
    }
    q.Close();
    return r;
}
