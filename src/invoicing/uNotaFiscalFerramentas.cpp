// The smaller commands of the invoicing window: which invoices it lists, opening one, serial numbers, labels,
// the cheque tool, the message in the body, the header labels and the header fields' texts and edits.
#include "invoicing/uNotaFiscalRegras.h"
#include "core/uChaves.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocSai.h"
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uObs.h"
#include "platform/db/Errors.h"
#include "platform/os/Process.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/siblings/Siblings.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "search/uPesquisaDocumentos.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

using nf::N;
using nf::P;
using nf::T;

namespace {

// Serves the smaller commands of the invoicing window, which work on the current row of qnota (the
// listed invoices) or quPedido (the queue of orders or returns). NFSelecionaLote and
// SeleoMltipla1Click refill qnota from this select; the other commands read the current row, check
// first that there is one, and pass its keys to a module, a sibling program or a printing service.
// Some dialogs can be replaced by a callback, which is asked first. LigaCamposNota hangs texts and
// edit rules on the header fields, so that editing an amount there also moves the document total.
const char* const ferSqlNotas = "select Mov.*, Tab.TP_FATURAMENTO from ACEM1401 Mov left join AFVT0101 Tab on "
                                "Tab.CODIGO = Mov.TAB_VENC";

// The series a range or a picked document may list.
bool FerSerieListavel(const QString& serie, bool multipla)
{
    // Compared without outer blanks. A multiple choice takes a fixed list plus what SerieNFe
    // accepts; otherwise the first letter E or S decides. ATSERIECONTRATO counts only when filled,
    // or a blank series would match a blank setting.
    const QString s = serie.trimmed();
    if (s == "01" || s == "RC" || (!P("ATSERIECONTRATO").trimmed().isEmpty() && s == P("ATSERIECONTRATO").trimmed()))
        return true;
    if (multipla)
        return s == "1" || s == "02" || s == "03" || s == "3" || SerieNFe(s);
    return s.startsWith('E') || s.startsWith('S');
}

// The delivery labels: classic (volumes, start, ask volumes, address) and template (volumes, start, message).
struct FerEtiqueta {
    bool porVolume;
    bool endereco;
};

// The cheque tool's exchange file, owner-only, and the started programs that must remove it when they end.
QString FerArquivoCheque() { return ArquivoPrograma("MorCheque.Ini"); }

// A typed amount in the station's way ("1.234,56") or with a point.
bool FerNumero(const QString& texto, double& v)
{
    // The Brazilian reading comes first, so "1.234" is 1234 and "1.234,56" is 1234.56. The plain
    // reading is tried only when that one rejects the text, as with "12.5". After a failure v no
    // longer holds its old value.
    bool ok = false;
    const QString t = texto.trimmed();
    v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok)
        v = t.toDouble(&ok);
    return ok;
}

} // namespace

bool TRegrasNotaFiscal::Pesquisa(int tipo, const QStringList& campos, QStringList& respostas)
{
    // A set callback answers instead of the dialog, with its own result. The dialog takes at most
    // three columns, missing ones go in as empty text, and respostas then always gets three
    // entries.
    if (PesquisaGeral)
        return PesquisaGeral(tipo, campos, respostas);
    QString r[3];
    const bool ok = SelecionaPesquisaGeral(TTipoPesquisa(tipo), r[0], r[1], r[2], campos.value(0), campos.value(1),
                                           campos.value(2));
    respostas = {r[0], r[1], r[2]};
    return ok;
}

