/*
 * Creates a parent product's variants from combinations of characteristics and reads them back as
 * a tree. InserirGrade walks the cross product of the grids and hands each full combination to
 * InserirCaracteristicaThread, which looks for an existing match with ValidaCaracteristica and
 * otherwise numbers the combination, writes its ACEC11CP rows and copies the parent with
 * DuplicaProduto, as one unit. CPNIVEL ties this together: a positive value numbers one
 * combination and is shared by its rows, while -1 marks a link from a characteristic to its
 * intermediate product. MontaArvoreCaracteristica loads those rows once and derives the nodes in
 * memory. ValidaCaracteristica can commit on its own, so it has to run before the unit opens.
 */
#include "catalogue/uProdutoArvoreVariantes.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QVariant>
#include <exception>
#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <vector>

namespace {

const char* const avTag = "[TfmProdutoArvoreCaracteristica.InserirCaracteristicaThread]";

QString avLit(const QString& s) { return StrToSQL(s); }

// Binds a new query to the caller's database and transaction, which is what lets the same routines
// run on the main session or on a worker's attachment.
std::unique_ptr<db::Query> avQuery(const ConexaoVariantes& c)
{
    return std::make_unique<db::Query>(c.banco, c.transacao);
}

// Starts the transaction only if none is active, so helpers can call it before each statement
// without disturbing work already pending.
void avInicia(const ConexaoVariantes& c)
{
    if (!c.transacao->InTransaction())
        c.transacao->StartTransaction();
}

// Logs and runs one writing statement, leaving it uncommitted; the caller decides when to call
// avConfirma or relies on avUnidade. The query is closed first because callers reuse one object
// for several statements.
void avExec(const ConexaoVariantes& c, db::Query& q, const QString& sql, const QString& tag = avTag)
{
    Log(tag, sql);
    avInicia(c);
    q.Close();
    q.SetSQLText(sql);
    q.ExecSQL();
}

// The first column of the first row (null when none).
QVariant avValor(const ConexaoVariantes& c, db::Query& q, const QString& sql)
{
    avInicia(c);
    q.Close();
    q.SetSQLText(sql);
    q.Open();
    // Null comes back both for an empty result and for a null column. Callers rely on this: max()
    // over no rows turns into 0 through toInt().
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    q.Close();
    return v;
}

// Commits the session's work the way the connection does: the main one through the unit service.
void avConfirma(const ConexaoVariantes& c)
{
    // The main transaction is recognised by its address, so a worker's own transaction takes the
    // second branch even while dmGlobal exists. The retaining commit keeps that transaction usable
    // for the next statement.
    if (dmGlobal && c.transacao == &dmGlobal->IBTransaction1)
        dmGlobal->ConfirmaRetendo();
    else if (c.transacao->InTransaction())
        c.transacao->CommitRetaining();
}

// One unit on the connection: the session's unit on the main transaction, a savepoint on a worker's own.
void avUnidade(const ConexaoVariantes& c, const std::function<void()>& corpo)
{
    if (dmGlobal && c.transacao == &dmGlobal->IBTransaction1) {
        dmGlobal->UmaUnidade("SP_INSERECARACTERISTICA", corpo);
        return;
    }
    avInicia(c);
    // The savepoint limits a failure to what corpo wrote; work already pending in the transaction
    // before this point survives the rollback.
    c.banco->ExecuteImmediate("SAVEPOINT SP_INSERECARACTERISTICA", c.transacao);
    try {
        corpo();
    } catch (...) {
        // A failure while rolling back is swallowed here so that the rethrow below still carries
        // corpo's original exception, the one that tells why the step failed.
        try {
            c.banco->ExecuteImmediate("ROLLBACK TO SAVEPOINT SP_INSERECARACTERISTICA", c.transacao);
            c.transacao->CommitRetaining();
        } catch (...) {
        }
        throw;
    }
    c.transacao->CommitRetaining();
}

// A generation copies the parent a thousand times: the column lists are read once per generation, not per copy
// (a column added meanwhile shows in the next generation).
thread_local std::map<QString, QString>* avColunasDaGeracao = nullptr;

// Returns the comma-separated column list of a table without the excluded column. Outside a
// generation the pointer is null and the list is read on each call; q is a scratch query the
// caller must not be reading from.
QString avColunas(const QString& tabela, const QString& excluido, db::Query& q)
{
    if (!avColunasDaGeracao)
        return RetornarCamposQu(tabela, ",", excluido, 0, q);
    // The excluded column is part of the key because the same table with another exclusion gives a
    // different list.
    const QString chave = tabela + "|" + excluido;
    auto it = avColunasDaGeracao->find(chave);
    if (it == avColunasDaGeracao->end())
        it = avColunasDaGeracao->emplace(chave, RetornarCamposQu(tabela, ",", excluido, 0, q)).first;
    return it->second;
}

// Fits a text to an exact width: "45" at 6 becomes "000045", while "1234567" at 6 is cut to
// "123456". Cutting keeps the left end, so longer texts with the same beginning give the same
// result.
QString avPreenche(const QString& texto, int tamanho)
{
    return texto.size() >= tamanho ? texto.left(tamanho) : texto.rightJustified(tamanho, '0');
}

// Builds the OR chain for a WHERE clause: 12 and 40 give "CARCODIGO= 12", then " or CARCODIGO=
// 40", each ended by a carriage return. An empty list gives an empty text and would leave the
// callers' parentheses empty, so at least one characteristic is a precondition.
QString avCondicoes(const QList<int>& caracteristicas)
{
    QString linhas;
    for (int i = 0; i < caracteristicas.size(); ++i)
        linhas += (i == 0 ? QString("CARCODIGO= ") : QString(" or CARCODIGO= ")) + QString::number(caracteristicas[i]) + "\r";
    return linhas;
}

// Selecting codigo itself makes null mean "no such row", since a matched row has a non-null
// codigo.
bool avExisteProduto(const ConexaoVariantes& c, db::Query& q, const QString& codigo)
{
    return !avValor(c, q, "select codigo from acec1101 where codigo = " + avLit(codigo)).isNull();
}

} // namespace

