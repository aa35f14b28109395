// The insertion page "Novas Caracteristicas" of the characteristic-tree register: one row per characteristic
// type built at run time (a characteristic box for the hand-typed insertion, a grid box with its search for the
// grid generation) and the page's commands.
#include "catalogue/uProdutoArvoreVariantesInterno.h"
#include "ui_uProdutoNovasCaract.h"
#include "catalogue/uCaracteristicas.h"
#include "catalogue/uGrade.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "products/dmProdutos.h"
#include "products/uDmUG.h"
#include "products/uPesquisaProdutos.h"
#include "search/uPesquisaProdutos.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <vector>

namespace {

// The components of the rows carry these tags, as the rebuild frees them.
constexpr int ncTagManual = 88;
constexpr int ncTagGrade = 89;

// Sorted by TPORDEM, then description. This order sets the rows from top to bottom, the order of
// tipos_ and so the order of a hand-typed combination.
const char* const ncSqlTipos = " select tp.tpdescricao, tp.tpordem, tp.tpcodigo \r from augc11ct tp  \r order by 2,1 ";
const char* const ncSqlCaracteristicas =
    "select car.cardescricao, car.carcodigo from augc11car car where car.tpcodigo= :TPCODIGO order by 1";
// A grid with a null GRATIVO counts as active; one marked with anything but 'S' is left out of the
// boxes.
const char* const ncSqlGrades = " select gr.grcodigo, gr.grsigla, gr.grdescricao, gr.grnumero \r from AUGC11GR gr \r"
                                " where gr.tpcodigo= :TPCODIGO\r and coalesce(gr.grativo,'S')='S'\r"
                                " order by gr.grsigla, gr.grdescricao ";
const char* const ncSqlGradesProduto = "select pf.GRCODIGO from ACEC11PF pf where pf.PFID = 'GP' and pf.PRCODIGO = :PRCODIGO "
                                       "order by pf.PFCODIGO";
// Only whether a row comes back matters: it does when the product has at least one characteristic
// of the type.
const char* const ncSqlTiposDoProduto = " select tp.tpcodigo \r from ACEC11CP cp \r join augc11car car on car.carcodigo=cp.carcodigo \r"
                                        " join augc11ct tp on tp.tpcodigo=car.tpcodigo \r where cp.prcodigo= :PRCODIGO\r"
                                        " and tp.tpcodigo= :TPCODIGO\r group by 1 ";

const RegistroInstrucoes ncInstrucoes{"TfmProdutoArvoreCaracteristica.Novas", [] {
    return QStringList{ncSqlTipos, ncSqlCaracteristicas, ncSqlGrades, ncSqlGradesProduto, ncSqlTiposDoProduto};
}};

const char* const ncTag = "[TfmProdutoArvoreCaracteristica.CriaComponenteNovaCaract]";

// Returns the query unopened, on the shared connection and transaction; the caller binds the
// parameters and opens it.
std::unique_ptr<db::Query> ncQuery(const QString& sql)
{
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    q->SetSQLText(sql);
    return q;
}

void ncMarca(QWidget* w, int tag) { w->setProperty("tag", tag); }

// An abort is known by its type or, failing that, by its message in any letter case. The imports
// use this to tell a combination that was merely skipped from a real failure.
bool ncErroAbortado(const std::exception& e)
{
    const QString texto = QString::fromUtf8(e.what()).toLower();
    return dynamic_cast<const db::EAbort*>(&e) || texto.contains("operation aborted");
}

} // namespace

// Looks the box up by object name every time, as RecriaLinhas destroys and remakes the rows and a
// kept pointer would dangle. Gives nullptr for a type with no row.
QComboBox* TArvoreVariantes::CaixaManual(int tipo) const
{
    return janela_.findChild<QComboBox*>("cbTipoCaract" + QString::number(tipo));
}

QComboBox* TArvoreVariantes::CaixaGrade(int tipo) const
{
    return janela_.findChild<QComboBox*>("cbTipoCaractGrade" + QString::number(tipo));
}

// 0 means nothing chosen, whether the type has no row or its box stands on the blank first item.
int TArvoreVariantes::CaracteristicaEscolhida(int tipo) const
{
    QComboBox* c = CaixaManual(tipo);
    return c ? c->currentData().toInt() : 0;
}

