// The write-backs of the calculation to the product register, its price bands and stock locations, and the
// filling of the work rows from the register.
#include "products/uCalculoCusto.h"
#include "products/uCalculoCustoInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "shared/uProgresso.h"
#include <QDateTime>
#include <optional>


namespace {

// Carries the results of the cost calculation rows back to ACEC1101, ACEC11PD, ACEC11PO and
// ACEM14IT, and loads products of ACEC1101 into that calculation. Each write-back walks the
// caller's open dataset from First to Eof inside one dmGlobal->UmaUnidade call, binding values by
// name through calculo::Executa, and leaves the cursor at the end. Loading goes the other way:
// IncluirTodos clears the user's rows in ACEM14MC, then passes the selected products one by one to
// InsereProdutoCadastro, while InsereProdutoPesquisa loads a single product by code. The options
// in op choose which columns and which cost take part.
QString Produto(db::DataSet& ds) { return ds.FieldByName("PRCODIGO").AsString().trimmed().toUpper(); }
// Looks the column up with no test, so the name must be a column of the calculation rows;
// NrCadastro further down is the one that accepts a missing column.
double Nr(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsFloat(); }

} // namespace

// The flags venda and custo select the sale side and the cost side and may both be set. With both
// false, the document items are still updated, and so is PCO_MOEDA when the company setting asks
// for it.
void TCalculoCusto::SalvarNovoPrecoVenda(db::DataSet& ds, bool venda, bool custo)
{
    TraceScope t("[TfmProdutoAquisicao.SalvarNovoPrecoVenda]");
    // Stays empty when custo is false, so the comparisons with "Sim" and "No Custo" below all fail
    // in that case.
    QString respostaCMV;
    bool pontoEquilibrio = false, margem = false;
    // the questions come before the unit, so no row stays locked while they are open
    if (custo) {
        // The answers are compared by their text later on: "Sim" writes the CMV to its own
        // columns, "No Custo" writes it into PCO_CUSTO, and another answer does neither. A changed
        // button label must be changed in those comparisons too.
        respostaCMV = MostraPergunta("Deseja atualizar o CMV?", {"Sim", "No Custo", "Não"});
        pontoEquilibrio = MostraPergunta("Deseja atualizar o ponto de equilíbrio?", {"Sim", "Não"}) == "Sim";
    }
    if (venda)
        margem = MostraPergunta("Deseja atualizar a Margem de Lucro?", {"Sim", "Não"}) == "Sim";
    // Stands for "no document date". The tests D > inicio below add the date column and the date
    // condition just for a later day.
    const QDate inicio(2000, 1, 1);
    QDate D = inicio;
    // FindField comes first so that a company table without this column means false; the second
    // half then never looks it up.
    const bool moeda = dmGlobal->quEmpresa.FindField("PVPCOANTERIOR") &&
                       dmGlobal->quEmpresa.FieldByName("PVPCOANTERIOR").AsString() == "C";
    int linhas = 0;
    dmGlobal->UmaUnidade("SP_ATUALIZA_PRECO_CALCULO", [&] {
        ds.DisableControls();
        // Turns the controls back on when the lambda ends, by an exception as well, so a failed
        // statement can't leave the grid frozen.
        struct Religa {
            db::DataSet& ds;
            ~Religa() { ds.EnableControls(); }
        } religa{ds};
        // The count is of rows walked, not of distinct products: one product listed in three price
        // bands adds 3.
        for (ds.First(); !ds.Eof(); ds.Next(), ++linhas) {
            const QString produto = Produto(ds);
            // Taken once per row, so PRDATANOVOVENDA and PRDATANOVOCUSTO of a product get the same
            // moment when both sides are saved.
            const QDateTime agora = QDateTime::currentDateTime();
            QVariantMap doc{{"PRODUTO", produto},
                            {"DOCUMENTO", ds.FieldByName("MEDOCUMENTO").AsString().trimmed().toInt()},
                            {"SERIE", ds.FieldByName("MESERIE").AsString()},
                            {"FORNECEDOR", ds.FieldByName("CLCODIGO").AsString()},
                            {"OPERACAO", ds.FieldByName("OFCODIGO").AsString().trimmed().toInt()},
                            {"FILIAL", ds.FieldByName("MELOCAL").AsString()}};
            // One condition shared by the select and both updates, so the date is read from the
            // same item that is written. Its six names must match the keys put in doc above.
            const QString item = " where CODIGOPRODUTO = :PRODUTO and DOCUMENTO = :DOCUMENTO and SERIE = :SERIE "
                                 "and COD_CLI = :FORNECEDOR and COD_OP = :OPERACAO and MELOCAL = :FILIAL";
            // The text is tested instead of the number, because toInt turns a blank into 0 and a
            // row without a document would look like document 0.
            if (!ds.FieldByName("MEDOCUMENTO").AsString().trimmed().isEmpty()) {
                const QVariant data = calculo::Valor("select first 1 DATA from ACEM14IT" + item, doc);
                if (!data.isNull())
                    D = data.toDateTime().date();
                doc["CMV"] = Nr(ds, "MCCMV");
                doc["MEDIO"] = Nr(ds, "MCCUSTOMEDIO");
                calculo::Executa("update ACEM14IT set MEITCUSTOMEDIO = :CMV" + item, doc);
                // Must follow the update above, since it overwrites the same column. With MCCMV 10
                // and MCCUSTOMEDIO 9.50, the first leaves MEITCUSTOMEDIO at 10; with the option
                // on, this one changes it to 9.50 and puts 10 in MEITCMV.
                if (op.considerarCMVAnterior)
                    calculo::Executa("update ACEM14IT set MEITCUSTOMEDIO = :MEDIO, MEITCMV = :CMV" + item, doc);
            }
            const int faixa = ds.FieldByName("PXCODIGO").AsInteger();
            // One map serves the three band statements, each using part of it, so the binding has
            // to accept names that a statement doesn't mention.
            const QVariantMap f{{"PRODUTO", produto}, {"FAIXA", faixa}, {"CMV", Nr(ds, "MCCMV")},
                                {"PE", Nr(ds, "MCPE")}, {"VALOR", Nr(ds, "MCVALORVENDA")},
                                {"MARGEM", Nr(ds, "MCMARGEMPER")}};
            // Decides where the sale price goes: with the option on and band 2, to PDVALOR of band
            // 2, leaving PCO_VENDA alone; with band 0 or the option off, to PCO_VENDA. The cost
            // side writes to the register in both cases and to the band in addition.
            const bool porFaixa = op.atualizaPrecoFaixa && faixa > 0;
            if (custo && porFaixa) {
                if (respostaCMV == "Sim")
                    calculo::Executa("update ACEC11PD set PDCMV = :CMV where PRCODIGO = :PRODUTO and PXCODIGO = :FAIXA", f);
                if (pontoEquilibrio)
                    calculo::Executa("update ACEC11PD set PDPE = :PE where PRCODIGO = :PRODUTO and PXCODIGO = :FAIXA", f);
            }
            // The margin question isn't consulted here: PDMARGEM goes together with PDVALOR, and
            // the answer governs MARGEM_LUCRO of the register.
            if (venda && porFaixa)
                calculo::Executa("update ACEC11PD set PDVALOR = :VALOR, PDMARGEM = :MARGEM where PRCODIGO = :PRODUTO "
                        "and PXCODIGO = :FAIXA",
                        f);
            if (venda && !porFaixa) {
                // The current price is copied before it is replaced, in one statement. From 10 to
                // 12, PCO_VDA_ANTERIOR becomes 10 and PCO_VENDA 12.
                QString sql = "update ACEC1101 set PCO_VDA_ANTERIOR = PCO_VENDA, PRDATANOVOVENDA = :AGORA, "
                              "PCO_VENDA = :VALOR";
                QVariantMap p{{"AGORA", agora}, {"VALOR", Nr(ds, "MCVALORVENDA")}, {"PRODUTO", produto}};
                if (margem) {
                    sql += ", MARGEM_LUCRO = :MARGEM";
                    p["MARGEM"] = Nr(ds, "MCMARGEMPER");
                }
                // DATADOC is also used by the date condition at the end of the statement, so both
                // must depend on the same test of D; otherwise the condition would name a
                // parameter with no value.
                if (D > inicio) {
                    sql += ", PRDATADOCUMENTOVENDA = :DATADOC";
                    p["DATADOC"] = QDateTime(D, QTime(0, 0));
                }
                if (op.atualizarICMS) {
                    sql += ", PERCENTUAL_ICMS = :ICMS";
                    p["ICMS"] = Nr(ds, "MCICMSSAIPER");
                }
                // A null date in the register or an equal one lets the update through. When the
                // condition fails, the price, margin and ICMS of this statement all stay as they
                // were, while the cost update below has no such condition.
                sql += " where CODIGO = :PRODUTO";
                // an older document does not overwrite a price set from a newer one
                if (op.verificarDataDocumento && D > inicio)
                    sql += " and (PRDATADOCUMENTOVENDA is null or PRDATADOCUMENTOVENDA <= :DATADOC)";
                calculo::Executa(sql, p);
            }
            if (custo) {
                QString sql = "update ACEC1101 set PRCUSTOANTERIOR = PCO_CUSTO, PRDATANOVOCUSTO = :AGORA, "
                              "PCO_CUSTO = :CUSTO";
                // With MCVALORCOMPRA 80 and MCCMV 95, "No Custo" stores 95 in PCO_CUSTO and leaves
                // PRCMV alone, "Sim" stores 80 here and 95 in PRCMV, and "Não" stores just the 80.
                QVariantMap p{{"AGORA", agora}, {"PRODUTO", produto},
                              {"CUSTO", respostaCMV == "No Custo" ? Nr(ds, "MCCMV") : Nr(ds, "MCVALORCOMPRA")}};
                if (respostaCMV == "Sim") {
                    sql += ", PRCMV = :CMV, PRFUNDAPCMV = :FUNDAP";
                    p["CMV"] = Nr(ds, "MCCMV");
                    p["FUNDAP"] = Nr(ds, "MCFUNDAPCMV");
                    if (op.considerarCMVAnterior) {
                        sql += ", PRCUSTOMEDIO = :MEDIO";
                        p["MEDIO"] = Nr(ds, "MCCUSTOMEDIO");
                    }
                }
                if (op.atualizarICMS) {
                    sql += ", PRICMSENTRADA = :ICMS";
                    p["ICMS"] = Nr(ds, "MCICMSENTPER");
                }
                calculo::Executa(sql + " where CODIGO = :PRODUTO", p);
            }
            // Can be true only when custo was asked for. The register value passes through
            // Trunc2Casas, whereas PDPE of the band takes MCPE as it is.
            if (pontoEquilibrio)
                calculo::Executa("update ACEC1101 set PRPRECOEQUILIBRIO = :PE where CODIGO = :PRODUTO",
                        {{"PE", Trunc2Casas(Nr(ds, "MCPE"))}, {"PRODUTO", produto}});
            if (moeda)
                calculo::Executa("update ACEC1101 set PCO_MOEDA = :MOEDA where CODIGO = :PRODUTO",
                        {{"MOEDA", Trunc2Casas(Nr(ds, "MCVALORMOEDA"))}, {"PRODUTO", produto}});
        }
        dmGlobal->GravaLog(Usuario(), "Alterou Preço Pelo Calculo de Custo", "Itens: " + QString::number(linhas),
                           "ACEC1101", QDate::currentDate(), QTime::currentTime());
        // Handed to AposConfirmar so that no message box opens inside the unit. The count is
        // captured by value because the callback must not depend on this call's local variable.
        dmGlobal->AposConfirmar([linhas] {
            MostraAviso("Operação efetuada com sucesso! Foram atualizados " + QString::number(linhas) + " produtos");
        });
    });
}

