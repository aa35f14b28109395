// Bank records and what hangs on them: the options of one bank for one customer, the layout of a bank's return
// file and the payment-term tables of an agency. The records carry every column of their tables (the bank
// window edits them all), so each dataset's statements are made from the table's columns when it first opens.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <QString>
#include <QStringList>

using namespace financeiro;

namespace {

const char* const recusaBancoRepetido = "Código do Banco já cadastrado. Para cadastrar nova conta no banco, utilize outro código e utilize o mesmo número do banco.";

// The statements of a dataset over every column of its table, made once the database is open.
void GravacaoPelaTabela(TdmGlobal& dm, db::Query& q, db::UpdateSQL& u, const QString& tabela,
                        const QStringList& chave)
{
    // The guard keeps the statements made first: a reopened dataset, or the registered lambda
    // below running earlier than the first open, leaves them as they are and skips asking for the
    // table's columns again.
    if (!u.InsertSQL.isEmpty())
        return;
    // The column list arrives as one comma-separated text. SkipEmptyParts drops empty names, which
    // would otherwise end up as nameless columns in the statements.
    MontaGravacao(u, tabela, dm.RetornarCampos(tabela, ",").split(',', Qt::SkipEmptyParts), chave);
    q.UpdateObject = &u;
}

// A new row: every number 0.
void ZeraNumeros(db::DataSet& ds) { TdmGlobal::ZerarNumericField(ds); }

// The statements each bank dataset writes with, made as its first open makes them.
const RegistroInstrucoes instrucoesBancos{"TdmFinanceiro.quBanco", [] {
    // The list stays empty when the finance module or the global module does not exist yet, since
    // both are needed to read the columns.
    QStringList r;
    TdmFinanceiro* f = dmFinanceiro();
    if (!f || !dmGlobal)
        return r;
    // Table and key here must match what the BeforeOpen handlers in CriaBancos pass for the same
    // dataset. Whichever of the two runs first fixes the statements, so a difference would make
    // the written SQL depend on the order of use.
    const struct {
        db::Query* q;
        db::UpdateSQL* u;
        const char* tabela;
        QStringList chave;
    } bancos[] = {{&f->quBanco, &f->usBanco, "AUGC0901", {"CODIGO_BANCO"}},
                  {&f->QuOpBanco, &f->usOpBanco, "AUGC09CL", {"CODIGO"}},
                  {&f->quBancoRetorno, &f->usBancoRetorno, "AUGC09RE", {"CODIGO_BANCO", "NOMEARQUIVO"}},
                  {&f->quBancoTabVenc, &f->usBancoTabVenc, "AUGC0901TV", {"BCTVCODIGO"}}};
    for (const auto& b : bancos) {
        GravacaoPelaTabela(*dmGlobal, *b.q, *b.u, b.tabela, b.chave);
        // Three texts per dataset, in the order insert, update, delete; with the four datasets
        // above the list has twelve entries.
        r << b.u->InsertSQL.join('\n') << b.u->ModifySQL.join('\n') << b.u->DeleteSQL.join('\n');
    }
    return r;
}};

// Gives code, agency and name joined by hyphens, for example 001-1234-CENTRO. It reads the current
// row, so for a deletion it has to be called while that row still exists.
QString TextoBanco(db::DataSet& ds)
{
    return ds.FieldByName("CODIGO_BANCO").AsString() + "-" + ds.FieldByName("COD_AGENCIA").AsString() + "-" +
           ds.FieldByName("NOME_BANCO").AsString();
}

// The same idea for a payment-term row: bank, agency and term table, as in 001-1234-30.
QString TextoTabVenc(db::DataSet& ds)
{
    return ds.FieldByName("BCCODIGO").AsString() + "-" + ds.FieldByName("BCCODIGOAGENCIA").AsString() + "-" +
           ds.FieldByName("TVCODIGO").AsString();
}

} // namespace

