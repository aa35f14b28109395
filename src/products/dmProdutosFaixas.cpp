// Price bands (ACEC11PX), the band rows of a new product, the band-by-group factors (ACEC11PXGR) and the
// price-band check of a sales-order item.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "admin/uPermissoes.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/os/Protect.h"
#include "platform/ui/Busy.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>
#include <functional>
#include <QVariantList>

namespace {

void NumeraFaixa(db::DataSet& ds)
{
    // On an empty table the first number is 1. The number is not reserved, so two stations can
    // read the same one before either stores its row.
    ds.FieldByName("PXCODIGO").SetAsInteger(dmprod::Valor("select coalesce(max(PXCODIGO), 0) + 1 from ACEC11PX").toInt());
}

void NumeraFatorGrupo(db::DataSet& ds)
{
    ds.FieldByName("PXGRCODIGO")
        .SetAsInteger(dmprod::Valor("select coalesce(max(PXGRCODIGO), 0) + 1 from ACEC11PXGR").toInt());
}

void LigarFaixas(TdmProdutos& m)
{
    db::Query& q = m.quProdFx;
    // All bands in key order; InserirFaixaPrecoProduto sets this same text again before it walks
    // through them.
    q.SQL = QStringList{"select px.* from ACEC11PX px", "order by px.PXCODIGO"};
    dmprod::LigarTraceAbertura(q);
    dmprod::LigarAtualizacao(q, m.usProdFx, "ACEC11PX", {"PXCODIGO"},
                             {"select px.* from ACEC11PX px", "where px.PXCODIGO = :PXCODIGO"});
    q.BeforePost = [](db::DataSet& ds) {
        // Only a new band is numbered. An edited one keeps its key, which the rows of ACEC11PD and
        // ACEC11PXGR refer to.
        if (dmprod::Inserindo(ds))
            NumeraFaixa(ds);
    };
    NumeraAoGravar(q, NumeraFaixa, 5);
    q.BeforeDelete = [](db::DataSet&) {
        // Any answer other than "Sim", including a closed dialog, aborts the deletion before any
        // product row is touched.
        if (MostraPergunta("Deseja excluir a faixa com todos os produtos relacionados a mesma?", {"Sim", "Não"}) !=
            "Sim")
            throw db::EAbort();
    };
    // the band's product rows go with it in one unit: a band that cannot be deleted keeps them
    dmprod::ExcluiFilhosComOPai(q, "FAIXAPRECO", [](db::DataSet& ds) {
        dmprod::Executa("delete from ACEC11PD where PDID = 'P' and PXCODIGO = :X",
                        {{"X", ds.FieldByName("PXCODIGO").AsInteger()}});
    });
    for (const char* c : {"PXCODIGO", "PXREGRA", "PXCONSUMO", "PXDESTINO", "PXSENHA"})
        q.AddField(c, db::FieldType::ftString, 0);
    q.FieldByName("PXREGRA").DisplayLabel = QStringLiteral("Usar Regra (Sim/Não)");
    dmprod::DominioExibicao(q.FieldByName("PXREGRA"), "SIMNAO");
    dmprod::DominioExibicao(q.FieldByName("PXCONSUMO"), "SIMNAO");
    dmprod::ListaExibicao(q.FieldByName("PXDESTINO"), {{"D", "Dentro Estado"}, {"F", "Fora Estado"}});
    // the band's release password is kept only as its hash and never shown
    db::Field& senha = q.FieldByName("PXSENHA");
    // Only the first ten characters enter the hash, so whatever verifies this password has to cut
    // the typed text the same way. An empty text removes the password.
    senha.OnSetText = [](db::Field& f, const QString& texto) {
        if (texto.isEmpty())
            f.Clear();
        else
            f.SetAsString(os::HashPassword(texto.left(10)));
    };
    // The mask has a fixed length, so it shows that a password exists but not how long it is.
    senha.OnGetText = [](db::Field& f, QString& texto, bool) { texto = f.IsNull() || f.AsString().isEmpty() ? "" : "******"; };

    db::Query& g = m.QuPXFatorGR;
    const QStringList selecao{"select pxgr.*, gr.DESCRICAO", "from ACEC11PXGR pxgr",
                              "left outer join ACEC1201 gr on gr.CODIGO = pxgr.GRCODIGO"};
    g.SQL = selecao;
    // Selects no rows until AbreFaixaXGrupo replaces the text with its own filters.
    g.SQL << "where 1 = 0";
    dmprod::LigarTraceAbertura(g);
    dmprod::LigarAtualizacao(g, m.usPXFatorGR, "ACEC11PXGR", {"PXGRCODIGO"},
                             QStringList(selecao) << "where pxgr.PXGRCODIGO = :PXGRCODIGO");
    // A new factor belongs to the band currently selected. With no band at hand PXCODIGO stays
    // unset, and BeforePost refuses the row.
    g.OnNewRecord = [&m](db::DataSet& ds) {
        if (m.quProdFx.Active() && !m.quProdFx.IsEmpty())
            ds.FieldByName("PXCODIGO").SetAsInteger(m.quProdFx.FieldByName("PXCODIGO").AsInteger());
    };
    g.AddField("GRCODIGO", db::FieldType::ftString, 0).OnChange = [](db::Field& f) {
        const QString grupo = f.AsString().trimmed();
        if (grupo.isEmpty())
            return;
        // DESCRICAO comes from the join and would otherwise stay stale until the row is read
        // again, so it is filled in as soon as the group is typed.
        const QVariantList l = dmprod::Linha("select DESCRICAO from ACEC1201 where CODIGO = :G", {{"G", grupo}});
        if (l.isEmpty())
            MostraErro("Grupo não encontrado");
        f.Owner().FieldByName("DESCRICAO").SetValue(l.value(0));
    };
    g.BeforePost = [](db::DataSet& ds) {
        // The number is set before the duplicate check, which uses it to tell this row from the
        // others.
        if (dmprod::Inserindo(ds))
            NumeraFatorGrupo(ds);
        if (ds.FieldByName("PXCODIGO").AsInteger() < 1)
            dmprod::Recusa("Você deve informar a Faixa de Preço");
        const QString grupo = dmprod::Texto(ds, "GRCODIGO");
        if (grupo.isEmpty())
            dmprod::Recusa("Você deve informar o Grupo");
        // A group may appear once per band. Leaving out the row's own key lets an existing factor
        // be edited without clashing with itself.
        if (dmprod::Valor("select count(*) from ACEC11PXGR where PXCODIGO = :X and GRCODIGO = :G and PXGRCODIGO <> :C",
                          {{"X", ds.FieldByName("PXCODIGO").AsInteger()},
                           {"G", grupo},
                           {"C", ds.FieldByName("PXGRCODIGO").AsInteger()}})
                .toInt() > 0)
            dmprod::Recusa("Grupo já cadastrado para esta Faixa");
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    NumeraAoGravar(g, NumeraFatorGrupo, 5);
    g.AfterPost = [](db::DataSet&) { dmprod::CommitRetem(); };
}

// The commission password against the company's special-operations password (its hash; once the clear
// value of an older database, then its hash).
bool SenhaComissaoConfere(const QString& digitada)
{
    const QString gravada = dmGlobal->ParamEmpresa("SENHAMORREL");
    // With no password stored nothing is accepted, not even an empty entry.
    if (gravada.isEmpty() || digitada.isEmpty())
        return false;
    // Decided first, because comparing the typed text directly with a stored hash would refuse the
    // right password.
    if (os::IsPasswordHash(gravada))
        return os::VerifyPassword(digitada, gravada);
    if (!os::ConstantTimeEquals(digitada.toUtf8(), gravada.toUtf8()))
        return false;
    // Reached only after a match, so a wrong entry leaves the stored value as it was.
    dmGlobal->UpdateCampoVariavelCommit("EA", "SENHAMORREL", os::HashPassword(digitada),
                                        "where CODIGO = " + StrToSQL(dmGlobal->FilialAtual()));
    return true;
}

// Compares the value before the edit with the current one; this is how the band check tells
// whether an existing item was really changed.
bool Alterado(const db::Field& f) { return f.OldValue() != f.AsVariant(); }

} // namespace

namespace dmprod {

void LigarFaixasPreco(TdmProdutos& m) { LigarFaixas(m); }

} // namespace dmprod

void TdmProdutos::InserirFaixaPrecoProduto(const QString& produto)
{
    TraceScope t("TdmGlobal.InserirFaixaPrecoProduto");
    ui::BusyCursor espera;
    quProdFx.Close();
    quProdFx.SQL = QStringList{"select px.* from ACEC11PX px", "order by px.PXCODIGO"};
    quProdFx.DisableControls();
    // Created before Open, so the controls come back and the query is closed on every way out,
    // including a failed Open. Callers find quProdFx closed afterwards.
    struct Restaura {
        db::Query& q;
        ~Restaura()
        {
            q.EnableControls();
            q.Close();
        }
    } restaura{quProdFx};
    quProdFx.Open();
    // Read once and then counted up locally; it is read again only when an insert collides.
    int sequencia = dmprod::Valor("select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD").toInt();
    for (quProdFx.First(); !quProdFx.Eof(); quProdFx.Next()) {
        for (int tentativa = 1;; ++tentativa) {
            try {
                // Each band gives the product one row with value 0. The price check looks for
                // PDVALOR <= VALOR, so until real values are entered such a row covers any price
                // from 0 up.
                dmprod::Executa("insert into ACEC11PD (PDSEQUENCIA, PDID, PRCODIGO, PDVALOR, PXCODIGO, PDFAIXAVENDA) "
                                "values (:S, 'P', :P, 0, :X, :D)",
                                {{"S", sequencia},
                                 {"P", produto.trimmed()},
                                 {"X", quProdFx.FieldByName("PXCODIGO").AsInteger()},
                                 {"D", quProdFx.FieldByName("PXDESCRICAO").AsString().left(20)}});
                break;
            } catch (const db::EIBError& e) {
                // another station took the number meanwhile: the next free one
                if (tentativa >= 5 || !(e.HasCode(335544665) || e.HasCode(335544349)))
                    throw;
                sequencia = dmprod::Valor("select coalesce(max(PDSEQUENCIA), 0) + 1 from ACEC11PD").toInt();
            }
        }
        // Done band by band, so rows already stored remain when a later band fails.
        dmprod::CommitRetem();
        ++sequencia;
    }
}

void TdmProdutos::AbreFaixaXGrupo(int fator, int faixa, const QString& grupo)
{
    TraceScope t("TdmGlobal.AbreFaixaXGrupo");
    QuPXFatorGR.Close();
    QuPXFatorGR.SQL = QStringList{"select pxgr.*, gr.DESCRICAO", "from ACEC11PXGR pxgr",
                                  "left outer join ACEC1201 gr on gr.CODIGO = pxgr.GRCODIGO", "where 1 = 1"};
    // Zero is a real filter value here; only a negative number means "no filter". Called with -1,
    // 3 and an empty group, it lists every group factor of band 3.
    if (fator >= 0)
        QuPXFatorGR.SQL << "and pxgr.PXGRCODIGO = :FATOR";
    if (faixa >= 0)
        QuPXFatorGR.SQL << "and pxgr.PXCODIGO = :FAIXA";
    if (!grupo.trimmed().isEmpty())
        QuPXFatorGR.SQL << "and pxgr.GRCODIGO = :GRUPO";
    // Set only once the text is complete, each under the same test that added its condition.
    if (fator >= 0)
        QuPXFatorGR.ParamByName("FATOR").SetAsInteger(fator);
    if (faixa >= 0)
        QuPXFatorGR.ParamByName("FAIXA").SetAsInteger(faixa);
    if (!grupo.trimmed().isEmpty())
        QuPXFatorGR.ParamByName("GRUPO").SetAsString(grupo.trimmed());
    QuPXFatorGR.Open();
}

void TdmProdutos::BloquearAlteracaoValorPorFaixaPreco()
{
    TraceScope t("TdmGlobal.BloquearAlteracaoValorPorFaixaPreco");
    // The check applies only to companies whose UGESPECIFICOEMPRESA is "11".
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() != "11")
        return;
    db::DataSet* item = PedidoVendaItens();
    if (!item || !item->Active())
        return;
    // the VALOR change rule stays off while the check works, and comes back whatever happens
    db::Field& valor = item->FieldByName("VALOR");
    struct Religa {
        db::Field& f;
        std::function<void(db::Field&)> regra;
        ~Religa() { f.OnChange = regra; }
    } religa{valor, valor.OnChange};
    valor.OnChange = nullptr;