// A column name can't be a bound parameter, so colunaProduto is joined into the statement and must
// be a plain column of ACEC1101. The result is the number of rows walked, 0 for an empty dataset.
int TCalculoCusto::AtualizarCampoCadastro(const QString& colunaCalculo, const QString& colunaProduto,
                                          db::DataSet& ds)
{
    TraceScope t("[TfmProdutoAquisicao.AtualizarCampoCadastro]");
    int linhas = 0;
    dmGlobal->UmaUnidade("SP_ATUALIZA_CAMPO_CALCULO", [&] {
        for (ds.First(); !ds.Eof(); ds.Next(), ++linhas)
            calculo::Executa("update ACEC1101 set " + colunaProduto + " = :VALOR where CODIGO = :PRODUTO",
                    {{"VALOR", Trunc2Casas(ds.FieldByName(colunaCalculo).AsFloat())}, {"PRODUTO", Produto(ds)}});
    });
    MostraAviso("Operação efetuada com sucesso! Foram atualizados " + QString::number(linhas) + " produtos");
    return linhas;
}

int TCalculoCusto::AtualizarPrecoLocal(db::DataSet& ds)
{
    TraceScope t("[TfmProdutoAquisicao.AtualizarPrecoLocal]");
    int enviados = 0;
    dmGlobal->UmaUnidade("SP_ATUALIZA_PRECO_LOCAL", [&] {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const QString local = ds.FieldByName("LECODIGO").AsString().trimmed();
            // A row without a location has no line in ACEC11PO to address. It is left out of the
            // count too: three rows, one of them blank, return 2.
            if (local.isEmpty())
                continue;
            // This is an update alone, so a product with no ACEC11PO line for the location doesn't
            // gain one.
            calculo::Executa("update ACEC11PO set POPRECOVENDA = :VENDA, POPRECOCUSTO = :CUSTO where PRCODIGO = :PRODUTO "
                    "and LECODIGO = :LOCAL",
                    {{"VENDA", Nr(ds, "MCVALORVENDA")}, {"CUSTO", Nr(ds, "MCVALORCOMPRA")}, {"PRODUTO", Produto(ds)},
                     {"LOCAL", local}});
            ++enviados;
        }
    });
    MostraAviso("Operação efetuada com sucesso!\n" + QString::number(enviados) + " Produtos Atualizados.");
    return enviados;
}

