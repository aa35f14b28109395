// The customer windows' links of the general tab, the loading of the list tabs, the rules of the list grids,
// the points into credit and the state tax register query of the company window.
#include "partners/uClienteCadastro.h"
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "partners/uEntradasParceiros.h"
#include "admin/dmAdmin.h"
#include "core/uEntradasPacotes.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uJanelaAtalhos.h"
#include "platform/db/Errors.h"
#include "platform/net/Http.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/WebView.h"
#include "partners/uServicosParceiros.h"
#include "search/uFormDinamica.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaFinanceiro.h"
#include "shared/uGlobal.h"
#include "ui_uClienteCadastro.h"
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTextStream>
#include <QXmlStreamReader>
#include <exception>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace {

db::Query& Cliente() { return dmParceiros->quCliente; }

QString CodigoAtual()
{
    db::Query& q = Cliente();
    return q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO_CLIENTE").AsString().trimmed() : QString();
}

void Menu(const char* item) { ExecutaItemMenu("[TfmClienteCadastro]", item); }

// A field's change rule kept aside while values are copied in, and put back on every path.
class SemRegraDeMudanca {
public:
    explicit SemRegraDeMudanca(db::Field& f) : f_(f), regra_(std::move(f.OnChange)) { f_.OnChange = nullptr; }
    ~SemRegraDeMudanca() { f_.OnChange = std::move(regra_); }
    SemRegraDeMudanca(const SemRegraDeMudanca&) = delete;
    SemRegraDeMudanca& operator=(const SemRegraDeMudanca&) = delete;
private:
    db::Field& f_;
    std::function<void(db::Field&)> regra_;
};

// Runs a rule on every data change of a dataset while the window lives.
class AoMudarDados final : public QObject, public db::DataSetObserver {
public:
    AoMudarDados(QObject* dono, db::DataSet& ds, std::function<void()> regra)
        : QObject(dono), ds_(ds), regra_(std::move(regra))
    {
        ds_.AddObserver(this);
    }
    ~AoMudarDados() override { ds_.RemoveObserver(this); }
    void DataChanged(db::DataSet&, db::DataEvent, db::Field*) override
    {
        if (!ocupado_) {
            ocupado_ = true;
            ui::Guard([this] { regra_(); });
            ocupado_ = false;
        }
    }
private:
    db::DataSet& ds_;
    std::function<void()> regra_;
    bool ocupado_ = false;
};

// Sorts by the clicked column and, with a customer loaded, keeps the grid's layout.
void OrdenaEGuarda(ui::DBGrid& grade, ui::GridColumn& coluna, const QString& layout)
{
    try {
        for (int i = 0; i < grade.ColumnCount(); ++i)
            if (&grade.Columns(i) == &coluna) {
                dbgdGeralTitleClick(grade, i);
                break;
            }
    } catch (...) {
        if (!layout.isEmpty() && !CodigoAtual().isEmpty())
            SalvarConfiguracaoDBGridComNome(grade, false, layout);
        throw;
    }
    if (!layout.isEmpty() && !CodigoAtual().isEmpty())
        SalvarConfiguracaoDBGridComNome(grade, false, layout);
}

// A contact's notes: the customer and the contacts saved first, then the notes dialog.
void NotasDoContato(int limite, const char* coluna, const char* titulo)
{
    TdmParceiros& p = *dmParceiros;
    dmGlobal->SalvarAlteracoes(Cliente());
    dmGlobal->SalvarAlteracoes(p.quContato);
    if (CodigoAtual().isEmpty())
        MostraAviso("Cliente inválido", true);
    p.InserirObservacaoMemo(p.quContato, limite, coluna, QString::fromUtf8(titulo), false);
}

// The general tab's links that open another window for the customer.
struct Ligacao {
    const char* legenda;
    void (*acao)(TfmClienteCadastro& janela, QLabel& legenda);
};

void IncluirOutrasObservacoes(TfmClienteCadastro& janela, QLabel&)
{
    const QString codigo = CodigoAtual();
    if (codigo.isEmpty())
        MostraErro("Selecione um cliente válido");
    dmGlobal->SalvarAlteracoes(Cliente());
    TdmParceiros& p = *dmParceiros;
    p.InserirObservacaoAdicional("obTexto", codigo, "L", -1, p.quObsGeral, janela.Tipo() != JanelaCliente::Fisica, 0,
                                 "Outras Informações do cliente");
}

