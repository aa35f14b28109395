// Database helpers of the routine library: generators, run-time queries and connections, the parameter
// change log, document references, SPED versions, holidays, formulas, connected users, tables and pictures.
#include "shared/uGlobal.h"
#include "core/uDataMod.h"
#include "core/uSQLTrace.h"
#include "shared/uGlobalInterno.h"
#include "platform/db/db.h"
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <chrono>
#include <exception>
#include <iterator>
#include <thread>
#include <memory>
#include <optional>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QList>
#include <QPair>
#include <utility>

namespace {

const qint64 isc_unique_key_violation = 335544665;
const qint64 isc_no_dup = 335544349;

bool ChaveRepetida(const std::exception& e)
{
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    return ib && (ib->HasCode(isc_unique_key_violation) || ib->HasCode(isc_no_dup));
}

void MostraSemPermissao(const std::exception& e)
{
    const QString aviso = TdmGlobal::TratarSemPermissao(e);
    if (!aviso.isEmpty())
        MostraAviso(aviso);
}

void Desfaz(db::Transaction& t)
{
    try {
        if (t.InTransaction())
            t.Rollback();
    } catch (...) {
    }
}

// Runs an insert whose key is "max + :SALTO" inside the statement; a second user taking the same key at the same
// moment makes the server refuse one of them, which then tries again one key further on (the other user's row
// may not be committed yet, and so unseen by the statement's max).
void ExecutaComNovaChave(db::Query& q, db::Transaction& t)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            if (!t.InTransaction())
                t.StartTransaction();
            q.ParamByName("SALTO").SetAsInteger(tentativa);
            q.ExecSQL();
            t.Commit();
            return;
        } catch (const std::exception& e) {
            Desfaz(t);
            if (!ChaveRepetida(e) || tentativa >= 5)
                throw;
        }
    }
}

} // namespace

bool BancoConectado()
{
    return dmGlobal && dmGlobal->Database1.Connected();
}

QVariant ValorUnicoSQL(const QString& sql, const QVariantList& parametros)
{
    if (!BancoConectado())
        throw db::EDatabaseError("Banco de dados não conectado.");
    db::Query q(&dmGlobal->Database1, &dmGlobal->TransSel);
    q.SetSQLText(sql);
    for (int i = 0; i < parametros.size(); ++i)
        q.ParamByName(QString("P%1").arg(i + 1)).SetValue(parametros[i]);
    q.Open();
    QVariant r;
    if (!q.Eof())
        r = q.Fields(0).Value();
    q.Close();
    return r;
}

// ---------------------------------------------------------------- generators, queries, connections

bool ExisteGenerator(const QString& nome)
{
    TraceScope t("[ExisteGenerator]");
    bool existe = false;
    try {
        const QString sql = "select count(*) from rdb$generators where rdb$generator_name = :P1";
        t(sql);
        existe = ValorUnicoSQL(sql, {nome.trimmed().toUpper()}).toInt() > 0;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("ExisteGenerator", e);
        existe = false;
    }
    t("Resultado:" + iif(existe, "True", "False"));
    return existe;
}

std::unique_ptr<db::Query> CriarIBQueryCompleta(db::Transaction* transacao, db::Database* conexao)
{
    try {
        if (!dmGlobal)
            throw db::EDatabaseError("O módulo de dados ainda não foi criado.");
        auto q = std::make_unique<db::Query>(conexao ? conexao : &dmGlobal->Database1,
                                             transacao ? transacao : &dmGlobal->IBTransaction1);
        dmGlobal->LigarTrace(*q);
        return q;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CriarIBQueryCompleta", e);
        MostraAviso("Falha ao criar query dinâmica\r" + TraduzirExcecao(e));
        return nullptr;
    }
}

std::unique_ptr<db::Query> CriarIBQueryComNomeePai(const QString& nome)
{
    auto q = CriarIBQueryCompleta();
    if (q && !nome.isEmpty())
        q->Name = nome;
    return q;
}

ConexaoPropria CriarConexaoBanco(const QString& usuario, const QString& senha, const QString& caminhoBanco)
{
    ConexaoPropria r;
    r.conexao = std::make_unique<db::Database>();
    r.conexao->DatabaseName = caminhoBanco;
    r.conexao->Params = {"lc_ctype=ISO8859_1", "user_name=" + usuario, "password=" + senha};
    r.transacao = std::make_unique<db::Transaction>(r.conexao.get());
    r.transacao->Params = {"read_committed", "rec_version", "nowait"};
    r.conexao->DefaultTransaction = r.transacao.get();
    return r;
}

