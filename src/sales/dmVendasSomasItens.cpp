// The item sums of an order's totals, read by the aggregate statements or kept between calls for the order
// being typed.
#include "sales/dmVendasSomasItens.h"
#include "core/uChaves.h"
#include "sales/dmVendasInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/db.h"
#include <QList>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <utility>

namespace vendas {

namespace {

// The null test is needed because in SQL a null compared with <> is not true, and items with
// nothing in the column would drop out of the sums.
const char* const naoCancelado = "(it.VEITENTREGA is null or it.VEITENTREGA <> 'C')";
const char* const foraColecao = "(it.OBS is null or it.OBS <> 'COLECAO FECHADA')";

// Outer joins keep an item whose operation or product has no row; its joined columns are then
// null.
const QString juncaoOperacao = "left outer join AFVC0901 op on op.COD_OP = " + chaves::SQLOperacao("it.VEITCFOP");
const QString juncaoProduto = "left outer join ACEC1101 prod on prod.CODIGO = it.CODIGO";

// Multiplies in integers so the power is exact; n may go up to 18, the last power of ten a qint64
// holds.
double Potencia10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return double(p);
}

// An item's term rounded to the cent, half away from zero on its decimal value (null adds nothing).
qint64 Centavos(const db::Field& f) { return f.IsNull() ? 0 : std::llround(Trunc2Casas(f.AsFloat()) * 100); }

// The record number a DB_KEY holds: the relation's id in its first two bytes, the number's upper byte in the
// third and its lower four bytes last, in the machine's order.
quint64 NumeroRegistro(const QByteArray& chave)
{
    if (chave.size() < 8)
        return 0;
    // The bytes are read unsigned and widened before the shift, so a byte above 127 can't spread
    // its sign into the upper bits. With bytes 4 and 5 holding 1 and 2 and the rest zero, the
    // number is 1 + 2 * 256 = 513.
    const auto* b = reinterpret_cast<const unsigned char*>(chave.constData());
    return quint64(b[2]) << 32 | quint64(b[4]) | quint64(b[5]) << 8 | quint64(b[6]) << 16 | quint64(b[7]) << 24;
}

// The two filters come as 1/0 columns instead of conditions, so the rows held serve any choice of
// filters. The text must end in its where clause: Rele appends further "and" conditions to it.
const QString& TextoSelecao()
{
    static const QString texto = [] {
    QStringList s{"select it.RDB$DB_KEY as CHAVE_LINHA, it.RDB$RECORD_VERSION as VERSAO_LINHA, it.COD as COD_LINHA,",
                  QString("  case when %1 then 1 else 0 end as NAO_CANCELADO,").arg(naoCancelado),
                  QString("  case when %1 then 1 else 0 end as FORA_COLECAO,").arg(foraColecao)};
    for (const TermoSoma& t : TermosSomas())
        s << QString("  %1 as %2,").arg(t.termo, t.nome);
    s << "  it.VEITCFOP as OPERACAO_ITEM, op.COD_OP as OPERACAO_LINHA, op.RDB$RECORD_VERSION as VERSAO_OPERACAO,"
      << "  it.CODIGO as PRODUTO_ITEM, prod.CODIGO as PRODUTO_LINHA, prod.RDB$RECORD_VERSION as VERSAO_PRODUTO"
      << "from AVEC85IT it" << juncaoOperacao << juncaoProduto << "where it.NUMERO_PEDIDO = ?";
    return s.join('\n');
    }();
    return texto;
}

} // namespace

// Expects an open query and leaves it at its end. Adding whole cents keeps binary fractions from
// piling up: three rows of 0.10 add 10 + 10 + 10 = 30 and answer 0.30.
double SomaAoCentavo(db::Query& q)
{
    qint64 centavos = 0;
    for (; !q.Eof(); q.Next())
        centavos += Centavos(q.Fields(0));
    return double(centavos) / 100;
}

