// The workers and the tree of the characteristic-tree register (see uProdutoArvoreVariantesInterno.h).
#include "catalogue/uProdutoArvoreVariantesInterno.h"
#include "ui_uProdutoArvoreVariantes.h"
#include "ui_uProdutoNovasCaract.h"
#include "admin/uPermissoes.h"
#include "catalogue/uProdutoComandos.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "products/dmProdutos.h"
#include "products/uDmUG.h"
#include "shared/uGlobal.h"
#include "shared/uProgresso.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <exception>

namespace {

TArvoreVariantes* avtAtual = nullptr;

// What each action does to the tree worker and the grid worker.
enum class avtFaz { Nada, IniciaSeParado, ParaEInicia, ParaSeRodando, Inicia };
struct avtLinhaAcao {
    AcaoArvore acao;
    avtFaz arvore;
    bool limpaArvore;
    const char* legendaArvore;   // the tree box's caption while it waits, or nullptr
    avtFaz grade;
};
const avtLinhaAcao avtAcoes[] = {
    {AcaoArvore::PaginaMostrada, avtFaz::IniciaSeParado, false, nullptr, avtFaz::Nada},
    {AcaoArvore::Navegacao, avtFaz::ParaEInicia, false, nullptr, avtFaz::Nada},
    {AcaoArvore::Novo, avtFaz::ParaSeRodando, true, nullptr, avtFaz::Nada},
    {AcaoArvore::MostrarInativos, avtFaz::ParaEInicia, false, nullptr, avtFaz::Nada},
    {AcaoArvore::VarianteExcluida, avtFaz::ParaEInicia, false, nullptr, avtFaz::Nada},
    {AcaoArvore::GradeExcluindo, avtFaz::ParaSeRodando, true, "Deletando Grade...Aguarde finalização.", avtFaz::Nada},
    {AcaoArvore::GradeExcluida, avtFaz::Inicia, false, nullptr, avtFaz::Nada},
    {AcaoArvore::InserirGrade, avtFaz::ParaSeRodando, false, "Gerando Grade...Aguarde finalização.", avtFaz::Inicia},
    {AcaoArvore::FimGrade, avtFaz::Inicia, false, nullptr, avtFaz::Nada},
};

void avtExecuta(worker::BackgroundWorker& w, avtFaz faz)
{
    switch (faz) {
    case avtFaz::Nada: break;
    case avtFaz::IniciaSeParado:
        if (!w.Running())
            w.Start();
        break;
    case avtFaz::ParaEInicia:
        if (w.Running())
            w.RequestStop();
        w.Start();
        break;
    case avtFaz::ParaSeRodando:
        if (w.Running())
            w.RequestStop();
        break;
    case avtFaz::Inicia: w.Start(); break;
    }
}

// The worker's own attachment, opened and closed on the worker's thread.
class avtConexao {
public:
    explicit avtConexao(const EntradaTrabalho& e)
    {
        DefinirJanelaDoTrace(e.janela);
        p_ = CriarConexaoBanco(e.usuario, e.senha, e.caminho);
        p_.conexao->SQLDialect = e.dialeto;
        p_.conexao->Open();
        p_.transacao->StartTransaction();
        c_ = {p_.conexao.get(), p_.transacao.get(), e.dialeto};
        db::Database* banco = p_.conexao.get();
        DefinirGravadorExcecaoDaThread([banco](const LinhaExcecao& l) {
            db::Transaction t(banco);
            db::Query q(banco, &t);
            GravaLinhaExcecao(q, t, l);
        });
    }
    ~avtConexao()
    {
        DefinirGravadorExcecaoDaThread({});
        try {
            if (p_.transacao && p_.transacao->InTransaction())
                p_.transacao->Commit();
        } catch (...) {
        }
        try {
            if (p_.conexao && p_.conexao->Connected())
                p_.conexao->Close();
        } catch (...) {
        }
    }
    const ConexaoVariantes& C() const { return c_; }

private:
    ConexaoPropria p_;
    ConexaoVariantes c_;
};

const char* const avtPaginasVariante[] = {"tsPrecosFilho", "tsEstoqueFilho", "tsProducaoFilho", "tsImagemFilho",
                                          "tsInternetFilho", "tsCaracteristicaPadraoFilho",
                                          "tsCaracteristicaManualFilho", "TsCategoriasFilho"};

void avtLigaGanchos()
{
    // a member already filled (by whoever replaced it) is left as it is
    GanchosArvoreCaracteristica& atual = GanchosArvore();
    GanchosArvoreCaracteristica g;
    g.CriaComponenteNovaCaract = [](int tipo) {
        if (TArvoreVariantes* a = TArvoreVariantes::Atual(); a && tipo < 0)
            a->RecriaLinhas();
    };
    g.ArvoreEmExecucao = [] { return TArvoreVariantes::Atual() && TArvoreVariantes::Atual()->ThreadArvore.Running(); };
    g.IniciaArvore = [] {
        if (TArvoreVariantes* a = TArvoreVariantes::Atual())
            a->ThreadArvore.Start();
    };
    g.ParaArvore = [] {
        if (TArvoreVariantes* a = TArvoreVariantes::Atual())
            a->ThreadArvore.RequestStop();
    };
    g.LimpaArvore = [] {
        if (TArvoreVariantes* a = TArvoreVariantes::Atual())
            a->LimpaArvore();
    };
    g.Ocupado = [] { return TArvoreVariantes::Atual() ? TArvoreVariantes::Atual()->Ocupado() : 0; };
    g.CarregarTemporizado = [] {
        if (TArvoreVariantes* a = TArvoreVariantes::Atual())
            a->tmrCarregarTimer();
    };
    g.VariantesVisiveis = [] {
        if (TArvoreVariantes* a = TArvoreVariantes::Atual())
            a->VariantesVisiveis();
    };
    g.PcMultiplaCaractChange = [] {
        if (TArvoreVariantes* a = TArvoreVariantes::Atual())
            a->PcMultiplaCaractChange();
    };
    g.LbGradeTamanhoClick = [] {
        if (TArvoreVariantes* a = TArvoreVariantes::Atual())
            a->LbGradeTamanhoClick();
    };
    auto preenche = [](auto& destino, auto& origem) {
        if (!destino)
            destino = std::move(origem);
    };
    preenche(atual.CriaComponenteNovaCaract, g.CriaComponenteNovaCaract);
    preenche(atual.ArvoreEmExecucao, g.ArvoreEmExecucao);
    preenche(atual.IniciaArvore, g.IniciaArvore);
    preenche(atual.ParaArvore, g.ParaArvore);
    preenche(atual.LimpaArvore, g.LimpaArvore);
    preenche(atual.Ocupado, g.Ocupado);
    preenche(atual.CarregarTemporizado, g.CarregarTemporizado);
    preenche(atual.VariantesVisiveis, g.VariantesVisiveis);
    preenche(atual.PcMultiplaCaractChange, g.PcMultiplaCaractChange);
    preenche(atual.LbGradeTamanhoClick, g.LbGradeTamanhoClick);
}

const bool avtGanchos = [] {
    avtLigaGanchos();
    return true;
}();

} // namespace

