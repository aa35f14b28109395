// The satellite lists of the product record: alternative descriptions per partner, manual descriptions,
// product types and their synonyms, applications, similar products, the technical text and the stock
// positions per location.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uPedidoVendaAberto.h"
#include "search/uPesquisaProdutos.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <QStringLiteral>

namespace {

// The identifier is tested inside each join, not in a where clause. A 'C' row finds only a client
// and an 'F' row only a supplier, even if the same code exists in both tables, and 'Q' rows stay
// in the result with both names null.
const QStringList selecaoProdDesc{
    "select da.*, cli.NOME as NOMECLIENTE, f.FNOME as NOMEFORNECEDOR", "from ACEC11DA da",
    "left outer join AUGC0301 cli on da.DAIDENTIFICADOR = 'C' and cli.CODIGO_CLIENTE = da.DACODIGOEMITENTE",
    "left outer join AUGC0501 f on da.DAIDENTIFICADOR = 'F' and f.FCOD = da.DACODIGOEMITENTE"};
// ERDESCRICAO is reached through the ENCODIGO row, so it is null whenever that row is missing. The
// outer joins keep the application listed even then.
const QStringList selecaoProdAplic{
    "select ap.*, pn.PNDESCRICAO, en.ENDESCRICAO, er.ERDESCRICAO", "from ACEC11PRAP ap",
    "left outer join ACEC17PN pn on pn.PNCODIGO = ap.PNCODIGO", "left outer join AUGC23EN en on en.ENCODIGO = ap.ENCODIGO",
    "left outer join AUGC24ER er on er.ERCODIGO = en.ERCODIGO"};
const QStringList selecaoProdSim{
    "select ps.*, pr.DESCRICAO, pr.PRCODIGOFORNECEDOR, pr.LOCALIZACAO, pr.PCO_VENDA, pr.PCO_CUSTO, pr.ESTOQUE, f.FNOME",
    "from ACEC11PRPR ps", "left outer join ACEC1101 pr on pr.CODIGO = ps.PRCODIGO",
    "left outer join AUGC0501 f on f.FCOD = ps.FOCODIGO"};

// Gives empty text when the product query is closed or has no row, so handlers can call it without
// testing the query first.
QString ProdutoCorrente(TdmProdutos& m)
{
    return m.quProdutos.Active() && !m.quProdutos.IsEmpty() ? m.quProdutos.FieldByName("CODIGO").AsString() : QString();
}

// Returns the highest value plus one, so 7 gives 8 and an empty table gives 1 through the
// coalesce. Names and condition are joined into the statement as text and must come from constants
// in the code; only valor is bound, as :V, and a condition must begin with a space. Nothing
// reserves the number, which holds only until another session stores the same one.
int ProximoSatelite(const QString& coluna, const QString& tabela, const QString& condicao = {}, const QVariant& valor = {})
{
    return dmprod::Valor("select coalesce(max(" + coluna + "), 0) + 1 from " + tabela + condicao,
                         condicao.isEmpty() ? dmprod::Valores{} : dmprod::Valores{{"V", valor}})
        .toInt();
}

// The entry carries the current user and this computer's date and time, not the database server's.
void AuditaSatelite(const QString& acao, const QString& observacao, const QString& tabela)
{
    dmGlobal->GravaLog(IbUserName, acao, observacao, tabela, QDate::currentDate(), QTime::currentTime());
}

void HookEComitaSatelite(db::DataSet& ds, const char* evento)
{
    // The hook runs before the commit, so what it writes on that transaction is kept together with
    // the row.
    DrvDevVerificarEvento(ds, evento);
    dmprod::CommitRetem();
}

// ---------------------------------------------------------------- alternative descriptions
void NumeraDescricao(db::DataSet& ds)
{
    // Sequences run per product, so PRCODIGO must be filled before this is called. A product
    // holding 1, 2 and 5 gets 6; gaps are not filled.
    ds.FieldByName("DASEQUENCIA")
        .SetAsInteger(ProximoSatelite("DASEQUENCIA", "ACEC11DA", " where PRCODIGO = :V", ds.FieldByName("PRCODIGO").AsString()));
}

// Wires the alternative descriptions. Handlers capture m by reference, so the module has to
// outlive them.
void LigarProdDesc(TdmProdutos& m)
{
    db::Query& q = m.quProdDesc;
    q.SQL = selecaoProdDesc;
    q.SQL << "where da.PRCODIGO = :PRCODIGO" << "order by da.DASEQUENCIA";
    dmprod::LigarTraceAbertura(q);
    // Assigning BeforeOpen replaces the handler that LigarTraceAbertura installed. It is copied
    // first and called at the end of the new one, when the parameter is already bound.
    auto rastro = q.BeforeOpen;
    q.BeforeOpen = [&m, rastro](db::DataSet& ds) {
        // A product set by CarregaProdutoDescricaoQuantidade takes precedence over the one in the
        // record. It stays in force for later openings until that method sets another, and empty
        // text returns the list to the current product.
        static_cast<db::Query&>(ds).ParamByName("PRCODIGO").SetAsString(
            m.sProdutoDescricaoQuantidade.isEmpty() ? ProdutoCorrente(m) : m.sProdutoDescricaoQuantidade);
        rastro(ds);
    };
    dmprod::LigarAtualizacao(q, m.usProdDesc, "ACEC11DA", {"PRCODIGO", "DASEQUENCIA"},
                             QStringList(selecaoProdDesc) << "where da.PRCODIGO = :PRCODIGO and da.DASEQUENCIA = :DASEQUENCIA");
    for (const char* c : {"PRCODIGO", "DASEQUENCIA", "DAIDENTIFICADOR", "DACODIGOEMITENTE", "DADESCRICAO", "DADESCONTO",
                          "NOMECLIENTE", "NOMEFORNECEDOR"})
        q.AddField(c, db::FieldType::ftString, 0);
    // A calculated field: OnCalcFields fills it and it has no column in ACEC11DA.
    q.AddField("daPrecoSimulado", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    dmprod::ListaExibicao(q.FieldByName("DAIDENTIFICADOR"), {{"F", "Fornecedor"}, {"C", "Cliente"}, {"Q", "Q"}});
    // Accepts either the word shown or the stored letter, so "Cliente" and "C" both store "C".
    // Text that matches neither is stored as typed.
    q.FieldByName("DAIDENTIFICADOR").OnSetText = [](db::Field& f, const QString& texto) {
        static const char* const tipos[][2] = {{"Fornecedor", "F"}, {"Cliente", "C"}, {"Q", "Q"}};
        for (const auto& t : tipos)
            if (texto == QString::fromUtf8(t[0]) || texto == t[1]) {
                f.SetAsString(t[1]);
                return;
            }
        f.SetAsString(texto);
    };
    q.FieldByName("DADESCRICAO").OnSetText = [](db::Field& f, const QString& texto) { f.SetAsString(texto.toUpper()); };
    // The partner's name comes from a join, so an edited row would keep showing the old name until
    // read again; this looks it up at once. The identifier must be chosen before the code, since
    // it decides which table is searched, and 'Q' searches none.
    q.FieldByName("DACODIGOEMITENTE").OnChange = [](db::Field& f) {
        db::DataSet& ds = f.Owner();
        const QString c = f.AsString().trimmed();
        if (c.isEmpty())
            return;
        const QString id = dmprod::Texto(ds, "DAIDENTIFICADOR");
        if (id == "C")
            ds.FieldByName("NOMECLIENTE")
                .SetValue(dmprod::Valor("select NOME from AUGC0301 where CODIGO_CLIENTE = :C", {{"C", c}}));
        else if (id == "F")
            ds.FieldByName("NOMEFORNECEDOR").SetValue(dmprod::Valor("select FNOME from AUGC0501 where FCOD = :C", {{"C", c}}));
    };
    q.OnNewRecord = [&m](db::DataSet& ds) {
        // the description belongs to a product that must exist first
        if (m.quProdutos.State() == db::DataSetState::dsInsert)
            dmGlobal->SalvarAlteracoes(m.quProdutos);
        // Zeroing comes first so that the values set afterwards, here and in the hook, are not
        // wiped.
        TdmGlobal::ZerarFloatField(ds);
        // The list's Tag decides the kind of a new row: 2 gives a client, 1 gives "Q" and any
        // other value a supplier.
        ds.FieldByName("DAIDENTIFICADOR").SetAsString(ds.Tag == 2 ? "C" : ds.Tag == 1 ? "Q" : "F");
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    q.BeforePost = [&m](db::DataSet& ds) {
        if (ds.FieldByName("DAIDENTIFICADOR").IsNull())
            MostraErro("Tipo Inválido");
        // The product is only demanded when its query is open, because this list can also be
        // loaded on its own for a product passed by code.
        if (m.quProdutos.Active() && (m.quProdutos.IsEmpty() || m.quProdutos.FieldByName("CODIGO").IsNull()))
            MostraErro("Produto Inválido");
        if (ds.FieldByName("PRCODIGO").IsNull())
            ds.FieldByName("PRCODIGO").SetAsString(ProdutoCorrente(m));
        // In this window the product comes from quProdutosCaract and replaces whatever PRCODIGO
        // held. It has to happen before the numbering below, which counts within PRCODIGO.
        if (NomeJanelaAtiva() == "fmProdutoArvoreCaracteristica")
            if (db::DataSet* caract = dmGlobal->DataSetPorNome("quProdutosCaract"); caract && caract->Active())
                ds.FieldByName("PRCODIGO").SetAsString(caract->FieldByName("CODIGO").AsString());
        // Only a new row gets a number; an edited one keeps its own, since DASEQUENCIA is part of
        // the key.
        if (dmprod::Inserindo(ds))
            NumeraDescricao(ds);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    NumeraAoGravar(q, NumeraDescricao, 5);
    q.AfterPost = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERPOST");
        dmprod::CommitRetem();
        AuditaSatelite("Alterou descrição alternativa do produto", "Código Produto: " + ds.FieldByName("PRCODIGO").AsString(),
               "ACEC11DA");
    };
    q.BeforeDelete = [](db::DataSet& ds) {
        // The row can no longer be read once it is deleted, so its text and key are kept here for
        // AfterDelete. These variables are shared by the other lists, and each delete overwrites
        // what the previous one left.
        sCodigoExcluido = ds.FieldByName("DADESCRICAO").AsString();
        sAuxiliarExclusao.clear();
        dmGlobal->MontaChavePrimariaExcluida(sAuxiliarExclusao, ds);
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
    };
    q.AfterDelete = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERDELETE");
        AuditaSatelite("Deletou descrição alternativa do produto", sCodigoExcluido, "ACEC11DA");
        dmGlobal->GravaChavePrimariaExcluida(sAuxiliarExclusao, "ACEC11DA");
    };
    q.OnCalcFields = [](db::DataSet& ds) {
        db::Field& simulado = ds.FieldByName("daPrecoSimulado");
        const double desconto = ds.FieldByName("DADESCONTO").AsFloat();
        db::DataSet* item = PedidoVendaItens();
        // The simulated price needs a discount and an open order item with a value; otherwise the
        // field is left unset. A discount of 10 on a VALOR of 50 gives (1 - 0.1) * 50 = 45.00.
        if (desconto > 0 && item && item->Active() && item->FieldByName("VALOR").AsFloat() > 0)
            simulado.SetAsFloat(ArredondaCasas((1 - desconto / 100) * item->FieldByName("VALOR").AsFloat(), 2));
    };
}

// ---------------------------------------------------------------- manual descriptions
void NumeraManual(db::DataSet& ds) { ds.FieldByName("DCMACODIGO").SetAsInteger(ProximoSatelite("DCMACODIGO", "ACEC11DCMA")); }

// Here DCMACODIGO alone is the key, so it is numbered over the whole table rather than per product
// as the alternative descriptions are.
void LigarDescManual(TdmProdutos& m)
{
    db::Query& q = m.quProdDescManual;
    // :COD has no value yet; CarregarDescricaoManual binds it before opening.
    q.SQL = QStringList{"select dcma.* from ACEC11DCMA dcma", "where dcma.PRCODIGO = :COD", "order by dcma.DCMACODIGO"};
    dmprod::LigarTraceAbertura(q);
    dmprod::LigarAtualizacao(q, m.usProdDescManual, "ACEC11DCMA", {"DCMACODIGO"},
                             {"select dcma.* from ACEC11DCMA dcma", "where dcma.DCMACODIGO = :DCMACODIGO"});
    q.OnNewRecord = [](db::DataSet& ds) { NumeraManual(ds); };
    NumeraAoGravar(q, NumeraManual, 5);
    q.AfterPost = [](db::DataSet& ds) { HookEComitaSatelite(ds, "AFTERPOST"); };
    q.AfterDelete = [](db::DataSet& ds) { HookEComitaSatelite(ds, "AFTERDELETE"); };
}

// ---------------------------------------------------------------- product types and synonyms
void NumeraTipo(db::DataSet& ds) { ds.FieldByName("PNCODIGO").SetAsInteger(ProximoSatelite("PNCODIGO", "ACEC17PN")); }

// Main types and synonyms live in the same table and are told apart by PNCODIGOSINONIMO: zero for
// a main type, the main type's PNCODIGO for a synonym. quProdTipo normally holds the first and
// quProdTipoIt the second, so both share the handlers set in this loop.
void LigarTipos(TdmProdutos& m)
{
    for (db::Query* q : {&m.quProdTipo, &m.quProdTipoIt}) {
        // Only the main list receives AvancaSete. Both branches are spelled as std::function
        // because the conditional operator needs one common type.
        dmprod::LigarTraceAbertura(*q, q == &m.quProdTipo ? std::function<void(db::DataSet&)>(dmprod::AvancaSete)
                                                          : std::function<void(db::DataSet&)>());
        dmprod::LigarAtualizacao(*q, q == &m.quProdTipo ? m.usProdTipo : m.usProdTipoIt, "ACEC17PN", {"PNCODIGO"},
                                 {"select pn.* from ACEC17PN pn", "where pn.PNCODIGO = :PNCODIGO"});
        // "O" is a third state that the yes/no domain does not cover, so it is translated here and
        // the rest goes to SIMNAO.
        q->AddField("PNGERALOTE", db::FieldType::ftString, 0).OnGetText = [](db::Field& f, QString& texto, bool) {
            texto = f.AsString() == "O" ? QStringLiteral("Obrigatório") : RetornaSituacaoEquivalente(f.AsString(), "SIMNAO");
        };
        q->BeforePost = [](db::DataSet& ds) {
            if (dmprod::Inserindo(ds))
                NumeraTipo(ds);
            if (dmprod::Vazio(ds.FieldByName("PNDESCRICAO")))
                dmprod::Recusa("Descrição Inválida");
        };
        NumeraAoGravar(*q, NumeraTipo, 5);
        q->BeforeDelete = [](db::DataSet& ds) {
            // Kept for the audit entry, which is written when the row is already gone.
            sCodigoExcluido = ds.FieldByName("PNCODIGO").AsString() + " - " + ds.FieldByName("PNDESCRICAO").AsString();
        };
        q->AfterDelete = [&m](db::DataSet&) {
            AuditaSatelite("Deletou Tipo Produto", sCodigoExcluido, "ACEC17PN");
            // a main type without synonyms left is a main type again
            if (m.quProdTipoIt.Active() && m.quProdTipoIt.IsEmpty() && m.quProdTipo.Active() && !m.quProdTipo.IsEmpty()) {
                // This post goes through quProdTipo's own handlers, so its AfterPost commits the
                // change.
                m.quProdTipo.Edit();
                m.quProdTipo.FieldByName("PNCODIGOSINONIMO").SetAsInteger(0);
                m.quProdTipo.Post();
            }
        };
    }
    // A null PNCODIGOSINONIMO does not satisfy <= 0, so a main type must hold a real zero to
    // appear in this list.
    m.quProdTipo.SQL = QStringList{"select pn.* from ACEC17PN pn", "where pn.PNCODIGOSINONIMO <= 0", "order by pn.PNDESCRICAO"};
    // Starts with no rows; CarregaProdutoTipoIt replaces the statement when a main type is
    // selected.
    m.quProdTipoIt.SQL = QStringList{"select pn.* from ACEC17PN pn", "where 1 = 0"};
    // Gives a new main type the zero in PNCODIGOSINONIMO that the list's condition requires.
    m.quProdTipo.OnNewRecord = [](db::DataSet& ds) { TdmGlobal::ZerarNumericField(ds); };
    m.quProdTipoIt.OnNewRecord = [&m](db::DataSet& ds) {
        // a synonym hangs on a main type that must exist first
        if (m.quProdTipo.State() == db::DataSetState::dsInsert)
            m.quProdTipo.Post();
        // The zeroing must precede the assignment below, or it would erase the link to the main
        // type. A main type still being inserted was posted just above, because it receives its
        // PNCODIGO only in BeforePost.
        TdmGlobal::ZerarNumericField(ds);
        if (m.quProdTipo.Active() && !m.quProdTipo.IsEmpty())
            ds.FieldByName("PNCODIGOSINONIMO").SetAsInteger(m.quProdTipo.FieldByName("PNCODIGO").AsInteger());
    };
    // With GPGERANS set to "T", the type's PNGERALOTE is copied to PRGERANS of the products that
    // carry that PNCODIGO, replacing what each product had.
    m.quProdTipo.AfterPost = [](db::DataSet& ds) {
        dmprod::CommitRetem();
        DrvDevVerificarEvento(ds, "AFTERPOST");
        if (dmGlobal->ParamEmpresa("GPGERANS").trimmed().toUpper() == "T")
            dmGlobal->UpdateCampoVariavelCommit("ACEC1101", "PRGERANS", ds.FieldByName("PNGERALOTE").AsVariant(),
                                                "where PNCODIGO = " + QString::number(ds.FieldByName("PNCODIGO").AsInteger()));
    };
    // This copies the handler as it stands now, so it must come after the assignment above, and a
    // later change to the main list's handler would not reach the synonyms.
    m.quProdTipoIt.AfterPost = m.quProdTipo.AfterPost;
    // Moving to another main type reloads its synonyms, except when PRAPLICACAO is "C".
    m.quProdTipo.AfterScroll = [&m](db::DataSet& ds) {
        if (dmGlobal->ParamEmpresa("PRAPLICACAO").trimmed().toUpper() != "C")
            m.CarregaProdutoTipoIt(ds.FieldByName("PNCODIGO").AsInteger());
    };
}

// ---------------------------------------------------------------- applications, similar products, positions
void NumeraAplicacao(db::DataSet& ds)
{
    // PRAPSEQUENCIA is the whole key, so it is counted over the table and not within a product.
    ds.FieldByName("PRAPSEQUENCIA").SetAsInteger(ProximoSatelite("PRAPSEQUENCIA", "ACEC11PRAP"));
}

void NumeraSimilar(db::DataSet& ds)
{
    ds.FieldByName("PRPRSEQUENCIA").SetAsInteger(ProximoSatelite("PRPRSEQUENCIA", "ACEC11PRPR"));
}

// Wires three lists: applications, similar products and stock positions. The first two start on a
// condition that returns no rows and receive their real statement from their Carrega methods.
void LigarAplicacoesESimilares(TdmProdutos& m)
{
    db::Query& a = m.quProdAplic;
    a.SQL = selecaoProdAplic;
    a.SQL << "where 1 = 0";
    dmprod::LigarTraceAbertura(a);
    dmprod::LigarAtualizacao(a, m.usProdAplic, "ACEC11PRAP", {"PRAPSEQUENCIA"},
                             QStringList(selecaoProdAplic) << "where ap.PRAPSEQUENCIA = :PRAPSEQUENCIA");
    a.AddField("PRAPATIVO", db::FieldType::ftString, 0);
    // The description belongs to a joined table, so it is fetched when the code changes to keep
    // the edited row readable. Zero, the value of a code not yet chosen, looks nothing up.
    // ENCODIGO below works the same way.
    a.AddField("PNCODIGO", db::FieldType::ftInteger, 0).OnChange = [](db::Field& f) {
        if (f.AsInteger() > 0)
            f.Owner().FieldByName("PNDESCRICAO").SetValue(
                dmprod::Valor("select PNDESCRICAO from ACEC17PN where PNCODIGO = :C", {{"C", f.AsInteger()}}));
    };
    a.AddField("ENCODIGO", db::FieldType::ftInteger, 0).OnChange = [](db::Field& f) {
        if (f.AsInteger() > 0)
            f.Owner().FieldByName("ENDESCRICAO").SetValue(
                dmprod::Valor("select ENDESCRICAO from AUGC23EN where ENCODIGO = :C", {{"C", f.AsInteger()}}));
    };
    dmprod::DominioExibicao(a.FieldByName("PRAPATIVO"), "SIMNAO");
    a.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        TdmGlobal::ZerarNumericField(ds);
    };
    a.BeforePost = [&m](db::DataSet& ds) {
        db::Field& ativo = ds.FieldByName("PRAPATIVO");
        // Comparing with the old value keeps ordinary edits out of the log; only a change of
        // PRAPATIVO is recorded.
        if (ativo.OldValue() != ativo.AsVariant())
            AuditaSatelite((ativo.AsString() == "N" ? "Inativou aplicação " : "Ativou aplicação ") +
                       ds.FieldByName("PRAPSEQUENCIA").AsString(),
                   "", "ACEC11PRAP");
        // Numeric fields start at zero on a new record, so an unchosen code is caught by testing
        // for less than 1 rather than for null.
        if (ds.FieldByName("PNCODIGO").AsInteger() < 1)
            dmprod::Recusa("Tipo de Produto Inválido");
        if (ds.FieldByName("ENCODIGO").AsInteger() < 1)
            dmprod::Recusa("Modelo Inválido");
        // The owner is taken from the current product at each post, whatever the field held
        // before.
        ds.FieldByName("PRCODIGO").SetAsString(ProdutoCorrente(m));
        if (dmprod::Inserindo(ds))
            NumeraAplicacao(ds);
    };
    NumeraAoGravar(a, NumeraAplicacao, 5);
    a.BeforeDelete = [](db::DataSet&) {
        VerificaValidadeSenha(dmGlobal->ParamEmpresa("SENHAEXCLUSAOPRODUTO"), "Senha de Exclusão de Produtos/Aplicação");
    };
    a.AfterPost = [](db::DataSet& ds) { HookEComitaSatelite(ds, "AFTERPOST"); };
    a.AfterDelete = [](db::DataSet& ds) { HookEComitaSatelite(ds, "AFTERDELETE"); };

    db::Query& s = m.quProdSim;
    s.SQL = selecaoProdSim;
    s.SQL << "where 1 = 0";
    dmprod::LigarTraceAbertura(s);
    dmprod::LigarAtualizacao(s, m.usProdSim, "ACEC11PRPR", {"PRPRSEQUENCIA"},
                             QStringList(selecaoProdSim) << "where ps.PRPRSEQUENCIA = :PRPRSEQUENCIA");
    s.OnNewRecord = [](db::DataSet& ds) { TdmGlobal::ZerarNumericField(ds); };
    s.AddField("FOCODIGO", db::FieldType::ftString, 0).OnChange = [](db::Field& f) {
        const QString c = f.AsString().trimmed();
        if (!c.isEmpty())
            f.Owner().FieldByName("FNOME").SetValue(dmprod::Valor("select FNOME from AUGC0501 where FCOD = :C", {{"C", c}}));
    };
    // Typing a manufacturer's code that belongs to an active product lets the user pick the
    // product and fills the row from it. A code that no active product has is simply kept, so
    // products outside the register can be listed as similar.
    s.AddField("PRPRCODIGOFABRICANTE", db::FieldType::ftString, 0).OnChange = [](db::Field& f) {
        const QString codigo = f.AsString().trimmed().toUpper();
        // Counting first avoids opening the selection with nothing to choose from.
        if (codigo.isEmpty()
            || dmprod::Valor("select count(*) from ACEC1101 where PRATIVO = 'S' and PRCODIGOFORNECEDOR = :F", {{"F", codigo}})
                       .toInt() <= 0)
            return;
        db::DataSet& ds = f.Owner();
        // The selection delivers the chosen product's code through PRCODIGO, which the query below
        // reads. If nothing is chosen, the remaining fields stay as they were.
        if (!SelecionaProdutoCodigoFabricante(codigo, ds.FieldByName("PRCODIGO")))
            return;
        std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
        q->SQL = QStringList{"select DESCRICAO, PRDESCRICAOCOMERCIAL, LBCODIGO, FOFABRICANTE from ACEC1101 where CODIGO = :C"};
        q->ParamByName("C").SetAsString(ds.FieldByName("PRCODIGO").AsString());
        q->Open();
        if (q->IsEmpty())
            return;
        // With PRSALVARDESCCOM set to "S", the commercial description is copied in place of the
        // ordinary one.
        const bool comercial = dmGlobal->ParamEmpresa("PRSALVARDESCCOM").trimmed().toUpper() == "S";
        ds.FieldByName("PRPRDESCRICAO").SetValue(q->FieldByName(comercial ? "PRDESCRICAOCOMERCIAL" : "DESCRICAO").AsVariant());
        ds.FieldByName("LBCODIGO").SetValue(q->FieldByName("LBCODIGO").AsVariant());
        ds.FieldByName("FOCODIGO").SetValue(q->FieldByName("FOFABRICANTE").AsVariant());
    };
    s.BeforePost = [&m](db::DataSet& ds) {
        const QString produto = ProdutoCorrente(m);
        // Picking a product by its manufacturer's code leaves the picked code in PRCODIGO. This
        // puts back the product being edited, without which the row would be stored under the
        // wrong owner.
        ds.FieldByName("PRCODIGO").SetAsString(produto);
        if (dmprod::Inserindo(ds))
            NumeraSimilar(ds);
        const QString fabricante = ds.FieldByName("PRPRCODIGOFABRICANTE").AsString();
        // When PRCADASTRO is "2", this test for an existing similarity is skipped altogether.
        if (dmGlobal->ParamEmpresa("PRCADASTRO").trimmed() != "2") {
            const int n = dmprod::Valor("select count(*) from ACEC11PRPR where PRCODIGO = :P and PRPRCODIGOFABRICANTE = :F",
                                        {{"P", produto}, {"F", fabricante}})
                              .toInt();
            if ((dmprod::Inserindo(ds) && n == 1) || (!dmprod::Inserindo(ds) && n > 1))
                dmprod::Recusa("Similaridade já cadastrada!");
        }
        // A registered product with this manufacturer's code decides FOCODIGO, even over a typed
        // supplier. If none is found, or its FOFABRICANTE is blank, the typed one remains.
        const QString maker = dmprod::Valor("select first 1 FOFABRICANTE from ACEC1101 where PRCODIGOFORNECEDOR = :F",
                                            {{"F", fabricante}})
                                  .toString();
        if (!maker.trimmed().isEmpty())
            ds.FieldByName("FOCODIGO").SetAsString(maker);
    };
    NumeraAoGravar(s, NumeraSimilar, 5);
    s.BeforeDelete = [](db::DataSet& ds) {
        // Both halves of the pair are saved for the audit entry, since AfterDelete no longer has
        // the row.
        sCodigoExcluido = ds.FieldByName("PRCODIGO").AsString() + "/" + ds.FieldByName("PRPRCODIGOFABRICANTE").AsString();
    };
    s.AfterPost = [](db::DataSet& ds) {
        AuditaSatelite("Alterou Similariadade Produto",
               "Código: " + ds.FieldByName("PRCODIGO").AsString() + "/" + ds.FieldByName("PRPRCODIGOFABRICANTE").AsString(),
               "ACEC11PRPR");
    };
    s.AfterDelete = [](db::DataSet&) { AuditaSatelite("Deletou Similariadade Produto", "Código: " + sCodigoExcluido, "ACEC11PRPR"); };

    db::Query& p = m.quProdPos;
    // The location's name comes from an outer join, so a position remains listed even when its
    // LECODIGO has no match.
    p.SQL = QStringList{"select po.*, le.DESCRICAO as LOCALIZACAO", "from ACEC11PO po", "left outer join ACEC1401 le on le.CODIGO = po.LECODIGO",
                        "where po.PRCODIGO = :prCodigo", "order by po.LECODIGO"};
    dmprod::LigarTraceAbertura(p, [](db::DataSet& ds) { dmGlobal->SetaMascaraField(ds); });
    // Only the maximum and the minimum are typed over these rows: the balances belong to the stock
    // movements of every station, so they are never written back from here, and rows are neither added
    // nor removed.
    m.usProdPos.ModifySQL = {"update ACEC11PO set POMAXIMO = :POMAXIMO, POMINIMO = :POMINIMO",
                             "where PRCODIGO = :OLD_PRCODIGO and LECODIGO = :OLD_LECODIGO"};
    // The update object holds the hand-written statement above instead of one built by
    // LigarAtualizacao, which the other lists use.
    p.UpdateObject = &m.usProdPos;
    p.AfterPost = [](db::DataSet& ds) { HookEComitaSatelite(ds, "AFTERPOST"); };
    const auto soMaximoEMinimo = [](db::DataSet&) {
        MostraAviso(QString::fromUtf8("No posicionamento por local só se alteram o máximo e o mínimo."), true);
    };
    // One handler serves insertion and deletion, since the same rule forbids both.
    p.BeforeInsert = soMaximoEMinimo;
    p.BeforeDelete = soMaximoEMinimo;
}

// Reopens a query on a statement and, when given, one bound text.
void ReabreSatelite(db::Query& q, const QStringList& sql, const char* parametro = nullptr, const QVariant& valor = {})
{
    // The order matters: the query is closed before its text changes, and the parameter is bound
    // after the new text is in place, because it belongs to that statement. Without a parameter
    // name, nothing is bound.
    q.Close();
    q.SQL = sql;
    if (parametro)
        q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

} // namespace

namespace dmprod {

// Must run before any of these lists is opened, since their statements, parameters and handlers
// are installed here.
void LigarSatelites(TdmProdutos& m)
{
    LigarProdDesc(m);
    LigarDescManual(m);
    LigarTipos(m);
    LigarAplicacoesESimilares(m);
    // the lists of the register's type and characteristic tabs; a parent code is an integer, so a top-level
    // characteristic is one without parent
    m.tbProdTipo.SQL = QStringList{"select * from ACEC17PN", "order by PNDESCRICAO"};
    // These two lists receive only a statement and the opening trace: no update statement or
    // numbering is set for them here.
    dmprod::LigarTraceAbertura(m.tbProdTipo);
    m.quProdDescricoes.SQL = QStringList{"select * from ACEC11DC", "where DCCODIGOPAI is null", "order by DCCODIGO"};
    dmprod::LigarTraceAbertura(m.quProdDescricoes);
}

} // namespace dmprod

// Replaces the statement of quProdDesc with one filtered by partner and kind. The columns keep the
// names declared in LigarProdDesc, so the same fields and handlers go on working.
void TdmProdutos::CarregaProdutoDescricaoQuantidade(const QString& produto, const QString& emitente, const QString& modo)
{
    TraceScope t("[TdmGlobal.CarregaProdutoDescricaoQuantidade]");
    quProdDesc.Close();
    QStringList sql{" select ", " alt.*, ", " cli.nome as nomecliente, ", " forn.fnome as nomefornecedor ",
                    " from acec11da alt ",
                    " left outer join augc0301 cli on (alt.dacodigoemitente = cli.codigo_cliente and alt.daidentificador = 'C') ",
                    " left outer join augc0501 forn on (alt.dacodigoemitente = forn.fcod and alt.daidentificador = 'F') ",
                    " where prcodigo = :prcodigo"};
    // A blank partner means no filter on the partner. Otherwise the code enters the statement as a
    // quoted literal made by StrToSQL.
    if (!emitente.trimmed().isEmpty())
        sql << " and  alt.dacodigoemitente = " + StrToSQL(emitente);
    // Modes "C" and "Q" show only their own kind, and any other mode shows everything except 'Q'.
    // The coalesce in that last case keeps rows with a null identifier, which a plain comparison
    // would drop.
    if (modo == "C")
        sql << "and alt.daidentificador = 'C'";
    else if (modo == "Q")
        sql << "and alt.daidentificador = 'Q'";
    else
        sql << "and coalesce(alt.daidentificador, '') <> 'Q'";
    // Only this setting sorts, by davalor; in the other cases the rows come in no guaranteed
    // order.
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "1")
        sql << "order by alt.davalor";
    quProdDesc.SQL = sql;
    // Must be set before Open, because the BeforeOpen handler reads it to bind :prcodigo. An empty
    // product therefore falls back to the one in the product record.
    sProdutoDescricaoQuantidade = produto;
    quProdDesc.Open();
}

