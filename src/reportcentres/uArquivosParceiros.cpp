/*
 * Builds fixed-width text files for trading partners: one of stock levels, the others of invoices
 * with their items and, in two of them, instalments. Each generator reads its rows, asks the user
 * for what the database lacks, turns values into records through MontaRegistro and writes the
 * collected lines at the end, so an abandoned prompt loop leaves no half-built file. The invoice
 * generators walk the caller's dataset several times and detect a new document by comparing
 * neighbouring rows, so rows of one document must be adjacent. Lookups share dmGlobal->quAux, and
 * the stock list uses dmGlobal->quTmp.
 */
#include "reportcentres/uArquivosParceiros.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Query.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Interaction.h"
#include "prompts/uAutorizacao.h"
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QDate>
#include <QFile>
#include <QStringList>
#include <cmath>
#include <exception>
#include <QDir>

namespace {

// Strips punctuation from tax numbers and codes: "5.102" becomes "5102". Text without digits gives
// an empty string, so callers that need a fixed length must pad or replace the result.
QString apDigitos(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// The sign is dropped and the rightmost digits are kept, so the result is exactly largura
// characters: -7 in width 3 gives "007", and 12345 in width 3 gives "345".
QString apNumero(qint64 n, int largura)
{
    return QString::number(n < 0 ? -n : n).rightJustified(largura, '0').right(largura);
}

// Lines joined with CR LF, written whole or not at all.
void apGrava(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    // Latin-1 takes one byte per character, so widths that MontaRegistro counts in characters are
    // also the byte positions in the file. A multi-byte encoding would shift the fields after an
    // accented letter.
    QByteArray bytes;
    for (const QString& l : linhas)
        bytes += l.toLatin1() + "\r\n";
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw db::EDatabaseError("Não foi possível gravar o arquivo " + arquivo + ": " + f.errorString());
}

// One value of a row of another table, by bound keys.
QString apLe(const QString& sql, const QVariantList& valores)
{
    // The query is shared, so it is closed before its SQL changes, and a call that failed halfway
    // cannot block the next. Callers must not keep a result of their own open in quAux across this
    // call.
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText(sql);
    // Values bind by position: the first in the list goes to :P0, the second to :P1, so the list
    // must follow the numbering in the SQL.
    for (int i = 0; i < valores.size(); ++i)
        q.ParamByName(QString("P%1").arg(i)).SetValue(valores[i]);
    q.Open();
    // The value is copied out before the query closes. A missing row gives an empty string, which
    // callers test with isEmpty or convert to zero.
    const QString r = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return r;
}

// One receivable instalment of an invoice. The number stays as the finance table holds it; its
// digits are extracted only when the record is written.
struct apParcela {
    QString serie;
    QString numero;
    QDate vencimento;
    double valor;
};

// Loads the instalments through the finance module's quReceber, replacing whatever that query
// held, and closes it afterwards. The series is the caller's, not one read from the row.
QList<apParcela> apParcelas(const QString& cliente, const QString& documento, const QString& serie)
{
    QList<apParcela> lista;
    // Without a finance module the list stays empty, and the invoice is then written with an
    // instalment count of zero.
    if (TdmFinanceiro* f = dmFinanceiro()) {
        // The document number is padded to six digits for the search, so "123" is looked up as
        // "000123"; longer numbers pass unchanged.
        f->CarregaParcelasReceber(cliente, documento.rightJustified(6, '0'), {});
        for (f->quReceber.First(); !f->quReceber.Eof(); f->quReceber.Next())
            lista << apParcela{serie, f->quReceber.FieldByName("NUMERO_DOCUMENTO").AsString(),
                               f->quReceber.FieldByName("DATA_VENCIMENTO").AsDateTime().date(),
                               f->quReceber.FieldByName("VALOR_DOCUMENTO").AsFloat()};
        f->quReceber.Close();
    }
    return lista;
}

// The document's items whose product remark is not "COLECAO FECHADA".
qint64 apItensDocumento(db::DataSet& s)
{
    // The key comes from the row s is on, so the caller must be positioned on the document wanted.
    // The coalesce in the SQL keeps items with a null remark in the count, since comparing null
    // with <> would drop them.
    const auto T = [&](const char* c) { return s.FieldByName(c).AsString(); };
    return apLe("select count(*) from ACEM14IT where DOCUMENTO = :P0 and SERIE = :P1 and COD_CLI = :P2 and "
                "COD_OP = :P3 and MELOCAL = :P4 and coalesce(OBSERVACAO_PRODUTO, '') <> 'COLECAO FECHADA'",
                {T("DOCUMENTO").toLongLong(), T("SERIE_DOC"), T("COD_CLI"), T("OPERACAO_DOC").toLongLong(),
                 T("LOCAL_DOC")})
        .toLongLong();
}

} // namespace

// Joins the fields with no separator, so position alone identifies them. 'n' is a zero-padded
// whole number; 'v' is a value with two implied decimals, so 12.5 in width 6 gives "001250"; 'f'
// goes in as it is; any other type is text cut or space-padded to the width.
QString MontaRegistro(const std::vector<CampoRegistro>& campos)
{
    QString linha;
    for (const CampoRegistro& c : campos) {
        switch (c.tipo) {
        case 'n': linha += apNumero(c.conteudo.toLongLong(), c.largura); break;
        case 'v': linha += apNumero(std::llround(c.conteudo.toDouble() * 100.0), c.largura); break;
        // The width is not applied here: the caller must pass text that already has its final
        // length, or the fields after it move.
        case 'f': linha += c.conteudo.toString(); break;
        default: linha += c.conteudo.toString().left(c.largura).leftJustified(c.largura, ' '); break;
        }
    }
    return linha;
}

// Meant for a single name, not a path, because separators are replaced too: "A/B" becomes "A_B".
// Control characters and those Windows forbids in file names get the same treatment.
QString NomeArquivoSeguro(const QString& nome)
{
    QString r = nome;
    for (QChar& c : r)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32)
            c = '_';
    return r;
}

