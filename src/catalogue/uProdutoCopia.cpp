// Copies between products: the import of another product's register (F6) with its composition, application,
// similarity and (scheme "K") supplier rows; the duplication of the register; the import of another product's
// application rows. Each copy of rows is committed on its own: a failing one is reported and the next one
// still runs.
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "products/dmProdutos.h"
#include "products/uPesquisaProdutos.h"
#include "prompts/uAutorizacao.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

using namespace cadprod;

namespace {

const QString rotinaImportar = QStringLiteral("TfmProduto.ImportarCadastroOutroProduto");

// One copy of the import: committed, or reported and shown with its error; false when it failed.
bool Copia(const QString& oque, const std::function<void()>& copia)
{
    try {
        copia();
        return true;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao copiar " + oque + "\r" + Relata(rotinaImportar, e, oque));
        return false;
    }
}

} // namespace

namespace cadprod {

bool EscolheProduto(QString& codigo)
{
    QString descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    return SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false);
}

// The rows of a table whose product column holds the source, copied to the target with the sequence column
// numbered from the table's highest plus one (1 on an empty table), in the source's order; one unit.
void CopiaLinhasNumeradas(const QString& tabela, const QString& colunaProduto, const QString& colunaSequencia,
                          const QString& origem, const QString& destino)
{
    const QString colunas =
        dmGlobal->RetornarCamposVariosExceto(tabela, ", ", {colunaProduto, colunaSequencia});
    dmGlobal->UmaUnidade("SP_COPIA_" + tabela, [&] {
        db::Query fonte(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutoCopia");
        fonte.SetSQLText("select " + colunaSequencia + " from " + tabela + " where " + colunaProduto +
                         " = :ORIGEM order by " + colunaSequencia);
        fonte.ParamByName("ORIGEM").SetAsString(origem);
        fonte.Open();
        std::vector<int> sequencias;
        for (; !fonte.Eof(); fonte.Next())
            sequencias.push_back(fonte.Fields(0).AsInteger());
        fonte.Close();
        int proxima = Valor("select coalesce(max(" + colunaSequencia + "), 0) from " + tabela).toInt();
        for (int s : sequencias)
            Executa("insert into " + tabela + " (" + colunas + ", " + colunaProduto + ", " + colunaSequencia +
                        ") select " + colunas + ", :DESTINO, :NOVA from " + tabela + " where " + colunaSequencia +
                        " = :ANTIGA",
                    {{"DESTINO", destino}, {"NOVA", ++proxima}, {"ANTIGA", s}});
    });
}

RegraGrupoDesligada::RegraGrupoDesligada(db::Query& q) : q_(q)
{
    if (db::Field* g = q.FindField("GRUPO"))
        regra_ = std::exchange(g->OnChange, nullptr);
}

RegraGrupoDesligada::~RegraGrupoDesligada()
{
    if (db::Field* g = q_.FindField("GRUPO"); g && !g->OnChange)
        g->OnChange = regra_;
    if (db::Field* c = q_.FindField("CODIGO"))
        c->Tag = 0;
}

void CopiaCamposProduto(db::Query& destino, db::DataSet& fonte,
                        const std::function<void(db::Field&, const std::exception&)>& falha)
{
    for (int i = 0; i < destino.FieldCount(); ++i) {
        db::Field& f = destino.Fields(i);
        const QString nome = f.FieldName.toUpper();
        if (nome == "CODIGO" || nome == "QTDE_PRODUCAO" || f.Kind != db::FieldKind::fkData)
            continue;
        db::Field* valor = fonte.FindField(nome);
        if (!valor || valor->IsNull())
            continue;
        try {
            f.SetValue(valor->Value());
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            falha(f, e);
        }
    }
}

} // namespace cadprod

