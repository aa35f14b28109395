// Tyres and what they need: dimensions, brands (also vehicle makers), models and their items, wheel positions,
// tyre moves between vehicles and positions, and tyre repairs.
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include <QDate>
#include <QDateTime>

namespace {

using F = db::FieldType;

// Ends on the last join with no where or order by, since CarregaVeicPneu appends its own "where
// pn.epcodigo = ..." to it. The left joins keep a tyre in the result when its model, dimension,
// brand or supplier code finds no match; the joined name is then null. Those four joined names are
// read only: they lie past the written count of the tyre register.
const char* const pneuSQLPneu =
    "select pn.*, en.ENDESCRICAO, ei.EIDESCRICAO, er.ERDESCRICAO, fo.FNOME\nfrom AUGC22EP pn\n"
    "left join AUGC23EN en on en.ENCODIGO = pn.ENCODIGO\nleft join AUGC25EI ei on ei.EICODIGO = pn.EICODIGO\n"
    "left join AUGC24ER er on er.ERCODIGO = pn.ERCODIGO\nleft join AUGC0501 fo on fo.FCOD = pn.FCOD";
// The joins to pn and ev add no column to the select list; only ESDESCRICAO comes from a joined
// table. A vehicle is matched on both EVCODIGO and EVID. The text has to end without a where,
// because CarregaVeicPneuTroca adds one when it is asked for a single move.
const char* const pneuSQLMov =
    "select el.ELCODIGO, el.EPCODIGO, el.ESCODIGO, el.EVCODIGO, el.EVID, es.ESDESCRICAO\nfrom AUGC21EL el\n"
    "left join AUGC26ES es on es.ESCODIGO = el.ESCODIGO\nleft join AUGC22EP pn on pn.EPCODIGO = el.EPCODIGO\n"
    "left join AUGC20EV ev on ev.EVCODIGO = el.EVCODIGO and ev.EVID = el.EVID";
// FNOME here is the driver's name, found by using FOMOTORISTA as the key into AUGC0501, the same
// table that gives the tyre register its supplier name.
const char* const pneuSQLConserto =
    "select ec.*, fo.FNOME, ev.EVPLACA\nfrom AUGC27EC ec\nleft join AUGC0501 fo on fo.FCOD = ec.FOMOTORISTA\n"
    "left join AUGC20EV ev on ev.EVCODIGO = ec.EVCODIGO";

// Column, stored code and shown text. The codes are compared as text and must stay one character
// long, since ECPNEUVIDA is declared as a fixed char of 1. A row storing "0" reads "Novo" and one
// storing "3" reads "3º Recape".
const std::vector<TextoColunaOut> pneuTextos = {
    {"ECPNEUVIDA", "0", "Novo"},      {"ECPNEUVIDA", "1", "1º Recape"}, {"ECPNEUVIDA", "2", "2º Recape"},
    {"ECPNEUVIDA", "3", "3º Recape"}, {"ECPNEUVIDA", "4", "4º Recape"}, {"ECPNEUVIDA", "5", "5º Recape"},
    {"ECPNEUVIDA", "6", "6º Recape"}, {"ECPNEUVIDA", "7", "7º Recape"}, {"ECPNEUVIDA", "8", "8º Recape"},
};
const std::vector<TextoColunaOut> pneuTextosOrigem = {
    {"ENORIGEM", "N", "Nacional"},
    {"ENORIGEM", "I", "Importado"},
};

// One register: its dataset, table, statement, columns (the written ones first), key and the formats it opens with.
struct PneuCadastro {
    // References to datasets and update objects that belong to the data module; the struct owns
    // neither and only lives while LigaPneu runs.
    QueryOut& q;
    db::UpdateSQL& us;
    const char* tabela;
    const char* sql;
    std::vector<CampoOut> campos;
    // How many of the leading columns go into the insert and update statements. A repair declares
    // 10 columns and writes 8, so FNOME and EVPLACA, which come from joins, are shown but never
    // sent to AUGC27EC. A new stored column has to go before the joined ones, and this count has
    // to rise with it.
    int gravados;
    const char* chave;
    bool mascaras;   // the data module's display formats after opening
    bool ganchoAposGravar;   // the hook hears "AFTERPOST" (the others have always said "AFTERDELETE")
};

} // namespace