// Returns a prefix to which callers append the file name directly. A blank folder falls back to
// sCaminhoSistema, which is used unchanged and so has to end with its own separator.
QString PastaSaida(const QString& pasta)
{
    const QString p = pasta.trimmed();
    if (p.isEmpty())
        return sCaminhoSistema;
    // The typed folder may or may not end with a separator: both name the same folder.
    return QDir::cleanPath(p) + '/';
}

// Writes a header and one line per product with stock above zero. condicaoGrupo is pasted into the
// where clause as SQL text, so it must be empty or a complete continuation such as one starting
// with "and".
QString GerarArquivoNiveisEstoque(const QString& condicaoGrupo)
{
    TraceScope t("[GerarArquivoNiveisEstoque]");
    TdmGlobal& g = *dmGlobal;
    db::Query& q = g.quTmp;
    QString arquivo;
    try {
        q.Close();
        q.SetSQLText("select Prod.Codigo, Prod.Descricao, Prod.Unidade_medida, Prod.ESTOQUE, Prod.Grupo from ACEC1101 "
                     "Prod where not(Prod.Codigo is null) and Prod.ESTOQUE > 0 " + condicaoGrupo + " Order by Prod.Codigo ");
        q.Open();
        // The header precedes the products and carries their number, so the result is walked once
        // to count and again to write.
        int quantidade = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++quantidade;
        // Declining the date prompt does not stop the export: eight zeros stand in for the date,
        // both in the header and in the file name.
        QDate data = QDate::currentDate();
        const QString textoData = SelecionaData("Última Atualização", "Informe a Data da última atualização", data)
                                      ? data.toString("ddMMyyyy")
                                      : QStringLiteral("00000000");
        // Only the first three characters of the parameter count. "7" becomes "007", and text that
        // is not a number becomes "000".
        const QString parametro = g.ParamEmpresa("UGCODIGOFORNECEDOR").left(3).trimmed();
        const QString fornecedor = apNumero(parametro.toLongLong(), 3);
        QStringList linhas{MontaRegistro({{"0", 1, 'f'}, {textoData, 8, 'f'}, {fornecedor, 3, 'f'},
                                          {quantidade, 5, 'n'}, {"C", 1, 'f'}})};
        for (q.First(); !q.Eof(); q.Next()) {
            // The ninth character of the code is skipped and the tenth kept, which fits a
            // ten-character code into nine: "12345678-9" becomes "123456789".
            const QString codigo = q.FieldByName("CODIGO").AsString();
            linhas << MontaRegistro({{"1", 1, 'f'},
                                     {codigo.left(8) + codigo.mid(9, 1), 9, 't'},
                                     {q.FieldByName("DESCRICAO").AsString(), 40, 't'},
                                     {q.FieldByName("UNIDADE_MEDIDA").AsString(), 2, 't'},
                                     {q.FieldByName("ESTOQUE").AsFloat(), 10, 'v'},
                                     {"0000000000", 10, 'f'},
                                     {QString(15, ' '), 15, 'f'},
                                     {"00", 2, 'f'}});
        }
        q.Close();
        // The name joins supplier and date, as in "00705032024.txt", so a second export with the
        // same date replaces the first.
        arquivo = sCaminhoSistema + fornecedor + textoData + ".txt";
        apGrava(arquivo, linhas);
    } catch (const db::EAbort&) {
        // This handler stands before the general one so that an abort passes to the caller without
        // being traced or reported as a write error; the shared query is still closed.
        q.Close();
        throw;
    } catch (const std::exception& e) {
        q.Close();
        TratarExcecaoBanco("GerarArquivoNiveisEstoque", e);
        MostraAviso("Erro na gravação do arquivo de Níveis de Estoque", true);
    }
    MostraAviso("Operação efetuada com sucesso! Arquivo gerado " + arquivo);
    return arquivo;
}

