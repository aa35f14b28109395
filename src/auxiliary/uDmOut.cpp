// The auxiliary data module's frame (the catalogue, the event families, run-time queries, the date rule, the
// datasets without rules of their own) and the commission rules and bands.
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDataOutRegistros.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "partners/uServicosParceiros.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

// Datasets get their SQL here, and DeclararQuery then looks up each name in a table of families to
// decide what follows a post or a delete. DataModuleCreate drives the work: it publishes the
// module through dmOut, lends queries and loaders to the partner table, wires the commission rules
// and bands, and then runs the remaining Liga steps. Rules and bands live in one database table,
// told apart by CVSEQUENCIA, and scrolling to a rule reloads its bands. The constructor only names
// and connects the datasets, so they have no SQL or handlers until DataModuleCreate has run; the
// destructor withdraws what was published.
TdmOut* dmOut = nullptr;

namespace {

const char* const nomeParte = "Out";

// Initialising this constant registers the factory as a side effect, before any code here asks for
// the part. The value itself carries nothing; the lambda exists so that a statement can run at
// namespace scope.
const bool parteRegistrada = [] {
    RegistrarParteDataModule(nomeParte, [](TdmGlobal& dm) { return std::make_unique<TdmOut>(dm); });
    return true;
}();

// Rule columns: name, kind, size, caption.
struct CampoRegra {
    const char* nome;
    db::FieldType tipo;
    // Given for string columns only; the numeric kinds pass 0.
    int tamanho;
    const char* rotulo;
};
const CampoRegra camposRegra[] = {
    {"CVCODIGO", db::FieldType::ftSmallint, 0, "Código Comissão"},
    {"CVSEQUENCIA", db::FieldType::ftSmallint, 0, "Seq"},
    {"CVDESCRICAO", db::FieldType::ftString, 50, "Descrição"},
    {"CVMONTIPO", db::FieldType::ftString, 1, "Montante"},
    {"CVMONPERCENTUAL", db::FieldType::ftFloat, 0, "Percentual do Montante"},
    {"CVALIQUOTA", db::FieldType::ftString, 1, "Alíquota Comissão"},
    {"CVPAGAMENTO", db::FieldType::ftString, 1, "Pagamento"},
    {"CVPAGAMENTOVALOR", db::FieldType::ftString, 1, "Valor de Pagamento"},
    {"CVSERVICO", db::FieldType::ftString, 1, "Serviço"},
    {"CVSERVICOCOM", db::FieldType::ftFloat, 0, "Comissão Sobre Serviços"},
    {"CVVARTIPO", db::FieldType::ftString, 1, "Tipo do Cálculo Variável"},
    {"CVALIQUOTAMANUAL", db::FieldType::ftString, 1, "Priorizar Alíquota Manual"},
    {"CVALIQUOTAGRUPO", db::FieldType::ftFloat, 0, "Alíquota Sobre Descendentes (Grupo)"},
};
// The bands are rows of the rules' own table, so both key columns appear in the two lists and the
// band columns are the three CVVAR values.
const CampoRegra camposFaixa[] = {
    {"CVCODIGO", db::FieldType::ftSmallint, 0, "Código Comissão"},
    {"CVSEQUENCIA", db::FieldType::ftSmallint, 0, "Seq."},
    {"CVVARMAIORQUE", db::FieldType::ftFloat, 0, "Maior Que"},
    {"CVVARMENORQUE", db::FieldType::ftFloat, 0, "Menor Que"},
    {"CVVARCOMISSAO", db::FieldType::ftFloat, 0, "Comissão "},
};

// Taking the array by reference lets the compiler deduce N, so a row added to a column list is
// declared without a count to update.
template <size_t N>
void DeclaraCampos(db::Query& q, const CampoRegra (&campos)[N])
{
    for (const CampoRegra& c : campos) {
        db::Field& f = q.AddField(c.nome, c.tipo, c.tamanho);
        // The captions are accented UTF-8 literals, so they are converted explicitly rather than
        // through a default encoding.
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        if (c.tipo == db::FieldType::ftFloat)
            f.DisplayFormat = f.EditFormat = "###,###,##0.00";
    }
}

// Keeps the order of the array, which becomes the column order of the insert and update
// statements.
template <size_t N>
QStringList Colunas(const CampoRegra (&campos)[N])
{
    QStringList r;
    for (const CampoRegra& c : campos)
        r << c.nome;
    return r;
}

// Serves rules and bands alike: the table and the two-column key are the same, and only the
// written columns differ. A band's update therefore names its five columns and leaves the rest of
// the row untouched.
template <size_t N>
void LigaGravacao(db::Query& q, db::UpdateSQL& us, const CampoRegra (&campos)[N])
{
    LigaGravacaoColunas(q, us, "AUGC05CV", Colunas(campos), {"CVCODIGO", "CVSEQUENCIA"});
}

using P = PadraoFamilia;

// What AfterPost and AfterDelete do, per dataset of the module. quInfo and quInfoIt commit after a delete as
// they always did here (nothing relies on the deletion staying uncommitted). quId commits after a post and
// does nothing after a delete.
const std::vector<FamiliaOut> familias = {
    {"QuContProd", P::Regra, P::Regra},          {"QuContProdDT", P::Regra, P::Regra},
    {"QuContProdIT", P::Regra, P::Regra},        {"quCont", P::Regra, P::Regra},
    {"QuPontuacao", P::Regra, P::Regra},
    {"quContIt", P::Regra, P::Regra},            {"quContainer", P::Regra, P::SoGancho},
    {"quInfo", P::Regra, P::Regra},              {"quInfoIt", P::Regra, P::Regra},
    {"quMovItemMed", P::Regra, P::SoGancho},     {"quNotas_Romaneio", P::Regra, P::Regra},
    {"quOpReg", P::Regra, P::Regra},             {"quOpRegCF", P::Regra, P::Regra},
    {"quOpRegCT", P::Regra, P::Regra},           {"quOrcamentoItem", P::Regra, P::Regra},
    {"quPMC", P::Regra, P::Regra},               {"quProdVend", P::Regra, P::Regra},
    {"quRomaneio", P::Regra, P::Regra},          {"quSMSAgenda", P::Regra, P::Regra},
    {"quVeicConserto", P::Regra, P::Regra},      {"quVeicDim", P::Regra, P::Regra},
    {"quVeicGru", P::Regra, P::Regra},           {"quVeicMar", P::Regra, P::Regra},
    {"quVeicMod", P::Regra, P::Regra},           {"quVeicModIt", P::Regra, P::Regra},
    {"quVeicMovPn", P::Regra, P::Regra},         {"quVeicPneu", P::Regra, P::Regra},
    {"quVeicPos", P::Regra, P::Regra},           {"quVeiculoEq", P::Regra, P::Regra},
    {"quVeiculoIt", P::Regra, P::Regra},         {"quVendaItemMed", P::Regra, P::SoGancho},
    {"quVendasCotado", P::Regra, P::SoGancho},   {"quNCM", P::Regra, P::Regra},
    {"quVerificaIt", P::Regra, P::SoGancho},     {"quVisita", P::Regra, P::Regra},
    {"QuProdCK", P::SoConfirma, P::SoConfirma},  {"QuProdCat", P::SoConfirma, P::SoConfirma},
    {"QuProdXCat", P::SoConfirma, P::SoConfirma}, {"QuProdPF", P::SoConfirma, P::SoConfirma},
    {"quBanner", P::SoConfirma, P::SoConfirma},  {"quEmbalagens", P::SoConfirma, P::SoConfirma},
    {"quEmpIE", P::SoConfirma, P::SoConfirma},   {"quFormula", P::SoConfirma, P::SoConfirma},
    {"quId", P::SoConfirma, P::Nenhum},          {"quMoedaVar", P::SoConfirma, P::SoConfirma},
    {"quNumSer", P::SoConfirma, P::SoConfirma},  {"quOpUF", P::SoConfirma, P::SoConfirma},
    {"QuOFPR", P::SoConfirma, P::SoConfirma},
    {"quComissao", P::SoGancho, P::SoGancho},    {"quComissaoIt", P::SoGancho, P::SoGancho},
    {"quNotas", P::SoGancho, P::SoGancho},       {"quOpRegIt", P::SoGancho, P::SoGancho},
    {"quRelRomaneio", P::SoGancho, P::SoGancho}, {"quTransportador", P::SoGancho, P::SoGancho},
    {"quVeiculo", P::SoGancho, P::Regra},
    // the header's after-delete writes its own audit row (the quotation rules), then only the hook
    {"quOrcamento", P::Nenhum, P::SoGancho},
    // the shipping registers, which the rows above do not name, commit like the rule datasets; the purchase
    // quantities by branch have no after-post or after-delete rule of their own
    {"quIntervaloCep", P::Regra, P::Regra},      {"quCepValorServico", P::Regra, P::Regra},
    {"QuFaixaIntCEP", P::Regra, P::Regra},       {"quECParam", P::Regra, P::Regra},
    {"quCompraFilial", P::Nenhum, P::Nenhum},
};

// The family's step of one event: the commit when the pattern has it, the dataset's own rules, the hook
// when the pattern has it.
db::DataSet::Event PassoFamilia(PadraoFamilia padrao, const char* evento, std::function<void(db::DataSet&)> proprias)
{
    // The pattern splits into two independent flags: Regra sets both, SoConfirma only the commit,
    // SoGancho only the hook, and Nenhum neither.
    const bool confirma = padrao == P::Regra || padrao == P::SoConfirma;
    const bool gancho = padrao == P::Regra || padrao == P::SoGancho;
    // With nothing to do, the event stays unassigned instead of holding an empty handler. A Nenhum
    // dataset that brings its own rules still gets a handler, which runs just those.
    if (!confirma && !gancho && !proprias)
        return nullptr;
    // The lambda keeps the evento pointer, not a copy of the text, so callers must pass a string
    // that outlives the dataset, such as a literal.
    return [confirma, gancho, evento, proprias](db::DataSet& ds) {
        // The commit comes first, so whatever the dataset's own rules write afterwards is not
        // covered by it. The hook comes last and sees the result of those rules.
        if (confirma)
            dmGlobal->ConfirmaRetendo();
        if (proprias)
            proprias(ds);
        if (gancho)
            DrvDevVerificarEvento(ds, evento);
    };
}

// The statements of every catalogued query and of its update object, for the test that prepares them all.
const RegistroInstrucoes instrucoesOut{"TdmOut", [] {
    QStringList r;
    // The list is built when it is asked for, not when this object is constructed. Before
    // DataModuleCreate, or after the module is destroyed, there is no module to read and the
    // result is empty.
    if (!dmOut)
        return r;
    for (QueryOut* q : dmOut->QueriesOut()) {
        r << q->SQLText();
        // Queries without an update object contribute their select alone, and empty statements are
        // left out so that nothing blank is prepared.
        if (const db::UpdateSQL* u = q->UpdateObject)
            for (const QStringList* s : {&u->InsertSQL, &u->ModifySQL, &u->DeleteSQL, &u->RefreshSQL})
                if (!s->isEmpty())
                    r << s->join('\n');
    }
    return r;
}};

} // namespace

