// The quotation window's commands: the header pickers and label links as tables, the operation and
// payment-term links, the customer menu, the seller credit, the window lock and the hot keys.
#include "quotations/uOrcamentoInterno.h"
#include "ui_uOrcamento.h"
#include "catalogue/uProdutoAplicacao.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/FieldFormat.h"
#include "sales/uVendas.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "products/dmCustos.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "sales/uClienteEndereco.h"
#include "sales/uPesquisaVendas.h"
#include "search/uPesquisaVendas.h"
#include "sales/uServicosVendas.h"
#include "search/uControleTarefas.h"
#include "search/uPesquisaContatos.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaProdutos.h"
#include "partners/uPesquisaCliente.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <optional>

using namespace orcjanela;

namespace orccomandos {

// The header pickers: what they search, the partner kind they demand and the column they write.
enum class Busca { Cliente, Fornecedor, Geral };
// One row describes one picker button completely, so a new picker of these three kinds needs only
// a row here: LigaComandos wires it by name and Pesquisar carries it out. Which columns count
// depends on the search: tipo and retorno are read for Geral, tipoExigido and recusa for
// Fornecedor.
struct SeletorOrcamento {
    // The button's object name in the form, and also the name Pesquisar is called with by the hot
    // keys.
    const char* controle;
    Busca busca;
    // Left as {} in the Cliente and Fornecedor rows, where Pesquisar does not read it.
    TTipoPesquisa tipo;
    const char* retorno;        // the generic search's result column
    const char* campo;          // the header column written
    const char* tipoExigido;    // "" : any partner
    // The text shown when the supplier chosen is of another kind than tipoExigido; empty where no
    // kind is demanded.
    const char* recusa;
    bool comoTexto;             // written as typed text, so the column's rules run
    bool salva;                 // the header is saved afterwards
    // Last and defaulted, so the rows that need no padding simply leave it out.
    int zeros = 0;              // a numeric code comes back bare: padded to the column's stored width
};
// Both fmOrcamento's buttons and the hot keys end in this table. A Cliente row is not necessarily
// the quotation's customer: sbPesqLocEnt uses the same search but writes CODIGO_ENTREGA, which is
// why Pesquisar also looks at the column before it applies the customer's release check.
const SeletorOrcamento seletores[] = {
    {"sbPesqCli", Busca::Cliente, {}, "", "CODIGO_CLIENTE", "", "", true, false},
    {"sbPesqVend", Busca::Fornecedor, {}, "", "CODIGO_VENDEDOR", "V", "Fornecedor selecionado não é do tipo Vendedor", false, false},
    {"sbPesqRepres", Busca::Fornecedor, {}, "", "COD_REPRES", "R", "Fornecedor selecionado não é do tipo Representante", false, false},
    {"sbPesqTrans", Busca::Fornecedor, {}, "", "CODIG_TRANSPORTADORA", "T", "Fornecedor selecionado não é do tipo Transportadora", false, false},
    {"sbPesqRedespacho", Busca::Fornecedor, {}, "", "FOCODIGOREDESPACHO", "T", "Fornecedor selecionado não é do tipo Transportadora", false, false},
    {"sbPesqVendAux", Busca::Fornecedor, {}, "", "FOVENDEDORAUX", "V", "Fornecedor selecionado não é do tipo Vendedor", false, false},
    {"sbPesqOP", Busca::Geral, tpOperacao, "cod_op", "OPERACAO", "", "", false, false, 5},
    {"sbPesqTab", Busca::Geral, tpTabVenc, "Codigo", "TABELA_VENCIMENTO", "", "", true, false},
    {"sbPesqLocEnt", Busca::Cliente, {}, "", "CODIGO_ENTREGA", "", "", false, false},
    {"sbPesqMSg", Busca::Geral, tpMensagem, "CODIGO", "MGCODIGO", "", "", false, true},
    {"sbPesqBco", Busca::Geral, tpBanco, "codigo_banco", "BCCODIGO", "", "", false, false},
    {"sbPesqCondicaoTributaria", Busca::Geral, tpRegraCT, "orctCOdigo", "ORCTCODIGO", "", "", false, false},
    {"bbPesqCid", Busca::Geral, tpCidade, "codigo", "VECIDADEPRESTSERV", "", "", false, false},
};

// The label links: what a click on each label opens. The 25 message labels write the chosen message into the
// observations (ENTREGUE); a register is a main-menu item the window waits on; the others are routines below.
enum class Ligacao { Mensagem, Cadastro, EnderecoRedespacho, Rotina };
// rotulo is the widget's object name in the form; item is read only for Ligacao::Cadastro and
// stays empty in the other rows.
struct LegendaOrcamento {
    const char* rotulo;
    Ligacao ligacao;
    const char* item;   // the menu item of a register
};
// A row with Ligacao::Rotina needs a matching branch in the chain at the end of Legenda. Without
// one the label still shows the hand cursor, but a click on it does nothing.
const LegendaOrcamento legendas[] = {
    {"laCliente", Ligacao::Rotina, ""},
    {"laVendedor", Ligacao::Cadastro, "miPrincFornecedorCadFornecedor"},
    {"laVendedorAux", Ligacao::Cadastro, "miPrincFornecedorCadFornecedor"},
    {"laRepresentada", Ligacao::Cadastro, "miPrincFornecedorCadFornecedor"},
    {"laTransportadora", Ligacao::Cadastro, "miPrincFornecedorCadFornecedor"},
    {"gbVendaItens", Ligacao::Cadastro, "miPrincProdutosCadProduto"},
    {"laOperacao", Ligacao::Rotina, ""},
    {"laTabVenc", Ligacao::Rotina, ""},
    {"laObservacoes", Ligacao::Mensagem, ""},
    {"laEndereco", Ligacao::Mensagem, ""},
    {"laEnderecoEntrega", Ligacao::Mensagem, ""},
    {"laEntEndereco", Ligacao::Mensagem, ""},
    {"laPesoBruto", Ligacao::Mensagem, ""},
    {"laConferente", Ligacao::Mensagem, ""},
    {"laResumoTotal", Ligacao::Mensagem, ""},
    {"laResumoImposto", Ligacao::Mensagem, ""},
    {"laResumoImpostoPerc", Ligacao::Mensagem, ""},
    {"laResumoLiquido", Ligacao::Mensagem, ""},
    {"laResumoCMV", Ligacao::Mensagem, ""},
    {"laResumoCMVPerc", Ligacao::Mensagem, ""},
    {"laResumoContribuicao", Ligacao::Mensagem, ""},
    {"laResumoContribuicaoPerc", Ligacao::Mensagem, ""},
    {"laResumoFrete", Ligacao::Mensagem, ""},
    {"laResumoFretePerc", Ligacao::Mensagem, ""},
    {"laResumoComissao", Ligacao::Mensagem, ""},
    {"laResumoComissaoPerc", Ligacao::Mensagem, ""},
    {"laResumoCustoFixo", Ligacao::Mensagem, ""},
    {"laResumoCustoFixoPerc", Ligacao::Mensagem, ""},
    {"laResumoCustoFinanceiro", Ligacao::Mensagem, ""},
    {"laResumoCustoFinanceiroPerc", Ligacao::Mensagem, ""},
    {"laResumoRentabilidade", Ligacao::Mensagem, ""},
    {"laResumoRentabilidadePerc", Ligacao::Mensagem, ""},
    {"laResumoFCP", Ligacao::Mensagem, ""},
    {"laCodMsg", Ligacao::Cadastro, "miPrincOutroMensagem"},
    {"laBanco", Ligacao::Cadastro, "miPrincOutroMensagem"},
    {"laOC", Ligacao::Cadastro, "miPrincOutroMensagem"},
    {"laDespesas", Ligacao::Cadastro, "miPrincOutroMensagem"},
    {"laRedespacho", Ligacao::EnderecoRedespacho, ""},
    {"laFilial", Ligacao::EnderecoRedespacho, ""},
    {"laContatoEntrega", Ligacao::EnderecoRedespacho, ""},
    {"laLocalEntrega", Ligacao::Rotina, ""},
    {"laEntrega", Ligacao::Rotina, ""},
    {"laComprador", Ligacao::Rotina, ""},
    {"laAbrirComposicao", Ligacao::Rotina, ""},
    {"laAmbientes", Ligacao::Rotina, ""},
    {"laCidadePrestServ", Ligacao::Rotina, ""},
};

// The shift state of a key as the table lists it; Shift with a digit is matched by the digit whatever symbol
// the layout reports.
int TeclaBase(const QKeyEvent* e)
{
    // Two symbols lead to 2 because layouts differ: Shift+2 gives @ on a US keyboard and a double
    // quote on a German one. Only the digits 1 to 5 are covered, so a Shift hot key on a higher
    // digit needs its symbol added here.
    static const std::pair<int, int> shifts[] = {
        {Qt::Key_Exclam, Qt::Key_1}, {Qt::Key_At, Qt::Key_2}, {Qt::Key_NumberSign, Qt::Key_3},
        {Qt::Key_Dollar, Qt::Key_4}, {Qt::Key_Percent, Qt::Key_5}, {Qt::Key_QuoteDbl, Qt::Key_2},
    };
    // Translated only while Shift is down, so a layout that types one of these symbols without
    // Shift keeps the key as it is. Shift+1 on a US keyboard arrives as Key_Exclam and leaves as
    // Key_1; the modifiers are not touched and still say Shift.
    if (e->modifiers() & Qt::ShiftModifier)
        for (const auto& [simbolo, digito] : shifts)
            if (e->key() == simbolo)
                return digito;
    // Any key without an entry goes through unchanged, with or without Shift.
    return e->key();
}

} // namespace orccomandos