bool TRegrasNotaFiscal::EscolheDocumento(bool saida, DocumentoEscolhido& d)
{
    bool ok = false;
    // Picks the callback for the direction asked for; if it is not set, the matching dialog is
    // opened. The status, total, date and cash desk that the dialogs also return are dropped.
    if (const auto& resposta = saida ? EscolheDocumentoSaida : EscolheDocumentoEntrada) {
        ok = resposta(d);
    } else {
        QString situacao, caixa;
        double total = 0;
        QDateTime data;
        ok = saida ? SelecionaDocumentoSaida(d.documento, d.serie, d.operacao, d.parceiro, d.filial, situacao, total,
                                             data, caixa)
                   : SelecionaDocumentoEntrada(d.documento, d.serie, d.operacao, d.parceiro, d.filial, situacao, total,
                                               data);
    }
    d.documento = d.documento.trimmed();
    return ok;
}

// ---------------------------------------------------------------- the listed invoices

void TRegrasNotaFiscal::NFSelecionaLote(const QString& primeiro, const QString& ultimo, const QString& filial,
                                        const QString& serie, const QStringList& pedidos)
{
    TraceScope t("TfmNotaFiscal.NFSelecionaLote");
    // Six characters are required because the range is compared as text, where "99" would sort
    // after "000100".
    if (primeiro.length() != 6 || ultimo.length() != 6)
        MostraErro("Nota fiscal inválida!");
    QString series = "Mov.SERIE_DOC in ('01', 'RC') or Mov.SERIE_DOC starting with 'E' or Mov.SERIE_DOC starting with 'S'";
    // The values must be added in the order of the question marks: range, branch, contract series,
    // single series, orders. A new condition has to keep text and values in step.
    QVariantList v{primeiro, ultimo, filial};
    if (!P("ATSERIECONTRATO").trimmed().isEmpty()) {
        series += " or Mov.SERIE_DOC = ?";
        v << P("ATSERIECONTRATO").trimmed();
    }
    QStringList c{chaves::SQLTextoDocumento("Mov.DOCUMENTO") + " between ? and ?", "Mov.LOCAL_DOC = ?", "(" + series + ")"};
    if (!serie.isEmpty()) {
        c << "Mov.SERIE_DOC = cast(? as varchar(20))";   // typed text: compared, never cut
        v << serie;
    }
    // An empty list means no filter by order, not an empty result.
    if (!pedidos.isEmpty()) {
        QStringList marcas;
        for (const QString& p : pedidos) {
            marcas << "?";
            v << p;
        }
        c << "Mov.COD_PEDIDO in (" + marcas.join(", ") + ")";
    }
    nf::Abre(qnota, QString(ferSqlNotas) + " where " + c.join(" and ") + " order by Mov.DOCUMENTO", v);
    qnota.First();
    if (AtualizarTela)
        AtualizarTela();
}

void TRegrasNotaFiscal::miSelecionaLoteClick()
{
    QString primeiro, ultimo, serie;
    // The prompts come one after another, and cancelling any of them ends the command with the
    // list unchanged. A blank series lists the range in all the series allowed above.
    if (!Seleciona1Texto("Nota Fiscal Inicial", "Informa a primeira nota fiscal a ser impressa (6 dígitos):", primeiro) ||
        !Seleciona1Texto("Nota Fiscal Final", "Informa a última nota fiscal a ser impressa (6 dígitos):", ultimo) ||
        !Seleciona1Texto("Série Nota Fiscal", "Informa a série da nota fiscal a ser impressa (2 dígitos):", serie))
        return;
    NFSelecionaLote(primeiro, ultimo, P("CODIGO"), serie.trimmed(), {});
}

void TRegrasNotaFiscal::SeleoMltipla1Click()
{
    struct Chave {
        QString serie, documento, filial;
    };
    QList<Chave> escolhidos;
    // Keeps asking until the picker is cancelled, which is how the user ends the choice. A
    // document in a series that can't be listed is passed over without a message.
    for (;;) {
        DocumentoEscolhido d;
        if (!EscolheDocumento(true, d))
            break;
        if (FerSerieListavel(d.serie, true))
            escolhidos << Chave{d.serie.trimmed(), d.documento, d.filial.trimmed()};
    }
    if (escolhidos.isEmpty())
        return;
    QStringList c;
    QVariantList v;
    // Each document adds one bracketed condition and three values. The number is compared as a
    // number here, while the range above compares text.
    for (const Chave& k : escolhidos) {
        c << "(Mov.SERIE_DOC = ? and Mov.DOCUMENTO = ? and Mov.LOCAL_DOC = ?)";
        v << k.serie << k.documento.toLongLong() << k.filial;
    }
    nf::Abre(qnota, QString(ferSqlNotas) + " where " + c.join(" or ") + " order by Mov.DOCUMENTO", v);
    if (AtualizarTela)
        AtualizarTela();
}