void TdmProdutos::CarregarDescricaoManual(const QString& produto)
{
    TraceScope t("TdmGlobal.CarregarDescricaoManual");
    quProdDescManual.Close();
    // The statement from LigarDescManual is kept, so only the parameter changes between products.
    quProdDescManual.ParamByName("COD").SetAsString(produto.trimmed());
    quProdDescManual.Open();
    quProdDescManual.First();
}

void TdmProdutos::CarregaProdutoTipoIt(int tipo)
{
    // The second condition matters when tipo is 0: main types hold zero in PNCODIGOSINONIMO and
    // would all be listed as synonyms without it. With it, 0 gives an empty list.
    ReabreSatelite(quProdTipoIt, {"select pn.* from ACEC17PN pn", "where pn.PNCODIGOSINONIMO = :TIPO and pn.PNCODIGOSINONIMO > 0"},
           "TIPO", tipo);
}

void TdmProdutos::CarregaProdutoTipo(int tipo)
{
    // A positive tipo lists the synonyms of that type in the main query. Zero or less lists the
    // whole table, synonyms included, which is wider than the statement LigarTipos starts with.
    if (tipo > 0)
        ReabreSatelite(quProdTipo, {"select pn.* from ACEC17PN pn", "where pn.PNCODIGOSINONIMO = :TIPO"}, "TIPO", tipo);
    else
        ReabreSatelite(quProdTipo, {"select pn.* from ACEC17PN pn"});
}

