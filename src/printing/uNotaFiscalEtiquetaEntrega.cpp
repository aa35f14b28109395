/*
 * Prints delivery labels for an invoice, one per volume, by two routes. The first builds a report
 * in code, whose band callbacks skip used label positions, ask for messages and count the labels
 * down. The second writes one row per label into a memory table reached through a shared set of
 * service functions, then has those functions display it. Both read the customer through the same
 * lookup, treat a volume count below one as a single label, and turn a starting position of 3 into
 * two blanks before the first label.
 */
#include "printing/uNotaFiscalEtiquetaEntrega.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Interaction.h"
#include "prompts/uAutorizacao.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QStringList>
#include <exception>
#include <algorithm>
#include <memory>

namespace {

using report::ReportObject;

// Positions and sizes are millimetres within the label band. The names are also the lookup keys
// for FindObject, whose result is dereferenced unchecked, so a name changed here must change in
// the constructor, the band callbacks and ImprimirEtiquetaEntregaNotaFiscal too.
struct ElementoEtiqueta {
    const char* nome;
    double esquerda, topo;
    double largura;        // 0 = sized to the text
};
// A4 less two 10 mm margins leaves 190 mm across. The fixed widths stay inside that: the state
// ends at 160.4 + 28.8 = 189.2 and the message at 4.3 + 185.0 = 189.3.
const ElementoEtiqueta kElementosEtiqueta[] = {
    {"qrlaDestinatario", 2.3, 2.3, 0},      {"qrlaEspecie", 149.8, 4.3, 0},
    {"qrlaNF", 4.3, 20.2, 0},               {"qrlaNumNF", 17.5, 20.2, 0},
    {"qrlaTransportadora", 65.2, 20.2, 0},  {"qrlaNomeDest", 4.3, 33.4, 0},
    {"qrlaCGCDest", 4.3, 45.6, 0},          {"qrlaInscEstDest", 107.5, 45.6, 0},
    {"qrlaEnderecoDest", 4.3, 57.2, 0},     {"qrlaCidadeDest", 4.3, 69.8, 0},
    {"qrlaCEPDest", 107.5, 69.8, 41.0},     {"qrlaUFDest", 160.4, 69.8, 28.8},
    // two lines of the large type fit the label only from here (below the city, whose line ends at 76.9)
    {"qrlaMensagemPorVolume", 4.3, 77.0, 185.0},
};

// Builds one select for each customer column that LeDestinatario reads, with a sample customer
// code. Keep the two column lists in step.
const RegistroInstrucoes kInstrucoesEtiqueta{"ImprimirEtiquetaEntregaNotaFiscal", [] {
    QStringList r;
    for (const char* c : {"nome", "CGC_CNPJ", "CLIE", "ENDERECO", "CIDADE", "CEP", "ESTADO", "Endereco_entrega",
                          "CIDADE_entrega", "CEP_entrega", "ESTADO_ENTREGA"})
        r << QString("select %1 from AUGC0301 where codigo_cliente = %2").arg(c, StrToSQL("00001"));
    return r;
}};

// The customer's data as both label routines print it.
struct Destinatario {
    QString nome, cnpj, inscricao, endereco, cidade, cep, uf;
};

// Runs one lookup per column, all with the same condition. Address, city, postcode and state
// switch together, so a label does not mix the delivery street with the city of the main address.
// The trimmed length decides the choice, but the address is returned as stored.
Destinatario LeDestinatario(const QString& cliente, bool enderecoEntrega)
{
    const QString condicao = "where codigo_cliente = " + StrToSQL(cliente);
    auto dado = [&](const char* coluna) { return dmGlobal->CarregaDado(coluna, "AUGC0301", condicao); };
    Destinatario d{dado("nome"), dado("CGC_CNPJ"), dado("CLIE"), {}, {}, {}, {}};
    const QString entrega = dado("Endereco_entrega");
    // a delivery address of one character or of blanks is no address
    if (enderecoEntrega && entrega.trimmed().size() > 1) {
        d.endereco = entrega;
        d.cidade = dado("CIDADE_entrega");
        d.cep = dado("CEP_entrega");
        d.uf = dado("ESTADO_ENTREGA");
    } else {
        d.endereco = dado("ENDERECO");
        d.cidade = dado("CIDADE");
        d.cep = dado("CEP");
        d.uf = dado("ESTADO");
    }
    return d;
}

// The document number as the label table keeps it; "12A" raises the conversion error.
int InteiroDocumento(const QString& documento)
{
    bool ok = false;
    const int n = documento.trimmed().toInt(&ok);
    if (!ok)
        throw db::EDatabaseError("'" + documento + "' is not a valid integer value");
    return n;
}

// Pads but does not cut: 7 gives "07" and 120 stays "120".
QString DoisDigitos(int n)
{
    return QString::number(n).rightJustified(2, '0');
}

} // namespace

