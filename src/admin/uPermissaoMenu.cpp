// The menu permission rows applied to the main window's model. A refused item keeps its click handler:
// the model refuses to run it on every route, and the next reset makes it work again.
#include "admin/uPermissaoMenu.h"
#include "admin/uPermissoes.h"
#include "core/uDataMod.h"
#include "platform/os/Station.h"
#include "shared/uGlobal.h"
#include <exception>
#include <utility>
#include <vector>
#include <QList>
#include <QString>
#include <QStringLiteral>

namespace {

// Holds the registered handler in a function-local static, built on first use and empty until
// RegistrarClickItemPersonalizado fills it. Item clicks read it when they fire, so a handler
// registered after the menu was built still receives them.
ClickItemPersonalizadoFn& ClickItemPersonalizado()
{
    static ClickItemPersonalizadoFn fn;
    return fn;
}

// LinhasMenu fills this by aggregate initialization, so the field order here must match the column
// order of its select: objeto from column 0 through linhaExecucao from 5, then codigo from 6 and
// indice from 7.
struct LinhaMenu {
    QString objeto, permissao, nomeCampo, nomePai, ativo, linhaExecucao;
    int codigo = 0;
    int indice = 0;
};

// The subject's rows of the kind, by position then by number (highest first).
QList<LinhaMenu> LinhasMenu(const QString& tipo, const QString& sujeito)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMenuIt");
    dmGlobal->LigarTrace(q);
    q.SetSQLText("select PENOMEOBJETO, upper(PEPERMISSAO) as PERMISSAO, PENOMECAMPO, PENOMEPAI, PENATIVO,"
                 " PELINHAEXECUCAO, PECODIGO, PEINDICE from AUGC71PE where PEID = :TIPO and PEUSUARIO = :SUJEITO"
                 " order by PEINDICE, PECODIGO desc");
    q.ParamByName("TIPO").SetAsString(tipo);
    q.ParamByName("SUJEITO").SetAsString(sujeito);
    q.Open();
    QList<LinhaMenu> linhas;
    for (; !q.Eof(); q.Next())
        linhas.append({q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed(), q.Fields(2).AsString(),
                       q.Fields(3).AsString().trimmed(), q.Fields(4).AsString().trimmed(), q.Fields(5).AsString(),
                       q.Fields(6).AsInteger(), q.Fields(7).AsInteger()});
    q.Close();
    return linhas;
}

// Finds the item by name or adds a bare one marked Personalizado. A second call for the same name
// gives the existing item, which lets VerificaPermissaoUsuario create the items first and
// ColocaItemPersonalizado fill them in later.
TMenuModelo::Item& ItemPersonalizado(TMenuModelo& janela, const QString& nome)
{
    if (TMenuModelo::Item* existente = janela.Encontrar(nome))
        return *existente;
    TMenuModelo::Item novo;
    novo.Nome = nome;
    novo.Personalizado = true;
    return janela.Adicionar(std::move(novo));
}

// Writes caption, tag and command first and the position last. A blank or unknown parent name
// leaves pai null, and Mover then gets an empty parent name.
void ColocaItemPersonalizado(TMenuModelo& janela, const LinhaMenu& l)
{
    TMenuModelo::Item& item = ItemPersonalizado(janela, l.objeto);
    const TMenuModelo::Item* pai = l.nomePai.isEmpty() ? nullptr : janela.Encontrar(l.nomePai);
    item.Caption = l.nomeCampo;
    item.Tag = l.codigo;
    // With a blank command line LinhaExecucao and OnClick stay as they were, so a new item gets no
    // click handler here.
    if (!l.linhaExecucao.trimmed().isEmpty()) {
        item.LinhaExecucao = l.linhaExecucao;
        // The lambda keeps a copy of the name instead of the item reference: it outlives this call
        // and must not depend on where the model stores the item.
        const QString nome = item.Nome;
        item.OnClick = [nome] {
            if (ClickItemPersonalizado())
                ClickItemPersonalizado()(nome);
            else
                Log("[miClickItemPersonalizado]", "Janela principal sem tratamento de itens personalizados: " + nome);
        };
    }
    janela.Mover(item.Nome, pai ? pai->Nome : QString(), l.indice);
}