void TRegrasNotaFiscal::AbrirDocumento1Click()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    const QString operacao = T(qnota, "OPERACAO_DOC");
    // The window for the invoice's direction is opened before the document is loaded into it.
    ExecutarItemPrincipal(dmVendas()->TipoOperacaoEntrada(operacao) ? "miPrincFaturamentoEntrada"
                                                                      : "miPrincFaturamentoSaida");
    dmFiscal()->CarregarDocumento(nf::D(qnota), T(qnota, "COD_CLI"), T(qnota, "SERIE_DOC"), operacao,
                                  T(qnota, "LOCAL_DOC"));
}

// ---------------------------------------------------------------- serial numbers

void TRegrasNotaFiscal::miItemNSClick()
{
    if (!quPedidoItem.Active() || quPedidoItem.IsEmpty())
        return;
    // the product and the order; the line's other keys empty or zero
    QVariantList a{T(quPedidoItem, "CODIGO"), T(quPedidoItem, "NUMERO_PEDIDO")};
    // The sibling reads its arguments by position, so the unused ones must still be there: 2
    // filled, 9 empty texts and 10 more placeholders make 21.
    for (int i = 0; i < 9; ++i)
        a << QString();
    a << 0 << 0 << 0 << 0 << 0 << 0 << QDateTime() << 0 << 0 << QString();
    siblings::Call("Mor3Out70", "AbreNumeroSerie", a);
}

void TRegrasNotaFiscal::ComprovanteNdeSrie1Click()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    siblings::Call("Mor3Out70", "NSDocumentoListagem",
                   {nf::D(qnota), T(qnota, "SERIE_DOC"), T(qnota, "LOCAL_DOC"), T(qnota, "OPERACAO_DOC"),
                    T(qnota, "COD_CLI"), QString()});
}

void TRegrasNotaFiscal::ConferirLoteNS1Click()
{
    if (quPedido.Active() && !quPedido.IsEmpty())
        dmFiscal()->PVValidaNumeroSerie(Pedido());
}

// ---------------------------------------------------------------- labels

void TRegrasNotaFiscal::EtiquetaEntrega(bool porVolume, bool endereco)
{
    if (!qnota.Active() || qnota.IsEmpty())
        MostraAviso("Selecione uma nota fiscal válida!", true);
    const QString documento = nf::D(qnota), cliente = T(qnota, "COD_CLI"), especie = T(qnota, "ESPECIE");
    const QString transportadora =
        nf::Texto("select FNOME from AUGC0501 where FCOD = ?", {T(qnota, "TRANSPORTADORA")});
    const QString outros = P("UGOUTROSRELATORIOS");
    // "S" takes the template labels and "M" asks each time; any other setting takes the classic
    // ones without a question.
    const bool modelo = outros == "S" || (outros == "M" && MostraPergunta("Relatórios Compatíveis com 64bits?",
                                                                          {"Sim", "Não"}) == "Sim");
    TServicosImpressaoNotaFiscal& s = ServicosImpressaoNotaFiscal();
    // One label needs no start position or volume question. The two printing calls don't take the
    // same pair here: 1 volume from 0 for the template, 0 volumes from 1 for the classic label.
    if (!porVolume) {
        if (modelo)
            s.ImprimirEtiquetaEntrega64(documento, cliente, transportadora, especie, 1, 0, "Individual", endereco);
        else
            s.ImprimirEtiquetaEntrega(documento, cliente, transportadora, especie, 0, 1, false, endereco);
        return;
    }
    int inicio = 1;
    if (!SelecionaValorInteiro("Posição Inicial", "Informe a posição inicial de impressão das etiquetas:", inicio))
        return;
    // Only a negative start is replaced; 0 goes through as typed.
    if (inicio < 0)
        inicio = 1;
    // An empty or zero volume still prints one label, and a fraction is cut off: 2.7 gives 2.
    const int volumes = std::max(1, int(N(qnota, "VOLUME")));
    if (modelo) {
        const QString mensagem =
            MostraPergunta("Mensagem personalizada nas etiquetas?", {"Individual", "Todas", "Nenhuma"});
        s.ImprimirEtiquetaEntrega64(documento, cliente, transportadora, especie, volumes, inicio, mensagem, endereco);
    } else {
        const bool pede = MostraPergunta("Deseja informar Volumes?", {"Sim", "Não"}) == "Sim";
        s.ImprimirEtiquetaEntrega(documento, cliente, transportadora, especie, volumes, inicio, pede, endereco);
    }
}