// Each entry gives a name, the SQL of one item's term, whether it belongs to the weight group and
// whether each item is rounded to the cent before it is added. The name is both the column alias
// and the key in SomasItens, so it must be unique. The position matters too: escalas_, reais_ and
// the terms of a Linha are indexed by it.
const std::vector<TermoSoma>& TermosSomas()
{
    static const std::vector<TermoSoma> termos{
        {"TOTAL", "it.TOTAL_UNIT", false},
        {"TOTCMV", "it.QUANTIDADE * it.VEITCMV", false},
        {"TOTALICMS", "it.TOTAL_UNIT * it.ICMS / 100", false},
        {"TOTALIPI", "it.TOTAL_UNIT * it.IPI / 100", false, true},
        {"TOTICMSPORITEM", "case when op.OFICMSZERO = 'T' then 0 else it.VEITVALORICMS end", false},
        {"VEITBASEICMS", "case when op.OFICMSZERO = 'T' then 0 else it.VEITBASEICMS end", false},
        {"TOTIPIPORITEM", "it.VEITVALORIPI", false},
        {"VEITVALORSUBST", "it.VEITVALORSUBST", false},
        {"VEITBASESUBST", "it.VEITBASESUBST", false},
        {"VEITBASEIPI", "it.VEITBASEIPI", false},
        {"VEITPIS", "it.VEITPIS", false},
        {"VEITIR", "it.VEITIR", false},
        {"VEITINSS", "it.VEITINSS", false},
        {"VEITCSLL", "it.VEITCSLL", false},
        {"VEITCOFINS", "it.VEITCOFINS", false},
        {"VEITIMPOSTOSUB", "coalesce(it.VEITPISSUB, 0) + coalesce(it.VEITIRSUB, 0) + coalesce(it.VEITINSSSUB, 0) + "
                           "coalesce(it.VEITCSLLSUB, 0) + coalesce(it.VEITCOFINSSUB, 0)", false},
        {"VEITVALORDESCCOND", "it.VEITVALORDESCCOND", false},
        {"VEITBASEFCP", "it.VEITBASEFCP", false},
        {"VEITBASEFCPST", "it.VEITBASEFCPST", false},
        {"VEITVALORFCPST", "it.VEITVALORFCPST", false},
        {"VEITIPIDEVOLVIDO", "it.VEITIPIDEVOLVIDO", false},
        {"VEITVALORICMSUFDEST", "it.VEITVALORICMSUFDEST", false},
        {"VEITVALORICMSUFREMET", "it.VEITVALORICMSUFREMET", false},
        {"VEITVALORICMSFCPDEST", "it.VEITVALORICMSFCPDEST", false},
        {"VEITVALORRENTABILIDADE", "it.VEITVALORRENTABILIDADE", false},
        {"VEITVALORICMSRENTABILIDADE", "it.VEITVALORICMSRENTABILIDADE", false},
        {"VEITCOMISSAO", "it.TOTAL_UNIT * coalesce(it.VEITCOMISSAO, 0) / 100", false},
        {"VALORTOTALDESCONTO", "it.VEITVALORDESCONTO", false},
        {"VALORTOTALBRUTOITEM", "it.VEITVALORBRUTOITEM", false},
        {"PL", "prod.PESO_MERCADORIA * it.QUANTIDADE", true},
        {"PB", "prod.PESO_BRUTO * it.QUANTIDADE", true},
        {"QTDE", "it.QUANTIDADE", true},
    };
    return termos;
}

// ---------------------------------------------------------------- sums by name
double SomasItens::Soma(const QString& nome) const
{
    // An unknown name answers 0, just like a sum that is zero.
    for (const auto& [n, v] : somas_)
        if (n == nome)
            return v;
    return 0;
}

// Replaces the value of a name already there, so a name never appears twice and keeps its first
// position.
void SomasItens::Define(const QString& nome, double valor)
{
    for (auto& [n, v] : somas_)
        if (n == nome) {
            v = valor;
            return;
        }
    somas_.emplace_back(nome, valor);
}

// ---------------------------------------------------------------- the aggregate statements
FiltrosSomas FiltrosDaEmpresa(TdmGlobal& dm)
{
    // Trimming and upper case let the comparisons below ignore stray blanks and small letters in
    // the parameters.
    auto emp = [&dm](const char* c) { return dm.ParamEmpresa(c).trimmed().toUpper(); };
    const QString itemGenerico = emp("GPITEMGENERICO");
    // The values fill FiltrosSomas by position, so their order must follow its fields. The last
    // one is true for whatever is not "M".
    return {emp("PVLIBERATOTALITEM") == "C",
            emp("NFDADOSRODAPE") == "Z" || itemGenerico == "1" || itemGenerico == "2" || itemGenerico == "3" ||
                emp("UGESPECIFICOEMPRESA").toInt() == 29,
            emp("NFPESOQUANTIDADE") != "M"};
}