TqrNotaFiscalEtiquetaEntrega::TqrNotaFiscalEtiquetaEntrega() : report::Report("qrNotaFiscalEtiquetaEntrega")
{
    Page.SetPaper("A4");
    Page.Landscape = false;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    Page.PrintIfEmpty = true;
    AddBand(report::BandKind::Title, "qrbnTitulo", 3.6);
    // Stretch is off so that the band keeps its 92.6 mm whatever the message holds, and the labels
    // stay at a constant pitch.
    report::Band& etiqueta = AddBand(report::BandKind::Detail, "qrbnEtiqueta", 92.6);
    etiqueta.Stretch = false;
    report::FontSpec fonte;
    fonte.SetSizePixels(24);
    fonte.Bold = true;
    for (const ElementoEtiqueta& e : kElementosEtiqueta) {
        ReportObject& o = etiqueta.AddLabel(e.nome, e.esquerda, e.topo, QString(), e.largura);
        o.Font = fonte;
        o.AutoSize = e.largura == 0;
        if (e.largura > 0)
            o.Width = e.largura;
    }
    // The larger type has to be set before the loop that computes heights, because that loop
    // measures each object's current font.
    ReportObject& destinatario = *FindObject("qrlaDestinatario");
    destinatario.Text = QString::fromUtf8("Destinatário");
    destinatario.Font.SetSizePixels(40);
    destinatario.Font.Underline = true;
    FindObject("qrlaNF")->Text = "NF:";
    // each as high as a line of its type; the message takes the volume mark's line and one of text
    for (const ElementoEtiqueta& e : kElementosEtiqueta)
        FindObject(e.nome)->Height = report::LineHeightMm(FindObject(e.nome)->Font);
    // Must follow the height loop, which would otherwise set this object back to a single line.
    ReportObject& mensagem = *FindObject("qrlaMensagemPorVolume");
    mensagem.WordWrap = true;
    mensagem.Height = 2 * report::LineHeightMm(mensagem.Font);
    etiqueta.BeforePrint = [this](report::Band&, bool& imprimir) { qrbnEtiquetaBeforePrint(imprimir); };
    etiqueta.AfterPrint = [this](report::Band&) { qrbnEtiquetaAfterPrint(); };
    OnPreview = [](report::Report& r, report::PreparedReport&) { VisualizaRelatorio(r); };
}

// Turns the texts on or off and leaves the band alone, so a skipped position still takes up its
// space on the sheet.
void TqrNotaFiscalEtiquetaEntrega::LigaLabelBanda(bool ligar)
{
    for (const ElementoEtiqueta& e : kElementosEtiqueta)
        FindObject(e.nome)->Enabled = ligar;
}

// Runs before each label band. iContadorInicio starts at the first position to use and drops by
// one per band: from 3, two bands have their texts off (3, then 2), and the third starts at 1,
// turns the texts on and falls to 0. From then on it goes negative, which keeps the texts on.
void TqrNotaFiscalEtiquetaEntrega::qrbnEtiquetaBeforePrint(bool& imprimir)
{
    (void)imprimir;
    TraceScope t("TqrNotaFiscalEtiquetaEntrega.qrbnEtiquetaBeforePrint");
    t("iContadorInicio: " + QString::number(iContadorInicio));
    t("iContadorMsg: " + QString::number(iContadorMsg));
    t(QString("bPedeQtdeMsg: ") + (bPedeQtdeMsg ? "True" : "False"));
    LigaLabelBanda(iContadorInicio < 2);
    --iContadorInicio;
    if (iContadorMsg > 0)
        --iContadorMsg;
    if (iContadorInicio >= 1)
        return;   // a blank position
    // Without bPedeQtdeMsg the text is asked for on each label. With it, the first label asks and
    // sets iContadorMsg to the labels remaining: for three labels it is 3, then 2 and 1 on the
    // next two, so neither asks again.
    if (!bPedeQtdeMsg || iContadorMsg == 0) {
        sMensagem.clear();
        const QString titulo = bPedeQtdeMsg ? QString("Informe texto para todas as etiquetas:")
                                            : "Informe texto para " + QString::number(iNumeroEtiqueta) +
                                                  QString::fromUtf8("º etiqueta:");
        QString texto;
        // sMensagem was cleared above, so a declined prompt leaves this label without text and
        // does not repeat the previous one.
        if (Seleciona1Texto(titulo, QString(), texto))
            sMensagem = texto;
        iContadorMsg = iEtiquetasRestantes;
    }
    FindObject("qrlaMensagemPorVolume")->Text =
        (bPedeQtdeMsg ? "Volume " + DoisDigitos(iNumeroEtiqueta) + "/" + DoisDigitos(iVolumes) + "\r\n" : QString()) +
        sMensagem;
}