using namespace orccomandos;

// Connects the command tables to the widgets of the form, which must therefore exist before this
// runs. Each connection carries only a name or an index, and the decision what to do is taken at
// the click by Pesquisar, Legenda or miClienteClick.
void TfmOrcamento::LigaComandos()
{
    // A row whose button is not found in the form is passed over without a message, so a misspelt
    // object name shows only as a button that does nothing.
    for (const SeletorOrcamento& s : seletores)
        if (auto* b = findChild<QToolButton*>(s.controle))
            ui::OnClick(b, this, [this, nome = QString(s.controle)] { Pesquisar(nome); });
    // These three have no row in the table because they write several columns or choose between
    // searches; Pesquisar handles them by name after its loop.
    for (const char* b : {"sbPesqCidadeRed", "sbPesquisaContatoEntrega", "sbPesquisaContatoCobranca"})
        if (auto* botao = findChild<QToolButton*>(b))
            ui::OnClick(botao, this, [this, nome = QString(b)] { Pesquisar(nome); });
    for (const LegendaOrcamento& l : legendas) {
        // Looked up as a plain QWidget since the links are not all labels by name: gbVendaItens is
        // in the table too.
        QWidget* w = findChild<QWidget*>(l.rotulo);
        if (!w)
            continue;
        w->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(w, [this, nome = QString(l.rotulo)] { Legenda(nome); }, ui::MouseClick::Either);
    }
    ui::OnClick(ui_->sbDesconto, this, [this] { sbDescontoClick(); });
    ui::OnClick(ui_->bbObsPgto, this, [] {
        if (dmParceiros)
            dmParceiros->InserirObservacaoAdicional("obTexto", NumeroOrc(), "V", -1, dmParceiros->quObsGeral, true, 0,
                                                    QString::fromUtf8("Observação Adicional dos Pagamentos"));
    });
    ui::OnClick(ui_->sbDraveCreator, this, [] {
        AbrirFormDinamica("AVEC85OR", {"NUMERO_PEDIDO"}, {QString::fromUtf8("Nº Pedido")}, {NumeroOrc()}, true);
    });
    // textEdited fires for typing only, not when the program sets the text, so the description
    // follows what the user enters. The look-up runs at every keystroke, on the code as far as it
    // is typed.
    ui::Connect(ui_->dbedFaixa, &QLineEdit::textEdited, this, [this](const QString& codigo) {
        ui_->laDescricaoFaixa->setText(Texto(Valor("select PXDESCRICAO from ACEC11PX where PXCODIGO = ?", {codigo})));
    });
    // the customer's menu on the code, the name and the dates
    auto* puCliente = new QMenu(this);
    // The window owns the menu as its parent, so the pointer captured by the lambdas below stays
    // valid as long as the widgets that open it.
    puCliente->setObjectName("puCliente");
    // The order is a contract with miClienteClick, whose case numbers are positions in this list.
    // The nullptr is a separator and takes no number: "Cadastro para Orçamento" is 4 and "Texto
    // Livre", after the separator, is 5.
    const char* const itens[] = {"&Abrir Cliente no Cadastro", "Endereço de &Entrega", "Endereço de &Cobrança",
                                 "&Visualizar Compras", "Cadastro para Orçamento", nullptr, "Texto Livre",
                                 "Outras Informações"};
    int n = 0;
    for (const char* texto : itens) {
        if (!texto) {
            puCliente->addSeparator();
            continue;
        }
        QAction* a = puCliente->addAction(QString::fromUtf8(texto));
        // i = n++ runs once, when the connection is made, so each action keeps its own number; n
        // advances only here, past the continue of the separator.
        ui::Connect(a, &QAction::triggered, this, [this, i = n++](bool) { miClienteClick(i); });
    }
    // The list type is spelled out because the four widgets are not of one class, and a bare
    // braced list would have no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->dbedCodCLi, ui_->dblcClienteNome, ui_->dbedEmissao,
                                                      ui_->dbedEntrega}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the widget clicked, so it is mapped through
        // that same widget; w is captured by value, as the four share one menu.
        ui::Connect(w, &QWidget::customContextMenuRequested, this,
                    [w, puCliente](const QPoint& p) { puCliente->popup(w->mapToGlobal(p)); });
    }
    // the prints on "&Imprimir"'s menu; a plain click stays the revision print
    auto* puImprimir = new QMenu(this);
    puImprimir->setObjectName("puImprimir");
    // Pointers to members let one loop wire prints that have nothing in common but their
    // signature: no arguments and no result.
    const std::pair<const char*, void (TfmOrcamento::*)()> impressoes[] = {
        {"Impressão da Revisão", &TfmOrcamento::bbImprimirClick},
        {"Impressão Padrão", &TfmOrcamento::ImpressaoPadrao},
        {"Impressão Rápida", &TfmOrcamento::sbImprimePedidoClick},
        {"Enviar Rastreamento por E-mail", &TfmOrcamento::sbEmailClick}};
    for (const auto& [texto, acao] : impressoes) {
        QAction* a = puImprimir->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromUtf8(texto));
        // acao = acao makes a copy of the structured binding, since the name itself belongs to the
        // loop and would not outlive it. The call goes through ui::Guard, so a failing print is
        // dealt with at the menu and does not travel on into Qt's signal code.
        ui::Connect(a, &QAction::triggered, this, [this, acao = acao](bool) { ui::Guard([&] { (this->*acao)(); }); });
    }
    // With this policy Qt emits customContextMenuRequested and shows no menu of its own; the left
    // click of the button is not affected.
    ui_->bbImprimir->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(ui_->bbImprimir, &QWidget::customContextMenuRequested, this,
                [this, puImprimir](const QPoint& p) { puImprimir->popup(ui_->bbImprimir->mapToGlobal(p)); });
}

