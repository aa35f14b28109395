// Replication of a product by unit of measure: one child product per further unit, copied from the parent,
// carrying the unit, the parent as its alternative product and the quantity of the parent it stands for.
// Each unit of measure is done on its own, as one unit of work: a failing one is listed, none of its
// writes kept, and the next one still follows.
#include "platform/ui/Guard.h"
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "products/dmProdutos.h"
#include "prompts/uAutorizacao.h"
#include "shared/uProgresso.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

using namespace cadprod;

namespace {

const QString rotinaReplica = QStringLiteral("TfmProduto.btnReplicaProdutoUnidadeClick");

// One column of a product, committed at once (with the unit it is in, when one is open).
void AtualizaProduto(const QString& produto, const QString& coluna, const QVariant& valor)
{
    dmGlobal->GravaComitando("SP_REPLICA_PRODUTO", [&](db::Transaction& t) {
        db::Query q(&dmGlobal->Database1, &t, "quProdutoReplica");
        q.SetSQLText("update ACEC1101 set " + coluna + " = :VALOR where codigo = :CODIGO");
        q.ParamByName("VALOR").SetValue(valor);
        q.ParamByName("CODIGO").SetAsString(produto);
        q.ExecSQL();
    });
}

// The quantity as the list gives it back ("1,5" or "1.5").
double Quantidade(const QString& texto) { return texto.trimmed().replace(',', '.').toDouble(); }

} // namespace

db::MemTable& TfmProduto::jvProduto()
{
    db::MemTable& m = d->jvProduto;
    if (m.FieldCount() == 0) {
        m.AddField("descricao", db::FieldType::ftString, 100).DisplayLabel = QString::fromUtf8("Descrição");
        m.AddField("qtde", db::FieldType::ftFloat).DisplayLabel = "Qtde. Referente";
        m.AddField("produto", db::FieldType::ftString, 20);
        m.BeforePost = [this](db::DataSet& ds) {
            if (!d->preenchendoReplica && ds.FieldByName("qtde").AsFloat() <= 0)
                MostraAviso("Você deve informar um valor maior que 0.", true);
        };
        m.CreateDataSet();
    }
    return m;
}