// The counter was already lowered before printing, so it is above 0 after a blank position and 0
// or less after a real label. Blank positions therefore use up neither the remaining count nor the
// label number.
void TqrNotaFiscalEtiquetaEntrega::qrbnEtiquetaAfterPrint()
{
    if (iContadorInicio <= 0) {
        --iEtiquetasRestantes;
        ++iNumeroEtiqueta;
    }
}

void TqrNotaFiscalEtiquetaEntrega::QuickRepNeedData(bool& mais)
{
    mais = iEtiquetasRestantes > 0;
}

// Printing has run iEtiquetasRestantes down and moved iNumeroEtiqueta on, so both return to their
// starting values. iQtdeSalva must hold the quantity before the preview starts.
void TqrNotaFiscalEtiquetaEntrega::QuickRepAfterPreview()
{
    iEtiquetasRestantes = iQtdeSalva;
    iNumeroEtiqueta = 1;
}

void TqrNotaFiscalEtiquetaEntrega::QuickRepPreview()
{
    Preview();
    QuickRepAfterPreview();
}

void ImprimirEtiquetaEntregaNotaFiscal(const QString& sDocumento, const QString& sCodigoCliente,
                                       const QString& sTransportadora, const QString& sEspecie, int iVolumes,
                                       int iPosInicial, bool bPedeQtdeMsg, bool bEnderecoEntrega)
{
    TraceScope t("ImprimirEtiquetaEntregaNotaFiscal");
    auto qr = std::make_unique<TqrNotaFiscalEtiquetaEntrega>();
    qr->bPedeQtdeMsg = bPedeQtdeMsg;
    qr->iVolumes = iVolumes;
    qr->iContadorInicio = iPosInicial;
    qr->iEtiquetasRestantes = iVolumes > 0 ? iVolumes : 1;
    // without volumes the report prints its one label band
    if (iVolumes > 0)
        qr->FindBand("qrbnEtiqueta")->NeedData = [q = qr.get()](report::Band&, bool& mais) { q->QuickRepNeedData(mais); };
    qr->iQtdeSalva = qr->iEtiquetasRestantes;
    qr->iNumeroEtiqueta = 1;

    const Destinatario d = LeDestinatario(sCodigoCliente, bEnderecoEntrega);
    qr->FindObject("qrlaNumNF")->Text = sDocumento;
    qr->FindObject("qrlaNomeDest")->Text = d.nome;
    qr->FindObject("qrlaCGCDest")->Text = d.cnpj;
    qr->FindObject("qrlaInscEstDest")->Text = d.inscricao;
    qr->FindObject("qrlaEnderecoDest")->Text = d.endereco;
    qr->FindObject("qrlaCidadeDest")->Text = d.cidade;
    qr->FindObject("qrlaCEPDest")->Text = d.cep;
    qr->FindObject("qrlaUFDest")->Text = d.uf;
    qr->FindObject("qrlaTransportadora")->Text = sTransportadora.trimmed();
    qr->FindObject("qrlaEspecie")->Text = sEspecie.trimmed();
    qr->QuickRepPreview();
}

// Returns one shared instance, created on the first call. Its functions are empty until assigned
// through this reference, so they must be filled before ImprimirEtiquetaEntregaNotaFiscal64 runs.
ServicosEtiquetasRelatorio& ServicosEtiquetas()
{
    static ServicosEtiquetasRelatorio s;
    return s;
}