// Parent "1234" and combination 12 give "001234.0012". Parents whose first six characters agree
// share the same prefix.
QString CodigoVarianteSimples(const QString& pai, int combinacao)
{
    return avPreenche(pai.left(6), 6) + "." + QString("%1").arg(combinacao, 4, 10, QChar('0'));
}

QString BaseIntermediario(const QString& integracao) { return avPreenche(integracao, 5); }

// Base "00123" and number "45" give "00123000045", the full 11 characters.
QString CodigoIntermediario(const QString& base, const QString& numeroCaracteristica)
{
    return base + avPreenche(numeroCaracteristica, 6);
}

// Base "00123" and combination 7 give "00123E0007". The characteristic is not part of the code;
// the combination number alone tells variants of one base apart.
QString CodigoVarianteIntermediario(const QString& base, int combinacao)
{
    return base + "E" + QString("%1").arg(combinacao, 4, 10, QChar('0'));
}

// Works in two steps: it collects the levels that hold at least one of the characteristics, then
// counts the matching rows in each. Asked for 12 and 40, a level with both yields two rows and
// matches, while a level with only 12 yields one and does not. A level holding further
// characteristics besides these also matches, because the extra rows are filtered out before
// counting.
bool ValidaCaracteristica(const QList<int>& caracteristicas, bool reativar, const QString& pai, const ConexaoVariantes& c)
{
    const QString tag = "[TfmProdutoArvoreCaracteristica.ValidaCaracteristica]";
    TraceScope t(tag);
    const QString linhas = avCondicoes(caracteristicas);
    auto niveis = avQuery(c);
    auto linhasNivel = avQuery(c);
    auto escrita = avQuery(c);
    avInicia(c);
    // only combinations: a link row to an intermediate product (-1) would match a single characteristic
    niveis->SetSQLText(" select cp.cpnivel \r from acec11cp cp  \r where cp.prcodigo=" + avLit(pai) +
                       "\r and cp.cpnivel > 0\r and (\r" + linhas + ")" + "group by 1 ");
    Log(tag, niveis->SQL.join("\n"));
    niveis->Open();
    // The level numbers are copied out and the cursor closed before the per-level queries and the
    // commits below begin.
    std::vector<int> numeros;
    for (; !niveis->Eof(); niveis->Next())
        numeros.push_back(niveis->Fields(0).AsInteger());
    niveis->Close();
    bool existe = false;
    for (int n : numeros) {
        linhasNivel->Close();
        linhasNivel->SetSQLText(" select PRCODIGONOVO, PRCODIGOPAI from acec11cp cp \r where cp.prcodigo=" + avLit(pai) +
                                "\r and cp.cpnivel= " + QString::number(n) + "\r and (\r" + linhas + ")");
        linhasNivel->Open();
        int linhasLidas = 0;
        QString novo, intermediario;
        for (; !linhasNivel->Eof(); linhasNivel->Next()) {
            // The values of the last row win. InserirCaracteristicaThread writes the same product
            // codes in each row of a combination, so it does not matter which row supplies them.
            ++linhasLidas;
            novo = linhasNivel->Fields(0).AsString();
            intermediario = linhasNivel->Fields(1).AsString();
        }
        linhasNivel->Close();
        // A level without a variant code does not count as existing, even when its characteristics
        // match.
        if (linhasLidas == caracteristicas.size() && !novo.trimmed().isEmpty()) {
            if (reativar) {
                for (const QString& codigo : {novo, intermediario}) {
                    // The intermediate code is blank for combinations made in plain mode, so there
                    // is just the variant to reactivate.
                    if (codigo.trimmed().isEmpty())
                        continue;
                    // The coalesce lets a null PRATIVO count as not active; a product that is
                    // already "S" is left unwritten.
                    avExec(c, *escrita, "update acec1101 set PRATIVO = 'S' where coalesce(PRATIVO,'')<>'S' and codigo = " +
                                            avLit(codigo), tag);
                    avConfirma(c);
                }
            }
            existe = true;
            break;
        }
    }
    Log(tag, QString("Result:") + (existe ? "True" : "False"));
    return existe;
}

