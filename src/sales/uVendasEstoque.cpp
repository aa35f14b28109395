// The stock update of a sales order. Phase 1 only checks and asks (every refusal aborts with nothing
// written); phase 2 writes the exit document, its items, the order's state and document number, the
// commission titles and the receivables on the main transaction without an intermediate commit, committed
// once at the end or rolled back whole. What the owners' routines commit on their own (the items' delivered
// marks, stock positions, hidden compositions, accounting entries, the take-over of simulated instalments)
// runs once the unit is committed.
#include "sales/uVendasEstoque.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "finance/dmFinanceiro.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Interaction.h"
#include "search/uPesquisaGeral.h"
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <algorithm>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace estoquevendas {

using vendas::NumeroDe;
using vendas::TextoDe;

const OpcoesEstoque opcoesChamadas[] = {
    // perguntar, fila, receber, outras, serie, descontoItem, tabela, semBaixa, conferirC, faixa
    {true, false, true, false, false, false, false, false, false, false},    // Atualizar
    {false, false, true, false, false, false, false, false, false, false},   // AtualizarOculto
    {false, false, false, false, false, false, false, false, false, false},  // CtrlDois
    {true, false, true, false, false, false, false, false, false, false},    // Pesquisa
    {true, true, true, false, false, false, false, false, false, false},     // NotaFiscal
    {true, true, true, false, true, false, false, false, false, false},      // NotaFiscalSerie
    {false, false, true, false, false, true, true, false, false, true},      // FaixaCliente47
    {false, false, true, false, false, false, false, false, false, true},    // FaixaCliente22
    {false, false, true, false, false, false, false, true, false, true},     // Faixa
};

// The document header: document column <- order column (the keys, the date and the table are set apart).
struct ColunaCabecalho {
    const char* documento;
    const char* pedido;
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

// The extra columns of each document item (arguments 33 and 34): document column <- order item column.
enum class FonteExtra { Item, Imposto, ValorOriginal, Pedido, Cfop };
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
    {"TOTAL_IPI_ITEM", "VEITVALORIPI", FonteExtra::Imposto},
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
    {"VECODIGO", nullptr, FonteExtra::Pedido},
    {"MEITCFOP", "VEITCFOP", FonteExtra::Cfop},
};

TdmVendas& VEst() { return *dmVendas(); }
TdmGlobal& DmEst() { return *dmGlobal; }
QString P(const char* parametro) { return DmEst().ParamEmpresa(parametro); }

QVariant Ler(const QString& sql, const QVariantList& valores = {}) { return vendas::Valor(DmEst(), sql, valores); }

// An operation code as the operation tables bind it.
QVariant CodigoOperacao(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(codigo.trimmed());
}

QString TipoOperacao(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    return TextoDe(Ler("select TIPO_OP from AFVC0901 where COD_OP = ?", {CodigoOperacao(codigo)})).trimmed();
}

// A one-line file of the program folder holding an operation code, kept only when it names a kind-"C"
// operation; otherwise the operation search, whose kind-"C" choice is written back to the file.
QString OperacaoSemBaixa(const QString& arquivo, bool& escolhida)
{
    escolhida = false;
    const QString caminho = ArquivoPrograma(arquivo);
    if (QFile::exists(caminho)) {
        const QStringList linhas = LerLinhasArquivo(caminho);
        const QString codigo = linhas.isEmpty() ? QString() : linhas.first().trimmed();
        if (!codigo.isEmpty() && TipoOperacao(codigo) == "C")
            return codigo;
    }
    QString codigo, tipo, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, codigo, tipo, r3, "cod_op", "tipo_op"))
        return {};
    escolhida = true;
    if (TipoOperacao(codigo) != "C")
        return {};
    GravarLinhasArquivo(caminho, {codigo.trimmed()});
    return codigo.trimmed();
}

QString Formata6(qint64 n) { return QString("%1").arg(n, 6, 10, QChar('0')); }

// One value of an item's extra column as a literal: "." for decimals whatever the locale, texts quoted.
QString Literal(const db::Field* f)
{
    if (!f || f->IsNull())
        return "null";
    if (f->IsNumeric())
        return ValueToSQL(f->AsFloat());
    return StrToSQL(f->AsString());
}