// ---------------------------------------------------------------- pickers
void TfmOrcamento::Pesquisar(const QString& controle)
{
    // The pickers write straight into the header's dataset, so with no quotation open there is
    // nothing to search for.
    db::Query& q = Cabecalho();
    if (!q.Active())
        return;
    // Only an explicit "N" turns this off; an option that is empty or holds anything else counts
    // as on.
    const bool recuperar = OpcaoOrc("UGRECUPERAPESQ") != "N";
    for (const SeletorOrcamento& s : seletores) {
        if (controle != s.controle)
            continue;
        // Two tests narrow this down to the customer's own picker, because the delivery place uses
        // the same kind of search; it applies only where EspecificoOrc() is 27.
        if (s.busca == Busca::Cliente && QLatin1String(s.campo) == QLatin1String("CODIGO_CLIENTE") && EspecificoOrc() == 27) {
            // an inactive or prospect customer needs a confirmation and the release password
            const QString atual = q.FieldByName("CODIGO_CLIENTE").AsString();
            const QString tipo = Texto(Valor("select TIPO_CLIENTE from AUGC0301 where CODIGO_CLIENTE = ?", {atual}));
            // No question is asked when the header has no customer yet or holds the default
            // customer of the company's parameters; of the others only types 5 and 8 are stopped
            // here.
            if (!atual.trimmed().isEmpty() && atual != dmGlobal->ParamEmpresa("PVCLIENTEPADRAO") &&
                (tipo == "5" || tipo == "8")) {
                if (MostraPergunta("A Situação do Cliente é Inativo/Prospecto. Deseja Cadastrar mesmo assim o pedido?",
                                   {"Sim", "Não"}) != "Sim")
                    return;
                const QString senha = dmGlobal->ParamEmpresa("SENHACLIENTELIBERA");
                // With no release password set up in the company's parameters, the "Sim" above is
                // enough. Otherwise a password that is not accepted ends the pick before the
                // search opens.
                if (!senha.isEmpty() && !VerificaValidadeSenha(senha, QString::fromUtf8("Senha de Liberação de Venda")))
                    return;
            }
        }
        EmEdicaoCabecalho();
        QString codigo;
        if (s.busca == Busca::Cliente) {
            QString nome, pessoa;
            if (!SelecionaCliente(nome, codigo, pessoa, recuperar))
                return;
        } else if (s.busca == Busca::Fornecedor) {
            // tipo goes in as the kind asked for and comes back as the kind of the supplier
            // chosen, which is what the comparison after the search relies on.
            QString tipo = QString::fromLatin1(s.tipoExigido);   // the search starts on the kind asked
            if (!SelecionaFornecedor(codigo, tipo, recuperar))
                return;
            // The first character is tested so that a row with an empty tipoExigido accepts a
            // partner of any kind.
            if (*s.tipoExigido && tipo != s.tipoExigido)
                MostraErro(QString::fromUtf8(s.recusa));
        } else {
            QString r2, r3;
            // The row's retorno names the result column that fills codigo; r2 and r3 are only
            // there to receive the results this picker has no use for.
            if (!SelecionaPesquisaGeral(s.tipo, codigo, r2, r3, s.retorno))
                return;
        }
        // Pads with zeros on the left: operation 12 becomes "00012", and 0 becomes "00000", the
        // value laOperacaoClick compares as text. A blank code stays blank instead of turning into
        // zeros, and a code longer than the width is not cut.
        if (s.zeros > 0 && !codigo.trimmed().isEmpty())
            codigo = codigo.trimmed().rightJustified(s.zeros, '0');
        // Called again although it ran before the search, so that the write does not depend on the
        // state in which the search window left the header.
        EmEdicaoCabecalho();
        if (s.comoTexto)
            q.FieldByName(s.campo).SetText(codigo);
        else
            q.FieldByName(s.campo).SetAsString(codigo);
        // Only the message picker asks for this; the codes written by the others wait in the
        // header for the normal save.
        if (s.salva)
            dmGlobal->SalvarAlteracoes(q);
        // The row is finished, so the names handled below the loop are reached only when no row
        // matched.
        return;
    }
    // City, carrier and redispatch type are written together, because the search returns a pair of
    // city and carrier; after a cancelled search none of the three changes. The two result columns
    // named in the call fill cidade and transportadora in that order.
    if (controle == "sbPesqCidadeRed") {
        QString cidade, transportadora, r3;
        if (!SelecionaPesquisaGeral(TpCidadesXTransportadoras, cidade, transportadora, r3, "V_rccodigo", "foCodigo"))
            return;
        EmEdicaoCabecalho();
        q.FieldByName("RCCODIGOREDESPACHO").SetAsString(cidade);
        q.FieldByName("CODIG_TRANSPORTADORA").SetAsString(transportadora);
        q.FieldByName("VEREDESPACHOTIPO").SetAsString("2");
    } else if (controle == "sbPesquisaContatoEntrega" || controle == "laComprador") {
        int contato = 0;
        const QString cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
        if (!(controle == "laComprador" ? SelecionaContatoCliente(cliente, contato)
                                        : SelecionaContatoClienteEntrega(cliente, contato)))
            return;
        EmEdicaoCabecalho();
        q.FieldByName(controle == "laComprador" ? "ANCODIGO" : "ANCODIGOENTREGA").SetAsInteger(contato);
    } else if (controle == "sbPesquisaContatoCobranca") {
        const QString principal = Texto(Valor("select CLCLIENTEPRINCIPAL from AUGC0301 where CODIGO_CLIENTE = ?",
                                              {q.FieldByName("CODIGO_CLIENTE").AsString()}));
        QString codigo, nome, pessoa;
        // The choice is limited to the customers linked to the main one only when CLDEFAULT is "M"
        // and this customer has a main customer recorded. In every other case the whole customer
        // search opens. The && binds before the ?:, so both conditions decide together.
        const bool escolheu = OpcaoOrc("CLDEFAULT") == "M" && !principal.trimmed().isEmpty()
                                  ? SelecionaClienteVinculado(principal, codigo)
                                  : SelecionaCliente(nome, codigo, pessoa, OpcaoOrc("UGRECUPERAPESQ") != "N");
        if (!escolheu)
            return;
        EmEdicaoCabecalho();
        q.FieldByName("VECLIENTECOBRANCA").SetAsString(codigo);
    }
}