// Copies table by table with INSERT ... SELECT, so values stay on the server. The product row goes
// first, then its dependent rows, and last an update that overwrites what must not be inherited.
// It expects that no product row exists yet under the new code; InserirCaracteristicaThread checks
// this for intermediate products.
void DuplicaProduto(const QString& origem, const QString& novo, const ConexaoVariantes& c, bool comitar)
{
    const QString tag = "[TfmProdutoArvoreCaracteristica.DuplicaProduto]";
    TraceScope t(tag);
    auto q = avQuery(c);
    auto campos = avQuery(c);
    const QString S = avLit(origem), N = avLit(novo);
    // The key column is left out of the list and supplied as a literal, so the same list can serve
    // both sides of the insert with the columns in matching order.
    const QString produto = avColunas("acec1101", "CODIGO", *campos);
    avExec(c, *q, "Insert into acec1101 (codigo, " + produto + ")\rSelect " + N + "," + produto +
                      " from acec1101 \rWhere codigo  = " + S, tag);
    for (int sequencia : {2, 0})
        avExec(c, *q, QString("Insert into augc70ob (obid, obsequencia, obcodigo, obtexto) \rSelect 'P', %1, ").arg(sequencia) +
                          N + ", obtexto from augc70ob \rwhere obid = 'P' and obsequencia = " + QString::number(sequencia) +
                          " and obcodigo = " + S, tag);
    for (const char* tabela : {"AGPC02FS", "AGPC03CM"}) {
        const QString colunas = avColunas(tabela, "PRCODIGO", *campos);
        avExec(c, *q, QString("Insert into %1 ( ").arg(tabela) + colunas + ", PRCODIGO ) \rSelect " + colunas + ", " + N +
                          QString(" from %1  \rWHERE PRCODIGO = ").arg(tabela) + S, tag);
    }
    // PDSEQUENCIA is the price rows' key: the copies take the next free numbers, never the parent's own
    QStringList colunasPreco = avColunas("ACEC11PD", "PRCODIGO", *campos).split(',', Qt::SkipEmptyParts);
    // Left in the list, the column would appear twice in the insert and carry the parent's key
    // values along.
    colunasPreco.removeAll("PDSEQUENCIA");
    const QString precos = colunasPreco.join(",");
    RepeteEmConflitoDeChave([&] {
        // The maximum is read inside the repeated block, so a new attempt after a key conflict
        // starts from the current value. With a maximum of 100 and three parent rows the copies
        // get 101, 102 and 103.
        const int ultimaSequencia = avValor(c, *q, "select coalesce(max(PDSEQUENCIA), 0) from ACEC11PD").toInt();
        avExec(c, *q, "Insert into ACEC11PD ( PDSEQUENCIA, " + precos + ", PRCODIGO ) \rSelect " +
                          QString::number(ultimaSequencia) + " + row_number() over (order by PDSEQUENCIA), " + precos + ", " + N +
                          " from ACEC11PD  \rWHERE PRCODIGO = " + S +
                          "\r and prcodigo not in (select pd1.prcodigo from acec11pd pd1 where pd1.prcodigo=" + N + ")", tag);
    });
    // Has to follow the product insert, which brought over the parent's own values for these
    // columns, such as its stock and inclusion date.
    avExec(c, *q, " update acec1101 set \r OUTRO_CODIGO =" + N + "\r ,PRATIVO = 'S'\r ,ESTOQUE=0, QTDE_PRODUCAO=0\r ,DATA_INCLUSAO=" +
                      DateToSQL(QDate::currentDate(), c.dialeto) + "\r where codigo = " + N, tag);
    // InserirCaracteristicaThread passes false: a commit here would fix half of its unit and leave
    // nothing for the savepoint to undo.
    if (comitar)
        avConfirma(c);
}