// Statements of the unit on its own transaction, each "?" bound in order.
void ExecutaNaUnidade(db::Transaction& unidade, const QString& sql, const QVariantList& valores)
{
    db::Query q(&DmEst().Database1, &unidade, "quEstoqueUnidade");
    vendas::Prepara(q, sql, valores);
    q.ExecSQL();
}
QVariant LerNaUnidade(db::Transaction& unidade, const QString& sql, const QVariantList& valores)
{
    db::Query q(&DmEst().Database1, &unidade, "quEstoqueUnidadeLeitura");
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

// What phase 1 settles for phase 2.
struct Preparo {
    QString serie, operacao, tipoOperacao, tabela, filial, cliente, vendedor;
    bool aproveitarSimulacao = false, gerarReceber = false;
    QString clienteRepresentada;
    double comissaoVendedor = 0, comissaoRepresentada = 0;
};

void AbortaComAviso(const QString& texto) { MostraAviso(texto, true); }

} // namespace estoquevendas

using namespace estoquevendas;

OpcoesEstoque OpcoesDaChamada(ChamadaEstoque chamada) { return opcoesChamadas[static_cast<int>(chamada)]; }

bool Estoque(const QString& sNumero, bool bPerguntar, bool bSemPerguntaFila, bool bGerarContasReceber,
             bool bOutrasSaidas, bool bInformarSerie, bool bDescontoPorItem, bool bEscolherTabela, bool bSemBaixa,
             bool bConferirOperacaoSemBaixa, bool bComplementoFaixa)
{
    return Estoque(sNumero, OpcoesEstoque{bPerguntar, bSemPerguntaFila, bGerarContasReceber, bOutrasSaidas,
                                          bInformarSerie, bDescontoPorItem, bEscolherTabela, bSemBaixa,
                                          bConferirOperacaoSemBaixa, bComplementoFaixa});
}

