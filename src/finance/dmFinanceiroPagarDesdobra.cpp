// Payables born from a document: one instalment written directly, the split of a value by its payment terms
// (every instalment posted through quPagar, so that its rules run, inside one unit), the returned items of an
// entry document and the payables of the current entry document.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteFaturamento.h"
#include "finance/uRegrasPagar.h"
#include "finance/uServicosExternos.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "search/uPesquisaFinanceiro.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

using namespace financeiro;

namespace {

// Writes payable titles to ACPC6001 by two routes. InseriParcelaPagar binds one finished
// instalment to a plain insert over the columns listed here. GerarEntradaCPagar turns the document
// open in quMov into arguments for DesdobraContasPagar, which takes amounts and due dates from the
// regraspagar functions and appends a row to quPagar for each. In this list the first nineteen
// names receive values and the other fourteen stay null, and its order is the binding order.
const QStringList colunasParcelaPagar{
    "CODIGO_FORNECEDOR", "NUMERO_DOCUMENTO", "PGLOCAL", "TIPO_DCTO", "SITUACAO", "CODIGO_HISTORICO",
    "DOCUMENTO_ORIGINAL", "CODIGO_BANCO", "OBSERVACAO", "SEQUENCIA_DOCUMENTO", "VALOR_DCTO", "VALOR_PAGO",
    "VALOR_DESCONTO", "VALOR_DEVOLUCAO", "VALOR_JURO", "DATA_EMISSAO", "DATA_VCTO", "SERIE_DCTO", "LOCAL",
    // named by the statement and left empty
    "CONTA_CAIXA_ACESSO", "DATA_DCTO", "DATA_JURO", "DATA_PARCIAL1", "DATA_PGTO", "DUPLICATA_ANUENCIA",
    "DUPLICATA_PROTESTADA", "EMPRESA", "JURO_DOCUMENTO", "PARCIAL", "PERCENTUAL_PRESTACAO", "TIPO_JURO",
    "TIPO_REGISTRO", "VALOR_PARCIAL1"};

QVariant Data(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

regraspagar::TabelaPagar TabelaDe(const Registro& r)
{
    regraspagar::TabelaPagar t;
    t.vezes = r.Valor("QUANTAS_VEZES").toInt();
    t.diaInicial = r.Texto("DIA__INICIAL").trimmed().toInt();
    t.diaVariavel = r.Texto("DIA_VARIAVEIL").trimmed().toInt();
    // A blank column and a zero are kept apart: blank gives -1, "0" gives 0.
    t.dias3 = Preenchido(r.Texto("DIAS_3_MENSALIDADE")) ? r.Texto("DIAS_3_MENSALIDADE").trimmed().toInt() : -1;
    t.entrada = r.Numero("DP_DOC");
    t.acrescimo = r.Numero("TVACRESCIMOPARCELA");
    t.desconto = r.Numero("TVDESCONTOPARCELA");
    t.campoDesconto = r.Texto("TVCAMPODESCONTO");
    t.quitar = r.Texto("TVQUITARPARCELA");
    t.diaFixo = r.Valor("TVDIAFIXO").toInt();
    return t;
}

// The first day of the month of a due date the fixed day cannot take ("mm/yyyy").
QString MesSemDia(const regraspagar::TabelaPagar& t, const QDate& base)
{
    // The dates are worked out again with diaFixo at 0, because a date the fixed day made invalid
    // has no month left to report. With diaFixo 31 and a due date of 10/04/2024, 31/04/2024 is
    // invalid and "04/2024" is returned. If every month has the day, the result is empty.
    regraspagar::TabelaPagar sem = t;
    sem.diaFixo = 0;
    const std::vector<QDate> datas = regraspagar::Vencimentos(sem, base);
    for (const QDate& d : datas)
        if (!QDate(d.year(), d.month(), t.diaFixo).isValid())
            return d.toString("MM/yyyy");
    return {};
}

} // namespace

// ---------------------------------------------------------------- one instalment
bool TdmFinanceiro::InseriParcelaPagar(const ParcelaPagar& p)
{
    TraceScope t("[TdmGlobal.InseriParcelaPagar]");
    QStringList marcas;
    for (const QString& c : colunasParcelaPagar)
        marcas << ":" + c;
    // Only position ties a value to its column, so the order of colunasParcelaPagar must be kept.
    // Texts are cut to a fixed length without notice: documento "123456789" is written as
    // "1234567". The branch goes to PGLOCAL, while LOCAL gets the constant "1".
    QVariantList v{p.fornecedor.left(6),
                   p.documento.left(7),
                   p.filial.left(2),
                   p.tipoDocumento.left(1),
                   p.situacao.left(1),
                   p.codigoHistorico.left(1),
                   p.documentoOriginal.left(10),
                   p.banco.left(3),
                   p.observacao.left(100),
                   QString::number(p.sequencia),
                   p.valorDocumento,
                   p.valorPago,
                   p.desconto,
                   p.devolucao,
                   p.juros,
                   Data(p.emissao),
                   Data(p.vencimento),
                   p.serie.left(2),
                   QStringLiteral("1")};
    // Pads the nineteen values with nulls up to thirty-three. A new value belongs before this
    // loop, with its column at the same position in the list.
    while (v.size() < colunasParcelaPagar.size())
        v << QVariant();
    db::Query& q = dm_.quExec;
    try {
        Prepara(q, "insert into ACPC6001 (" + colunasParcelaPagar.join(", ") + ")\nvalues (" + marcas.join(", ") + ")",
                v);
        t(TextoComValores(q));
        q.ExecSQL();
        q.Close();
        return true;
    } catch (const db::EAbort&) {
        // EAbort passes through without a message. Other failures are logged, shown to the user
        // and turned into false, so callers have to test the result.
        throw;
    } catch (const std::exception& e) {
        q.Close();
        TratarExcecaoBanco("TdmGlobal.InseriParcelaPagar", e);
        dm_.MostraAviso("Não foi possível inserir o documento " + p.documento + "\\" + QString::number(p.sequencia) +
                        " no Contas a Pagar\r" + TratarExcecao(e));
        return false;
    }
}

// ---------------------------------------------------------------- returned items of an entry document
double TdmFinanceiro::CPVerificarValorOperacaoPorItem(double valor, const QString& documento, const QString& serie,
                                                      const QString& operacao, const QString& fornecedor,
                                                      const QString& filial, double& devolvido)
{
    // Only items whose own operation (MEITCFOP) has TIPO_OP 'D' count as returned; COD_OP just
    // helps to find the document. The sum goes out through devolvido and the rest is the result:
    // 1000.00 with returned items of 150.00 and 50.00 sets devolvido to 200.00 and returns 800.00.
    // Without such items valor comes back unchanged.
    devolvido = Valor(dm_,
                      "select coalesce(sum(i.VALOR_TOTAL_UNIT), 0) from ACEM14IT i join AFVC0901 o on o.COD_OP = "
                      "i.MEITCFOP where i.DOCUMENTO = :D and i.SERIE = :S and i.COD_CLI = :C and i.COD_OP = :O and "
                      "i.MELOCAL = :F and o.TIPO_OP = 'D'",
                      {NumeroDocumento(documento), serie, fornecedor, NumeroDocumento(operacao), filial})
                    .toDouble();
    return valor - devolvido;
}

// ---------------------------------------------------------------- the split
void TdmFinanceiro::DesdobraContasPagar(const ArgumentosDesdobraPagar& a)
{
    TraceScope t("[TdmGlobal.DesdobraContasPagar]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    t("Valor Documento:" + QString::number(a.valor, 'f', 2));
    if (!Preenchido(a.filial))
        dm_.MostraAviso("Filial não informada!", true);
    const Registro tabela = LeRegistro(dm_, "select * from AFVT0101 where CODIGO = :T", {a.tabela});
    // A registered table with zero instalments ends the split quietly, before anything is written.
    // An unknown code isn't caught here; it goes on to the refusal of an empty tabela further
    // down.
    if (Preenchido(a.tabela) && !tabela.Vazio() && tabela.Valor("QUANTAS_VEZES").toInt() == 0) {
        t("Tabela de vencimento com o campo Quantas_vezes = 0");
        return;
    }
    // 17. the payment-term dataset back on every table, whatever happens from here on
    struct Fecha {
        ~Fecha()
        {
            // Destructors are noexcept by default, so an exception leaving this one would end the
            // program.
            try {
                if (const auto& localiza = ServicosPrincipal().LocalizaTabVenc)
                    localiza({});
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TdmGlobal.DesdobraContasPagar", e);
            }
        }
    } fecha;
    if (const auto& localiza = ServicosPrincipal().LocalizaTabVenc)
        localiza(a.tabela);
    const Registro fornecedor =
        LeRegistro(dm_, "select FBCO_CRED, FTIPO, MOMOEDA, FLOCAL from AUGC0501 where FCOD = :C", {a.fornecedor});
    // Values in the order of the parameters in ondeDocumento: :D, :S, :F, :O, :C. The lookups of
    // BCCODIGO and MEFUNRURAL share both, so list and text have to change together.
    const QVariantList documentoOrigem{NumeroDocumento(a.documento), a.serie, a.filial, NumeroDocumento(a.operacao),
                                       a.fornecedor};
    const QString ondeDocumento =
        " from ACEM1401 where DOCUMENTO = :D and SERIE_DOC = :S and LOCAL_DOC = :F and OPERACAO_DOC = :O and COD_CLI = :C";
    // 3. the bank
    QString banco = a.banco;
    // A bank passed by the caller comes first, then CPBANCODEFAULT if filled, then the supplier's
    // FBCO_CRED.
    if (!Preenchido(banco)) {
        banco = fornecedor.Texto("FBCO_CRED");
        if (Preenchido(P("CPBANCODEFAULT")))
            banco = P("CPBANCODEFAULT").trimmed();
    }
    // Here the document's own BCCODIGO, if filled, replaces even a bank passed by the caller.
    if (P("CXESTORNO") == "B") {
        const QString doDocumento = Valor(dm_, "select BCCODIGO" + ondeDocumento, documentoOrigem).toString();
        if (Preenchido(doDocumento))
            banco = doDocumento;
    }
    // 4. the currency
    QString moedaFornecedor;
    double cotacao = 0;
    if (fornecedor.Texto("FTIPO") == "I") {
        moedaFornecedor = fornecedor.Texto("MOMOEDA");
        if (Preenchido(moedaFornecedor))
            cotacao = dm_.CotacaoMoeda(moedaFornecedor, a.dataDocumento.date(), true);
    }
    // 5. to 7. the value
    const regraspagar::TabelaPagar termos = TabelaDe(tabela);
    // The terms adjust the value first, and the deduction chosen by CPOPCAO comes off the adjusted
    // figure. With "U", an adjusted 1000.00 and a MEFUNRURAL of 15.00 leave 985.00 to split; with
    // "D" the returned items are taken off instead.
    double valor = regraspagar::ValorAjustado(termos, a.valor);
    const QString opcao = P("CPOPCAO");
    if (opcao == "U")
        valor -= Valor(dm_, "select MEFUNRURAL" + ondeDocumento, documentoOrigem).toDouble();
    if (opcao == "D") {
        double devolvido = 0;
        valor = CPVerificarValorOperacaoPorItem(valor, a.documento, a.serie, a.operacao, a.fornecedor, a.filial,
                                                devolvido);
    }
    const QString filialFornecedor = P("CPFILIALFORNECEDOR") == "S" ? fornecedor.Texto("FLOCAL") : QString();
    // This filter decides what counts as an existing split. CPSERIE "S" lets the same number exist
    // under another series, and a.acrescentar admits only rows whose number is null, so
    // instalments already stored don't trigger the refusal of duplicates.
    QString condicao = " and Pag.PGLOCAL = " + StrToSQL(a.filial);
    if (P("CPSERIE") == "S")
        condicao += " and Pag.SERIE_DCTO = " + StrToSQL(a.serie);
    if (a.acrescentar)
        condicao += " and Pag.numero_documento  is null ";
    CarregaParcelasPagar(a.fornecedor, a.documento, condicao, {});
    // 10. every refusal before the first instalment
    if (tabela.Vazio())
        dm_.MostraErro("Tabela Vencimento \"" + a.tabela + "\" não cadastrada. Parcelamento do Contas à Pagar cancelado.");
    if (!quPagar.IsEmpty())
        dm_.MostraErro("Já existe documento de cobrança com esse número para esse fornecedor");
    if (termos.entrada > 0 && termos.vezes == 1)
        dm_.MostraErro("Ao utilizar \"Percentual de Entrada\" o campo \"Quantas Vezes\" deve ser maior do que 1.");
    const std::vector<QDate> vencimentos = regraspagar::Vencimentos(termos, a.dataDocumento.date());
    if (termos.diaFixo > 0)
        for (const QDate& d : vencimentos)
            if (!d.isValid())
                dm_.MostraErro("Dia fixo " + QString::number(termos.diaFixo) + " não existe no mês de vencimento " +
                               MesSemDia(termos, a.dataDocumento.date()) + ". Parcelamento cancelado.");
    const std::vector<double> valores = regraspagar::ValoresParcelas(termos, valor);
    regraspagar::TabelaPagar semFixo = termos;
    semFixo.diaFixo = 0;
    // The loop reads valores, vencimentos and semDiaFixo with one index, so the three lists must
    // have the same length. This one holds the dates before the fixed day is applied.
    const std::vector<QDate> semDiaFixo = regraspagar::Vencimentos(semFixo, a.dataDocumento.date());
    int sequencia = 1;
    // Numbering continues after the highest sequence when the number may already have rows. The
    // cast makes the comparison numeric, since as text "9" ranks above "10". With 1 to 3 stored
    // the next is 4; without rows max is null, toInt gives 0 and numbering starts at 1.
    if (a.acrescentar || P("CPSERIE") == "S")
        sequencia += Valor(dm_,
                           "select max(cast(SEQUENCIA_DOCUMENTO as integer)) from ACPC6001 where PGLOCAL = :F and "
                           "CODIGO_FORNECEDOR = :C and NUMERO_DOCUMENTO = :D",
                           {a.filial, a.fornecedor, a.documento})
                         .toInt();
    const bool semInteracao = dm_.bPagarSemInteracao;
    const QString previsao = P("CRPREVISAOCX");
    // Takes sequence and value from the current row of quPagar, so the dataset must stand on the
    // wanted instalment at the call.
    const auto inserePrevisao = [&](bool porParcela) {
        const auto& insere = RotinasPrevisaoRecibo().InserirCXPrevisao;
        if (!insere) {
            RotinaAusente("InserirCXPrevisao");
            return;
        }
        insere(a.documento, a.fornecedor, a.filial, "P", quPagar.FieldByName("SEQUENCIA_DOCUMENTO").AsString(), {},
               a.operacao, 0, quPagar.FieldByName("VALOR_DCTO").AsFloat(), porParcela, a.serie, 0, 0);
    };
    // 13. every instalment, its cash entry and its forecast, or none
    try {
    UmaUnidade(dm_, "SP_DESDOBRA_PAGAR", [&] {
        for (size_t i = 0; i < valores.size(); ++i) {
            db::Field& f = quPagar.FieldByName("CODIGO_FORNECEDOR");
            quPagar.Append();
            quPagar.FieldByName("PGLOCAL").SetAsString(a.filial);
            // The reaction to a new supplier is held off for this one assignment. The flag is set
            // back on the error path too, or later edits would go without the reaction.
            reacaoFornecedor_ = false;
            try {
                f.SetAsString(a.fornecedor);
            } catch (...) {
                reacaoFornecedor_ = true;
                throw;
            }
            reacaoFornecedor_ = true;
            auto campo = [this](const char* c) -> db::Field& { return quPagar.FieldByName(c); };
            campo("NUMERO_DOCUMENTO").SetAsString(a.documento);
            campo("CODIGO_BANCO").SetAsString(banco);
            campo("SEQUENCIA_DOCUMENTO").SetAsString(QString::number(sequencia++));
            if (a.fatura > 0)
                campo("FACODIGO").SetAsInteger(a.fatura);
            campo("DATA_EMISSAO").SetAsDateTime(a.emissao);
            campo("DATA_DCTO").SetAsDateTime(a.dataDocumento);
            campo("SITUACAO").SetAsString(a.situacao);
            campo("DOCUMENTO_ORIGINAL").SetAsString(a.documento);
            campo("OBSERVACAO").SetAsString(a.observacao);
            campo("TIPO_DCTO").SetAsString(a.tipoDocumento);
            campo("TVCODIGO").SetAsString(a.tabela);
            campo("OFCODIGO").SetAsString(a.operacao);
            campo("SERIE_DCTO").SetAsString(a.serie);
            campo("OCCODIGO").SetAsInteger(a.ordemCompra);
            campo("PGNFEDOCUMENTO").SetAsString(a.nfeDocumento);
            campo("MOMOEDA").SetAsString(Preenchido(a.moeda) ? a.moeda : moedaFornecedor);
            campo("PGCOTACAOBAIXA").SetAsFloat(cotacao);
            campo("VALOR_DCTO").SetAsFloat(valores[i]);
            // 13.2, 13.3 (born paid by the date before the fixed day)
            const QDate vencimento = semDiaFixo[i];
            campo("DATA_VCTO").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
            // An instalment the terms pay at birth gets status "*", the full amount as paid and
            // this date as DATA_PGTO. The fixed day replaces DATA_VCTO further down, so the
            // payment date keeps the unadjusted value.
            if (regraspagar::PagaNaGeracao(termos, vencimento, a.emissao.date())) {
                campo("SITUACAO").SetAsString("*");
                campo("DATA_PGTO").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
                campo("VALOR_PAGO").SetAsFloat(campo("VALOR_DCTO").AsFloat());
            }
            campo("CCCODIGO").SetAsInteger(a.centroCusto);
            if (Preenchido(filialFornecedor))
                campo("PGLOCAL").SetAsString(filialFornecedor);
            // These options swap the two dates: DATA_EMISSAO takes the document date and DATA_DCTO
            // the issue date. The cash entry below reads the fields and so receives the swapped
            // pair.
            if (opcao == "V" || opcao == "2") {
                campo("DATA_EMISSAO").SetAsDateTime(a.dataDocumento);
                campo("DATA_DCTO").SetAsDateTime(a.emissao);
            }
            if (termos.diaFixo > 0)
                campo("DATA_VCTO").SetAsDateTime(QDateTime(vencimentos[i], QTime(0, 0)));
            campo("OCITSEQUENCIA").SetAsInteger(a.itemOrdemCompra);
            quPagar.Post();
            if (campo("SITUACAO").AsString() == "*") {
                const int movimento = VerificaCXLancamentoContaPagarAVista(
                    a.documento, a.fornecedor, campo("PGLOCAL").AsString(), campo("SEQUENCIA_DOCUMENTO").AsString(),
                    a.operacao, campo("DATA_DCTO").AsDateTime(), campo("DATA_EMISSAO").AsDateTime(),
                    campo("VALOR_DCTO").AsFloat());
                if (movimento > 0) {
                    // The movement number is known only after the row is posted, hence a second
                    // edit and post. ligaMovimentoPagar_ is true for that post alone, and Volta
                    // clears it even if the post throws.
                    quPagar.Edit();
                    campo("XMCODIGO").SetAsFloat(movimento);
                    ligaMovimentoPagar_ = true;
                    struct Volta {
                        bool& b;
                        ~Volta() { b = false; }
                    } volta{ligaMovimentoPagar_};
                    quPagar.Post();
                }
            }
            if (previsao == "S" && P("CXPELAORIGEM") != "P")
                inserePrevisao(true);
            if (P("CXMOSTRAPREVISAO") == "S" && !semInteracao)
                SelecionaCXPrevisao("P", &quPagar);
        }
        if (previsao == "A" && !quPagar.IsEmpty()) {
            // With "A" there is one forecast for the whole split. It carries the sequence and
            // value of the first row, so the cursor has to go back there.
            quPagar.First();
            inserePrevisao(false);
        }
    });
    } catch (...) {
        // the rows the dataset still shows were rolled back
        if (quPagar.State() != db::DataSetState::dsBrowse)
            quPagar.Cancel();
        // Left open with rows, the dataset would make GerarEntradaCPagar report the document as
        // already split at the next try.
        quPagar.Close();
        throw;
    }
    // 15. after the commit, so that no lock waits for an answer
    if (!semInteracao) {
        const QString ocOpcao = P("OCOPCAO");
        if (tabela.Texto("MOSTRAR_DESDOBRAMENTO") == "S" && ocOpcao != "G")
            MostraParcelamento(false);
        t("Verifica se deve perguntar se quer visualizar parcelamento");
        if (ocOpcao != "G" && P("CRDESDOBRASEMCENTAVO") != "P" &&
            MostraPergunta("Desdobramento efetuado com Sucesso! Deseja visualizar parcelamento?", {"Sim", "Não"}) ==
                "Sim")
            pacotefaturamento::AbrirEntradaImprimeParcelamento();
    }
    if (tabela.Texto("TVRECIBO") == "S" && quPagar.Active() && !quPagar.IsEmpty())
        EmitirReciboContaPagarCorrente(a.documento);
}

// ---------------------------------------------------------------- the payables of an entry document
void TdmFinanceiro::GerarEntradaCPagar()
{
    TraceScope t("[TdmGlobal.GerarEntradaCPagar]");
    db::DataSet* mov = dm_.DataSetPorNome("quMov");
    if (!mov || !mov->Active())
        return;
    auto campo = [mov](const char* c) -> db::Field& { return mov->FieldByName(c); };
    const QVariant operacao = campo("OPERACAO_DOC").Value();
    const Registro op =
        LeRegistro(dm_, "select OFGERARPARCELAS, TIPO_OP from AFVC0901 where COD_OP = :O", {operacao});
    if (op.Texto("OFGERARPARCELAS") == "N")
        return;
    if (campo("OPERACAOP").AsString() == "CA")
        dm_.MostraErro("Documento anulado não pode emitir contas a pagar");
    if (op.Texto("TIPO_OP") == "A")
        dm_.MostraErro("Entrada de Consignação não pode gerar contas a pagar! Não deve ser informado tabela de vencimento.");
    // This looks just at the rows loaded in quPagar; DesdobraContasPagar queries the stored titles
    // itself.
    if (quPagar.Active() && !quPagar.IsEmpty())
        dm_.MostraAviso("Já existe parcelamento realizado para esse documento", true);
    const double total = campo("TOTAL_DOC").AsFloat();
    // A zero total leaves here, before the provision of the purchase order is deleted.
    if (total == 0)
        return;
    if (dm_.ParamEmpresa("OCOPCAO") == "G" && campo("ORDEM_COMPRA").AsInteger() > 0)
        DeletaProvisaoOCPagar();
    // As a negation the test catches negative totals and NaN alike.
    if (!(total > 0))
        dm_.MostraAviso("Valor Inválido do Documento", true);
    // The split counts the due dates from DATA_SAIDA, so a null can't go on.
    if (campo("DATA_SAIDA").IsNull())
        dm_.MostraErro("Data de emissão inválida");
    double valor = total;
    const double frete = campo("FRETE").AsFloat();
    // The question comes up only with a positive freight, and any answer other than "Sim" deducts
    // it: 1000.00 with 80.00 of freight leaves 920.00.
    if (frete > 0 && valor > 0 &&
        MostraPergunta("Deseja gerar contas a pagar com frete incluído?", {"Sim", "Não"}) != "Sim")
        valor = total - frete;
    // 7. to 9., with the split, as one unit
    const QString documento = campo("DOCUMENTO").AsString();
    const QString serie = campo("SERIE_DOC").AsString();
    // DesdobraContasPagar opens its own unit inside this one, so that marking the document and
    // writing the audit stand or fall with the instalments.
    UmaUnidade(dm_, "SP_ENTRADA_PAGAR", [&] {
        ArgumentosDesdobraPagar a;
        a.filial = campo("LOCAL_DOC").AsString();
        a.documento = documento;
        a.fornecedor = campo("COD_CLI").AsString();
        a.tabela = campo("TAB_VENC").AsString();
        a.tipoDocumento = "D";
        a.dataDocumento = campo("DATA_SAIDA").AsDateTime();
        a.valor = valor;
        a.situacao = " ";
        a.observacao = "Conta Automática Gerada na Nota Fiscal de Entrada";
        a.emissao = campo("DATA").AsDateTime();
        a.centroCusto = campo("CCCODIGO").AsInteger();
        a.serie = serie;
        a.operacao = operacao.toString();
        a.nfeDocumento = campo("MENFEDOCUMENTO").AsString();
        DesdobraContasPagar(a);
        // Edit is called only if quMov isn't already in edit or insert. No Post follows here, so
        // PGCODIGO stays in the edit buffer until quMov is posted elsewhere.
        if (mov->State() != db::DataSetState::dsEdit && mov->State() != db::DataSetState::dsInsert)
            mov->Edit();
        campo("PGCODIGO").SetAsFloat(campo("DOCUMENTO").AsFloat());
        Audita(dm_, "Gerou Dctos à Pagar", "Ref. Doc.:" + campo("DOCUMENTO").Text() + " Sér. " + campo("SERIE_DOC").Text(),
               "ACPC6001");
    });
}