void TArvoreVariantes::EscolheCaracteristica(int tipo, int caracteristica)
{
    // findData gives -1 for a characteristic not in the box; max turns that into index 0, the
    // blank item, so an unknown code clears the choice.
    if (QComboBox* c = CaixaManual(tipo))
        c->setCurrentIndex(std::max(0, c->findData(caracteristica)));
}

int TArvoreVariantes::GradeEscolhida(int tipo) const
{
    QComboBox* c = CaixaGrade(tipo);
    return c ? c->currentData().toInt() : 0;
}

// Unlike EscolheCaracteristica, a grid missing from the box, such as an inactive one, leaves the
// current choice as it was.
void TArvoreVariantes::EscolheGrade(int tipo, int grade)
{
    if (QComboBox* c = CaixaGrade(tipo); c && c->findData(grade) >= 0)
        c->setCurrentIndex(c->findData(grade));
}

QList<int> TArvoreVariantes::GradesDoProduto(const QString& codigo) const
{
    QList<int> r;
    auto q = ncQuery(ncSqlGradesProduto);
    q->ParamByName("PRCODIGO").SetAsString(codigo);
    q->Open();
    for (; !q->Eof(); q->Next())
        r << q->Fields(0).AsInteger();
    return r;
}

// Frees the rows, then builds one per characteristic type for the current product. It must run
// again after anything that changes the types, characteristics, grids or combinations, because the
// boxes are filled only here. An abort goes on to the caller; other errors are only logged, which
// can leave the page with part of its rows.
void TArvoreVariantes::RecriaLinhas()
{
    try {
        Log(ncTag, "Vai destruir componentes antigos");
        if (auto* l = qobject_cast<QLabel*>(Controle("LbGradeCor")))
            l->setText("Configurador:");
        if (auto* l = qobject_cast<QLabel*>(Controle("LbGradeTamanho")))
            l->setText("Grade:");
        // findChildren returns a list of its own, so deleting inside the loop is sound. Taking
        // direct children only means no widget in the list belongs to another one already deleted.
        // Widgets without the tag property read as 0 and stay.
        for (QGroupBox* caixa : {novas_->GbInsercaoManual, novas_->GbInsercaoporGrade})
            for (QWidget* w : caixa->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (const int tag = w->property("tag").toInt(); tag == ncTagManual || tag == ncTagGrade)
                    delete w;
        tipos_.clear();
        const QString codigo = CodigoProduto();
        // With no product or no combination yet, every type is open. Once combinations exist, only
        // the types they use stay enabled, so new ones keep the same structure.
        const bool semLinhas =
            codigo.isEmpty() || dmGlobal->CarregaNumeroInteiro("count(*)", "ACEC11CP", " where PRCODIGO = " + StrToSQL(codigo)) == 0;
        auto tipos = ncQuery(ncSqlTipos);
        auto usados = ncQuery(ncSqlTiposDoProduto);
        tipos->Open();
        int top = 16;
        for (; !tipos->Eof(); tipos->Next()) {
            const int tipo = tipos->FieldByName("TPCODIGO").AsInteger();
            bool habilitado = semLinhas;
            if (!habilitado) {
                // Closed before binding again, as the one query serves every type.
                usados->Close();
                usados->ParamByName("PRCODIGO").SetAsString(codigo);
                usados->ParamByName("TPCODIGO").SetAsInteger(tipo);
                usados->Open();
                habilitado = !usados->IsEmpty();
            }
            CriaComponenteNovaCaract(top, tipo, tipos->FieldByName("TPDESCRICAO").AsString(), habilitado);
            // Rows start at 16 and step by 25: three types sit at 16, 41 and 66 and leave top at
            // 91, which makes the boxes at least 101 high. With no types the minimum is 60.
            top += 25;
        }
        for (QGroupBox* caixa : {novas_->GbInsercaoManual, novas_->GbInsercaoporGrade})
            caixa->setMinimumHeight(std::max(60, top + 10));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Log(ncTag, " EXCEPTION --> Geral:" + TraduzirExcecao(e));
    }
}

// Builds the manual row and the grid row of one type at the same height, then shows the grids
// already linked to the product. A negative tipo asks for a full rebuild instead. The object names
// end in the type code, which is how CaixaManual, CaixaGrade and BuscaGradeExit find their row.
void TArvoreVariantes::CriaComponenteNovaCaract(int top, int tipo, const QString& legenda, bool habilitado)
{
    if (tipo < 0) {
        RecriaLinhas();
        return;
    }
    Log(ncTag, "Vai criar componentes novos");
    const QString t = QString::number(tipo);
    tipos_ << tipo;
    // the manual row
    auto* rotulo = new QLabel(legenda, novas_->GbInsercaoManual);
    rotulo->setObjectName("LbTipoCaract" + t);
    rotulo->setGeometry(4, top, 66, 21);
    auto* caixa = new QComboBox(novas_->GbInsercaoManual);
    caixa->setObjectName("cbTipoCaract" + t);
    caixa->setGeometry(70, top, 300, 21);
    // The blank first item carries 0, the value the Escolhida methods give for no choice.
    caixa->addItem(QString(), 0);
    {
        auto q = ncQuery(ncSqlCaracteristicas);
        q->ParamByName("TPCODIGO").SetAsInteger(tipo);
        q->Open();
        for (; !q->Eof(); q->Next())
            caixa->addItem(q->Fields(0).AsString(), q->Fields(1).AsInteger());
    }
    // the grid row
    const bool empresa53 = dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "53";
    // Under company parameter 53 a caption beginning with COR or TAMANHO, in any letter case, is
    // replaced in the grid row only; the manual row keeps the type's description.
    QString legendaGrade = legenda;
    if (empresa53 && legenda.toUpper().startsWith("COR"))
        legendaGrade = "Configurador";
    else if (empresa53 && legenda.toUpper().startsWith("TAMANHO"))
        legendaGrade = "Grade";
    auto* rotuloGrade = new QLabel(legendaGrade, novas_->GbInsercaoporGrade);
    rotuloGrade->setObjectName("LbTipoCaractGrade" + t);
    rotuloGrade->setGeometry(4, top, 66, 21);
    auto* busca = new QLineEdit(novas_->GbInsercaoporGrade);
    busca->setObjectName("edTipoCaractGrade" + t);
    busca->setGeometry(70, top, 70, 21);
    auto* grade = new QComboBox(novas_->GbInsercaoporGrade);
    grade->setObjectName("cbTipoCaractGrade" + t);
    grade->setGeometry(150, top, 300, 21);
    grade->addItem(QString(), 0);
    {
        auto q = ncQuery(ncSqlGrades);
        q->ParamByName("TPCODIGO").SetAsInteger(tipo);
        q->Open();
        for (; !q->Eof(); q->Next())
            grade->addItem(q->FieldByName("GRDESCRICAO").AsString(), q->FieldByName("GRCODIGO").AsInteger());
    }
    // Without a tag the next RecriaLinhas would leave the widget behind, under the new row and
    // with the same object name.
    for (QWidget* w : std::initializer_list<QWidget*>{rotulo, caixa})
        ncMarca(w, ncTagManual);
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloGrade, busca, grade})
        ncMarca(w, ncTagGrade);
    for (QWidget* w : std::initializer_list<QWidget*>{rotulo, caixa, rotuloGrade, grade})
        w->setEnabled(habilitado);
    // Qt keeps a child hidden when it is added to a parent already on screen, so each widget needs
    // its own show.
    for (QWidget* w : std::initializer_list<QWidget*>{rotulo, caixa, rotuloGrade, busca, grade})
        w->show();
    ui::Connect(busca, &QLineEdit::editingFinished, this, [this, busca] { BuscaGradeExit(busca); });

    const QString codigo = CodigoProduto();
    if (codigo.isEmpty())
        return;
    try {
        Log(ncTag, "Vai carregar informações");
        const QList<int> links = GradesDoProduto(codigo);
        // A product with linked grids takes no hand-typed combinations. ImportaCaracteristicas
        // tests this same state before it accepts a row.
        novas_->GbInsercaoManual->setEnabled(links.isEmpty());
        novas_->GbInsercaoporGrade->setEnabled(true);
        // Every link is looked at for each row, but only links of this row's type fill it: a grid
        // of type 3 is shown when row 3 is built. Type 2 displays the sigla, the others the
        // number. If two links share a type, the later PFCODIGO is the one left showing. Setting
        // the text from code does not emit editingFinished, so no search starts.
        for (int g : links) {
            const QString cond = " where grcodigo=" + QString::number(g);
            const QString tipoLink = dmGlobal->CarregaDado("tpcodigo", "AUGC11GR", cond);
            const QString descricao = dmGlobal->CarregaDado("GRDESCRICAO", "AUGC11GR", cond);
            if (tipoLink == "2" && tipo == 2) {
                const QString sigla = dmGlobal->CarregaDado("GRSIGLA", "AUGC11GR", cond);
                EscolheGrade(tipo, g);
                busca->setText(sigla);
                if (auto* l = qobject_cast<QLabel*>(Controle("LbGradeTamanho")))
                    l->setText("Grade: " + sigla + " - " + descricao);
            } else if (tipoLink == t) {
                const QString numero = dmGlobal->CarregaDado("GRNUMERO", "AUGC11GR", cond);
                EscolheGrade(tipo, g);
                busca->setText(numero);
                if (auto* l = qobject_cast<QLabel*>(Controle("LbGradeCor")))
                    l->setText("Configurador: " + numero + " - " + descricao);
            }
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Log(ncTag, " EXCEPTION --> " + TraduzirExcecao(e));
    }
}