namespace {

// A column missing from the dataset reads as 0, so the same loading code works on register queries
// with different column lists.
double NrCadastro(db::DataSet& p, const char* campo)
{
    db::Field* f = p.FindField(campo);
    return f ? f->AsFloat() : 0.0;
}

QString TxCadastro(db::DataSet& p, const char* campo)
{
    db::Field* f = p.FindField(campo);
    return f ? f->AsString().trimmed() : QString();
}

// The register's sale price: the promotional one while the promotion runs (one ending today no longer applies).
double PrecoVendaCadastro(db::DataSet& p)
{
    // A missing column and a null date both give an invalid date, which the next test takes as a
    // promotion without an end.
    const QDate fim = p.FindField("PRDATAPROMOCAO") && !p.FieldByName("PRDATAPROMOCAO").IsNull()
                          ? p.FieldByName("PRDATAPROMOCAO").AsDateTime().date()
                          : QDate();
    // With a promotional price of 8 and a sale price of 10, an end date of tomorrow or none gives
    // 8, and an end date of today gives 10. A promotional price of 0 gives 10 whatever the date.
    if (NrCadastro(p, "PRPRECOPROMOCIONAL") > 0 && (!fim.isValid() || fim > QDate::currentDate()))
        return NrCadastro(p, "PRPRECOPROMOCIONAL");
    return NrCadastro(p, "PCO_VENDA");
}

} // namespace