QString TdmProdutos::RetornaProdutoEspecificacao(const QString& produto)
{
    // quExec is shared through dmGlobal, so it is closed before its statement is replaced and
    // again once the text has been copied out. A caller must not be in the middle of reading it.
    db::Query& q = dmGlobal->quExec;
    q.Close();
    q.SetSQLText("select OBTEXTO from AUGC70OB where OBID = 'P' and OBSEQUENCIA = 2 and OBCODIGO = :P");
    q.ParamByName("P").SetAsString(produto.trimmed());
    q.Open();
    // A product with no such text gives an empty string, which the caller cannot tell from a
    // stored empty text.
    const QString texto = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return texto;
}

void TdmProdutos::CarregaProdutoPosicaoEstoque(const QString& produto)
{
    // Reopening with the new parameter is enough, as the statement set in
    // LigarAplicacoesESimilares stays in place.
    quProdPos.Close();
    quProdPos.ParamByName("prCodigo").SetAsString(produto.trimmed());
    quProdPos.Open();
}

void TdmProdutos::CarregaProdutoAplicacao(const QString& produto)
{
    // The constant is copied before the clauses are added, so the shared select stays unchanged
    // for the next call.
    ReabreSatelite(quProdAplic, QStringList(selecaoProdAplic) << "where ap.PRCODIGO = :P" << "order by pn.PNDESCRICAO", "P",
           produto.trimmed());
}

void TdmProdutos::CarregaProdutoSimilaridade(const QString& produto)
{
    // Finds the rows by their owner, the PRCODIGO that BeforePost writes, and sorts them by the
    // manufacturer's code.
    ReabreSatelite(quProdSim, QStringList(selecaoProdSim) << "where ps.PRCODIGO = :P" << "order by ps.PRPRCODIGOFABRICANTE", "P",
           produto.trimmed());
}

// Entry point with C linkage for callers that have only a plain UTF-8 string. A null pointer is
// turned into an empty code, and the call does nothing while the product module does not exist.
extern "C" void CarregarDescricaoManual(const char* produto)
{
    if (dmProdutos())
        dmProdutos()->CarregarDescricaoManual(QString::fromUtf8(produto ? produto : ""));
}