    const bool novo = item->State() == db::DataSetState::dsInsert;
    // Picks the highest band value not above the item's price. With bands at 10, 20 and 50, a
    // price of 30 falls in band 20 and uses its commission; a price of 5 finds none.
    const QVariantList faixa = dmprod::Linha(
        "select first 1 PDVALOR, PDCOMISSAO from ACEC11PD where PRCODIGO = :P and PDVALOR <= :V order by PDVALOR desc",
        {{"P", item->FieldByName("CODIGO").AsString().trimmed()}, {"V", valor.AsFloat()}});
    if (faixa.isEmpty()) {
        // An existing item whose price was not touched is not asked about again.
        if (!novo && !Alterado(valor))
            return;
        QString usuario, senha;
        if (!SelecionaLogin("Liberar valor fora de Faixa", usuario, senha))
            MostraAviso("Operação Abortada!", true);
        if (!LiberaComSenha(usuario, senha, "USERLIBERAVALORFAIXA"))
            MostraAviso("Usuário não encontrado ou sem permissão para continuar a operação!", true);
        // The item's number is in VEITSEQUENCIA or, where that field is absent, in COD; with
        // neither, the log entry ends after the slash.
        const db::Field* sequencia = item->FindField("VEITSEQUENCIA");
        if (!sequencia)
            sequencia = item->FindField("COD");
        // Records both people: the one whose login released the price and the session user who
        // asked for it.
        dmGlobal->GravaLog(usuario.trimmed().toUpper(), "Liberou valor fora de Faixa para: " + IbUserName,
                           "Pedido/Item: " + item->FieldByName("NUMERO_PEDIDO").AsString() + "/" +
                               (sequencia ? sequencia->AsString() : QString()),
                           "AVEC85IT", QDate::currentDate(), QTime::currentTime());
        return;
    }
    db::Field* comissao = item->FindField("VEITCOMISSAO");
    // A commission equal to the band's passes: with a limit of 5, 5 is accepted and 6 asks for the
    // password. An unchanged commission on an existing item passes too.
    if (!comissao || comissao->AsFloat() <= faixa.value(1).toDouble() || (!novo && !Alterado(*comissao)))
        return;
    QString senha;
    const bool confirmada = SelecionaSenha("Senha de Segurança", "Liberar Comissão fora da Faixa", senha);
    // A cancelled prompt is settled before SenhaComissaoConfere runs, so it cannot cause the
    // stored password to be rewritten.
    if (!confirmada || !SenhaComissaoConfere(senha.trimmed()))
        MostraAviso("Aviso: Operação Abortada.\rA Senha Informada não é Válida!", true);
}
