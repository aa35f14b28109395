// The stock update of a quotation: its exit document (header and items) written from the quotation's shown
// revision with no sales order in between, the quotation marked, its serial numbers carried over, and its
// commission titles and receivables; and the no-deduction operation written into a quotation.
#include "quotations/uOrcamentoEstoque.h"
#include "quotations/dmOrcamento.h"
#include "quotations/uOrcamentoInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uDocumentos.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "finance/dmFinanceiro.h"
#include "sales/uVendasEstoque.h"
#include "search/uPesquisaGeral.h"
#include <stdexcept>
#include <QDate>
#include <QTime>
#include <functional>
#include <map>
#include <unordered_map>

namespace orcestoque {

QString PEst(const char* parametro) { return dmGlobal->ParamEmpresa(parametro).trimmed(); }

QVariant LerEst(const QString& sql, const QVariantList& valores = {}) { return orcjanela::Valor(sql, valores); }

void GravaEst(const QString& sql, const QVariantList& valores) { orcjanela::Executa(sql, valores); }

QString TextoEst(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }
QString Formata6Est(qint64 n) { return QString("%1").arg(n, 6, 10, QChar('0')); }

QString LiteralEst(const db::Field* f)
{
    if (!f || f->IsNull())
        return "null";
    if (f->IsNumeric())
        return ValueToSQL(f->AsFloat());
    return StrToSQL(f->AsString());
}

// The document header: document column <- quotation column.
const std::pair<const char*, const char*> colunasDocumento[] = {
    {"BCCODIGO", "BCCODIGO"}, {"VENDEDOR_DOC", "CODIGO_VENDEDOR"}, {"COD_PEDIDO", "NUMERO_PEDIDO"},
    {"OBSERVACAO_NF", "ENTREGUE"}, {"TRANSPORTADORA", "CODIG_TRANSPORTADORA"}, {"MECREDITO", "VECREDITO"},
    {"DESPESAS", "VEVALORDESPESA"}, {"TOTAL_DOC", "VALOR_TOTAL"}, {"TOTAL_ICMS", "VALOR_ICMS"},
    {"TOTAL_IPI", "VALOR_IPI"}, {"DESCONTO_GERAL", "DESCONTO_GERAL"}, {"FRETE", "AUX1"}, {"FRETE1_2", "FRETE"},
    {"FOVENDEDORAUX", "FOVENDEDORAUX"}, {"FOCODIGOREPRESENTANTE", "COD_REPRES"},
    {"FOCODIGORED", "FOCODIGOREDESPACHO"}, {"METIPORED", "VEREDESPACHOTIPO"},
};
// The extra columns of each document item: document column <- quotation item column ("" : the quotation number).
const std::pair<const char*, const char*> colunasItem[] = {
    {"MEITREFERENCIASEQUENCIA", "VEITREFERENCIASEQUENCIA"}, {"MEITREFERENCIALOCAL", "VEITREFERENCIALOCAL"},
    {"MEITCOMISSAOAUX", "VEITCOMISSAOAUX"}, {"MEITBASEICMS", "VEITBASEICMS"}, {"MEITBASEIPI", "VEITBASEIPI"},
    {"MEITBASESUBST", "VEITBASESUBST"}, {"MEITSUBST", "VEITSUBST"}, {"MEITICMSSUBST", "VEITICMSSUBST"},
    {"MEITVALORICMS", "VEITVALORICMS"}, {"MEITVALORSUBST", "VEITVALORSUBST"}, {"MEITCOMISSAOPER", "VEITCOMISSAO"},
    {"VEITCOMISSAOPER", "VEITCOMISSAO"}, {"MEITREFERENCIACLCODIGO", "VEITREFERENCIACLCODIGO"},
    {"MEITREFERENCIAOFCODIGO", "VEITREFERENCIAOFCODIGO"}, {"MEITGARANTIADOCUMENTO", "VEITGARANTIADOCUMENTO"},
    {"MEITGARANTIASERIE", "VEITGARANTIASERIE"}, {"MEITGARANTIALOCAL", "VEITGARANTIALOCAL"},
    {"MEITGARANTIAFOCODIGO", "VEITGARANTIAFOCODIGO"}, {"MEITGARANTIAOFCODIGO", "VEITGARANTIAOFCODIGO"},
    {"MEITGARANTIASEQUENCIA", "VEITGARANTIASEQUENCIA"}, {"MEITCMV", "VEITCMV"},
    {"MEITVALORORIGINAL", "VEITVALORORIGINAL"}, {"VECODIGO", ""}, {"MEITCFOP", "VEITCFOP"},
};

void AbortaEst(const QString& texto) { MostraAviso(texto, true); }
// A refusal inside the unit: it is rolled back and its text becomes the failure's reason.
struct RecusaNaUnidade : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace orcestoque

using namespace orcestoque;

bool orcamento::Estoque(const QString& numero, const OpcoesEstoque& o)
{
    TraceScope t("TfmOrcamento.Estoque");
    const QString N = numero.trimmed();
    TdmOrcamento* orc = dmOrcamento();
    TdmVendas* v = dmVendas();
    TdmFiscal* fiscal = dmFiscal();
    if (N.isEmpty() || !orc || !v || !fiscal)
        return false;
    TdmGlobal& dm = *dmGlobal;
    db::Query& cab = orc->quOrcamento;
    db::Query& item = orc->quOrcamentoItem;
    auto c = [&cab](const char* campo) { return cab.FindField(campo) ? cab.FieldByName(campo).AsString() : QString(); };
    auto cN = [&cab](const char* campo) { return cab.FindField(campo) ? cab.FieldByName(campo).AsFloat() : 0.0; };

    // ---------------------------------------------------------------- checks: nothing written yet
    if (LerEst("select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ?", {N}).toInt() == 0)
        AbortaEst(QString::fromUtf8("Pedido de venda não possui itens!"));
    if (o.bPerguntar && MostraPergunta(QString::fromUtf8("Você deseja atualizar o seu estoque?"), {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    const QString conferir = PEst("NFCONFEREESTOQUE");
    // the quotation's newest revision, the one the update takes, never the sales order of the same number
    const int ultima = LerEst("select max(NUMERO_REVISAO) from AVEC85OR where NUMERO_PEDIDO = ?", {N}).toInt();
    if (conferir == "A" || conferir == "S" || (conferir == "E" && !UsuarioMestre()))
        v->VerificaPedidoVendaQuantidadeEstoque(N, conferir == "A", false, false, "AVEC85OR", "AVEC85ORIT", ultima);
    else if (conferir == "P")
        v->VerificaPedidoVendaQuantidadeEstoque(N, true, false, true, "AVEC85OR", "AVEC85ORIT", ultima);
    orc->CarregaOrcamento(N);   // the newest revision first
    if (cab.IsEmpty())
        AbortaEst(QString::fromUtf8("Pedido de venda não possui itens!"));
    if (c("IMPRESSO_NF") == "C")
        MostraErro(QString::fromUtf8("Pedido Cancelado não pode atualizar estoque!"));
    {
        QString credito = TextoEst(LerEst("select OFCREDITO from AFVC0901 where COD_OP = ?", {c("OPERACAO")}));
        if (credito != "N")
            credito = TextoEst(LerEst("select TVCREDITO from AFVT0101 where CODIGO = ?", {c("TABELA_VENCIMENTO")}));
        const QString tipo = c("TIPO_OP");
        if ((tipo == "2" || tipo == "4" || credito == "S") && credito != "N" &&
            !v->LimiteCredito(c("CODIGO_CLIENTE"), cN("VALOR_TOTAL"), false))
            AbortaEst(QString::fromUtf8("O limite de crédito deste cliente está ultrapassado. Venda Abortada!"));
    }
    if ((PEst("UGNSPORUNIDADE") == "F" || PEst("UGNSPORUNIDADE") == "L") && PEst("UGNSESPECIFICO") != "2") {
        fiscal->PVValidaNumeroSerie(N, c("OPERACAO"), item);   // the quotation's items, the sales datasets untouched
        orc->CarregaOrcamento(N);
    }
    const bool soImediatos = PEst("I_PEDIDOS") == "S";
    if (soImediatos && LerEst("select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ? and "
                           "VEITENTREGA = 'I'",
                           {N, cab.FieldByName("NUMERO_REVISAO").AsInteger()})
                               .toInt() == 0)
        AbortaEst(QString::fromUtf8("Não há itens para entrega imediata!"));
    const QString simula = PEst("CRSALVASIMULA");
    if (simula == "S" || simula == "I" || simula == "R" || simula == "V")
        v->PVVerificaSimulacaoDiferenteCR(N, c("CODIGO_CLIENTE"), c("VELOCAL"), cN("VALOR_TOTAL"), c("TABELA_VENCIMENTO"), cab,
                                          "AVEC85OR");
    const QString serie = PEst("PVSERIE").isEmpty() ? QString("F") : PEst("PVSERIE");
    const QString parcial = PEst("PVPARCIALUNICO");
    if (parcial != "S" && parcial != "P") {
        if (LerEst("select count(*) from ACEM1401 where COD_PEDIDO = ? and ENTRADA_SAIDA = 'S' and SERIE_DOC = ?", {N, serie})
                .toInt() > 0)
            AbortaEst(QString::fromUtf8("Pedido já foi atualizado no estoque!"));
        if (c("IMPRESSO_NF") == "S" && TextoEst(LerEst("select first 1 OPERACAOP from ACEM1401 where COD_PEDIDO = ?", {N})) != "CA")
            AbortaEst(QString::fromUtf8("Pedido já gerou nota fiscal, não é possível atualizar o estoque a partir dele!"));
    }
    if (c("IMPRESSO_NF") == "N") {
        if (MostraPergunta(QString::fromUtf8("Pedido já se encontra na fila de impressão, não é possível atualizar o estoque a partir dele! Deseja retirar da Fila de Impressão para continuar a operação?"),
                           {"Sim", "Não"}) != "Sim" ||
            MostraPergunta(QString::fromUtf8("Tem certeza de que deseja retirar da fila de impressão (reserva) e continuar a atualização de estoque?"),
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        // the quotation's own queue removal (the sales order of the same number is not touched); its items hold
        // no stock reservation to recompute
        if (cab.State() == db::DataSetState::dsBrowse)
            cab.Edit();
        cab.FieldByName("IMPRESSO_NF").SetAsString({});
        dm.SalvarAlteracoes(cab);
        dm.ConfirmaRetendo();
        if (PEst("PRLOTERESERVA").toUpper() == "S") {
            GravaEst("update AUGC50NS set NSMOVIMENTO = 'N' where VECODIGO = ?", {N});
            dm.ConfirmaRetendo();
        }
        orc->CarregaOrcamentoItem();
    }
    if (!PEst("SENHAATUALIZAPV").isEmpty())
        VerificaValidadeSenhaComTexto(PEst("SENHAATUALIZAPV"),
                                      QString::fromUtf8("Informe senha de segurança para atualizar pedido de venda:"),
                                      QString::fromUtf8("Informe a senha de segurança:"));
    if (c("OPERACAO") == "00000")
        MostraErro(QString::fromUtf8("Operação Pendência não pode gerar nota fiscal. Verificar a operação correta e tentar novamente"));
    if (c("AUX2") == "1")
        MostraErro(QString::fromUtf8("Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para verificar consistência de estoque e tentar novamente"));
    QString filial = c("VELOCAL");
    if (!filial.isEmpty() && filial != dm.FilialAtual() &&
        MostraPergunta("O sistema está conectado na empresa " + dm.FilialAtual() + ", mas a filial do pedido é " + filial +
                           QString::fromUtf8(", nessa filial será atualizado. Tem certeza de que deseja continuar?"),
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    if (filial.isEmpty())
        filial = dm.FilialAtual();
    const QString cliente = c("CODIGO_CLIENTE"), vendedor = c("CODIGO_VENDEDOR");
    QString operacao = c("OPERACAO");
    if (PEst("PVATRASOCLIENTE") == "F")
        v->PVVerificaBloqueioAtraso(cliente, true);
    if (o.bSemBaixa) {
        bool escolhida = false;
        operacao = estoquevendas::OperacaoSemBaixa("AOSBP.TXT", escolhida);
        if (operacao.isEmpty())
            MostraErro(QString::fromUtf8("Operação/Transação deve ser do tipo C. Operação Abortada!"));
    }
    if (o.bDescontoPorItem && LerEst("select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ? and "
                                             "NUMERO_REVISAO = ? and coalesce(DESCONTO, 0) <= 0", {N, ultima})
                                      .toInt() > 0)
        AbortaEst(QString::fromUtf8("Informe um desconto válido para todos itens!"));
    QString tabela = c("TABELA_VENCIMENTO");
    if (o.bEscolherTabela) {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(tpTabVenc, codigo, r2, r3, "Codigo"))
            tabela = codigo;
    }
    const bool comissoes = PEst("PVCONTACOMISSAO") == "S";
    double comissaoVendedor = 0, comissaoRepresentada = 0;
    QString clienteRepresentada;
    if (comissoes) {
        comissaoVendedor = Trunc2Casas(cN("VALOR_TOTAL") * cN("VECOMISSAOVEN") / 100);
        comissaoRepresentada = Trunc2Casas(cN("VALOR_TOTAL") * cN("VECOMISSAOREP") / 100);
        clienteRepresentada = TextoEst(LerEst("select CLCODIGO from AUGC0501 where FCOD = ?", {c("COD_REPRES")}));
        if (clienteRepresentada.isEmpty())
            AbortaEst(QString::fromUtf8("Representada não possui código de cliente! Verificar cadastro."));
    }
    // which receivables: asked before the unit holds its locks
    const QString tipoOperacao = TextoEst(LerEst("select TIPO_OP from AFVC0901 where COD_OP = ?", {operacao}));
    const QString faturamento = TextoEst(LerEst("select TP_FATURAMENTO from AFVT0101 where CODIGO = ?", {tabela}));
    const QString simulacao = "S" + TdmVendas::PVRetornaNumeroSimulacao(N);
    const bool aproveitar = (simula == "S" || simula == "I" || simula == "V") &&
                            LerEst("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ?",
                                {simulacao, cliente}).toInt() > 0;
    const QString vista = PEst("CRGERAVISTA");
    const QString& k = tipoOperacao;
    const bool receber = !aproveitar && (PEst("I_CR") == "S" || faturamento == "I") && !tabela.trimmed().isEmpty() &&
                         faturamento != "D" && faturamento != "S" &&
                         (k == "7" || k == "2" || k == "4" || ((k == "C" || k == "9") && faturamento == "I") ||
                          (k == "1" && (vista == "S" || vista == "D")));
    if (receber && PEst("I_CR") == "S" &&
        MostraPergunta("Deseja emitir contas a receber do pedido de vendas?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();

    // ---------------------------------------------------------------- the document, as one unit
    dm.ConfirmaRetendo();
    db::Query& mov = fiscal->quMov;
    QString documento;
    ui::BusyCursor ampulheta;
    std::vector<std::pair<QString, std::function<void(db::Field&)>>> regras;
    cab.DisableControls();
    item.DisableControls();
    struct Fim {
        std::function<void()> f;
        ~Fim() { f(); }
    } fim{[&] {
        dm.PreparaSplashForm(0, {}, "Ocultar");
        for (auto& [campo, regra] : regras)
            if (db::Field* f = mov.Active() ? mov.FindField(campo) : nullptr)
                f->OnChange = regra;
        item.EnableControls();
        cab.EnableControls();
        try {
            if (v->quTabVenc.Active())
                v->CarregaTabelaVencimento({});
            orc->CarregaOrcamento(N);
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmOrcamento.Estoque", e, N);
        }
    }};
    const int revisao = cab.FieldByName("NUMERO_REVISAO").AsInteger();
    // the items of the shown revision as the checks left them: loaded with the quotation, and again after the
    // serial check and the queue removal, the only steps that change them
    if (!item.Active())
        orc->CarregaOrcamentoItem();
    item.FetchAll();
    dm.PreparaSplashForm(item.RecordCount(), "Aguarde. Atualizando Estoque...", "Mostrar");
    try {
        dm.UmaUnidade("SP_ATUALIZA_ESTOQUE_ORC", [&] {
            // the document number, under the numbering lock of the series and branch held until the unit ends
            fiscal->TravaNumeracaoDocumento(serie, filial);
            const QString maior = "select max(DOCUMENTO) from ACEM1401 where SERIE_DOC = ? and LOCAL_DOC = ?";
            const QString baixar = PEst("PVBAIXARIMPRIMIR"), pvNumero = PEst("PVNUMERO");
            if (baixar != "A" && baixar != "P" && PEst("UGLETRAPV").isEmpty() && pvNumero != "F" && pvNumero != "3" &&
                pvNumero != "I" && pvNumero != "L") {
                const QString base = PEst("UGLETRA").isEmpty() ? TdmVendas::PVRetornaNumeroSimulacao(N) : N.mid(1, 5);
                bool ok = false;
                const qint64 n = base.toLongLong(&ok);
                if (!ok)
                    throw db::EDatabaseError("Número do orçamento não numérico: " + N);
                documento = Formata6Est(n);
            } else {
                const qint64 n = LerEst(maior, {serie, filial}).toLongLong();
                if (n == 999999) {
                    QString condicao = " where serie_doc = 'F' and local_doc = " + StrToSQL(filial);
                    const QString atualizado =
                        TextoEst(LerEst("select max(MEDOCUMENTOATUALIZADO) from AVEC85OR where VELOCAL = ?", {filial}));
                    if (!atualizado.isEmpty())
                        condicao += " and documento >= " + StrToSQL(atualizado);
                    documento = dm.CodigoCadastralDisponivel("documento", "acem1401", "000000", 999999, condicao);
                } else {
                    documento = Formata6Est(n + 1);
                }
            }
            // the header
            mov.Close();
            fiscal->CarregarDocumento({}, {}, {}, {}, {});
            for (const char* campo : {"COD_CLI", "OPERACAO_DOC"})
                if (db::Field* f = mov.FindField(campo)) {
                    regras.emplace_back(campo, f->OnChange);
                    f->OnChange = nullptr;
                }
            mov.Append();
            mov.FieldByName("DOCUMENTO").SetAsString(documento);
            mov.FieldByName("LOCAL_DOC").SetAsString(filial);
            mov.FieldByName("SERIE_DOC").SetAsString(serie);
            mov.FieldByName("COD_CLI").SetAsString(cliente);
            mov.FieldByName("OPERACAO_DOC").SetAsString(operacao);
            mov.Post();
            mov.Edit();
            mov.FieldByName("DATA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
            if (db::Field* f = mov.FindField("TAB_VENC"))
                f->SetAsString(tabela);
            for (const auto& [doc, orcamento] : colunasDocumento)
                if (db::Field* f = mov.FindField(doc)) {
                    const db::Field* origem = cab.FindField(orcamento);
                    if (!origem || origem->IsNull())
                        f->Clear();
                    else if (f->IsNumeric())
                        f->SetAsFloat(origem->AsFloat());
                    else
                        f->SetAsString(origem->AsString());
                }
            mov.Post();
            if (PEst("PRLOTERESERVA") == "S")
                GravaEst("update AUGC50NS set NSMOVIMENTO = 'N' where NSMOVIMENTO = 'B' and VECODIGO = ?", {N});
            // the items of the shown revision
            QString colunas;
            for (const auto& [coluna, campo] : colunasItem)
                colunas += ", " + QString(coluna);
            const int producao = int(LerEst("select first 1 opcodigo from agpc10op where vecodigo = ?", {N}).toInt());
            const QDate hoje = QDate::currentDate();
            int sequencia = 1;
            // the product read once per item on one prepared statement, with the columns the document item takes
            // of it (a database without them reads the product's own columns, and the item insert the rest)
            auto pr = dm.CriarIbQuery();
            pr->SetSQLText("select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO, PRPRECOEQUILIBRIO, PRFCI, "
                           "PRCUSTOMEDIO, PRCMV from ACEC1101 where CODIGO = :C");
            bool produtoCompleto = true;
            // the item's columns looked up once for every item (by the name's literal); a missing one reads as
            // zero or blank
            std::unordered_map<const char*, const db::Field*> camposItem;
            auto campoItem = [&item, &camposItem](const char* campo) {
                auto [i, novo] = camposItem.try_emplace(campo, nullptr);
                if (novo)
                    i->second = item.FindField(campo);
                return i->second;
            };
            for (item.First(); !item.Eof(); item.Next()) {
                auto n = [&campoItem](const char* campo) {
                    const db::Field* f = campoItem(campo);
                    return f ? f->AsFloat() : 0.0;
                };
                auto s = [&campoItem](const char* campo) {
                    const db::Field* f = campoItem(campo);
                    return f ? f->AsString() : QString();
                };
                dm.PreparaSplashForm(item.RecordCount(), "Aguarde. Atualizando Estoque...", "Incrementar");
                if (soImediatos && s("VEITENTREGA") != "I")
                    continue;
                if (PEst("PVQUANTIDADE") == "S" && !(n("QUANTIDADE") > 0))
                    continue;
                const QString produto = s("CODIGO");
                pr->Close();
                pr->ParamByName("C").SetAsString(produto.toUpper());
                try {
                    pr->Open();
                } catch (const db::EIBError& e) {
                    if (!produtoCompleto)
                        throw;
                    TratarExcecaoBanco("TfmOrcamento.Estoque", e, pr->SQLText());
                    produtoCompleto = false;
                    pr->Close();
                    pr->SetSQLText("select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO from ACEC1101 where CODIGO = :C");
                    pr->ParamByName("C").SetAsString(produto.toUpper());
                    pr->Open();
                }
                double desconto = n("DESCONTO"), total = n("TOTAL_UNIT");
                const double quantidade = n("QUANTIDADE"), valor = n("VALOR");
                if (o.bDescontoPorItem && n("AUX2") > 0) {
                    desconto = 100 - n("AUX2");
                    total = quantidade * valor * (1 - desconto / 100);
                }
                QString valores;
                for (const auto& [coluna, campo] : colunasItem)
                    valores += ", " + (*campo ? LiteralEst(campoItem(campo)) : StrToSQL(N));
                ItemDocumentoNovo d;
                d.filial = filial;
                d.documento = documento;
                d.sequencia = sequencia;
                d.quantidade = quantidade;
                d.cliente = cliente;
                d.data = hoje;
                d.serie = serie;
                d.operacao = operacao;
                d.produto = produto;
                d.valorUnitario = valor;
                d.precoVenda = pr->IsEmpty() ? 0 : pr->FieldByName("PCO_VENDA").AsFloat();
                d.precoCusto = pr->IsEmpty() ? 0 : pr->FieldByName("PCO_CUSTO").AsFloat();
                d.unidade = pr->IsEmpty() ? QString() : pr->FieldByName("UNIDADE_MEDIDA").AsString();
                d.ipi = n("IPI");
                d.icms = n("ICMS");
                d.total = total;
                d.hora = QTime::currentTime();
                d.comissao = pr->IsEmpty() ? 0 : pr->FieldByName("COMISSAO").AsFloat();
                d.vendedor = vendedor;
                d.observacao = s("OBS");
                d.desconto = desconto;
                d.recalcularEstoque = !o.bSemBaixa;
                d.aux1 = Formata6Est(qint64(n("AUX3")));
                d.local = s("LECODIGO");
                d.ordemServico = int(n("AOCODIGO"));
                d.sequenciaOrigem = int(n("COD"));
                d.ordemProducao = producao;
                d.colunasExtras = colunas;
                d.valoresExtras = valores;
                if (produtoCompleto && !pr->IsEmpty() && produto.toUpper() == produto)
                    for (const char* campo : {"PRPRECOEQUILIBRIO", "PRFCI", "PRCUSTOMEDIO", "PRCMV"})
                        d.produtoLido.insert(campo, pr->FieldByName(campo).Value());
                fiscal->InseriItemAcem14it(d);
                if (produto.size() == 6 && produto.left(3).toUpper() == "COL")
                    sequencia = fiscal->BaixaEstoqueColecao(produto, documento, serie, cliente, operacao, hoje, quantidade,
                                                            sequencia, valor, vendedor, false, "Colecao Fechada", true,
                                                            Formata6Est(qint64(n("AUX3"))), filial);
                else
                    ++sequencia;
            }
            mov.Edit();
            mov.Post();
            const double totalDocumento = mov.FieldByName("TOTAL_DOC").AsFloat();
            // the quotation marked
            GravaEst("update AVEC85OR set MEDOCUMENTOATUALIZADO = ? where NUMERO_PEDIDO = ?", {documento, N});
            GravaEst("update AVEC85OR set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?", {N, revisao});
            // its serial numbers carried over to the document
            const QString ns = PEst("UGNSPORUNIDADE");
            if ((ns == "S" || ns == "F" || ns == "O" || ns == "L") && !documento.isEmpty()) {
                const QString condicao = ns == "L" ? " and NSSTATUS in ('D', 'E')" : "";
                GravaEst("insert into AUGC50NS (CLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, NSCODIGO, NSNUMERO, NSSTATUS, "
                      "OFCODIGO, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO) select ?, ?, ?, ?, gen_id(GEN_NSCODIGO, 1), "
                      "NSNUMERO, 'D', ?, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO from AUGC50NS where VECODIGO = ?" +
                          condicao,
                      {cliente, documento, filial, serie, operacao, N});
                GravaEst("update AUGC50NS set NSSTATUS = 'I' where VECODIGO = ?", {N});
            }
            if (parcial == "S")
                GravaEst("update AVEC85ORIT set QUANTIDADE = 0, TOTAL_UNIT = 0 where NUMERO_PEDIDO = ? and "
                      "NUMERO_REVISAO = ? and VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0", {N, ultima});
            else if (parcial == "P")
                GravaEst("update AVEC85ORIT set VEQUANTIDADEIMPRESSA = 0 where NUMERO_PEDIDO = ? and "
                      "NUMERO_REVISAO = ? and VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0", {N, ultima});
            if (!(totalDocumento > 0) && PEst("UGNSESPECIFICO") != "2")
                throw RecusaNaUnidade("Valor Inválido");
            if (comissoes) {
                ChamaServicoVendas(ServicosVendas().DesdobraContasReceber, "DesdobraContasReceber",
                                   ArgumentosDesdobra{.valor = comissaoVendedor,
                                                      .tabela = tabela,
                                                      .documento = ("0" + N).right(6),
                                                      .cliente = clienteRepresentada,
                                                      .representante = vendedor,
                                                      .banco = c("BCCODIGO"),
                                                      .dataDocumento = cab.FieldByName("DATA_EMISSAO").AsDateTime(),
                                                      .operacaoDocumento = c("OPERACAO"),
                                                      .totalDocumento = cN("VALOR_TOTAL"),
                                                      .serie = serie,
                                                      .filial = filial,
                                                      .operacao = c("OPERACAO"),
                                                      .usarCreditos = true,
                                                      .sobrescrever = true,
                                                      .previsao = true,
                                                      .pedido = N});
                ChamaServicoVendas(ServicosVendas().DesdobraContasPagar, "DesdobraContasPagar",
                                   ArgumentosDesdobraPagar{
                                       .filial = filial,
                                       .documento = ("0" + N).right(6),
                                       .fornecedor = vendedor,
                                       .tabela = tabela,
                                       .tipoDocumento = "D",
                                       .dataDocumento = cab.FieldByName("DATA_EMISSAO").AsDateTime(),
                                       .valor = comissaoRepresentada,
                                       .situacao = " ",
                                       .observacao = "Gerado pelo PV",
                                       .emissao = QDateTime(QDate::currentDate(), QTime(0, 0)),
                                       .serie = serie,
                                       .operacao = c("OPERACAO")});
            }
            if (receber) {
                ChamaServicoVendas(ServicosVendas().DesdobraContasReceber, "DesdobraContasReceber",
                                   ArgumentosDesdobra{.valor = totalDocumento,
                                                      .tabela = tabela,
                                                      .documento = documento,
                                                      .cliente = cliente,
                                                      .representante = mov.FieldByName("VENDEDOR_DOC").AsString(),
                                                      .banco = mov.FieldByName("BCCODIGO").AsString(),
                                                      .dataDocumento = mov.FieldByName("DATA").AsDateTime(),
                                                      .perguntar = o.bPerguntar,
                                                      .operacaoDocumento = operacao,
                                                      .totalDocumento = totalDocumento,
                                                      .serie = serie,
                                                      .filial = filial,
                                                      .operacao = operacao,
                                                      .usarCreditos = mov.FieldByName("MECREDITO").AsString() == "S",
                                                      .sobrescrever = true,
                                                      .previsao = true,
                                                      .pedido = N});
            }
            mov.Close();
        });
    } catch (const std::exception& e) {
        mov.Close();
        const auto* aborto = dynamic_cast<const db::EAbort*>(&e);
        const auto* recusa = dynamic_cast<const RecusaNaUnidade*>(&e);
        if (!aborto && !recusa)
            TratarExcecaoBanco("TfmOrcamento.Estoque", e, N);
        MostraAviso(QString::fromUtf8("Não foi possível atualizar pedido de venda. Causa do Erro: ") + "\r" +
                        (aborto || recusa ? QString::fromUtf8(e.what()) : TratarExcecao(e)),
                    true);
    }
    if (aproveitar)
        v->CRVerificaAproveitamentoSimulacao(simulacao, documento, cliente, operacao, filial, serie);
    if (comissoes)
        MostraAviso(QString::fromUtf8("Contas de comissão geradas com sucesso!\rNúmero Documento: 0") + N);
    v->PVGravaRegistroPontuacao(N, cN("VALOR_TOTAL"), c("CODIGO_CLIENTE"));
    if (PEst("PVBAIXARIMPRIMIR") == "T")
        orcamento::PVTrocarOperacaoSemBaixa(N);
    const int especifico = PEst("UGESPECIFICOEMPRESA").toInt();
    if (especifico != 34 && especifico != 37)
        MostraAviso(QString::fromUtf8("Atualização efetuada com sucesso!"));
    return true;
}

void orcamento::PVTrocarOperacaoSemBaixa(const QString& numero)
{
    TraceScope t("TfmOrcamento.PVTrocarOperacaoSemBaixa");
    bool escolhida = false;
    const QString operacao = estoquevendas::OperacaoSemBaixa("AOSBPV.TXT", escolhida);
    if (operacao.isEmpty())
        throw db::EAbort();
    GravaEst("update AVEC85OR set OPERACAO = ? where NUMERO_PEDIDO = ?", {operacao, numero});
    dmGlobal->ConfirmaRetendo();
    if (TdmOrcamento* o = dmOrcamento())
        o->CarregaOrcamento(numero);
}

namespace orcestoque {
const RegistroInstrucoes instrucoesEstoque{"TfmOrcamento.Estoque", [] {
    QStringList l;
    for (const char* sql : {
             "select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ?",
             "select OFCREDITO from AFVC0901 where COD_OP = ?",
             "select TVCREDITO from AFVT0101 where CODIGO = ?",
             "select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ? and VEITENTREGA = 'I'",
             "select count(*) from ACEM1401 where COD_PEDIDO = ? and ENTRADA_SAIDA = 'S' and SERIE_DOC = ?",
             "select first 1 OPERACAOP from ACEM1401 where COD_PEDIDO = ?",
             "select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ? and coalesce(DESCONTO, 0) <= 0",
             "select CLCODIGO from AUGC0501 where FCOD = ?",
             "select TIPO_OP from AFVC0901 where COD_OP = ?",
             "select TP_FATURAMENTO from AFVT0101 where CODIGO = ?",
             "select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ?",
             "select max(DOCUMENTO) from ACEM1401 where SERIE_DOC = ? and LOCAL_DOC = ?",
             "select max(MEDOCUMENTOATUALIZADO) from AVEC85OR where VELOCAL = ?",
             "update AUGC50NS set NSMOVIMENTO = 'N' where NSMOVIMENTO = 'B' and VECODIGO = ?",
             "select first 1 opcodigo from agpc10op where vecodigo = ?",
             "select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO from ACEC1101 where CODIGO = ?",
             "update AVEC85OR set MEDOCUMENTOATUALIZADO = ? where NUMERO_PEDIDO = ?",
             "update AVEC85OR set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?",
             "insert into AUGC50NS (CLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, NSCODIGO, NSNUMERO, NSSTATUS, OFCODIGO, "
             "PRCODIGO, NSQUANTIDADE, NSVENCIMENTO) select ?, ?, ?, ?, gen_id(GEN_NSCODIGO, 1), NSNUMERO, 'D', ?, "
             "PRCODIGO, NSQUANTIDADE, NSVENCIMENTO from AUGC50NS where VECODIGO = ? and NSSTATUS in ('D', 'E')",
             "update AUGC50NS set NSSTATUS = 'I' where VECODIGO = ?",
             "update AVEC85ORIT set QUANTIDADE = 0, TOTAL_UNIT = 0 where NUMERO_PEDIDO = ? and VEITENTREGA = 'I' and "
             "VEITENTREGAQUANTIDADE > 0",
             "update AVEC85ORIT set VEQUANTIDADEIMPRESSA = 0 where NUMERO_PEDIDO = ? and VEITENTREGA = 'I' and "
             "VEITENTREGAQUANTIDADE > 0",
             "update AVEC85OR set OPERACAO = ? where NUMERO_PEDIDO = ?",
         })
        l << orcjanela::ComParametros(sql);
    return l;
}};
} // namespace orcestoque
