/*
 * Turns the differences of a stock count into one entry document and one exit document, with an
 * item line and a stock movement for each product booked. AcertarContagem checks the operations,
 * counts the differing items and asks the clerk, then loads the rows and books them one by one.
 * The whole run is one unit of work with a smaller unit per item inside it, so a failed item is
 * reported and skipped while a stop or a wholly failed run leaves by exception. The statuses of
 * the count change last, inside the same outer unit.
 */
#include "catalogue/uProdutoContagemAcerto.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uDocumentos.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "products/dmProdutos.h"
#include <QDateTime>
#include <vector>

// Optional listener, told of each row once it has been dealt with, whether booked, skipped or
// failed. The row number starts at 1, and an empty function means nobody listens.
std::function<void(int linha, const QString& texto)> fnAndamentoContagem;

namespace {

const char* const acItensComDiferenca = "select count(*) from ACEM16CTIT where DIFERENCA <> 0 and CTDTCODIGO = :CTDTCODIGO";
// The left join keeps items whose product has no row in ACEC1101. The order by description, then
// item code, also fixes the sequence numbers the items get in their document.
const char* const acItens = "select it.PRCODIGO, it.DIFERENCA from ACEM16CTIT it\n"
                            "left join ACEC1101 pr on pr.CODIGO = it.PRCODIGO\n"
                            "where it.CTDTCODIGO = :CTDTCODIGO order by pr.DESCRICAO, it.CTITCODIGO";
const char* const acStatusDetalhe = "update ACEM16CTDT set CTDTSTATUS = 'G' where CTDTCODIGO = :CTDTCODIGO";
const char* const acStatusContagem = "update ACEM16CT set CTSTATUS = 'F' where CTCODIGO = :CTCODIGO";

const RegistroInstrucoes acInstrucoes{"AcertarContagem", [] {
    return QStringList{acItensComDiferenca, acItens, acStatusDetalhe, acStatusContagem};
}};

// A nothing-booked run that must leave the count as it was.
struct NadaAcertado {};
// The clerk stopped the run on the progress window: the unit goes back whole.
struct AcertoCancelado {};

enum class Direcao { Nenhuma, Entrada, Saida };

// d > 0 (or d = 0 for customer 4) enters, d < 0 leaves, otherwise the item is skipped.
Direcao DirecaoDe(double d, bool empresa4)
{
    if (d > 0 || (d == 0 && empresa4))
        return Direcao::Entrada;
    if (d < 0)
        return Direcao::Saida;
    return Direcao::Nenhuma;
}

// The running state of one direction's document. An empty numero means it has not been inserted
// yet, and sequencia is the number of the last item booked in it.
struct Documento {
    QString numero;
    int sequencia = 0;
};

// Pads to six digits for display: "42" becomes "000042". A longer number is kept whole, since
// rightJustified does not cut by default.
QString Seis(const QString& n) { return n.trimmed().rightJustified(6, '0'); }
QString Seis(int n) { return QString::number(n).rightJustified(6, '0'); }

// Words the closing notice according to which documents exist. With neither, it returns a null
// string, and the caller then shows nothing.
QString Mensagem(const QString& entrada, const QString& saida, int acerto)
{
    const QString fim = "\rAcerto Nº " + Seis(acerto);
    if (!entrada.isEmpty() && !saida.isEmpty())
        return "Acerto de estoque efetuado com sucesso.\rDocumento de Entrada Nº " + Seis(entrada) +
               "  Documento de Saída Nº " + Seis(saida) + fim;
    if (!entrada.isEmpty())
        return "Acerto de estoque efetuado com sucesso.\rDocumento de Entrada Nº " + Seis(entrada) + fim;
    if (!saida.isEmpty())
        return "Acerto de estoque efetuado com sucesso.\rDocumento de Saída Nº " + Seis(saida) + fim;
    return {};
}

void Andamento(int linha, const QString& texto)
{
    if (fnAndamentoContagem)
        fnAndamentoContagem(linha, texto);
}

} // namespace