void ImprimirEtiquetaEntregaNotaFiscal64(const QString& sDocumento, const QString& sCodigoCliente,
                                         const QString& sTransportadora, const QString& sEspecie, int iVolumes,
                                         int iPosInicial, const QString& sPedeQtdeMsgImp, bool bEnderecoEntrega)
{
    TraceScope t("[ImprimirEtiquetaEntregaNotaFiscal64]");
    t("sDocumento: " + sDocumento);
    t("sCodigoCliente: " + sCodigoCliente);
    t("sTransportadora: " + sTransportadora);
    t("sEspecie: " + sEspecie);
    t("iCopias/Volumes: " + QString::number(iVolumes));
    t("iPosInicial: " + QString::number(iPosInicial));
    t("sPedeQtdeMsgImp: " + sPedeQtdeMsgImp);
    t(QString("bEnderecoEntrega: ") + (bEnderecoEntrega ? "Sim" : QString::fromUtf8("Não")));
    ServicosEtiquetasRelatorio& s = ServicosEtiquetas();
    // Calling an empty std::function throws std::bad_function_call, so all five are checked before
    // any is used.
    if (!s.ModuloExiste || !s.CriaModulo || !s.LiberaModulo || !s.TabelaEtiquetas || !s.ExibeEtiquetas)
        RotinaNaoDisponivel("ImprimirEtiquetaEntregaNotaFiscal64");
    const int quantidade = std::max(iVolumes, 1);
    // a module another window holds stays; only the one made here is freed here
    const bool criado = !s.ModuloExiste();
    if (criado)
        s.CriaModulo();
    // Frees the module on every way out, including an exception from the document number or a
    // prompt. It asks ModuloExiste again because the module may already be gone by then.
    struct Libera {
        ServicosEtiquetasRelatorio& s;
        bool criado;
        ~Libera() { if (criado && s.ModuloExiste()) s.LiberaModulo(); }
    } libera{s, criado};
    db::MemTable& tabela = *s.TabelaEtiquetas();
    // The module may have been in use before this call, so rows from an earlier run are cleared
    // before new ones are added.
    tabela.Close();
    tabela.Open();
    tabela.EmptyTable();
    // Each empty row stands for a label position already used: position 3 adds two rows, position
    // 1 or less adds none.
    for (int i = 1; i < iPosInicial; ++i) {
        tabela.Append();
        tabela.Post();
    }
    QString comum;
    // Asked once, ahead of the loop; a cancelled prompt becomes an empty message. The mode is
    // compared exactly, so "todas" counts as any other text.
    if (sPedeQtdeMsgImp == "Todas")
        comum = ui::interaction().PromptText("Mensagem na Etiqueta", "Mensagem em todas etiquetas:", {}).value_or(QString());
    const Destinatario d = LeDestinatario(sCodigoCliente, bEnderecoEntrega);
    for (int n = 1; n <= quantidade; ++n) {
        // Converted before Append, so a document number that fails does not leave a row half
        // entered. The error is raised outside the try below and reaches the caller.
        const int numero = InteiroDocumento(sDocumento);
        tabela.Append();
        tabela.FieldByName("NUMNF").SetAsInteger(numero);
        tabela.FieldByName("TRANSPORTADORA").SetAsString(sTransportadora);
        tabela.FieldByName("ESPECIE").SetAsString(sEspecie);
        tabela.FieldByName("NOME_DESTINATARIO").SetAsString(d.nome);
        tabela.FieldByName("CGC_DESTINATARIO").SetAsString(d.cnpj);
        tabela.FieldByName("INSC_ESTADUAL_DEST").SetAsString(d.inscricao);
        tabela.FieldByName("ENDERECO_DESTINATARIO").SetAsString(d.endereco);
        tabela.FieldByName("CIDADADE_DESTINATARIO").SetAsString(d.cidade);
        tabela.FieldByName("CEP_DESTINATARIO").SetAsString(d.cep);
        tabela.FieldByName("UF_DESTINATARIO").SetAsString(d.uf);
        if (sPedeQtdeMsgImp == "Todas") {
            tabela.FieldByName("iVolumes").SetAsInteger(quantidade);
            tabela.FieldByName("sMsg").SetAsString(comum);
        } else if (sPedeQtdeMsgImp == "Individual") {
            tabela.FieldByName("iVolumes").SetAsInteger(quantidade);
            tabela.FieldByName("sMsg").SetAsString(
                ui::interaction()
                    .PromptText("Mensagem na Etiqueta", QString::fromUtf8("Mensagem da etiqueta nº ") + QString::number(n) + ":", {})
                    .value_or(QString()));
        }
        // Numbers the real labels from 1; the blank rows before them do not count.
        tabela.FieldByName("iEtq").SetAsInteger(n);
        tabela.Post();
    }
    // Failures while displaying are handled here and do not reach the caller. An aborted operation
    // shows no notice.
    try {
        s.ExibeEtiquetas();
        tabela.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco({}, e, {});
        if (!OperacaoAbortada(e))
            MostraAviso("Falha ao \r" + TratarExcecao(e));
    }
}