void VisualizarCompras(TfmClienteCadastro&, QLabel&)
{
    dmGlobal->SalvarAlteracoes(Cliente());
    db::Query& q = Cliente();
    const QString nome = q.Active() && !q.IsEmpty() ? q.FieldByName("NOME").AsString() : QString();
    siblings::Call("Mor3Cli70", "AbrirClienteComprasCodigo", {CodigoAtual(), nome});
}

void AbrirContato(TfmClienteCadastro&, QLabel&)
{
    TdmParceiros& p = *dmParceiros;
    const QString codigo = CodigoAtual();
    p.CarregarListagemCliente(dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 3 ? codigo : QString(), {}, {});
    Menu("miPrincClienteContato");
    p.CarregaContato(codigo, "C");
    if (!p.quContato.Active())
        p.CarregaContato("00000", "C");
    dmGlobal->InserirRegistro(p.quContato);
    p.quContato.FieldByName("COD_CLI").SetAsString(codigo);
    p.quContato.FieldByName("VENDEDOT").SetAsString(Cliente().FieldByName("CODIGO_REPRESENTACAO").AsString());
}

void AbrirPedido(TfmClienteCadastro&, QLabel&)
{
    if (ServicosParceiros().InserirPedidoVendaCliente)
        ServicosParceiros().InserirPedidoVendaCliente(CodigoAtual(), false);
}

void AbrirOrdemServico(TfmClienteCadastro&, QLabel&) { parceiros::AbreOrdemServicoCliente(CodigoAtual()); }

void AbrirReceber(TfmClienteCadastro&, QLabel&)
{
    siblings::Call("Mor3Cxa70", "AbrirReceberRelatorioCliente", {CodigoAtual()});
}

void AbrirContrato(TfmClienteCadastro&, QLabel&)
{
    Menu("miPrincATecContCadastro");
    // the customer's latest contract at this company; 0 opens the window without one
    iAuxiliarGeral = dmGlobal->CarregaNumeroInteiro(
        "first 1 acCodigo", "AATC05AC",
        "where clCodigo = " + StrToSQL(CodigoAtual()) + " and ACLOCAL = " +
            StrToSQL(dmGlobal->ParamEmpresa("CODIGO")) + " order by acCodigo desc");
    parceiros::CarregaContrato(iAuxiliarGeral);
}

void AbrirEquipamentos(TfmClienteCadastro&, QLabel& legenda) { parceiros::ShowJanelaTec("fmAssEquipCli", &legenda); }

void AgendarTarefa(TfmClienteCadastro& janela, QLabel& legenda)
{
    siblings::Call("Mor3Age70", "ShowJanelaAge", {QStringLiteral("fmTarefaClienteCorrente"), QVariant::fromValue<QObject*>(&legenda)});
    if (janela.isVisible())
        janela.Close();
}

const Ligacao ligacoes[] = {
    {"laIncluirObs", IncluirOutrasObservacoes},   {"laVisualizarCompras", VisualizarCompras},
    {"laAbrirContato", AbrirContato},             {"laAbrirPedido", AbrirPedido},
    {"laAbrirOrdemServico", AbrirOrdemServico},   {"laAbrirReceber", AbrirReceber},
    {"laAbrirContrato", AbrirContrato},           {"laAbrirEquipamentos", AbrirEquipamentos},
    {"laAgendarTarefa", AgendarTarefa},
};

