// What the titles of an exit document do when its goods come back, when it is deleted or annulled, and when
// it is reversed. Every title goes through quReceber, so that its save and delete rules run.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uRegrasReceber.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTime>

using namespace financeiro;

namespace {

// The condition of an exit document's titles: the branch, and the series when one is given.
QString CondicaoSaida(const QString& filial, const QString& serie)
{
    // Starts with " and" because it is appended to a condition that CarregaParcelasReceber already
    // has; on its own it is not a valid clause.
    QString c = " and Rec.Codigo_Filial = " + StrToSQL(filial);
    // A title stored without a series matches whichever series is asked for. A blank series drops
    // the test, so the branch's titles of every series are taken.
    if (Preenchido(serie))
        c += " and ((Rec.crSerie = " + StrToSQL(serie) + " ) or (Rec.crSerie is null)  )";
    return c;
}

} // namespace

// Spreads `valor` over the open titles and answers the part that none of them took, cut to two
// decimals. A return of 100 against titles owing 60 and 30 answers 10; with no open title, or when
// the user declines, the whole 100 comes back. The caller has to deal with that remainder.
double TdmFinanceiro::DevolucaoNotaFiscalContasReceber(const QString& documento, const QString& serie,
                                                       const QString& filial, double valor, const QString& observacao)
{
    TraceScope t("[TdmGlobal.DevolucaoNotaFiscalContasReceber]");
    // the orders already followed, so that a merge into itself or a circle of merges ends
    QSet<QString> pedidos;
    // Declared before it is assigned because the body calls itself by this name. It captures the
    // locals by reference, so it must not outlive this call.
    std::function<double(const QString&, const QString&, const QString&, double, const QString&)> devolve;
    devolve = [&](const QString& doc, const QString& serieDoc, const QString& filialDoc, double restante,
                  const QString& obs) -> double {
        // The lookup compares the series for equality, so an empty one has to become a real code
        // first.
        const QString s = serieDoc.isEmpty() ? QStringLiteral("01") : serieDoc;
        const QString sql = "Select ordem_compra, cod_cli, operacaop, documento, Local_Doc, COD_PEDIDO   From Acem1401 "
                            "Doc Where Documento = :D  and Local_Doc = :F  and serie_doc = :S";
        // The statement that runs carries parameters; this copy has the values written in, so that
        // it can be read and run by hand.
        if (bDetectarErroSQL)
            MostraAvisoExtenso("DevolucaoNotaFiscalContasReceber",
                               "Select ordem_compra, cod_cli, operacaop, documento, Local_Doc, COD_PEDIDO   From Acem1401 "
                               "Doc Where Documento = " +
                                   StrToSQL(doc) + "  and Local_Doc = " + StrToSQL(filialDoc) +
                                   "  and serie_doc =" + StrToSQL(s),
                               false, "Confirmação");
        // A document text that is no integer binds null and finds no row. The record is then
        // empty, its order number reads as blank, and the amount leaves unchanged at the end.
        const Registro saida = LeRegistro(dm_, sql, {NumeroDocumento(doc), filialDoc, s});
        // 2. the open titles
        bool carregou = false;
        if (!saida.Vazio()) {
            const QString numero = Codigo6(saida.Valor("DOCUMENTO").toLongLong());
            // A title is open while its returns are below what is unpaid. With 100 billed and 30
            // paid, 50 returned still qualifies (50 < 70) and 70 does not. Without coalesce, a
            // null column would make the comparison fail and drop the title.
            const QString aberto = " and coalesce(Rec.VALOR_DEVOLUCAO, 0) < (Rec.VALOR_DOCUMENTO - coalesce(Rec.VALOR_PAGO, 0))";
            // For operation "F" the titles are looked up under the ORDEM_COMPRA number instead of
            // the document's own, and the series is not tested.
            if (saida.Texto("OPERACAOP") != "F")
                CarregaParcelasReceber(saida.Texto("COD_CLI"), numero,
                                       aberto + "  and  Rec.CODIGO_FILIAL = " + StrToSQL(filialDoc) +
                                           " and ((Rec.CRSERIE IS NULL) OR (Rec.CRSERIE=" + StrToSQL(s) + "))");
            else
                CarregaParcelasReceber(saida.Texto("COD_CLI"), Codigo6(saida.Valor("ORDEM_COMPRA").toLongLong()),
                                       aberto + " and Rec.CODIGO_FILIAL = " + StrToSQL(filialDoc));
            carregou = quReceber.Active() && !quReceber.IsEmpty();
        }
        // 3. the walk over the titles
        if (carregou) {
            // Any answer but "Sim" ends here with the full amount, and the merged order below is
            // not tried either.
            if (MostraPergunta("A nota de saída \"" + doc +
                                   "\" referente a essa devolução possui uma conta a receber. Deseja inserir o valor como "
                                   "devolução da conta?",
                               {"Sim", "Não"}) != "Sim")
                return restante;
            db::DataSet& r = quReceber;
            auto campo = [&r](const char* c) -> db::Field& { return r.FieldByName(c); };
            double devolvido = 0, pago = 0;
            // Stops as soon as the return is used up, so later titles are not put into edit or
            // saved.
            for (r.First(); !r.Eof() && restante > 0; r.Next()) {
                // Kept because the amount is reduced before the save: if the save fails, the share
                // of this title must be available to the next one.
                const double antes = restante;
                try {
                    r.Edit();
                    if (dm_.ParamEmpresa("DVVERITEM") != "I")
                        campo("DATA_PAGAMENTO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
                    // what the title still owes absorbs the return, never more
                    const regrasreceber::Devolucao dv = regrasreceber::DevolveNoTitulo(
                        campo("VALOR_DOCUMENTO").AsFloat(), campo("VALOR_PAGO").AsFloat(),
                        campo("VALOR_DESCONTO").AsFloat(), campo("VALOR_JUROS").AsFloat(),
                        campo("VALOR_DEVOLUCAO").AsFloat(), restante);
                    campo("VALOR_DEVOLUCAO").SetAsFloat(dv.devolucao);
                    restante = dv.restante;
                    // Marks the title only when returns cover everything unpaid: 100 billed and 30
                    // paid needs 70, while 50 leaves the status as it was. Cutting the difference
                    // to cents keeps a floating-point residue from holding a covered title open.
                    if (campo("VALOR_DEVOLUCAO").AsFloat() >=
                        Trunc2Casas(campo("VALOR_DOCUMENTO").AsFloat() - campo("VALOR_PAGO").AsFloat()))
                        campo("SITUACAO_DOCUMENTO").SetAsString(dm_.ParamEmpresa("CRDEVOLUCAOAUTO") == "S" ? "D" : "*");
                    // Declining, or closing the date window, leaves the due date null and the save
                    // is still attempted.
                    if (campo("DATA_VENCIMENTO").IsNull() &&
                        MostraPergunta("Documento " + doc + " sem data de vencimento! Deseja informar vencimento?",
                                       {"Sim", "Não"}) == "Sim") {
                        QDate vencimento = QDate::currentDate();
                        if (SelecionaData("Data", "Informe data de vencimento", vencimento))
                            campo("DATA_VENCIMENTO").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
                    }
                    if (Preenchido(obs))
                        campo("OBS10").SetAsString("Devolução:" + obs + "; " + campo("OBSERVACAO").AsString());
                    dm_.SalvarAlteracoes(r);
                    // Summed after the save, so a title whose save failed is not counted in the
                    // message.
                    devolvido += campo("VALOR_DEVOLUCAO").AsFloat();
                    pago += campo("VALOR_PAGO").AsFloat();
                } catch (const std::exception& e) {
                    // this title keeps what it had; the walk goes on with the next one
                    TratarExcecaoBanco("TdmGlobal.DevolucaoNotaFiscalContasReceber", e);
                    dm_.CancelarAlteracoes(r);
                    restante = antes;
                }
            }
            if (devolvido > 0 || pago > 0)
                dm_.MostraAviso("Operação efetuada com sucesso!\rValor Já Pago: " + TextoValor(pago, "###,###,###,###,##0.00") +
                                "\r" + "Valor Devolvido: " + TextoValor(devolvido, "###,###,###,###,##0.00"));
            return restante;
        }
        // 4. a merged order: the titles of the document of the order it went into
        const QString pedido = saida.Texto("COD_PEDIDO").trimmed();
        const QString unir = dm_.ParamEmpresa("PVUNIRSOMAR");
        // Reached only when no open title was loaded.
        if (restante > 0 && !pedido.isEmpty() && (unir == "P" || unir == "V")) {
            pedidos.insert(pedido);
            const QString destino =
                Valor(dm_, "select VECODIGODESTINO from AVEC8501 where NUMERO_PEDIDO = :P", {pedido}).toString().trimmed();
            // With A merged into B and B into A, the set holds A and B after the first step; the
            // second finds A already there and stops.
            if (!destino.isEmpty() && !pedidos.contains(destino)) {
                pedidos.insert(destino);
                const Registro outro = LeRegistro(
                    dm_, "Select Doc.Documento, Doc.serie_doc, Doc.Local_Doc from Acem1401 doc Where cod_pedido = :P",
                    {destino});
                // The other document goes through the same steps, its own question included. The
                // empty note leaves OBS10 of its titles alone.
                if (!outro.Vazio())
                    restante = devolve(Codigo6(outro.Valor("DOCUMENTO").toLongLong()), outro.Texto("SERIE_DOC"),
                                       outro.Texto("LOCAL_DOC"), restante, {});
            }
        }
        return restante;
    };
    double restante = valor;
    try {
        restante = devolve(documento, serie, filial, valor, observacao);
    } catch (...) {
        // The dataset is a member shared with the other routines, so it must not stay open on
        // these titles when a lookup or load fails.
        quReceber.Close();
        throw;
    }
    quReceber.Close();
    const double r = Trunc2Casas(restante);
    t("Resultado:" + QString::number(r, 'f', 2));
    return r;
}

// The operation and the total are accepted but not used. Titles in status "C" stay; the others are
// deleted one by one through the dataset.
void TdmFinanceiro::DeletaContasReceberSaida(const QString& documento, const QString& serie, const QString& cliente,
                                             const QString&, const QString& filial, double)
{
    TraceScope t("[TdmGlobal.DeletaContasReceberSaida]");
    // the document keeps its titles when one of them may not go
    dm_.UmaUnidade("SP_RECEBER_SAIDA", [&] {
        CarregaParcelasReceber(cliente, documento, CondicaoSaida(filial, serie));
        db::DataSet& r = quReceber;
        const QString credito = dm_.ParamEmpresa("CLMOSTRACREDITO");
        const bool devolveCredito = credito == "S" || credito == "V" || credito == "L" || credito == "A";
        r.First();
        // Next is called only for a kept title: after a delete the cursor already stands on the
        // following row, and advancing would skip it.
        while (r.Active() && !r.Eof()) {
            // Setting status "C" here is also what makes the test further down keep the row, so
            // the credit survives the deletion of its document.
            if (devolveCredito && r.FieldByName("TIPO_DOCUMENTO").AsString().trimmed() == "CR") {
                // paid with the customer's credit: the credit comes back
                try {
                    r.Edit();
                    r.FieldByName("DATA_PAGAMENTO").Clear();
                    r.FieldByName("SITUACAO_DOCUMENTO").SetAsString("C");
                    r.FieldByName("VALOR_PAGO").SetAsFloat(0);
                    r.Post();
                } catch (const db::EAbort&) {
                    // An abort is undone without an error report. This handler must come first,
                    // since handlers are tried in order.
                    dm_.CancelarAlteracoes(r);
                } catch (const std::exception& e) {
                    TratarExcecaoBanco("DeletaContasReceberSaida", e);
                    dm_.CancelarAlteracoes(r);
                }
            }
            if (r.FieldByName("SITUACAO_DOCUMENTO").AsString() == "C") {
                r.Next();
                continue;
            }
            r.Delete();
        }
    });
    quReceber.Close();
}

// Keeps the titles and sets their status to "E". Each one is posted by itself: a failure is
// reported and undone for that title, and the rest still change.
void TdmFinanceiro::EstornaContasReceberSaida(const QString& documento, const QString& serie, const QString& cliente,
                                              const QString& filial)
{
    TraceScope t("[TdmGlobal.EstornaContasReceberSaida]");
    CarregaParcelasReceber(cliente, documento, CondicaoSaida(filial, serie));
    db::DataSet& r = quReceber;
    for (r.First(); r.Active() && !r.Eof(); r.Next()) {
        try {
            r.Edit();
            r.FieldByName("SITUACAO_DOCUMENTO").SetAsString("E");
            r.Post();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("EstornaContasReceberSaida", e);
            dm_.CancelarAlteracoes(r);
        }
    }
    quReceber.Close();
}

void TdmFinanceiro::ExcluirParcelaReceber(const QString& documento, const QString& cliente, const QString& filial,
                                          double sequencia)
{
    TraceScope t("[TdmGlobal.ExcluirParcelaReceber]");
    // The sequence arrives as a double and is written as an integer, 3.0 as "3", to pick out one
    // instalment.
    CarregaParcelasReceber(cliente, documento,
                           " and Rec.CODIGO_FILIAL = " + StrToSQL(filial) +
                               " and Rec.sequencia = " + QString::number(qint64(sequencia)));
    // Without a matching instalment nothing happens; a refused delete reaches the caller as an
    // exception.
    if (quReceber.Active() && !quReceber.IsEmpty())
        quReceber.Delete();
}

// ---------------------------------------------------------------- offered to the sibling packages
void DeletaContasReceberSaida(const QString& documento, const QString& serie, const QString& cliente,
                              const QString& operacao, const QString& filial, double total)
{
    // Does nothing, and reports nothing, while no finance module instance exists.
    if (TdmFinanceiro* f = dmFinanceiro())
        f->DeletaContasReceberSaida(documento, serie, cliente, operacao, filial, total);
}

void EstornaContasReceberSaida(const QString& documento, const QString& serie, const QString& cliente,
                               const QString& filial)
{
    if (TdmFinanceiro* f = dmFinanceiro())
        f->EstornaContasReceberSaida(documento, serie, cliente, filial);
}