// Overwrites the seven tax columns on every row, blanks and zeros included. PERCENTUAL_ICMS is
// written without asking op.atualizarICMS, unlike in SalvarNovoPrecoVenda.
int TCalculoCusto::AtualizarDadosImpostos(db::DataSet& ds)
{
    TraceScope t("[TfmProdutoAquisicao.AtualizarDadosImpostos]");
    int linhas = 0;
    dmGlobal->UmaUnidade("SP_ATUALIZA_IMPOSTOS_CALCULO", [&] {
        for (ds.First(); !ds.Eof(); ds.Next(), ++linhas)
            calculo::Executa("update ACEC1101 set PRORIGEMFISCAL = :ORIGEM, AUX2 = :CST, TIPO_SUB_TRIB = :TIPO, "
                             "PERCENTUAL_ICMS = :ICMS, PRICMSCUPOMFISCAL = :ECF, NCCODIGO = :NCM, "
                             "PRIPIENTRADA = :IPI where CODIGO = :PRODUTO",
                             {{"ORIGEM", ds.FieldByName("MCORIGEMFISCAL").AsString()},
                              {"CST", ds.FieldByName("MCST").AsString()},
                              {"TIPO", ds.FieldByName("MCTIPOTRIBUTACAO").AsString()},
                              {"ICMS", Nr(ds, "MCICMSSAIPER")}, {"ECF", Nr(ds, "MCICMSCUPOMFISCAL")},
                              {"NCM", ds.FieldByName("NCCODIGO").AsString()}, {"IPI", Nr(ds, "MCIPIPER")},
                              {"PRODUTO", Produto(ds)}});
    });
    MostraAviso("Operação efetuada com sucesso!\n" + QString::number(linhas) + " Produtos Atualizados.");
    return linhas;
}

