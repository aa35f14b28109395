/*
 * Opens modal grid windows for a driver's vehicles, cities by carrier, postal code ranges and
 * fiscal coupon tickets. Each opener passes a constant description and a dataset to
 * MontaJanelaGrade, then runs ShowModal on a window held by a local JanelaDaLista. The vehicle
 * search owns its query and returns a choice; the others work on datasets owned elsewhere. Two of
 * them use a guard that saves the layout and closes the dataset on the way out.
 */
#include "search/uPesquisaTransporte.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uServicosPesquisa.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

namespace {

const TJanelaGrade janelaVeiculos{
    tpdComposicaoGenerica, "Veículos Motorista: ", 0, janSomenteLeitura,
    {{"TACODIGO", "Código", 50, colSomenteLeitura},
     {"TAMARCA", "Marca", 120, colSomenteLeitura},
     {"TAMODELO", "Modelo", 120, colSomenteLeitura},
     {"TAPLACA", "Placa", 80, colSomenteLeitura}},
    {}, "dbgdPesquisa_VeiMotorista"};

const TJanelaGrade janelaCidadeTransportadoras{
    tpdCidadesXTransportadoras, "Cadastro de Cidades X Transportadoras", 640, janPopupGeral,
    {{"FOCODIGO", "Código", 50, colBotao},
     {"TRANSPORTADORA", "Transportadora", 300, colSomenteLeitura},
     {"RTVALOR", "Valor", 70},
     {"RTOBSERVACAO", "Observação", 300},
     {"RCCODIGODESTINO", "Código Destino", 80, colBotao}},
    {}, "dbgdPesquisa_CidadesXTransportadoras"};

const TJanelaGrade janelaFaixasCEP{
    tpdFaixaValorIntervaloCEP, "Cadastro de Faixas", 300, janPopupGeral,
    {{"ECCFTIPOPESO", "Tipo do Peso", 100, 0, {"P - Peso Real", "C - Peso Cúbico"}},
     {"ECCFPESO", "Peso", 50},
     {"ECCFVALOR", "Valor", 100}},
    {}, "dbgdPesquisa_FaixaValorIntervaloCEP"};

const TJanelaGrade janelaComandas{
    tpdComposicaoGenerica, "Entrada de Comandas do Cupom Fiscal -ECF", 300, janPopupGeral,
    {{"MECOCOMANDA", "Comanda ECF", 200}}, {}, "dbgdPesquisa_ComandasECF"};

// A register that saves its grid layout, closes its dataset and frees its window however it ends.
struct FechamentoRegistro {
    JanelaDaLista& janela;
    db::DataSet& ds;
    const QString layout;
    // Runs on normal return and on an exception alike. The guard must be declared after the
    // JanelaDaLista, so that it is destroyed first and can still reach the grid.
    ~FechamentoRegistro()
    {
        try {
            // The window may already be gone once it has closed, so the grid is touched only while
            // it lives; the dataset is closed either way.
            if (janela.Viva())
                SalvarConfiguracaoDBGridComNome(*janela->dbgdPesquisa, false, layout);
            ds.Close();
        } catch (const std::exception& e) {
            // A standard exception is logged, not passed on, because one leaving a destructor
            // would end the program.
            Log("[" + ds.Name + "]", QString("Falha ao fechar: ") + e.what());
        }
    }
};

} // namespace