namespace {
// an import that failed for some combinations says how many, so a silent end means all went in
QString ncProcessoFinalizado(int falhas)
{
    if (falhas == 0)
        return "Processo finalizado.";
    return "Processo finalizado.\r" + QString::number(falhas) + " combinação(ões) com falha.";
}
} // namespace

void TArvoreVariantes::tmrCarregarTimer() { RecriaLinhas(); }

// Inserts one combination and turns the result into exceptions: an existing combination raises
// EAbort, which the imports pass over, and a failure raises EDatabaseError with the message, which
// they count.
void TArvoreVariantes::InserirCombinacao(const QList<int>& caracteristicas)
{
    // with no characteristic chosen there is no combination to make
    if (caracteristicas.isEmpty())
        return;
    ConexaoVariantes principal{&dmGlobal->Database1, &dmGlobal->IBTransaction1, dmGlobal->Database1.SQLDialect};
    const RetornoVariante r = InserirCaracteristicaThread(false, false, caracteristicas, CodigoProduto(),
                                                          QString(), principal);
    if (r.resultado == ResultadoVariante::Existente)
        throw db::EAbort();
    if (r.resultado == ResultadoVariante::Falhou)
        throw db::EDatabaseError("Falha ao inserir caracteristica:\r" + r.mensagem);
}

