// The maintenance window's automatic stock counts: a balance document that zeroes or records the current,
// recomputed or per-location quantity of every product, and the general count that sums the location counts
// of one day. Each run reads on a query of its own and the values reach the statements bound.
#include "principal/uBancoDados.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "prompts/uAutorizacao.h"
#include "ui_uBancoDados.h"
#include <QDate>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>
#include <exception>
#include <functional>
#include <memory>

namespace {

// The header of a count document with the remark of its kind; every total 0 and every other text empty.
DocumentoNovo CabecalhoBalanco(const QDate& data, const QString& observacao)
{
    DocumentoNovo d;
    d.data = data;
    d.serie = "AC";
    d.filial = "01";
    d.entradaSaida = "B";
    d.horaSaida = QTime::currentTime().toString("hh:mm:ss");
    d.cliente = "00000";
    d.operacao = "00000";
    d.dataSaida = QDate::currentDate();
    d.observacao = observacao;
    d.credito = "N";
    return d;
}

// The common part of a count item.
ItemDocumentoNovo ItemBalanco(const QString& documento, int sequencia, const QDate& data, const QString& produto,
                              double quantidade, const QString& observacao)
{
    ItemDocumentoNovo i;
    i.filial = "01";
    i.documento = documento;
    i.sequencia = sequencia;
    i.quantidade = quantidade;
    i.cliente = "00000";
    i.data = data;
    i.serie = "AC";
    i.operacao = "00000";
    i.produto = produto;
    i.observacao = observacao;
    i.aux1 = "0";
    i.hora = QTime::currentTime();
    return i;
}

// The product's values a count item of "Balanço Automático" carries.
void ValoresDoProduto(ItemDocumentoNovo& i, const db::DataSet& p)
{
    i.valorUnitario = i.precoVenda = p.FieldByName("PCO_VENDA").AsFloat();
    const double custo = p.FieldByName("PCO_CUSTO").AsFloat();
    i.precoCusto = custo > 0 ? custo : 0;
    i.unidade = p.FieldByName("UNIDADE_MEDIDA").AsString();
    i.ipi = p.FieldByName("AIQ_IPI").AsFloat();
    i.icms = p.FieldByName("PERCENTUAL_ICMS").AsFloat();
}

std::unique_ptr<db::Query> ConsultaBalanco(const QString& sql, const char* nome = "quBalanco")
{
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, nome);
    q->SetSQLText(sql);
    return q;
}

std::unique_ptr<db::Query> Produtos(const QString& produto)
{
    auto q = ConsultaBalanco("select CODIGO, ESTOQUE, PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, AIQ_IPI, PERCENTUAL_ICMS"
                      " from ACEC1101" + QString(produto.isEmpty() ? "" : " where CODIGO = :CODIGO"));
    if (!produto.isEmpty())
        q->ParamByName("CODIGO").SetAsString(produto);
    q->Open();
    q->FetchAll();
    q->First();
    return q;
}

// The typed count date: invalid or later than today stops the tool with its message (each path its spelling).
bool DataBalanco(const QString& texto, const QString& mensagemFutura, QDate& data)
{
    data = TextoParaData(texto.trimmed());
    if (!data.isValid()) {
        MostraAviso(QStringLiteral("Data informada inválida."));
        return false;
    }
    if (data > QDate::currentDate()) {
        MostraAviso(mensagemFutura);
        return false;
    }
    return true;
}

const char* const rotuloData = "Informe a data do balanço (dd/mm/aa):";
const char* const rotuloLocal = "Informe o código do local de estoque desejado:";

// The module's progress window over a count, modal while it runs and hidden whatever happens. A count document
// is one unit (header, items, stocks): its stop undoes the whole document, and the tool can be run again.
struct BalancoCancelado {};

struct ProgressoBalanco {
    ui::ProgressWindow& p = ui::progress();
    ~ProgressoBalanco() { p.Finish(); }
    void Passo(const QString& texto)
    {
        p.Step(texto);
        if (p.AbortRequested())
            throw BalancoCancelado{};
    }
};

// One item of the count in a unit of its own inside the document's: a failure is reported, undoes that item
// alone and the count goes on with the next product.
void InsereItemBalanco(const ItemDocumentoNovo& i)
{
    try {
        dmGlobal->UmaUnidade("SP_BALANCOITEM", [&] { dmFiscal()->InseriItemAcem14it(i); });
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InseriItemAcem14it", e, i.documento);
        MostraAviso("Não Foi possível inserir o item " + QString::number(i.sequencia) + "\r\n(Prod.:" + i.produto +
                    ") do documento " + i.documento + "\r\n" + TratarExcecao(e));
    }
}

