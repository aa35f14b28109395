// The tree menu of the main window (a mirror of the main menu that each installation may relabel, prune
// and retarget) and the large toolbar.
#include "principal/uPrincipal.h"
#include "principal/uMenuPrincipal.h"
#include "principal/uParent.h"
#include "core/uDataMod.h"
#include "platform/ui/Interaction.h"
#include "shared/uGlobal.h"
#include <QAction>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kIdentidade = Qt::UserRole;
constexpr int kAlvo = Qt::UserRole + 1;
constexpr int kItem = Qt::UserRole + 2;

const char* const kArquivoArvore = "fmPrincipalMenuArvore.Ini";
const char* const kRaiz = " - Menu Principal - ";
// the fixed labels, twenty characters each
const QString kRotuloIndice = QStringLiteral("[Absolute Index]  = ");
const QString kRotuloTexto = QStringLiteral("<Text>            = ");
const QString kRotuloItem = QStringLiteral("<MenuItem>        = ");

// The text from the twentieth character on, at most `maximo` characters, trimmed.
QString Valor(const QString& linha, int maximo)
{
    return linha.mid(19, maximo).trimmed();
}

// Every node, root first, then depth first.
QList<QTreeWidgetItem*> Nos(QTreeWidget* arvore)
{
    QList<QTreeWidgetItem*> nos;
    std::function<void(QTreeWidgetItem*)> visitar = [&](QTreeWidgetItem* no) {
        nos.append(no);
        for (int i = 0; i < no->childCount(); ++i)
            visitar(no->child(i));
    };
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        visitar(arvore->topLevelItem(i));
    return nos;
}

} // namespace

QString AcertaCaption(const QString& caption)
{
    QString texto = caption;
    const int e = texto.indexOf('&');
    if (e >= 0)
        texto.remove(e, 1);
    return texto;
}

int TfmPrincipal::Identidade(const QTreeWidgetItem* no)
{
    return no ? no->data(0, kIdentidade).toInt() : -1;
}

int TfmPrincipal::Alvo(const QTreeWidgetItem* no)
{
    return no ? no->data(0, kAlvo).toInt() : -1;
}

void TfmPrincipal::MenuArvore(const QString& modo)
{
    TraceScope t("[TfmPrincipal.MenuArvore]");
    t(modo);
    if (modo != QStringLiteral("Á") && modo != QStringLiteral("M")) {
        TreeView_Menu->hide();
        if (MenuTopoOculto) {
            MenuTopoOculto = false;
            Redesenhar();
        }
        return;
    }
    if (!TreeView_Menu->isHidden())
        return;
    TreeView_Menu->clear();
    TreeView_Menu->setFixedWidth(400);
    TreeView_Menu->show();
    auto* raiz = new QTreeWidgetItem(TreeView_Menu, {QString::fromLatin1(kRaiz)});
    raiz->setData(0, kIdentidade, 0);
    raiz->setData(0, kAlvo, -1);
    for (TMenuModelo::Item* topo : Menu.Filhos(QString()))
        AdicionaItem(raiz, topo);
    raiz->setExpanded(true);
    if (modo == QStringLiteral("Á")) {
        MenuTopoOculto = true;
        Redesenhar();
    }
    if (QFileInfo::exists(ArquivoPrograma(kArquivoArvore)))
        CarregarConfiguracaoMenuArvore();
}

void TfmPrincipal::AdicionaItem(QTreeWidgetItem* pai, TMenuModelo::Item* item)
{
    const QString caption = AcertaCaption(item->Caption);
    if (caption == "-" || caption.trimmed().isEmpty() || !item->Visivel || item->Recusado || item->Retirado)
        return;
    auto* no = new QTreeWidgetItem(pai, {caption});
    const int indice = Menu.IndiceComponente(item->Nome);
    no->setData(0, kIdentidade, indice);
    no->setData(0, kAlvo, indice);
    no->setData(0, kItem, item->Nome);
    for (TMenuModelo::Item* filho : Menu.Filhos(item->Nome))
        AdicionaItem(no, filho);
}

void TfmPrincipal::SalvarConfiguracaoMenuArvore()
{
    TraceScope t("[TfmPrincipal.SalvarConfiguracaoMenuArvore]");
    QStringList linhas;
    for (const QTreeWidgetItem* no : Nos(TreeView_Menu))
        linhas << kRotuloIndice + QString::number(Identidade(no)) << kRotuloTexto + no->text(0)
               << kRotuloItem + QString::number(Alvo(no));
    if (!GravarLinhasArquivo(ArquivoPrograma(kArquivoArvore), linhas))
        t("Arquivo não gravado");
}