TArvoreVariantes* TArvoreVariantes::Atual() { return avtAtual; }

TArvoreVariantes::TArvoreVariantes(ui::Form& janela)
    : QObject(&janela), ThreadGrade("ThreadMorvantoGrade", this), ThreadArvore("ThreadMorvantoArvore", this),
      janela_(janela), arvore_(std::make_unique<Ui::paArvoreVariantes>()), novas_(std::make_unique<Ui::paNovasCaract>())
{
    (void)avtGanchos;
    setObjectName("ArvoreVariantes");
    avtAtual = this;
    avtLigaGanchos();
    // the tree under " Caracteristica ", the insertion page's fixed controls on "Novas Caracteristicas"
    if (auto* caixa = janela.findChild<QGroupBox*>("gbCaracteristica")) {
        auto* painel = new QWidget(caixa);
        arvore_->setupUi(painel);
        caixa->layout()->addWidget(painel);
    }
    if (QWidget* pagina = janela.findChild<QWidget*>("tsNovasCaracteristicas")) {
        auto* painel = new QWidget(pagina);
        novas_->setupUi(painel);
        auto* l = pagina->layout() ? pagina->layout() : new QVBoxLayout(pagina);
        l->addWidget(painel);
    }
    modelo_ = new QStandardItemModel(this);
    if (arvore_->JvDBTVArvore)
        arvore_->JvDBTVArvore->setModel(modelo_);

    auto contaInicio = [this](int) { ++ocupado_; };
    ThreadGrade.OnStarted = [this, contaInicio](int id) {
        contaInicio(id);
        gradeRodando_->store(true);
        const EntradaTrabalho e = Entrada();
        ThreadGrade.SetBody([e, self = this](const worker::RunContext& c) { self->ThreadGradeRun(e, c); });
    };
    ThreadGrade.OnFinished = [this](int, bool ok, const QString& mensagem) {
        --ocupado_;
        gradeRodando_->store(false);
        if (progresso_)
            progresso_->hide();
        BotoesGrade(true);
        RotulosDaGrade();
        janela_.update();
        if (!ok) {
            Log("[TfmProdutoArvoreCaracteristica.ThreadGradeException]", " Exception --> " + mensagem);
            return;
        }
        Aciona(AcaoArvore::FimGrade);
    };
    ThreadArvore.OnStarted = [this, contaInicio](int id) {
        contaInicio(id);
        LimpaArvore();
        const EntradaTrabalho e = Entrada();
        ThreadArvore.SetBody([e, self = this](const worker::RunContext& c) { self->ThreadArvoreRun(e, c); });
    };
    ThreadArvore.OnFinished = [this](int id, bool ok, const QString& mensagem) {
        --ocupado_;
        if (!ok)
            Log("[TfmProdutoArvoreCaracteristica.ThreadArvoreException]", " Exception --> " + mensagem);
        if (id == ThreadArvore.LastRunId())
            ArvorePronta();
    };
    if (arvore_->CkMostrarInativos)
        ui::OnClick(arvore_->CkMostrarInativos, this, [this] { CkMostrarInativosClick(); });
    if (arvore_->JvDBTVArvore)
        ui::Connect(arvore_->JvDBTVArvore, &QTreeView::doubleClicked, this, [this](const QModelIndex&) { JvDBTVArvoreDblClick(); });
    ui::OnClick(novas_->BtInsercaoCaract, this, [this] { BtInsercaoCaractClick(); });
    ui::OnClick(novas_->BtInsereEspecial, this, [this] { BtInsereEspecialClick(); });
    ui::OnClick(novas_->BtDeletarCaracteristica, this, [this] { BtDeletarCaracteristicaClick(); });
    ui::OnClick(novas_->BtInsereGrade, this, [this] { BtInsereGradeClick(); });
    ui::OnClick(novas_->BtDeletaGrade, this, [this] { BtDeletaGradeClick(); });
    ui::OnClick(novas_->BtImportaCaracteristicas, this, [this] { BtImportaCaracteristicasClick(); });
    ui::OnMouseClick(novas_->LbTipoCaract, [this] { LbTipoCaractClick(); });
    ui::OnMouseClick(novas_->LbNovaCaract, [this] { LbNovaCaractClick(); });
    ui::OnMouseClick(novas_->LbGrade, [this] { LbGradeClick(); });
}