// Wires the eight tyre datasets from one table, then adds what single registers need on top. The
// second part must follow the loop: it looks up fields that the loop declares and wraps
// OnNewRecord handlers that the loop assigns.
void TdmOut::LigaPneu()
{
    ConectaOut({&quVeicPneu, &quVeicMovPn, &quVeicDim, &quVeicMar, &quVeicMod, &quVeicModIt, &quVeicPos, &quVeicConserto});
    const PneuCadastro cadastros[] = {
        {quVeicPneu, usVeicPneu, "AUGC22EP", pneuSQLPneu,
         {{"EPCODIGO", F::ftInteger, 0, "Código"}, {"EPSERIE", F::ftString, 25, "Série"},
          {"EPKMACUMULADO", F::ftInteger, 0, "Km Acumulado"}, {"FCOD", F::ftString, 5, "Fornecedor"},
          {"EPDATA", F::ftDateTime, 0, "Data", "dd/mm/yy"}, {"EICODIGO", F::ftInteger, 0, "Dimensão"},
          {"ERCODIGO", F::ftInteger, 0, "Marca"}, {"ENCODIGO", F::ftInteger, 0, "Modelo"},
          {"ENDESCRICAO", F::ftString, 100, "Descrição Modelo"}, {"EIDESCRICAO", F::ftString, 100, "Descrição Dimensão"},
          {"ERDESCRICAO", F::ftString, 100, "Descrição Marca"}, {"FNOME", F::ftString, 60, "Nome Fornecedor"}},
         8, "EPCODIGO", true, false},
        {quVeicMovPn, usVeicMovPn, "AUGC21EL", pneuSQLMov,
         {{"ELCODIGO", F::ftInteger, 0, "Código"}, {"EPCODIGO", F::ftInteger, 0, "Pneu"},
          {"ESCODIGO", F::ftInteger, 0, "Posição"}, {"EVCODIGO", F::ftInteger, 0, "Veículo"},
          {"EVID", F::ftString, 1, "Identificador"}, {"ESDESCRICAO", F::ftString, 100, "Descrição Posição"}},
         5, "ELCODIGO", true, false},
        {quVeicDim, usVeicDim, "AUGC25EI", "select * from AUGC25EI",
         {{"EICODIGO", F::ftInteger, 0, "Código"}, {"EIDESCRICAO", F::ftString, 100, "Descrição"},
          {"EILARGURA", F::ftFloat, 0, "Largura"}, {"EICOMPRIMENTO", F::ftFloat, 0, "Comprimento"}},
         4, "EICODIGO", false, false},
        {quVeicMar, usVeicMar, "AUGC24ER", "select * from AUGC24ER order by ERDESCRICAO",
         {{"ERCODIGO", F::ftInteger, 0, "Código"}, {"ERDESCRICAO", F::ftString, 100, "Descrição"}},
         2, "ERCODIGO", false, false},
        {quVeicMod, usVeicMod, "AUGC23EN", "select * from AUGC23EN order by ENDESCRICAO",
         {{"ENCODIGO", F::ftInteger, 0, "Código"}, {"ENDESCRICAO", F::ftString, 100, "Descrição"},
          {"ENOBSERVACAO", F::ftMemo, 0, "Observação"}, {"ENDATAINICIO", F::ftDateTime, 0, "Data Início", "dd/mm/yy"},
          {"ENDATAFIM", F::ftDateTime, 0, "Data Fim", "dd/mm/yy"}, {"ERCODIGO", F::ftInteger, 0, "Código Marca"},
          {"ENORIGEM", F::ftString, 1, "Origem (N/I)"}, {"ENCLASSIFICACAO", F::ftString, 20, "Classificação"},
          {"FOCODIGO", F::ftString, 5, "Fornecedor"}, {"UGCU", F::ftInteger, 0, "UGCU"},
          {"UGMODIFICADO", F::ftDateTime, 0, "Modificado"}, {"UGORIGINADO", F::ftString, 2, "Originado"}},
         12, "ENCODIGO", false, false},
        {quVeicModIt, usVeicModIt, "AUGC23ENIT", "select * from AUGC23ENIT order by ENITDESCRICAO",
         {{"ENITCODIGO", F::ftInteger, 0, "Código"}, {"ENCODIGO", F::ftInteger, 0, "Modelo"},
          {"ENITDESCRICAO", F::ftString, 100, "Descrição"}},
         3, "ENITCODIGO", false, true},
        {quVeicPos, usVeicPos, "AUGC26ES", "select * from AUGC26ES",
         {{"ESCODIGO", F::ftInteger, 0, "Código"}, {"ESDESCRICAO", F::ftString, 100, "Descrição"},
          {"ESNOMENCLATURA", F::ftString, 45, "Nomenclatura"}},
         3, "ESCODIGO", false, false},
        {quVeicConserto, usVeicConserto, "AUGC27EC", pneuSQLConserto,
         {{"ECCODIGO", F::ftInteger, 0, "Código"}, {"EPCODIGO", F::ftInteger, 0, "Pneu"},
          {"ECDATA", F::ftDateTime, 0, "Data", "dd/mm/yy"}, {"EVCODIGO", F::ftInteger, 0, "Veículo"},
          {"ECNOTA", F::ftInteger, 0, "Nota"}, {"ECVALOR", F::ftFloat, 0, "Valor"},
          {"ECPNEUVIDA", F::ftFixedChar, 1, "Vida do Pneu"}, {"FOMOTORISTA", F::ftString, 40, "Motorista"},
          {"FNOME", F::ftString, 60, "Nome Motorista"}, {"EVPLACA", F::ftString, 10, "Placa"}},
         8, "ECCODIGO", true, false},
    };
    for (const PneuCadastro& c : cadastros) {
        c.q.SetSQLText(c.sql);
        // The slice relies on the names coming back in declaration order. For tyres mid(0, 8)
        // keeps EPCODIGO to ENCODIGO and drops the four descriptions.
        const QStringList colunas = DeclaraCamposOut(c.q, c.campos).mid(0, c.gravados);
        LigaGravacaoColunas(c.q, c.us, c.tabela, colunas, {c.chave});
        DeclararQuery(c.q);
        // Copied into strings of their own because the handlers below keep them after this
        // function, and the local array with it, has ended.
        const QString chave = c.chave, tabela = c.tabela;
        // The key is set last, after the event hook and ZerarFloatField, so neither of them can
        // overwrite the number just proposed.
        c.q.OnNewRecord = [chave, tabela](db::DataSet& ds) {
            DrvDevVerificarEvento(ds, "ONNEWRECORD");
            TdmGlobal::ZerarFloatField(ds);
            ds.FieldByName(chave).SetAsInteger(ProximoCodigoOut(chave, tabela));
        };
        c.q.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
        // a tyre move's key was filled by nothing: every register draws its own when the row is written
        NumeraNaGravacaoOut(c.q, chave, tabela);
        // The event name is picked once, at wiring time; quVeicModIt is the one register that
        // passes "AFTERPOST". ConfirmaRetendo runs before the hook, so whatever the hook does
        // comes after that confirmation and is not covered by it.
        c.q.AfterPost = [evento = c.ganchoAposGravar ? "AFTERPOST" : "AFTERDELETE"](db::DataSet& ds) {
            dmGlobal->ConfirmaRetendo();
            DrvDevVerificarEvento(ds, evento);
        };
        // True for tyres, moves and repairs.
        if (c.mascaras)
            MascarasAposAbrirOut(c.q);
    }
    MostraTextosOut(quVeicConserto, pneuTextos);
    MostraTextosOut(quVeicMod, pneuTextosOrigem);
    // Text typed into these four date fields goes through ValidaData instead of being assigned
    // directly.
    for (auto [q, campo] : {std::pair{&quVeicPneu, "EPDATA"}, std::pair{&quVeicMod, "ENDATAINICIO"},
                            std::pair{&quVeicMod, "ENDATAFIM"}, std::pair{&quVeicConserto, "ECDATA"}})
        q->FieldByName(campo).OnSetText = [this](db::Field& f, const QString& t) { ValidaData(f, t); };
    // Keeps the handler the loop assigned, as the assignment below replaces it entirely. Without
    // the call to novoModelo a new model would get no proposed key.
    auto novoModelo = quVeicMod.OnNewRecord;
    quVeicMod.OnNewRecord = [novoModelo](db::DataSet& ds) {
        novoModelo(ds);
        // A new model is valid from 1 January of this year to 1 January of the next: one created
        // in 2030 runs from 01/01/2030 to 01/01/2031. The user can change both dates before
        // saving.
        const int ano = QDate::currentDate().year();
        ds.FieldByName("ENDATAINICIO").SetAsDateTime(QDateTime(QDate(ano, 1, 1), QTime(0, 0)));
        ds.FieldByName("ENDATAFIM").SetAsDateTime(QDateTime(QDate(ano + 1, 1, 1), QTime(0, 0)));
        ds.FieldByName("ENORIGEM").SetAsString("N");
    };
    auto novoItem = quVeicModIt.OnNewRecord;
    quVeicModIt.OnNewRecord = [this, novoItem](db::DataSet& ds) {
        novoItem(ds);
        // A new item belongs to the model the user stands on. With the model list closed or empty
        // there is no current row to read, so ENCODIGO keeps what the earlier handler left in it.
        if (quVeicMod.Active() && !quVeicMod.IsEmpty())
            ds.FieldByName("ENCODIGO").SetAsInteger(quVeicMod.FieldByName("ENCODIGO").AsInteger());
    };
    // Clearing the repair date puts today back, at midnight. If the assignment raises this event
    // again, the field is no longer null and the second call does nothing.
    quVeicConserto.FieldByName("ECDATA").OnChange = [](db::Field& f) {
        if (f.IsNull())
            f.SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    };
}