// ---------------------------------------------------------------- cheque tool

void TRegrasNotaFiscal::GeraArquivoTextoImpressoraCheque(const QString& documento, const QString& serie,
                                                         const QString& filial, const QString& cliente)
{
    const QString arquivo = FerArquivoCheque();
    // A file left from an earlier run has to go first, because NewOnly refuses to open an existing
    // one.
    QFile::remove(arquivo);
    QFile f(arquivo);
    // owner-only before anything is written: the file may carry the password
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        MostraAviso("Não foi possível gravar o arquivo " + arquivo, true);
    const bool senha = os::ReadSetting("NotaFiscal/ChequeComSenha", true).toBool();
    // Headings and values alternate, one per line. Without the password its line stays, empty, so
    // the lines after it keep their place.
    const QStringList linhas{"[Banco_Dados]", IbServerName, "[Nome_Usuário]", IbUserName, "[Senha]",
                             senha ? IbPassword : QString(), "[Documento]", documento, "[Código_Cliente]", cliente,
                             "[Série]", serie, "[Filial]", filial};
    f.write((linhas.join("\r\n") + "\r\n").toLatin1());
    f.close();
}

void TRegrasNotaFiscal::ImpressoraCheque1Click()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    const QString padrao = "MorCheque.Exe";
    QString programa = os::ReadSettingString("NotaFiscal/ProgramaCheque", padrao);
    // A bare name or relative path is looked for in the program's own folder.
    if (QFileInfo(programa).isRelative())
        programa = os::ProgramFile(programa);
    // Checked before the exchange file is written, so a missing tool leaves no file behind.
    if (!QFileInfo::exists(programa))
        MostraAviso("Programa não encontrado: " + programa, true);
    GeraArquivoTextoImpressoraCheque(nf::D(qnota), T(qnota, "SERIE_DOC"), T(qnota, "LOCAL_DOC"),
                                     T(qnota, "COD_CLI"));
    // not waited for; the exchange file goes when the tool ends
    auto* p = new QProcess();
    // The process object has no parent and must free itself. Qt doesn't emit finished when a
    // program fails to start, so that case needs the second handler; other errors are left to this
    // one, or the object would be released twice.
    QObject::connect(p, &QProcess::finished, p, [p](int, QProcess::ExitStatus) {
        QFile::remove(FerArquivoCheque());
        p->deleteLater();
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            QFile::remove(FerArquivoCheque());
            p->deleteLater();
        }
    });
    p->setWorkingDirectory(sCaminhoSistema);
    p->start(programa, {});
}

// For a file that outlived its run because this program ended before the cheque tool did and the
// handlers above never ran.
void TRegrasNotaFiscal::RemoveArquivoChequeRestante() { QFile::remove(FerArquivoCheque()); }