TArvoreVariantes::~TArvoreVariantes()
{
    if (avtAtual == this)
        avtAtual = nullptr;
    ThreadGrade.RequestStop();
    ThreadArvore.RequestStop();
    // the bodies read this object's members: they end before the members go
    ThreadGrade.Wait(30000);
    ThreadArvore.Wait(30000);
    delete progresso_;
    progresso_ = nullptr;
}

QWidget* TArvoreVariantes::Controle(const QString& nome) const { return janela_.findChild<QWidget*>(nome); }

QString TArvoreVariantes::CodigoProduto() const
{
    TdmProdutos* p = dmProdutos();
    if (!p || !p->quProdutos.Active() || (p->quProdutos.IsEmpty() && p->quProdutos.State() != db::DataSetState::dsInsert))
        return {};
    return p->quProdutos.FieldByName("CODIGO").AsString().trimmed();
}

EntradaTrabalho TArvoreVariantes::Entrada() const
{
    EntradaTrabalho e;
    e.caminho = dmGlobal->Database1.DatabaseName;
    e.dialeto = dmGlobal->Database1.SQLDialect;
    e.usuario = QStringLiteral("SYSTEMUSER");
    const QString protegida = os::ReadSettingString(chaveSenhaSystemUser);
    if (!protegida.trimmed().isEmpty())
        e.senha = os::Unprotect(protegida);
    e.codigo = CodigoProduto();
    if (TdmProdutos* p = dmProdutos(); p && p->quProdutos.Active() && !e.codigo.isEmpty()) {
        e.referencia = p->quProdutos.FieldByName("PRREFERENCIA").AsString();
        e.integracao = p->quProdutos.FieldByName("PRCODIGOINTEGRACAO").AsString();
        e.ativo = p->quProdutos.FieldByName("PRATIVO").AsString();
    }
    e.empresa53 = dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "53";
    e.mostrarInativos = arvore_->CkMostrarInativos && arvore_->CkMostrarInativos->isChecked();
    if (auto* abas = janela_.findChild<QTabWidget*>("pcProduto"))
        e.paginaAtiva = abas->currentWidget() == Controle("tsMultiplasCaracteristicas");
    for (int tipo : tipos_)
        if (int g = GradeEscolhida(tipo); g > 0)
            e.grades << g;
    e.janela = janela_.objectName();
    return e;
}

