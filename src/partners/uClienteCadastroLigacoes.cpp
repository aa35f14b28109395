// The customer windows' links of the general tab, the loading of the list tabs, the rules of the list grids,
// the points into credit and the state tax register query of the company window.
#include "partners/uClienteCadastro.h"
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "partners/uEntradasParceiros.h"
#include "admin/dmAdmin.h"
#include "admin/uEntradasPacotes.h"
#include "admin/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "sales/dmVendas.h"
#include "search/uFormDinamica.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFinanceiro.h"
#include "shared/uGlobal.h"
#include "ui_uClienteCadastro.h"
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTextStream>
#include <QXmlStreamReader>
#include <exception>
#include <functional>
#include <optional>

namespace {

db::Query& Cliente() { return dmParceiros->quCliente; }

QString CodigoAtual()
{
    db::Query& q = Cliente();
    return q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO_CLIENTE").AsString().trimmed() : QString();
}

void Menu(const char* item)
{
    if (fmPrincipal)
        fmPrincipal->Menu.Executar(item);
    else
        Log("[TfmClienteCadastro]", QString("menu ausente: ") + item);
}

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

// Clicks on a link caption.
class CliqueLigacao final : public QObject {
public:
    CliqueLigacao(QObject* dono, std::function<void()> acao) : QObject(dono), acao_(std::move(acao)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            ui::Guard([this] { acao_(); });
            return true;
        }
        return QObject::eventFilter(o, e);
    }
private:
    std::function<void()> acao_;
};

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
    if (TdmVendas* v = dmVendas())
        v->InserirPedidoVendaCliente(CodigoAtual(), false);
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
    auto tag = [&xml](const char* nome) { return RetornaTextoPelaTagXML(xml, nome); };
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
            la->installEventFilter(new CliqueLigacao(la, [this, l, la] { l.acao(*this, *la); }));
        }
    ui_->laDataNascimento->setCursor(Qt::PointingHandCursor);
    ui_->laDataNascimento->installEventFilter(new CliqueLigacao(ui_->laDataNascimento, [this] {
        if (tipo_ == JanelaCliente::Fisica)
            laDataNascimentoClick();
    }));
    // captions and header buttons that open another register for this customer
    auto clique = [](QLabel* l, std::function<void()> acao) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(new CliqueLigacao(l, std::move(acao)));
    };
    for (QLabel* l : {ui_->laTipoCliente, ui_->laPessoa})
        clique(l, [] { siblings::Call("Mor3Out70", "AbreCadastroIdentificador", {QStringLiteral("C")}); });
    clique(ui_->laFilial, [] { HabFilialInsDel("C", CodigoAtual()); });
    clique(ui_->laOpcoesBancarias, [] { MostraOpcoesBancariasEspecificas("C", CodigoAtual()); });
    for (QLabel* l : {ui_->laContaContabil, ui_->laDiarioAuxiliar, ui_->laMantenedor, ui_->laLimitarVenda,
                      ui_->laVendido, ui_->laModalidadeNF})
        clique(l, [] {
            db::Query& q = Cliente();
            siblings::Call("Mor3Ctb70", "AbreCtbContas",
                           {q.Active() && !q.IsEmpty() ? q.FieldByName("NOME").AsString() : QString()});
        });
    ui::OnClick(ui_->sbCamposDinamicos, this, [] {
        AbrirFormDinamica("AUGC0301", {"codigo_cliente"}, {QString::fromUtf8("Código")}, {CodigoAtual()}, true);
    });
    ui::OnClick(ui_->sbCaixa, this, [] { SelecionaCXPrevisao("S", &Cliente()); });
    ui::OnClick(ui_->sbGeraCreditoPontuacao, this, [this] { sbGeraCreditoPontuacaoClick(); });
    ui::OnClick(ui_->btnConsultaCadSefaz, this, [this] { btnConsultaCadSefazClick(); });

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

void TfmClienteCadastro::sbGeraCreditoPontuacaoClick()
{
    if (TdmVendas* v = dmVendas())
        v->GerarCreditoPontuacaoCliente();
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