// ---------------------------------------------------------------- header box

void TRegrasNotaFiscal::MensagemnoCorpo1Click()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    QStringList r;
    QString codigo;
    // A cancelled search and a blank code have the same effect: codigo stays empty and the
    // invoice's body message is cleared below.
    if (Pesquisa(tpMensagem, {"CODIGO", "DESCRICAO", "mensagem_1"}, r))
        codigo = r.value(0);
    qnota.Edit();
    if (codigo.trimmed().isEmpty())
        qnota.FieldByName("MGCODIGOCORPO").Clear();
    else
        qnota.FieldByName("MGCODIGOCORPO").SetAsString(codigo.trimmed());
    qnota.Post();
}

void TRegrasNotaFiscal::laOutros2Click()
{
    if (!qnota.Active() || qnota.IsEmpty() || !dmParceiros)
        return;
    // The parts are joined without separators, in this order, so a remark is found again only with
    // a key built the same way.
    const QString chave = T(qnota, "LOCAL_DOC") + nf::D(qnota) + T(qnota, "SERIE_DOC") +
                          T(qnota, "OPERACAO_DOC") + T(qnota, "COD_CLI");
    dmParceiros->InserirObservacaoAdicional("obTexto", chave, "M", P("NFE") == "S" ? -1 : -2, qnota, false, 0, {});
}

void TRegrasNotaFiscal::laOutros3Click() { ExecutarItemPrincipal("miPrincOutroMensagem"); }

void TRegrasNotaFiscal::laOutros6Click()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    SelecionaVolumesNF(dmFiscal()->quVolumeMov, nf::D(qnota), T(qnota, "LOCAL_DOC"), T(qnota, "SERIE_DOC"),
                       T(qnota, "OPERACAO_DOC"), T(qnota, "COD_CLI"));
}

// Attaches the handlers to whichever of these fields the dataset has. The OnGetText ones change
// only what is shown, never the stored value. Some handlers keep a reference to ds, so it must
// live as long as they can be called.
void TRegrasNotaFiscal::LigaCamposNota(db::DataSet& ds)
{
    if (db::Field* f = ds.FindField("OPERACAOP"))
        f->OnGetText = [](db::Field& c, QString& texto, bool) {
            texto = c.AsString().trimmed().toUpper() == "CA" ? "Cancelada" : "OK";
        };
    if (db::Field* f = ds.FindField("ENTRADA_SAIDA"))
        f->OnGetText = [](db::Field& c, QString& texto, bool) {
            const QString v = c.AsString();
            texto = v == "S" ? "Saída" : v == "E" ? "Entrada" : "Desconhecido";
        };
    if (db::Field* f = ds.FindField("FRETE1_2"))
        f->OnGetText = [](db::Field& c, QString& texto, bool exibir) {
            // When the text is wanted for editing and not for display, the stored code is handed
            // over unchanged.
            texto = exibir ? RetornaSituacaoEquivalente(c.AsString(), "FRETE") : c.AsString();
        };
    for (const char* nome : {"DESPESAS", "FRETE", "VALOR_SEGURO"})
        if (db::Field* f = ds.FindField(nome))
            f->OnSetText = [&ds](db::Field& c, const QString& texto) {
                double novo = 0;
                if (!FerNumero(texto, novo))
                    MostraErro(QString("Valor %1 inválido.").arg(texto));
                db::Field& total = ds.FieldByName("TOTAL_DOC");
                // The old amount must be read before the field is overwritten below. With a total
                // of 110.00 and freight of 10.00, typing "15,50" gives 110.00 - 10.00 + 15.50 =
                // 115.50. An empty text doesn't count as zero; it is an invalid value.
                total.SetAsFloat(total.AsFloat() - c.AsFloat() + novo);
                c.SetAsFloat(novo);
            };
    if (db::Field* f = ds.FindField("TRANSPORTADORA"))
        f->OnChange = [&ds](db::Field& c) {
            // the new carrier's plate, empty when it has none: the old carrier's plate must not stay
            QString placa;
            // If the lookup fails, the change of carrier still stands and the plate is left as it
            // was. DATA_BALANCO is the column that holds the plate.
            try {
                placa = nf::Texto("select FPLACA from AUGC0501 where FCOD = ?", {c.AsString()});
            } catch (const std::exception&) {
                return;
            }
            ds.FieldByName("DATA_BALANCO").SetAsString(placa);
        };
}