// Runs one select for the item terms, one for the weight terms and one more for each term rounded
// by item. All go through the caller's query, which ends closed.
SomasItens SomasPorAgregado(db::Query& q, const QString& numero, bool semCancelados, bool semColecaoFechada)
{
    TraceScope t("[TdmGlobal.PedidoVendaAtualizarTotalizador]");
    SomasItens somas;
    const auto abre = [&](const QStringList& colunas, bool pesos) {
        QStringList sql{"select " + colunas.join(",\n  "), "from AVEC85IT it", pesos ? juncaoProduto : juncaoOperacao,
                        "where it.NUMERO_PEDIDO = :NUMERO"};
        if (semCancelados)
            sql << QString("and ") + naoCancelado;
        // The weight group ignores this filter: an item marked 'COLECAO FECHADA' leaves the values
        // but still counts in PL, PB and QTDE. Calcula follows the same rule in memory, and the
        // two must stay alike.
        if (semColecaoFechada && !pesos)
            sql << QString("and ") + foraColecao;
        q.Close();
        q.SetSQLText(sql.join('\n'));
        q.ParamByName("NUMERO").SetAsString(numero);
        TraceSQL(t, q);
        q.Open();
    };
    // Two passes, since the groups differ both in the join they need and in the filters they obey.
    for (const bool pesos : {false, true}) {
        QStringList s;
        for (const TermoSoma& termo : TermosSomas())
            if (termo.peso == pesos && !termo.centavos)
                s << QString("sum(%1) as %2").arg(termo.termo, termo.nome);
        abre(s, pesos);
        for (const TermoSoma& termo : TermosSomas())
            if (termo.peso == pesos && !termo.centavos)
                somas.Define(termo.nome, q.FieldByName(termo.nome).AsFloat());
        q.Close();
    }
    // These terms can't use sum(): the rounding must happen on each item before the addition, so
    // their rows are fetched and added here.
    for (const TermoSoma& termo : TermosSomas()) {
        if (!termo.centavos)
            continue;
        abre({QString("%1 as %2").arg(termo.termo, termo.nome)}, termo.peso);
        const double soma = SomaAoCentavo(q);
        q.Close();
        somas.Define(termo.nome, soma);
    }
    return somas;
}

// ---------------------------------------------------------------- the sums kept between calls
void SomasItensPedido::Juncao::Adiciona(const QString& valor, const QString& chave, qint64 versao)
{
    // Counts how many items name the value. Only the first one changes the set of values, and with
    // it the statement Confere has to build.
    if (!valor.isNull() && valores_[valor]++ == 0)
        mudou_ = true;
    if (chave.isNull())
        return;
    // A joined row is held once however many items share it, so its version enters the sum once.
    // The second number counts those items and starts at 0 because it is raised below.
    auto [i, nova] = juntadas_.try_emplace(chave, versao, 0);
    if (nova)
        somaVersoes_ += versao;
    else if (i->second.first != versao)
        coerente_ = false;   // one row read at two moments: read everything again
    ++i->second.second;
}

void SomasItensPedido::Juncao::Remove(const QString& valor, const QString& chave)
{
    // The value leaves only with its last item: with two items of one product, the first removal
    // takes the count from 2 to 1 and the set stays as it was.
    if (!valor.isNull()) {
        auto i = valores_.find(valor);
        if (i != valores_.end() && --i->second == 0) {
            valores_.erase(i);
            mudou_ = true;
        }
    }
    if (chave.isNull())
        return;
    // The version subtracted is the one stored when the row was first held, so the sum returns
    // exactly to what it was before.
    auto i = juntadas_.find(chave);
    if (i != juntadas_.end() && --i->second.second == 0) {
        somaVersoes_ -= i->second.first;
        juntadas_.erase(i);
    }
}

void SomasItensPedido::Juncao::Limpa()
{
    valores_.clear();
    juntadas_.clear();
    somaVersoes_ = 0;
    // Nothing held is coherent by definition; mudou_ makes the next check build its statement for
    // the new values.
    coerente_ = mudou_ = true;
}

