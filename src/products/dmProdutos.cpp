// The products part of the data module: its components, the wiring of each capability and the helpers
// its rules share.
#include "products/dmProdutos.h"
#include "fiscal/uServicosFiscal.h"
#include "partners/uServicosParceiros.h"
#include "products/dmProdutosInterno.h"
#include "core/uSQL.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisaProdutos.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>
#include <QList>
#include <QPair>
#include <QVariantList>

namespace {

// The instance in use, not owned here. It is null before the constructor and after the destructor,
// so callers of dmProdutos() must allow for null.
TdmProdutos* parteProdutos = nullptr;

// The lambda runs during static initialisation, which registers the factory without an explicit
// call. The bool exists only to give that call a place; the unique_ptr hands ownership of the part
// to whoever runs the factory.
const bool parteProdutosRegistrada = [] {
    RegistrarParteDataModule("Produtos", [](TdmGlobal& dm) { return std::make_unique<TdmProdutos>(dm); });
    return true;
}();

} // namespace

TdmProdutos* dmProdutos() { return parteProdutos; }

// All the datasets share one connection and one transaction, so each sees the uncommitted changes
// of the others, and a commit made for one also covers the rest.
TdmProdutos::TdmProdutos(TdmGlobal& dm)
    : quProdutos(&dm.Database1, &dm.IBTransaction1, "quProdutos"),
      quGrupo(&dm.Database1, &dm.IBTransaction1, "quGrupo"),
      quColecao(&dm.Database1, &dm.IBTransaction1, "quColecao"),
      quUnMed(&dm.Database1, &dm.IBTransaction1, "quUnMed"),
      quProdLocal(&dm.Database1, &dm.IBTransaction1, "quProdLocal"),
      quProdGru(&dm.Database1, &dm.IBTransaction1, "quProdGru"),
      quFabricante(&dm.Database1, &dm.IBTransaction1, "quFabricante"),
      quPesqGrupo(&dm.Database1, &dm.IBTransaction1, "quPesqGrupo"),
      quProdXForn(&dm.Database1, &dm.IBTransaction1, "quProdXForn"),
      quListaPreco(&dm.Database1, &dm.IBTransaction1, "quListaPreco"),
      quListaPrecoIt(&dm.Database1, &dm.IBTransaction1, "quListaPrecoIt"),
      quProdFx(&dm.Database1, &dm.IBTransaction1, "quProdFx"),
      QuPXFatorGR(&dm.Database1, &dm.IBTransaction1, "QuPXFatorGR"),
      quProdCli(&dm.Database1, &dm.IBTransaction1, "quProdCli"),
      quProdDesc(&dm.Database1, &dm.IBTransaction1, "quProdDesc"),
      quProdDescManual(&dm.Database1, &dm.IBTransaction1, "quProdDescManual"),
      quProdTipo(&dm.Database1, &dm.IBTransaction1, "quProdTipo"),
      quProdTipoIt(&dm.Database1, &dm.IBTransaction1, "quProdTipoIt"),
      quProdAplic(&dm.Database1, &dm.IBTransaction1, "quProdAplic"),
      quProdSim(&dm.Database1, &dm.IBTransaction1, "quProdSim"),
      quProdPos(&dm.Database1, &dm.IBTransaction1, "quProdPos"),
      tbProdTipo(&dm.Database1, &dm.IBTransaction1, "tbProdTipo"),
      quProdDescricoes(&dm.Database1, &dm.IBTransaction1, "quProdDescricoes"),
      dm_(dm)
{
    (void)parteProdutosRegistrada;
    // The last instance built takes over both the pointer and the service hooks.
    parteProdutos = this;
    // the product rules a fiscal document line runs
    TServicosFiscal& f = ServicosFiscal();
    // These hooks capture this, so they must not outlive the object; the destructor clears each of
    // them.
    f.AtualizaProdutoUltimaEmbalagem = [this](const QString& p, double e) { AtualizaProdutoUltimaEmbalagem(p, e); };
    f.VerificaRelacaoProdutoFornecedor = [this](const QString& p, const QString& fo, double preco, double icms,
                                                double ipi, double desconto) {
        VerificaRelacaoProdutoFornecedor(p, fo, preco, icms, ipi, desconto);
    };
    f.VerificaQuantidadeMultiplaProduto = [this](const QString& p, double q, bool compra, bool venda, bool avisar) {
        return VerificaQuantidadeMultiplaProduto(p, q, compra, venda, avisar);
    };
    f.ProdutoVerificaFilialPermitida = [this](const QString& p, const QString& filial, const QString& filtro) {
        ProdutoVerificaFilialPermitida(p, filial, filtro);
    };
    // Hands out a reference, so a caller works on this very dataset, with its current row and
    // state, and moves the cursor for everyone.
    f.Produtos = [this]() -> db::DataSet& { return quProdutos; };
    ServicosParceiros().ProdutosCliente = [this]() -> db::Query& { return quProdCli; };
}

