// The quick text print: the receipt in its two forms, the instalments and the delivery note, as lines of 47
// columns written raw to the printers the window names.
#include "sales/UntImpExtrato.h"
#include "sales/dmVendasInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/db.h"
#include "platform/os/Errors.h"
#include "platform/os/RawPrinter.h"
#include "platform/os/Station.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "shared/uGlobal.h"
#include "ui_UntImpExtrato.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTime>
#include <QVariant>
#include <algorithm>
#include <iterator>
#include <vector>

// Builds the receipt and the delivery note of an order as lists of text lines and sends each list
// to a printer as one job. CarregaDadosVendaRapida first gathers the order, customer, company and
// items into one struct, and the two Linhas functions lay that struct out with the small column
// helpers. ImprimeVendaRapida joins these steps from an options struct, which the window fills
// from its boxes when the user confirms. The receipt goes to the printer named in those options,
// the delivery note to the one that Inis reads from config.ini.
TfmVendasImpressaoRapida* fmVendasImpressaoRapida = nullptr;

namespace {

const QString kEscRapida = QString(QChar(27));
// The full line width. The row helpers below add their columns up to the same 47, so a change of
// width has to reach them all.
const QString kTracosRapida(47, '-');

QString EsqRapida(const QString& t, int n) { return RetornaCampoTamanho(t, n); }
QString DirRapida(const QString& t, int n) { return RetornaCampoTamanhoDireita(t, n); }
// Zero or a negative n gives an empty string, so a value wider than its column is printed whole
// and pushes the rest of the line to the right.
QString BrancosRapida(int n) { return n > 0 ? QString(n, ' ') : QString(); }
// The frame takes 9 columns (three asterisks and three blanks before, three asterisks after),
// which with 38 of text makes 47.
QString MolduraRapida(const QString& t) { return "***   " + EsqRapida(t, 38) + "***"; }
QString MoedaRapida(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }
QString ReaisRapida(double v) { return "R$ " + db::FormatFloat("#,##0.00", v); }
// Text that does not parse as a number counts as 0, so an empty discount prints as zero instead of
// stopping the receipt.
double NumeroRapida(const QString& texto) { return TextoParaNumero(texto).value_or(0); }
QString DataRapida(const QDate& d) { return d.toString("dd/MM/yy"); }

// A field as the classic text form gives it: numbers in their shortest form with a decimal comma.
QString TextoCampoRapida(const db::Field& f)
{
    // Null has to be tested before the type, otherwise a null number or date would be formatted as
    // if it held a value.
    if (f.IsNull()) return {};
    switch (f.DataType) {
    case db::FieldType::ftFloat:
    case db::FieldType::ftBCD: return db::FormatFloat("", f.AsFloat());
    case db::FieldType::ftDate:
    // The time of day is dropped; only dd/MM/yy is printed.
    case db::FieldType::ftDateTime: return DataRapida(f.AsDateTime().date());
    default: return f.AsString();
    }
}

// The case-insensitive key of a section of an ini file's lines; -1 when absent. `secaoEm` gets the
// section's line (-1 when the section is missing).
int LinhaChaveIni(const QStringList& linhas, const QString& secao, const QString& chave, int& secaoEm)
{
    // Set before the scan so that the caller can tell a missing section (-1) from a section that
    // merely lacks the key.
    secaoEm = -1;
    bool dentro = false;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString l = linhas[i].trimmed();
        if (l.startsWith('[') && l.endsWith(']')) {
            // Each header line switches the state on or off, so a key of the same name in another
            // section is not matched. Blanks inside the brackets and letter case are ignored: "[
            // impressao ]" matches "Impressao".
            dentro = l.mid(1, l.size() - 2).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
            if (dentro) secaoEm = i;
            continue;
        }
        const int eq = l.indexOf('=');
        // The first "=" ends the key, and eq > 0 rejects a line with nothing before it. The first
        // matching key wins.
        if (dentro && eq > 0 && l.left(eq).trimmed().compare(chave, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// What the print reads of the order, looked up once.
struct DadosVendaRapida {
    QString numero, vendedor, nomeVendedor, cliente, descontoGeral, valorTotal;
    bool orcamento = false;
    QString nome, telefone, endereco, bairro, cidade, estado, cep;
    QString enderecoEntrega, bairroEntrega, cidadeEntrega, estadoEntrega, cepEntrega;
    QString empresaNome, empresaEndereco, empresaCidade, empresaFone;     // as stored
    // One row of the order. The texts are what gets printed; qtde and totalUnit repeat two of them
    // as numbers for the unit price calculation.
    struct Item {
        QString codigo, obs, unidade, descricao, quantidade, desconto, valor, total;
        double qtde = 0, totalUnit = 0;
    };
    std::vector<Item> itens;
};

// Each header value is a separate RetField lookup, so a value whose row is missing arrives as "0"
// and a null one as empty text. The seller and customer lookups need the codes read from the order
// just before them.
DadosVendaRapida CarregaDadosVendaRapida(const QString& n)
{
    DadosVendaRapida d;
    d.numero = n;
    const QString pedido = "numero_pedido = ?";
    const QString aux2 = RetField("aux2", "AVEC8501", pedido, {n});
    // Any value other than "0" marks a quotation, a null (empty text) included. An order that is
    // not found gives "0" and so counts as a sale.
    d.orcamento = aux2 != "0";
    d.vendedor = RetField("codigo_vendedor", "AVEC8501", pedido, {n});
    d.cliente = RetField("codigo_cliente", "AVEC8501", pedido, {n});
    d.descontoGeral = RetField("desconto_geral", "AVEC8501", pedido, {n});
    d.valorTotal = RetField("valor_total", "AVEC8501", pedido, {n});
    d.nomeVendedor = RetField("fnome", "AUGC0501", "fcod = ?", {d.vendedor});
    const QString cli = "codigo_cliente = ?";
    // Paired with colunas by position: destinos[i] receives colunas[i]. A new column must be put
    // at the same place in both arrays, since the loop is bounded by colunas alone.
    QString* const destinos[] = {&d.nome, &d.telefone, &d.endereco, &d.bairro, &d.cidade, &d.estado, &d.cep,
                                 &d.enderecoEntrega, &d.bairroEntrega, &d.cidadeEntrega, &d.estadoEntrega,
                                 &d.cepEntrega};
    const char* const colunas[] = {"nome", "Telefone1", "Endereco", "Bairro", "Cidade", "Estado", "Cep",
                                   "Endereco_Entrega", "Bairro_Entrega", "Cidade_Entrega", "ESTADO_ENTREGA",
                                   "CEP_ENTREGA"};
    for (size_t i = 0; i < std::size(colunas); ++i)
        *destinos[i] = RetField(colunas[i], "AUGC0301", cli, {d.cliente});
    d.empresaNome = dmGlobal->ParamEmpresa("NOME");
    d.empresaEndereco = dmGlobal->ParamEmpresa("ENDERECO");
    d.empresaCidade = dmGlobal->ParamEmpresa("CIDADE");
    d.empresaFone = dmGlobal->ParamEmpresa("FONE");

    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quItensOrcVen");
    vendas::Abre(q, "select * from avec85it where numero_pedido = ?", {n});
    for (q.First(); !q.Eof(); q.Next()) {
        DadosVendaRapida::Item it;
        it.codigo = q.FieldByName("CODIGO").AsString();
        it.obs = q.FieldByName("OBS").AsString();
        it.unidade = q.FieldByName("VEITUNIDADE").AsString();
        it.quantidade = TextoCampoRapida(q.FieldByName("QUANTIDADE"));
        it.desconto = TextoCampoRapida(q.FieldByName("DESCONTO"));
        it.valor = TextoCampoRapida(q.FieldByName("VALOR"));
        it.total = TextoCampoRapida(q.FieldByName("TOTAL_UNIT"));
        it.qtde = q.FieldByName("QUANTIDADE").AsFloat();
        it.totalUnit = q.FieldByName("TOTAL_UNIT").AsFloat();
        // Code "999" marks a free text line whose content is in OBS, so no product is looked up
        // and the description stays empty.
        if (it.codigo != "999") it.descricao = RetField("descricao", "ACEC1101", "codigo = ?", {it.codigo});
        d.itens.push_back(it);
    }
    return d;
}

// The number line of the plain form.
QString LinhaNumerosRapida(const QString& codigo, const QString& q, const QString& d, const QString& v, const QString& t)
{
    // The columns are 10, 10, 6, 7 and 10 wide with four single blanks between them, 47 in all.
    // The code is aligned left and the numbers right: a quantity "2,5" gets 7 blanks before it.
    return EsqRapida(codigo, 10) + " " + BrancosRapida(10 - int(q.size())) + q + " " + BrancosRapida(6 - int(d.size())) + d + " " +
           BrancosRapida(7 - int(v.size())) + v + " " + BrancosRapida(10 - int(t.size())) + t;
}

QString LinhaDescricaoRapida(const DadosVendaRapida::Item& it)
{
    // 40 columns of description and 7 for the right-aligned unit make 47.
    return EsqRapida(it.descricao, 40) + BrancosRapida(7 - int(it.unidade.size())) + it.unidade;
}

// Uses the moment given in the options when it is valid, so a caller can fix the printed time;
// otherwise the clock is read.
QString AgoraRapida(const OpcoesImpressaoRapida& o)
{
    const QDateTime a = o.agora.isValid() ? o.agora : QDateTime::currentDateTime();
    return DataRapida(a.date()) + " - " + a.time().toString("hh:mm:ss");
}

QDate HojeRapida(const OpcoesImpressaoRapida& o) { return o.agora.isValid() ? o.agora.date() : QDate::currentDate(); }

// Appends the down payment, if there is one, and then the remaining instalments. An instalment
// counts as paid at once when its payment date equals its issue date.
void ParcelasRapida(const QString& numero, QStringList& s)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quParcelas");
    vendas::Abre(q, "select * from acrc5001 where pedido = ? Order by sequencia ", {numero});
    // A null date becomes an invalid QDate, which differs from every real date, so an unpaid
    // instalment with an issue date is not mistaken for a down payment.
    auto dia = [&q](const char* c) { return q.FieldByName(c).IsNull() ? QDate() : q.FieldByName(c).AsDateTime().date(); };
    q.First();
    // Only the first row by sequencia can supply the down payment line. The cursor stays on it,
    // and the loop below starts from there.
    if (!q.Eof() && dia("DATA_PAGAMENTO") == dia("DATA_EMISSAO")) {
        s << "Valor Entrada: " + DirRapida(MoedaRapida(q.FieldByName("VALOR_PAGO").AsFloat()), 12);
        s << "";
    }
    s << "Parcela    Data Vencimento          Valor";
    for (; !q.Eof(); q.Next()) {
        // Rows paid on the issue date are left out of the list, including the one already printed
        // as the down payment.
        if (dia("DATA_PAGAMENTO") == dia("DATA_EMISSAO")) continue;
        // Double width is switched on and off within the same line, so the blanks and the interest
        // line that follow print at normal width. The columns take 4, 1, 8 and 10 characters, 23
        // in all, which fill 46 normal columns when doubled.
        s << kEscRapida + "W1" + EsqRapida(TextoCampoRapida(q.FieldByName("SEQUENCIA")), 4) + " " +
                 EsqRapida(TextoCampoRapida(q.FieldByName("DATA_VENCIMENTO")), 8) +
                 DirRapida(MoedaRapida(q.FieldByName("VALOR_DOCUMENTO").AsFloat()), 10) + kEscRapida + "W0";
        s << "" << "Juros:   _________" << "" << "";
    }
}

void LinhasVaziasRapida(QStringList& s, int n)
{
    for (int i = 0; i < n; ++i) s << "";
}

} // namespace

// ---------------------------------------------------------------- unit routines

void Inis(const QString& secao, const QString& chave, const QString& padrao, QString& resultado, bool ler,
          const QString& arquivo)
{
    // Reading and writing share the same search. A file that does not exist counts as having no
    // lines, so a write then starts a new one.
    const bool existe = QFileInfo(arquivo).isFile();
    QStringList linhas = existe ? LerLinhasArquivo(arquivo) : QStringList();
    int secaoEm = -1;
    const int em = LinhaChaveIni(linhas, secao, chave, secaoEm);
    if (ler) {
        // A missing file gives empty text and not padrao; the default applies only when the file
        // exists without the key.
        if (!existe)
            resultado.clear();
        else
            resultado = em < 0 ? padrao : linhas[em].mid(linhas[em].indexOf('=') + 1).trimmed();
        return;
    }
    // When writing, resultado is an input. An existing key has its whole line replaced, a new key
    // goes directly under its section's header, and a missing section is added at the end together
    // with the key. All other lines are written back as they were read.
    const QString linha = chave + "=" + resultado;
    if (em >= 0)
        linhas[em] = linha;
    else if (secaoEm >= 0)
        linhas.insert(secaoEm + 1, linha);
    else
        linhas << "[" + secao + "]" << linha;
    if (!GravarLinhasArquivo(arquivo, linhas))
        MostraErro("Não foi possível gravar o arquivo " + arquivo + ".");
}

QString RetField(const QString& coluna, const QString& tabela, const QString& condicao, const QVariantList& valores)
{
    QString sql = "select " + coluna + " from " + tabela;
    if (!condicao.trimmed().isEmpty()) sql += " where " + condicao;
    // With several matching rows, the ordering and the move to the last row select the value that
    // sorts last, so the result does not depend on the order in which rows are stored.
    sql += " order by " + coluna;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRetField");
    vendas::Abre(q, sql, valores);
    // No row gives "0", whereas a row holding null gives empty text. CarregaDadosVendaRapida
    // relies on the "0" when it decides between quotation and sale.
    if (q.IsEmpty()) return "0";
    q.Last();
    QString nome = coluna;
    // The column may be quoted in the SQL, but the field is looked up by its bare name.
    nome.remove('"');
    return TextoCampoRapida(q.FieldByName(nome));
}

QString FormatVal(QLineEdit* edit, const QString& texto, int casas)
{
    QString t = edit ? edit->text() : texto;
    // All leading zeros go first and one is put back where needed. With casas 2, "007,5" becomes
    // "7,5" and then "7,50"; "0,5" becomes ",5", then "0,5" and finally "0,50"; "0" becomes empty,
    // then "0" and "0,00".
    int i = 0;
    while (i < t.size() && t[i] == '0') ++i;
    t = t.mid(i);
    if (t.isEmpty()) t = "0";
    if (casas > 0) {
        if (!t.contains(',')) t += ",";
        if (t.startsWith(',')) t = "0" + t;
        const int virgula = int(t.indexOf(','));
        // Extra decimals are cut and not rounded: "12,349" with casas 2 gives "12,34". The loop
        // then fills up missing ones with zeros.
        t = t.left(virgula + 1 + casas);
        while (t.size() < virgula + 1 + casas) t += "0";
    } else if (t.contains(',')) {
        t = t.left(t.indexOf(','));
        if (t.isEmpty()) t = "0";   // ",5" is still a number
    }
    if (edit) edit->setText(t);
    return t;
}

QString AlignText(const QString& esquerda, const QString& direita, int largura)
{
    // AlignText("Total", "12,00", 20) returns 10 blanks and "12,00". The left text only takes part
    // in the measurement, so the caller must write it before the result. Texts too long for the
    // width still get one blank between them.
    const int k = std::max(1, largura - int(esquerda.size()) - int(direita.size()));
    return QString(k, ' ') + direita;
}

// ---------------------------------------------------------------- the texts

QStringList LinhasReciboVendaRapida(const OpcoesImpressaoRapida& o)
{
    TraceScope t("[LinhasReciboVendaRapida]");
    const DadosVendaRapida d = CarregaDadosVendaRapida(o.numeroPedido);
    // These stay empty when the company data is not wanted; their lines are still printed, only
    // with blanks, so the layout keeps its height.
    QString nome, endereco, cidade, fone;
    if (!o.naoImprimirDadosEmpresa) {
        nome = RetornaTextoSemCaracterEspecial(d.empresaNome);
        endereco = RetornaTextoSemCaracterEspecial(d.empresaEndereco);
        cidade = RetornaTextoSemCaracterEspecial(d.empresaCidade);
        fone = d.empresaFone;
    }
    const bool parcelas = o.imprimirParcela;
    QStringList s;
    if (parcelas) {
        // Double width opens here and closes at the end of the next line, so the date and the
        // company name are both printed wide. The two lines must stay together, or the wide mode
        // would run on into the text below.
        s << kEscRapida + "W1Data: " + DataRapida(HojeRapida(o));
        s << EsqRapida(nome, 38) + kEscRapida + "W0";
        s << kTracosRapida << EsqRapida(endereco, 38) << EsqRapida(cidade, 38) << EsqRapida("Telefone: " + fone, 38);
        s << MolduraRapida(d.orcamento ? "ORCAMENTO" : "RECIBO DE VENDA");
        s << kTracosRapida;
        s << "Num. Orcamen.: " + d.numero;
        s << "Vendedor.....: " + d.nomeVendedor;
        s << "CodCliente...: " + d.cliente;
        s << "Cliente......: " + d.nome;
        // Splits the digits as 2, 4 and 4: "1133334444" prints as "11-3333-4444".
        s << "Telefone.....: " + d.telefone.mid(0, 2) + "-" + d.telefone.mid(2, 4) + "-" + d.telefone.mid(6, 4);
        s << kTracosRapida;
        s << "Cod. Produto      Qtde  %Desc  Valor      Total";
        s << kTracosRapida;
    } else {
        s << kTracosRapida << MolduraRapida(nome) << MolduraRapida("TELEFONE: " + fone);
        s << MolduraRapida(d.orcamento ? "ORCAMENTO SEM VALOR FISCAL" : "PEDIDO DE VENDA SEM VALOR FISCAL");
        s << kTracosRapida;
        s << "Num. Orcamen.: " + d.numero;
        s << "Cod. Vendedor: " + d.vendedor;
        s << "Vendedor.....: " + d.nomeVendedor;
        s << "CodCliente...: " + d.cliente;
        s << "Cliente......: " + d.nome;
        // With a delivery note asked for, the receipt shows the customer's registered address;
        // without one, it shows the delivery address kept in the customer record.
        const bool cadastro = o.imprimirEntrega;
        s << "Endereco.....: " + (cadastro ? d.endereco : d.enderecoEntrega);
        s << "Bairro.......: " + (cadastro ? d.bairro : d.bairroEntrega);
        s << "Cidade.......: " + (cadastro ? d.cidade : d.cidadeEntrega);
        s << "UF/Cep.......: " + (cadastro ? d.estado + " - " + d.cep : d.estadoEntrega + " - " + d.cepEntrega);
        s << "Telefone.....: " + d.telefone;
        s << "Desconto.....: " + ReaisRapida(NumeroRapida(d.descontoGeral));
        s << kTracosRapida << "Produto" << "Observacao" << "Cod. Produto      Qtde  %Desc  Valor      Total" << kTracosRapida;
    }

    // Empty or non-numeric text converts to 0, which leaves the stored prices in use.
    const int valorUnitarioNF = dmGlobal->ParamEmpresa("VALORUNITARIONF").trimmed().toInt();
    QString descricao = EsqRapida("", 18);   // a text line in the instalment form repeats the last product's
    for (const DadosVendaRapida::Item& it : d.itens) {
        const bool texto = it.codigo == "999";
        if (texto)
            s << it.obs;
        else if (parcelas)
            descricao = EsqRapida(it.descricao, 18);
        else
            s << LinhaDescricaoRapida(it);
        // A text line has already printed its OBS above, so only a product's note is added here.
        // In the plain form it falls between the description and the numbers.
        if (!texto && !it.obs.isEmpty()) s << it.obs;
        double valor = NumeroRapida(it.valor);
        QString desconto = it.desconto, valorTexto = it.valor;
        // With setting 2 or 4 the unit price is derived from the line's total: 10 for a quantity
        // of 4 gives 2.50. The discount column then shows 0, as the price no longer comes from the
        // stored value. The quantity test also prevents a division by zero.
        if ((valorUnitarioNF == 2 || valorUnitarioNF == 4) && it.qtde > 0) {
            valor = Trunc2Casas(it.totalUnit / it.qtde);
            desconto = "0";
            valorTexto = db::FormatFloat("", valor);
        }
        if (parcelas)
            s << EsqRapida(it.codigo, 6) + " " + descricao + DirRapida(it.quantidade, 4) + DirRapida(MoedaRapida(valor), 9) +
                     DirRapida(MoedaRapida(it.totalUnit), 9);
        else
            s << LinhaNumerosRapida(it.codigo, it.quantidade, desconto, valorTexto, it.total);
    }

    // Counts every row of the order, text lines included.
    s << "" << "Numero de Itens Listados..: " + QString::number(d.itens.size()) << kTracosRapida;
    if (parcelas) {
        s << "           Desconto......: " + ReaisRapida(NumeroRapida(d.descontoGeral));
        s << "           Total.........:" + kEscRapida + "W1" + FormatVal(nullptr, d.valorTotal, 2) + kEscRapida + "W0";
    } else {
        s << "                   Total.........: " + FormatVal(nullptr, d.valorTotal, 2);
    }
    s << kTracosRapida << AgoraRapida(o) << kTracosRapida;
    if (parcelas) ParcelasRapida(d.numero, s);
    // Blank lines that feed the paper past the last printed line.
    LinhasVaziasRapida(s, 8);
    return s;
}

// Reads the order again on its own, so it can be called without the receipt. The address block
// shows the registered address, while the delivery address, notes, date and payment at the end are
// those of the options.
QStringList LinhasEntregaVendaRapida(const OpcoesImpressaoRapida& o)
{
    TraceScope t("[LinhasEntregaVendaRapida]");
    const DadosVendaRapida d = CarregaDadosVendaRapida(o.numeroPedido);
    QStringList s;
    s << kTracosRapida << MolduraRapida(d.empresaNome) << MolduraRapida("TELEFONE: " + d.empresaFone)
      << MolduraRapida("ENTREGA DE MERCADORIAS")
      << MolduraRapida(d.orcamento ? "ORCAMENTO SEM VALOR FISCAL" : "PEDIDO DE VENDA SEM VALOR FISCAL") << kTracosRapida;
    s << "Num. Controle: " + d.numero;
    s << "Cod. Vendedor: " + d.vendedor << "Vendedor.....: " + d.nomeVendedor << "CodCliente...: " + d.cliente
      << "Cliente......: " + d.nome;
    s << "Endereco.....: " + d.endereco << "Bairro.......: " + d.bairro << "Cidade.......: " + d.cidade
      << "UF/Cep.......: " + d.estado + " - " + d.cep;
    s << "Telefone.....: " + d.telefone;
    s << "Desconto.....: " + ReaisRapida(NumeroRapida(d.descontoGeral));
    s << kTracosRapida << "Produto" << "Cod. Produto      Qtde  %Desc  Valor      Total" << "Observação" << kTracosRapida;
    for (const DadosVendaRapida::Item& it : d.itens) {
        const bool texto = it.codigo == "999";
        s << (texto ? it.obs : LinhaDescricaoRapida(it));
        // Prints the stored price and discount; the unit price rule of the receipt is not applied
        // here.
        s << LinhaNumerosRapida(it.codigo, it.quantidade, it.desconto, it.valor, it.total);
        if (!texto && !it.obs.isEmpty()) s << it.obs;
    }
    s << "" << "Numero de Itens Listados..: " + QString::number(d.itens.size()) << kTracosRapida
      << "                   Total.........: " + FormatVal(nullptr, d.valorTotal, 2) << kTracosRapida;
    s << "Endereco de Entrega:" << o.enderecoEntrega1 << o.enderecoEntrega2 << "" << "OBS: " + o.observacao1
      << o.observacao2 << "";
    s << "Data de Saida.: " + DataRapida(o.dataEntrega) << "Hora de Saida.: " + o.hora << "Pagamento.....: " + o.pagamento;
    s << kTracosRapida << AgoraRapida(o) << kTracosRapida;
    LinhasVaziasRapida(s, 8);
    return s;
}

QByteArray TextoImpressoraRapida(const QStringList& linhas)
{
    QByteArray b;
    // One byte per character keeps the columns aligned on the printer, and the ESC of the width
    // codes goes through as the single byte 27.
    for (const QString& l : linhas) b += l.toLatin1() + "\r\n";
    return b;
}

QString ArquivoImpressorasRapida() { return ArquivoPrograma("fmVendasImpressaoRapidaImp.ini"); }

// The folders are tried in order and the first config.ini found wins, so one in the program folder
// hides one in the application's folder. The file name is matched without regard to case.
QString ArquivoConfigImpressao()
{
    // the program folder is the module's; the host's folder is where the station file used to live
    const QString pastas[] = {os::ProgramFolder(), QCoreApplication::applicationDirPath()};
    for (const QString& p : pastas) {
        if (p.isEmpty()) continue;
        const QString f = os::FindFileNoCase(p, "config.ini");
        if (QFileInfo(f).isFile()) return f;
    }
    return {};
}

void ImprimeVendaRapida(const OpcoesImpressaoRapida& o)
{
    TraceScope t("[ImprimeVendaRapida]");
    // The lines are built before this is entered, so only device errors from Send are turned into
    // a message here; a database error passes on to the caller.
    auto envia = [](const QString& impressora, const QStringList& linhas) {
        try {
            os::RawPrinter::Send(impressora, TextoImpressoraRapida(linhas));
        } catch (const os::EOSError& e) {
            MostraErro(e.Message());
        }
    };
    if (o.imprimirOrcamento) envia(o.impressora, LinhasReciboVendaRapida(o));
    if (!o.imprimirEntrega) return;
    const QString config = ArquivoConfigImpressao();
    // Checked only after the receipt has been sent, so a missing file holds back the delivery note
    // alone.
    if (config.isEmpty()) {
        MostraAviso("Arquivo config.ini de configuração de impressora não existe na pasta local!");
        return;
    }
    QString impressora;
    Inis("Impressao", "Entrega", "", impressora, true, config);
    envia(impressora, LinhasEntregaVendaRapida(o));
}

// ---------------------------------------------------------------- the window

TfmVendasImpressaoRapida::TfmVendasImpressaoRapida(QWidget* parent)
    : ui::Form("fmVendasImpressaoRapida", parent), ui_(std::make_unique<Ui::TfmVendasImpressaoRapida>())
{
    ui_->setupUi(this);
    ui_->dtpkData->setDate(QDate::currentDate());
    ui_->mdHora->SetEditMask("!99:99;1; ");
    ui_->mdHora->SetText(QTime::currentTime().toString("hh:mm"));
    const QString lista = ArquivoImpressorasRapida();
    // One printer name per line; blank lines are skipped. Without the file the list starts empty.
    if (QFileInfo(lista).isFile())
        for (const QString& nome : LerLinhasArquivo(lista))
            if (!nome.trimmed().isEmpty()) ui_->cbImpressora->addItem(nome.trimmed());
    QString orcamento;
    const QString config = ArquivoConfigImpressao();
    if (!config.isEmpty()) Inis("Impressao", "Orcamento", "", orcamento, true, config);
    // The box starts with the receipt printer of config.ini even if the list lacks it, and blank
    // when nothing is configured, instead of on the first list entry.
    ui_->cbImpressora->setEditText(orcamento);
    KeyPreview = true;
    ui::OnClick(ui_->sbConfirmar, this, [this] { sbConfirmarClick(); });
}

// Defined here because the unique_ptr needs the complete Ui type to destroy it, and the header
// only declares that type.
TfmVendasImpressaoRapida::~TfmVendasImpressaoRapida() = default;

// agora is left unset, so the printed time is that of the printing itself.
OpcoesImpressaoRapida TfmVendasImpressaoRapida::Opcoes() const
{
    OpcoesImpressaoRapida o;
    o.numeroPedido = NumeroPedido;
    o.naoImprimirDadosEmpresa = ui_->ckNdoImpEmp->isChecked();
    o.imprimirOrcamento = ui_->ckImpOrc->isChecked();
    o.imprimirParcela = ui_->ckImprimirParcela->isChecked();
    o.imprimirEntrega = ui_->ckImpEntrega->isChecked();
    o.enderecoEntrega1 = ui_->edEndEnt1->text();
    o.enderecoEntrega2 = ui_->edEndEnt2->text();
    o.observacao1 = ui_->edObs1->text();
    o.observacao2 = ui_->edObs2->text();
    o.dataEntrega = ui_->dtpkData->date();
    o.hora = ui_->mdHora->Text();
    o.pagamento = ui_->cbPagamento->currentText();
    o.impressora = ui_->cbImpressora->currentText().trimmed();
    return o;
}

void TfmVendasImpressaoRapida::GuardaImpressora()
{
    const QString nome = ui_->cbImpressora->currentText().trimmed();
    // Nothing is saved for an empty name or one already listed. The match ignores case, so "caixa"
    // does not add a second entry beside "CAIXA".
    if (nome.isEmpty() || ui_->cbImpressora->findText(nome, Qt::MatchFixedString) >= 0) return;
    ui_->cbImpressora->addItem(nome);
    // The file is rewritten from the whole list, the new name last.
    QStringList nomes;
    for (int i = 0; i < ui_->cbImpressora->count(); ++i) nomes << ui_->cbImpressora->itemText(i);
    if (!GravarLinhasArquivo(ArquivoImpressorasRapida(), nomes))
        MostraAviso("Não foi possível gravar o arquivo " + ArquivoImpressorasRapida() + ".");
}

// The printer name is stored before printing, so it is kept even if the print fails. The window
// closes only when ImprimeVendaRapida returns; an exception leaves it open with the choices
// intact.
void TfmVendasImpressaoRapida::sbConfirmarClick()
{
    TraceScope t("[TfmVendasImpressaoRapida.sbConfirmarClick]");
    GuardaImpressora();
    ImprimeVendaRapida(Opcoes());
    if (IsModal())
        SetModalResult(ui::mrOk);
    else
        Close();
}

// Makes Enter move through the fields like Tab. On the confirm button it prints at once, and on
// the payment box, before the button, it asks first; any other key returns false.
bool TfmVendasImpressaoRapida::FormKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    if (focusWidget() == ui_->sbConfirmar) {
        sbConfirmarClick();
        return true;
    }
    if (focusWidget() == ui_->cbPagamento) {
        // Any answer but "Sim" prints nothing and leaves the focus on the payment box.
        if (ui::interaction().Question("Deseja Confirmar Operação?", {"Sim", "Não"}, "Imprime.") == "Sim")
            sbConfirmarClick();
        return true;
    }
    focusNextChild();
    return true;
}
