// The print run over the listed invoices: the electronic hand-over, the standard and second layouts, the quick
// print, the order deletion after printing and the reprint of one document.
#include "invoicing/uNotaFiscalRegras.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/report/Printing.h"
#include "platform/siblings/Siblings.h"
#include "printing/uNotaFiscalLayout.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include <QFile>

using nf::P;
using nf::T;

namespace {

// The print output of VLR_MVTO.
enum class ImpSaida { Padrao, Segundo, Rapida };
// One VLR_MVTO code and the output it selects.
struct ImpModo {
    const char* codigo;
    ImpSaida saida;
};
// Codes with a row here leave the standard layout. A code mapped to Rapida also needs a row in
// impRelatoriosFat, or ImpressaoRapidaNotaFiscal prepares the texts and ends without producing a
// report.
const ImpModo impModos[] = {{"C", ImpSaida::Segundo}, {"A", ImpSaida::Rapida}, {"V", ImpSaida::Rapida},
                            {"F", ImpSaida::Rapida}};

// An empty or unlisted code is not an error: it falls back to the standard layout.
ImpSaida ImpSaidaDoModo(const QString& modo)
{
    for (const ImpModo& m : impModos)
        if (modo == m.codigo)
            return m.saida;
    return ImpSaida::Padrao;
}

// Sales kinds whose orders NFEXCLUIRPV "S" / "P" never delete.
bool ImpTipoVenda(const QString& tipo)
{
    return tipo == "1" || tipo == "2" || tipo == "4" || tipo == "7";
}

// The billing report's flags of the quick print, by VLR_MVTO (the viewer opens only for "V" and "F").
struct ImpRelatorioFat {
    const char* modo;
    bool imprimir;
    const char* chavePrograma;
    const char* programa;
    bool apenasPrograma;
    bool limparTextos;
};
// The same codes as the Rapida rows of impModos. "V" and "F" carry identical settings, while "A"
// passes imprimir and apenasPrograma as true and reads its program from another settings key.
const ImpRelatorioFat impRelatoriosFat[] = {
    {"V", false, "NotaFiscal/ProgramaRapidaVisualizar", "ruv52 /p:1", false, true},
    {"F", false, "NotaFiscal/ProgramaRapidaVisualizar", "ruv52 /p:1", false, true},
    {"A", true, "NotaFiscal/ProgramaRapida", "ruv52", true, true},
};

// The printer remembered for the run, put back however it ends.
struct ImpImpressoraGuardada {
    // Captured when the guard is constructed, so declare the guard before anything that may select
    // another printer.
    QString nome = report::SelectedPrinter();
    ~ImpImpressoraGuardada()
    {
        if (report::SelectedPrinter() != nome)
            report::SetSelectedPrinter(nome);
    }
};

} // namespace

void TRegrasNotaFiscal::bbImprimirClick()
{
    // A local destructor does the trimming because NFImprimir often leaves by an exception, for
    // instance after each electronic hand-over, and a plain call after it would then be skipped.
    struct Apara {
        ~Apara() { TrimAppMemorySize(); }
    } apara;
    NFImprimir(false);
}

// NFAVISOIMPRESSO chooses which document is looked up. With "S" it is the previous number, so
// document 124 looks up 123; with "I" it is the document itself, 124. Any other value turns the
// check off.
void TRegrasNotaFiscal::VerificaNFAnterior(const QString& documento, const QString& filial, const QString& serie)
{
    const QString aviso = P("NFAVISOIMPRESSO");
    if (aviso != "S" && aviso != "I")
        return;
    const qint64 n = documento.trimmed().toLongLong() - (aviso == "S" ? 1 : 0);
    const QString numero = nf::Seis(n);
    QString impresso;
    // A failed lookup counts as "not printed", so under "S" the user is asked instead of the run
    // failing.
    try {
        impresso = nf::Texto("select MEIMPRESSO from ACEM1401 where DOCUMENTO = ? and SERIE_DOC = ? and LOCAL_DOC = ?",
                             {n, serie, filial});
    } catch (const std::exception&) {
        impresso.clear();
    }
    if (aviso == "I") {
        if (impresso == "S" && !UsuarioMestre())
            MostraAviso("Sistema configurado para impedir re-impressão de nota fiscal!", true);
        return;
    }
    // Document 1 gives n = 0 and has no predecessor, so the question is left out. Only the answer
    // "Não" stops the run; it does so through EAbort, which callers treat as a cancel.
    if (impresso != "S" && !numero.trimmed().isEmpty() && numero != "000000" && n > 0 &&
        MostraPergunta("Nota Fiscal anterior, número " + numero + ", não impressa! Tem certeza de que deseja continuar?",
                       {"Sim", "Não"}) == "Não")
        throw db::EAbort();
}

