/*
 * Opens two modal grid windows, one for a vehicle's movement, maintenance or fuelling records and
 * one for the items of a vehicle model. Both functions are also registered as entries that can be
 * called by name with a list of arguments. Each call builds a TfmPesquisa, loads its grid layout
 * and shows it, while a local guard object stores the layout, frees the window and closes the
 * query on every way out. The movement view also passes contract and vehicle through shared
 * variables, which the guard resets.
 */
#include "auxwindows/uPackageOut.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uSessao.h"
#include "core/uVeiculoStatus.h"
#include "platform/ui/DBGrid.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include <QPointer>

namespace {

// Arguments are taken by position. A missing one reads as 0, so AbreItensModelo called without a
// model is treated like model 0.
const bool entradasPackageOut = [] {
    AcrescentarEntradaOut({"AbreMovimentoKMVeiculo", {"contrato:inteiro", "veiculo:inteiro"}, [](QVariantList& a) {
                               AbreMovimentoKMVeiculo(a.value(0).toInt(), a.value(1).toInt());
                               return QVariant();
                           }});
    AcrescentarEntradaOut({"AbreItensModelo", {"modelo:inteiro"},
                           [](QVariantList& a) { return QVariant(AbreItensModelo(a.value(0).toInt())); }});
    return true;
}();

// Whatever happens in the view: layouts saved, the window freed, the dataset closed, the presets cleared.
struct FimMovimento {
    // Turns null by itself if the window is destroyed elsewhere; the layout is then not saved and
    // the delete below has nothing to do.
    QPointer<TfmPesquisa> f;
    QString layout;
    // Kept here because the vehicle's items are reloaded after the window and its data are gone.
    int veiculo = 0;
    ~FimMovimento()
    {
        // The layout is read from the window's grid, so this has to come before the delete. The
        // guard keeps an error from leaving the destructor, which would end the program.
        ui::Guard([&] {
            if (f) {
                SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, layout);
                dmGlobal->SalvarConfiguracaoJanela(f.data(), bModoDraveControlAtivo, false);
            }
        });
        // Cleared only if the global still points to this window, so a different one opened
        // meanwhile is not lost.
        if (fmPesquisa == f.data())
            fmPesquisa = nullptr;
        delete f.data();
        // Reset even when no window was created, so that a later use does not start from this
        // contract.
        iPMCCodigoContrato = 0;
        if (dmOut) {
            dmOut->iCodigoVeiculoPMC = 0;
            ui::Guard([&] {
                // Closed only after the window is deleted, when its grid no longer shows the data.
                dmOut->quPMC.Close();
                // Vehicle lists that are already open are brought up to date with what was
                // entered; closed ones stay closed.
                if (dmOut->quVeiculo.Active())
                    dmOut->quVeiculo.Refresh();
                if (dmOut->quVeiculoIt.Active())
                    dmOut->CarregaVeiculoItensVerificacao(veiculo);
            });
        }
    }
};

} // namespace

// One row per kind of record: answer text, grid columns, layout name, type code and sort field.
// The answer must equal a button label in AbreMovimentoKMVeiculo, or that button opens nothing.
// The table is built once, so pointers to its rows stay valid.
const std::vector<VisaoMovimentoVeiculo>& VisoesMovimentoVeiculo()
{
    static const std::vector<VisaoMovimentoVeiculo> visoes{
        {"Movimento",
         {{"PMODOMETRO", "KM Saída", 60}, {"PMHORASAIDA", "Hora Saída", 60}, {"PMDESTINOODOMETRO", "KM Chegada", 60},
          {"PMHORAENTRADA", "Hora Chegada", 60}, {"FOCODIGOMOTORISTA", "Motorista", 50, colBotao},
          {"PMOBSERVACAO", "", 150}, {"PercorridoKM", "Percorrido KM"}, {"PercorridoMin", "Percorrido Min"},
          {"ACCODIGO", "", -1, colSomenteLeitura}},
         "fmPesquisa_VeiculoKM_Movimento", "M", "PMODOMETRO"},
        {"Manutenção",
         {{"PMDESTINOODOMETRO", "KM ", 60}, {"HCCODIGO", "Código Histórico", 80, colBotao},
          {"PMOBSERVACAO", "Observação", 150}, {"IVCODIGO", "Código Item", 60, colBotao},
          {"IVDESCRICAO", "Item Verificação", 150}, {"PMLITROS", "Qtde.", 70},
          {"PMVALORUNITARIO", "Valor Unitário", 70}, {"PMVALORTOTAL", "Valor Total", 70, colSomenteLeitura}},
         "fmPesquisa_VeiculoKM_Manutencao", "I", "PMDESTINOODOMETRO"},
        {"Abastecer",
         {{"PMLITROS", "Litros", 60}, {"PMDESTINOODOMETRO", "KM ", 60}, {"HCCODIGO", "Código Histórico", 80, colBotao},
          {"PMOBSERVACAO", "Observação", 150}, {"PMVALORUNITARIO", "Valor Unitário", 70},
          {"PMVALORTOTAL", "Valor Total", 70, colSomenteLeitura}, {"PercorridoKM", "Percorrido KM"},
          {"PercorridoMedia", "Média KM"}},
         "fmPesquisa_VeiculoKM_Abastecimento", "A", "PMDESTINOODOMETRO"},
    };
    return visoes;
}