// Writes the "C" records of the documents first and then a "D" record for each row, asking for the
// customer's product code at each. The file is named after the company and the date of the last
// row.
QString GerarArquivoClienteBussCar(db::DataSet& s, const QString& pasta)
{
    TraceScope t("[GerarArquivoClienteBussCar]");
    TdmGlobal& g = *dmGlobal;
    const auto T = [&](const char* c) { return s.FieldByName(c).AsString(); };
    const auto N = [&](const char* c) { return s.FieldByName(c).AsFloat(); };
    QString arquivo;
    // The walks below move the caller's cursor, so bound controls are detached meanwhile. Each way
    // out of the function has to call EnableControls.
    s.DisableControls();
    try {
        QStringList linhas;
        QString anterior;
        QDate ultima;
        for (s.First(); !s.Eof(); s.Next()) {
            // Set before the skips below, so after the loop it holds the date of the last row even
            // when that row added no record.
            ultima = s.FieldByName("DATA").AsDateTime().date();
            const QString documento = T("DOCUMENTO");
            if (documento == anterior)
                continue;
            // Remembered before the remark test, so the remaining rows of a skipped document are
            // passed over as well. The test drops only the "C" record; the item loop further down
            // does not apply it.
            anterior = documento;
            if (T("OBSERVACAO_NF") == "COLECAO FECHADA")
                continue;
            // The field goes in as type 'f', which is not padded, so anything other than 14 digits
            // is replaced by 14 zeros to keep the record length.
            const QString cnpj = apDigitos(g.ParamEmpresa("CICCGC"));
            // Amounts carry two implied decimals: a TOTAL_DOC of 1234.5 in width 12 is written
            // "000000123450".
            linhas << MontaRegistro({{"C", 1, 'f'}, {documento.toLongLong(), 8, 'n'}, {T("SERIE_DOC"), 3, 't'},
                                     {ultima.toString("ddMMyyyy"), 8, 'f'}, {apDigitos(T("COD_NATUREZA")), 4, 't'},
                                     {N("TOTAL_DOC"), 12, 'v'}, {N("RBCIIPI"), 12, 'v'}, {N("BCI"), 12, 'v'},
                                     {N("TOTAL_IPI"), 12, 'v'}, {N("TOTAL_ICMS"), 12, 'v'},
                                     {cnpj.size() == 14 ? cnpj : QString(14, '0'), 14, 'f'},
                                     {N("VALOR_SEGURO"), 14, 'v'}, {N("DESPESAS"), 14, 'v'},
                                     {QString(96, '0'), 96, 'f'}, {"2", 1, 'f'}, {N("SUBST_TRIB"), 12, 'v'},
                                     {N("ICMS_SUBST"), 12, 'v'}, {N("FRETE"), 12, 'v'},
                                     {N("DESCONTO_GERAL"), 16, 'v'}, {N("PESO_BRUTO"), 14, 'v'}, {"X", 1, 'f'}});
        }
        // Declared outside the loop so that the previous answer is offered as the default for the
        // next product. A cancelled prompt clears it, and the code is then written as blanks.
        QString codigoCliente;
        // Units outside this list are written as "PC".
        static const QStringList unidades{"PC", "UN", "KG", "CJ", "M2"};
        for (s.First(); !s.Eof(); s.Next()) {
            const auto resposta = ui::interaction().PromptText(
                "Código do Produto", "Informe o Código no Cliente do Produto \r\"" + T("CODIGOPRODUTO") + "\" - \"" +
                                         T("DESCRICAO") + "\": ",
                codigoCliente);
            codigoCliente = resposta.value_or(QString());
            const QString unidade = unidades.contains(T("UNIDADE_MEDIDA")) ? T("UNIDADE_MEDIDA") : QStringLiteral("PC");
            // The product's AUX2 (the selection's AUX2 is the document item's).
            bool inteiro = false;
            // AUX2 is free text: when it is empty or not a whole number, inteiro stays false and
            // the record gets "000"; "12" gives "012".
            const qint64 aux2 = apLe("select AUX2 from ACEC1101 where CODIGO = :P0", {T("CODIGOPRODUTO")})
                                    .trimmed().toLongLong(&inteiro);
            linhas << MontaRegistro({{"D", 1, 'f'}, {codigoCliente, 16, 't'}, {unidade, 4, 't'},
                                     {N("QUNATIDADEPRODUTO"), 11, 'v'}, {N("VALOR_UNITARIOPRODUTO"), 12, 'v'},
                                     {N("VALOR_TOTAL_UNIT"), 12, 'v'}, {N("IPI_ITEM"), 4, 'v'},
                                     {N("ICMS_ITEM"), 4, 'v'}, {N("TOTAL_IPI_ITEM"), 12, 'v'},
                                     {T("COD_PEDIDO1"), 12, 't'}, {T("DESCRICAO"), 40, 't'},
                                     {inteiro ? aux2 : 0, 3, 'n'}});
        }
        QString empresa = g.ParamEmpresa("NOME");
        // The search starts at the second character, so a leading space does not end the name. The
        // space found is kept: "Empresa Modelo" gives "Empresa ", and the date follows it in the
        // file name. A name without spaces is cut at 60 characters.
        const int branco = empresa.indexOf(' ', 1);
        empresa = branco > 0 ? empresa.left(branco + 1) : empresa.left(60);
        arquivo = PastaSaida(pasta) + NomeArquivoSeguro(empresa) +
                  ultima.toString("ddMMyyyy") + ".txt";
        apGrava(arquivo, linhas);
    } catch (const db::EAbort&) {
        s.EnableControls();
        throw;
    } catch (const std::exception& e) {
        s.EnableControls();
        TratarExcecaoBanco("GerarArquivoClienteBussCar", e);
        MostraAviso("Erro na gravação das configurações do arquivo", true);
    }
    s.EnableControls();
    MostraAviso("Operação efetuada com sucesso! Arquivo gerado " + arquivo);
    return arquivo;
}