// Stores pending edits of the product first, then gathers the chosen characteristics in the order
// of tipos_. Blank rows are left out: choices 12, blank and 40 give the combination 12, 40.
void TArvoreVariantes::BtInsercaoCaractClick()
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.BtInsercaoCaractClick]");
    dmGlobal->SalvarAlteracoes(dmProdutos()->quProdutos);
    QList<int> combinacao;
    for (int tipo : tipos_)
        if (int c = CaracteristicaEscolhida(tipo); c > 0)
            combinacao << c;
    InserirCombinacao(combinacao);
}

// Repeats the selected variant's pattern for one type. It reads the variant's characteristics of
// the other types, finds the product's levels that hold all of them, and inserts once for each
// characteristic of the asked type found there.
void TArvoreVariantes::BtInsereEspecialClick()
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.BtInsereEspecialClick]");
    dmGlobal->SalvarAlteracoes(dmProdutos()->quProdutos);
    bool semTipos = false;
    const int tipo = PerguntaTipoCaracteristica("Você deseja \"COPIAR\" qual caracteristica da ramificação selecionada?",
                                                &semTipos, {"Cancelar"});
    // The steps after a warning called with true count on it not returning, here and in the checks
    // below.
    if (semTipos)
        MostraAviso("Você deve inserir primeiro os tipos de caracteristicas", true);
    if (tipo < 0)
        return;
    db::Query& variante = DmUG->quProdutosCaract;
    // With no variant selected the code is empty, so the next query finds nothing and the warning
    // about a missing configuration ends the command.
    const QString codigoVariante = variante.Active() && !variante.IsEmpty() ? variante.FieldByName("CODIGO").AsString() : QString();
    auto outras = ncQuery(" select cp.carcodigo \r from acec11cp cp  \r join augc11car car on car.carcodigo=cp.carcodigo \r"
                          " join augc11ct tp on tp.tpcodigo=car.tpcodigo \r where cp.prcodigonovo= " +
                          StrToSQL(codigoVariante) + "\r and tp.tpcodigo<> " + QString::number(tipo) +
                          "\r order by cp.cpnivel, tp.tpordem ");
    outras->Open();
    if (outras->IsEmpty())
        MostraAviso("Produto selecionado não possui configuração", true);
    const QString produto = CodigoProduto();
    QString condicoes;
    // Each other characteristic narrows the levels further. If the variant has 5 and 9 besides the
    // asked type, only levels holding both 5 and 9 remain.
    for (; !outras->Eof(); outras->Next())
        condicoes += " and cp.cpnivel in (\r        select cp1.cpnivel from acec11cp cp1 \r        where cp1.carcodigo = " +
                     QString::number(outras->Fields(0).AsInteger()) + "\r        and cp1.prcodigo= " + StrToSQL(produto) +
                     "\r                   ) \r";
    auto mesmas = ncQuery(" select cp.carcodigo \r from acec11cp cp  \r join augc11car car on car.carcodigo=cp.carcodigo \r"
                          " join augc11ct tp on tp.tpcodigo=car.tpcodigo \r where cp.prcodigo= " +
                          StrToSQL(produto) + "\r and tp.tpcodigo= " + QString::number(tipo) + "\r" + condicoes +
                          " order by cp.cpnivel ");
    mesmas->Open();
    if (mesmas->IsEmpty())
        MostraAviso("Produto selecionado não possui configuração", true);
    // The codes are read out before the first insertion, since the loop below adds rows to the
    // table being queried.
    std::vector<int> cars;
    int falhas = 0;
    for (; !mesmas->Eof(); mesmas->Next())
        cars.push_back(mesmas->Fields(0).AsInteger());
    for (int car : cars) {
        QComboBox* caixa = CaixaManual(tipo);
        // This check stands outside the try, so a missing or disabled box ends the whole import
        // instead of counting as one failure.
        if (!caixa || !caixa->isEnabled())
            MostraAviso("Configuração inválida para importação\rProduto origem não possui mesma estrutura do produto de destino", true);
        // Only the box of the asked type changes; the other rows go into every combination as they
        // stand on the page.
        EscolheCaracteristica(tipo, car);
        try {
            BtInsercaoCaractClick();
        } catch (const std::exception& e) {
            if (!ncErroAbortado(e)) {
                ++falhas;
                MostraAviso("Falha ao importar Configurações\r" + TraduzirExcecao(e));
            }
        }
    }
    MostraAviso(ncProcessoFinalizado(falhas));
}

