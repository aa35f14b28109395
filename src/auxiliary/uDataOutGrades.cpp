// The grid windows the dispatcher builds on the fly over the shared grid window.
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "platform/ui/DBGrid.h"
#include "search/uJanelaGrade.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "shared/uGlobal.h"
#include "platform/ui/StatusPanels.h"
#include <exception>
#include <QPointer>
#include <memory>
#include <typeinfo>

namespace {

// The opening routines here load or open one dataset of the data module, describe its grid columns
// in a TJanelaGrade and show the window modally. Where the rows depend on a product or operation,
// CodigoDaLinha reads the code from the current row of a main dataset. NovaJanelaGrade builds the
// window and leaves it in the global fmPesquisa. The dataset has to be loaded before the window is
// built over it and stay open until ShowModal returns; LiberaJanelaGrade, where used, then closes
// and frees both.
QString CodigoDaLinha(const char* dataset, const char* campo)
{
    // A missing, closed or empty dataset, or one without the field, gives an empty string, so the
    // caller passes on an empty code instead of failing. The null test has to stay first.
    db::DataSet* ds = dmGlobal->DataSetPorNome(dataset);
    return ds && ds->Active() && !ds->IsEmpty() && ds->FindField(campo) ? ds->FieldByName(campo).AsString() : QString();
}

// The 27 states as the pick list of a state column; a failure leaves a shorter list and the window opens.
QStringList Estados()
{
    QStringList r;
    try {
        for (const QString& uf : sUF)
            r << uf;
    } catch (...) {
    }
    return r;
}

} // namespace

// The global is replaced on each call, so a caller that needs its own window later must keep the
// returned pointer: a window opened from this one takes over fmPesquisa.
TfmPesquisa* NovaJanelaGrade(const TJanelaGrade& d, db::DataSet* ds)
{
    fmPesquisa = new TfmPesquisa();
    MontaJanelaGrade(*fmPesquisa, d, ds);
    // Cleared after the window is built, so it also removes a handler set by the two steps above.
    fmPesquisa->dbgdPesquisa->OnDblClick = nullptr;
    return fmPesquisa;
}

// The dataset closes while the window still exists. The global is cleared only if it still points
// to this window, and before the delete, so it never dangles. QPointer turns null if the window
// was destroyed earlier, and deleting null does nothing.
LiberaJanelaGrade::~LiberaJanelaGrade()
{
    if (ds)
        ds->Close();
    if (fmPesquisa == f.data())
        fmPesquisa = nullptr;
    delete f.data();
}

void AbreOperacaoUF()
{
    // quOpUF serves two windows: Tag 0 with "O" and an operation code here, Tag 1 with "P" and a
    // product code in AbreOperacaoProduto.
    dmOut->quOpUF.Tag = 0;
    dmOut->CarregaOperacaoUF(0, "O", CodigoDaLinha("quOperacao", "COD_OP"), QString());
    TfmPesquisa* f = NovaJanelaGrade({tpdOperacaoUF, "Cadastro de Estados da Operação", 200, janPopupGeral,
                                      {{"OUUF", "UF Destino", 70, 0, Estados()}},
                                      {{-1, "F3 - Copiar de Outra Operação"}}},
                                     &dmOut->quOpUF);
    f->ShowModal();
    dmOut->quOpUF.Close();
}

void AbreOperacaoProduto()
{
    dmOut->quOpUF.Tag = 1;
    dmOut->CarregaOperacaoUF(0, "P", QString(), CodigoDaLinha("quProdutos", "CODIGO"));
    TfmPesquisa* f = NovaJanelaGrade({tpdOperacaoProduto, "Cadastro de Operação/Transação Por Produto", 400,
                                      janPopupGeral,
                                      {{"OFCODIGO", "Código Operação", 100, colBotao},
                                       {"OUUF", "UF", 70, 0, Estados()},
                                       {"OUMOVIMENTO", "Movimento", 100, colSomenteLeitura, {"Entrada", "Saída"}},
                                       {"CLCODIGO", "Cliente", 100, colBotao},
                                       {"FOCODIGO", "Fornecedor", 100, colSomenteLeitura | colBotao}},
                                      {},
                                      "fmPesquisa_OperacaoProduto"},
                                     &dmOut->quOpUF);
    LiberaJanelaGrade libera{f, &dmOut->quOpUF};
    f->ShowModal();
    // Has to run before libera leaves the scope, because it reads the grid of the window that
    // libera deletes.
    SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, "fmPesquisa_OperacaoProduto");
}