void TdmFinanceiro::CriaBancos()
{
    quBanco.SQL = {"select * from AUGC0901"};
    // The select is set back to its bare form before the filter is applied, so a reopen starts
    // from the same text as the first open. The condition names Null explicitly because in SQL a
    // null compared with <> is unknown: without that half, banks whose bcAtivo was not filled in
    // would drop out of the list together with the 'N' ones.
    quBanco.BeforeOpen = [this](db::DataSet&) {
        GravacaoPelaTabela(dm_, quBanco, usBanco, "AUGC0901", {"CODIGO_BANCO"});
        quBanco.SQL = {"select * from AUGC0901"};
        TdmGlobal::AlocaFiltro("((bcAtivo <>'N') or (bcAtivo is Null))", quBanco);
    };
    quBanco.AfterOpen = [](db::DataSet& ds) {
        LigaListas(ds);
        Log("[TdmGlobal.quBancoAfterOpen]", ds.Name);
    };
    quBanco.AfterScroll = [](db::DataSet& ds) { Log("[TdmGlobal.quBancoAfterScroll]", ds.FieldByName("CODIGO_BANCO").AsString()); };
    // The zeroing runs before the defaults, so that a default can't be wiped by it. A new bank
    // starts active and belongs to the current branch.
    quBanco.OnNewRecord = [this](db::DataSet& ds) {
        ZeraNumeros(ds);
        ds.FieldByName("BCATIVO").SetAsString("S");
        ds.FieldByName("BCLOCAL").SetAsString(dm_.FilialAtual());
    };
    // Nothing in this handler stops the post after a refusal by itself: each check counts on
    // MostraAviso with true leaving the handler. A check added here needs that same second
    // argument, or the row would go on to be stored.
    quBanco.BeforePost = [this](db::DataSet& ds) {
        TraceScope t("[TdmGlobal.quBancoBeforePost]");
        auto s = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
        if (!Preenchido(s("NOME_BANCO")))
            dm_.MostraAviso("Nome do banco não preenchido.", true);
        if (!Preenchido(s("CODIGO_BANCO")))
            dm_.MostraAviso("Código do banco não preenchido.", true);
        if (!Preenchido(s("COD_AGENCIA")))
            dm_.MostraAviso("Agência do banco não preenchido.", true);
        if (s("CODIGO_BANCO") == "748") {
            // Two digits of the current year: in 2031 the field must hold 31. The stored value is
            // checked against today's date, so an old record of this bank asks again when it is
            // edited in a later year.
            const QString ano = QDate::currentDate().toString("yy");
            if (s("BCCODOPERACAOCONTA") != ano &&
                MostraPergunta("O ano informado no campo \"Codigo Operação\" não é valido!\rDeseja atualizar agora com o ano correto?",
                               {"Sim", "Não"}) == "Sim")
                ds.FieldByName("BCCODOPERACAOCONTA").SetAsString(ano);
            // The lambda s reads the field anew, so this sees the year just written after "Sim".
            // After "Não", or any other answer, the old value is still there and the post is
            // refused.
            if (s("BCCODOPERACAOCONTA") != ano)
                dm_.MostraAviso("Para cadastrar este banco você deve informar no campo \"Codigo Operação\" os 2 últimos dígitos no ano corrente!",
                                true);
        }
        // The count runs for new rows alone. On an edit the record would find itself, count 1, and
        // could not be saved again.
        if (ds.State() == db::DataSetState::dsInsert &&
            Valor(dm_, "select count(*) from AUGC0901 where CODIGO_BANCO = :C", {s("CODIGO_BANCO")}).toInt() > 0)
            dm_.MostraAviso(recusaBancoRepetido, true);
    };
    // a record another station stored after the check meets the key: the same refusal
    quBanco.OnPostError = [this](db::DataSet& ds, db::EDatabaseError& e, db::DataAction& acao) {
        // Other errors leave acao as it came and follow the usual path. MostraAviso goes without
        // true here because setting acao to daAbort is what ends the post.
        if (ds.State() == db::DataSetState::dsInsert && ChaveDuplicada(e)) {
            dm_.MostraAviso(recusaBancoRepetido);
            acao = db::DataAction::daAbort;
        }
    };
    quBanco.AfterPost = [this](db::DataSet& ds) {
        Audita(dm_, "Alterou Cadastro de Bancos", "Bco/Ag/Nome : " + TextoBanco(ds), "AUGC0901");
    };
    // The text is taken before the deletion because afterwards the dataset stands on another row
    // or on none. The member is shared with the payment-term dataset below, so it holds good just
    // from one BeforeDelete to the AfterDelete that follows it.
    quBanco.BeforeDelete = [this](db::DataSet& ds) { textoBancoExcluido_ = TextoBanco(ds); };
    quBanco.AfterDelete = [this](db::DataSet&) {
        Audita(dm_, "Deletou Banco do Cadastro", "Bco/Ag/Nome : " + textoBancoExcluido_, "AUGC0901");
    };

    // the options of one bank for one owner
    QuOpBanco.SQL = {"select * from AUGC09CL where ID = :ID and IDCODIGO = :IDCODIGO"};
    QuOpBanco.BeforeOpen = [this](db::DataSet&) { GravacaoPelaTabela(dm_, QuOpBanco, usOpBanco, "AUGC09CL", {"CODIGO"}); };
    // The label and the display text are set at each open. FindField is tested for null, so a
    // table without the column still opens.
    QuOpBanco.AfterOpen = [this](db::DataSet& ds) {
        LigaListas(ds);
        if (db::Field* f = ds.FindField("BCCLBASEDESCONTO")) {
            f->DisplayLabel = dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 6 ? "Base para Desconto" : "Não Disponível";
            // Changes what is shown and not what is stored: the field keeps the single letter that
            // BeforePost checks. T and P are spelled out, and another value, the empty one
            // included, is shown as it is.
            f->OnGetText = [](db::Field& campo, QString& texto, bool) {
                const QString c = campo.AsString();
                texto = c == "T" ? "T-Total da NF" : (c == "P" ? "P-Total dos Produtos" : c);
            };
        }
    };
    // The owner comes from the members that CarregaOpcoesBancariasEspecificas fills, so that
    // method has to run before a row is inserted. The new row then carries the same ID and
    // IDCODIGO that the open query filters by and is found again on the next load.
    QuOpBanco.OnNewRecord = [this](db::DataSet& ds) {
        ZeraNumeros(ds);
        ds.FieldByName("ID").SetAsString(opcaoId_);
        ds.FieldByName("IDCODIGO").SetAsString(opcaoCodigo_);
        ds.FieldByName("BCCLBASEDESCONTO").SetAsString("T");
    };
    QuOpBanco.BeforePost = [this](db::DataSet& ds) {
        auto s = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
        if (!Preenchido(s("ID")))
            dm_.MostraAviso("Você deve informar o ID", true);
        if (!Preenchido(s("IDCODIGO")))
            dm_.MostraAviso("Você deve informar o código referêncial", true);
        // The options must point to a registered bank; a blank BCCODIGO matches no row and
        // normally ends here too.
        if (Valor(dm_, "select count(*) from AUGC0901 where CODIGO_BANCO = :C", {s("BCCODIGO")}).toInt() == 0)
            dm_.MostraAviso("Banco Inválido.", true);
        // With the parameter at 6 the user chooses the base and it has to be T or P. With another
        // value the field is overwritten with T, whatever was typed.
        if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 6) {
            if (s("BCCLBASEDESCONTO") != "T" && s("BCCLBASEDESCONTO") != "P")
                dm_.MostraAviso("Base para Desconto Inválida.", true);
        } else {
            ds.FieldByName("BCCLBASEDESCONTO").SetAsString("T");
        }
        // The number is taken at the moment of storing, not when the row is opened, which shortens
        // the time in which another station can take it. Coalesce covers the empty table: null
        // becomes 0 and the first code is 1; with a highest code of 41 the next is 42.
        if (ds.State() == db::DataSetState::dsInsert)
            ds.FieldByName("CODIGO").SetAsInteger(
                Valor(dm_, "select coalesce(max(codigo), 0) + 1 from augc09CL").toInt());
    };
    // Hands over the same numbering rule as BeforePost. If one changes, the other has to change
    // with it.
    NumeraNaChave(QuOpBanco, "CODIGO", [this] { return Valor(dm_, "select coalesce(max(codigo), 0) + 1 from augc09CL").toInt(); });
    QuOpBanco.AfterPost = QuOpBanco.AfterDelete = [this](db::DataSet&) { ConfirmaRetendo(dm_); };

    // the layout of a bank's return file
    quBancoRetorno.SQL = {"select Ret.*, Ban.NOME_BANCO, Ban.BCCODIGOVINCULADO from AUGC09RE Ret",
                          "left outer join AUGC0901 Ban on Ban.CODIGO_BANCO = Ret.CODIGO_BANCO"};
    quBancoRetorno.BeforeOpen = [this](db::DataSet&) {
        GravacaoPelaTabela(dm_, quBancoRetorno, usBancoRetorno, "AUGC09RE", {"CODIGO_BANCO", "NOMEARQUIVO"});
    };
    // The two bank columns come from the joined AUGC0901 row, while the statements are made from
    // AUGC09RE, so they are closed to editing here.
    quBancoRetorno.AfterOpen = [](db::DataSet& ds) {
        LigaListas(ds);
        for (const char* c : {"NOME_BANCO", "BCCODIGOVINCULADO"})
            if (db::Field* f = ds.FindField(c))
                f->ReadOnly = true;
        if (db::Field* f = ds.FindField("RESITUACAO"))
            f->DisplayLabel = "Ver Código Situação";
    };
    quBancoRetorno.OnNewRecord = [](db::DataSet& ds) {
        // Zeroing comes first: run after the loop below, it would put the line numbers back to 0.
        ZeraNumeros(ds);
        ds.FieldByName("RETAMNUM").SetAsInteger(13);
        for (const char* c : {"RELINHADOC", "RELINHAINICIO", "RELINHASIT", "RELINHAVALPG", "RELINHADTPG", "RELINHANUM",
                              "RELINHASEQ", "RELINHADESC", "RELINHAJUROS", "RELINHAABATE"})
            ds.FieldByName(c).SetAsInteger(1);
        ds.FieldByName("RETIPODTPG").SetAsString("R");
        ds.FieldByName("RESITUACAO").SetAsString("N");
        ds.FieldByName("REORIGEM").SetAsString("B");
    };
    // The row is confirmed before the AFTERPOST event runs, so what the event does comes on top of
    // a stored layout.
    quBancoRetorno.AfterPost = [this](db::DataSet& ds) {
        ConfirmaRetendo(dm_);
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    quBancoRetorno.AfterDelete = [this](db::DataSet&) { ConfirmaRetendo(dm_); };

    // the payment-term tables of an agency
    quBancoTabVenc.SQL = {R"( Select BCTV.*, TV.descricao  From AUGC0901TV BCTV        left outer join afvt0101 tv on (BCTV.tvcodigo = tv.codigo)  Where (1 = 1))"};
    quBancoTabVenc.BeforeOpen = [this](db::DataSet&) {
        GravacaoPelaTabela(dm_, quBancoTabVenc, usBancoTabVenc, "AUGC0901TV", {"BCTVCODIGO"});
    };
    quBancoTabVenc.AfterOpen = [](db::DataSet& ds) {
        if (db::Field* f = ds.FindField("DESCRICAO"))
            f->ReadOnly = true;
        Log("[TdmGlobal.quBancoTabVencAfterOpen]", ds.Name);
    };
    quBancoTabVenc.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
    // A term row copies its bank and agency from the current row of quBanco. Without an open bank
    // that has a row, OnNewRecord would have nothing to copy.
    quBancoTabVenc.BeforeInsert = [this](db::DataSet&) {
        if (!quBanco.Active() || quBanco.IsEmpty())
            dm_.MostraAviso("Informe os dados do Banco.", true);
    };
    // Both users of this lambda hold their own copy of it, since the handlers outlive this method
    // and a reference to the local would dangle.
    auto proximoTabVenc = [this] { return Valor(dm_, "select coalesce(max(BCTVCODIGO), 0) + 1 from AUGC0901TV").toInt(); };
    quBancoTabVenc.OnNewRecord = [this, proximoTabVenc](db::DataSet& ds) {
        ZeraNumeros(ds);
        ds.FieldByName("BCTVCODIGO").SetAsInteger(proximoTabVenc());
        ds.FieldByName("BCCODIGO").SetAsString(quBanco.FieldByName("CODIGO_BANCO").AsString());
        ds.FieldByName("BCCODIGOAGENCIA").SetAsString(quBanco.FieldByName("COD_AGENCIA").AsString());
    };
    NumeraNaChave(quBancoTabVenc, "BCTVCODIGO", proximoTabVenc);
    // BCCODIGO and BCCODIGOAGENCIA were filled from the bank in OnNewRecord, but they are checked
    // again because the fields can be changed before the post.
    quBancoTabVenc.BeforePost = [this](db::DataSet& ds) {
        auto s = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
        if (!Preenchido(s("TVCODIGO")))
            dm_.MostraAviso("Tabela de Vencimento não preenchida.", true);
        if (!Preenchido(s("BCCODIGO")))
            dm_.MostraAviso("Código do banco não preenchido.", true);
        if (!Preenchido(s("BCCODIGOAGENCIA")))
            dm_.MostraAviso("Agência do banco não preenchido.", true);
    };
    quBancoTabVenc.AfterPost = [this](db::DataSet& ds) {
        ConfirmaRetendo(dm_);
        DrvDevVerificarEvento(ds, "AFTERPOST");
        Audita(dm_, "Alterou Cad. de Formas de Pag", "Bco/Ag/TV : " + TextoTabVenc(ds), "AUGC0901TV");
    };
    // Saved under the same member as the bank's own deletion, in the term row's format, and read
    // back by the AfterDelete just below.
    quBancoTabVenc.BeforeDelete = [this](db::DataSet& ds) { textoBancoExcluido_ = TextoTabVenc(ds); };
    quBancoTabVenc.AfterDelete = [this](db::DataSet&) {
        ConfirmaRetendo(dm_);
        Audita(dm_, "Deletou Formas de Pagamento", "Bco/Ag/TV : " + textoBancoExcluido_, "AUGC0901TV");
    };

    // The search services reach this module through these two functions. They capture this, so the
    // module must live as long as the services may call them.
    ServicosPesquisa().CarregaBancoFormasPagamento = [this](const QString& banco, const QString& agencia) {
        CarregaBancoFormasPagamento(banco, agencia);
    };
    ServicosPesquisa().CarregaOpcoesBancariasEspecificas = [this](const QString& id, const QString& codigo) {
        CarregaOpcoesBancariasEspecificas(id, codigo);
    };
}