// Tells whether the joined rows are still those the sums were made from, by their count and the
// sum of their versions. A value that had no row is asked about as well, so a row created for it
// later raises the count and the check fails.
bool SomasItensPedido::Juncao::Confere(db::Query& q, const char* tabela, const char* coluna)
{
    if (!coerente_)
        return false;
    // With no value to look for there is no statement to run.
    if (valores_.empty())
        return juntadas_.empty();
    // the server takes at most 1,500 values in a list
    if (valores_.size() > 1500)
        return false;
    // The text and its values are rebuilt only when the set of values changed; otherwise the
    // prepared statement runs again with the values it still holds.
    if (mudou_) {
        QStringList marcas;
        QVariantList valores;
        for (const auto& v : valores_) {
            marcas << "?";
            valores << v.first;
        }
        q.Close();
        // a branch per value reads its row by the index alone; the engine tests a long list on every row it reads
        if (valores_.size() <= 100) {
            QStringList ramos;
            for (int i = 0; i < marcas.size(); ++i)
                ramos << QString("select count(*) as N, sum(RDB$RECORD_VERSION) as V from %1 where %2 = ?").arg(tabela, coluna);
            Prepara(q, "select sum(N), sum(V) from (" + ramos.join(" union all ") + ")", valores);
        } else {
            Prepara(q, QString("select count(*), sum(RDB$RECORD_VERSION) from %1 where %2 in (%3)")
                           .arg(tabela, coluna, marcas.join(", ")),
                    valores);
        }
        mudou_ = false;
    }
    // Closed and opened again on every check, because an earlier result would not show what
    // changed in the table since.
    q.Close();
    q.Open();
    const bool iguais = q.Fields(0).AsFloat() == double(juntadas_.size()) && q.Fields(1).AsFloat() == double(somaVersoes_);
    q.Close();
    return iguais;
}

SomasItensPedido::SomasItensPedido(TdmGlobal& dm)
    : dm_(dm), comandos_(std::make_unique<Comandos>(dm)),
      quOperacoes_(std::make_unique<db::Query>(&dm.Database1, &dm.IBTransaction1, "quSomasOperacoes")),
      quProdutos_(std::make_unique<db::Query>(&dm.Database1, &dm.IBTransaction1, "quSomasProdutos"))
{
}

SomasItensPedido::~SomasItensPedido() = default;

// Only notes the item's sequence; Calcula reads the noted items again. An item of another order
// needs no note, since asking for that order reads it whole.
void SomasItensPedido::ItemAlterado(const QString& numero, int cod)
{
    // a file of thousands of items saves thousands of them before the next sums
    if (valida_ && numero == numero_ && !alteradosConjunto_.contains(cod)) {
        // The set answers quickly whether the item is already noted, and the list keeps the items
        // for the statement.
        alteradosConjunto_.insert(cod);
        alterados_ << cod;
    }
}

// The fields of one read, looked up by name once instead of on every row. They point into the
// query, so they serve only that read.
struct SomasItensPedido::Campos {
    const db::Field *chave, *versao, *cod, *naoCancelado, *foraColecao;
    std::vector<const db::Field*> termos;
    const db::Field *operacaoItem, *operacao, *versaoOperacao, *produtoItem, *produto, *versaoProduto;
};

SomasItensPedido::Campos SomasItensPedido::CamposDaLeitura(db::Query& q)
{
    const std::vector<TermoSoma>& termos = TermosSomas();
    // Scales and kinds are settled on the first row ever read and kept, one entry per term. Until
    // then both vectors are empty.
    if (escalas_.empty())
        for (const TermoSoma& t : termos) {
            const db::Field& f = q.FieldByName(t.nome);
            // a dialect-1 numeric of more than nine digits is a double
            const bool real = !t.centavos && (f.DataType == db::FieldType::ftFloat ||
                                              (f.DataType == db::FieldType::ftBCD && dm_.Database1.DBSQLDialect() == 1));
            reais_.push_back(real);
            escalas_.push_back(t.centavos ? 2 : f.DataType == db::FieldType::ftBCD ? f.Scale : 0);
        }
    // Filled by position: the order must be that of the members of Campos, with the empty braces
    // standing for the terms added below.
    Campos c{&q.FieldByName("CHAVE_LINHA"),    &q.FieldByName("VERSAO_LINHA"),    &q.FieldByName("COD_LINHA"),
             &q.FieldByName("NAO_CANCELADO"),  &q.FieldByName("FORA_COLECAO"),    {},
             &q.FieldByName("OPERACAO_ITEM"),  &q.FieldByName("OPERACAO_LINHA"),  &q.FieldByName("VERSAO_OPERACAO"),
             &q.FieldByName("PRODUTO_ITEM"),   &q.FieldByName("PRODUTO_LINHA"),   &q.FieldByName("VERSAO_PRODUTO")};
    for (const TermoSoma& t : termos)
        c.termos.push_back(&q.FieldByName(t.nome));
    return c;
}