// Always filters by code: unlike the move, dimension and position loaders it has no value that
// means "all", so a negative code simply looks for that code.
void TdmOut::CarregaVeicPneu(int pneu)
{
    TraceScope t("[TdmOut.CarregaVeicPneu]");
    ReabreOut(quVeicPneu, QString(pneuSQLPneu) + "\nwhere pn.epcodigo = " + QString::number(pneu), "[TdmOut.CarregaVeicPneu]");
}

void TdmOut::CarregaVeicConserto(int conserto)
{
    TraceScope t("[TdmOut.CarregaVeicConserto]");
    ReabreOut(quVeicConserto, QString(pneuSQLConserto) + "\nwhere ec.eccodigo = " + QString::number(conserto));
}

// A negative code loads every move, while zero still filters. With 12 the text ends in "where
// el.elcodigo = 12"; with -1 nothing is appended.
void TdmOut::CarregaVeicPneuTroca(int troca)
{
    TraceScope t("[TdmOut.CarregaVeicPneuTroca]");
    ReabreOut(quVeicMovPn, QString(pneuSQLMov) + (troca >= 0 ? "\nwhere el.elcodigo = " + QString::number(troca) : QString()),
              "[TdmOut.CarregaVeicPneuTroca]");
}

// Same convention as the moves: negative lists all dimensions, zero or more selects one. No order
// is given, so the row order is the database's own.
void TdmOut::CarregaVeicDimensao(int dimensao)
{
    TraceScope t("[TdmOut.CarregaVeicDimensao]");
    ReabreOut(quVeicDim,
              "select * from AUGC25EI" + (dimensao >= 0 ? "\nwhere eicodigo = " + QString::number(dimensao) : QString()),
              "[TdmOut.CarregaVeicDimensao]");
}