void TArvoreVariantes::Aciona(AcaoArvore acao)
{
    for (const avtLinhaAcao& l : avtAcoes) {
        if (l.acao != acao)
            continue;
        const bool rodava = ThreadArvore.Running();
        avtExecuta(ThreadArvore, l.arvore);
        if (l.legendaArvore && rodava)
            Legenda(janela_.findChild<QGroupBox*>("gbCaracteristica"), l.legendaArvore);
        if (l.limpaArvore)
            LimpaArvore();
        avtExecuta(ThreadGrade, l.grade);
        return;
    }
}

void TArvoreVariantes::Legenda(QGroupBox* caixa, const QString& texto)
{
    if (caixa)
        caixa->setTitle(texto);
}

void TArvoreVariantes::LimpaArvore()
{
    modelo_->clear();
    nos_.clear();
}

void TArvoreVariantes::NoRecebido(int execucao, const NoArvoreVariante& no)
{
    if (execucao != ThreadArvore.LastRunId())
        return;
    auto* item = new QStandardItem(no.texto);
    item->setData(no.codigo, Qt::UserRole);
    item->setData(no.inativo, Qt::UserRole + 1);
    QStandardItem* pai = no.pai.isEmpty() ? nullptr : nos_.value(no.pai, nullptr);
    if (pai)
        pai->appendRow(item);
    else
        modelo_->appendRow(item);
    if (!no.codigo.isEmpty())
        nos_.insert(no.codigo, item);
}

void TArvoreVariantes::ArvorePronta()
{
    QTreeView* v = arvore_->JvDBTVArvore;
    if (!v)
        return;
    v->collapseAll();
    if (modelo_->rowCount() > 0)
        v->expand(modelo_->index(0, 0));
}

