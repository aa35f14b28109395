// The item sums of an order's totals, read by the aggregate statements or kept between calls for the order
// being typed.
#include "sales/dmVendasSomasItens.h"
#include "sales/dmVendasInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include <QList>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <tuple>
#include <utility>

namespace vendas {

namespace {

const char* const naoCancelado = "(it.VEITENTREGA is null or it.VEITENTREGA <> 'C')";
const char* const foraColecao = "(it.OBS is null or it.OBS <> 'COLECAO FECHADA')";

const char* const juncaoOperacao = "left outer join AFVC0901 op on op.COD_OP = it.VEITCFOP";
const char* const juncaoProduto = "left outer join ACEC1101 prod on prod.CODIGO = it.CODIGO";

double Potencia10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return double(p);
}

// The record number a DB_KEY holds: the relation's id in its first two bytes, the number's upper byte in the
// third and its lower four bytes last, in the machine's order.
quint64 NumeroRegistro(const QByteArray& chave)
{
    if (chave.size() < 8)
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(chave.constData());
    return quint64(b[2]) << 32 | quint64(b[4]) | quint64(b[5]) << 8 | quint64(b[6]) << 16 | quint64(b[7]) << 24;
}

QString TextoSelecao()
{
    QStringList s{"select it.RDB$DB_KEY as CHAVE_LINHA, it.RDB$RECORD_VERSION as VERSAO_LINHA, it.COD as COD_LINHA,",
                  QString("  case when %1 then 1 else 0 end as NAO_CANCELADO,").arg(naoCancelado),
                  QString("  case when %1 then 1 else 0 end as FORA_COLECAO,").arg(foraColecao)};
    for (const TermoSoma& t : TermosSomas())
        s << QString("  %1 as %2,").arg(t.termo, t.nome);
    s << "  it.VEITCFOP as OPERACAO_ITEM, op.COD_OP as OPERACAO_LINHA, op.RDB$RECORD_VERSION as VERSAO_OPERACAO,"
      << "  it.CODIGO as PRODUTO_ITEM, prod.CODIGO as PRODUTO_LINHA, prod.RDB$RECORD_VERSION as VERSAO_PRODUTO"
      << "from AVEC85IT it" << juncaoOperacao << juncaoProduto << "where it.NUMERO_PEDIDO = ?";
    return s.join('\n');
}

// The distinct values of a column of the rows, and the joined rows they reached with their record versions.
template <class Chave, class Juntado>
void Distintos(const std::vector<Chave>& linhas, QVariantList& valores, double& contagem, double& versoes,
               Juntado juntado)
{
    QSet<QString> vistos, juntados;
    contagem = versoes = 0;
    for (const auto& l : linhas) {
        const auto [valor, tem, chave, versao] = juntado(l);
        if (!valor.isNull() && !vistos.contains(valor.toString())) {
            vistos.insert(valor.toString());
            valores << valor;
        }
        if (tem && !juntados.contains(chave.toString())) {
            juntados.insert(chave.toString());
            contagem += 1;
            versoes += double(versao);
        }
    }
}

} // namespace