// ---------------------------------------------------------------- the orders behind the lists

void TRegrasNotaFiscal::AbrirPedidodeVenda1Click()
{
    if (!quPedido.Active() || quPedido.IsEmpty())
        return;
    // In the sales view the window is minimised and stays available; for a return it is closed,
    // and only at the end, after the keys have been read from quPedido.
    if (VisaoVendas()) {
        if (MinimizarJanela)
            MinimizarJanela();
        ExecutarItemPrincipal("miPrincFaturamentoPedido");
        dmVendas()->CarregaPedidoVenda(Pedido());
        return;
    }
    ExecutarItemPrincipal("miPrincFaturamentoDevolucao");
    dmFiscal()->CarregaDevolucao(T(quPedido, "DECODIGO").toInt(), T(quPedido, "DELOCAL"));
    if (FecharJanela)
        FecharJanela();
}

void TRegrasNotaFiscal::AbrirPeido1Click()
{
    if (!qnota.Active() || qnota.IsEmpty() || T(qnota, "COD_PEDIDO").trimmed().isEmpty())
        return;
    // For an entry invoice COD_PEDIDO holds the return's number, and together with the invoice's
    // branch it finds the return.
    if (rgTipo == 0) {
        AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido de Vendas & Orçamento");
        dmVendas()->CarregaPedidoVenda(T(qnota, "COD_PEDIDO"));
    } else {
        AbrirJanelaModulo("TfmDevolucao", ModoJanela::PrimeiroUso, "Pedido Devolução");
        dmFiscal()->CarregaDevolucao(T(qnota, "COD_PEDIDO").trimmed().toInt(), T(qnota, "LOCAL_DOC"));
    }
}

void TRegrasNotaFiscal::miPVObsAdicClick()
{
    if (!quPedido.Active() || quPedido.IsEmpty() || !VisaoVendas())
        return;
    const QString pedido = Pedido();
    // The order is loaded before its remark query is opened, and the number was copied beforehand.
    dmVendas()->CarregaPedidoVenda(pedido);
    db::Query& obs = dmVendas()->quVendaObs;
    if (!obs.Active())
        obs.Open();
    // Closes the query on every way out, also when the dialog or the saving throws. It runs at the
    // end of the method, after the changes are saved.
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{obs};
    // An order without a remark gets a new row tied to it; otherwise the existing one is edited.
    if (obs.IsEmpty()) {
        obs.Append();
        obs.FieldByName("VECODIGO").SetAsString(pedido);
        // With "I" the question is not asked. The text offered is that of the highest order number
        // that has a remark, whatever customer it belongs to.
        if (P("PVCARREGAOBS") != "I" &&
            MostraPergunta("Deseja carregar a última observação digitada?", {"Sim", "Não"}) == "Sim")
            obs.FieldByName("VOTEXTO").SetAsString(
                nf::Texto("select first 1 VOTEXTO from AVEC85VO order by VECODIGO desc"));
    } else
        obs.Edit();
    if (EditaObservacao) {
        QString texto = obs.FieldByName("VOTEXTO").AsString();
        EditaObservacao(texto);
        obs.FieldByName("VOTEXTO").SetAsString(texto);
    } else {
        TfmObservacao dialogo;
        dialogo.Vincula(obs, "VOTEXTO", 0);
        dialogo.ShowModal();
    }
    dmGlobal->SalvarAlteracoes(obs);
}