void AbreOperacaoXProdutoXFilial()
{
    dmOut->CarregaOperacaoXProduto(CodigoDaLinha("quProdutos", "CODIGO"));
    TfmPesquisa* f = NovaJanelaGrade({tpdComposicaoGenerica, "Cadastro de Operação do Produto X Filial", 400,
                                      janPopupGeral,
                                      {{"FILIAL", "Filial", 50},
                                       {"OFCODIGO", "Código Operação", 100, colBotao},
                                       {"DESC_OP_NF", "Descrição", 200}},
                                      {},
                                      "fmPesquisa_OperacaoXProdutoXFilial"},
                                     &dmOut->QuOFPR);
    f->SetStayOnTop(true);
    LiberaJanelaGrade libera{f, &dmOut->QuOFPR};
    f->ShowModal();
    SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, "fmPesquisa_OperacaoXProdutoXFilial");
}

void AbreCadastroCondicaoTriburatia()
{
    TraceScope t("[AbreCadastroCondicaoTriburatia]");
    CriarDataOut();
    db::Query& ct = dmOut->quOpRegCT;
    // Starts without a window so that the query is closed even when opening it or building the
    // window fails; the window is handed over once it exists.
    LiberaJanelaGrade libera{nullptr, &ct};
    try {
        ct.Close();
        ct.Open();
        std::vector<TColunaJanela> colunas{{"ORCTCODIGO", "Código", 50, colSomenteLeitura},
                                           {"ORCTDESCRICAO", "Descrição", 200}};
        // With the value Q the grid gains the two price-range columns after the fixed ones;
        // otherwise only code and description show.
        if (dmGlobal->ParamEmpresa("PVDESCONTOPRCL") == "Q") {
            colunas.push_back({"PXCODIGO", "Cód. Fx. Preço", 75, colBotao});
            colunas.push_back({"PXDESCRICAO", "Faixa de Preço", 125});
        }
        libera.f = NovaJanelaGrade({tpdComposicaoGenerica, "Condições Tributárias", 500, janPopupGeral, colunas}, &ct);
        libera.f->ShowModal();
    } catch (const db::EAbort&) {
        // Caught ahead of std::exception so that a deliberate abort passes on to the caller
        // without an error message.
        throw;
    } catch (const std::exception& e) {
        MostraErro(QString("AbreCadastroCondicaoTriburatia\n\n") + typeid(e).name() + "\n" + QString::fromUtf8(e.what()));
    }
}

int TdmOut::CadastraRegraXncm(int regra)
{
    CarregaRegraXncm(regra);
    TfmPesquisa* f = NovaJanelaGrade({tpdRegraXncm, "Cadastro de Regra X NCM", 600, janPopupGeral,
                                      {{"CFCODIGO", "Cód. Classif. Fiscal", 100, colBotao},
                                       {"NUMERO_CF", "NCM", 150, colSomenteLeitura},
                                       {"DESCRICAO_CF", "Descrição", 250, colSomenteLeitura}},
                                      {},
                                      "dbgdPesquisa_RegraXncm"},
                                     &quOpRegCF);
    // The caller receives the modal result of the window, not a count of rules.
    return f->ShowModal();
}

void AbreProdutoVendedor()
{
    dmOut->CarregaProdutoVendedor(CodigoDaLinha("quProdutos", "CODIGO"));
    TfmPesquisa* f = NovaJanelaGrade({tpdComposicaoGenerica, "Comissão de Produto Por Vendedor", 360, janPopupGeral,
                                      {{"FOCODIGO", "Código", 50, colBotao},
                                       {"FNOME", "Vendedor", 200, colSomenteLeitura},
                                       {"PRFOCOMISSAO", "% Comissão", 70}}},
                                     &dmOut->quProdVend);
    f->ShowModal();
    dmOut->quProdVend.Close();
}