void TfmProduto::laCadastroItensReferentesClick()
{
    TraceScope t(rotinaReplica);
    const QString pai = CodigoAtual();
    if (pai.isEmpty())
        return;
    // every unit with a name, with its first child and that child's quantity
    db::Query unidades(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quUnidadesReplica");
    unidades.SQL = QStringList{
        "select",
        "u.descricao,",
        "(select first 1 pr.codigo from acec1101 pr where pr.prcodigoalternativo = :prcodigoalternativo and pr.unidade_medida = u.descricao order by codigo) as produto,",
        "(select first 1 pr.prquantidadereferente from acec1101 pr where pr.prcodigoalternativo = :prcodigoalternativo and pr.unidade_medida = u.descricao order by codigo) as qtde",
        "from unmed u",
        "where u.descricao <> '' ",
        "order by u.codigo"};
    unidades.ParamByName("prcodigoalternativo").SetAsString(pai);
    unidades.Open();
    // the list, the quantity rule off while it is filled
    db::MemTable& lista = jvProduto();
    d->preenchendoReplica = true;
    try {
        lista.EmptyTable();
        for (; !unidades.Eof(); unidades.Next()) {
            lista.Append();
            lista.FieldByName("descricao").SetAsString(unidades.FieldByName("descricao").AsString());
            lista.FieldByName("produto").SetAsString(unidades.FieldByName("produto").AsString());
            lista.FieldByName("qtde").SetAsFloat(unidades.FieldByName("qtde").AsFloat());
            lista.Post();
        }
    } catch (...) {
        d->preenchendoReplica = false;
        throw;
    }
    d->preenchendoReplica = false;
    unidades.Close();
    lista.First();
    lista.FieldByName("descricao").ReadOnly = true;
    lista.FieldByName("produto").ReadOnly = true;
    slAuxGeral.clear();
    const bool escolheu = SelecionaMultiplaSelecao("Replicação de Produto pela Unidade",
                                                   "Informar as Unidades e Quantidades Referentes", {"descricao", "qtde"},
                                                   {"descricao", "qtde"}, lista, slAuxGeral);
    lista.FieldByName("descricao").ReadOnly = false;
    lista.FieldByName("produto").ReadOnly = false;
    if (!escolheu)
        return;
    if (slAuxGeral.isEmpty()) {
        MostraAviso("Nenhum registro selecionado, operação abortada!");
        return;
    }
    // the register ends on the parent, whatever happens below
    struct VoltaAoPai {
        QString pai;
        ~VoltaAoPai()
        {
            ui::Guard([this] { P().CarregarProduto(pai); });
        }
    } volta{pai};
    QString gerados, atualizados, falhas;
    const QStringList marcadas = slAuxGeral;
    // the module's progress window, modal while it runs; its stop comes between two units of measure: each
    // unit's copy and updates are kept whole, the units not reached are left as they were
    auto andamento = std::make_unique<AndamentoProgresso>(int(marcadas.size()), "Replicado produto..." + pai);
    int verificadas = 0;
    for (const QString& linha : marcadas) {
        if (andamento->Interrompido())
            break;
        ++verificadas;
        andamento->Passo("Criando produtos...");
        const QString unidade = linha.section(';', 0, 0);
        const double quantidade = Quantidade(linha.section(';', 1));
        try {
            // one unit per unit of measure: its copy and updates are kept together, or none of them
            dmGlobal->UmaUnidade("SP_REPLICA_UNIDADE", [&] {
                // the child with the lowest code
                const QString filho = Valor(QStringList{"select c.codigo, u.descricao from acec1101 c",
                                                        "left outer join UNMED u on (u.descricao = c.unidade_medida)",
                                                        "where c.unidade_medida = :UNIDADE",
                                                        "and prcodigoalternativo = :PAI",
                                                        "group by c.codigo, u.descricao", "order by c.codigo"}
                                                .join('\n'),
                                            {{"UNIDADE", unidade}, {"PAI", pai}})
                                          .toString()
                                          .trimmed();
                if (!filho.isEmpty()) {
                    AtualizaProduto(filho, "PRQUANTIDADEREFERENTE", quantidade);
                    atualizados += "    " + unidade + " - " + filho + "\r";
                    return;
                }
                // a copy of the parent, loaded in the register by the copy itself
                const QString novo = P().DuplicaCadastroProduto(pai, false);
                if (novo.isEmpty()) {
                    // nothing was created: the product loaded now is still the parent, left as it is
                    falhas += "-->Falha ao verificar unidade " + unidade + " - " + "Falha ao duplicar Cadastro do Produto.\r";
                    return;
                }
                t("produto pai: " + pai);
                t("produto filho: " + novo);
                const QString descricao = Texto(Produtos(), "DESCRICAO") + " " + unidade;
                AtualizaProduto(novo, "unidade_medida", unidade);
                AtualizaProduto(novo, "prcodigoalternativo", pai);
                AtualizaProduto(novo, "PRQUANTIDADEREFERENTE", quantidade);
                AtualizaProduto(novo, "descricao", descricao);
                AtualizaProduto(pai, "prcodigoalternativo", novo);
                gerados += "    " + unidade + " - " + novo + "\r";
            });
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            falhas += "-->Falha ao verificar unidade " + unidade + " - " + Relata(rotinaReplica, e, unidade) + "\r";
        }
    }
    const bool interrompida = andamento->Interrompido() && verificadas < int(marcadas.size());
    andamento.reset();
    const QString resumo =
        "Produtos Gerados:\r" + gerados + "\r" + "Produtos Atualizados:" + "\r" + atualizados + "\r" + falhas;
    if (interrompida)
        MostraAviso(QString("Replicação interrompida pelo usuário: %1 de %2 unidades verificadas.\r")
                        .arg(verificadas)
                        .arg(marcadas.size()) +
                    resumo);
    else
        MostraAviso("Operação realizada com sucesso!\r" + resumo);
}