// Saves the open variant and the product before the search window appears, so the import starts
// from stored data. Of what SelecionaProduto fills in, only the product code is used; a cancelled
// search changes nothing more.
void TArvoreVariantes::BtImportaCaracteristicasClick()
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.BtImportaCaracteristicasClick]");
    db::Query& variante = DmUG->quProdutosCaract;
    if (variante.Active())
        dmGlobal->SalvarAlteracoes(variante);
    dmGlobal->SalvarAlteracoes(dmProdutos()->quProdutos);
    QString origem, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (!SelecionaProduto(origem, descricao, custo, venda, icms, ipi, desconto, false))
        return;
    ImportaCaracteristicas(origem);
}

void TArvoreVariantes::ImportaCaracteristicas(const QString& origem)
{
    // the link rows to intermediate products are no combination of their own
    auto linhas = ncQuery(" select cp.cpnivel, cp.carcodigo, tp.tpcodigo \r from acec11cp cp  \r"
                          " join augc11car car on car.carcodigo=cp.carcodigo \r join augc11ct tp on tp.tpcodigo=car.tpcodigo \r"
                          " where cp.prcodigo= " +
                          StrToSQL(origem) + "\r and cp.cpnivel > 0\r order by cp.cpnivel ");
    linhas->Open();
    if (linhas->IsEmpty())
        MostraAviso("Produto selecionado não possui configuração", true);
    struct Linha {
        int nivel, car, tipo;
    };
    // All rows are copied and the query closed before inserting, because the insertions write to
    // the same table.
    std::vector<Linha> todas;
    for (; !linhas->Eof(); linhas->Next())
        todas.push_back({linhas->Fields(0).AsInteger(), linhas->Fields(1).AsInteger(), linhas->Fields(2).AsInteger()});
    linhas->Close();
    QList<int> combinacao;
    int falhas = 0;
    // Inserts the gathered level, then empties the list and rebuilds the rows whatever the
    // outcome. The rebuild matters: after the first combination goes into an empty product, the
    // types it lacks become disabled, so a later level that uses one of them stops the import with
    // the warning.
    auto insere = [&] {
        try {
            InserirCombinacao(combinacao);
        } catch (const std::exception& e) {
            if (!ncErroAbortado(e)) {
                ++falhas;
                MostraAviso("Falha ao importar configurações\r" + TraduzirExcecao(e));
            }
        }
        combinacao.clear();
        RecriaLinhas();
    };
    // The rows come sorted by level, and a change of level closes a combination. Rows (1,5),
    // (1,9), (2,5), (2,12) insert 5, 9 when level 2 begins; 5, 12 waits for the call after the
    // loop. Reading front() needs at least one row, which the emptiness check above is there to
    // ensure.
    int nivel = todas.front().nivel;
    for (const Linha& l : todas) {
        if (l.nivel != nivel) {
            insere();
            nivel = l.nivel;
        }
        QComboBox* caixa = CaixaManual(l.tipo);
        if (!caixa || !caixa->isEnabled() || !novas_->GbInsercaoManual->isEnabled())
            MostraAviso("Configuração inválida para importação\rProduto origem não possui mesma estrutura do produto de destino", true);
        // Shows the choice on the page; what gets inserted is combinacao, not the state of the
        // boxes.
        EscolheCaracteristica(l.tipo, l.car);
        combinacao << l.car;
    }
    // No change of level follows the last row, so its combination is inserted here.
    insere();
    MostraAviso(ncProcessoFinalizado(falhas));
}