TdmProdutos::~TdmProdutos()
{
    // Must list the same datasets as DataModuleCreate. One that is registered there but left out
    // here would leave a pointer to a destroyed member. It runs in the destructor body because the
    // members still exist at that point.
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&quProdutos, &quGrupo, &quColecao, &quUnMed,
                                                              &quProdLocal, &quProdGru, &quFabricante, &quPesqGrupo,
                                                              &quProdXForn, &quListaPreco, &quListaPrecoIt, &quProdFx,
                                                              &QuPXFatorGR, &quProdCli, &quProdDesc, &quProdDescManual,
                                                              &quProdTipo, &quProdTipoIt, &quProdAplic, &quProdSim,
                                                              &quProdPos, &tbProdTipo, &quProdDescricoes}) {
        dm_.RemoverDataSet(*ds);
        DataSetsPesquisa().Solta(*ds);
    }
    // If a newer instance has taken over, the hooks belong to it and must stay.
    if (parteProdutos == this) {
        parteProdutos = nullptr;
        TServicosFiscal& f = ServicosFiscal();
        f.AtualizaProdutoUltimaEmbalagem = nullptr;
        f.VerificaRelacaoProdutoFornecedor = nullptr;
        f.VerificaQuantidadeMultiplaProduto = nullptr;
        f.ProdutoVerificaFilialPermitida = nullptr;
        f.Produtos = nullptr;
        ServicosParceiros().ProdutosCliente = nullptr;
        ServicosPesquisa().CarregarProduto = nullptr;
        ServicosPesquisa().CarregaProdutoDescricaoQuantidade = nullptr;
        ServicosPesquisa().CarregaProdutoPosicaoEstoque = nullptr;
        ServicosPesquisa().CarregaProdutoAplicacao = nullptr;
        ServicosPesquisa().CarregaProdutoXFornecedor = nullptr;
    }
}

void TdmProdutos::DataModuleCreate(TdmGlobal& dm)
{
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&quProdutos, &quGrupo, &quColecao, &quUnMed,
                                                              &quProdLocal, &quProdGru, &quFabricante, &quPesqGrupo,
                                                              &quProdXForn, &quListaPreco, &quListaPrecoIt, &quProdFx,
                                                              &QuPXFatorGR, &quProdCli, &quProdDesc, &quProdDescManual,
                                                              &quProdTipo, &quProdTipoIt, &quProdAplic, &quProdSim,
                                                              &quProdPos, &tbProdTipo, &quProdDescricoes})
        dm.RegistrarDataSet(*ds);
    dmprod::LigarRegistro(*this);
    dmprod::LigarCadastros(*this);
    dmprod::LigarFornecedor(*this);
    dmprod::LigarListas(*this);
    dmprod::LigarFaixasPreco(*this);
    dmprod::LigarProdutosCliente(*this);
    dmprod::LigarSatelites(*this);
    dmprod::LigarGravacao(*this);
    // The search hooks are set here and not in the constructor, so a search cannot reach the
    // datasets through them before their events are wired.
    if (parteProdutos == this) {
        ServicosPesquisa().CarregarProduto = [this](const QString& c) { CarregarProduto(c); };
        ServicosPesquisa().CarregaProdutoDescricaoQuantidade = [this](const QString& p, const QString& e, const QString& m) {
            CarregaProdutoDescricaoQuantidade(p, e, m);
        };
        ServicosPesquisa().CarregaProdutoPosicaoEstoque = [this](const QString& p) { CarregaProdutoPosicaoEstoque(p); };
        ServicosPesquisa().CarregaProdutoAplicacao = [this](const QString& p) { CarregaProdutoAplicacao(p); };
        ServicosPesquisa().CarregaProdutoXFornecedor = [this](const QString& p, const QString& f, const QString& l) {
            CarregaProdutoXFornecedor(p, f, l);
        };
        // Plain pointers to the members; the destructor withdraws them through Solta.
        TDataSetsPesquisa& d = DataSetsPesquisa();
        d.quProdutos = &quProdutos;
        d.quProdDesc = &quProdDesc;
        d.quProdCli = &quProdCli;
        d.quProdXForn = &quProdXForn;
        d.quProdPos = &quProdPos;
        d.quProdAplic = &quProdAplic;
    }
}