ResultadoAcerto AcertarContagem(const AcertoContagem& a)
{
    TraceScope t("[TFmProdutoContagemLocal.MiGerarAcertoClick]");
    TdmGlobal& dm = *dmGlobal;
    ResultadoAcerto r;
    if (a.opEntrada.trimmed().isEmpty()) {
        MostraAviso("A operação de Entrada não pode estar em branco.\rAcerto de estoque não realizado.");
        return r;
    }
    if (a.opSaida.trimmed().isEmpty()) {
        MostraAviso("A operação de Saída não pode estar em branco.\rAcerto de estoque não realizado.");
        return r;
    }
    const bool empresa4 = dm.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 4;
    const QString motivo = empresa4 ? "==> AJUSTE POR CONTAGEM Nº: " + QString::number(a.contagem) + " <=="
                                    : QString("ACERTO DE ESTOQUE PELA CONTAGEM DE PRODUTO");
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quAcerto");
    if (!dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.StartTransaction();
    q.SetSQLText(acItensComDiferenca);
    q.ParamByName("CTDTCODIGO").SetAsInteger(a.detalhe);
    q.Open();
    // Zero differences alone end the run here, except for customer 4, whose zero rows are booked
    // as entries of quantity 0 and so still count as work.
    const int comDiferenca = q.Fields(0).AsInteger();
    q.Close();
    if (comDiferenca == 0 && !empresa4) {
        MostraAviso("Esta contagem não possui itens para acerto.\rAcerto de estoque não realizado.");
        return r;
    }
    const char* const pergunta =
        "Tem certeza de que deseja acertar o estoque? \rCom isso será dada entrada e/ou saída das diferenças informadas nos produtos.";
    if (MostraPergunta(QString::fromUtf8(pergunta), {"Sim", "Não"}) != "Sim")
        return r;

    // The rows are copied to memory so that the query is closed before booking starts. The total
    // for the progress texts comes from the copy, and q is free to run the status updates later.
    struct Item {
        QString produto;
        double diferenca;
    };
    std::vector<Item> itens;
    q.SetSQLText(acItens);
    q.ParamByName("CTDTCODIGO").SetAsInteger(a.detalhe);
    for (q.Open(); !q.Eof(); q.Next())
        itens.push_back({q.Fields(0).AsString(), q.Fields(1).AsFloat()});
    q.Close();
    const int n = int(itens.size());

    // Documents and items carry the registration date of the count, not today's; only their time
    // is taken from the clock.
    const QDate data = dm.CarregaData("CTDATACADASTRO", "ACEM16CT", "where CTCODIGO = " + QString::number(a.contagem)).date();
    const QString local = dm.CarregaDado("CTDTLOCALESTOQUE", "ACEM16CTDT",
                                         "where CTDTCODIGO = " + QString::number(a.detalhe));
    TdmFiscal& fiscal = *dmFiscal();
    TdmProdutos& produtos = *dmProdutos();
    Documento entrada, saida;
    int booked = 0;
    // the module's progress window, modal while it runs; its stop undoes the whole adjustment (documents, items,
    // stocks and statuses are one unit), so the count stays finished and can be adjusted again
    ui::ProgressWindow& progresso = ui::progress();
    // Closes the progress window in its destructor, so every way out of the function, returns and
    // exceptions alike, passes through Finish.
    struct Oculta {
        ui::ProgressWindow& p;
        ~Oculta() { p.Finish(); }
    } oculta{progresso};
    try {
        dm.UmaUnidade("AcertoContagem", [&] {
            // One adjustment number, the highest so far plus one, is shared by both documents and
            // all their items: with 17 stored, this run is 18.
            r.acerto = dm.CarregaNumeroInteiro("max(MEACERTO)", "ACEM1401", {}) + 1;
            progresso.Start(n, "Aguarde. Gerando Contagem de " + QString::number(n) + " Produtos... ");
            int linha = 0;
            for (const Item& it : itens) {
                ++linha;
                const Direcao direcao = DirecaoDe(it.diferenca, empresa4);
                if (direcao != Direcao::Nenhuma) {
                    Documento& doc = direcao == Direcao::Entrada ? entrada : saida;
                    const QString operacao = direcao == Direcao::Entrada ? a.opEntrada : a.opSaida;
                    // Work goes on in a copy, handed back only after the item's unit has
                    // succeeded. If the first entry fails after its document was inserted,
                    // entrada.numero is still empty and the next entry inserts a document again; a
                    // later failure leaves no gap in the sequence.
                    Documento novo = doc;
                    try {
                        dm.UmaUnidade("AcertoContagemItem", [&] {
                            if (novo.numero.isEmpty()) {
                                DocumentoNovo d;
                                d.data = data;
                                d.dataSaida = data;
                                d.serie = "A";
                                d.filial = dm.FilialAtual();
                                d.entradaSaida = direcao == Direcao::Entrada ? "E" : "S";
                                d.horaSaida = QTime::currentTime().toString("hh:mm:ss");
                                d.cliente = "00000";
                                d.operacao = operacao;
                                d.observacao = "Usuário: " + IbUserName;
                                d.credito = "N";
                                d.acerto = r.acerto;
                                novo.numero = fiscal.InseriDocumentoAcem1401(d);
                                if (novo.numero.isEmpty())
                                    throw std::runtime_error("Documento não inserido.");
                            }
                            // Must come before the price, unit and tax fields are read below, as
                            // they are taken from the product loaded here.
                            produtos.CarregarProduto(it.produto);
                            db::Query& p = produtos.quProdutos;
                            // The quantity is positive both ways, the direction being told by the
                            // document and the stock call. Differences of 5, -3 and 0 give an
                            // entry of 5, an exit of 3 and, unless this is customer 4, nothing for
                            // the last.
                            const double quantidade = direcao == Direcao::Entrada ? it.diferenca : -it.diferenca;
                            ItemDocumentoNovo i;
                            i.filial = dm.FilialAtual();
                            i.documento = novo.numero;
                            i.serie = "A";
                            i.cliente = "00000";
                            i.operacao = operacao;
                            i.data = data;
                            i.sequencia = novo.sequencia + 1;
                            i.produto = it.produto;
                            i.quantidade = quantidade;
                            const double venda = p.FieldByName("PCO_VENDA").AsFloat();
                            i.valorUnitario = venda;
                            i.precoVenda = venda;
                            i.precoCusto = p.FieldByName("PCO_CUSTO").AsFloat();
                            i.unidade = p.FieldByName("UNIDADE_MEDIDA").AsString();
                            i.ipi = p.FieldByName("AIQ_IPI").AsFloat();
                            i.icms = p.FieldByName("PERCENTUAL_ICMS").AsFloat();
                            i.total = venda * quantidade;
                            i.hora = QTime::currentTime();
                            i.observacao = motivo;
                            i.local = local;
                            i.acerto = r.acerto;
                            // The two extras are parallel lists, each piece with its leading
                            // comma: a column added here needs its value at the same place in
                            // valoresExtras.
                            i.colunasExtras = ",MEITCFOP";
                            i.valoresExtras = "," + StrToSQL(operacao);
                            // A refusal is turned into an exception so that the item's unit is
                            // left before the stock is touched.
                            if (!fiscal.InseriItemAcem14it(i))
                                throw std::runtime_error("Item não inserido.");
                            if (direcao == Direcao::Entrada)
                                fiscal.SomaEstoque(it.produto, quantidade);
                            else
                                fiscal.SubtraiEstoque(it.produto, quantidade);
                            novo.sequencia = i.sequencia;
                        });
                        doc = novo;
                        ++booked;
                    } catch (const db::EAbort&) {
                        // An abort is not counted as a failed item: it ends the loop and passes
                        // through the outer handler to the caller without a notice.
                        throw;
                    } catch (const std::exception& e) {
                        ++r.falhas;
                        MostraAviso("Falha ao fazer acerto do produto " + it.produto + "\r" + TratarExcecao(e));
                    }
                }
                progresso.Step("Aguarde. Gerando Contagem " + QString::number(linha) + " de " + QString::number(n));
                Andamento(linha, "Aguarde. Gerando Contagem " + QString::number(linha) + " de " + QString::number(n));
                // Looked at between items, never in the middle of one. A stop asked for during the
                // last item still counts, because the statuses have not been written yet.
                if (progresso.AbortRequested())
                    throw AcertoCancelado{};
            }
            // Three items that all fail leave the statuses alone; one booked out of three is
            // enough to change them. A run with nothing to book and no failure, such as customer 4
            // with an empty count, changes them too.
            if (booked == 0 && r.falhas > 0)
                throw NadaAcertado{};
            // the statuses follow the booking, in the same unit
            q.SetSQLText(acStatusDetalhe);
            q.ParamByName("CTDTCODIGO").SetAsInteger(a.detalhe);
            q.ExecSQL();
            q.SetSQLText(acStatusContagem);
            q.ParamByName("CTCODIGO").SetAsInteger(a.contagem);
            q.ExecSQL();
            // Captures a by value, so the callback does not depend on the caller's object, and
            // looks at dmOut only when it runs.
            dm.AposConfirmar([a] {
                if (dmOut)
                    dmOut->CarregarContagem(a.contagem);
            });
        });
    } catch (const NadaAcertado&) {
        // A fresh result drops the adjustment number already put in r and keeps only the failure
        // count.
        return ResultadoAcerto{false, {}, {}, 0, r.falhas, {}};
    } catch (const AcertoCancelado&) {
        MostraAviso("Acerto de estoque cancelado pelo usuário.\rNenhum documento foi gravado e o estoque não foi alterado.");
        return ResultadoAcerto{false, {}, {}, 0, r.falhas, {}};
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao gravar o acerto de estoque.\r" + TratarExcecao(e) + "\rAcerto de estoque não realizado.");
        return ResultadoAcerto{false, {}, {}, 0, r.falhas, {}};
    }
    // Reached only when the outer unit has ended without an exception; falhas may still be above
    // zero if some items were skipped.
    r.realizado = true;
    r.entrada = entrada.numero.isEmpty() ? QString() : Seis(entrada.numero);
    r.saida = saida.numero.isEmpty() ? QString() : Seis(saida.numero);
    r.mensagem = Mensagem(entrada.numero, saida.numero, r.acerto);
    if (!r.mensagem.isEmpty())
        MostraAviso(r.mensagem);
    return r;
}