SomasItensPedido::Linha SomasItensPedido::LinhaAtual(const Campos& c)
{
    const std::vector<TermoSoma>& termos = TermosSomas();
    // A null column becomes a null QString, which Juncao tells apart from a text and leaves
    // uncounted.
    auto texto = [](const db::Field* f) { return f->IsNull() ? QString() : f->AsString(); };
    Linha l;
    l.registro = NumeroRegistro(c.chave->AsBytes());
    l.versao = c.versao->AsLargeInt();
    l.cod = c.cod->AsInteger();
    l.naoCancelado = c.naoCancelado->AsInteger() == 1;
    l.foraColecao = c.foraColecao->AsInteger() == 1;
    l.termos.resize(termos.size());
    for (size_t i = 0; i < termos.size(); ++i) {
        const db::Field& f = *c.termos[i];
        Termo& t = l.termos[i];
        // Null is kept apart from zero because a null term doesn't count as a value found when the
        // sums are made.
        t.nulo = f.IsNull();
        if (t.nulo)
            continue;
        // Exact numerics are held as integers in units of their last decimal: 12.34 with scale 2
        // becomes llround(12.34 * 100) = 1234. The rounding removes the binary error of the
        // double. Only real terms stay as doubles.
        if (reais_[i])
            t.real = f.AsFloat();
        else if (termos[i].centavos)
            t.inteiro = Centavos(f);
        else if (escalas_[i] > 0)
            t.inteiro = std::llround(f.AsFloat() * Potencia10(escalas_[i]));
        else
            t.inteiro = f.AsLargeInt();
    }
    l.operacaoItem = texto(c.operacaoItem);
    l.operacao = texto(c.operacao);
    l.versaoOperacao = c.versaoOperacao->AsLargeInt();
    l.produtoItem = texto(c.produtoItem);
    l.produto = texto(c.produto);
    l.versaoProduto = c.versaoProduto->AsLargeInt();
    return l;
}

// Kept in record order, the order the engine adds them in.
void SomasItensPedido::Adiciona(Linha&& l)
{
    // Finds the row's place by binary search, which relies on linhas_ staying sorted by record
    // number.
    auto i = std::lower_bound(linhas_.begin(), linhas_.end(), l.registro,
                              [](const Linha& a, quint64 r) { return a.registro < r; });
    // The same record read again replaces the row held. The position is saved because erasing
    // invalidates the iterator, and the new row goes in at that same place.
    if (i != linhas_.end() && i->registro == l.registro) {
        const auto posicao = i - linhas_.begin();
        Remove(i);
        i = linhas_.begin() + posicao;
    }
    // Running sums hold only up to the place that changes: with 10 rows summed and an insertion at
    // position 3, min(10, 3) leaves rows 0 to 2 valid.
    acumuladasValidas_ = std::min(acumuladasValidas_, size_t(i - linhas_.begin()));
    somaVersoes_ += l.versao;
    operacoes_.Adiciona(l.operacaoItem, l.operacao, l.versaoOperacao);
    produtos_.Adiciona(l.produtoItem, l.produto, l.versaoProduto);
    // Last, because the move empties the row whose fields the lines above still read.
    linhas_.insert(i, std::move(l));
}

// Undoes what Adiciona counted for the row. The erase comes last, since the iterator is dead after
// it.
void SomasItensPedido::Remove(std::vector<Linha>::iterator i)
{
    acumuladasValidas_ = std::min(acumuladasValidas_, size_t(i - linhas_.begin()));
    somaVersoes_ -= i->versao;
    operacoes_.Remove(i->operacaoItem, i->operacao);
    produtos_.Remove(i->produtoItem, i->produto);
    linhas_.erase(i);
}