// Deletes the selected variant, then rebuilds before announcing it: if that was the last
// combination, every type is open again by the time VarianteExcluida is handled.
void TArvoreVariantes::BtDeletarCaracteristicaClick()
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.BtDeletarCaracteristicaClick]");
    dmGlobal->ExcluirRegistro(DmUG->quProdutosCaract);
    RecriaLinhas();
    Aciona(AcaoArvore::VarianteExcluida);
}

// After confirmation, deletes the product's variants one at a time and then its grid links. The
// buttons are off meanwhile, and Final turns them on again at the end.
void TArvoreVariantes::BtDeletaGradeClick()
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.BtDeletaGradeClick]");
    if (MostraPergunta("Tem certeza de que deseja excluir todas as caracteristicas deste produto?", {"Sim", "Não"}) != "Sim")
        return;
    BotoesGrade(false);
    Aciona(AcaoArvore::GradeExcluindo);
    // Runs on every exit from here on, including an exception, after the local objects declared
    // below it are gone. It swallows its own errors because a throw from a destructor would end
    // the program.
    struct Final {
        TArvoreVariantes& a;
        ~Final()
        {
            try {
                a.RecriaLinhas();
                a.Aciona(AcaoArvore::GradeExcluida);
                a.BotoesGrade(true);
                MostraAviso("Procedimento finalizado.");
            } catch (...) {
            }
        }
    } final{*this};
    const QString produto = CodigoProduto();
    // A variant has one row per characteristic, so distinct keeps it from being listed several
    // times.
    auto lista = ncQuery("select distinct prcodigonovo from acec11cp where prcodigo=" + StrToSQL(produto));
    lista->Open();
    // The codes are copied and the query closed first, as deleting variants changes the rows it
    // reads.
    QStringList codigos;
    for (; !lista->Eof(); lista->Next())
        codigos << lista->Fields(0).AsString();
    lista->Close();
    QProgressBar& barra = *novas_->Pbdel;
    barra.setMaximum(int(codigos.size()));
    barra.setVisible(true);
    db::Query& variante = DmUG->quProdutosCaract;
    for (int i = 0; i < codigos.size(); ++i) {
        barra.setValue(i + 1);
        // Makes the variant the current row of quProdutosCaract, on which Delete acts; a code that
        // loads no row is passed over.
        DmUG->CarregarProdutoCaract(codigos[i]);
        if (!variante.Active() || variante.IsEmpty())
            continue;
        try {
            // the deletion rules of the variant (password, movements, its rows) decide; a refusal passes over it
            variante.Delete();
        } catch (const std::exception& e) {
            Log("[TfmProdutoArvoreCaracteristica.BtDeletaGradeClick]", " EXCEPTION --> " + TraduzirExcecao(e));
            // A refused delete can leave the dataset out of browse state; cancelling returns it
            // there before the next variant is loaded.
            if (variante.State() != db::DataSetState::dsBrowse)
                variante.Cancel();
        }
    }
    barra.setVisible(false);
    // Runs even if some variants were refused. With the links gone, GradesDoProduto comes back
    // empty and the rebuild in Final enables the manual box again.
    auto q = ncQuery("delete from ACEC11PF where PFID = 'GP' and PRCODIGO = :PRCODIGO");
    q->ParamByName("PRCODIGO").SetAsString(produto);
    dmGlobal->UmaUnidade("SP_DELETAGRADE", [&] { q->ExecSQL(); });
}

