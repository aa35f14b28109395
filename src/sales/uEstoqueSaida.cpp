// The stock update of a sales order or a quotation. The checks only check and ask (every refusal aborts with
// nothing written); the unit writes the exit document, its items, the origin's marks, the commission titles and
// the receivables on the main transaction without an intermediate commit, committed once at the end or rolled
// back whole. What the owners' routines commit on their own (the items' delivered marks, stock positions,
// hidden compositions, accounting entries, the take-over of simulated instalments) runs once the unit is
// committed.
#include "sales/uEstoqueSaida.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "finance/dmFinanceiro.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Interaction.h"
#include "search/uPesquisaGeral.h"
#include "shared/uProgresso.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace estoquesaida {

namespace {

using vendas::NumeroDe;
using vendas::TextoDe;

// The document header: document column <- origin column (the keys, the date and the table are set apart).
struct ColunaCabecalho {
    const char* documento;
    const char* origem;
};
const ColunaCabecalho colunasCabecalho[] = {
    {"BCCODIGO", "BCCODIGO"},
    {"VENDEDOR_DOC", "CODIGO_VENDEDOR"},
    {"COD_PEDIDO", "NUMERO_PEDIDO"},
    {"OBSERVACAO_NF", "ENTREGUE"},
    {"TRANSPORTADORA", "CODIG_TRANSPORTADORA"},
    {"MECREDITO", "VECREDITO"},
    {"DESPESAS", "VEVALORDESPESA"},
    {"TOTAL_DOC", "VALOR_TOTAL"},
    {"TOTAL_ICMS", "VALOR_ICMS"},
    {"TOTAL_IPI", "VALOR_IPI"},
    {"DESCONTO_GERAL", "DESCONTO_GERAL"},
    {"FRETE", "AUX1"},
    {"FRETE1_2", "FRETE"},
    {"FOVENDEDORAUX", "FOVENDEDORAUX"},
    {"FOCODIGOREPRESENTANTE", "COD_REPRES"},
    {"FOCODIGORED", "FOCODIGOREDESPACHO"},
    {"METIPORED", "VEREDESPACHOTIPO"},
};

// The extra columns of each document item: document column <- origin item column.
enum class FonteExtra { Item, Imposto, IpiDoItem, ValorOriginal, Origem, Cfop };
struct ColunaExtra {
    const char* coluna;
    const char* campoItem;
    FonteExtra fonte;
};
const ColunaExtra colunasExtras[] = {
    {"MEITREFERENCIASEQUENCIA", "VEITREFERENCIASEQUENCIA", FonteExtra::Item},
    {"MEITREFERENCIALOCAL", "VEITREFERENCIALOCAL", FonteExtra::Item},
    {"MEITCOMISSAOAUX", "VEITCOMISSAOAUX", FonteExtra::Item},
    {"MEITBASEICMS", "VEITBASEICMS", FonteExtra::Imposto},
    {"MEITBASEIPI", "VEITBASEIPI", FonteExtra::Imposto},
    {"MEITBASESUBST", "VEITBASESUBST", FonteExtra::Imposto},
    {"MEITSUBST", "VEITSUBST", FonteExtra::Imposto},
    {"MEITICMSSUBST", "VEITICMSSUBST", FonteExtra::Imposto},
    {"MEITVALORICMS", "VEITVALORICMS", FonteExtra::Imposto},
    {"MEITVALORSUBST", "VEITVALORSUBST", FonteExtra::Imposto},
    {"TOTAL_IPI_ITEM", "VEITVALORIPI", FonteExtra::IpiDoItem},
    {"MEITCOMISSAOPER", "VEITCOMISSAO", FonteExtra::Item},
    {"VEITCOMISSAOPER", "VEITCOMISSAO", FonteExtra::Item},
    {"MEITREFERENCIACLCODIGO", "VEITREFERENCIACLCODIGO", FonteExtra::Item},
    {"MEITREFERENCIAOFCODIGO", "VEITREFERENCIAOFCODIGO", FonteExtra::Item},
    {"MEITGARANTIADOCUMENTO", "VEITGARANTIADOCUMENTO", FonteExtra::Item},
    {"MEITGARANTIASERIE", "VEITGARANTIASERIE", FonteExtra::Item},
    {"MEITGARANTIALOCAL", "VEITGARANTIALOCAL", FonteExtra::Item},
    {"MEITGARANTIAFOCODIGO", "VEITGARANTIAFOCODIGO", FonteExtra::Item},
    {"MEITGARANTIAOFCODIGO", "VEITGARANTIAOFCODIGO", FonteExtra::Item},
    {"MEITGARANTIASEQUENCIA", "VEITGARANTIASEQUENCIA", FonteExtra::Item},
    {"MEITCMV", "VEITCMV", FonteExtra::Item},
    {"MEITVALORORIGINAL", "VEITVALORORIGINAL", FonteExtra::ValorOriginal},
    {"VECODIGO", nullptr, FonteExtra::Origem},
    {"MEITCFOP", "VEITCFOP", FonteExtra::Cfop},
};

TdmGlobal& Dm() { return *dmGlobal; }

QString P(const Origem& og, const char* parametro)
{
    const QString valor = Dm().ParamEmpresa(parametro);
    return og.parametrosAparados ? valor.trimmed() : valor;
}

QVariant Ler(const QString& sql, const QVariantList& valores = {}) { return vendas::Valor(Dm(), sql, valores); }

// An operation code as the operation tables bind it.
QVariant CodigoOperacao(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(codigo.trimmed());
}

QString Formata6(qint64 n) { return QString("%1").arg(n, 6, 10, QChar('0')); }

// A number as the item's extra column takes it: the value its SQL literal stands for (to ten decimals).
double NumeroExtra(double v)
{
    if (std::isfinite(v) && std::abs(v) < 1e15 && v == std::trunc(v))
        return double(qint64(v));
    return ValueToSQL(v).toDouble();
}

// One value of an item's extra column: null, a number or a text, bound as it is.
QVariant ValorExtra(const db::Field* f)
{
    if (!f || f->IsNull())
        return {};
    if (f->IsNumeric())
        return NumeroExtra(f->AsFloat());
    return f->AsString();
}

// A read of the unit on its own transaction, each "?" bound in order.
QVariant LerNaUnidade(const QString& sql, const QVariantList& valores)
{
    db::Query q(&Dm().Database1, &Dm().IBTransaction1, "quEstoqueUnidadeLeitura");
    vendas::Prepara(q, sql, valores);
    q.Open();
    const QVariant v = q.IsEmpty() || q.Fields(0).IsNull() ? QVariant() : q.Fields(0).Value();
    q.Close();
    return v;
}

void Copia(db::Field& destino, const db::Field* origem)
{
    if (!origem || origem->IsNull())
        destino.Clear();
    else if (destino.IsNumeric())
        destino.SetAsFloat(origem->AsFloat());
    else
        destino.SetAsString(origem->AsString());
}

void AbortaComAviso(const QString& texto) { MostraAviso(texto, true); }

QString Cab(const Origem& og, const char* c)
{
    return og.cabecalho.FindField(c) ? og.cabecalho.FieldByName(c).AsString() : QString();
}
double CabN(const Origem& og, const char* c)
{
    return og.cabecalho.FindField(c) ? og.cabecalho.FieldByName(c).AsFloat() : 0.0;
}
QString DaOrigem(const Origem& og, const char* resto) { return QString("select count(*) from ") + og.tabelaItens + resto; }

// The checks on the origin itself: its items, the stock, the credit, the serial numbers, the immediate items.
// False when a complementary document has nothing to complement.
bool ConfereOrigem(const Origem& og, const OpcoesEstoque& o, Preparo& p)
{
    TdmVendas& v = *dmVendas();
    const QString& N = p.numero;
    const QString contaItens = DaOrigem(og, " where NUMERO_PEDIDO = ?");
    if (Ler(contaItens, {N}).toInt() == 0)
        AbortaComAviso("Pedido de venda não possui itens!");
    if (o.bPerguntar && MostraPergunta("Você deseja atualizar o seu estoque?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    if (o.bComplementoFaixa &&
        Ler(contaItens, {N}).toInt() == Ler(DaOrigem(og, " where NUMERO_PEDIDO = ? and coalesce(AUX2, 0) = 0"), {N}).toInt())
        return false;
    const QString conferir = P(og, "NFCONFEREESTOQUE");
    if (og.revisaoConferida)
        p.revisao = og.revisaoConferida();
    if (!o.bComplementoFaixa) {
        if (conferir == "A" || conferir == "S" || (conferir == "E" && !UsuarioMestre()))
            v.VerificaPedidoVendaQuantidadeEstoque(N, conferir == "A", o.bConferirOperacaoSemBaixa, false,
                                                   og.tabelaCabecalho, og.tabelaItens, p.revisao);
        else if (conferir == "P")
            v.VerificaPedidoVendaQuantidadeEstoque(N, true, false, true, og.tabelaCabecalho, og.tabelaItens, p.revisao);
    }
    og.carregaParaConferir();
    if (og.cabecalho.IsEmpty())
        AbortaComAviso("Pedido de venda não possui itens!");
    if (Cab(og, "IMPRESSO_NF") == "C")
        MostraErro("Pedido Cancelado não pode atualizar estoque!");
    // the credit limit, unless the operation or the payment-term table waives it
    {
        QString credito = TextoDe(Ler("select OFCREDITO from AFVC0901 where COD_OP = ?",
                                      {CodigoOperacao(Cab(og, "OPERACAO"))})).trimmed();
        if (credito != "N")
            credito = TextoDe(Ler("select TVCREDITO from AFVT0101 where CODIGO = ?", {Cab(og, "TABELA_VENCIMENTO")}))
                          .trimmed();
        QString tipoPedido = Cab(og, "TIPO_OP");
        if (!og.cabecalho.FindField("TIPO_OP"))
            tipoPedido = TipoOperacao(Cab(og, "OPERACAO"));
        if ((tipoPedido == "2" || tipoPedido == "4" || credito == "S") && credito != "N" &&
            !v.LimiteCredito(Cab(og, "CODIGO_CLIENTE"), CabN(og, "VALOR_TOTAL"), false))
            AbortaComAviso("O limite de crédito deste cliente está ultrapassado. Venda Abortada!");
    }
    if (P(og, "UGNSPORUNIDADE") == "F" || P(og, "UGNSPORUNIDADE") == "L")
        og.validaNumerosSerie();
    p.soImediatos = P(og, "I_PEDIDOS") == "S";
    if (p.soImediatos) {
        QVariantList chave{N};
        if (p.revisao >= 0)
            chave << og.cabecalho.FieldByName("NUMERO_REVISAO").AsInteger();
        if (Ler(DaOrigem(og, p.revisao >= 0 ? " where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ? and VEITENTREGA = 'I'"
                                             : " where NUMERO_PEDIDO = ? and VEITENTREGA = 'I'"),
                chave).toInt() == 0)
            AbortaComAviso("Não há itens para entrega imediata!");
    }
    const QString simula = P(og, "CRSALVASIMULA");
    if (og.conferirSimulacao && (simula == "S" || simula == "I" || simula == "R" || simula == "V"))
        v.PVVerificaSimulacaoDiferenteCR(N, Cab(og, "CODIGO_CLIENTE"), Cab(og, "VELOCAL"), CabN(og, "VALOR_TOTAL"),
                                         Cab(og, "TABELA_VENCIMENTO"), og.cabecalho, og.tabelaCabecalho);
    return true;
}

// The series, whether the origin may still be updated, the queue, the password, the branch.
void ConfereSerieEFila(const Origem& og, const OpcoesEstoque& o, Preparo& p)
{
    TdmVendas& v = *dmVendas();
    const QString& N = p.numero;
    p.serie = P(og, "PVSERIE").trimmed().isEmpty() ? QString("F") : P(og, "PVSERIE").trimmed();
    if (o.bInformarSerie) {
        const std::optional<QString> serie =
            ui::interaction().PromptText("Série", "Informe a série desejada (2 caracteres):", p.serie);
        if (!serie)
            throw db::EAbort();
        if (serie->size() > 2)
            MostraErro("Série inválida!");
        p.serie = serie->toUpper();
    }
    p.parcial = P(og, "PVPARCIALUNICO");
    if (p.parcial != "S" && p.parcial != "P" && !o.bComplementoFaixa) {
        if (Ler("select count(*) from ACEM1401 where COD_PEDIDO = ? and ENTRADA_SAIDA = 'S' and SERIE_DOC = ?",
                {N, p.serie}).toInt() > 0)
            AbortaComAviso("Pedido já foi atualizado no estoque!");
        if (Cab(og, "IMPRESSO_NF") == "S" &&
            TextoDe(Ler("select first 1 OPERACAOP from ACEM1401 where COD_PEDIDO = ?", {N})).trimmed() != "CA")
            AbortaComAviso("Pedido já gerou nota fiscal, não é possível atualizar o estoque a partir dele!");
    }
    // other exits check the stock even where the company does not
    if (o.bOutrasSaidas && P(og, "ACEITA_NEGATIVO") != "S" && !o.bComplementoFaixa)
        v.VerificaPedidoVendaQuantidadeEstoque(N, P(og, "ACEITA_NEGATIVO") == "N", o.bSemBaixa, false);
    if (Cab(og, "IMPRESSO_NF") == "N") {
        if (!o.bSemPerguntaFila &&
            (MostraPergunta("Pedido já se encontra na fila de impressão, não é possível atualizar o estoque a partir dele! Deseja retirar da Fila de Impressão para continuar a operação?",
                            {"Sim", "Não"}) != "Sim" ||
             MostraPergunta("Tem certeza de que deseja retirar da fila de impressão (reserva) e continuar a atualização de estoque?",
                            {"Sim", "Não"}) != "Sim"))
            throw db::EAbort();
        og.retiraDaFila();
    }
    if (!P(og, "SENHAATUALIZAPV").isEmpty())
        VerificaValidadeSenhaComTexto(P(og, "SENHAATUALIZAPV"), "Informe senha de segurança para atualizar pedido de venda:",
                                      "Informe a senha de segurança:");
    if (Cab(og, "OPERACAO").trimmed() == "00000")
        MostraErro("Operação Pendência não pode gerar nota fiscal. Verificar a operação correta e tentar novamente");
    if (Cab(og, "AUX2") == "1")
        MostraErro("Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para verificar consistência de estoque e tentar novamente");
    TdmGlobal& dm = Dm();
    p.filial = Cab(og, "VELOCAL");
    if (!p.filial.isEmpty() && p.filial != dm.FilialAtual() &&
        MostraPergunta("O sistema está conectado na empresa " + dm.FilialAtual() + ", mas a filial do pedido é " +
                           p.filial + ", nessa filial será atualizado. Tem certeza de que deseja continuar?",
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    if (p.filial.isEmpty())
        p.filial = dm.FilialAtual();
    p.cliente = Cab(og, "CODIGO_CLIENTE");
    p.vendedor = Cab(og, "CODIGO_VENDEDOR");
    if (og.conferirAtraso && P(og, "PVATRASOCLIENTE") == "F")
        v.PVVerificaBloqueioAtraso(p.cliente, true);
}

// The operation, the discounts, the payment-term table, the commission titles and the receivables question.
void ConfereDocumento(const Origem& og, const OpcoesEstoque& o, Preparo& p)
{
    const QString& N = p.numero;
    p.operacao = Cab(og, "OPERACAO").trimmed();
    if (o.bSemBaixa) {
        bool escolhida = false;
        const QString operacao = estoquevendas::OperacaoSemBaixa("AOSBP.TXT", escolhida);
        if (operacao.isEmpty())
            MostraErro("Operação/Transação deve ser do tipo C. Operação Abortada!");
        p.operacao = operacao;
    }
    if (o.bDescontoPorItem) {
        QVariantList chave{N};
        if (p.revisao >= 0)
            chave << p.revisao;
        if (Ler(DaOrigem(og, p.revisao >= 0 ? " where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ? and coalesce(DESCONTO, 0) <= 0"
                                             : " where NUMERO_PEDIDO = ? and coalesce(DESCONTO, 0) <= 0"),
                chave).toInt() > 0)
            AbortaComAviso("Informe um desconto válido para todos itens!");
    }
    // the band fraction divides by 1 - AUX2: a fraction of 1 or more cannot be written
    if (o.bComplementoFaixa && !o.bDescontoPorItem) {
        const QVariant sequencia = Ler(QString("select first 1 COD from ") + og.tabelaItens +
                                           " where NUMERO_PEDIDO = ? and AUX2 >= 1 order by COD",
                                       {N});
        if (!sequencia.isNull())
            MostraErro("Fração de faixa inválida no item " + sequencia.toString() + ".");
    }
    p.tabela = Cab(og, "TABELA_VENCIMENTO");
    if (o.bEscolherTabela) {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(tpTabVenc, codigo, r2, r3, "Codigo"))
            p.tabela = codigo;
    }
    // the operation of other exits is chosen before anything is written
    if (o.bOutrasSaidas) {
        const QString oito = TextoDe(Ler("select first 1 COD_OP from AFVC0901 where TIPO_OP = '8'")).trimmed();
        if (!oito.isEmpty()) {
            p.operacao = oito;
        } else {
            MostraAviso("Operação do tipo \"8 - Outras Saídas\" não cadastrada! Para continuar selecione a operação desejada.");
            QString codigo, tipo, r3;
            if (!SelecionaPesquisaGeral(tpOperacao, codigo, tipo, r3, "cod_op", "tipo_op"))
                throw db::EAbort();
            const QString k = TipoOperacao(codigo);
            if (k == "0" || k == "5" || k == "A" || k == "D")
                AbortaComAviso("Operação de entrada não permitida!");
            p.operacao = codigo.trimmed();
        }
    }
    p.tipoOperacao = TipoOperacao(p.operacao);
    // the origin's total and the receivables question, before anything is written
    if (og.totalAntesDaUnidade && CabN(og, "VALOR_TOTAL") <= 0)
        AbortaComAviso("Valor Inválido");
    // the commission titles are checked here and written with the document
    p.comissoes = P(og, "PVCONTACOMISSAO") == "S";
    if (p.comissoes) {
        p.comissaoVendedor = Trunc2Casas(CabN(og, "VALOR_TOTAL") * CabN(og, "VECOMISSAOVEN") / 100);
        p.comissaoRepresentada = Trunc2Casas(CabN(og, "VALOR_TOTAL") * CabN(og, "VECOMISSAOREP") / 100);
        p.clienteRepresentada =
            TextoDe(Ler("select CLCODIGO from AUGC0501 where FCOD = ?", {Cab(og, "COD_REPRES")})).trimmed();
        if (p.clienteRepresentada.isEmpty())
            AbortaComAviso("Representada não possui código de cliente! Verificar cadastro.");
    }
    // which receivables: the saved simulation's instalments, or new ones, asked before the unit holds its locks
    const QString faturamento =
        TextoDe(Ler("select TP_FATURAMENTO from AFVT0101 where CODIGO = ?", {p.tabela})).trimmed();
    if (og.simulacaoAproveitada.contains(P(og, "CRSALVASIMULA")) &&
        Ler("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ?",
            {"S" + TdmVendas::PVRetornaNumeroSimulacao(N), p.cliente}).toInt() > 0) {
        p.aproveitarSimulacao = true;
    } else if (o.bGerarContasReceber) {
        const QString k = p.tipoOperacao, vista = P(og, "CRGERAVISTA");
        p.gerarReceber = (P(og, "I_CR") == "S" || faturamento == "I") && !p.tabela.trimmed().isEmpty() &&
                         faturamento != "D" && faturamento != "S" &&
                         (k == "7" || k == "2" || k == "4" || ((k == "C" || k == "9") && faturamento == "I") ||
                          (k == "1" && (vista == "S" || vista == "D")));
        if (p.gerarReceber && P(og, "I_CR") == "S" &&
            MostraPergunta("Deseja emitir contas a receber do pedido de vendas?", {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
    }
}

// The document's number, under the numbering lock of the series and branch held until the unit ends: another
// station's document not committed yet is invisible to the read of the highest number (a number taken from the
// origin waits as well, so that no later highest + 1 meets it uncommitted).
QString NumeraDocumento(const Origem& og, const OpcoesEstoque& o, const Preparo& p)
{
    TdmGlobal& dm = Dm();
    dmFiscal()->TravaNumeracaoDocumento(p.serie, p.filial);
    const QString maior = "select max(DOCUMENTO) from ACEM1401 where SERIE_DOC = ? and LOCAL_DOC = ?";
    const QString baixar = P(og, "PVBAIXARIMPRIMIR"), pvNumero = P(og, "PVNUMERO");
    const bool pelaSequencia = og.numeroPeloPVNUMERO &&
                               (pvNumero == "F" || pvNumero == "3" || pvNumero == "I" || pvNumero == "L");
    if (o.bInformarSerie)
        return Formata6(LerNaUnidade(maior, {p.serie, p.filial}).toLongLong() + 1);
    if (baixar != "A" && baixar != "P" && P(og, "UGLETRAPV").isEmpty() && !pelaSequencia) {
        const QString numero = !P(og, "UGLETRA").isEmpty() ? p.numero.mid(1, 5)
                               : og.numeroSoDigitos       ? TdmVendas::PVRetornaNumeroSimulacao(p.numero)
                                                          : p.numero;
        bool ok = false;
        const qint64 n = numero.toLongLong(&ok);
        if (!ok)
            throw db::EDatabaseError(og.textoNumeroInvalido + p.numero);
        return Formata6(n);
    }
    const qint64 n = LerNaUnidade(maior, {p.serie, p.filial}).toLongLong();
    if (n != 999999)
        return Formata6(n + 1);
    QString condicao = " where serie_doc = 'F' and local_doc = " + StrToSQL(p.filial);
    const QString atualizado = TextoDe(Ler(QString("select max(MEDOCUMENTOATUALIZADO) from ") + og.tabelaCabecalho +
                                               " where VELOCAL = ?",
                                           {p.filial})).trimmed();
    if (!atualizado.isEmpty())
        condicao += " and documento >= " + StrToSQL(atualizado);
    return dm.CodigoCadastralDisponivel("documento", "acem1401", "000000", 999999, condicao);
}

// The document header from the origin's; the customer's and the operation's change rules stay off while it is
// written (they are given back in `regras` when the update ends).
void GravaCabecalho(const Origem& og, const Preparo& p, const QString& documento,
                    std::vector<std::pair<QString, std::function<void(db::Field&)>>>& regras)
{
    db::Query& mov = dmFiscal()->quMov;
    mov.Close();
    dmFiscal()->CarregarDocumento({}, {}, {}, {}, {});
    if (!mov.Active())
        throw db::EDatabaseError("Não foi possível abrir o documento.");
    for (const char* c : {"COD_CLI", "OPERACAO_DOC"})
        if (db::Field* f = mov.FindField(c)) {
            regras.emplace_back(c, f->OnChange);
            f->OnChange = nullptr;
        }
    mov.Append();
    mov.FieldByName("DOCUMENTO").SetAsString(documento);
    mov.FieldByName("LOCAL_DOC").SetAsString(p.filial);
    mov.FieldByName("SERIE_DOC").SetAsString(p.serie);
    mov.FieldByName("COD_CLI").SetAsString(p.cliente);
    mov.FieldByName("OPERACAO_DOC").SetAsString(p.operacao);
    mov.Post();
    mov.Edit();
    mov.FieldByName("DATA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    if (db::Field* f = mov.FindField("TAB_VENC"))
        f->SetAsString(p.tabela);
    for (const ColunaCabecalho& c : colunasCabecalho)
        if (db::Field* f = mov.FindField(c.documento))
            Copia(*f, og.cabecalho.FindField(c.origem));
    mov.Post();
}

// The product's row for a document item: with the columns the item takes of it, or, on a database without them,
// the product's own columns only (the item insert reads the rest).
struct LeituraProduto {
    vendas::Comandos comandos{Dm()};
    bool completo = true;
    const char* rotina;

    db::Query& Le(const QString& codigo, bool& lidoCompleto)
    {
        static const QString sqlProduto = "select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO from ACEC1101 where CODIGO = ?";
        static const QString sqlCompleto = "select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO, PRPRECOEQUILIBRIO, "
                                           "PRFCI, PRCUSTOMEDIO, PRCMV from ACEC1101 where CODIGO = ?";
        lidoCompleto = false;
        if (completo) {
            try {
                db::Query& q = comandos.Abre(sqlCompleto, {codigo});
                lidoCompleto = true;
                return q;
            } catch (const db::EIBError& e) {
                TratarExcecaoBanco(rotina, e, sqlCompleto);
                completo = false;
            }
        }
        return comandos.Abre(sqlProduto, {codigo});
    }
};

// The item's unit price, total, discount and original value; false when a complementary document leaves it out.
struct ValoresItem {
    double unitario = 0, total = 0, desconto = 0;
    bool impostosZero = false;
    QVariant valorOriginal;
};
bool CalculaItem(const OpcoesEstoque& o, const std::function<double(const char*)>& itN, const db::Field* original,
                 ValoresItem& r)
{
    const double aux2 = itN("AUX2"), valor = itN("VALOR"), quantidade = itN("QUANTIDADE");
    r.unitario = valor;
    r.total = itN("TOTAL_UNIT");
    r.desconto = itN("DESCONTO");
    r.valorOriginal = ValorExtra(original);
    if (o.bDescontoPorItem && aux2 > 0) {
        r.desconto = 100 - aux2;
        r.total = quantidade * valor * (1 - r.desconto / 100);
    } else if (o.bComplementoFaixa) {
        if (aux2 == 0)
            return false;
        r.unitario = aux2 * valor / (1 - aux2);
        r.desconto = 0;
        r.total = Trunc2Casas(quantidade * r.unitario);
        r.impostosZero = true;
        r.valorOriginal = NumeroExtra(valor != 0 ? Trunc2Casas(itN("VEITVALORORIGINAL") * r.unitario / valor) : 0.0);
    }
    return true;
}

// The document items, one per origin item the update takes (a closed collection's products after it).
void GravaItens(const Origem& og, const OpcoesEstoque& o, const Preparo& p, const QString& documento,
                std::vector<ItemPedidoEntregue>& entregues, FaseProgresso& fase)
{
    TdmGlobal& dm = Dm();
    TdmFiscal& fiscal = *dmFiscal();
    db::Query& item = og.itens;
    const QString& N = p.numero;
    const QString chaveItens = "select max(SEQUENCIA) from ACEM14IT where DOCUMENTO = ? and SERIE = ? and "
                               "COD_CLI = ? and COD_OP = ? and MELOCAL = ?";
    const QVariantList chave{documento.toInt(), p.serie, p.cliente, CodigoOperacao(p.operacao), p.filial};
    int sequencia = 1;
    db::Query proxima(&dm.Database1, &dm.IBTransaction1, "quEstoqueUnidadeLeitura");
    LeituraProduto leitura{.rotina = og.rotina};
    // the extra column list is the same for every item, and so are the item fields its values come from
    QString colunas;
    std::vector<const ColunaExtra*> extras;
    std::vector<const db::Field*> camposExtras;
    for (const ColunaExtra& e : colunasExtras) {
        if (e.fonte == FonteExtra::IpiDoItem && !og.ipiNaColunaExtra)
            continue;
        colunas += ", " + QString(e.coluna);
        extras.push_back(&e);
        camposExtras.push_back(e.campoItem ? item.FindField(e.campoItem) : nullptr);
    }
    const bool soComQuantidade = P(og, "PVQUANTIDADE") == "S";
    const int producao =
        og.ordemProducaoDaOrigem ? Ler("select first 1 opcodigo from agpc10op where vecodigo = ?", {N}).toInt() : 0;
    const QDate hoje = QDate::currentDate();
    std::map<const char*, const db::Field*> campos;   // the item fields the loop reads, found once
    auto it = [&](const char* c) -> const db::Field* {
        auto f = campos.find(c);
        return f != campos.end() ? f->second : campos.emplace(c, item.FindField(c)).first->second;
    };
    auto itN = [&](const char* c) { return it(c) ? it(c)->AsFloat() : 0.0; };
    auto itT = [&](const char* c) { return it(c) ? it(c)->AsString() : QString(); };
    for (item.First(); !item.Eof(); item.Next()) {
        // the stop undoes the whole unit: no document, no item, no stock moved, the origin as it was
        if (fase.Interrompida())
            throw RecusaNaUnidade("Atualização interrompida pelo usuário. Nenhum documento foi gravado e o estoque "
                                  "não foi alterado.");
        fase.Passo();
        if (p.soImediatos && itT("VEITENTREGA") != "I")
            continue;
        if (soComQuantidade && !(itN("QUANTIDADE") > 0))
            continue;
        ValoresItem val;
        if (!CalculaItem(o, itN, it("VEITVALORORIGINAL"), val))
            continue;
        const double quantidade = itN("QUANTIDADE");
        const QString produto = itT("CODIGO");
        const QString codigoProduto = produto.toUpper();
        bool lido = false;
        db::Query& prod = leitura.Le(codigoProduto, lido);
        auto pr = [&prod](const char* c) { return prod.IsEmpty() ? QVariant() : prod.FieldByName(c).Value(); };
        QVariantList valores;
        valores.reserve(qsizetype(extras.size()));
        for (size_t k = 0; k < extras.size(); ++k) {
            switch (extras[k]->fonte) {
            case FonteExtra::Item: valores << ValorExtra(camposExtras[k]); break;
            case FonteExtra::Imposto:
            case FonteExtra::IpiDoItem: valores << (val.impostosZero ? QVariant(0.0) : ValorExtra(camposExtras[k])); break;
            case FonteExtra::ValorOriginal: valores << val.valorOriginal; break;
            case FonteExtra::Origem: valores << N; break;
            case FonteExtra::Cfop:
                valores << (og.cfopDaOperacao ? QVariant(itT("VEITCFOP").trimmed().isEmpty() ? p.operacao : itT("VEITCFOP"))
                                              : ValorExtra(camposExtras[k]));
                break;
            }
        }
        ItemDocumentoNovo d;
        d.filial = p.filial;
        d.documento = documento;
        d.sequencia = sequencia;
        d.quantidade = quantidade;
        d.cliente = p.cliente;
        d.data = hoje;
        d.serie = p.serie;
        d.operacao = p.operacao;
        d.produto = produto;
        d.valorUnitario = val.unitario;
        d.precoVenda = NumeroDe(pr("PCO_VENDA"));
        d.precoCusto = NumeroDe(pr("PCO_CUSTO"));
        d.unidade = TextoDe(pr("UNIDADE_MEDIDA"));
        d.ipi = itN("IPI");
        d.icms = itN("ICMS");
        d.total = val.total;
        d.hora = QTime::currentTime();
        d.comissao = NumeroDe(pr("COMISSAO"));
        d.vendedor = p.vendedor;
        d.observacao = itT("OBS");
        d.desconto = val.desconto;
        d.recalcularEstoque = !o.bSemBaixa;
        d.aux1 = Formata6(qint64(itN("AUX3")));
        d.local = itT("LECODIGO");
        d.ordemServico = int(itN("AOCODIGO"));
        if (og.referenciaDoItem) {
            d.documentoReferente = itT("VEITREFERENCIADOCUMENTO");
            d.serieReferente = itT("VEITREFERENCIASERIE");
        }
        d.sequenciaOrigem = int(itN("COD"));
        d.ordemProducao = producao;
        d.colunasExtras = colunas;
        d.valoresExtrasLigados = std::move(valores);
        if (lido && !prod.IsEmpty() && codigoProduto == produto)
            for (const char* c : {"PRPRECOEQUILIBRIO", "PRFCI", "PRCUSTOMEDIO", "PRCMV"})
                d.produtoLido.insert(c, prod.FieldByName(c).Value());
        fiscal.InseriItemAcem14it(d);
        if (!o.bSemBaixa)
            entregues.push_back({produto, int(itN("COD")),
                                 it("VEITENTREGADATA") ? it("VEITENTREGADATA")->AsDateTime() : QDateTime()});
        // the next sequence follows the highest one of the document: the item just stored, or the last line a
        // closed collection wrote
        if (produto.size() == 6 && produto.left(3).toUpper() == "COL") {
            fiscal.BaixaEstoqueColecao(produto, documento, p.serie, p.cliente, p.operacao, hoje, quantidade, sequencia,
                                       itN("VALOR"), p.vendedor, false, "Colecao Fechada", true,
                                       Formata6(qint64(itN("AUX3"))), p.filial);
            vendas::Abre(proxima, chaveItens, chave);
            sequencia = std::max(sequencia, proxima.IsEmpty() ? 0 : proxima.Fields(0).AsInteger()) + 1;
            proxima.Close();
        } else {
            ++sequencia;
        }
    }
}

// The commission titles (with the document) and the document's receivables.
void GravaTitulos(const Origem& og, const OpcoesEstoque& o, const Preparo& p, const QString& documento)
{
    db::Query& mov = dmFiscal()->quMov;
    const QString& N = p.numero;
    const double totalDocumento = mov.FieldByName("TOTAL_DOC").AsFloat();
    if (p.comissoes) {
        const QString titulo = og.comissaoEmSeisDigitos ? ("0" + N).right(6) : "0" + N;
        const QDateTime emissao = og.cabecalho.FieldByName("DATA_EMISSAO").AsDateTime();
        ParteFinanceiro("DesdobraContasReceber").DesdobraContasReceber(ArgumentosDesdobra{
            .valor = p.comissaoVendedor,
            .tabela = p.tabela,
            .documento = titulo,
            .cliente = p.clienteRepresentada,
            .representante = p.vendedor,
            .banco = Cab(og, "BCCODIGO"),
            .dataDocumento = emissao,
            .operacaoDocumento = Cab(og, "OPERACAO"),
            .totalDocumento = CabN(og, "VALOR_TOTAL"),
            .serie = p.serie,
            .filial = p.filial,
            .operacao = Cab(og, "OPERACAO"),
            .usarCreditos =
                !og.comissaoCreditoDoCabecalho || Cab(og, "VECREDITO") == "S",
            .sobrescrever = true,
            .previsao = true,
            .pedido = N});
        ParteFinanceiro("DesdobraContasPagar").DesdobraContasPagar(
            ArgumentosDesdobraPagar{.filial = p.filial,
                                    .documento = titulo,
                                    .fornecedor = p.vendedor,
                                    .tabela = og.comissaoNaTabelaEscolhida ? p.tabela : Cab(og, "TABELA_VENCIMENTO"),
                                    .tipoDocumento = "D",
                                    .dataDocumento = emissao,
                                    .valor = p.comissaoRepresentada,
                                    .situacao = " ",
                                    .observacao = "Gerado pelo PV",
                                    .emissao = QDateTime(QDate::currentDate(), QTime(0, 0)),
                                    .serie = p.serie,
                                    .operacao = Cab(og, "OPERACAO")});
    }
    // the simulated instalments are taken over once the document is committed
    if (p.gerarReceber && !p.aproveitarSimulacao) {
        auto doc = [&mov](const char* c) { return mov.FindField(c) ? mov.FieldByName(c).AsString() : QString(); };
        ParteFinanceiro("DesdobraContasReceber").DesdobraContasReceber(ArgumentosDesdobra{
            .valor = totalDocumento,
            .tabela = p.tabela,
            .documento = documento,
            .cliente = p.cliente,
            .representante = doc("VENDEDOR_DOC"),
            .banco = doc("BCCODIGO"),
            .dataDocumento = mov.FieldByName("DATA").AsDateTime(),
            .perguntar = o.bPerguntar,
            .operacaoDocumento = p.operacao,
            .totalDocumento = totalDocumento,
            .serie = p.serie,
            .filial = p.filial,
            .operacao = p.operacao,
            .usarCreditos = doc("MECREDITO") == "S",
            .sobrescrever = true,
            .previsao = true,
            .pedido = N});
    }
}

void AproveitaSimulacao(const Preparo& p, const QString& documento)
{
    if (p.aproveitarSimulacao)
        dmVendas()->CRVerificaAproveitamentoSimulacao("S" + TdmVendas::PVRetornaNumeroSimulacao(p.numero), documento,
                                                      p.cliente, p.operacao, p.filial, p.serie);
}

using RegrasDocumento = std::vector<std::pair<QString, std::function<void(db::Field&)>>>;

// The document, its items, the origin's marks and the titles as one unit. A failure before the commit is shown
// and aborts (the unit is undone); one of the commit's follow-ups reaches the caller as it is.
QString GravaDocumento(const Origem& og, const OpcoesEstoque& o, const Preparo& p, RegrasDocumento& regras,
                       std::optional<FaseProgresso>& fase)
{
    TdmGlobal& dm = Dm();
    db::Query& mov = dmFiscal()->quMov;
    std::vector<ItemPedidoEntregue> entregues;   // marked in the unit, once the document's items are in
    QString documento;
    bool confirmada = false;   // the unit is committed: what fails afterwards is no failure of the update
    try {
        dm.UmaUnidade(og.pontoUnidade, [&] {
            // after the commit the simulation's instalments come first, then each document item's own follow-ups
            dm.AposConfirmar([&] {
                confirmada = true;
                if (!og.aproveitarAposUnidade)
                    AproveitaSimulacao(p, documento);
            });
            documento = NumeraDocumento(og, o, p);
            GravaCabecalho(og, p, documento, regras);
            if (og.aposCabecalho)
                og.aposCabecalho();
            GravaItens(og, o, p, documento, entregues, *fase);
            mov.Edit();
            mov.Post();
            const double totalDocumento = mov.FieldByName("TOTAL_DOC").AsFloat();
            og.marcaOrigem(p, documento);
            // the delivered quantities are figures of the order: they go with the document or not at all
            if (og.marcaItens)
                og.marcaItens(p, documento, entregues);
            og.confereTotal(totalDocumento);
            GravaTitulos(og, o, p, documento);
            mov.Close();
        });
    } catch (const std::exception& e) {
        if (confirmada)
            throw;
        fase.reset();   // the message shows over the window the update started from
        mov.Close();
        const auto* aborto = dynamic_cast<const db::EAbort*>(&e);
        const auto* recusa = dynamic_cast<const RecusaNaUnidade*>(&e);
        if (!aborto && !recusa)
            TratarExcecaoBanco(og.rotina, e, p.numero);
        MostraAviso("Não foi possível atualizar pedido de venda. Causa do Erro: \r" +
                        (aborto || recusa ? QString::fromUtf8(e.what()) : TratarExcecao(e)),
                    true);
    }
    return documento;
}

} // namespace

QString TipoOperacao(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    return TextoDe(Ler("select TIPO_OP from AFVC0901 where COD_OP = ?", {CodigoOperacao(codigo)})).trimmed();
}

bool Atualiza(const Origem& og, const QString& numero, const OpcoesEstoque& o)
{
    TraceScope t(og.rotina);
    Preparo p;
    p.numero = numero.trimmed();
    if (p.numero.isEmpty() || !ConfereOrigem(og, o, p))
        return false;
    ConfereSerieEFila(og, o, p);
    ConfereDocumento(og, o, p);

    // What the checks changed on the main transaction (the queue) is kept; from here the main transaction holds
    // the unit, so the document rules read the items just written; nothing below commits it before the end.
    TdmGlobal& dm = Dm();
    dm.ConfirmaRetendo();
    db::Query& mov = dmFiscal()->quMov;
    ui::BusyCursor ampulheta;
    RegrasDocumento regras;
    std::optional<FaseProgresso> fase;
    og.cabecalho.DisableControls();
    og.itens.DisableControls();
    // the document's change rules given back and the origin shown again, whatever the end
    struct Restauro {
        std::function<void()> f;
        ~Restauro() { f(); }
    } restauro{[&] {
        fase.reset();
        for (auto& [campo, regra] : regras)
            if (db::Field* f = mov.Active() ? mov.FindField(campo) : nullptr)
                f->OnChange = regra;
        og.itens.EnableControls();
        og.cabecalho.EnableControls();
        try {
            if (dmVendas()->quTabVenc.Active())
                dmVendas()->CarregaTabelaVencimento({});
            og.recarregaAoFim();
        } catch (const std::exception& e) {
            TratarExcecaoBanco(og.rotina, e, p.numero);
        }
    }};
    if (og.abreItens)
        og.abreItens();
    og.itens.FetchAll();
    // the module's progress window, modal while the document is written
    fase.emplace(og.itens.RecordCount(), "Aguarde. Atualizando Estoque...");
    const QString documento = GravaDocumento(og, o, p, regras, fase);
    fase.reset();

    if (og.aproveitarAposUnidade)
        AproveitaSimulacao(p, documento);
    if (p.comissoes)
        MostraAviso("Contas de comissão geradas com sucesso!\rNúmero Documento: 0" + p.numero);
    if (og.gravarPontuacao)
        dmVendas()->PVGravaRegistroPontuacao(p.numero, CabN(og, "VALOR_TOTAL"), Cab(og, "CODIGO_CLIENTE"));
    if (P(og, "PVBAIXARIMPRIMIR") == "T")
        og.trocaOperacaoSemBaixa(p.numero);
    const int especifico = P(og, "UGESPECIFICOEMPRESA").toInt();
    if (!og.avisoSucessoPorEmpresa || (especifico != 34 && especifico != 37))
        MostraAviso("Atualização efetuada com sucesso!");
    restauro.f();
    restauro.f = [] {};
    if (og.aposAtualizar)
        og.aposAtualizar(p, documento);
    return true;
}

} // namespace estoquesaida