// Runs the checks, then takes one way out: electronic hand-over, or the paper output chosen by
// VLR_MVTO. The checks come before the button is disabled and before anything is handed over or
// printed. They look at the current row of qnota, not at each listed invoice.
void TRegrasNotaFiscal::NFImprimir(bool bEscolherImpressora)
{
    TraceScope t("TfmNotaFiscal.NFImprimir");
    SalvarNF();
    if (!qnota.Active() || qnota.IsEmpty())
        MostraErro("Não há notas fiscais para imprimir");
    // With either electronic setting on, the cursor stays on the row the user is at, and that
    // row's series decides below whether the list is handed over electronically.
    const bool nfe = P("NFE") == "S", nfse = P("NFSE") == "S";
    if (!nfe && !nfse)
        qnota.First();
    VerificaNFAnterior(nf::D(qnota), T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"));
    // The partner is checked for overdue blocking before the notes are shown and the question
    // asked. dmParceiros may be null, in which case the notes are skipped but the question still
    // comes.
    if (P("CLDEFAULT") == "B") {
        dmVendas()->PVVerificaBloqueioAtraso(T(qnota, "COD_CLI"), false);
        if (dmParceiros)
            dmParceiros->ClienteMostraObservacao(T(qnota, "COD_CLI"));
        if (MostraPergunta("Deseja Continuar?", {"Sim", "Não"}) == "Não")
            throw db::EAbort();
    }
    // 6. the button comes back however the run ends
    struct Botao {
        // Held by reference, which is fine because HabilitaImprimir outlives this local guard. An
        // empty function is skipped both on entry and on exit.
        const std::function<void(bool)>& f;
        explicit Botao(const std::function<void(bool)>& fn) : f(fn)
        {
            if (f)
                f(false);
        }
        ~Botao()
        {
            if (f)
                f(true);
        }
    } botao(HabilitaImprimir);
    const QString serie = T(qnota, "SERIE_DOC");
    // EntregaEletronica does not return normally: it ends in EAbort even on success. The NFS-e
    // test and the paper output below are therefore reached only when this hand-over was not
    // taken.
    if (nfe && SerieNFe(serie))
        EntregaEletronica(true);
    if (nfse && SerieNFSe(serie))
        EntregaEletronica(false);
    // This is only a starting value. In the standard layout without NF-e, "I" is still followed by
    // the question, whose answer replaces it, whereas "D" skips the question and prints directly.
    // With NF-e on nobody is asked, so "I" and "D" print and other values preview. The second
    // layout overwrites it with its own question.
    bool visualizar = true;
    if (P("NFIMPRESSAO") == "I" || P("NFIMPRESSAO") == "D")
        visualizar = false;
    try {
        switch (ImpSaidaDoModo(P("VLR_MVTO"))) {
        case ImpSaida::Padrao: {
            if (P("NFIMPRESSAO") != "D" && !nfe) {
                const QString r = MostraPergunta("Deseja Visualizar Nota Fiscal?", {"Sim", "Não", "Cancelar"});
                // Anything but the two explicit answers cancels, so a dialog closed without a
                // choice does not print.
                if (r != "Sim" && r != "Não")
                    throw db::EAbort();
                visualizar = r == "Sim";
            }
            for (; !qnota.Eof(); qnota.Next()) {
                // The current row was not NF-e, but the list may still mix series; NF-e rows are
                // passed over here so that they do not come out on paper.
                if (nfe && SerieNFe(T(qnota, "SERIE_DOC")))
                    continue;
                // The print number is saved before the page is produced. The last argument is true
                // only on the first record of the set, which marks the start of a run.
                dmFiscal()->NFSalvarNumeroImpressao(nf::D(qnota), T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"),
                                                    T(qnota, "OPERACAO_DOC"), T(qnota, "COD_CLI"), qnota.RecNo() == 1);
                NFImprimirCorrente(bEscolherImpressora, visualizar, false);
            }
            VerificarExclusaoPedido(T(qnota, "OPERACAO_DOC"), T(qnota, "COD_PEDIDO"), nf::D(qnota),
                                    T(qnota, "SERIE_DOC"), T(qnota, "LOCAL_DOC"));
            VerificarImpressaoBoletoDuplicata(nf::D(qnota), P("DUPLICATAAUTOMATICA"), T(qnota, "TAB_VENC"),
                                              T(qnota, "COD_CLI"), T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"));
            break;
        }
        case ImpSaida::Segundo: {
            qnota.First();
            // The Windows default printer is compared with the name stored in the layout file, so
            // that a mismatch is confirmed before the first page.
            const QString windows = os::DefaultPrinterName();
            QString sistema;
            // An unreadable layout leaves the name empty. It then differs from any named Windows
            // printer, and the user gets the question below rather than a failure.
            try {
                sistema = LayoutNotaFiscal::Ler(ArquivoLayoutSaida(P("CODIGO")))
                              .Texto(kLinhaImpressoraLayout);
            } catch (const std::exception&) {
                sistema.clear();
            }
            if (windows != sistema &&
                MostraPergunta(
                    "ATENÇÃO!\rImpressora padrão do windows é diferente da impressora padrão configurada no sistema para nota fiscal.\rPadrão Windows: " +
                        windows + "\r" + "Padrão Sistema: " + sistema + "\r" + "Tem certeza de que deseja continuar?",
                    {"Sim", "Não"}) == "Não")
                throw db::EAbort();
            visualizar = MostraPergunta("Deseja Visualizar Nota Fiscal?", {"Sim", "Não"}) == "Sim";
            for (qnota.First(); !qnota.Eof(); qnota.Next()) {
                // Unlike the standard layout, this skips both electronic series whatever NFE and
                // NFSE are set to.
                if (SerieNFe(T(qnota, "SERIE_DOC")) || SerieNFSe(T(qnota, "SERIE_DOC")))
                    continue;
                dmFiscal()->NFSalvarNumeroImpressao(nf::D(qnota), T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"),
                                                    T(qnota, "OPERACAO_DOC"), T(qnota, "COD_CLI"), qnota.RecNo() == 1);
                // The factory is optional and may be unset, so it is tested before it is called.
                if (!ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao2)
                    RotinaNaoDisponivel("TqrNotaFiscalImpressao2");
                std::unique_ptr<INotaFiscalImpressao2> f = ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao2();
                // Declared after f and therefore destroyed before it: Fechar runs while the object
                // still exists, also when printing throws.
                struct Fecha {
                    INotaFiscalImpressao2& f;
                    ~Fecha() { f.Fechar(); }
                } fecha{*f};
                f->AbrirDocumento(nf::D(qnota), T(qnota, "LOCAL_DOC"), T(qnota, "OPERACAO_DOC"),
                                  T(qnota, "COD_CLI"), T(qnota, "SERIE_DOC"));
                // The layout follows the branch of each invoice, while the printer comparison
                // above used the layout of the CODIGO parameter.
                f->CarregarConfiguracao(ArquivoLayoutSaida(T(qnota, "LOCAL_DOC")));
                if (visualizar)
                    f->Visualizar();
                else
                    f->Imprimir();
                if (P("NFDADOSRODAPE") == "A")
                    EnviaEmailLinha();
            }
            break;
        }
        // The quick print has no loop: it handles just the current row. TextoMensagem is optional,
        // and without it an empty message is passed, which leaves the message block out of the
        // text.
        case ImpSaida::Rapida:
            ImpressaoRapidaNotaFiscal(nf::D(qnota), TextoMensagem ? TextoMensagem() : QString(),
                                      T(qnota, "OBSERVACAO_NF"), T(qnota, "OPERACAO_DOC"), T(qnota, "COD_PEDIDO"),
                                      T(qnota, "COD_CLI"), T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"));
            // Entry invoices, marked "E", are kept away from the order deletion.
            if (T(qnota, "ENTRADA_SAIDA") != "E")
                VerificarExclusaoPedido(T(qnota, "OPERACAO_DOC"), T(qnota, "COD_PEDIDO"), nf::D(qnota),
                                        T(qnota, "SERIE_DOC"), T(qnota, "LOCAL_DOC"));
            break;
        }
    } catch (const db::EAbort&) {
        // Caught ahead of the general handler so that a cancel reaches the caller instead of being
        // shown as a failed print. Other exceptions are logged and shown below and go no further.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.NFImprimir", e);
        MostraAviso("Falha ao imprimir nota fiscal\r" + TratarExcecao(e), true);
    }
}

void TRegrasNotaFiscal::EnviaEmailLinha()
{
    NFEnviarEmailCliente(nf::D(qnota), T(qnota, "SERIE_DOC"), T(qnota, "COD_CLI"), T(qnota, "OPERACAO_DOC"),
                         T(qnota, "LOCAL_DOC"), T(qnota, "TRANSPORTADORA"), T(qnota, "FOCODIGORED"),
                         T(qnota, "OBSERVACAO_NF"), T(qnota, "VENDEDOR_DOC"), T(qnota, "MEVENCIMENTO"));
}

// Prepares every listed invoice, then hands the whole list over in one package. It leaves by
// EAbort on success and on failure alike, which is what keeps NFImprimir from going on to paper.
void TRegrasNotaFiscal::EntregaEletronica(bool bNFe)
{
    const QString rotulo = bNFe ? "NF-e" : "NFS-e";
    try {
        if (bNFe && dmFiscal()->quMov.Active())
            dmFiscal()->quMov.Close();
        for (qnota.First(); !qnota.Eof(); qnota.Next()) {
            // Prepare only: neither preview, printing nor e-mail happens in this pass.
            NFImprimirCorrente(false, false, true);
            // DUPLICATAAUTOMATICA "A" handles the payment papers for each invoice, before the
            // hand-over. Any other value handles them once, after it, so three listed invoices
            // give three calls with "A" and one otherwise.
            if (P("DUPLICATAAUTOMATICA") == "A")
                VerificarImpressaoBoletoDuplicata(nf::D(qnota), P("DUPLICATAAUTOMATICA"), T(qnota, "TAB_VENC"),
                                                  T(qnota, "COD_CLI"), T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"));
        }
        // The loop left the cursor at the end. Going back to the first row gives the single call
        // after the hand-over a defined invoice to read.
        qnota.First();
        // the package selects exactly the listed documents
        const QString sql = GetSQLtextComParametros(qnota, true);
        if (bNFe)
            dmFiscal()->NFEExecutarProcedimento("E", sql);
        else
            dmFiscal()->NFSEExecutarProcedimento("E", sql);
        if (P("DUPLICATAAUTOMATICA") != "A")
            VerificarImpressaoBoletoDuplicata(nf::D(qnota), P("DUPLICATAAUTOMATICA"), T(qnota, "TAB_VENC"),
                                              T(qnota, "COD_CLI"), T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"));
    } catch (const db::EAbort& e) {
        // A cancel inside the hand-over is logged without a message, whereas other errors are also
        // shown to the user. Both then reach the EAbort at the end.
        TratarExcecaoBanco("TfmNotaFiscal.NFImprimir", e, rotulo);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.NFImprimir", e, rotulo);
        MostraAviso(QString(bNFe ? "Não foi possível processar NF-e.\r" : "Não foi possível processar NFS-e.\r") +
                    TratarExcecao(e));
    }
    throw db::EAbort();
}

// Works on the current row of qnota and does not move it, so callers can use it inside their own
// loop.
void TRegrasNotaFiscal::NFImprimirCorrente(bool bEscolherImpressora, bool bVisualizar, bool bApenasPreparar)
{
    TraceScope t("TfmNotaFiscal.NFImprimirCorrente");
    // Without the print form, a prepare-only call just leaves a trace and returns, so the
    // electronic hand-over can continue. A real print has to report the routine as unavailable.
    if (!ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao) {
        if (bApenasPreparar) {
            t("TfmNotaFiscalImpressao não disponível: preparação não feita");
            return;
        }
        RotinaNaoDisponivel("TfmNotaFiscalImpressao");
    }
    {
        // The order of these three locals matters. Destruction runs backwards: the form is closed,
        // then freed, and last of all the remembered printer is selected again, after the form can
        // no longer change it.
        ImpImpressoraGuardada impressora;
        std::unique_ptr<INotaFiscalImpressao> f = ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao();
        struct Fecha {
            INotaFiscalImpressao& f;
            ~Fecha() { f.Fechar(); }
        } fecha{*f};
        f->AbrirDocumento(T(qnota, "SERIE_DOC"), nf::D(qnota), T(qnota, "LOCAL_DOC"), T(qnota, "OPERACAO_DOC"),
                          T(qnota, "COD_CLI"));
        // The page count is known only once the document has been prepared, so the total is set
        // afterwards, and only when something will be shown or printed.
        const int paginas = f->Preparar();
        f->LimparServico();
        // Leaves the whole method, so the e-mail below is skipped too. The guards still close the
        // form and restore the printer.
        if (bApenasPreparar)
            return;
        f->TotalPaginas(QString::number(paginas));
        f->EscolherImpressora(bEscolherImpressora);
        if (bVisualizar)
            f->Visualizar();
        else
            f->Imprimir();
    }
    // Outside the block on purpose: by now the form is closed and the printer restored, and an
    // exception while printing means no e-mail is sent.
    if (P("NFDADOSRODAPE") == "A") {
        if (bDetectarErroSQL)
            MostraAviso("Preparando envio do e-mail...");
        EnviaEmailLinha();
    }
}

// Writes the order's notes and the item descriptions to text files, has the sibling module add its
// part, appends the message, and only then starts the report. The report call must stay last,
// because it comes after all the texts have been written.
void TRegrasNotaFiscal::ImpressaoRapidaNotaFiscal(const QString& documento, const QString& mensagem,
                                                  const QString& observacao, const QString& operacao,
                                                  const QString& pedido, const QString& cliente, const QString& filial,
                                                  const QString& serie)
{
    TraceScope t("TfmNotaFiscal.ImpressaoRapidaNotaFiscal");
    // 1. the order's observations (a return order's under the entry kinds)
    const QString tipo = dmVendas()->TipoOperacao(operacao);
    // Selects the obId of the notes: "D" for these four kinds, "V" for the rest. An operation of
    // kind "5" therefore reads the "D" notes of the same order number.
    const bool entrada = tipo == "5" || tipo == "A" || tipo == "D" || tipo == "0";
    {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quImpObs");
        nf::Abre(q,
                 "select cast('IT ' as varchar(3)) as IT, obCodigo, obSequencia, cast(substring(obTexto from 1 for 500) "
                 "as varchar(500)) as obTexto from AUGC70OB where obCodigo = ? and obId = ? order by obCodigo, obSequencia",
                 {pedido, entrada ? "D" : "V"});
        if (!q.IsEmpty())
            dmGlobal->GeraTexto(q, sCaminhoSistema + "acem14ob.txt", 2, 5, true);
    }
    // 2. the items' descriptions
    {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quImpDesc");
        nf::Abre(q,
                 "select It.DOCUMENTO, It.SEQUENCIA, Prod.PRDESCRICAOCOMERCIAL from ACEM14IT It join ACEC1101 Prod on "
                 "Prod.CODIGO = It.CODIGOPRODUTO where It.DOCUMENTO = ? and It.SERIE = ? and It.COD_CLI = ? and "
                 "It.COD_OP = ? and It.MELOCAL = ? order by It.SEQUENCIA",
                 {documento.toLongLong(), serie, cliente, operacao, filial});
        if (!q.IsEmpty())
            dmGlobal->GeraTexto(q, sCaminhoSistema + "acem14dc.txt", 2, 5, true);
    }
    siblings::Call("Mor3Cxa70", "AbrirReceberRelatorioGeraTexto", {cliente, documento, QString(), QString()});
    // The parameter only decides whether the block is written. The text itself comes from the
    // current row of quMensagem, and the observation goes out only together with it.
    if (!mensagem.trimmed().isEmpty()) {
        db::DataSet& m = dmFiscal()->quMensagem;
        QFile f(ArquivoPrograma("acrc50.txt"));
        // Append keeps what is already in the file. If it cannot be opened, these lines are left
        // out and the report still runs.
        if (f.open(QIODevice::Append)) {
            const QString linhas = "+ Msg      : " + T(m, "DESCRICAO") + "\r\n+ Msg      : " + T(m, "MENSAGEM_1") +
                                   "\r\n+ Msg      : " + T(m, "MENSAGEM_2") + "\r\n+ Msg      : " + T(m, "MENSAGEM_3") +
                                   "\r\n+ Obs      : " + observacao + "\r\n";
            f.write(linhas.toLatin1());
        }
    }
    for (const ImpRelatorioFat& r : impRelatoriosFat)
        if (P("VLR_MVTO") == r.modo) {
            if (!ServicosImpressaoNotaFiscal().GerarRelatorioFat)
                RotinaNaoDisponivel("TfmFaturaRelatorios");
            ServicosImpressaoNotaFiscal().GerarRelatorioFat(documento, serie, operacao, r.imprimir,
                                                            os::ReadSettingString(r.chavePrograma, r.programa),
                                                            r.apenasPrograma, r.limparTextos);
            return;
        }
}

// Decides whether the order behind an invoice goes, deletes it, then clears the link on the
// invoice. The clearing comes second, so a deletion that throws leaves the invoice still pointing
// at its order.
void TRegrasNotaFiscal::VerificarExclusaoPedido(const QString& operacao, const QString& pedido,
                                                const QString& documento, const QString& serie, const QString& filial)
{
    TraceScope t("TfmNotaFiscal.VerificarExclusaoPedido");
    if (pedido.trimmed().isEmpty())
        return;
    const QString tipo = dmVendas()->TipoOperacao(operacao);
    const QString excluir = P("NFEXCLUIRPV");
    bool apaga = false;
    // With "S", kind "3" is deleted without a question, while kind "1" falls through to the last
    // branch, where OFEXCLUIRPEDIDO of the operation decides. The same fall-through applies to "P"
    // and to any other setting.
    if (excluir == "S" && !ImpTipoVenda(tipo))
        apaga = true;
    else if (excluir == "P" && !ImpTipoVenda(tipo))
        apaga = MostraPergunta("Deseja excluir o Pedido de Venda que gerou esta N.F?", {"Sim", "Não"}) == "Sim";
    else
        apaga = nf::Texto("select OFEXCLUIRPEDIDO from AFVC0901 where COD_OP = ?", {operacao.toInt()}) == "S";
    // ATOPCAOCONTRATO "E" carries on to the deletion even when the rules above said no.
    if (!apaga && P("ATOPCAOCONTRATO") != "E")
        return;
    {
        // Closes the item and order datasets when the block ends, also if the deletion throws, and
        // in any case before the update below runs.
        struct FechaPedido {
            ~FechaPedido()
            {
                if (TdmVendas* vendas = dmVendas()) {
                    vendas->quVendaItem.Close();
                    vendas->quVenda.Close();
                }
            }
        } fecha;
        dmVendas()->ExcluirPedidoVendaCorrente(pedido);
    }
    // The link becomes one blank, which the trimmed test at the top treats as no order. Once qnota
    // has been read again, another print of this invoice stops there.
    dmGlobal->GravaComitando("TfmNotaFiscal.VerificarExclusaoPedido", [&](db::Transaction& tr) {
        db::Query q(&dmGlobal->Database1, &tr, "quImpPedido");
        nf::Prepara(q, "update ACEM1401 set COD_PEDIDO = ' ' where DOCUMENTO = ? and SERIE_DOC = ? and LOCAL_DOC = ?",
                    {documento.toLongLong(), serie, filial});
        q.ExecSQL();
    });
}

// Only finds and loads the invoice; the user starts the printing with the print button afterwards.
void TRegrasNotaFiscal::bbReimprimirClick()
{
    SalvarNF();
    QString numero;
    if (!Seleciona1Texto("Reimpressão de Nota Fiscal", "Informe o número da Nota Fiscal desejada:", numero))
        return;
    QString serie = P("NFE") == "S" ? "E1" : "01";
    // NFSERIE replaces the default only when that default is not an electronic series.
    if (!P("NFSERIE").trimmed().isEmpty() && !SerieNFe(serie) && !SerieNFSe(serie))
        serie = P("NFSERIE");
    QString filial;
    // Numbers repeat across branches, so the branch is asked for only when more than one invoice
    // matches. If it stays empty, all the matches are loaded.
    if (nf::Valor("select count(*) from ACEM1401 where SERIE_DOC = ? and DOCUMENTO = ?",
                  {serie, numero.trimmed().toLongLong()})
            .toInt() > 1)
        Seleciona1Texto("Filial", "Informe a filial referente à essa nota fiscal:", filial);
    CarregaNotaFiscalImpressao(numero, filial, serie, false, false);
}

// Replaces the contents of qnota, the same list NFImprimir works through, so whatever was listed
// before is gone even when nothing is found.
void TRegrasNotaFiscal::CarregaNotaFiscalImpressao(const QString& numero, const QString& filial, const QString& serie,
                                                   bool bImprimir, bool bEscolherImpressora)
{
    qnota.Close();
    // The left join keeps invoices whose TAB_VENC has no row in AFVT0101; TP_FATURAMENTO is then
    // null.
    QString sql = "select Mov.*, Tab.TP_FATURAMENTO from ACEM1401 Mov left join AFVT0101 Tab on Tab.CODIGO = "
                  "Mov.TAB_VENC where Mov.SERIE_DOC = ? and Mov.DOCUMENTO = ?";
    QVariantList v{serie, numero.trimmed().toLongLong()};
    // The condition and its value are added together, keeping the placeholders and the list in the
    // same order. A blank branch means no filter.
    if (!filial.trimmed().isEmpty()) {
        sql += " and Mov.LOCAL_DOC = ?";
        v << filial.trimmed();
    }
    nf::Abre(qnota, sql + " order by Mov.LOCAL_DOC", v);
    // Runs before the emptiness test so that the screen shows the new result, including an empty
    // one.
    if (AtualizarTela)
        AtualizarTela();
    if (qnota.IsEmpty()) {
        MostraAviso("Nenhuma Nota Fiscal foi encontrada com esse número.");
        return;
    }
    // The caption's "&" marks its shortcut key and is removed so that the message shows the text
    // as it appears on the button.
    if (bImprimir)
        NFImprimir(bEscolherImpressora);
    else
        MostraAviso("Nota Fiscal encontrada, para finalizar clique em \"" + QString(sCaptionImprimir).remove('&') +
                    "\".");
}
