// The two menu commands that are the shared grid window over a data-module dataset: the register of fixed
// payments (modal, over quFixo) and the fiscal-book entries of a small company (left open, over quLFMov).
#include "core/uJanelasModulo.h"
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "fiscal/dmFiscal.h"
#include <QDate>
#include <QPointer>
#include <QString>

namespace {

// Describes two grid windows as data (columns, captions, flags) and opens each over a dataset
// looked up by name. Both commands fetch the dataset, or stop after a notice, then create a
// TfmPesquisa, open the dataset and let MontaJanelaGrade join the two. They differ in ownership:
// the payments window is deleted here once its modal run ends, while the fiscal one is left
// running and deletes itself after it finishes.
const TJanelaGrade& GradePagamentosFixos()
{
    // Built on the first call and shared by later ones, so nothing that varies between calls
    // belongs in it.
    static const TJanelaGrade grade{
        tpdCPPagamentoFixo,
        QStringLiteral("Cadastro de Pagamentos Fixos"),
        900,
        janMultiSelecao | janPopupGeral,
        {
            {"CODIGO_FORNECEDOR", "Código", 50, colBotao},
            {"NomeFornecedor", "Fornecedor", 300, colSomenteLeitura},
            {"Dia_vencimento", "Dia/Frequência", 80},
            {"", "", -1, colOculta},
            {"Valor", "Valor", 70},
            {"", "", -1, colOculta},
            {"PFID", "Identificador", 70, 0, {"P", "F"}},
            {"XCCODIGO", "Conta Caixa", 70, colBotao},
            {"", "", -1, colOculta},
            {"pfLocal", "Filial", 70},
        },
        {
            {200, "F8 - Geração Automática p/ Período"},
            {215, "F9 - Geração Automática p/ Frequência"},
            {140, "F11 - Período p/ Seleção"},
            {155, "F12 - Frequência P/ Seleção"},
            {130, "F2 - Completa"},
        },
        "dbgdPesquisa_CPPagamentoFixo",
    };
    return grade;
}

// Returned by value and rebuilt per call, because the title carries the current company.
TJanelaGrade GradeLancamentosEPP(const QString& titulo)
{
    return TJanelaGrade{
        tpdComposicaoGenerica,
        titulo,
        0,
        janPopupGeral,
        {
            {"DATA_DOC_FIS", "Data", 70, colBotao},
            {"NUMERO_DOCUMENTO", "Dcto.Inicial", 60},
            {"A_nf", "Dcto.Final", 60},
            {"serie", "Série", 40},
            {"operacao", "Operação", 50, colBotao},
            {"CODIGO_FISCAL", "CFOP", 50, colBotao},
            {"Emitente", "Emitente", 60, colBotao},
            {"emitentenome", "Nome", 120, colBotao},
            {"base_calculo", "Base Cálculo", 80},
            {"vl_isento", "Outras", 40},
            {"aliq_icms", "ICMS %", 50},
            {"vl_icms", "Valor ICMS", 60},
            {"vl_outras", "Valor Outras ICMS", 100},
            {"CODIGO_CONTABIL", "Cta.Contábil", 70, colBotao},
            {"saux3", "Mensagem", 100},
            {"", "", -1, colOculta},
            {"", "", -1, colOculta},
        },
        {
            {300, "Duplo clique na data para pesquisar os lançamentos"},
            {200, "F8 - Cadastro de Cliente"},
            {300, "F9 - Pesquisar Período"},
        },
    };
}

// The dataset of a later subsystem, or the placeholder titled with the item's caption while it is missing.
db::DataSet* DataSetDoMenu(const char* nome, const char* legenda)
{
    // A null dmGlobal and an unknown name both end as null here, so they share one notice and
    // callers need a single test.
    db::DataSet* ds = dmGlobal ? dmGlobal->DataSetPorNome(QString::fromLatin1(nome)) : nullptr;
    if (!ds)
        MostrarJanelaIndisponivel(QString::fromUtf8(legenda));
    return ds;
}

} // namespace

void MontarCadastroPagamentosFixos()
{
    TraceScope t("[TfmPrincipal.MontarCadastroPagamentosFixos]");
    db::DataSet* fixo = DataSetDoMenu("quFixo", "Pagamentos Fixos");
    if (!fixo)
        return;
    // the kind frees its window when it closes; whatever is left is freed here
    QPointer<TfmPesquisa> f = new TfmPesquisa();
    // Opening, mounting or the modal run may throw; the window is then deleted before its dataset
    // closes, and the error travels on.
    try {
        fixo->Open();
        MontaJanelaGrade(*f, GradePagamentosFixos(), fixo);
        f->ShowModal();
    } catch (...) {
        delete f.data();
        fixo->Close();
        throw;
    }
    // The QPointer turns null if the window has already been destroyed, which makes this delete a
    // no-op instead of a second free.
    delete f.data();
    fixo->Close();
}

void MontarLancamentosEPP()
{
    TraceScope t("[TfmPrincipal.MontarLancamentosEPP]");
    db::DataSet* lf = DataSetDoMenu("quLFMov", "Lançamentos EPP");
    if (!lf)
        return;
    // The movement date is set to today before quLFMov opens; without a fiscal module the step is
    // skipped and the window still appears.
    if (TdmFiscal* fiscal = dmFiscal())
        fiscal->DefinirUltimaDataMovimento(QDate::currentDate());
    fmPesquisa = new TfmPesquisa();
    TfmPesquisa* f = fmPesquisa;
    // left open: freed when the user closes it (it closes quLFMov then)
    QObject::connect(f, &QDialog::finished, f, &QObject::deleteLater);
    f->setWindowState(Qt::WindowMaximized);
    f->bLancamentosEPP = true;
    lf->Open();
    // With quEmpProc inactive the title simply ends after "Empresa:", and no field of a closed
    // dataset is read.
    const QString empresa = dmGlobal->quEmpProc.Active() ? dmGlobal->quEmpProc.FieldByName("PAEMPRAZAO").AsString()
                                                         : QString();
    MontaJanelaGrade(*f, GradeLancamentosEPP(QStringLiteral("Lançamentos da EPP - Empresa:") + empresa), lf);
    // Show returns at once, so closing the dataset here would empty a window still in use.
    f->Show();
}