// ---- the credit-bureau page as a picture
// The page as the module reaches it where the view hands pages to the user's browser: its HTML laid out at the
// width given; height 0 takes the whole body (at least a screenful).
QImage DesenhaPagina(const QString& endereco, int altura, int largura)
{
    const net::HttpReply r = net::HttpGet(endereco);
    if (r.status < 200 || r.status >= 300)
        throw std::runtime_error(QString("HTTP %1").arg(r.status).toStdString());
    QTextDocument pagina;
    pagina.setHtml(r.Text());
    pagina.setTextWidth(largura);
    const int h = altura > 0 ? altura : std::max(768, int(pagina.size().height()));
    QImage imagem(largura, h, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pagina.drawContents(&pintor, QRectF(0, 0, largura, h));
    return imagem;
}

bool SalvaPagina(ui::WebView& navegador, const QString& nome, int altura, int largura, bool curta)
{
    TdmParceiros& p = *dmParceiros;
    const QString codigo = CodigoAtual();
    if (codigo.isEmpty() || navegador.LocationURL().isEmpty())
        return false;
    const int sequencia =
        dmGlobal->CarregaNumeroInteiro("coalesce(max(FTSEQUENCIA), 0)", "AUGC70FT", "where FTCODIGO = " + StrToSQL(codigo)) + 1;
    // the page as the view shows it; where the view does not show it, as the module reaches it
    QImage imagem = navegador.Capture(altura, largura);
    if (imagem.isNull())
        imagem = DesenhaPagina(navegador.LocationURL(), altura, largura);
    TdmGlobal::DialogoSalvar& s = dmGlobal->s_SalvarArquivo;
    const QString filtro = s.Filter, pasta = s.InitialDir;
    s.Filter = "*.Jpg|*.Jpg";
    s.FileName = (pasta.isEmpty() ? QString() : pasta + "/") + nome.trimmed() + "_" + QString::number(sequencia) + ".Jpg";
    s.InitialDir.clear();
    const bool escolheu = s.Execute();
    s.Filter = filtro;
    s.InitialDir = pasta;
    const QString caminho = escolheu ? s.FileName : QString();
    if (caminho.trimmed().isEmpty()) {
        if (curta)
            MostraAviso("Caminho não especificado.", true);
        return false;
    }
    if (curta && QFile::exists(caminho))
        MostraAviso("Arquivo ja existe.", true);
    if (!imagem.save(caminho, "JPG")) {
        MostraAviso("Erro salvar jpg", true);
    }
    db::Query& f = p.quFoto;
    if (!f.Active())
        CarregaImagemCliente(f, codigo, "S");
    f.Append();
    f.FieldByName("FTCODIGO").SetAsString(codigo);
    f.FieldByName("FTID").SetAsString("S");
    f.FieldByName("FTSEQUENCIA").SetAsInteger(sequencia);
    f.FieldByName("FTCAMINHO").SetAsString(caminho);
    f.Post();
    dmGlobal->IBTransaction1.CommitRetaining();
    return true;
}

// ---- the state tax register's reply
struct DadosSefaz {
    QString ie, nome, fundacao, rua, numero, bairro, cidade, municipio, cep;
};

// The taxpayer's data of a reply, or nothing when the reply is not a register answer this window can read.
std::optional<DadosSefaz> LeRespostaSefaz(const QString& xml)
{
    QXmlStreamReader leitor(xml);
    while (!leitor.atEnd())
        leitor.readNext();
    if (leitor.hasError())
        return std::nullopt;
    // a tag's text as the register wrote it, its escaped characters back ("A &amp; B" is "A & B")
    auto tag = [&xml](const char* nome) {
        QString t = RetornaTextoPelaTagXML(xml, nome);
        t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
        return t;
    };
    DadosSefaz d;
    d.nome = tag("xNome");
    if (d.nome.trimmed().isEmpty())
        return std::nullopt;
    d.ie = tag("IE");
    const QString inicio = tag("dIniAtiv").remove('-');
    if (!inicio.isEmpty()) {
        const QDate data = QDate::fromString(inicio, "yyyyMMdd");
        if (!data.isValid())
            return std::nullopt;
        d.fundacao = inicio.mid(6, 2) + "/" + inicio.mid(4, 2) + "/" + inicio.left(4);
    }
    d.rua = tag("xLgr");
    d.numero = tag("nro");
    d.bairro = tag("xBairro");
    d.cidade = tag("xMun").toUpper();
    d.municipio = tag("cMun");
    d.cep = tag("CEP");
    return d;
}

} // namespace