void SomasItensPedido::LeTudo(const QString& numero)
{
    // Cleared first and set only after the last row, so a read that fails halfway is never taken
    // for a complete one.
    valida_ = false;
    linhas_.clear();
    acumuladasValidas_ = 0;
    somaVersoes_ = 0;
    operacoes_.Limpa();
    produtos_.Limpa();
    // The noted items can be forgotten, as the full read brings their present state.
    alterados_.clear();
    alteradosConjunto_.clear();
    db::Query& q = comandos_->Abre(TextoSelecao(), {numero});
    // The fields are looked up only when there is a row; an order without items simply leaves the
    // list empty.
    if (!q.Eof())
        for (const Campos c = CamposDaLeitura(q); !q.Eof(); q.Next())
            Adiciona(LinhaAtual(c));
    q.Close();
    numero_ = numero;
    valida_ = true;
    ++leiturasCompletas_;
}

// The rows the row select with `condicao` answers take the place of the ones held with the same record, and of
// those of the sequences `cods` (an item deleted or read again under another record).
void SomasItensPedido::Rele(const QString& condicao, const QVariantList& valores, const QSet<int>& cods,
                            bool daTransacao)
{
    // The new rows are all read before the held ones are touched, so a failed read leaves the list
    // as it was.
    std::vector<Linha> lidas;
    db::Query& q = comandos_->Abre(TextoSelecao() + "\n" + condicao, valores);
    if (!q.Eof())
        for (const Campos c = CamposDaLeitura(q); !q.Eof(); q.Next())
            lidas.push_back(LinhaAtual(c));
    q.Close();
    // Rows noted by sequence are removed first. An item deleted from the table is not among the
    // rows read, so it isn't put back.
    if (!daTransacao) {
        for (auto i = linhas_.begin(); i != linhas_.end();) {
            if (cods.contains(i->cod)) {
                const auto posicao = i - linhas_.begin();
                Remove(i);
                i = linhas_.begin() + posicao;
            } else {
                ++i;
            }
        }
    }
    for (Linha& l : lidas)
        Adiciona(std::move(l));
}

// Checks the held rows against the table without fetching them all: the items first, then the
// operations and, if wanted, the products. False means the order must be read whole.
bool SomasItensPedido::Confere(const QString& numero, bool comPesos)
{
    db::Query& a = comandos_->Abre("select count(*), sum(RDB$RECORD_VERSION), "
                                   "count(iif(RDB$RECORD_VERSION = CURRENT_TRANSACTION, 1, null)) "
                                   "from AVEC85IT where NUMERO_PEDIDO = ?",
                                   {numero});
    // The values are copied out before the query closes and before Rele changes the rows they will
    // be compared with.
    const double contagem = a.Fields(0).AsFloat(), versoes = a.Fields(1).AsFloat();
    const bool daTransacao = a.Fields(2).AsInteger() > 0;
    a.Close();
    // a row the current transaction wrote can change again without a new version: it is always read again
    if (daTransacao)
        Rele("and it.RDB$RECORD_VERSION = CURRENT_TRANSACTION", {numero}, QSet<int>(), true);
    // Compared after the reading above, so rows just written by this transaction count with their
    // present versions. With 5 rows held and 4 in the table, an item was deleted unnoticed and the
    // answer is false.
    if (contagem != double(linhas_.size()) || versoes != double(somaVersoes_))
        return false;
    // the operations and products the items name, as the joins found them
    if (!operacoes_.Confere(*quOperacoes_, "AFVC0901", "COD_OP"))
        return false;
    // Product rows matter only to the weights. With comPesos false they are not checked, so the
    // caller shouldn't rely on PL and PB from that call.
    return !comPesos || produtos_.Confere(*quProdutos_, "ACEC1101", "CODIGO");
}