// ---------------------------------------------------------------- change log and references

void InsereEALOGPARAMS(const QString& campo, const QString& valorAntigo, const QString& valorNovo,
                       const QString& motivo, const QString& filial)
{
    TraceScope t("[InsereEALOGPARAMS]");
    if (!dmGlobal)
        return;
    db::Query q(&dmGlobal->Database1, &dmGlobal->Trans_up);
    try {
        q.SetSQLText(R"(insert into EALOGPARAMS
  (LPCODIGO, LPFILIAL, LPCAMPO, LPOLDVALUE, LPNEWVALUE, LPMOTIVO, LPUSUARIO, LPDATAMODIFICACAO)
values
  ((select coalesce(max(LPCODIGO), 0) + cast(:SALTO as integer) from EALOGPARAMS), :LPFILIAL, :LPCAMPO, :LPOLDVALUE, :LPNEWVALUE,
   :LPMOTIVO, current_user, current_timestamp))");
        q.ParamByName("LPFILIAL").SetAsString(filial.left(2));
        q.ParamByName("LPCAMPO").SetAsString(campo.left(70));
        q.ParamByName("LPOLDVALUE").SetAsString(valorAntigo.left(150));
        q.ParamByName("LPNEWVALUE").SetAsString(valorNovo.left(150));
        q.ParamByName("LPMOTIVO").SetAsString(motivo.left(249));
        TraceSQL(t, q);
        ExecutaComNovaChave(q, dmGlobal->Trans_up);
    } catch (const std::exception& e) {
        Desfaz(dmGlobal->Trans_up);
        TratarExcecaoBanco("InsereEALOGPARAMS", e, GetSQLtextComParametros(q, true));
        MostraSemPermissao(e);
    }
}

bool InsereACEM14REF(const ReferenciaACEM14REF& referencia)
{
    TraceScope t("[InsereACEM14REF]");
    static const QStringList colunas = {
        "REFODOCUMENTO", "REFOCOD_CLI", "REFOSERIE_DOC", "REFOOPERACAO_DOC", "REFOLOCAL_DOC", "REFODATA",
        "REFDDOCUMENTO", "REFDCOD_CLI", "REFDSERIE_DOC", "REFDOPERACAO_DOC", "REFDLOCAL_DOC", "REFDDATA",
        "REFAOCODIGO", "RBCODIGO", "REFPAGPGLOCAL", "REFPAGLOCAL", "REFPAGCODIGO_FORNECEDOR",
        "REFPAGNUMERO_DOCUMENTO", "REFPAGSEQUENCIA_DOCUMENTO", "REFRECCODIGO_CLIENTE", "REFRECNUMERO_DOCUMENTO",
        "REFRECSEQUENCIA", "REFRECCODIGO_FILIAL"};
    if (!dmGlobal)
        return false;
    db::Query q(&dmGlobal->Database1, &dmGlobal->Trans_up);
    try {
        QStringList nomes{"REFCODIGO", "REFTIPO"};
        QStringList valores{"(select coalesce(max(REFCODIGO), 0) + cast(:SALTO as integer) from ACEM14REF)", ":REFTIPO"};
        for (auto it = referencia.valores.cbegin(); it != referencia.valores.cend(); ++it) {
            const QString c = it.key().trimmed().toUpper();
            if (!colunas.contains(c))
                throw db::EDatabaseError("Coluna inválida para ACEM14REF: " + it.key());
            nomes << c;
            valores << ':' + c;
        }
        q.SetSQLText("insert into ACEM14REF (" + nomes.join(", ") + ")\nvalues (" + valores.join(", ") + ")");
        q.ParamByName("REFTIPO").SetAsString(referencia.tipo.left(1));
        for (auto it = referencia.valores.cbegin(); it != referencia.valores.cend(); ++it)
            q.ParamByName(it.key().trimmed().toUpper()).SetValue(it.value());
        TraceSQL(t, q);
        ExecutaComNovaChave(q, dmGlobal->Trans_up);
        return true;
    } catch (const std::exception& e) {
        Desfaz(dmGlobal->Trans_up);
        TratarExcecaoBanco("InsereACEM14REF", e, GetSQLtextComParametros(q, true));
        return false;
    }
}