// Failures come back in the result instead of as exceptions, except EAbort, which passes through
// to the caller. On a failure inside the unit, codigo may already hold the code that was tried.
RetornoVariante InserirCaracteristicaThread(bool intermediario, bool reativar, const QList<int>& caracteristicas,
                                            const QString& pai, const QString& integracao, const ConexaoVariantes& c)
{
    TraceScope t(avTag);
    RetornoVariante r;
    try {
        if (caracteristicas.isEmpty())
            throw db::EDatabaseError("Nenhuma caracteristica informada.");
        // Runs outside the unit because reactivation commits at once. An exception in this block
        // leaves resultado at its default Falhou with the message filled in.
        if (ValidaCaracteristica(caracteristicas, reativar, pai, c)) {
            Log(avTag, "Já há esse conjunto de categoria cadastrada para este produto.");
            r.resultado = ResultadoVariante::Existente;
            return r;
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Log(avTag, " EXCEPTION --> " + TraduzirExcecao(e));
        r.mensagem = TraduzirExcecao(e);
        return r;
    }
    try {
        avUnidade(c, [&] {
            auto consulta = avQuery(c);
            auto instrucao = avQuery(c);
            // The next number follows the parent's highest: 7 gives 8, and a parent without rows
            // gives null, read as 0, hence 1. It is read inside the unit, before this
            // combination's own rows are written.
            const int n = avValor(c, *consulta, "select max(CPNIVEL) from ACEC11CP where prcodigo=" + avLit(pai)).toInt() + 1;
            QString codigoIntermediario;
            if (intermediario) {
                Log(avTag, "UGESPECIFICOEMPRESA=53");
                Log(avTag, "Vai verificar produto intermediario");
                // The first characteristic alone decides the intermediate product, so combinations
                // that start with the same one share it. A null or blank number stops the unit
                // before anything is written.
                const QString numero =
                    avValor(c, *consulta, "select CARNUMERO from AUGC11CAR where CARCODIGO = " + QString::number(caracteristicas[0]))
                        .toString()
                        .trimmed();
                if (numero.isEmpty()) {
                    Log(avTag, "Numeração da caracteristica deve estar preenchida");
                    throw db::EDatabaseError("Numeração da caracteristica deve estar preenchida");
                }
                const QString base = BaseIntermediario(integracao);
                codigoIntermediario = CodigoIntermediario(base, numero);
                // The copy is made just for the first combination that needs this intermediate
                // product; later ones find it and at most set it active again.
                if (!avExisteProduto(c, *consulta, codigoIntermediario)) {
                    Log(avTag, "Vai inserir produto intermediario");
                    DuplicaProduto(pai, codigoIntermediario, c, false);
                } else if (reativar) {
                    avExec(c, *instrucao, "update acec1101 set PRATIVO = 'S' where codigo = " + avLit(codigoIntermediario));
                }
                // The short circuit inserts the link row only when the count is 0, which keeps a
                // single link however many combinations share the intermediate product. A false
                // return is turned into an exception so that the unit rolls back.
                if (avValor(c, *consulta, "select count(*) from ACEC11CP WHERE PRCODIGO=" + avLit(pai) +
                                              " AND CPNIVEL=-1 AND PRCODIGONOVO=" + avLit(codigoIntermediario))
                        .toInt() == 0 &&
                    !InsereACEC11CP(pai, caracteristicas[0], -1, 0, "N", codigoIntermediario, "", *instrucao, false))
                    throw db::EDatabaseError("Falha ao gravar a caracteristica do produto intermediario.");
                r.codigo = CodigoVarianteIntermediario(base, n);
            } else {
                r.codigo = CodigoVarianteSimples(pai, n);
            }
            // One row per characteristic, all with the same number n and variant code;
            // ValidaCaracteristica later counts exactly these rows. If one cannot be written, the
            // rows before it are undone with the unit.
            for (int car : caracteristicas)
                if (!InsereACEC11CP(pai, car, n, 0, "N", r.codigo, codigoIntermediario, *instrucao, false))
                    throw db::EDatabaseError("Falha ao gravar a caracteristica " + QString::number(car) + " do produto " + r.codigo);
            DuplicaProduto(pai, r.codigo, c, false);
        });
        // Set after avUnidade has returned, so Criada is reported once the commit has gone
        // through.
        r.resultado = ResultadoVariante::Criada;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        r.mensagem = TraduzirExcecao(e);
        Log(avTag, " EXCEPTION --> " + r.mensagem);
        r.resultado = ResultadoVariante::Falhou;
    }
    return r;
}

// Deactivates first and then lets each combination reactivate or create its variant, so variants
// outside the chosen grids end up inactive. The deactivation is committed before the loop: if the
// run is stopped, variants not yet reached stay inactive until another run reaches them.
ResumoGrade InserirGrade(const QString& pai, const QString& integracao, const QList<int>& grades,
                         const ConexaoVariantes& c, const SaidaVariantes& saida)
{
    const QString tag = "[TfmProdutoArvoreCaracteristica.InserirGrade]";
    TraceScope t(tag);
    ResumoGrade resumo;
    std::map<QString, QString> colunas;
    // Points the thread's cache at a local map. The guard object below resets the pointer on every
    // way out, exceptions included; otherwise later copies on this thread would use a destroyed
    // map.
    avColunasDaGeracao = &colunas;
    struct Solta {
        ~Solta() { avColunasDaGeracao = nullptr; }
    } solta;
    auto q = avQuery(c);
    avExec(c, *q, " DELETE FROM ACEC11PF WHERE PFID='GP' AND PRCODIGO=" + avLit(pai), tag);
    avConfirma(c);
    // PRCODIGONOVO holds the variants on the combination rows and the intermediate products on the
    // -1 rows, so this one statement reaches both.
    avExec(c, *q, "update acec1101 set PRATIVO = 'N' where codigo in (select PRCODIGONOVO from ACEC11CP where prcodigo =" +
                      avLit(pai) + ")", tag);
    avConfirma(c);
    int maximo = 1;
    if (saida.ProgressoMaximo)
        saida.ProgressoMaximo(maximo);
    if (saida.Progresso)
        saida.Progresso(0);
    // each grid's characteristics, in item order so that the numbering does not depend on the server
    std::vector<std::vector<int>> niveis;
    for (int grade : grades) {
        InsereACEC11PF(pai, grade, *q);
        auto itens = avQuery(c);
        itens->SetSQLText(" select grit.CARCODIGO, gr.tpcodigo \r from AUGC11GRIT grit \r join AUGC11GR gr on (gr.grcodigo=grit.grcodigo) \r where grit.grcodigo=" +
                          QString::number(grade) + "\r ORDER BY grit.GRITORDEM, grit.GRITCODIGO");
        avInicia(c);
        itens->Open();
        std::vector<int> cars;
        for (; !itens->Eof(); itens->Next())
            cars.push_back(itens->Fields(0).AsInteger());
        itens->Close();
        // Grids of 3 and 4 characteristics give 12 combinations and, with the 5 added below, a
        // maximum of 17. A grid without items makes the product 0, and the recursion then
        // completes no combination.
        maximo *= int(cars.size());
        niveis.push_back(std::move(cars));
    }
    maximo += 5;
    if (saida.ProgressoMaximo)
        saida.ProgressoMaximo(maximo);
    if (saida.ProgressoVisivel)
        saida.ProgressoVisivel(true);
    int posicao = 0;
    QList<int> combinacao;
    // Depth-first walk with one recursion level per grid. Grids {1,2} and {5,6} give (1,5), (1,6),
    // (2,5), (2,6). The shared combinacao holds the current path, so each append needs its
    // removeLast, on the stop path too.
    std::function<void(int)> insereGrade = [&](int nivel) {
        Log(tag, "Nivel:" + QString::number(nivel));
        for (int car : niveis[size_t(nivel)]) {
            // Tested before the append, so the outer levels unwind after a stop without leaving an
            // entry behind in combinacao.
            if (resumo.interrompida)
                return;
            combinacao.append(car);
            if (nivel + 1 == int(niveis.size())) {
                // The stop request is polled only with a complete combination in hand and before
                // its unit starts, so a variant is not cut off halfway.
                if (saida.Parar && saida.Parar()) {
                    resumo.interrompida = true;
                    combinacao.removeLast();
                    return;
                }
                if (saida.Progresso)
                    saida.Progresso(++posicao);
                // An exception counts as one failed combination and the walk goes on with the
                // next; earlier ones are already committed.
                try {
                    const RetornoVariante r = InserirCaracteristicaThread(true, true, combinacao, pai, integracao, c);
                    if (r.resultado == ResultadoVariante::Criada)
                        ++resumo.criadas;
                    else if (r.resultado == ResultadoVariante::Existente)
                        ++resumo.existentes;
                    else
                        ++resumo.falhas;
                } catch (const std::exception& e) {
                    Log(tag, " EXCEPTION --> " + TraduzirExcecao(e));
                    ++resumo.falhas;
                }
            } else {
                insereGrade(nivel + 1);
            }
            combinacao.removeLast();
        }
    };
    // Without grids there is no level 0 to index, so the walk is skipped and the counts stay at
    // zero.
    if (!niveis.empty())
        insereGrade(0);
    if (saida.ProgressoVisivel)
        saida.ProgressoVisivel(false);
    return resumo;
}

namespace {

// One ACEC11CP row of the parent as the tree reads it, with its type, characteristic and product.
struct avLinhaArvore {
    int nivel, ordem, car;
    QString descricao, novo, ativo;
    // temProduto tells whether the joined product row exists. ativoNulo is kept apart because
    // ativo is a plain text: Niveis shows a product with a null PRATIVO but hides one with a blank
    // value.
    bool temProduto, ativoNulo;
};

// The parent's rows are read once and the levels are found in memory: a level below a path of
// characteristics holds the rows of the combinations (CPNIVEL) that contain every one of them, of a type
// ordered after the last, whose product exists (and is active unless inactive ones are shown); only the
// lowest such type is shown. Asking the server per node with nested filters took minutes for 1,000 variants.
struct avArvore {
    bool mostrarInativos;
    // Both are references, so the connection and the sink must outlive this object;
    // MontaArvoreCaracteristica keeps it on its stack.
    const ConexaoVariantes& c;
    const SaidaVariantes& saida;
    QString tag = "[TfmProdutoArvoreCaracteristica.MontaArvoreCaracteristica]";
    // The position in this vector is the display order, which is why sorting bare indices is
    // enough in Niveis.
    std::vector<avLinhaArvore> linhas{};            // in the order of the levels: type order, type, characteristic
    std::map<int, std::vector<int>> porNivel{};     // CPNIVEL -> its rows (indices into linhas, ascending)
    std::map<int, std::set<int>> caracteristicas{}; // CPNIVEL -> its characteristics

    bool Parado() const { return saida.Parar && saida.Parar(); }

    void IncluiArvore(const QString& codigo, const QString& texto, const QString& pai, const QString& inativo)
    {
        Log("[TfmProdutoArvoreCaracteristica.IncluiArvore]", "sCodProd:" + codigo);
        Log("[TfmProdutoArvoreCaracteristica.IncluiArvore]", "sInativo:" + inativo);
        const QString flag = inativo.trimmed();
        // Just "N" and "D" are hidden; a blank or any other value passes. The node is dropped
        // silently, so the caller is not told.
        if (!mostrarInativos && (flag == "N" || flag == "D"))
            return;
        QString legenda = texto;
        if (flag == "N")
            legenda += "(Inativo)";
        else if (flag == "D")
            legenda += "(Descontinuado)";
        if (saida.No)
            saida.No({codigo, legenda, pai, inativo});
    }

    // Fills the three containers in one pass. The left join keeps rows whose product is gone, with
    // temProduto false, so that their characteristics still count in the combinations.
    void Le(const QString& pai)
    {
        auto q = avQuery(c);
        q->SetSQLText(" select cp.cpnivel, tp.tpdescricao, tp.tpordem, car.cardescricao, car.carcodigo, cp.PRCODIGONOVO, \r"
                      "        pr.prativo, pr.codigo \r from ACEC11CP cp \r join augc11car car on car.carcodigo=cp.carcodigo \r"
                      " join augc11ct tp on tp.tpcodigo=car.tpcodigo \r left join acec1101 pr on pr.codigo=cp.PRCODIGONOVO \r"
                      " where cp.prcodigo= :PAI \r order by tp.tpordem, tp.tpdescricao, car.cardescricao, car.carcodigo, \r"
                      "          cp.PRCODIGONOVO, cp.cpnivel ");
        q->ParamByName("PAI").SetAsString(pai);
        Log(tag, q->SQL.join("\n"));
        avInicia(c);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            const int i = int(linhas.size());
            // The values follow the field order of avLinhaArvore, not the column order; column 1,
            // the type's description, serves the sorting alone.
            linhas.push_back({q->Fields(0).AsInteger(), q->Fields(2).AsInteger(), q->Fields(4).AsInteger(),
                              q->Fields(3).AsString(), q->Fields(5).AsString(), q->Fields(6).AsString(),
                              !q->Fields(7).IsNull(), q->Fields(6).IsNull()});
            porNivel[linhas.back().nivel].push_back(i);
            caracteristicas[linhas.back().nivel].insert(linhas.back().car);
        }
        q->Close();
    }

    // The combinations among candidatos that also hold car.
    std::vector<int> Com(const std::vector<int>& candidatos, int car) const
    {
        std::vector<int> r;
        // at() throws for an unknown level, so candidates must come from the keys of
        // caracteristicas, as they do in the overload below.
        for (int nivel : candidatos)
            if (caracteristicas.at(nivel).count(car))
                r.push_back(nivel);
        return r;
    }
    std::vector<int> Com(int car) const
    {
        // Starts from every level read, including the -1 level of the link rows.
        std::vector<int> todos;
        for (const auto& [nivel, cars] : caracteristicas)
            todos.push_back(nivel);
        return Com(todos, car);
    }

    // Sends the nodes below no and recurses into each. candidatos are the combinations that hold
    // the whole path so far; it shrinks with each step down while ordem strictly rises, which is
    // what ends the recursion.
    void Niveis(int ordemAnterior, const QString& no, const std::vector<int>& candidatos)
    {
        try {
            if (Parado())
                throw db::EDatabaseError("Montagem da árvore interrompida.");
            std::vector<int> nivel;
            for (int n : candidatos)
                for (int i : porNivel.at(n)) {
                    const avLinhaArvore& l = linhas[std::size_t(i)];
                    if (l.ordem > ordemAnterior && l.temProduto &&
                        (mostrarInativos || l.ativoNulo || l.ativo.trimmed() == "S"))
                        nivel.push_back(i);
                }
            if (nivel.empty())
                return;
            // Indices were gathered combination by combination, so they are out of display order.
            // If combination 1 contributed row 3 and combination 2 row 2, sorting gives 2, 3 and
            // puts a row of the lowest type order in front.
            std::sort(nivel.begin(), nivel.end());
            const int ordem = linhas[std::size_t(nivel.front())].ordem;
            std::set<std::pair<int, QString>> vistos;
            for (int i : nivel) {
                const avLinhaArvore& l = linhas[std::size_t(i)];
                // Rows of later types are left for deeper calls. The pair of characteristic and
                // product is the identity, so one characteristic gives a node per distinct product
                // code.
                if (l.ordem != ordem || !vistos.insert({l.car, l.novo}).second)
                    continue;
                IncluiArvore(l.novo, l.descricao, no, l.ativo);
                Niveis(ordem, l.novo, Com(candidatos, l.car));
            }
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // A failure is logged and ends this branch; the calling level carries on with its next
            // row.
            Log(tag, " EXCEPTION --> " + TraduzirExcecao(e));
        }
    }
};

} // namespace