// Brings the held rows up to date, or reads the order whole, and then adds the terms in memory
// under the filters asked for.
SomasItens SomasItensPedido::Calcula(const QString& numero, bool semCancelados, bool semColecaoFechada, bool comPesos)
{
    TraceScope t("[TdmGlobal.PedidoVendaAtualizarTotalizador]");
    bool guardadas = valida_ && numero == numero_;
    if (guardadas) {
        try {
            // more items than the server takes in one list are as many as the order: it is read whole
            if (alterados_.size() > 1500) {
                guardadas = false;
            } else if (!alterados_.isEmpty()) {
                QStringList marcas;
                // The order number goes first, because its "?" comes before those of the list in
                // the statement.
                QVariantList valores{numero};
                for (int cod : alterados_) {
                    marcas << "?";
                    valores << cod;
                }
                Rele("and it.COD in (" + marcas.join(", ") + ")", valores, alteradosConjunto_, false);
                alterados_.clear();
                alteradosConjunto_.clear();
            }
            guardadas = guardadas && Confere(numero, comPesos);
        } catch (const std::exception& e) {
            // read whole below on statements prepared afresh; a failure there reaches the caller
            t(QString("Somas guardadas descartadas: ") + e.what());
            // The old queries may have been left in any state by the failure, so none of them is
            // used again.
            comandos_ = std::make_unique<Comandos>(dm_);
            quOperacoes_ = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quSomasOperacoes");
            quProdutos_ = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quSomasProdutos");
            valida_ = false;
            guardadas = false;
        }
    }
    if (!guardadas)
        LeTudo(numero);
    t(QString("Somas dos itens: %1 itens, %2").arg(linhas_.size()).arg(guardadas ? "guardadas" : "lidas"));

    const std::vector<TermoSoma>& termos = TermosSomas();
    const size_t n = termos.size();
    // Flags copied for the inner loop. With no rows they stay zero, since reais_ may still be
    // empty then.
    std::vector<char> real(n, 0), peso(n, 0);
    for (size_t i = 0; i < n && !linhas_.empty(); ++i) {
        real[i] = reais_[i];
        peso[i] = termos[i].peso;
    }
    // The running sums were made under one pair of filters; another pair makes all of them
    // useless.
    if (acumFiltro_ != std::make_pair(semCancelados, semColecaoFechada)) {
        acumFiltro_ = {semCancelados, semColecaoFechada};
        acumuladasValidas_ = 0;
    }
    // One block of n values per row: block k holds the sums of rows 0 to k. Since n is constant,
    // resizing keeps the blocks already made.
    acumReais_.resize(linhas_.size() * n);
    acumInteiros_.resize(linhas_.size() * n);
    acumAlgum_.resize(linhas_.size() * n);
    // Only the rows after the valid part are added again: a change in the last of 1,000 items
    // costs one row. Nothing is subtracted from a total, which for doubles could leave a residue.
    for (size_t k = acumuladasValidas_; k < linhas_.size(); ++k) {
        const Linha& l = linhas_[k];
        double* reais = acumReais_.data() + k * n;
        qint64* inteiros = acumInteiros_.data() + k * n;
        char* algum = acumAlgum_.data() + k * n;
        if (k == 0) {
            std::fill(reais, reais + n, 0.0);
            std::fill(inteiros, inteiros + n, 0);
            std::fill(algum, algum + n, 0);
        } else {
            // Each block starts from the one before it. This comes ahead of the filters, so a row
            // left out still passes the sums on to the next.
            std::copy_n(reais - n, n, reais);
            std::copy_n(inteiros - n, n, inteiros);
            std::copy_n(algum - n, n, algum);
        }
        // A cancelled item is out of both groups when semCancelados is on; the collection filter
        // takes an item only out of the terms that are not weights.
        const bool pesos = !(semCancelados && !l.naoCancelado);
        const bool itens = pesos && !(semColecaoFechada && !l.foraColecao);
        if (!pesos)
            continue;
        const Termo* t = l.termos.data();
        for (size_t i = 0; i < n; ++i) {
            if (t[i].nulo || (!itens && !peso[i]))
                continue;
            // Marks that at least one value was found for the term; a term without any answers 0.
            algum[i] = 1;
            if (real[i])
                reais[i] += t[i].real;
            else
                inteiros[i] += t[i].inteiro;
        }
    }
    acumuladasValidas_ = linhas_.size();
    // The last block holds the totals of the whole order. Without rows there is no block, and the
    // null pointers below make every sum 0.
    const size_t ultima = linhas_.empty() ? 0 : (linhas_.size() - 1) * n;
    const double* reais = linhas_.empty() ? nullptr : acumReais_.data() + ultima;
    const qint64* inteiros = linhas_.empty() ? nullptr : acumInteiros_.data() + ultima;
    const char* algum = linhas_.empty() ? nullptr : acumAlgum_.data() + ultima;
    SomasItens somas;
    // Integers return to their decimal value only here, in a single division: 1234 with scale 2
    // gives 1234 / 100 = 12.34.
    for (size_t i = 0; i < n; ++i)
        somas.Define(termos[i].nome,
                     !algum || !algum[i] ? 0.0 : reais_[i] ? reais[i] : double(inteiros[i]) / Potencia10(escalas_[i]));
    return somas;
}

} // namespace vendas