bool UpdateVersaoSPD(const QString& versao, int tipoDocumento)
{
    TraceScope t("[UpdateVersaoSPD]");
    static const char* const colunas[] = {"SPDVERSAONFE", "SPDVERSAONFSE", "SPDVERSAONFCE", "SPDVERSAOGNRE",
                                          "SPDVERSAOCTE", "SPDVERSAOMDFE", "SPDVERSAOSAT", "SPDVERSAOREINF"};
    if (tipoDocumento < 0 || tipoDocumento >= int(std::size(colunas)) || !BancoConectado())
        return false;
    const QString coluna = QString::fromLatin1(colunas[tipoDocumento]);
    try {
        const QString atual = ValorUnicoSQL("select first 1 " + coluna + " from EA").toString().trimmed();
        const QString nova = versao.trimmed();
        if (nova != atual && (atual.isEmpty() || VersaoMaior(nova, atual))) {
            db::Query q(&dmGlobal->Database1, &dmGlobal->Trans_up);
            q.SetSQLText("update EA set " + coluna + " = :VERSAO where coalesce(" + coluna + ", '') <> :VERSAO");
            q.ParamByName("VERSAO").SetAsString(nova);
            if (!dmGlobal->Trans_up.InTransaction())
                dmGlobal->Trans_up.StartTransaction();
            q.ExecSQL();
            dmGlobal->Trans_up.Commit();
            if (dmGlobal->quEmpresa.Active())
                dmGlobal->quEmpresa.Refresh();
            dmGlobal->LogWeb("Atualizou SPD", coluna + " " + nova, 0);
        } else if (!atual.isEmpty() && VersaoMaior(atual, nova)) {
            dmGlobal->LogWeb("VERSAO SPD", "Versão Utilizada:" + nova + " Versão Atual:" + atual, 0);
        }
        return true;
    } catch (const std::exception& e) {
        Desfaz(dmGlobal->Trans_up);
        TratarExcecaoBanco("UpdateVersaoSPD", e, coluna);
        MostraSemPermissao(e);
        return false;
    }
}

// ---------------------------------------------------------------- dates

QDate ProximoDiaUtil(const QDate& data)
{
    if (!data.isValid())
        return data;
    auto feriado = [](const QDate& d) {
        if (!BancoConectado())
            return false;
        try {
            return ValorUnicoSQL("select count(*) from AUGC3301 where AGID = 'F' and AGDATA = :P1",
                                 {QVariant(d.startOfDay())}).toInt() > 0;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("ProximoDiaUtil", e);
            return false;
        }
    };
    // until the day is neither a weekend day nor a holiday (two holidays in a row included)
    QDate d = data;
    for (int i = 0; i < 366; ++i) {
        if (d.dayOfWeek() == Qt::Saturday)
            d = d.addDays(2);
        else if (d.dayOfWeek() == Qt::Sunday)
            d = d.addDays(1);
        else if (feriado(d))
            d = d.addDays(1);
        else
            break;
    }
    return d;
}

// ---------------------------------------------------------------- formulas