// The count document written as one unit; false (with its message) when the stop undid it.
bool BalancoEmUnidade(const std::function<void()>& corpo)
{
    try {
        dmGlobal->UmaUnidade("SP_BALANCOAUTOMATICO", corpo);
    } catch (const BalancoCancelado&) {
        MostraAviso(QStringLiteral("Balanço cancelado pelo usuário.\rNenhum documento foi gravado e o estoque não "
                                   "foi alterado."));
        return false;
    }
    return true;
}

void ZeraEstoque(const QString& produto)
{
    auto q = ConsultaBalanco("update ACEC1101 set ESTOQUE = 0" + QString(produto.isEmpty() ? "" : " where CODIGO = :CODIGO"),
                      "quBalancoZera");
    if (!produto.isEmpty())
        q->ParamByName("CODIGO").SetAsString(produto);
    q->ExecSQL();
}

} // namespace

void TfmBancoDados::btZerarComBalancoClick()
{
    TraceScope t("[TfmBancoDados.btZerarComBalancoClick]");
    const QString opcao = MostraPergunta(
        QStringLiteral("Zerar, carregar quantidade atual do cadastro, carregar quantidade atual pela movimentação ou calcular pelos locais?"),
        {"Zerar", "Atual", "Movimento", "Local", "Local Ind."});
    if (opcao.isEmpty())
        return;
    QString produto;
    if (!Seleciona1Texto(QStringLiteral("Informe o código do produto desejado:"),
                         QStringLiteral("Informe o código produto desejado:"), produto))
        produto.clear();   // no product: all of them
    produto = produto.trimmed();
    QString textoData, local;
    QDate data;

    if (opcao == "Zerar") {
        if (MostraPergunta(QStringLiteral("Tem certeza de que deseja zerar quantidade de estoque de todos produtos?"),
                           {"Sim", QStringLiteral("Não")}) != "Sim")
            return;
        if (MostraPergunta(QStringLiteral("Deseja Zerar com balanço?"), {"Sim", QStringLiteral("Não")}) != "Sim") {
            ZeraEstoque(produto);
            dmGlobal->IBTransaction1.CommitRetaining();
            return;
        }
        if (!Seleciona1Texto("Zerar quantidade de estoque", QString::fromUtf8(rotuloData), textoData))
            return;
        ui::BusyCursor ampulheta;
        auto produtos = Produtos(produto);
        if (!DataBalanco(textoData, QStringLiteral("Data do Balanço automático não deve maior que a data atual"), data))
            return;
        if (!Seleciona1Texto(QString::fromUtf8(rotuloLocal), QString::fromUtf8(rotuloLocal), local))
            return;
        local = local.trimmed();
        auto locais = ConsultaBalanco("select CODIGO from ACEC1401" + QString(local.isEmpty() ? "" : " where CODIGO = :LOCAL"),
                               "quBalancoLocais");
        if (!local.isEmpty())
            locais->ParamByName("LOCAL").SetAsString(local);
        QStringList codigosLocais;
        locais->Open();
        for (; !locais->Eof(); locais->Next())
            codigosLocais << locais->Fields(0).AsString();
        locais->Close();
        if (codigosLocais.isEmpty())
            codigosLocais << local;   // the typed one, possibly empty
        ProgressoBalanco progresso;
        const int total = produtos->RecordCount();
        bool gravado = false;
        const bool concluido = BalancoEmUnidade([&] {
            progresso.p.Start(total, "Aguarde...");
            const QString documento =
                dmFiscal()->InseriDocumentoAcem1401(CabecalhoBalanco(data, QStringLiteral("Balanço Automático")));
            if (documento.isEmpty())
                return;   // the failure is shown by the header routine
            int sequencia = 0;
            for (; !produtos->Eof(); produtos->Next()) {
                progresso.Passo("Verificando " + QString::number(sequencia) + " de " + QString::number(total));
                for (const QString& l : codigosLocais) {
                    ItemDocumentoNovo i = ItemBalanco(documento, ++sequencia, data,
                                                      produtos->FieldByName("CODIGO").AsString(), 0,
                                                      QStringLiteral("Balanço Automático"));
                    ValoresDoProduto(i, *produtos);
                    i.local = l;
                    i.recalcularEstoque = true;
                    InsereItemBalanco(i);
                }
            }
            gravado = true;
        });
        produtos->Close();
        if (concluido && gravado)
            MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
        return;
    }

    if (!Seleciona1Texto(QStringLiteral("Balçanço automático"), QString::fromUtf8(rotuloData), textoData))
        return;
    ui::BusyCursor ampulheta;
    auto produtos = Produtos(produto);
    if (!DataBalanco(textoData, QStringLiteral("Data do Balanço automático não deve ser maior que a data atual"), data))
        return;
    if (!Seleciona1Texto(QString::fromUtf8(rotuloLocal), QString::fromUtf8(rotuloLocal), local))
        local.clear();
    local = local.trimmed();
    const bool zerarNegativo =
        MostraPergunta("Zerar estoque negativo ou manter atual?", {"Zerar", "Manter"}) == "Zerar";
    ProgressoBalanco progresso;
    const int total = produtos->RecordCount();
    QString documento;
    const bool concluido = BalancoEmUnidade([&] {
        progresso.p.Start(total, "Aguarde...");
        documento = dmFiscal()->InseriDocumentoAcem1401(CabecalhoBalanco(data, QStringLiteral("Balanço Automático")));
        if (documento.isEmpty())
            return;
        int n = 0;
        for (; !produtos->Eof(); produtos->Next()) {
            const QString codigo = produtos->FieldByName("CODIGO").AsString();
            double quantidade = 0;
            if (opcao == "Atual") {
                quantidade = produtos->FieldByName("ESTOQUE").AsFloat();
            } else if (opcao == "Local Ind.") {
                double saldo = 0, entrada = 0, saida = 0;
                quantidade = dmFiscal()->QuantidadeLocalProduto(local, codigo, saldo, entrada, saida);
            } else {
                quantidade = dmFiscal()->PosicaoEstoque(codigo);
            }
            if (zerarNegativo && quantidade < 0) {
                quantidade = 0;
                ZeraEstoque(codigo);
            }
            ItemDocumentoNovo i = ItemBalanco(documento, ++n, data, codigo, quantidade, QStringLiteral("Balanço Automático"));
            ValoresDoProduto(i, *produtos);
            i.local = local;
            i.recalcularEstoque = true;
            InsereItemBalanco(i);
            progresso.Passo("Inserindo " + QString::number(n) + QStringLiteral("º produto"));
        }
    });
    produtos->Close();
    if (concluido && !documento.isEmpty())
        MostraAviso(QStringLiteral("Operação efetuada com sucesso!") + "\nBalanço: " + documento);
}