// Builds the three write statements from the column names. For table T with columns A and B and
// key A, the insert is "insert into T (A, B) values (:A, :B)", the update "update T set A = :A, B
// = :B where A = :OLD_A" and the delete "delete from T where A = :OLD_A". The key needs at least
// one column, because the where clause is written regardless. Names go into the SQL unquoted, so
// they must be plain identifiers.
void LigaGravacaoColunas(db::Query& q, db::UpdateSQL& us, const QString& tabela, const QStringList& colunas,
                         const QStringList& chave)
{
    QStringList params, sets, onde;
    for (const QString& n : colunas) {
        params << ":" + n;
        sets << n + " = :" + n;
    }
    // The OLD_ prefix asks for the value the row had before the edit, so a row whose key was
    // changed is still found under its former key.
    for (const QString& k : chave)
        onde << k + " = :OLD_" + k;
    us.InsertSQL = {"insert into " + tabela + " (" + colunas.join(", ") + ") values (" + params.join(", ") + ")"};
    us.ModifySQL = {"update " + tabela + " set " + sets.join(", ") + " where " + onde.join(" and ")};
    us.DeleteSQL = {"delete from " + tabela + " where " + onde.join(" and ")};
    // The query keeps the address of the update object, which must live as long as the query uses
    // it.
    q.UpdateObject = &us;
}