void TfmClienteCadastro::LigaLigacoes()
{
    for (const Ligacao& l : ligacoes)
        if (auto* la = findChild<QLabel*>(l.legenda)) {
            la->setCursor(Qt::PointingHandCursor);
            ui::OnMouseClick(la, [this, l, la] { l.acao(*this, *la); });
        }
    ui_->laDataNascimento->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(ui_->laDataNascimento, [this] {
        if (tipo_ == JanelaCliente::Fisica)
            laDataNascimentoClick();
    });
    // captions and header buttons that open another register for this customer
    auto clique = [](QLabel* l, std::function<void()> acao) {
        l->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(l, std::move(acao));
    };
    clique(ui_->laOpcoesBancarias, [] { MostraOpcoesBancariasEspecificas("C", CodigoAtual()); });
    // the header's "Contato": the customer's personal contacts in their own window
    clique(ui_->laContato, [] { AbreContato("C", CodigoAtual(), nullptr, true, false); });
    for (QLabel* l : {ui_->laContaContabil, ui_->laDiarioAuxiliar, ui_->laMantenedor, ui_->laLimitarVenda,
                      ui_->laVendido, ui_->laModalidadeNF})
        clique(l, [] {
            db::Query& q = Cliente();
            siblings::Call("Mor3Ctb70", "AbreCtbContas",
                           {q.Active() && !q.IsEmpty() ? q.FieldByName("NOME").AsString() : QString()});
        });
    ui::OnClick(ui_->sbCaixa, this, [] { SelecionaCXPrevisao("S", &Cliente()); });
    ui::OnClick(ui_->btnConsultaCadSefaz, this, [this] { btnConsultaCadSefazClick(); });
    ui::OnClick(ui_->btCapturar, this, [this] { btCapturarClick(); });
    ui_->btCapturar->setEnabled(false);
    ui_->wbSerasa->OnNavigateComplete = [this](const QString&) {
        ui_->pbSerasa->setVisible(false);
        ui_->btCapturar->setEnabled(true);
    };

    // personal contacts of kind "L" stand out; a contact typed in is linked to the customer shown
    TdmParceiros& p = *dmParceiros;
    ui_->dbgdContatosPessoais->OnCellColor = [&p](int, ui::GridColumn&, ui::CellStyle& estilo) {
        if (p.quAniversariante.Active() && p.quAniversariante.FindField("ANTIPO") &&
            p.quAniversariante.FieldByName("ANTIPO").AsString() == "L") {
            estilo.Background = Qt::red;
            estilo.Foreground = Qt::white;
        }
    };
    for (const auto& [grade, nome] : std::initializer_list<std::pair<ui::DBGrid*, const char*>>{
             {ui_->dbgdFiliais, "dbgdClienteFiliais"},
             {ui_->dbgdPesquisaHistoricoSerasa, "dbgdPesquisaHistoricoSerasa"}})
        grade->OnTitleClick = [grade, nome = QString(nome)](ui::GridColumn&) {
            if (!CodigoAtual().isEmpty())
                SalvarConfiguracaoDBGridComNome(*grade, false, nome);
        };
    // a new personal contact belongs to the customer shown without the user typing the link
    // (only while this window shows the list: other windows share the contacts)
    auto vincula = [this, &p] {
        db::Query& a = p.quAniversariante;
        const QString codigo = CodigoAtual();
        QWidget* aba = ui_->pcCliente->currentWidget();
        if (aba != ui_->tsContatosPessoais && aba != ui_->tsContatosNegocio)
            return;
        if (codigo.isEmpty() || !a.Active() || a.State() != db::DataSetState::dsInsert)
            return;
        if (a.FieldByName("ANVINCULOCODIGO").AsString().isEmpty())
            a.FieldByName("ANVINCULOCODIGO").SetAsString(codigo);
        if (a.FieldByName("ANVINCULOCATEGORIA").AsString().isEmpty())
            a.FieldByName("ANVINCULOCATEGORIA").SetAsString("C");
    };
    new AoMudarDados(this, p.quAniversariante, vincula);
    if (tipo_ == JanelaCliente::Fisica)
        new AoMudarDados(this, p.quContato, vincula);
    else {
        // the customer is stored before its contacts change; one its checks refuse is refused once for what the
        // user did (a new contact sets several values, each a change), and tried again at the next thing done
        auto recusado = std::make_shared<bool>(false);
        new AoMudarDados(this, p.quContato, [this, recusado] {
            QWidget* aba = ui_->pcCliente->currentWidget();
            if (*recusado || (aba != ui_->tsContatosNegocio && aba != ui_->tsOutrosContatosNegocio))
                return;
            db::Query& c = Cliente();
            if (!c.Active() || c.State() == db::DataSetState::dsBrowse)
                return;
            try {
                c.Post();
            } catch (...) {
                *recusado = true;
                QTimer::singleShot(0, this, [recusado] { *recusado = false; });
                throw;
            }
        });
    }
    for (const auto& [grade, nome] : std::initializer_list<std::pair<ui::DBGrid*, const char*>>{
             {ui_->dbgdContatosPessoais, "dbgdContatosPessoais"}, {ui_->dbgdContatosNegocio, "dbgdContatosNegocio"},
             {ui_->dbgdOutrosContatosNegocio, "dbgdOutrosContatosNegocio"}, {ui_->dbgdOutrosRamos, "dbgdOutrosRamos"}})
        grade->OnEditButtonClick = [this, nome = QString(nome)](ui::GridColumn& c) { BotaoGrade(nome, c.FieldName); };
    ui_->dbgdContatosPessoais->OnTitleClick = [this](ui::GridColumn& coluna) {
        if (tipo_ != JanelaCliente::Simplificado && coluna.FieldName.compare("ANTIPO", Qt::CaseInsensitive) == 0 &&
            MostraPergunta("Deseja cadastrar um novo tipo?", {"Sim", "Não"}) == "Sim")
            siblings::Call("Mor3Out70", "AbreCadastroIdentificador", {QStringLiteral("T")});
        OrdenaEGuarda(*ui_->dbgdContatosPessoais, coluna, "dbgdPesquisaContatoPessoal");
        if (tipo_ != JanelaCliente::Simplificado)
            SetPickList(*ui_->dbgdContatosPessoais);
    };
    ui_->dbgdContatosNegocio->OnTitleClick = [this](ui::GridColumn& c) {
        OrdenaEGuarda(*ui_->dbgdContatosNegocio, c, "dbgdPesquisaContatoNegocio");
    };
    ui_->dbgdOutrosContatosNegocio->OnTitleClick = [this](ui::GridColumn& c) {
        OrdenaEGuarda(*ui_->dbgdOutrosContatosNegocio, c, "dbgdPesquisaOutrosContatos");
    };
    ui_->dbgdOutrosRamos->OnTitleClick = [this](ui::GridColumn& c) { OrdenaEGuarda(*ui_->dbgdOutrosRamos, c, {}); };
    // the other lines of business: the columns and their two pickers
    ui::DBGrid& ramos = *ui_->dbgdOutrosRamos;
    struct ColunaRamo {
        const char* campo;
        const char* titulo;
        bool botao, somenteLeitura;
    };
    for (const ColunaRamo& c : {ColunaRamo{"RACODIGO", "", true, false}, ColunaRamo{"DESC_RAMO", "Descrição do Ramo", false, true},
                                ColunaRamo{"RROBSERVACAO", "", false, false}, ColunaRamo{"FOCODIGO", "Vendedor", true, false},
                                ColunaRamo{"RRDATA", "", false, false}, ColunaRamo{"RRCONTATO", "", false, false}}) {
        ui::GridColumn& coluna = ramos.AddColumn(c.campo, QString::fromUtf8(c.titulo));
        coluna.EllipsisButton = c.botao;
        coluna.ReadOnly = c.somenteLeitura;
    }
    ramos.ApplyColumns();
    // the credit-consultation history: its columns, and the stored picture behind the ellipsis
    ui::DBGrid& historico = *ui_->dbgdPesquisaHistoricoSerasa;
    for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"FTCODIGO", ""}, {"FTID", "Id"}, {"FTSEQUENCIA", "Sequencia"}, {"FTFOTO", "Foto"}, {"FTTIPO", ""},
             {"FTCAMINHO", "Caminho"}})
        historico.AddColumn(campo, QString::fromUtf8(titulo)).EllipsisButton = QString(campo) == "FTFOTO";
    historico.ApplyColumns();
    historico.OnEditButtonClick = [&p](ui::GridColumn& c) {
        db::Query& f = p.quFoto;
        if (c.FieldName.compare("FTFOTO", Qt::CaseInsensitive) != 0 || !f.Active() || f.IsEmpty())
            return;
        dmGlobal->InserirImagem("ftFoto", f.FieldByName("FTCODIGO").AsString(), "S",
                                f.FieldByName("FTSEQUENCIA").AsInteger(), f, "Consulta Serasa");
    };
    ui_->dbgdPesquisaHistoricoSerasa->OnDblClick = [&p] {
        if (!p.quFoto.Active() || p.quFoto.IsEmpty())
            return;
        const QString caminho = p.quFoto.FieldByName("FTCAMINHO").AsString().trimmed();
        if (!QFile::exists(caminho))
            MostraAviso("Arquivo não encontrado.", true);
        if (!caminho.isEmpty())
            AbrirArquivoAssociado(caminho);
    };
}