void TdmOut::CarregaVeicPosicao(int posicao)
{
    TraceScope t("[TdmOut.CarregaVeicPosicao]");
    ReabreOut(quVeicPos,
              "select * from AUGC26ES" + (posicao >= 0 ? "\nwhere escodigo = " + QString::number(posicao) : QString()),
              "[TdmOut.CarregaVeicPosicao]");
}

// Here zero also means "all", as the test is marca > 0. The where must be inserted ahead of the
// order by, which is why the statement is put together in three pieces.
void TdmOut::CarregaVeicMarca(int marca)
{
    TraceScope t("[TdmOut.CarregaVeicMarca]");
    ReabreOut(quVeicMar,
              "select * from AUGC24ER" + (marca > 0 ? "\nwhere ercodigo = " + QString::number(marca) : QString()) +
                  "\norder by ERDESCRICAO",
              "[TdmOut.CarregaVeicMarca]");
}

// The two filters are independent and joined with "and" when both are given. Model 7 with a
// supplier gives "where encodigo = 7 and foCodigo = ..."; model 0 with a blank supplier drops the
// where and lists all models by description. A supplier made only of spaces counts as blank, but
// any other value is passed on untrimmed.
void TdmOut::CarregaVeicModelo(int modelo, const QString& fornecedor)
{
    TraceScope t("[TdmOut.CarregaVeicModelo]");
    QStringList condicoes;
    if (modelo > 0)
        condicoes << "encodigo = " + QString::number(modelo);
    if (!fornecedor.trimmed().isEmpty())
        condicoes << "foCodigo = " + StrToSQL(fornecedor);
    ReabreOut(quVeicMod,
              "select * from AUGC23EN" + (condicoes.isEmpty() ? QString() : "\nwhere " + condicoes.join(" and ")) +
                  "\norder by ENDESCRICAO",
              "[TdmOut.CarregaVeicModelo]");
}

namespace {

// The product windows load the model list through Mor3Out70.
const bool pneuEntradas = [] {
    // An argument left out by the caller reads as an empty QVariant, hence as 0 or "", which the
    // loader takes as no filter. dmOut is tested at call time because this registration runs
    // during static initialisation.
    AcrescentarEntradaOut({"CarregaVeicModelo", {"modelo:inteiro", "fornecedor:texto"}, [](QVariantList& a) {
                               if (dmOut)
                                   dmOut->CarregaVeicModelo(a.value(0).toInt(), a.value(1).toString());
                               return QVariant();
                           }});
    // The value has no use of its own; the constant exists so that its initialiser performs the
    // registration at program start.
    return true;
}();

} // namespace