const std::vector<TermoSoma>& TermosSomas()
{
    static const std::vector<TermoSoma> termos{
        {"TOTAL", "it.TOTAL_UNIT", false},
        {"TOTCMV", "it.QUANTIDADE * it.VEITCMV", false},
        {"TOTALICMS", "it.TOTAL_UNIT * it.ICMS / 100", false},
        {"TOTALIPI", "cast(it.TOTAL_UNIT * it.IPI / 100 as numeric(11,2))", false},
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
    for (const auto& [n, v] : somas_)
        if (n == nome)
            return v;
    return 0;
}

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
SomasItens SomasPorAgregado(db::Query& q, const QString& numero, bool semCancelados, bool semColecaoFechada)
{
    TraceScope t("[TdmGlobal.PedidoVendaAtualizarTotalizador]");
    SomasItens somas;
    for (const bool pesos : {false, true}) {
        QStringList s;
        for (const TermoSoma& termo : TermosSomas())
            if (termo.peso == pesos)
                s << QString("sum(%1) as %2").arg(termo.termo, termo.nome);
        QStringList sql{"select " + s.join(",\n  "), "from AVEC85IT it", pesos ? juncaoProduto : juncaoOperacao,
                        "where it.NUMERO_PEDIDO = :NUMERO"};
        if (semCancelados)
            sql << QString("and ") + naoCancelado;
        if (semColecaoFechada && !pesos)
            sql << QString("and ") + foraColecao;
        q.Close();
        q.SetSQLText(sql.join('\n'));
        q.ParamByName("NUMERO").SetAsString(numero);
        t(GetSQLtextComParametros(q));
        q.Open();
        for (const TermoSoma& termo : TermosSomas())
            if (termo.peso == pesos)
                somas.Define(termo.nome, q.FieldByName(termo.nome).AsFloat());
        q.Close();
    }
    return somas;
}

// ---------------------------------------------------------------- the sums kept between calls
SomasItensPedido::SomasItensPedido(TdmGlobal& dm) : dm_(dm), comandos_(std::make_unique<Comandos>(dm)) {}

SomasItensPedido::~SomasItensPedido() = default;

void SomasItensPedido::ItemAlterado(const QString& numero, int cod)
{
    if (valida_ && numero == numero_ && !alterados_.contains(cod))
        alterados_ << cod;
}

SomasItensPedido::Linha SomasItensPedido::LinhaAtual(db::Query& q)
{
    const std::vector<TermoSoma>& termos = TermosSomas();
    if (escalas_.empty())
        for (const TermoSoma& t : termos) {
            const db::Field& f = q.FieldByName(t.nome);
            // a dialect-1 numeric of more than nine digits (the IPI cast, the one numeric here) is a double
            const bool real = f.DataType == db::FieldType::ftFloat ||
                              (f.DataType == db::FieldType::ftBCD && dm_.Database1.DBSQLDialect() == 1);
            reais_.push_back(real);
            escalas_.push_back(f.DataType == db::FieldType::ftBCD ? f.Scale : 0);
        }
    Linha l;
    l.registro = NumeroRegistro(q.FieldByName("CHAVE_LINHA").AsBytes());
    l.versao = q.FieldByName("VERSAO_LINHA").AsLargeInt();
    l.cod = q.FieldByName("COD_LINHA").AsInteger();
    l.naoCancelado = q.FieldByName("NAO_CANCELADO").AsInteger() == 1;
    l.foraColecao = q.FieldByName("FORA_COLECAO").AsInteger() == 1;
    l.termos.resize(termos.size());
    for (size_t i = 0; i < termos.size(); ++i) {
        const db::Field& f = q.FieldByName(termos[i].nome);
        Termo& t = l.termos[i];
        t.nulo = f.IsNull();
        if (t.nulo)
            continue;
        if (reais_[i])
            t.real = f.AsFloat();
        else if (escalas_[i] > 0)
            t.inteiro = std::llround(f.AsFloat() * Potencia10(escalas_[i]));
        else
            t.inteiro = f.AsLargeInt();
    }
    l.operacaoItem = q.FieldByName("OPERACAO_ITEM").Value();
    l.temOperacao = !q.FieldByName("OPERACAO_LINHA").IsNull();
    l.operacao = q.FieldByName("OPERACAO_LINHA").Value();
    l.versaoOperacao = q.FieldByName("VERSAO_OPERACAO").AsLargeInt();
    l.produtoItem = q.FieldByName("PRODUTO_ITEM").Value();
    l.temProduto = !q.FieldByName("PRODUTO_LINHA").IsNull();
    l.produto = q.FieldByName("PRODUTO_LINHA").Value();
    l.versaoProduto = q.FieldByName("VERSAO_PRODUTO").AsLargeInt();
    return l;
}

void SomasItensPedido::Ordena()
{
    std::sort(linhas_.begin(), linhas_.end(), [](const Linha& a, const Linha& b) { return a.registro < b.registro; });
}

void SomasItensPedido::LeTudo(const QString& numero)
{
    valida_ = false;
    linhas_.clear();
    alterados_.clear();
    db::Query& q = comandos_->Abre(TextoSelecao(), {numero});
    for (; !q.Eof(); q.Next())
        linhas_.push_back(LinhaAtual(q));
    q.Close();
    Ordena();
    numero_ = numero;
    valida_ = true;
    ++leiturasCompletas_;
}

void SomasItensPedido::Rele(const QString& condicao, const QVariantList& valores, const QList<int>& cods,
                            bool daTransacao)
{
    std::vector<Linha> lidas;
    db::Query& q = comandos_->Abre(TextoSelecao() + "\n" + condicao, valores);
    for (; !q.Eof(); q.Next())
        lidas.push_back(LinhaAtual(q));
    q.Close();
    auto sai = [&](const Linha& l) {
        if (!daTransacao && cods.contains(l.cod))
            return true;
        return std::any_of(lidas.begin(), lidas.end(), [&l](const Linha& n) { return n.registro == l.registro; });
    };
    linhas_.erase(std::remove_if(linhas_.begin(), linhas_.end(), sai), linhas_.end());
    linhas_.insert(linhas_.end(), lidas.begin(), lidas.end());
    Ordena();
}

bool SomasItensPedido::Confere(const QString& numero, bool comPesos)
{
    db::Query& a = comandos_->Abre("select count(*), sum(RDB$RECORD_VERSION), "
                                   "count(iif(RDB$RECORD_VERSION = CURRENT_TRANSACTION, 1, null)) "
                                   "from AVEC85IT where NUMERO_PEDIDO = ?",
                                   {numero});
    const double contagem = a.Fields(0).AsFloat(), versoes = a.Fields(1).AsFloat();
    const bool daTransacao = a.Fields(2).AsInteger() > 0;
    a.Close();
    // a row the current transaction wrote can change again without a new version: it is always read again
    if (daTransacao)
        Rele("and it.RDB$RECORD_VERSION = CURRENT_TRANSACTION", {numero}, {}, true);
    double somaVersoes = 0;
    for (const Linha& l : linhas_)
        somaVersoes += double(l.versao);
    if (contagem != double(linhas_.size()) || versoes != somaVersoes)
        return false;

    // the operations and products the items name, as the joins found them
    auto confereJuncao = [this](const char* tabela, const char* chave, const QVariantList& valores, double contagem,
                                double versoes) {
        if (valores.isEmpty())
            return contagem == 0;
        double n = 0, v = 0;
        // one statement for up to 1,000 values (the server takes 1,500 in a list)
        for (qsizetype i = 0; i < valores.size(); i += 1000) {
            const QVariantList parte = valores.mid(i, 1000);
            QStringList marcas;
            for (qsizetype k = 0; k < parte.size(); ++k)
                marcas << "?";
            db::Query& q = comandos_->Abre(QString("select count(*), sum(RDB$RECORD_VERSION) from %1 where %2 in (%3)")
                                               .arg(tabela, chave, marcas.join(", ")),
                                           parte);
            n += q.Fields(0).AsFloat();
            v += q.Fields(1).AsFloat();
            q.Close();
        }
        return n == contagem && v == versoes;
    };
    QVariantList valores;
    double n = 0, v = 0;
    Distintos(linhas_, valores, n, v, [](const Linha& l) {
        return std::tuple{l.operacaoItem, l.temOperacao, l.operacao, l.versaoOperacao};
    });
    if (!confereJuncao("AFVC0901", "COD_OP", valores, n, v))
        return false;
    if (!comPesos)
        return true;
    valores.clear();
    Distintos(linhas_, valores, n, v, [](const Linha& l) {
        return std::tuple{l.produtoItem, l.temProduto, l.produto, l.versaoProduto};
    });
    return confereJuncao("ACEC1101", "CODIGO", valores, n, v);
}

SomasItens SomasItensPedido::Calcula(const QString& numero, bool semCancelados, bool semColecaoFechada, bool comPesos)
{
    TraceScope t("[TdmGlobal.PedidoVendaAtualizarTotalizador]");
    bool guardadas = valida_ && numero == numero_;
    if (guardadas) {
        try {
            if (!alterados_.isEmpty()) {
                QStringList marcas;
                QVariantList valores{numero};
                for (int cod : alterados_) {
                    marcas << "?";
                    valores << cod;
                }
                Rele("and it.COD in (" + marcas.join(", ") + ")", valores, alterados_, false);
                alterados_.clear();
            }
            guardadas = Confere(numero, comPesos);
        } catch (const std::exception& e) {
            // read whole below on statements prepared afresh; a failure there reaches the caller
            t(QString("Somas guardadas descartadas: ") + e.what());
            comandos_ = std::make_unique<Comandos>(dm_);
            valida_ = false;
            guardadas = false;
        }
    }
    if (!guardadas)
        LeTudo(numero);
    t(QString("Somas dos itens: %1 itens, %2").arg(linhas_.size()).arg(guardadas ? "guardadas" : "lidas"));

    SomasItens somas;
    const std::vector<TermoSoma>& termos = TermosSomas();
    for (size_t i = 0; i < termos.size(); ++i) {
        double real = 0;
        qint64 inteiro = 0;
        bool algum = false;
        for (const Linha& l : linhas_) {
            if ((semCancelados && !l.naoCancelado) || (semColecaoFechada && !termos[i].peso && !l.foraColecao))
                continue;
            const Termo& termo = l.termos[i];
            if (termo.nulo)
                continue;
            algum = true;
            if (reais_[i])
                real += termo.real;
            else
                inteiro += termo.inteiro;
        }
        double soma = 0;
        if (algum)
            soma = reais_[i] ? real : double(inteiro) / Potencia10(escalas_[i]);
        somas.Define(termos[i].nome, soma);
    }
    return somas;
}

} // namespace vendas