// ---------------------------------------------------------------- helpers of the rules
namespace dmprod {

namespace {

// Call it after SetSQLText, since the parameters come from the SQL text.
void Vincula(db::Query& q, Valores valores)
{
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
}

} // namespace

// Returns the columns of the first row in select order, and an empty list when there is no row.
// Further rows are ignored, so a query that can match several needs its own ordering.
QVariantList Linha(const QString& sql, Valores valores)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutosAux");
    q.SetSQLText(sql);
    Vincula(q, valores);
    q.Open();
    QVariantList r;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i)
            r << q.Fields(i).Value();
    q.Close();
    return r;
}

// On an empty list value(0) gives an invalid QVariant instead of failing, so a missing row reads
// as 0 or as empty text.
QVariant Valor(const QString& sql, Valores valores) { return Linha(sql, valores).value(0); }

// Runs in the shared transaction and does not commit, so the change stays pending until someone
// calls CommitRetem or rolls back.
int Executa(const QString& sql, Valores valores)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutosExec");
    q.SetSQLText(sql);
    Vincula(q, valores);
    q.ExecSQL();
    return q.RowsAffected();
}

void CommitRetem() { dmGlobal->ConfirmaRetendo(); }

QString Param(const char* nome) { return dmGlobal->ParamEmpresa(nome).trimmed(); }