// ---------------------------------------------------------------- label links
void TfmOrcamento::Legenda(const QString& rotulo)
{
    db::Query& q = Cabecalho();
    if (!q.Active())
        return;
    // Finds the label's row first and acts afterwards; a name that is not in the table is ignored.
    const LegendaOrcamento* l = nullptr;
    for (const LegendaOrcamento& e : legendas)
        if (rotulo == e.rotulo)
            l = &e;
    if (!l)
        return;
    // Three of the kinds are settled inside the switch from the row alone. Rotina breaks out of
    // it, and the chain below chooses by the label's name.
    switch (l->ligacao) {
    case Ligacao::Mensagem: {
        QString codigo, descricao, mensagem;
        if (!SelecionaPesquisaGeral(tpMensagem, codigo, descricao, mensagem, "CODIGO", "DESCRICAO", "mensagem_1"))
            return;
        EmEdicaoCabecalho();
        // The text replaces what ENTREGUE held, it is not added to it. Description and message are
        // joined without a separator, so a description "A" and a message "B" are stored as "AB".
        q.FieldByName("ENTREGUE").SetAsString(descricao + mensagem);
        return;
    }
    case Ligacao::Cadastro:
        AbreCadastro(l->item);
        return;
    case Ligacao::EnderecoRedespacho:
        // The three labels of this kind open the same address, that of the supplier in
        // FOCODIGOREDESPACHO.
        SelecionaEndereco(tjeFornecedor, q.FieldByName("FOCODIGOREDESPACHO").AsString());
        return;
    case Ligacao::Rotina:
        break;
    }
    if (rotulo == "laCliente") {
        if (OpcaoOrc("CLDEFAULT") == "F") {
            // a new customer of the register, normal or final consumer, comes back as the quotation's
            TdmParceiros* p = dmParceiros;
            if (p)
                p->CarregaCliente({});   // the register with no customer loaded
            ExecutaMenu("miPrincClienteCadJuridica");
            QString codigo;
            if (p && p->quCliente.Active()) {
                p->ClienteVerificaTipoNormalConsumidor(true);
                codigo = p->quCliente.FieldByName("CODIGO_CLIENTE").AsString();
            }
            AguardaCadastro();
            // With no code the quotation keeps the customer it had. SetText enters the code as if
            // typed, so the rules of the customer column run for it.
            if (!codigo.trimmed().isEmpty()) {
                EmEdicaoCabecalho();
                q.FieldByName("CODIGO_CLIENTE").SetText(codigo);
            }
        } else {
            AbreClienteCadastro();
        }
    } else if (rotulo == "laOperacao") {
        laOperacaoClick();
    } else if (rotulo == "laTabVenc") {
        laTabVencClick();
    } else if (rotulo == "laLocalEntrega") {
        db::Field& local = q.FieldByName("CODIGO_ENTREGA");
        SelecionaEndereco(tjeCliente, local.AsString());
        EmEdicaoCabecalho();
        // Writes the column's own value back on purpose: the code has not changed, but entering it
        // as text runs the column's rules again after the address window.
        local.SetText(local.AsString());
    } else if (rotulo == "laEntrega") {
        PVPrevisaoEntregaDias();
    } else if (rotulo == "laComprador") {
        Pesquisar("laComprador");
    } else if (rotulo == "laAbrirComposicao") {
        // the variable composition of the quotation's own item; the quotation saved afterwards in every case
        struct Salva {
            // The save sits in a destructor so that it runs on every way out of this branch, an
            // exception included. ui::Guard wraps it because an exception leaving a destructor
            // would end the program.
            TfmOrcamento& f;
            ~Salva() { ui::Guard([this] { f.salvar(); }); }
        } salva{*this};
        // The name is qualified because the window has a member Itens() too, which returns the
        // grid and not the dataset.
        db::Query& it = orcjanela::Itens();
        // The tests run from left to right, so the composition is opened only with the sales
        // module present and an item to work on. When it reports false nothing is confirmed or
        // reloaded, and only the save of the guard object remains.
        if (TdmVendas* v = dmVendas(); v && it.Active() && !it.IsEmpty() &&
                                       v->PVItemVerificaComposicaoVariavel(Cabecalho(), it)) {
            // the composition saved the item itself: kept, then the items as stored
            dmGlobal->ConfirmaRetendo();
            if (TdmOrcamento* o = dmOrcamento())
                o->CarregaOrcamentoItem();
        }
    } else if (rotulo == "laAmbientes") {
        if (NumeroOrc().trimmed().isEmpty())
            MostraAviso(QString::fromUtf8("Para usar esta opção você deve abrir um pedido."), true);
        const QString r = MostraPergunta(
            QString::fromUtf8("Você deseja abrir o Cadastro de ambientes ou Informar os ambientes do pedido?"),
            {"Cadastro", "Informar", "Cancelar"});
        if (r == "Cadastro")
            MostrarAmbientesCadastro();
        else if (r == "Informar") {
            // The rooms are loaded again after the window in which they are entered, so that what
            // is shown matches what was just stored. "Cancelar" falls through both branches and
            // changes nothing.
            MostrarAmbientesPedido(NumeroOrc());
            if (TdmVendas* v = dmVendas())
                v->CarregarAmbientesPedido(NumeroOrc());
        }
    } else if (rotulo == "laCidadePrestServ") {
        // Without a city there is nothing to position on, so the register is not opened at all.
        const QString codigo = q.FieldByName("VECIDADEPRESTSERV").AsString().trimmed();
        if (codigo.isEmpty())
            return;
        // the register works on the shared city list: positioned once it is open, so that it shows this city
        ExecutaMenu("miPrincOutroCidade");
        if (dmParceiros && dmParceiros->quCidades.Active())
            dmParceiros->quCidades.Locate("CODIGO", codigo, db::LocateOptions{true, false});
        AguardaCadastro();
    }
}

// The register of the customer's person kind, on the customer.
void TfmOrcamento::AbreClienteCadastro()
{
    // Only "F" leads to the register of natural persons; any other value, an empty one included,
    // opens the one for companies. The customer is loaded after the register is opened and before
    // the wait, since the wait lasts until the user has left it.
    const QString cliente = Cabecalho().FieldByName("CODIGO_CLIENTE").AsString();
    const QString pessoa = Texto(Valor("select PESSOA_FISICAOUJURIDICA from AUGC0301 where CODIGO_CLIENTE = ?", {cliente}));
    ExecutaMenu(pessoa == "F" ? "miPrincClienteCadPFisica" : "miPrincClienteCadJuridica");
    if (dmParceiros)
        dmParceiros->CarregaCliente(cliente);
    AguardaCadastro();
}

// A register of the main menu; the window waits until it is left and takes the focus back.
void TfmOrcamento::AbreCadastro(const char* item)
{
    ExecutaMenu(item);
    AguardaCadastro();
}

// Takes whatever window is active at this moment as the register just opened, so it must be called
// right after ExecutaMenu, before anything else can take the focus. If no window is active, or
// only this one or the main window, no register came up and there is nothing to wait for.
void TfmOrcamento::AguardaCadastro()
{
    QWidget* aberta = QApplication::activeWindow();
    if (aberta && aberta != window() && aberta != JanelaPrincipal())
        TdmGlobal::AguardaJanelaRetornaFoco(aberta, this);
}