// Returns true only when a row was confirmed; otherwise veiculo keeps its value. A blank driver
// code shows a warning and throws EAbort, so callers must expect that too.
bool SelecionaVeiculoMotorista(const QString& motorista, int& veiculo)
{
    TraceScope t("[SelecionaVeiculoMotorista]");
    if (motorista.trimmed().isEmpty()) {
        MostraAviso("Motorista inválido!");
        throw db::EAbort();
    }
    // Declared before the window so that it outlives the grid bound to it.
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    JanelaDaLista f;
    // A copy, because the driver's name is appended to the title and the shared description must
    // stay unchanged.
    TJanelaGrade janela = janelaVeiculos;
    janela.titulo += dmGlobal->CarregaDado("FNOME", "AUGC0501", "where FCOD = " + StrToSQL(motorista));
    q->SetSQLText("select * from ACVC01TA where FOCODIGOMOTORISTA = " + StrToSQL(motorista) + " order by TAMARCA");
    q->Open();
    dmGlobal->SetaMascaraField(*q);
    MontaJanelaGrade(*f, janela, q.get());
    f->PopupPesq = true;
    const bool escolhido = f->ShowModal() == ui::mrOk && q->Active() && !q->IsEmpty();
    if (escolhido)
        veiculo = q->FieldByName("TACODIGO").AsInteger();
    return escolhido;
}

void MontarCadastroCidadesXTransportadoras()
{
    TraceScope t("[MontarCadastroCidadesXTransportadoras]");
    db::DataSet* transportadoras = DataSetsPesquisa().quCidXTransp;
    db::DataSet* cidades = DataSetsPesquisa().quCidades;
    // Checked before a window is built, since the datasets and the service are supplied from
    // outside and may be unset.
    if (!transportadoras || !cidades || !ServicosPesquisa().CarregaTransportadoradaCidade) {
        Log("[TfmPesquisa]", "Rotina não disponível: CarregaTransportadoradaCidade");
        MostrarJanelaIndisponivel(janelaCidadeTransportadoras.titulo);
        return;
    }
    JanelaDaLista f;
    // Repeats the layout name given in janelaCidadeTransportadoras; change both together.
    FechamentoRegistro fechamento{f, *transportadoras, QString::fromUtf8("dbgdPesquisa_CidadesXTransportadoras")};
    MontaJanelaGrade(*f, janelaCidadeTransportadoras, transportadoras);
    // The current city's code selects what is loaded; with no open or filled city dataset an empty
    // code is passed.
    ServicosPesquisa().CarregaTransportadoradaCidade(
        cidades->Active() && !cidades->IsEmpty() ? cidades->FieldByName("CODIGO").AsString() : QString());
    f->ShowModal();
}

// Returns the modal result and leaves the query open or closed as the window left it, since no
// guard is used here.
int CadastraFaixaValorIntervaloCEP(db::Query& faixas)
{
    TraceScope t("[CadastraFaixaValorIntervaloCEP]");
    JanelaDaLista f;
    MontaJanelaGrade(*f, janelaFaixasCEP, &faixas);
    return f->ShowModal();
}

namespace {
// The tickets of a fiscal document: the caller's query reopened on its five keys.
void CarregaComandasECF(db::Query& q, const QString& documento, const QString& serie, const QString& local,
                        const QString& operacao, const QString& cliente)
{
    TraceScope t("[TdmGlobal.CarregaComandasECF]");
    // Closed first so that the new key values take effect when the query is opened again.
    q.Close();
    q.ParamByName("MEDOCUMENTO").SetAsString(documento);
    q.ParamByName("MESERIE").SetAsString(serie);
    q.ParamByName("MELOCAL").SetAsString(local);
    q.ParamByName("OFCODIGO").SetAsString(operacao);
    q.ParamByName("CLCODIGO").SetAsString(cliente);
    q.Open();
}
} // namespace

// The caller keeps ownership of the query, but it comes back closed by the guard, even after an
// exception. Its SQL must have the five parameters that CarregaComandasECF fills.
void MontarCadastroComandasECF(db::Query& comandas, const QString& documento, const QString& serie,
                               const QString& local, const QString& operacao, const QString& cliente)
{
    TraceScope t("[MontarCadastroComandasECF]");
    JanelaDaLista f;
    FechamentoRegistro fechamento{f, comandas, QString::fromUtf8(janelaComandas.layout)};
    MontaJanelaGrade(*f, janelaComandas, &comandas);
    CarregaComandasECF(comandas, documento, serie, local, operacao, cliente);
    f->ShowModal();
}