int TCalculoCusto::AtualizarComissaoFaixa(db::DataSet& ds)
{
    TraceScope t("[TfmProdutoAquisicao.AtualizarComissaoFaixa]");
    int linhas = 0;
    dmGlobal->UmaUnidade("SP_ATUALIZA_COMISSAO_FAIXA", [&] {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const int faixa = ds.FieldByName("PXCODIGO").AsInteger();
            // Band 0 means the row belongs to no price band, so it has no ACEC11PD line and isn't
            // counted.
            if (faixa <= 0)
                continue;
            calculo::Executa("update Acec11pd  Set PDCOMISSAO = :COMISSAO where PRCODIGO = :PRODUTO and PXCODIGO = :FAIXA",
                             {{"COMISSAO", Nr(ds, "MCCOMISSAOPER")}, {"PRODUTO", Produto(ds)}, {"FAIXA", faixa}});
            ++linhas;
        }
    });
    MostraAviso("Operação efetuada com sucesso!\n" + QString::number(linhas) + " Produtos Atualizados.");
    return linhas;
}

void TCalculoCusto::AtualizarDocumento(db::DataSet& ds, bool precoMedio)
{
    TraceScope t("[TfmProdutoAquisicao.AtualizarDocumento]");
    dmGlobal->UmaUnidade("SP_ATUALIZA_DOCUMENTO_CALCULO", [&] {
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const QVariantMap p{{"PRODUTO", Produto(ds)},
                                {"DOCUMENTO", ds.FieldByName("MEDOCUMENTO").AsString().trimmed().toInt()},
                                {"SERIE", ds.FieldByName("MESERIE").AsString()},
                                {"FORNECEDOR", ds.FieldByName("CLCODIGO").AsString()},
                                {"OPERACAO", ds.FieldByName("OFCODIGO").AsString().trimmed().toInt()},
                                {"FILIAL", ds.FieldByName("MELOCAL").AsString()},
                                {"CMV", Nr(ds, "MCCMV")},
                                {"PE", Nr(ds, "MCPE")}};
            const QString item = " where CODIGOPRODUTO = :PRODUTO and DOCUMENTO = :DOCUMENTO and SERIE = :SERIE "
                                 "and COD_CLI = :FORNECEDOR and COD_OP = :OPERACAO and MELOCAL = :FILIAL";
            // precoMedio chooses between two sets of columns: true puts the CMV into
            // MEITCUSTOMEDIO alone, false fills MEITPE and MEITCMV and leaves the average cost as
            // it is.
            calculo::Executa(precoMedio ? "update ACEM14IT set MEITCUSTOMEDIO = :CMV" + item
                                        : "update ACEM14IT set MEITPE = :PE, MEITCMV = :CMV" + item,
                             p);
        }
    });
    MostraAviso("Operação efetuada com sucesso!");
}

void TCalculoCusto::InsereProdutoCadastro(db::DataSet& p)
{
    auto n = [&](const char* campo) { return NrCadastro(p, campo); };
    const double custo = op.utilizarCustoFace ? n("PRCUSTOFACE") : n("PCO_CUSTO");
    // the ST of the entry operation waits for the per-item tax routines; until then 0
    const double st = 0;
    // Arguments match by position and many neighbours are plain numbers, so a swapped pair would
    // still compile. Unlike InsereProdutoPesquisa, this call also passes ICMS_PARA_REDUCAO and
    // OFCODIGOENTRADA.
    InserirProdutoTabelaTemporariaCalculoCustos(
        TxCadastro(p, "CODIGO"), Usuario(), SequenciaProdutoTabelaTempoaria(), 1, custo, n("DESCONTO"),
        n("AIQ_IPI"), n("PRICMSENTRADA"), n("PERCENTUAL_ICMS"), n("MARGEM_LUCRO"), 0, n("ICMS_PARA_REDUCAO"), {}, {},
        {}, {}, {}, 0, PrecoVendaCadastro(p), n("PRPRECOEQUILIBRIO"), n("PRCMV"), 0, 0, st, 0, {}, 0,
        TxCadastro(p, "OFCODIGOENTRADA"), 0, true);
}