void Recusa(TMenuModelo& janela, const QString& objeto, bool resetar)
{
    const QString nome = objeto.toUpper();
    if (TMenuModelo::Item* item = janela.Encontrar(nome)) {
        item->Visivel = false;
        // the handler stays: the model refuses a refused item on every route until the next reset
        if (!resetar)
            item->Recusado = true;
    } else {
        Log("[VerificaPermissaoUsuario]", "Menu " + nome + " não encontrado");
    }
    // Runs even when the item itself was not found: a refused row naming miPrincProdutosCadProduto
    // disables ttProdutos whether or not the menu has that item.
    for (const BotaoPermissao& b : BotoesBarraPermissao())
        for (const char* ligado : b.itens)
            if (nome == QString(ligado).toUpper())
                if (TMenuModelo::Botao* botao = janela.EncontrarBotao(b.nome))
                    botao->Habilitado = false;
}

void Reinicia(TMenuModelo& janela)
{
    for (TMenuModelo::Item* item : janela.Itens()) {
        item->Recusado = false;
        // An item with a blank caption keeps its current visibility; its refusal mark is cleared
        // all the same.
        if (!item->Caption.trimmed().isEmpty())
            item->Visivel = true;
    }
    for (const BotaoPermissao& b : BotoesBarraPermissao())
        if (TMenuModelo::Botao* botao = janela.EncontrarBotao(b.nome))
            botao->Habilitado = true;
    // Must come after the loop above, which would otherwise show the captioned grade item whatever
    // PRGRADE says.
    if (TMenuModelo::Item* grade = janela.Encontrar(ItemMenuGrade))
        grade->Visivel = dmGlobal->ParamEmpresa("PRGRADE") == "M";
}

// Keeps the model's redraws to one, also when a step fails.
class Alteracao {
public:
    // The constructor and destructor pair up the model's change bracket, so the early return for
    // an empty row list and a thrown exception both close it.
    explicit Alteracao(TMenuModelo& m) : m_(m) { m_.IniciarAlteracao(); }
    ~Alteracao() { m_.TerminarAlteracao(); }
private:
    TMenuModelo& m_;
};

// "S" and "G" read the same kind of rows and differ in the subject: SujeitoPermissaoMenu picks the
// group under "G". Any other mode except "P" gives a null string, which AplicarPermissaoMenu takes
// as no pass.
QString TipoDoModo(const QString& modo)
{
    if (modo == "S" || modo == "G")
        return QStringLiteral("M");
    return modo == "P" ? QStringLiteral("P") : QString();
}

} // namespace

const std::vector<BotaoPermissao>& BotoesBarraPermissao()
{
    // An item may stand under several buttons: refusing miPrincFaturamento disables both
    // ttPesquisaSaida and ttPesquisaEntrada, while refusing miPrincFaturamentoSaida disables just
    // the first.
    static const std::vector<BotaoPermissao> botoes{
        {"ttProdutos", "Produto", {"miPrincProdutosCadProduto", "miPrincProdutos"}},
        {"ttVendas", "Venda", {"miPrincFaturamentoPedido"}},
        {"ttCompras", "Compra", {"miPrincFornecOrdemCompra"}},
        {"ttNotaFiscal", "Nota", {"miPrincFaturamentoNF"}},
        {"ttClientes", "Cliente", {"miPrincClientePesqGeral", "miPrincCliente"}},
        {"ttFornecedores", "Fornecedor", {"miPrincFornecedorCadFornecedor", "miPrincFornecedores"}},
        {"ttPesquisaSaida", "Saída", {"miPrincFaturamentoSaida", "miPrincFaturamento"}},
        {"ttPesquisaEntrada", "Entrada", {"miPrincFaturamentoEntrada", "miPrincFaturamento"}},
        {"ttPagar", "Pagar", {"miPrincCPagCadastro", "miPrincCPag"}},
        {"ttFluxoCaixa", "Caixa", {"miPrincFCaixaMovimentoDetalhado"}},
        {"ttreceber", "Receber", {"miPrincCRecCadastro", "miPrincCRec"}},
        {"ttCheq", "Cheque", {"miPrincCRecCheques"}},
        {"ttLFMov", "LF", {"miPrincLFiscalMov"}},
    };
    return botoes;
}