// The state of the operation box decides the meaning of the click. While it can be edited the link
// opens the register on the current operation. Once it is locked the link becomes the controlled
// way to change the operation, in one of two steps: out of "00000", or over to the alternative
// operation.
void TfmOrcamento::laOperacaoClick()
{
    db::Query& q = Cabecalho();
    if (ui_->dblcOperacao->isEnabled()) {
        ExecutaMenu("miPrincFaturamentoCadOperacao");
        CarregaOperacaoTransacao(q.FieldByName("OPERACAO").AsString(), {}, {});
        AguardaCadastro();
        return;
    }
    const QString operacao = q.FieldByName("OPERACAO").AsString();
    // Compared as text with all five zeros. After the confirmation the operation recorded for the
    // customer is entered as typed text, so the column's rules run, and the header is saved at
    // once.
    if (operacao == "00000") {
        if (MostraPergunta("Tem certeza de que deseja retirar pedido da pendência?!", {"Sim", "Não"}) != "Sim")
            return;
        EmEdicaoCabecalho();
        q.FieldByName("OPERACAO").SetText(Texto(Valor("select NATUREZA_OPERACAO from AUGC0301 where CODIGO_CLIENTE = ?",
                                                      {q.FieldByName("CODIGO_CLIENTE").AsString()})));
        dmGlobal->SalvarAlteracoes(q);
        return;
    }
    const QString alternativa =
        Texto(Valor("select OFCODIGOALTERNATIVO from AFVC0901 where COD_OP = ?", {operacao})).trimmed();
    // The destination is asked only when the operation has an alternative to change to.
    if (alternativa.isEmpty())
        return;
    const QString conRev = Texto(Valor("select CON_REV from AFVC0901 where COD_OP = ?", {operacao}));
    const QString destino = MostraPergunta("Qual o destino do orçamento?", {"Consumo", "Revenda"});
    // The operation changes only when the answer contradicts its CON_REV. With "C", the answer
    // "Consumo" leaves everything as it is and "Revenda" writes the alternative; with "R" it is
    // the other way round. An operation with neither letter changes on both answers, and closing
    // the question with any other result changes nothing.
    if ((destino == "Revenda" && conRev != "R") || (destino == "Consumo" && conRev != "C")) {
        EmEdicaoCabecalho();
        q.FieldByName("OPERACAO").SetAsString(alternativa);
        dmGlobal->SalvarAlteracoes(q);
    }
}

// Works like the operation link: a locked box offers only the change to a cash term, an open one
// offers the register and the instalment simulation.
void TfmOrcamento::laTabVencClick()
{
    db::Query& q = Cabecalho();
    if (!ui_->dblcTabVenc->isEnabled()) {
        if (MostraPergunta("Deseja selecionar uma tabela de vencimento a vista?", {"Sim", "Não"}) != "Sim")
            return;
        EmEdicaoCabecalho();
        // A cash term is a table with a single instalment due after zero days. The starting day is
        // compared as text, hence the three spellings of zero.
        q.FieldByName("TABELA_VENCIMENTO").SetAsString(Texto(Valor(
            "select first 1 CODIGO from AFVT0101 where DIA__INICIAL in ('0', '00', '000') and QUANTAS_VEZES = 1")));
        return;
    }
    // The answers come back as the text of the button, so the comparisons below must repeat these
    // captions letter for letter, accents included.
    const QString r = MostraPergunta(
        QString::fromUtf8(
            "Deseja abrir cadastro de tabelas de vencimento, simular parcelamento, excluir simulação, ver simulação realizada ou definir pagamento de entradas?"),
        {"Cadastro", QString::fromUtf8("Simulação"), "Excluir", "Ver", "Entradas"});
    const QString cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
    const QString filial = q.FieldByName("VELOCAL").AsString();
    if (r == "Entradas") {
        // The sibling module receives only the quotation's number, so edits still pending in the
        // header have to be stored before it is called.
        dmGlobal->SalvarAlteracoes(q);
        try {
            siblings::Call("Mor3Cxa70", "SelecionaReceberEnt", QVariantList{QString(), QString(), QString(), QString(), NumeroOrc()});
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            Log("[TfmOrcamento.laTabVencClick]", "Entradas: " + QString::fromUtf8(e.what()));
        }
    } else if (r == "Ver") {
        if (TdmFinanceiro* f = dmFinanceiro())
            f->MostraDesdobramento("S" + TdmVendas::PVRetornaNumeroSimulacao(NumeroOrc()), cliente, filial, {}, false, true);
    } else if (r == "Cadastro") {
        ExecutaMenu("miPrincFaturamentoCadTabVenc");
        if (TdmVendas* v = dmVendas()) {
            // The table is loaded without a filter first, then positioned on the quotation's term,
            // so the user can still move to the other terms.
            v->CarregaTabelaVencimento({});
            v->quTabVenc.Locate("CODIGO", q.FieldByName("TABELA_VENCIMENTO").AsString());
        }
    } else if (r == "Excluir") {
        // The service may not be registered, so it is tested before the call. Simulated
        // instalments go by "S" and the number, which keeps the deletion away from receivables
        // filed under the bare number: quotation 1234 is removed as "S1234".
        if (ServicosFinanceiro().DeletaContasReceberSaida)
            ServicosFinanceiro().DeletaContasReceberSaida("S" + NumeroOrc(), {}, cliente, {}, filial, 0);
    } else if (r == QString::fromUtf8("Simulação")) {
        // Hands over the quotation's header and its table name, since the routine belongs to the
        // sales module and would otherwise have no way to know which record is meant.
        if (TdmVendas* v = dmVendas())
            v->PVSimularParcelamento(false, Cabecalho(), "AVEC85OR");   // the quotation's instalments
    }
}