void TArvoreVariantes::ThreadGradeRun(const EntradaTrabalho& e, const worker::RunContext& c)
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.ThreadGradeRun]");
    DefinirJanelaDoTrace(e.janela);
    QPointer<TArvoreVariantes> eu(this);
    auto legenda = [&c, eu](const QString& texto) {
        c.Post([eu, texto] {
            if (eu)
                eu->Legenda(eu->novas_->GbInsercaoporGrade, texto);
        });
    };
    if (e.codigo.isEmpty()) {
        legenda("Código do produto não preenchido");
        throw db::EDatabaseError("Código do produto não preenchido");
    }
    legenda("Gerando Grade....");
    avtConexao conexao(e);
    SaidaVariantes saida;
    saida.ProgressoMaximo = [&c, eu](int m) {
        c.Post([eu, m] {
            if (eu && eu->progresso_)
                eu->progresso_->PGIniciaFaseManual("Gerando Grade....", m);
        });
    };
    saida.Progresso = [&c, eu](int p) {
        c.Post([eu, p] {
            if (eu && eu->progresso_)
                eu->progresso_->PGAtualizaFaseManual({}, p);
        });
    };
    saida.Parar = [&c] { return c.StopRequested(); };
    InserirGrade(e.codigo, e.integracao, e.grades, conexao.C(), saida);
    legenda(c.StopRequested() ? "Geração de grade cancelada." : "Grade Finalizada");
}

void TArvoreVariantes::ThreadArvoreRun(const EntradaTrabalho& e, const worker::RunContext& c)
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.ThreadArvoreRun]");
    DefinirJanelaDoTrace(e.janela);
    QPointer<TArvoreVariantes> eu(this);
    auto legenda = [&c, eu](const QString& texto) {
        c.Post([eu, texto] {
            if (eu)
                eu->Legenda(eu->janela_.findChild<QGroupBox*>("gbCaracteristica"), texto);
        });
    };
    if (e.codigo.isEmpty()) {
        legenda("Código do produto não preenchido");
        return;
    }
    if (!e.paginaAtiva)
        return;
    if (gradeRodando_->load()) {
        legenda("Gerando Grade...Aguarde finalização.");
        return;
    }
    legenda("Gerando Arvore...");
    avtConexao conexao(e);
    SaidaVariantes saida;
    const int execucao = c.RunId();
    saida.No = [&c, eu, execucao](const NoArvoreVariante& n) {
        c.Post([eu, execucao, n] {
            if (eu)
                eu->NoRecebido(execucao, n);
        });
    };
    auto barra = [eu](auto fn) {
        return [eu, fn] {
            if (eu && eu->arvore_->PbArvore)
                fn(*eu->arvore_->PbArvore);
        };
    };
    saida.ProgressoMaximo = [&c, barra](int m) { c.Post(barra([m](QProgressBar& b) { b.setMaximum(m); })); };
    saida.Progresso = [&c, barra](int p) { c.Post(barra([p](QProgressBar& b) { b.setValue(p); })); };
    saida.ProgressoVisivel = [&c, barra](bool v) { c.Post(barra([v](QProgressBar& b) { b.setVisible(v); })); };
    saida.Parar = [&c] { return c.StopRequested(); };
    MontaArvoreCaracteristica(e.mostrarInativos, e.codigo, e.referencia, e.ativo, e.empresa53, conexao.C(), saida);
    legenda("Arvore Finalizada");
}

void TArvoreVariantes::BotoesGrade(bool habilitados)
{
    novas_->BtInsereGrade->setEnabled(habilitados);
    novas_->BtDeletaGrade->setEnabled(habilitados);
}

void TArvoreVariantes::RotulosDaGrade()
{
    auto* tamanho = qobject_cast<QLabel*>(Controle("LbGradeTamanho"));
    auto* cor = qobject_cast<QLabel*>(Controle("LbGradeCor"));
    if (int g = GradeEscolhida(2); g > 0 && tamanho)
        tamanho->setText("Grade: " + dmGlobal->CarregaDado("GRSIGLA", "AUGC11GR", " where GRCODIGO = " + QString::number(g)) +
                         " - " + dmGlobal->CarregaDado("GRDESCRICAO", "AUGC11GR", " where GRCODIGO = " + QString::number(g)));
    if (int g = GradeEscolhida(1); g > 0 && cor)
        cor->setText("Configurador: " + dmGlobal->CarregaDado("GRNUMERO", "AUGC11GR", " where GRCODIGO = " + QString::number(g)) +
                     " - " + dmGlobal->CarregaDado("GRDESCRICAO", "AUGC11GR", " where GRCODIGO = " + QString::number(g)));
}