void RegistrarClickItemPersonalizado(ClickItemPersonalizadoFn fn) { ClickItemPersonalizado() = std::move(fn); }

void VerificaPermissaoUsuario(const QString& usuario, const QString& tipo, TMenuModelo& janela, bool resetar)
{
    TraceScope t("[VerificaPermissaoUsuario]");
    if (os::RunningAs("NFCE")) {
        t(QStringLiteral("Saiu do Procedimento pois é NFC-e"));
        return;
    }
    if (!dmGlobal)
        return;
    Alteracao alteracao(janela);
    janela.Mudou();   // one redraw when the pass ends, whatever it changed
    try {
        const QString sujeito = SujeitoPermissaoMenu(usuario);
        t("Sujeito: " + sujeito + "; Tipo: " + tipo);
        // An empty tipo skips the query, so the pass does the reset if asked and leaves at the
        // empty-list test below.
        QList<LinhaMenu> linhas = tipo.isEmpty() ? QList<LinhaMenu>() : LinhasMenu(tipo, sujeito);
        // every user-defined item exists before any of them is placed under another
        if (tipo == "P")
            for (const LinhaMenu& l : linhas)
                if (l.ativo == "N" && !janela.Encontrar(l.objeto))
                    ItemPersonalizado(janela, l.objeto);
        // The reset has to precede the rows: run after them, it would show the refused items again
        // and enable their buttons.
        if (resetar)
            Reinicia(janela);
        if (linhas.isEmpty()) {
            t(QStringLiteral("quMenuIt is Empty"));
            return;
        }
        // Each row has its own handlers, so one that fails is reported and the next is still
        // applied. Placing comes before refusing, so a user-defined item with permission "N" is
        // filled in first and then hidden.
        for (const LinhaMenu& l : linhas) {
            if (tipo == "P" && l.ativo != "S") {
                try {
                    ColocaItemPersonalizado(janela, l);
                } catch (const std::exception& e) {
                    TratarExcecaoBanco("VerificaPermissaoUsuario", e, l.objeto);
                }
            }
            if (l.permissao == "N") {
                try {
                    Recusa(janela, l.objeto, resetar);
                } catch (const std::exception& e) {
                    TratarExcecaoBanco("VerificaPermissaoUsuario", e, "1)");
                }
            }
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaPermissaoUsuario", e, "Geral)");
    }
}

void AplicarPermissaoMenu(TMenuModelo& janela)
{
    if (!dmGlobal)
        return;
    const QString tipo = TipoDoModo(dmGlobal->ParamEmpresa("UGPERMISSAOMENU"));
    if (!tipo.isEmpty())
        VerificaPermissaoUsuario(IbUserName, tipo, janela, false);
}

// Two passes: the first, with an empty tipo, only resets; the second applies the rows without a
// reset, so its refusals are also marked Recusado. When the company's mode gives no tipo, the
// model is left as the reset made it.
void AplicarPermissoesConexao()
{
    TMenuModelo* janela = MenuPrincipal();
    if (!janela) {
        Log("[VerificaPermissaoUsuario]", QStringLiteral("Janela principal inexistente: permissões não aplicadas"));
        return;
    }
    VerificaPermissaoUsuario(IbUserName, QString(), *janela, true);
    AplicarPermissaoMenu(*janela);
}

// Does nothing for the master user, without a data module, or when CLDEFAULT is not "U".
void BloquearPermissaoUsuarioComum()
{
    if (!UsuarioMestre() && dmGlobal && dmGlobal->ParamEmpresa("CLDEFAULT") == "U")
        MostraAviso(QStringLiteral("Operação permitida apenas usuário Mestre."), true);
}