// ---------------------------------------------------------------- the customer's menu
void TfmOrcamento::miClienteClick(int item)
{
    db::Query& q = Cabecalho();
    // Stays empty while no quotation is open, so the menu can be used without reading from a
    // closed dataset.
    const QString cliente = q.Active() ? q.FieldByName("CODIGO_CLIENTE").AsString() : QString();
    switch (item) {
    case 0:
        if (q.Active())
            AbreClienteCadastro();
        break;
    case 1:
    case 2:
        // Closed before the address window and opened again after it, so that the customer's data
        // are read afresh with whatever was changed there. The reopening does not depend on how
        // the window was left.
        if (dmParceiros)
            dmParceiros->quClienteConsulta.Close();
        SelecionaEndereco(item == 1 ? tjeClienteEntrega : tjeClienteCobranca, cliente);
        if (dmParceiros)
            dmParceiros->AbrequClienteConsulta();
        break;
    case 3:
        siblings::Call("Mor3Cli70", "AbrirClienteComprasCodigo",
                       QVariantList{cliente, q.Active() ? q.FieldByName("NOME").AsString() : QString()});
        break;
    case 4: {
        // An empty optional means the prompt was cancelled; a name made only of blanks is treated
        // in the same way, and so is a missing partners module.
        const std::optional<QString> nome = ui::interaction().PromptText(
            QString::fromUtf8("Cliente para Orçamento"), QString::fromUtf8("Informe o nome do cliente para cadastro rápido"));
        if (!nome || nome->trimmed().isEmpty() || !dmParceiros)
            return;
        QString codigo;
        if (!dmParceiros->ClienteCadastroRapido(nome->trimmed(), codigo))
            return;
        EmEdicaoCabecalho();
        db::Field& f = q.FieldByName("CODIGO_CLIENTE");
        // The mark is set for the one assignment below, so that code running inside SetText can
        // tell this entry from a typed one.
        f.Tag = 1;
        // Resets the mark to 0 even when SetText throws; otherwise it would still stand for the
        // next customer typed in. It writes 0 and does not restore an earlier value.
        struct Volta {
            db::Field& f;
            ~Volta() { f.Tag = 0; }
        } volta{f};
        f.SetText(codigo);
        break;
    }
    case 5:
        if (dmParceiros) {
            // Loads the customer first because the memo is edited in quCliente, which may still
            // hold another customer from the register.
            dmParceiros->CarregaCliente(cliente);
            dmParceiros->InserirObservacaoMemo(dmParceiros->quCliente, 0, "CLTEXTO", "Texto Livre do Cliente", true);
        }
        break;
    case 6:
        // Uses the same dialog and dataset as the payment remarks of bbObsPgto, kept apart by the
        // kind: "L" with the customer's code here, "V" with the quotation's number there.
        if (dmParceiros)
            dmParceiros->InserirObservacaoAdicional("obTexto", cliente, "L", -1, dmParceiros->quObsGeral, false, 0,
                                                    QString::fromUtf8("Outras Informações do cliente"));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the window lock
void TfmOrcamento::PVBloquearPedidoCorrente()
{
    TraceScope t("[TfmOrcamento.PVBloquearPedidoCorrente]");
    // nothing leaves the prompt but the user's own password
    for (;;) {
        QString senha;
        if (SelecionaSenhaDestacado("Pedido Bloqueado",
                                    QString::fromUtf8("Informe a senha do usuário ") + IbUserName +
                                        " para desbloquear pedido:",
                                    senha) &&
            os::ConstantTimeEquals(senha.toUtf8(), IbPassword.toUtf8()))
            return;
    }
}

// ---------------------------------------------------------------- hot keys
namespace orccomandos {

using Acao = void (*)(TfmOrcamento&);
// acao is a plain function pointer, so the lambdas of the table cannot capture anything. They get
// the window as an argument and reach the datasets through the module's functions.
struct TeclaOrcamento {
    int tecla;
    Qt::KeyboardModifiers modificadores;
    const char* rotina;   // the routine the key runs (the placeholder names it while it is not in the module)
    Acao acao;
};
// Short names for the modifier column. Shift with Ctrl is a combination of its own, so an entry
// for Ctrl alone does not answer to it.
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier, Shift = Qt::ShiftModifier,
                                ShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier, Nenhum = Qt::NoModifier;

void NaoDisponivel(const char* rotina) { RotinaNaoDisponivel(QString::fromUtf8(rotina)); }

// For actions that need a current item. With the item dataset closed or empty it throws EAbort and
// the action ends at that point. Used as an argument, as under F3 or F12, it stops the call before
// it is made.
db::Query& ItemAtual()
{
    db::Query& it = orcjanela::Itens();
    if (!it.Active() || it.IsEmpty())
        throw db::EAbort();
    return it;
}

// Looked up from top to bottom by FormKeyDown, so of two rows with the same key and modifiers only
// the first would ever run. F11 has an empty action on purpose of the table: the key counts as
// handled and nothing happens.
const TeclaOrcamento teclas[] = {
    {Qt::Key_Q, Ctrl, "VendaItemAplicaDescontoValorUnitario",
     [](TfmOrcamento& f) {
         // Where EspecificoOrc() is 22, Ctrl+Q gives the discount by quantity. Shift+Ctrl+Y has no
         // such switch and applies the unit value discount everywhere.
         if (EspecificoOrc() == 22)
             f.VendaItemAplicaDescontoQuantidade();
         else
             f.VendaItemAplicaDescontoValorUnitario();
     }},
    {Qt::Key_Y, ShiftCtrl, "VendaItemAplicaDescontoValorUnitario", [](TfmOrcamento& f) { f.VendaItemAplicaDescontoValorUnitario(); }},
    {Qt::Key_1, Shift, "VendaItemCalculoTotal", [](TfmOrcamento& f) { f.VendaItemCalculoTotal(NumeroOrc()); }},
    {Qt::Key_1, Ctrl, "CalculoCustoVendaItemCorrente", [](TfmOrcamento& f) { f.CalculoCustoVendaItemCorrente(true, false); }},
    {Qt::Key_2, ShiftCtrl, "CalculoCustoVendaItemCorrente", [](TfmOrcamento& f) { f.CalculoCustoVendaItemCorrente(true, true); }},
    {Qt::Key_5, Ctrl, "CalculoCustoVendaItemCorrente", [](TfmOrcamento& f) { f.CalculoCustoVendaItemCorrente(false, false); }},
    {Qt::Key_2, Ctrl, "Estoque", [](TfmOrcamento& f) { f.Estoque(NumeroOrc(), OpcoesEstoque{}); }},
    {Qt::Key_3, Ctrl, "DACODIGOALTERNATIVO",
     [](TfmOrcamento&) {
         db::Query& it = ItemAtual();
         // The product's code as this customer knows it: the look-up needs the header's customer
         // and the item's product together.
         const QString codigo = Texto(Valor("select DACODIGOALTERNATIVO from ACEC11DA where DAIDENTIFICADOR = 'C' and "
                                            "DACODIGOEMITENTE = ? and PRCODIGO = ?",
                                            {Cabecalho().FieldByName("CODIGO_CLIENTE").AsString(),
                                             it.FieldByName("CODIGO").AsString()}));
         MostraAviso(QString::fromUtf8("Código do Produto no Cliente:") + "\n" + codigo);
     }},
    {Qt::Key_3, ShiftCtrl, "PVCalculoFreteEstimadoCorrente", [](TfmOrcamento& f) { f.PVCalculoFreteEstimadoCorrente(); }},
    {Qt::Key_4, Ctrl, "sbPesqTrans", [](TfmOrcamento& f) { f.Pesquisar("sbPesqTrans"); }},
    {Qt::Key_6, Ctrl, "CarregaOrcamentoItem", [](TfmOrcamento&) { O().CarregaOrcamentoItem(); }},
    {Qt::Key_7, Ctrl, "PVGeraPedidoQuantidadeFaltante", [](TfmOrcamento& f) { f.PVGeraPedidoQuantidadeFaltante(NumeroOrc()); }},
    {Qt::Key_8, Ctrl, "VendaItemDescontoPercentualGeral",
     [](TfmOrcamento& f) {
         // A cancelled prompt yields no number and nothing is applied. The true in the call below
         // makes the percentage add to the discounts the items already have instead of replacing
         // them.
         const std::optional<double> p = ui::interaction().PromptNumber(
             "Aplicar Desconto Percentual Acumulativo",
             QString::fromUtf8(
                 "Digite o valor percentual de desconto que deseja somar aos descontos já concedidos nos produtos:"),
             0);
         if (p)
             f.VendaItemDescontoPercentualGeral(true, *p);
     }},
    {Qt::Key_9, Ctrl, "DesdobraDescontoVendaItemCorrente", [](TfmOrcamento& f) { f.DesdobraDescontoVendaItemCorrente(); }},
    {Qt::Key_A, Ctrl, "AbrirFormDinamica",
     [](TfmOrcamento&) {
         db::Query& it = ItemAtual();
         // The three lists belong together by position: key column, caption and value. An item
         // needs both the number and its sequence, as the number alone stands for the whole
         // quotation.
         AbrirFormDinamica("AVEC85ORIT", {"NUMERO_PEDIDO", "COD"}, {QString::fromUtf8("Nº Pedido"), QString::fromUtf8("Sequência")},
                           {it.FieldByName("NUMERO_PEDIDO").AsString(), it.FieldByName("COD").AsString()}, true);
     }},
    {Qt::Key_B, ShiftCtrl, "PVBloquearPedidoCorrente", [](TfmOrcamento& f) { f.PVBloquearPedidoCorrente(); }},
    {Qt::Key_D, Ctrl, "PVPrevisaoEntregaDias", [](TfmOrcamento& f) { f.PVPrevisaoEntregaDias(); }},
    {Qt::Key_D, ShiftCtrl, "PVDuplicarItemCorrente",
     [](TfmOrcamento& f) {
         // Takes the number from the item row, not from the header, so number and sequence belong
         // to the same record.
         db::Query& it = ItemAtual();
         f.PVDuplicarItemCorrente(it.FieldByName("NUMERO_PEDIDO").AsString(), it.FieldByName("COD").AsInteger());
     }},
    {Qt::Key_F, Ctrl, "SelecionaProdutoFaixaPreco",
     [](TfmOrcamento&) {
         db::Query& it = ItemAtual();
         db::Query& q = Cabecalho();
         double preco = 0, comissao = 0;
         QString informacao;
         // Starts with the header's price band and is passed by reference, so after the selection
         // it holds the band chosen, which is then stored on the item alone. The header's PXCODIGO
         // is not changed here; Ctrl+G does that.
         int faixa = q.FieldByName("PXCODIGO").AsInteger();
         if (!SelecionaProdutoFaixaPreco(it.FieldByName("CODIGO").AsString(), q.FieldByName("CODIGO_CLIENTE").AsString(),
                                         faixa, preco, comissao, informacao, faixa))
             return;
         if (!EmEdicao(it))
             it.Edit();
         const double desconto = q.FieldByName("CLDESCONTO").AsFloat();
         // Under AT_PRECO_VENDA "7" the customer's general discount is taken off the price before
         // it reaches the item: a price of 50 with CLDESCONTO 10 becomes (1 - 0.1) * 50 = 45. A
         // discount of zero leaves the price alone, without passing it through Trunc2Casas.
         if (OpcaoOrc("AT_PRECO_VENDA") == "7" && desconto != 0)
             preco = Trunc2Casas((1 - desconto / 100) * preco);
         it.FieldByName("VALOR").SetAsFloat(OpcaoOrc("PVTRUNCAVALOR") == "A" ? Trunc2Casas(preco) : preco);
         it.FieldByName("VEITCOMISSAO").SetAsFloat(comissao);
         // FindField gives a null pointer where FieldByName would insist on the column, so the
         // band is recorded only if the item dataset has it.
         if (db::Field* f = it.FindField("PXCODIGO"))
             f->SetAsInteger(faixa);
         // An empty text from the search does not wipe out information already on the item.
         if (!informacao.trimmed().isEmpty())
             it.FieldByName("VEITINFORMACAO").SetAsString(informacao);
         if (TdmVendas* v = dmVendas()) {
             // the payment-term adjustment and the freight surcharge on the quotation's own item
             v->PVVerificaItemTabelaVencimento(q.FieldByName("TABELA_VENCIMENTO").AsString(), it);
             if (it.FindField("VEITVALORORIGINAL"))
                 v->PVVerificaItemFreteAcrescimo(it.FieldByName("VALOR"), it.FieldByName("VEITVALORORIGINAL"),
                                                 q.FieldByName("RCCODIGOREDESPACHO").AsString(),
                                                 q.FieldByName("CODIG_TRANSPORTADORA").AsString(),
                                                 q.FieldByName("VEREDESPACHOTIPO").AsString(),
                                                 q.FieldByName("CIDADE").AsString(), q);
         }
     }},
    {Qt::Key_G, Ctrl, "tpProdFaixa",
     [](TfmOrcamento&) {
         // The search returns its columns in the order named, so the second result is the band's
         // password and not a description.
         QString codigo, senha, r3;
         if (!SelecionaPesquisaGeral(tpProdFaixa, codigo, senha, r3, "pxCodigo", "pxSenha"))
             return;
         // A band without a password can be chosen freely. If the password is not accepted, EAbort
         // leaves before the header is touched, so band and items stay as they were.
         if (!senha.trimmed().isEmpty() &&
             !VerificaValidadeSenha(senha, QString::fromUtf8("Informe a senha para liberação dessa faixa de preço")))
             throw db::EAbort();
         EmEdicaoCabecalho();
         Cabecalho().FieldByName("PXCODIGO").SetAsString(codigo);
         // The header is stored first, so that the pass over the items meets the new band and not
         // the old one.
         dmGlobal->SalvarAlteracoes(Cabecalho());
         // the items saved again under the new band, the quotation's own rows (never the loaded sales order's)
         if (TdmVendas* v = dmVendas())
             v->PVLacoGravacaoItem(Cabecalho(), orcjanela::Itens());
     }},
    {Qt::Key_I, Ctrl, "ShowCloseJanelaOut",
     [](TfmOrcamento&) { siblings::Call("Mor3Out70", "ShowCloseJanelaOut", QVariantList{"fmOrcamentoImagem"}); }},
    {Qt::Key_K, Ctrl, "SelecionaProdutoAplicacao",
     [](TfmOrcamento& f) {
         db::Query& it = ItemAtual();
         // Text still in the cell editor is not yet in the dataset; without this the search would
         // start from the old PRCODIGOFORNECEDOR, and the open editor could later write over the
         // code set below.
         f.Itens().CommitEditor();
         QString codigo = it.FieldByName("PRCODIGOFORNECEDOR").AsString(), descricao = QString::fromUtf8("AUTOMÁTICA");
         if (!SelecionaProdutoAplicacao(codigo, descricao))
             return;
         if (!EmEdicao(it))
             it.Edit();
         // Entered as typed text, so the item takes on the new product through the column's rules
         // and not just its code.
         it.FieldByName("CODIGO").SetText(codigo);
     }},
    {Qt::Key_L, Ctrl, "InformarTotalLocalSaida", [](TfmOrcamento& f) { f.InformarTotalLocalSaida(NumeroOrc()); }},
    {Qt::Key_M, ShiftCtrl, "AtualizaPrecoMoedaLaco",
     [](TfmOrcamento&) {
         // The routine knows no quotation columns, so the names of currency, foreign price, price,
         // rate and rate date are passed in; their order is what gives each its role.
         if (TdmCustos* c = dmCustos())
             c->AtualizaPrecoMoedaLaco(ItemAtual(), "MOCODIGO", "VEITVALORMOEDA", "VALOR", "VEITMOEDACOTACAO",
                                       "VEITMOEDACOTACAODATA");
     }},
    {Qt::Key_N, Ctrl, "PVAtualizaDocumentoReferente", [](TfmOrcamento& f) { f.PVAtualizaDocumentoReferente(); }},
    {Qt::Key_O, Ctrl, "ImportarPVendaOServico",
     [](TfmOrcamento&) {
         // the service order comes from the sales order this quotation produced, never from an order that only
         // shares its number
         const QString pedido = PedidoGeradoOrcamento(NumeroOrc());
         if (pedido.isEmpty()) {
             MostraAviso(QString::fromUtf8("Gere o pedido de venda do orçamento para criar a ordem de serviço."));
             return;
         }
         if (TdmVendas* v = dmVendas())
             v->ImportarPVendaOServico(pedido);
     }},
    {Qt::Key_P, ShiftCtrl, "PVTotalizaPrimeiroItem", [](TfmOrcamento& f) { f.PVTotalizaPrimeiroItem(); }},
    {Qt::Key_S, Ctrl, "MostraDesdobramento",
     [](TfmOrcamento&) {
         // Shows the simulated instalments under the "S" prefix, the same name under which
         // "Excluir" of the payment-term link removes them.
         if (TdmFinanceiro* f = dmFinanceiro())
             f->MostraDesdobramento("S" + NumeroOrc(), Cabecalho().FieldByName("CODIGO_CLIENTE").AsString(),
                                    Cabecalho().FieldByName("VELOCAL").AsString(), {}, false, true);
     }},
    {Qt::Key_T, Ctrl, "MostrarControleTarefasTabela", [](TfmOrcamento&) { MostrarControleTarefasTabela("AVEC85OR"); }},
    {Qt::Key_U, Ctrl, "UnirProdutoIguaisPedido", [](TfmOrcamento& f) { f.UnirProdutoIguaisPedido(NumeroOrc()); }},
    {Qt::Key_W, Ctrl, "SelecionaVendaOnLine", [](TfmOrcamento&) { SelecionaVendaOnLine(); }},
    {Qt::Key_F2, Nenhum, "InserirImagem",
     [](TfmOrcamento&) {
         // The picture is filed under the product's code, so it belongs to the product and not to
         // this one quotation.
         db::Query& it = ItemAtual();
         if (dmParceiros)
             dmGlobal->InserirImagem("ftFoto", it.FieldByName("CODIGO").AsString(), "P", 0, dmParceiros->quFoto,
                                     "Imagem do Produto");
     }},
    {Qt::Key_F3, Nenhum, "PesquisaValorPorQuantidade",
     [](TfmOrcamento&) {
         if (TdmVendas* v = dmVendas())
             v->PesquisaValorPorQuantidade(false, true, Cabecalho(), ItemAtual());
     }},
    {Qt::Key_F4, Nenhum, "CarregarDocumento",
     [](TfmOrcamento&) {
         auto q = dmGlobal->CriarIbQuery();
         q->SetSQLText("select first 1 DOCUMENTO, SERIE_DOC, OPERACAO_DOC, COD_CLI, LOCAL_DOC from ACEM1401 "
                       "where cod_pedido = :N and entrada_Saida = 'S'");
         q->ParamByName("N").SetAsString(NumeroOrc());
         q->Open();
         // Without an outgoing document there is nothing to show, and the key ends without a
         // message.
         if (q->IsEmpty())
             return;
         if (MostraPergunta("Tem certeza de que deseja visualizar documento?", {"Sim", "Não"}) != "Sim")
             return;
         ExecutaMenu("miPrincFaturamentoSaida");
         // The values are read by position and in another order than selected: 0 document, 3
         // customer, 1 series, 2 operation, 4 place. A change to the select list has to be
         // repeated here. The outgoing documents' window is opened beforehand, so the document is
         // loaded into it.
         if (TdmFiscal* fiscal = dmFiscal())
             fiscal->CarregarDocumento(q->Fields(0).AsString(), q->Fields(3).AsString(), q->Fields(1).AsString(),
                                       q->Fields(2).AsString(), q->Fields(4).AsString());
     }},
    {Qt::Key_F5, Nenhum, "sbPesqTab", [](TfmOrcamento& f) { f.Pesquisar("sbPesqTab"); }},
    {Qt::Key_F6, Nenhum, "sbPesqCli", [](TfmOrcamento& f) { f.Pesquisar("sbPesqCli"); }},
    {Qt::Key_F7, Nenhum, "InserirObservacaoAdicional",
     [](TfmOrcamento&) {
         db::Query& it = ItemAtual();
         if (dmParceiros)
             dmParceiros->InserirObservacaoAdicional("obTexto", it.FieldByName("NUMERO_PEDIDO").AsString(), "V",
                                                     it.FieldByName("COD").AsInteger(), dmParceiros->quObsGeral, false,
                                                     200, QString());
     }},
    {Qt::Key_F8, Nenhum, "salvar",
     [](TfmOrcamento& f) {
         // Moving the focus makes the field being edited give up its text to the dataset; a key
         // press, unlike a click on the save button, would otherwise leave the last entry out of
         // the save.
         if (auto* obs = f.findChild<QWidget*>("dbedEntregues"))
             obs->setFocus();
         // Does what the button does, not just salvar, so the production orders that depend on
         // GPGERAPV follow here as well.
         f.bbSalvarClick();
     }},
    {Qt::Key_F9, Nenhum, "ProcuraProdutos", [](TfmOrcamento& f) { f.ProcuraProdutos(true); }},
    {Qt::Key_F10, Nenhum, "ConverteMoeda", [](TfmOrcamento& f) { f.ConverteMoeda(); }},
    {Qt::Key_F11, Nenhum, "", [](TfmOrcamento&) {}},
    {Qt::Key_F12, Nenhum, "AbrirComposicao",
     [](TfmOrcamento&) {
         siblings::Call("Mor3Pro70", "AbrirComposicao", QVariantList{ItemAtual().FieldByName("CODIGO").AsString(), QString(), QVariant(true)});
     }},
};

} // namespace orccomandos

// Returns true when the key was used here and false to leave it to others. Without the quotation's
// data module no hot key works, since the actions reach for its datasets.
bool TfmOrcamento::FormKeyDown(QKeyEvent* e)
{
    if (!dmOrcamento())
        return false;
    // Keeps only the four real modifiers. Qt also flags keys of the numeric pad, and with that
    // flag left in, Ctrl+1 on the pad would not equal the table's entry.
    const Qt::KeyboardModifiers m =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int tecla = TeclaBase(e);
    // F5 inside the grid is the measure price of the item
    if (tecla == Qt::Key_F5 && m == Nenhum && (Itens().hasFocus() || Itens().isAncestorOf(QApplication::focusWidget()))) {
        PrecoArea();
        return true;
    }
    for (const TeclaOrcamento& t : teclas) {
        // Modifiers must match exactly and not merely be contained: Ctrl+D asks for the delivery
        // forecast, Shift+Ctrl+D duplicates the item, and Ctrl+Alt+D finds no row.
        if (t.tecla != tecla || t.modificadores != m)
            continue;
        if (t.acao)
            t.acao(*this);
        else
            NaoDisponivel(t.rotina);
        // The search ends at the first match, and the key counts as used even when the action had
        // nothing to do.
        return true;
    }
    return false;
}