// A field holding only spaces counts as empty too, as a padded fixed-length column would.
bool Vazio(const db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

QString Texto(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString().trimmed(); }

bool Inserindo(db::DataSet& ds) { return ds.State() == db::DataSetState::dsInsert; }

// It never returns: the exception leaves the event handler that called it, which is why callers
// put no return after it.
void Recusa(const QString& mensagem)
{
    MostraAviso(mensagem, true);
    throw db::EAbort();   // messages off: the post still ends
}

// Assigns both open events outright and drops what was there, so it must be called before helpers
// that wrap them, such as LigarAtualizacao.
void LigarTraceAbertura(db::Query& q, std::function<void(db::DataSet&)> depois)
{
    q.BeforeOpen = [](db::DataSet& ds) {
        const QString tag = "[" + ds.Name + "Open]";
        Log(tag, "***INICIO");
        // Only a Query has SQL to log; another kind of dataset gets just the start and end lines.
        if (auto* query = dynamic_cast<db::Query*>(&ds))
            Log(tag, GetSQLtextComParametros(*query));
    };
    // depois is copied into the handler because it runs at each open, long after this call has
    // returned.
    q.AfterOpen = [depois](db::DataSet& ds) {
        Log("[" + ds.Name + "Open]", "***FIM");
        if (depois)
            depois(ds);
    };
}

// Sets a value without running the field's OnChange, which matters when that handler itself writes
// to the field or would recalculate others.
void AtribuiSemMudanca(db::Field& f, const QVariant& valor)
{
    auto mudanca = std::exchange(f.OnChange, nullptr);
    try {
        f.SetValue(valor);
    } catch (...) {
        // The handler has to be put back on failure too, or the field would stay without its
        // change rule from then on.
        f.OnChange = std::move(mudanca);
        throw;
    }
    f.OnChange = std::move(mudanca);
}

// Looks up the typed supplier code and passes the CODIGO field of the same row to receive the
// product. A blank entry leaves CODIGO as it is.
void CodigoFornecedorDigitado(db::Field& f)
{
    const QString codigo = f.AsString().trimmed();
    if (!codigo.isEmpty())
        SelecionaProdutoCodigoFabricante(codigo, f.Owner().FieldByName("CODIGO"));
}

// Makes a query editable by generating its insert, update and delete from the table's own columns,
// at the first open. The handler keeps a reference to u, so u must live as long as q.
void LigarAtualizacao(db::Query& q, db::UpdateSQL& u, const QString& tabela, const QStringList& chave,
                      const QStringList& refresh)
{
    q.UpdateObject = &u;
    // The handler set earlier is kept and called last, so adding this one does not lose the
    // opening trace.
    auto abrir = q.BeforeOpen;
    q.BeforeOpen = [&u, tabela, chave, refresh, abrir](db::DataSet& ds) {
        // An empty InsertSQL marks the statements as not built yet, so the catalogue is read once
        // and not at each open. An InsertSQL filled in beforehand stops the generation of all
        // four.
        if (u.InsertSQL.isEmpty()) {
            // computed columns and a key kept by its trigger are never written
            db::Query c(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quColunasTabela");
            // The name is compared exactly with the catalogue, where unquoted names are stored in
            // upper case, so tabela must be given that way.
            c.SetSQLText("select trim(rf.RDB$FIELD_NAME) from RDB$RELATION_FIELDS rf "
                         "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                         "where rf.RDB$RELATION_NAME = :T and f.RDB$COMPUTED_BLR is null "
                         "order by rf.RDB$FIELD_POSITION");
            c.ParamByName("T").SetAsString(tabela);
            c.Open();
            QStringList nomes, valores, atribuicoes, antiga;
            for (; !c.Eof(); c.Next()) {
                const QString n = c.Fields(0).AsString().trimmed().toUpper();
                if (n.isEmpty() || n == "CODPK")
                    continue;
                nomes << n;
                valores << ":" + n;
                atribuicoes << n + " = :" + n;
            }
            c.Close();
            // The OLD_ values are those from before the edit, so the row is still found when a key
            // column itself was changed: BLDATA = :OLD_BLDATA in the where, BLDATA = :BLDATA in
            // the set.
            for (const QString& k : chave)
                antiga << k + " = :OLD_" + k;
            u.InsertSQL = {"insert into " + tabela + " (" + nomes.join(", ") + ")", "values (" + valores.join(", ") + ")"};
            u.ModifySQL = {"update " + tabela + " set " + atribuicoes.join(", "), "where " + antiga.join(" and ")};
            u.DeleteSQL = {"delete from " + tabela, "where " + antiga.join(" and ")};
            u.RefreshSQL = refresh;
        }
        if (abrir)
            abrir(ds);
    };
}

// Removes the child rows before their parent within a savepoint, so a parent that cannot be
// deleted gets its children back while the rest of the transaction stays. For nome "Grupo" the
// savepoint is SP_GRUPO. Each handler already set on q is kept and called.
void ExcluiFilhosComOPai(db::Query& q, const QString& nome, std::function<void(db::DataSet&)> filhos)
{
    const QString ponto = "SP_" + nome.toUpper();
    auto antes = q.BeforeDelete;
    q.BeforeDelete = [antes, filhos, ponto](db::DataSet& ds) {
        // The earlier handler comes first, so a refusal thrown there ends the delete before a
        // savepoint exists or a child is touched.
        if (antes)
            antes(ds);
        Executa("savepoint " + ponto);
        filhos(ds);
    };
    auto erro = q.OnDeleteError;
    q.OnDeleteError = [erro, ponto](db::DataSet& ds, db::EDatabaseError& e, db::DataAction& acao) {
        // The children are restored before the earlier handler runs, so it already sees the data
        // as it was.
        Executa("rollback to savepoint " + ponto);
        if (erro)
            erro(ds, e, acao);
    };
    auto depois = q.AfterDelete;
    q.AfterDelete = [depois, ponto](db::DataSet& ds) {
        // Released before the earlier handler is called, so the savepoint is gone before that
        // handler has a chance to commit. "only" drops this savepoint and leaves any set after it.
        Executa("release savepoint " + ponto + " only");
        if (depois)
            depois(ds);
    };
}

// The net position is the first row again; the step of seven just makes the dataset read rows
// ahead.
void AvancaSete(db::DataSet& ds)
{
    ds.MoveBy(7);
    ds.First();
}

// Shows a text in place of a stored code; the field's value itself does not change. The list is
// copied into the handler, but outros is kept as a bare pointer, so it must be a literal or
// otherwise outlive the field.
void ListaExibicao(db::Field& f, const std::vector<ItemLista>& itens, const char* outros)
{
    // the texts are literals: made at display, not at each open of the dataset
    f.OnGetText = [itens, outros](db::Field& campo, QString& texto, bool) {
        const QString v = campo.AsString();
        for (const ItemLista& i : itens)
            if (v == QString::fromUtf8(i.codigo)) {
                texto = QString::fromUtf8(i.texto);
                return;
            }
        // A code not in the list shows outros, or an empty text when outros is null, so the raw
        // code is not displayed.
        texto = outros ? QString::fromUtf8(outros) : QString();
    };
}

// Like ListaExibicao, but the text is looked up by domain each time the field is shown.
void DominioExibicao(db::Field& f, const QString& dominio)
{
    f.OnGetText = [dominio](db::Field& campo, QString& texto, bool) {
        texto = RetornaSituacaoEquivalente(campo.AsString(), dominio);
    };
}

} // namespace dmprod