bool Estoque(const QString& sNumero, const OpcoesEstoque& o)
{
    TraceScope t("TfmVendas.Estoque");
    const QString N = sNumero.trimmed();
    if (N.isEmpty())
        return false;
    TdmVendas& v = VEst();
    TdmGlobal& dm = DmEst();
    TdmFiscal& fiscal = *dmFiscal();
    db::Query& venda = v.quVenda;
    db::Query& item = v.quVendaItem;
    auto cab = [&venda](const char* c) { return venda.FindField(c) ? venda.FieldByName(c).AsString() : QString(); };
    auto cabN = [&venda](const char* c) { return venda.FindField(c) ? venda.FieldByName(c).AsFloat() : 0.0; };
    const QString ocultaEntregue = P("PVOCULTAENTREGUE");
    auto recarregaItens = [&] { v.CarregaPedidoVendaItem(N, ocultaEntregue, {}, true); };

    // ---------------------------------------------------------------- phase 1: checks only
    // 1.
    if (Ler("select count(*) from AVEC85IT where NUMERO_PEDIDO = ?", {N}).toInt() == 0)
        AbortaComAviso("Pedido de venda não possui itens!");
    // 2.
    if (o.bPerguntar && MostraPergunta("Você deseja atualizar o seu estoque?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // 3.
    if (o.bComplementoFaixa &&
        Ler("select count(*) from AVEC85IT where NUMERO_PEDIDO = ?", {N}).toInt() ==
            Ler("select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and coalesce(AUX2, 0) = 0", {N}).toInt())
        return false;
    // 4.
    const QString conferir = P("NFCONFEREESTOQUE");
    if (!o.bComplementoFaixa) {
        if (conferir == "A" || conferir == "S" || (conferir == "E" && !UsuarioMestre()))
            v.VerificaPedidoVendaQuantidadeEstoque(N, conferir == "A", o.bConferirOperacaoSemBaixa, false);
        else if (conferir == "P")
            v.VerificaPedidoVendaQuantidadeEstoque(N, true, false, true);
    }
    // 5.
    if (!venda.Active() || venda.FieldByName("NUMERO_PEDIDO").AsString() != N)
        v.CarregaPedidoVendaComItens(N, ocultaEntregue);
    else
        recarregaItens();
    if (venda.IsEmpty())
        AbortaComAviso("Pedido de venda não possui itens!");
    // 6.
    if (cab("IMPRESSO_NF") == "C")
        MostraErro("Pedido Cancelado não pode atualizar estoque!");
    // 7.
    {
        QString credito = TextoDe(Ler("select OFCREDITO from AFVC0901 where COD_OP = ?",
                                      {CodigoOperacao(cab("OPERACAO"))})).trimmed();
        if (credito != "N")
            credito = TextoDe(Ler("select TVCREDITO from AFVT0101 where CODIGO = ?", {cab("TABELA_VENCIMENTO")}))
                          .trimmed();
        QString tipoPedido = cab("TIPO_OP");
        if (!venda.FindField("TIPO_OP"))
            tipoPedido = TipoOperacao(cab("OPERACAO"));
        if ((tipoPedido == "2" || tipoPedido == "4" || credito == "S") && credito != "N" &&
            !v.LimiteCredito(cab("CODIGO_CLIENTE"), cabN("VALOR_TOTAL"), false))
            AbortaComAviso("O limite de crédito deste cliente está ultrapassado. Venda Abortada!");
    }
    // 8.
    if (P("UGNSPORUNIDADE") == "F" || P("UGNSPORUNIDADE") == "L") {
        try {
            fiscal.PVValidaNumeroSerie(N);
        } catch (...) {
            v.CarregaPedidoVenda(N);
            throw;
        }
        v.CarregaPedidoVendaComItens(N, ocultaEntregue);
    }
    // 9.
    const bool soImediatos = P("I_PEDIDOS") == "S";
    if (soImediatos &&
        Ler("select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and VEITENTREGA = 'I'", {N}).toInt() == 0)
        AbortaComAviso("Não há itens para entrega imediata!");
    // 10.
    Preparo p;
    p.serie = P("PVSERIE").trimmed().isEmpty() ? QString("F") : P("PVSERIE").trimmed();
    if (o.bInformarSerie) {
        const std::optional<QString> serie =
            ui::interaction().PromptText("Série", "Informe a série desejada (2 caracteres):", p.serie);
        if (!serie)
            throw db::EAbort();
        if (serie->size() > 2)
            MostraErro("Série inválida!");
        p.serie = serie->toUpper();
    }
    // 11.
    const QString parcial = P("PVPARCIALUNICO");
    if (parcial != "S" && parcial != "P" && !o.bComplementoFaixa) {
        if (Ler("select count(*) from ACEM1401 where COD_PEDIDO = ? and ENTRADA_SAIDA = 'S' and SERIE_DOC = ?",
                {N, p.serie}).toInt() > 0)
            AbortaComAviso("Pedido já foi atualizado no estoque!");
        if (cab("IMPRESSO_NF") == "S" &&
            TextoDe(Ler("select first 1 OPERACAOP from ACEM1401 where COD_PEDIDO = ?", {N})).trimmed() != "CA")
            AbortaComAviso("Pedido já gerou nota fiscal, não é possível atualizar o estoque a partir dele!");
    }
    // 12.
    if (o.bOutrasSaidas && P("ACEITA_NEGATIVO") != "S" && !o.bComplementoFaixa)
        v.VerificaPedidoVendaQuantidadeEstoque(N, P("ACEITA_NEGATIVO") == "N", o.bSemBaixa, false);
    // 13.
    if (cab("IMPRESSO_NF") == "N") {
        if (!o.bSemPerguntaFila &&
            (MostraPergunta("Pedido já se encontra na fila de impressão, não é possível atualizar o estoque a partir dele! Deseja retirar da Fila de Impressão para continuar a operação?",
                            {"Sim", "Não"}) != "Sim" ||
             MostraPergunta("Tem certeza de que deseja retirar da fila de impressão (reserva) e continuar a atualização de estoque?",
                            {"Sim", "Não"}) != "Sim"))
            throw db::EAbort();
        v.RetiraPedidoVendaReserva(N);
    }
    // 14.
    if (!P("SENHAATUALIZAPV").isEmpty())
        VerificaValidadeSenhaComTexto(P("SENHAATUALIZAPV"), "Informe senha de segurança para atualizar pedido de venda:",
                                      "Informe a senha de segurança:");
    // 15. and 16.
    if (cab("OPERACAO").trimmed() == "00000")
        MostraErro("Operação Pendência não pode gerar nota fiscal. Verificar a operação correta e tentar novamente");
    if (cab("AUX2") == "1")
        MostraErro("Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para verificar consistência de estoque e tentar novamente");
    // 17.
    p.filial = cab("VELOCAL");
    if (!p.filial.isEmpty() && p.filial != dm.FilialAtual() &&
        MostraPergunta("O sistema está conectado na empresa " + dm.FilialAtual() + ", mas a filial do pedido é " +
                           p.filial + ", nessa filial será atualizado. Tem certeza de que deseja continuar?",
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    if (p.filial.isEmpty())
        p.filial = dm.FilialAtual();
    // 18.
    p.operacao = cab("OPERACAO").trimmed();
    if (o.bSemBaixa) {
        bool escolhida = false;
        const QString operacao = OperacaoSemBaixa("AOSBP.TXT", escolhida);
        if (operacao.isEmpty())
            MostraErro("Operação/Transação deve ser do tipo C. Operação Abortada!");
        p.operacao = operacao;
    }
    // 19.
    if (o.bDescontoPorItem &&
        Ler("select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and coalesce(DESCONTO, 0) <= 0", {N}).toInt() > 0)
        AbortaComAviso("Informe um desconto válido para todos itens!");
    // the band fraction divides by 1 - AUX2: a fraction of 1 or more cannot be written
    if (o.bComplementoFaixa && !o.bDescontoPorItem) {
        const QVariant sequencia =
            Ler("select first 1 COD from AVEC85IT where NUMERO_PEDIDO = ? and AUX2 >= 1 order by COD", {N});
        if (!sequencia.isNull())
            MostraErro("Fração de faixa inválida no item " + sequencia.toString() + ".");
    }
    // 20.
    p.tabela = cab("TABELA_VENCIMENTO");
    if (o.bEscolherTabela) {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(tpTabVenc, codigo, r2, r3, "Codigo"))
            p.tabela = codigo;
    }
    // 23. (the operation of other exits is chosen before anything is written)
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
    p.cliente = cab("CODIGO_CLIENTE");
    p.vendedor = cab("CODIGO_VENDEDOR");
    // the order's total and the receivables question, before anything is written
    if (cabN("VALOR_TOTAL") <= 0)
        AbortaComAviso("Valor Inválido");
    // 21. (checks of the commission titles; the titles go with the document)
    if (P("PVCONTACOMISSAO") == "S") {
        p.comissaoVendedor = Trunc2Casas(cabN("VALOR_TOTAL") * cabN("VECOMISSAOVEN") / 100);
        p.comissaoRepresentada = Trunc2Casas(cabN("VALOR_TOTAL") * cabN("VECOMISSAOREP") / 100);
        p.clienteRepresentada =
            TextoDe(Ler("select CLCODIGO from AUGC0501 where FCOD = ?", {cab("COD_REPRES")})).trimmed();
        if (p.clienteRepresentada.isEmpty())
            AbortaComAviso("Representada não possui código de cliente! Verificar cadastro.");
    }
    // 33. (which receivables, and the question)
    const QString faturamento =
        TextoDe(Ler("select TP_FATURAMENTO from AFVT0101 where CODIGO = ?", {p.tabela})).trimmed();
    if ((P("CRSALVASIMULA") == "S" || P("CRSALVASIMULA") == "I") &&
        Ler("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ?",
            {"S" + TdmVendas::PVRetornaNumeroSimulacao(N), p.cliente}).toInt() > 0) {
        p.aproveitarSimulacao = true;
    } else if (o.bGerarContasReceber) {
        const QString k = p.tipoOperacao, vista = P("CRGERAVISTA");
        p.gerarReceber = (P("I_CR") == "S" || faturamento == "I") && !p.tabela.trimmed().isEmpty() &&
                         faturamento != "D" && faturamento != "S" &&
                         (k == "7" || k == "2" || k == "4" || ((k == "C" || k == "9") && faturamento == "I") ||
                          (k == "1" && (vista == "S" || vista == "D")));
        if (p.gerarReceber && P("I_CR") == "S" &&
            MostraPergunta("Deseja emitir contas a receber do pedido de vendas?", {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
    }

    // ---------------------------------------------------------------- phase 2: one unit
    // What phase 1 changed on the main transaction (the queue) is kept; from here the main transaction holds
    // the unit, so the document rules read the items just written; nothing below commits it before the end.
    dm.ConfirmaRetendo();
    db::Transaction& unidade = dm.IBTransaction1;
    db::Query& mov = fiscal.quMov;
    std::vector<ItemPedidoEntregue> entregues;  // marked once the unit is committed
    QString documento;
    bool resultado = false;
    double totalDocumento = 0;
    QString bancoDoc, vendedorDoc, creditoDoc;
    QDateTime dataDoc;
    item.FetchAll();
    const int totalItens = item.RecordCount();
    ui::BusyCursor ampulheta;
    // 22. and 36.
    struct Restauro {
        std::function<void()> f;
        ~Restauro() { f(); }
    };
    venda.DisableControls();
    item.DisableControls();
    std::vector<std::pair<QString, std::function<void(db::Field&)>>> regras;
    Restauro restauro{[&] {
        dm.PreparaSplashForm(0, {}, "Ocultar");
        for (auto& [campo, regra] : regras)
            if (db::Field* f = mov.Active() ? mov.FindField(campo) : nullptr)
                f->OnChange = regra;
        item.EnableControls();
        venda.EnableControls();
        try {
            if (v.quTabVenc.Active())
                v.CarregaTabelaVencimento({});
            v.CarregaPedidoVendaComItens(N, ocultaEntregue);
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmVendas.Estoque", e, N);
        }
    }};
    // after the unit: the marks and recomputations that read what it wrote
    auto marcas = [&] {
        if (p.aproveitarSimulacao)
            v.CRVerificaAproveitamentoSimulacao("S" + TdmVendas::PVRetornaNumeroSimulacao(N), documento, p.cliente,
                                                p.operacao, p.filial, p.serie);
        v.PVVerificaItensPedidoVendaEntregues(N, documento, entregues, QDateTime::currentDateTime(), false, false);
        // 29.
        if (parcial == "S")
            vendas::Executa(dm, "update AVEC85IT set QUANTIDADE = 0, TOTAL_UNIT = 0 where NUMERO_PEDIDO = ? and "
                                "VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0", {N});
        else if (parcial == "P")
            vendas::Executa(dm, "update AVEC85IT set VEQUANTIDADEIMPRESSA = 0 where NUMERO_PEDIDO = ? and "
                                "VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0", {N});
        // 30.
        if (o.bComplementoFaixa)
            vendas::Executa(dm, "update AVEC85IT set VEITENTREGA = 'E' where NUMERO_PEDIDO = ? and "
                                "VEITENTREGAQUANTIDADE >= VEITENTREGATOTAL", {N});
        dm.ConfirmaRetendo();
    };
    dm.PreparaSplashForm(totalItens, "Aguarde. Atualizando Estoque...", "Mostrar");
    bool confirmada = false;   // the unit is committed: what fails afterwards is no failure of the update
    try {
        dm.UmaUnidade("SP_ATUALIZA_ESTOQUE", [&] {
            // after the commit the marks come first, then each document item's own follow-ups
            dm.AposConfirmar([&] {
                confirmada = true;
                marcas();
            });
            // 24. under the numbering lock of the series and branch, held until the unit ends: another station's
            // document not committed yet is invisible to the read of the highest number (a number taken from the
            // order waits as well, so that no later highest + 1 meets it uncommitted)
            fiscal.TravaNumeracaoDocumento(p.serie, p.filial);
            const QString maior = "select max(DOCUMENTO) from ACEM1401 where SERIE_DOC = ? and LOCAL_DOC = ?";
            if (o.bInformarSerie) {
                documento = Formata6(LerNaUnidade(unidade, maior, {p.serie, p.filial}).toLongLong() + 1);
            } else if (P("PVBAIXARIMPRIMIR") != "A" && P("PVBAIXARIMPRIMIR") != "P" && P("UGLETRAPV").isEmpty()) {
                const QString numero = P("UGLETRA").isEmpty() ? N : N.mid(1, 5);
                bool ok = false;
                const qint64 n = numero.toLongLong(&ok);
                if (!ok)
                    throw db::EDatabaseError("Número do pedido não numérico: " + N);
                documento = Formata6(n);
            } else {
                const qint64 n = LerNaUnidade(unidade, maior, {p.serie, p.filial}).toLongLong();
                if (n == 999999) {
                    QString condicao = " where serie_doc = 'F' and local_doc = " + StrToSQL(p.filial);
                    const QString atualizado = TextoDe(
                        Ler("select max(MEDOCUMENTOATUALIZADO) from AVEC8501 where VELOCAL = ?", {p.filial})).trimmed();
                    if (!atualizado.isEmpty())
                        condicao += " and documento >= " + StrToSQL(atualizado);
                    documento = dm.CodigoCadastralDisponivel("documento", "acem1401", "000000", 999999, condicao);
                } else {
                    documento = Formata6(n + 1);
                }
            }
            // 25.
            mov.Close();
            fiscal.CarregarDocumento({}, {}, {}, {}, {});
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
                    Copia(*f, venda.FindField(c.pedido));
            mov.Post();
            // 26.
            const QString chaveItens = "select max(SEQUENCIA) from ACEM14IT where DOCUMENTO = ? and SERIE = ? and "
                                       "COD_CLI = ? and COD_OP = ? and MELOCAL = ?";
            const QVariantList chave{documento.toInt(), p.serie, p.cliente, CodigoOperacao(p.operacao), p.filial};
            int sequencia = 1, n = 0;
            // prepared once for all the items
            vendas::Comandos comandos(dm);
            db::Query proxima(&dm.Database1, &unidade, "quEstoqueUnidadeLeitura");
            // the extra column list is the same for every item, and so are the item fields its values come from
            QString colunas;
            std::vector<const db::Field*> camposExtras;
            for (const ColunaExtra& e : colunasExtras) {
                colunas += ", " + QString(e.coluna);
                camposExtras.push_back(e.campoItem ? item.FindField(e.campoItem) : nullptr);
            }
            const bool soComQuantidade = P("PVQUANTIDADE") == "S";
            const QString sqlProduto = "select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO from ACEC1101 where CODIGO = ?";
            const QString sqlProdutoCompleto = "select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO, PRPRECOEQUILIBRIO, "
                                               "PRFCI, PRCUSTOMEDIO, PRCMV from ACEC1101 where CODIGO = ?";
            bool produtoCompleto = true;
            const QDate hoje = QDate::currentDate();
            std::map<const char*, const db::Field*> campos;   // the item fields the loop reads, found once
            auto it = [&](const char* c) -> const db::Field* {
                auto f = campos.find(c);
                return f != campos.end() ? f->second : campos.emplace(c, item.FindField(c)).first->second;
            };
            for (item.First(); !item.Eof(); item.Next()) {
                auto itN = [&](const char* c) { return it(c) ? it(c)->AsFloat() : 0.0; };
                auto itT = [&](const char* c) { return it(c) ? it(c)->AsString() : QString(); };
                dm.PreparaSplashForm(totalItens, "Aguarde. Atualizando Estoque...", "Incrementar");
                ++n;
                if (soImediatos && itT("VEITENTREGA") != "I")
                    continue;
                if (soComQuantidade && !(itN("QUANTIDADE") > 0))
                    continue;
                const double aux2 = itN("AUX2"), valor = itN("VALOR"), quantidade = itN("QUANTIDADE");
                double unitario = valor, total = itN("TOTAL_UNIT"), desconto = itN("DESCONTO");
                bool impostosZero = false;
                QString valorOriginal = Literal(it("VEITVALORORIGINAL"));
                if (o.bDescontoPorItem && aux2 > 0) {
                    desconto = 100 - aux2;
                    total = quantidade * valor * (1 - desconto / 100);
                } else if (o.bComplementoFaixa) {
                    if (aux2 == 0)
                        continue;
                    unitario = aux2 * valor / (1 - aux2);
                    desconto = 0;
                    total = Trunc2Casas(quantidade * unitario);
                    impostosZero = true;
                    valorOriginal = ValueToSQL(valor != 0 ? Trunc2Casas(itN("VEITVALORORIGINAL") * unitario / valor) : 0.0);
                }
                const QString produto = itT("CODIGO");
                // the columns the document item reads of the product come with the same lookup (a database
                // without them reads the product's own columns only, and the item insert reads the rest)
                const QString codigoProduto = produto.toUpper();
                db::Query* lido = nullptr;
                if (produtoCompleto) {
                    try {
                        lido = &comandos.Abre(sqlProdutoCompleto, {codigoProduto});
                    } catch (const db::EIBError& e) {
                        TratarExcecaoBanco("TfmVendas.Estoque", e, sqlProdutoCompleto);
                        produtoCompleto = false;
                    }
                }
                db::Query& prod = lido ? *lido : comandos.Abre(sqlProduto, {codigoProduto});
                auto pr = [&prod](const char* c) { return prod.IsEmpty() ? QVariant() : prod.FieldByName(c).Value(); };
                QString valores;
                for (size_t k = 0; k < std::size(colunasExtras); ++k) {
                    const ColunaExtra& e = colunasExtras[k];
                    QString literal;
                    switch (e.fonte) {
                    case FonteExtra::Item: literal = Literal(camposExtras[k]); break;
                    case FonteExtra::Imposto: literal = impostosZero ? QString("0") : Literal(camposExtras[k]); break;
                    case FonteExtra::ValorOriginal: literal = valorOriginal; break;
                    case FonteExtra::Pedido: literal = StrToSQL(N); break;
                    case FonteExtra::Cfop:
                        literal = StrToSQL(itT("VEITCFOP").trimmed().isEmpty() ? p.operacao : itT("VEITCFOP"));
                        break;
                    }
                    valores += ", " + literal;
                }
                ItemDocumentoNovo d;
                d.filial = p.filial;                                               // 1
                d.documento = documento;                                           // 2
                d.sequencia = sequencia;                                           // 3
                d.quantidade = quantidade;                                         // 4
                d.cliente = p.cliente;                                             // 5
                d.data = hoje;                                                     // 6
                d.serie = p.serie;                                                 // 7
                d.operacao = p.operacao;                                           // 8
                d.produto = produto;                                               // 9
                d.valorUnitario = unitario;                                        // 10
                d.precoVenda = NumeroDe(pr("PCO_VENDA"));                          // 11
                d.precoCusto = NumeroDe(pr("PCO_CUSTO"));                          // 12
                d.unidade = TextoDe(pr("UNIDADE_MEDIDA"));                         // 13
                d.ipi = itN("IPI");                                                // 14
                d.icms = itN("ICMS");                                              // 15
                d.total = total;                                                   // 16
                d.hora = QTime::currentTime();                                     // 17
                d.comissao = NumeroDe(pr("COMISSAO"));                             // 18
                d.encargo = 0;                                                     // 19
                d.vendedor = p.vendedor;                                           // 20
                d.observacao = itT("OBS");                                         // 21
                d.desconto = desconto;                                             // 22
                d.recalcularEstoque = !o.bSemBaixa;                                // 23
                d.aux1 = Formata6(qint64(itN("AUX3")));                            // 24
                d.local = itT("LECODIGO");                                         // 25
                d.ordemCompra = 0;                                                 // 26
                d.ordemServico = int(itN("AOCODIGO"));                             // 27
                d.documentoReferente = itT("VEITREFERENCIADOCUMENTO");             // 28
                d.serieReferente = itT("VEITREFERENCIASERIE");                     // 29
                d.sequenciaOrigem = int(itN("COD"));                               // 30
                d.ordemProducao = 0;                                               // 31
                d.acerto = 0;                                                      // 32
                d.colunasExtras = colunas;                                         // 33
                d.valoresExtras = valores;                                         // 34
                if (lido && !prod.IsEmpty() && codigoProduto == produto)
                    for (const char* c : {"PRPRECOEQUILIBRIO", "PRFCI", "PRCUSTOMEDIO", "PRCMV"})
                        d.produtoLido.insert(c, prod.FieldByName(c).Value());
                fiscal.InseriItemAcem14it(d);
                if (!o.bSemBaixa)
                    entregues.push_back({produto, int(itN("COD")),
                                         it("VEITENTREGADATA") ? it("VEITENTREGADATA")->AsDateTime() : QDateTime()});
                // the next sequence follows the highest one of the document: the item just stored, or the last
                // line a closed collection wrote
                if (produto.size() == 6 && produto.left(3).toUpper() == "COL") {
                    fiscal.BaixaEstoqueColecao(produto, documento, p.serie, p.cliente, p.operacao, hoje,
                                               quantidade, sequencia, valor, p.vendedor, false, "Colecao Fechada", true,
                                               Formata6(qint64(itN("AUX3"))), p.filial);
                    vendas::Abre(proxima, chaveItens, chave);
                    sequencia = std::max(sequencia, proxima.IsEmpty() ? 0 : proxima.Fields(0).AsInteger()) + 1;
                    proxima.Close();
                } else {
                    ++sequencia;
                }
            }
            (void)n;
            // 27.
            mov.Edit();
            mov.Post();
            totalDocumento = mov.FieldByName("TOTAL_DOC").AsFloat();
            bancoDoc = mov.FindField("BCCODIGO") ? mov.FieldByName("BCCODIGO").AsString() : QString();
            vendedorDoc = mov.FindField("VENDEDOR_DOC") ? mov.FieldByName("VENDEDOR_DOC").AsString() : QString();
            creditoDoc = mov.FindField("MECREDITO") ? mov.FieldByName("MECREDITO").AsString() : QString();
            dataDoc = mov.FieldByName("DATA").AsDateTime();
            // 28.
            ExecutaNaUnidade(unidade,
                             o.bOutrasSaidas
                                 ? "update AVEC8501 set MEDOCUMENTOATUALIZADO = ? where NUMERO_PEDIDO = ?"
                                 : "update AVEC8501 set MEDOCUMENTOATUALIZADO = ?, IMPRESSO_NF = 'S' where NUMERO_PEDIDO = ?",
                             {documento, N});
            // 32.
            if (!(totalDocumento > 0))
                AbortaComAviso("Valor Inválido");
            // 21. the commission titles, with the document
            if (P("PVCONTACOMISSAO") == "S") {
                ChamaServicoVendas(ServicosVendas().DesdobraContasReceber, "DesdobraContasReceber",
                                   ArgumentosDesdobra{.valor = p.comissaoVendedor,
                                                      .tabela = p.tabela,
                                                      .documento = "0" + N,
                                                      .cliente = p.clienteRepresentada,
                                                      .representante = p.vendedor,
                                                      .banco = cab("BCCODIGO"),
                                                      .dataDocumento = venda.FieldByName("DATA_EMISSAO").AsDateTime(),
                                                      .operacaoDocumento = cab("OPERACAO"),
                                                      .totalDocumento = cabN("VALOR_TOTAL"),
                                                      .serie = p.serie,
                                                      .filial = p.filial,
                                                      .operacao = cab("OPERACAO"),
                                                      .usarCreditos = cab("VECREDITO") == "S",
                                                      .sobrescrever = true,
                                                      .previsao = true,
                                                      .pedido = N});
                ChamaServicoVendas(ServicosVendas().DesdobraContasPagar, "DesdobraContasPagar",
                                   ArgumentosDesdobraPagar{
                                       .filial = p.filial,
                                       .documento = "0" + N,
                                       .fornecedor = p.vendedor,
                                       .tabela = cab("TABELA_VENCIMENTO"),
                                       .tipoDocumento = "D",
                                       .dataDocumento = venda.FieldByName("DATA_EMISSAO").AsDateTime(),
                                       .valor = p.comissaoRepresentada,
                                       .situacao = " ",
                                       .observacao = "Gerado pelo PV",
                                       .emissao = QDateTime(QDate::currentDate(), QTime(0, 0)),
                                       .serie = p.serie,
                                       .operacao = cab("OPERACAO")});
            }
            // 33. (the simulated instalments are taken over once the document is committed)
            if (p.gerarReceber && !p.aproveitarSimulacao) {
                ChamaServicoVendas(ServicosVendas().DesdobraContasReceber, "DesdobraContasReceber",
                                   ArgumentosDesdobra{.valor = totalDocumento,
                                                      .tabela = p.tabela,
                                                      .documento = documento,
                                                      .cliente = p.cliente,
                                                      .representante = vendedorDoc,
                                                      .banco = bancoDoc,
                                                      .dataDocumento = dataDoc,
                                                      .perguntar = o.bPerguntar,
                                                      .operacaoDocumento = p.operacao,
                                                      .totalDocumento = totalDocumento,
                                                      .serie = p.serie,
                                                      .filial = p.filial,
                                                      .operacao = p.operacao,
                                                      .usarCreditos = creditoDoc == "S",
                                                      .sobrescrever = true,
                                                      .previsao = true,
                                                      .pedido = N});
            }
            mov.Close();
        });
    } catch (const std::exception& e) {
        if (confirmada)
            throw;
        mov.Close();
        const auto* aborto = dynamic_cast<const db::EAbort*>(&e);
        if (!aborto)
            TratarExcecaoBanco("TfmVendas.Estoque", e, N);
        // 35.
        MostraAviso("Não foi possível atualizar pedido de venda. Causa do Erro: \r" +
                        (aborto ? QString::fromUtf8(e.what()) : TratarExcecao(e)),
                    true);
    }
    if (P("PVCONTACOMISSAO") == "S")
        MostraAviso("Contas de comissão geradas com sucesso!\rNúmero Documento: 0" + N);
    // 34.
    if (P("PVBAIXARIMPRIMIR") == "T")
        PVTrocarOperacaoSemBaixa(N);
    MostraAviso("Atualização efetuada com sucesso!");
    resultado = true;
    restauro.f();
    restauro.f = [] {};
    // 37.
    if (o.bInformarSerie &&
        MostraPergunta("Deseja abrir documento de saída de mercadoria?", {"Sim", "Não"}) == "Sim") {
        if (JanelaPrincipal())
            ExecutarItemPrincipal("miPrincFaturamentoSaida");
        fiscal.CarregarDocumento(documento, p.cliente, p.serie, p.operacao, p.filial);
    }
    // 38.
    if (p.gerarReceber && P("PVBAIXARIMPRIMIR") == "R") {
        if (ServicosVendas().TfmReceberAcerto) {
            ServicosVendas().TfmReceberAcerto(documento, p.cliente, p.filial);
        } else {
            t("TfmReceberAcerto: rotina não disponível");
        }
    }
    return resultado;
}

void PVTrocarOperacaoSemBaixa(const QString& sNumero)
{
    TraceScope t("TfmVendas.PVTrocarOperacaoSemBaixa");
    bool escolhida = false;
    const QString operacao = OperacaoSemBaixa("AOSBPV.TXT", escolhida);
    if (operacao.isEmpty())
        throw db::EAbort();
    TdmGlobal& dm = DmEst();
    vendas::Executa(dm, "update AVEC8501 set OPERACAO = ? where NUMERO_PEDIDO = ?", {operacao, sNumero});
    dm.ConfirmaRetendo();
    VEst().CarregaPedidoVenda(sNumero);
}