// Finds the grid typed in a row's search box and selects it in that row. The type comes from the
// end of the object name: edTipoCaractGrade12 gives 12, and a name without a number there is
// ignored.
void TArvoreVariantes::BuscaGradeExit(QLineEdit* busca)
{
    bool numero = false;
    const int tipo = busca->objectName().mid(QString("edTipoCaractGrade").size()).toInt(&numero);
    if (!numero)
        return;
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        const QString texto = busca->text().trimmed();
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "53" && tipo == 2) {
            // a text longer than any sigla finds no grid (bound as the column, it would be refused as too long)
            q.SetSQLText("select GRCODIGO from AUGC11GR where GRSIGLA= cast(:TEXTO as varchar(200)) and TPCODIGO= :TPCODIGO");
            q.ParamByName("TEXTO").SetAsString(texto.left(200));
        } else {
            // Text that is empty or not a whole number is searched as -1 instead of being
            // reported.
            bool ok = false;
            const int n = texto.toInt(&ok);
            q.SetSQLText("select GRCODIGO from AUGC11GR where grnumero= :NUMERO and TPCODIGO= :TPCODIGO");
            q.ParamByName("NUMERO").SetAsInteger(ok ? n : -1);
        }
        q.ParamByName("TPCODIGO").SetAsInteger(tipo);
        q.Open();
        // When nothing is found the grid box keeps its earlier choice and no message appears.
        const int grade = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
        if (grade > 0)
            EscolheGrade(tipo, grade);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao pesquisa predefinição\r" + TraduzirExcecao(e), true);
    }
}

// Rebuilds on return, as the types may have changed and each needs its row.
void TArvoreVariantes::LbTipoCaractClick()
{
    AbreProdutoTIPOCaracteristica();
    RecriaLinhas();
}

// The boxes hold a copy of the characteristics made when the rows were built, so a new one appears
// only after the rebuild.
void TArvoreVariantes::LbNovaCaractClick()
{
    AbreProdutoCaracteristica(-1);
    RecriaLinhas();
}

// Asks for the type first, since a grid belongs to one type; a negative answer leaves without
// opening the grid register or rebuilding the rows.
void TArvoreVariantes::LbGradeClick()
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.LbGradeClick]");
    bool semTipos = false;
    const int tipo = PerguntaTipoCaracteristica("Você deseja cadastrar caracteristica de que tipo?", &semTipos);
    if (semTipos)
        MostraAviso("Você deve inserir primeiro os tipos de caracteristicas", true);
    if (tipo < 0)
        return;
    CadastraGrade(-1, tipo);
    RecriaLinhas();
}

// Only changes the page of the enclosing window's tab control, and does nothing if the window has
// no pcProduto.
void TArvoreVariantes::LbGradeTamanhoClick()
{
    if (auto* abas = janela_.findChild<QTabWidget*>("pcProduto"))
        abas->setCurrentWidget(Controle("tsMultiplasCaracteristicas"));
}