// Loads one product by its code, trimmed and in upper case as Produto does. An unknown code
// inserts nothing and gives no message.
void TCalculoCusto::InsereProdutoPesquisa(const QString& produto)
{
    TraceScope t("[TfmProdutoAquisicao.InsereProdutoPesquisa]");
    // A query shared through dmGlobal. Its fields are read among the arguments of the insert call,
    // in no fixed order with SequenciaProdutoTabelaTempoaria, so that method must not reuse quAux.
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select * from ACEC1101 where CODIGO = :CODIGO");
    q.ParamByName("CODIGO").SetAsString(produto.trimmed().toUpper());
    q.Open();
    // Closes the shared query on every way out, the early return for an unknown code included.
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{q};
    if (q.IsEmpty())
        return;
    auto n = [&](const char* campo) { return NrCadastro(q, campo); };
    const double custo = op.utilizarCustoFace ? n("PRCUSTOFACE") : n("PCO_CUSTO");
    const double imposto = 0;   // the entry operation's tax value waits for the per-item tax routines
    InserirProdutoTabelaTemporariaCalculoCustos(
        TxCadastro(q, "CODIGO"), Usuario(), SequenciaProdutoTabelaTempoaria(), 1, custo, n("DESCONTO"),
        n("AIQ_IPI"), n("PRICMSENTRADA"), n("PERCENTUAL_ICMS"), n("MARGEM_LUCRO"), 0, 0, {}, {}, {}, {}, {}, 0,
        PrecoVendaCadastro(q), n("PRPRECOEQUILIBRIO"), n("PRCMV"), 0, 0, imposto, 0, {}, 0, {}, 0, true);
}

// condicao is empty or begins with "and"; valores fill its parameters in order. With livre the
// select runs on a transaction of its own instead of IBTransaction1. Returns how many products
// were inserted.
int TCalculoCusto::IncluirTodos(const QString& condicao, const QVariantList& valores, bool livre)
{
    TraceScope t("[TfmProdutoAquisicao.IncluirTodos]");
    // a condition the user typed runs only inside this select, on a transaction that cannot write
    db::Transaction leitura(&dmGlobal->Database1);
    leitura.Params = QStringList{"read", "read_committed", "rec_version", "nowait"};
    auto produtos = std::make_unique<db::Query>(&dmGlobal->Database1,
                                                livre ? &leitura : &dmGlobal->IBTransaction1, "quLacoProdutos");
    // The line breaks around the condition keep one that ends in a "--" remark from swallowing the
    // order by.
    produtos->SetSQLText("Select * from acec1101 where 1=1 \n" + condicao + "\norder by CODIGO");
    // Declared after the transaction and the query, so the rollback happens while both still
    // exist. Without livre the transaction was never started and there is nothing to roll back.
    struct Encerra {
        db::Transaction& tr;
        ~Encerra()
        {
            if (tr.InTransaction())
                tr.Rollback();
        }
    } encerra{leitura};
    if (livre)
        t("Filtro SQL: " + produtos->SQLText());
    // Stops at the shorter of the two lists, so surplus values are ignored.
    for (int i = 0; i < valores.size() && i < produtos->ParamCount(); ++i)
        produtos->GetParams()[i].SetValue(valores[i]);
    // Opened before the delete below: a condition the database refuses throws here, while the
    // user's present rows are still in place.
    produtos->Open();
    // Brings in all rows first, since the progress window needs the full count before the loop
    // starts.
    produtos->FetchAll();
    const int total = produtos->RecordCount();
    // the module's progress window; its stop keeps the products inserted, as a failure does, and adds no more
    std::optional<FaseProgresso> fase(std::in_place, total, "Aguarde. Inserindo Produtos... ");
    calculo::Executa("delete from ACEM14MC where mcUsuario = :USUARIO", {{"USUARIO", Usuario()}});
    int posicao = 0, lote = 0;
    try {
        for (; !produtos->Eof(); produtos->Next()) {
            // Tested between products, so a stop never cuts one in half.
            if (fase->Interrompida())
                break;
            InsereProdutoCadastro(*produtos);
            ++posicao;
            fase->Passo("Aguarde. Inserindo " + QString::number(posicao) + "º Produto... ");
            // Confirms in batches of 70: with 150 products, after the 70th and the 140th, and the
            // call after the loop takes the last 10.
            if (++lote == 70) {
                dmGlobal->ConfirmaRetendo();
                lote = 0;
            }
        }
    } catch (const db::EAbort&) {
        // An abort keeps what was inserted and travels on to the caller without a message here.
        dmGlobal->ConfirmaRetendo();
        throw;
    } catch (const std::exception& e) {
        dmGlobal->ConfirmaRetendo();   // the products inserted before it stay
        fase.reset();
        MostraErro("Erro ao incluir produto no cálculo de custo.\n" + QString::fromUtf8(e.what()));
    }
    dmGlobal->ConfirmaRetendo();
    if (posicao < total && fase->Interrompida()) {
        fase.reset();
        t("Inclusão interrompida pelo usuário: " + QString::number(posicao) + " de " + QString::number(total));
        MostraAviso("Inclusão interrompida pelo usuário: " + QString::number(posicao) + " de " + QString::number(total) +
                    " produtos incluídos no cálculo.");
    }
    return posicao;
}