void TdmFinanceiro::CarregaOpcoesBancariasEspecificas(const QString& id, const QString& codigo)
{
    TraceScope t("[TdmGlobal.CarregaOpcoesBancariasEspecificas]");
    QuOpBanco.Close();
    // The pair is kept besides being bound as parameters, because the query's parameters select
    // existing rows while OnNewRecord needs the values for new ones.
    opcaoId_ = id;
    opcaoCodigo_ = codigo;
    QuOpBanco.ParamByName("ID").SetValue(id);
    QuOpBanco.ParamByName("IDCODIGO").SetValue(codigo);
    QuOpBanco.Open();
}

void TdmFinanceiro::CarregaBancoFormasPagamento(const QString& banco, const QString& agencia)
{
    TraceScope t("[TdmGlobal.CarregaBancoFormasPagamento]");
    quBancoTabVenc.Close();
    QStringList sql{R"( Select BCTV.*, TV.descricao  From AUGC0901TV BCTV        left outer join afvt0101 tv on (BCTV.tvcodigo = tv.codigo)  Where (1 = 1))"};
    // A blank argument drops its condition: bank 001 with a blank agency lists the terms of all
    // agencies of that bank, and two blanks list the whole table.
    if (Preenchido(banco))
        sql << " and BCTV.BCCODIGO = :BANCO";
    if (Preenchido(agencia))
        sql << " and BCTV.BCCODIGOAGENCIA = :AGENCIA";
    sql << " order by BCTV.BCTVCODIGO";
    quBancoTabVenc.SQL = sql;
    // Binding waits until the SQL is assigned, since the parameters exist through that text. The
    // tests repeat the ones above on purpose: a parameter is bound just when its condition was
    // added.
    if (Preenchido(banco))
        quBancoTabVenc.ParamByName("BANCO").SetValue(banco);
    if (Preenchido(agencia))
        quBancoTabVenc.ParamByName("AGENCIA").SetValue(agencia);
    quBancoTabVenc.Open();
}
