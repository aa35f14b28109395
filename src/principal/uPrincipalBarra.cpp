// The toolbar's searches (pick a document, title, cheque or movement, open its window, load it there) and
// its tools (backup, web panel, web sales, dashboard).
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "principal/uMenuPrincipal.h"
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "platform/os/Process.h"
#include "platform/os/Settings.h"
#include "platform/ui/Interaction.h"
#include "shared/uGlobal.h"
#include "treasury/uPesquisaCheque.h"
#include "treasury/uPesquisaPagar.h"
#include "treasury/uPesquisaReceber.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uPesqDocEnt.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace {

// The button's routine of another subsystem, or the placeholder titled with the button's hint.
template <class Fn>
bool Disponivel(const Fn& fn, const QString& legenda)
{
    if (fn)
        return true;
    MostrarJanelaIndisponivel(legenda);
    return false;
}

void Localizar(const char* dataSet, const char* campo, const QString& valor)
{
    if (db::DataSet* ds = dmGlobal ? dmGlobal->DataSetPorNome(dataSet) : nullptr)
        if (ds->Active())
            ds->Locate(campo, valor);
}

} // namespace

// The button picks a partner as the menu's hidden "Pesquisa" does, but opens the full supplier register.
void TfmPrincipal::ttFornecedoresClick()
{
    TraceScope t("[TfmPrincipal.ttFornecedoresClick]");
    ComandoMenu c;
    c.tipo = TipoComando::Pesquisa;
    c.registro = RegistroPesquisa::Fornecedor;
    c.item = "miPrincFornecedorCadFornecedor";
    AbrirRegistroPesquisado(c, "miPrincFornecedorCadFornecedor");
}

void TfmPrincipal::ttPesquisaSaidaClick()
{
    TraceScope t("[TfmPrincipal.ttPesquisaSaidaClick]");
    const TServicosPrincipal& s = ServicosPrincipal();
    if (!Disponivel(s.SelecionaDocumentoSaida, "Saída de Mercadoria"))
        return;
    DocumentoEscolhido d;
    if (!s.SelecionaDocumentoSaida(d))
        return;
    Menu.Executar("miPrincFaturamentoSaida");
    if (TdmFiscal* fiscal = dmFiscal(); Disponivel(fiscal, "Saída de Mercadoria"))
        fiscal->CarregarDocumento(d.documento, d.parceiro, d.serie, d.operacao, d.filial);
}

void TfmPrincipal::ttPesquisaEntradaClick()
{
    TraceScope t("[TfmPrincipal.ttPesquisaEntradaClick]");
    DocumentoEscolhido d;
    QString situacao;
    double total = 0;
    QDateTime data;
    if (SelecionaDocumentoEntrada(d.documento, d.serie, d.operacao, d.parceiro, d.filial, situacao, total, data))
        AbreDocumentoEntrada(d);
}

void TfmPrincipal::AbreDocumentoEntrada(const DocumentoEscolhido& d)
{
    Menu.Executar("miPrincFaturamentoEntrada");
    TdmFiscal* fiscal = dmFiscal();
    if (!Disponivel(fiscal, "Entrada de Mercadoria"))
        return;
    fiscal->CarregarDocumento(d.documento, d.parceiro, d.serie, d.operacao, d.filial);
    if (TdmFinanceiro* financeiro = dmFinanceiro())
        financeiro->CarregaParcelasPagar(d.parceiro, d.documento, " and pglocal = " + StrToSQL(d.filial), d.serie);
    Menu.Executar("miPrincFaturamentoEntrada");
}

void TfmPrincipal::ttPagarClick()
{
    TraceScope t("[TfmPrincipal.ttPagarClick]");
    TituloEscolhido titulo;
    if (!SelecionaPagar(titulo.documento, titulo.parceiro, titulo.sequencia, titulo.filial))
        return;
    Menu.Executar("miPrincCPagCadastro");
    TdmFinanceiro* financeiro = dmFinanceiro();
    if (!Disponivel(financeiro, "Cadastro de Contas a Pagar"))
        return;
    financeiro->CarregaParcelasPagar(titulo.parceiro, titulo.documento, " and  pgLocal = " + StrToSQL(titulo.filial),
                                     QString());
    Localizar("quPagar", "SEQUENCIA_DOCUMENTO", titulo.sequencia);
}

void TfmPrincipal::ttreceberClick()
{
    TraceScope t("[TfmPrincipal.ttreceberClick]");
    const TServicosPrincipal& s = ServicosPrincipal();
    TituloEscolhido titulo;
    int sequencia = 0;
    if (!SelecionaReceber(titulo.documento, titulo.parceiro, sequencia, titulo.filial))
        return;
    titulo.sequencia = QString::number(sequencia);
    Menu.Executar("miPrincCRecCadastro");
    if (!Disponivel(s.CarregaParcelasReceber, "Cadastro de Contas a Receber"))
        return;
    s.CarregaParcelasReceber(titulo.parceiro, titulo.documento, " and Rec.CODIGO_FILIAL = " + StrToSQL(titulo.filial),
                             QString());
    Localizar("quReceber", "SEQUENCIA", titulo.sequencia);
}