const std::vector<FamiliaOut>& FamiliasOut() { return familias; }

// Compares with exact case, so "quCont" matches and "QuCont" does not. An unlisted name yields
// Nenhum for both events: no commit and no hook, only the rules passed in the declaration.
FamiliaOut FamiliaDe(const QString& dataset)
{
    for (const FamiliaOut& f : familias)
        if (dataset == QLatin1String(f.dataset))
            return f;
    return {"", P::Nenhum, P::Nenhum};
}

// Stores plain pointers and owns nothing, so a registered query must outlive its use through this
// list. Registering the same query twice leaves one entry, which keeps the statement listing free
// of repeats.
void TdmOut::RegistrarQueryOut(QueryOut& q)
{
    if (std::find(queries_.begin(), queries_.end(), &q) == queries_.end())
        queries_.push_back(&q);
}

// Ignores case, unlike FamiliaDe, and returns nullptr when no registered query has the name.
QueryOut* TdmOut::QueryPorNome(const QString& nome) const
{
    for (QueryOut* q : queries_)
        if (q->Name.compare(nome, Qt::CaseInsensitive) == 0)
            return q;
    return nullptr;
}

// Applies a declaration to a query: trace, close and delete hooks, the family's post and delete
// steps, and registration by name on request. AfterPost and AfterDelete are overwritten in every
// case, so own rules for them belong in d.aposGravar and d.aposExcluir, not in a handler assigned
// beforehand. BeforePost, OnNewRecord and AfterScroll are not assigned here and are set by the
// callers.
void TdmOut::DeclararQuery(QueryOut& q, DeclaracaoOut d)
{
    RegistrarQueryOut(q);
    if (d.rastro == DeclaracaoOut::Par)
        dm_.LigarTrace(q);
    else if (d.rastro == DeclaracaoOut::SoAntesDeAbrir) {
        // The trace is attached as a whole and its after-open half is then dropped. This clears
        // AfterOpen outright, so a handler the query needs there must be assigned after this call.
        dm_.LigarTrace(q);
        q.AfterOpen = nullptr;
    }
    // The flag and the rules are copied into the handler, because d is gone once this method
    // returns. When both are present the hook runs before the dataset's own rules.
    if (d.ganchoAoFechar || d.antesFechar)
        q.BeforeClose = [gancho = d.ganchoAoFechar, proprias = d.antesFechar](db::DataSet& ds) {
            if (gancho)
                DrvDevVerificarEvento(ds, "BEFORECLOSE");
            if (proprias)
                proprias(ds);
        };
    if (d.ganchoAoExcluir)
        q.BeforeDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREDELETE"); };
    // The lookup relies on the name given in the constructor; renaming a query there without
    // changing the family table would silently drop its commit and hook.
    const FamiliaOut f = FamiliaDe(q.Name);
    q.AfterPost = PassoFamilia(f.aposGravar, "AFTERPOST", d.aposGravar);
    q.AfterDelete = PassoFamilia(f.aposExcluir, "AFTERDELETE", d.aposExcluir);
    if (d.porNome)
        dm_.RegistrarDataSet(q);
}