void TfmClienteCadastro::BotaoGrade(const QString& grade, const QString& campo)
{
    TdmParceiros& p = *dmParceiros;
    const QString c = campo.toUpper();
    if (grade == "dbgdContatosPessoais") {
        db::Query& a = p.quAniversariante;
        if (c == "FOCODIGO") {
            QString codigo, tipo;
            if (!SelecionaFornecedor(codigo, tipo, parceiros::ParamJanela("UGRECUPERAPESQ") != "N"))
                return;
            parceiros::EditaSeNavegando(a);
            a.FieldByName("FOCODIGO").SetAsString(codigo);
        } else if (c == "RACODIGO") {
            SelecionaRamoContato(a.FieldByName("ANCODIGO").AsInteger());
        }
    } else if (grade == "dbgdContatosNegocio") {
        if (c == "OBSERVACAO")
            NotasDoContato(800, "OBSERVACAO", "Observação");
        else if (c == "CTOBSADICIONAL")
            NotasDoContato(0, "CTOBSADICIONAL", "Observação Adicional");
    } else if (grade == "dbgdOutrosContatosNegocio") {
        db::Query& q = p.quContato;
        if (c == "RESUMIDA" || c == "MGCODIGO") {
            QString codigo, mensagem1, mensagem2;
            if (SelecionaPesquisaGeral(tpMensagem, codigo, mensagem1, mensagem2, "CODIGO", "mensagem_1", "mensagem_2")) {
                const QString descricao =
                    dmGlobal->CarregaDado("DESCRICAO", "ALFC2601", "where CODIGO = " + StrToSQL(codigo));
                parceiros::EditaSeNavegando(q);
                q.FieldByName("RESUMIDA").SetAsString(descricao + " " + mensagem1 + " " + mensagem2);
                q.FieldByName("MGCODIGO").SetAsString(codigo);
            }
        }
        if (c == "OBSERVACAO")
            NotasDoContato(0, "OBSERVACAO", "Observação");
    } else if (grade == "dbgdOutrosRamos") {
        db::Query& r = p.quRamoRel;
        if (c == "RACODIGO") {
            QString ramo, r2, r3;
            if (!SelecionaPesquisaGeral(tpRamo, ramo, r2, r3, "Cod_Ramo"))
                return;
            parceiros::EditaSeNavegando(r);
            r.FieldByName("RACODIGO").SetAsString(ramo);
        } else if (c == "FOCODIGO") {
            QString codigo, tipo;
            if (!SelecionaFornecedor(codigo, tipo, parceiros::ParamJanela("UGRECUPERAPESQ") != "N"))
                return;
            parceiros::EditaSeNavegando(r);
            r.FieldByName("FOCODIGO").SetAsString(codigo);
        }
    }
}