void TfmPrincipal::ttFluxoCaixaClick()
{
    TraceScope t("[TfmPrincipal.ttFluxoCaixaClick]");
    QString conta, controle;
    if (!pacotes::EscolhidoNoPacote("Mor3Cxa70", pacotes::SelecionaCXMovimento(conta, controle)))
        return;
    pacotes::ShowJanela("Cxa", "fmCXMovimento");
    if (TdmFinanceiro* financeiro = dmFinanceiro(); Disponivel(financeiro, "Pesquisa Lançamentos de Fluxo"))
        financeiro->CarregaCXMov(conta, controle.toInt(), {}, {}, true, 0, -1, {}, {}, {}, {});
}

void TfmPrincipal::ttCheqClick()
{
    TraceScope t("[TfmPrincipal.ttCheqClick]");
    ChequeEscolhido c;
    if (!SelecionaCheque(c.banco, c.agencia, c.numero, c.sequencia))
        return;
    pacotes::ShowJanela("Cxa", "fmCheque");
    if (TdmFinanceiro* financeiro = dmFinanceiro(); Disponivel(financeiro, "Pesquisa de Cheques"))
        financeiro->CarregaCheque(c.banco, c.agencia, c.numero, c.sequencia);
}

void TfmPrincipal::ttLFMovClick()
{
    TraceScope t("[TfmPrincipal.ttLFMovClick]");
    QString movimento, tipo;
    if (!pacotes::EscolhidoNoPacote("Mor3Ctb70", pacotes::SelecionaLFMovimento(movimento, tipo)))
        return;
    TdmFiscal* fiscal = dmFiscal();
    if (tipo == "ISS") {
        if (Disponivel(fiscal, "Pesquisa Movimento do Livro Fiscal"))
            fiscal->CarregaLFMovimento(movimento, "ISS");
        pacotes::ShowJanela("Ctb", "fmLFCadastroISS");
    } else {
        pacotes::ShowJanela("Ctb", "fmLFMovimento");
        if (Disponivel(fiscal, "Pesquisa Movimento do Livro Fiscal"))
            fiscal->CarregaLFMovimento(movimento, "IMP");
    }
}

// The backup tool lives in the folder that "MorBackupPath.ini" names; the file names a folder, never a command.
void TfmPrincipal::ttBackupClick()
{
    TraceScope t("[TfmPrincipal.ttBackupClick]");
    const QString ferramenta = os::ReadSettingString("Principal/ProgramaMorBackup", "MorBackup.exe").trimmed();
    const QString ini = ArquivoPrograma("MorBackupPath.ini");
    QString pasta = QFileInfo::exists(ini) ? LerLinhasArquivo(ini).value(0).trimmed() : QString();
    auto programa = [&] { return pasta.isEmpty() ? QString() : QDir(pasta).filePath(ferramenta); };
    if (pasta.isEmpty() || !QFileInfo(programa()).isFile()) {
        MostraAviso("Pressione qualquer tecla para informar o caminho do MorBackup");
        const QString escolhido = ui::interaction().SaveFileName("MorBackup", pasta, ferramenta);
        if (escolhido.trimmed().isEmpty())
            return;
        pasta = QFileInfo(escolhido).absolutePath();
        SalvarLinhasTXT("MorBackupPath.ini", {pasta});
    }
    if (!QFileInfo(programa()).isFile()) {
        t("Ferramenta ausente em " + pasta);
        return;
    }
    os::StartDetached(programa(), {}, pasta);
}

void TfmPrincipal::ttInternetClick()
{
    AtivaNavegador();
}

void TfmPrincipal::ttQuorvoClick()
{
    TraceScope t("[TfmPrincipal.ttQuorvoClick]");
    const QString endereco = ParametroEmpresa("UGCAMINHOQUORVO").trimmed();
    if (endereco.isEmpty())
        return;
    AtivaNavegador();
    cbWebEndereco->setCurrentText(endereco);
    bbWebIrClick();
}

void TfmPrincipal::ttDashboardClick()
{
    TraceScope t("[TfmPrincipal.ttDashboardClick]");
    const QString site = ParametroEmpresa("DBSITE").trimmed();
    if (!dmGlobal)
        return;
    // nothing opens without the address or the right: the button tells which
    if (site.isEmpty()) {
        MostraAviso("Caminho Web para MorvantoDB não informado nos parâmetros da empresa.");
        return;
    }
    const QString ver = dmGlobal->CarregaDado("USERVISUALIZADASHBORD", "AUGC01USER",
                                              "where USERNOME = " + StrToSQL(IbUserName));
    if (ver.trimmed() == "S")
        ChamarWebSite(site);
    else
        MostraAviso("Usuário sem acesso ao Dashboard.");
}