// Writes a "000" header, a "001" record per document, a "002" per item, a "003" per instalment and
// a "999" trailer. leiaute changes only a few fields: the product total, the price basis and the
// item total.
QString GerarArquivoNotaFiscalParceiro(db::DataSet& s, LeiauteNotaParceiro leiaute, const QString& codigoFornecedor,
                                       const QString& pasta)
{
    TraceScope t("[GerarArquivoNotaFiscalSAP]");
    TdmGlobal& g = *dmGlobal;
    const auto T = [&](const char* c) { return s.FieldByName(c).AsString(); };
    const auto N = [&](const char* c) { return s.FieldByName(c).AsFloat(); };
    QString arquivo;
    s.DisableControls();
    try {
        // Only the previous entry is compared, which is enough while rows of a document are
        // adjacent. The list gives the header its document count, including documents that later
        // get no "001" record.
        QStringList documentos;
        for (s.First(); !s.Eof(); s.Next())
            if (documentos.isEmpty() || documentos.last() != T("DOCUMENTO"))
                documentos << T("DOCUMENTO");
        if (codigoFornecedor.trimmed().isEmpty())
            MostraErro("Código Fornecedor inválido (aba \"Opções de Arquivo\")!");
        const QDateTime agora = QDateTime::currentDateTime();
        // The supplier code and the company's tax number go in without padding, so the length of
        // this line depends on them.
        QStringList linhas{"000" + codigoFornecedor + apDigitos(g.ParamEmpresa("CICCGC")) +
                           agora.toString("ddMMyyyyhhmmss") + apNumero(documentos.size(), 4)};
        // The instalments of each document: its "001" counts them and its "003" records list them.
        QList<QPair<QString, QList<apParcela>>> parcelas;
        QString anterior;
        for (s.First(); !s.Eof(); s.Next()) {
            const QString documento = T("DOCUMENTO");
            if (documento == anterior)
                continue;
            anterior = documento;
            const QList<apParcela> lista = apParcelas(T("COD_CLI"), documento, T("SERIE_DOC"));
            // Stored before the remark test, so a document that gets no "001" record still has its
            // instalments listed in the "003" records.
            parcelas << qMakePair(documento, lista);
            if (T("OBSERVACAO_NF") == "COLECAO FECHADA")
                continue;
            const QString centro = apLe("select CLARQCENTRO from AUGC0301 where CODIGO_CLIENTE = :P0", {T("COD_CLI")});
            if (centro.trimmed().isEmpty())
                MostraErro("Campo \"Centro\" não encontrado. Ver cadastro do cliente.");
            const QString condicao = apLe("select TVARQCONDICAO from AFVT0101 where CODIGO = :P0", {T("TAB_VENC")});
            if (condicao.trimmed().isEmpty())
                MostraErro("Campo \"Condição de pagamento\" não encontrado. Ver cadastro do tabela de vencimento.");
            const qint64 itens = apItensDocumento(s);
            const QString cnpj = apDigitos(T("CGC_CNPJ"));
            // The centre decides the four-letter code before it: "CF10" gives "BRCF", any other
            // gives "BRMP". Only one layout fills the product total; the others write zeros there.
            linhas << MontaRegistro(
                {{"001", 3, 'f'}, {cnpj.size() == 14 ? cnpj : QString(14, '0'), 14, 'f'},
                 {centro == "CF10" ? "BRCF" : "BRMP", 4, 'f'}, {centro, 4, 't'}, {documento.toLongLong(), 10, 'n'},
                 {"NFF", 3, 'f'}, {T("SERIE_DOC"), 1, 't'}, {s.FieldByName("DATA").AsDateTime().toString("ddMMyyyy"), 8, 'f'},
                 {apDigitos(T("COD_NATUREZA")), 4, 't'}, {condicao, 4, 't'},
                 {leiaute == LeiauteNotaParceiro::Comil ? N("TOTAL_PRODUTOS") : 0.0, 13, 'v'}, {N("RBCIIPI"), 11, 'v'},
                 {N("TOTAL_IPI"), 11, 'v'}, {N("BCI"), 11, 'v'}, {N("TOTAL_ICMS"), 11, 'v'}, {N("FRETE"), 11, 'v'},
                 {N("TOTAL_DOC"), 13, 'v'}, {QString(36, ' '), 36, 'f'}, {itens, 4, 'n'},
                 {lista.size(), 4, 'n'}});
        }
        // Keeps the last order item number given. If the user answers 10 for one product and
        // cancels at the next, the second record also carries "00010".
        double itemPedido = 0;
        QString codigoCliente;
        for (s.First(); !s.Eof(); s.Next()) {
            const QString produto = T("CODIGOPRODUTO"), descricao = T("DESCRICAO");
            const int pedido = int(itemPedido);
            int resposta = pedido;
            if (SelecionaValorInteiro("Item Pedido Compra",
                                      "Informe o campo Item Pedido Compra do Produto " + produto + " - " + descricao + " : ",
                                      resposta))
                itemPedido = resposta;
            const auto codigo = ui::interaction().PromptText(
                "Código do Produto", "Informe o Código no Cliente do Produto \r" + produto + " - " + descricao + ": ",
                codigoCliente);
            codigoCliente = codigo.value_or(QString());
            const QString unidade = apLe("select PRARQUNIDADE from ACEC1101 where CODIGO = :P0", {produto});
            const QString imposto = apLe("select PRARQIMPOSTO from ACEC1101 where CODIGO = :P0", {produto});
            const QString grupo = apLe("select PRARQGRUPO from ACEC1101 where CODIGO = :P0", {produto});
            if (unidade.trimmed().isEmpty())
                MostraErro("Campo \"Unidade Medida\" não encontrado. Ver cadastro do produto.");
            if (imposto.trimmed().isEmpty())
                MostraErro("Campo \"Imposto\" não encontrado. Ver cadastro do produto.");
            if (grupo.trimmed().isEmpty())
                MostraErro("Campo \"Grupo\" não encontrado. Ver cadastro do produto.");
            const QString serie = apLe("select MEITNUMEROSERIE from ACEM14IT where DOCUMENTO = :P0 and SEQUENCIA = :P1 "
                                       "and COD_OP = :P2 and MELOCAL = :P3 and SERIE = :P4 and COD_CLI = :P5",
                                       {T("DOCUMENTO").toLongLong(), T("SEQUENCIA").toLongLong(),
                                        T("OPERACAO_DOC").toLongLong(), T("LOCAL_DOC"), T("SERIE"), T("COD_CLI")});
            const double quantidade = N("QUNATIDADEPRODUTO"), preco = N("VALOR_UNITARIOPRODUTO");
            // Decides whether the price is stated per hundred units: in one layout for all items,
            // in another only below 1. A price of 0.125 then goes out as 12.50 with basis "100";
            // per unit, two decimals would round it to 0.13.
            const bool cem = leiaute == LeiauteNotaParceiro::Marcopolo23 ||
                             (leiaute == LeiauteNotaParceiro::Comil && preco < 1);
            // The conversion accepts only a plain whole number. A classification written with dots
            // fails it, and the field is filled with zeros.
            bool cfInteiro = false;
            const qint64 cf = T("NUMERO_CF").trimmed().toLongLong(&cfInteiro);
            // Quantities are multiplied by 10 before the 'v' format multiplies by 100, which
            // yields three implied decimals: 2.5 is written "00000002500". The two percentages are
            // rounded to whole numbers, so 17.5 becomes "18". A blank customer code is replaced by
            // the product's own.
            linhas << MontaRegistro(
                {{"002", 3, 'f'}, {T("DOCUMENTO").toLongLong(), 10, 'n'}, {"NFF", 3, 'f'}, {T("SERIE_DOC"), 1, 't'},
                 {serie, 10, 't'}, {int(itemPedido), 5, 'n'},
                 {codigoCliente.trimmed().isEmpty() ? produto : codigoCliente.left(18), 18, 't'}, {descricao, 40, 't'},
                 {unidade, 3, 't'}, {cfInteiro ? cf : 0, 8, 'n'}, {imposto, 2, 't'}, {quantidade * 10, 11, 'v'},
                 {quantidade * 10, 11, 'v'}, {unidade, 3, 't'}, {cem ? "100" : "001", 3, 'f'},
                 {cem ? preco * 100 : preco, 11, 'v'},
                 {leiaute == LeiauteNotaParceiro::Comil ? quantidade * preco : N("VALOR_TOTAL_UNIT"), 11, 'v'},
                 {std::llround(N("IPI_ITEM")), 2, 'n'}, {N("TOTAL_IPI_ITEM"), 11, 'v'}, {N("MEITBASEIPI"), 11, 'v'},
                 {std::llround(N("PERCENTUAL_ICMS")), 2, 'n'}, {N("MEITVALORICMS"), 11, 'v'},
                 {N("MEITBASEICMS"), 11, 'v'}, {grupo, 4, 't'}, {"0", 1, 'f'}, {"0", 1, 'f'}});
        }
        // The last row's document number names the file, so it is read here rather than taken from
        // wherever the item loop left the cursor.
        s.Last();
        const QString ultimo = T("DOCUMENTO");
        for (const auto& [documento, lista] : parcelas)
            for (const apParcela& p : lista)
                linhas << MontaRegistro({{"003", 3, 'f'}, {apDigitos(p.numero).toLongLong(), 10, 'n'}, {"NFF", 3, 'f'},
                                         {p.serie, 1, 't'}, {p.vencimento.toString("ddMMyyyy"), 8, 'f'},
                                         {p.valor, 11, 'v'}});
        // The trailer counts itself: after seven lines it is written as "999" followed by
        // "0000000008". Any new record type must be added before this line.
        linhas << "999" + apNumero(linhas.size() + 1, 10);
        arquivo = PastaSaida(pasta) + "MP" +
                  NomeArquivoSeguro(g.ParamEmpresa("UGCODIGOFORNECEDOR")) + apNumero(ultimo.toLongLong(), 7) + ".txt";
        apGrava(arquivo, linhas);
    } catch (const std::exception& e) {
        s.EnableControls();
        // An abort is not traced as a database error, but unlike in the two exports above it still
        // reaches the notice below.
        if (!dynamic_cast<const db::EAbort*>(&e))
            TratarExcecaoBanco("GerarArquivoNotaFiscalSAP", e);
        MostraAviso("Erro na gravação das configurações do arquivo", true);
    }
    s.EnableControls();
    MostraAviso("Operação efetuada com sucesso! Arquivo gerado " + arquivo);
    return arquivo;
}