void TfmPrincipal::CarregarConfiguracaoMenuArvore()
{
    TraceScope t("[TfmPrincipal.CarregarConfiguracaoMenuArvore]");
    const QStringList linhas = LerLinhasArquivo(ArquivoPrograma(kArquivoArvore));
    try {
        const QList<QTreeWidgetItem*> nos = Nos(TreeView_Menu);
        for (QTreeWidgetItem* no : nos) {
            const int identidade = Identidade(no);
            if (identidade < 0)
                continue;
            // the root's three lines come first; the first item of the menu shares its identity 0
            const int inicio = no->parent() ? 3 : 0;
            int achada = -1;
            for (int i = inicio; i < linhas.size() && achada < 0; ++i)
                if (linhas.at(i).startsWith("[Absolute Index]") && Valor(linhas.at(i), 30) == QString::number(identidade))
                    achada = i;
            if (achada < 0) {
                no->setText(0, QString());
                continue;
            }
            if (achada + 2 >= linhas.size())
                throw std::runtime_error("Configuração incompleta");
            bool ok = false;
            const int alvo = Valor(linhas.at(achada + 2), 50).toInt(&ok);
            no->setText(0, Valor(linhas.at(achada + 1), 50));
            if (!ok)
                throw std::runtime_error("Item de menu inválido");
            no->setData(0, kAlvo, alvo);
        }
    } catch (const std::exception& e) {
        t(QString("Carga interrompida: ") + e.what());
        return;
    }
    // a node without a caption goes with its sub-nodes
    std::function<void(QTreeWidgetItem*)> podar = [&](QTreeWidgetItem* no) {
        for (int i = no->childCount() - 1; i >= 0; --i) {
            QTreeWidgetItem* filho = no->child(i);
            if (filho->text(0).isEmpty())
                delete filho;
            else
                podar(filho);
        }
    };
    for (int i = TreeView_Menu->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* topo = TreeView_Menu->topLevelItem(i);
        if (topo->text(0).isEmpty())
            delete topo;
        else
            podar(topo);
    }
}

void TfmPrincipal::TreeView_MenuDblClick()
{
    TraceScope t("[TfmPrincipal.TreeView_MenuDblClick]");
    QTreeWidgetItem* no = TreeView_Menu->currentItem();
    if (bModoConfiguraMenuAtivo) {
        const QString opcao = MostraPergunta("Selecione a opção desejada de configuração:",
                                             {"Texto", "Ocultar", "Programa", "Cancelar"});
        if (no && opcao == "Texto") {
            if (const std::optional<QString> texto =
                    ui::interaction().PromptText("Texto", "Informe o título do item:", no->text(0)))
                no->setText(0, *texto);
        } else if (no && opcao == "Ocultar") {
            delete no;
        } else if (no && opcao == "Programa") {
            int indice = -1;
            if (SelecionaMenuItem(indice))
                no->setData(0, kAlvo, indice);
        }
        SalvarConfiguracaoMenuArvore();
        TreeView_Menu->setFocus();
        return;
    }
    // the model runs the target only when it exists and is not refused, hidden or unreachable
    try {
        if (no)
            t(Menu.ExecutarIndice(Alvo(no)) ? "Executado" : "Não executado");
    } catch (const std::exception& e) {
        t(QString("Ignorado: ") + e.what());
    }
}

void EtapaMenuArvore(TdmGlobal& dm)
{
    if (!fmPrincipal)
        return;
    const QString modo = dm.ParamEmpresa("UGMENUPRINCIPAL");
    fmPrincipal->MenuArvore(modo);
    if (modo == "S" || modo == "G")
        fmPrincipal->MenuExpandirIconeAtalho();
}

// ---------------------------------------------------------------- the large toolbar

void TfmPrincipal::MenuExpandirIconeAtalho()
{
    TraceScope t("[TfmPrincipal.MenuExpandirIconeAtalho]");
    for (const char* nome : {"ttNotaFiscal", "ttSair", "ttAtualizar", "ttInternet", "ttCheq", "ttLFMov", "ttFluxoCaixa"})
        if (TMenuModelo::Botao* b = Menu.EncontrarBotao(nome))
            b->Visivel = false;
    for (const char* divisor : {"ttDivisor1", "ttDivisor3", "ttDivisor"})
        if (QAction* a = toPrincipal->findChild<QAction*>(divisor))
            a->setVisible(false);
    toPrincipal->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toPrincipal->setMinimumHeight(40);
    for (QToolButton* botao : toPrincipal->findChildren<QToolButton*>())
        botao->setMinimumWidth(10);
    if (ParametroEmpresa("UGMENUPRINCIPAL") == "G")
        for (const char* nome : {"ttConecta", "ttDesconecta"})
            Menu.EncontrarBotao(nome)->Visivel = false;
    if (ParametroEmpresa("ATREMANUFATURA") == "S") {
        TMenuModelo::Botao* venda = Menu.EncontrarBotao("ttVendas");
        venda->Caption = "O.S.";
        venda->OnClick = [this] { Menu.Executar("miPrincATecPesqOS"); };
    }
    Menu.Mudou();
    Redesenhar();
}