void TfmProduto::ImportarCadastroOutroProduto()
{
    TraceScope t("[TfmProduto.ImportarCadastroOutroProduto]");
    if (MostraPergunta("Tem certeza de que deseja importar todas informações cadastrais de outro produto?",
                       {"Sim", "Não"}) != "Sim")
        return;
    QString origem;
    if (!EscolheProduto(origem))
        return;
    origem = origem.trimmed();
    db::Query& q = Produtos();
    // the source row; the group's change rule stays off for the whole copy, whatever happens
    std::unique_ptr<db::Query> fonte = dmGlobal->CriarIbQuery();
    if (!fonte)
        return;
    fonte->SetSQLText("Select * from acec1101 where codigo = " + StrToSQL(origem));
    fonte->Open();
    if (fonte->IsEmpty())
        return;
    const RegraGrupoDesligada semRegra(q);
    // a new product unless one is being typed, with a code proposed when it has none
    if (!q.Active())
        P().CarregarProduto({});
    if (q.State() == db::DataSetState::dsBrowse)
        dmGlobal->InserirRegistro(q);
    if (Texto(q, "CODIGO").isEmpty())
        sbProxRegClick();
    // every column the source has a value in, but the code and the reserved quantity
    CopiaCamposProduto(q, *fonte, [](db::Field& f, const std::exception& e) {
        MostraAviso("Falha ao copiar informação do campo " + f.FieldName + "\r" +
                    Relata(rotinaImportar, e, f.FieldName.toUpper()));
    });
    // scheme "K" codes end with the fiscal origin; "K" and "A" keep the code the window formed
    const QString esquema = Param("PRGRUPOPREFIXO");
    QString origemFiscal;
    if (esquema == "K") {
        origemFiscal = MostraPergunta("Informe a origem fiscal:", {"0", "1", "2"});
        q.FieldByName("PRORIGEMFISCAL").SetAsString(origemFiscal);
        // an 11-character source already ends with its own origin, which the answer replaces
        q.FieldByName("CODIGO").SetText((origem.size() >= 11 ? origem.left(10) : origem) + origemFiscal);
    }
    if (esquema == "K" || esquema == "A")
        q.FieldByName("CODIGO").Tag = 10;
    // a refused save ends the import with the data module's message
    dmGlobal->SalvarAlteracoes(q);
    const QString novo = CodigoAtual();
    t("Produto importado: " + origem + " -> " + novo);
    bool tudo = true;
    if (MostraPergunta("Deseja importar composição?", {"Sim", "Não"}) == "Sim")
        tudo &= Copia("composição", [&] {
            const QString colunas = dmGlobal->RetornarCamposVariosExceto("AGPC03CM", ", ", {"PRCODIGO"});
            dmGlobal->UmaUnidade("SP_COPIA_AGPC03CM", [&] {
                Executa("insert into AGPC03CM ( " + colunas + ", PRCODIGO ) Select " + colunas +
                            ", :DESTINO from AGPC03CM  WHERE PRCODIGO = :ORIGEM",
                        {{"DESTINO", novo}, {"ORIGEM", origem}});
            });
        });
    tudo &= Copia("aplicação", [&] { CopiaLinhasNumeradas("ACEC11PRAP", "PRCODIGO", "PRAPSEQUENCIA", origem, novo); });
    tudo &= Copia("similaridade", [&] { CopiaLinhasNumeradas("ACEC11PRPR", "PRCODIGO", "PRPRSEQUENCIA", origem, novo); });
    // the links to suppliers of the kind the origin calls for
    if (esquema == "K")
        tudo &= Copia("fornecedores", [&] {
            const QString tipo = origemFiscal != "0" && origemFiscal != "2" ? "I" : "F";
            const QString colunas = dmGlobal->RetornarCamposVariosExceto("AUGM2101", ", ", {"PRODUTO"});
            dmGlobal->UmaUnidade("SP_COPIA_AUGM2101", [&] {
                Executa("insert into AUGM2101 (" + colunas + ", PRODUTO) select " + colunas +
                            ", :DESTINO from AUGM2101 where PRODUTO = :ORIGEM and FORNECEDOR in "
                            "(select FCOD from AUGC0501 where FTIPO = :TIPO)",
                        {{"DESTINO", novo}, {"ORIGEM", origem}, {"TIPO", tipo}});
            });
        });
    if (tudo)
        MostraAviso("Operação efetuada com sucesso!");
}

void TfmProduto::sbDuplicaCadastroClick()
{
    TraceScope t("[TfmProduto.sbDuplicaCadastroClick]");
    db::Query& q = Produtos();
    if (!q.Active() || q.IsEmpty())
        return;
    // the product as the user sees it is what gets copied
    EditaSeNavegando(q);
    q.Post();
    const QString codigo = CodigoAtual();
    int copias = 0;
    if (!SelecionaValorInteiro("Duplicar Cadastro do Produto", "Informe o número de cópias desejado.", copias))
        return;
    // every copy is made from the remembered product and loads itself
    for (int i = 0; i < copias; ++i)
        P().DuplicaCadastroProduto(codigo, false);
    MostraAviso("Cadastro \"" + codigo + "\" duplicado com sucesso!");
}

void TfmProduto::bbAplicacaoImportarClick()
{
    TraceScope t("[TfmProduto.bbAplicacaoImportarClick]");
    const QString destino = CodigoAtual();
    QString origem;
    if (destino.isEmpty() || !EscolheProduto(origem))
        return;
    try {
        CopiaLinhasNumeradas("ACEC11PRAP", "PRCODIGO", "PRAPSEQUENCIA", origem.trimmed(), destino);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao copiar aplicação\r" + Relata("TfmProduto.bbAplicacaoImportarClick", e, origem));
        return;
    }
    P().CarregaProdutoAplicacao(destino);
    MostraAviso("Operação efetuada com sucesso!");
}