// Writes a "00" header, a "010" record per document, a "02" per item, a "03" per instalment and a
// "04" trailer. umaEtiqueta limits the label prompts to one per item instead of ten.
QString GerarArquivoCliente(db::DataSet& s, bool umaEtiqueta, const QString& pasta)
{
    TraceScope t("[GerarArquivoCliente]");
    TdmGlobal& g = *dmGlobal;
    const auto T = [&](const char* c) { return s.FieldByName(c).AsString(); };
    const auto N = [&](const char* c) { return s.FieldByName(c).AsFloat(); };
    QString arquivo;
    s.DisableControls();
    try {
        int documentos = 0;
        QString anterior;
        for (s.First(); !s.Eof(); s.Next())
            if (T("DOCUMENTO") != anterior) {
                anterior = T("DOCUMENTO");
                ++documentos;
            }
        const bool kanban = MostraPergunta("O documento enviado refere-se à um Kanban ou Ordem de Compra?",
                                           {"Kanban", "O.C."}) == "Kanban";
        // Both prefixes are two characters long, so a label keeps its 11 characters whichever
        // document type was chosen.
        const QString prefixo = kanban ? QStringLiteral("29") : QStringLiteral("  ");
        QStringList linhas{"00" + QDateTime::currentDateTime().toString("ddMMyyyyhhmmss") + "0" +
                           apDigitos(g.ParamEmpresa("CICCGC")) + apNumero(documentos, 4)};
        // Runs parallel to docs: entry i of one belongs to entry i of the other, so both must be
        // appended together. The "03" records rely on this to name their document.
        QList<apParcela> parcelas;
        QStringList docs;
        // The counting pass left the last document number here. Without the reset, a selection
        // holding a single document would match on its first row and get no "010" record.
        anterior.clear();
        for (s.First(); !s.Eof(); s.Next()) {
            const QString documento = T("DOCUMENTO");
            if (documento == anterior)
                continue;
            anterior = documento;
            const QList<apParcela> lista = apParcelas(T("COD_CLI"), documento, T("SERIE_DOC"));
            for (const apParcela& p : lista) {
                parcelas << p;
                docs << documento;
            }
            if (T("OBSERVACAO_NF") == "COLECAO FECHADA")
                continue;
            // Documents without IPI get "3" instead of "1" in the tax code field, and only they
            // repeat the document total in the 13-digit field further on.
            const bool semIpi = !(N("TOTAL_IPI") > 0);
            // Has to fill 15 positions: a 14-digit number gets one leading zero, and a missing
            // carrier is written as 15 zeros.
            const QString transp = apDigitos(T("FCNPJ_CIC1"));
            // The customer's tax number is type 'f' with width 0, so its digits go in at their own
            // length. The ICMS rate is scaled by 10 to keep one decimal: 17.5 is written "175".
            linhas << MontaRegistro(
                {{"010", 3, 'f'}, {apDigitos(T("CGC_CNPJ")), 0, 'f'}, {documento.toLongLong(), 7, 'n'},
                 {T("SERIE_DOC"), 2, 't'}, {s.FieldByName("DATA").AsDateTime().toString("ddMMyyyy"), 8, 'f'},
                 {std::llround(N("QTDE_VOLUMES")), 5, 'n'}, {T("ESPECIE"), 10, 't'},
                 {transp.isEmpty() ? QString(15, '0') : transp.rightJustified(15, '0').right(15), 15, 'f'},
                 {0, 7, 'n'}, {apDigitos(T("COD_NATUREZA")), 4, 't'}, {semIpi ? "3" : "1", 1, 'f'},
                 {N("TOTAL_ICMS") > 0 ? "1" : "2", 1, 'f'}, {N("MEVALOREMBALAGEM"), 11, 'v'}, {N("FRETE"), 11, 'v'},
                 {N("VALOR_SEGURO"), 11, 'v'}, {0, 11, 'n'}, {N("DESCONTO_GERAL"), 11, 'v'},
                 {N("PESO_BRUTO"), 9, 'v'}, {N("PESO_LIQ"), 9, 'v'}, {N("BCI"), 13, 'v'}, {0, 13, 'n'},
                 {0, 13, 'n'}, {N("RBCIIPI"), 13, 'v'}, {0, 13, 'n'}, {semIpi ? N("TOTAL_DOC") : 0.0, 13, 'v'},
                 {std::llround(N("PERCENTUAL_ICMS") * 10), 3, 'n'}, {"10000", 5, 'f'}, {"10000", 5, 'f'},
                 {N("TOTAL_ICMS"), 11, 'v'}, {N("TOTAL_IPI"), 11, 'v'}, {N("TOTAL_DOC"), 15, 'v'},
                 {0, 18, 'n'}, {0, 7, 'n'}, {0, 15, 'n'}, {apItensDocumento(s), 4, 'n'}, {lista.size(), 4, 'n'}});
        }
        QString codigoCliente;
        // Numbers the items through the whole file; it does not restart at a new document.
        int posicao = 0;
        for (s.First(); !s.Eof(); s.Next()) {
            ++posicao;
            const QString produto = T("CODIGOPRODUTO"), descricao = T("DESCRICAO");
            const QString item = "\"" + produto + "\" - \"" + descricao + "\"";
            const auto resposta = ui::interaction().PromptText(
                "Código do Produto", "Informe o Código no Cliente do Produto \r" + item + ": ", codigoCliente);
            codigoCliente = resposta.value_or(QString());
            // The record has ten label positions, so they start filled with zeros; those the user
            // does not reach keep the item line at its fixed length.
            QStringList etiquetas(10, QStringLiteral("00000000000"));
            qint64 quantidadeOC = 0;
            // Cancelling a prompt ends the labels of this item only; the ones already given are
            // kept and the export goes on.
            for (int n = 1; n <= (umaEtiqueta ? 1 : 10); ++n) {
                double numero = 0;
                if (!SelecionaValorNumerico("Kanban/Remessa " + QString::number(n),
                                            "Informe a etiqueta Kanban/Remessa " + QString::number(n) +
                                                "  do Produto \r" + item + ":",
                                            numero))
                    break;
                // With a single label and a purchase order, the number typed is a quantity: it
                // goes to quantidadeOC and the label gets only its blank prefix and nine zeros.
                if (umaEtiqueta && !kanban) {
                    etiquetas[0] = prefixo + "000000000";
                    quantidadeOC = std::llround(numero);
                } else if (!umaEtiqueta || numero > 0) {
                    // Two prefix characters, seven digits and "00" make the 11 positions: 123 on a
                    // Kanban gives "29000012300". A zero is written this way only when ten labels
                    // are asked for; with one it leaves the slot untouched.
                    etiquetas[n - 1] = prefixo + apNumero(std::llround(numero), 7) + "00";
                }
            }
            const QString unidade = T("UNIDADE_MEDIDA");
            bool cfInteiro = false;
            const qint64 cf = T("NUMERO_CF").trimmed().toLongLong(&cfInteiro);
            // The record is assembled in three steps, in file order: the item's identification,
            // the ten labels, then quantities and values. Moving a push_back moves the field in
            // the file.
            std::vector<CampoRegistro> r{{"02", 2, 'f'}, {T("DOCUMENTO").toLongLong(), 7, 'n'}, {T("SERIE_DOC"), 2, 't'},
                                         {posicao, 3, 'n'},
                                         {codigoCliente.trimmed().isEmpty() ? produto : codigoCliente.left(9), 9, 't'},
                                         {QString(15, ' '), 15, 'f'}, {descricao, 80, 't'}};
            for (const QString& e : etiquetas)
                r.push_back({e, 11, 'f'});
            // Values multiplied by 10 before the 'v' format have three implied decimals, so a
            // quantity of 2.5 is written "000002500". Units other than "UN" and "MT" are written
            // as "PECA".
            for (const CampoRegistro& c : std::vector<CampoRegistro>{
                     {quantidadeOC, 7, 'n'}, {0, 7, 'n'}, {0, 7, 'n'}, {0, 7, 'n'}, {0, 7, 'n'},
                     {unidade == "UN" ? "UNIDADE" : unidade == "MT" ? "METRO" : "PECA", 10, 't'},
                     {N("QUNATIDADEPRODUTO") * 10, 9, 'v'}, {N("VALOR_UNITARIOPRODUTO") * 10, 15, 'v'},
                     {cfInteiro ? cf : 0, 8, 'n'}, {N("VALOR_TOTAL_UNIT"), 15, 'v'}, {N("TOTAL_IPI_ITEM") * 10, 15, 'v'},
                     {std::llround(N("IPI_ITEM") * 10), 3, 'n'}, {N("DESCONTOPRODUTO"), 4, 'v'}, {"0000", 4, 'f'}})
                r.push_back(c);
            linhas << MontaRegistro(r);
        }
        // Instalments were gathered during the document pass but are written here because their
        // records follow the items.
        for (int i = 0; i < parcelas.size(); ++i)
            linhas << MontaRegistro({{"03", 2, 'f'}, {docs[i].toLongLong(), 7, 'n'}, {parcelas[i].serie, 2, 't'},
                                     {apDigitos(parcelas[i].numero).toLongLong(), 6, 'n'},
                                     {parcelas[i].vencimento.toString("ddMMyyyy"), 8, 'f'},
                                     {parcelas[i].valor, 15, 'v'}});
        // The count includes this trailer: with nine lines before it, the line is "040010".
        linhas << "04" + apNumero(linhas.size() + 1, 4);
        // T reads the current row, so the cursor must be on the last one for its document number
        // to name the file.
        s.Last();
        arquivo = PastaSaida(pasta) + "MP" +
                  NomeArquivoSeguro(g.ParamEmpresa("UGCODIGOFORNECEDOR")) + apNumero(T("DOCUMENTO").toLongLong(), 7) +
                  ".txt";
        apGrava(arquivo, linhas);
    } catch (const std::exception& e) {
        s.EnableControls();
        if (!dynamic_cast<const db::EAbort*>(&e))
            TratarExcecaoBanco("GerarArquivoCliente", e);
        MostraAviso("Erro na gravação das configurações do arquivo", true);
    }
    s.EnableControls();
    MostraAviso("Operação efetuada com sucesso! Arquivo gerado " + arquivo);
    return arquivo;
}