void TfmClienteCadastro::btCapturarClick()
{
    ui_->btCapturar->setEnabled(false);
    bool alturaOk = false, larguraOk = false;
    const int altura = ui_->edtSerasaAltura->text().trimmed().toInt(&alturaOk);
    const int largura = ui_->edtSerasaLargura->text().trimmed().toInt(&larguraOk);
    const QString nome = Cliente().Active() && !Cliente().IsEmpty() ? Cliente().FieldByName("NOME").AsString() : QString();
    try {
        if (tipo_ != JanelaCliente::Simplificado && alturaOk && larguraOk && altura > 0 && largura > 0)
            SalvarImagemWebBrowser(*ui_->wbSerasa, nome, altura, largura);
        else
            SalvarImagemWebBrowser(*ui_->wbSerasa, nome);
    } catch (const std::exception& e) {
        // a capture that fails leaves the button ready for another try, and says nothing more
        Log("[TfmClienteCadastro.btCapturarClick]", QString::fromUtf8(e.what()));
        ui_->btCapturar->setEnabled(true);
    }
}

void TfmClienteCadastro::AbrirLigacao(const QString& legenda)
{
    for (const Ligacao& l : ligacoes)
        if (legenda == l.legenda)
            if (auto* la = findChild<QLabel*>(l.legenda))
                l.acao(*this, *la);
}