// Asks for the kind of record, looks up its view and shows it modally for one vehicle and
// contract.
void AbreMovimentoKMVeiculo(int contrato, int veiculo)
{
    (void)entradasPackageOut;
    TraceScope t("[AbreMovimentoKMVeiculo]");
    const QString resposta = MostraPergunta("Deseja informar dados de Movimento, Manutenção ou Abastecimento do veículo?",
                                            {"Movimento", "Manutenção", "Abastecer"});
    const VisaoMovimentoVeiculo* visao = nullptr;
    for (const VisaoMovimentoVeiculo& v : VisoesMovimentoVeiculo())
        if (resposta == QString::fromUtf8(v.resposta))
            visao = &v;
    // An answer that matches no view ends here, before anything is created or preset.
    if (!visao)
        return;
    CriarDataOut();
    const QString placa = dmGlobal->CarregaDado("EVPLACA", "AUGC20EV", "where EVCODIGO = " + QString::number(veiculo));
    const QString modelo = dmGlobal->CarregaDado("EVMODELO", "AUGC20EV", "where EVCODIGO = " + QString::number(veiculo));
    // Declared before the presets and the window are set, so an error at any later step still
    // resets and frees them.
    FimMovimento fim;
    fim.veiculo = veiculo;
    // The date comes first in each view: Movimento shows 1 + 9 = 10 columns, Manutenção and
    // Abastecer 1 + 8 = 9.
    std::vector<TColunaJanela> colunas{{"PMData", "Data", 50}};
    colunas.insert(colunas.end(), visao->colunas.begin(), visao->colunas.end());
    iPMCCodigoContrato = contrato;
    dmOut->iCodigoVeiculoPMC = veiculo;
    fmPesquisa = new TfmPesquisa();
    fim.f = fmPesquisa;
    fim.layout = visao->layout;
    TfmPesquisa& f = *fmPesquisa;
    MontaJanelaGrade(f, {tpdVeiculoKM, resposta + " - Veículo: " + placa + " - " + modelo, 600, janPopupGeral,
                         colunas, {{-1, "F3 - Filtrar Por Período"}, {-1, "F4 - Acertar Valor Total"}}},
                     &dmOut->quPMC);
    f.SetStayOnTop(false);
    f.NomeTipo = "Veiculo_" + resposta;
    f.LayoutName = "fmPesquisa_Pesq_Veiculo_" + resposta;
    // Loads the layout under the same name the guard saves to, and only after the columns exist.
    SalvarConfiguracaoDBGridComNome(*f.dbgdPesquisa, true, visao->layout);
    dmGlobal->CarregarConfiguracaoJanela(&f, bModoDraveControlAtivo, false);
    // The view's type code and sort field select and order the records, so the three views share
    // one dataset.
    dmOut->CarregaPMC(0, contrato, veiculo, visao->tipo, visao->ordem);
    f.ShowModal();
}

// Shows a model's items and answers true only when the window is closed with OK.
bool AbreItensModelo(int modelo)
{
    (void)entradasPackageOut;
    TraceScope t("[AbreItensModelo]");
    CriarDataOut();
    if (modelo <= 0)
        MostraAviso("Modelo inválido!", true);
    db::Query& itens = dmOut->quVeicModIt;
    // Local counterpart of FimMovimento for this window. If loading fails before the window
    // exists, f is still null and only the query is closed.
    struct Fecha {
        db::Query& q;
        QPointer<TfmPesquisa> f;
        ~Fecha()
        {
            if (f) {
                ui::Guard([&] { SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, "dbgdPesquisa_ModeloIt"); });
                if (fmPesquisa == f.data())
                    fmPesquisa = nullptr;
                delete f.data();
            }
            // Comes after the window is deleted, so the grid is gone before its data.
            q.Close();
        }
    } fecha{itens, nullptr};
    CarregaVeicModeloItens(modelo, itens);
    const QString descricao = dmGlobal->CarregaDado("ENDESCRICAO", "AUGC23EN", "where ENCODIGO = " + QString::number(modelo));
    fmPesquisa = new TfmPesquisa();
    fecha.f = fmPesquisa;
    TfmPesquisa& f = *fmPesquisa;
    MontaJanelaGrade(f, {tpdComposicaoGenerica, "Itens do Modelo :" + descricao, 0, 0, {{"ENITDESCRICAO", "Descrição", 250}}},
                     &itens);
    f.PopupPesq = true;
    SalvarConfiguracaoDBGridComNome(*f.dbgdPesquisa, true, "dbgdPesquisa_ModeloIt");
    // The result is taken before the guard runs, so freeing the window does not affect it.
    return f.ShowModal() == ui::mrOk;
}