// Hands the caller a new traced query that it owns. An ordinary failure is shown as a warning and
// gives nullptr, so the result must be tested before use.
std::unique_ptr<db::Query> TdmOut::CriarQuery(db::Database& banco, db::Transaction& transacao)
{
    try {
        auto q = std::make_unique<db::Query>(&banco, &transacao, "quAux");
        dm_.LigarTrace(*q);
        return q;
    } catch (const db::EAbort&) {
        // An abort passes through unchanged instead of turning into the warning below.
        throw;
    } catch (const std::exception& e) {
        MostraAviso(QStringLiteral("Falha ao criar query dinâmica") + "\r" + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

// Turns typed text into the field's date. "05/03/24" is stored as 5 March 2024, "05/03/87" as 5
// March 1987 and "05/03/1949" as 5 March 1949, since the century rule touches two-digit years
// only.
void TdmOut::ValidaData(db::Field& campo, const QString& texto)
{
    // "Indeterminado", an edit mask with no digits and empty text all mean no date, so the field
    // becomes null rather than raising the invalid-date message.
    if (texto == "Indeterminado" || texto == "  /  /  " || texto.isEmpty()) {
        campo.Clear();
        return;
    }
    // Qt reads a two-digit year as 19yy. Years below 1950 are moved up a century, so 49 becomes
    // 2049 while 50 stays 1950.
    QDate d = QDate::fromString(texto.trimmed(), "dd/MM/yy");
    if (d.isValid() && d.year() < 1950)
        d = d.addYears(100);
    // Text with a four-digit year does not fit the first format and arrives here invalid; this
    // second reading takes the year as typed.
    if (!d.isValid())
        d = QDate::fromString(texto.trimmed(), "dd/MM/yyyy");
    if (!d.isValid())
        MostraErro(QStringLiteral("Data informada inválida."));
    // A date-and-time column receives midnight of that day; other columns receive the date alone.
    if (campo.DataType == db::FieldType::ftDateTime)
        campo.SetAsDateTime(QDateTime(d, QTime(0, 0)));
    else
        campo.SetAsDate(d);
}

QString ComissaoPagamentoValorTexto(const QString& codigo) { return TextoCodigoComissao("CVPAGAMENTOVALOR", codigo); }

QString ComissaoVarTipoTexto(const QString& codigo) { return TextoCodigoComissao("CVVARTIPO", codigo); }

// Binds the queries to the global module's main database and transaction, so a commit made for one
// of them covers pending work of the others. The names repeat the member names and act as keys:
// DeclararQuery finds the family by them. The reference to dm is kept, so the global module must
// outlive this one.
TdmOut::TdmOut(TdmGlobal& dm)
    : quComissao(&dm.Database1, &dm.IBTransaction1, "quComissao"),
      quComissaoIt(&dm.Database1, &dm.IBTransaction1, "quComissaoIt"),
      quInfo(&dm.Database1, &dm.IBTransaction1, "quInfo"), quInfoIt(&dm.Database1, &dm.IBTransaction1, "quInfoIt"),
      quVisita(&dm.Database1, &dm.IBTransaction1, "quVisita"),
      quProdVend(&dm.Database1, &dm.IBTransaction1, "quProdVend"),
      quOpReg(&dm.Database1, &dm.IBTransaction1, "quOpReg"), quOpRegIt(&dm.Database1, &dm.IBTransaction1, "quOpRegIt"),
      quOpRegCT(&dm.Database1, &dm.IBTransaction1, "quOpRegCT"), quOpRegCF(&dm.Database1, &dm.IBTransaction1, "quOpRegCF"),
      quOpUF(&dm.Database1, &dm.IBTransaction1, "quOpUF"), QuOFPR(&dm.Database1, &dm.IBTransaction1, "QuOFPR"),
      quNumSer(&dm.Database1, &dm.IBTransaction1, "quNumSer"),
      quCont(&dm.Database1, &dm.IBTransaction1, "quCont"), quContIt(&dm.Database1, &dm.IBTransaction1, "quContIt"),
      quPreRedZ(&dm.Database1, &dm.IBTransaction1, "quPreRedZ"),
      quPreRedZIt(&dm.Database1, &dm.IBTransaction1, "quPreRedZIt"),
      quRzSaidas(&dm.Database1, &dm.IBTransaction1, "quRzSaidas"), cdsConfiguracao("cdsConfiguracao"),
      quProdPos(&dm.Database1, &dm.IBTransaction1, "quProdPos"),
      quProdCalc(&dm.Database1, &dm.IBTransaction1, "quProdCalc"), quLog(&dm.Database1, &dm.IBTransaction1, "quLog"),
      quMovCom(&dm.Database1, &dm.IBTransaction1, "quMovCom"),
      quVendaRast(&dm.Database1, &dm.IBTransaction1, "quVendaRast"),
      quNFERetorno(&dm.Database1, &dm.IBTransaction1, "quNFERetorno"),
      QuDocRef(&dm.Database1, &dm.IBTransaction1, "QuDocRef"), quImpIG(&dm.Database1, &dm.IBTransaction1, "quImpIG"),
      QuLogPersonalizado(&dm.Database1, &dm.IBTransaction1, "QuLogPersonalizado"),
      quProdDescRelacao(&dm.Database1, &dm.IBTransaction1, "quProdDescRelacao"),
      QuPontuacao(&dm.Database1, &dm.IBTransaction1, "QuPontuacao"), cdsFiltrosRelatorio("cdsFiltrosRelatorio"),
      taPesqVeic(&dm.Database1, &dm.IBTransaction1, "taPesqVeic"), dm_(dm)
{
}

TdmOut::~TdmOut()
{
    // Only the module that dmOut points to withdraws the hooks. One that never ran
    // DataModuleCreate, or that a later one replaced, must not clear hooks belonging to another.
    if (dmOut != this)
        return;
    dmOut = nullptr;
    // The hooks assigned in DataModuleCreate capture this module's address. Resetting them keeps a
    // partner window from calling into a destroyed object; a hook added there needs its reset here
    // too.
    TServicosParceiros& p = ServicosParceiros();
    p.CarregaRequisicaoInformacao = nullptr;
    p.RestricaoVendedorUsuario = nullptr;
    p.CarregaVendedorProduto = nullptr;
    p.RequisicaoInformacao = nullptr;
    p.RequisicaoInformacaoItens = nullptr;
    p.Visitas = nullptr;
    p.RegrasComissao = nullptr;
    p.VendedoresProduto = nullptr;
}

// Must run once the global module's database objects exist. For the commission datasets the order
// is SQL, columns, write statements, declaration and then individual handlers.
void TdmOut::DataModuleCreate(TdmGlobal& dm)
{
    TraceScope t("[TdmOut.DataModuleCreate]");
    dmOut = this;
    // the partner windows reach the requests, visits and commissions through their floor's table
    TServicosParceiros& p = ServicosParceiros();
    // The loaders and query accessors capture this and return references to members, so they are
    // valid only during the module's lifetime.
    p.CarregaRequisicaoInformacao = [this](int codigo) { CarregaRequisicaoInformacao(codigo); };
    p.RestricaoVendedorUsuario = [this](QString& vendedor) { return RestricaoVendedorUsuario(vendedor); };
    p.CarregaVendedorProduto = [this](const QString& produto, const QString& vendedor) {
        CarregaVendedorProduto(produto, vendedor);
    };
    p.RequisicaoInformacao = [this]() -> db::Query& { return quInfo; };
    p.RequisicaoInformacaoItens = [this]() -> db::Query& { return quInfoIt; };
    p.Visitas = [this]() -> db::Query& { return quVisita; };
    p.RegrasComissao = [this]() -> db::Query& { return quComissao; };
    p.VendedoresProduto = [this]() -> db::Query& { return quProdVend; };
    // Sequence 0 marks the row that holds the rule itself; higher sequences under the same code
    // are its bands and are kept out of this list.
    quComissao.SetSQLText("select * From AUGC05CV where cvsequencia =0");
    DeclaraCampos(quComissao, camposRegra);
    LigaGravacao(quComissao, usComissao, camposRegra);
    // The family of quComissao is hook only, so posting or deleting a rule does not commit by
    // itself. The bands follow the same pattern.
    DeclararQuery(quComissao, {.porNome = true});
    quComissao.OnNewRecord = [this](db::DataSet& ds) { quComissaoNewRecord(ds); };
    quComissao.BeforePost = [this](db::DataSet& ds) { quComissaoBeforePost(ds); };
    // Keeps the bands in step with the current rule. An empty rule set has no code to load by, so
    // the bands are not reloaded then.
    quComissao.AfterScroll = [this](db::DataSet& ds) {
        if (!ds.IsEmpty())
            CarregaComissaoDesconto(ds.FieldByName("CVCODIGO").AsInteger());
    };

    quComissaoIt.SetSQLText("select CVCODIGO, CVSEQUENCIA, CVVARMAIORQUE, CVVARMENORQUE, CVVARCOMISSAO from AUGC05CV "
                            "where CVCODIGO = :CVCODIGO and CVSEQUENCIA > 0 order by CVSEQUENCIA");
    DeclaraCampos(quComissaoIt, camposFaixa);
    LigaGravacao(quComissaoIt, usComissaoIt, camposFaixa);
    DeclararQuery(quComissaoIt, {.porNome = true});
    quComissaoIt.OnNewRecord = [this](db::DataSet& ds) { quComissaoItNewRecord(ds); };
    quComissaoIt.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    LigaRequisicaoInformacao(dm);
    LigaVisita(dm);
    LigaProdutoVendedor(dm);
    DeclaraCatalogo();
    LigaRegraFiscal();
    LigaNumeroSerie();
    LigaReducaoZ();
    LigaContagem();
    LigaVeiculo();
    LigaPMC();
    LigaPneu();
    LigaEmbalagens();
    LigaCompraFilial();
    LigaCep();
    LigaRomaneio();
    LigaDravePreview();
    LigaAgenda();
    LigaCadastros();
    LigaContagemLocal();
    LigaVendasCotado();
    LigaMedidas();
    LigaCategorias();
    LigaProdutoTabelas();
    LigaNumeracaoRegistros();
}

// Walks a table of queries that need only a statement and hook settings, then adds write
// statements for the two that are written through an update object. An entry without settings
// takes the declaration's defaults.
void TdmOut::DeclaraCatalogo()
{
    const struct {
        QueryOut& q;
        const char* sql;
        DeclaracaoOut d{};
    } semRegras[] = {
        {quProdPos, "select * from ACEC11PO", {.rastro = DeclaracaoOut::SoAntesDeAbrir, .ganchoAoFechar = false,
                                              .ganchoAoExcluir = false}},
        {quProdCalc, "select * from ACEM14MC", {.ganchoAoExcluir = false}},
        {quLog, "select * from ArqLog", {.ganchoAoFechar = false, .ganchoAoExcluir = false}},
        {quMovCom, "select * from ACEM14MECO", {.ganchoAoFechar = false, .ganchoAoExcluir = false}},
        {quVendaRast, "select * from AVEC85ITRA", {.ganchoAoFechar = false, .ganchoAoExcluir = false}},
        {quNFERetorno, "select * from ACEM14NE", {.ganchoAoFechar = false, .ganchoAoExcluir = false}},
        {QuDocRef, "select * from ACEM14REF where 1 = 2", {.ganchoAoFechar = false, .ganchoAoExcluir = false}},
        {quImpIG, "select * from AFVC09IG where 1 = 2",
         {.rastro = DeclaracaoOut::SemRastro, .ganchoAoFechar = false, .ganchoAoExcluir = false}},
        {QuLogPersonalizado, "select * from AUGCLOG where 1 = 2", {.ganchoAoFechar = false, .ganchoAoExcluir = false}},
        {quProdDescRelacao, "select * from ACEC11DCIT where DCITCODIGO = :DCITCODIGO",
         {.ganchoAoFechar = false, .ganchoAoExcluir = false}},
        // the count items' family under its own name; their count rules would refuse any points row
        {QuPontuacao, "select * from AUGC03VP", {}},
    };
    // The SQL is set before the declaration. Entries with "1 = 2" open with their columns but
    // without rows, which suits datasets used for their structure or for new rows.
    for (const auto& c : semRegras) {
        c.q.SetSQLText(c.sql);
        DeclararQuery(c.q, c.d);
    }
    LigaGravacaoColunas(quNFERetorno, usNFERetorno, "ACEM14NE",
                        {"NESEQUENCIA", "MEDOCUMENTO", "MESERIE", "MEFILIAL", "CLCODIGO", "OFCODIGO", "NEPROTOCOLO",
                         "NEDATA", "NECODIGOMOTIVO", "NEMOTIVO", "NERECIBO", "NESITUACAO", "NEAUTORIZADO",
                         "NENFECHAVE", "NETIPOEVENTO", "NEID"},
                        {"NESEQUENCIA"});
    LigaGravacaoColunas(quProdDescRelacao, usProdDescRelacao, "ACEC11DCIT",
                        {"DCITCODIGO", "PRCODIGO", "DCCODIGO", "DCCODIGOPAI"}, {"DCITCODIGO"});
    // This dataset has no query behind it, so its columns must be declared by hand before it can
    // hold the report's heading texts.
    for (const char* c : {"TITULO_RELATORIO", "SUBTITULO_RELATORIO", "FILTROS_RELATORIO"})
        cdsFiltrosRelatorio.AddField(c, db::FieldType::ftString, 500);
    taPesqVeic.SetSQLText("select * from AUGC20EV");
}

// Loads the bands of one rule, in sequence order. The query is closed first so that the new code
// takes effect on reopening: with 3, the rows of rule 3 from sequence 1 upwards are read. A rule
// without bands gives an open, empty set.
void TdmOut::CarregaComissaoDesconto(int codigo)
{
    quComissaoIt.Close();
    quComissaoIt.ParamByName("CVCODIGO").SetAsInteger(codigo);
    quComissaoIt.Open();
}

// Fills a new rule's defaults and takes the next free code, so a highest code of 7 gives 8. The
// hook comes last and can replace any of these values.
void TdmOut::quComissaoNewRecord(db::DataSet& ds)
{
    ds.FieldByName("CVVARTIPO").SetAsString("D");
    // The value 0 is what makes this row a rule. With any other sequence it would drop out of the
    // rules' select and, if positive, be read as a band.
    ds.FieldByName("CVSEQUENCIA").SetAsInteger(0);
    ds.FieldByName("CVSERVICO").SetAsString("S");
    ds.FieldByName("CVALIQUOTAMANUAL").SetAsString("N");
    ds.FieldByName("CVMONTIPO").SetAsString("V");
    ds.FieldByName("CVMONPERCENTUAL").SetAsFloat(100);
    ds.FieldByName("CVSERVICOCOM").SetAsFloat(0);
    ds.FieldByName("CVCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(CVCODIGO)", "AUGC05CV", "", &dm_.quExec) + 1);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

// Runs the hook before the check, so a description filled in by the hook counts. One made only of
// spaces is refused like an empty one.
void TdmOut::quComissaoBeforePost(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    if (ds.FieldByName("CVDESCRICAO").AsString().trimmed().isEmpty())
        MostraErro("Descrição não informada. Gravação abortada!");
}

// Ties a new band to the rule currently selected and numbers it within that rule: if rule 3 has
// bands 1 and 2, the new one gets 3. Numbering starts over for each rule because the maximum is
// limited to its code.
void TdmOut::quComissaoItNewRecord(db::DataSet& ds)
{
    // Without an open rule set and a current rule the code falls back to 0, which avoids reading a
    // field from a closed or empty dataset.
    const int codigo = quComissao.Active() && !quComissao.IsEmpty() ? quComissao.FieldByName("CVCODIGO").AsInteger() : 0;
    ds.FieldByName("CVCODIGO").SetAsInteger(codigo);
    ds.FieldByName("CVSEQUENCIA")
        .SetAsInteger(dm_.CarregaNumeroInteiro("max(CVSEQUENCIA)", "AUGC05CV",
                                               "where CVCODIGO = " + QString::number(codigo), &dm_.quExec) + 1);
    // The limits and the commission start at zero rather than null, before the hook, which may
    // still change them.
    for (const char* c : {"CVVARMAIORQUE", "CVVARMENORQUE", "CVVARCOMISSAO"})
        ds.FieldByName(c).SetAsFloat(0);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}