void TfmClienteCadastro::laDataNascimentoClick()
{
    if (MostraPergunta("Deseja inserir nos contatos pessoais?", {"Sim", "Não"}) != "Sim")
        return;
    TdmParceiros& p = *dmParceiros;
    db::Query& c = Cliente();
    const QString codigo = CodigoAtual();
    // the contacts are open only on their tab: open them for this customer first
    if (!p.quAniversariante.Active())
        p.CarregaAniversariantesDoMes(0, " and ANVINCULOCATEGORIA = " + StrToSQL("C") +
                                             " and ANVINCULOCODIGO = " + StrToSQL(codigo));
    db::Query& a = p.quAniversariante;
    a.Append();
    a.FieldByName("ANNOME").SetAsString(c.FieldByName("NOME").AsString());
    const QString nascimento = c.FieldByName("DATA_NASCIMENTO").AsString().trimmed();
    for (const char* formato : {"dd/MM/yyyy", "dd/MM/yy"})
        if (const QDate d = QDate::fromString(nascimento, formato); d.isValid()) {
            a.FieldByName("ANDATA").SetAsDate(QString(formato).endsWith("yy") && d.year() < 1930 ? d.addYears(100) : d);
            break;
        }
    a.FieldByName("ANEMAIL").SetAsString(c.FieldByName("EMAIL").AsString());
    a.FieldByName("ANTELEFONE").SetAsString(c.FieldByName("TELEFONE1").AsString());
    a.FieldByName("ANCPF").SetAsString(c.FieldByName("CGC_CNPJ").AsString());
    a.FieldByName("ANCIDADE").SetAsString(c.FieldByName("CIDADE").AsString());
    a.FieldByName("ANUF").SetAsString(c.FieldByName("ESTADO").AsString());
    if (a.FieldByName("ANVINCULOCODIGO").AsString().isEmpty())
        a.FieldByName("ANVINCULOCODIGO").SetAsString(codigo);
    if (a.FieldByName("ANVINCULOCATEGORIA").AsString().isEmpty())
        a.FieldByName("ANVINCULOCATEGORIA").SetAsString("C");
    a.Post();
}

void TfmClienteCadastro::AbreListaDaAba(QWidget* aba, const QString& codigo)
{
    TdmParceiros& p = *dmParceiros;
    if (aba == ui_->tsSerasa && !codigo.isEmpty()) {
        CarregaImagemCliente(p.quFoto, codigo, "S");
        SalvarConfiguracaoDBGridComNome(*ui_->dbgdPesquisaHistoricoSerasa, true, "dbgdPesquisaHistoricoSerasa");
    } else if (aba == ui_->tsFiliais && !codigo.isEmpty()) {
        db::Query& v = p.quClientesVinculados;
        try {
            v.Close();
            v.SQL = {"select Cli.* from augc0301 Cli", "where Cli.CLCLIENTEPRINCIPAL = " + StrToSQL(codigo)};
            v.Open();
            v.FieldByName("CGC_CNPJ").EditMask = "99.999.999/9999-99;1;_";
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            if (tipo_ == JanelaCliente::Juridica) {
                TratarExcecaoBanco("TfmClienteJuridica.pcClienteChange", &e);
                MostraAviso("Falha ao abrir clientes vinculados.\n" + TratarExcecao(e), true);
            }
            MostraAviso("Erro: " + QString::fromUtf8(e.what()), true);
        }
        SalvarConfiguracaoDBGridComNome(*ui_->dbgdFiliais, true, "dbgdClienteFiliais");
    }
}