namespace {

// numbers, + - * /, unary minus and parentheses
class Avaliador {
public:
    explicit Avaliador(const QString& t) : s(t) {}
    std::optional<double> Avalia()
    {
        auto v = Soma();
        Espacos();
        if (!v || i != s.size())
            return std::nullopt;
        return v;
    }
private:
    const QString s;
    qsizetype i = 0;
    void Espacos() { while (i < s.size() && s.at(i).isSpace()) ++i; }
    std::optional<double> Soma()
    {
        auto v = Produto();
        while (v) {
            Espacos();
            if (i < s.size() && (s.at(i) == '+' || s.at(i) == '-')) {
                const QChar op = s.at(i++);
                auto w = Produto();
                if (!w)
                    return std::nullopt;
                v = op == '+' ? *v + *w : *v - *w;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> Produto()
    {
        auto v = Fator();
        while (v) {
            Espacos();
            if (i < s.size() && (s.at(i) == '*' || s.at(i) == '/')) {
                const QChar op = s.at(i++);
                auto w = Fator();
                if (!w || (op == '/' && *w == 0))
                    return std::nullopt;
                v = op == '*' ? *v * *w : *v / *w;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> Fator()
    {
        Espacos();
        if (i >= s.size())
            return std::nullopt;
        if (s.at(i) == '-') { ++i; auto v = Fator(); return v ? std::optional<double>(-*v) : std::nullopt; }
        if (s.at(i) == '+') { ++i; return Fator(); }
        if (s.at(i) == '(') {
            ++i;
            auto v = Soma();
            Espacos();
            if (!v || i >= s.size() || s.at(i) != ')')
                return std::nullopt;
            ++i;
            return v;
        }
        const qsizetype ini = i;
        while (i < s.size() && (s.at(i).isDigit() || s.at(i) == '.'))
            ++i;
        bool ok = false;
        const double v = s.mid(ini, i - ini).toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }
};

} // namespace

std::optional<double> AvaliarExpressao(const QString& expressao)
{
    return Avaliador(expressao).Avalia();
}

double CalcularFormula(const QString& codigoFormula, db::DataSet& dataset)
{
    TraceScope t("[CalcularFormula]");
    QString formula;
    try {
        formula = ValorUnicoSQL("select CFFORMULA from AUGC55CF where CFCODIGO = :P1", {codigoFormula.toInt()})
                      .toString();
        // "#C=FIELD " is a field of the current row; its value goes in parentheses
        static const QRegularExpression campo("#C=([A-Za-z0-9_$]+)");
        QString expressao = formula;
        bool valido = true;
        expressao.replace(campo, "\x01\\1\x01");
        QString montada;
        const QStringList partes = expressao.split('\x01');
        for (int k = 0; k < partes.size(); ++k) {
            if (k % 2 == 0) {
                montada += partes[k];
            } else {
                db::Field* f = dataset.FindField(partes[k]);
                if (!f) { valido = false; break; }
                montada += '(' + ValueToSQL(f->AsFloat()) + ')';
            }
        }
        t("Expressão:" + montada);
        const auto v = valido ? AvaliarExpressao(montada) : std::nullopt;
        if (v) {
            t("Resultado:" + ValueToSQL(*v));
            return *v;
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CalcularFormula", e, codigoFormula);
    }
    MostraAviso("Fórmula de cálculo inválido. " + codigoFormula + " - " + formula);
    return 0;
}

// ---------------------------------------------------------------- connected users, tables

int InfoUsuariosConectado(QString& texto)
{
    TraceScope t("[InfoUsuariosConectado]");
    QStringList linhas;
    int quantidade = 0;
    static const QStringList tecnicos = {"SYSTEMUSER", "REPLICADOR", "MORAGENT"};
    try {
        if (!BancoConectado())
            throw db::EDatabaseError("Banco de dados não conectado.");
        if (iVersaoFB == 25 || iVersaoFB == 30) {
            db::Query q(&dmGlobal->Database1, &dmGlobal->TransSel);
            q.SetSQLText("select MON$TIMESTAMP, MON$USER, MON$ROLE, MON$REMOTE_PROCESS, MON$REMOTE_ADDRESS "
                         "from MON$ATTACHMENTS where MON$USER is not null order by MON$TIMESTAMP");
            q.Open();
            for (; !q.Eof(); q.Next()) {
                const QString usuario = q.Fields(1).AsString().trimmed();
                const QString grupo = q.Fields(2).AsString().trimmed();
                if (usuario.isEmpty() || usuario.startsWith("Garbage", Qt::CaseInsensitive) ||
                    usuario.startsWith("Cache", Qt::CaseInsensitive))
                    continue;   // the server's own workers
                QString l = q.Fields(0).AsDateTime().toString("dd/MM hh:mm") + " - " + usuario;
                if (!grupo.isEmpty() && grupo.compare("NONE", Qt::CaseInsensitive) != 0)
                    l += '(' + grupo + ')';
                l += " --> " + q.Fields(3).AsString().trimmed() + '(' + q.Fields(4).AsString().trimmed() + ')';
                linhas << l;
                if (!tecnicos.contains(usuario.toUpper()))
                    ++quantidade;
            }
            q.Close();
        } else {
            for (const QString& u : dmGlobal->Database1.UserNames()) {
                linhas << u;
                if (!tecnicos.contains(u.trimmed().toUpper()))
                    ++quantidade;
            }
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("InfoUsuariosConectado", e);
    }
    texto = QString("Usuários Conectados(%1):\n").arg(quantidade) + linhas.join('\n');
    return quantidade;
}

namespace {
QList<QPair<QString, QString>>& CatalogoTabelas()
{
    static QList<QPair<QString, QString>> catalogo;
    return catalogo;
}
} // namespace

void RegistrarCatalogoTabelas(QList<QPair<QString, QString>> descricoesTabelas)
{
    CatalogoTabelas() = std::move(descricoesTabelas);
}

QStringList CarregarTabelas()
{
    TraceScope t("[CarregarTabelas]");
    QStringList lista;
    for (const auto& [descricao, tabela] : CatalogoTabelas())
        if (!descricao.trimmed().isEmpty())
            lista << descricao.trimmed();
    if (!BancoConectado())
        return lista;
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->TransSel);
        q.SetSQLText("select CYNOME from AUGC90CY where CYID = 'P' order by CYNOME");
        q.Open();
        for (; !q.Eof(); q.Next())
            lista << q.Fields(0).AsString().trimmed();
        q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregarTabelas", e);
    }
    return lista;
}

QString RetornarNomeTabelas(const QString& nomeExibicao)
{
    TraceScope t("[RetornarNomeTabelas]");
    const QString procurado = nomeExibicao.trimmed().toUpper();
    for (const auto& [descricao, tabela] : CatalogoTabelas())
        if (!descricao.trimmed().isEmpty() && descricao.trimmed().toUpper() == procurado) {
            t("Resultado:" + tabela);
            return tabela;
        }
    if (!BancoConectado())
        return {};
    try {
        const QString r = ValorUnicoSQL("select first 1 CYTABELA from AUGC90CY where CYID = 'P' and upper(trim(CYNOME)) = :P1",
                                        {procurado}).toString().trimmed();
        t("Resultado:" + r);
        return r;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("RetornarNomeTabelas", e, nomeExibicao);
        return {};
    }
}

// ---------------------------------------------------------------- pictures

bool CarregaImagem(const QString& arquivo, QLabel* imagem)
{
    if (!imagem)
        return false;
    QPixmap p;
    if (!p.load(arquivo))
        return false;
    imagem->setPixmap(p);
    return true;
}

namespace {

void AbreFotos(db::Query& quFoto, const QString& codigo, const QString& tipo)
{
    const db::DataSet::Event regra = quFoto.BeforeOpen;   // the dataset's own open rule stays out
    quFoto.BeforeOpen = nullptr;
    try {
        quFoto.Close();
        quFoto.SetSQLText("select * from AUGC70FT where FTCODIGO = :FTCODIGO and FTID = :FTID order by FTSEQUENCIA");
        quFoto.ParamByName("FTCODIGO").SetAsString(codigo);
        quFoto.ParamByName("FTID").SetAsString(tipo);
        quFoto.Open();
    } catch (...) {
        quFoto.BeforeOpen = regra;
        throw;
    }
    quFoto.BeforeOpen = regra;
}

} // namespace

void CarregaImagemCliente(db::Query& quFoto, const QString& codigoCliente, const QString& tipo)
{
    TraceScope t("[CarregaImagemCliente]");
    AbreFotos(quFoto, codigoCliente, tipo);
}

void CarregaImagemProduto(db::Query& quFoto, const QString& codigo, const QString& tipo)
{
    TraceScope t("[CarregaImagemProduto]");
    try {
        AbreFotos(quFoto, codigo, tipo);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaImagemProduto", e);
        MostraAviso("Falha ao tentar carregar a imagem.\r" + TraduzirExcecao(e));
    }
}

int TotalRegistros(const QString& tabelaOuFrom)
{
    TraceScope t("[TotalRegistros]");
    const QString origem = tabelaOuFrom.trimmed();
    const QString sql = "Select count(*) " + (origem.startsWith("from ", Qt::CaseInsensitive) ? origem : "from " + origem);
    t(sql);
    int r = 0;
    try {
        r = ValorUnicoSQL(sql).toInt();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TotalRegistros", e, sql);
        r = 0;
    }
    t("Resultado:" + QString::number(r));
    return r;
}

bool UpdateCampoQu(const QString& tabela, const QString& coluna, const QString& valor, const QString& condicao,
                   db::Query& query, bool comitar)
{
    return dmGlobal->ExecutaNaQuery("UpdateCampoQu", " update " + tabela + " set " + coluna + " = " + valor + " " + condicao,
                                    query, {}, comitar);
}

bool DeletaRegistrosQu(const QString& tabela, const QString& condicao, db::Query& query, bool comitar)
{
    return dmGlobal->ExecutaNaQuery("DeletaRegistrosQu", "Delete From " + tabela + " " + condicao, query, {}, comitar);
}

QString RetornarCamposQu(const QString& tabela, const QString& separador, const QString& excluido, int limite,
                         db::Query& query)
{
    TraceScope t("[RetornarCamposQu]");
    const QString fora = excluido.trimmed().toUpper();
    QStringList nomes;
    try {
        query.Close();
        query.SetSQLText("Select First 1 * from " + tabela);
        query.Open();
        for (int i = 0; i < query.FieldCount(); ++i) {
            if (limite > 0 && i > limite)
                break;
            const QString nome = query.Fields(i).FieldName;
            if (nome.toUpper() != fora)
                nomes << nome;
        }
        query.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("RetornarCamposQu", e, tabela);
        nomes.clear();
    }
    const QString r = nomes.join(separador);
    t("Resultado:" + r);
    return r;
}

// ---------------------------------------------------------------- characteristic rows and grid links

bool ConflitoDeChave(const std::exception& e)
{
    // unique key, duplicate value; lock conflict, deadlock, update conflict (the other row not yet committed)
    static const qint64 codigos[] = {335544665, 335544349, 335544345, 335544336, 335544878};
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    if (!ib)
        return false;
    for (qint64 c : codigos)
        if (ib->HasCode(c))
            return true;
    return false;
}

void RepeteEmConflitoDeChave(const std::function<void()>& instrucao)
{
    // the other side commits its step within moments: wait a little longer each time, about 2 s in all
    static const int esperasMs[] = {10, 20, 40, 80, 150, 250, 400, 500, 550};
    for (int tentativa = 0;; ++tentativa) {
        try {
            instrucao();
            return;
        } catch (const std::exception& e) {
            if (tentativa >= int(std::size(esperasMs)) || !ConflitoDeChave(e))
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(esperasMs[tentativa]));
        }
    }
}

namespace {

bool glcInsere(const char* rotina, db::Query& q, bool comitar, const std::function<void()>& parametros)
{
    const QString tag = QString("[%1]").arg(rotina);
    TraceScope t(tag);
    try {
        RepeteEmConflitoDeChave([&] {
            q.Close();
            parametros();
            Log(tag, GetSQLtextComParametros(q, true));
            if (!q.GetTransaction()->InTransaction())
                q.GetTransaction()->StartTransaction();
            q.ExecSQL();
        });
        if (comitar)
            q.GetTransaction()->CommitRetaining();
        return true;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e, GetSQLtextComParametros(q, true));
        return false;
    }
}

} // namespace

bool InsereACEC11CP(const QString& prcodigo, int carcodigo, int cpnivel, int cpcodigopai, const QString& cpinativo,
                    const QString& prcodigonovo, const QString& prcodigopai, db::Query& q, bool comitar)
{
    return glcInsere("InsereACEC11CP", q, comitar, [&] {
        q.SetSQLText("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL, CPCODIGOPAI, CPINATIVO, "
                     "PRCODIGONOVO, PRCODIGOPAI)\n"
                     "values ((select coalesce(max(CPCODIGO), 0) + 1 from ACEC11CP), :PRCODIGO, :CARCODIGO, "
                     ":CPNIVEL, :CPCODIGOPAI, :CPINATIVO, :PRCODIGONOVO, :PRCODIGOPAI)");
        q.ParamByName("PRCODIGO").SetAsString(prcodigo);
        q.ParamByName("CARCODIGO").SetAsInteger(carcodigo);
        q.ParamByName("CPNIVEL").SetAsInteger(cpnivel);
        q.ParamByName("CPCODIGOPAI").SetAsInteger(cpcodigopai);
        q.ParamByName("CPINATIVO").SetAsString(cpinativo);
        q.ParamByName("PRCODIGONOVO").SetAsString(prcodigonovo);
        q.ParamByName("PRCODIGOPAI").SetAsString(prcodigopai);
    });
}

bool InsereACEC11PF(const QString& prcodigo, int grcodigo, db::Query& q, bool comitar)
{
    return glcInsere("InsereACEC11PF", q, comitar, [&] {
        q.SetSQLText("insert into ACEC11PF (PFCODIGO, PRCODIGO, PFVALOR, PFUF, PFPERCENTUAL, PFID, PFDESCONTOPERC, "
                     "PFFILIAL, PFTIPOVENDEDOR, GRCODIGO)\n"
                     "values ((select coalesce(max(PFCODIGO), 0) + 1 from ACEC11PF), :PRCODIGO, 0, '', 0, 'GP', 0, "
                     "'', '', :GRCODIGO)");
        q.ParamByName("PRCODIGO").SetAsString(prcodigo);
        q.ParamByName("GRCODIGO").SetAsInteger(grcodigo);
    });
}