void TArvoreVariantes::JvDBTVArvoreDblClick()
{
    QTreeView* v = arvore_->JvDBTVArvore;
    const QModelIndex i = v ? v->currentIndex() : QModelIndex();
    if (!i.isValid())
        return;
    db::Query& variante = DmUG->quProdutosCaract;
    if (variante.Active())
        dmGlobal->SalvarAlteracoes(variante);
    DmUG->CarregarProdutoCaract(i.data(Qt::UserRole).toString());
    if (auto* aninhada = janela_.findChild<QTabWidget*>("PcMultiplaCaract"))
        aninhada->setCurrentWidget(Controle("tsNovasCaracteristicas"));
}

void TArvoreVariantes::CkMostrarInativosClick() { Aciona(AcaoArvore::MostrarInativos); }

void TArvoreVariantes::VariantesVisiveis()
{
    auto* aninhada = janela_.findChild<QTabWidget*>("PcMultiplaCaract");
    if (!aninhada || !DmUG)
        return;
    db::Query& v = DmUG->quProdutosCaract;
    const bool carregada = v.Active() && !v.IsEmpty() && !v.FieldByName("CODIGO").AsString().trimmed().isEmpty();
    for (const char* nome : avtPaginasVariante)
        if (QWidget* p = Controle(nome))
            aninhada->setTabVisible(aninhada->indexOf(p), carregada);
}

void TArvoreVariantes::PcMultiplaCaractChange()
{
    // the picture fills its page down to 2 pixels above the bottom panel
    QWidget* imagem = Controle("imProdutoFilho");
    QWidget* rodape = Controle("paImagemRodapeFilho");
    if (imagem && rodape)
        imagem->setMaximumHeight(std::max(0, rodape->y() - 2));
}

void TArvoreVariantes::BtInsereGradeClick()
{
    TraceScope t("[TfmProdutoArvoreCaracteristica.BtInsereGradeClick]");
    TdmProdutos& p = *dmProdutos();
    db::Query& produto = p.quProdutos;
    if (CodigoProduto().isEmpty() && produto.State() != db::DataSetState::dsInsert) {
        if (auto* novo = qobject_cast<QAbstractButton*>(Controle("bbNovo")))
            novo->click();
    }
    dmGlobal->SalvarAlteracoes(produto);
    // the generation sets every variant inactive at once: an edit of one held here would lock it out
    db::Query& variante = DmUG->quProdutosCaract;
    if (variante.Active()) {
        dmGlobal->SalvarAlteracoes(variante);
        dmGlobal->ConfirmaRetendo();
    }
    const QString codigo = CodigoProduto();
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() != "53" && !codigo.isEmpty() &&
        dmGlobal->CarregaNumeroInteiro("count(*)", "ACEC11CP", " where PRCODIGO = " + StrToSQL(codigo)) > 0)
        MostraAviso("Para inserir predefinição por grade, produto não pode possuir caracteristicas cadastradas.", true);
    if (codigo.isEmpty())
        MostraAviso("Atenção!\rCódigo do produto não preenchido", true);
    if (Entrada().grades.isEmpty())
        MostraAviso("Selecione ao menos uma predefinição de grade.", true);
    const QString caminho = dmGlobal->Database1.DatabaseName;
    const bool remoto = caminho.indexOf(':') > 1;
    if (remoto && os::ReadSettingString(chaveSenhaSystemUser).trimmed().isEmpty())
        MostraAviso("A senha do usuário SYSTEMUSER não está configurada nesta instalação.", true);
    BotoesGrade(false);
    if (!progresso_) {
        progresso_ = new TfmProgresso(&janela_);
        progresso_->setObjectName("fmProgressoGrade");
        ui::OnClick(progresso_->btCancelar, this, [this] { ThreadGrade.RequestStop(); });
    }
    progresso_->SetCaption("Gerando Grade....");
    progresso_->PGIniciaFaseManual("Gerando Grade....", 1);
    progresso_->setModal(false);
    progresso_->show();
    Aciona(AcaoArvore::InserirGrade);
}