void TfmClienteCadastro::btnConsultaCadSefazClick()
{
    TraceScope t("[TfmClienteJuridica.btnConsultaCadSefazClick]");
    const QString cnpj = RemoveAcento(ui_->dbedCGC->text()).trimmed();
    // the mask's punctuation alone is an empty CNPJ
    if (!cnpj.contains(QRegularExpression("[0-9A-Za-z]")))
        MostraAviso("Você deve informar o CNPJ.", true);
    const QString uf = ui_->dbcbEstado->currentText().trimmed();
    if (uf.isEmpty())
        MostraAviso("Você deve informar o estado.", true);
    if (MostraPergunta("Deseja obter os dados do cliente com base no cadastro do contribuinte no Sefaz",
                       {"Sim", "Não"}) != "Sim")
        return;
    db::Query& q = Cliente();
    // the postal-code and city rules stay out of these copies, and come back whatever happens
    SemRegraDeMudanca semCep(q.FieldByName("CEP"));
    SemRegraDeMudanca semCidade(q.FieldByName("RCCODIGO"));
    ui::BusyCursor ocupado;
    // the package's query takes the CNPJ and the state in the places of the statement and the user
    const QString resposta =
        pacotes::NFEExecutarProcedimento("DCCE", QString(cnpj).remove(' '), uf, QString());
    if (resposta.contains("Server was unable to read request")) {
        MostraAviso("Serviço não disponível para este estado.");
        return;
    }
    for (const char* palavra : {"Rejeicao", "Rejeição"})
        if (const int i = resposta.indexOf(QString::fromUtf8(palavra)); i >= 0) {
            const int fim = resposta.indexOf("</xMotivo>", i);
            MostraAviso(resposta.mid(i, fim < 0 ? -1 : fim - i));
            return;
        }
    const std::optional<DadosSefaz> dados = LeRespostaSefaz(resposta);
    if (!dados) {
        // an answer that is not the register's leaves the customer as it was
        t("Resposta não reconhecida: " + resposta);
        MostraAviso("Não foi possível ler a resposta do Sefaz. Os dados do cliente não foram alterados.");
        return;
    }
    t("XML: " + resposta);
    parceiros::EditaSeNavegando(q);
    q.FieldByName("CLIE").SetAsString(dados->ie);
    q.FieldByName("NOME").SetAsString(dados->nome);
    q.FieldByName("NOME_FANTASIA").SetAsString(dados->nome);
    if (!dados->fundacao.isEmpty())
        q.FieldByName("CLDATANASCIMENTO").SetAsString(dados->fundacao);
    q.FieldByName("CLENDERECO").SetAsString(dados->rua);
    q.FieldByName("CLENDNUMERO").SetAsString(dados->numero);
    q.FieldByName("BAIRRO").SetAsString(dados->bairro);
    q.FieldByName("CIDADE").SetAsString(dados->cidade);
    bool numero = false;
    const int municipio = dados->municipio.trimmed().toInt(&numero);
    q.FieldByName("RCCODIGO").SetAsString(
        numero ? dmGlobal->CarregaDado("CODIGO", "AUGC1601", "where RCIBGECIDADE = " + QString::number(municipio))
               : QString());
    q.FieldByName("CEP").SetAsString(dados->cep);
    q.Post();
}

bool SalvarImagemWebBrowser(ui::WebView& navegador, const QString& nome)
{
    TraceScope t("[SalvarImagemWebBrowser]");
    return SalvaPagina(navegador, nome, 0, 1024, true);
}

bool SalvarImagemWebBrowser(ui::WebView& navegador, const QString& nome, int altura, int largura)
{
    TraceScope t("[SalvarImagemWebBrowser]");
    return SalvaPagina(navegador, nome, altura, largura, false);
}