void TfmBancoDados::BitBtn2Click()
{
    TraceScope t("[TfmBancoDados.BitBtn2Click]");
    if (MostraPergunta(QStringLiteral("Esse procedimento irá somar as quantidades de todos locais lançados nos balanços de uma determinada data. Tem certeza de que deseja continuar?"),
                       {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    QString textoData;
    if (!Seleciona1Texto(QStringLiteral("Balanço automático"), QString::fromUtf8(rotuloData), textoData))
        return;
    QDate data;
    if (!DataBalanco(textoData, QStringLiteral("Data do Balanço automático não deve ser maior que a data atual"), data))
        return;
    ui::BusyCursor ampulheta;
    auto somas = ConsultaBalanco("select CODIGOPRODUTO, sum(QUNATIDADEPRODUTO) from ACEM14IT where DATA = :DATA"
                          " and coalesce(LECODIGO, '') <> '' group by CODIGOPRODUTO");
    somas->ParamByName("DATA").SetAsDate(data);
    somas->Open();
    somas->FetchAll();
    somas->First();
    ProgressoBalanco progresso;
    const int total = somas->RecordCount();
    QString documento;
    const bool concluido = BalancoEmUnidade([&] {
        progresso.p.Start(total, "Aguarde...");
        documento = dmFiscal()->InseriDocumentoAcem1401(CabecalhoBalanco(data, QStringLiteral("Balanço - Soma p/ Local")));
        if (documento.isEmpty())
            return;
        // later than the location counts of the same moment, on a TIME as on a TIMESTAMP column
        auto depois = ConsultaBalanco("update ACEM14IT set HORAMOVIMENTO = dateadd(1 second to HORAMOVIMENTO)"
                               " where SERIE = 'AC' and DOCUMENTO = :DOCUMENTO and SEQUENCIA = :SEQUENCIA"
                               " and COD_CLI = '00000' and COD_OP = '00000' and CODIGOPRODUTO = :PRODUTO"
                               " and MELOCAL = '01'",
                               "quBalancoHora");
        int n = 0;
        for (; !somas->Eof(); somas->Next()) {
            const QString produto = somas->Fields(0).AsString();
            const double soma = somas->Fields(1).AsFloat();
            ++n;
            ItemDocumentoNovo i = ItemBalanco(documento, n, data, produto, soma < 0 ? 0 : soma, "Soma dos Locais");
            InsereItemBalanco(i);
            dmFiscal()->PosicaoEstoque(produto);
            depois->ParamByName("DOCUMENTO").SetAsString(documento);
            depois->ParamByName("SEQUENCIA").SetAsInteger(n);
            depois->ParamByName("PRODUTO").SetAsString(produto);
            depois->ExecSQL();
            progresso.Passo("Inserindo " + QString::number(n) + QStringLiteral("º produto"));
        }
    });
    somas->Close();
    if (concluido && !documento.isEmpty())
        MostraAviso(QStringLiteral("Operação efetuada com sucesso!") + "\nBalanço: " + documento);
}