// Sends a parent node before its children, so the receiver can look up the parent by its key.
// Exceptions, EAbort included, are logged here and not passed on; nodes already sent stay with the
// receiver.
void MontaArvoreCaracteristica(bool mostrarInativos, const QString& pai, const QString& referencia,
                               const QString& ativo, bool empresa53, const ConexaoVariantes& c,
                               const SaidaVariantes& saida)
{
    avArvore a{mostrarInativos, c, saida};
    TraceScope t(a.tag);
    try {
        if (a.Parado())
            throw db::EDatabaseError("Montagem da árvore interrompida.");
        a.Le(pai);
        // the characteristics of the parent's rows, once each, in the order of the levels
        std::vector<const avLinhaArvore*> topo;
        std::set<int> vistos;
        // Rows are sorted by type order, so the first row kept for each characteristic leaves topo
        // sorted the same way, with the lowest type in front.
        for (const avLinhaArvore& l : a.linhas)
            if (vistos.insert(l.car).second)
                topo.push_back(&l);
        if (saida.ProgressoMaximo)
            saida.ProgressoMaximo(int(topo.size()) + 5);
        if (saida.ProgressoVisivel)
            saida.ProgressoVisivel(true);
        // The root has an empty parent key and goes through the same activity filter as other
        // nodes.
        a.IncluiArvore(pai, empresa53 ? referencia : pai, "", ativo);
        if (!topo.empty()) {
            const int menor = topo.front()->ordem;
            int numero = 0;
            for (const avLinhaArvore* l : topo) {
                // Because topo is sorted, the first higher type order means that no further
                // characteristic belongs at the top; those appear through Niveis.
                if (l->ordem != menor)
                    break;
                if (saida.Progresso)
                    saida.Progresso(++numero);
                // the intermediate product the characteristic's link row points to
                QString inter, ativoInter;
                // The first link row found wins. Without one, inter stays empty and becomes the
                // node's key; when the linked product is missing, the activity is blank and the
                // filter lets the node through.
                for (const avLinhaArvore& v : a.linhas)
                    if (v.nivel == -1 && v.car == l->car) {
                        inter = v.novo;
                        ativoInter = v.temProduto ? v.ativo : QString();
                        break;
                    }
                a.IncluiArvore(inter, l->descricao, pai, ativoInter);
                a.Niveis(menor, inter, a.Com(l->car));
            }
        }
    } catch (const db::EAbort&) {
        Log(a.tag, " EXCEPTION --> Operation aborted");
    } catch (const std::exception& e) {
        Log(a.tag, " EXCEPTION --> " + TraduzirExcecao(e));
    }
    // Reached after a logged exception as well, so the progress display is hidden however the
    // build ended.
    if (saida.ProgressoVisivel)
        saida.ProgressoVisivel(false);
}
